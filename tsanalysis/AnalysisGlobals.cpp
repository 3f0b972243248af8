#include "tsanalysis/AnalysisGlobals.h"

#include "tsanalysis/TsPacket.h"

TTsInfo TsInfo;

bool IsTsPacketSize(const uint8_t* Data, int32_t Length, int32_t PacketSize, int32_t& SyncPos) noexcept {
  SyncPos = 0;
  if (Data == nullptr || (PacketSize != TsPacketSize && PacketSize != TsRsPacketSize) || PacketSize > Length) return false;
  // Sync bytes needed after the first one.
  const int32_t required = Length >= 1224 ? 4 : Length / PacketSize;
  int64_t pos = 0;
  bool inRun = false;
  int32_t count = 0;
  while (pos < Length) {
    if (!inRun) {
      if (Data[pos] == TsSyncByte) {
        SyncPos = static_cast<int32_t>(pos);
        inRun = true;
        pos += PacketSize;
      } else {
        ++pos;
      }
    } else if (Data[pos] == TsSyncByte) {
      ++count;
      pos += PacketSize;
    } else {
      // Give the candidate up and look again one byte after it.
      pos = SyncPos + 1;
      count = 0;
      inRun = false;
    }
    if (count >= required) return true;
  }
  return false;
}
