/*
 * Tests CalcNitBitRate, which looks up the NIT text fields of a TTsInfo (modulation, code rate,
 * symbol rate, guard interval, bandwidth) in the global NIT lookup lists and turns them into a bit
 * rate by delivery type, and tests those lists directly. The fixture builds the lists once per
 * suite, before any calculation runs. The cases cover exact whole figures for DVB-T, DVB-S and
 * DVB-C, fractional DVB-S2 figures, combinations with no row or no formula that give zero, and
 * symbol rate text that is no number, which throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "tsanalysis/NitBitRate.h"
#include "tsanalysis/NitLookupLists.h"

namespace {

class NitBitRate : public ::testing::Test {
 protected:
  // The lists are global and start empty, so no lookup can find a row until they are built.
  static void SetUpTestSuite() { BuildNitLookupLists(); }
};

// Marks the NIT as found; Guard and Bandwidth default to empty because only delivery type 3
// (DVB-T) reads them.
TTsInfo Info(uint8_t Type, const char* Modulation, const char* CodeRate, const char* SymbolRate,
             const char* Guard = "", const char* Bandwidth = "") {
  TTsInfo i;
  i.DeliveryType = Type;
  i.NitFound = true;
  i.Modulation = Modulation;
  i.CodeRate = CodeRate;
  i.SymbolRate = SymbolRate;
  i.GuardInterval = Guard;
  i.Bandwidth = Bandwidth;
  return i;
}

TEST_F(NitBitRate, WorkedFigures) {
  struct Case {
    const char* name;
    TTsInfo info;
    double expected;
  };
  const Case cases[] = {
      {"DVB-T 8 MHz 64QAM 2/3 1/4 (single 2/3 lies above 2/3)", Info(3, "64QAM", "2/3", "", "1/4", "8 MHz"), 19905883},
      {"DVB-T 8 MHz 16QAM 1/2 1/32", Info(3, "16QAM", "1/2", "", "1/32", "8 MHz"), 12062965},
      {"DVB-T 7 MHz 64QAM 3/4 1/8", Info(3, "64QAM", "3/4", "", "1/8", "7 MHz"), 21769882},
      {"DVB-S QPSK 3/4 27500", Info(2, "QPSK", "3/4", "27500"), 38014706},
      {"DVB-S QPSK 5/6 27500", Info(2, "QPSK", "5/6", "27500"), 42238561},
      {"DVB-C 256-QAM 6900, code rate unused", Info(5, "256-QAM", "no", "6900"), 50870588},
      {"DVB-C 256-QAM 6900, no code rate at all", Info(5, "256-QAM", "", "6900"), 50870588},
      {"lookups ignore letter case", Info(2, "qpsk", "3/4", "27500"), 38014706},
  };
  // Compared with EXPECT_EQ, not a tolerance: for these delivery types the expected figures are
  // whole numbers.
  for (const Case& c : cases) EXPECT_EQ(CalcNitBitRate(c.info), c.expected) << c.name;
}

TEST_F(NitBitRate, Dvbs2KeepsItsFraction) {
  // Delivery type 4 is not rounded to whole bits, so only a tolerance of 0.01 is asked for.
  EXPECT_NEAR(CalcNitBitRate(Info(4, "8PSK", "2/3", "27500")), 53070949.93, 0.01);
  EXPECT_NEAR(CalcNitBitRate(Info(4, "QPSK", "3/4", "27500")), 39856692.13, 0.01);
}

TEST_F(NitBitRate, NoRowOrNoFormulaGivesZero) {
  // Each case misses a row in one list, or names delivery type 0, 6 or 7, for which no formula
  // gives a rate; an empty field also finds no row.
  const TTsInfo cases[] = {
      Info(4, "16-QAM", "3/4", "27500"),            // DVB-S2 has no 16-QAM row
      Info(4, "8PSK", "7/8", "27500"),              // nor a 7/8 frame length
      Info(2, "Auto", "3/4", "27500"),
      Info(2, "QPSK", "not", "27500"),
      Info(2, "QPSK", "no", "27500"),
      Info(2, "8PSK", "reserved", "27500"),
      Info(5, "not defined", "", "6900"),
      Info(5, "reserved", "", "6900"),
      Info(3, "64QAM", "2/3", "", "1/4", "reserved"),
      Info(3, "", "2/3", "", "1/4", "8 MHz"),
      Info(3, "64QAM", "", "", "1/4", "8 MHz"),
      Info(3, "64QAM", "2/3", "", "", "8 MHz"),
      Info(6, "QPSK", "3/4", "27500", "1/4", "8 MHz"),
      Info(0, "QPSK", "3/4", "27500", "1/4", "8 MHz"),
      Info(7, "QPSK", "3/4", "27500", "1/4", "8 MHz"),
  };
  for (const TTsInfo& i : cases) EXPECT_EQ(CalcNitBitRate(i), 0.0) << int(i.DeliveryType) << " " << i.Modulation;
}

TEST_F(NitBitRate, SymbolRateThatIsNoNumberIsAnError) {
  // A symbol rate that does not parse completely, such as "27.5k" or an empty string, raises
  // std::invalid_argument.
  EXPECT_THROW(CalcNitBitRate(Info(2, "QPSK", "3/4", "27.5k")), std::invalid_argument);
  EXPECT_THROW(CalcNitBitRate(Info(4, "QPSK", "3/4", "")), std::invalid_argument);
  EXPECT_THROW(CalcNitBitRate(Info(5, "64-QAM", "", "x")), std::invalid_argument);
  // Read only when the lookups succeed.
  EXPECT_EQ(CalcNitBitRate(Info(2, "Auto", "3/4", "x")), 0.0);
}

TEST_F(NitBitRate, HugeSymbolRateWrapsWithoutOverflow) {
  // 3,000,000 ksym/s does not fit 32 bits once in symbols; the product wraps
  // as 32-bit arithmetic does instead of overflowing.
  const double r = CalcNitBitRate(Info(5, "16-QAM", "", "3000000"));
  // Worked figure: 3,000,000 ksym/s times 1,000 is 3,000,000,000, which as int32_t wraps to
  // -1,294,967,296; times 4 bits for 16-QAM and 188/204, then rounded, the expected rate is
  // negative.
  EXPECT_EQ(r, std::nearbyint(static_cast<double>(static_cast<int32_t>(3000000000u)) * 4 * 188 / 204));
}

TEST(NitLookupLists, EveryDecoderTextFindsItsRow) {
  // This test is outside the fixture, so it builds the lists itself.
  BuildNitLookupLists();
  struct Case {
    const TNitLookupList* list;
    std::vector<const char*> found;
    std::vector<const char*> missing;
  };
  const Case cases[] = {
      {&BandwidthList, {"8 MHz", "7 MHz", "6 MHz", "5 MHz"}, {"reserved", ""}},
      {&DvbtModList, {"QPSK", "16QAM", "64QAM"}, {""}},
      {&DvbtCodeRateList, {"1/2", "2/3", "3/4", "5/6", "7/8"}, {""}},
      {&GuardFactorList, {"1/32", "1/16", "1/8", "1/4"}, {""}},
      {&DvbsModList, {"QPSK", "8PSK", "16-QAM"}, {"Auto", "reserved"}},
      {&Dvbs2ModList, {"QPSK", "8PSK"}, {"16-QAM", "Auto", "reserved"}},
      {&DvbsCodeRateList, {"1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10"}, {"not", "no", "reserved"}},
      {&Dvbs2DflList, {"1/2", "2/3", "3/4", "5/6", "8/9", "3/5", "4/5", "9/10"}, {"7/8", "not", "no", "reserved"}},
      {&DvbcModList, {"16-QAM", "32-QAM", "64-QAM", "128-QAM", "256-QAM"}, {"not defined", "reserved"}},
  };
  for (const Case& c : cases) {
    // IndexOf gives a row index of 0 or more for a known text and exactly -1 for one that is
    // missing.
    for (const char* t : c.found) EXPECT_GE(c.list->IndexOf(t), 0) << t;
    for (const char* t : c.missing) EXPECT_EQ(c.list->IndexOf(t), -1) << t;
  }
  // Matching ignores letter case: "qPsK" still finds row 0.
  EXPECT_EQ(DvbtModList.IndexOf("qPsK"), 0);
  EXPECT_EQ(Dvbs2DflList.Row(Dvbs2DflList.IndexOf("3/4")).Integer, 48328);
  EXPECT_EQ(GuardFactorList.Row(GuardFactorList.IndexOf("1/8")).Factor, 0.8888f);
  // Building again gives the same lists, not doubled ones.
  BuildNitLookupLists();
  // The nine DVB-S code-rate texts listed above give a count of 9 after the second build, not 18.
  EXPECT_EQ(DvbsCodeRateList.Count(), 9);
}

}  // namespace
