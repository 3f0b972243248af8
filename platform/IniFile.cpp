#include "platform/IniFile.h"

#include <charconv>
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

[[noreturn]] void WriteFailed(const std::string& fileName, const std::string& reason) {
  throw std::runtime_error("Unable to write to " + fileName + ": " + reason);
}

// UTF-8 byte order mark, as some editors put before the first line.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The line break of a line that has one: CR LF or LF. LF otherwise.
std::string LineBreakOf(std::string_view line) {
  return line.ends_with("\r\n") ? "\r\n" : "\n";
}

// What ends a line that has no LF of its own when lines follow it: a CR it
// ends with already starts a CR LF.
std::string_view BreakAfter(std::string_view line, std::string_view lineBreak) {
  return lineBreak == "\r\n" && line.ends_with('\r') ? "\n" : lineBreak;
}

}  // namespace

TIniFile::TIniFile(std::string FileName) : FileName_(std::move(FileName)), File_(FileName_) {
  if (FileName_.empty()) return;
  std::string text;
  if (!File_.Read(text).empty()) return;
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
  std::string text(Bom_ ? kBom : std::string_view());
  for (size_t i = 0; i < Lines_.size(); ++i) {
    text += Lines_[i];
    // A last line without a line break gets one once others follow it.
    if (i + 1 < Lines_.size() && (Lines_[i].empty() || Lines_[i].back() != '\n'))
      text += BreakAfter(Lines_[i], LineBreak_);
  }
  // The next start would refuse it.
  if (text.size() > kMaxFileSize) WriteFailed(FileName_, "the settings would make the file larger than 1 MiB");
  if (const std::string reason = File_.Write(text); !reason.empty()) WriteFailed(FileName_, reason);
}

}  // namespace platform
