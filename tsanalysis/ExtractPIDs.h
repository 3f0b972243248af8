// TExtractPIDs: the analyser of one transport-stream file copy. It reads the
// packets in place, gathers the PAT and the NIT actual, has them decoded and
// fills TsInfo, and measures the PCR bit rate. One analyser per file.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/SharedMemory.h"
#include "tsanalysis/TsHeaderIndex.h"
#include "tsanalysis/TsPacket.h"

class TDC;

// Held for the whole PAT/NIT extraction and the whole PCR measurement.
extern std::recursive_mutex AnalysisLock;

class TExtractPIDs {
 public:
  // Over the first Size bytes of the block (Size is cut to 31 bits). The block
  // stays the caller's and must outlive the analyser. Builds the decoder for
  // definition set 1, root structure 2. Headers, when given, holds the
  // packet headers of the block's bytes (as LoadTsFile gathers them) and must
  // outlive the analyser too: the scans then read the block's pages only for
  // what they take from a packet beyond its header.
  TExtractPIDs(const platform::SharedMemoryBlock* Mapping, int64_t Size, const TTsHeaderIndex* Headers = nullptr);
  // Over Size bytes the caller keeps in memory, such as a test's buffer.
  TExtractPIDs(const uint8_t* Data, int64_t Size, const TTsHeaderIndex* Headers = nullptr);
  ~TExtractPIDs();
  TExtractPIDs(const TExtractPIDs&) = delete;
  TExtractPIDs& operator=(const TExtractPIDs&) = delete;

  // Resets TsInfo and fills it from the PAT and the NIT actual.
  void ExtractTsInfo() noexcept;
  // Bit rate measured between the first and the last PCR of the first
  // PCR-carrying PID; 0 when it cannot be measured.
  int64_t GetPcrBitRate() noexcept;

  // The steps the two operations above are made of.
  // Whole packets after the one at FPos, less one.
  int32_t PacketsLeft() const noexcept;
  // Sets FPos and the packet size on the first grid of four sync bytes at or
  // after Start (188-byte spacing over the whole window before 204).
  bool FindSync(uint32_t Start) noexcept;
  // One section of Pid (-1: any) whose table_id is TableId (-1: any), from
  // FPos; FoundPid is the PID of its start packet, -1 when none was found.
  // With CheckCrc a section whose CRC fails is passed over for the next one.
  // Leaves FPos one packet after the start packet.
  void ReadSection(int32_t Pid, int32_t TableId, int32_t& FoundPid, bool CheckCrc, std::string& Section) noexcept;
  // The next complete section of Pid in stream order, whatever its table:
  // several in one packet, or one over many, each in turn. Continues where
  // the previous call stopped (calls are meant for one PID). With CheckCrc a
  // section whose CRC fails is passed over. FoundPid is Pid once a packet of
  // it was met, else -1; Section is empty at the end of the data.
  void ReadPidSection(int32_t Pid, int32_t& FoundPid, std::string& Section, bool CheckCrc) noexcept;
  // Hex (a section as upper-case hex digits) through the decoder into Xml.
  void DecodeSection(const std::string& Hex, std::string& Xml);

  uint32_t PacketSize() const noexcept { return FPacketSize; }
  uint32_t Pos() const noexcept { return FPos; }
  void SetPos(uint32_t Pos) noexcept { FPos = Pos; }
  // The PAT's transport_stream_id as the decoder's hex text; "" until read.
  const std::string& TsId() const noexcept { return FTsId; }

  static constexpr int32_t MaxSectionGather = 5000;  // a gathered section stops growing past this
  static constexpr int32_t MaxPacketsPerScan = 100000;

 private:
  bool MapView() noexcept;
  // The byte at Offset; 0 outside the data.
  uint8_t Byte(int64_t Offset) const noexcept {
    return Offset >= 0 && Offset < FSize ? FData[Offset] : 0;
  }
  bool PacketInData(int64_t P) const noexcept { return P >= 0 && P + FPacketSize <= FSize; }
  // The packet at P, which must be in the data (PacketInData).
  TTsPacket PacketAt(int64_t P) const noexcept { return TTsPacket(FData + P); }
  // The header of the packet at P, from the header index where it holds it:
  // only the fields up to HasPcr may be read. P must be in the data.
  TTsPacket HeaderAt(int64_t P) const noexcept {
    if (FHeaders != nullptr)
      if (const uint8_t* h = FHeaders->Find(P, FPacketSize, FSize)) return TTsPacket(h);
    return PacketAt(P);
  }
  // section_length of the section whose table_id is at X.
  int32_t SectionLengthAt(int64_t X) const noexcept { return ((Byte(X + 1) & 0x0F) << 8) | Byte(X + 2); }
  // Asks for the header of a packet some way ahead of P, for scans that step
  // through the data packet by packet; not needed with a header index, which
  // is read in order.
  void Prefetch(int64_t P) const noexcept {
    if (FHeaders == nullptr && P + 16 * FPacketSize < FSize) __builtin_prefetch(FData + P + 16 * FPacketSize);
  }
  // The packet at P with its PCR, from the header index where it holds it.
  TTsPacket PcrPacketAt(int64_t P) const noexcept {
    if (FHeaders != nullptr)
      if (const uint8_t* h = FHeaders->FindPcr(P, FPacketSize, FSize)) return TTsPacket(h);
    return PacketAt(P);
  }
  // Brings the scan position P onto a packet start; false when sync is lost.
  bool SyncCheck(int64_t& P) noexcept {
    if (!PacketInData(P)) return false;
    return HeaderAt(P).HasSync() || Resync(P);
  }
  // SyncCheck's search for the next packet start.
  bool Resync(int64_t& P) noexcept;
  // The adaptation field's size, at most Limit.
  static int32_t AdaptationSize(const TTsPacket& Packet, int32_t Limit) noexcept;
  void AppendBytes(std::string& G, int64_t From, int64_t Count) const;
  bool SectionCrcOk(const std::string& G, int64_t Total) const noexcept;

  // The steps of ReadSection.
  struct TSectionScan;
  // Where a section of TableId (-1: any) begins in the start packet at P, and
  // in Fragment how many of its bytes the packet holds; -1 when none does.
  int64_t SectionStartIn(int64_t P, int32_t TableId, int64_t& Fragment) const noexcept;
  // Moves S.P to the first start packet of S.Pid at or after it that begins a
  // section of S.TableId, gathers the section's first bytes and steps past the
  // packet. FoundPid gets the packet's PID and, when Resume is given, Resume
  // the position after it. False when no start packet with a fragment is found
  // within the budget.
  bool FindSectionStart(TSectionScan& S, int32_t& FoundPid, int64_t* Resume);
  // Gathers the payload of the packets of S.Pid up to its next start packet.
  void GatherContinuations(TSectionScan& S);
  // The next start packet's bytes before its first new section end the one gathered.
  void AppendSectionTail(TSectionScan& S);

  // Feeds one packet of the ReadPidSection PID into FPendingSection and
  // FReadySections.
  void GatherPidPacket(int64_t P, bool CheckCrc);
  void DeliverSection(std::string Section, bool CheckCrc);

  const platform::SharedMemoryBlock* FMapping = nullptr;
  int64_t FSize = 0;
  std::unique_ptr<platform::SharedMemoryView> FView;
  const uint8_t* FData = nullptr;
  const TTsHeaderIndex* FHeaders = nullptr;
  uint32_t FPacketSize = TsPacketSize;
  uint32_t FPos = 0;
  std::unique_ptr<TDC> FDecoder;
  std::string FTsId;
  std::string FPendingSection;
  std::deque<std::string> FReadySections;  // complete sections not yet handed out
  int32_t FSearchWindow = 1000000;
};
