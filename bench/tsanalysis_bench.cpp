// The analysis of a 50,000,000-byte stream file in the page cache, next to the
// copy of the same file into a fresh shared-memory block alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TsWriter.h"
#include "tsanalysis/AnalysisGlobals.h"
#include "tsanalysis/ExtractPIDs.h"
#include "tsanalysis/NitBitRate.h"
#include "tsanalysis/NitLookupLists.h"
#include "tsanalysis/TsFileLoad.h"
#include "tsanalysis/XmlDocPool.h"

namespace {

using tswriter::Bytes;

// Where the NIT is sent in a generated stream.
enum class TNitPlacement { Throughout, Never, After30MB };

constexpr size_t LateNitStart = 30'000'000;

// About 20 Mbit/s: a PCR every 40 ms on the video PID, PAT, PMT and NIT every
// 100 ms, the rest video packets with pseudo-random payload. Without the NIT
// the search for it runs through the whole file; with it sent late the search
// runs through the first 30 MB.
Bytes GenerateStream(TNitPlacement Nit) {
  constexpr int PacketsPer40Ms = 532;  // 20 Mbit/s over 188-byte packets
  const Bytes pat = tswriter::Pat(7, {{0, 0x10}, {1, 0x101}});
  const Bytes pmt = tswriter::Section(0x02, 1, 0, 0, {0xE1, 0x00, 0xF0, 0x00, 0x1B, 0xE1, 0x00, 0xF0, 0x00});
  tswriter::Terrestrial t;
  const Bytes nit = tswriter::Nit(0x40, 0x3001, {{5, 1, tswriter::TerrestrialDescriptor(t)},
                                                 {7, 1, tswriter::TerrestrialDescriptor(t)}});
  tswriter::TsWriter w;
  uint32_t seed = 12345;
  uint64_t pcr = 100000;
  for (int period = 0; w.Size() < static_cast<size_t>(TsCopyLimit); ++period) {
    w.Pcr(0x100, pcr);
    pcr += 3600;
    if (period % 3 == 0) {
      w.Section(0, pat);
      w.Section(0x101, pmt);
      if (Nit == TNitPlacement::Throughout || (Nit == TNitPlacement::After30MB && w.Size() >= LateNitStart))
        w.Section(0x10, nit);
    }
    while (w.Size() % (188 * PacketsPer40Ms) != 0) {
      Bytes payload(184);
      for (uint8_t& b : payload) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
      w.Packet(0x100, false, payload);
    }
  }
  Bytes data = w.Data();
  data.resize(static_cast<size_t>(TsCopyLimit));
  return data;
}

// The file, written once and read once so that it sits in the page cache.
class StreamFile {
 public:
  StreamFile(TNitPlacement Nit, const char* Suffix) {
    FPath = (std::filesystem::temp_directory_path() / ("zelk_bench_" + std::to_string(::getpid()) + Suffix)).string();
    const Bytes data = GenerateStream(Nit);
    std::ofstream(FPath, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                 static_cast<std::streamsize>(data.size()));
    std::vector<char> sink(1 << 20);
    std::ifstream in(FPath, std::ios::binary);
    while (in.read(sink.data(), static_cast<std::streamsize>(sink.size()))) {
    }
  }
  ~StreamFile() { std::remove(FPath.c_str()); }
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};

const StreamFile& File(TNitPlacement Nit) {
  static const StreamFile withNit(TNitPlacement::Throughout, "_nit.ts");
  static const StreamFile plain(TNitPlacement::Never, "_plain.ts");
  static const StreamFile lateNit(TNitPlacement::After30MB, "_late_nit.ts");
  switch (Nit) {
    case TNitPlacement::Throughout:
      return withNit;
    case TNitPlacement::Never:
      return plain;
    default:
      return lateNit;
  }
}

void BM_CopyIntoSharedMemory(benchmark::State& State) {
  const std::string& path = File(TNitPlacement::Throughout).Path();
  for (auto _ : State) {
    auto copy = LoadTsFile(path);
    if (!copy || copy->Size != TsCopyLimit) {
      State.SkipWithError("the copy failed");
      break;
    }
    benchmark::DoNotOptimize(copy->Block->Data());
  }
}

// What the "TS File" page runs for one file, copy included. False when the
// load failed.
bool AnalyseFile(const std::string& Path, benchmark::State& State) {
  auto copy = LoadTsFile(Path);
  if (!copy || DetectTsPacketSize(*copy->Block) != 188) return false;
  TExtractPIDs analyser(copy->Block.get(), copy->Size, &copy->Headers);
  analyser.ExtractTsInfo();
  const double nitRate = TsInfo.NitFound ? CalcNitBitRate(TsInfo) : 0.0;
  const int64_t pcrRate = analyser.GetPcrBitRate();
  State.counters["NIT_bit/s"] = nitRate;
  State.counters["PCR_bit/s"] = static_cast<double>(pcrRate);
  return true;
}

void WholeAnalysis(benchmark::State& State, TNitPlacement Nit) {
  if (!DocPool) CreateDocPool(10);
  BuildNitLookupLists();
  const std::string& path = File(Nit).Path();
  for (auto _ : State) {
    if (!AnalyseFile(path, State)) {
      State.SkipWithError("the load failed");
      break;
    }
  }
}

void BM_WholeAnalysis(benchmark::State& State) { WholeAnalysis(State, TNitPlacement::Throughout); }
void BM_WholeAnalysisWithoutNit(benchmark::State& State) { WholeAnalysis(State, TNitPlacement::Never); }
void BM_WholeAnalysisNitAfter30MB(benchmark::State& State) { WholeAnalysis(State, TNitPlacement::After30MB); }

// The copy alone and the whole analysis of the same file in turn, so that
// the machine's drift between two benchmarks does not enter the ratio. The
// time is the whole analysis; "ratio" is the median whole time over the
// median copy time.
void AnalysisOverCopy(benchmark::State& State, TNitPlacement Nit) {
  using Clock = std::chrono::steady_clock;
  if (!DocPool) CreateDocPool(10);
  BuildNitLookupLists();
  const std::string& path = File(Nit).Path();
  std::vector<double> copyTimes, wholeTimes;
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  for (auto _ : State) {
    const auto t0 = Clock::now();
    {
      auto copy = LoadTsFile(path);
      if (!copy) {
        State.SkipWithError("the copy failed");
        break;
      }
      benchmark::DoNotOptimize(copy->Block->Data());
    }
    const auto t1 = Clock::now();
    if (!AnalyseFile(path, State)) {
      State.SkipWithError("the load failed");
      break;
    }
    const auto t2 = Clock::now();
    copyTimes.push_back(seconds(t1 - t0));
    wholeTimes.push_back(seconds(t2 - t1));
    State.SetIterationTime(wholeTimes.back());
  }
  if (copyTimes.empty()) return;
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  State.counters["copy_ms"] = median(copyTimes) * 1000;
  State.counters["ratio"] = median(wholeTimes) / median(copyTimes);
}

void BM_AnalysisOverCopy(benchmark::State& State) { AnalysisOverCopy(State, TNitPlacement::Throughout); }
void BM_AnalysisOverCopyWithoutNit(benchmark::State& State) { AnalysisOverCopy(State, TNitPlacement::Never); }
void BM_AnalysisOverCopyNitAfter30MB(benchmark::State& State) { AnalysisOverCopy(State, TNitPlacement::After30MB); }

}  // namespace

BENCHMARK(BM_CopyIntoSharedMemory)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WholeAnalysis)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WholeAnalysisWithoutNit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WholeAnalysisNitAfter30MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AnalysisOverCopy)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(BM_AnalysisOverCopyWithoutNit)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(BM_AnalysisOverCopyNitAfter30MB)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
