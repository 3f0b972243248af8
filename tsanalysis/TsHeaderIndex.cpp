#include "tsanalysis/TsHeaderIndex.h"

#include <algorithm>
#include <cstring>

bool TTsHeaderIndex::Reserve(int64_t Size) noexcept {
  try {
    const int64_t packets = std::max<int64_t>(Size, 0) / TsPacketSize + 1;
    // Left unwritten: only the pages the packets fill are ever touched.
    FHeaders = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(packets * HeaderBytes));
    FCapacity = packets;
    return true;
  } catch (...) {
    FHeaders.reset();
    FCapacity = 0;
    return false;
  }
}

bool TTsHeaderIndex::FindGrid(const uint8_t* Bytes, size_t Count) noexcept {
  const auto n = static_cast<int64_t>(Count);
  for (const int64_t size : {int64_t{TsPacketSize}, int64_t{TsRsPacketSize}}) {
    for (int64_t x = 0; x + 3 * size < n; ++x) {
      if (Bytes[x] == TsSyncByte && Bytes[x + size] == TsSyncByte && Bytes[x + 2 * size] == TsSyncByte &&
          Bytes[x + 3 * size] == TsSyncByte) {
        FOrigin = x;
        FPacketSize = size;
        return true;
      }
    }
  }
  return false;
}

void TTsHeaderIndex::KeepPcr(const uint8_t* Packet) noexcept {
  if (!FPcrsComplete) return;
  try {
    TPcrPacket& pcr = FPcrs.emplace_back();
    pcr.Number = FCount;
    std::memcpy(pcr.Bytes, Packet, TsBytesThroughPcr);
  } catch (...) {
    FPcrsComplete = false;  // later PCRs are read from the block
  }
}

// Once per packet: kept small enough to be inlined into Add's loop.
inline void TTsHeaderIndex::Keep(const uint8_t* Packet) noexcept {
  std::memcpy(FHeaders.get() + FCount * HeaderBytes, Packet, HeaderBytes);
  if (TTsPacket(Packet).HasPcr()) KeepPcr(Packet);
  ++FCount;
}

void TTsHeaderIndex::Add(int64_t Offset, const uint8_t* Bytes, size_t Count) noexcept {
  if (!FStarted) {
    FStarted = true;
    if (Offset != 0 || Bytes == nullptr || FCapacity == 0 || !FindGrid(Bytes, Count)) return;
  }
  if (FPacketSize == 0 || Bytes == nullptr) return;
  const int64_t end = Offset + static_cast<int64_t>(Count);
  int64_t next = FOrigin + FCount * FPacketSize;  // the next packet to keep
  if (FCarried > 0 ? next + FCarried != Offset : next < Offset) {
    FPacketSize = 0;  // not the chunk that follows: the index is given up, the analysis reads the block
    return;
  }
  if (FCarried > 0) {
    // A packet whose first bytes came with the previous chunk.
    const auto take = static_cast<int32_t>(std::min<int64_t>(TsBytesThroughPcr - FCarried, end - Offset));
    std::memcpy(FCarry + FCarried, Bytes, static_cast<size_t>(take));
    FCarried += take;
    if (FCarried < TsBytesThroughPcr || FCount >= FCapacity) return;
    Keep(FCarry);
    FCarried = 0;
    next += FPacketSize;
  }
  for (; next + TsBytesThroughPcr <= end && FCount < FCapacity; next += FPacketSize) Keep(Bytes + (next - Offset));
  if (next < end && FCount < FCapacity) {
    FCarried = static_cast<int32_t>(end - next);
    std::memcpy(FCarry, Bytes + (next - Offset), static_cast<size_t>(FCarried));
  }
}

const uint8_t* TTsHeaderIndex::FindPcr(int64_t P, uint32_t PacketSize, int64_t Limit) const noexcept {
  const int64_t k = PacketNumber(P, PacketSize, Limit, TsBytesThroughPcr);
  if (k < 0) return nullptr;
  const auto it = std::lower_bound(FPcrs.begin(), FPcrs.end(), k,
                                   [](const TPcrPacket& Pcr, int64_t Number) { return Pcr.Number < Number; });
  return it != FPcrs.end() && it->Number == k ? it->Bytes : nullptr;
}
