/*
 * Checks the DVB-T2 rate calculator of t2rate against fixed figures. Calculate fills a
 * TT2Calculation with one TT2RateRow per admissible frame length, from the longest down, together
 * with the best row's symbols, blocks and rates. When a parameter set has no answer, it fills an
 * outcome code, empty rows and -1 fields instead. MaxFrameLength, GetMaxLF and BandwidthItem bound
 * the frame lengths, FindRow finds a row by its symbol count, CalcRates rates a chosen block count
 * over a frame time, and RoundHalfEven rounds. Cases start from FirstExample or Params and change
 * one field through With.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "t2rate/T2Calc.h"
#include "t2rate/T2Tables.h"

namespace {

using namespace t2rate;

// 8 MHz, 32K extended, 1/128, PP7, SISO, 256-QAM, 2/3, 64K, no TR-PAPR, no HEM.
TT2Params FirstExample() {
  TT2Params p;
  // FFT code 6 is 32K: the frame-length test takes T_u as 1024 << (code − 1) elementary periods,
  // 32768 here. Guard code 7 is the seventh entry of that test's guard list, 1/128.
  p.FFT = 6;
  p.Guard = 7;
  p.PP = 7;
  p.EXT = true;
  p.Mod = 4;
  p.CodeRate = 6;
  p.FEC = 2;
  // BW is in kHz, as the bandwidth lists of the frame-length tests show.
  p.BW = 8000;
  return p;
}

// Fields are taken in the order the case tables write them. PAPR, MISO and HEM keep what a default
// TT2Params holds unless the caller sets them.
TT2Params Params(uint8_t fft, uint8_t guard, uint8_t pp, bool ext, uint8_t mod, uint8_t codeRate, uint8_t fec,
                 int32_t bw = 8000) {
  TT2Params p;
  p.FFT = fft;
  p.Guard = guard;
  p.PP = pp;
  p.EXT = ext;
  p.Mod = mod;
  p.CodeRate = codeRate;
  p.FEC = fec;
  p.BW = bw;
  return p;
}

// symbols is one less than the frame length L_F; the timing test adds 1 to get L.
struct RowFigure {
  int32_t symbols, blocks;
  int64_t net;
};

// first is Rows[0], the longest frame, which need not be the best row: in the MISO and 8K cases
// the two differ.
struct WorkedCase {
  const char* name;
  TT2Params params;
  size_t rows;
  int32_t bestSymbols;
  int64_t maxBlocks, net, gross;
  RowFigure first;  // the longest frame
};

// p is taken by value, so each case edits its own copy. The captureless lambdas in the tables
// convert to this function pointer.
TT2Params With(TT2Params p, void (*change)(TT2Params&)) {
  change(p);
  return p;
}

TEST(T2Calculate, WorkedFigures) {
  // HEM raises both rates at the same frame and block count, for example net 40017246 to 40231242.
  // Code rate 1/2 lowers only the net rate. With MISO the 63-symbol row, with 215 blocks, beats
  // the 67-symbol row with 228.
  const WorkedCase cases[] = {
      {"32K 2/3 256-QAM", FirstExample(), 33, 67, 229, 40017246, 60361210, {67, 229, 40017246}},
      {"with HEM the packets carry no sync byte", With(FirstExample(), [](TT2Params& p) { p.HEM = true; }), 33, 67,
       229, 40231242, 60683997, {67, 229, 40231242}},
      {"with MISO a shorter frame wins", With(FirstExample(), [](TT2Params& p) { p.MISO = true; }), 33, 63, 215,
       39916678, 60209514, {67, 228, 39842499}},
      {"code rate 1/2 keeps the gross rate", With(FirstExample(), [](TT2Params& p) { p.CodeRate = 4; }), 33, 67,
       229, 29927237, 60361210, {67, 229, 29927237}},
      {"8K PP1 with a frame-closing symbol", Params(4, 1, 1, false, 3, 7, 2), 216, 216, 124, 24634438, 33030781,
       {222, 127, 24552195}},
      {"8K extended PP8 with TR-PAPR", With(Params(4, 7, 8, true, 4, 6, 2), [](TT2Params& p) { p.PAPR = true; }),
       269, 275, 228, 39265590, 59227426, {275, 228, 39265590}},
      {"1K 1/4 PP5 QPSK 1/2 16K", Params(1, 1, 5, false, 1, 4, 1), 1777, 1750, 176, 4986681, 11620286,
       {1783, 179, 4977951}},
      {"largest case: 1K 1/16 at 10 MHz", Params(1, 5, 5, false, 1, 4, 1, 10000), 2617, 2552, 257, 7345731,
       17117498, {2623, 264, 7341782}},
  };
  for (const WorkedCase& c : cases) {
    TT2Calculation r;
    Calculate(c.params, r);
    ASSERT_TRUE(r.Valid()) << c.name;
    EXPECT_EQ(r.Rows.size(), c.rows) << c.name;
    EXPECT_EQ(r.BestSymbols, c.bestSymbols) << c.name;
    EXPECT_EQ(r.MaxBlocks, c.maxBlocks) << c.name;
    EXPECT_EQ(r.NetRate, c.net) << c.name;
    EXPECT_EQ(r.GrossRate, c.gross) << c.name;
    ASSERT_FALSE(r.Rows.empty()) << c.name;
    EXPECT_EQ(r.Rows[0].Symbols, c.first.symbols) << c.name;
    EXPECT_EQ(r.Rows[0].Blocks, c.first.blocks) << c.name;
    EXPECT_EQ(r.Rows[0].NetRate, c.first.net) << c.name;
    // The best row carries the figures shown for the calculation.
    const int best = FindRow(r.Rows, r.BestSymbols);
    // FindRow answers -1 for an absent symbol count, so the assertion stops the case before
    // Rows[best] is indexed.
    ASSERT_GE(best, 0) << c.name;
    EXPECT_EQ(r.Rows[best].NetRate, r.NetRate) << c.name;
    EXPECT_EQ(r.Rows[best].GrossRate, r.GrossRate) << c.name;
    EXPECT_EQ(r.Rows[best].Blocks, r.MaxBlocks) << c.name;
  }
}

TEST(T2Calculate, ThirtyTwoKRowsAndRanges) {
  TT2Calculation r;
  Calculate(FirstExample(), r);
  // Symbols run 67, 65, ..., 3 in steps of 2, and (67 − 3) / 2 + 1 = 33 rows.
  ASSERT_EQ(r.Rows.size(), 33u);
  // Only even frame lengths: L_F 68, 66, ..., 4.
  for (size_t i = 0; i < r.Rows.size(); ++i) EXPECT_EQ(r.Rows[i].Symbols, 67 - 2 * static_cast<int>(i));
  // The 63-symbol row has the same blocks and net rate as the best row of the MISO case in
  // WorkedFigures.
  const RowFigure expected[] = {{65, 222, 39968484}, {63, 215, 39916678}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r.Rows[i + 1].Symbols, expected[i].symbols);
    EXPECT_EQ(r.Rows[i + 1].Blocks, expected[i].blocks);
    EXPECT_EQ(r.Rows[i + 1].NetRate, expected[i].net);
  }
  EXPECT_EQ(r.Rows[1].GrossRate, 60287658);
  // Even the shortest 32K frame, 3 symbols, holds 12 blocks.
  EXPECT_EQ(r.Rows.back().Symbols, 3);
  EXPECT_EQ(r.Rows.back().Blocks, 12);
  EXPECT_EQ(r.Rows.back().NetRate, 35136314);
  EXPECT_EQ(r.MinSymbols, 3);
  EXPECT_EQ(r.MaxSymbols, 67);
  EXPECT_EQ(r.SymbolStep, 2);
}

TEST(T2Calculate, ShortestFramesCanHoldNoBlock) {
  TT2Calculation r;
  // 1K, guard 1/4, PP5: symbols run from 1783 down to 7 in steps of 1, so there are 1783 − 7 + 1 =
  // 1777 rows. Frames of 8 to 17 symbols hold no block.
  Calculate(Params(1, 1, 5, false, 1, 4, 1), r);
  ASSERT_EQ(r.Rows.size(), 1777u);
  EXPECT_EQ(r.MinSymbols, 7);
  EXPECT_EQ(r.SymbolStep, 1);
  for (int32_t symbols = 17; symbols >= 8; --symbols) {
    const int i = FindRow(r.Rows, symbols);
    ASSERT_GE(i, 0) << symbols;
    EXPECT_EQ(r.Rows[i].Blocks, 0) << symbols;
    EXPECT_EQ(r.Rows[i].NetRate, 0) << symbols;
    EXPECT_EQ(r.Rows[i].GrossRate, 0) << symbols;
  }
  // The 7-symbol row is pinned at -1 blocks with negative rates, so any change in how the shortest
  // frame is counted shows here.
  const TT2RateRow& last = r.Rows.back();
  EXPECT_EQ(last.Symbols, 7);
  EXPECT_EQ(last.Blocks, -1);
  EXPECT_EQ(last.NetRate, -5172619);
  EXPECT_EQ(last.GrossRate, -12053571);
}

TEST(T2Calculate, InvalidParameterSets) {
  struct Case {
    const char* name;
    TT2Params params;
    TT2Outcome outcome;
  };
  // Each outcome names the class that fails. NoMaxLF is for an FFT and guard pair without a frame
  // limit. NoDFL is for the code rate or LDPC length, NoCells for extended carriers or the pilot
  // pattern, and NoSymbol for the bandwidth. A code of 0 or one beyond a list falls in the same
  // class as a disallowed pair.
  const Case cases[] = {
      {"32K with guard 1/4", With(FirstExample(), [](TT2Params& p) { p.Guard = 1; }), TT2Outcome::NoMaxLF},
      {"1K with guard 1/32", Params(1, 6, 1, false, 1, 4, 1), TT2Outcome::NoMaxLF},
      {"1K with guard 1/128", Params(1, 7, 1, false, 1, 4, 1), TT2Outcome::NoMaxLF},
      {"2K with guard 1/128", Params(2, 7, 1, false, 1, 4, 1), TT2Outcome::NoMaxLF},
      {"4K with guard 1/128", Params(3, 7, 1, false, 1, 4, 1), TT2Outcome::NoMaxLF},
      {"no FFT size (32K in T2 Lite)", With(FirstExample(), [](TT2Params& p) { p.FFT = 0; }), TT2Outcome::NoMaxLF},
      {"FFT beyond the list", With(FirstExample(), [](TT2Params& p) { p.FFT = 7; }), TT2Outcome::NoMaxLF},
      {"no guard interval", With(FirstExample(), [](TT2Params& p) { p.Guard = 0; }), TT2Outcome::NoMaxLF},
      {"code rate 1/4 with 64K", With(FirstExample(), [](TT2Params& p) { p.CodeRate = 1; }), TT2Outcome::NoDFL},
      {"code rate 2/5 with 64K", With(FirstExample(), [](TT2Params& p) { p.CodeRate = 3; }), TT2Outcome::NoDFL},
      {"no code rate (1/4 outside T2 Lite)", With(FirstExample(), [](TT2Params& p) { p.CodeRate = 0; }),
       TT2Outcome::NoDFL},
      {"no LDPC length (64K in T2 Lite)", With(FirstExample(), [](TT2Params& p) { p.FEC = 0; }), TT2Outcome::NoDFL},
      {"1K with extended carriers", Params(1, 1, 1, true, 1, 4, 1), TT2Outcome::NoCells},
      {"2K with extended carriers", Params(2, 1, 7, true, 1, 4, 1), TT2Outcome::NoCells},
      {"4K with extended carriers", Params(3, 1, 1, true, 1, 4, 1), TT2Outcome::NoCells},
      {"PP6 with 8K", Params(4, 1, 6, false, 1, 4, 1), TT2Outcome::NoCells},
      {"PP6 with 1K", Params(1, 1, 6, false, 1, 4, 1), TT2Outcome::NoCells},
      {"PP1 with 32K", With(FirstExample(), [](TT2Params& p) { p.PP = 1; }), TT2Outcome::NoCells},
      {"PP3 with 32K", With(FirstExample(), [](TT2Params& p) { p.PP = 3; }), TT2Outcome::NoCells},
      {"PP5 with 32K", With(FirstExample(), [](TT2Params& p) { p.PP = 5; }), TT2Outcome::NoCells},
      {"PP8 with 2K", Params(2, 1, 8, false, 1, 4, 1), TT2Outcome::NoCells},
      {"PP7 with 1K", Params(1, 1, 7, false, 1, 4, 1), TT2Outcome::NoCells},
      {"no pilot pattern", With(FirstExample(), [](TT2Params& p) { p.PP = 0; }), TT2Outcome::NoCells},
      {"bandwidth not in the list", With(FirstExample(), [](TT2Params& p) { p.BW = 4000; }), TT2Outcome::NoSymbol},
      {"bandwidth 0", With(FirstExample(), [](TT2Params& p) { p.BW = 0; }), TT2Outcome::NoSymbol},
      {"negative bandwidth", With(FirstExample(), [](TT2Params& p) { p.BW = -8000; }), TT2Outcome::NoSymbol},
  };
  for (const Case& c : cases) {
    TT2Calculation r;
    Calculate(FirstExample(), r);  // a previous valid result must not survive
    Calculate(c.params, r);
    // Outcome, rows and the -1 fields are all checked, because a reused TT2Calculation must be
    // emptied and reset, not merely given a new outcome.
    EXPECT_EQ(r.Outcome, c.outcome) << c.name;
    EXPECT_TRUE(r.Rows.empty()) << c.name;
    EXPECT_EQ(r.NetRate, -1) << c.name;
    EXPECT_EQ(r.GrossRate, -1) << c.name;
    EXPECT_EQ(r.MinSymbols, -1) << c.name;
    EXPECT_EQ(r.MaxBlocks, -1) << c.name;
  }
}

// Modulation code 0 must give the same net rate and row count as code 1, QPSK.
TEST(T2Calculate, NoModulationCountsAsQpsk) {
  TT2Params p = FirstExample();
  p.Mod = 1;
  TT2Calculation qpsk, none;
  Calculate(p, qpsk);
  p.Mod = 0;
  Calculate(p, none);
  ASSERT_TRUE(none.Valid());
  EXPECT_EQ(none.NetRate, qpsk.NetRate);
  EXPECT_EQ(none.Rows.size(), qpsk.Rows.size());
}

TEST(T2Calculate, LongestThirtyTwoKFrameIsEvenAndHasItsRow) {
  TT2Calculation r;
  // At 7 MHz the longest frame is 60, so rows start at 59 symbols. 58 falls between the steps of
  // 2, and 2 is below the shortest row of 3.
  Calculate(With(FirstExample(), [](TT2Params& p) { p.BW = 7000; }), r);
  ASSERT_TRUE(r.Valid());
  EXPECT_EQ(r.MaxSymbols, 59);  // L_F 60 lasts 247.9 ms
  EXPECT_EQ(r.Rows.front().Symbols, 59);
  EXPECT_EQ(FindRow(r.Rows, 59), 0);
  EXPECT_EQ(FindRow(r.Rows, 58), -1);
  EXPECT_EQ(FindRow(r.Rows, 2), -1);
}

// The longest frame lasts at most 250 ms and one frame length more (two for
// 32K, whose frames are even) would not, at every bandwidth; the 8 MHz
// lengths are those of the 8 MHz table.
TEST(T2MaxFrameLength, LongestFrameWithin250Ms) {
  // Each period is kept as num/den microseconds, so the 250 ms check below stays in whole numbers.
  struct Bandwidth { int32_t kHz; int64_t num, den; };  // elementary period num/den us
  const Bandwidth bandwidths[] = {{1700, 71, 131}, {5000, 7, 40}, {6000, 7, 48},
                                  {7000, 1, 8},    {8000, 7, 64}, {10000, 7, 80}};
  struct Guard { int64_t num, den; };
  const Guard guards[] = {{1, 4}, {19, 128}, {1, 8}, {19, 256}, {1, 16}, {1, 32}, {1, 128}};
  for (const Bandwidth& bw : bandwidths) {
    for (int fft = 1; fft <= 6; ++fft) {
      for (int guard = 1; guard <= 7; ++guard) {
        const std::string where = std::to_string(bw.kHz) + " kHz FFT " + std::to_string(fft) + " guard " +
                                  std::to_string(guard);
        const int32_t L = MaxFrameLength(fft, guard, bw.kHz);
        if (GetMaxLF(fft, guard) < 0) {
          EXPECT_EQ(L, -1) << where;
          continue;
        }
        // T_u is 1024 periods for FFT code 1 and doubles per code. The guard fraction divides tu
        // exactly, since den is at most 256 and tu at least 1024.
        const int64_t tu = int64_t{1024} << (fft - 1);
        const int64_t ts = tu + tu * guards[guard - 1].num / guards[guard - 1].den;
        // Whole-number comparison of (2048 + L x T_S) x T with 250,000 us.
        const auto fits = [&](int64_t l) { return (2048 + l * ts) * bw.num <= 250000 * bw.den; };
        // Worked at 8 MHz, 32K, 1/128: ts = 33024. L 68 gives (2048 + 68 × 33024) × 7 = 15733760 ≤
        // 16000000, while L 70 gives 16196096, so 68 is the longest frame.
        const int step = fft == 6 ? 2 : 1;
        EXPECT_TRUE(fits(L)) << where;
        EXPECT_FALSE(fits(L + step)) << where;
        EXPECT_EQ(L % step, 0) << where;
        if (bw.kHz == 8000) {
          EXPECT_EQ(L, GetMaxLF(fft, guard)) << where;
        }
      }
    }
  }

  // Each name gives the duration or the parity that rules out the next length.
  struct Case { const char* name; int fft, guard; int32_t kHz, expected; };
  const Case cases[] = {
      {"1.7 MHz 1K 1/4: 360 lasted 250.857 ms", 1, 1, 1700, 358},
      {"1.7 MHz 32K 1/128: 13 is odd", 6, 7, 1700, 12},
      {"5 MHz 1K 1/4: 1115 lasted 250.118 ms", 1, 1, 5000, 1114},
      {"6 MHz 1K 1/4: 1338 lasted 250.059 ms", 1, 1, 6000, 1337},
      {"7 MHz 1K 1/4: 1561 lasted 250.016 ms", 1, 1, 7000, 1560},
      {"7 MHz 32K 1/128", 6, 7, 7000, 60},
      {"10 MHz 1K 1/16", 1, 5, 10000, 2624},
  };
  for (const Case& c : cases) EXPECT_EQ(MaxFrameLength(c.fft, c.guard, c.kHz), c.expected) << c.name;
}

TEST(T2MaxFrameLength, AnyInputAnswersSoundly) {
  // Codes and bandwidths reach the int32 extremes and just past the lists. The expectation checks
  // GetMaxLF before the bandwidth, so a bad FFT and guard pair expects -1 even with a bad
  // bandwidth. A valid pair with a bandwidth BandwidthItem rejects expects 0.
  const int codes[] = {INT32_MIN, -1, 0, 1, 6, 7, 8, INT32_MAX};
  const int32_t bandwidths[] = {INT32_MIN, -8000, 0, 1, 1700, 4000, 8000, 8001, INT32_MAX};
  for (int fft : codes)
    for (int guard : codes)
      for (int32_t bw : bandwidths) {
        const int32_t L = MaxFrameLength(fft, guard, bw);
        if (GetMaxLF(fft, guard) < 0) {
          EXPECT_EQ(L, -1) << fft << " " << guard << " " << bw;
        } else if (BandwidthItem(bw) < 0) {
          EXPECT_EQ(L, 0) << fft << " " << guard << " " << bw;
        } else {
          EXPECT_GT(L, 0) << fft << " " << guard << " " << bw;
        }
      }
}

// Durations scale with the elementary period: 7/64 us at 8 MHz, 8/bandwidth
// times that at 5 to 10 MHz and 71/131 us at 1.7 MHz. P1 scales likewise; the
// longest frame is the longest even one within 250 ms.
TEST(T2Calculate, TimingFollowsTheElementaryPeriod) {
  struct Case {
    int32_t bw;
    double periodUs;  // elementary period
    int32_t longestFrame;
  };
  const Case cases[] = {
      {1700, 71.0 / 131, 12},  // 13.9 frames fit in 250 ms, and 32K frames are even
      {5000, 7.0 / 64 * 8 / 5, 42},
      {6000, 7.0 / 64 * 8 / 6, 50},
      {7000, 7.0 / 64 * 8 / 7, 60},
      {8000, 7.0 / 64, 68},
      {10000, 7.0 / 64 * 8 / 10, 86},
  };
  for (const Case& c : cases) {
    TT2Calculation r;
    TT2Params p = FirstExample();
    p.BW = c.bw;
    Calculate(p, r);
    ASSERT_TRUE(r.Valid()) << c.bw;
    // MaxSymbols is the longest frame less one; at 1.7 MHz that is 11.
    EXPECT_EQ(r.MaxSymbols, c.longestFrame - 1) << c.bw;
    for (const TT2RateRow& row : r.Rows) {
      const int L = row.Symbols + 1;
      // 32K: T_u is 32768 periods, the guard 1/128 of it, P1 2048 periods.
      const double expected = (32768 * (1 + 1.0 / 128) * L + 2048) * c.periodUs * 1e-6;
      EXPECT_NEAR(row.FrameTime / expected, 1.0, 2e-8) << c.bw << " L " << L;
      // The 188s cancel, so the expected net rate is Blocks × 42960 over the frame time. The row's
      // rounded rate may differ from it by up to 2.
      const double net = 188.0 * row.Blocks * 42960 / (188 * expected);
      EXPECT_NEAR(static_cast<double>(row.NetRate), net, 2.0) << c.bw << " L " << L;
    }
  }
  // 1K 1/16: 422.08 frames fit in 250 ms.
  TT2Calculation r;
  Calculate(Params(1, 5, 1, false, 1, 4, 1, 1700), r);
  // 422.08 frames of 1K 1/16 fit in 250 ms at 1.7 MHz, so the longest frame is 422 and MaxSymbols
  // 421.
  EXPECT_EQ(r.MaxSymbols, 421);
}

TEST(T2CalcRates, FewerBlocksInAChosenFrame) {
  TT2Calculation r;
  Calculate(FirstExample(), r);
  const int i = FindRow(r.Rows, 65);
  ASSERT_EQ(i, 1);
  TT2Rates rates;
  // The 65-symbol frame's time is kept while 200 blocks are rated in it instead of the row's 222.
  // This lowers the net rate from 39968484 to 36007644.
  ASSERT_TRUE(CalcRates(FirstExample(), 200, r.Rows[i].FrameTime, rates));
  EXPECT_EQ(rates.NetRate, 36007644);
  EXPECT_EQ(rates.GrossRate, 54313205);
  // The row's own block count gives the row's rates.
  ASSERT_TRUE(CalcRates(FirstExample(), r.Rows[i].Blocks, r.Rows[i].FrameTime, rates));
  EXPECT_EQ(rates.NetRate, r.Rows[i].NetRate);
  EXPECT_EQ(rates.GrossRate, r.Rows[i].GrossRate);
}

TEST(T2CalcRates, RefusesWhatItCannotRate) {
  struct Case { const char* name; TT2Params params; int32_t blocks; double frameTime; };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"code rate not allowed", With(FirstExample(), [](TT2Params& p) { p.CodeRate = 1; }), 200, 0.25},
      {"zero frame time", FirstExample(), 200, 0},
      {"negative frame time", FirstExample(), 200, -0.1},
      {"NaN frame time", FirstExample(), 200, nan},
      {"infinite frame time", FirstExample(), 200, inf},
  };
  for (const Case& c : cases) {
    // Starting at {1, 1} shows that a refusal overwrites both rates with -1.
    TT2Rates rates{1, 1};
    EXPECT_FALSE(CalcRates(c.params, c.blocks, c.frameTime, rates)) << c.name;
    EXPECT_EQ(rates.NetRate, -1) << c.name;
    EXPECT_EQ(rates.GrossRate, -1) << c.name;
  }
  // The largest block count a spin edit can hold still gives a finite rate.
  TT2Rates rates;
  // Extreme block counts over a 1 ms frame are still accepted, and the rate takes the sign of the
  // block count.
  ASSERT_TRUE(CalcRates(FirstExample(), INT32_MAX, 1e-3, rates));
  EXPECT_GT(rates.NetRate, 0);
  ASSERT_TRUE(CalcRates(FirstExample(), INT32_MIN, 1e-3, rates));
  EXPECT_LT(rates.NetRate, 0);
}

TEST(T2Calculate, RoundsHalvesToEven) {
  struct Case { double value; int64_t expected; };
  // Ties go to the even neighbour, NaN gives 0, and values out of range saturate.
  // 9223372036854775807.0 becomes 2^63 as a double, one past INT64_MAX, so it saturates too.
  const Case cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {40017246.49, 40017246},
      {std::numeric_limits<double>::quiet_NaN(), 0}, {1e300, INT64_MAX}, {-1e300, INT64_MIN},
      {9223372036854775807.0, INT64_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// Every combination of codes, 0 and codes beyond the lists included: either
// invalid with nothing computed, or valid with a positive best rate whose row
// exists. Code rate and HEM only scale the rates, so they take one value per
// pass here.
TEST(T2Calculate, WholeParameterSpace) {
#ifdef ZELK_SANITIZED
  // Under the sanitizers the extreme bandwidths and modulations suffice to
  // reach every path; the full sweep would take many seconds there.
  const std::vector<int32_t> bandwidths = {0, 1700, 4000, 10000};
  const std::vector<int> mods = {0, 1, 4, 5};
  // The sanitized total is 367 frames × 4 modulation codes × 2 LDPC lengths × 2 valid bandwidths ×
  // TR-PAPR × MISO; bandwidths 0 and 4000 always fail.
  const long admissible = 367L * 4 * 4 * 2 * 2;
#else
  const std::vector<int32_t> bandwidths = {0, 1700, 4000, 5000, 6000, 7000, 8000, 10000};
  const std::vector<int> mods = {0, 1, 2, 3, 4, 5};
  // 367 admissible frames x TR-PAPR x MISO x 6 modulation codes x 2 LDPC lengths x 6 bandwidths.
  const long admissible = 105696;
#endif
  // r is reused for every combination, so each Calculate call must replace everything the previous
  // one left.
  TT2Calculation r;
  long valid = 0;
  for (int fft = 0; fft <= 7; ++fft)
    for (int guard = 0; guard <= 8; ++guard)
      for (int pp = 0; pp <= 9; ++pp)
        for (int mod : mods)
          for (int fec = 0; fec <= 3; ++fec)
            for (int32_t bw : bandwidths)
              for (int flags = 0; flags < 8; ++flags) {
                // The code rate is tied to the LDPC code, 1 with FEC 1 and 9 otherwise. Bit 0 of
                // flags sets the extended carriers.
                TT2Params p = Params(static_cast<uint8_t>(fft), static_cast<uint8_t>(guard), static_cast<uint8_t>(pp),
                                     flags & 1, static_cast<uint8_t>(mod), fec == 1 ? 1 : 9, static_cast<uint8_t>(fec),
                                     bw);
                p.PAPR = flags & 2;
                p.MISO = flags & 4;
                // HEM follows the parity of fft + pp, so both settings occur without doubling the
                // sweep.
                p.HEM = (fft + pp) % 2 != 0;
                Calculate(p, r);
                // Formed only for a failure message.
                const auto where = [&] {
                  return "FFT " + std::to_string(fft) + " guard " + std::to_string(guard) + " PP " +
                         std::to_string(pp) + " mod " + std::to_string(mod) + " FEC " + std::to_string(fec) +
                         " BW " + std::to_string(bw) + " flags " + std::to_string(flags);
                };
                if (!r.Valid()) {
                  ASSERT_TRUE(r.Rows.empty()) << where();
                  ASSERT_EQ(r.NetRate, -1) << where();
                  continue;
                }
                ++valid;
                ASSERT_GT(r.NetRate, 0) << where();
                ASSERT_GT(r.MaxBlocks, 0) << where();
                // Rows cover every length from MaxSymbols down to MinSymbols in SymbolStep steps,
                // for example 33 rows for the first example.
                ASSERT_EQ(r.Rows.size(), static_cast<size_t>((r.MaxSymbols - r.MinSymbols) / r.SymbolStep + 1))
                    << where();
                ASSERT_GE(FindRow(r.Rows, r.BestSymbols), 0) << where();
              }
  // Only valid sets are counted, so parameters turning valid or invalid anywhere in the sweep
  // change this total.
  EXPECT_EQ(valid, admissible);
}

}  // namespace
