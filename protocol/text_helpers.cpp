// Pieces of display text shared by the interpreters: padded and grouped
// digits, MJD dates, Hamming 8/4 bytes and DVB-coded strings.
#include <array>
#include <cstdint>
#include <string>

#include "platform/CodePage.h"
#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"

namespace {

// Error-free Hamming 8/4 code bytes of the data nibbles 0 to 15 (ETS 300 706:
// bits P1 D1 P2 D2 P3 D3 P4 D4 from the least significant bit up).
constexpr uint8_t kHammingCodeBytes[16] = {0x15, 0x02, 0x49, 0x5E, 0x64, 0x73, 0x38, 0x2F,
                                           0xD0, 0xC7, 0x8C, 0x9B, 0xA1, 0xB6, 0xFD, 0xEA};

// Received byte -> 0x80 + nibble when error-free, the corrected nibble for
// one wrong bit, 0xFF for two (the code's distance is 4, so nothing is farther).
constexpr std::array<uint8_t, 256> MakeHamming84DecodeTable() {
  std::array<uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    uint8_t entry = 0xFF;
    for (int nibble = 0; nibble < 16; ++nibble) {
      int diff = b ^ kHammingCodeBytes[nibble], distance = 0;
      for (; diff != 0; diff &= diff - 1) ++distance;
      if (distance == 0) entry = static_cast<uint8_t>(0x80 | nibble);
      else if (distance == 1) entry = static_cast<uint8_t>(nibble);
    }
    table[b] = entry;
  }
  return table;
}

constexpr std::array<uint8_t, 256> Hamming84DecodeTable = MakeHamming84DecodeTable();

constexpr char kDvbNewline = static_cast<char>(0x8A);

// 0x80-0x9F are control codes in the single-byte tables (emphasis on and off,
// the line break 0x8A, the rest reserved or user-defined), no characters.
std::string DropDvbControlCodes(const std::string& S) {
  std::string out;
  out.reserve(S.size());
  for (char c : S) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80 || code > 0x9F || c == kDvbNewline) out += c;
  }
  return out;
}

// The same control codes in the two-byte tables and in UTF-8.
constexpr char16_t kWideDvbNewline = 0xE08A;
bool IsWideDvbControlCode(char16_t c) { return c >= 0xE080 && c <= 0xE09F; }

}  // namespace

std::string TDPD::PadTwoDigits(const std::string& S) {
  return S.size() < 2 ? "0" + S : S;
}

std::string TDPD::GroupDigits(const std::string& S, int MinLen, int Group, char Sep) {
  std::string digits = S;
  if (MinLen > 0 && digits.size() < static_cast<size_t>(MinLen))
    digits.insert(0, static_cast<size_t>(MinLen) - digits.size(), '0');
  if (Group <= 0) return digits;
  const size_t group = static_cast<size_t>(Group), length = digits.size();
  std::string out;
  out.reserve(length + length / group);
  for (size_t i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % group == 0) out += Sep;
    out += digits[i];
  }
  return out;
}

std::string TDPD::FormatGroupedNumber(const std::string& S, int Group, char Sep) {
  return S.empty() ? std::string() : GroupDigits(S, 0, Group, Sep);
}

std::string TDPD::MjdToDateText(const std::string& HexMjd) noexcept {
  try {
    int32_t value;
    if (!platform::ParseHex32Signed(HexMjd, value)) return std::string();
    // EN 300 468 Annex C on any value, valid or not; extended precision and
    // 64-bit integers keep every 32-bit MJD defined.
    const long double mjd = value;
    const int64_t y = static_cast<int64_t>((mjd - 15078.2L) / 365.25L);
    const int64_t yDays = static_cast<int64_t>(static_cast<long double>(y) * 365.25L);
    const int64_t m = static_cast<int64_t>((mjd - 14956.1L - static_cast<long double>(yDays)) / 30.6001L);
    const int64_t mDays = static_cast<int64_t>(static_cast<long double>(m) * 30.6001L);
    const int64_t day = static_cast<int64_t>(value) - 14956 - yDays - mDays;
    const int64_t k = (m == 14 || m == 15) ? 1 : 0;
    return std::to_string(y + k + 1900) + "/" + PadTwoDigits(std::to_string(m - 1 - 12 * k)) + "/" +
           PadTwoDigits(std::to_string(day));
  } catch (...) {
    return std::string();
  }
}

uint8_t TDPD::HammingByte(const uint8_t (&P)[2]) noexcept {
  return static_cast<uint8_t>(((Hamming84DecodeTable[P[1]] & 0x0F) << 4) | (Hamming84DecodeTable[P[0]] & 0x0F));
}

std::u16string TDPD::AnsiToWide(const std::string& S, int CodePage) {
  std::u16string wide;
  platform::DecodeCodePage(CodePage, S, wide);
  return wide;
}

std::string TDPD::ReplaceDvbNewlines(const std::string& S) {
  std::string out;
  out.reserve(S.size());
  for (char c : S) {
    if (c == kDvbNewline) out += "\r\n";
    else out += c;
  }
  return out;
}

bool TDPD::DecodeDvbText(const std::string& HexText, std::u16string& W) {
  W.clear();
  // A digit left over after the last pair is no byte.
  std::string bytes;
  bytes.reserve(HexText.size() / 2);
  for (size_t i = 0; i + 1 < HexText.size(); i += 2) {
    uint32_t b;
    if (!platform::ParseHex32(HexText.substr(i, 2), b)) return false;
    bytes += static_cast<char>(b);
  }
  if (bytes.empty()) return true;

  const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned first = at(0);
  if (first >= 0x20) {
    // Default table: every byte is a character, the first included. The
    // ANSI code page maps bytes one to one, so newlines can be replaced first.
    W = AnsiToWide(ReplaceDvbNewlines(DropDvbControlCodes(bytes)), platform::kAnsiCodePage);
    return true;
  }

  int codePage = 0;
  std::string chars;
  if (first == 0x10) {
    // 0x10 0x00 n: ISO/IEC 8859-n named by the following two bytes.
    if (bytes.size() < 4 || at(1) != 0x00 || at(2) < 0x01 || at(2) > 0x0F) return true;
    codePage = 28590 + static_cast<int>(at(2));
    chars = bytes.substr(3);
  } else {
    if (bytes.size() < 2) return true;
    chars = bytes.substr(1);
    if (first >= 0x01 && first <= 0x0B) codePage = 28594 + static_cast<int>(first);
    else if (first == 0x13) codePage = platform::kGb2312CodePage;
  }

  if (codePage != 0) {
    // GB 2312 codes its characters in two bytes from 0xA1 up: no control codes.
    W = AnsiToWide(ReplaceDvbNewlines(codePage == platform::kGb2312CodePage ? chars : DropDvbControlCodes(chars)),
                   codePage);
  } else if (first == 0x11 || first == 0x12 || first == 0x14) {
    // Big-endian 16-bit codes; the DVB CR/LF code 0xE08A becomes LF alone
    // and the other control codes are left out.
    W.reserve(chars.size() / 2);
    for (size_t i = 0; i + 1 < chars.size(); i += 2) {
      const unsigned high = static_cast<unsigned char>(chars[i]), low = static_cast<unsigned char>(chars[i + 1]);
      const auto code = static_cast<char16_t>((high << 8) | low);
      if (code == kWideDvbNewline) W += u'\n';
      else if (!IsWideDvbControlCode(code)) W += code;
    }
  } else if (first == 0x15) {
    // Control codes as in the two-byte tables; CR/LF in full here.
    const std::u16string text = AnsiToWide(chars, platform::kUtf8CodePage);
    W.reserve(text.size());
    for (char16_t c : text) {
      if (c == kWideDvbNewline) W += u"\r\n";
      else if (!IsWideDvbControlCode(c)) W += c;
    }
  }
  return true;
}
