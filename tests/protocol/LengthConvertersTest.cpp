// Length converters: every member by its family's rule at the boundaries (-1
// for a length field not decoded, 0, the header bytes and their neighbours),
// widths near the 32-bit limits, and the members that read TDPD state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProtocolData.h"
#include "support/ConverterCall.h"
#include "tests/protocol/LengthConvertersMembers.h"

namespace {

using namespace convertertest;
using namespace length_members;

// Calls a length member, expects it to return true, and returns the width it wrote. Starting from
// kUntouched lets a caller see whether the member wrote anything at all.
int32_t Width(TDPD& d, LengthFn fn, int32_t value) {
  int32_t bits = kUntouched;
  EXPECT_TRUE((d.*fn)(value, bits));
  return bits;
}

// Input length, expected width in bits, and a note printed when the check fails.
struct Case {
  int32_t value;
  int32_t bits;
  const char* what;
};

// Cuts reduced, state and constant entries down to name and function so that all families fit one
// list.
TEST(LengthConverters, PublishedCountOfDistinctMembersEachAnsweringTrue) {
  std::vector<Member> all;
  for (const auto& m : kBytes) all.push_back(m);
  for (const auto& m : kWords) all.push_back(m);
  for (const auto& m : kReduced) all.push_back({m.name, m.fn});
  for (const auto& m : kState) all.push_back({m.name, m.fn});
  for (const auto& m : kDerived) all.push_back(m);
  for (const auto& m : kConstant) all.push_back({m.name, m.fn});

  // Adding a member to any family requires changing this total. ExpectDistinct then catches the
  // same function listed twice.
  EXPECT_EQ(all.size(), 243u);
  ExpectDistinct(all);

  TDPD d;
  for (const auto& m : all) {
    int32_t bits = kUntouched;
    // -1 is the one value every family must answer, because it stands for a length field that was
    // not decoded.
    EXPECT_TRUE((d.*m.fn)(-1, bits)) << m.name;
    EXPECT_NE(bits, kUntouched) << m.name;
  }
}

TEST(LengthConverters, BytesToBitLengthCountsEightBitsPerByte) {
  // Widths wrap modulo 2^32. For example, 0x10000000 * 8 = 2^31 reads as kMin, and kMax * 8 keeps
  // the low bits 0xFFFFFFF8, which is -8.
  const Case cases[] = {
      {-1, -8, "length field not decoded: invalid"},
      {0, 0, "empty field, not an error"},
      {3, 24, ""},
      {12, 96, "program_info_length 12"},
      {65535, 524280, "largest 16-bit length"},
      {0x0FFFFFFF, 0x7FFFFFF8, "largest count that fits"},
      {0x10000000, kMin, "wraps as 32-bit"},
      {kMax, -8, "wraps as 32-bit"},
      {kMin, 0, "wraps as 32-bit"},
  };
  TDPD d;
  for (const auto& m : kBytes)
    for (const auto& c : cases)
      EXPECT_EQ(Width(d, m.fn, c.value), c.bits) << Trace(m.name, c.value) << " " << c.what;
}

// Only kWords[0] is exercised. 0x08000000 * 16 = 2^31 wraps to kMin.
TEST(LengthConverters, CharacterCodesCountSixteenBitsPerCode) {
  const Case cases[] = {
      {-1, -16, "not decoded: invalid"},     {0, 0, ""},
      {3, 48, "three 16-bit codes"},         {0x07FFFFFF, 0x7FFFFFF0, "largest count that fits"},
      {0x08000000, kMin, "wraps as 32-bit"}, {kMax, -16, "wraps as 32-bit"},
  };
  TDPD d;
  for (const auto& c : cases)
    EXPECT_EQ(Width(d, kWords[0].fn, c.value), c.bits) << Trace(kWords[0].name, c.value) << " " << c.what;
}

// Expected width is (value - h) * 8, floored at 0 only for clamped members. With h = 2 and value
// 1, that is -8 unclamped and 0 clamped.
TEST(LengthConverters, ReducedMembersLeaveOutTheirHeaderBytes) {
  TDPD d;
  for (const auto& m : kReduced) {
    const int32_t h = m.headerBytes;
    for (int32_t value : {-1, 0, h - 1, h, h + 1, 65535}) {
      int32_t expected = (value - h) * 8;
      if (m.clamped && expected < 0) expected = 0;
      EXPECT_EQ(Width(d, m.fn, value), expected)
          << Trace(m.name, value) << (m.clamped ? " clamped" : " not clamped");
    }
  }
}

// Header sizes follow from the numbers. 6 → 32 means 2 bytes, 10 → 16 means 8, 20 → 0 for
// RTPHeader and 19 → -8 for Payload mean 20, and 0 → -8 means 1.
TEST(LengthConverters, ReducedWidthsOfPublishedExamples) {
  struct Example {
    LengthFn fn;
    const char* name;
    int32_t value;
    int32_t bits;
    const char* what;
  };
  const Example examples[] = {
      {MEMBER(DataBroadcastIDDescDataIdSelectorByteBitLength), 6, 32, "2 bytes of data_broadcast_id first"},
      {MEMBER(CADescriptorDataPrivateDataBytesBitLength), 2, 0, "clamped"},
      {MEMBER(PrivateDataByteBitLength), 2, -16, "not clamped: invalid"},
      {MEMBER(IPMACGenericStreamLocationDescDataSelectorByteBitLength), 10, 16, ""},
      {MEMBER(IPMACGenericStreamLocationDescDataSelectorByteBitLength), 8, 0, ""},
      {MEMBER(IPMACGenericStreamLocationDescDataSelectorByteBitLength), 3, 0, "clamped"},
      {MEMBER(CPDescriptorDescriptorDataBitLength), 5, 32, "extension tag is one of the 5 bytes"},
      {MEMBER(UnknownExtDescriptorDescriptorDataBitLength), 0, 0, "clamped"},
      {MEMBER(ImageIconDescriptorDescriptorDataBitLength), -1, 0, "clamped"},
      {MEMBER(TargetRegionDescriptorDescriptorDataBitLength), 0, -8, "not clamped"},
      {MEMBER(MultilingualComponentDescDescriptorDataBitLength), 10, 72, "bytes after component_tag"},
      {MEMBER(RTPHeaderDataBitLength), 20, 0, "UDP and RTP headers only"},
      {MEMBER(PayloadBitLength), 19, -8, "shorter than the headers"},
  };
  TDPD d;
  for (const auto& e : examples)
    EXPECT_EQ(Width(d, e.fn, e.value), e.bits) << Trace(e.name, e.value) << " " << e.what;
}

// The subtraction and multiply wrap before the clamp is applied. With 4 header bytes, 0x10000003
// gives 0x0FFFFFFF * 8 = 0x7FFFFFF8, but 0x10000004 gives 2^31, which is negative and clamps to 0.
// Likewise, (kMin - 4) * 8 keeps 0xFFFFFFE0, which is -32.
TEST(LengthConverters, ReducedWidthsWrapAsThirtyTwoBitBeforeTheClamp) {
  struct Example {
    LengthFn fn;
    const char* name;
    int32_t value;
    int32_t bits;
  };
  const Example examples[] = {
      {MEMBER(PrivateDataByteBitLength), kMin, -32},
      {MEMBER(PrivateDataByteBitLength), kMax, -40},
      {MEMBER(CADescriptorDataPrivateDataBytesBitLength), kMin, 0},
      {MEMBER(CADescriptorDataPrivateDataBytesBitLength), kMax, 0},
      {MEMBER(CADescriptorDataPrivateDataBytesBitLength), 0x10000003, 0x7FFFFFF8},
      {MEMBER(CADescriptorDataPrivateDataBytesBitLength), 0x10000004, 0},
  };
  TDPD d;
  for (const auto& e : examples) EXPECT_EQ(Width(d, e.fn, e.value), e.bits) << Trace(e.name, e.value);
}

// The width is always the member's own count times 8, whatever value is passed, so a count of -1
// gives -8.
TEST(LengthConverters, StateMembersScaleTheirOwnKeptCount) {
  // One TDPD throughout: each call reads the count as it is then.
  TDPD d;
  for (const auto& m : kState) {
    for (int32_t count : {7, -1, 0, 1, 65535}) {
      d.*m.count = count;
      for (int32_t value : {-1, 0, 99})
        EXPECT_EQ(Width(d, m.fn, value), count * 8) << Trace(m.name, value) << " count " << count;
    }
    d.*m.count = kMax;
    EXPECT_EQ(Width(d, m.fn, 0), -8) << m.name << " wraps as 32-bit";
    // Restores zero so the shared TDPD carries no large count into later members.
    d.*m.count = 0;
  }
}

// The width is (FSectionLength - 9) * 8 floored at 0, and the value argument is not used. For
// example, 13 → 32, and (kMax - 9) * 8 wraps negative and so becomes 0.
TEST(LengthConverters, CatDescriptorsLeaveOutHeaderAndCrcAndNeverGoNegative) {
  const Case cases[] = {
      {13, 32, "one 4-byte descriptor"},
      {10, 8, ""},
      {9, 0, "header and CRC only"},
      {0, 0, "clamped"},
      {-1, 0, "clamped"},
      {kMin, 0, "clamped"},
      {kMax, 0, "wraps negative, then clamped"},
  };
  TDPD d;
  for (const auto& c : cases) {
    d.FSectionLength = c.value;
    for (int32_t value : {-1, 0, 1000})
      EXPECT_EQ(Width(d, &TDPD::CatDescriptorsBitLength, value), c.bits)
          << Trace("section_length", c.value) << " " << c.what;
  }
}

TEST(LengthConverters, TimestampWidthIsTheKeptBitCount) {
  TDPD d;
  // The order 0, 64, 32 shows the width follows each new FTimestampBits setting rather than the
  // largest one seen.
  for (int32_t kept : {0, 64, 32}) {
    d.FTimestampBits = kept;
    for (int32_t value : {-1, 0, 1, 2}) EXPECT_EQ(Width(d, &TDPD::TimestampValueBitLength, value), kept);
  }
}

TEST(LengthConverters, SubtitlingSegmentsTakeThePesPayloadLeft) {
  struct StateCase {
    int32_t packetLength;
    int32_t headerDataLength;
    int32_t bits;
    const char* what;
  };
  // The expected width is (packetLength - headerDataLength - 6) * 8, unclamped. For example, 20/5
  // → 9 * 8 = 72. kMin - kMax wraps to 1, and 1 - 6 = -5 gives -40.
  const StateCase cases[] = {
      {20, 5, 72, ""},
      {11, 5, 0, "no segments"},
      {10, 5, -8, "not clamped: invalid"},
      {0, 0, -48, "not clamped: invalid"},
      {kMin, kMax, -40, "wraps as 32-bit"},
      {kMax, kMin, -56, "wraps as 32-bit"},
  };
  TDPD d;
  for (const auto& c : cases) {
    d.FPesPacketLength = c.packetLength;
    d.FPesHeaderDataLength = c.headerDataLength;
    EXPECT_EQ(Width(d, &TDPD::SubtitlingSegmentsBitLength, -1), c.bits)
        << c.packetLength << "/" << c.headerDataLength << " " << c.what;
  }
}

// Each constant member returns its listed bits for -1, 0, 40 and 65535 alike.
TEST(LengthConverters, ConstantWidthsIgnoreTheValue) {
  TDPD d;
  for (const auto& m : kConstant)
    for (int32_t value : {-1, 0, 40, 65535}) EXPECT_EQ(Width(d, m.fn, value), m.bits) << Trace(m.name, value);
}

}  // namespace
