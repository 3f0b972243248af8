/*
 * Scans a byte range of transport-stream packets in place to pull out the PAT and the NIT actual
 * and to measure the PCR bit rate. Every scan keeps its position in FPos and its packet size in
 * FPacketSize, both set by FindSync, and re-finds sync when a packet start lacks its sync byte.
 * ReadSection gathers one section in three steps: its start packet, the continuation packets, then
 * the tail held by the next start packet. ReadPidSection instead feeds each packet of one PID
 * through FPendingSection into the FReadySections queue. ExtractTsInfo chains these with the
 * decoder and the XML reader to fill TsInfo, and both public operations end with FindSync(0).
 */
#include "tsanalysis/ExtractPIDs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "decoder/DCU.h"
#include "platform/HexText.h"
#include "platform/Numeric.h"
#include "tsanalysis/AnalysisGlobals.h"
#include "tsanalysis/Crc32.h"
#include "tsanalysis/TsInfoReader.h"
#include "tsanalysis/TsPacket.h"
#include "tsanalysis/XmlDocPool.h"

// Shared by every analyser, so ExtractTsInfo and GetPcrBitRate of different instances run one at a
// time and their writes to the global TsInfo never overlap.
std::recursive_mutex AnalysisLock;

namespace {

constexpr uint8_t NitActualTableId = 0x40;
// How many NIT actual sections are decoded before giving up.
constexpr int32_t NitAttempts = 5;
// GetPcrBitRate first looks for sync this many bytes in, and starts from 0 only when that fails.
constexpr int64_t PcrScanStart = 2000000;
constexpr int64_t PcrScanTail = 500;  // no PCR packet is taken this close to the end
// The PCR base is a 33-bit counter, so differences are taken modulo 2^33.
constexpr int64_t PcrBaseModulus = int64_t{1} << 33;

// Ends the PAT/NIT extraction: no document to borrow, or one the parser rejects.
struct TStopExtraction {};

// A pooled document, returned to the pool on every path.
class TBorrowedXmlDoc {
 public:
  // FDoc may be nullptr; Load checks it before any use.
  TBorrowedXmlDoc() noexcept : FDoc(GetXmlDoc()) {}
  ~TBorrowedXmlDoc() { ReleaseXmlDoc(FDoc); }
  TBorrowedXmlDoc(const TBorrowedXmlDoc&) = delete;
  TBorrowedXmlDoc& operator=(const TBorrowedXmlDoc&) = delete;

  // The document element of Xml loaded into the borrowed document.
  TXmlElement Load(const std::string& Xml) {
    // Either failure throws, and ExtractTsInfo's catch turns that into the end of the extraction;
    // the destructor still returns the document.
    if (FDoc == nullptr || !FDoc->LoadXml(Xml)) throw TStopExtraction{};
    return FDoc->DocumentElement();
  }

 private:
  TXmlDocument* FDoc;
};

// Payload bytes of a start packet after its pointer_field.
constexpr int32_t StartPayloadSize = TsMaxPayloadSize - 1;

// The low four bits of byte 1 and all of byte 2: B0 1D gives 0x01D = 29, a whole section of 32
// bytes. G must hold at least three bytes.
int32_t SectionLengthOf(const std::string& G) {
  return ((static_cast<uint8_t>(G[1]) & 0x0F) << 8) | static_cast<uint8_t>(G[2]);
}

}  // namespace

// Size is clamped at 0 and cut to 31 bits, then replaced by the size of the view actually mapped.
// When mapping fails FSize is 0 and FData null, so every scan returns at once and the header index
// is not kept.
TExtractPIDs::TExtractPIDs(const platform::SharedMemoryBlock* Mapping, int64_t Size, const TTsHeaderIndex* Headers)
    : FMapping(Mapping), FSize(std::max<int64_t>(Size, 0) & 0x7FFFFFFF), FDecoder(std::make_unique<TDC>(1, 2)) {
  MapView();
  FSize = FView ? FView->Size() : 0;
  if (FData != nullptr) FHeaders = Headers;
}

// A null Data gives an empty analyser with no header index; FMapping stays null, so no view is
// ever mapped.
TExtractPIDs::TExtractPIDs(const uint8_t* Data, int64_t Size, const TTsHeaderIndex* Headers)
    : FSize(Data ? std::max<int64_t>(Size, 0) & 0x7FFFFFFF : 0),
      FData(Data),
      FHeaders(Data ? Headers : nullptr),
      FDecoder(std::make_unique<TDC>(1, 2)) {}

TExtractPIDs::~TExtractPIDs() = default;

// The old view is dropped first, so FData never points into a released one; on any failure FData
// stays null.
bool TExtractPIDs::MapView() noexcept {
  FView.reset();
  FData = nullptr;
  if (FMapping == nullptr) return false;
  // Only the copied bytes: nothing past them is ever read.
  FView = FMapping->MapReadOnly(FSize);
  if (!FView) return false;
  FData = FView->Data();
  return true;
}

// Example: FSize 1,880, FPos 0 and 188-byte packets give 10 - 1 = 9.
int32_t TExtractPIDs::PacketsLeft() const noexcept {
  const int64_t n = (FSize - static_cast<int64_t>(FPos)) / static_cast<int64_t>(FPacketSize) - 1;
  return static_cast<int32_t>(std::max<int64_t>(n, 0));
}

// Candidates come from memchr and pass only with three more sync bytes at spacing P. Only
// candidates up to FSearchWindow bytes past Start are tried, and last stays at most FSize - 4P so
// FData[x + 3P] lies inside the data: Start 0, FSize 10,000, P 188 give last = min(9,248,
// 1,000,000) = 9,248. On failure FPos is left as it was.
bool TExtractPIDs::FindSync(uint32_t Start) noexcept {
  const int64_t start = Start;
  // Four sync bytes in a row at the packet spacing, first from Start on.
  const auto find = [&](int64_t P) {
    const int64_t last = std::min(FSize - 4 * P, start + FSearchWindow);
    for (int64_t x = start; x <= last; ++x) {
      const void* hit = std::memchr(FData + x, TsSyncByte, static_cast<size_t>(last - x + 1));
      if (hit == nullptr) break;
      x = static_cast<const uint8_t*>(hit) - FData;
      if (FData[x + P] == TsSyncByte && FData[x + 2 * P] == TsSyncByte && FData[x + 3 * P] == TsSyncByte) {
        FPos = static_cast<uint32_t>(x);
        FPacketSize = static_cast<uint32_t>(P);
        return true;
      }
    }
    return false;
  };
  FPacketSize = TsPacketSize;
  // The size test uses 188; for 204 a last below start just makes find return false.
  if (FData == nullptr || FSize < 4 * TsPacketSize || FSize - 4 * TsPacketSize < start) return false;
  if (find(TsPacketSize) || find(TsRsPacketSize)) return true;
  FPacketSize = TsPacketSize;
  return false;
}

// Through FindSync this also moves FPos and may switch FPacketSize to 204.
bool TExtractPIDs::Resync(int64_t& P) noexcept {
  if (!FindSync(static_cast<uint32_t>(P))) return false;
  P = FPos;
  return true;
}

// Limit keeps offsets built from the adaptation length inside the packet whatever its length byte
// says.
int32_t TExtractPIDs::AdaptationSize(const TTsPacket& Packet, int32_t Limit) noexcept {
  if (!Packet.HasAdaptationField()) return 0;
  return std::min(Packet.AdaptationSize(), Limit);
}

// A From outside the data adds nothing, and Count is cut at FSize.
void TExtractPIDs::AppendBytes(std::string& G, int64_t From, int64_t Count) const {
  if (From < 0 || From >= FSize) return;
  Count = std::min(Count, FSize - From);
  if (Count > 0) G.append(reinterpret_cast<const char*>(FData + From), static_cast<size_t>(Count));
}

// Total is the section's whole length; bytes of G past it are ignored.
bool TExtractPIDs::SectionCrcOk(const std::string& G, int64_t Total) const noexcept {
  if (Total <= 4 || static_cast<int64_t>(G.size()) < Total) return false;
  const auto* b = reinterpret_cast<const uint8_t*>(G.data()) + Total - 4;
  // The CRC_32 field loaded as a little-endian word, turned to its big-endian value.
  const uint32_t le = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return CalcCrc32(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(G.data()), static_cast<uint32_t>(Total - 4)) ==
         SwapBytes32(le);
}

// One attempt of ReadSection: the packet it stands on and what it gathered.
struct TExtractPIDs::TSectionScan {
  int32_t Pid;  // -1 until a start packet names it
  int32_t TableId;
  int64_t P;
  std::string Gathered;
  bool DataEnds = false;  // the start packet was the last whole packet of the data
};

int64_t TExtractPIDs::SectionStartIn(int64_t P, int32_t TableId, int64_t& Fragment) const noexcept {
  // The limit leaves room for the pointer_field after the adaptation field.
  const int32_t a = AdaptationSize(PacketAt(P), static_cast<int32_t>(FPacketSize) - 5);
  const int32_t pf = Byte(P + TsHeaderSize + a);
  const int64_t body = P + TsPacketSize;
  // s is where the pointer_field's skip lands, the first new section of the packet.
  const int64_t s = P + TsHeaderSize + 1 + a + pf;
  // With TableId -1 the first section is taken without reading its table_id. Example: a 0 and pf 0
  // give Fragment = StartPayloadSize, the whole payload after the pointer_field; a 7 and pf 20
  // give StartPayloadSize - 27.
  if (TableId == -1 || (s < body && Byte(s) == TableId)) {
    Fragment = std::clamp<int64_t>(StartPayloadSize - a - pf, 0, StartPayloadSize);
    return s;
  }
  // The table_id and both length bytes must lie before the 188-byte mark to walk on.
  if (s + 2 >= body) return -1;
  // Later sections of the packet, up to stuffing or a zero length.
  for (int64_t q = s + SectionLengthAt(s) + 3; q < P + StartPayloadSize;) {
    const uint8_t t = Byte(q);
    if (t == TableId) {
      // The whole section when it ends inside the packet, else up to the packet's 188th byte.
      Fragment = std::min<int64_t>(body - q, SectionLengthAt(q) + 3);
      return q;
    }
    if (t == 0x00 || t == 0xFF || SectionLengthAt(q) == 0) return -1;
    q += SectionLengthAt(q) + 3;
  }
  return -1;
}

bool TExtractPIDs::FindSectionStart(TSectionScan& S, int32_t& FoundPid, int64_t* Resume) {
  // The +1 counts the packet at S.P itself; PacketsLeft counts from FPos, not from S.P.
  for (int64_t budget = std::min(MaxPacketsPerScan, PacketsLeft()) + 1; budget > 0; --budget) {
    if (!SyncCheck(S.P)) break;
    const int64_t size = FPacketSize;
    const TTsPacket packet = HeaderAt(S.P);
    // Until a PID is known any start packet is tried, and the first match fixes S.Pid for the rest
    // of the scan.
    if (packet.PayloadUnitStart() && (S.Pid == -1 || packet.Pid() == S.Pid)) {
      int64_t fragment = 0;
      const int64_t at = SectionStartIn(S.P, S.TableId, fragment);
      if (at >= 0) {
        FoundPid = packet.Pid();
        if (S.Pid == -1) S.Pid = FoundPid;
        AppendBytes(S.Gathered, at, fragment);
        S.P += size;
        // No continuations can follow, so the fragment is returned even when empty.
        if (S.P > FSize - size) {
          S.DataEnds = true;
          return true;
        }
        if (Resume != nullptr) *Resume = S.P;
        if (!S.Gathered.empty()) return true;
        // S.P has already moved past this packet, so the step below is skipped.
        continue;  // an empty first fragment: the search goes on from here
      }
    }
    S.P += size;
    if (S.P > FSize - size) break;
  }
  return false;
}

void TExtractPIDs::GatherContinuations(TSectionScan& S) {
  // PacketsLeft reads FPos, so the budget is counted from here.
  FPos = static_cast<uint32_t>(S.P);
  for (int64_t budget = std::min(MaxPacketsPerScan, PacketsLeft()); budget > 0; --budget) {
    if (!SyncCheck(S.P)) break;
    const int64_t size = FPacketSize;
    const TTsPacket packet = HeaderAt(S.P);
    if (packet.Pid() == S.Pid) {
      // S.P stays on this start packet so AppendSectionTail can take its pointer_field bytes.
      if (packet.PayloadUnitStart()) break;
      const int32_t a = AdaptationSize(packet, static_cast<int32_t>(size) - TsHeaderSize);
      AppendBytes(S.Gathered, S.P + TsHeaderSize + a, std::clamp(TsMaxPayloadSize - a, 0, TsMaxPayloadSize));
      // After this break S.P stays on a continuation packet, so AppendSectionTail adds nothing.
      if (static_cast<int64_t>(S.Gathered.size()) > MaxSectionGather) break;
    }
    S.P += size;
    if (S.P > FSize - size) break;
  }
}

void TExtractPIDs::AppendSectionTail(TSectionScan& S) {
  if (!PacketInData(S.P)) return;
  const TTsPacket packet = HeaderAt(S.P);
  // Only a start packet of the same PID holds the section's last bytes.
  if (!packet.PayloadUnitStart() || packet.Pid() != S.Pid) return;
  const int32_t a = AdaptationSize(packet, static_cast<int32_t>(FPacketSize) - 5);
  const int32_t pf = Byte(S.P + TsHeaderSize + a);
  // The pointer_field counts the bytes before the packet's first new section; they end the
  // gathered one, capped at what the payload holds.
  if (pf > 0)
    AppendBytes(S.Gathered, S.P + TsHeaderSize + 1 + a, std::clamp(std::min(StartPayloadSize - a, pf), 0,
                                                                    StartPayloadSize));
}

void TExtractPIDs::ReadSection(int32_t Pid, int32_t TableId, int32_t& FoundPid, bool CheckCrc,
                               std::string& Section) noexcept {
  // Without a start packet the call still moves FPos one packet on.
  int64_t resume = static_cast<int64_t>(FPos) + FPacketSize;
  Section.clear();
  FoundPid = -1;
  try {
    // A later attempt runs only after a CRC failure.
    for (bool firstAttempt = true;; firstAttempt = false) {
      Section.clear();
      FoundPid = -1;
      TSectionScan scan{Pid, TableId, FPos, {}};
      // Only the first attempt sets resume, so FPos ends one packet after that start packet even
      // when retries went further.
      const bool started = FindSectionStart(scan, FoundPid, firstAttempt ? &resume : nullptr);
      // Retries keep to the PID the first attempt found.
      Pid = scan.Pid;
      if (!started) {
        FoundPid = -1;  // no start packet with a fragment within the budget
        break;
      }
      if (!scan.DataEnds) {
        GatherContinuations(scan);
        AppendSectionTail(scan);
      }
      const std::string& g = scan.Gathered;
      // Five bytes or fewer end the call with Section empty while FoundPid keeps the start
      // packet's PID.
      if (g.size() <= 5) break;
      // Example: bytes 1 and 2 of B0 11 give section_length 17 and total 20.
      const int64_t total = SectionLengthOf(g) + 3;
      // A section too short to hold a CRC_32 is not checked: it ends the call, empty.
      if (CheckCrc && total > 4 && !SectionCrcOk(g, total)) {
        // Try the next section of the PID from where this one stopped.
        FPos = static_cast<uint32_t>(std::min<int64_t>(scan.P, UINT32_MAX));
        // scan.P is at least past the failed start packet, so each retry moves forward until the
        // budget or the data ends.
        continue;
      }
      // Without CheckCrc a section cut short when gathering stopped early is returned as far as it
      // was gathered.
      if (total > 4)
        Section = g.substr(0, static_cast<size_t>(std::min<int64_t>(total, static_cast<int64_t>(g.size()))));
      break;
    }
  } catch (...) {
    // Any exception leaves Section empty; FPos is still set below.
    Section.clear();
  }
  FPos = static_cast<uint32_t>(resume);
}

// The CRC is checked over the whole string, so Section must end at its CRC_32 field.
void TExtractPIDs::DeliverSection(std::string Section, bool CheckCrc) {
  if (Section.size() <= 5) return;
  if (CheckCrc && !SectionCrcOk(Section, static_cast<int64_t>(Section.size()))) return;
  FReadySections.push_back(std::move(Section));
}

// Sections are cut at the 188-byte mark, so a 204-byte packet's last 16 bytes are never read as
// payload.
void TExtractPIDs::GatherPidPacket(int64_t P, bool CheckCrc) {
  const TTsPacket packet = PacketAt(P);
  const int64_t body = P + TsPacketSize;
  const int64_t payload = P + TsHeaderSize + AdaptationSize(packet, static_cast<int32_t>(FPacketSize) - TsHeaderSize);
  // An adaptation field filling the packet leaves no payload.
  if (payload >= body) return;
  // The section in FPendingSection is complete once it holds its length.
  const auto completePending = [&] {
    // Fewer than three bytes do not yet hold section_length.
    if (FPendingSection.size() < 3) return;
    const size_t total = static_cast<size_t>(SectionLengthOf(FPendingSection)) + 3;
    if (FPendingSection.size() < total) return;
    // Bytes past the section's end are dropped.
    FPendingSection.resize(total);
    DeliverSection(std::move(FPendingSection), CheckCrc);
    // The string was moved into DeliverSection, so it is cleared to a known empty state before the
    // next append.
    FPendingSection.clear();
  };
  if (!packet.PayloadUnitStart()) {
    // A continuation is kept only after a start was seen; one met first belongs to a section whose
    // beginning was not gathered.
    if (FPendingSection.empty()) return;
    AppendBytes(FPendingSection, payload, body - payload);
    completePending();
    return;
  }
  const int64_t pf = Byte(payload);
  int64_t pos = payload + 1;
  if (!FPendingSection.empty()) {
    // The bytes before the first new section finish the pending one, capped at the payload's end.
    AppendBytes(FPendingSection, pos, std::min(pf, body - pos));
    completePending();
  }
  // A section begins here, so an unfinished one is given up.
  FPendingSection.clear();
  // Every section that begins in this packet, up to stuffing.
  for (pos += pf; pos < body && Byte(pos) != 0xFF;) {
    const int64_t left = body - pos;
    // Fewer than three bytes cannot give section_length, so they wait in FPendingSection too.
    if (left >= 3) {
      // Example: pf 0 and a first section_length of 20 give total 23; if 23 bytes are left it is
      // delivered and pos moves on to the next table_id, otherwise the rest waits for the next
      // packets.
      const int64_t total = SectionLengthAt(pos) + 3;
      if (total <= left) {
        std::string section;
        AppendBytes(section, pos, total);
        DeliverSection(std::move(section), CheckCrc);
        pos += total;
        continue;
      }
    }
    AppendBytes(FPendingSection, pos, left);
    break;
  }
}

void TExtractPIDs::ReadPidSection(int32_t Pid, int32_t& FoundPid, std::string& Section, bool CheckCrc) noexcept {
  Section.clear();
  FoundPid = -1;
  try {
    // Sections queued by an earlier packet are handed out first, without scanning.
    if (FReadySections.empty()) {
      int64_t p = FPos;
      // The scan stops at the first packet that completed a section.
      for (int64_t budget = std::min(FSearchWindow, PacketsLeft()) + 1; budget > 0 && FReadySections.empty();
           --budget) {
        if (!SyncCheck(p)) break;
        Prefetch(p);
        if (HeaderAt(p).Pid() == Pid) {
          FoundPid = Pid;
          GatherPidPacket(p, CheckCrc);
        }
        p += FPacketSize;
      }
      // Overwrites any FPos a resync inside SyncCheck set, so the next call continues after the
      // last packet read.
      FPos = static_cast<uint32_t>(std::min<int64_t>(p, UINT32_MAX));
    }
    if (!FReadySections.empty()) {
      FoundPid = Pid;
      Section = std::move(FReadySections.front());
      FReadySections.pop_front();
    }
  } catch (...) {
    Section.clear();
  }
}

// The decoder is reused; each call replaces its input before decoding.
void TExtractPIDs::DecodeSection(const std::string& Hex, std::string& Xml) {
  FDecoder->FInputHex = Hex;
  FDecoder->Decode();
  Xml = FDecoder->FOutputXml;
}

void TExtractPIDs::ExtractTsInfo() noexcept {
  std::lock_guard<std::recursive_mutex> lock(AnalysisLock);
  // Reset first, so a failed extraction leaves an empty record rather than the previous one.
  TsInfo = TTsInfo{};
  try {
    // Puts FPos on the first packet so the PAT search starts at the beginning.
    FindSync(0);
    int32_t nitPid = -1;
    int32_t foundPid = -1;
    std::string section;
    std::string xml;
    // PID 0, table_id 0: the PAT, with its CRC checked.
    ReadSection(0, 0, foundPid, true, section);
    if (!section.empty()) {
      DecodeSection(platform::BytesToHex(section), xml);
      if (!xml.empty()) {
        // The document goes back to the pool when this block or an exception leaves it.
        TBorrowedXmlDoc doc;
        ReadPatInfo(doc.Load(xml), nitPid, FTsId);
      }
    }
    // No NIT PID from the PAT: 0x0010, the PID the NIT uses by default.
    if (nitPid == -1) nitPid = 0x0010;

    // The NIT actual's sections in stream order, until one describes the own
    // transport stream.
    FindSync(0);
    // The PAT search moved FPos, so the NIT scan restarts from the first packet, and sections
    // queued by earlier ReadPidSection calls are dropped.
    FPendingSection.clear();
    FReadySections.clear();
    for (int32_t attempt = 0; attempt < NitAttempts;) {
      ReadPidSection(nitPid, foundPid, section, true);
      if (section.empty()) break;
      // Other tables on the PID are passed over without counting as attempts, until the data ends.
      if (static_cast<uint8_t>(section[0]) != NitActualTableId) continue;
      ++attempt;
      DecodeSection(platform::BytesToHex(section), xml);
      // An undecodable section still counts as an attempt.
      if (xml.empty()) continue;
      TBorrowedXmlDoc doc;
      // A doc.Load failure throws and ends the loop through the catch below.
      if (ReadNitInfo(doc.Load(xml), FTsId, TsInfo)) break;
    }
  } catch (...) {
    // The extraction ends here; TsInfo keeps what it found.
  }
  // Leaves FPos on the first packet whatever the outcome.
  FindSync(0);
}

// The first PCR sample fixes the PID; each later one of that PID replaces last, so the rate spans
// the first and last PCR of the scanned range.
int64_t TExtractPIDs::GetPcrBitRate() noexcept {
  std::lock_guard<std::recursive_mutex> lock(AnalysisLock);
  // Data too short for sync past 2,000,000 bytes is scanned from the start.
  if (!FindSync(static_cast<uint32_t>(PcrScanStart)) && !FindSync(0)) return 0;

  struct Sample {
    int64_t Pos = 0;
    int64_t Base = 0;
    int32_t Ext = 0;
  };
  Sample first, last;
  bool haveFirst = false;
  bool haveLast = false;
  int32_t pcrPid = -1;
  int64_t p = FPos;
  for (int64_t budget = std::min(MaxPacketsPerScan, PacketsLeft()) + 1; budget > 0; --budget) {
    Prefetch(p);
    // HeaderAt suffices to test HasPcr; the PCR bytes themselves come from PcrPacketAt.
    if (const TTsPacket header = HeaderAt(p); header.HasPcr()) {
      const int32_t pid = header.Pid();
      if (pcrPid == -1 || pid == pcrPid) {
        const TTsPacket packet = PcrPacketAt(p);
        Sample s;
        s.Pos = p;
        s.Base = packet.PcrBase();
        s.Ext = packet.PcrExtension();
        if (!haveFirst) {
          first = s;
          haveFirst = true;
          pcrPid = pid;
        } else {
          last = s;
          haveLast = true;
        }
      }
    }
    p += FPacketSize;
    if (p >= FSize) break;
    // A packet start without its sync byte triggers a resync from there; none found ends the scan.
    if (!HeaderAt(p).HasSync()) {
      if (!FindSync(static_cast<uint32_t>(p))) break;
      p = FPos;
    }
    // Packets within PcrScanTail bytes of the end are not read.
    if (p > FSize - PcrScanTail) break;
  }
  FindSync(0);

  // Fewer than two samples, or equal bases, give no interval to measure.
  if (!haveLast || last.Base == first.Base) return 0;
  // A base that wrapped past 2^33 between the samples still counts forward.
  int64_t baseTicks = (last.Base - first.Base) % PcrBaseModulus;
  if (baseTicks < 0) baseTicks += PcrBaseModulus;
  // The base counts at 90 kHz and the extension at 27 MHz, so the base is scaled by 300.
  const int64_t ticks = baseTicks * 300 + last.Ext - first.Ext;
  if (ticks <= 0) return 0;
  using Extended = long double;
  const Extended seconds = static_cast<Extended>(ticks) / 27000000.0L;
  // Example: 1,880,000 bytes between the sample packets over 27,000,000 ticks, one second, give
  // 15,040,000 bit/s.
  const Extended rate = static_cast<Extended>(last.Pos - first.Pos) / seconds * 8.0L;
  const int64_t rounded = platform::RoundHalfEven(rate);
  // A result that is not positive or not below 9×10^18 gives 0.
  return rounded > 0 && rounded < 9'000'000'000'000'000'000 ? rounded : 0;
}
