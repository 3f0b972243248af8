// Loading a file into shared memory, the packet-size test on the block, and
// the analysis over the block.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AnalysisTestSupport.h"
#include "platform/SharedMemory.h"
#include "tsanalysis/TsFileLoad.h"

namespace {

using tswriter::Bytes;
using tswriter::TsWriter;

// A file in the test's temporary folder, removed at the end.
class TempFile {
 public:
  explicit TempFile(const Bytes& Content) {
    static int serial = 0;
    FPath = ::testing::TempDir() + "zelk_ts_" + std::to_string(::getpid()) + "_" + std::to_string(serial++) + ".ts";
    std::ofstream out(FPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(Content.data()), static_cast<std::streamsize>(Content.size()));
  }
  ~TempFile() { std::remove(FPath.c_str()); }
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};

std::vector<std::string> ListDir(const std::string& Path) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(Path.c_str())) {
    while (const dirent* e = ::readdir(d)) names.push_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

int CountOpenFds() { return static_cast<int>(ListDir("/proc/self/fd").size()); }

bool MapsMention(const std::string& Text) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(Text) != std::string::npos) return true;
  return false;
}

// The permission bits of the open descriptor behind /dev/shm/<Name>; -1 if none.
int ModeOfOpenShm(const std::string& Name) {
  for (const std::string& fd : ListDir("/proc/self/fd")) {
    char target[512] = {};
    const std::string link = "/proc/self/fd/" + fd;
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0 || std::string(target).find("/dev/shm/" + Name) != 0) continue;
    struct stat st {};
    if (::stat(link.c_str(), &st) == 0) return static_cast<int>(st.st_mode & 07777);
  }
  return -1;
}

TEST(SharedMemoryBlock, PrivateNameUnlinkedAtOnceReleasedAtTheEnd) {
  const int fdsBefore = CountOpenFds();
  std::string name;
  {
    auto block = platform::SharedMemoryBlock::Create(50000000);
    ASSERT_TRUE(block);
    name = block->Name();
    EXPECT_EQ(name.rfind("Orvanta_Zelk_Data_Stream_" + std::to_string(::getpid()) + "_", 0), 0u) << name;
    EXPECT_EQ(ModeOfOpenShm(name), 0600);
    // Nobody else can open it: the name is gone already.
    struct stat st {};
    EXPECT_NE(::stat(("/dev/shm/" + name).c_str(), &st), 0);
    EXPECT_TRUE(MapsMention(name));
    EXPECT_EQ(block->Size(), 50000000);
    EXPECT_EQ(block->Data()[49999999], 0);

    const Bytes bytes{1, 2, 3, 0x47};
    ASSERT_TRUE(block->Write(100, bytes.data(), bytes.size()));
    EXPECT_FALSE(block->Write(49999998, bytes.data(), bytes.size()));
    uint8_t back[6] = {};
    EXPECT_EQ(block->Read(99, back, 6), 6);
    EXPECT_EQ(Bytes(back, back + 6), (Bytes{0, 1, 2, 3, 0x47, 0}));
    EXPECT_EQ(block->Read(49999998, back, 6), 2);
    auto view = block->MapReadOnly(104);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Data()[103], 0x47);
    EXPECT_EQ(view->Size(), 104);
    EXPECT_EQ(block->MapReadOnly(1LL << 40)->Size(), 50000000);
    EXPECT_FALSE(block->MapReadOnly(0));

    auto second = platform::SharedMemoryBlock::Create(4096);
    ASSERT_TRUE(second);
    EXPECT_NE(second->Name(), name);
  }
  EXPECT_FALSE(MapsMention(name));
  EXPECT_EQ(CountOpenFds(), fdsBefore);
  EXPECT_FALSE(platform::SharedMemoryBlock::Create(0));
}

TEST(LoadTsFile, CopiesTheFileUpToTheLimit) {
  TsWriter w;
  w.Null(7);
  const TempFile file(w.Data());
  auto copy = LoadTsFile(file.Path());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Size, 7 * 188);
  EXPECT_EQ(copy->Block->Size(), TsCopyLimit);
  EXPECT_EQ(copy->Block->Data()[6 * 188], 0x47);

  // A larger file: only its first 50,000,000 bytes.
  const TempFile big({});
  ASSERT_EQ(::truncate(big.Path().c_str(), TsCopyLimit + 1000), 0);
  {
    std::fstream f(big.Path(), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(TsCopyLimit - 1);
    f.put(0x47);
    f.put(0x47);
  }
  auto bigCopy = LoadTsFile(big.Path());
  ASSERT_TRUE(bigCopy);
  EXPECT_EQ(bigCopy->Size, TsCopyLimit);
  EXPECT_EQ(bigCopy->Block->Data()[TsCopyLimit - 1], 0x47);

  const TempFile empty({});
  auto emptyCopy = LoadTsFile(empty.Path());
  ASSERT_TRUE(emptyCopy);
  EXPECT_EQ(emptyCopy->Size, 0);

  EXPECT_FALSE(LoadTsFile(file.Path() + ".missing"));
  EXPECT_FALSE(LoadTsFile(::testing::TempDir()));
}

TEST(DetectTsPacketSize, HeadOfTheBlock) {
  struct Case {
    const char* name;
    Bytes data;
    int32_t expected;
  };
  const auto packets = [](int size, int count, size_t junk = 0) {
    TsWriter w(size);
    w.Raw(Bytes(junk, 0x00));
    w.Null(count);
    return w.Data();
  };
  const Case cases[] = {
      {"four packets are not enough", packets(188, 4), 0},
      {"five packets", packets(188, 5), 188},
      {"204-byte packets", packets(204, 6), 204},
      {"junk before the first packet", packets(188, 6, 100), 188},
      {"empty file", {}, 0},
      {"no sync bytes", Bytes(5000, 0x11), 0},
  };
  for (const Case& c : cases) {
    const TempFile file(c.data);
    auto copy = LoadTsFile(file.Path());
    ASSERT_TRUE(copy) << c.name;
    EXPECT_EQ(DetectTsPacketSize(*copy->Block), c.expected) << c.name;
  }
}

class AnalysisOverTheBlock : public analysistest::AnalysisTest {};

TEST_F(AnalysisOverTheBlock, SameResultAsOverTheBytes) {
  TsWriter w;
  w.Section(0, tswriter::Pat(7, {{0, 0x10}}));
  w.Section(0x10, tswriter::Nit(0x40, 1, {{7, 1, tswriter::TerrestrialDescriptor({})}}));
  for (int i = 0; i < 30; ++i) {
    w.Pcr(0x100, 1000 + 36 * i);
    w.Null(9);
  }
  const TempFile file(w.Data());
  auto copy = LoadTsFile(file.Path());
  ASSERT_TRUE(copy);
  ASSERT_EQ(DetectTsPacketSize(*copy->Block), 188);
  TExtractPIDs analyser(copy->Block.get(), copy->Size);
  analyser.ExtractTsInfo();
  EXPECT_EQ(TsInfo.DeliveryType, 3);
  EXPECT_EQ(TsInfo.Modulation, "64QAM");
  EXPECT_EQ(analyser.GetPcrBitRate(), 37600000);

  // As the page runs it: with the headers gathered during the copy.
  EXPECT_EQ(copy->Headers.Count(), copy->Size / 188);
  TExtractPIDs indexed(copy->Block.get(), copy->Size, &copy->Headers);
  indexed.ExtractTsInfo();
  EXPECT_EQ(TsInfo.DeliveryType, 3);
  EXPECT_EQ(TsInfo.Modulation, "64QAM");
  EXPECT_EQ(indexed.GetPcrBitRate(), 37600000);
}

TEST_F(AnalysisOverTheBlock, NoBlockMeansNothingFound) {
  TExtractPIDs analyser(static_cast<const platform::SharedMemoryBlock*>(nullptr), 5000);
  EXPECT_FALSE(analyser.FindSync(0));
  analyser.ExtractTsInfo();
  EXPECT_FALSE(TsInfo.NitFound);
  EXPECT_EQ(analyser.GetPcrBitRate(), 0);
  // A byte count beyond the block is held to the block.
  auto block = platform::SharedMemoryBlock::Create(4096);
  ASSERT_TRUE(block);
  TExtractPIDs over(block.get(), 1 << 30);
  EXPECT_FALSE(over.FindSync(0));
  EXPECT_EQ(over.GetPcrBitRate(), 0);
}

// Runs body in a child process with a 3 MB stream file; what the child's
// end was, from waitpid.
int LoadInChild(const std::function<int(const std::string& path)>& body) {
  TsWriter w;
  w.Null(3000000 / 188);
  const TempFile file(w.Data());
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body(file.Path()));
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return status;
}

// With /dev/shm a 1 MiB tmpfs (in a private mount namespace of a child
// process), loading a 3 MB file fails cleanly instead of crashing.
TEST(LoadTsFile, FullSharedMemoryEndsTheLoad) {
  const int status = LoadInChild([](const std::string& path) {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 77;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
    if (::mount("tmpfs", "/dev/shm", "tmpfs", 0, "size=1m") != 0) return 77;
    const bool failed = !LoadTsFile(path);
    // The name is gone even though the copy failed.
    const bool clean = ListDir("/dev/shm").size() == 2;
    return failed && clean ? 0 : 1;
  });
  ASSERT_NE(status, -1) << "no child process";
  ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Under a 1 MiB file-size limit, with SIGXFSZ ignored as at the program's
// start, the block cannot be sized: loading a 3 MB file fails instead of
// killing the process, and no name of the process is left in /dev/shm.
TEST(LoadTsFile, FileSizeLimitEndsTheLoad) {
  const int status = LoadInChild([](const std::string& path) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 20, 1 << 20};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    const bool failed = !LoadTsFile(path);
    // /dev/shm may hold other processes' files.
    const std::string mine =
        std::string(platform::SharedMemoryBlock::NamePrefix) + "_" + std::to_string(::getpid()) + "_";
    bool clean = true;
    for (const std::string& name : ListDir("/dev/shm")) clean = clean && name.rfind(mine, 0) != 0;
    return (failed ? 0 : 1) | (clean ? 0 : 2);
  });
  ASSERT_NE(status, -1) << "no child process";
  ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "bits: 1 the load did not fail, 2 a name was left in /dev/shm, 4 no limit set";
}

}  // namespace
