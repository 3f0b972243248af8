/*
 * Tests IsTsPacketSize, which checks a buffer for a run of sync bytes at one packet spacing and
 * reports through its last argument where it looked; the table and CalcCrc32 used for section
 * CRCs; and SwapBytes32. Most cases put sync bytes only at chosen offsets, so the verdict and the
 * reported position depend on those offsets, the length and the packet size alone. The CRC tests
 * check the table entries, known check values, and how a section's stored CRC field compares after
 * a byte swap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/TsWriter.h"
#include "tsanalysis/AnalysisGlobals.h"
#include "tsanalysis/Crc32.h"

namespace {

using tswriter::SyncBytesAt;

// Each case puts sync bytes only at the listed offsets of a buffer of the given length, and checks
// both the verdict and the position written to pos.
TEST(IsTsPacketSize, RunsOfSyncBytes) {
  struct Case {
    const char* name;
    int32_t length;
    std::initializer_list<int32_t> syncs;
    int32_t packetSize;
    bool expected;
    int32_t syncPos;
  };
  const Case cases[] = {
      {"zeros are no stream (188)", 1224, {}, 188, false, 0},
      {"zeros are no stream (204)", 1224, {}, 204, false, 0},
      {"last start for 188 within 1224 bytes", 1224, {471, 659, 847, 1035, 1223}, 188, true, 471},
      {"fifth sync byte would lie at the length", 1224, {472, 660, 848, 1036}, 188, false, 472},
      {"last start for 204 within 1224 bytes", 1224, {407, 611, 815, 1019, 1223}, 204, true, 407},
      {"204 run starting one byte too late", 1224, {408, 612, 816, 1020}, 204, false, 408},
      {"failed candidate restarts one byte later", 1224, {0, 1, 189, 377, 565, 753}, 188, true, 1},
      {"one packet needs one more sync byte", 188, {0}, 188, false, 0},
      {"two whole packets need a third sync byte", 376, {0, 188}, 188, false, 0},
      {"two packets and a byte: three sync bytes", 377, {0, 188, 376}, 188, true, 0},
      {"1000 bytes need six sync bytes, five given", 1000, {0, 188, 376, 564, 752}, 188, false, 752},
      {"1000 bytes with six sync bytes", 1000, {0, 188, 376, 564, 752, 940}, 188, true, 0},
      {"204 spacing is not 188", 1224, {0, 204, 408, 612, 816, 1020}, 188, false, 1020},
      {"204 spacing found as 204", 1224, {0, 204, 408, 612, 816, 1020}, 204, true, 0},
      {"packet size longer than the data", 100, {0}, 188, false, 0},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> data = SyncBytesAt(c.length, c.syncs);
    // Every expected position is 0 or more, so a -5 still left after the call would fail the
    // check.
    int32_t pos = -5;
    EXPECT_EQ(IsTsPacketSize(data.data(), c.length, c.packetSize, pos), c.expected) << c.name;
    EXPECT_EQ(pos, c.syncPos) << c.name;
  }
}

TEST(IsTsPacketSize, RefusedArguments) {
  const std::vector<uint8_t> data = SyncBytesAt(1224, {0, 188, 376, 564, 752, 940});
  int32_t pos = -5;
  // A packet size of 192 is refused even though the data has a valid 188 spacing; pos is still set
  // to 0.
  EXPECT_FALSE(IsTsPacketSize(data.data(), 1224, 192, pos));
  EXPECT_EQ(pos, 0);
  EXPECT_FALSE(IsTsPacketSize(nullptr, 1224, 188, pos));
  EXPECT_FALSE(IsTsPacketSize(data.data(), 0, 188, pos));
  EXPECT_FALSE(IsTsPacketSize(data.data(), -1, 188, pos));
}

TEST(IsTsPacketSize, ShortBuffersOfSyncBytesOnly) {
  // The buffer ends exactly at Length, so a read past it trips the sanitizer.
  // A buffer of whole packets needs one sync byte more than it can hold.
  struct Case {
    int32_t length;
    bool expected;
  };
  for (const Case c : {Case{188, false}, Case{189, true}, Case{376, false}, Case{377, true}, Case{1128, false},
                       Case{1129, true}, Case{1223, true}, Case{1224, true}}) {
    std::vector<uint8_t> data(static_cast<size_t>(c.length), 0x47);
    int32_t pos = -1;
    EXPECT_EQ(IsTsPacketSize(data.data(), c.length, 188, pos), c.expected) << c.length;
    // Every byte is a sync byte, so the reported start is 0 whether the call succeeds or fails.
    EXPECT_EQ(pos, 0) << c.length;
  }
}

// Spot checks of the table: entry 0 is 0, and entry 1 equals the polynomial itself, as in any
// MSB-first table.
TEST(Crc32, TableIsTheMsbFirstPolynomialTable) {
  EXPECT_EQ(Crc32Table[0], 0u);
  EXPECT_EQ(Crc32Table[1], 0x04C11DB7u);
  EXPECT_EQ(Crc32Table[128], 0x690CE0EEu);
  EXPECT_EQ(Crc32Table[255], 0xB1F740B4u);
}

TEST(Crc32, KnownValues) {
  // CRC-32/MPEG-2 check value of "123456789".
  const char* check = "123456789";
  // Seed 0xFFFFFFFF with no final XOR; for CRC-32/MPEG-2 this gives the published check value of
  // the nine ASCII digits.
  EXPECT_EQ(CalcCrc32(0xFFFFFFFFu, reinterpret_cast<const uint8_t*>(check), 9), 0x0376E6E7u);
  // A PAT whose CRC_32 field is 9EA66496.
  const uint8_t pat[] = {0x00, 0xB0, 0x11, 0x00, 0x01, 0xC1, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x10, 0x00, 0x01, 0xE1, 0x00};
  // The 16 bytes are a PAT section without its CRC field, so the CRC over them equals the field
  // that follows.
  EXPECT_EQ(CalcCrc32(0xFFFFFFFFu, pat, sizeof pat), 0x9EA66496u);
  // With a null pointer and a length of 4, the seed comes back unchanged.
  EXPECT_EQ(CalcCrc32(0x12345678u, nullptr, 4), 0x12345678u);
}

TEST(Crc32, SectionFieldMatchesAfterSwap) {
  // For every correct section the CRC over all but the last four bytes equals
  // those four bytes loaded as a little-endian word and swapped; a changed byte breaks it.
  const std::vector<tswriter::Bytes> sections = {
      tswriter::Pat(1, {{0, 0x10}, {1, 0x100}}),
      tswriter::Nit(0x40, 0x3001, {{7, 1, tswriter::TerrestrialDescriptor({})}}),
      tswriter::Section(0x42, 9, 0, 0, tswriter::Bytes(900, 0x5A)),
  };
  // Taken by value, so flipping a byte below does not change the shared vector.
  for (tswriter::Bytes s : sections) {
    const size_t n = s.size() - 4;
    // Example: stored bytes AA BB CC DD load as 0xDDCCBBAA, and the swap restores the big-endian
    // field 0xAABBCCDD.
    const uint32_t le = s[n] | (s[n + 1] << 8) | (s[n + 2] << 16) | (static_cast<uint32_t>(s[n + 3]) << 24);
    EXPECT_EQ(CalcCrc32(0xFFFFFFFFu, s.data(), static_cast<uint32_t>(n)), SwapBytes32(le));
    // n/2 always lies within the bytes the CRC covers, so the flip must change the result.
    s[n / 2] ^= 0x01;
    EXPECT_NE(CalcCrc32(0xFFFFFFFFu, s.data(), static_cast<uint32_t>(n)), SwapBytes32(le));
  }
}

TEST(SwapBytes32, ReversesByteOrder) {
  EXPECT_EQ(SwapBytes32(0x11223344u), 0x44332211u);
  EXPECT_EQ(SwapBytes32(0xFF000000u), 0x000000FFu);
  EXPECT_EQ(SwapBytes32(SwapBytes32(0xDEADBEEFu)), 0xDEADBEEFu);
}

}  // namespace
