#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sched.h>
#include <sys/acl.h>
#include <acl/libacl.h>  // after sys/acl.h, whose types it uses
#include <sys/inotify.h>
#include <sys/mount.h>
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
#include <memory>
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

// A user the multi-user cases act as, with the groups it belongs to.
struct TUser {
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups = {};
};
const TUser kRoot{0, 0};
// Users and groups of their own, when the tests run as root: A and B share
// group G; nobody but root is in group H; C is in no group of theirs.
constexpr gid_t kGroupG = 60010, kGroupH = 60011;
const TUser kUserA{60001, 60001, {kGroupG}}, kUserB{60002, 60002, {kGroupG}}, kUserC{60003, 60003};

// The user the unprivileged cases run as: nobody when the tests run as root
// (who may write any file), else the user running them.
TUser UnprivilegedUser() {
  if (geteuid() != 0) return {geteuid(), getegid()};
  const passwd* pw = getpwnam("nobody");
  return pw != nullptr ? TUser{pw->pw_uid, pw->pw_gid} : TUser{65534, 65534};
}

// In a child process: becomes user for good; false when it could not. The
// user running the tests stays as it is.
bool Become(const TUser& user) {
  if (geteuid() == user.uid) return true;
  return setgroups(user.groups.size(), user.groups.data()) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0 &&
         geteuid() == user.uid;
}

// The file's access ACL in short text ("u::rw-,u:60003:r--,..."); empty when
// it has none beyond its mode.
std::string AclText(const std::string& path) {
  if (acl_extended_file_nofollow(path.c_str()) != 1) return "";
  const acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
  if (acl == nullptr) return "unreadable";
  char* text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
  std::string result = text != nullptr ? text : "unreadable";
  acl_free(text);
  acl_free(acl);
  return result;
}

// Sets an ACL given in short text; 0 or the error.
int SetAcl(const std::string& path, const std::string& text, acl_type_t type = ACL_TYPE_ACCESS) {
  const acl_t acl = acl_from_text(text.c_str());
  if (acl == nullptr) return EINVAL;
  const int result = acl_set_file(path.c_str(), type, acl) == 0 ? 0 : errno;
  acl_free(acl);
  return result;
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
  void TearDown() override {
    // Folders a case made read-only are emptied too.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored))
      if (entry.symlink_status(ignored).type() == fs::file_type::directory) chmod(entry.path().c_str(), 0700);
    fs::remove_all(dir_);
  }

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

  // Every entry under the folder, links not followed: its kind, owner and
  // mode, and a file's bytes or a link's text.
  std::string Described() const {
    std::string described;
    for (const std::string& path : Tree()) {
      const std::string full = (dir_ / path).string();
      struct stat st {};
      if (lstat(full.c_str(), &st) != 0) continue;
      std::ostringstream entry;
      entry << path << ": " << std::oct << st.st_mode << std::dec << " " << st.st_uid << ":" << st.st_gid;
      if (S_ISREG(st.st_mode)) entry << " \"" << Get(full) << "\"";
      if (S_ISLNK(st.st_mode)) entry << " -> " << fs::read_symlink(full).string();
      described += entry.str() + "\n";
    }
    return described;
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

// Owner, group, permissions, access ACL, links and bytes of a file.
struct TFileState {
  uid_t uid = 0;
  gid_t gid = 0;
  mode_t mode = 0;
  std::string acl;
  nlink_t links = 1;
  std::string bytes;
  bool operator==(const TFileState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TFileState& s) {
  return out << "owner " << s.uid << ":" << s.gid << ", mode " << std::oct << s.mode << std::dec << ", ACL \""
             << s.acl << "\", " << s.links << " link(s), \"" << s.bytes << "\"";
}
TFileState StateOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), AclText(path), st.st_nlink, bytes.str()};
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

// Saves FFT=6 through path in a child process, as user (root stays root);
// what the save said.
std::string SaveInChild(const std::string& path, const TUser& user) {
  return InChild([&] {
    if (!Become(user)) return "could not become user " + std::to_string(user.uid);
    TIniFile ini(path);
    ini.WriteInteger("T2DR", "FFT", 6);
    return UpdateMessage(ini);
  });
}

// A file with the given bytes, owner and permissions.
void PutOwned(const std::string& file, const std::string& bytes, const TUser& owner, mode_t mode) {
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
    EXPECT_EQ(SaveInChild(path, UnprivilegedUser()), c.written ? "written" : NotWritable(path, file)) << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    EXPECT_EQ(Tree(), tree) << c.name;  // links kept, no temporary file left
  }
}

// Another user's file: an unprivileged user may not replace it; root writes
// it as it would in place, keeping its owner and mode.
TEST_F(IniFileTest, AnotherUsersFileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to make a file that belongs to another user";
  const std::string file = SharedFolder() + "/zelk.ini";
  struct Case { const char* name; TUser owner; mode_t mode; TUser saver; bool written; };
  const Case cases[] = {
      {"root's file, saved by an unprivileged user", kRoot, 0644, UnprivilegedUser(), false},
      {"an unprivileged user's read-only file, saved by root", UnprivilegedUser(), 0444, kRoot, true},
  };
  for (const Case& c : cases) {
    fs::remove(file);
    PutOwned(file, "[T2DR]\nFFT=1\n", c.owner, c.mode);
    TFileState expected = StateOf(file);
    if (c.written) expected.bytes = "[T2DR]\nFFT=6\n";
    EXPECT_EQ(SaveInChild(file, c.saver), c.written ? "written" : NotWritable(file, file)) << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    EXPECT_EQ(Tree(), std::vector<std::string>({"shared", "shared/zelk.ini"})) << c.name;
  }
}

// Only the file that was read is written. Where the settings path leads
// elsewhere by the save, or a file stands where none was, nothing is
// written, and whatever stands there now stays as it is. Each case changes a
// folder between the load and the save, as another user could in a shared
// folder; root saves, and root's own file root.ini lies beside.
TEST_F(IniFileTest, OnlyTheFileThatWasReadIsWritten) {
  using TChange = std::function<void(const std::string& d)>;
  const auto file = [](const std::string& name, const std::string& text = "[T2DR]\nFFT=1\n") {
    return [=](const std::string& d) { Put(d + "/" + name, text); };
  };
  const auto link = [](const std::string& name, const std::string& to) {
    return [=](const std::string& d) {
      fs::remove(d + "/" + name);
      fs::create_symlink(to, d + "/" + name);
    };
  };
  const auto both = [](const TChange& first, const TChange& second) {
    return [=](const std::string& d) { first(d), second(d); };
  };
  const auto move = [](const std::string& from, const std::string& to) {
    return [=](const std::string& d) { fs::rename(d + "/" + from, d + "/" + to); };
  };
  const TChange none = [](const std::string&) {};
  const TChange linkedFile = both(file("theirs.ini"), link("zelk.ini", "theirs.ini"));
  struct Case {
    const char* name;
    std::string path;  // the settings path in the case's folder
    TChange before, afterLoad;
    std::string written;  // the file the save writes; empty when it writes nothing
  };
  const Case cases[] = {
      {"a link's file, then a link to root's file", "zelk.ini", linkedFile, link("theirs.ini", "root.ini"), ""},
      {"a link's file, then a FIFO", "zelk.ini", linkedFile,
       [](const std::string& d) {
         fs::remove(d + "/theirs.ini");
         ASSERT_EQ(mkfifo((d + "/theirs.ini").c_str(), 0666), 0);
       },
       ""},
      {"a link's file, then another file", "zelk.ini", linkedFile, both(file("new.ini"), move("new.ini", "theirs.ini")),
       ""},
      {"a link's file, then moved away", "zelk.ini", linkedFile, move("theirs.ini", "moved.ini"), ""},
      {"a link, then turned to root's file", "zelk.ini", linkedFile, link("zelk.ini", "root.ini"), ""},
      {"no file, then a file", "zelk.ini", none, file("zelk.ini"), ""},
      {"no file, then a link to root's file", "zelk.ini", none, link("zelk.ini", "root.ini"), ""},
      {"no file, then a dangling link", "zelk.ini", none, link("zelk.ini", "made/new.ini"), ""},
      {"a dangling link, then its file", "zelk.ini", link("zelk.ini", "theirs.ini"), file("theirs.ini"), ""},
      {"no file in a folder, then the folder a link", "cfg/zelk.ini",
       [](const std::string& d) { fs::create_directories(d + "/cfg"), fs::create_directories(d + "/other"); },
       both(move("cfg", "old"), link("cfg", "other")), ""},
      // The same files as read: written.
      {"a link's file, changed in place", "zelk.ini", linkedFile, file("theirs.ini", "[T2DR]\nFFT=2\n; edited\n"),
       "theirs.ini"},
      {"no file, still none", "zelk.ini", none, none, "zelk.ini"},
  };
  const std::string changed = "the file changed while it was open";
  int number = 0;
  for (const Case& c : cases) {
    const std::string d = Path("case" + std::to_string(++number));
    fs::create_directory(d);
    Put(d + "/root.ini", "[T2DR]\nFFT=1\n; root's\n");
    ASSERT_EQ(chmod((d + "/root.ini").c_str(), 0600), 0);
    c.before(d);
    const std::string path = d + "/" + c.path;
    TIniFile ini(path);
    c.afterLoad(d);
    const std::string before = Described();
    ini.WriteInteger("T2DR", "FFT", 6);
    EXPECT_EQ(UpdateMessage(ini), c.written.empty() ? "Unable to write to " + path + ": " + changed : "written")
        << c.name;
    if (c.written.empty()) {
      EXPECT_EQ(Described(), before) << c.name;
    } else {
      EXPECT_EQ(Get(d + "/" + c.written), "[T2DR]\nFFT=6\n") << c.name;
      for (const auto& entry : fs::directory_iterator(d))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << c.name << ": " << entry.path();
    }
  }
}

// The new file is made exactly like the old one, or the old one is written
// in place: either way it keeps its owner, group, mode, access ACL and hard
// links. A new file takes the name only where it is this user's own, with
// one link and no access ACL, and its group and mode can be set as they were.
TEST_F(IniFileTest, SaveKeepsWhoMayUseTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as several users";
  const TUser inG{kUserA.uid, kGroupG}, inH{kUserA.uid, kGroupH};
  const std::string aclForC = "u::rw-,u:60003:r--,g::r--,m::r--,o::---";
  ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);
  struct Case {
    const char* name;
    TUser owner;       // of the file, with its group
    mode_t mode;
    std::string acl;   // the file's access ACL
    std::string folderAcl;  // the folder's default ACL, which new files take
    bool secondLink;
    TUser saver;
    bool replaced;     // a new file took the name; else the file was written in place
  };
  const Case cases[] = {
      {"a user's own file", kUserA, 0640, "", "", false, kUserA, true},
      {"a user's own file in another group of theirs", inG, 0640, "", "", false, kUserA, true},
      {"a user's own set-gid file in another group of theirs", inG, 02750, "", "", false, kUserA, true},
      {"a user's own file in a group they are not in", inH, 0640, "", "", false, kUserA, false},
      {"a user's own file with an access ACL", kUserA, 0640, aclForC, "", false, kUserA, false},
      {"a user's own file in a folder with a default ACL", kUserA, 0600, "", "u::rwx,u:60003:rwx,g::r-x,m::rwx,o::---",
       false, kUserA, true},
      {"a user's own file with a second link", kUserA, 0644, "", "", true, kUserA, false},
      {"a user's set-uid file, saved by root", kUserA, 04755, "", "", false, kRoot, false},
      {"a user's file with an access ACL, saved by root", kUserA, 0640, aclForC, "", false, kRoot, false},
      {"a user's group-writable file, saved by another in the group", inG, 0660, "", "", false, kUserB, false},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string d = Path("case" + std::to_string(++number)), file = d + "/zelk.ini";
    fs::create_directory(d);
    ASSERT_EQ(chmod(d.c_str(), 01777), 0);
    PutOwned(file, "[T2DR]\nFFT=1\n", c.owner, c.mode);
    // Set after the file is made, which would take it.
    if (!c.folderAcl.empty() && SetAcl(d, c.folderAcl, ACL_TYPE_DEFAULT) == ENOTSUP)
      GTEST_SKIP() << "the file system of " << d << " has no ACLs";
    if (!c.acl.empty()) {
      const int error = SetAcl(file, c.acl);
      if (error == ENOTSUP) GTEST_SKIP() << "the file system of " << d << " has no ACLs";
      ASSERT_EQ(error, 0) << c.name;
    }
    if (c.secondLink) fs::create_hard_link(file, d + "/other.ini");
    TFileState expected = StateOf(file);
    expected.bytes = "[T2DR]\nFFT=6\n";
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    EXPECT_EQ(SaveInChild(file, c.saver), "written") << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino != before.st_ino, c.replaced) << c.name;
    if (c.secondLink) {
      EXPECT_EQ(Get(d + "/other.ini"), expected.bytes) << c.name;
    }
    EXPECT_EQ(fs::hard_link_count(file), c.secondLink ? 2u : 1u) << c.name;  // no temporary file left
    EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), c.secondLink ? 2 : 1) << c.name;
  }
}

// A temporary file that another user could open before it has the old
// file's mode would show them the text. A user watching the folder, woken
// the moment each temporary file appears and run ahead of the save on its
// processor, is refused every time.
TEST_F(IniFileTest, OthersCannotOpenTheTemporaryFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as two users";
  const std::string shared = SharedFolder(), file = shared + "/zelk.ini";
  PutOwned(file, "[T2DR]\nFFT=1\n; private\n", kUserA, 0600);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(0, &one);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t watcher = fork();
  ASSERT_GE(watcher, 0);
  if (watcher == 0) {
    alarm(30);
    close(ready[0]);
    sched_setaffinity(0, sizeof one, &one);
    const sched_param first{1};
    sched_setscheduler(0, SCHED_FIFO, &first);  // where allowed; else it is merely likely to run first
    const int events = inotify_init1(IN_CLOEXEC);
    const int folder = open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (events < 0 || folder < 0 || inotify_add_watch(events, shared.c_str(), IN_CREATE) < 0 || !Become(kUserC))
      _exit(2);
    if (write(ready[1], "r", 1) != 1) _exit(2);
    int seen = 0, opened = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = read(events, buffer, sizeof buffer);
      if (n <= 0) _exit(2);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        const std::string name = event->len > 0 ? event->name : "";
        if (name == "done") _exit(seen == 0 ? 3 : opened > 0 ? 4 : 0);
        if (name.find(".tmp") == std::string::npos) continue;
        ++seen;
        const int fd = openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) ++opened, close(fd);
      }
    }
  }
  // Ended on every path, so that no watcher outlives the test.
  const std::shared_ptr<void> stop(nullptr, [watcher](void*) {
    kill(watcher, SIGKILL);
    waitpid(watcher, nullptr, 0);
  });
  close(ready[1]);
  char byte = 0;
  const bool started = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  ASSERT_TRUE(started) << "the watcher could not start";
  for (int save = 0; save < 20; ++save) {
    const std::string said = InChild([&] {
      sched_setaffinity(0, sizeof one, &one);
      if (!Become(kUserA)) return std::string("could not become user A");
      TIniFile ini(file);
      ini.WriteInteger("T2DR", "FFT", save);
      return UpdateMessage(ini);
    });
    ASSERT_EQ(said, "written");
  }
  Put(shared + "/done", "");
  int status = 0;
  ASSERT_EQ(waitpid(watcher, &status, 0), watcher);
  ASSERT_TRUE(WIFEXITED(status)) << "the watcher ended by signal " << WTERMSIG(status);  // SIGALRM: no "done" seen
  EXPECT_NE(WEXITSTATUS(status), 2) << "the watcher could not watch the folder";
  EXPECT_NE(WEXITSTATUS(status), 3) << "the watcher saw no temporary file";
  EXPECT_NE(WEXITSTATUS(status), 4) << "another user opened a temporary file";
  EXPECT_EQ(StateOf(file).mode, 0600u);
}

// A full disk or the file-size limit stops a save before any byte of the
// file changes, whether it is written in place (another user's file, saved
// by root) or through a temporary file (root's own), which is then gone.
TEST_F(IniFileTest, FullDiskOrSizeLimitChangesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, for a small file system of its own and another user's file";
  // The new text is 10 bytes longer and needs a block more than the old one.
  const std::string grows = "[T2DR]\nFFT=1\n; " + std::string(4090 - 16, 'x') + "\n";
  const int32_t longer = -1000000000;
  struct Case {
    const char* name;
    TUser owner;
    bool fullDisk;       // else a file-size limit of 4 KiB
    std::string old;     // the file's bytes
    off_t holeTo;        // the file goes on with a hole (zeros taking no space) up to this size
    int32_t value;       // the FFT written
    std::string start, end;  // of the message after "Unable to write to <file>: "; {f} is the file
  };
  const std::string inPlace = "could not write the file {f}", replaced = "could not write the temporary file {f}.tmp";
  const std::string full = " (No space left on device)", tooLarge = " (File too large)";
  const Case cases[] = {
      {"in place, a full disk", kUserA, true, grows, 0, longer, inPlace, full},
      // Same size, but the bytes of the hole need space of their own.
      {"in place, a full disk, over a hole", kUserA, true, "[T2DR]\nFFT=1\n", 12288, 2, inPlace, full},
      {"in place, the size limit", kUserA, false, grows, 0, longer, inPlace, tooLarge},
      {"in place, a file already past the size limit", kUserA, false, "[T2DR]\nFFT=1\n;" + std::string(4985, 'x') + "\n",
       0, 2, inPlace, tooLarge},
      {"replaced, a full disk", kRoot, true, grows, 0, longer, replaced, full},
      {"replaced, the size limit", kRoot, false, grows, 0, longer, replaced, tooLarge},
  };
  for (const Case& c : cases) {
    const std::string d = Path("disk"), file = d + "/zelk.ini";
    fs::create_directory(d);
    // In the child: a small file system of its own on d, or the limit.
    const std::string said = InChild([&] {
      if (c.fullDisk && (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                         mount("tmpfs", d.c_str(), "tmpfs", 0, "size=256k") != 0))
        return std::string("no file system of its own");
      PutOwned(file, c.old, c.owner, 0644);
      if (c.holeTo > 0 && truncate(file.c_str(), c.holeTo) != 0) return std::string("no hole");
      if (c.fullDisk) {
        std::ofstream filler(d + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
      } else {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      const std::string before = Described();
      TIniFile ini(file);
      ini.WriteInteger("T2DR", "FFT", c.value);
      const std::string message = UpdateMessage(ini);
      return message + (Described() == before ? "" : "; the folder changed");
    });
    if (said == "no file system of its own") GTEST_SKIP() << "no private mount namespace here";
    std::string start = "Unable to write to " + file + ": " + c.start;
    start.replace(start.find("{f}"), 3, file);
    EXPECT_TRUE(said.starts_with(start) && said.ends_with(c.end)) << c.name << ": " << said;
    fs::remove_all(d);
  }
}

// Root saving into a user's home (as with sudo -E) makes the missing folders
// and the new file that user's, the owner and group of the folder each is
// made in, so that the user's own programs and saves go on as before.
TEST_F(IniFileTest, RootMakesNewFoldersAndFilesForTheFoldersOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to make files for another user";
  struct Case { const char* name; TUser home; std::string path; std::vector<std::string> made; };
  const Case cases[] = {
      {"a user's home without .config", kUserA, ".config/zelk.ini", {".config", ".config/zelk.ini"}},
      {"two folders missing", kUserA, ".config/sub/zelk.ini", {".config", ".config/sub", ".config/sub/zelk.ini"}},
      {"a folder of root's", kRoot, "zelk.ini", {"zelk.ini"}},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string home = Path("home" + std::to_string(++number));
    fs::create_directory(home);
    ASSERT_EQ(chown(home.c_str(), c.home.uid, c.home.gid), 0);
    ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);
    EXPECT_EQ(SaveInChild(home + "/" + c.path, kRoot), "written") << c.name;
    for (const std::string& made : c.made) {
      struct stat st {};
      ASSERT_EQ(lstat((home + "/" + made).c_str(), &st), 0) << c.name << ": " << made;
      EXPECT_EQ(st.st_uid, c.home.uid) << c.name << ": " << made;
      EXPECT_EQ(st.st_gid, c.home.gid) << c.name << ": " << made;
      if (S_ISDIR(st.st_mode)) {
        EXPECT_EQ(st.st_mode & 07777, 0700u) << c.name << ": " << made;
      }
    }
    // The user can save again.
    EXPECT_EQ(SaveInChild(home + "/" + c.path, c.home), "written") << c.name;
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
  Put(Path("bound.ini"), "[T2DR]\n");
  // A folder the unprivileged user may not write, with a file of theirs.
  const std::string locked = Path("locked");
  fs::create_directory(locked);
  PutOwned(locked + "/zelk.ini", "[T2DR]\n", UnprivilegedUser(), 0644);
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);
  const auto unprivileged = [] { return Become(UnprivilegedUser()); };
  struct Case {
    const char* name;
    std::string path;
    std::function<bool()> setUp;  // runs in the child before reading; false where it cannot be arranged
    std::string reason, ending;   // the message after "Unable to write to <path>: "
  };
  const Case cases[] = {
      {"a file where a folder should be", Path("blocker/sub/zelk.ini"), [] { return true; },
       "could not open the folder " + Path("blocker") + " (Not a directory)", ""},
      {"creating a folder", locked + "/sub/zelk.ini", unprivileged,
       "could not create the folder " + locked + "/sub (Permission denied)", ""},
      {"creating the temporary file", locked + "/zelk.ini", unprivileged,
       "could not create a temporary file in " + locked + " (Permission denied)", ""},
      {"writing", Path("zelk.ini"),
       [] {
         signal(SIGXFSZ, SIG_IGN);
         const rlimit size{4, 4};
         return setrlimit(RLIMIT_FSIZE, &size) == 0;
       },
       "could not write the temporary file " + Path("zelk.ini.tmp"), " (File too large)"},
      // A file mounted over the name, as a container's settings may be: no new file can take the name.
      {"renaming", Path("zelk.ini"),
       [&] {
         return geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount(Path("bound.ini").c_str(), Path("zelk.ini").c_str(), nullptr, MS_BIND, nullptr) == 0;
       },
       "could not rename the temporary file " + Path("zelk.ini.tmp"),
       " to " + Path("zelk.ini") + " (Device or resource busy)"},
  };
  std::string skipped;
  for (const Case& c : cases) {
    const std::string message = InChild([&] {
      if (!c.setUp()) return std::string("not arranged");
      TIniFile ini(c.path);
      ini.WriteInteger("T2DR", "FFT", 6);
      return UpdateMessage(ini);
    });
    if (message == "not arranged") {
      skipped += std::string(skipped.empty() ? "" : ", ") + c.name;
      continue;
    }
    const std::string start = "Unable to write to " + c.path + ": " + c.reason;
    EXPECT_TRUE(message.starts_with(start) && message.ends_with(c.ending)) << c.name << ": " << message;
  }
  // No temporary file left, no folder made.
  EXPECT_EQ(Tree(), (std::vector<std::string>{"blocker", "bound.ini", "locked", "locked/zelk.ini", "zelk.ini"}));
  if (!skipped.empty()) GTEST_SKIP() << "could not arrange here: " << skipped;
}

}  // namespace
