/*
 * Checks the delivery-system value tables of TDPD: the terrestrial, cable and satellite descriptor
 * fields, table ids, and the T2 and MIP parameters. The first test sweeps all 16 codes of five
 * tables, plus three wide values that must fall back to reserved. TableIdText is checked both for
 * the text it returns and for the code it stores in FTableId, on success and on failure. The
 * remaining tables are probed at their edges, and every member must give kFailed on text that does
 * not convert.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "protocol/ProtocolData.h"
#include "support/InterpreterCall.h"

namespace {

using namespace interpretertest;

// The transport-stream analysis compares these texts exactly (ignoring case)
// and takes a code rate as the text before the first blank.
TEST(ValueTableDelivery, TextsTheAnalysisMatches) {
  struct Case {
    Member member;
    // Indexed directly by code, so texts[5] is the expected result for Hex(5).
    const char* texts[16];  // codes 0 to 15
  };
  // The satellite and cable FEC inner tables agree on codes 0 to 6 and on 15, but differ at 7 to
  // 9, where satellite names rates and cable gives reserved. Code 15 is reserved in neither table.
  const Case cases[] = {
      {M(TerrestrialBandwidthText),
       {"8 MHz", "7 MHz", "6 MHz", "5 MHz", "reserved", "reserved", "reserved", "reserved", "reserved",
        "reserved", "reserved", "reserved", "reserved", "reserved", "reserved", "reserved"}},
      {M(SatelliteModulationText),
       {"Auto", "QPSK", "8PSK", "16-QAM", "reserved", "reserved", "reserved", "reserved", "reserved",
        "reserved", "reserved", "reserved", "reserved", "reserved", "reserved", "reserved"}},
      {M(CableModulationText),
       {"not defined", "16-QAM", "32-QAM", "64-QAM", "128-QAM", "256-QAM", "reserved", "reserved", "reserved",
        "reserved", "reserved", "reserved", "reserved", "reserved", "reserved", "reserved"}},
      {M(SatelliteFecInnerText),
       {"not defined", "1/2 conv. code rate", "2/3 conv. code rate", "3/4 conv. code rate",
        "5/6 conv. code rate", "7/8 conv. code rate", "8/9 conv. code rate", "3/5 conv. code rate",
        "4/5 conv. code rate", "9/10 conv. code rate", "reserved", "reserved", "reserved", "reserved",
        "reserved", "no conv. coding"}},
      {M(CableFecInnerText),
       {"not defined", "1/2 conv. code rate", "2/3 conv. code rate", "3/4 conv. code rate",
        "5/6 conv. code rate", "7/8 conv. code rate", "8/9 conv. code rate", "reserved", "reserved",
        "reserved", "reserved", "reserved", "reserved", "reserved", "reserved", "no conv. coding"}},
  };
  for (const Case& c : cases) {
    TDPD p;
    for (uint32_t code = 0; code < 16; ++code)
      EXPECT_EQ(Call(p, c.member.fn, Hex(code)), c.texts[code]) << c.member.name << " " << code;
    // Values wider than the field never come from the decoder; they still get the default.
    EXPECT_EQ(Call(p, c.member.fn, "FF"), "reserved") << c.member.name;
    // Read as signed 32-bit values, FFFFFFFF is -1 and 80000000 is the most negative value, as the
    // table-id test shows by storing -1. These cases check that negative inputs also reach the
    // reserved default.
    EXPECT_EQ(Call(p, c.member.fn, "FFFFFFFF"), "reserved") << c.member.name;
    EXPECT_EQ(Call(p, c.member.fn, "80000000"), "reserved") << c.member.name;
  }
}

// TableIdText stores its converted code in FTableId whether the code has a name or not, and leaves
// the field alone when conversion fails.
TEST(ValueTableDelivery, TableIdsAndTheKeptTableId) {
  struct Case {
    const char* value;
    const char* text;
    int32_t tableId;
  };
  // Named runs are checked at both ends: 38 to 3D share one text, 3E breaks the run and 3F resumes
  // it, and 50 to 5F and 60 to 6F are whole schedule ranges. Gaps such as 43, 4D and 74 give
  // unknown, while 06 to 37 give reserved.
  const Case cases[] = {
      {"00", "PAT", 0},
      {"01", "CAT", 1},
      {"02", "PMT", 2},
      {"03", "TSDT", 3},
      {"04", "unknown", 4},  // kept although it has no name
      {"05", "unknown", 5},
      {"06", "reserved", 6},
      {"37", "reserved", 55},
      {"38", "DSM-CC, private", 56},
      {"3D", "DSM-CC, private", 61},
      {"3E", "MPE", 62},
      {"3F", "DSM-CC, private", 63},
      {"40", "NIT, actual", 64},
      {"41", "NIT, other", 65},
      {"42", "SDT, actual", 66},
      {"43", "unknown", 67},
      {"46", "SDT, other", 70},
      {"4A", "BAT", 74},
      {"4B", "UNT", 75},
      {"4C", "INT", 76},
      {"4D", "unknown", 77},
      {"4E", "EIT actual present/following", 78},
      {"4F", "EIT other present/following", 79},
      {"50", "EIT actual schedule", 80},
      {"5F", "EIT actual schedule", 95},
      {"60", "EIT other schedule", 96},
      {"6F", "EIT other schedule", 111},
      {"70", "TDT", 112},
      {"71", "RST", 113},
      {"72", "ST", 114},
      {"73", "TOT", 115},
      {"74", "unknown", 116},
      {"78", "MPE-FEC", 120},
      {"7E", "DIT", 126},
      {"7F", "SIT", 127},
      {"80", "unknown", 128},
      {"FE", "MIP (user defined)", 254},
      {"FF", "unknown", 255},
      {"0b", "reserved", 11},  // lower case and leading zeros convert alike
      {"000B", "reserved", 11},
      {"FFFFFFFF", "unknown", -1},
  };
  for (const Case& c : cases) {
    TDPD p;
    // No case expects 0x5A5A, so a matching FTableId proves the call wrote the field.
    p.FTableId = 0x5A5A;
    EXPECT_EQ(Call(p, &TDPD::TableIdText, c.value), c.text) << c.value;
    // FFFFFFFF is stored as -1, so the field holds the converted bits as a signed 32-bit value.
    EXPECT_EQ(p.FTableId, c.tableId) << c.value;
  }
  for (const char* bad : {"", "G0", "123456789"}) {
    TDPD p;
    // Here 0x40 is a valid id, and it must survive the failed call unchanged.
    p.FTableId = 0x40;
    EXPECT_EQ(Call(p, &TDPD::TableIdText, bad), kFailed) << bad;
    EXPECT_EQ(p.FTableId, 0x40) << bad;
  }
}

TEST(ValueTableDelivery, OtherDeliverySystemTables) {
  // Tables with no default give empty text past their end (Polarization 4, FrequencyCodingType
  // FFFFFFFF, MipHierarchy 4 to 7, MipGuardInterval FF, MipBandwidth 4). The T2, cable FEC outer
  // and other MIP tables give reserved instead.
  const TextCase cases[] = {
      {M(CableFecOuterText), "0", "not defined"},
      {M(CableFecOuterText), "1", "no outer FEC coding"},
      {M(CableFecOuterText), "2", "RS(204/188)"},
      {M(CableFecOuterText), "3", "reserved"},
      {M(PolarizationText), "0", "linear - horizontal"},
      {M(PolarizationText), "1", "linear - vertical"},
      {M(PolarizationText), "2", "circular - left"},
      {M(PolarizationText), "3", "circular - right"},
      {M(PolarizationText), "4", ""},  // no default text: empty, still True
      {M(FrequencyCodingTypeText), "0", "not defined"},
      {M(FrequencyCodingTypeText), "1", "satellite"},
      {M(FrequencyCodingTypeText), "2", "cable"},
      {M(FrequencyCodingTypeText), "3", "terrestrial"},
      {M(FrequencyCodingTypeText), "FFFFFFFF", ""},
      {M(T2SisoMisoText), "0", "SISO"},
      {M(T2SisoMisoText), "1", "MISO"},
      {M(T2SisoMisoText), "2", "reserved"},
      {M(T2BandwidthText), "0", "8 MHz"},
      {M(T2BandwidthText), "4", "10 MHz"},
      {M(T2BandwidthText), "5", "1,712 MHz"},  // decimal comma
      {M(T2BandwidthText), "6", "reserved"},
      {M(T2GuardIntervalText), "0", "1/32"},
      {M(T2GuardIntervalText), "3", "1/4"},
      {M(T2GuardIntervalText), "4", "1/128"},
      {M(T2GuardIntervalText), "5", "19/128"},
      {M(T2GuardIntervalText), "6", "19/256"},
      {M(T2GuardIntervalText), "7", "reserved"},
      {M(T2TransmissionModeText), "0", "2k"},
      {M(T2TransmissionModeText), "1", "8k"},
      {M(T2TransmissionModeText), "2", "4k"},
      {M(T2TransmissionModeText), "3", "1k"},
      {M(T2TransmissionModeText), "4", "16k"},
      {M(T2TransmissionModeText), "5", "32k"},
      {M(T2TransmissionModeText), "6", "reserved"},
      {M(MipHierarchyText), "0", "non hierarchical"},
      {M(MipHierarchyText), "3", "alpha=4"},
      {M(MipHierarchyText), "4", ""},
      {M(MipHierarchyText), "7", ""},
      {M(MipCodeRateText), "0", "1/2"},
      {M(MipCodeRateText), "4", "7/8"},
      {M(MipCodeRateText), "5", "reserved"},
      {M(MipGuardIntervalText), "2", "1/8"},
      {M(MipGuardIntervalText), "FF", ""},
      {M(MipTransmissionModeText), "0", "2k"},
      {M(MipTransmissionModeText), "1", "8k"},
      {M(MipTransmissionModeText), "2", "reserved"},
      {M(MipBandwidthText), "0", "7 MHz"},  // 7 MHz first, unlike the descriptors
      {M(MipBandwidthText), "1", "8 MHz"},
      {M(MipBandwidthText), "2", "6 MHz"},
      {M(MipBandwidthText), "3", "other"},
      {M(MipBandwidthText), "4", ""},
  };
  ExpectTexts(cases);
}

TEST(ValueTableDelivery, UnconvertibleValuesFail) {
  const Member members[] = {
      M(TableIdText),          M(TerrestrialBandwidthText), M(CableFecOuterText),       M(CableModulationText),
      M(CableFecInnerText),    M(SatelliteModulationText),  M(SatelliteFecInnerText),   M(PolarizationText),
      M(FrequencyCodingTypeText), M(T2SisoMisoText),        M(T2BandwidthText),         M(T2GuardIntervalText),
      M(T2TransmissionModeText), M(MipHierarchyText),       M(MipCodeRateText),         M(MipGuardIntervalText),
      M(MipTransmissionModeText), M(MipBandwidthText),
  };
  // Covers every member of this file, TableIdText included; the bad inputs are empty text, a
  // non-hex second character, and nine digits.
  ExpectAllFail(members, {"", "0G", "123456789"});
}

}  // namespace
