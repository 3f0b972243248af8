/*
 * Checks the service-information value tables of TDPD, some of which depend on state left by an
 * earlier call. ComponentTypeText reads FStreamContent, which StreamContentText sets.
 * ContentNibbleLevel2Text reads FContentNibbleLevel1, which ContentNibbleLevel1Text writes. The
 * tests set these fields directly and also reach them by calling the setting member first.
 * SbLeakRateText is checked at its range edges and for a strictly rising rate over codes 1 to 60.
 * Every member must give kFailed, and leave the nibble state alone, on text that does not convert.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "protocol/ProtocolData.h"
#include "support/InterpreterCall.h"

namespace {

using namespace interpretertest;

// AnnouncementSupportIndicatorText maps a single set bit n to the text of announcement type n, so
// 0004 (bit 2) gives the same text as AnnouncementTypeText 2. No bit, several bits, or bit 8 give
// reserved.
TEST(ValueTableServiceInfo, SingleTables) {
  // Range checks: ProcessingOrder 01 through FE share one text, LinkageType 80 to FE are user
  // defined with FF reserved, and ServiceType is probed on both sides of its gaps at 09, 12 and
  // 1C. Texts are compared exactly, spelling and leading blanks included.
  const TextCase cases[] = {
      {M(ProcessingOrderText), "00", "first action"},
      {M(ProcessingOrderText), "01", "subsequent actions (ascending)"},
      {M(ProcessingOrderText), "FE", "subsequent actions (ascending)"},
      {M(ProcessingOrderText), "FF", "no ordering implied"},
      {M(ServiceTypeText), "01", "digital television service"},
      {M(ServiceTypeText), "05", "0x05 NVOD time-shifted service"},
      {M(ServiceTypeText), "0D", "reserved for Common Interface Usage"},
      {M(ServiceTypeText), "11", "MPEG-2 HD digital television service"},
      {M(ServiceTypeText), "19", "advanced codec HD digital television service"},
      {M(ServiceTypeText), "1B", "advanced codec HD NVOD reference service"},
      {M(ServiceTypeText), "00", "rserved"},
      {M(ServiceTypeText), "09", "rserved"},
      {M(ServiceTypeText), "12", "rserved"},
      {M(ServiceTypeText), "1C", "rserved"},
      {M(ServiceTypeText), "FF", "rserved"},
      {M(LinkageTypeText), "00", "reserved"},
      {M(LinkageTypeText), "08", "mobile hand-over"},
      {M(LinkageTypeText), "0C", "TS containing INT BAT or NIT"},
      {M(LinkageTypeText), "0D", "reserved"},
      {M(LinkageTypeText), "80", "user defined"},
      {M(LinkageTypeText), "FE", "user defined"},
      {M(LinkageTypeText), "FF", "reserved"},
      {M(HandOverTypeText), "0", "reserved"},
      {M(HandOverTypeText), "1", "DVB hand-over to an identical service in a neighbouring country"},
      {M(HandOverTypeText), "3", "DVB hand-over to an associated service"},
      {M(HandOverTypeText), "4", "reserved"},
      {M(LinkageTableTypeText), "00", "not defined"},
      {M(LinkageTableTypeText), "02", "BAT"},
      {M(LinkageTableTypeText), "03", "reserved"},
      {M(ISPAccessModeDescDataAccessModeText), "00", "not used"},
      {M(ISPAccessModeDescDataAccessModeText), "01", "dial-up"},
      {M(ISPAccessModeDescDataAccessModeText), "02", "reserved"},
      {M(ISPAccessModeDescAccessModeText), "01", "dial-up"},
      {M(ISPAccessModeDescAccessModeText), "FF", "reserved"},
      {M(DataServiceIdText), "00", "reserved"},
      {M(DataServiceIdText), "01", "EBU teletext (Requires additional teletext_descriptor)"},
      {M(DataServiceIdText), "03", "reserved"},
      {M(DataServiceIdText), "07", "monochrome 4:2:2 samples"},
      {M(DataServiceIdText), "08", "reserved"},
      {M(LogicalCellPresentationText), "3", "graphics/text"},
      {M(LogicalCellPresentationText), "4", "reserved"},
      {M(CellLinkageInfoText), "04", "event related"},
      {M(CellLinkageInfoText), "05", "reserved"},
      {M(ParentalRatingText), "00", "undefined"},
      {M(ParentalRatingText), "01", "minimum age = rating + 3 years"},
      {M(ParentalRatingText), "05", "minimum age = rating + 3 years"},  // fixed text, no age worked out
      {M(ParentalRatingText), "0F", "minimum age = rating + 3 years"},
      {M(ParentalRatingText), "10", "defined by the broadcaster"},
      {M(AnnouncementTypeText), "0", "Emergency alarm"},
      {M(AnnouncementTypeText), "2", " Public Transport flash"},  // leading blank
      {M(AnnouncementTypeText), "7", "Personal call"},
      {M(AnnouncementTypeText), "8", "reserved"},
      {M(AnnouncementReferenceTypeText), "0", "Announcement is broadcast in the usual audio stream of the service"},
      {M(AnnouncementReferenceTypeText), "3",
       "Announcement is broadcast by means of a different service within a different transport stream"},
      {M(AnnouncementReferenceTypeText), "4", "reserved"},
      {M(AnnouncementSupportIndicatorText), "0001", "Emergency alarm"},
      {M(AnnouncementSupportIndicatorText), "0004", " Public Transport flash"},
      {M(AnnouncementSupportIndicatorText), "0080", "Personal call"},
      {M(AnnouncementSupportIndicatorText), "0000", "reserved"},  // no flag
      {M(AnnouncementSupportIndicatorText), "0003", "reserved"},  // two flags
      {M(AnnouncementSupportIndicatorText), "0005", "reserved"},
      {M(AnnouncementSupportIndicatorText), "0100", "reserved"},  // above bit 7
      {M(EitRunningStatusText), "0", "undefined"},
      {M(EitRunningStatusText), "2", "starts in a few seconds (e.g. for video recording)"},
      {M(EitRunningStatusText), "4", "running"},
      {M(EitRunningStatusText), "5", "reserved"},
      {M(RstRunningStatusText), "3", "pausing"},
      {M(RstRunningStatusText), "7", "reserved"},
      {M(SitRunningStatusText), "1", "not running"},
      {M(SitRunningStatusText), "6", "reserved"},
  };
  ExpectTexts(cases);
}

// ComponentTypeText picks its table from FStreamContent and must only read it; the loop checks the
// field is unchanged after each call.
TEST(ValueTableServiceInfo, ComponentTypeFollowsTheStreamContent) {
  struct Case {
    int32_t streamContent;
    const char* value;
    const char* text;
  };
  // Stream content 1 to 4 each have a table, 12 to 15 give user defined for any code, and every
  // other value, negative or past 15, gives reserved. Under content 2, B0 to FE are user defined
  // but FF is reserved.
  const Case cases[] = {
      {1, "03", "video, 16:9 aspect ratio without pan vectors, 25 Hz"},
      {1, "01", "video, 4:3 aspect ratio, 25 Hz"},
      {1, "10", "high definition video, > 16:9 aspect ratio, 30 Hz"},
      {1, "00", "reserved"},
      {1, "11", "reserved"},
      {1, "B0", "reserved"},  // no user-defined range for video
      {2, "03", "audio, stereo (2 channel)"},
      {2, "42", "receiver-mixed supplementary audio as per annex G of TR 101 154 [11]"},
      {2, "06", "reserved"},
      {2, "AF", "reserved"},
      {2, "B0", "user defined"},
      {2, "FE", "user defined"},
      {2, "FF", "reserved"},
      {3, "03", "VBI data"},
      {3, "13", "DVB subtitles (normal) for display on 2.21:1 aspect ratio monitor"},
      {3, "23", "DVB subtitles (for the hard of hearing) for display on 2.21:1 aspect ratio monitor"},
      {3, "04", "reserved"},
      {3, "B0", "user defined"},
      {4, "03", "reserved for AC-3 audio modes"},
      {4, "7F", "reserved for AC-3 audio modes"},
      {4, "80", "reserved"},
      {12, "03", "user defined"},
      {13, "03", "user defined"},
      {15, "FF", "user defined"},
      {0, "03", "reserved"},  // no stream content decoded yet
      {5, "03", "reserved"},
      {7, "03", "reserved"},
      {11, "03", "reserved"},
      {16, "03", "reserved"},
      {-1, "03", "reserved"},
      {INT32_MIN, "03", "reserved"},
      {INT32_MAX, "03", "reserved"},
      {2, "FFFFFFFF", "reserved"},
  };
  for (const Case& c : cases) {
    TDPD p;
    // Set directly, so each case selects its table without first calling StreamContentText.
    p.FStreamContent = c.streamContent;
    EXPECT_EQ(Call(p, &TDPD::ComponentTypeText, c.value), c.text) << c.streamContent << " " << c.value;
    EXPECT_EQ(p.FStreamContent, c.streamContent);
  }
  // In decode order: the stream content's own interpreter keeps it.
  TDPD p;
  std::string text;
  // StreamContentText reports success as a bool and writes its text into the string argument. That
  // text is not checked here; only its effect matters, in that content 2 then selects the audio
  // table for code 01.
  ASSERT_TRUE(p.StreamContentText("2", text));
  EXPECT_EQ(Call(p, &TDPD::ComponentTypeText, "01"), "audio, single mono channel");
}

// ContentNibbleLevel2Text picks its table from FContentNibbleLevel1, which ContentNibbleLevel1Text
// stores, so each case calls the two in that order on one TDPD.
TEST(ValueTableServiceInfo, ContentNibblesInDecodeOrder) {
  struct Case {
    const char* level1;
    const char* text1;
    const char* level2;
    const char* text2;
  };
  // Level-1 values 1 to B have level-2 tables. 0 and C to F have a level-1 text but no level-2
  // table, so level 2 gives empty text, and values past F give empty text at both levels. A level
  // 2 above 15 gives empty text even under a level that has a table.
  const Case cases[] = {
      {"0", "undefined content", "0", ""},  // level 1 of 0 has no table
      {"1", "Movie/Drama", "0", "movie/drama (general)"},
      {"1", "Movie/Drama", "9", " reserved"},  // leading blank under 1, 4 and 7
      {"1", "Movie/Drama", "F", "user defined"},
      {"2", "News/Current affairs", "9", "reserved"},
      {"3", "Show/Game show", "3", "talk show"},
      {"4", "Sports", "8", "water sporta"},
      {"4", "Sports", "C", " reserved"},
      {"5", "Childrens/Youth programmes", "2", "entertainment programmes for 6 to14"},
      {"6", "Music/Ballet/Dance", "6", "ballet"},
      {"7", "Arts/Culture (without music)", "B", "fashion"},
      {"7", "Arts/Culture (without music)", "E", " reserved"},
      {"8", "Social/Political issues/Economics", "4", "reserved"},
      {"9", "Education/Science/Factual topics", "7", "languages"},
      {"A", "Leisure hobbies", "7", "gardening"},
      {"B", "Special characteristics", "3", "live broadcast"},
      {"B", "Special characteristics", "10", ""},  // above 15
      {"B", "Special characteristics", "FFFFFFFF", ""},
      {"C", "reserved", "0", ""},
      {"E", "reserved", "F", ""},
      {"F", "user defined", "F", ""},
      {"10", "", "0", ""},
      {"FFFFFFFF", "", "0", ""},
  };
  for (const Case& c : cases) {
    TDPD p;
    EXPECT_EQ(Call(p, &TDPD::ContentNibbleLevel1Text, c.level1), c.text1) << c.level1;
    // The stored nibble must equal the input parsed the same way; for FFFFFFFF, strtoul gives
    // 4294967295, which the cast wraps to -1.
    EXPECT_EQ(p.FContentNibbleLevel1, static_cast<int32_t>(std::strtoul(c.level1, nullptr, 16))) << c.level1;
    EXPECT_EQ(Call(p, &TDPD::ContentNibbleLevel2Text, c.level2), c.text2) << c.level1 << " " << c.level2;
  }
  TDPD p;
  EXPECT_EQ(Call(p, &TDPD::ContentNibbleLevel2Text, "0"), "");  // before any level-1 nibble
  // With the field set directly to 4, the failed level-1 call must leave it at 4, so the following
  // level-2 lookup still uses the level-4 table and code 3 gives its text.
  p.FContentNibbleLevel1 = 4;
  EXPECT_EQ(Call(p, &TDPD::ContentNibbleLevel1Text, ""), kFailed);
  EXPECT_EQ(p.FContentNibbleLevel1, 4);
  EXPECT_EQ(Call(p, &TDPD::ContentNibbleLevel2Text, "3"), "football/soccer");
}

TEST(ValueTableServiceInfo, SmoothingBufferLeakRates) {
  struct Case {
    const char* value;
    const char* text;
  };
  // Codes 01 to 3C name rates, 3D to 3F give DVB_reserved, and 40 upward give empty text. Digit
  // counts vary (0,0009 beside 0,075, and 1,0 beside 9), so only the rising check below relates
  // the values to each other.
  const Case cases[] = {
      {"00", "DVB_reserved"},
      {"01", "0,0009 Mbit/s"},
      {"09", "0,075 Mbit/s"},
      {"0A", "0,5 Mbit/s"},
      {"0C", "0,8437 Mbit/s"},
      {"0D", "1,0 Mbit/s"},
      {"0E", "1,1250 Mbit/s"},
      {"20", "8,0 Mbit/s"},
      {"21", "9 Mbit/s"},
      {"25", "13 Mbit/s"},
      {"26", "13,5 Mbit/s"},
      {"27", "14 Mbit/s"},
      {"2B", "18 Mbit/s"},
      {"2C", "20 Mbit/s"},
      {"2F", "26 Mbit/s"},
      {"30", "27 Mbit/s"},
      {"31", "28 Mbit/s"},
      {"37", "40 Mbit/s"},
      {"38", "44 Mbit/s"},
      {"3C", "108 Mbit/s"},
      {"3D", "DVB_reserved"},
      {"3F", "DVB_reserved"},
      {"40", ""},
      {"FFFFFFFF", ""},
      {"", kFailed},
  };
  for (const Case& c : cases) {
    TDPD p;
    EXPECT_EQ(Call(p, &TDPD::SbLeakRateText, c.value), c.text) << c.value;
  }
  // The rate rises with every code from 1 to 60.
  double previous = 0;
  // Codes 1 to 60 are 01 to 3C, exactly the rated range; starting previous at 0 also requires code
  // 1 to be above zero.
  for (uint32_t code = 1; code <= 60; ++code) {
    TDPD p;
    std::string text = Call(p, &TDPD::SbLeakRateText, Hex(code));
    // Guards the substr below: with fewer than seven characters, size() - 7 wraps to a huge
    // position and substr throws std::out_of_range.
    ASSERT_GE(text.size(), 7u) << code;
    EXPECT_EQ(text.substr(text.size() - 7), " Mbit/s") << code;
    // strtod in the default C locale reads only a point as the decimal mark and would stop at the
    // comma, turning 13,5 into 13.
    for (char& ch : text)
      if (ch == ',') ch = '.';
    // strtod stops at the blank before Mbit/s, so "13.5 Mbit/s" gives 13.5.
    const double rate = std::strtod(text.c_str(), nullptr);
    // The rise is strict, so two codes with equal rates fail; 0D (1,0) must stay above 0C
    // (0,8437).
    EXPECT_GT(rate, previous) << code << " " << text;
    previous = rate;
  }
}

TEST(ValueTableServiceInfo, UnconvertibleValuesFail) {
  const Member members[] = {
      M(ProcessingOrderText), M(ServiceTypeText), M(LinkageTypeText), M(HandOverTypeText),
      M(LinkageTableTypeText), M(ISPAccessModeDescDataAccessModeText), M(ISPAccessModeDescAccessModeText),
      M(DataServiceIdText), M(ComponentTypeText), M(LogicalCellPresentationText), M(CellLinkageInfoText),
      M(ContentNibbleLevel1Text), M(ContentNibbleLevel2Text), M(ParentalRatingText), M(SbLeakRateText),
      M(AnnouncementTypeText), M(AnnouncementReferenceTypeText), M(AnnouncementSupportIndicatorText),
      M(EitRunningStatusText), M(RstRunningStatusText), M(SitRunningStatusText),
  };
  for (const Member& m : members) {
    for (const char* bad : {"", "x1", "123456789"}) {
      TDPD p;
      // Content 2 and level-1 nibble 1 both select real tables, so a kFailed from
      // ComponentTypeText or ContentNibbleLevel2Text can only come from the unconvertible text,
      // not from a missing table.
      p.FStreamContent = 2;
      p.FContentNibbleLevel1 = 1;
      EXPECT_EQ(Call(p, m.fn, bad), kFailed) << m.name << " '" << bad << "'";
      // Every failing member, not only ContentNibbleLevel1Text, must leave the stored level-1
      // nibble at 1.
      EXPECT_EQ(p.FContentNibbleLevel1, 1) << m.name;
    }
  }
}

}  // namespace
