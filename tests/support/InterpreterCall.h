// Calls TDPD interpreter members (value text in, display text out) for tests,
// and checks the rule every member keeps: a False answer leaves Text alone.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "protocol/ProtocolData.h"

namespace interpretertest {

using Interpreter = bool (TDPD::*)(const std::string&, std::string&) noexcept;

struct Member {
  const char* name;
  Interpreter fn;
};

// A member and its name.
#define M(X) interpretertest::Member{#X, &TDPD::X}

// No member writes this text.
constexpr const char* kFailed = "\x01<no text>";

// Runs one member; kFailed stands for a False answer, which must leave Text alone.
inline std::string Call(TDPD& p, Interpreter fn, const std::string& value) {
  std::string text = kFailed;
  if ((p.*fn)(value, text)) return text;
  EXPECT_EQ(text, kFailed) << "a failing member changed its text";
  return kFailed;
}

// v as eight upper-case hex digits.
inline std::string Hex(uint32_t v) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  for (int shift = 28; shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
  return s;
}

// A member, a value and the text it shows for it.
struct TextCase {
  Member member;
  const char* value;
  const char* text;
};

// Each case on a fresh TDPD.
template <size_t N>
void ExpectTexts(const TextCase (&cases)[N]) {
  for (const TextCase& c : cases) {
    TDPD p;
    EXPECT_EQ(Call(p, c.member.fn, c.value), c.text) << c.member.name << " " << c.value;
  }
}

// Every member answers False to every one of the values, on a fresh TDPD.
template <size_t N>
void ExpectAllFail(const Member (&members)[N], std::initializer_list<const char*> values) {
  for (const Member& m : members) {
    for (const char* value : values) {
      TDPD p;
      EXPECT_EQ(Call(p, m.fn, value), kFailed) << m.name << " '" << value << "'";
    }
  }
}

}  // namespace interpretertest
