// Selection predicates: every member by its family's rule at the boundaries
// (-1 for a select field not decoded, 0, the constant and its neighbours), the
// sets and ranges, and the members that read TDPD state, the table id among
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProtocolData.h"
#include "support/ConverterCall.h"
#include "tests/protocol/SelectionPredicatesMembers.h"

namespace {

using namespace convertertest;
using namespace selection_members;

// Asks twice, once with Match preset True and once False, so a predicate
// that leaves Match alone is caught.
bool Matches(TDPD& d, SelectFn fn, int32_t value) {
  // fromTrue starts true and fromFalse starts false. A predicate that never writes Match leaves
  // them different, and it reports no match, because the result is taken from fromFalse.
  bool fromTrue = true, fromFalse = false;
  // The bool the call returns is its own success flag, separate from Match, and it must be true
  // for every value tried, -1 included.
  EXPECT_TRUE((d.*fn)(value, fromTrue));
  EXPECT_TRUE((d.*fn)(value, fromFalse));
  EXPECT_EQ(fromTrue, fromFalse) << "Match depends on its old value for " << value;
  return fromFalse;
}

// A published example: a member, a value and whether it matches.
struct Published {
  // MEMBER(x) fills the first two fields of each example, so fn must stay before name.
  SelectFn fn;
  const char* name;
  int32_t value;
  bool match;
};

// Taking the array by reference lets N be deduced, so any literal table of examples can be passed
// without giving its size.
template <size_t N>
void ExpectMatches(const Published (&examples)[N]) {
  // One default TDPD serves every example, since these members are checked against the passed
  // value alone.
  TDPD d;
  for (const auto& e : examples) EXPECT_EQ(Matches(d, e.fn, e.value), e.match) << Trace(e.name, e.value);
}

// Flattens all ten families into Member rows, checks their total and that they are distinct, then
// calls each once with -1. Inside Matches, that call checks only that each member returns true and
// writes Match; which way it matches is ignored here.
TEST(SelectionPredicates, PublishedCountOfDistinctMembersEachAnsweringTrue) {
  std::vector<Member> all;
  for (const auto& m : kEqual) all.push_back({m.name, m.fn});
  for (const auto& m : kNonZero) all.push_back(m);
  for (const auto& m : kNotEqual) all.push_back({m.name, m.fn});
  for (const auto& m : kGreater) all.push_back({m.name, m.fn});
  for (const auto& m : kZero) all.push_back(m);
  for (const auto& m : kInSet) all.push_back({m.name, m.fn});
  for (const auto& m : kIPv4Options) all.push_back(m);
  for (const auto& m : kState) all.push_back({m.name, m.fn});
  for (const auto& m : kDerived) all.push_back(m);
  for (const auto& m : kAlways) all.push_back(m);

  // Adding or removing a row in any family changes this total, so the number must change with it.
  EXPECT_EQ(all.size(), 417u);
  ExpectDistinct(all);

  TDPD d;
  for (const auto& m : all) Matches(d, m.fn, -1);
}

// The value list covers -1, 0, k and its neighbours, and 255. When k is 1, k - 1 is 0 again, which
// does no harm.
TEST(SelectionPredicates, EqualMembersMatchTheirConstantOnly) {
  TDPD d;
  for (const auto& m : kEqual)
    for (int32_t value : {-1, 0, m.k - 1, m.k, m.k + 1, 255})
      EXPECT_EQ(Matches(d, m.fn, value), value == m.k) << Trace(m.name, value);
}

// kMin checks that the most negative length is not taken as present, and 65535 checks a large
// length.
TEST(SelectionPredicates, NonZeroMembersNeedAPositiveLength) {
  TDPD d;
  for (const auto& m : kNonZero)
    for (int32_t value : {kMin, -1, 0, 1, 2, 65535})
      EXPECT_EQ(Matches(d, m.fn, value), value > 0) << Trace(m.name, value);
}

// -1 is checked apart from the other values. Every k here is at least 0, so -1 always differs from
// k; PMTPIDSelect, for example, matches -1 but not 0.
TEST(SelectionPredicates, NotEqualMembersTakeAFieldNotDecodedAsPresent) {
  TDPD d;
  for (const auto& m : kNotEqual) {
    EXPECT_TRUE(Matches(d, m.fn, -1)) << m.name;
    for (int32_t value : {0, m.k - 1, m.k, m.k + 1})
      EXPECT_EQ(Matches(d, m.fn, value), value != m.k) << Trace(m.name, value);
  }
}

// Every lowest is 0 or more, so -1 never matches. kMax checks the top of the range, and when
// lowest is 0, lowest - 1 is -1 again.
TEST(SelectionPredicates, GreaterMembersMatchFromTheirThresholdUp) {
  TDPD d;
  for (const auto& m : kGreater) {
    EXPECT_FALSE(Matches(d, m.fn, -1)) << m.name;
    for (int32_t value : {0, m.lowest - 1, m.lowest, m.lowest + 1, kMax})
      EXPECT_EQ(Matches(d, m.fn, value), value >= m.lowest) << Trace(m.name, value);
  }
}

// UnknownDescDescriptorTagSelect has lowest 0, so both ends of a byte match. The other pairs sit
// on each side of their threshold, for example 20 and 21 for UDPHeaderUDPPayloadSelect.
TEST(SelectionPredicates, ThresholdsOfPublishedExamples) {
  const Published examples[] = {
      {MEMBER(UnknownDescDescriptorTagSelect), 0, true},
      {MEMBER(UnknownDescDescriptorTagSelect), 255, true},
      {MEMBER(MACAddrPairSelect), 11, false},
      {MEMBER(MACAddrPairSelect), 12, true},
      {MEMBER(PresentationTimeStampSelect), 1, false},
      {MEMBER(PresentationTimeStampSelect), 2, true},
      {MEMBER(UnknownExtDescriptorSelect), 0, false},
      {MEMBER(UnknownExtDescriptorSelect), 1, true},
      {MEMBER(CellInfoLoopSelect), 6, false},
      {MEMBER(CellInfoLoopSelect), 7, true},
      {MEMBER(UDPHeaderUDPPayloadSelect), 20, false},
      {MEMBER(UDPHeaderUDPPayloadSelect), 21, true},
  };
  ExpectMatches(examples);
}

// -1 and 1 must both fail, so only a decoded value of exactly 0 matches.
TEST(SelectionPredicates, ZeroMembersMatchZeroOnly) {
  TDPD d;
  for (const auto& m : kZero)
    for (int32_t value : {-1, 0, 1, 255})
      EXPECT_EQ(Matches(d, m.fn, value), value == 0) << Trace(m.name, value);
}

// Walks -1 through 256, which is every byte value plus one step past each end, and rebuilds the
// expected answer from the row's kind and values.
TEST(SelectionPredicates, SetMembersOverEveryByteValue) {
  TDPD d;
  for (const auto& m : kInSet) {
    for (int32_t value = -1; value <= 256; ++value) {
      const bool inList = std::find(m.values.begin(), m.values.end(), value) != m.values.end();
      bool expected = false;
      switch (m.kind) {
        case SetKind::In:
          expected = inList;
          break;
        case SetKind::NotIn:
          expected = !inList;
          break;
        case SetKind::Range:
          // Range reads the two ends inclusively; for EitInfosSelect that means 78 and 111 match,
          // while 77 and 112 do not.
          expected = m.values[0] <= value && value <= m.values[1];
          break;
      }
      EXPECT_EQ(Matches(d, m.fn, value), expected) << Trace(m.name, value);
    }
  }
}

// The examples with -1 cover the NotIn rows, which take a field that was not decoded as matching.
TEST(SelectionPredicates, SetsAndRangesOfPublishedExamples) {
  const Published examples[] = {
      {MEMBER(EitInfosSelect), 77, false},
      {MEMBER(EitInfosSelect), 78, true},
      {MEMBER(EitInfosSelect), 111, true},
      {MEMBER(EitInfosSelect), 112, false},
      {MEMBER(NitInfosSelect), 64, true},
      {MEMBER(NitInfosSelect), 66, false},
      {MEMBER(SdtInfosSelect), 70, true},
      {MEMBER(SdtInfosSelect), 67, false},
      {MEMBER(PesHeaderDataSelect), 189, true},
      {MEMBER(PesHeaderDataSelect), 192, true},
      {MEMBER(PesHeaderDataSelect), 190, false},
      {MEMBER(PesHeaderDataSelect), 248, false},
      {MEMBER(UserDefinedDescDescriptorTagSelect), 254, true},
      {MEMBER(UserDefinedDescDescriptorTagSelect), 255, false},
      {MEMBER(LinkageTypeDataSelect), -1, true},
      {MEMBER(VBIDataDescDataDataSelect), -1, true},
      {MEMBER(PesHeaderDataSelect), -1, true},
      {MEMBER(SegmentDataSelect), -1, true},
  };
  ExpectMatches(examples);
}

// EXPECT_NE on two bools requires that exactly one of the two matches for each id from -1 to 255.
TEST(SelectionPredicates, DataServiceEntriesAndDataBytesNeverBothMatch) {
  TDPD d;
  for (int32_t id = -1; id <= 255; ++id)
    EXPECT_NE(Matches(d, &TDPD::DataServiceDataSelect, id), Matches(d, &TDPD::VBIDataDescDataDataSelect, id))
        << "data_service_id " << id;
}

// The rule is header_len x 4 > 20 on 32-bit values. 6 gives 24, which matches; 5 gives exactly 20,
// which does not. The large examples expect the product to wrap: 0x40000006 x 4 becomes 24,
// 0x20000000 x 4 becomes kMin, and kMax x 4 becomes -4. -1 gives -4 as well.
TEST(SelectionPredicates, IPv4OptionsFollowAHeaderLongerThanFiveWords) {
  struct Example {
    int32_t headerLen;
    bool match;
    const char* what;
  };
  const Example examples[] = {
      {-1, false, "not decoded"},
      {0, false, ""},
      {5, false, "20 bytes: no options"},
      {6, true, ""},
      {15, true, "largest 4-bit value"},
      {0x40000006, true, "x4 wraps to 24"},
      {0x20000000, false, "x4 wraps negative"},
      {kMax, false, "x4 wraps to -4"},
  };
  TDPD d;
  for (const auto& e : examples)
    EXPECT_EQ(Matches(d, kIPv4Options[0].fn, e.headerLen), e.match) << e.headerLen << " " << e.what;
}

// The answer must follow only the kept count, so the value is tried at -1, 0 and 1 for each count,
// kMax and kMin included.
TEST(SelectionPredicates, StateMembersNeedAPositiveKeptCount) {
  TDPD d;
  for (const auto& m : kState) {
    for (int32_t count : {1, -1, 0, kMax, kMin}) {
      d.*m.count = count;
      for (int32_t value : {-1, 0, 1})
        EXPECT_EQ(Matches(d, m.fn, value), count > 0) << Trace(m.name, value) << " count " << count;
    }
    // Resets the shared field so the next row starts from a count of 0.
    d.*m.count = 0;
  }
}

// Tag 0x0A is read through FTableId: with 0x02 it is the ISO 639 language descriptor, with 0x4B or
// 0x4C it is a target IPv6 address, and with any other table id neither predicate matches.
TEST(SelectionPredicates, TagTenMeansWhatTheKeptTableIdSays) {
  struct Example {
    int32_t tableId;
    int32_t tag;
    bool iso639;
    bool targetIPv6;
    const char* what;
  };
  const Example examples[] = {
      {0x02, 0x0A, true, false, "PMT: ISO 639 language"},
      {0x4B, 0x0A, false, true, "UNT: target IPv6 address"},
      {0x4C, 0x0A, false, true, "INT: target IPv6 address"},
      {0x40, 0x0A, false, false, "NIT: neither"},
      {0x00, 0x0A, false, false, "no table id kept yet"},
      {0x02, 0x09, false, false, "other tag"},
      {0x4C, 0x0B, false, false, "other tag"},
      {0x02, -1, false, false, "nothing peeked"},
  };
  TDPD d;
  for (const auto& e : examples) {
    // FTableId carries over from one example to the next, so each example sets it before asking.
    d.FTableId = e.tableId;
    EXPECT_EQ(Matches(d, &TDPD::Iso639LanguageDescSelect, e.tag), e.iso639) << e.what;
    EXPECT_EQ(Matches(d, &TDPD::TargetIPv6AddressDescSelect, e.tag), e.targetIPv6) << e.what;
  }
}

// With next header 17, an offset of 0 selects the UDP header and any positive offset selects the
// payload. An offset of -1, or any other next header, selects neither.
TEST(SelectionPredicates, FragmentOffsetChoosesUdpHeaderOrPayload) {
  struct Example {
    int32_t nextHeader;
    int32_t offset;
    bool header;
    bool payload;
  };
  const Example examples[] = {
      {17, 0, true, false}, {17, 1, false, true}, {17, 185, false, true}, {17, -1, false, false},
      {6, 0, false, false}, {6, 8, false, false}, {-1, 0, false, false},  {16, 0, false, false},
  };
  TDPD d;
  for (const auto& e : examples) {
    d.FFragmentOffset = e.offset;
    EXPECT_EQ(Matches(d, &TDPD::FragmentUdpHeaderSelect, e.nextHeader), e.header)
        << e.nextHeader << "/" << e.offset;
    EXPECT_EQ(Matches(d, &TDPD::FragmentUdpPayloadSelect, e.nextHeader), e.payload)
        << e.nextHeader << "/" << e.offset;
  }
}

// Matches when top + bottom + 3 is odd. For example, 2 + 2 + 3 = 7 matches, while -4 - 1 + 3 = -2
// does not. kMax + kMax wraps to -2, and adding 3 gives 1, which is odd.
TEST(SelectionPredicates, StuffingFollowsOddSubtitlePixelData) {
  struct Example {
    int32_t top;
    int32_t bottom;
    bool match;
    const char* what;
  };
  const Example examples[] = {
      {2, 2, true, "sum + 3 = 7"}, {3, 2, false, "sum + 3 = 8"}, {0, 0, true, "3"},
      {-2, -2, true, "-1 is odd"}, {-4, -1, false, "-2"},        {kMax, kMax, true, "wraps to 1"},
      {kMin, 0, true, ""},
  };
  TDPD d;
  for (const auto& e : examples) {
    d.FTopFieldDataLength = e.top;
    d.FBottomFieldDataLength = e.bottom;
    // The passed value plays no part, so -1, 0 and 4 must all give the same answer.
    for (int32_t value : {-1, 0, 4})
      EXPECT_EQ(Matches(d, &TDPD::ObjectCodingStuffingSelect, value), e.match)
          << e.top << "+" << e.bottom << " " << e.what;
  }
}

// Includes kMin and -1, so these members must match even a field that was not decoded.
TEST(SelectionPredicates, UnconditionalMembersAlwaysMatch) {
  TDPD d;
  for (const auto& m : kAlways)
    for (int32_t value : {kMin, -1, 0, 255}) EXPECT_TRUE(Matches(d, m.fn, value)) << Trace(m.name, value);
}

}  // namespace
