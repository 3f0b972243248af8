/*
 * Checks the TDPD text helpers with tables of cases: digit padding and grouping, Modified Julian
 * Date conversion, Hamming decoding of byte pairs, DVB newline replacement, code-page conversion
 * and DVB character-table decoding. Each test loops over its cases, calls one helper through TDPD,
 * and streams the case name or input into the failure message so a failing row can be found. The
 * Hamming tests share kCodeBytes and LowNibbleOf. The DVB decoding tests give the output a
 * starting value so they can show that the helper replaces it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "protocol/ProtocolData.h"

namespace {

// PadTwoDigits puts a '0' in front of text shorter than two characters and leaves longer text
// alone. So "7" gives "07" and an empty string gives "0". A sign is not treated specially, so "-1"
// stays as it is.
TEST(TextHelpers, PadTwoDigits) {
  struct Case { const char* in; const char* expected; };
  const Case cases[] = {{"7", "07"}, {"12", "12"}, {"", "0"}, {"-1", "-1"}, {"123", "123"}};
  for (const Case& c : cases) EXPECT_EQ(TDPD::PadTwoDigits(c.in), c.expected) << c.in;
}

// GroupDigits first fills the text with leading zeros up to minLen. It then puts the separator
// every group characters, counting from the right. A group of zero or less turns grouping off.
// Example: "275000" with minLen 8 becomes "00275000", which splits into 00,275,000. In "1234567"
// only one digit is left for the leading group, giving 1.234.567.
TEST(TextHelpers, GroupDigits) {
  struct Case { const char* name; const char* in; int minLen; int group; char sep; const char* expected; };
  const Case cases[] = {
      {"full groups", "123456", 0, 3, '.', "123.456"},
      {"short first group", "1234567", 0, 3, '.', "1.234.567"},
      {"two-digit first group", "12345678", 0, 3, '.', "12.345.678"},
      {"one group", "0", 0, 3, '.', "0"},
      {"exactly one group", "123", 0, 3, '.', "123"},
      {"filled to MinLen", "275000", 8, 3, ',', "00,275,000"},
      {"MinLen shorter than text", "123456", 2, 3, '.', "123.456"},
      {"no grouping", "1234", 6, 0, '.', "001234"},
      {"negative group", "1234", 0, -2, '.', "1234"},
      {"groups of four", "03120000", 0, 4, '.', "0312.0000"},
      {"empty text filled", "", 2, 1, '.', "0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(TDPD::GroupDigits(c.in, c.minLen, c.group, c.sep), c.expected) << c.name;
}

// FormatGroupedNumber groups without adding zeros. Leading zeros already in the input are kept,
// and an empty input stays empty rather than becoming "0".
TEST(TextHelpers, FormatGroupedNumber) {
  struct Case { const char* in; int group; const char* expected; };
  const Case cases[] = {{"", 3, ""}, {"474000000", 3, "474.000.000"}, {"03120000", 4, "0312.0000"},
                        {"00275000", 3, "00.275.000"}, {"90", 3, "90"}};
  for (const Case& c : cases) EXPECT_EQ(TDPD::FormatGroupedNumber(c.in, c.group, '.'), c.expected) << c.in;
}

// The hex is read as a 32-bit value and turned into year/month/day with no range check. The rows
// outside the range pin what the formula gives there, such as 1900/02/31 and a negative month for
// MJD 0. Empty input, a non-hex digit or more than eight digits all give an empty string.
// "FFFFFFFF" is read as signed, so it lands one day before MJD 0.
TEST(TextHelpers, MjdToDateText) {
  struct Case { const char* name; const char* hex; const char* expected; };
  const Case cases[] = {
      {"Annex C example", "B0A2", "1982/09/06"},
      {"an ordinary date", "C079", "1993/10/13"},
      {"turn of the century", "C958", "2000/01/01"},
      {"largest 16-bit MJD", "FFFF", "2038/04/22"},
      {"first day of the formula's range", "3AE7", "1900/03/01"},
      {"last day of the formula's range", "1583F", "2100/02/28"},
      {"day before the range: no check", "3AE6", "1900/02/31"},
      {"day after the range: no check", "15840", "2100/02/29"},
      {"MJD 0", "0000", "1859/-1/19"},
      {"read as signed 32 bits", "FFFFFFFF", "1859/-1/18"},
      {"largest 32-bit MJD", "7FFFFFFF", "5881348/09/03"},
      {"smallest 32-bit MJD", "80000000", "-5877631/02/02"},
      {"empty", "", ""},
      {"not hex", "C0G9", ""},
      {"more than 32 bits", "100000000", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TDPD::MjdToDateText(c.hex), c.expected) << c.name;
}

// The sixteen error-free code bytes of ETS 300 706, by data nibble.
constexpr uint8_t kCodeBytes[16] = {0x15, 0x02, 0x49, 0x5E, 0x64, 0x73, 0x38, 0x2F,
                                    0xD0, 0xC7, 0x8C, 0x9B, 0xA1, 0xB6, 0xFD, 0xEA};

// Pairs the code byte with kCodeBytes[0] and keeps only the low nibble of the result. That nibble
// comes from the first byte alone, so this decodes one byte on its own.
uint8_t LowNibbleOf(uint8_t codeByte) {
  const uint8_t p[2] = {codeByte, kCodeBytes[0]};
  return TDPD::HammingByte(p) & 0x0F;
}

// The low nibble of the result comes from the first byte and the high nibble from the second. For
// example, 0x15 and 0x02 decode to 0 and 1, giving 0x10; swapped, they give 0x01. A byte with two
// flipped bits decodes to 0xF in its nibble, while the other nibble still decodes.
TEST(TextHelpers, HammingByteOrderAndUncorrectableBytes) {
  struct Case { const char* name; uint8_t first; uint8_t second; uint8_t expected; };
  const Case cases[] = {
      {"first byte is the low nibble", 0x15, 0x02, 0x10},
      {"second byte is the high nibble", 0x02, 0x15, 0x01},
      {"teletext address 8C A1", 0x8C, 0xA1, 0xCA},
      {"one wrong bit in each byte", 0x15 ^ 0x80, 0x02 ^ 0x01, 0x10},
      {"two wrong bits in the first byte", 0x15 ^ 0x03, 0x02, 0x1F},
      {"two wrong bits in the second byte", 0x02, 0x15 ^ 0x81, 0xF1},
  };
  for (const Case& c : cases) {
    const uint8_t p[2] = {c.first, c.second};
    EXPECT_EQ(TDPD::HammingByte(p), c.expected) << c.name;
  }
}

// Covers all sixteen code bytes. Each one decodes to its own index, each of its 8 single-bit flips
// decodes to the same index, and each of its 28 two-bit flips gives 0x0F.
TEST(TextHelpers, HammingByteCorrectsEverySingleErrorAndFlagsEveryDoubleError) {
  for (int nibble = 0; nibble < 16; ++nibble) {
    const uint8_t code = kCodeBytes[nibble];
    EXPECT_EQ(LowNibbleOf(code), nibble);
    for (int bit = 0; bit < 8; ++bit) {
      EXPECT_EQ(LowNibbleOf(code ^ (1 << bit)), nibble) << "code " << int(code) << " bit " << bit;
      for (int other = bit + 1; other < 8; ++other)
        EXPECT_EQ(LowNibbleOf(code ^ (1 << bit) ^ (1 << other)), 0x0F)
            << "code " << int(code) << " bits " << bit << "," << other;
    }
  }
}

// Each 0x8A byte becomes CR LF and every other byte is copied, including NUL. This is why the last
// case builds its strings with explicit lengths.
TEST(TextHelpers, ReplaceDvbNewlines) {
  struct Case { std::string in; std::string expected; };
  const Case cases[] = {
      {"a\x8A" "b\x8A", "a\r\nb\r\n"},
      {"plain", "plain"},
      {"", ""},
      {std::string("\x8A\0\x8A", 3), std::string("\r\n\0\r\n", 5)},
  };
  for (const Case& c : cases) EXPECT_EQ(TDPD::ReplaceDvbNewlines(c.in), c.expected);
}

// The code page decides the mapping, so 0x80 is the euro sign under 1252 and 0xC1 is Greek capital
// alpha under 28597. The 28602 call pins an empty result.
TEST(TextHelpers, AnsiToWideUsesTheGivenCodePage) {
  EXPECT_EQ(TDPD::AnsiToWide("\x80\xE4", 1252), u"€ä");
  EXPECT_EQ(TDPD::AnsiToWide("\xC1", 28597), u"Α");
  EXPECT_EQ(TDPD::AnsiToWide("abc", 28602), u"");
}

// The first decoded byte picks the table. 0x01-0x07 and 0x0B are single-byte tables. 0x10 reads
// the table number from the next two bytes, and only a second byte of 0 is accepted. 0x11-0x14 are
// two-byte forms and 0x15 is UTF-8. Bytes such as 0x41 or 0x80 are ordinary text in the default
// table. Tables that are not served, and 0x00, give empty text but the call still returns true. An
// unpaired byte in a two-byte table is dropped, and so is a lone hex digit at the end.
TEST(TextHelpers, DecodeDvbTextChoosesTheCharacterTable) {
  struct Case { const char* name; const char* hex; std::u16string expected; };
  const Case cases[] = {
      {"default table", "414243", u"ABC"},
      {"default table: 0x80 is a control code, not the euro sign", "80E4", u"ä"},
      {"default table newline", "418A42", u"A\r\nB"},
      {"table byte alone", "05", u""},
      {"8859-9 by first byte", "0541", u"A"},
      {"8859-5 Cyrillic", "01BFE0D8D2D5E2", u"Привет"},
      {"8859-6 Arabic", "02E5D1CDC8C7", u"مرحبا"},
      {"8859-7 Greek", "03CAE1EBE7ECDDF1E1", u"Καλημέρα"},
      {"8859-8 Hebrew", "04F9ECE5ED", u"שלום"},
      {"8859-9 Turkish", "05DD7374616E62756C20F0FE", u"İstanbul ğş"},
      {"8859-11 Thai", "07C0D2C9D2", u"ภาษา"},
      {"8859-15 euro", "0BA4", u"€"},
      {"newline in a single-byte table", "03C18AC2", u"Α\r\nΒ"},
      {"0x08 names 8859-12, which does not exist", "0841", u""},
      {"8859-1 by three bytes", "10000141", u"A"},
      {"8859-2 by three bytes", "100002A3F364BC", u"Łódź"},
      {"three-byte form without characters", "100001", u""},
      {"three-byte form naming table 0", "10000041", u""},
      {"three-byte form with second byte not 0", "10010141", u""},
      {"three-byte form naming 8859-12", "10000C41", u""},
      {"two-byte table", "1100410042", u"AB"},
      {"two-byte table newline code", "110041E08A0042", u"A\nB"},
      {"two-byte newline alone", "11E08A", u"\n"},
      {"two-byte table drops an unpaired byte", "11004142", u"A"},
      {"two-byte table 0x12", "12AC00", u"\uAC00"},
      {"two-byte table 0x14", "144E2D", u"中"},
      {"GB 2312", "13D6D0CEC4", u"中文"},
      {"UTF-8", "15C3A4", u"ä"},
      {"UTF-8 beyond the BMP", "15F09F9880", u"😀"},
      {"UTF-8 keeps the DVB newline byte", "15418A", u"A\uFFFD"},
      {"table byte not served", "1F41", u""},
      {"table byte 0x00", "0041", u""},
      {"empty", "", u""},
      {"single digit", "4", u""},
      {"digit left over after the last pair", "41424", u"AB"},
  };
  for (const Case& c : cases) {
    // Starts non-empty so that every row, including the empty results, shows that the output is
    // replaced and not added to.
    std::u16string w = u"stale";
    EXPECT_TRUE(TDPD::DecodeDvbText(c.hex, w)) << c.name;
    EXPECT_EQ(w, c.expected) << c.name;
  }
}

// EN 300 468 Annex A: 0x80-0x9F are control codes in the single-byte tables,
// 0xE080-0xE09F in the two-byte tables and UTF-8. Only the line break shows.
TEST(TextHelpers, DecodeDvbTextLeavesOutControlCodes) {
  // The newline code 0x8A becomes CR LF in the single-byte tables and UTF-8, but a bare LF in the
  // two-byte tables. The neighbours 0xE07F and 0xE0A0 are kept as characters.
  struct Case { const char* name; const char* hex; std::u16string expected; };
  const Case cases[] = {
      {"default table emphasis", "8642696787205456", u"Big TV"},
      {"default table emphasis around a newline", "41868A8742", u"A\r\nB"},
      {"8859-5 emphasis", "0186BF87D0", u"Па"},
      {"8859-7 newline between control codes", "03C1898A9FC2", u"Α\r\nΒ"},
      {"8859-1 by three bytes", "1000018641879F", u"A"},
      {"two-byte table emphasis", "11E0860041E087", u"A"},
      {"two-byte table first and last control code", "11E0800041E09F0042", u"AB"},
      {"two-byte table newline stays LF", "11E086E08AE087", u"\n"},
      {"two-byte table codes beside the range", "11E07FE0A0", u"\uE07F\uE0A0"},
      {"two-byte table 0x12", "12E086AC00E087", u"\uAC00"},
      {"two-byte table 0x14", "14E0864E2DE087", u"中"},
      {"UTF-8 emphasis", "15EE828641EE8287", u"A"},
      {"UTF-8 newline code", "1541EE828A42", u"A\r\nB"},
      {"UTF-8 codes beside the range", "15EE81BFEE82A0", u"\uE07F\uE0A0"},
      {"GB 2312 unchanged", "13D6D0CEC4", u"中文"},
  };
  for (const Case& c : cases) {
    std::u16string w;
    EXPECT_TRUE(TDPD::DecodeDvbText(c.hex, w)) << c.name;
    EXPECT_EQ(w, c.expected) << c.name;
  }

  // Every control code in every kind of single-byte table.
  struct Table { const char* name; const char* prefix; };
  // Puts each code from 0x80 to 0x9F between 'A' and 'B' for the default table, a one-byte prefix
  // and the three-byte prefix. For example, prefix "05" and code 0x86 give "05418642".
  const Table tables[] = {{"default", ""}, {"8859-9 by first byte", "05"}, {"8859-2 by three bytes", "100002"}};
  for (const Table& t : tables) {
    for (int code = 0x80; code <= 0x9F; ++code) {
      char hex[32];
      std::snprintf(hex, sizeof hex, "%s41%02X42", t.prefix, code);
      std::u16string w;
      EXPECT_TRUE(TDPD::DecodeDvbText(hex, w));
      EXPECT_EQ(w, code == 0x8A ? u"A\r\nB" : u"AB") << t.name << " " << code;
    }
  }
}

// A pair with any non-hex character, including a space, makes the call return false. This holds
// whether the bad pair is the table byte, inside the three-byte prefix, or in the text.
TEST(TextHelpers, DecodeDvbTextFailsOnPairsThatAreNotHex) {
  for (const char* hex : {"4G", "05ZZ", "1000XX41", "41 42"}) {
    std::u16string w;
    EXPECT_FALSE(TDPD::DecodeDvbText(hex, w)) << hex;
  }
}

}  // namespace
