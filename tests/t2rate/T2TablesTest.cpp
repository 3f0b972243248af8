/*
 * Checks the t2rate lookup tables and the code-mapping helpers against fixed expected values, then
 * sweeps whole code ranges to confirm every answer is either a refusal or a plausible count. Most
 * tests are table-driven: each case pairs input codes with an expected result, and a loop compares
 * them while streaming the inputs so a failure names its case. GetMaxLF and GetDFL refuse with -1,
 * while GetCells refuses through its bool result and only fills its counts when it accepts. The
 * T2Params tests check how list selections become stored codes and back, with the T2-Lite flag
 * changing several of the mappings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "t2rate/T2Params.h"
#include "t2rate/T2Tables.h"

namespace {

using namespace t2rate;

// Each case is an FFT code, a guard code and the expected maximum frame length, where -1 means
// refused; the last row of cases feeds codes outside the lists (0, 7, 8, negatives, 255) to show
// they are refused too.
TEST(T2Tables, GuardIntervalsThatAnFFTSizeRefuses) {
  struct Case { int fft, guard; int32_t expected; };
  const Case cases[] = {
      {1, 6, -1}, {1, 7, -1}, {2, 7, -1}, {3, 7, -1}, {6, 1, -1},
      {1, 5, 2098}, {2, 6, 1081}, {4, 7, 276}, {6, 2, 60}, {6, 7, 68},
      {0, 1, -1}, {7, 1, -1}, {4, 0, -1}, {4, 8, -1}, {-1, 3, -1}, {255, 255, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GetMaxLF(c.fft, c.guard), c.expected) << c.fft << "/" << c.guard;
}

// FEC code 2 refuses code rates 1 to 3 but answers 4 and 9, while FEC code 1 answers 1, 3 and 9;
// FEC codes 0 and 3 and code rates 0 and 10 are outside the tables and give -1.
TEST(T2Tables, CodeRatesThatAnLDPCLengthRefuses) {
  struct Case { int fec, cr; int32_t expected; };
  const Case cases[] = {
      {2, 1, -1}, {2, 2, -1}, {2, 3, -1}, {2, 4, 32128}, {2, 9, 53760},
      {1, 1, 2992}, {1, 3, 6232}, {1, 9, 13072},
      {0, 4, -1}, {3, 4, -1}, {1, 0, -1}, {1, 10, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDFL(c.fec, c.cr), c.expected) << c.fec << "/" << c.cr;
}

TEST(T2Tables, CellCounts) {
  struct Case {
    const char* name;
    int fft, pp;
    bool papr, ext, siso;
    bool ok;
    TT2CellCounts expected;
  };
  const Case cases[] = {
      {"32K ext PP7 SISO: no closing symbol", 6, 7, false, true, true, true, {22432, 1, 27404, 0}},
      {"32K MISO P2 cells", 6, 7, false, false, false, true, {17612, 1, 26836, 0}},
      {"1K has 16 P2 symbols", 1, 5, false, false, true, true, {558, 16, 818, 780}},
      {"16K ext PP1 closing cells 9260", 5, 1, false, true, true, true, {8944, 1, 12678, 9260}},
      {"16K ext PP6", 5, 6, false, true, true, true, {8944, 1, 13340, 13064}},
      {"TR-PAPR 16K PP7", 5, 7, true, false, true, true, {8944, 1, 13272, 12920}},
      {"TR-PAPR keeps NFC 0", 5, 8, true, false, true, true, {8944, 1, 13262, 0}},
      {"TR-PAPR 1K", 1, 1, true, false, true, true, {558, 16, 754, 558}},
      {"extended 1K refused", 1, 1, false, true, true, false, {}},
      {"extended 2K refused", 2, 7, false, true, true, false, {}},
      {"extended 4K refused", 3, 1, false, true, true, false, {}},
      {"PP6 with 8K refused", 4, 6, false, false, true, false, {}},
      {"PP1 with 32K refused", 6, 1, false, false, true, false, {}},
      {"PP3 with 32K ext refused", 6, 3, false, true, true, false, {}},
      {"PP5 with 32K refused", 6, 5, false, false, true, false, {}},
      {"PP8 with 4K refused", 3, 8, false, false, true, false, {}},
      {"PP7 with 1K refused", 1, 7, false, false, true, false, {}},
      {"PP 0", 4, 0, false, false, true, false, {}},
      {"PP 9", 4, 9, false, false, true, false, {}},
      {"FFT 0", 0, 1, false, false, true, false, {}},
      {"FFT 7", 7, 1, false, false, true, false, {}},
  };
  for (const Case& c : cases) {
    // The counts start as 1, 2, 3, 4 so that an accepted case whose table forgets to write a field
    // shows up as a mismatch instead of passing on a zero.
    TT2CellCounts counts{1, 2, 3, 4};
    // ASSERT rather than EXPECT: a wrong accept or refuse leaves the counts meaningless, so the
    // test stops there instead of comparing them.
    ASSERT_EQ(GetCells(c.fft, c.pp, c.papr, c.ext, c.siso, counts), c.ok) << c.name;
    if (!c.ok) continue;
    EXPECT_EQ(counts.CP2, c.expected.CP2) << c.name;
    EXPECT_EQ(counts.NP2, c.expected.NP2) << c.name;
    EXPECT_EQ(counts.CData, c.expected.CData) << c.name;
    EXPECT_EQ(counts.NFC, c.expected.NFC) << c.name;
  }
}

// Cells per FEC block are the LDPC length divided by the bits per cell, e.g. mod 1 with FEC 1 is
// 16200 / 2 = 8100 and mod 4 with FEC 2 is 64800 / 8 = 8100; the unknown FEC codes 0 and 3 also
// give 8100 with mod 4, as a 64800 length would.
TEST(T2Tables, ModulationAndFecCells) {
  struct Case { int mod, fec; int32_t bits, cells; };
  const Case cases[] = {
      {1, 1, 2, 8100}, {2, 1, 4, 4050}, {3, 1, 6, 2700}, {4, 1, 8, 2025},
      {1, 2, 2, 32400}, {2, 2, 4, 16200}, {3, 2, 6, 10800}, {4, 2, 8, 8100},
      {0, 2, 2, 32400}, {5, 1, 2, 8100},  // unknown modulation counts as QPSK
      {4, 0, 8, 8100}, {4, 3, 8, 8100},   // unknown LDPC length
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetModBits(c.mod), c.bits) << c.mod;
    EXPECT_EQ(GetFecCells(c.mod, c.fec), c.cells) << c.mod << "/" << c.fec;
  }
}

// Every T_u is 112 us x 2^k, so its rounding to single precision makes each
// one larger by the same 1.37 parts in 10^8.
TEST(T2Tables, UsefulSymbolDurationIsSinglePrecision) {
  for (int fft = 1; fft <= 6; ++fft) {
    // Code 1 is 112 us and each step doubles it, so code 6 is 112 us x 32 = 3584 us.
    const double exact = 112e-6 * (1 << (fft - 1));
    const double excess = static_cast<double>(GetTu(fft)) / exact - 1;
    // The tolerance of 0.01e-8 pins the relative excess between 1.36e-8 and 1.38e-8.
    EXPECT_NEAR(excess, 1.37e-8, 0.01e-8) << fft;
  }
  // Out-of-range codes 0 and 7 fall back to the duration of code 1.
  EXPECT_EQ(GetTu(0), GetTu(1));
  EXPECT_EQ(GetTu(7), GetTu(1));
}

TEST(T2Tables, GuardFractions) {
  // Indices 0 and 8 are refusals (-1); the rest are exact binary fractions such as 19/128, so
  // EXPECT_EQ can compare the doubles exactly.
  const double expected[] = {-1, 0.25, 19.0 / 128, 0.125, 19.0 / 256, 0.0625, 1.0 / 32, 1.0 / 128, -1};
  for (int g = 0; g <= 8; ++g) EXPECT_EQ(GuardFraction(g), expected[g]) << g;
}

// Over every code, including 0 and codes beyond the lists: each table either
// refuses or answers with positive counts, and a closing symbol never has
// more cells than a normal one.
TEST(T2Tables, WholeCodeSpaceAnswersSoundly) {
  for (int fft = 0; fft <= 8; ++fft) {
    EXPECT_GT(GetTu(fft), 0.0f);
    for (int guard = 0; guard <= 8; ++guard) {
      const int32_t lf = GetMaxLF(fft, guard);
      // An accepted frame length must be above 7.
      EXPECT_TRUE(lf == -1 || lf > 7) << fft << "/" << guard;
    }
    for (int pp = 0; pp <= 9; ++pp)
      for (int flags = 0; flags < 8; ++flags) {
        TT2CellCounts c;
        // The three low bits of flags feed papr, ext and siso, so the eight values cover every
        // combination of the three switches.
        if (!GetCells(fft, pp, flags & 1, flags & 2, flags & 4, c)) continue;
        EXPECT_GT(c.CData, 0);
        EXPECT_GT(c.CP2, 0);
        EXPECT_GT(c.NP2, 0);
        EXPECT_GE(c.NFC, 0);
        EXPECT_LE(c.NFC, c.CData) << fft << " PP" << pp << " flags " << flags;
      }
  }
  for (int fec = 0; fec <= 3; ++fec)
    for (int cr = 0; cr <= 10; ++cr) {
      const int32_t dfl = GetDFL(fec, cr);
      // A data field length must stay below the LDPC block length: 16200 for FEC code 1 and 64800
      // for any other code.
      EXPECT_TRUE(dfl == -1 || (dfl > 0 && dfl < (fec == 1 ? 16200 : 64800))) << fec << "/" << cr;
    }
  for (int mod = 0; mod <= 5; ++mod)
    for (int fec = 0; fec <= 3; ++fec) EXPECT_GT(GetFecCells(mod, fec), 0);
}

// Item -1 means nothing is selected and gives 0 for all three codes, as does an item beyond every
// list; T2 Lite moves several items to other codes, e.g. the sixth FFT item is 6 normally but 0
// under T2 Lite.
TEST(T2Params, SelectionsToCodes) {
  struct Case { const char* name; int item; bool lite; uint8_t fft, codeRate, fec; };
  const Case cases[] = {
      {"nothing selected", -1, false, 0, 0, 0},
      {"first item", 0, false, 1, 0, 1},
      {"first item, T2 Lite", 0, true, 1, 1, 1},
      {"second item, T2 Lite", 1, true, 2, 2, 0},
      {"second item", 1, false, 2, 0, 2},
      {"third item", 2, false, 3, 0, 0},
      {"third item, T2 Lite", 2, true, 3, 3, 0},
      {"fourth item", 3, true, 4, 4, 0},
      {"sixth item", 5, false, 6, 6, 0},
      {"sixth item, T2 Lite", 5, true, 0, 6, 0},
      {"ninth item", 8, false, 0, 9, 0},
      {"beyond every list", 9, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FFTCode(c.item, c.lite), c.fft) << c.name;
    EXPECT_EQ(CodeRateCode(c.item, c.lite), c.codeRate) << c.name;
    EXPECT_EQ(FECCode(c.item, c.lite), c.fec) << c.name;
  }
  // With a second argument of 6, code 6 maps back to item 5 while codes 0 and 7 are refused with
  // -1.
  EXPECT_EQ(CodeItem(0, 6), -1);
  EXPECT_EQ(CodeItem(6, 6), 5);
  EXPECT_EQ(CodeItem(7, 6), -1);
}

TEST(T2Params, Bandwidths) {
  // Items -1 and 6 are outside the list and fall back to 8000 kHz; BandwidthItem refuses the
  // unlisted 4000 with -1.
  EXPECT_EQ(BandwidthOfItem(-1), 8000);
  EXPECT_EQ(BandwidthOfItem(0), 1700);
  EXPECT_EQ(BandwidthOfItem(5), 10000);
  EXPECT_EQ(BandwidthOfItem(6), 8000);
  EXPECT_EQ(BandwidthItem(4000), -1);
  EXPECT_EQ(BandwidthItem(7000), 3);
  EXPECT_EQ(BandwidthMHz(1700), 1.7f);
  EXPECT_EQ(BandwidthMHz(8000), 8.0f);
}

}  // namespace
