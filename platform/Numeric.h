// Integer helpers every layer shares: the 32-bit wrap and rounding to the
// nearest whole number with halves to even.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// Arithmetic that the design defines as 32-bit signed is computed wider and
// narrowed here, with the two's-complement wrap and never undefined.
constexpr int32_t Wrap32(int64_t Value) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Value)));
}

// The nearest whole number, halves to the even neighbour, whatever the
// floating-point rounding mode. NaN gives 0; a value beyond the int64 range
// gives INT64_MAX or INT64_MIN. Callers with a narrower valid range test the
// result against it themselves.
inline int64_t RoundHalfEven(long double Value) noexcept {
  if (std::isnan(Value)) return 0;
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  if (Value >= kLimit) return INT64_MAX;
  if (Value < -kLimit) return INT64_MIN;
  // Below 2^63 in magnitude floor, the remainder and the step are exact.
  long double whole = std::floor(Value);
  const long double rest = Value - whole;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
  if (whole >= kLimit) return INT64_MAX;
  return static_cast<int64_t>(whole);
}

}  // namespace platform
