// The DVB-T2 calculation for its largest case: 1K, guard 1/16, 10 MHz,
// 2,617 frame lengths. Each pass rebuilds the row list; the budget for one
// calculation with its table is 20 ms.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "t2rate/T2Calc.h"

namespace {

t2rate::TT2Params LargestCase() {
  t2rate::TT2Params p;
  p.FFT = 1;
  p.Guard = 5;
  p.PP = 1;
  p.Mod = 1;
  p.CodeRate = 4;
  p.FEC = 1;
  p.BW = 10000;
  return p;
}

// A row for every frame length from the case's longest (2,624 symbols) down
// to 8: outside 32K, 7 is the least offered and has no row. More rows than
// any other parameter set has.
std::size_t LargestCaseRows() {
  const t2rate::TT2Params p = LargestCase();
  return static_cast<std::size_t>(t2rate::MaxFrameLength(p.FFT, p.Guard, p.BW) - 7);
}

// A fresh row list each time, as after a change of every parameter.
void BM_T2CalculateLargestCase(benchmark::State& state) {
  const t2rate::TT2Params params = LargestCase();
  const std::size_t rows = LargestCaseRows();
  for (auto _ : state) {
    t2rate::TT2Calculation result;
    t2rate::Calculate(params, result);
    benchmark::DoNotOptimize(result.Rows.data());
    if (result.Rows.size() != rows) {
      const std::string why = "expected " + std::to_string(rows) + " rows, got " + std::to_string(result.Rows.size());
      state.SkipWithError(why.c_str());
      break;
    }
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_T2CalculateLargestCase)->Unit(benchmark::kMicrosecond);

// The row list's storage reused, as the calculator frame does.
void BM_T2CalculateLargestCaseReused(benchmark::State& state) {
  const t2rate::TT2Params params = LargestCase();
  t2rate::TT2Calculation result;
  for (auto _ : state) {
    t2rate::Calculate(params, result);
    benchmark::DoNotOptimize(result.Rows.data());
  }
}
BENCHMARK(BM_T2CalculateLargestCaseReused)->Unit(benchmark::kMicrosecond);

}  // namespace
