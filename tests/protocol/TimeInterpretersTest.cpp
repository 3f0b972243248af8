/*
 * Checks TDPD interpreters for frequencies, symbol rates, orbital positions, MJD/UTC times, BCD
 * offsets and durations, PES timestamps, DVB-H and PDC bit fields, AC-3 component types and
 * teletext magazine packet addresses. Most tests pass rows to CheckAll, which gives each row a
 * fresh TDPD. A null expectation there means the call must fail and leave the output untouched. A
 * timestamp is built over three calls that share FPts or FDts, so those tests keep one object and
 * pin the separators with PinnedSeparators. The AC-3 count and the stored magazine address are
 * also checked on a single object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "protocol/ProtocolData.h"
#include "support/InterpreterCall.h"
#include "support/PinnedSeparators.h"

namespace {

using interpretertest::Interpreter;
using testsupport::PinnedSeparators;

struct Case {
  const char* name;
  Interpreter fn;
  const char* value;
  const char* expected;  // nullptr: the call fails
};

// On success the whole text must match. On failure the text must keep its starting value.
void Check(TDPD& d, const Case& c) {
  std::string text = "untouched";
  const bool ok = (d.*c.fn)(c.value, text);
  if (c.expected) {
    EXPECT_TRUE(ok) << c.name;
    EXPECT_EQ(text, c.expected) << c.name;
  } else {
    EXPECT_FALSE(ok) << c.name;
    EXPECT_EQ(text, "untouched") << c.name;
  }
}

// A new TDPD for each row keeps counters and timestamps from carrying over from one row to the
// next.
void CheckAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    TDPD d;
    Check(d, c);
  }
}

TEST(TimeInterpreters, Frequencies) {
  // The 32-bit value is multiplied by 10 in 32 bits and grouped by three with '.'. Example:
  // 0x02D34440 is 47,400,000, which gives 474.000.000 Hz. 0xFFFFFFFF times 10 wraps to
  // 4,294,967,286. 0x1999999A (429,496,730) is the first value that wraps, to 4. More than eight
  // hex digits fail.
  CheckAll({
      {"terrestrial", &TDPD::TerrestrialCentreFrequencyText, "02D34440", "474.000.000 Hz"},
      {"zero", &TDPD::TerrestrialCentreFrequencyText, "00000000", "0 Hz"},
      {"below one group", &TDPD::TerrestrialCentreFrequencyText, "00000009", "90 Hz"},
      {"one separator", &TDPD::TerrestrialCentreFrequencyText, "00000064", "1.000 Hz"},
      {"product wraps at 2^32", &TDPD::TerrestrialCentreFrequencyText, "FFFFFFFF", "4.294.967.286 Hz"},
      {"first value that wraps", &TDPD::TerrestrialCentreFrequencyText, "1999999A", "4 Hz"},
      {"cell frequency link", &TDPD::CellFrequencyLinkFrequencyText, "02D34440", "474.000.000 Hz"},
      {"T2 centre", &TDPD::T2CentreFrequencyText, "02D34440", "474.000.000 Hz"},
      {"T2 cell centre", &TDPD::T2CellCentreFrequencyText, "02D34440", "474.000.000 Hz"},
      {"T2 transposer", &TDPD::T2TransposerFrequencyText, "02D34440", "474.000.000 Hz"},
      {"empty", &TDPD::TerrestrialCentreFrequencyText, "", nullptr},
      {"not hex", &TDPD::T2CentreFrequencyText, "02D3444G", nullptr},
      {"more than 32 bits", &TDPD::T2CentreFrequencyText, "102D34440", nullptr},
  });
}

TEST(TimeInterpreters, BcdFrequenciesAndSymbolRates) {
  // The hex digits are used as decimal digits, filled with leading zeros and split at fixed
  // places. Cable frequency is filled to eight digits and split 4.4 with MHz. Satellite frequency
  // is split 3,5 with GHz. Orbital position is filled to four digits and split 3,1 with a degree
  // sign, and any fifth digit is dropped.
  CheckAll({
      {"cable frequency", &TDPD::CableFrequencyText, "03120000", "0312.0000 MHz"},
      {"cable frequency, short value padded", &TDPD::CableFrequencyText, "3460", "0000.3460 MHz"},
      {"cable symbol rate has no unit", &TDPD::CableSymbolRateText, "00275000", "00.275.000"},
      {"cable symbol rate, 28 bits", &TDPD::CableSymbolRateText, "0068750", "00.068.750"},
      {"satellite frequency", &TDPD::SatelliteFrequencyText, "01175030", "011,75030 GHz"},
      {"orbital position", &TDPD::OrbitalPositionText, "0192", "019,2\xB0"},
      {"orbital position, four digits", &TDPD::OrbitalPositionText, "1234", "123,4\xB0"},
      {"orbital position, short value padded", &TDPD::OrbitalPositionText, "19", "001,9\xB0"},
      {"orbital position, extra digit dropped", &TDPD::OrbitalPositionText, "12345", "123,4\xB0"},
      {"satellite symbol rate", &TDPD::SatelliteSymbolRateText, "00275000", "027,5000 Msymbols/s"},
      {"satellite symbol rate, 32 bits", &TDPD::SatelliteSymbolRateText, "10275000", "102,7500 Msymbols/s"},
      {"empty", &TDPD::CableSymbolRateText, "", nullptr},
      {"not hex", &TDPD::OrbitalPositionText, "01X2", nullptr},
  });
}

TEST(TimeInterpreters, MjdUtcTimes) {
  // The first four hex digits are the MJD date. The next six are copied as hh:mm:ss with no digit
  // check, so FF stays FF. TDT, TOT and time of change put two blanks between date and time, while
  // EIT start puts one. Short or empty values still succeed with the missing parts left empty. A
  // non-hex date gives an empty date, but the time is still shown.
  CheckAll({
      {"TDT", &TDPD::TdtUtcTimeText, "C079124500", "1993/10/13  12:45:00"},
      {"TOT", &TDPD::TotUtcTimeText, "C079124500", "1993/10/13  12:45:00"},
      {"time of change", &TDPD::TimeOfChangeText, "C079124500", "1993/10/13  12:45:00"},
      {"EIT start has one blank", &TDPD::EitStartTimeText, "C079124500", "1993/10/13 12:45:00"},
      {"undefined start time", &TDPD::EitStartTimeText, "FFFFFFFFFF", "2038/04/22 FF:FF:FF"},
      {"MJD 0", &TDPD::TdtUtcTimeText, "0000000000", "1859/-1/19  00:00:00"},
      {"empty", &TDPD::TdtUtcTimeText, "", "  ::"},
      {"empty EIT start", &TDPD::EitStartTimeText, "", " ::"},
      {"time cut short", &TDPD::TotUtcTimeText, "C0791245", "1993/10/13  12:45:"},
      {"odd length", &TDPD::TotUtcTimeText, "C07912450", "1993/10/13  12:45:0"},
      {"date not hex", &TDPD::TdtUtcTimeText, "C0X9124500", "  12:45:00"},
  });
}

TEST(TimeInterpreters, BcdOffsetsAndDurations) {
  // An offset must be exactly four decimal digits and prints hours and minutes without leading
  // zeros. A duration is split into hh:mm:ss in pairs, and a short duration leaves its last fields
  // empty.
  CheckAll({
      {"offset", &TDPD::LocalTimeOffsetText, "0130", "1 h 30 min"},
      {"zero offset", &TDPD::LocalTimeOffsetText, "0000", "0 h 0 min"},
      {"two-digit hours", &TDPD::NextTimeOffsetText, "1245", "12 h 45 min"},
      {"hex digit", &TDPD::LocalTimeOffsetText, "1A00", nullptr},
      {"three digits", &TDPD::NextTimeOffsetText, "013", nullptr},
      {"empty", &TDPD::LocalTimeOffsetText, "", nullptr},
      {"duration", &TDPD::EitDurationText, "013000", "01:30:00"},
      {"duration cut short", &TDPD::EitDurationText, "0130", "01:30:"},
      {"duration of one digit", &TDPD::EitDurationText, "0", "0::"},
      {"empty duration", &TDPD::EitDurationText, "", "::"},
  });
}

// The high-bits call replaces the stored stamp with its value shifted left by 30 and prints
// nothing. The middle call adds its value shifted left by 15. The last call adds its value and
// prints the total. Example: 0x001B << 15 is 884,736, and adding 0x3BA0 (15,264) gives 900,000,
// shown as 0x00000DBBA0.
TEST(TimeInterpreters, TimestampsAssembleInDecodeOrder) {
  PinnedSeparators pin(".", ",");
  struct Stamp { const char* name; const char* high; const char* middle; const char* low; const char* expected; };
  const Stamp stamps[] = {
      {"900000", "00", "001B", "3BA0", "(900,000)"},
      {"largest stamp", "07", "7FFF", "7FFF", "(8,589,934,591)"},
      {"above 2^31", "05", "4000", "0001", "(5,905,580,033)"},
  };
  // Ten-digit hex forms of the three stamps, each with the blank that comes before the decimal
  // part.
  const char* hex[] = {"0x00000DBBA0 ", "0x01FFFFFFFF ", "0x0160000001 "};
  for (size_t i = 0; i < std::size(stamps); ++i) {
    const Stamp& s = stamps[i];
    TDPD d;
    // The exact totals show that the high-bits call throws away this old value instead of adding
    // to it.
    d.FPts = d.FDts = 12345;  // left over from an earlier packet
    std::string text = "untouched";
    ASSERT_TRUE(d.PtsHighBitsText(s.high, text));
    EXPECT_EQ(text, "") << s.name;
    ASSERT_TRUE(d.PtsMiddleBitsText(s.middle, text));
    EXPECT_EQ(text, "") << s.name;
    ASSERT_TRUE(d.PtsText(s.low, text));
    EXPECT_EQ(text, std::string("PTS: ") + hex[i] + s.expected) << s.name;

    ASSERT_TRUE(d.DtsHighBitsText(s.high, text));
    ASSERT_TRUE(d.DtsMiddleBitsText(s.middle, text));
    ASSERT_TRUE(d.DtsText(s.low, text));
    EXPECT_EQ(text, std::string("DTS: ") + hex[i] + s.expected) << s.name;
  }
}

TEST(TimeInterpreters, TimestampUsesTheUsersThousandsSeparator) {
  // Grouping uses the pinned thousands separator, which appears in the output as the single byte
  // 0xA0.
  PinnedSeparators pin(",", "\xC2\xA0");  // no-break space, 0xA0 in Windows-1252
  TDPD d;
  std::string text;
  ASSERT_TRUE(d.PtsHighBitsText("07", text));
  ASSERT_TRUE(d.PtsMiddleBitsText("7FFF", text));
  ASSERT_TRUE(d.PtsText("7FFF", text));
  EXPECT_EQ(text, "PTS: 0x01FFFFFFFF (8\xA0" "589\xA0" "934\xA0" "591)");
}

TEST(TimeInterpreters, TimestampPartsWithoutTheirHighBits) {
  PinnedSeparators pin(".", ",");
  TDPD d;
  std::string text;
  d.FDts = 100;
  // With no high-bits call, the last part adds to whatever FDts already holds: 100 + 1 prints as
  // 101.
  ASSERT_TRUE(d.DtsText("0001", text));
  EXPECT_EQ(text, "DTS: 0x0000000065 (101)") << "adds to what the state holds";

  d.FPts = 7;
  // Empty or non-hex values fail for all three parts and leave FPts at 7.
  EXPECT_FALSE(d.PtsHighBitsText("", text));
  EXPECT_FALSE(d.PtsMiddleBitsText("0G", text));
  EXPECT_FALSE(d.PtsText("XYZ", text));
  EXPECT_EQ(d.FPts, 7) << "failed calls keep the stamp";

  // Adding to a stamp near the 64-bit limit wraps instead of overflowing.
  d.FPts = INT64_MAX;
  ASSERT_TRUE(d.PtsMiddleBitsText("FFFFFFFF", text));
  EXPECT_EQ(d.FPts, static_cast<int64_t>(static_cast<uint64_t>(INT64_MAX) + (0xFFFFFFFFull << 15)));
  // For a stamp this large the hex part grows to sixteen digits, and the decimal part keeps the
  // minus sign.
  ASSERT_TRUE(d.PtsText("0", text));
  EXPECT_EQ(text, "PTS: 0x80007FFFFFFF7FFF (-9,223,231,299,366,453,249)");
}

TEST(TimeInterpreters, BitFields) {
  // The DVB-H value splits into fields of 12, 1, 1 and 18 bits. The first field times 10 gives
  // milliseconds (0x07B is 123, so 1230ms), then come two flags, then the last field in hex. The
  // PDC label reads its low 20 bits as day 5, month 4, hour 5 and minute 6 bits, so 0x6D50F gives
  // 13/10 20:15. The AC-3 rows pin the text for each bit pattern, and 0x80 is reported as
  // reserved.
  CheckAll({
      {"DVB-H parameters", &TDPD::MpeRealTimeParametersText, "07B803FF", "DVB-H:1230ms,1,0,0x3FF"},
      {"DVB-H zero", &TDPD::MpeRealTimeParametersText, "00000000", "DVB-H:0ms,0,0,0x0"},
      {"DVB-H all ones", &TDPD::MpeRealTimeParametersText, "FFFFFFFF", "DVB-H:40950ms,1,1,0x3FFFF"},
      {"DVB-H empty", &TDPD::MpeRealTimeParametersText, "", nullptr},
      {"PDC label", &TDPD::ProgrammeIdentificationLabelText, "06D50F", "13/10  20:15 (d/m h:m)"},
      {"PDC label zero", &TDPD::ProgrammeIdentificationLabelText, "000000", "0/0  0:0 (d/m h:m)"},
      {"PDC label not hex", &TDPD::ProgrammeIdentificationLabelText, "06D5QF", nullptr},
      {"AC-3 full service", &TDPD::Ac3ComponentTypeText, "42", "full service / stereo / complete main"},
      {"AC-3 voiceover", &TDPD::Ac3ComponentTypeText, "3A", "combined service / stereo / voiceover"},
      {"AC-3 karaoke", &TDPD::Ac3ComponentTypeText, "7A", "full service / stereo / karaoke"},
      {"AC-3 reserved type", &TDPD::Ac3ComponentTypeText, "80", "reserved"},
      {"AC-3 reserved channels", &TDPD::Ac3ComponentTypeText, "05", "combined service / reserved / complete main"},
      {"AC-3 visually impaired", &TDPD::Ac3ComponentTypeText, "52", "full service / stereo / visually impaired"},
      {"AC-3 surround", &TDPD::Ac3ComponentTypeText, "4B",
       "full service / 2 channel dolby sourround / music and effects"},
      {"AC-3 empty", &TDPD::Ac3ComponentTypeText, "", nullptr},
  });
}

// Each successful call lowers FAc3Remaining by one, so two calls take it from 3 to 1. A failed
// call leaves it as it is. From INT32_MIN the decrement wraps around to INT32_MAX.
TEST(TimeInterpreters, Ac3ComponentTypeUsesUpOneByte) {
  TDPD d;
  d.FAc3Remaining = 3;
  std::string text;
  ASSERT_TRUE(d.Ac3ComponentTypeText("80", text));
  ASSERT_TRUE(d.Ac3ComponentTypeText("42", text));
  EXPECT_EQ(d.FAc3Remaining, 1);
  EXPECT_FALSE(d.Ac3ComponentTypeText("4Z", text));
  EXPECT_EQ(d.FAc3Remaining, 1) << "a failed call keeps the count";
  d.FAc3Remaining = INT32_MIN;
  ASSERT_TRUE(d.Ac3ComponentTypeText("42", text));
  EXPECT_EQ(d.FAc3Remaining, INT32_MAX) << "wraps as 32-bit arithmetic";
}

TEST(TimeInterpreters, MagazinePacketAddress) {
  CheckAll({
      {"magazine 2 packet 25", &TDPD::MagazinePacketAddressText, "8CA1", "[magazine:2 Line:25]"},
      {"magazine 0 is 8", &TDPD::MagazinePacketAddressText, "1515", "[magazine:8 Line:0]"},
      {"magazine 1", &TDPD::MagazinePacketAddressText, "0215", "[magazine:1 Line:0]"},
      {"one wrong bit corrected", &TDPD::MagazinePacketAddressText, "8DA1", "[magazine:2 Line:25]"},
      {"two wrong bits in the first byte", &TDPD::MagazinePacketAddressText, "8FA1", "[magazine:7 Line:25]"},
      {"two wrong bits in the second byte", &TDPD::MagazinePacketAddressText, "8CA2", "[magazine:2 Line:31]"},
      {"empty", &TDPD::MagazinePacketAddressText, "", ""},
      {"not hex", &TDPD::MagazinePacketAddressText, "8CG1", nullptr},
  });

  // A successful four-digit value stores both raw bytes in FMagazinePacketAddress. A two-digit
  // value returns empty text and, like a failed call, keeps the address already stored.
  TDPD d;
  std::string text;
  ASSERT_TRUE(d.MagazinePacketAddressText("8CA1", text));
  EXPECT_EQ(d.FMagazinePacketAddress[0], 0x8C);
  EXPECT_EQ(d.FMagazinePacketAddress[1], 0xA1);
  ASSERT_TRUE(d.MagazinePacketAddressText("15", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(d.MagazinePacketAddressText("15G5", text));
  EXPECT_EQ(d.FMagazinePacketAddress[0], 0x8C) << "short or failed values keep the last address";
  EXPECT_EQ(d.FMagazinePacketAddress[1], 0xA1);
}

}  // namespace
