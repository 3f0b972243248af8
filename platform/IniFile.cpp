#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A stored line without its line break: "\n", "\r\n", or a "\r" that ends
// the file. The stored line keeps every byte it was read with.
std::string_view Content(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The name of a "[Section]" line; false for any other line.
bool SectionName(std::string_view line, std::string_view& name) {
  line = Trim(Content(line));
  if (line.empty() || line.front() != '[') return false;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

// Where the value of a "Key=Value" line ends: at its line break, or at a CR
// before it. What follows such a CR stays as it is when the value is written.
size_t ValueEnd(std::string_view line) {
  const size_t end = line.find_first_of("\r\n", line.find('='));
  return end == std::string_view::npos ? line.size() : end;
}

// Key and value of a "Key=Value" line; false for comments and other lines.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  line = Content(line);
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return false;
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1, ValueEnd(line) - eq - 1));
  return true;
}

// What failed, with the system's text for why: "what (reason)".
std::string Reason(const std::string& what, int error) { return what + " (" + std::strerror(error) + ")"; }

[[noreturn]] void WriteFailed(const std::string& fileName, const std::string& reason) {
  throw std::runtime_error("Unable to write to " + fileName + ": " + reason);
}

// Far beyond any real settings file; anything larger is not ours to parse.
constexpr size_t kMaxFileSize = size_t{1} << 20;

// UTF-8 byte order mark, as some editors put before the first line.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The kernel follows at most this many symbolic links in a row.
constexpr int kMaxLinks = 40;

// The line break of a line that has one: CR LF or LF. LF otherwise.
std::string LineBreakOf(std::string_view line) {
  return line.ends_with("\r\n") ? "\r\n" : "\n";
}

// What ends a line that has no LF of its own when lines follow it: a CR it
// ends with already starts a CR LF.
std::string_view BreakAfter(std::string_view line, std::string_view lineBreak) {
  return lineBreak == "\r\n" && line.ends_with('\r') ? "\n" : lineBreak;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// A file descriptor closed on every path.
class TFd {
 public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() { Reset(); }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  int Close() {
    const int rc = close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// Reads the settings file into text. Returns why the file cannot be used,
// or an empty string when it was read or does not exist.
std::string ReadSettingsText(const std::string& fileName, std::string& text) {
  // Anything but a regular file is not even opened: opening some devices
  // has effects of its own.
  struct stat before {};
  if (stat(fileName.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return "the file is not a regular file";
  // Non-blocking, so that a FIFO or a device put there since cannot hold up the start.
  const TFd fd(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) {
    // A file where a folder of the path should be: the settings file cannot
    // exist, and the write says why it cannot be made.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return Reason("the file could not be read", errno);
  }
  struct stat st {};
  if (fstat(fd.Get(), &st) != 0) return Reason("the file could not be read", errno);
  if (!S_ISREG(st.st_mode)) return "the file is not a regular file";
  const std::string tooLarge = "the file is larger than 1 MiB";
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxFileSize) return tooLarge;
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    // One byte past the limit tells a file that grew since fstat.
    const size_t want = std::min(sizeof buffer, kMaxFileSize + 1 - text.size());
    const ssize_t n = read(fd.Get(), buffer, want);
    if (n > 0) {
      text.append(buffer, static_cast<size_t>(n));
      if (text.size() > kMaxFileSize) return tooLarge;
    } else if (n == 0) {
      return {};
    } else if (errno != EINTR) {
      return Reason("the file could not be read", errno);
    }
  }
}

// The file a write replaces: the path itself, or where its chain of symbolic
// links ends (which may not exist yet), so that the links stay links. 0 or
// the error that stopped the walk; target is then the link not followed.
int FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0;; ++hop) {
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    if (hop == kMaxLinks) return ELOOP;
    std::string link(256, '\0');
    for (;;) {
      const ssize_t n = readlink(target.c_str(), link.data(), link.size());
      if (n < 0) return errno;
      if (static_cast<size_t>(n) < link.size()) {
        link.resize(static_cast<size_t>(n));
        break;
      }
      link.resize(link.size() * 2);
    }
    if (link.empty()) return ENOENT;
    target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
  }
}

// Creates every missing folder of path; the reason when one cannot be made.
std::string MakeFolders(const std::string& path) {
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos < path.size() && path[pos] != '/') continue;
    const std::string part = path.substr(0, pos);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return Reason("could not create the folder " + part, errno);
  }
  return {};
}

// Writes text to fd and flushes it to the disk; 0 or the error.
int WriteAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return fsync(fd) != 0 ? errno : 0;
}

// "<name>.tmp<pid>-<attempt>" beside target, the name shortened where the
// whole would pass the folder's name limit (cut on a UTF-8 character).
std::string TempName(const std::string& target, int attempt) {
  const size_t slash = target.rfind('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  long nameMax = pathconf(FolderOf(target).c_str(), _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = NAME_MAX;
  const std::string suffix = ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
  size_t keep = target.size() - start;
  if (keep + suffix.size() > static_cast<size_t>(nameMax)) {
    keep = static_cast<size_t>(nameMax) > suffix.size() ? static_cast<size_t>(nameMax) - suffix.size() : 0;
    while (keep > 0 && (static_cast<unsigned char>(target[start + keep]) & 0xC0) == 0x80) --keep;
  }
  return target.substr(0, start + keep) + suffix;
}

// A temporary file that is removed on every path that does not hand it over.
class TTempFile {
 public:
  ~TTempFile() {
    fd_.Reset();
    if (!name_.empty()) unlink(name_.c_str());
  }
  int Create(const std::string& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = TempName(target, attempt);
      fd_.Reset(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (fd_.Valid()) {
        name_ = std::move(name);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }
  int Fd() const { return fd_.Get(); }
  const std::string& Name() const { return name_; }
  int Close() { return fd_.Close(); }
  void Release() { name_.clear(); }

 private:
  TFd fd_;
  std::string name_;
};

// Gives the new file the owner, group and permissions of the one it replaces,
// as far as this user may: root keeps both, others at least a group they
// are in. The mode goes last, since a change of owner clears set-ID bits.
void KeepOwnerAndMode(int fd, const struct stat& replaced) {
  struct stat made {};
  if (fstat(fd, &made) == 0 && (made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid) &&
      fchown(fd, replaced.st_uid, replaced.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
    // Neither may be set: the new file is this user's, as any file it makes.
  }
  fchmod(fd, replaced.st_mode & 07777);
}

}  // namespace

TIniFile::TIniFile(std::string FileName) : FileName_(std::move(FileName)) {
  if (FileName_.empty()) return;
  std::string text;
  ReadError_ = ReadSettingsText(FileName_, text);
  if (!ReadError_.empty()) return;
  Bom_ = text.starts_with(kBom);
  // Each line keeps its own line break, so that lines this object does not
  // change are written back byte for byte.
  size_t start = Bom_ ? kBom.size() : 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    Lines_.push_back(text.substr(start, end - start));
    start = end;
  }
  if (!Lines_.empty()) LineBreak_ = LineBreakOf(Lines_.front());
}

long TIniFile::FindSection(std::string_view Section) const {
  std::string_view name;
  for (size_t i = 0; i < Lines_.size(); ++i)
    if (SectionName(Lines_[i], name) && SameName(name, Section)) return static_cast<long>(i);
  return -1;
}

long TIniFile::FindKey(long Header, std::string_view Key) const {
  std::string_view name, key, value;
  for (size_t i = static_cast<size_t>(Header) + 1; i < Lines_.size(); ++i) {
    if (SectionName(Lines_[i], name)) break;
    if (KeyValue(Lines_[i], key, value) && SameName(key, Key)) return static_cast<long>(i);
  }
  return -1;
}

int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Key, int32_t Default) const {
  const long header = FindSection(Section);
  if (header < 0) return Default;
  const long line = FindKey(header, Key);
  if (line < 0) return Default;
  std::string_view key, value;
  KeyValue(Lines_[static_cast<size_t>(line)], key, value);
  if (value.starts_with('+')) {
    value.remove_prefix(1);
    if (value.starts_with('-')) return Default;  // one sign only
  }
  int32_t result = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
  if (error != std::errc() || end != value.data() + value.size() || value.empty()) return Default;
  return result;
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const {
  return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Key, int32_t Value) {
  WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Key, bool Value) {
  WriteString(Section, Key, Value ? "1" : "0");
}

void TIniFile::WriteString(std::string_view Section, std::string_view Key, const std::string& Value) {
  std::string line = std::string(Key) + "=" + Value;
  const long header = FindSection(Section);
  if (header < 0) {
    if (!Lines_.empty() && !Trim(Content(Lines_.back())).empty()) Lines_.push_back(LineBreak_);
    Lines_.push_back("[" + std::string(Section) + "]" + LineBreak_);
    Lines_.push_back(std::move(line) + LineBreak_);
    return;
  }
  const long existing = FindKey(header, Key);
  if (existing >= 0) {
    // The new value with whatever followed the old one: the line break, or
    // a CR and the rest of the line.
    std::string& old = Lines_[static_cast<size_t>(existing)];
    old = std::move(line) + old.substr(ValueEnd(old));
    return;
  }
  // After the section's last non-blank line, so that a blank line before the
  // next section stays where it is.
  size_t insert = static_cast<size_t>(header) + 1;
  std::string_view name;
  for (size_t i = insert; i < Lines_.size() && !SectionName(Lines_[i], name); ++i)
    if (!Trim(Content(Lines_[i])).empty()) insert = i + 1;
  Lines_.insert(Lines_.begin() + static_cast<long>(insert), std::move(line) + LineBreak_);
}

void TIniFile::UpdateFile() {
  if (FileName_.empty()) throw std::runtime_error("No settings file");
  if (!ReadError_.empty()) WriteFailed(FileName_, ReadError_);
  std::string text(Bom_ ? kBom : std::string_view());
  for (size_t i = 0; i < Lines_.size(); ++i) {
    text += Lines_[i];
    // A last line without a line break gets one once others follow it.
    if (i + 1 < Lines_.size() && (Lines_[i].empty() || Lines_[i].back() != '\n'))
      text += BreakAfter(Lines_[i], LineBreak_);
  }
  // The next start would refuse it.
  if (text.size() > kMaxFileSize) WriteFailed(FileName_, "the settings would make the file larger than 1 MiB");

  // A symbolic link stays: the file it leads to is replaced instead.
  std::string target;
  if (const int error = FollowLinks(FileName_, target))
    WriteFailed(FileName_, Reason("could not follow the symbolic link " + target, error));
  // The folder would let a read-only file, or another user's, be replaced;
  // only a file this user may write is. Root may, as it may write it in place.
  struct stat st {};
  const bool exists = stat(target.c_str(), &st) == 0;
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    const int denied = errno;
    WriteFailed(FileName_, Reason("the file " + target + " may not be written", denied));
  }
  const std::string folder = FolderOf(target);
  if (target.find('/') != std::string::npos)
    if (std::string reason = MakeFolders(folder); !reason.empty()) WriteFailed(FileName_, reason);

  TTempFile temp;
  if (const int error = temp.Create(target))
    WriteFailed(FileName_, Reason("could not create a temporary file in " + folder, error));
  if (exists && S_ISREG(st.st_mode)) KeepOwnerAndMode(temp.Fd(), st);
  int error = WriteAll(temp.Fd(), text);
  if (error == 0 && temp.Close() != 0) error = errno;
  if (error != 0) WriteFailed(FileName_, Reason("could not write the temporary file " + temp.Name(), error));
  if (rename(temp.Name().c_str(), target.c_str()) != 0)
    WriteFailed(FileName_, Reason("could not rename the temporary file " + temp.Name() + " to " + target, errno));
  temp.Release();
  // Make the rename itself durable; a failure here loses nothing already written.
  const TFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) fsync(dir.Get());
}

}  // namespace platform
