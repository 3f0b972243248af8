// Truncated and garbage input: the analysis ends without a crash, a hang or a
// read outside the data (each buffer ends with its data, for the sanitizers).
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "AnalysisTestSupport.h"
#include "tsanalysis/NitBitRate.h"

namespace {

using analysistest::Analyse;
using tswriter::Bytes;
using tswriter::TsWriter;

Bytes ValidFile(int PacketSize) {
  std::vector<tswriter::TsEntry> entries;
  for (uint16_t id = 20; id < 26; ++id) entries.push_back({id, 1, tswriter::SatelliteDescriptor({})});
  entries.push_back({7, 1, tswriter::Concat({tswriter::TerrestrialDescriptor({}), tswriter::T2Descriptor()})});
  TsWriter w(PacketSize);
  w.Pcr(0x100, 1000);
  w.Section(0, tswriter::Pat(7, {{0, 0x10}, {1, 0x100}}));
  w.Sections(0x10, {tswriter::Nit(0x40, 1, entries, 0, 1), tswriter::Nit(0x40, 1, {{9, 1, {}}}, 1, 1)});
  w.Pcr(0x100, 1036);
  w.Pcr(0x100, 1072);
  w.Null(2);
  return w.Data();
}

class Robustness : public analysistest::AnalysisTest {};

TEST_F(Robustness, EveryPrefixOfAValidFile) {
  for (const int size : {188, 204}) {
    const Bytes file = ValidFile(size);
    const auto full = Analyse(file);
    EXPECT_EQ(full.Info.DeliveryType, 6) << size;
    EXPECT_GT(full.PcrRate, 0) << size;
    // Building each analyser's decoder is the slow part: spread the prefixes
    // over a few threads.
    std::atomic<size_t> badPrefix{0};  // 1 + the length of a prefix that went wrong
    std::vector<std::thread> workers;
    const size_t threads = 4;
    for (size_t t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        for (size_t n = t; n < file.size(); n += threads) {
          const auto r = Analyse(file, n);
          if (r.Info.DeliveryType > 6 || r.PcrRate < 0) badPrefix = n + 1;
          CalcNitBitRate(r.Info);
        }
      });
    }
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(badPrefix.load(), 0u) << size;
  }
}

TEST_F(Robustness, RandomBytes) {
  std::mt19937 rng(20240607);
  for (const size_t length : {size_t{0}, size_t{1}, size_t{751}, size_t{752}, size_t{5000}, size_t{300000}}) {
    Bytes data(length);
    for (uint8_t& b : data) b = static_cast<uint8_t>(rng());
    const auto r = Analyse(data);
    EXPECT_GE(r.PcrRate, 0);
  }
}

// Packets with good sync bytes but random headers, adaptation fields, pointer
// fields and section lengths, on the PIDs the analysis reads.
TEST_F(Robustness, RandomPacketsOnThePidsRead) {
  std::mt19937 rng(7);
  const uint16_t pids[] = {0x0000, 0x0010, 0x0100, 0x1FFF};
  for (int round = 0; round < 40; ++round) {
    const int size = round % 2 ? 204 : 188;
    Bytes data;
    const int packets = 5 + static_cast<int>(rng() % 400);
    for (int i = 0; i < packets; ++i) {
      Bytes p(static_cast<size_t>(size));
      for (uint8_t& b : p) b = static_cast<uint8_t>(rng());
      const uint16_t pid = pids[rng() % 4];
      p[0] = 0x47;
      p[1] = static_cast<uint8_t>((p[1] & 0xE0) | (pid >> 8));
      p[2] = static_cast<uint8_t>(pid);
      if (rng() % 3 == 0) p[5] = static_cast<uint8_t>(rng() % 2 ? 0x40 : 0x00);  // table ids read
      data.insert(data.end(), p.begin(), p.end());
    }
    // Cut somewhere inside the last packet.
    data.erase(data.end() - static_cast<std::ptrdiff_t>(rng() % size), data.end());
    const auto r = Analyse(data);
    EXPECT_GE(r.PcrRate, 0);
  }
}

TEST_F(Robustness, LyingLengthsAtTheEndOfTheData) {
  // The last packet of the data opens a section that claims 4,095 bytes, with
  // pointer fields and adaptation lengths at their largest.
  struct Case {
    const char* name;
    Bytes payload;
    int adaptation;
  };
  const Case cases[] = {
      {"section longer than the data", {0x00, 0x00, 0xBF, 0xFF}, -1},
      {"NIT longer than the data", {0x00, 0x40, 0xBF, 0xFF}, -1},
      {"pointer field 255", {0xFF, 0x40, 0xBF, 0xFF}, -1},
      {"adaptation field 255", {0x00, 0x40}, 255},
      {"adaptation field 182", {0x00, 0x40}, 182},
  };
  for (const Case& c : cases) {
    for (const int size : {188, 204}) {
      for (const uint16_t pid : {uint16_t{0}, uint16_t{0x10}}) {
        TsWriter w(size);
        w.Section(0, tswriter::Pat(7, {{0, 0x10}}));
        w.Null(4);
        w.Packet(pid, true, c.payload, c.adaptation > 183 ? -1 : c.adaptation);
        Bytes data = w.Data();
        if (c.adaptation > 183) {
          data[data.size() - static_cast<size_t>(size) + 3] |= 0x20;
          data[data.size() - static_cast<size_t>(size) + 4] = static_cast<uint8_t>(c.adaptation);
        }
        for (const size_t cut : {size_t{0}, size_t{1}, size_t{100}}) {
          const auto r = Analyse(data, data.size() - cut);
          EXPECT_EQ(r.Info.DeliveryType, 0) << c.name;
        }
      }
    }
  }
}

}  // namespace
