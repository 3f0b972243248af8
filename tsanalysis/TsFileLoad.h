// Loading a transport-stream file for analysis: its first bytes go into a
// fresh shared-memory block, their packet headers into an index on the way,
// and the block's head is then tested for the packet size.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/SharedMemory.h"
#include "tsanalysis/TsHeaderIndex.h"

// Bytes of a file that are analysed at most, and the size of the block.
inline constexpr int64_t TsCopyLimit = 50'000'000;
// Bytes at the start of the block that the packet-size test looks at.
inline constexpr int32_t TsHeadLength = 1224;

struct TTsFileCopy {
  std::unique_ptr<platform::SharedMemoryBlock> Block;
  int64_t Size = 0;  // bytes copied: the file's size, at most TsCopyLimit
  // The packet headers of the copied bytes, for TExtractPIDs; empty when the
  // copy's first chunk shows no packet grid.
  TTsHeaderIndex Headers;
};

// Creates the block and copies the file's first bytes into it, gathering the
// packet headers on the way. Nothing when
// the file cannot be opened or read, or the block cannot be created or filled
// (a full /dev/shm among them); the block is then already released.
std::optional<TTsFileCopy> LoadTsFile(const std::string& FileName) noexcept;

// 188 or 204 when the block's first TsHeadLength bytes (zero past the copied
// data) hold packets of that size, tested in that order; 0 when neither fits.
int32_t DetectTsPacketSize(const platform::SharedMemoryBlock& Block) noexcept;
