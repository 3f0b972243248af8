// Value tables of conditional access (ISO/IEC 13818-1 with the CA system ids
// of ETSI TS 101 162, EN 50221), of the OMA BCAST key stream messages and
// their MIKEY header (RFC 3830), of the MPEG-2 video and alignment
// descriptors, and of PES headers, EBU teletext (EN 300 472) and DVB
// subtitling (EN 300 743).
#include <cstdint>
#include <string>

#include "protocol/ProtocolData.h"
#include "protocol/interpreter_families.h"

using interpreters::LookupValueText;
using interpreters::ValueText;

// Conditional access.

namespace {
// Codes between the rows (0x0003 among them) have no name.
constexpr ValueText kCaSystems[] = {
    {0x0000, "Reserved"},
    {0x0001, "IPDC SPP Open Security Framework Generic Roaming (IPDC SPP (TS 102 474) Annex A)"},
    {0x0002, "18Crypt (IPDC SPP (TS 102 474) Annex B)"},
    {0x0004, "OMA DRM Content Format \x96" " MPEG-2 TS Profile: MDCF - see OMA-TS-SCE_MDCF-V1_0"},
    {0x0005, "OMA BCAST 1.0 (U)SIM Smartcard Profile using 3GPP GBA_U (OMA-TS-BCAST_SvcCntProtection-V1_0 section 6)"},
    {0x0006, "OMA BCAST 1.0 (U)SIM Smartcard Profile using 3GPP GBA_ME (OMA-TS-BCAST_SvcCntProtection-V1_0 section 6)"},
    {0x0007, "(Reserved for Open IPTV Forum)"},
    {0x0008, "Open Mobile Alliance"},
    {0x0009, 0x00FF, "Standardized systems"},
    {0x0100, 0x01FF, "Canal Plus"},
    {0x0200, 0x02FF, "CCETT"},
    {0x0300, 0x03FF, "Kabel Deutschland"},
    {0x0400, 0x04FF, "Eurodec"},
    {0x0500, 0x05FF, "France Telecom"},
    {0x0600, 0x06FF, "Irdeto"},
    {0x0700, 0x07FF, "Jerrold/GI/Motorola"},
    {0x0800, 0x08FF, "Matra Communication"},
    {0x0900, 0x09FF, "News Datacom"},
    {0x0A00, 0x0AFF, "Nokia"},
    {0x0B00, 0x0BFF, "Norwegian Telekom"},
    {0x0C00, 0x0CFF, "NTL"},
    {0x0D00, 0x0DFF, "CrytoWorks (Irdeto)"},
    {0x0E00, 0x0EFF, "Scientific Atlanta"},
    {0x0F00, 0x0FFF, "Sony"},
    {0x1000, 0x10FF, "Tandberg Television"},
    {0x1100, 0x11FF, "Thomson"},
    {0x1200, 0x12FF, "TV/Com"},
    {0x1300, 0x13FF, "HPT - Croatian Post and Telecommunications"},
    {0x1400, 0x14FF, "HRT - Croatian Radio and Television"},
    {0x1500, 0x15FF, "IBM"},
    {0x1600, 0x16FF, "Nera"},
    {0x1700, 0x17FF, "BetaTechnik"},
    {0x1800, 0x18FF, "Kudelski SA"},
    {0x1900, 0x19FF, "Titan Information Systems"},
    {0x1E00, 0x1E07, "Alticast"},
    {0x2000, 0x20FF, "Telefonica Servicios Audiovisuales"},
    {0x2100, 0x21FF, "STENTOR (France Telecom, CNES and DGA)"},
    {0x2200, 0x22FF, "Harmonic"},
    {0x2300, 0x23FF, "BARCO AS"},
    {0x2400, 0x24FF, "StarGuide Digital Networks"},
    {0x2500, 0x25FF, "Mentor Data System, Inc."},
    {0x2600, 0x26FF, "European Broadcasting Union"},
    {0x2700, 0x270F, "PolyCipher (NGNA, LLC)"},
    {0x2710, 0x2711, "Extended Secure Technologies B.V."},
    {0x2712, "Derincrypt"},
    {0x2713, 0x2714, "Wuhan Tianyu Information Industry Co., Ltd"},
    {0x2715, "Network Broadcast"},
    {0x2716, "Bromteck"},
    {0x2800, 0x2809, "LCS LLC"},
    {0x2810, "MULTIKOM DELTASAT GMBH KG"},
    {0x4347, "Crypton"},
    {0x4700, 0x47FF, "General Instrument (Motorola)"},
    {0x4800, 0x48FF, "Telemann"},
    {0x4900, 0x49FF, "CrytoWorks (China) (Irdeto)"},
    {0x4A10, 0x4A1F, "Easycas"},
    {0x4A20, 0x4A2F, "AlphaCrypt"},
    {0x4A30, 0x4A3F, "DVN Holdings"},
    {0x4A40, 0x4A4F, "Shanghai Advanced Digital Technology Co. Ltd. (ADT)"},
    {0x4A50, 0x4A5F, "Shenzhen Kingsky Company (China) Ltd."},
    {0x4A60, 0x4A6F, "@Sky"},
    {0x4A70, 0x4A7F, "Dreamcrypt"},
    {0x4A80, 0x4A8F, "THALESCrypt"},
    {0x4A90, 0x4A9F, "Runcom Technologies"},
    {0x4AA0, 0x4AAF, "SIDSA"},
    {0x4AB0, 0x4ABF, "Beijing Compunicate Technology Inc."},
    {0x4AC0, 0x4ACF, "Latens Systems Ltd"},
    {0x4AD0, 0x4AD1, "XCrypt Inc."},
    {0x4AD2, 0x4AD3, "Beijing Digital Video Technology Co., Ltd."},
    {0x4AD4, 0x4AD5, "Widevine Technologies, Inc."},
    {0x4AD6, 0x4AD7, "SK Telecom Co., Ltd."},
    {0x4AD8, 0x4AD9, "Enigma Systems"},
    {0x4ADA, "Wyplay SAS"},
    {0x4ADB, "Jinan Taixin Electronics, Co., Ltd."},
    {0x4ADC, "LogiWays"},
    {0x4ADD, "ATSC System Renewability Message (SRM)"},
    {0x4ADE, "CerberCrypt"},
    {0x4ADF, "Caston Co., Ltd."},
    {0x4AE0, 0x4AE1, "Cifra LLC"},
    {0x4AE2, 0x4AE3, "Microsoft Corp."},
    {0x4AE4, "Coretrust, Inc."},
    {0x4AE5, "IK SATPROF"},
    {0x4AE6, "SypherMedia International"},
    {0x4AE7, "Guangzhou Ewider Technology Corporation Limited"},
    {0x4AE8, "FG DIGITAL Ltd."},
    {0x4AE9, "Dreamer-i Co., Ltd."},
    {0x4AEA, "Cryptoguard AB"},
    {0x4AEB, "Abel DRM Systems AS"},
    {0x4AEC, "FTS DVL SRL"},
    {0x4AED, "Unitend Technologies, Inc."},
    {0x4AEE, "Deltacom Electronics OOD"},
    {0x4AEF, "NetUP Inc."},
    {0x4AF0, "Beijing Alliance Broadcast Vision Technology Co., Ltd."},
    {0x4AF1, "China DTV Media Inc., Ltd. #1"},
    {0x4AF2, "China DTV Media Inc., Ltd. #2"},
    {0x4AF3, "Baustem Information Technologies, Ltd."},
    {0x4AF4, "Marlin Developer Community, LLC"},
    {0x4AF5, "SecureMedia"},
    {0x4AF6, "Tongfang CAS"},
    {0x4AF7, "MSA"},
    {0x4AF8, "Griffin CAS"},
    {0x4AF9, 0x4AFA, "Beijing Topreal Technologies Co., Ltd"},
    {0x4AFB, "NST"},
    {0x4AFC, "Panaccess Systems GmbH"},
    {0x4B00, 0x4B02, "Tongfang CAS"},
    {0x4B03, "DuoCrypt"},
    {0x4B04, "Great Wall CAS"},
    {0x4B05, 0x4B06, "DIGICAP"},
    {0x4B07, "Wuhan Reikost Technology Co., Ltd."},
    {0x4B08, "Philips"},
    {0x4B09, "Ambernetas"},
    {0x4B0A, 0x4B0B, "Beijing Sumavision Technologies CO. LTD."},
    {0x4B0C, 0x4B0F, "Sichuan changhong electric co.,ltd."},
    {0x4B10, "Exterity Limited"},
    {0x4B11, 0x4B12, "Advanced Digital Platform Technologies"},
    {0x4B13, 0x4B14, "Microsoft Corporation"},
    {0x4B20, 0x4B22, "MULTIKOM DELTASAT GmbH Co KG"},
    {0x5347, "GkWare e.K."},
    {0x5601, "Verimatrix, Inc. #1"},
    {0x5602, "Verimatrix, Inc. #2"},
    {0x5603, "Verimatrix, Inc. #3"},
    {0x5604, "Verimatrix, Inc. #4"},
    {0x5605, 0x5606, "Sichuan Juizhou Electronic Co. Ltd"},
    {0x5607, 0x5608, "Viewscenes"},
    {0x5609, "Power On  s.r.l"},
    {0x7BE0, 0x7BE1, "OOO"},
    {0xAA00, "Best CAS Ltd"},
};
// Checked at compile time: if an edit to kCaSystems makes interpreters::RowsAreDisjoint return
// false, the build stops.
static_assert(interpreters::RowsAreDisjoint(kCaSystems));
// Shared by both system-id interpreters below, so an id with no row reads the same in either
// descriptor; 0x1A00, between a row ending at 0x19FF and one starting at 0x1E00, is such an id.
constexpr const char* kUnknownCaSystem = "unknown Conditional Access System";
}  // namespace

// Looks the id up in kCaSystems, where many rows are ranges of 256 ids (0x0100 to 0x01FF and so
// on) and the rest are single ids or short ranges; any id that no row covers shows
// kUnknownCaSystem.
bool TDPD::CaDescriptorSystemIdText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCaSystems, kUnknownCaSystem);
}

// Uses the same table and fallback as CaDescriptorSystemIdText, so an edit to either shared
// constant changes the text of both fields.
bool TDPD::MpegCaDescriptorSystemIdText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCaSystems, kUnknownCaSystem);
}

namespace {
// Codes 0x00 to 0x05 each have a row; 0x06 and above get the "reserved" fallback passed in
// CaPmtListManagementText.
constexpr ValueText kCaPmtListManagements[] = {
    {0x00, "more"},
    {0x01, "first"},
    {0x02, "last"},
    {0x03, "only"},
    {0x04, "add"},
    {0x05, "update"},
};
}  // namespace

bool TDPD::CaPmtListManagementText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCaPmtListManagements, "reserved");
}

namespace {
// Command ids start at 0x01: code 0x00, like 0x05 and above, has no row and shows the "reserved"
// fallback.
constexpr ValueText kCaPmtCmdIds[] = {
    {0x01, "ok_descrambling"},
    {0x02, "ok_mmi"},
    {0x03, "query"},
    {0x04, "not selected"},
};
}  // namespace

bool TDPD::CaPmtCmdIdText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCaPmtCmdIds, "reserved");
}

// Key stream messages.

namespace {
// Plain decimal keys 0 to 3. The plain and the smart card traffic protection fields both read this
// one table, so a row added here appears in both.
constexpr ValueText kTrafficProtectionProtocols[] = {
    {0, "TKM_ALGO_IPSEC"},
    {1, "TKM_ALGO_SRTP"},
    {2, "TKM_ALGO_ISMACRYP"},
    {3, "TKM_ALGO_DCF"},
};
}  // namespace

// Codes from 4 upward show "undefined".
bool TDPD::TrafficProtectionProtocolText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kTrafficProtectionProtocols, "undefined");
}

// Same table and fallback as TrafficProtectionProtocolText.
bool TDPD::SmartCardTrafficProtectionProtocolText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kTrafficProtectionProtocols, "undefined");
}

namespace {
// Rows 0x00 to 0x06; 0x07 and above show "undefined".
constexpr ValueText kMikeyDataTypes[] = {
    {0x00, "Initiators pre-shared key message"},
    {0x01, "Verification message of a Pre-shared key message"},
    {0x02, "Initiators public-key transport message"},
    {0x03, "Verification message of a public-key message"},
    {0x04, "Initiators DH exchange message"},
    {0x05, "Responders DH exchange message"},
    {0x06, "Error message"},
};
}  // namespace

bool TDPD::MikeyDataTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kMikeyDataTypes, "undefined");
}

namespace {
// Only 0x00 and 0x01 have rows; any other map type shows "unknown".
constexpr ValueText kCsIdMapTypes[] = {
    {0x00, "SRTP-ID"},
    {0x01, "empty map"},
};
}  // namespace

bool TDPD::CsIdMapTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kCsIdMapTypes, "unknown");
}

namespace {
// The texts name the widths, but TimestampTypeText works out the width from the code alone, so a
// row added here must also be matched by that test.
constexpr ValueText kTimestampTypes[] = {
    {0x00, "NTP-UTC (64bit)"},
    {0x01, "NTP (64bit)"},
    {0x02, "Counter (32bit)"},
};
}  // namespace

// The two NTP forms are 64 bits wide, every other type 32: the width of the
// ts_value that follows, kept for "undefined" types too.
bool TDPD::TimestampTypeText(const std::string& Value, std::string& Text) noexcept {
  // Receives the parsed code from the LookupValueText overload that also hands back the number.
  int32_t v;
  // On a failed lookup FTimestampBits keeps the width from the previous call, and the ts_value
  // that follows is read with that old width.
  if (!LookupValueText(Value, Text, kTimestampTypes, "undefined", v)) return false;
  // Example: code 0 or 1 gives 64, code 2 gives 32, and an undefined 7 also gives 32.
  FTimestampBits = v < 2 ? 64 : 32;
  return true;
}

// MPEG-2 video stream and data stream alignment descriptors.

namespace {
// Rows 0 to 8, with a decimal comma in the rates (code 4 reads "29,97"); codes 9 to 15 show
// "reserved".
constexpr ValueText kFrameRateCodes[] = {
    {0, "forbidden"},
    {1, "23,976"},
    {2, "24"},
    {3, "25"},
    {4, "29,97"},
    {5, "30"},
    {6, "50"},
    {7, "59,94"},
    {8, "60"},
};
}  // namespace

bool TDPD::FrameRateCodeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kFrameRateCodes, "reserved");
}

namespace {
// Code 0 gets "reserved" from its own row, not from ChromaFormatText's fallback.
constexpr ValueText kChromaFormats[] = {
    {0, "reserved"},
    {1, "4:2:0"},
    {2, "4:2:2"},
    {3, "4:4:4"},
};
}  // namespace

// The fallback is empty, so only a value above 3, which no row covers, yields empty Text.
bool TDPD::ChromaFormatText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kChromaFormats, "");
}

namespace {
// Codes 0x01 to 0x04; 0x00 and 0x05 upward show "reserved".
constexpr ValueText kAlignmentTypes[] = {
    {0x01, "lice, or video access unit"},
    {0x02, "Video access unit"},
    {0x03, "GOP, or SEQ"},
    {0x04, "SEQ"},
};
}  // namespace

bool TDPD::AlignmentTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kAlignmentTypes, "reserved");
}

// PES.

namespace {
// All four values of the two flag bits have rows, the disallowed 1 included, so the empty fallback
// of PTSDTSFlagsText is reached only by a value above 3.
constexpr ValueText kPtsDtsFlags[] = {
    {0, "PTS and DTS not available"},
    {1, "01 is not allowed"},
    {2, "PTS available"},
    {3, "PTS and DTS available"},
};
}  // namespace

bool TDPD::PTSDTSFlagsText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kPtsDtsFlags, "");
}

namespace {
// Range rows cover 0x10 to 0x1F and 0x80 to 0xFF, so 0x15 reads "EBU data"; 0x00 to 0x0F and 0x21
// to 0x7F fall to "reserved".
constexpr ValueText kDataIdentifiers[] = {
    {0x10, 0x1F, "EBU data"},
    {0x20, "DVB subtitle"},
    {0x80, 0xFF, "user defined"},
};
}  // namespace

bool TDPD::DataIdentifierText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kDataIdentifiers, "reserved");
}

namespace {
// 0xFF has its own row after the 0x80 to 0xFE range, so stuffing never shows as user defined;
// 0x00, 0x01 and 0x04 to 0x7F are "reserved".
constexpr ValueText kDataUnitIds[] = {
    {0x02, "EBU Teletext non-subtitle data"},
    {0x03, "EBU Teletext subtitle data"},
    {0x80, 0xFE, "user defined"},
    {0xFF, "stuffing"},
};
}  // namespace

bool TDPD::DataUnitIdText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kDataUnitIds, "reserved");
}

namespace {
// 0x80 has its own row and the private range starts at 0x81; 0x15 to 0x7F and 0xF0 to 0xFE show
// "reserved".
constexpr ValueText kSubtitlingSegmentTypes[] = {
    {0x10, "page composition"},
    {0x11, "region composition"},
    {0x12, "CLUT definition"},
    {0x13, "object data"},
    {0x14, "display definition"},
    {0x80, "end of display"},
    {0x81, 0xEF, "private data"},
    {0xFF, "stuffing"},
};
}  // namespace

bool TDPD::SubtitlingSegmentTypeText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kSubtitlingSegmentTypes, "reserved");
}

namespace {
// Codes 2 and 3 show "reserved".
constexpr ValueText kObjectCodingMethods[] = {
    {0, "coding of pixels"},
    {1, "coding as string"},
};
}  // namespace

bool TDPD::ObjectCodingMethodText(const std::string& Value, std::string& Text) noexcept {
  return LookupValueText(Value, Text, kObjectCodingMethods, "reserved");
}
