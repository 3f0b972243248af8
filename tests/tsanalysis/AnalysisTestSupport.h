// Runs the analyser over a test's stream and keeps what it found.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/TsWriter.h"
#include "tsanalysis/AnalysisGlobals.h"
#include "tsanalysis/ExtractPIDs.h"
#include "tsanalysis/NitLookupLists.h"
#include "tsanalysis/XmlDocPool.h"

namespace analysistest {

struct Result {
  TTsInfo Info;
  std::string TsId;
  int64_t PcrRate = 0;
};

// The bytes in a heap block of exactly their size, so that a read past the
// data trips the sanitizer.
class ExactBuffer {
 public:
  explicit ExactBuffer(const std::vector<uint8_t>& Bytes, size_t Count)
      : FData(std::make_unique<uint8_t[]>(Count > 0 ? Count : 1)), FSize(Count) {
    if (Count > 0) std::memcpy(FData.get(), Bytes.data(), Count);
  }
  explicit ExactBuffer(const std::vector<uint8_t>& Bytes) : ExactBuffer(Bytes, Bytes.size()) {}
  const uint8_t* Data() const { return FData.get(); }
  int64_t Size() const { return static_cast<int64_t>(FSize); }

 private:
  std::unique_ptr<uint8_t[]> FData;
  size_t FSize;
};

// The page's order: extraction, then the PCR measurement. The analysis lock
// keeps TsInfo to this analyser while it is read, so threads may analyse at once.
inline Result Analyse(const std::vector<uint8_t>& Bytes, size_t Count) {
  ExactBuffer buffer(Bytes, Count);
  TExtractPIDs analyser(buffer.Data(), buffer.Size());
  Result r;
  {
    std::lock_guard<std::recursive_mutex> lock(AnalysisLock);
    analyser.ExtractTsInfo();
    r.Info = TsInfo;
  }
  r.TsId = analyser.TsId();
  r.PcrRate = analyser.GetPcrBitRate();
  return r;
}

inline Result Analyse(const std::vector<uint8_t>& Bytes) { return Analyse(Bytes, Bytes.size()); }

// The main window's part: the document pool and the lookup lists.
class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DocPool) CreateDocPool(10);
    BuildNitLookupLists();
  }
};

}  // namespace analysistest
