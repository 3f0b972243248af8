// The shared numeric and hex-text helpers: every layer relies on the same
// answers, so the edges that a caller's range checks depend on are pinned.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/HexText.h"
#include "platform/Numeric.h"

namespace {

// Wrap32 keeps the low 32 bits as a signed value. 3000000000 - 2^32 = -1294967296; 2^32 + 5 gives
// 5; INT64_MIN has all low bits zero and gives 0.
TEST(Wrap32, NarrowsWithTwosComplement) {
  struct Case { int64_t value; int32_t expected; };
  const Case cases[] = {
      {0, 0}, {-1, -1}, {INT32_MAX, INT32_MAX}, {int64_t{INT32_MAX} + 1, INT32_MIN},
      {int64_t{INT32_MIN} - 1, INT32_MAX}, {int64_t{3000000000}, -1294967296}, {(int64_t{1} << 32) + 5, 5}, {INT64_MIN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Wrap32(c.value), c.expected) << c.value;
}

// Exact halves go to the nearest even integer. Values at or beyond 2^63, and infinity, saturate at
// INT64_MAX, values at or below -2^63 give INT64_MIN, and NaN gives 0.
TEST(RoundHalfEven, HalvesToEvenAndRangeEdges) {
  struct Case { long double value; int64_t expected; const char* what; };
  const Case cases[] = {
      {0.5L, 0, "half to even zero"},
      {1.5L, 2, "half up to even"},
      {2.5L, 2, "half down to even"},
      {-2.5L, -2, "negative half to even"},
      {2.4999999999999999999L, 2, "below a half in long double precision"},
      {1e18L + 0.5L, 1000000000000000000, "half at 1e18, exact only in long double"},
      {9223372036854775808.0L, INT64_MAX, "2^63 saturates"},
      {-9223372036854775808.0L, INT64_MIN, "-2^63 is exact"},
      {-1e30L, INT64_MIN, "far below saturates"},
      {std::nanl(""), 0, "NaN"},
      {HUGE_VALL, INT64_MAX, "infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::RoundHalfEven(c.value), c.expected) << c.what;
}

// Only hex digits of either case are accepted, with any number of leading zeros and no sign, 0x
// prefix or blanks. A value above 0xFFFFFFFF fails, e.g. the nine digits "100000000". v starts at
// 7 to prove that a failure leaves it untouched.
TEST(HexText, ParsesWhatFitsIn32Bits) {
  struct Case { const char* text; bool ok; uint32_t value; };
  const Case cases[] = {
      {"0", true, 0}, {"fF", true, 0xFF}, {"000000000FFFFFFFF", true, 0xFFFFFFFF},
      {"100000000", false, 0}, {"", false, 0}, {"-1", false, 0}, {"+1", false, 0},
      {"0x1", false, 0}, {" 1", false, 0}, {"1 ", false, 0}, {"G", false, 0},
  };
  for (const Case& c : cases) {
    uint32_t v = 7;
    EXPECT_EQ(platform::ParseHex32(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : 7u) << c.text << ": unchanged on failure";
  }
  int32_t s = 0;
  // The signed form takes the same 32 bits as two's complement, so FFFFFFFF gives -1.
  ASSERT_TRUE(platform::ParseHex32Signed("FFFFFFFF", s));
  EXPECT_EQ(s, -1);
}

TEST(HexText, BytesAsUpperCaseDigits) {
  EXPECT_EQ(platform::BytesToHex(std::string("\x00\x0F\xA5\xFF", 4)), "000FA5FF");
  EXPECT_EQ(platform::BytesToHex(""), "");
  EXPECT_EQ(platform::ByteToHex(0xAB), "AB");
  EXPECT_EQ(platform::HexDigitValue('f'), 15);
  // A non-digit, including a byte above 0x7F, gives -1.
  EXPECT_EQ(platform::HexDigitValue('\xE9'), -1);
}

}  // namespace
