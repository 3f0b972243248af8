#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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

// The user the unprivileged cases run as: nobody when the tests run as root
// (who may write any file), else the user running them.
struct TUser {
  uid_t uid;
  gid_t gid;
};
TUser UnprivilegedUser() {
  if (geteuid() != 0) return {geteuid(), getegid()};
  const passwd* pw = getpwnam("nobody");
  return pw != nullptr ? TUser{pw->pw_uid, pw->pw_gid} : TUser{65534, 65534};
}

// In a child process: becomes UnprivilegedUser() for good; false when it could not.
bool BecomeUnprivileged() {
  if (geteuid() != 0) return true;
  const TUser user = UnprivilegedUser();
  return setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0 && geteuid() == user.uid;
}

// A file name of 255 bytes, the usual limit, in two-byte UTF-8 characters.
std::string TwoByteName() {
  std::string name;
  for (int i = 0; i < 127; ++i) name += "\xC3\xA9";  // é
  return name + "n";
}

// A long text shown in a failure message: its size and its first bytes.
std::string Shown(const std::string& text) {
  return std::to_string(text.size()) + " bytes: \"" + text.substr(0, 60) + (text.size() > 60 ? "...\"" : "\"");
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

  // A folder that anyone may write, as a shared one is, that the
  // unprivileged user can reach.
  std::string SharedFolder() const {
    EXPECT_EQ(chmod(dir_.c_str(), 0711), 0);
    const std::string shared = Path("shared");
    fs::create_directory(shared);
    EXPECT_EQ(chmod(shared.c_str(), 0777), 0);
    return shared;
  }

  fs::path dir_;
};

// Owner, group, permissions and bytes of a file.
struct TFileState {
  uid_t uid = 0;
  gid_t gid = 0;
  mode_t mode = 0;
  std::string bytes;
  bool operator==(const TFileState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TFileState& s) {
  return out << "owner " << s.uid << ":" << s.gid << ", mode " << std::oct << s.mode << std::dec << ", \"" << s.bytes
             << "\"";
}
TFileState StateOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), bytes.str()};
}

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
      "SignSign=+-2\r\n"
      "MinusPlus=-+2\r\n"
      "PlusPlus=++2\r\n"
      "Plus=+\r\n"
      "Cr=5\r[X]\rY=1\r\n"  // a value ends at a CR
      "FFT=3\r\n"  // a repeated key: the first counts
      "[T2DR]\r\nBlocks=12\r\n");
  TIniFile ini(path);
  struct Case { const char* key; int32_t expected; };
  const Case cases[] = {
      {"FFT", 262}, {"Guard", 7}, {"CodeRate", -3}, {"Mod", 4}, {"PP", -9}, {"FEC", -9},
      {"PAPR", 2}, {"MISO", 0}, {"BW", -9}, {"HEM", -9}, {"Lite", -9}, {"EXT", -9},
      {"SignSign", -9}, {"MinusPlus", -9}, {"PlusPlus", -9}, {"Plus", -9},  // one sign, then digits
      {"Cr", 5}, {"Y", -9},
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
      // A value ends at a CR; all from that CR on stays.
      {"a key line ending in CR CR LF", "[T2DR]\nFFT=1\r\r\n", "[T2DR]\nFFT=6\r\r\n"},
      {"lines after a bare CR in the key's line", "[T2DR]\nFFT=1\r[Mine]\rA=1\r", "[T2DR]\nFFT=6\r[Mine]\rA=1\r"},
      {"blanks and a comment after a bare CR", "[T2DR]\nFFT = 1 \r ; x=2\r\n", "[T2DR]\nFFT=6\r ; x=2\r\n"},
      {"a key after a bare CR is not a key", "[T2DR]\n;a\rFFT=1\n", "[T2DR]\n;a\rFFT=1\nFFT=6\n"},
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

// A save writes what the next start reads, in the file's own form: its byte
// order mark and line ending, behind as many links as the kernel follows,
// under a name of any length.
TEST_F(IniFileTest, SaveKeepsTheFilesFormAndWritesWhatTheNextStartReads) {
  const auto padded = [](size_t size) { return "; " + std::string(size - 3, 'x') + "\n"; };  // one comment line
  constexpr size_t kMiB = size_t{1} << 20;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string twoByteName = TwoByteName();
  struct Case {
    const char* name;
    std::string before, after;  // the bytes of the file holding the settings
    int32_t read = 6;           // FFT as read before the save; 6 is the default
    std::string outcome = "written";  // or the reason after "Unable to write to <path>: "; {d} is the case's folder
    std::string file = "zelk.ini";    // the file holding the settings
    int links = 0;                    // a chain of links from zelk.ini to the file
    bool linksAfterLoad = false;      // the chain appears between loading and saving
  };
  const std::string tooLarge = "the settings would make the file larger than 1 MiB";
  const Case cases[] = {
      {"BOM: the section is found and the mark kept", bom + "[T2DR]\nFFT=1\n", bom + "[T2DR]\nFFT=6\n", 1},
      {"BOM alone", bom, bom + "[T2DR]\nFFT=6\n"},
      {"BOM, CR LF and an added section", bom + "; a\r\n", bom + "; a\r\n\r\n[T2DR]\r\nFFT=6\r\n"},
      {"CR LF: an added key", "[T2DR]\r\nGuard=1\r\n\r\n[X]\r\n", "[T2DR]\r\nGuard=1\r\nFFT=6\r\n\r\n[X]\r\n"},
      {"CR LF: after a last line without a line break", "[T2DR]\r\nGuard=1", "[T2DR]\r\nGuard=1\r\nFFT=6\r\n"},
      {"CR LF: after a last line ending in CR", "[T2DR]\r\nGuard=1\r", "[T2DR]\r\nGuard=1\r\nFFT=6\r\n"},
      {"the first line's LF decides", "; a\n[T2DR]\r\nGuard=1\r\n", "; a\n[T2DR]\r\nGuard=1\r\nFFT=6\n"},
      {"the first line's CR LF decides", "; a\r\n[T2DR]\nGuard=1\n", "; a\r\n[T2DR]\nGuard=1\nFFT=6\r\n"},
      {"an empty file gets LF", "", "[T2DR]\nFFT=6\n"},
      {"a save past 1 MiB writes nothing", padded(kMiB - 1), padded(kMiB - 1), 6, tooLarge},
      {"a save of exactly 1 MiB is written", padded(kMiB - 14), padded(kMiB - 14) + "\n[T2DR]\nFFT=6\n"},
      {"the BOM counts toward 1 MiB", bom + padded(kMiB - 16), bom + padded(kMiB - 16), 6, tooLarge},
      {"a chain of 40 links", "[T2DR]\nFFT=1\n", "[T2DR]\nFFT=6\n", 1, "written", "real.ini", 40},
      {"a chain of 41 links", "[T2DR]\nFFT=1\n", "[T2DR]\nFFT=1\n", 6,
       "the file could not be read (Too many levels of symbolic links)", "real.ini", 41},
      {"a chain of 41 links made after loading", "[T2DR]\nFFT=1\n", "[T2DR]\nFFT=1\n", 6,
       "could not follow the symbolic link {d}/l40 (Too many levels of symbolic links)", "real.ini", 41, true},
      {"a link to a 250-byte name", "[T2DR]\nFFT=1\n", "[T2DR]\nFFT=6\n", 1, "written", std::string(250, 'n'), 1},
      {"a 255-byte name", "[T2DR]\nFFT=1\n", "[T2DR]\nFFT=6\n", 1, "written", std::string(255, 'n')},
      {"a 255-byte name of two-byte characters", "[T2DR]\nFFT=1\n", "[T2DR]\nFFT=6\n", 1, "written", twoByteName},
      {"two signs read as the default", "[T2DR]\nFFT=+-2\n", "[T2DR]\nFFT=6\n"},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string d = Path("case" + std::to_string(++number));
    fs::create_directory(d);
    Put(d + "/" + c.file, c.before);
    const auto linkName = [](int i) {
      char name[16];
      std::snprintf(name, sizeof name, "l%02d", i);
      return i == 0 ? std::string("zelk.ini") : std::string(name);
    };
    const auto makeLinks = [&] {  // zelk.ini -> l01 -> l02 ... -> file
      for (int i = 0; i < c.links; ++i)
        fs::create_symlink(i + 1 == c.links ? c.file : linkName(i + 1), d + "/" + linkName(i));
    };
    if (!c.linksAfterLoad) makeLinks();
    const std::string path = d + "/" + (c.links > 0 ? "zelk.ini" : c.file);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("T2DR", "FFT", 6), c.read) << c.name;
    if (c.linksAfterLoad) makeLinks();
    const std::vector<std::string> before = Tree();
    ini.WriteInteger("T2DR", "FFT", 6);
    std::string outcome = c.outcome;
    if (const size_t at = outcome.find("{d}"); at != std::string::npos) outcome.replace(at, 3, d);
    EXPECT_EQ(UpdateMessage(ini), outcome == "written" ? outcome : "Unable to write to " + path + ": " + outcome)
        << c.name;
    const std::string after = Get(d + "/" + c.file);
    EXPECT_TRUE(after == c.after) << c.name << ": " << Shown(after);
    EXPECT_EQ(Tree(), before) << c.name;  // links kept, no temporary file left
    if (outcome == "written") {
      EXPECT_EQ(TIniFile(path).ReadInteger("T2DR", "FFT", 0), 6) << c.name;
    }
  }
}

// Beside a 255-byte name the temporary file's name is shortened to fit,
// between two characters: two names whose characters start at even and at
// odd bytes, so that one of them needs the cut moved back whatever the
// process number's length.
TEST_F(IniFileTest, TemporaryNameFitsBesideALongName) {
  const std::string names[] = {TwoByteName(), "n" + TwoByteName().substr(0, 254)};
  for (const std::string& name : names) Put(Path(name), "[T2DR]\n");
  const std::string messages = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit size{4, 4};  // so that the write fails and the message names the file
    setrlimit(RLIMIT_FSIZE, &size);
    std::string said;
    for (const std::string& name : names) {
      TIniFile ini(Path(name));
      ini.WriteInteger("T2DR", "FFT", 6);
      said += UpdateMessage(ini) + "\n";
    }
    return said;
  });
  std::istringstream lines(messages);
  for (const std::string& name : names) {
    std::string message;
    std::getline(lines, message);
    const std::string start = "Unable to write to " + Path(name) + ": could not write the temporary file " + Path("");
    const std::string end = " (File too large)";
    ASSERT_TRUE(message.starts_with(start) && message.ends_with(end)) << message;
    const std::string temp = message.substr(start.size(), message.size() - start.size() - end.size());
    const size_t kept = temp.find(".tmp");
    ASSERT_NE(kept, std::string::npos) << temp;
    EXPECT_LE(temp.size(), 255u) << temp;
    EXPECT_GE(kept + 1, 255 - (temp.size() - kept)) << temp;  // shortened no more than a character needs
    EXPECT_EQ(temp.substr(0, kept), name.substr(0, kept)) << temp;
    EXPECT_NE(static_cast<unsigned char>(name[kept]) & 0xC0, 0x80) << temp;  // not inside a character
  }
  EXPECT_EQ(Tree().size(), 2u);  // no temporary file left
}

// Saves FFT=6 through path in a child process, as UnprivilegedUser() when
// asked; what the save said.
std::string SaveInChild(const std::string& path, bool unprivileged) {
  return InChild([&] {
    if (unprivileged && !BecomeUnprivileged()) return std::string("could not become an unprivileged user");
    TIniFile ini(path);
    ini.WriteInteger("T2DR", "FFT", 6);
    return UpdateMessage(ini);
  });
}

// A file with the given bytes, owner and permissions.
void PutOwned(const std::string& file, const std::string& bytes, TUser owner, mode_t mode) {
  std::ofstream(file, std::ios::binary) << bytes;
  ASSERT_EQ(chown(file.c_str(), owner.uid, owner.gid), 0);
  ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

std::string NotWritable(const std::string& path, const std::string& file) {
  return "Unable to write to " + path + ": the file " + file + " may not be written (Permission denied)";
}

// A file this user may not write is not replaced, though its folder would
// allow it: its bytes, mode and owner stay. Run as nobody when the tests
// run as root.
TEST_F(IniFileTest, ReadOnlyFilesAreNotReplaced) {
  const std::string shared = SharedFolder();
  struct Case { const char* name; std::string path, file; mode_t mode; bool written; };
  const Case cases[] = {
      {"a read-only file", "ro.ini", "ro.ini", 0444, false},
      {"a link to a read-only file", "link.ini", "ro-target.ini", 0444, false},
      {"a file this user may write", "mine.ini", "mine.ini", 0640, true},
  };
  for (const Case& c : cases) {
    const std::string path = shared + "/" + c.path, file = shared + "/" + c.file;
    PutOwned(file, "[T2DR]\r\nFFT=1\r\n", UnprivilegedUser(), c.mode);
    if (path != file) fs::create_symlink(c.file, path);
    TFileState expected = StateOf(file);
    if (c.written) expected.bytes = "[T2DR]\r\nFFT=6\r\n";
    const std::vector<std::string> tree = Tree();
    EXPECT_EQ(SaveInChild(path, true), c.written ? "written" : NotWritable(path, file)) << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    EXPECT_EQ(Tree(), tree) << c.name;  // links kept, no temporary file left
  }
}

// Another user's file: an unprivileged user may not replace it; root writes
// it as it would in place, keeping its owner and mode.
TEST_F(IniFileTest, AnotherUsersFileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to make a file that belongs to another user";
  const std::string file = SharedFolder() + "/zelk.ini";
  struct Case { const char* name; TUser owner; mode_t mode; bool asUnprivileged; bool written; };
  const Case cases[] = {
      {"root's file, saved by an unprivileged user", {0, 0}, 0644, true, false},
      {"an unprivileged user's read-only file, saved by root", UnprivilegedUser(), 0444, false, true},
  };
  for (const Case& c : cases) {
    fs::remove(file);
    PutOwned(file, "[T2DR]\nFFT=1\n", c.owner, c.mode);
    TFileState expected = StateOf(file);
    if (c.written) expected.bytes = "[T2DR]\nFFT=6\n";
    EXPECT_EQ(SaveInChild(file, c.asUnprivileged), c.written ? "written" : NotWritable(file, file)) << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    EXPECT_EQ(Tree(), std::vector<std::string>({"shared", "shared/zelk.ini"})) << c.name;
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
