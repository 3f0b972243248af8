#include "platform/RootHome.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// The folders whose files root would write or read as its own.
constexpr const char* kFolderVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                            "XDG_STATE_HOME"};

// The folders under a home that Zelk and its libraries write in by default.
constexpr const char* kHomeFolders[] = {".config", ".cache", ".local", ".local/share", ".local/state"};

// The kernel follows at most this many symbolic links in a row.
constexpr int kMaxLinks = 40;

bool OthersMayWrite(const struct stat& st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// The parts of a path, in order.
std::vector<std::string> Parts(std::string_view path) {
  std::vector<std::string> parts;
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

bool IsRootsOwnFolder(const std::string& Path) {
  if (Path.empty() || Path.front() != '/') return false;
  // The walk the kernel makes, one part at a time, links followed by hand so
  // that each can be checked. `at` is where it stands, always a folder that
  // passed as a folder on the way.
  std::string at = "/";
  struct stat st {};
  if (lstat("/", &st) != 0 || st.st_uid != 0 || (OthersMayWrite(st) && (st.st_mode & S_ISVTX) == 0)) return false;
  std::vector<std::string> left = Parts(Path);
  std::reverse(left.begin(), left.end());  // the next part last
  for (int links = 0; !left.empty();) {
    const std::string part = std::move(left.back());
    left.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      at = at.substr(0, std::max<size_t>(at.rfind('/'), 1));
      continue;
    }
    const std::string next = (at == "/" ? "/" : at + "/") + part;
    if (lstat(next.c_str(), &st) != 0) {
      // Missing: only root can make it where `at` is root's own, as checked
      // below. The kernel stops here, so a '..' further on could climb out.
      if (errno != ENOENT || std::find(left.begin(), left.end(), "..") != left.end()) return false;
      break;
    }
    if (st.st_uid != 0) return false;
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMaxLinks) return false;
      std::string link(PATH_MAX, '\0');
      const ssize_t n = readlink(next.c_str(), link.data(), link.size());
      if (n <= 0 || static_cast<size_t>(n) >= link.size()) return false;
      link.resize(static_cast<size_t>(n));
      std::vector<std::string> inner = Parts(link);
      left.insert(left.end(), inner.rbegin(), inner.rend());
      if (link.front() == '/') at.erase(1);  // back to "/"
      continue;
    }
    // Others may not move root's entries out of a sticky folder.
    if (!S_ISDIR(st.st_mode) || (OthersMayWrite(st) && (st.st_mode & S_ISVTX) == 0)) return false;
    at = next;
  }
  // The folder itself, or the nearest one of a missing path: nobody else may
  // write it, sticky or not.
  return lstat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == 0 && !OthersMayWrite(st);
}

bool IsRootsOwnHome(const std::string& Path) {
  if (!IsRootsOwnFolder(Path)) return false;
  for (const char* folder : kHomeFolders)
    if (!IsRootsOwnFolder(Path + "/" + folder)) return false;
  return true;
}

std::string UseRootsOwnHome() {
  if (geteuid() != 0) return {};
  bool others = false;
  for (const char* name : kFolderVariables) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') continue;
    if (!(std::string_view(name) == "HOME" ? IsRootsOwnHome(value) : IsRootsOwnFolder(value))) others = true;
  }
  if (!others) return {};
  const passwd* pw = getpwuid(0);
  const std::string home = pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/' ? pw->pw_dir : "/root";
  const char* oldHome = std::getenv("HOME");
  const std::string was = oldHome != nullptr ? oldHome : "";
  // X11 clients look for the display's key in the home; keep to the old one's.
  if (std::getenv("XAUTHORITY") == nullptr && !was.empty() && was != home)
    setenv("XAUTHORITY", (was + (was.back() == '/' ? "" : "/") + ".Xauthority").c_str(), 1);
  setenv("HOME", home.c_str(), 1);
  for (const char* name : kFolderVariables)
    if (std::string_view(name) != "HOME") unsetenv(name);
  return "Zelk runs as root: using root's home " + home + ", not another user's folders";
}

}  // namespace platform
