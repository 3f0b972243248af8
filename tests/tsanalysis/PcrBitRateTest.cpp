// The PCR bit rate: byte distance over PCR time between the first and the last
// PCR of the first PCR-carrying PID.
#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"

namespace {

using analysistest::ExactBuffer;
using tswriter::TsWriter;

int64_t PcrRate(const tswriter::Bytes& Data) {
  ExactBuffer buffer(Data);
  TExtractPIDs a(buffer.Data(), buffer.Size());
  return a.GetPcrBitRate();
}

// A PCR every Interval packets on Pid, its base advancing BaseStep 90 kHz ticks
// each time; Packets packets in all; the last PCR comes well before the end.
void ConstantRate(TsWriter& W, uint16_t Pid, int Packets, int Interval, uint64_t FirstBase, uint64_t BaseStep,
                  uint16_t Extension = 0) {
  uint64_t base = FirstBase;
  for (int i = 0; i < Packets; ++i) {
    if (i % Interval == 0) {
      W.Pcr(Pid, base & ((uint64_t{1} << 33) - 1), Extension);
      base += BaseStep;
    } else {
      W.Null();
    }
  }
}

TEST(GetPcrBitRate, ConstantRateStreams) {
  struct Case {
    const char* name;
    int packetSize;
    int interval;
    uint64_t firstBase;
    uint64_t baseStep;
    int64_t expected;
  };
  const Case cases[] = {
      // 100 packets of 188 bytes in 4 ms (360 ticks of 90 kHz).
      {"188-byte packets, 37.6 Mbit/s", 188, 100, 1000, 360, 37600000},
      // The byte distance includes the parity bytes.
      {"204-byte packets, 40.8 Mbit/s", 204, 100, 1000, 360, 40800000},
      {"1000 packets in 40 ms", 188, 1000, 5, 3600, 37600000},
      // The base wraps past 2^33 between the samples and still counts forward.
      {"base wraps between the samples", 188, 100, (uint64_t{1} << 33) - 2000, 360, 37600000},
      // 100 packets in one 90 kHz tick: beyond 32 bits, kept whole.
      {"rate beyond 32 bits", 188, 100, 1000, 1, 13536000000},
  };
  for (const Case& c : cases) {
    TsWriter w(c.packetSize);
    ConstantRate(w, 0x100, 3001, c.interval, c.firstBase, c.baseStep);
    w.Null(5);
    EXPECT_EQ(PcrRate(w.Data()), c.expected) << c.name;
  }
}

TEST(GetPcrBitRate, NothingToMeasureGivesZero) {
  struct Case {
    const char* name;
    void (*build)(TsWriter&);
  };
  const Case cases[] = {
      {"no PCR", [](TsWriter& w) { w.Null(50); }},
      {"one PCR", [](TsWriter& w) {
         w.Pcr(0x100, 1000);
         w.Null(50);
       }},
      {"equal bases, different extensions", [](TsWriter& w) {
         w.Pcr(0x100, 1000, 0);
         w.Null(10);
         w.Pcr(0x100, 1000, 200);
         w.Null(50);
       }},
      {"adaptation field of length 0 with byte 5 looking like a PCR flag", [](TsWriter& w) {
         w.Pcr(0x100, 1000);
         w.Null(10);
         w.Packet(0x100, false, {0x10, 1, 2, 3, 4, 5, 6}, 0);
         w.Null(50);
       }},
      // One base tick less the extension difference: no time at all, or less.
      {"tick difference of 0", [](TsWriter& w) {
         w.Pcr(0x100, 1000, 300);
         w.Null(10);
         w.Pcr(0x100, 1001, 0);
         w.Null(50);
       }},
      {"negative tick difference", [](TsWriter& w) {
         w.Pcr(0x100, 1000, 511);
         w.Null(10);
         w.Pcr(0x100, 1001, 0);
         w.Null(50);
       }},
      {"empty data", [](TsWriter&) {}},
  };
  for (const Case& c : cases) {
    TsWriter w;
    c.build(w);
    EXPECT_EQ(PcrRate(w.Data()), 0) << c.name;
  }
}

TEST(GetPcrBitRate, OnlyTheFirstPcrPidCounts) {
  // PCRs of 0x200 come later and at another rate; the first one met is 0x100.
  TsWriter w;
  for (int i = 0; i < 20; ++i) {
    w.Pcr(0x100, 1000 + 36 * i);  // 10 packets per 0.4 ms: 37.6 Mbit/s
    w.Pcr(0x200, 5000 + 72 * i);
    w.Null(8);
  }
  w.Null(5);
  EXPECT_EQ(PcrRate(w.Data()), 37600000);
}

TEST(GetPcrBitRate, StartsTwoMillionBytesIn) {
  // 37.6 Mbit/s before 2,000,000 bytes, 18.8 Mbit/s after it.
  const int before = 2000000 / 188 + 1;
  TsWriter w;
  ConstantRate(w, 0x100, before, 100, 1000, 360);
  ConstantRate(w, 0x100, 5000, 100, 900000, 720);
  EXPECT_EQ(PcrRate(w.Data()), 18800000);

  // A shorter file is measured from its start.
  TsWriter shortFile;
  ConstantRate(shortFile, 0x100, 1500000 / 188, 100, 1000, 360);
  EXPECT_EQ(PcrRate(shortFile.Data()), 37600000);

  // No sync for over 1,000,000 bytes after 2,000,000: measured from the start.
  tswriter::Bytes data = w.Data();
  data.resize(static_cast<size_t>(before) * 188);
  data.resize(data.size() + 1100000, 0x00);
  EXPECT_EQ(PcrRate(data), 37600000);
}

TEST(GetPcrBitRate, ScanLimits) {
  // 150,000 packets: the scan starts with packet 10,639 (the first at or after
  // byte 2,000,000) and looks at 100,001 packets, up to packet 110,639. The
  // PCRs from packet 110,640 on, at another rate, are not used.
  TsWriter w;
  ConstantRate(w, 0x100, 110640, 100, 1000, 360);
  ConstantRate(w, 0x100, 150000 - 110640, 100, 1000 + 1107 * 360 + 5000, 720);
  EXPECT_EQ(PcrRate(w.Data()), 37600000);

  // No packet is looked at that starts after the data's last 500 bytes, so a
  // PCR in the last two packets does not count.
  TsWriter tail;
  ConstantRate(tail, 0x100, 1001, 100, 1000, 360);
  tail.Null(97);
  tail.Pcr(0x100, 1000 + 10 * 360 + 3600);
  tail.Null(1);
  EXPECT_EQ(PcrRate(tail.Data()), 37600000);
}

TEST(GetPcrBitRate, LostSyncEndsTheScan) {
  TsWriter w;
  ConstantRate(w, 0x100, 1001, 100, 1000, 360);
  tswriter::Bytes data = w.Data();
  // Garbage from packet 1,001 on for more than the sync search window, then a
  // PCR that would change the rate.
  data.resize(data.size() + 1000100, 0x00);
  TsWriter after;
  after.Pcr(0x100, 1000 + 10 * 360 + 36000);
  after.Null(10);
  data.insert(data.end(), after.Data().begin(), after.Data().end());
  EXPECT_EQ(PcrRate(data), 37600000);
}

}  // namespace
