/*
 * Tests where the settings file is looked for and how number separators are converted and
 * formatted. SettingsFilePath takes XDG_CONFIG_HOME when it is set, non-empty and absolute, and
 * otherwise HOME's .config folder. Pinned separators take precedence in GetNumberSeparators and
 * FormatGroupedInteger, and each test that pins them unpins them at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Locale.h"
#include "platform/SettingsPath.h"
#include "support/ScopedEnv.h"

namespace {

using testsupport::ScopedEnv;

TEST(SettingsPath, XdgConfigHomeWins) {
  ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/cfg");
  ScopedEnv home("HOME", "/home/someone");
  EXPECT_EQ(platform::SettingsFilePath(), "/tmp/cfg/zelk.ini");
}

TEST(SettingsPath, FallsBackToHomeConfig) {
  struct Case { const char* xdg; const char* home; const char* expected; };
  // An empty or relative XDG_CONFIG_HOME falls back to HOME, and a trailing slash on HOME does not
  // double the slash.
  const Case cases[] = {
      {nullptr, "/home/someone", "/home/someone/.config/zelk.ini"},
      {"", "/home/someone/", "/home/someone/.config/zelk.ini"},
      {"relative/dir", "/home/someone", "/home/someone/.config/zelk.ini"},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(platform::SettingsFilePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(Locale, SeparatorsToAnsi) {
  struct Case { const char* utf8; const char* expected; };
  // Both U+00A0 and U+202F become the single byte A0; a character with no one-byte form (U+2019),
  // empty text or a cut-off sequence (C3 alone) gives the fallback.
  const Case cases[] = {
      {".", "."}, {",", ","}, {"\xC2\xA0", "\xA0"}, {"\xE2\x80\xAF", "\xA0"},
      {"\xE2\x80\x99", "?"}, {"", "?"}, {"\xC3", "?"}, {"'", "'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::Utf8SeparatorToAnsi(c.utf8, "?"), c.expected) << c.utf8;
}

TEST(Locale, PinnedSeparatorsWin) {
  platform::PinNumberSeparators(",", ".");
  auto s = platform::GetNumberSeparators();
  EXPECT_EQ(s.DecimalAnsi, ",");
  EXPECT_EQ(s.ThousandsAnsi, ".");
  platform::UnpinNumberSeparators();
}

TEST(Locale, GroupedIntegers) {
  platform::PinNumberSeparators(",", "\xC2\xA0");
  struct Case { long long v; const char* expected; };
  // Digits are grouped in threes from the right with the pinned thousands separator, the sign
  // staying in front; INT64_MIN, which has no positive counterpart, is grouped in full.
  const Case cases[] = {
      {0, "0"}, {-1, "-1"}, {999, "999"}, {1000, "1\xC2\xA0" "000"},
      {40017246, "40\xC2\xA0" "017\xC2\xA0" "246"}, {-1234567, "-1\xC2\xA0" "234\xC2\xA0" "567"},
      {(-9223372036854775807LL - 1), "-9\xC2\xA0" "223\xC2\xA0" "372\xC2\xA0" "036\xC2\xA0" "854\xC2\xA0" "775\xC2\xA0" "808"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::FormatGroupedInteger(c.v), c.expected) << c.v;
  platform::UnpinNumberSeparators();
}

}  // namespace
