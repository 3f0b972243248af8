// One transport-stream packet read in place (ISO/IEC 13818-1 2.4.3.2): the
// header fields the analysis needs, named, instead of shifts at each use.
// The view holds only a pointer; whoever makes it has checked that the packet
// lies inside the data (every field read here is within its first 12 bytes).
#pragma once

#include <cstdint>

inline constexpr uint8_t TsSyncByte = 0x47;
inline constexpr int32_t TsPacketSize = 188;
inline constexpr int32_t TsRsPacketSize = 204;  // 188 plus 16 Reed-Solomon bytes
inline constexpr int32_t TsHeaderSize = 4;
inline constexpr int32_t TsMaxPayloadSize = TsPacketSize - TsHeaderSize;  // 184
// Bytes from a packet's start through its PCR: header, adaptation_field_length,
// the adaptation field's flags and the 6 PCR bytes.
inline constexpr int32_t TsBytesThroughPcr = TsHeaderSize + 2 + 6;

class TTsPacket {
 public:
  explicit constexpr TTsPacket(const uint8_t* Bytes) noexcept : FBytes(Bytes) {}

  constexpr bool HasSync() const noexcept { return FBytes[0] == TsSyncByte; }
  constexpr bool PayloadUnitStart() const noexcept { return (FBytes[1] & 0x40) != 0; }
  constexpr int32_t Pid() const noexcept { return ((FBytes[1] & 0x1F) << 8) | FBytes[2]; }
  constexpr bool HasAdaptationField() const noexcept { return (FBytes[3] & 0x20) != 0; }
  // adaptation_field_length: the bytes after the length byte.
  constexpr int32_t AdaptationFieldLength() const noexcept { return FBytes[4]; }
  // Bytes the adaptation field takes, its length byte included; 0 without one.
  // As coded, so possibly past the packet's end.
  constexpr int32_t AdaptationSize() const noexcept {
    return HasAdaptationField() ? AdaptationFieldLength() + 1 : 0;
  }
  // Offset of the payload within the packet, as coded.
  constexpr int32_t PayloadOffset() const noexcept { return TsHeaderSize + AdaptationSize(); }
  // An adaptation field that is not empty and has PCR_flag set.
  constexpr bool HasPcr() const noexcept {
    return HasAdaptationField() && AdaptationFieldLength() > 0 && (FBytes[5] & 0x10) != 0;
  }
  // program_clock_reference_base (33 bits, 90 kHz) and _extension (9 bits, 27 MHz).
  constexpr int64_t PcrBase() const noexcept {
    return (int64_t{FBytes[6]} << 25) | (int64_t{FBytes[7]} << 17) | (int64_t{FBytes[8]} << 9) |
           (int64_t{FBytes[9]} << 1) | (FBytes[10] >> 7);
  }
  constexpr int32_t PcrExtension() const noexcept { return ((FBytes[10] & 1) << 8) | FBytes[11]; }

 private:
  const uint8_t* FBytes;
};
