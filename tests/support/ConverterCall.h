// What the tests of the integer converters (lengths, repeat counts, selection
// predicates) have in common: the 32-bit limits, the trace of a call, and the
// check that a table of members names each member once.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace convertertest {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A result no case expects, so a converter that leaves its out value alone is caught.
constexpr int32_t kUntouched = 0x5A5A5A5A;

inline std::string Trace(const char* name, int32_t value) {
  return std::string(name) + "(" + std::to_string(value) + ")";
}

// No name and no member function twice.
template <class MemberT>
void ExpectDistinct(const std::vector<MemberT>& all) {
  std::set<std::string> names;
  for (const auto& m : all) names.insert(m.name);
  EXPECT_EQ(names.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(all[i].fn == all[j].fn) << all[i].name << " and " << all[j].name;
}

}  // namespace convertertest

// A member and its name, for the rows of published examples.
#define MEMBER(n) &TDPD::n, #n
