// What the settings-file tests share: a fresh folder per test, users to act
// as in forked children, and the state of a file as its users see it.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <pwd.h>
#include <signal.h>
#include <sys/acl.h>
#include <acl/libacl.h>  // after sys/acl.h, whose types it uses
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

namespace filetest {

namespace fs = std::filesystem;
using platform::TIniFile;

// Runs body in a child process that is killed after `seconds`, so that a
// reader that blocks or grows without end fails the test instead of holding
// up the suite. Returns what body returned, or how the child ended.
inline std::string InChild(const std::function<std::string()>& body, unsigned seconds = 10) {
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
inline const TUser kRoot{0, 0};
// Users and groups of their own, when the tests run as root: A and B share
// group G; nobody but root is in group H; C is in no group of theirs.
inline constexpr gid_t kGroupG = 60010, kGroupH = 60011;
inline const TUser kUserA{60001, 60001, {kGroupG}}, kUserB{60002, 60002, {kGroupG}}, kUserC{60003, 60003};

// The user the unprivileged cases run as: nobody when the tests run as root
// (who may write any file), else the user running them.
inline TUser UnprivilegedUser() {
  if (geteuid() != 0) return {geteuid(), getegid()};
  const passwd* pw = getpwnam("nobody");
  return pw != nullptr ? TUser{pw->pw_uid, pw->pw_gid} : TUser{65534, 65534};
}

// In a child process: becomes user for good; false when it could not. The
// user running the tests stays as it is.
inline bool Become(const TUser& user) {
  if (geteuid() == user.uid) return true;
  return setgroups(user.groups.size(), user.groups.data()) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0 &&
         geteuid() == user.uid;
}

// The file's access ACL in short text ("u::rw-,u:60003:r--,..."); empty when
// it has none beyond its mode.
inline std::string AclText(const std::string& path) {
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
inline int SetAcl(const std::string& path, const std::string& text, acl_type_t type = ACL_TYPE_ACCESS) {
  const acl_t acl = acl_from_text(text.c_str());
  if (acl == nullptr) return EINVAL;
  const int result = acl_set_file(path.c_str(), type, acl) == 0 ? 0 : errno;
  acl_free(acl);
  return result;
}

// A file name of 255 bytes, the usual limit, in two-byte UTF-8 characters.
inline std::string TwoByteName() {
  std::string name;
  for (int i = 0; i < 127; ++i) name += "\xC3\xA9";  // é
  return name + "n";
}

// A long text shown in a failure message: its size and its first bytes.
inline std::string Shown(const std::string& text) {
  return std::to_string(text.size()) + " bytes: \"" + text.substr(0, 60) + (text.size() > 60 ? "...\"" : "\"");
}

// What UpdateFile said, or "written".
inline std::string UpdateMessage(TIniFile& ini) {
  try {
    ini.UpdateFile();
    return "written";
  } catch (const std::runtime_error& e) {
    return e.what();
  }
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TFolderTest : public ::testing::Test {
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

  // zelk.ini afresh with text, and other.ini a second link to it when asked;
  // the path of zelk.ini.
  std::string PutSettings(const std::string& text, bool secondLink) const {
    const std::string file = Path("zelk.ini"), other = Path("other.ini");
    fs::remove(file);
    fs::remove(other);
    Put(file, text);
    if (secondLink) fs::create_hard_link(file, other);
    return file;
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

// The extended attributes of a file that this user can see, as
// "name=value;" in the order listed; the access ACL is shown on its own.
inline std::string AttributesText(const std::string& path) {
  char names[4096];
  const ssize_t size = llistxattr(path.c_str(), names, sizeof names);
  std::string text;
  for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
    const std::string name = names + at;
    if (name == "system.posix_acl_access") continue;
    char value[256];
    const ssize_t n = lgetxattr(path.c_str(), name.c_str(), value, sizeof value);
    text += name + "=" + (n >= 0 ? std::string(value, static_cast<size_t>(n)) : "?") + ";";
  }
  return text;
}

// The inode flags that chattr sets and an owner may change; 0 where the file
// system has none.
inline int FlagsOf(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int flags = 0;
  if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
  if (fd >= 0) close(fd);
  return flags & FS_FL_USER_MODIFIABLE;
}

// Sets inode flags, or clears them; 0 or the error.
inline int SetFlags(const std::string& path, int flags, bool on = true) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  int now = 0;
  int error = ioctl(fd, FS_IOC_GETFLAGS, &now) == 0 ? 0 : errno;
  now = on ? now | flags : now & ~flags;
  if (error == 0 && ioctl(fd, FS_IOC_SETFLAGS, &now) != 0) error = errno;
  close(fd);
  return error;
}
inline int ClearFlags(const std::string& path, int flags) { return SetFlags(path, flags, false); }

// Owner, group, permissions, access ACL, other extended attributes, inode
// flags, links and bytes of a file.
struct TFileState {
  uid_t uid = 0;
  gid_t gid = 0;
  mode_t mode = 0;
  std::string acl;
  std::string attributes;
  int flags = 0;
  nlink_t links = 1;
  std::string bytes;
  bool operator==(const TFileState&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const TFileState& s) {
  return out << "owner " << s.uid << ":" << s.gid << ", mode " << std::oct << s.mode << std::dec << ", ACL \""
             << s.acl << "\", attributes \"" << s.attributes << "\", flags " << std::hex << s.flags << std::dec
             << ", " << s.links << " link(s), \"" << s.bytes << "\"";
}
inline TFileState StateOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return {st.st_uid,       st.st_gid,        static_cast<mode_t>(st.st_mode & 07777), AclText(path),
          AttributesText(path), FlagsOf(path), st.st_nlink,                             bytes.str()};
}

// Saves FFT=6 through path in a child process, as user (root stays root);
// what the save said.
inline std::string SaveInChild(const std::string& path, const TUser& user) {
  return InChild([&] {
    if (!Become(user)) return "could not become user " + std::to_string(user.uid);
    TIniFile ini(path);
    ini.WriteInteger("T2DR", "FFT", 6);
    return UpdateMessage(ini);
  });
}

// A file with the given bytes, owner and permissions.
inline void PutOwned(const std::string& file, const std::string& bytes, const TUser& owner, mode_t mode) {
  std::ofstream(file, std::ios::binary) << bytes;
  ASSERT_EQ(chown(file.c_str(), owner.uid, owner.gid), 0);
  ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

inline std::string NotWritable(const std::string& path, const std::string& file) {
  return "Unable to write to " + path + ": the file " + file + " may not be written (Permission denied)";
}

}  // namespace filetest
