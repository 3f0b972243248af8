// Builds transport streams for tests: PSI/SI sections with a correct
// CRC-32/MPEG-2 (testsupport::Crc32Mpeg2), the DVB descriptors the analysis
// reads, and 188- or 204-byte packets carrying sections, PCRs or nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "support/SectionWriter.h"

namespace tswriter {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& B, uint32_t V) {
  B.push_back(static_cast<uint8_t>(V >> 8));
  B.push_back(static_cast<uint8_t>(V));
}

inline void Put32(Bytes& B, uint32_t V) {
  Put16(B, V >> 16);
  Put16(B, V);
}

inline Bytes Concat(std::initializer_list<Bytes> Parts) {
  Bytes out;
  for (const Bytes& p : Parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Length zero bytes with a sync byte at each of At: a packet grid and nothing else.
template <class Offsets>
inline Bytes SyncBytesAt(size_t Length, const Offsets& At) {
  Bytes b(Length, 0);
  for (const auto o : At) b[static_cast<size_t>(o)] = 0x47;
  return b;
}

inline Bytes SyncBytesAt(size_t Length, std::initializer_list<size_t> At) {
  return SyncBytesAt<std::initializer_list<size_t>>(Length, At);
}

// A long-form section: header, the five bytes after it, Body and the CRC_32.
inline Bytes Section(uint8_t TableId, uint16_t IdExtension, uint8_t SectionNo, uint8_t LastSectionNo,
                     const Bytes& Body, uint8_t Version = 0) {
  Bytes s{TableId};
  Put16(s, 0xB000 | static_cast<uint32_t>(5 + Body.size() + 4));
  Put16(s, IdExtension);
  s.push_back(static_cast<uint8_t>(0xC1 | (Version << 1)));
  s.push_back(SectionNo);
  s.push_back(LastSectionNo);
  s.insert(s.end(), Body.begin(), Body.end());
  Put32(s, testsupport::Crc32Mpeg2(s, s.size()));
  return s;
}

// A PAT: (program_number, PID) pairs; program 0 names the NIT PID.
inline Bytes Pat(uint16_t TsId, const std::vector<std::pair<uint16_t, uint16_t>>& Programs) {
  Bytes body;
  for (const auto& [program, pid] : Programs) {
    Put16(body, program);
    Put16(body, 0xE000 | pid);
  }
  return Section(0x00, TsId, 0, 0, body);
}

inline Bytes Descriptor(uint8_t Tag, const Bytes& Data) {
  Bytes d{Tag, static_cast<uint8_t>(Data.size())};
  d.insert(d.end(), Data.begin(), Data.end());
  return d;
}

// EN 300 468 terrestrial_delivery_system_descriptor.
struct Terrestrial {
  uint32_t CentreFrequency = 47400000;  // 10 Hz units
  uint8_t Bandwidth = 0;                 // 0 8 MHz .. 3 5 MHz
  uint8_t Constellation = 2;             // 0 QPSK, 1 16QAM, 2 64QAM
  uint8_t Hierarchy = 0;
  uint8_t CodeRateHp = 1;                // 0 1/2, 1 2/3, 2 3/4, 3 5/6, 4 7/8
  uint8_t CodeRateLp = 0;
  uint8_t Guard = 3;                     // 0 1/32 .. 3 1/4
  uint8_t TransmissionMode = 1;
};

inline Bytes TerrestrialDescriptor(const Terrestrial& T) {
  testsupport::SectionWriter w;
  w.Put(T.CentreFrequency, 32).Put(T.Bandwidth, 3).Put(1, 1).Put(1, 1).Put(1, 1).Put(3, 2);
  w.Put(T.Constellation, 2).Put(T.Hierarchy, 3).Put(T.CodeRateHp, 3).Put(T.CodeRateLp, 3).Put(T.Guard, 2);
  w.Put(T.TransmissionMode, 2).Put(0, 1).Put(0xFFFFFFFF, 32);
  return Descriptor(0x5A, w.Data());
}

// EN 300 468 satellite_delivery_system_descriptor; the BCD fields are given
// as their hex digits (0x0275000 for 27.5 Msymbol/s).
struct Satellite {
  uint32_t FrequencyBcd = 0x01175000;  // 11.75 GHz
  uint16_t OrbitalBcd = 0x0192;        // 19.2 E
  bool East = true;
  uint8_t Polarization = 0;
  uint8_t RollOff = 0;
  bool S2 = false;
  uint8_t Modulation = 1;              // 0 Auto, 1 QPSK, 2 8PSK, 3 16-QAM
  uint32_t SymbolRateBcd = 0x0275000;  // 28 bits, 100 symbol/s units
  uint8_t FecInner = 3;                // 3/4
};

inline Bytes SatelliteDescriptor(const Satellite& S) {
  testsupport::SectionWriter w;
  w.Put(S.FrequencyBcd, 32).Put(S.OrbitalBcd, 16).Put(S.East, 1).Put(S.Polarization, 2).Put(S.RollOff, 2);
  w.Put(S.S2, 1).Put(S.Modulation, 2).Put(S.SymbolRateBcd, 28).Put(S.FecInner, 4);
  return Descriptor(0x43, w.Data());
}

// EN 300 468 cable_delivery_system_descriptor.
struct Cable {
  uint32_t FrequencyBcd = 0x03460000;  // 346 MHz
  uint8_t FecOuter = 2;
  uint8_t Modulation = 5;              // 1 16-QAM .. 5 256-QAM
  uint32_t SymbolRateBcd = 0x0069000;  // 6.9 Msymbol/s
  uint8_t FecInner = 15;
};

inline Bytes CableDescriptor(const Cable& C) {
  testsupport::SectionWriter w;
  w.Put(C.FrequencyBcd, 32).Put(0xFFF, 12).Put(C.FecOuter, 4).Put(C.Modulation, 8);
  w.Put(C.SymbolRateBcd, 28).Put(C.FecInner, 4);
  return Descriptor(0x44, w.Data());
}

// EN 300 468 T2_delivery_system_descriptor (extension descriptor 0x04), with
// its parameter bytes and no cell loop.
inline Bytes T2Descriptor(uint8_t PlpId = 0, uint16_t SystemId = 0x8001) {
  Bytes d{0x04, PlpId};
  Put16(d, SystemId);
  d.push_back(0x03);  // SISO/MISO 0 (SISO), bandwidth 0 (8 MHz), reserved
  d.push_back(0x48);  // guard_interval 2, transmission_mode 2, other_frequency 0, tfs 0
  return Descriptor(0x7F, d);
}

// Any other extension descriptor (EN 300 468 descriptor_tag_extension).
inline Bytes ExtensionDescriptor(uint8_t ExtensionTag, const Bytes& Data) {
  Bytes d{ExtensionTag};
  d.insert(d.end(), Data.begin(), Data.end());
  return Descriptor(0x7F, d);
}

struct TsEntry {
  uint16_t TsId = 1;
  uint16_t OriginalNetworkId = 1;
  Bytes Descriptors;
};

// A NIT section (0x40 actual, 0x41 other).
inline Bytes Nit(uint8_t TableId, uint16_t NetworkId, const std::vector<TsEntry>& Entries, uint8_t SectionNo = 0,
                 uint8_t LastSectionNo = 0, const Bytes& NetworkDescriptors = {}) {
  Bytes body;
  Put16(body, 0xF000 | static_cast<uint32_t>(NetworkDescriptors.size()));
  body.insert(body.end(), NetworkDescriptors.begin(), NetworkDescriptors.end());
  Bytes loop;
  for (const TsEntry& e : Entries) {
    Put16(loop, e.TsId);
    Put16(loop, e.OriginalNetworkId);
    Put16(loop, 0xF000 | static_cast<uint32_t>(e.Descriptors.size()));
    loop.insert(loop.end(), e.Descriptors.begin(), e.Descriptors.end());
  }
  Put16(body, 0xF000 | static_cast<uint32_t>(loop.size()));
  body.insert(body.end(), loop.begin(), loop.end());
  return Section(TableId, NetworkId, SectionNo, LastSectionNo, body);
}

// The 33-bit base and 9-bit extension of a PCR, as the adaptation field
// carries them.
inline Bytes PcrBytes(uint64_t Base, uint16_t Extension) {
  return {static_cast<uint8_t>(Base >> 25), static_cast<uint8_t>(Base >> 17), static_cast<uint8_t>(Base >> 9),
          static_cast<uint8_t>(Base >> 1),
          static_cast<uint8_t>(((Base & 1) << 7) | 0x7E | ((Extension >> 8) & 1)),
          static_cast<uint8_t>(Extension)};
}

// Packets of 188 bytes, or 204 with 16 parity bytes of 0xA5 each.
class TsWriter {
 public:
  static constexpr uint8_t ParityByte = 0xA5;

  explicit TsWriter(int PacketSize = 188) : FPacketSize(PacketSize) {}

  // One packet. AdaptationLength -1 means no adaptation field; else the
  // field's length byte, followed by AdaptationBytes and 0xFF stuffing.
  // The payload is padded with 0xFF to the packet's end.
  void Packet(uint16_t Pid, bool Start, const Bytes& Payload, int AdaptationLength = -1,
              const Bytes& AdaptationBytes = {}) {
    Bytes p{0x47, static_cast<uint8_t>((Start ? 0x40 : 0) | ((Pid >> 8) & 0x1F)), static_cast<uint8_t>(Pid)};
    const uint8_t control = AdaptationLength < 0 ? 0x10 : Payload.empty() ? 0x20 : 0x30;
    p.push_back(static_cast<uint8_t>(control | (FCounters[Pid]++ & 0x0F)));
    if (AdaptationLength >= 0) {
      p.push_back(static_cast<uint8_t>(AdaptationLength));
      Bytes field = AdaptationBytes;
      field.resize(static_cast<size_t>(AdaptationLength), 0xFF);
      p.insert(p.end(), field.begin(), field.end());
    }
    p.insert(p.end(), Payload.begin(), Payload.end());
    p.resize(188, 0xFF);
    p.resize(static_cast<size_t>(FPacketSize), ParityByte);
    FData.insert(FData.end(), p.begin(), p.end());
  }

  // Sections sent back to back on Pid: a packet where one begins has the start
  // flag and a pointer_field; after the last one the packet is stuffed.
  void Sections(uint16_t Pid, const std::vector<Bytes>& List) {
    Bytes stream;
    std::vector<size_t> starts;
    for (const Bytes& s : List) {
      starts.push_back(stream.size());
      stream.insert(stream.end(), s.begin(), s.end());
    }
    size_t pos = 0;
    while (pos < stream.size()) {
      size_t first = stream.size();
      for (size_t s : starts)
        if (s >= pos && s < pos + 183) {
          first = s;
          break;
        }
      if (first < stream.size()) {
        Bytes payload{static_cast<uint8_t>(first - pos)};
        const size_t n = std::min<size_t>(183, stream.size() - pos);
        payload.insert(payload.end(), stream.begin() + static_cast<long>(pos), stream.begin() + static_cast<long>(pos + n));
        Packet(Pid, true, payload);
        pos += n;
      } else {
        const size_t n = std::min<size_t>(184, stream.size() - pos);
        Packet(Pid, false, Bytes(stream.begin() + static_cast<long>(pos), stream.begin() + static_cast<long>(pos + n)));
        pos += n;
      }
    }
  }

  void Section(uint16_t Pid, const Bytes& S) { Sections(Pid, {S}); }

  // An adaptation-field-only packet carrying a PCR.
  void Pcr(uint16_t Pid, uint64_t Base, uint16_t Extension = 0) {
    Bytes field{0x10};
    const Bytes pcr = PcrBytes(Base, Extension);
    field.insert(field.end(), pcr.begin(), pcr.end());
    Packet(Pid, false, {}, 183, field);
  }

  // Null packets (PID 0x1FFF).
  void Null(int Count = 1) {
    for (int i = 0; i < Count; ++i) Packet(0x1FFF, false, {});
  }

  void Raw(const Bytes& B) { FData.insert(FData.end(), B.begin(), B.end()); }

  const Bytes& Data() const { return FData; }
  size_t Size() const { return FData.size(); }
  int PacketSize() const { return FPacketSize; }

 private:
  int FPacketSize;
  Bytes FData;
  std::map<uint16_t, uint8_t> FCounters;
};

}  // namespace tswriter
