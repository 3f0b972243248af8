// Value tables of the section header's table id and of the delivery system
// descriptors (ISO/IEC 13818-1, EN 300 468, EN 300 744, TS 101 191). The
// transport-stream analysis matches the texts of the terrestrial bandwidth,
// the satellite and cable modulation and the satellite and cable inner FEC
// exactly, and takes a code rate as the text before the first blank: keep
// those texts as they are.
#include <string>

#include "protocol/ProtocolData.h"
#include "protocol/interpreter_families.h"

using interpreters::LookupValueText;
using interpreters::ValueText;

namespace {
// Each row covers one id or an inclusive range from its first to its second number. An id that no
// row covers, such as 0x04, 0x43 or 0x80, gets the fallback text that the caller passes.
constexpr ValueText kTableIds[] = {
    {0x00, "PAT"},
    {0x01, "CAT"},
    {0x02, "PMT"},
    {0x03, "TSDT"},
    {0x06, 0x37, "reserved"},
    {0x38, 0x3D, "DSM-CC, private"},
    {0x3E, "MPE"},
    {0x3F, "DSM-CC, private"},
    {0x40, "NIT, actual"},
    {0x41, "NIT, other"},
    {0x42, "SDT, actual"},
    {0x46, "SDT, other"},
    {0x4A, "BAT"},
    {0x4B, "UNT"},
    {0x4C, "INT"},
    {0x4E, "EIT actual present/following"},
    {0x4F, "EIT other present/following"},
    {0x50, 0x5F, "EIT actual schedule"},
    {0x60, 0x6F, "EIT other schedule"},
    {0x70, "TDT"},
    {0x71, "RST"},
    {0x72, "ST"},
    {0x73, "TOT"},
    {0x78, "MPE-FEC"},
    {0x7E, "DIT"},
    {0x7F, "SIT"},
    {0xFE, "MIP (user defined)"},
};
// Checked at compile time: a row whose range overlapped another, for example widening 0x38–0x3D to
// 0x3E so that it overlaps MPE, stops the build.
static_assert(interpreters::RowsAreDisjoint(kTableIds));
}  // namespace

// Every converted table id is kept, "unknown" ones too: later tag tests read it.
bool TDPD::TableIdText(const std::string& Value, std::string& Text) noexcept {
  // LookupValueText returns the number it read from Value here, matched or not.
  int32_t v;
  // When the lookup fails, FTableId keeps the value of the previous call.
  if (!LookupValueText(Value, Text, kTableIds, "unknown", v)) return false;
  // FTableId is assigned only after the text has been set.
  FTableId = v;
  return true;
}

// Terrestrial delivery system.

namespace {
// Codes 4 and up match no row and show as "reserved".
constexpr ValueText kTerrestrialBandwidths[] = {
    {0, "8 MHz"},
    {1, "7 MHz"},
    {2, "6 MHz"},
    {3, "5 MHz"},
};
}  // namespace

// Any code without a row falls back to "reserved".
bool TDPD::TerrestrialBandwidthText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kTerrestrialBandwidths, "reserved");
}

// Cable delivery system.

namespace {
// Codes 3 and up show as "reserved".
constexpr ValueText kCableFecOuter[] = {
    {0, "not defined"},
    {1, "no outer FEC coding"},
    {2, "RS(204/188)"},
};
}  // namespace

bool TDPD::CableFecOuterText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCableFecOuter, "reserved");
}

namespace {
// Codes 0x06 and up show as "reserved".
constexpr ValueText kCableModulations[] = {
    {0x00, "not defined"},
    {0x01, "16-QAM"},
    {0x02, "32-QAM"},
    {0x03, "64-QAM"},
    {0x04, "128-QAM"},
    {0x05, "256-QAM"},
};
}  // namespace

bool TDPD::CableModulationText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCableModulations, "reserved");
}

namespace {
// Stops at 8/9: the cable table has no 3/5, 4/5 or 9/10.
constexpr ValueText kCableFecInner[] = {
    {0, "not defined"},
    {1, "1/2 conv. code rate"},
    {2, "2/3 conv. code rate"},
    {3, "3/4 conv. code rate"},
    {4, "5/6 conv. code rate"},
    {5, "7/8 conv. code rate"},
    {6, "8/9 conv. code rate"},
    {15, "no conv. coding"},
};
}  // namespace

// Codes 7 to 14 have no row and show as "reserved".
bool TDPD::CableFecInnerText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCableFecInner, "reserved");
}

// Satellite delivery system.

namespace {
// Code 0 is "Auto", not "not defined" as in the cable table, and codes 4 and up are "reserved".
constexpr ValueText kSatelliteModulations[] = {
    {0, "Auto"},
    {1, "QPSK"},
    {2, "8PSK"},
    {3, "16-QAM"},
};
}  // namespace

bool TDPD::SatelliteModulationText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kSatelliteModulations, "reserved");
}

namespace {
// Rows 0 to 6 and 15 match the cable table word for word. The code rate taken before the first
// blank is "9/10" for row 9, and "not" or "no" for rows 0 and 15. Codes 10 to 14 are "reserved".
constexpr ValueText kSatelliteFecInner[] = {
    {0, "not defined"},
    {1, "1/2 conv. code rate"},
    {2, "2/3 conv. code rate"},
    {3, "3/4 conv. code rate"},
    {4, "5/6 conv. code rate"},
    {5, "7/8 conv. code rate"},
    {6, "8/9 conv. code rate"},
    {7, "3/5 conv. code rate"},
    {8, "4/5 conv. code rate"},
    {9, "9/10 conv. code rate"},
    {15, "no conv. coding"},
};
}  // namespace

bool TDPD::SatelliteFecInnerText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kSatelliteFecInner, "reserved");
}

namespace {
// Rows for codes 0 to 3.
constexpr ValueText kPolarizations[] = {
    {0, "linear - horizontal"},
    {1, "linear - vertical"},
    {2, "circular - left"},
    {3, "circular - right"},
};
}  // namespace

// A code without a row gets the empty fallback, not "reserved".
bool TDPD::PolarizationText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kPolarizations, "");
}

// Frequency list.

namespace {
// A code without a row gets the empty fallback.
constexpr ValueText kFrequencyCodingTypes[] = {
    {0, "not defined"},
    {1, "satellite"},
    {2, "cable"},
    {3, "terrestrial"},
};
}  // namespace

bool TDPD::FrequencyCodingTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kFrequencyCodingTypes, "");
}

// T2 delivery system.

namespace {
// Codes 2 and up show as "reserved".
constexpr ValueText kT2SisoMiso[] = {
    {0, "SISO"},
    {1, "MISO"},
};
}  // namespace

bool TDPD::T2SisoMisoText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kT2SisoMiso, "reserved");
}

namespace {
// Rows 0 to 3 match the terrestrial table. "1,712 MHz" writes its decimal point as a comma. Codes
// 6 and up are "reserved".
constexpr ValueText kT2Bandwidths[] = {
    {0, "8 MHz"},
    {1, "7 MHz"},
    {2, "6 MHz"},
    {3, "5 MHz"},
    {4, "10 MHz"},
    {5, "1,712 MHz"},
};
}  // namespace

bool TDPD::T2BandwidthText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kT2Bandwidths, "reserved");
}

namespace {
// Rows follow the code, not the size of the interval: 1/128 comes after 1/4.
constexpr ValueText kT2GuardIntervals[] = {
    {0, "1/32"},
    {1, "1/16"},
    {2, "1/8"},
    {3, "1/4"},
    {4, "1/128"},
    {5, "19/128"},
    {6, "19/256"},
};
}  // namespace

bool TDPD::T2GuardIntervalText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kT2GuardIntervals, "reserved");
}

namespace {
// Code order is not size order: code 2 is 4k and code 3 is 1k.
constexpr ValueText kT2TransmissionModes[] = {
    {0, "2k"},
    {1, "8k"},
    {2, "4k"},
    {3, "1k"},
    {4, "16k"},
    {5, "32k"},
};
}  // namespace

bool TDPD::T2TransmissionModeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kT2TransmissionModes, "reserved");
}

// Transmission parameters (tps_mip) of the mega-frame initialisation packet.

namespace {
// A code without a row gets the empty fallback.
constexpr ValueText kMipHierarchies[] = {
    {0, "non hierarchical"},
    {1, "alpha=1"},
    {2, "alpha=2"},
    {3, "alpha=4"},
};
}  // namespace

bool TDPD::MipHierarchyText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kMipHierarchies, "");
}

namespace {
// Bare fractions, with none of the " conv. code rate" suffix of the FEC tables. Codes 5 and up are
// "reserved".
constexpr ValueText kMipCodeRates[] = {
    {0, "1/2"},
    {1, "2/3"},
    {2, "3/4"},
    {3, "5/6"},
    {4, "7/8"},
};
}  // namespace

bool TDPD::MipCodeRateText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kMipCodeRates, "reserved");
}

namespace {
// The same texts as the first four T2 rows. Any other code gets the empty fallback.
constexpr ValueText kMipGuardIntervals[] = {
    {0, "1/32"},
    {1, "1/16"},
    {2, "1/8"},
    {3, "1/4"},
};
}  // namespace

bool TDPD::MipGuardIntervalText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kMipGuardIntervals, "");
}

namespace {
// Codes 2 and up are "reserved".
constexpr ValueText kMipTransmissionModes[] = {
    {0, "2k"},
    {1, "8k"},
};
}  // namespace

bool TDPD::MipTransmissionModeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kMipTransmissionModes, "reserved");
}

namespace {
// 7 MHz comes first here, unlike the terrestrial and T2 descriptors.
constexpr ValueText kMipBandwidths[] = {
    {0, "7 MHz"},
    {1, "8 MHz"},
    {2, "6 MHz"},
    {3, "other"},
};
}  // namespace

// Code 3 has its own text "other", and any code without a row gets the empty fallback.
bool TDPD::MipBandwidthText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kMipBandwidths, "");
}
