// Conversion of 8-bit text in a Windows code page to UTF-16, for the DVB
// character tables. Code pages are Windows identifiers:
//   1252           the system's ANSI code page: fixed Windows-1252, whatever
//                  the process locale is
//   28591..28605   ISO/IEC 8859-1 to -15 (28602 has no part 12: not served)
//   20936          GB 2312 (EUC-CN)
//   65001          UTF-8
// A byte or sequence that the code page does not define becomes U+FFFD.
// Safe to call from several threads.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr int kAnsiCodePage = 1252;
inline constexpr int kGb2312CodePage = 20936;
inline constexpr int kUtf8CodePage = 65001;

// bytes as UTF-16 in out; false and an empty out when the code page is not
// served (unknown number, or the converter is missing on this system).
bool DecodeCodePage(int codePage, std::string_view bytes, std::u16string& out);

}  // namespace platform
