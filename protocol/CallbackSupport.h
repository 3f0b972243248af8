// What every field callback shares: the value-text conversion and the guard
// that turns any failure inside a callback into a False answer.
#pragma once

#include <cstdint>
#include <string>

namespace callbacks {

// Reads a value text as an unsigned 32-bit number: hex digits of either case,
// any number of leading zeros, at most 8 significant digits. False on an empty
// text, any other character or a value that does not fit.
inline bool ParseHexValue(const std::string& text, uint32_t& value) noexcept {
  if (text.empty()) return false;
  uint32_t v = 0;
  int significant = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return false;
    if (significant > 0 || d != 0) ++significant;
    if (significant > 8) return false;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  value = v;
  return true;
}

// The same bit pattern as a signed 32-bit value ("FFFFFFFF" is -1).
inline bool ParseHexInt(const std::string& text, int32_t& value) noexcept {
  uint32_t v;
  if (!ParseHexValue(text, v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// Runs body() and answers its result; any exception becomes False.
template <typename Body>
inline bool Guard(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return false;
  }
}

// Signed 32-bit arithmetic with the wrap of two's complement, never UB.
inline int32_t Wrap32(int64_t v) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

}  // namespace callbacks
