// The user's number separators, read from LC_NUMERIC without touching the
// process locale. Tests pin them.
#pragma once

#include <string>

namespace platform {

struct NumberSeparators {
  std::string DecimalUtf8 = ".";
  std::string ThousandsUtf8 = ",";
  // The same separators as 8-bit Windows-1252 text, for the decoder's texts.
  std::string DecimalAnsi = ".";
  std::string ThousandsAnsi = ",";
};

// The user's separators (read once), or the pinned ones.
NumberSeparators GetNumberSeparators();

// Makes GetNumberSeparators answer these until UnpinNumberSeparators.
void PinNumberSeparators(const std::string& decimalUtf8, const std::string& thousandsUtf8);
void UnpinNumberSeparators();

// v with the user's thousands separator and no decimals, as UTF-8 ("%.0n").
std::string FormatGroupedInteger(long long v);

// One separator as Windows-1252: code points up to U+00FF map to their byte,
// narrow and other no-break spaces to 0xA0; anything else gives fallback.
std::string Utf8SeparatorToAnsi(const std::string& utf8, const std::string& fallback);

}  // namespace platform
