// Writes PSI/SI sections for tests: fields of any width, most significant bit
// first, with the section length and the CRC-32 filled in at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// CRC-32/MPEG-2: polynomial 0x04C11DB7, MSB first, start 0xFFFFFFFF, no final XOR.
inline uint32_t Crc32Mpeg2(const std::vector<uint8_t>& bytes, size_t count) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < count && i < bytes.size(); ++i) {
    crc ^= static_cast<uint32_t>(bytes[i]) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

class SectionWriter {
 public:
  // Appends the low Bits bits of Value.
  SectionWriter& Put(uint64_t Value, int Bits) {
    for (int i = Bits - 1; i >= 0; --i) PutBit(static_cast<int>((Value >> i) & 1u));
    return *this;
  }
  SectionWriter& Bytes(const std::vector<uint8_t>& b) {
    for (uint8_t x : b) Put(x, 8);
    return *this;
  }
  size_t BitCount() const { return bits_; }
  size_t ByteCount() const { return data_.size(); }
  std::vector<uint8_t>& Data() { return data_; }

  // Sets the 12-bit section_length (bits 12..23) to cover everything after it
  // plus the CRC, then appends the CRC.
  SectionWriter& FinishSection() {
    const size_t length = data_.size() - 3 + 4;
    data_[1] = static_cast<uint8_t>((data_[1] & 0xF0) | ((length >> 8) & 0x0F));
    data_[2] = static_cast<uint8_t>(length & 0xFF);
    return Put(Crc32Mpeg2(data_, data_.size()), 32);
  }

  std::string Hex() const { return ToHex(data_); }

  static std::string ToHex(const std::vector<uint8_t>& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t x : b) {
      s += digits[x >> 4];
      s += digits[x & 15];
    }
    return s;
  }

 private:
  void PutBit(int bit) {
    if (bits_ % 8 == 0) data_.push_back(0);
    if (bit) data_.back() |= static_cast<uint8_t>(0x80u >> (bits_ % 8));
    ++bits_;
  }
  std::vector<uint8_t> data_;
  size_t bits_ = 0;
};

}  // namespace testsupport
