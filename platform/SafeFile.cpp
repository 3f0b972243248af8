#include "platform/SafeFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
namespace {

// What failed, with the system's text for why: "what (reason)".
std::string Reason(const std::string& what, int error) { return what + " (" + std::strerror(error) + ")"; }

// The name no longer leads to the file that was read, that file was changed,
// or a file stands where none was: whatever is there now is not ours to
// overwrite.
const char* const kChanged = "the file changed while it was open";

// The kernel follows at most this many symbolic links in a row.
constexpr int kMaxLinks = 40;

TFaultHook faultHook = nullptr;

// The calls that change a file or read its attributes, through which tests
// inject failures.
int Injected(const char* call) {
  const int error = faultHook != nullptr ? faultHook(call) : 0;
  if (error != 0) errno = error;
  return error;
}
// A call that a signal interrupted is made again.
template <typename TCall>
int Retried(const char* name, TCall call) {
  for (;;) {
    const int rc = Injected(name) != 0 ? -1 : call();
    if (rc == 0 || errno != EINTR) return rc;
  }
}
ssize_t Pwrite(int fd, const void* data, size_t size, off_t offset) {
  return Injected("pwrite") != 0 ? -1 : pwrite(fd, data, size, offset);
}
int Ftruncate(int fd, off_t size) { return Retried("ftruncate", [&] { return ftruncate(fd, size); }); }
int Fallocate(int fd, int mode, off_t offset, off_t size) {
  return Retried("fallocate", [&] { return fallocate(fd, mode, offset, size); });
}
int Fsync(int fd) { return Retried("fsync", [&] { return fsync(fd); }); }
int Renameat(int folder, const char* from, const char* to) {
  return Injected("renameat") != 0 ? -1 : renameat(folder, from, folder, to);
}
ssize_t Flistxattr(int fd, char* list, size_t size) {
  return Injected("flistxattr") != 0 ? -1 : flistxattr(fd, list, size);
}
ssize_t Fgetxattr(int fd, const char* name, void* value, size_t size) {
  return Injected("fgetxattr") != 0 ? -1 : fgetxattr(fd, name, value, size);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name in the folder of path, written the way path writes that folder.
std::string Beside(const std::string& path, const std::string& name) {
  const size_t slash = path.rfind('/');
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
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
  int Release() { return std::exchange(fd_, -1); }
  int Close() {
    const int rc = close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// The open file's bytes from its start, at most limit of them; false (errno
// says why) where it cannot be read.
bool ReadBack(int fd, size_t limit, std::string& bytes) {
  bytes.clear();
  char buffer[65536];
  while (bytes.size() < limit) {
    const size_t want = std::min(sizeof buffer, limit - bytes.size());
    const ssize_t n = pread(fd, buffer, want, static_cast<off_t>(bytes.size()));
    if (n == 0) return true;
    if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR) return false;
  }
  return true;
}

// Reads fileName whole into text; st is then the file that was read. Returns
// why the file cannot be used, or an empty string; found is false when there
// is no file.
std::string ReadWhole(const std::string& fileName, std::string& text, struct stat& st, bool& found) {
  found = false;
  // Anything but a regular file is not even opened: opening some devices
  // has effects of its own.
  if (stat(fileName.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "the file is not a regular file";
  // Non-blocking, so that a FIFO or a device put there since cannot hold up the start.
  const TFd fd(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) {
    // A file where a folder of the path should be: the file cannot exist,
    // and the write says why it cannot be made.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return Reason("the file could not be read", errno);
  }
  if (fstat(fd.Get(), &st) != 0) return Reason("the file could not be read", errno);
  if (!S_ISREG(st.st_mode)) return "the file is not a regular file";
  const std::string tooLarge = "the file is larger than 1 MiB";
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxFileSize) return tooLarge;
  text.reserve(static_cast<size_t>(st.st_size));
  // One byte past the limit tells a file that grew since fstat.
  if (!ReadBack(fd.Get(), kMaxFileSize + 1, text)) return Reason("the file could not be read", errno);
  if (text.size() > kMaxFileSize) return tooLarge;
  found = true;
  return {};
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

// A folder's descriptor for the *at calls below; a folder this user may not
// list is still opened for them. A link as the last part is followed only
// when asked.
int OpenFolder(int at, const std::string& name, bool followLink) {
  const int flags = O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
  const int fd = openat(at, name.c_str(), O_RDONLY | flags);
  return fd < 0 && errno == EACCES ? openat(at, name.c_str(), O_PATH | flags) : fd;
}

// Writes text at offset; 0 or the error.
int WriteAt(int fd, std::string_view text, off_t offset) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = Pwrite(fd, text.data() + done, text.size() - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

// "<name>.tmp<pid>-<attempt>", the name shortened where the whole would pass
// the folder's name limit (cut on a UTF-8 character).
std::string TempName(int folder, const std::string& name, int attempt) {
  long nameMax = fpathconf(folder, _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = NAME_MAX;
  const std::string suffix = ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
  size_t keep = name.size();
  if (keep + suffix.size() > static_cast<size_t>(nameMax)) {
    keep = static_cast<size_t>(nameMax) > suffix.size() ? static_cast<size_t>(nameMax) - suffix.size() : 0;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  return name.substr(0, keep) + suffix;
}

// A temporary file in a folder, removed on every path that does not hand it over.
class TTempFile {
 public:
  explicit TTempFile(int folder) : folder_(folder) {}
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() { Remove(); }
  // A new file beside name; 0 or the error.
  int Create(const std::string& name, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string temp = TempName(folder_, name, attempt);
      fd_.Reset(openat(folder_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
      if (fd_.Valid()) {
        name_ = std::move(temp);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }
  int Fd() const { return fd_.Get(); }
  const std::string& Name() const { return name_; }
  // Flushes the file to the disk and closes it; 0 or the error.
  int Finish() {
    int error = Fsync(fd_.Get()) != 0 ? errno : 0;
    if (fd_.Close() != 0 && error == 0) error = errno;
    return error;
  }
  void Release() { name_.clear(); }
  void Remove() {
    fd_.Reset();
    if (!name_.empty()) unlinkat(folder_, name_.c_str(), 0);
    name_.clear();
  }

 private:
  int folder_;
  TFd fd_;
  std::string name_;
};

// The folders a save made, removed again (when still empty) unless the save
// succeeds.
class TMadeFolders {
 public:
  TMadeFolders() = default;
  TMadeFolders(const TMadeFolders&) = delete;
  TMadeFolders& operator=(const TMadeFolders&) = delete;
  ~TMadeFolders() {
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
      unlinkat(made->first, made->second.c_str(), AT_REMOVEDIR);
      close(made->first);
    }
  }
  // name was made in folder.
  void Add(int folder, const std::string& name) {
    const int fd = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (fd >= 0) made_.emplace_back(fd, name);
  }
  void Keep() {
    for (const auto& made : made_) close(made.first);
    made_.clear();
  }

 private:
  std::vector<std::pair<int, std::string>> made_;
};

// The names of a file's extended attributes (none where the file system has
// none); false where they cannot be listed. A list that grew between the
// size asked and the read is asked for again: a zero-sized read answers
// with the size, not ERANGE.
bool AttributeNames(int fd, std::vector<std::string>& names) {
  names.clear();
  for (;;) {
    const ssize_t size = Flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    std::string list(static_cast<size_t>(size), '\0');
    const ssize_t n = Flistxattr(fd, list.data(), list.size());
    if ((n < 0 && errno == ERANGE) || n > size) continue;
    if (n < 0) return false;
    for (size_t start = 0; start < static_cast<size_t>(n);) {
      const size_t end = list.find('\0', start);
      names.push_back(list.substr(start, end - start));
      start = end == std::string::npos ? list.size() : end + 1;
    }
    return true;
  }
}

bool AttributeValue(int fd, const std::string& name, std::string& value) {
  for (;;) {
    const ssize_t size = Fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.assign(static_cast<size_t>(size), '\0');
    const ssize_t n = Fgetxattr(fd, name.c_str(), value.data(), value.size());
    if ((n < 0 && errno == ERANGE) || n > size) continue;
    if (n < 0) return false;
    value.resize(static_cast<size_t>(n));
    return true;
  }
}

// Gives the new file to the extended attributes of the old one, and no
// others (a folder's default ACL, a label the new file was born with).
// False where that cannot be done; system attributes (an access ACL) are
// never copied, so such a file is written in place.
bool CopyAttributes(int from, int to) {
  std::vector<std::string> names, born;
  if (!AttributeNames(from, names) || !AttributeNames(to, born)) return false;
  for (const std::string& name : born)
    if (std::find(names.begin(), names.end(), name) == names.end() && fremovexattr(to, name.c_str()) != 0)
      return false;
  std::string value;
  for (const std::string& name : names) {
    if (name.starts_with("system.")) return false;
    if (!AttributeValue(from, name, value) || fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0)
      return false;
  }
  return true;
}

// Gives the new file the inode flags of the old one (chattr's), those an
// owner may set. False where it cannot have them.
bool CopyFlags(int from, int to) {
  int flags = 0, made = 0;
  // A file system without flags.
  if (ioctl(from, FS_IOC_GETFLAGS, &flags) != 0) return errno == ENOTTY || errno == EOPNOTSUPP || errno == EINVAL;
  if (ioctl(to, FS_IOC_GETFLAGS, &made) != 0) return false;
  constexpr int kOwners = FS_FL_USER_MODIFIABLE;
  if ((made & kOwners) == (flags & kOwners)) return true;
  made = (made & ~kOwners) | (flags & kOwners);
  return ioctl(to, FS_IOC_SETFLAGS, &made) == 0 && ioctl(to, FS_IOC_GETFLAGS, &made) == 0 &&
         (made & kOwners) == (flags & kOwners);
}

// Gives the new file fd the old one's mode; false where it then differs
// from the old file in owner, group or mode.
bool SetMode(int fd, const struct stat& old) {
  struct stat made {};
  return fchmod(fd, old.st_mode & 07777) == 0 && fstat(fd, &made) == 0 && made.st_uid == old.st_uid &&
         made.st_gid == old.st_gid && (made.st_mode & 07777) == (old.st_mode & 07777);
}

// Makes the new file fd like the old one, oldFd: its group, extended
// attributes, inode flags and mode. False where it cannot be made exactly
// like it. The mode goes on last: a change of group may clear set-ID bits,
// and the mode sets an ACL's mask.
bool MakeAlike(int oldFd, int fd, const struct stat& old) {
  struct stat made {};
  if (fstat(fd, &made) != 0) return false;
  if (made.st_gid != old.st_gid && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) return false;
  return CopyAttributes(oldFd, fd) && CopyFlags(oldFd, fd) && SetMode(fd, old);
}

// Writing clears set-ID bits; the file's owner puts them back.
void KeepSetIdBits(int fd, const struct stat& old) {
  struct stat now {};
  if ((old.st_mode & (S_ISUID | S_ISGID)) == 0 || old.st_uid != geteuid() || fstat(fd, &now) != 0 ||
      (now.st_mode & 07777) == (old.st_mode & 07777))
    return;
  if (fchmod(fd, old.st_mode & 07777) != 0) {
    // Not allowed (a set-gid file of a group the owner left): they stay cleared.
  }
}

// Writes zeros into every hole of the file before end. A hole reads as
// zeros, so no byte changes, and an overwrite there then needs no new space.
// 0 or the error.
int FillHoles(int fd, off_t end) {
  static const char zeros[65536] = {};
  for (off_t at = 0; at < end;) {
    off_t hole = lseek(fd, at, SEEK_HOLE);
    if (hole < 0) return errno == ENXIO ? 0 : errno;
    if (hole >= end) return 0;
    off_t data = lseek(fd, hole, SEEK_DATA);
    if (data < 0 && errno != ENXIO) return errno;
    data = data < 0 ? end : std::min(data, end);  // ENXIO: a hole to the end
    for (; hole < data; hole += static_cast<off_t>(sizeof zeros))
      if (const int error = WriteAt(fd, {zeros, static_cast<size_t>(std::min<off_t>(sizeof zeros, data - hole))}, hole))
        return error;
    at = data;
  }
  return 0;
}

// Makes the open file, which holds now, hold text. The part past its end
// goes first, and where that stops (a full disk) the file is cut back to
// what it held; then the bytes within (only those that differ, unless
// whole), the cut, and the disk. The file is never made longer than text.
// 0 or the error.
int Rewrite(int fd, std::string_view text, std::string_view now, bool whole) {
  const size_t size = text.size(), have = now.size();
  if (size > have) {
    if (const int error = WriteAt(fd, text.substr(have), static_cast<off_t>(have))) {
      Ftruncate(fd, static_cast<off_t>(have));
      return error;
    }
  }
  size_t first = 0, end = std::min(size, have);
  if (!whole) {
    while (first < end && text[first] == now[first]) ++first;
    while (end > first && text[end - 1] == now[end - 1]) --end;
  }
  if (const int error = WriteAt(fd, text.substr(first, end - first), static_cast<off_t>(first))) return error;
  if (size < have && Ftruncate(fd, static_cast<off_t>(size)) != 0) return errno;
  return Fsync(fd) != 0 ? errno : 0;
}

// What a failed save leaves, said after why it failed.
const char* const kKeptOld = "; the file keeps its old text";
const char* const kHoldsNew = "; the file holds the new text, but the disk failed during the save";
const char* const kDamaged = "; the file may be damaged";

// After an in-place write failed: the old text back where it comes back
// whole, else the complete new text; never a mix, a cut or zeros past
// either. Tried in turn, twice over, since a step that failed once may
// pass the next time. Which of them the file holds is told by reading it
// back.
const char* AfterFailedWrite(int fd, std::string_view oldText, std::string_view text) {
  const size_t limit = std::max(oldText.size(), text.size()) + 1;  // one more tells a longer file
  std::string now;
  for (int attempt = 0;; ++attempt) {
    if (!ReadBack(fd, limit, now)) return kDamaged;
    if (now == oldText || (attempt > 0 && now == text)) break;
    if (attempt == 4) return kDamaged;
    Rewrite(fd, attempt % 2 == 0 ? oldText : text, now, false);
  }
  Fsync(fd);  // once more; what it holds is what reads show either way
  return now == oldText ? kKeptOld : kHoldsNew;
}

// Writes text over the open file, which keeps its owner, group, mode,
// attributes and links. What would stop the write part-way (a full disk,
// the file-size limit) stops it before any byte of the file has changed;
// after any later failure the file holds its old text or the new one, and
// the message says which.
std::string WriteInPlace(int fd, const struct stat& old, const std::string& target, std::string_view oldText,
                         std::string_view text) {
  const std::string failed = "could not write the file " + target;
  const off_t size = static_cast<off_t>(text.size()), oldSize = old.st_size;
  // A write past the file-size limit would stop part-way, wherever it starts.
  rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) > limit.rlim_cur)
    return Reason(failed, EFBIG) + kKeptOld;
  // The space first: reserved where the file system can, else the holes
  // that the overwrite would fill are filled beforehand.
  if (size > 0 && Fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
    const int error = errno == EOPNOTSUPP || errno == ENOSYS ? FillHoles(fd, std::min(size, oldSize)) : errno;
    if (error != 0) return Reason(failed, error) + kKeptOld;
  }
  const int error = Rewrite(fd, text, oldText, true);
  const char* left = error != 0 ? AfterFailedWrite(fd, oldText, text) : "";
  KeepSetIdBits(fd, old);
  return error != 0 ? Reason(failed, error) + left : std::string();
}

// Puts the temporary file, made like the old one, in the old one's place:
// the text, then the rename. Nothing where the name cannot be renamed over
// (a file mounted on it) or the written file is no longer like the old one;
// otherwise why it failed, or an empty string. unchanged says why the old
// file may not be replaced, or nothing.
std::optional<std::string> ReplaceByRename(int folder, const std::string& target, const struct stat& old,
                                           TTempFile& temp, std::string_view text,
                                           const std::function<std::string()>& unchanged) {
  const std::string shown = Beside(target, temp.Name());
  const std::string failed = "could not write the temporary file " + shown;
  if (const int error = WriteAt(temp.Fd(), text, 0)) return Reason(failed, error) + kKeptOld;
  // Writing clears set-ID bits; they go back on before the file takes the name.
  if (!SetMode(temp.Fd(), old)) return std::nullopt;
  if (const int error = temp.Finish()) return Reason(failed, error) + kKeptOld;
  if (std::string changed = unchanged(); !changed.empty()) return changed;
  if (Renameat(folder, temp.Name().c_str(), NameOf(target).c_str()) != 0) return std::nullopt;
  temp.Release();
  // Make the rename itself durable; a failure here loses nothing already written.
  fsync(folder);
  return std::string();
}

}  // namespace

void SetFaultHook(TFaultHook Hook) { faultHook = Hook; }

std::string TSafeFile::Read(std::string& Text) {
  Text.clear();
  Old_.clear();
  Found_ = false;
  Target_.clear();
  Folder_.clear();
  struct stat st {};
  ReadError_ = ReadWhole(FileName_, Text, st, Found_);
  if (!ReadError_.empty()) {
    Text.clear();
  } else if (Found_) {
    File_ = {st.st_dev, st.st_ino};
    Size_ = st.st_size;
    Modified_ = st.st_mtim;
    Old_ = Text;
  } else {
    RememberWhereMissing();
  }
  return ReadError_;
}

void TSafeFile::RememberWhereMissing() {
  // A walk that fails now fails again at the write, which says why.
  if (FollowLinks(FileName_, Target_) != 0) return;
  for (std::string folder = FolderOf(Target_);; folder = FolderOf(folder)) {
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      Folder_ = folder;
      FolderId_ = {st.st_dev, st.st_ino};
      return;
    }
    if (folder == "/" || folder == ".") return;
  }
}

std::string TSafeFile::Write(std::string_view Text) const {
  if (!ReadError_.empty()) return ReadError_;
  return Found_ ? WriteFound(Text) : Create(Text);
}

std::string TSafeFile::Unchanged(int Folder, const std::string& Name, int Fd) const {
  struct stat st {}, named {};
  if (fstat(Fd, &st) != 0 || st.st_size != Size_ || st.st_mtim.tv_sec != Modified_.tv_sec ||
      st.st_mtim.tv_nsec != Modified_.tv_nsec)
    return kChanged;
  if (fstatat(Folder, Name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      TIdentity{named.st_dev, named.st_ino} != File_)
    return kChanged;
  // The bytes too: a clock that counts whole seconds (ext2/3, FAT) shows no
  // new time for an edit made within the second of the read.
  std::string now;
  if (!ReadBack(Fd, Old_.size() + 1, now)) return Reason("the file could not be read", errno);
  return now == Old_ ? std::string() : kChanged;
}

std::string TSafeFile::WriteFound(std::string_view Text) const {
  // A symbolic link stays: the file it leads to is written instead.
  std::string target;
  if (const int error = FollowLinks(FileName_, target))
    return Reason("could not follow the symbolic link " + target, error);
  const TFd folder(OpenFolder(AT_FDCWD, FolderOf(target), true));
  if (!folder.Valid()) return Reason("could not open the folder " + FolderOf(target), errno);
  // From here on every step is taken in that folder, following no link, so
  // no part of the path can be swapped in between; and the name must still
  // lead to the very file that was read.
  const std::string name = NameOf(target);
  const auto same = [this](const struct stat& st) {
    return S_ISREG(st.st_mode) && TIdentity{st.st_dev, st.st_ino} == File_;
  };
  struct stat st {};
  if (fstatat(folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !same(st)) return kChanged;
  // Opening it for writing asks the system whether this user may write it;
  // for reading too, so that its bytes can be compared with those read.
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const TFd file(openat(folder.Get(), name.c_str(), O_RDWR | flags));
  if (!file.Valid()) {
    const int error = errno;
    // Writable, but no longer readable as it was at the read: changed.
    if (error == EACCES && TFd(openat(folder.Get(), name.c_str(), O_WRONLY | flags)).Valid()) return kChanged;
    return Reason("the file " + target + " may not be written", error);
  }
  if (fstat(file.Get(), &st) != 0 || !same(st)) return kChanged;
  const auto unchanged = [&] { return Unchanged(folder.Get(), name, file.Get()); };

  // By rename only where the new file can be made exactly like the old one:
  // a new file is this user's; the old one's other names would keep the old
  // text; a folder this user may not write, or whose temporary names are
  // all taken, has no room for it (made 0600, so that only this user may
  // open it until it has the old mode); and its group, attributes, flags
  // and mode must all take. A name that takes no rename (a file mounted on
  // it) is written in place as well.
  TTempFile temp(folder.Get());
  const bool byRename = st.st_uid == geteuid() && st.st_nlink == 1 && temp.Create(name, 0600) == 0 &&
                        MakeAlike(file.Get(), temp.Fd(), st);
  if (byRename)
    if (std::optional<std::string> replaced = ReplaceByRename(folder.Get(), target, st, temp, Text, unchanged))
      return *replaced;
  temp.Remove();
  if (std::string changed = unchanged(); !changed.empty()) return changed;
  return WriteInPlace(file.Get(), st, target, Old_, Text);
}

std::string TSafeFile::Create(std::string_view Text) const {
  std::string target;
  if (const int error = FollowLinks(FileName_, target))
    return Reason("could not follow the symbolic link " + target, error);
  // Only where the read looked: the same place, in the same folder.
  if (target != Target_ || Folder_.empty()) return kChanged;
  const std::string name = NameOf(target);
  // A link to "folder/." or "folder/" names no file.
  if (name.empty() || name == "." || name == "..") return Reason("could not create the file " + target, EISDIR);
  TFd folder(OpenFolder(AT_FDCWD, Folder_, true));
  if (!folder.Valid()) return Reason("could not open the folder " + Folder_, errno);
  struct stat st {};
  if (fstat(folder.Get(), &st) != 0 || TIdentity{st.st_dev, st.st_ino} != FolderId_) return kChanged;

  // The missing folders, one below the other, following no link; gone
  // again where the save fails.
  TMadeFolders made;
  const std::string path = FolderOf(target);
  for (size_t start = Folder_ == "." ? 0 : Folder_.size(); start < path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start), shown = path.substr(0, end);
    start = end + 1;
    if (part.empty()) continue;
    if (mkdirat(folder.Get(), part.c_str(), 0700) == 0) {
      made.Add(folder.Get(), part);
    } else if (errno != EEXIST) {
      return Reason("could not create the folder " + shown, errno);
    }
    TFd next(OpenFolder(folder.Get(), part, false));
    if (!next.Valid()) return Reason("could not open the folder " + shown, errno);
    folder.Reset(next.Release());
  }

  TTempFile temp(folder.Get());
  if (const int error = temp.Create(name, 0666)) return Reason("could not create a temporary file in " + path, error);
  const std::string shown = Beside(target, temp.Name());
  int error = WriteAt(temp.Fd(), Text, 0);
  if (error == 0) error = temp.Finish();
  if (error != 0) return Reason("could not write the temporary file " + shown, error);
  const std::string renameFailed = "could not rename the temporary file " + shown + " to " + target;
  // Only where nothing stands now: never over a file or link made since the read.
  if (renameat2(folder.Get(), temp.Name().c_str(), folder.Get(), name.c_str(), RENAME_NOREPLACE) == 0) {
    temp.Release();
  } else if (errno == EEXIST) {
    return kChanged;
  } else if (errno != EINVAL && errno != ENOSYS) {
    return Reason(renameFailed, errno);
  } else if (linkat(folder.Get(), temp.Name().c_str(), folder.Get(), name.c_str(), 0) != 0) {
    // A file system without that rename: a new link is never made over a name either.
    return errno == EEXIST ? kChanged : Reason(renameFailed, errno);
  }
  made.Keep();
  fsync(folder.Get());
  return {};
}

}  // namespace platform
