// The packet-header index gathered during the copy: what it keeps whatever the
// chunks, and that the analysis finds the same with it as without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "AnalysisTestSupport.h"
#include "tsanalysis/TsHeaderIndex.h"

namespace {

using analysistest::ExactBuffer;
using tswriter::Bytes;
using tswriter::TsWriter;

// A first chunk of 1,024 bytes (where the grid is looked for), then chunks of Chunk bytes.
TTsHeaderIndex IndexOf(const Bytes& Data, size_t Chunk, size_t Count) {
  TTsHeaderIndex index;
  EXPECT_TRUE(index.Reserve(static_cast<int64_t>(Count)));
  for (size_t at = 0; at < Count;) {
    const size_t n = std::min(at == 0 ? std::max<size_t>(Chunk, 1024) : Chunk, Count - at);
    index.Add(static_cast<int64_t>(at), Data.data() + at, n);
    at += n;
  }
  return index;
}

// Junk before the grid, sections and PCRs on it; the last packet has a PCR.
Bytes Stream(int PacketSize) {
  TsWriter w(PacketSize);
  w.Raw(Bytes(33, 0x47));
  w.Section(0, tswriter::Pat(7, {{0, 0x10}}));
  std::vector<tswriter::TsEntry> entries;
  for (uint16_t id = 1; id < 9; ++id) entries.push_back({id, 1, tswriter::TerrestrialDescriptor({})});
  w.Section(0x10, tswriter::Nit(0x40, 1, entries));
  for (int i = 0; i < 12; ++i) {
    w.Null(i % 3);
    w.Pcr(0x100, 1000 + 36 * i, static_cast<uint16_t>(i * 40));
  }
  return w.Data();
}

TEST(TsHeaderIndex, KeepsEveryWholeHeaderOfTheGridWhateverTheChunks) {
  for (const int size : {188, 204}) {
    const Bytes data = Stream(size);
    for (const size_t chunk : {size_t{1}, size_t{5}, size_t{11}, size_t{12}, size_t{13}, size_t{187}, size_t{4096}}) {
      // The data cut inside a packet's kept bytes, too.
      for (const size_t count : {data.size(), data.size() - static_cast<size_t>(size) + 7}) {
        const TTsHeaderIndex index = IndexOf(data, chunk, count);
        ASSERT_EQ(index.Origin(), 33) << size << " " << chunk;
        ASSERT_EQ(index.PacketSize(), size);
        const auto limit = static_cast<int64_t>(count);
        int64_t kept = 0;
        int64_t pcrs = 0;
        for (int64_t p = 0; p < limit; ++p) {
          const bool whole = (p - 33) % size == 0 && p >= 33 && p + TsBytesThroughPcr <= limit;
          const uint8_t* h = index.Find(p, static_cast<uint32_t>(size), limit);
          ASSERT_EQ(h != nullptr, whole) << size << " " << chunk << " at " << p;
          EXPECT_EQ(index.Find(p, static_cast<uint32_t>(size == 188 ? 204 : 188), limit), nullptr);
          if (!h) continue;
          ++kept;
          EXPECT_TRUE(std::equal(h, h + TTsHeaderIndex::HeaderBytes, data.begin() + p)) << p;
          const uint8_t* pcr = index.FindPcr(p, static_cast<uint32_t>(size), limit);
          ASSERT_EQ(pcr != nullptr, TTsPacket(data.data() + p).HasPcr()) << p;
          if (!pcr) continue;
          ++pcrs;
          EXPECT_TRUE(std::equal(pcr, pcr + TsBytesThroughPcr, data.begin() + p)) << p;
        }
        EXPECT_EQ(kept, index.Count());
        EXPECT_EQ(pcrs, 12 - (count < data.size() ? 1 : 0));
      }
    }
  }
}

TEST(TsHeaderIndex, NothingKeptWithoutAGridOrWithAGap) {
  const Bytes data = Stream(188);
  const TTsHeaderIndex noGrid = IndexOf(Bytes(5000, 0x11), 4096, 5000);
  EXPECT_EQ(noGrid.Count(), 0);
  EXPECT_EQ(noGrid.Find(0, 188, 5000), nullptr);

  // A chunk that does not follow the previous one ends the index there.
  TTsHeaderIndex gap;
  ASSERT_TRUE(gap.Reserve(static_cast<int64_t>(data.size())));
  gap.Add(0, data.data(), 1024);
  gap.Add(2000, data.data() + 2000, data.size() - 2000);
  EXPECT_EQ(gap.Count(), (1024 - 33 - TsBytesThroughPcr) / 188 + 1);

  TTsHeaderIndex unreserved;
  unreserved.Add(0, data.data(), data.size());
  EXPECT_EQ(unreserved.Count(), 0);
}

class AnalysisWithHeaderIndex : public analysistest::AnalysisTest {};

// Every result of the analysis, with or without the index over the same bytes.
std::string Outcome(const Bytes& Data, size_t Count, const TTsHeaderIndex* Index) {
  const ExactBuffer buffer(Data, Count);
  TExtractPIDs analyser(buffer.Data(), buffer.Size(), Index);
  std::lock_guard<std::recursive_mutex> lock(AnalysisLock);
  analyser.ExtractTsInfo();
  const TTsInfo i = TsInfo;
  const int64_t pcr = analyser.GetPcrBitRate();
  return std::to_string(i.DeliveryType) + (i.NitFound ? " NIT " : " - ") + i.Modulation + "/" + i.CodeRate + "/" +
         i.SymbolRate + "/" + i.GuardInterval + "/" + i.Bandwidth + " " + analyser.TsId() + " " +
         std::to_string(pcr);
}

TEST_F(AnalysisWithHeaderIndex, SameResultsAsFromTheBlock) {
  struct Case {
    std::string name;
    Bytes data;
  };
  std::vector<Case> cases;
  for (const int size : {188, 204}) {
    const std::string s = std::to_string(size);
    Bytes valid = Stream(size);
    cases.push_back({"valid " + s, valid});
    Bytes lost = valid;  // junk in the middle: the scans lose sync and find it again off the grid
    lost.insert(lost.begin() + 5 * size + 40, 77, 0x00);
    cases.push_back({"sync lost " + s, lost});
    Bytes broken = valid;  // a grid position without its sync byte
    broken[33 + 4 * static_cast<size_t>(size)] = 0x00;
    cases.push_back({"sync byte missing " + s, broken});
  }
  std::mt19937 rng(11);
  for (int round = 0; round < 20; ++round) {
    // Good sync bytes, random headers and payloads on the PIDs the analysis reads.
    const int size = round % 2 ? 204 : 188;
    Bytes data;
    for (int i = 0; i < 20 + static_cast<int>(rng() % 60); ++i) {
      Bytes p(static_cast<size_t>(size));
      for (uint8_t& b : p) b = static_cast<uint8_t>(rng());
      const uint16_t pid = std::vector<uint16_t>{0x0000, 0x0010, 0x0100}[rng() % 3];
      p[0] = 0x47;
      p[1] = static_cast<uint8_t>((p[1] & 0xE0) | (pid >> 8));
      p[2] = static_cast<uint8_t>(pid);
      data.insert(data.end(), p.begin(), p.end());
    }
    cases.push_back({"random packets " + std::to_string(round), data});
  }
  for (const Case& c : cases) {
    for (const size_t chunk : {size_t{13}, size_t{4096}}) {
      for (size_t count = c.data.size(); count + 600 > c.data.size() && count > 0; count -= 1 + count % 97) {
        const TTsHeaderIndex index = IndexOf(c.data, chunk, count);
        ASSERT_EQ(Outcome(c.data, count, &index), Outcome(c.data, count, nullptr)) << c.name << " " << count;
      }
    }
  }
  // The index is in use for the valid streams.
  const Bytes valid = Stream(188);
  EXPECT_EQ(IndexOf(valid, 4096, valid.size()).Count(), static_cast<int64_t>(valid.size() - 33) / 188);
}

}  // namespace
