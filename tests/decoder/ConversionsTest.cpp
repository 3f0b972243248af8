// Bit, hex and text conversions of the decoder.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "decoder/DCU.h"

namespace {

// The test expects exactly two upper-case digits per byte, so a value below 16 keeps its leading
// zero (0x0F gives "0F").
TEST(ByteToHex, TwoUpperCaseDigits) {
  EXPECT_EQ(TDC::ByteToHex(0), "00");
  EXPECT_EQ(TDC::ByteToHex(0xAB), "AB");
  EXPECT_EQ(TDC::ByteToHex(0x0F), "0F");
  EXPECT_EQ(TDC::ByteToHex(255), "FF");
}

// The test expects the digits to be read as an unsigned 32-bit pattern and then taken as signed,
// so "FFFFFFFF" (4294967295) is -1. The limit is on the value, not the length: nine digits of
// "000000001" still pass.
TEST(HexToInt, ReadsTheBitPatternAsSigned32) {
  struct Case {
    const char* text;
    int32_t value;
    const char* proves;
  } cases[] = {
      {"FFFFFFFF", -1, "all ones is -1"},
      {"80000000", INT32_MIN, "the sign bit alone"},
      {"000000001", 1, "leading zeros do not count"},
      {"7fffffff", INT32_MAX, "lower-case digits"},
      {"0", 0, "a single digit"},
      {"000D", 13, "a value text"},
  };
  // Each row streams its reason into the failure message, so a failing row names itself.
  for (const auto& c : cases) EXPECT_EQ(TDC::HexToInt(c.text), c.value) << c.proves;
}

// The test expects each text to throw EConvertError: "100000000" is 2^32 and needs 33 bits, and
// the others are empty, hold a non-digit, a blank, a sign or a "0x" marker.
TEST(HexToInt, FailsOnBadText) {
  for (const char* bad : {"100000000", "", "12G4", " 12", "-1", "0x10"})
    EXPECT_THROW(TDC::HexToInt(bad), EConvertError) << '"' << bad << '"';
  // v starts at 7, so the test can show that a failed TryHexToInt returns false and leaves its
  // output untouched.
  int32_t v = 7;
  EXPECT_FALSE(TDC::TryHexToInt("100000000", v));
  EXPECT_EQ(v, 7);
}

// The test expects two zeros per byte (3 gives six), and a negative count gives an empty text, as
// zero does.
TEST(ZeroHex, TwoZerosPerByte) {
  EXPECT_EQ(TDC::ZeroHex(0), "");
  EXPECT_EQ(TDC::ZeroHex(3), "000000");
  EXPECT_EQ(TDC::ZeroHex(-2), "");
}

// The test expects every non-hex character to be dropped and the letter case kept. When an odd
// number of digits is left, one '0' is put in front, so "abc" becomes "0abc".
TEST(FilterHexDigits, KeepsDigitsAndPadsOddCounts) {
  EXPECT_EQ(TDC::FilterHexDigits("0 b0 1"), "0b01");
  EXPECT_EQ(TDC::FilterHexDigits("abc"), "0abc");
  EXPECT_EQ(TDC::FilterHexDigits("xyz"), "");
  EXPECT_EQ(TDC::FilterHexDigits(""), "");
  EXPECT_EQ(TDC::FilterHexDigits("00\r\nB0 11\t"), "00B011");
  // The literal is split in two because a \x escape takes all the hex digits that follow it, so
  // "\xE912" would be one escape.
  EXPECT_EQ(TDC::FilterHexDigits("\xC4\xE9" "12"), "12") << "bytes above 127 are no digits";
}

// The test expects order 1 to write each byte most significant bit first (B0 gives 10110000) and
// order 0 to reverse each byte (00001101). A lone digit "F" counts as the byte 0F, and blanks
// between bytes are skipped.
TEST(HexToBits, EightCharactersPerByteInEitherOrder) {
  EXPECT_EQ(TDC::HexToBits("B0", 1), "10110000");
  EXPECT_EQ(TDC::HexToBits("B0", 0), "00001101");
  EXPECT_EQ(TDC::HexToBits("F", 1), "00001111");
  EXPECT_EQ(TDC::HexToBits("b0", 1), "10110000");
  EXPECT_EQ(TDC::HexToBits("01 80", 1), "0000000110000000");
  EXPECT_EQ(TDC::HexToBits("", 1), "");
}

// The test expects more than 32 bits to give 0, not a truncated value. Characters other than bits
// are skipped, so "1x1" is 3. With order 0 the first character is the lowest bit, so "100" is 1
// rather than 4.
TEST(BitsToInt, ReadsInBitOrderAndSkipsOtherCharacters) {
  EXPECT_EQ(TDC::BitsToInt(std::string(33, '1'), 1), 0u);
  EXPECT_EQ(TDC::BitsToInt(std::string(32, '1'), 1), 0xFFFFFFFFu);
  EXPECT_EQ(TDC::BitsToInt("1x1", 1), 3u);
  EXPECT_EQ(TDC::BitsToInt("100", 1), 4u);
  EXPECT_EQ(TDC::BitsToInt("100", 0), 1u);
  EXPECT_EQ(TDC::BitsToInt("", 1), 0u);
}

// The test expects the bits to be right-aligned and padded to whole bytes, two digits per byte.
// The 13 bits of 4096 need two bytes and give "1000", and 40 bits give five bytes, or ten digits.
TEST(BitsToHex, MostSignificantBitFirstBigEndian) {
  struct Case {
    std::string bits;
    int64_t pos;
    const char* hex;
    const char* proves;
  } cases[] = {
      {"1000000000000", 1, "1000", "a 13-bit 4096"},
      {"000000001101", 5, "000D", "a 12-bit 13 is right-aligned"},
      {"1", 1, "01", "one bit"},
      {"11", 3, "03", "two bits"},
      {std::string(40, '1'), 1, "FFFFFFFFFF", "40 bits give 10 digits"},
      {"", 1, "", "no bits"},
  };
  // Every row is read big-endian, as an integer, most significant bit first; only the position
  // differs between rows.
  for (const auto& c : cases) EXPECT_EQ(TDC::BitsToHex(c.bits, true, ftInteger, 1, c.pos), c.hex) << c.proves;
}

// The test expects the byte order to be reversed only for integers and ID constants; binary and
// structure values keep it. The five bytes of 1122334455 are also kept, since that is more than
// eight digits.
TEST(BitsToHex, LittleEndianNumbersAreByteReversed) {
  // 16 bits 0x1234 read most significant bit first, stored little-endian.
  const std::string bits = TDC::HexToBits("1234", 1);
  EXPECT_EQ(TDC::BitsToHex(bits, false, ftInteger, 1, 1), "3412");
  EXPECT_EQ(TDC::BitsToHex(bits, false, ftIdConstant, 1, 1), "3412");
  EXPECT_EQ(TDC::BitsToHex(bits, false, ftBinary, 1, 1), "1234") << "binary values are never reversed";
  EXPECT_EQ(TDC::BitsToHex(bits, false, ftStructure, 1, 1), "1234");
  const std::string wide = TDC::HexToBits("1122334455", 1);
  EXPECT_EQ(TDC::BitsToHex(wide, false, ftInteger, 1, 1), "1122334455") << "more than 8 digits stay";
}

// The test expects order 0 to round-trip: HexToBits with order 0 and then BitsToHex with order 0
// give back the same byte.
TEST(BitsToHex, LeastSignificantBitFirst) {
  // A byte read least significant bit first comes back as the same byte.
  EXPECT_EQ(TDC::BitsToHex(TDC::HexToBits("B4", 0), true, ftInteger, 0, 1), "B4");
  // Four low bits of 0xB4 (0100 in LSB-first reading) are 4.
  EXPECT_EQ(TDC::BitsToHex("0010", true, ftInteger, 0, 1), "04");
  // Little-endian, order 0, short: padded to a byte, then one byte.
  EXPECT_EQ(TDC::BitsToHex("101", false, ftInteger, 0, 1), "05");
}

// In both Msb results the output is 16 characters, two whole bytes holding four padding zeros,
// even where Lsb gives back its input unchanged.
TEST(RegroupBits, ReorderTheSegmentsOfAFieldThatCrossesABoundary) {
  // Letters stand for bits so that the moves can be followed. 12 bits from
  // bit 2 of a byte: byte segments "abcdef" and "ghijkl", each reversed.
  // Lsb then reverses groups of 12 mod 8 = 4 and 8 bits.
  EXPECT_EQ(TDC::RegroupBitsLsb("abcdefghijkl", 12, 2), "cdefghijklab");
  // Msb pads the reversed segments to whole bytes and reverses each byte.
  EXPECT_EQ(TDC::RegroupBitsMsb("abcdefghijkl", 12, 2), "klabcdef0000ghij");
  // Where the groups fall on the segments, Lsb gives the bits back.
  EXPECT_EQ(TDC::RegroupBitsLsb("abcdefghijkl", 12, 4), "abcdefghijkl");
  EXPECT_EQ(TDC::RegroupBitsMsb("abcdefghijkl", 12, 4), "ijklabcd0000efgh");
}

// The test expects every character other than a letter or a digit to become a decimal reference. A
// reference that is already well formed and names a valid XML character passes. Any other
// reference gets its ampersand escaped as &#38;. The surrogate pair combines as (55357-55296)*1024
// + (56832-56320) + 65536 = 128512.
TEST(EscapeXml, KeepsLettersDigitsAndReferences) {
  struct Case {
    std::string in;
    std::string out;
    const char* proves;
  } cases[] = {
      {"(13)", "&#40;13&#41;", "parentheses become references"},
      {"A&B", "A&#38;B", "a lone ampersand is escaped"},
      {"&#8364;", "&#8364;", "an interpreter's reference passes"},
      {"a\tb", "a&#32;b", "a control character becomes a blank"},
      {"NIT PID", "NIT&#32;PID", "a blank"},
      {"\xB0", "&#176;", "a byte above 127 by its code"},
      {"#;", "#;", "hash and semicolon are copied"},
      {"&#233;x", "&#233;x", "a reference followed by text"},
      {"&#x41;", "&#x41;", "a hexadecimal reference passes"},
      {"&#", "&#38;#", "an incomplete reference is escaped"},
      {"&#12", "&#38;#12", "a reference without its semicolon"},
      {"&#;", "&#38;#;", "a reference without digits"},
      {"&#0;", "&#38;#0;", "a reference to NUL is no character"},
      {"&#1;", "&#38;#1;", "a control character reference"},
      {"&#10;", "&#10;", "a line feed reference is allowed"},
      {"&#65534;", "&#38;#65534;", "U+FFFE is no XML character"},
      {"&#1114112;", "&#38;#1114112;", "beyond U+10FFFF"},
      {"&#99999999999999999999;", "&#38;#99999999999999999999;", "a number too long for any integer"},
      {"&#128512;", "&#128512;", "a supplementary character as one reference"},
      {"&#55357;&#56832;", "&#128512;", "two surrogate halves become one reference"},
      {"&#55357;", "&#38;#55357;", "a lone high surrogate is escaped"},
      {"&#56832;", "&#38;#56832;", "a lone low surrogate is escaped"},
      {"&#55357;x", "&#38;#55357;x", "a high surrogate without its low half"},
      {"&#X41;", "&#38;#X41;", "XML writes the hex marker as lower-case x"},
      {"&amp;", "&#38;amp;", "named entities are not references here"},
  };
  // The input is printed with each failure because a row can hold only the character under test.
  for (const auto& c : cases) EXPECT_EQ(TDC::EscapeXml(c.in), c.out) << c.proves;
}

// Byte 0 is left out of the input, and the test expects every other byte value to come out as
// ASCII below 128.
TEST(EscapeXml, ResultIsSevenBit) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  for (unsigned char c : TDC::EscapeXml(all)) EXPECT_LT(c, 128);
}

// Unlike EscapeXml, the test expects CR and LF to pass while a tab becomes a blank reference. The
// characters '#' and ';' are escaped too, so no reference in the input survives, but double quotes
// are kept.
TEST(EscapeHelpText, KeepsLineBreaksButNotBlanks) {
  EXPECT_EQ(TDC::EscapeHelpText("a b\r\nc"), "a&#32;b\r\nc");
  EXPECT_EQ(TDC::EscapeHelpText("&#;"), "&#38;&#35;&#59;");
  EXPECT_EQ(TDC::EscapeHelpText("say \"x\""), "say&#32;\"x\"");
  EXPECT_EQ(TDC::EscapeHelpText("\t"), "&#32;");
  EXPECT_EQ(TDC::EscapeHelpText("(PAT)"), "&#40;PAT&#41;");
}

// The test expects every character other than an ASCII letter, digit, '-', '.' or '_' to become
// one '_'; in "DTS [14..0]" that is the blank and both brackets. A name that starts with a digit,
// '-' or '.' gets a '_' in front.
TEST(MakeElementName, SanitisesByAsciiRules) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"modulation system", "modulation_system"},
      {"IP/MAC_generic_stream_location_Desc", "IP_MAC_generic_stream_location_Desc"},
      {"DTS [14..0]", "DTS__14..0_"},
      {"DVB-SI_Message", "DVB-SI_Message"},
      {"2bit_entry_CLUT_flag", "_2bit_entry_CLUT_flag"},
      {"code rate", "code_rate"},
      {"guard interval", "guard_interval"},
      {"SISO/MISO", "SISO_MISO"},
      {"", ""},
      {"caf\xE9", "caf_"},
      {"-x", "_-x"},
      {".x", "_.x"},
  };
  for (const auto& c : cases) EXPECT_EQ(TDC::MakeElementName(c.in), c.out) << c.in;
}

// The checks run only if one of the two locales can be set; if neither is installed, nothing is
// checked.
TEST(MakeElementName, IgnoresTheLocale) {
  // Under a Latin-1 locale isalpha() would call 0xE9 a letter.
  const char* old = std::setlocale(LC_CTYPE, nullptr);
  // setlocale's returned text may be overwritten by the next call, so it is copied before the
  // locale is switched.
  const std::string saved = old ? old : "C";
  if (std::setlocale(LC_CTYPE, "de_DE.ISO-8859-1") || std::setlocale(LC_CTYPE, "C.UTF-8")) {
    EXPECT_EQ(TDC::MakeElementName("caf\xE9"), "caf_");
    EXPECT_EQ(TDC::EscapeXml("\xE9"), "&#233;");
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

// The test expects hex digits, blanks and line breaks to stay as they are. Markup characters and
// 0x7F and above become references by their code, while control characters below 32 become a blank
// reference.
TEST(EscapeInputText, CleanHexStaysAndEverythingElseIsSafe) {
  EXPECT_EQ(TDC::EscapeInputText("00B0110001C1"), "00B0110001C1");
  EXPECT_EQ(TDC::EscapeInputText("00 b0\r\n11"), "00 b0\r\n11");
  EXPECT_EQ(TDC::EscapeInputText("<a&b>"), "&#60;a&#38;b&#62;");
  EXPECT_EQ(TDC::EscapeInputText(std::string("\x01\x7F\xFF", 3)), "&#32;&#127;&#255;");
  // The length 1 is needed, or the NUL would end the literal and the string would be empty.
  EXPECT_EQ(TDC::EscapeInputText(std::string("\0", 1)), "&#32;");
}

// Each bit order value indexes its letter: 0 gives "O", 1 gives "B" and 2 gives "?".
TEST(BitOrderLetters, IndexedByOrder) {
  EXPECT_STREQ(BitOrderLetters[0], "O");
  EXPECT_STREQ(BitOrderLetters[1], "B");
  EXPECT_STREQ(BitOrderLetters[2], "?");
}

}  // namespace
