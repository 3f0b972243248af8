// CRC-32/MPEG-2 of PSI/SI sections (ISO/IEC 13818-1 Annex A): polynomial
// 0x04C11DB7, most significant bit first, no reflection, no final XOR.
#pragma once

#include <array>
#include <cstdint>

namespace crc32_detail {
constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = i << 24;
    for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    t[i] = r;
  }
  return t;
}
}  // namespace crc32_detail

// Byte-wise lookup table, evaluated by the compiler.
inline constexpr std::array<uint32_t, 256> Crc32Table = crc32_detail::MakeTable();

// The register after the Count bytes at Data, starting from Crc (callers pass
// 0xFFFFFFFF). Over a section without its last four bytes it gives the value
// of a correct CRC_32 field.
uint32_t CalcCrc32(uint32_t Crc, const uint8_t* Data, uint32_t Count) noexcept;
