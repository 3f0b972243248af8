/*
 * Reads the locale's decimal and thousands separators into a private locale object and caches them
 * under a mutex. Pinned separators override that cached value. UTF-8 texts are also given
 * Windows-1252 forms, and integers are grouped with the thousands separator.
 */
#include "platform/Locale.h"

#include <langinfo.h>
#include <locale.h>

#include <mutex>
#include <optional>

namespace platform {
namespace {

// Guards both g_pinned and g_user; g_user is read once, on the first unpinned call, and never
// refreshed.
std::mutex g_lock;
std::optional<NumberSeparators> g_pinned;
std::optional<NumberSeparators> g_user;

// Decodes the first UTF-8 sequence of s; -1 when s is empty or malformed.
long FirstCodePoint(const std::string& s, size_t& used) {
  used = 0;
  if (s.empty()) return -1;
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(0);
  // The lead byte's high bits give the count of continuation bytes, for example 0xC3 >> 5 == 6
  // gives one.
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || s.size() < static_cast<size_t>(extra) + 1) return -1;
  // Keeps the lead byte's payload bits: "é" is C3 A9, so (0x03 << 6) | 0x29 = 0xE9.
  long cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((b(i) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  used = static_cast<size_t>(extra) + 1;
  return cp;
}

NumberSeparators Make(const std::string& decimalUtf8, const std::string& thousandsUtf8) {
  NumberSeparators s;
  // An empty thousands separator stays empty in UTF-8, and its Windows-1252 form falls back to
  // ",".
  s.DecimalUtf8 = decimalUtf8.empty() ? "." : decimalUtf8;
  s.ThousandsUtf8 = thousandsUtf8;
  s.DecimalAnsi = Utf8SeparatorToAnsi(s.DecimalUtf8, ".");
  s.ThousandsAnsi = Utf8SeparatorToAnsi(s.ThousandsUtf8, ",");
  return s;
}

NumberSeparators ReadUser() {
  // The "" name takes LC_NUMERIC from the environment into a separate object, so the process
  // locale stays as it is.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return Make(".", ",");
  std::string dec = nl_langinfo_l(RADIXCHAR, loc);
  std::string thou = nl_langinfo_l(THOUSEP, loc);
  freelocale(loc);
  // The C locale has no thousands separator; keep the usual one then.
  if (thou.empty()) thou.assign(1, dec == "," ? '.' : ',');
  return Make(dec, thou);
}

}  // namespace

std::string Utf8SeparatorToAnsi(const std::string& utf8, const std::string& fallback) {
  size_t used = 0;
  long cp = FirstCodePoint(utf8, used);
  // More than one character, or malformed UTF-8, gives fallback.
  if (cp < 0 || used != utf8.size()) return fallback;
  if (cp == 0x202F || cp == 0x2009 || cp == 0x2007 || cp == 0x00A0) return "\xA0";
  // Code point 0 is excluded, so NUL never becomes a separator.
  if (cp > 0 && cp <= 0xFF) return std::string(1, static_cast<char>(cp));
  return fallback;
}

std::string FormatGroupedInteger(long long v) {
  const std::string sep = GetNumberSeparators().ThousandsUtf8;
  // Work on the magnitude as unsigned so that the smallest value has one too.
  unsigned long long m = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  std::string digits = std::to_string(m);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 1234567 (seven digits) a separator goes before i = 1 and i = 4, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

NumberSeparators GetNumberSeparators() {
  std::lock_guard<std::mutex> guard(g_lock);
  if (g_pinned) return *g_pinned;
  if (!g_user) g_user = ReadUser();
  return *g_user;
}

void PinNumberSeparators(const std::string& decimalUtf8, const std::string& thousandsUtf8) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_pinned = Make(decimalUtf8, thousandsUtf8);
}

void UnpinNumberSeparators() {
  std::lock_guard<std::mutex> guard(g_lock);
  g_pinned.reset();
}

}  // namespace platform
