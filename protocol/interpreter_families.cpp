/*
 * Shared helpers that turn a field's raw value into display text: range lookups over value tables,
 * a choice of table by a state value, decimal and scaled-unit formatting, a seconds formatter and
 * one-comparison flag text. Each helper that takes a Value string parses it first, inside
 * callbacks::Guard, and returns Guard's result. On a failed parse the lambda returns false before
 * Text is touched. The overloads with an extra output also hand back the parsed number for further
 * use.
 */
#include "protocol/interpreter_families.h"

#include <charconv>

#include "protocol/CallbackSupport.h"

namespace interpreters {

std::string DecimalText(uint64_t v) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

// The first row whose inclusive Low..High range holds v wins, so overlapping rows resolve by
// order. An empty span or no match yields defaultText.
const char* FindValueText(int32_t v, std::span<const ValueText> rows, const char* defaultText) noexcept {
  for (const ValueText& row : rows)
    if (v >= row.Low && v <= row.High) return row.Text;
  return defaultText;
}

// Applies the same first-match inclusive range rule as FindValueText. The result is a reference
// into choices or fallback, so both must outlive its use.
const ValueTable& ChooseTable(int32_t state, std::span<const TableChoice> choices,
                              const ValueTable& fallback) noexcept {
  for (const TableChoice& choice : choices)
    if (state >= choice.Low && state <= choice.High) return choice.Table;
  return fallback;
}

std::string SecondsText(uint32_t v, const std::string& decimalSeparator) {
  if (v == 0) return "0";
  // 15 significant digits, correctly rounded and free of the C locale:
  // "d.dddddddddddddde-XX".
  char buffer[40];
  const double q = static_cast<double>(v) / 10000000.0;
  auto result = std::to_chars(buffer, buffer + sizeof buffer, q, std::chars_format::scientific, 14);
  const std::string scientific(buffer, result.ptr);
  const size_t e = scientific.find('e');
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
  const char* exponentText = scientific.c_str() + e + 1;
  if (*exponentText == '+') ++exponentText;
  int exponent = 0;
  std::from_chars(exponentText, scientific.c_str() + scientific.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Exponents below -4 switch to a mantissa with an E suffix. For example, v = 1 gives q = 1e-7
  // and digits "1", so the result is "1E-7". v = 1000 gives exponent -4, which falls through to
  // "0" plus the separator plus "0001".
  if (exponent < -4) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += decimalSeparator + digits.substr(1);
    return text + "E-" + DecimalText(static_cast<uint64_t>(-exponent));
  }
  std::string whole;
  std::string fraction;
  if (exponent < 0) {
    whole = "0";
    fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    // For example, v = 15000000 gives q = 1.5, trimmed digits "15" and exponent 0. That is one
    // whole digit "1" and fraction "5", which prints as "1.5" when the separator is a dot.
    const size_t wholeDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
      whole = digits + std::string(wholeDigits - digits.size(), '0');
    } else {
      whole = digits.substr(0, wholeDigits);
      fraction = digits.substr(wholeDigits);
    }
  }
  return fraction.empty() ? whole : whole + decimalSeparator + fraction;
}

bool FormatDecimalInParens(const std::string& Value, std::string& Text, uint32_t& v) noexcept {
  return callbacks::Guard([&] {
    uint32_t converted;
    if (!platform::ParseHex32(Value, converted)) return false;
    Text = "(" + DecimalText(converted) + ")";
    v = converted;
    return true;
  });
}

bool FormatDecimalInParens(const std::string& Value, std::string& Text) noexcept {
  uint32_t v;
  return FormatDecimalInParens(Value, Text, v);
}

bool FormatDecimalWithUnit(const std::string& Value, std::string& Text, uint32_t scale,
                           const char* unit) noexcept {
  return callbacks::Guard([&] {
    uint32_t v;
    if (!platform::ParseHex32(Value, v)) return false;
    // Computed in 64 bits: a scaled 32-bit value shows its true product.
    Text = "(" + DecimalText(uint64_t{v} * scale) + unit + ")";
    return true;
  });
}

bool LookupValueText(const std::string& Value, std::string& Text, std::span<const ValueText> rows,
                     const char* defaultText, int32_t& v) noexcept {
  return callbacks::Guard([&] {
    int32_t code;
    if (!platform::ParseHex32Signed(Value, code)) return false;
    Text = FindValueText(code, rows, defaultText);
    v = code;
    return true;
  });
}

bool LookupValueText(const std::string& Value, std::string& Text, std::span<const ValueText> rows,
                     const char* defaultText) noexcept {
  int32_t v;
  return LookupValueText(Value, Text, rows, defaultText, v);
}

bool FormatFlagText(const std::string& Value, std::string& Text, int32_t named, const char* namedText,
                    const char* otherText) noexcept {
  return callbacks::Guard([&] {
    int32_t v;
    if (!platform::ParseHex32Signed(Value, v)) return false;
    // Only an exact match with named selects namedText. Any other value, including a negative one
    // from the signed parse, takes otherText.
    Text = v == named ? namedText : otherText;
    return true;
  });
}

}  // namespace interpreters
