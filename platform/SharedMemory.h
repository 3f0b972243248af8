// POSIX shared memory that no other process can reach: a block is created under
// a fresh per-process name, mapped and unlinked at once, so nothing is left
// behind in /dev/shm, whatever happens later.
// Data goes in with write(2) and comes back with pread(2): a full /dev/shm then
// shows up as an error code instead of a SIGBUS from a faulting mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// A read-only mapping of a block; unmapped when destroyed.
class SharedMemoryView {
  struct Key {
    explicit Key() = default;
  };

 public:
  SharedMemoryView(Key, void* Address, int64_t Size) noexcept : FAddress(Address), FSize(Size) {}
  ~SharedMemoryView();
  SharedMemoryView(const SharedMemoryView&) = delete;
  SharedMemoryView& operator=(const SharedMemoryView&) = delete;

  const uint8_t* Data() const noexcept { return static_cast<const uint8_t*>(FAddress); }
  int64_t Size() const noexcept { return FSize; }

 private:
  friend class SharedMemoryBlock;
  void* FAddress;
  int64_t FSize;
};

class SharedMemoryBlock {
  struct Key {
    explicit Key() = default;
  };

 public:
  SharedMemoryBlock(Key, int Fd, void* View, int64_t Size, std::string Name) noexcept;
  // Every block's name begins with this, followed by "_<pid>_<serial>".
  static constexpr const char* NamePrefix = "Orvanta_Zelk_Data_Stream";

  // A fresh zero-filled block of Size bytes (created exclusively, mode 0600,
  // unlinked once mapped); null when it cannot be made.
  static std::unique_ptr<SharedMemoryBlock> Create(int64_t Size) noexcept;

  ~SharedMemoryBlock();
  SharedMemoryBlock(const SharedMemoryBlock&) = delete;
  SharedMemoryBlock& operator=(const SharedMemoryBlock&) = delete;

  int64_t Size() const noexcept { return FSize; }
  // The name the block was created under; it no longer exists in /dev/shm.
  const std::string& Name() const noexcept { return FName; }
  // The read-only view made at creation.
  const uint8_t* Data() const noexcept { return static_cast<const uint8_t*>(FView); }

  // Copies up to MaxBytes from the start of the open file FileFd to offset 0
  // (never past the block's end). Gives the number of bytes copied, which is
  // less than asked only at the file's end; -1 on any read or write error,
  // among them ENOSPC from a full /dev/shm. Observe, when given, is shown
  // each chunk once it is in the block, in order and while the bytes are
  // still at hand; it must not throw.
  using TChunkObserver = std::function<void(int64_t Offset, const uint8_t* Bytes, size_t Count)>;
  int64_t CopyFromFile(int FileFd, int64_t MaxBytes, const TChunkObserver& Observe = nullptr) noexcept;
  // Writes Count bytes at Offset; false unless all of them went in.
  bool Write(int64_t Offset, const void* Bytes, size_t Count) noexcept;
  // Reads up to Count bytes from Offset into Buffer; bytes past the block's
  // end are not touched. Gives the number read, -1 on error.
  int64_t Read(int64_t Offset, void* Buffer, size_t Count) const noexcept;

  // Another read-only view of the block's first Length bytes (the whole block
  // when Length is beyond it); null when it cannot be mapped. Read through it
  // only bytes that were written: on a full /dev/shm a page that was never
  // written cannot be given memory, and touching it raises SIGBUS.
  std::unique_ptr<SharedMemoryView> MapReadOnly(int64_t Length) const noexcept;

 private:
  int FFd;
  void* FView;
  int64_t FSize;
  std::string FName;
};

}  // namespace platform
