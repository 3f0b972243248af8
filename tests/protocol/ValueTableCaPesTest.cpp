/*
 * Checks the conditional-access, CA PMT, key-management and PES/subtitling value tables of TDPD by
 * passing hex text through Call and comparing the text that comes back. Each case builds a fresh
 * TDPD, so no state carries from one lookup to the next except a field a test sets on purpose, as
 * FTimestampBits is set for TimestampTypeText. The CA system tables are probed at both ends of the
 * named ranges and in the gaps between them. They are then swept over all 65536 codes to tie the
 * two CA members to one result. The last test gives every member text that cannot be converted and
 * expects kFailed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "protocol/ProtocolData.h"
#include "support/InterpreterCall.h"

namespace {

using namespace interpretertest;

// Expected text for any code the CA system table leaves unnamed, whether it fits in 16 bits or
// not; it is distinct from kFailed, which marks text that does not convert at all.
constexpr const char* kUnknown = "unknown Conditional Access System";

// Both ends of ranges and the gaps around them.
TEST(ValueTableCaPes, CaSystemRanges) {
  struct Case {
    const char* value;
    const char* text;
  };
  // Cases come in pairs around range edges: 1E07 is the last code of one named run and 1E08 the
  // first unnamed code after it, so moving a bound by one breaks a case. 10000 and FFFFFFFF
  // convert but lie beyond 16 bits and still give kUnknown, while nine digits give kFailed.
  const Case cases[] = {
      {"0000", "Reserved"},
      {"0001", "IPDC SPP Open Security Framework Generic Roaming (IPDC SPP (TS 102 474) Annex A)"},
      {"0002", "18Crypt (IPDC SPP (TS 102 474) Annex B)"},
      {"0003", kUnknown},
      // The dash is the Windows-1252 en dash, one byte.
      {"0004", "OMA DRM Content Format \x96 MPEG-2 TS Profile: MDCF - see OMA-TS-SCE_MDCF-V1_0"},
      {"0008", "Open Mobile Alliance"},
      {"0009", "Standardized systems"},
      {"00FF", "Standardized systems"},
      {"0100", "Canal Plus"},
      {"01FF", "Canal Plus"},
      {"0D00", "CrytoWorks (Irdeto)"},
      {"19FF", "Titan Information Systems"},
      {"1A00", kUnknown},
      {"1DFF", kUnknown},
      {"1E00", "Alticast"},
      {"1E07", "Alticast"},
      {"1E08", kUnknown},
      {"2000", "Telefonica Servicios Audiovisuales"},
      {"270F", "PolyCipher (NGNA, LLC)"},
      {"2710", "Extended Secure Technologies B.V."},
      {"2716", "Bromteck"},
      {"2717", kUnknown},
      {"2809", "LCS LLC"},
      {"280A", kUnknown},
      {"2810", "MULTIKOM DELTASAT GMBH KG"},
      {"4347", "Crypton"},
      {"4A0F", kUnknown},
      {"4A10", "Easycas"},
      {"4A60", "@Sky"},
      {"4ADD", "ATSC System Renewability Message (SRM)"},
      {"4AF6", "Tongfang CAS"},
      {"4AFC", "Panaccess Systems GmbH"},
      {"4AFD", kUnknown},
      {"4AFF", kUnknown},
      {"4B00", "Tongfang CAS"},
      {"4B01", "Tongfang CAS"},
      {"4B02", "Tongfang CAS"},
      {"4B0F", "Sichuan changhong electric co.,ltd."},
      {"4B14", "Microsoft Corporation"},
      {"4B15", kUnknown},
      {"4B20", "MULTIKOM DELTASAT GmbH Co KG"},
      {"4B22", "MULTIKOM DELTASAT GmbH Co KG"},
      {"4B23", kUnknown},
      {"5347", "GkWare e.K."},
      {"5604", "Verimatrix, Inc. #4"},
      {"5609", "Power On  s.r.l"},  // two blanks
      {"560A", kUnknown},
      {"7BE0", "OOO"},
      {"7BE1", "OOO"},
      {"AA00", "Best CAS Ltd"},
      {"AA01", kUnknown},
      {"FFFF", kUnknown},
      {"10000", kUnknown},
      {"FFFFFFFF", kUnknown},
      {"", kFailed},
      {"123456789", kFailed},
  };
  for (const Case& c : cases) {
    TDPD p;
    // Both CA members are held to the same expected text, so the MPEG variant cannot drift from
    // the plain one at any edge.
    EXPECT_EQ(Call(p, &TDPD::CaDescriptorSystemIdText, c.value), c.text) << c.value;
    EXPECT_EQ(Call(p, &TDPD::MpegCaDescriptorSystemIdText, c.value), c.text) << c.value;
  }
}

// Both members share one table; over all 16-bit codes it names 125 systems.
TEST(ValueTableCaPes, CaSystemMembersAgreeOnEveryCode) {
  std::set<std::string> texts;
  TDPD p;
  // The counter is 32-bit so the loop can pass 0xFFFF and stop; a 16-bit counter would wrap to 0
  // and never exit.
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    const std::string text = Call(p, &TDPD::CaDescriptorSystemIdText, Hex(code));
    ASSERT_EQ(Call(p, &TDPD::MpegCaDescriptorSystemIdText, Hex(code)), text) << code;
    // The set keeps each distinct text once, so a system spread over many codes counts once;
    // comparison is exact, so two spellings that differ only in case count as two texts.
    texts.insert(text);
  }
  texts.erase(kUnknown);
  // Distinct texts seen minus kUnknown: adding, removing or respelling a named system moves this
  // count.
  EXPECT_EQ(texts.size(), 125u);
}

// Besides returning the text, TimestampTypeText stores a width in FTimestampBits; each case pins
// both.
TEST(ValueTableCaPes, TimestampTypeKeepsTheWidthOfTheValue) {
  struct Case {
    const char* value;
    const char* text;
    int32_t bits;
  };
  // Codes 0 and 1 give 64 bits, and 2, 7 and 255 give 32; the converted -1 lands with 0 and 1, not
  // with the other codes.
  const Case cases[] = {
      {"00", "NTP-UTC (64bit)", 64},
      {"01", "NTP (64bit)", 64},
      {"02", "Counter (32bit)", 32},
      {"07", "undefined", 32},
      {"FF", "undefined", 32},
      {"FFFFFFFF", "undefined", 64},  // -1: compared as a signed value
  };
  for (const Case& c : cases) {
    TDPD p;
    // No case expects 17, so a stored 64 or 32 shows the call wrote the field, and a leftover 17
    // shows it did not.
    p.FTimestampBits = 17;
    EXPECT_EQ(Call(p, &TDPD::TimestampTypeText, c.value), c.text) << c.value;
    EXPECT_EQ(p.FTimestampBits, c.bits) << c.value;
  }
  TDPD p;
  p.FTimestampBits = 17;
  // Text that does not convert returns kFailed and leaves FTimestampBits at 17, so a failed lookup
  // writes nothing.
  EXPECT_EQ(Call(p, &TDPD::TimestampTypeText, ""), kFailed);
  EXPECT_EQ(p.FTimestampBits, 17);
}

TEST(ValueTableCaPes, OtherTables) {
  // Tables without a default give empty text past their end (ChromaFormat 4, PTSDTSFlags 4),
  // unlike the reserved, undefined or unknown defaults of the others. DataIdentifier, DataUnitId
  // and SubtitlingSegmentType are probed at both ends of their user-defined and private ranges.
  // Those ranges end at FE or EF, so FF and F0 fall outside them.
  const TextCase cases[] = {
      {M(CaPmtListManagementText), "00", "more"},
      {M(CaPmtListManagementText), "05", "update"},
      {M(CaPmtListManagementText), "06", "reserved"},
      {M(CaPmtCmdIdText), "00", "reserved"},
      {M(CaPmtCmdIdText), "01", "ok_descrambling"},
      {M(CaPmtCmdIdText), "04", "not selected"},
      {M(CaPmtCmdIdText), "05", "reserved"},
      {M(TrafficProtectionProtocolText), "0", "TKM_ALGO_IPSEC"},
      {M(TrafficProtectionProtocolText), "3", "TKM_ALGO_DCF"},
      {M(TrafficProtectionProtocolText), "4", "undefined"},
      {M(SmartCardTrafficProtectionProtocolText), "1", "TKM_ALGO_SRTP"},
      {M(SmartCardTrafficProtectionProtocolText), "7", "undefined"},
      {M(MikeyDataTypeText), "00", "Initiators pre-shared key message"},
      {M(MikeyDataTypeText), "06", "Error message"},
      {M(MikeyDataTypeText), "07", "undefined"},
      {M(CsIdMapTypeText), "00", "SRTP-ID"},
      {M(CsIdMapTypeText), "01", "empty map"},
      {M(CsIdMapTypeText), "02", "unknown"},
      {M(FrameRateCodeText), "0", "forbidden"},
      {M(FrameRateCodeText), "1", "23,976"},  // decimal commas
      {M(FrameRateCodeText), "4", "29,97"},
      {M(FrameRateCodeText), "7", "59,94"},
      {M(FrameRateCodeText), "8", "60"},
      {M(FrameRateCodeText), "9", "reserved"},
      {M(ChromaFormatText), "0", "reserved"},  // a row of its own
      {M(ChromaFormatText), "1", "4:2:0"},
      {M(ChromaFormatText), "3", "4:4:4"},
      {M(ChromaFormatText), "4", ""},
      {M(AlignmentTypeText), "00", "reserved"},
      {M(AlignmentTypeText), "01", "lice, or video access unit"},
      {M(AlignmentTypeText), "04", "SEQ"},
      {M(AlignmentTypeText), "05", "reserved"},
      {M(PTSDTSFlagsText), "0", "PTS and DTS not available"},
      {M(PTSDTSFlagsText), "1", "01 is not allowed"},
      {M(PTSDTSFlagsText), "3", "PTS and DTS available"},
      {M(PTSDTSFlagsText), "4", ""},
      {M(DataIdentifierText), "0F", "reserved"},
      {M(DataIdentifierText), "10", "EBU data"},
      {M(DataIdentifierText), "1F", "EBU data"},
      {M(DataIdentifierText), "20", "DVB subtitle"},
      {M(DataIdentifierText), "21", "reserved"},
      {M(DataIdentifierText), "80", "user defined"},
      {M(DataIdentifierText), "FF", "user defined"},
      {M(DataUnitIdText), "02", "EBU Teletext non-subtitle data"},
      {M(DataUnitIdText), "03", "EBU Teletext subtitle data"},
      {M(DataUnitIdText), "04", "reserved"},
      {M(DataUnitIdText), "80", "user defined"},
      {M(DataUnitIdText), "FE", "user defined"},
      {M(DataUnitIdText), "FF", "stuffing"},
      {M(SubtitlingSegmentTypeText), "10", "page composition"},
      {M(SubtitlingSegmentTypeText), "14", "display definition"},
      {M(SubtitlingSegmentTypeText), "15", "reserved"},
      {M(SubtitlingSegmentTypeText), "80", "end of display"},
      {M(SubtitlingSegmentTypeText), "81", "private data"},
      {M(SubtitlingSegmentTypeText), "EF", "private data"},
      {M(SubtitlingSegmentTypeText), "F0", "reserved"},
      {M(SubtitlingSegmentTypeText), "FF", "stuffing"},
      {M(ObjectCodingMethodText), "0", "coding of pixels"},
      {M(ObjectCodingMethodText), "1", "coding as string"},
      {M(ObjectCodingMethodText), "2", "reserved"},
  };
  ExpectTexts(cases);
}

TEST(ValueTableCaPes, UnconvertibleValuesFail) {
  const Member members[] = {
      M(CaDescriptorSystemIdText), M(MpegCaDescriptorSystemIdText), M(CaPmtListManagementText),
      M(CaPmtCmdIdText), M(TrafficProtectionProtocolText), M(SmartCardTrafficProtectionProtocolText),
      M(MikeyDataTypeText), M(CsIdMapTypeText), M(TimestampTypeText), M(FrameRateCodeText),
      M(ChromaFormatText), M(AlignmentTypeText), M(PTSDTSFlagsText), M(DataIdentifierText),
      M(DataUnitIdText), M(SubtitlingSegmentTypeText), M(ObjectCodingMethodText),
  };
  // Every member, the two CA members and TimestampTypeText included, must give kFailed for empty
  // text, a non-hex character, and nine hex digits, one digit past the eight that FFFFFFFF shows
  // still convert.
  ExpectAllFail(members, {"", "1H", "123456789"});
}

}  // namespace
