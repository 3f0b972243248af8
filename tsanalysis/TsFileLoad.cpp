#include "tsanalysis/TsFileLoad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "tsanalysis/AnalysisGlobals.h"
#include "tsanalysis/TsPacket.h"

std::optional<TTsFileCopy> LoadTsFile(const std::string& FileName) noexcept {
  try {
    const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not block
    if (fd < 0) return std::nullopt;
    struct Closer {
      int Fd;
      ~Closer() { ::close(Fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    TTsFileCopy copy;
    copy.Block = platform::SharedMemoryBlock::Create(TsCopyLimit);
    if (!copy.Block) return std::nullopt;
    const int64_t size = std::min<int64_t>(st.st_size, TsCopyLimit);
    // Without room for the headers the copy goes on; the analysis then reads
    // them from the block.
    copy.Headers.Reserve(size);
    copy.Size = copy.Block->CopyFromFile(
        fd, size, [&](int64_t Offset, const uint8_t* Bytes, size_t Count) { copy.Headers.Add(Offset, Bytes, Count); });
    if (copy.Size < 0) return std::nullopt;
    return copy;
  } catch (...) {
    return std::nullopt;
  }
}

int32_t DetectTsPacketSize(const platform::SharedMemoryBlock& Block) noexcept {
  // Read, not looked at through the mapping: past the copied data the block
  // may have no pages, and a full /dev/shm cannot give it any.
  std::array<uint8_t, TsHeadLength> head{};
  if (Block.Read(0, head.data(), head.size()) < 0) return 0;
  int32_t syncPos = 0;
  for (const int32_t size : {TsPacketSize, TsRsPacketSize})
    if (IsTsPacketSize(head.data(), TsHeadLength, size, syncPos)) return size;
  return 0;
}
