// A settings file of "[Section]" and "Key=Value" lines. The whole file is
// read when the object is made; writes change the copy in memory, and
// UpdateFile writes it back through TSafeFile, which replaces the file in one
// step where it can and never writes any other file than the one read.
// Section and key names compare without regard to ASCII case; lines that
// are not changed are written back byte for byte, line breaks included, and
// so is a UTF-8 byte order mark at the start. Lines added end the way the
// file's first line does (CR LF or LF; LF in a new file). A value ends at a
// CR within its line; writing it keeps the CR and all that follows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SafeFile.h"

namespace platform {

class TIniFile {
 public:
  // A missing file reads as empty. So does one that cannot be the settings
  // file: unreadable, not a regular file once links are followed (a FIFO, a
  // device), or larger than 1 MiB; UpdateFile then leaves it alone.
  explicit TIniFile(std::string FileName);

  // The key's decimal value; Default when the section or key is missing or
  // the text is not a 32-bit integer (one optional sign, then digits).
  int32_t ReadInteger(std::string_view Section, std::string_view Key, int32_t Default) const;
  // True when the key's integer value is not 0.
  bool ReadBool(std::string_view Section, std::string_view Key, bool Default) const;

  void WriteInteger(std::string_view Section, std::string_view Key, int32_t Value);
  // Written as "1" or "0".
  void WriteBool(std::string_view Section, std::string_view Key, bool Value);

  // Writes the file, creating it and its folders when missing: a symbolic
  // link stays a link, and the file keeps its owner, group, mode, ACL,
  // attributes and hard links (see TSafeFile). Throws std::runtime_error
  // saying what failed and, where a write failed, whether the file keeps
  // its old text or holds the new one. Nothing is written over a file that
  // could not be read, that this user may not write, or that is no longer
  // the one read or as it was read, nor a text that would be larger than
  // 1 MiB.
  void UpdateFile();

 private:
  // Index of the section's header line, or -1.
  long FindSection(std::string_view Section) const;
  // Index of the key's line within the section that starts at header, or -1.
  long FindKey(long Header, std::string_view Key) const;
  void WriteString(std::string_view Section, std::string_view Key, const std::string& Value);

  std::string FileName_;
  TSafeFile File_;
  std::vector<std::string> Lines_;
  bool Bom_ = false;  // the file starts with a UTF-8 byte order mark, not part of Lines_
  std::string LineBreak_ = "\n";  // how lines this object adds end
};

}  // namespace platform
