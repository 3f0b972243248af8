// The rules shared by the numeric, value-table and flag interpreters. Each
// TDPD member names its constants and hands over to one of these routines.
// Every routine reads the value text with platform::ParseHex32, answers
// False and leaves Text alone when it does not convert, and never throws.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace interpreters {

// One row of a value table: a single code or an inclusive range of codes.
struct ValueText {
  int32_t Low;
  int32_t High;
  const char* Text;
  constexpr ValueText(int32_t code, const char* text) : Low(code), High(code), Text(text) {}
  constexpr ValueText(int32_t low, int32_t high, const char* text) : Low(low), High(high), Text(text) {}
};

// A value table with the text of every code that no row holds ("" for none).
struct ValueTable {
  std::span<const ValueText> Rows;
  const char* Default;
};

// A value table chosen by a state value in [Low, High].
struct TableChoice {
  int32_t Low;
  int32_t High;
  ValueTable Table;
};

// True when no two rows share a code; checked at compile time for the long tables.
constexpr bool RowsAreDisjoint(std::span<const ValueText> rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Low > rows[i].High) return false;
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].Low <= rows[j].High && rows[j].Low <= rows[i].High) return false;
  }
  return true;
}

// The decimal digits of v: no sign, no leading zeros, no grouping, any locale.
std::string DecimalText(uint64_t v);

// The text of the row that holds v, else defaultText.
const char* FindValueText(int32_t v, std::span<const ValueText> rows, const char* defaultText) noexcept;

// The table whose state range holds state, else fallback.
const ValueTable& ChooseTable(int32_t state, std::span<const TableChoice> choices,
                              const ValueTable& fallback) noexcept;

// v in units of 100 ns as seconds: at most 15 significant digits, fixed
// notation from 0.0001 up, below that "9,99E-5" style; decimalSeparator
// stands for the point.
std::string SecondsText(uint32_t v, const std::string& decimalSeparator);

// "(" + v + ")", v unsigned; the second form also answers v for a state effect.
bool FormatDecimalInParens(const std::string& Value, std::string& Text) noexcept;
bool FormatDecimalInParens(const std::string& Value, std::string& Text, uint32_t& v) noexcept;

// "(" + v * scale + unit + ")"; the unit carries its own leading blank.
bool FormatDecimalWithUnit(const std::string& Value, std::string& Text, uint32_t scale,
                           const char* unit) noexcept;

// The rows' text for v read as a signed 32-bit code, else defaultText ("" for
// a table without one); the second form also answers v for a state effect.
bool LookupValueText(const std::string& Value, std::string& Text, std::span<const ValueText> rows,
                     const char* defaultText) noexcept;
bool LookupValueText(const std::string& Value, std::string& Text, std::span<const ValueText> rows,
                     const char* defaultText, int32_t& v) noexcept;

// namedText when v equals named, otherText for every other value.
bool FormatFlagText(const std::string& Value, std::string& Text, int32_t named, const char* namedText,
                    const char* otherText) noexcept;

}  // namespace interpreters
