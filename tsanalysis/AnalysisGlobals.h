// State and small helpers shared by the transport-stream analysis: the result
// record, the packet-size test and the byte swap.
#pragma once

#include <cstdint>
#include <string>

// The delivery system named by the NIT's delivery-system descriptor.
enum TDeliveryType : uint8_t {
  dtNone = 0,  // nothing found
  dtDvbS = 2,
  dtDvbT = 3,
  dtDvbS2 = 4,
  dtDvbC = 5,
  dtDvbT2 = 6,
};

// The delivery system of the analysed file's own transport stream.
struct TTsInfo {
  uint8_t DeliveryType = dtNone;  // a TDeliveryType
  // A NIT section with a transport-stream loop was decoded.
  bool NitFound = false;
  std::string Modulation;
  std::string CodeRate;
  std::string SymbolRate;  // kilosymbols per second, decimal digits
  std::string GuardInterval;
  std::string Bandwidth;
};

// The result of the last analysis; written by TExtractPIDs::ExtractTsInfo.
extern TTsInfo TsInfo;

// True when the first Length bytes at Data hold a run of sync bytes 0x47 at
// PacketSize (188 or 204) spacing: five of them with 1,224 bytes or more, else
// one more than the whole packets that fit. SyncPos gets the run's first
// offset (0 when the arguments are refused). Reads nothing at or past Length.
bool IsTsPacketSize(const uint8_t* Data, int32_t Length, int32_t PacketSize, int32_t& SyncPos) noexcept;

// V with its byte order reversed.
constexpr uint32_t SwapBytes32(uint32_t V) noexcept {
  return (V >> 24) | ((V >> 8) & 0x0000FF00u) | ((V << 8) & 0x00FF0000u) | (V << 24);
}
