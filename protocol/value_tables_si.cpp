// Value tables of DVB service information (EN 300 468, EN 301 192). The texts
// are the program's display texts byte for byte, slips included ("rserved",
// "water sporta", "6 to14"); two begin with a blank.
#include <cstdint>
#include <string>

#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"
#include "protocol/interpreter_families.h"

using interpreters::LookupValueText;
using interpreters::TableChoice;
using interpreters::ValueTable;
using interpreters::ValueText;

namespace {
// Only the two ends have rows; every code between, such as 0x01 or 0xFE, takes the fallback passed
// in ProcessingOrderText, which names the ascending order.
constexpr ValueText kProcessingOrders[] = {
    {0x00, "first action"},
    {0xFF, "no ordering implied"},
};
}  // namespace

bool TDPD::ProcessingOrderText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kProcessingOrders, "subsequent actions (ascending)");
}

namespace {
// Codes without a row, such as 0x00, 0x09, 0x12 to 0x15 and 0x1C upward, show the fallback given
// in ServiceTypeText. The 0x05 row repeats its own code at the start of its text.
constexpr ValueText kServiceTypes[] = {
    {0x01, "digital television service"},
    {0x02, "digital radio sound service"},
    {0x03, "Teletext service"},
    {0x04, "NVOD reference service"},
    {0x05, "0x05 NVOD time-shifted service"},
    {0x06, "mosaic service"},
    {0x07, "FM radio service"},
    {0x08, "DVB SRM service"},
    {0x0A, "advanced codec digital radio sound service"},
    {0x0B, "advanced codec mosaic service"},
    {0x0C, "data broadcast service"},
    {0x0D, "reserved for Common Interface Usage"},
    {0x0E, "RCS Map"},
    {0x0F, "RCS FLS"},
    {0x10, "DVB MHP service"},
    {0x11, "MPEG-2 HD digital television service"},
    {0x16, "advanced codec SD digital television service"},
    {0x17, "advanced codec SD NVOD time-shifted service"},
    {0x18, "advanced codec SD NVOD reference service"},
    {0x19, "advanced codec HD digital television service"},
    {0x1A, "advanced codec HD NVOD time-shifted service"},
    {0x1B, "advanced codec HD NVOD reference service"},
};
}  // namespace

bool TDPD::ServiceTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kServiceTypes, "rserved");
}

// Linkage descriptor.

namespace {
// 0x00, 0x0D to 0x7F and 0xFF have no row and show "reserved"; the user defined range stops at
// 0xFE.
constexpr ValueText kLinkageTypes[] = {
    {0x01, "information service"},
    {0x02, "EPG service"},
    {0x03, "CA replacement service"},
    {0x04, "TS containing complete Network/Bouquet SI"},
    {0x05, "service replacement service"},
    {0x06, "data broadcast service"},
    {0x07, "RCS Map"},
    {0x08, "mobile hand-over"},
    {0x09, "System Software Update Service"},
    {0x0A, "TS containing SSU BAT or NIT"},
    {0x0B, "IP/MAC Notification Service"},
    {0x0C, "TS containing INT BAT or NIT"},
    {0x80, 0xFE, "user defined"},
};
}  // namespace

bool TDPD::LinkageTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kLinkageTypes, "reserved");
}

namespace {
// Keys 1 to 3; 0 and 4 upward show "reserved".
constexpr ValueText kHandOverTypes[] = {
    {1, "DVB hand-over to an identical service in a neighbouring country"},
    {2, "DVB hand-over to a local variation of the same service"},
    {3, "DVB hand-over to an associated service"},
};
}  // namespace

bool TDPD::HandOverTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kHandOverTypes, "reserved");
}

namespace {
// 0x03 and above show "reserved".
constexpr ValueText kLinkageTableTypes[] = {
    {0x00, "not defined"},
    {0x01, "NIT"},
    {0x02, "BAT"},
};
}  // namespace

bool TDPD::LinkageTableTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kLinkageTableTypes, "reserved");
}

// ISP access mode descriptor: its two access_mode fields share one table.

namespace {
// 0x02 and above show "reserved" in both access_mode fields.
constexpr ValueText kAccessModes[] = {
    {0x00, "not used"},
    {0x01, "dial-up"},
};
}  // namespace

bool TDPD::ISPAccessModeDescDataAccessModeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kAccessModes, "reserved");
}

bool TDPD::ISPAccessModeDescAccessModeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kAccessModes, "reserved");
}

namespace {
// 0x00, 0x03 and 0x08 upward show "reserved".
constexpr ValueText kDataServiceIds[] = {
    {0x01, "EBU teletext (Requires additional teletext_descriptor)"},
    {0x02, "inverted teletext"},
    {0x04, "VPS"},
    {0x05, "WSS"},
    {0x06, "Closed Captioning"},
    {0x07, "monochrome 4:2:2 samples"},
};
}  // namespace

bool TDPD::DataServiceIdText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kDataServiceIds, "reserved");
}

// Component descriptor: the stream_content decoded just before chooses the table.

namespace {
// Chosen when the stream content is 1; component types 0x00 and 0x11 upward show "reserved".
constexpr ValueText kVideoComponents[] = {
    {0x01, "video, 4:3 aspect ratio, 25 Hz"},
    {0x02, "video, 16:9 aspect ratio with pan vectors, 25 Hz"},
    {0x03, "video, 16:9 aspect ratio without pan vectors, 25 Hz"},
    {0x04, "video, > 16:9 aspect ratio, 25 Hz"},
    {0x05, "video, 4:3 aspect ratio, 30 Hz"},
    {0x06, "video, 16:9 aspect ratio with pan vectors, 30 Hz"},
    {0x07, "video, 16:9 aspect ratio without pan vectors, 30 Hz"},
    {0x08, "video, > 16:9 aspect ratio, 30 Hz"},
    {0x09, "high definition video, 4:3 aspect ratio, 25 Hz"},
    {0x0A, "high definition video, 16:9 aspect ratio with pan vectors, 25 Hz"},
    {0x0B, "high definition video, 16:9 aspect ratio without pan vectors, 25 Hz"},
    {0x0C, "high definition video, > 16:9 aspect ratio, 25 Hz"},
    {0x0D, "high definition video, 4:3 aspect ratio, 30 Hz"},
    {0x0E, "high definition video, 16:9 aspect ratio with pan vectors, 30 Hz"},
    {0x0F, "high definition video, 16:9 aspect ratio without pan vectors, 30 Hz"},
    {0x10, "high definition video, > 16:9 aspect ratio, 30 Hz"},
};
// Chosen for stream content 2; gaps such as 0x06 to 0x3F, 0x43 to 0xAF and 0xFF show "reserved".
constexpr ValueText kAudioComponents[] = {
    {0x01, "audio, single mono channel"},
    {0x02, "audio, dual mono channel"},
    {0x03, "audio, stereo (2 channel)"},
    {0x04, "audio, multi-lingual, multi-channel"},
    {0x05, "audio, surround sound"},
    {0x40, "audio description for the visually impaired"},
    {0x41, "audio for the hard of hearing"},
    {0x42, "receiver-mixed supplementary audio as per annex G of TR 101 154 [11]"},
    {0xB0, 0xFE, "user defined"},
};
// Chosen for stream content 3; the 0x10 and 0x20 groups each give four aspect-ratio cases, and the
// codes between show "reserved".
constexpr ValueText kSubtitleComponents[] = {
    {0x01, "EBU Teletext subtitles"},
    {0x02, "associated EBU Teletext"},
    {0x03, "VBI data"},
    {0x10, "DVB subtitles (normal) with no monitor aspect ratio criticality"},
    {0x11, "DVB subtitles (normal) for display on 4:3 aspect ratio monitor"},
    {0x12, "DVB subtitles (normal) for display on 16:9 aspect ratio monitor"},
    {0x13, "DVB subtitles (normal) for display on 2.21:1 aspect ratio monitor"},
    {0x20, "DVB subtitles (for the hard of hearing) with no monitor aspect ratio criticality"},
    {0x21, "DVB subtitles (for the hard of hearing) for display on 4:3 aspect ratio monitor"},
    {0x22, "DVB subtitles (for the hard of hearing) for display on 16:9 aspect ratio monitor"},
    {0x23, "DVB subtitles (for the hard of hearing) for display on 2.21:1 aspect ratio monitor"},
    {0xB0, 0xFE, "user defined"},
};
// For stream content 4 one range row covers 0x00 to 0x7F, leaving 0x80 to 0xFF to the "reserved"
// fallback.
constexpr ValueText kAc3Components[] = {
    {0x00, 0x7F, "reserved for AC-3 audio modes"},
};
// Each choice gives a low and high stream content with the rows and fallback to use. Content 12 to
// 15 has no rows, so every component type there shows "user defined"; content 0, 5 to 11 and
// anything above 15 matches no choice.
constexpr TableChoice kComponentTables[] = {
    {1, 1, {kVideoComponents, "reserved"}},
    {2, 2, {kAudioComponents, "reserved"}},
    {3, 3, {kSubtitleComponents, "reserved"}},
    {4, 4, {kAc3Components, "reserved"}},
    {12, 15, {{}, "user defined"}},
};
// Taken when no choice matches FStreamContent: with no rows, every component type then reads
// "reserved".
constexpr ValueTable kReservedComponents = {{}, "reserved"};
}  // namespace

// FStreamContent must hold the stream content of this same descriptor. Example: with
// FStreamContent 2, Value 0x03 reads "audio, stereo (2 channel)"; with FStreamContent 7 the same
// Value reads "reserved".
bool TDPD::ComponentTypeText(const std::string& Value, std::string& Text) noexcept {
  const ValueTable& table = interpreters::ChooseTable(FStreamContent, kComponentTables, kReservedComponents);
  return LookupValueText(Value, Text, table.Rows, table.Default);
}

// Mosaic descriptor.

namespace {
// 4 and upward show "reserved".
constexpr ValueText kLogicalCellPresentations[] = {
    {0, "undefined"},
    {1, "video"},
    {2, "still picture"},
    {3, "graphics/text"},
};
}  // namespace

bool TDPD::LogicalCellPresentationText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kLogicalCellPresentations, "reserved");
}

namespace {
// 0x05 upward show "reserved".
constexpr ValueText kCellLinkageInfos[] = {
    {0x00, "undefined"},
    {0x01, "bouquet related"},
    {0x02, "service related"},
    {0x03, "other mosaic related"},
    {0x04, "event related"},
};
}  // namespace

bool TDPD::CellLinkageInfoText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCellLinkageInfos, "reserved");
}

// Content descriptor: the first nibble chooses the table of the second.

namespace {
// Codes 12 to 14 share one range row; the empty fallback in ContentNibbleLevel1Text is reached
// only by a value above 15.
constexpr ValueText kContentLevel1[] = {
    {0, "undefined content"},
    {1, "Movie/Drama"},
    {2, "News/Current affairs"},
    {3, "Show/Game show"},
    {4, "Sports"},
    {5, "Childrens/Youth programmes"},
    {6, "Music/Ballet/Dance"},
    {7, "Arts/Culture (without music)"},
    {8, "Social/Political issues/Economics"},
    {9, "Education/Science/Factual topics"},
    {10, "Leisure hobbies"},
    {11, "Special characteristics"},
    {12, 14, "reserved"},
    {15, "user defined"},
};
}  // namespace

// Every converted nibble is kept for the level-2 nibble that follows.
bool TDPD::ContentNibbleLevel1Text(const std::string& Value, std::string& Text) noexcept {
  // Receives the parsed nibble along with the lookup result.
  int32_t v;
  // A failed lookup returns before the store, so FContentNibbleLevel1 keeps the earlier nibble and
  // the next level-2 call reads that one.
  if (!LookupValueText(Value, Text, kContentLevel1, "", v)) return false;
  // Stored even for 0 and 12 to 15, which have no level-2 table; the level-2 call then gives empty
  // Text.
  FContentNibbleLevel1 = v;
  return true;
}

namespace {
// Chosen for first nibble 1; second nibble 9 to 14 is one range row and 15 has its own.
constexpr ValueText kMovieContents[] = {
    {0, "movie/drama (general)"},
    {1, "detective/thriller"},
    {2, "adventure/western/war"},
    {3, "science fiction/fantasy/horror"},
    {4, "comedy"},
    {5, "soap/melodrama/folkloric"},
    {6, "romance"},
    {7, "serious/classical/religious/historical movie/drama"},
    {8, "adult movie/drama"},
    {9, 14, " reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 2; 5 to 14 are one reserved row.
constexpr ValueText kNewsContents[] = {
    {0, "news/current affairs (general)"},
    {1, "news/weather report"},
    {2, "news magazine"},
    {3, "documentary"},
    {4, "discussion/interview/debate"},
    {5, 14, "reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 3.
constexpr ValueText kShowContents[] = {
    {0, "show/game show (general)"},
    {1, "game show/quiz/contest"},
    {2, "variety show"},
    {3, "talk show"},
    {4, 14, "reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 4; code 3 reads "football/soccer".
constexpr ValueText kSportsContents[] = {
    {0, "sports (general)"},
    {1, "special events (Olympic Games, World Cup, etc.)"},
    {2, "sports magazines"},
    {3, "football/soccer"},
    {4, "tennis/squash"},
    {5, "team sports (excluding football)"},
    {6, "athletics"},
    {7, "motor sport"},
    {8, "water sporta"},
    {9, "winter sports"},
    {10, "equestrian"},
    {11, "martial sports"},
    {12, 14, " reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 5.
constexpr ValueText kChildrensContents[] = {
    {0, "childrens/youth programmes (general)"},
    {1, "pre-school childrens programmes"},
    {2, "entertainment programmes for 6 to14"},
    {3, "entertainment programmes for 10 to 16"},
    {4, "informational/educational/school programmes"},
    {5, "cartoons/puppets"},
    {6, 14, "reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 6.
constexpr ValueText kMusicContents[] = {
    {0, "music/ballet/dance (general)"},
    {1, "rock/pop"},
    {2, "serious music/classical music"},
    {3, "folk/traditional music"},
    {4, "jazz"},
    {5, "musical/opera"},
    {6, "ballet"},
    {7, 14, "reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 7.
constexpr ValueText kArtsContents[] = {
    {0, "arts/culture (without music, general)"},
    {1, "performing arts"},
    {2, "fine arts"},
    {3, "religion"},
    {4, "popular culture/traditional arts"},
    {5, "literature"},
    {6, "film/cinema"},
    {7, "experimental film/video"},
    {8, "broadcasting/press"},
    {9, "new media"},
    {10, "arts/culture magazines"},
    {11, "fashion"},
    {12, 14, " reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 8.
constexpr ValueText kSocialContents[] = {
    {0, "social/political issues/economics (general)"},
    {1, "magazines/reports/documentary"},
    {2, "economics/social advisory"},
    {3, "remarkable people"},
    {4, 14, "reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 9.
constexpr ValueText kEducationContents[] = {
    {0, "education/science/factual topics (general)"},
    {1, "nature/animals/environment"},
    {2, "technology/natural sciences"},
    {3, "medicine/physiology/psychology"},
    {4, "foreign countries/expeditions"},
    {5, "social/spiritual sciences"},
    {6, "further education"},
    {7, "languages"},
    {8, 14, "reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 10.
constexpr ValueText kLeisureContents[] = {
    {0, "leisure hobbies (general)"},
    {1, "tourism/travel"},
    {2, "handicraft"},
    {3, "motoring"},
    {4, "fitness and health"},
    {5, "cooking"},
    {6, "advertisement/shopping"},
    {7, "gardening"},
    {8, 14, "reserved"},
    {15, "user defined"},
};
// Chosen for first nibble 11.
constexpr ValueText kSpecialContents[] = {
    {0, "original language"},
    {1, "black and white"},
    {2, "unpublished"},
    {3, "live broadcast"},
    {4, 14, "reserved"},
    {15, "user defined"},
};
// Keys 1 to 11 each map to one level-2 table with an empty fallback; first nibble 0 or 12 to 15
// matches no choice.
constexpr TableChoice kContentLevel2Tables[] = {
    {1, 1, {kMovieContents, ""}},      {2, 2, {kNewsContents, ""}},      {3, 3, {kShowContents, ""}},
    {4, 4, {kSportsContents, ""}},     {5, 5, {kChildrensContents, ""}}, {6, 6, {kMusicContents, ""}},
    {7, 7, {kArtsContents, ""}},       {8, 8, {kSocialContents, ""}},    {9, 9, {kEducationContents, ""}},
    {10, 10, {kLeisureContents, ""}},  {11, 11, {kSpecialContents, ""}},
};
// No rows and an empty fallback: for first nibble 0 or 12 to 15 every second nibble gives empty
// Text, so first 13 with second 3 reads nothing.
constexpr ValueTable kNoContents = {{}, ""};
}  // namespace

// Must run after ContentNibbleLevel1Text for the same content pair, because the table comes from
// FContentNibbleLevel1.
bool TDPD::ContentNibbleLevel2Text(const std::string& Value, std::string& Text) noexcept {
  const ValueTable& table = interpreters::ChooseTable(FContentNibbleLevel1, kContentLevel2Tables, kNoContents);
  return LookupValueText(Value, Text, table.Rows, table.Default);
}

namespace {
// 0x01 to 0x0F is one range row; 0x10 upward fall to the broadcaster-defined fallback.
constexpr ValueText kParentalRatings[] = {
    {0x00, "undefined"},
    {0x01, 0x0F, "minimum age = rating + 3 years"},
};
}  // namespace

// The age is not worked out: every rating from 1 to 15 shows the same text.
bool TDPD::ParentalRatingText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kParentalRatings, "defined by the broadcaster");
}

// Short smoothing buffer leak rate, rising with the code as in EN 300 468.

namespace {
// Codes 33 to 37, 39 to 47 and 49 to 55 have no row because SbLeakRateText computes them from
// kLeakRateRuns first; 0 and 61 to 63 read "DVB_reserved".
constexpr ValueText kLeakRates[] = {
    {0, "DVB_reserved"},
    {1, "0,0009 Mbit/s"},
    {2, "0,0018 Mbit/s"},
    {3, "0,0036 Mbit/s"},
    {4, "0,0072 Mbit/s"},
    {5, "0,0108 Mbit/s"},
    {6, "0,0144 Mbit/s"},
    {7, "0,0216 Mbit/s"},
    {8, "0,0288 Mbit/s"},
    {9, "0,075 Mbit/s"},
    {10, "0,5 Mbit/s"},
    {11, "0,5625 Mbit/s"},
    {12, "0,8437 Mbit/s"},
    {13, "1,0 Mbit/s"},
    {14, "1,1250 Mbit/s"},
    {15, "1,5 Mbit/s"},
    {16, "1,6875 Mbit/s"},
    {17, "2,0 Mbit/s"},
    {18, "2,2500 Mbit/s"},
    {19, "2,5 Mbit/s"},
    {20, "3,0 Mbit/s"},
    {21, "3,3750 Mbit/s"},
    {22, "3,5 Mbit/s"},
    {23, "4,0 Mbit/s"},
    {24, "4,5 Mbit/s"},
    {25, "5,0 Mbit/s"},
    {26, "5,5 Mbit/s"},
    {27, "6,0 Mbit/s"},
    {28, "6,5 Mbit/s"},
    {29, "6,7500 Mbit/s"},
    {30, "7,0 Mbit/s"},
    {31, "7,5 Mbit/s"},
    {32, "8,0 Mbit/s"},
    {38, "13,5 Mbit/s"},
    {48, "27 Mbit/s"},
    {56, "44 Mbit/s"},
    {57, "48 Mbit/s"},
    {58, "54 Mbit/s"},
    {59, "72 Mbit/s"},
    {60, "108 Mbit/s"},
    {61, 63, "DVB_reserved"},
};

// Runs of codes between the fixed rows: n Mbit/s with n = (v - Offset) * Factor.
struct LeakRateRun {
  // Lowest code of the run, inclusive.
  int32_t Low;
  // Highest code of the run, inclusive.
  int32_t High;
  // Subtracted from the code before the multiply.
  int32_t Offset;
  // Mbit/s added per step of the code.
  int32_t Factor;
};
// Example: code 35 falls in the first run, (35 - 24) * 1 = 11 Mbit/s; code 44 in the third, (44 -
// 34) * 2 = 20; code 55 in the last, (55 - 35) * 2 = 40. No run reaches the fixed codes 38, 48 or
// 56.
constexpr LeakRateRun kLeakRateRuns[] = {
    {33, 37, 24, 1},  // 9 to 13
    {39, 43, 25, 1},  // 14 to 18
    {44, 47, 34, 2},  // 20 to 26
    {49, 55, 35, 2},  // 28 to 40
};
}  // namespace

// Runs are tested before the fixed table. Any code that neither covers, such as 64 or a negative
// one, yields empty Text yet still returns true.
bool TDPD::SbLeakRateText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    int32_t v;
    // A failed parse returns false before Text is touched.
    if (!platform::ParseHex32Signed(Value, v)) return false;
    for (const LeakRateRun& run : kLeakRateRuns) {
      if (v >= run.Low && v <= run.High) {
        // Inside each run v - Offset is positive, so the cast keeps the value; code 49 gives (49 -
        // 35) * 2 = 28 Mbit/s.
        Text = interpreters::DecimalText(static_cast<uint64_t>((v - run.Offset) * run.Factor)) + " Mbit/s";
        return true;
      }
    }
    // FindValueText is called directly with an empty fallback.
    Text = interpreters::FindValueText(v, kLeakRates, "");
    return true;
  });
}

// Announcement support descriptor.

namespace {
// 8 to 15 show "reserved". Row n has the same text as flag 1 << n in
// kAnnouncementSupportIndicators, so type 2 and flag 0x0004 match.
constexpr ValueText kAnnouncementTypes[] = {
    {0, "Emergency alarm"},
    {1, "Road Traffic flash"},
    {2, " Public Transport flash"},
    {3, "Warning message"},
    {4, "News flash"},
    {5, "Weather flash"},
    {6, "Event announcement"},
    {7, "Personal call"},
};
}  // namespace

bool TDPD::AnnouncementTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kAnnouncementTypes, "reserved");
}

namespace {
// 4 to 7 show "reserved".
constexpr ValueText kAnnouncementReferenceTypes[] = {
    {0, "Announcement is broadcast in the usual audio stream of the service"},
    {1, "Announcement is broadcast in a separate audio stream that is part of the service"},
    {2, "Announcement is broadcast by means of a different service within the same transport stream"},
    {3, "Announcement is broadcast by means of a different service within a different transport stream"},
};
}  // namespace

bool TDPD::AnnouncementReferenceTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kAnnouncementReferenceTypes, "reserved");
}

namespace {
// One flag per announcement type; only a single set flag has a name.
constexpr ValueText kAnnouncementSupportIndicators[] = {
    {0x0001, "Emergency alarm"},
    {0x0002, "Road Traffic flash"},
    {0x0004, " Public Transport flash"},
    {0x0008, "Warning message"},
    {0x0010, "News flash"},
    {0x0020, "Weather flash"},
    {0x0040, "Event announcement"},
    {0x0080, "Personal call"},
};
}  // namespace

// Example: 0x0003, with the first two flags set, reads "reserved", as do 0x0000 and 0x0100.
bool TDPD::AnnouncementSupportIndicatorText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kAnnouncementSupportIndicators, "reserved");
}

// Running status of the EIT, RST and SIT: one table, three fields.

namespace {
// 5 to 7 show "reserved".
constexpr ValueText kRunningStatuses[] = {
    {0, "undefined"},
    {1, "not running"},
    {2, "starts in a few seconds (e.g. for video recording)"},
    {3, "pausing"},
    {4, "running"},
};
}  // namespace

// Same table and fallback as the RST and SIT fields below.
bool TDPD::EitRunningStatusText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kRunningStatuses, "reserved");
}

bool TDPD::RstRunningStatusText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kRunningStatuses, "reserved");
}

bool TDPD::SitRunningStatusText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kRunningStatuses, "reserved");
}
