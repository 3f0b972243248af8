// Data: the DVB-T2 quantities of ETSI EN 302 755 as the calculator uses them.
// Rows are indexed by code - 1 after a range check; -1 marks "not allowed".
#include "t2rate/T2Tables.h"

namespace t2rate {
namespace {

constexpr int kFFTSizes = 6;  // 1K, 2K, 4K, 8K, 16K, 32K

// Longest frame at 8 MHz by FFT size (rows) and guard 1/4 ... 1/128 (columns).
constexpr int32_t kMaxLF[kFFTSizes][7] = {
    {1784, 1941, 1982, 2076, 2098, -1, -1},
    {892, 970, 991, 1038, 1049, 1081, -1},
    {446, 485, 495, 519, 524, 540, -1},
    {223, 242, 247, 259, 262, 270, 276},
    {111, 121, 123, 129, 131, 135, 138},
    {-1, 60, 60, 64, 64, 66, 68},
};

// DFL by LDPC length (16K, 64K) and code rate 1/4 ... 5/6.
constexpr int32_t kDFL[2][9] = {
    {2992, 5152, 6232, 6952, 9472, 10552, 11632, 12352, 13072},
    {-1, -1, -1, 32128, 38608, 42960, 48328, 51568, 53760},
};

struct TP2Row {
  int32_t CP2Siso, CP2Miso, NP2, Reserved;  // Reserved: carriers taken by TR-PAPR
};
constexpr TP2Row kP2[kFFTSizes] = {
    {558, 546, 16, 10},     {1118, 1098, 8, 18},   {2236, 2198, 4, 36},
    {4472, 4398, 2, 72},    {8944, 8814, 1, 144},  {22432, 17612, 1, 288},
};

// CData / NFC per pilot pattern PP1 ... PP8; CData -1 = pattern not allowed.
struct TDataCells {
  int32_t CData, NFC;
};
using TCellRow = TDataCells[8];
constexpr TDataCells kNo = {-1, -1};

constexpr TCellRow kCellsNormal[kFFTSizes] = {
    {{764, 568}, {768, 710}, {798, 710}, {804, 780}, {818, 780}, kNo, kNo, kNo},
    {{1522, 1136}, {1532, 1420}, {1596, 1420}, {1602, 1562}, {1632, 1562}, kNo, {1646, 1632}, kNo},
    {{3084, 2272}, {3092, 2840}, {3228, 2840}, {3234, 3124}, {3298, 3124}, kNo, {3328, 3266}, kNo},
    {{6208, 4544}, {6214, 5680}, {6494, 5680}, {6498, 6248}, {6634, 6248}, kNo, {6698, 6532}, {6698, 0}},
    {{12418, 9088}, {12436, 11360}, {12988, 11360}, {13002, 12496}, {13272, 12496}, {13288, 13064},
     {13416, 13064}, {13406, 0}},
    {kNo, {24886, 22720}, kNo, {26022, 24992}, kNo, {26592, 26128}, {26836, 0}, {26812, 0}},
};

// Extended carrier mode exists for 8K, 16K and 32K only (FFT codes 4 to 6).
constexpr TCellRow kCellsExtended[3] = {
    {{6296, 4608}, {6298, 5760}, {6584, 5760}, {6588, 6336}, {6728, 6336}, kNo, {6788, 6624}, {6788, 0}},
    {{12678, 9260}, {12698, 11600}, {13262, 11600}, {13276, 12760}, {13552, 12760}, {13340, 13064},
     {13698, 13340}, {13688, 0}},
    {kNo, {25412, 23200}, kNo, {26572, 25520}, kNo, {27152, 26680}, {27404, 0}, {27376, 0}},
};

constexpr float kTuMicroseconds[kFFTSizes] = {112, 224, 448, 896, 1792, 3584};

bool IsFFT(int FFT) { return FFT >= 1 && FFT <= kFFTSizes; }

}  // namespace

int32_t GetMaxLF(int FFT, int Guard) {
  if (!IsFFT(FFT) || Guard < 1 || Guard > 7) return -1;
  return kMaxLF[FFT - 1][Guard - 1];
}

int32_t GetDFL(int FEC, int CodeRate) {
  if (FEC < 1 || FEC > 2 || CodeRate < 1 || CodeRate > 9) return -1;
  return kDFL[FEC - 1][CodeRate - 1];
}

bool GetCells(int FFT, int PP, bool PAPR, bool EXT, bool SISO, TT2CellCounts& Counts) {
  Counts = TT2CellCounts{};
  if (!IsFFT(FFT)) return false;
  const TCellRow* row = nullptr;
  if (!EXT)
    row = &kCellsNormal[FFT - 1];
  else if (FFT >= 4)
    row = &kCellsExtended[FFT - 4];
  else
    return false;
  const TP2Row& p2 = kP2[FFT - 1];
  Counts.CP2 = SISO ? p2.CP2Siso : p2.CP2Miso;
  Counts.NP2 = p2.NP2;
  if (PP < 1 || PP > 8) return false;
  const TDataCells& cells = (*row)[PP - 1];
  if (cells.CData < 0) return false;
  Counts.CData = cells.CData;
  Counts.NFC = cells.NFC;
  if (PAPR) {
    Counts.CData -= p2.Reserved;
    // A frame without a closing symbol keeps NFC 0.
    if (Counts.NFC != 0) Counts.NFC -= p2.Reserved;
  }
  return true;
}

int32_t GetModBits(int Mod) {
  switch (Mod) {
    case 2: return 4;
    case 3: return 6;
    case 4: return 8;
    default: return 2;
  }
}

int32_t GetFecCells(int Mod, int FEC) {
  // N_ldpc / bits per cell.
  if (FEC == 1) return 16200 / GetModBits(Mod);
  if (FEC == 2) return 64800 / GetModBits(Mod);
  return 8100;
}

float GetTu(int FFT) {
  const float us = IsFFT(FFT) ? kTuMicroseconds[FFT - 1] : kTuMicroseconds[0];
  return static_cast<float>(static_cast<double>(us) / 1e6);
}

double GuardFraction(int Guard) {
  switch (Guard) {
    case 1: return 1.0 / 4;
    case 2: return 19.0 / 128;
    case 3: return 1.0 / 8;
    case 4: return 19.0 / 256;
    case 5: return 1.0 / 16;
    case 6: return 1.0 / 32;
    case 7: return 1.0 / 128;
    default: return -1;
  }
}

}  // namespace t2rate
