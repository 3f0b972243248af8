// Interpreters that show a field's bytes as characters, DVB-coded strings or
// network addresses. Each member names its quoting or grouping and hands over
// to one family routine; a failed call leaves Text alone.
#include <cstdint>
#include <cstdio>
#include <string>

#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"

namespace {

// Each value byte as the Windows-1252 character of that code, unfiltered, in
// open ... close. A last unpaired digit is the high digit of one more byte.
bool FormatQuotedChars(const std::string& Value, std::string& Text, const char* open,
                       const char* close) noexcept {
  // The whole conversion runs inside callbacks::Guard, and its result is what this function
  // returns.
  return callbacks::Guard([&] {
    // The appended zero pairs with an odd last digit: "656" is read as "6560", the bytes 0x65
    // 0x60. With an even count the loop stops before the extra zero.
    const std::string digits = Value + "0";
    std::string out = open;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
      uint32_t b;
      // One pair that is not hex fails the whole call, before Text is touched.
      if (!platform::ParseHex32(digits.substr(i, 2), b)) return false;
      // The byte goes in raw, zero bytes and control codes included.
      out += static_cast<char>(b);
    }
    out += close;
    // The decoder's texts end at their first zero byte: "656E00" shows as "'en".
    const size_t end = out.find('\0');
    // The cut also removes the close text, so a value holding a zero byte has no closing quote.
    if (end != std::string::npos) out.resize(end);
    // Text changes only on success.
    Text = std::move(out);
    return true;
  });
}

// UTF-16 high (leading) surrogate range.
bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
// UTF-16 low (trailing) surrogate range.
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The DVB string as numeric character references in open ... close, so the
// text stays 7-bit. Control codes (a DVB newline among them) leave no trace;
// a surrogate pair is one reference to its code point, and a code XML cannot
// carry (a lone surrogate, U+FFFE, U+FFFF) shows as U+FFFD.
bool FormatDvbText(const std::string& Value, std::string& Text, const char* open, const char* close) noexcept {
  return callbacks::Guard([&] {
    std::u16string w;
    // DecodeDvbText fails only on a pair of digits that is not hex. An unknown table byte or a
    // too-short string leaves w empty, so the text is just open followed by close.
    if (!TDPD::DecodeDvbText(Value, w)) return false;
    std::string out = open;
    for (size_t i = 0; i < w.size(); ++i) {
      char32_t c = w[i];
      // Removes every code below 32. This includes the LF and CR/LF that DecodeDvbText puts in
      // place of DVB newlines.
      if (c < 32) continue;
      if (IsHighSurrogate(c) && i + 1 < w.size() && IsLowSurrogate(w[i + 1])) {
        // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as
        // "&#128512;".
        c = 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00);
        // Skips the low surrogate that was just combined.
        ++i;
      } else if (IsHighSurrogate(c) || IsLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
        c = 0xFFFD;
      }
      // The reference is in decimal: 'A' becomes "&#65;".
      out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
    }
    out += close;
    Text = std::move(out);
    return true;
  });
}

// Describes how one kind of address is split into groups and how each group is written.
struct AddressForm {
  size_t GroupDigits;  // hex digits read per group
  // Written between groups, never before the first one.
  const char* Sep;
  int HexWidth;  // digits written per group; 0 writes the group in decimal
};

constexpr AddressForm kIPv4{2, ".", 0};
// Four-digit uppercase groups with leading zeros kept: "20010db8" becomes "2001:0DB8".
constexpr AddressForm kIPv6{4, ":", 4};
// Two uppercase hex digits per byte, for example "00:1A:2B".
constexpr AddressForm kMac{2, ":", 2};

// Groups of hex digits from the left. A shorter last group of two or more
// digits still counts; a single digit left over is ignored. Fails when no
// group can be read.
bool FormatAddress(const std::string& Value, std::string& Text, const AddressForm& form) noexcept {
  return callbacks::Guard([&] {
    std::string out;
    bool any = false;
    // A group needs at least two digits left. At the end, substr takes fewer than GroupDigits, so
    // IPv6 "20010D" gives "2001:000D", while IPv4 "C0A8000" drops its last digit and gives
    // "192.168.0".
    for (size_t pos = 0; pos + 1 < Value.size(); pos += form.GroupDigits) {
      uint32_t group;
      // One group that is not hex fails the whole call, and Text is left as it was.
      if (!platform::ParseHex32(Value.substr(pos, form.GroupDigits), group)) return false;
      if (any) out += form.Sep;
      if (form.HexWidth == 0) {
        // Decimal with no padding: 0x00 is written as "0".
        out += std::to_string(group);
      } else {
        char buffer[16];
        // The width pads the group with zeros, and %X writes letters in upper case whatever the
        // case of the input.
        std::snprintf(buffer, sizeof buffer, "%0*X", form.HexWidth, static_cast<unsigned>(group));
        out += buffer;
      }
      any = true;
    }
    // An empty value or a single digit reads no group and fails.
    if (!any) return false;
    Text = std::move(out);
    return true;
  });
}

}  // namespace

// Characters in quotes.
bool TDPD::PlatformNameISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
// Writes the byte values as characters between single quotes.
bool TDPD::CharText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::ISO639LanguagePairISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::TeletextDescPairISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::IPMACPlatformNameDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::IPMACPlatformNameDescDataNameText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::IPMACPlatformProviderNameDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::IPMACPlatformProviderNameDescDataNameText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
// This group is written inside "('" and "')" rather than plain quotes. The characters are the
// same.
bool TDPD::CountryPrefixText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::InternationalAreaCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::OperatorCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::NationalAreaCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::CoreNoText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::DataBroadcastDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::ExtendedEventDescriptorDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::ComponentDescriptorDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }
bool TDPD::ParentalRatingDescDataCountryCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::LocalTimeOffsetDescDataCountryCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::SubtitlingDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::MultilingualNetworkNameDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::MultilingualComponentDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::MultilingualServiceNameDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::MultilingualBouquetNameDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
// The descriptor's raw data bytes are also written as characters, with no DVB decoding.
bool TDPD::DescriptorDataText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "('", "')"); }
bool TDPD::ShortEventDescDataISO639LanguageCodeText(const std::string& Value, std::string& Text) noexcept { return FormatQuotedChars(Value, Text, "'", "'"); }

// DVB-coded strings. network_name of the network name descriptor's data is a
// DVB string like the descriptor's own, and shows the same way.
bool TDPD::NetworkNameDataText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "(", ")"); }
// Plain parentheses with no quotes, like NetworkNameDataText, unlike the other DVB strings.
bool TDPD::NetworkNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "(", ")"); }
// The DVB string is written as references inside "('" and "')".
bool TDPD::ServiceProviderNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::ServiceNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::DataBroadcastDescDataTextText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::BouquetNameDescNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::EventNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::ShortEventText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::ItemDescriptionText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::ItemText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::ExtendedEventDescriptorDataTextText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::ComponentDescriptorDataTextText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::MultilingualNetworkNameDescDataNetworkNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::TextDescriptionText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::MultilingualServiceNameDescDataServiceProviderNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::MultilingualServiceNameDescDataServiceNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }
bool TDPD::BouquetNameText(const std::string& Value, std::string& Text) noexcept { return FormatDvbText(Value, Text, "('", "')"); }

// IPv4 addresses.
bool TDPD::SrcAddressText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv4); }
// Each pair of digits becomes one decimal octet.
bool TDPD::DstAddressText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv4); }
bool TDPD::IPv4AddrPairIPv4AddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv4); }
bool TDPD::IPv4AddrIPv4AddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv4); }
bool TDPD::IPv4SourceAddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv4); }
bool TDPD::IPv4DestAddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv4); }
bool TDPD::TargetIPAddressDescDataIPv4AddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv4); }

// IPv6 addresses, every group written out.
bool TDPD::IPv6AddrPairIPv6AddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv6); }
// Groups of four hex digits, each written out in full.
bool TDPD::IPSrcAddressText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv6); }
bool TDPD::IPDstAddressText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv6); }
bool TDPD::IPV6AddrIPv6AddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv6); }
bool TDPD::IPv6SourceAddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv6); }
bool TDPD::IPv6DestAddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv6); }
bool TDPD::IPv6AddrMaskText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kIPv6); }

// MAC addresses.
bool TDPD::MACAddrLowText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kMac); }
// Each pair of digits becomes one byte written as two hex digits.
bool TDPD::MACAddrHighText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kMac); }
bool TDPD::MACAddrMaskText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kMac); }
bool TDPD::MACAddrText(const std::string& Value, std::string& Text) noexcept { return FormatAddress(Value, Text, kMac); }

// section_length counts nine header bytes after itself and the CRC besides the
// datagram.
bool TDPD::MpeMacAddress65Text(const std::string& Value, std::string& Text) noexcept {
  // If no address can be read, this returns before FMpeDatagramLength is changed.
  if (!FormatAddress(Value, Text, kMac)) return false;
  // The subtraction is done in 64 bits before Wrap32. For example, a section_length of 1036 gives
  // a datagram of 1036 - 9 - 4 = 1023 bytes.
  FMpeDatagramLength = platform::Wrap32(static_cast<int64_t>(FSectionLength) - 13);
  return true;
}
