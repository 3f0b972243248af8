// Interpreters of frequencies, dates and times, PES time stamps and the
// fields whose bits hold several values. A failed call leaves Text and the
// state values alone.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Locale.h"
#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"

namespace {

// Up to count characters of S from pos (0-based); shorter or empty past the end.
std::string Mid(const std::string& S, size_t pos, size_t count) {
  return pos < S.size() ? S.substr(pos, count) : std::string();
}

// v as upper-case hex with at least width digits.
std::string HexDigits(uint64_t v, int width) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*llX", width, static_cast<unsigned long long>(v));
  return buffer;
}

// v in units of 10 Hz as Hz; the product wraps at 2^32.
bool FormatTimesTenHz(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    const uint32_t hz = v * 10u;
    Text = TDPD::FormatGroupedNumber(std::to_string(hz), 3, '.') + " Hz";
    return true;
  });
}

// BCD digits as they stand: 8 hex digits grouped from the right, then unit.
bool FormatBcdGrouped(const std::string& Value, std::string& Text, int group, const char* unit) noexcept {
  return callbacks::Guard([&] {
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    Text = TDPD::FormatGroupedNumber(HexDigits(v, 8), group, '.') + unit;
    return true;
  });
}

// BCD digits as they stand: width hex digits, a decimal comma after the first
// whole digits, the next fraction digits, then unit. Digits beyond are dropped.
bool FormatBcdDecimal(const std::string& Value, std::string& Text, int width, size_t whole, size_t fraction,
                      const char* unit) noexcept {
  return callbacks::Guard([&] {
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    const std::string digits = HexDigits(v, width);
    Text = Mid(digits, 0, whole) + "," + Mid(digits, whole, fraction) + unit;
    return true;
  });
}

// 16-bit MJD and six BCD time digits; never fails, missing parts stay empty.
bool FormatMjdUtc(const std::string& Value, std::string& Text, const char* separator) noexcept {
  return callbacks::Guard([&] {
    Text = TDPD::MjdToDateText(Mid(Value, 0, 4)) + separator + Mid(Value, 4, 2) + ":" + Mid(Value, 6, 2) + ":" +
           Mid(Value, 8, 2);
    return true;
  });
}

// Four BCD digits hhmm as "h h m min"; any other digit fails.
bool FormatBcdHoursMinutes(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    if (Value.size() < 4) return false;
    int d[4];
    for (int i = 0; i < 4; ++i) {
      if (Value[i] < '0' || Value[i] > '9') return false;
      d[i] = Value[i] - '0';
    }
    Text = std::to_string(10 * d[0] + d[1]) + " h " + std::to_string(10 * d[2] + d[3]) + " min";
    return true;
  });
}

// One part of a 33-bit time stamp: the high part starts it, the others add to
// it. 64-bit arithmetic that wraps rather than overflowing.
bool GatherTimestamp(const std::string& Value, std::string& Text, int64_t& stamp, int shift, bool start) noexcept {
  return callbacks::Guard([&] {
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    const uint64_t part = static_cast<uint64_t>(v) << shift;
    stamp = static_cast<int64_t>(start ? part : static_cast<uint64_t>(stamp) + part);
    Text.clear();
    return true;
  });
}

// The completed stamp in hex and in decimal with the user's thousands separator.
bool FormatTimestamp33(const std::string& Value, std::string& Text, int64_t& stamp, const char* label) noexcept {
  return callbacks::Guard([&] {
    std::string unused;
    if (!GatherTimestamp(Value, unused, stamp, 0, false)) return false;
    const std::string thousands = platform::GetNumberSeparators().ThousandsAnsi;
    const uint64_t bits = static_cast<uint64_t>(stamp);
    const uint64_t magnitude = stamp < 0 ? 0 - bits : bits;
    Text = label + HexDigits(bits, 10) + " (" + (stamp < 0 ? "-" : "") +
           TDPD::GroupDigits(std::to_string(magnitude), 0, 3, thousands.empty() ? ',' : thousands[0]) + ")";
    return true;
  });
}

}  // namespace

// Frequencies, symbol rates and the orbital position.
bool TDPD::TerrestrialCentreFrequencyText(const std::string& Value, std::string& Text) noexcept { return FormatTimesTenHz(Value, Text); }
bool TDPD::CellFrequencyLinkFrequencyText(const std::string& Value, std::string& Text) noexcept { return FormatTimesTenHz(Value, Text); }
bool TDPD::T2CentreFrequencyText(const std::string& Value, std::string& Text) noexcept { return FormatTimesTenHz(Value, Text); }
bool TDPD::T2CellCentreFrequencyText(const std::string& Value, std::string& Text) noexcept { return FormatTimesTenHz(Value, Text); }
bool TDPD::T2TransposerFrequencyText(const std::string& Value, std::string& Text) noexcept { return FormatTimesTenHz(Value, Text); }
bool TDPD::CableFrequencyText(const std::string& Value, std::string& Text) noexcept { return FormatBcdGrouped(Value, Text, 4, " MHz"); }
bool TDPD::CableSymbolRateText(const std::string& Value, std::string& Text) noexcept { return FormatBcdGrouped(Value, Text, 3, ""); }
bool TDPD::SatelliteFrequencyText(const std::string& Value, std::string& Text) noexcept { return FormatBcdDecimal(Value, Text, 8, 3, 5, " GHz"); }
bool TDPD::OrbitalPositionText(const std::string& Value, std::string& Text) noexcept { return FormatBcdDecimal(Value, Text, 4, 3, 1, "\xB0"); }
bool TDPD::SatelliteSymbolRateText(const std::string& Value, std::string& Text) noexcept { return FormatBcdDecimal(Value, Text, 7, 3, 4, " Msymbols/s"); }

// UTC dates and times.
bool TDPD::TimeOfChangeText(const std::string& Value, std::string& Text) noexcept { return FormatMjdUtc(Value, Text, "  "); }
bool TDPD::EitStartTimeText(const std::string& Value, std::string& Text) noexcept { return FormatMjdUtc(Value, Text, " "); }
bool TDPD::TdtUtcTimeText(const std::string& Value, std::string& Text) noexcept { return FormatMjdUtc(Value, Text, "  "); }
bool TDPD::TotUtcTimeText(const std::string& Value, std::string& Text) noexcept { return FormatMjdUtc(Value, Text, "  "); }

// BCD time offsets and durations.
bool TDPD::LocalTimeOffsetText(const std::string& Value, std::string& Text) noexcept { return FormatBcdHoursMinutes(Value, Text); }
bool TDPD::NextTimeOffsetText(const std::string& Value, std::string& Text) noexcept { return FormatBcdHoursMinutes(Value, Text); }

bool TDPD::EitDurationText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    Text = Mid(Value, 0, 2) + ":" + Mid(Value, 2, 2) + ":" + Mid(Value, 4, 2);
    return true;
  });
}

// PES time stamps: bits 32..30, 29..15 and 14..0, in decode order.
bool TDPD::PtsHighBitsText(const std::string& Value, std::string& Text) noexcept { return GatherTimestamp(Value, Text, FPts, 30, true); }
bool TDPD::PtsMiddleBitsText(const std::string& Value, std::string& Text) noexcept { return GatherTimestamp(Value, Text, FPts, 15, false); }
bool TDPD::PtsText(const std::string& Value, std::string& Text) noexcept { return FormatTimestamp33(Value, Text, FPts, "PTS: 0x"); }
bool TDPD::DtsHighBitsText(const std::string& Value, std::string& Text) noexcept { return GatherTimestamp(Value, Text, FDts, 30, true); }
bool TDPD::DtsMiddleBitsText(const std::string& Value, std::string& Text) noexcept { return GatherTimestamp(Value, Text, FDts, 15, false); }
bool TDPD::DtsText(const std::string& Value, std::string& Text) noexcept { return FormatTimestamp33(Value, Text, FDts, "DTS: 0x"); }

// DVB-H time slicing: delta_t (12 bits, units of 10 ms), table_boundary,
// frame_boundary, address (18 bits).
bool TDPD::MpeRealTimeParametersText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "DVB-H:%ums,%u,%u,0x%X", (v >> 20) * 10u, (v >> 19) & 1u, (v >> 18) & 1u,
                  v & 0x3FFFFu);
    Text = buffer;
    return true;
  });
}

// AC-3 component type (EN 300 468 Annex D); every call uses up one byte of
// the descriptor.
bool TDPD::Ac3ComponentTypeText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    static constexpr const char* kChannels[8] = {"mono / ", "1+1 mode / ", "stereo / ", "2 channel dolby sourround / ",
                                                 "multi-channel / ", "reserved / ", "reserved / ", "reserved / "};
    static constexpr const char* kServiceTypes[8] = {"complete main", "music and effects", "visually impaired",
                                                     "hearing impaired", "dialogue", "commentary", "emergency",
                                                     "voiceover"};
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    const bool fullService = (v & 0x40) != 0;
    const uint32_t serviceType = (v >> 3) & 7;
    std::string out;
    if (v & 0x80) {
      out = "reserved";
    } else {
      out = fullService ? "full service / " : "combined service / ";
      out += kChannels[v & 7];
      out += (serviceType == 7 && fullService) ? "karaoke" : kServiceTypes[serviceType];
    }
    Text = std::move(out);
    FAc3Remaining = platform::Wrap32(static_cast<int64_t>(FAc3Remaining) - 1);
    return true;
  });
}

// PDC label: day (5 bits), month (4), hour (5), minute (6).
bool TDPD::ProgrammeIdentificationLabelText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    Text = std::to_string((v >> 15) & 0x1F) + "/" + std::to_string((v >> 11) & 0x0F) + "  " +
           std::to_string((v >> 6) & 0x1F) + ":" + std::to_string(v & 0x3F) + " (d/m h:m)";
    return true;
  });
}

// Teletext magazine and packet number from two Hamming 8/4 bytes; magazine 0
// stands for 8.
bool TDPD::MagazinePacketAddressText(const std::string& Value, std::string& Text) noexcept {
  return callbacks::Guard([&] {
    if (Value.size() < 4) {
      Text.clear();
      return true;
    }
    uint32_t first, second;
    if (!platform::ParseHex32(Value.substr(0, 2), first) || !platform::ParseHex32(Value.substr(2, 2), second))
      return false;
    FMagazinePacketAddress[0] = static_cast<uint8_t>(first);
    FMagazinePacketAddress[1] = static_cast<uint8_t>(second);
    const unsigned address = HammingByte(FMagazinePacketAddress);
    const unsigned magazine = address % 8 == 0 ? 8 : address % 8;
    Text = "[magazine:" + std::to_string(magazine) + " Line:" + std::to_string((address / 8) % 32) + "]";
    return true;
  });
}
