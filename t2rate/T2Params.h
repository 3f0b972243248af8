// The calculator's parameter record and the rules that turn the selections
// of the parameter controls into codes. Codes are small numbers starting at
// 1; 0 means "nothing usable selected" and makes the calculation invalid
// (except for the modulation, where it counts as QPSK).
#pragma once

#include <cstdint>

namespace t2rate {

struct TT2Params {
  uint8_t FFT = 0;       // 1 = 1K ... 6 = 32K
  uint8_t Guard = 0;     // 1 = 1/4, 2 = 19/128, 3 = 1/8, 4 = 19/256, 5 = 1/16, 6 = 1/32, 7 = 1/128
  uint8_t CodeRate = 0;  // 1 = 1/4, 2 = 1/3, 3 = 2/5, 4 = 1/2, 5 = 3/5, 6 = 2/3, 7 = 3/4, 8 = 4/5, 9 = 5/6
  uint8_t Mod = 0;       // 1 QPSK, 2 16-QAM, 3 64-QAM, 4 256-QAM
  uint8_t PP = 0;        // pilot pattern PP1 ... PP8
  uint8_t FEC = 0;       // LDPC block length: 1 = 16K, 2 = 64K
  int32_t BW = 8000;     // channel bandwidth in kHz, one of kBandwidths
  bool PAPR = false;     // tone reservation
  bool MISO = false;     // false = SISO
  bool EXT = false;      // extended carrier mode
  bool HEM = false;      // high efficiency mode
  bool Lite = false;     // T2 Lite
};

// Number of items of each parameter list.
constexpr int kFFTItems = 6;
constexpr int kGuardItems = 7;
constexpr int kCodeRateItems = 9;
constexpr int kModItems = 4;
constexpr int kPPItems = 8;
constexpr int kFECItems = 2;

constexpr uint8_t kFFT32K = 6;
constexpr uint8_t kFEC64K = 2;

// The bandwidths of the bandwidth list in kHz, in list order.
constexpr int32_t kBandwidths[] = {1700, 5000, 6000, 7000, 8000, 10000};
constexpr int kBandwidthItems = 6;

// Code of a plain list selection: item index + 1, 0 for none (-1) or an index
// beyond the list.
uint8_t ItemCode(int ItemIndex, int ItemCount);
// 32K does not exist in T2 Lite.
uint8_t FFTCode(int ItemIndex, bool Lite);
// The code rates 1/4, 1/3 and 2/5 exist only in T2 Lite.
uint8_t CodeRateCode(int ItemIndex, bool Lite);
// 64K does not exist in T2 Lite.
uint8_t FECCode(int ItemIndex, bool Lite);
// The list item of a code: code - 1; -1 (no selection) for a code beyond the list.
int CodeItem(uint8_t Code, int ItemCount);

// kHz of a bandwidth-list selection; 8000 when nothing is selected.
int32_t BandwidthOfItem(int ItemIndex);
// List index of a bandwidth in kHz; -1 when it is not one of the list.
int BandwidthItem(int32_t KHz);
// The bandwidth in MHz as a 32-bit float (1.7 MHz is the float nearest to 1.7).
float BandwidthMHz(int32_t KHz);

}  // namespace t2rate
