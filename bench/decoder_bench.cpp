// Creating a decoder (which builds definition set 1) and decoding one PAT
// and one NIT section given as hex text.
#include <benchmark/benchmark.h>

#include "decoder/DCU.h"

namespace {

// The worked PAT example: two programs, NIT on PID 0x0010.
const char* const kPat = "00B0110001C100000000E0100001E1009EA66496";
// A NIT with a network name and one transport stream carrying a terrestrial
// delivery-system descriptor.
const char* const kNit =
    "40F027233AC10000F00740055A656C6B31F0130001233AF00D5A0B031C8A801F9240FFFFFFFFD4851518";

void BM_CreateDecoder(benchmark::State& state) {
  for (auto _ : state) {
    TDC dc(1, 2);
    benchmark::DoNotOptimize(dc.Data().FCurrent);
  }
}
BENCHMARK(BM_CreateDecoder)->Unit(benchmark::kMicrosecond);

void DecodeOne(benchmark::State& state, const char* hex) {
  TDC dc(1, 2);
  for (auto _ : state) {
    dc.FInputHex = hex;
    dc.Decode();
    benchmark::DoNotOptimize(dc.FOutputXml.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(std::char_traits<char>::length(hex) / 2));
}

void BM_DecodePat(benchmark::State& state) { DecodeOne(state, kPat); }
BENCHMARK(BM_DecodePat)->Unit(benchmark::kMicrosecond);

void BM_DecodeNit(benchmark::State& state) { DecodeOne(state, kNit); }
BENCHMARK(BM_DecodeNit)->Unit(benchmark::kMicrosecond);

}  // namespace
