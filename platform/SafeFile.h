// A small file read whole and written back later, such that the write
// reaches the very file that was read, however its path changed meanwhile,
// and leaves it as it was in everything but its bytes: owner, group, mode,
// access ACL, extended attributes, inode flags, hard links and the symbolic
// links that lead to it.
//
// Where the new file can be made exactly like the old one (this user's own
// file, one link, every attribute copied) the text goes into a temporary
// file beside it, which is then renamed over it, so that a reader never sees
// a half-written file. Any other file is written in place, and so is one
// whose folder takes no temporary file or whose name takes no rename; a
// failure there puts the old text back, or, where it cannot come back whole,
// leaves the complete new text. A file that changed since it was read is not
// written at all.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// No settings file comes near this; a larger file is not read.
inline constexpr size_t kMaxFileSize = size_t{1} << 20;

class TSafeFile {
 public:
  explicit TSafeFile(std::string FileName) : FileName_(std::move(FileName)) {}

  // Reads the file whole, following symbolic links, and remembers which file
  // it was and what it held. Returns why the file cannot be used:
  // unreadable, not a regular file (a FIFO, a device), or larger than
  // kMaxFileSize. Empty when it was read, and when it does not exist (Text
  // is then empty).
  std::string Read(std::string& Text);

  // Writes Text over the file that Read found, or creates it where Read found
  // none, with any missing folders. Returns an empty string, or why the save
  // failed; where a write to the file failed, that ends with what the file
  // holds as it reads back: "the file keeps its old text", "the file holds
  // the new text, but ...", or, as neither, "the file may be damaged".
  // Refused, the file untouched, when Read was not called or failed, when
  // the name no longer leads to the file that was read, when that file's
  // size, modification time or bytes changed, or when a file now stands
  // where none was.
  std::string Write(std::string_view Text) const;

 private:
  // A file or folder as the system knows it, whatever its name.
  struct TIdentity {
    dev_t Dev = 0;
    ino_t Ino = 0;
    bool operator==(const TIdentity&) const = default;
  };

  void RememberWhereMissing();
  std::string WriteFound(std::string_view Text) const;
  std::string Create(std::string_view Text) const;
  // Empty while the name in folder still leads to the file read, fd, with
  // the size, modification time and bytes it was read with; else why not.
  std::string Unchanged(int Folder, const std::string& Name, int Fd) const;

  std::string FileName_;
  std::string ReadError_ = "the file was not read";
  bool Found_ = false;  // Read found the file: the next four say which and what it held
  TIdentity File_;
  off_t Size_ = 0;
  timespec Modified_ {};
  std::string Old_;  // its bytes, put back where an in-place write fails
  // Where Read found no file: where its links led, and the nearest folder on
  // the way there that exists, in which the file and its folders are made.
  std::string Target_;
  std::string Folder_;
  TIdentity FolderId_;
};

// Tests only: asked before each call that changes a file or reads its
// extended attributes, with the call's name ("pwrite", "ftruncate",
// "fallocate", "fsync", "renameat", "flistxattr", "fgetxattr"); a nonzero
// answer is the error that call then fails with. Null restores the calls.
using TFaultHook = int (*)(const char* Call);
void SetFaultHook(TFaultHook Hook);

}  // namespace platform
