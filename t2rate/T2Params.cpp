/*
 * Turns list selections into 1-based parameter codes and back, zeroing codes that T2 Lite or
 * standard mode lacks, and maps bandwidth list indices to and from kHz.
 */
#include "t2rate/T2Params.h"

namespace t2rate {

uint8_t ItemCode(int ItemIndex, int ItemCount) {
  if (ItemIndex < 0 || ItemIndex >= ItemCount) return 0;
  return static_cast<uint8_t>(ItemIndex + 1);
}

uint8_t FFTCode(int ItemIndex, bool Lite) {
  const uint8_t code = ItemCode(ItemIndex, kFFTItems);
  return Lite && code == kFFT32K ? 0 : code;
}

uint8_t CodeRateCode(int ItemIndex, bool Lite) {
  const uint8_t code = ItemCode(ItemIndex, kCodeRateItems);
  // Outside Lite, codes 1 to 3 become 0; item index 0 gives code 1, then 0.
  return !Lite && code >= 1 && code <= 3 ? 0 : code;
}

uint8_t FECCode(int ItemIndex, bool Lite) {
  const uint8_t code = ItemCode(ItemIndex, kFECItems);
  return Lite && code == kFEC64K ? 0 : code;
}

int CodeItem(uint8_t Code, int ItemCount) {
  // Code 0 also yields -1.
  return Code >= 1 && Code <= ItemCount ? Code - 1 : -1;
}

int32_t BandwidthOfItem(int ItemIndex) {
  // Any index outside the list, including -1, falls back to 8000 kHz.
  if (ItemIndex < 0 || ItemIndex >= kBandwidthItems) return 8000;
  return kBandwidths[ItemIndex];
}

int BandwidthItem(int32_t KHz) {
  for (int i = 0; i < kBandwidthItems; ++i)
    if (kBandwidths[i] == KHz) return i;
  return -1;
}

float BandwidthMHz(int32_t KHz) { return static_cast<float>(KHz) / 1000.0f; }

}  // namespace t2rate
