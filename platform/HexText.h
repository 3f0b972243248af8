// Hex text both ways: the digits of a byte, and a value text read as a 32-bit
// number. The decoder, its callbacks and the analysis all use these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// The value of one hex digit of either case; -1 for any other character.
constexpr int HexDigitValue(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Appends the two upper-case hex digits of B.
inline void AppendByteHex(std::string& Out, uint8_t B) {
  Out += kHexDigits[B >> 4];
  Out += kHexDigits[B & 0x0F];
}

inline std::string ByteToHex(uint8_t B) { return std::string{kHexDigits[B >> 4], kHexDigits[B & 0x0F]}; }

// Every byte as two upper-case hex digits.
inline std::string BytesToHex(std::string_view Bytes) {
  std::string hex;
  hex.reserve(Bytes.size() * 2);
  for (char c : Bytes) AppendByteHex(hex, static_cast<uint8_t>(c));
  return hex;
}

// Reads a value text as an unsigned 32-bit number: hex digits of either case,
// any number of leading zeros, at most 8 significant digits. False on an
// empty text, any other character (no sign, blank or "0x") or a value that
// does not fit; Value is then unchanged.
inline bool ParseHex32(std::string_view Text, uint32_t& Value) noexcept {
  if (Text.empty()) return false;
  uint32_t v = 0;
  int significant = 0;
  for (char c : Text) {
    const int d = HexDigitValue(c);
    if (d < 0) return false;
    if (significant > 0 || d != 0) ++significant;
    if (significant > 8) return false;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  Value = v;
  return true;
}

// The same bit pattern as a signed 32-bit value ("FFFFFFFF" is -1).
inline bool ParseHex32Signed(std::string_view Text, int32_t& Value) noexcept {
  uint32_t v = 0;
  if (!ParseHex32(Text, v)) return false;
  Value = static_cast<int32_t>(v);
  return true;
}

}  // namespace platform
