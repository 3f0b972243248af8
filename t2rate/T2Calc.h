// The DVB-T2 rate calculation: for every frame length that the bandwidth,
// FFT size and guard interval admit, the FEC blocks that fit after the L1
// signalling and the net and gross bit rates; the best frame length is the
// one with the highest net rate.
//
// Timing: the durations are those of 8 MHz scaled by 8 / bandwidth in MHz,
// except at 1.7 MHz, whose elementary period is 71/131 us against 7/64 us at
// 8 MHz (scale 4544/917). P1 lasts 2048 elementary periods, so it scales too.
// The longest frame is the longest that lasts at most 250 ms, counted in
// whole elementary periods at every bandwidth.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Numeric.h"
#include "t2rate/T2Params.h"

namespace t2rate {

// One computed frame length.
struct TT2RateRow {
  int64_t GrossRate = 0;  // bit/s
  int64_t NetRate = 0;    // bit/s
  int32_t Blocks = 0;     // FEC blocks per frame; zero or negative for some short frames
  int32_t Symbols = 0;    // L_F - 1, as the data-symbol count shows it
  double FrameTime = 0;   // T_F in seconds
};

enum class TT2Outcome {
  Valid,
  NoMaxLF,   // the FFT size does not allow the guard interval
  NoDFL,     // the LDPC length does not allow the code rate
  NoCells,   // the FFT size does not allow the pilot pattern in this carrier mode
  NoSymbol,  // the bandwidth leaves no symbol (or is not one of the list)
};

struct TT2Calculation {
  TT2Outcome Outcome = TT2Outcome::NoMaxLF;
  int64_t GrossRate = -1;   // of the best frame length; -1 while invalid
  int64_t NetRate = -1;     // belonging to GrossRate
  int64_t MinSymbols = -1;  // smallest symbol count offered: 3 for 32K, 7 otherwise
  int64_t MaxBlocks = -1;   // FEC blocks of the best frame length
  int32_t MaxSymbols = -1;  // LF - 1
  int32_t BestSymbols = -1;
  int32_t SymbolStep = 1;   // 32K frames have an even length, so their counts step by 2
  std::vector<TT2RateRow> Rows;  // longest frame first

  bool Valid() const { return Outcome == TT2Outcome::Valid; }
};

// Fills Result anew for these parameters; the storage of Result.Rows is reused.
void Calculate(const TT2Params& Params, TT2Calculation& Result);

struct TT2Rates {
  int64_t GrossRate = -1;
  int64_t NetRate = -1;
};
// The rates of Blocks FEC blocks in a frame of FrameTime seconds with the
// code rate, LDPC length and HEM of Params. False (and -1 rates) when the
// code rate is not allowed or the frame time is not positive.
bool CalcRates(const TT2Params& Params, int32_t Blocks, double FrameTime, TT2Rates& Rates);

// Index of the first row with this symbol count, or -1.
int FindRow(const std::vector<TT2RateRow>& Rows, int32_t Symbols);

// Rates round with the shared helper: nearest integer, halves to the even one;
// saturates outside the 64-bit range, NaN gives 0.
using platform::RoundHalfEven;

// Longest frame L_F (OFDM symbols after P1, P2 included) with T_P1 + L_F x T_S
// at most 250 ms at this bandwidth; even for 32K, as at 8 MHz. -1 when the FFT
// size does not allow the guard interval, 0 for a bandwidth not in the list.
int32_t MaxFrameLength(int FFT, int Guard, int32_t BandwidthKHz);
// An 8 MHz duration at this bandwidth; 0 for a bandwidth not in the list.
double ScaleDuration(double Seconds8MHz, int32_t BandwidthKHz);

}  // namespace t2rate
