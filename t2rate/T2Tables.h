// The constant DVB-T2 tables of the data-rate calculator, looked up by the
// parameter codes of T2Params.h. All functions are pure; a code outside a
// table gives the documented "not allowed" answer, never an out-of-range read.
#pragma once

#include <cstdint>

namespace t2rate {

// Cells of one frame for an FFT size, pilot pattern and carrier mode.
struct TT2CellCounts {
  int32_t CP2 = 0;    // active cells per P2 symbol
  int32_t NP2 = 0;    // P2 symbols per frame
  int32_t CData = 0;  // data cells per normal data symbol
  int32_t NFC = 0;    // cells of the frame-closing symbol; 0 = no closing symbol
};

// Longest frame at 8 MHz in OFDM symbols after P1 (P2 included); -1 = not allowed.
int32_t GetMaxLF(int FFT, int Guard);
// BBFRAME data field length K_bch - 80 in bits; -1 = not allowed.
int32_t GetDFL(int FEC, int CodeRate);
// False when the FFT size does not allow the pilot pattern in this carrier
// mode; the counts are then not meaningful. TR-PAPR takes its reserved
// carriers off every data symbol that has cells.
bool GetCells(int FFT, int PP, bool PAPR, bool EXT, bool SISO, TT2CellCounts& Counts);
// Bits per cell; anything but 16-, 64- or 256-QAM counts as QPSK.
int32_t GetModBits(int Mod);
// Cells per FEC block; other modulation codes count as QPSK, other LDPC codes give 8100.
int32_t GetFecCells(int Mod, int FEC);
// Useful symbol duration at 8 MHz in seconds, rounded to single precision.
float GetTu(int FFT);
// The guard interval as a fraction of T_u; -1 for an unknown code.
double GuardFraction(int Guard);

}  // namespace t2rate
