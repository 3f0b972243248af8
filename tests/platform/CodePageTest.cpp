/*
 * Checks platform::DecodeCodePage, which turns bytes in a numbered code page into UTF-16 text. The
 * tests cover real text in each listed code page and U+FFFD for bytes or sequences that a table or
 * UTF-8 leaves undefined. They also check that unserved code pages return false with an emptied
 * output, and that threads decoding the same code page for the first time at once all get the same
 * result. Every case starts from a non-empty output, so a decoder that appends instead of
 * replacing fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/CodePage.h"

namespace {

struct Case {
  const char* name;
  int codePage;
  std::string bytes;
  std::u16string expected;
};

// out starts as "stale", so matching the expected text proves the output is replaced rather than
// appended to, and the empty-input case proves it is cleared.
void ExpectDecodes(const Case& c) {
  std::u16string out = u"stale";
  EXPECT_TRUE(platform::DecodeCodePage(c.codePage, c.bytes, out)) << c.name;
  EXPECT_EQ(out, c.expected) << c.name;
}

TEST(CodePage, RealTextInEveryServedTable) {
  // Literals such as "Stra\xDF" "e" are split because a hex escape would otherwise take the
  // following hex digits (here e) into itself.
  const Case cases[] = {
      {"Windows-1252 accents and C1 letters", 1252, "\xE4\x80\x8A\x9F", u"ä€ŠŸ"},
      {"Latin-1", 28591, "Stra\xDF" "e", u"Straße"},
      {"Latin-2", 28592, "\xA3\xF3" "d\xBC", u"Łódź"},
      {"Latin-3", 28593, "\xA1", u"Ħ"},
      {"Latin-4", 28594, "\xB3", u"ŗ"},
      {"Cyrillic", 28595, "\xBF\xE0\xD8\xD2\xD5\xE2", u"Привет"},
      {"Arabic", 28596, "\xE5\xD1\xCD\xC8\xC7", u"مرحبا"},
      {"Greek", 28597, "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1", u"Καλημέρα"},
      {"Hebrew", 28598, "\xF9\xEC\xE5\xED", u"שלום"},
      {"Turkish", 28599, "\xDDstanbul \xF0\xFE", u"İstanbul ğş"},
      {"Thai", 28601, "\xC0\xD2\xC9\xD2", u"ภาษา"},
      {"Baltic", 28603, "\xC0\xFE", u"Ąž"},
      {"Celtic", 28604, "\xD0", u"Ŵ"},
      {"Latin-9 euro", 28605, "\xA4", u"€"},
      {"GB 2312", 20936, "\xD6\xD0\xCE\xC4", u"中文"},
      {"UTF-8 with a character beyond the BMP", 65001, "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", u"ä€😀"},
      {"empty input", 28597, "", u""},
  };
  for (const Case& c : cases) ExpectDecodes(c);
}

TEST(CodePage, UndefinedBytesBecomeReplacementCharacters) {
  // Overlong, surrogate and above-U+10FFFF sequences give one U+FFFD per byte, while a cut-off
  // sequence gives a single one for its whole prefix; e.g. "\xE2\x82" then "a" gives one
  // replacement, then a.
  const Case cases[] = {
      {"Windows-1252 0x81 0x8D 0x8F 0x90 0x9D", 1252, "a\x81\x8D\x8F\x90\x9D" "b", u"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb"},
      {"Greek 0xAE 0xD2 0xFF", 28597, "\xAE\xD2\xFF" "a", u"\uFFFD\uFFFD\uFFFDa"},
      {"Arabic 0xA1", 28596, "\xA1\xC7", u"\uFFFDا"},
      {"Hebrew 0xA1", 28598, "\xA1\xF9", u"\uFFFDש"},
      {"Thai 0xDB", 28601, "\xDB", u"\uFFFD"},
      {"GB 2312 byte no table holds", 20936, "A\xFF" "B", u"A\uFFFDB"},
      {"GB 2312 character cut off", 20936, "\xD6\xD0\xCE", u"中\uFFFD"},
      {"UTF-8 cut off", 65001, "a\xE2\x82", u"a\uFFFD"},
      {"UTF-8 cut off before ASCII", 65001, "\xE2\x82" "a", u"\uFFFDa"},
      {"UTF-8 overlong", 65001, "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"UTF-8 encoded surrogate", 65001, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"UTF-8 above U+10FFFF", 65001, "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"UTF-8 stray continuation", 65001, "\x80" "a", u"\uFFFDa"},
  };
  for (const Case& c : cases) ExpectDecodes(c);
}

TEST(CodePage, UnservedCodePagesGiveNothing) {
  // 28602 would be ISO/IEC 8859-12, which does not exist.
  for (int codePage : {28602, 28590, 28606, 437, 0, -1}) {
    // The output is emptied even when the call returns false.
    std::u16string out = u"stale";
    EXPECT_FALSE(platform::DecodeCodePage(codePage, "abc", out)) << codePage;
    EXPECT_TRUE(out.empty()) << codePage;
  }
}

TEST(CodePage, TableBuiltOnceForConcurrentFirstUse) {
  // No other test uses 8859-10, so the threads race to build its table.
  std::vector<std::u16string> results(8);
  // Each thread writes only its own element of results, which is sized before the threads start so
  // it never reallocates under them; all threads are joined before any result is checked.
  std::vector<std::thread> threads;
  for (auto& result : results)
    threads.emplace_back([&result] { platform::DecodeCodePage(28600, "A\xAB\xFF", result); });
  for (auto& t : threads) t.join();
  for (const auto& result : results) EXPECT_EQ(result, u"AŦĸ");
}

}  // namespace
