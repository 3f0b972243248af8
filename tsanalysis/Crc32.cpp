/*
 * Advances the CRC register one table lookup per byte; a null Data returns Crc unchanged.
 */
#include "tsanalysis/Crc32.h"

uint32_t CalcCrc32(uint32_t Crc, const uint8_t* Data, uint32_t Count) noexcept {
  if (Data == nullptr) return Crc;
  for (uint32_t i = 0; i < Count; ++i) Crc = Crc32Table[((Crc >> 24) ^ Data[i]) & 0xFF] ^ (Crc << 8);
  return Crc;
}
