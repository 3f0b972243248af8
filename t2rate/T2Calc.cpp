#include "t2rate/T2Calc.h"

#include <cmath>

#include "t2rate/T2Tables.h"

namespace t2rate {
namespace {

constexpr double kTP1 = 224e-6;  // P1 symbol at 8 MHz, seconds

// Frame timing in whole elementary periods T.
constexpr int64_t kP1Periods = 2048;
constexpr int64_t kMaxFrameMicroseconds = 250000;

// T in microseconds as Num / Den: 7/64 at 8 MHz, 7/(8 x MHz) from 5 to
// 10 MHz, 71/131 at 1.7 MHz.
struct TPeriod {
  int64_t Num = 0, Den = 0;
};
bool ElementaryPeriod(int32_t BandwidthKHz, TPeriod& T) {
  if (BandwidthItem(BandwidthKHz) < 0) return false;
  T = BandwidthKHz == 1700 ? TPeriod{71, 131} : TPeriod{7, 8 * int64_t{BandwidthKHz} / 1000};
  return true;
}

// L1 sizing with fixed figures: 213 L1-post bits, at most 7032 information
// bits per L1-post block, 168 BCH + 9000 LDPC parity bits before puncturing
// by 6/5, and 1840 cells of L1-pre.
constexpr int64_t kL1PostBits = 213;
constexpr int64_t kL1MaxBlockBits = 7032;
constexpr int64_t kL1ParityBits = 9168;
constexpr int64_t kL1PreCells = 1840;

int64_t CeilQuotient(int64_t a, int64_t b) {
  return static_cast<int64_t>(std::ceil(static_cast<double>(a) / static_cast<double>(b)));
}

// Cells of the L1 signalling; the L1-post uses the PLP's own modulation.
int64_t L1Cells(int32_t NP2, int32_t ModBits) {
  const int64_t nPostFec = CeilQuotient(kL1PostBits, kL1MaxBlockBits);                     // 1
  const int64_t kSig = CeilQuotient(kL1PostBits, nPostFec);                                 // 213
  const auto nPunc = static_cast<int64_t>(std::floor(6.0 * (kL1MaxBlockBits - kSig) / 5));  // 8182
  const int64_t nPost = kSig + kL1ParityBits - nPunc;                                       // 1199
  // The L1-post cells are a multiple of the P2 symbols, and even with one P2 symbol.
  const int64_t c = NP2 == 1 ? 2 : NP2;
  return kL1PreCells + c * nPostFec * CeilQuotient(nPost, c * ModBits);
}

}  // namespace

double ScaleDuration(double Seconds8MHz, int32_t BandwidthKHz) {
  if (BandwidthKHz == 1700) return Seconds8MHz * 4544 / 917;
  if (BandwidthItem(BandwidthKHz) < 0) return 0;
  return Seconds8MHz * 8 / static_cast<double>(BandwidthMHz(BandwidthKHz));
}

int32_t MaxFrameLength(int FFT, int Guard, int32_t BandwidthKHz) {
  if (GetMaxLF(FFT, Guard) < 0) return -1;
  TPeriod T;
  if (!ElementaryPeriod(BandwidthKHz, T)) return 0;
  // T_u is the FFT size in periods; the guard fraction is k / 2^n with n at
  // most 8, so T_g is a whole number of periods too and the double exact.
  const int64_t usefulPeriods = int64_t{1024} << (FFT - 1);
  const int64_t symbolPeriods = usefulPeriods + static_cast<int64_t>(usefulPeriods * GuardFraction(Guard));
  // (2048 + L x T_S) x Num / Den <= 250000, solved for the largest whole L.
  int64_t L = (kMaxFrameMicroseconds * T.Den - kP1Periods * T.Num) / (symbolPeriods * T.Num);
  if (FFT == kFFT32K && L % 2 != 0) --L;
  return static_cast<int32_t>(L);
}

void Calculate(const TT2Params& Params, TT2Calculation& Result) {
  Result.Rows.clear();
  Result.GrossRate = Result.NetRate = Result.MinSymbols = Result.MaxBlocks = -1;
  Result.MaxSymbols = Result.BestSymbols = -1;
  Result.SymbolStep = 1;

  if (GetMaxLF(Params.FFT, Params.Guard) < 0) {
    Result.Outcome = TT2Outcome::NoMaxLF;
    return;
  }
  const int32_t DFL = GetDFL(Params.FEC, Params.CodeRate);
  if (DFL < 0) {
    Result.Outcome = TT2Outcome::NoDFL;
    return;
  }
  TT2CellCounts cells;
  if (!GetCells(Params.FFT, Params.PP, Params.PAPR, Params.EXT, !Params.MISO, cells)) {
    Result.Outcome = TT2Outcome::NoCells;
    return;
  }
  const int32_t LF = MaxFrameLength(Params.FFT, Params.Guard, Params.BW);
  if (LF <= 0) {
    Result.Outcome = TT2Outcome::NoSymbol;
    return;
  }

  // T_u comes as a 32-bit float; everything else is double.
  const double Tu = ScaleDuration(GetTu(Params.FFT), Params.BW);
  const double Tg = GuardFraction(Params.Guard) * Tu;
  const double TP1 = ScaleDuration(kTP1, Params.BW);

  const bool is32K = Params.FFT == kFFT32K;
  const int32_t Lmin = is32K ? 3 : 7;
  const int64_t Nldpc = Params.FEC == 1 ? 16200 : 64800;
  const int64_t NL1 = L1Cells(cells.NP2, GetModBits(Params.Mod));
  const double fecCells = GetFecCells(Params.Mod, Params.FEC);
  // In HEM the sync byte is not sent: 187 bytes carry each 188-byte packet.
  const double b = Params.HEM ? 187 : 188;
  const int64_t p2Cells = int64_t{cells.NP2} * cells.CP2;

  double bestNet = 0;
  int32_t bestL = LF;
  int32_t bestBlocks = 0;
  Result.Rows.reserve(static_cast<size_t>(LF > Lmin ? LF - Lmin : 0));
  for (int32_t L = LF; L > Lmin; --L) {
    if (is32K && L % 2 != 0) continue;
    const int64_t Ldata = int64_t{L} - cells.NP2;
    // With a frame-closing symbol, the last data symbol carries NFC cells.
    const int64_t frameCells = cells.NFC != 0 ? (Ldata - 1) * cells.CData + p2Cells + cells.NFC
                                              : Ldata * cells.CData + p2Cells;
    const auto blocks = static_cast<int32_t>(std::floor(static_cast<double>(frameCells - NL1) / fecCells));
    const double TF = (Tu + Tg) * L + TP1;
    const double net = static_cast<double>(188 * int64_t{blocks} * DFL) / (b * TF);
    // Strict: of equal rates the longer frame stays best.
    if (net > bestNet) {
      bestNet = net;
      bestL = L;
      bestBlocks = blocks;
    }
    Result.Rows.push_back({RoundHalfEven(Nldpc * net / DFL), RoundHalfEven(net), blocks, L - 1, TF});
  }

  Result.Outcome = TT2Outcome::Valid;
  Result.GrossRate = RoundHalfEven(Nldpc * bestNet / DFL);
  Result.NetRate = RoundHalfEven(bestNet);
  Result.MaxBlocks = bestBlocks;
  Result.MinSymbols = Lmin;
  Result.MaxSymbols = LF - 1;
  Result.BestSymbols = bestL - 1;
  Result.SymbolStep = is32K ? 2 : 1;
}

bool CalcRates(const TT2Params& Params, int32_t Blocks, double FrameTime, TT2Rates& Rates) {
  Rates = TT2Rates{};
  const int32_t DFL = GetDFL(Params.FEC, Params.CodeRate);
  if (DFL < 0 || !(FrameTime > 0) || !std::isfinite(FrameTime)) return false;
  const int64_t Nldpc = Params.FEC == 2 ? 64800 : 16200;
  const double b = Params.HEM ? 187 : 188;
  const double net = static_cast<double>(188 * int64_t{Blocks} * DFL) / (b * FrameTime);
  Rates.GrossRate = RoundHalfEven(Nldpc * net / DFL);
  Rates.NetRate = RoundHalfEven(net);
  return true;
}

int FindRow(const std::vector<TT2RateRow>& Rows, int32_t Symbols) {
  for (size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i].Symbols == Symbols) return static_cast<int>(i);
  return -1;
}

}  // namespace t2rate
