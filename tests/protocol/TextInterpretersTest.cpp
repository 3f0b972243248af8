/*
 * Checks the TDPD member interpreters that turn a hex field value into display text: quoted
 * character fields, DVB text fields written as numeric character references, and IPv4, IPv6 and
 * MAC addresses. Run calls a member through a pointer on a fresh TDPD, with the output set to
 * "untouched" first. ExpectText and ExpectFailure can then check both the return value and whether
 * any text was written. Lists of members share one expected rendering. The MPE test keeps a single
 * object so it can watch the datagram length that the call sets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "protocol/ProtocolData.h"
#include "support/InterpreterCall.h"

namespace {

using interpretertest::Interpreter;
using interpretertest::Member;

struct Result {
  bool ok;
  std::string text;
};

// A new default TDPD for each call means state left by one interpreter cannot reach the next case.
Result Run(Interpreter fn, const std::string& value) {
  TDPD d;
  std::string text = "untouched";
  const bool ok = (d.*fn)(value, text);
  return {ok, text};
}

void ExpectText(Interpreter fn, const std::string& value, const std::string& expected, const std::string& name) {
  const Result r = Run(fn, value);
  EXPECT_TRUE(r.ok) << name << " on \"" << value << "\"";
  EXPECT_EQ(r.text, expected) << name << " on \"" << value << "\"";
}

// A failing interpreter must return false and leave the output exactly as it was, which the
// "untouched" starting text makes visible.
void ExpectFailure(Interpreter fn, const std::string& value, const std::string& name) {
  const Result r = Run(fn, value);
  EXPECT_FALSE(r.ok) << name << " on \"" << value << "\"";
  EXPECT_EQ(r.text, "untouched") << name << " on \"" << value << "\"";
}

// Both groups read the hex as bytes. The first group wraps the text in parentheses and quotes, the
// second in quotes only. An empty value still gets the wrapping.
TEST(TextInterpreters, QuotedCharsQuoting) {
  const Member parenthesized[] = {
      M(CountryPrefixText), M(InternationalAreaCodeText), M(OperatorCodeText),
      M(NationalAreaCodeText), M(CoreNoText), M(ParentalRatingDescDataCountryCodeText),
      M(LocalTimeOffsetDescDataCountryCodeText), M(SubtitlingDescDataISO639LanguageCodeText),
      M(MultilingualNetworkNameDescDataISO639LanguageCodeText),
      M(MultilingualComponentDescDataISO639LanguageCodeText),
      M(MultilingualServiceNameDescDataISO639LanguageCodeText),
      M(MultilingualBouquetNameDescDataISO639LanguageCodeText), M(DescriptorDataText),
  };
  const Member quoted[] = {
      M(PlatformNameISO639LanguageCodeText), M(CharText), M(ISO639LanguagePairISO639LanguageCodeText),
      M(TeletextDescPairISO639LanguageCodeText), M(IPMACPlatformNameDescDataISO639LanguageCodeText),
      M(IPMACPlatformNameDescDataNameText), M(IPMACPlatformProviderNameDescDataISO639LanguageCodeText),
      M(IPMACPlatformProviderNameDescDataNameText), M(DataBroadcastDescDataISO639LanguageCodeText),
      M(ExtendedEventDescriptorDataISO639LanguageCodeText),
      M(ComponentDescriptorDataISO639LanguageCodeText), M(ShortEventDescDataISO639LanguageCodeText),
  };
  for (const Member& m : parenthesized) {
    ExpectText(m.fn, "444555", "('DEU')", m.name);
    ExpectText(m.fn, "", "('')", m.name);
  }
  for (const Member& m : quoted) {
    ExpectText(m.fn, "656E67", "'eng'", m.name);
    ExpectText(m.fn, "", "''", m.name);
  }
}

// Bytes are copied with no filtering or recoding. A final unpaired digit is read as the high digit
// of a byte, so "6" becomes 0x60, '`'. A zero byte ends the text, and the closing quote goes with
// it, so "656E00" gives 'en. A non-hex character fails, even when it is the lone last digit.
TEST(TextInterpreters, QuotedCharsBytes) {
  struct Case { const char* name; const char* value; std::string expected; };
  const Case cases[] = {
      {"bytes from 0x80 stay 8-bit", "E48A", "'\xE4\x8A'"},
      {"control characters are not filtered", "410941", "'A\tA'"},
      {"a last unpaired digit is a high digit", "656E6", "'en`'"},
      {"a single digit", "4", "'@'"},
      {"the text ends at a zero byte", "656E00", "'en"},
      {"a zero byte first", "0041", "'"},
  };
  for (const Case& c : cases) ExpectText(&TDPD::PlatformNameISO639LanguageCodeText, c.value, c.expected, c.name);
  ExpectFailure(&TDPD::CountryPrefixText, "44G5", "not hex");
  ExpectFailure(&TDPD::CountryPrefixText, "4445G", "a lone digit that is not hex");
}

// DVB text comes out as one decimal character reference per character inside the same quoted
// wrapping. The two network-name members leave out the quotes. "03C1" shows that the table byte is
// used: Greek alpha, 913.
TEST(TextInterpreters, DvbTextWrapping) {
  const Member members[] = {
      M(ServiceProviderNameText), M(ServiceNameText), M(DataBroadcastDescDataTextText),
      M(BouquetNameDescNameText), M(EventNameText), M(ShortEventText), M(ItemDescriptionText),
      M(ItemText), M(ExtendedEventDescriptorDataTextText), M(ComponentDescriptorDataTextText),
      M(MultilingualNetworkNameDescDataNetworkNameText), M(TextDescriptionText),
      M(MultilingualServiceNameDescDataServiceProviderNameText),
      M(MultilingualServiceNameDescDataServiceNameText), M(BouquetNameText),
  };
  for (const Member& m : members) {
    ExpectText(m.fn, "414243", "('&#65;&#66;&#67;')", m.name);
    ExpectText(m.fn, "", "('')", m.name);
  }
  for (const Member& m : {M(NetworkNameText), M(NetworkNameDataText)}) {
    ExpectText(m.fn, "414243", "(&#65;&#66;&#67;)", m.name);
    ExpectText(m.fn, "03C1", "(&#913;)", m.name);
    ExpectText(m.fn, "", "()", m.name);
  }
}

// Here line breaks and zero bytes are dropped, not written out. A surrogate pair joins into one
// reference. A lone surrogate, U+FFFF, or a byte the table does not define becomes 65533. A table
// that is not served gives empty quotes and still succeeds.
TEST(TextInterpreters, DvbTextCharacters) {
  struct Case { const char* name; const char* value; const char* expected; };
  const Case cases[] = {
      {"default table", "414243", "('&#65;&#66;&#67;')"},
      {"default table newline dropped", "418A42", "('&#65;&#66;')"},
      {"default table zero byte dropped", "410042", "('&#65;&#66;')"},
      {"default table 0x8A alone is a newline", "8A", "('')"},
      {"default table 0x80 is a control code", "80", "('')"},
      {"default table emphasis on and off", "8642696787205456", "('&#66;&#105;&#103;&#32;&#84;&#86;')"},
      {"8859-5 emphasis", "0186BF87", "('&#1055;')"},
      {"two-byte table emphasis", "11E0860041E087", "('&#65;')"},
      {"UTF-8 emphasis", "15EE828641EE8287", "('&#65;')"},
      {"8859-9", "05C7", "('&#199;')"},
      {"8859-7 Greek", "03CAE1EBE7ECDDF1E1", "('&#922;&#945;&#955;&#951;&#956;&#941;&#961;&#945;')"},
      {"two-byte table, control code dropped", "110041000A0042", "('&#65;&#66;')"},
      {"two-byte table newline code", "110041E08A0042", "('&#65;&#66;')"},
      {"GB 2312", "13D6D0CEC4", "('&#20013;&#25991;')"},
      {"UTF-8", "15C3A4", "('&#228;')"},
      {"UTF-8 beyond the BMP is one reference", "15F09F9880", "('&#128512;')"},
      {"two-byte surrogate pair is one reference", "11D83DDE00", "('&#128512;')"},
      {"lone surrogate", "11D83D0041", "('&#65533;&#65;')"},
      {"noncharacter U+FFFF", "11FFFF", "('&#65533;')"},
      {"undefined byte", "03AE", "('&#65533;')"},
      {"table not served", "1F41", "('')"},
      {"8859-12 not served", "0841", "('')"},
  };
  for (const Case& c : cases) ExpectText(&TDPD::ServiceNameText, c.value, c.expected, c.name);
  ExpectFailure(&TDPD::ServiceNameText, "41G2", "not hex");
}

// IPv4 prints each byte in decimal, joined by dots, with no length limit; an odd last digit is
// dropped. IPv6 prints upper-case groups of four hex digits joined by colons. A last group of two
// or three digits is padded with leading zeros (ABCDEF gives ABCD:00EF), and a single leftover
// digit is dropped. MAC prints each byte as two hex digits joined by colons.
TEST(TextInterpreters, Addresses) {
  struct Case { const char* name; Interpreter fn; const char* value; const char* expected; };
  const Case cases[] = {
      {"IPv4", &TDPD::SrcAddressText, "C0A80001", "192.168.0.1"},
      {"IPv4 one byte", &TDPD::SrcAddressText, "FF", "255"},
      {"IPv4 odd length", &TDPD::SrcAddressText, "C0A80", "192.168"},
      {"IPv4 longer than 32 bits", &TDPD::DstAddressText, "0102030405", "1.2.3.4.5"},
      {"IPv6", &TDPD::IPv6AddrPairIPv6AddrText, "20010DB8000000000000000000000001",
       "2001:0DB8:0000:0000:0000:0000:0000:0001"},
      {"IPv6 zeros", &TDPD::IPv6AddrMaskText, "00000000000000000000000000000000",
       "0000:0000:0000:0000:0000:0000:0000:0000"},
      {"IPv6 two digits left", &TDPD::IPv6AddrPairIPv6AddrText, "ABCDEF", "ABCD:00EF"},
      {"IPv6 three digits left", &TDPD::IPSrcAddressText, "ABCDEF1", "ABCD:0EF1"},
      {"IPv6 one digit left", &TDPD::IPDstAddressText, "ABCDE", "ABCD"},
      {"IPv6 two digits only", &TDPD::IPSrcAddressText, "AB", "00AB"},
      {"IPv6 lower case", &TDPD::IPSrcAddressText, "abcd", "ABCD"},
      {"MAC", &TDPD::MACAddrText, "001A2B3C4D5E", "00:1A:2B:3C:4D:5E"},
      {"MAC odd length", &TDPD::MACAddrText, "ABC", "AB"},
      {"MAC 16 bits", &TDPD::MpeMacAddress65Text, "ABCD", "AB:CD"},
  };
  for (const Case& c : cases) ExpectText(c.fn, c.value, c.expected, c.name);

  const Member ipv4[] = {M(SrcAddressText), M(DstAddressText), M(IPv4AddrPairIPv4AddrText),
                         M(IPv4AddrIPv4AddrText), M(IPv4SourceAddrText), M(IPv4DestAddrText),
                         M(TargetIPAddressDescDataIPv4AddrText)};
  const Member ipv6[] = {M(IPv6AddrPairIPv6AddrText), M(IPSrcAddressText), M(IPDstAddressText),
                         M(IPV6AddrIPv6AddrText), M(IPv6SourceAddrText), M(IPv6DestAddrText),
                         M(IPv6AddrMaskText)};
  const Member mac[] = {M(MpeMacAddress65Text), M(MACAddrLowText), M(MACAddrHighText),
                        M(MACAddrMaskText), M(MACAddrText)};
  // Every member in a family must give the same rendering for the same input.
  for (const Member& m : ipv4) ExpectText(m.fn, "0A000001", "10.0.0.1", m.name);
  for (const Member& m : ipv6) ExpectText(m.fn, "FF020000000000000000000000000001", "FF02:0000:0000:0000:0000:0000:0000:0001", m.name);
  for (const Member& m : mac) ExpectText(m.fn, "01005E000001", "01:00:5E:00:00:01", m.name);

  // No group to read, or a group that is not hex.
  for (const Member& m : {ipv4[0], ipv6[0], mac[4]}) {
    // An empty value or a lone digit leaves no complete byte to read, and any non-hex pair fails.
    // This is checked on one member of each family.
    ExpectFailure(m.fn, "", m.name);
    ExpectFailure(m.fn, "A", m.name);
    ExpectFailure(m.fn, "C0A8G001", m.name);
  }
}

// A successful call sets FMpeDatagramLength to FSectionLength minus 13, so 100 gives 87.
TEST(TextInterpreters, MpeMacAddressSetsTheDatagramLength) {
  TDPD d;
  d.FSectionLength = 100;
  d.FMpeDatagramLength = -5;
  std::string text;
  ASSERT_TRUE(d.MpeMacAddress65Text("FFFF", text));
  EXPECT_EQ(d.FMpeDatagramLength, 87);

  // With FSectionLength now 5, a recomputed length would be -8. The unchanged 87 therefore shows
  // that the failing calls did not touch it.
  d.FSectionLength = 5;
  EXPECT_FALSE(d.MpeMacAddress65Text("", text));
  EXPECT_FALSE(d.MpeMacAddress65Text("XY", text));
  EXPECT_EQ(d.FMpeDatagramLength, 87) << "a failed call keeps the length";

  // INT32_MIN minus 13 wraps around to INT32_MAX - 12.
  d.FSectionLength = INT32_MIN;
  ASSERT_TRUE(d.MpeMacAddress65Text("0000", text));
  EXPECT_EQ(d.FMpeDatagramLength, INT32_MAX - 12) << "wraps as 32-bit arithmetic";
}

}  // namespace
