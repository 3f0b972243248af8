// Repeat-count converters: every member by its family's rule, a count field not
// decoded (Value 1), division that truncates toward zero, the headers in front
// of the entries, and values near the 32-bit limits.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProtocolData.h"
#include "support/ConverterCall.h"
#include "tests/protocol/RepeatCountMembers.h"

namespace {

using namespace convertertest;
using namespace repeat_members;

// Starts count at kUntouched so a member that answers true without writing a count can be told
// apart. The true answer is checked before the count is returned.
int32_t CountOf(TDPD& d, RepeatFn fn, int32_t value) {
  int32_t count = kUntouched;
  EXPECT_TRUE((d.*fn)(value, count));
  return count;
}

// Gathers the four member families into one list, keeping only the name and function of the
// families whose records carry more.
TEST(RepeatCountConverters, PublishedCountOfDistinctMembersEachAnsweringTrue) {
  std::vector<Member> all;
  for (const auto& m : kConstant) all.push_back({m.name, m.fn});
  for (const auto& m : kValue) all.push_back(m);
  for (const auto& m : kDivided) all.push_back({m.name, m.fn});
  for (const auto& m : kReduced) all.push_back({m.name, m.fn});

  // The total across the four families, so a member added to or dropped from any list changes this
  // number.
  EXPECT_EQ(all.size(), 65u);
  ExpectDistinct(all);

  TDPD d;
  // A value of 1 stands for a count field that was not decoded; every member must still write some
  // count for it.
  for (const auto& m : all) EXPECT_NE(CountOf(d, m.fn, 1), kUntouched) << m.name;
}

TEST(RepeatCountConverters, ConstantMembersIgnoreTheValue) {
  TDPD d;
  for (const auto& m : kConstant)
    for (int32_t value : {1, -1, 0, 65535, kMin, kMax})
      EXPECT_EQ(CountOf(d, m.fn, value), m.count) << Trace(m.name, value);
}

TEST(RepeatCountConverters, ValueMembersAnswerTheValue) {
  TDPD d;
  for (const auto& m : kValue)
    for (int32_t value : {1, 0, -1, 255, kMin, kMax})
      EXPECT_EQ(CountOf(d, m.fn, value), value) << Trace(m.name, value);
}

TEST(RepeatCountConverters, DividedMembersTruncateTowardZero) {
  // value = entries * E + extra
  struct Case {
    int32_t entries;
    int32_t extra;
    int32_t count;
    const char* what;
  };
  // Written for any entry size E. With E = 4, one entry less one unit gives 3 and counts 0, while
  // -1 entries plus 1 give -3, and -3 / 4 truncates to 0 where flooring would give -1.
  const Case cases[] = {
      {0, 1, 0, "count field not decoded (1)"},     {0, 0, 0, "empty loop"},
      {1, -1, 0, "a partial entry is not counted"}, {1, 0, 1, ""},
      {2, 1, 2, "trailing bytes are not counted"},  {0, -1, 0, "-1 truncates to 0"},
      {-1, 1, 0, "-(E - 1) truncates to 0"},        {-1, 0, -1, ""},
      {-1, -1, -1, "-(E + 1) truncates to -1"},
  };
  TDPD d;
  for (const auto& m : kDivided) {
    for (const auto& c : cases) {
      const int32_t value = c.entries * m.entrySize + c.extra;
      EXPECT_EQ(CountOf(d, m.fn, value), c.count) << Trace(m.name, value) << " " << c.what;
    }
  }
}

TEST(RepeatCountConverters, ReducedMembersCountEntriesAfterTheHeader) {
  struct Case {
    int32_t entries;
    int32_t extra;
    int32_t count;
  };
  // value = headerUnits + entries * E + extra
  const Case cases[] = {{0, 0, 0}, {0, -1, 0},  {1, -1, 0},   {1, 0, 1},
                        {2, 0, 2}, {-1, 0, -1}, {-1, -1, -1}, {-1, 1, 0}};
  TDPD d;
  for (const auto& m : kReduced) {
    for (const auto& c : cases) {
      // Partial entries exist only where an entry is wider than one unit.
      if (m.entrySize == 1 && c.extra != 0) continue;
      // The header is added before the entries, so with 0 entries and 0 extra the value is the
      // header alone and the count is 0.
      const int32_t value = m.headerUnits + c.entries * m.entrySize + c.extra;
      EXPECT_EQ(CountOf(d, m.fn, value), c.count) << Trace(m.name, value);
    }
  }
}

TEST(RepeatCountConverters, CountsOfPublishedExamples) {
  struct Example {
    RepeatFn fn;
    const char* name;
    int32_t value;
    int32_t count;
    const char* what;
  };
  // The examples fit PidMappingRepeatCount as (value - 9) / 4, so 13 gives 1, 5 gives -1 and 1
  // gives -2. OptOrPaddingRepeatCount fits value - 5, IPv6AddrRepeatCount fits (value - 16) / 16,
  // where 48 gives 2, and CASystemIdRepeatCount fits value / 2.
  const Example examples[] = {
      {MEMBER(PidMappingRepeatCount), 13, 1, "section_length 13: one program"},
      {MEMBER(PidMappingRepeatCount), 12, 0, ""},
      {MEMBER(PidMappingRepeatCount), 9, 0, ""},
      {MEMBER(PidMappingRepeatCount), 6, 0, "-3 / 4 truncates to 0"},
      {MEMBER(PidMappingRepeatCount), 5, -1, "invalid"},
      {MEMBER(PidMappingRepeatCount), 1, -2, "not decoded: invalid"},
      {MEMBER(OptOrPaddingRepeatCount), 1, -4, "not decoded: invalid"},
      {MEMBER(OptOrPaddingRepeatCount), 7, 2, "two option words"},
      {MEMBER(CountryCodeRepeatCount), 1, 0, "not decoded"},
      {MEMBER(FrequencyListDescDataCentreFrequencyRepeatCount), 1, 0, "not decoded"},
      {MEMBER(CellIdRepeatCount), 1, 0, "not decoded"},
      {MEMBER(CellIdRepeatCount), 0, -1, "invalid"},
      {MEMBER(IPv4AddrRepeatCount), 0, -1, "invalid"},
      {MEMBER(IPv6AddrRepeatCount), 0, -1, "invalid"},
      {MEMBER(IPv6AddrRepeatCount), 48, 2, "two addresses after the mask"},
      {MEMBER(CASystemIdRepeatCount), 5, 2, "a trailing odd byte is not counted"},
      {MEMBER(LocalTimeOffsetRepeatCount), 26, 2, ""},
      {MEMBER(LocalTimeOffsetRepeatCount), 25, 1, ""},
      {MEMBER(ServiceListEntryRepeatCount), 9, 3, ""},
      {MEMBER(T2DeliverySystemDescriptorFrequencyLoopCentreFrequencyRepeatCount), 8, 2, ""},
      {MEMBER(T2DeliverySystemDescriptorCellLoopSubcellInfoLoopRepeatCount), 10, 2, ""},
      {MEMBER(DataUnitRepeatCount), 184, 4095, ""},
      {MEMBER(EsCaControlRepeatCount), 1, 100, ""},
  };
  TDPD d;
  for (const auto& e : examples)
    EXPECT_EQ(CountOf(d, e.fn, e.value), e.count) << Trace(e.name, e.value) << " " << e.what;
}

TEST(RepeatCountConverters, CountsNearTheThirtyTwoBitLimits) {
  struct Example {
    RepeatFn fn;
    const char* name;
    int32_t value;
    int32_t count;
  };
  // CASystemIdRepeatCount has no header, so it only halves. With the smallest 32-bit value, the
  // header subtraction wraps: INT32_MIN - 9 becomes 2147483639, which over 4 gives 536870909, and
  // INT32_MIN - 5 becomes 2147483643.
  const Example examples[] = {
      {MEMBER(CASystemIdRepeatCount), kMin, -1073741824},
      {MEMBER(CASystemIdRepeatCount), kMax, 1073741823},
      // The header is taken off in 32-bit arithmetic, which wraps.
      {MEMBER(PidMappingRepeatCount), kMin, 536870909},
      {MEMBER(OptOrPaddingRepeatCount), kMin, 2147483643},
      {MEMBER(PidMappingRepeatCount), kMax, 536870909},
  };
  TDPD d;
  for (const auto& e : examples) EXPECT_EQ(CountOf(d, e.fn, e.value), e.count) << Trace(e.name, e.value);
}

}  // namespace
