// The headers of every packet on one packet grid of a file, gathered from each
// chunk while the file is copied into its block, and the PCRs they carry. The
// analysis reads packet headers from here instead of touching every page of
// the block: a scan of 50 MB then reads 1.6 MB of headers, and the block's
// pages only where it takes section bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tsanalysis/TsPacket.h"

class TTsHeaderIndex {
 public:
  // Bytes kept per packet: sync byte, PID, flags, and the adaptation field's
  // length and flags (TTsPacket up to HasPcr).
  static constexpr int32_t HeaderBytes = 6;

  // Makes room for the packets of Size bytes; false when there is no memory
  // for it (nothing is kept then).
  bool Reserve(int64_t Size) noexcept;
  // Takes in Count bytes that lie at Offset of the file, chunk after chunk
  // from offset 0 on. The grid is the first run of four sync bytes at 188,
  // else 204, spacing in the first chunk; without one nothing is kept. A
  // packet is kept once its first TsBytesThroughPcr bytes are in.
  void Add(int64_t Offset, const uint8_t* Bytes, size_t Count) noexcept;

  // The kept header of the packet at P (its first HeaderBytes bytes) when P
  // lies on the grid of PacketSize and those bytes lie before Limit; null
  // otherwise.
  const uint8_t* Find(int64_t P, uint32_t PacketSize, int64_t Limit) const noexcept {
    const int64_t k = PacketNumber(P, PacketSize, Limit, HeaderBytes);
    return k < 0 ? nullptr : FHeaders.get() + k * HeaderBytes;
  }
  // The first TsBytesThroughPcr bytes of the packet at P when it was kept
  // and carries a PCR; null otherwise.
  const uint8_t* FindPcr(int64_t P, uint32_t PacketSize, int64_t Limit) const noexcept;

  int64_t Origin() const noexcept { return FOrigin; }
  int64_t PacketSize() const noexcept { return FPacketSize; }
  int64_t Count() const noexcept { return FCount; }

 private:
  struct TPcrPacket {
    int64_t Number;
    uint8_t Bytes[TsBytesThroughPcr];
  };

  // Which kept packet starts at P, when Bytes of it lie before Limit; -1 when none.
  int64_t PacketNumber(int64_t P, uint32_t PacketSize, int64_t Limit, int32_t Bytes) const noexcept {
    if (static_cast<int64_t>(PacketSize) != FPacketSize || P < FOrigin || P + Bytes > Limit) return -1;
    const int64_t d = P - FOrigin;
    // Constant divisors: a multiply, not a division, per packet.
    const int64_t k = FPacketSize == TsPacketSize ? d / TsPacketSize : d / TsRsPacketSize;
    return k * FPacketSize == d && k < FCount ? k : -1;
  }
  bool FindGrid(const uint8_t* Bytes, size_t Count) noexcept;
  void Keep(const uint8_t* Packet) noexcept;
  void KeepPcr(const uint8_t* Packet) noexcept;

  std::unique_ptr<uint8_t[]> FHeaders;
  int64_t FCapacity = 0;  // packets there is room for
  std::vector<TPcrPacket> FPcrs;  // in packet order
  bool FPcrsComplete = true;      // false once a PCR could not be kept
  int64_t FOrigin = 0;
  int64_t FPacketSize = 0;  // 0 until the grid is found, and after a gap
  int64_t FCount = 0;       // packets kept
  uint8_t FCarry[TsBytesThroughPcr] = {};  // the next packet's bytes from the previous chunk
  int32_t FCarried = 0;
  bool FStarted = false;
};
