#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/IniFile.h"

namespace {

namespace fs = std::filesystem;
using platform::TIniFile;

// Runs body in a child process that is killed after `seconds`, so that a
// reader that blocks or grows without end fails the test instead of holding
// up the suite. Returns what body returned, or how the child ended.
std::string InChild(const std::function<std::string()>& body, unsigned seconds = 10) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid < 0) return "no child process";
  if (pid == 0) {
    close(out[0]);
    alarm(seconds);
#ifndef ZELK_SANITIZED
    // Endless reading ends in bad_alloc rather than in the machine's memory;
    // the sanitizers need a large address space of their own.
    const rlimit memory{size_t{1} << 30, size_t{1} << 30};
    setrlimit(RLIMIT_AS, &memory);
#endif
    std::string result;
    try {
      result = body();
    } catch (const std::exception& e) {
      result = std::string("threw ") + e.what();
    }
    for (size_t done = 0; done < result.size();) {
      const ssize_t n = write(out[1], result.data() + done, result.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(out[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) result.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR) break;
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status))
    return WTERMSIG(status) == SIGALRM ? "took longer than " + std::to_string(seconds) + " s"
                                       : "killed by signal " + std::to_string(WTERMSIG(status));
  return result;
}

// What UpdateFile said, or "written".
std::string UpdateMessage(TIniFile& ini) {
  try {
    ini.UpdateFile();
    return "written";
  } catch (const std::runtime_error& e) {
    return e.what();
  }
}

// A fresh folder under the system's temporary folder, removed afterwards.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zelk-ini-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  size_t FilesInDir() const {
    size_t n = 0;
    for (auto it = fs::directory_iterator(dir_); it != fs::directory_iterator(); ++it) ++n;
    return n;
  }
  // Every path under the folder, links not followed.
  std::vector<std::string> Tree() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      paths.push_back(entry.path().lexically_relative(dir_).string());
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  fs::path dir_;
};

TEST_F(IniFileTest, ReadsIntegersOrTheDefault) {
  const std::string path = Path("zelk.ini");
  Put(path,
      "; settings\r\n"
      "FFT=99\r\n"  // before any section: belongs to none
      "[Other]\r\nFFT=5\r\n"
      "[t2dr]\r\n"
      "FFT=262\r\n"
      "  guard = 7 \r\n"
      "CodeRate=-3\r\n"
      "Mod=+4\r\n"
      "PP=7x\r\n"
      "FEC=\r\n"
      "PAPR=2\r\n"
      "MISO=0\r\n"
      "BW=4294967296\r\n"
      ";HEM=1\r\n"
      "Lite=1=1\r\n"
      "EXT=0x1\r\n"
      "FFT=3\r\n"  // a repeated key: the first counts
      "[T2DR]\r\nBlocks=12\r\n");
  TIniFile ini(path);
  struct Case { const char* key; int32_t expected; };
  const Case cases[] = {
      {"FFT", 262}, {"Guard", 7}, {"CodeRate", -3}, {"Mod", 4}, {"PP", -9}, {"FEC", -9},
      {"PAPR", 2}, {"MISO", 0}, {"BW", -9}, {"HEM", -9}, {"Lite", -9}, {"EXT", -9},
      {"Blocks", -9},  // only the first of two equal sections counts
      {"Missing", -9},
  };
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("T2DR", c.key, -9), c.expected) << c.key;
  EXPECT_EQ(ini.ReadInteger("Other", "FFT", -9), 5);
  EXPECT_EQ(ini.ReadInteger("None", "FFT", -9), -9);
  EXPECT_TRUE(ini.ReadBool("T2DR", "PAPR", false));
  EXPECT_FALSE(ini.ReadBool("T2DR", "MISO", true));
  EXPECT_TRUE(ini.ReadBool("T2DR", "HEM", true));
}

TEST_F(IniFileTest, MissingOrCorruptFilesReadAsDefaults) {
  const char garbage[] = "\0\xff\xfe[T2DR\n=\n[]\n\x01\x02=\x03";
  Put(Path("garbage.ini"), std::string(garbage, sizeof garbage - 1));
  for (const std::string& name : {std::string("none.ini"), std::string("garbage.ini"), std::string()}) {
    TIniFile ini(name.empty() ? name : Path(name));
    EXPECT_EQ(ini.ReadInteger("T2DR", "FFT", 6), 6) << name;
    EXPECT_TRUE(ini.ReadBool("T2DR", "EXT", true)) << name;
  }
}

TEST_F(IniFileTest, UpdateReplacesKeysAndKeepsTheRest) {
  const std::string path = Path("zelk.ini");
  Put(path, "# kept\n[Other]\nA=1\n\n[T2DR]\nfft=1\nGuard=2\n\n[Last]\nB=2");
  TIniFile ini(path);
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.WriteInteger("T2DR", "LF", -1);
  ini.WriteBool("t2dr", "HEM", true);
  ini.WriteBool("New", "X", false);
  ini.UpdateFile();
  EXPECT_EQ(Get(path),
            "# kept\n[Other]\nA=1\n\n[T2DR]\nFFT=6\nGuard=2\nLF=-1\nHEM=1\n\n[Last]\nB=2\n\n[New]\nX=0\n");
  EXPECT_EQ(FilesInDir(), 1u);  // no temporary file left behind

  TIniFile again(path);
  EXPECT_EQ(again.ReadInteger("T2DR", "LF", 0), -1);
  EXPECT_TRUE(again.ReadBool("T2DR", "HEM", false));
}

TEST_F(IniFileTest, CreatesTheFileAndItsFolder) {
  const std::string path = Path("config/sub/zelk.ini");
  TIniFile ini(path);
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.UpdateFile();
  EXPECT_EQ(Get(path), "[T2DR]\nFFT=6\n");
}

TEST_F(IniFileTest, KeepsThePermissionsOfTheReplacedFile) {
  const std::string path = Path("zelk.ini");
  Put(path, "[T2DR]\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  TIniFile ini(path);
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.UpdateFile();
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(IniFileTest, FailedWritesLeaveEverythingAsItWas) {
  // A regular file where a folder should be: fails for any user, root included.
  Put(Path("blocker"), "not a folder");
  // A folder where the file should be: unreadable as a file, so not replaced.
  fs::create_directory(Path("zelk.ini"));
  for (const std::string& path : {Path("blocker/zelk.ini"), Path("zelk.ini")}) {
    TIniFile ini(path);
    ini.WriteInteger("T2DR", "FFT", 6);
    try {
      ini.UpdateFile();
      ADD_FAILURE() << path << " was written";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Get(Path("blocker")), "not a folder");
  EXPECT_TRUE(fs::is_directory(Path("zelk.ini")));
  EXPECT_EQ(FilesInDir(), 2u);
}

// A FIFO or a device would block the start or never end; a huge file is
// not a settings file. Each reads as defaults and is not replaced.
TEST_F(IniFileTest, FilesThatCannotBeSettingsReadAsDefaultsAndAreLeftAlone) {
  ASSERT_EQ(mkfifo(Path("fifo.ini").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Path("zero.ini"));
  const std::string big = "[T2DR]\nFFT=1\n" + std::string((1 << 20) - 12, ';') + "\n";  // 1 MiB + 1
  Put(Path("big.ini"), big);
  fs::create_symlink("big.ini", Path("big-link.ini"));
  fs::create_symlink("loop.ini", Path("loop.ini"));
  const std::vector<std::string> before = Tree();
  struct Case { const char* file; const char* reason; };
  const Case cases[] = {
      {"fifo.ini", "the file is not a regular file"},
      {"zero.ini", "the file is not a regular file"},
      {"big.ini", "the file is larger than 1 MiB"},
      {"big-link.ini", "the file is larger than 1 MiB"},
      {"loop.ini", "the file could not be read (Too many levels of symbolic links)"},
  };
  for (const Case& c : cases) {
    const std::string path = Path(c.file);
    const std::string result = InChild([&] {
      TIniFile ini(path);
      if (ini.ReadInteger("T2DR", "FFT", 6) != 6) return std::string("not the default");
      ini.WriteInteger("T2DR", "FFT", 2);
      return UpdateMessage(ini);
    });
    EXPECT_EQ(result, "Unable to write to " + path + ": " + c.reason) << c.file;
  }
  EXPECT_EQ(Tree(), before);  // nothing replaced, no temporary file left
  EXPECT_TRUE(fs::is_fifo(Path("fifo.ini")));
  EXPECT_EQ(fs::read_symlink(Path("zero.ini")), "/dev/zero");
  EXPECT_TRUE(Get(Path("big.ini")) == big);
}

TEST_F(IniFileTest, ReadsAndWritesAFileOfExactly1MiB) {
  const std::string padding = std::string((1 << 20) - 14, ';') + "\n";
  Put(Path("zelk.ini"), "[T2DR]\nFFT=1\n" + padding);
  TIniFile ini(Path("zelk.ini"));
  EXPECT_EQ(ini.ReadInteger("T2DR", "FFT", 6), 1);
  ini.WriteInteger("T2DR", "FFT", 2);
  ini.UpdateFile();
  EXPECT_TRUE(Get(Path("zelk.ini")) == "[T2DR]\nFFT=2\n" + padding);
}

// Only the key lines written change; every other byte stays, line breaks
// included, however often the file is saved.
TEST_F(IniFileTest, KeepsUnchangedLinesByteForByte) {
  struct Case { const char* name; std::string before, after; };
  const Case cases[] = {
      {"LF", "; a\n[T2DR]\nFFT=1\n", "; a\n[T2DR]\nFFT=6\n"},
      {"CR LF", "; a\r\n[T2DR]\r\nFFT=1\r\n\r\n[X]\r\nB=2\r\n", "; a\r\n[T2DR]\r\nFFT=6\r\n\r\n[X]\r\nB=2\r\n"},
      {"CR CR LF", "; a\r\r\n[T2DR]\nFFT=1\n; z\r\r\n", "; a\r\r\n[T2DR]\nFFT=6\n; z\r\r\n"},
      {"last line without a line break", "[T2DR]\nFFT=1\n; end", "[T2DR]\nFFT=6\n; end"},
      {"last line ending in CR", "[T2DR]\nFFT=1\n; end\r", "[T2DR]\nFFT=6\n; end\r"},
      {"bare CR, blanks and empty lines", "[T2DR]\n \t\r\nx\ry\n\n\nFFT=1\n", "[T2DR]\n \t\r\nx\ry\n\n\nFFT=6\n"},
      {"a new key after a last line without a line break", "[T2DR]\nGuard=1", "[T2DR]\nGuard=1\nFFT=6\n"},
      {"a new section after a last CR CR", "; a\r\r", "; a\r\r\n\n[T2DR]\nFFT=6\n"},
      // "FFT=1\r" does not read as a number; written with one CR it reads back.
      {"a key line ending in CR CR LF", "[T2DR]\nFFT=1\r\r\n", "[T2DR]\nFFT=6\r\n"},
  };
  const std::string path = Path("zelk.ini");
  for (const Case& c : cases) {
    Put(path, c.before);
    for (int save = 1; save <= 2; ++save) {
      TIniFile ini(path);
      ini.WriteInteger("T2DR", "FFT", 6);
      ini.UpdateFile();
      EXPECT_EQ(Get(path), c.after) << c.name << ", save " << save;
    }
    EXPECT_EQ(TIniFile(path).ReadInteger("T2DR", "FFT", 0), 6) << c.name;
  }
}

TEST_F(IniFileTest, SymbolicLinksStayAndTheFileTheyLeadToIsReplaced) {
  fs::create_directories(Path("store"));
  Put(Path("store/real.ini"), "; mine\r\r\n[T2DR]\nFFT=1\n");
  ASSERT_EQ(chmod(Path("store/real.ini").c_str(), 0640), 0);
  struct Link { std::string path, to; };
  struct Case { const char* name; std::vector<Link> links; std::string target; std::string written; };
  const Case cases[] = {
      {"a relative link", {{"zelk.ini", "store/real.ini"}}, "store/real.ini", "; mine\r\r\n[T2DR]\nFFT=6\n"},
      {"a chain of an absolute and a relative link",
       {{"chain.ini", Path("store/next.ini")}, {"store/next.ini", "real.ini"}}, "store/real.ini",
       "; mine\r\r\n[T2DR]\nFFT=6\n"},
      // A dangling link: its target is made the way a missing file is.
      {"a dangling link", {{"dangling.ini", "new/sub/made.ini"}}, "new/sub/made.ini", "[T2DR]\nFFT=6\n"},
  };
  for (const Case& c : cases) {
    for (const Link& link : c.links) fs::create_symlink(link.to, Path(link.path));
    const std::vector<std::string> before = Tree();
    TIniFile ini(Path(c.links.front().path));
    ini.WriteInteger("T2DR", "FFT", 6);
    EXPECT_EQ(UpdateMessage(ini), "written") << c.name;
    for (const Link& link : c.links) EXPECT_EQ(fs::read_symlink(Path(link.path)), link.to) << c.name;
    EXPECT_EQ(Get(Path(c.target)), c.written) << c.name;
    struct stat st {};
    ASSERT_EQ(stat(Path(c.target).c_str(), &st), 0) << c.name;
    if (c.written.front() == ';') {
      EXPECT_EQ(st.st_mode & 0777, 0640u) << c.name;  // the replaced file's own
    }
    // Nothing else changed, no temporary file left; a dangling link's
    // target comes with its folders.
    std::vector<std::string> expected = before;
    for (size_t slash = c.target.find('/');; slash = c.target.find('/', slash + 1)) {
      const std::string part = c.target.substr(0, slash);
      if (std::find(expected.begin(), expected.end(), part) == expected.end()) expected.push_back(part);
      if (slash == std::string::npos) break;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Tree(), expected) << c.name;
    Put(Path("store/real.ini"), "; mine\r\r\n[T2DR]\nFFT=1\n");
  }
}

TEST_F(IniFileTest, FailuresSayWhatFailed) {
  Put(Path("blocker"), "not a folder");
  Put(Path("zelk.ini"), "[T2DR]\n");
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> beforeUpdate;  // runs in the child, between reading and writing
    std::string reason, ending;          // the message after "Unable to write to <path>: "
  };
  const Case cases[] = {
      {"folder", Path("blocker/sub/zelk.ini"), [] {},
       "could not create the folder " + Path("blocker/sub") + " (Not a directory)", ""},
      {"temporary file", Path("blocker/zelk.ini"), [] {},
       "could not create a temporary file in " + Path("blocker") + " (Not a directory)", ""},
      {"writing", Path("zelk.ini"),
       [] {
         signal(SIGXFSZ, SIG_IGN);
         const rlimit size{4, 4};
         setrlimit(RLIMIT_FSIZE, &size);
       },
       "could not write the temporary file " + Path("zelk.ini.tmp"), " (File too large)"},
      {"renaming", Path("zelk.ini"),
       [&] {
         fs::remove(Path("zelk.ini"));
         fs::create_directory(Path("zelk.ini"));
       },
       "could not rename the temporary file " + Path("zelk.ini.tmp"), " to " + Path("zelk.ini") + " (Is a directory)"},
  };
  for (const Case& c : cases) {
    const std::string message = InChild([&] {
      TIniFile ini(c.path);
      ini.WriteInteger("T2DR", "FFT", 6);
      c.beforeUpdate();
      return UpdateMessage(ini);
    });
    const std::string start = "Unable to write to " + c.path + ": " + c.reason;
    EXPECT_TRUE(message.starts_with(start) && message.ends_with(c.ending)) << c.name << ": " << message;
  }
  EXPECT_EQ(Tree(), (std::vector<std::string>{"blocker", "zelk.ini"}));  // no temporary file left
}

}  // namespace
