/*
 * Creates a POSIX shared-memory object, maps it read-only into this process and writes it only
 * through its descriptor at explicit offsets. Create opens a fresh name exclusively, sizes it,
 * maps it and unlinks the name at once, so only the descriptor and mappings keep the object alive.
 * CopyFromFile, Write and Read go through that descriptor with pwrite and pread. MapReadOnly adds
 * further read-only mappings, each freed by its own SharedMemoryView. A block owns its descriptor
 * and main mapping until it is destroyed.
 */
#include "platform/SharedMemory.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Together with the pid, this gives each attempt a different name, including attempts made by
// concurrent Create calls.
std::atomic<unsigned> g_serial{0};

// Closes a descriptor on every path unless released.
class FdGuard {
 public:
  explicit FdGuard(int Fd) noexcept : FFd(Fd) {}
  ~FdGuard() {
    if (FFd >= 0) ::close(FFd);
  }
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  int Get() const noexcept { return FFd; }
  int Release() noexcept { return std::exchange(FFd, -1); }

 private:
  int FFd;
};

// Loops because pwrite may write fewer bytes than asked. EINTR retries, while an error or a
// zero-byte write returns false, possibly after part of the data was written.
bool WriteAll(int Fd, int64_t Offset, const uint8_t* Bytes, size_t Count) noexcept {
  while (Count > 0) {
    const ssize_t n = ::pwrite(Fd, Bytes, Count, Offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    Bytes += n;
    Offset += n;
    Count -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

SharedMemoryView::~SharedMemoryView() {
  if (FAddress != nullptr && FSize > 0) ::munmap(FAddress, static_cast<size_t>(FSize));
}

std::unique_ptr<SharedMemoryBlock> SharedMemoryBlock::Create(int64_t Size) noexcept {
  if (Size <= 0) return nullptr;
  try {
    // A stale object of a crashed process with the same pid only costs a retry.
    for (int attempt = 0; attempt < 16; ++attempt) {
      const std::string name = std::string("/") + NamePrefix + "_" + std::to_string(::getpid()) + "_" +
                               std::to_string(g_serial.fetch_add(1));
      FdGuard fd(::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      if (fd.Get() < 0) {
        if (errno == EEXIST) continue;
        return nullptr;
      }
      void* view = MAP_FAILED;
      if (::ftruncate(fd.Get(), Size) == 0)
        view = ::mmap(nullptr, static_cast<size_t>(Size), PROT_READ, MAP_SHARED, fd.Get(), 0);
      ::shm_unlink(name.c_str());
      if (view == MAP_FAILED) return nullptr;
      try {
        // The guard is released only after the block holds the descriptor. A throw from
        // make_unique therefore still closes the descriptor, and the catch unmaps the view.
        auto block = std::make_unique<SharedMemoryBlock>(Key(), fd.Get(), view, Size, name.substr(1));
        fd.Release();
        return block;
      } catch (...) {
        ::munmap(view, static_cast<size_t>(Size));
        return nullptr;
      }
    }
  } catch (...) {
  }
  return nullptr;
}

SharedMemoryBlock::SharedMemoryBlock(Key, int Fd, void* View, int64_t Size, std::string Name) noexcept
    : FFd(Fd), FView(View), FSize(Size), FName(std::move(Name)) {}

SharedMemoryBlock::~SharedMemoryBlock() {
  ::munmap(FView, static_cast<size_t>(FSize));
  ::close(FFd);
}

int64_t SharedMemoryBlock::CopyFromFile(int FileFd, int64_t MaxBytes, const TChunkObserver& Observe) noexcept {
  // Copies at most the smaller of MaxBytes and the block size, from file offset zero, in chunks of
  // up to 1 MiB; a 3 MiB limit takes three reads. Returns the bytes copied, fewer at end of file,
  // or -1.
  const int64_t limit = std::min(MaxBytes, FSize);
  if (limit <= 0) return 0;
  std::vector<uint8_t> buffer;
  try {
    buffer.resize(static_cast<size_t>(std::min<int64_t>(limit, 1 << 20)));
  } catch (...) {
    return -1;
  }
  int64_t copied = 0;
  while (copied < limit) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(limit - copied, static_cast<int64_t>(buffer.size())));
    const ssize_t n = ::pread(FileFd, buffer.data(), want, copied);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    if (!WriteAll(FFd, copied, buffer.data(), static_cast<size_t>(n))) return -1;
    if (Observe) Observe(copied, buffer.data(), static_cast<size_t>(n));
    copied += n;
  }
  return copied;
}

bool SharedMemoryBlock::Write(int64_t Offset, const void* Bytes, size_t Count) noexcept {
  if (Offset < 0 || Offset > FSize || static_cast<int64_t>(Count) > FSize - Offset) return false;
  return WriteAll(FFd, Offset, static_cast<const uint8_t*>(Bytes), Count);
}

int64_t SharedMemoryBlock::Read(int64_t Offset, void* Buffer, size_t Count) const noexcept {
  if (Offset < 0 || Offset >= FSize) return 0;
  Count = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(Count), FSize - Offset));
  size_t done = 0;
  while (done < Count) {
    const ssize_t n = ::pread(FFd, static_cast<uint8_t*>(Buffer) + done, Count - done, Offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

std::unique_ptr<SharedMemoryView> SharedMemoryBlock::MapReadOnly(int64_t Length) const noexcept {
  // A Length beyond the block is clipped, so any larger request maps the whole block.
  const int64_t length = std::min(Length, FSize);
  if (length <= 0) return nullptr;
  void* view = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_SHARED, FFd, 0);
  if (view == MAP_FAILED) return nullptr;
  try {
    return std::make_unique<SharedMemoryView>(SharedMemoryView::Key(), view, length);
  } catch (...) {
    ::munmap(view, static_cast<size_t>(length));
    return nullptr;
  }
}

}  // namespace platform
