// The PAT and NIT of whole streams, decoded with the built-in definitions and
// read into TsInfo, and the NIT rate that follows from it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnalysisTestSupport.h"
#include "tsanalysis/NitBitRate.h"

namespace {

using analysistest::Analyse;
using tswriter::Bytes;
using tswriter::Concat;
using tswriter::TsEntry;
using tswriter::TsWriter;

// Null packets, the PAT on PID 0, the NIT sections on NitPid, null packets.
Bytes Stream(const Bytes& Pat, const std::vector<Bytes>& Nit, uint16_t NitPid = 0x10, int PacketSize = 188) {
  // The packet size is 188 or 204, and every section is written on that grid.
  TsWriter w(PacketSize);
  w.Null();
  // An empty Pat or an empty Nit list is left out, so tests can build streams without a PAT or
  // without a NIT.
  if (!Pat.empty()) w.Section(0, Pat);
  w.Null();
  if (!Nit.empty()) w.Sections(NitPid, Nit);
  w.Null(5);
  return w.Data();
}

// Transport stream 7, which Analyse reports as TsId "0007". Program 0 names the NIT PID and
// program 1 points at 0x100.
Bytes OwnPat(uint16_t NitPid = 0x10) { return tswriter::Pat(7, {{0, NitPid}, {1, 0x100}}); }

// One entry for transport stream 7, the id OwnPat uses, carrying Descriptors. Table id 0x40 is
// used for NIT actual and 0x41 for NIT other in these tests.
Bytes NitFor(const Bytes& Descriptors, uint8_t TableId = 0x40) {
  return tswriter::Nit(TableId, 0x3001, {{7, 1, Descriptors}});
}

// The fields as TTsInfo holds them, with empty strings where the delivery system has no such
// value.
struct Expected {
  uint8_t type;
  const char* modulation;
  const char* codeRate;
  const char* symbolRate;
  const char* guard;
  const char* bandwidth;
};

// Name is added to each failure message so that the failing case and packet size can be told
// apart.
void ExpectInfo(const TTsInfo& I, const Expected& E, const std::string& Name) {
  EXPECT_TRUE(I.NitFound) << Name;
  EXPECT_EQ(I.DeliveryType, E.type) << Name;
  EXPECT_EQ(I.Modulation, E.modulation) << Name;
  EXPECT_EQ(I.CodeRate, E.codeRate) << Name;
  EXPECT_EQ(I.SymbolRate, E.symbolRate) << Name;
  EXPECT_EQ(I.GuardInterval, E.guard) << Name;
  EXPECT_EQ(I.Bandwidth, E.bandwidth) << Name;
}

class ExtractTsInfo : public analysistest::AnalysisTest {};

TEST_F(ExtractTsInfo, EachDeliverySystem) {
  tswriter::Terrestrial dvbt;  // 8 MHz, 64QAM, 2/3, 1/4
  tswriter::Terrestrial dvbt2;
  dvbt2.Constellation = 2, dvbt2.CodeRateHp = 2, dvbt2.Guard = 3;  // 64QAM 3/4 1/4
  tswriter::Satellite dvbs;  // QPSK 27.5 Msym/s 3/4
  tswriter::Satellite s2;
  s2.S2 = true, s2.Modulation = 2, s2.FecInner = 2;  // 8PSK 2/3
  tswriter::Satellite s2b = s2;
  s2b.FecInner = 9;
  tswriter::Satellite rounding = dvbs;
  rounding.SymbolRateBcd = 0x0274995;  // 27499.5 rounds to the even 27500
  tswriter::Satellite odd = dvbs;
  odd.SymbolRateBcd = 0x0274985;  // 27498.5 rounds to 27498
  tswriter::Cable dvbc;  // 256-QAM 6.9 Msym/s, no conv. coding
  struct Case {
    const char* name;
    Bytes descriptors;
    Expected expected;
    double nitRate;
  };
  // A nitRate of -1 skips the rate check. T2 expects 0, the rate CalcNitBitRate gives for it here.
  const Case cases[] = {
      {"DVB-T", tswriter::TerrestrialDescriptor(dvbt), {3, "64QAM", "2/3", "", "1/4", "8 MHz"}, 19905883},
      {"DVB-T 3/4", tswriter::TerrestrialDescriptor(dvbt2), {3, "64QAM", "3/4", "", "1/4", "8 MHz"}, 22394118},
      {"DVB-S", tswriter::SatelliteDescriptor(dvbs), {2, "QPSK", "3/4", "27500", "", ""}, 38014706},
      {"DVB-S symbol rate half rounds to even", tswriter::SatelliteDescriptor(rounding),
       {2, "QPSK", "3/4", "27500", "", ""}, 38014706},
      {"DVB-S symbol rate half rounds to even (down)", tswriter::SatelliteDescriptor(odd),
       {2, "QPSK", "3/4", "27498", "", ""}, 38011941},
      {"DVB-S2", tswriter::SatelliteDescriptor(s2), {4, "8PSK", "2/3", "27500", "", ""}, 53070949.93},
      {"DVB-S2 9/10", tswriter::SatelliteDescriptor(s2b), {4, "8PSK", "9/10", "27500", "", ""}, -1},
      {"DVB-C", tswriter::CableDescriptor(dvbc), {5, "256-QAM", "no", "6900", "", ""}, 50870588},
      {"DVB-T2", tswriter::T2Descriptor(), {6, "", "", "", "", ""}, 0},
      {"DVB-T2 with a terrestrial descriptor",
       Concat({tswriter::TerrestrialDescriptor(dvbt), tswriter::T2Descriptor()}), {6, "", "", "", "", ""}, 0},
      {"DVB-T2 with three cells, then a terrestrial descriptor",
       Concat({tswriter::ExtensionDescriptor(0x04, {0x00, 0x80, 0x01, 0x03, 0x48,                  // as T2Descriptor
                                                    0x00, 0x01, 0x02, 0xD3, 0x44, 0x40, 0x00,        // cell 1
                                                    0x00, 0x02, 0x02, 0xFA, 0xF0, 0x80, 0x05,        // cell 2 and
                                                    0x01, 0x02, 0xE5, 0x93, 0xC0,                    // its subcell
                                                    0x00, 0x03, 0x02, 0xE5, 0x93, 0xC0, 0x00}),      // cell 3
               tswriter::TerrestrialDescriptor(dvbt)}),
       {6, "", "", "", "", ""}, 0},
      {"terrestrial before satellite", Concat({tswriter::SatelliteDescriptor(dvbs), tswriter::TerrestrialDescriptor(dvbt)}),
       {3, "64QAM", "2/3", "", "1/4", "8 MHz"}, 19905883},
      {"satellite before cable", Concat({tswriter::CableDescriptor(dvbc), tswriter::SatelliteDescriptor(dvbs)}),
       {2, "QPSK", "3/4", "27500", "", ""}, 38014706},
  };
  for (const Case& c : cases) {
    // Each case runs once in 188-byte packets and once in 204-byte packets, and must give the same
    // result in both.
    for (const int size : {188, 204}) {
      const std::string name = std::string(c.name) + " in " + std::to_string(size) + "-byte packets";
      const auto r = Analyse(Stream(OwnPat(), {NitFor(c.descriptors)}, 0x10, size));
      ExpectInfo(r.Info, c.expected, name);
      EXPECT_EQ(r.TsId, "0007") << name;
      if (c.nitRate >= 0) {
        EXPECT_NEAR(CalcNitBitRate(r.Info), c.nitRate, 0.01) << name;
      }
    }
  }
}

TEST_F(ExtractTsInfo, T2DescriptorBehindOtherExtensionDescriptors) {
  // An extension descriptor with a different tag. Whatever its position, the T2 descriptor after
  // it still sets type 6, even when a terrestrial descriptor comes before or after.
  const Bytes other = tswriter::ExtensionDescriptor(0x06, {0x01, 0x02});
  const Bytes cases[] = {
      Concat({tswriter::TerrestrialDescriptor({}), other, tswriter::T2Descriptor()}),
      Concat({other, tswriter::ExtensionDescriptor(0x06, {0x03, 0x04}), tswriter::T2Descriptor(),
              tswriter::TerrestrialDescriptor({})}),
      Concat({other, tswriter::T2Descriptor()}),
  };
  for (const Bytes& d : cases) {
    const auto r = Analyse(Stream(OwnPat(), {NitFor(d)}));
    ExpectInfo(r.Info, {6, "", "", "", "", ""}, "T2 behind another extension descriptor");
  }
}

TEST_F(ExtractTsInfo, OwnTransportStreamAmongOthers) {
  // Four transport streams with four different systems. Only entry 7, the one OwnPat names, may
  // decide the result.
  const Bytes nit = tswriter::Nit(0x40, 1,
                                  {{5, 1, tswriter::CableDescriptor({})},
                                   {6, 1, {}},
                                   {7, 1, tswriter::TerrestrialDescriptor({})},
                                   {8, 1, tswriter::SatelliteDescriptor({})}});
  const auto r = Analyse(Stream(OwnPat(), {nit}));
  ExpectInfo(r.Info, {3, "64QAM", "2/3", "", "1/4", "8 MHz"}, "entry 7 of four");
}

TEST_F(ExtractTsInfo, NitSpreadOverSeveralPackets) {
  std::vector<TsEntry> entries;
  // Thirty satellite entries come before the own cable entry, so the entry that matters sits deep
  // in the section.
  for (uint16_t id = 100; id < 130; ++id) entries.push_back({id, 1, tswriter::SatelliteDescriptor({})});
  entries.push_back({7, 1, tswriter::CableDescriptor({})});
  const Bytes nit = tswriter::Nit(0x40, 1, entries);
  // 184 is the payload of a packet without an adaptation field. More than twice that spreads the
  // NIT over at least three packets.
  ASSERT_GT(nit.size(), 2u * 184);
  for (const int size : {188, 204}) {
    const auto r = Analyse(Stream(OwnPat(), {nit}, 0x10, size));
    ExpectInfo(r.Info, {5, "256-QAM", "no", "6900", "", ""}, "NIT over several packets");
  }
}

TEST_F(ExtractTsInfo, NitPidFromThePat) {
  // The PAT names 0x0020; a NIT on 0x0010 says something else and is not read.
  TsWriter w;
  w.Section(0, OwnPat(0x20));
  w.Section(0x10, NitFor(tswriter::CableDescriptor({})));
  w.Null(2);
  w.Section(0x20, NitFor(tswriter::TerrestrialDescriptor({})));
  w.Null(5);
  ExpectInfo(Analyse(w.Data()).Info, {3, "64QAM", "2/3", "", "1/4", "8 MHz"}, "NIT on 0x0020");

  // Of several program-0 entries the last one names the NIT PID.
  const Bytes pat = tswriter::Pat(7, {{0, 0x30}, {1, 0x100}, {0, 0x20}});
  TsWriter w2;
  w2.Section(0, pat);
  w2.Section(0x30, NitFor(tswriter::CableDescriptor({})));
  w2.Section(0x20, NitFor(tswriter::TerrestrialDescriptor({})));
  w2.Null(5);
  EXPECT_EQ(Analyse(w2.Data()).Info.DeliveryType, 3);
}

TEST_F(ExtractTsInfo, PatWithoutProgramZeroOrNoPat) {
  // Without program 0 the NIT is read from 0x0010.
  const auto r = Analyse(Stream(tswriter::Pat(7, {{1, 0x100}}), {NitFor(tswriter::TerrestrialDescriptor({}))}));
  ExpectInfo(r.Info, {3, "64QAM", "2/3", "", "1/4", "8 MHz"}, "PAT without program 0");

  // Without a PAT no entry is the own one: the NIT is found, the system is not.
  const auto none = Analyse(Stream({}, {NitFor(tswriter::TerrestrialDescriptor({}))}));
  EXPECT_TRUE(none.Info.NitFound);
  EXPECT_EQ(none.Info.DeliveryType, 0);
  EXPECT_EQ(none.TsId, "");

  // A PAT whose CRC fails is not read either; a good one after it is.
  Bytes bad = OwnPat(0x20);
  // One bit is flipped without updating the CRC, so this PAT fails its check. The good PAT right
  // after it sets the NIT PID back to 0x10.
  bad[5] ^= 0x02;
  TsWriter w;
  w.Section(0, bad);
  w.Section(0, OwnPat());
  w.Section(0x10, NitFor(tswriter::TerrestrialDescriptor({})));
  w.Null(5);
  const auto good = Analyse(w.Data());
  EXPECT_EQ(good.TsId, "0007");
  EXPECT_EQ(good.Info.DeliveryType, 3);
}

TEST_F(ExtractTsInfo, NothingToFind) {
  struct Case {
    const char* name;
    Bytes stream;
    bool nitFound;
    uint8_t type;
  };
  tswriter::Terrestrial t;
  // A descriptor with no data: the case below expects type 3 but leaves every text field empty.
  const Bytes withoutData = tswriter::Descriptor(0x5A, {});
  const Case cases[] = {
      {"no NIT", Stream(OwnPat(), {}), false, 0},
      {"own entry with a service list descriptor only",
       Stream(OwnPat(), {NitFor(tswriter::Descriptor(0x41, {0x00, 0x01, 0x01}))}), true, 0},
      {"own entry without descriptors", Stream(OwnPat(), {NitFor({})}), true, 0},
      {"other transport streams only", Stream(OwnPat(), {tswriter::Nit(0x40, 1, {{8, 1, tswriter::TerrestrialDescriptor(t)}})}),
       true, 0},
      {"empty transport-stream loop", Stream(OwnPat(), {tswriter::Nit(0x40, 1, {})}), false, 0},
      {"terrestrial descriptor without its data", Stream(OwnPat(), {NitFor(withoutData)}), true, 3},
      {"NIT other only", Stream(OwnPat(), {NitFor(tswriter::TerrestrialDescriptor(t), 0x41)}), false, 0},
      {"empty data", {}, false, 0},
  };
  for (const Case& c : cases) {
    const auto r = Analyse(c.stream);
    EXPECT_EQ(r.Info.NitFound, c.nitFound) << c.name;
    EXPECT_EQ(r.Info.DeliveryType, c.type) << c.name;
    // The five strings are joined so that one comparison checks that all of them are empty.
    EXPECT_EQ(r.Info.Modulation + r.Info.CodeRate + r.Info.SymbolRate + r.Info.GuardInterval + r.Info.Bandwidth, "")
        << c.name;
    // With nothing found, the NIT rate is exactly 0.
    EXPECT_EQ(CalcNitBitRate(r.Info), 0.0) << c.name;
  }
}

TEST_F(ExtractTsInfo, EveryFileStartsFromNothing) {
  // TsInfo is global, so the second analysis must clear the satellite result left by the first.
  Analyse(Stream(OwnPat(), {NitFor(tswriter::SatelliteDescriptor({}))}));
  ASSERT_EQ(TsInfo.DeliveryType, 2);
  const auto r = Analyse(Stream(OwnPat(), {}));
  EXPECT_FALSE(r.Info.NitFound);
  EXPECT_EQ(r.Info.DeliveryType, 0);
  EXPECT_EQ(r.Info.Modulation, "");
  EXPECT_EQ(r.Info.SymbolRate, "");
}

// Sections of a NIT in the packets right after each other, or in one packet,
// are all read: the own entry may be in any of them.
TEST_F(ExtractTsInfo, MultiSectionNit) {
  const Bytes first = tswriter::Nit(0x40, 1, {{8, 1, tswriter::CableDescriptor({})}}, 0, 2);
  const Bytes second = tswriter::Nit(0x40, 1, {{9, 1, tswriter::CableDescriptor({})}}, 1, 2);
  std::vector<TsEntry> many;
  for (uint16_t id = 20; id < 34; ++id) many.push_back({id, 1, tswriter::SatelliteDescriptor({})});
  // Fourteen satellite entries make this section long enough to span packets between the first and
  // the own section.
  const Bytes big = tswriter::Nit(0x40, 1, many, 1, 2);
  const Bytes own = tswriter::Nit(0x40, 1, {{7, 1, tswriter::TerrestrialDescriptor({})}}, 2, 2);
  struct Case {
    const char* name;
    Bytes stream;
  };
  TsWriter samePacket;
  samePacket.Section(0, OwnPat());
  samePacket.Sections(0x10, {first, second, own});
  samePacket.Null(5);
  TsWriter nextPackets;
  nextPackets.Section(0, OwnPat());
  nextPackets.Section(0x10, first);
  nextPackets.Section(0x10, second);
  nextPackets.Section(0x10, own);
  nextPackets.Null(5);
  TsWriter spanning;
  spanning.Section(0, OwnPat());
  spanning.Sections(0x10, {first, big, own});
  spanning.Null(5);
  TsWriter adaptation;  // the own section's packet opens with an adaptation field
  adaptation.Section(0, OwnPat());
  adaptation.Section(0x10, first);
  // The pointer field 0 comes first, so the section starts right after it. The packet carries an
  // adaptation field of length 7 before the payload.
  Bytes payload{0};
  payload.insert(payload.end(), own.begin(), own.end());
  adaptation.Packet(0x10, true, payload, 7, {0x00});
  adaptation.Null(5);
  const Case cases[] = {
      {"three sections in one packet", samePacket.Data()},
      {"one section per packet, back to back", nextPackets.Data()},
      {"a long section between them", spanning.Data()},
      {"own section after an adaptation field", adaptation.Data()},
  };
  for (const Case& c : cases) {
    const auto r = Analyse(c.stream);
    ExpectInfo(r.Info, {3, "64QAM", "2/3", "", "1/4", "8 MHz"}, c.name);
  }
}

TEST_F(ExtractTsInfo, FiveNitSectionsAreTried) {
  // The own entry in the fifth NIT actual section is found; in the sixth it is not.
  for (const int sections : {5, 6}) {
    TsWriter w;
    w.Section(0, OwnPat());
    // sections - 1 NIT actual sections that do not list stream 7 come before the own one. At 6,
    // the own one is the sixth and is not reached.
    for (int i = 0; i + 1 < sections; ++i)
      w.Section(0x10, tswriter::Nit(0x40, 1, {{8, 1, tswriter::CableDescriptor({})}}));
    w.Section(0x10, NitFor(tswriter::TerrestrialDescriptor({})));
    w.Null(5);
    EXPECT_EQ(Analyse(w.Data()).Info.DeliveryType, sections == 5 ? 3 : 0) << sections;
  }
}

TEST_F(ExtractTsInfo, NitOtherIsNeverTheOwnNetwork) {
  // A NIT other that lists the own transport stream id comes first.
  TsWriter w;
  w.Section(0, OwnPat());
  w.Section(0x10, NitFor(tswriter::CableDescriptor({}), 0x41));
  w.Section(0x10, NitFor(tswriter::TerrestrialDescriptor({}), 0x41));
  w.Section(0x10, NitFor(tswriter::SatelliteDescriptor({}), 0x40));
  w.Null(5);
  ExpectInfo(Analyse(w.Data()).Info, {2, "QPSK", "3/4", "27500", "", ""}, "NIT actual after NIT other");
  // NIT other sections do not use up the five attempts.
  TsWriter many;
  many.Section(0, OwnPat());
  // Eight NIT other sections come before the NIT actual. It is still read, which shows that the
  // sections with table id 0x41 are not counted.
  for (int i = 0; i < 8; ++i) many.Section(0x10, NitFor(tswriter::CableDescriptor({}), 0x41));
  many.Section(0x10, NitFor(tswriter::SatelliteDescriptor({}), 0x40));
  many.Null(5);
  EXPECT_EQ(Analyse(many.Data()).Info.DeliveryType, 2);
}

TEST_F(ExtractTsInfo, BadNitSectionThenGoodOne) {
  Bytes bad = NitFor(tswriter::CableDescriptor({}));
  // The last CRC byte is flipped, so the cable section fails its check and the terrestrial one
  // after it is used.
  bad[bad.size() - 1] ^= 0x80;
  TsWriter w;
  w.Section(0, OwnPat());
  w.Section(0x10, bad);
  w.Section(0x10, NitFor(tswriter::TerrestrialDescriptor({})));
  w.Null(5);
  EXPECT_EQ(Analyse(w.Data()).Info.DeliveryType, 3);
}

TEST_F(ExtractTsInfo, WithoutDocumentPoolTheExtractionEnds) {
  // Without the document pool the extraction stops before anything is read.
  FreeDocPool();
  const auto r = Analyse(Stream(OwnPat(), {NitFor(tswriter::TerrestrialDescriptor({}))}));
  EXPECT_FALSE(r.Info.NitFound);
  EXPECT_EQ(r.Info.DeliveryType, 0);
  // The pool is created again so that the process's global state is left as SetUp builds it.
  CreateDocPool(10);
}

}  // namespace
