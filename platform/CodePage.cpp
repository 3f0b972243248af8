/*
 * Turns bytes of a numbered code page into UTF-16 text. Windows-1252 and the ISO/IEC 8859 parts
 * are read through 256-entry tables: the first is built in, the others are built once from iconv.
 * GB2312 goes through iconv on each call, and UTF-8 is decoded by hand with strict checks. Bad or
 * cut-off input becomes U+FFFD instead of an error. A false answer means the code page is not
 * handled or iconv cannot open it.
 */
#include "platform/CodePage.h"

#include <errno.h>
#include <iconv.h>

#include <array>
#include <cstdint>
#include <mutex>

namespace platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Owns one iconv conversion descriptor.
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (valid()) iconv_close(cd_);
  }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  // iconv_open reports failure as (iconv_t)-1, which valid tests for.
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Appends the UTF-16LE bytes [p, p + n) as code units.
void AppendUtf16Le(const char* p, size_t n, std::u16string& out) {
  for (size_t i = 0; i + 1 < n; i += 2)
    out += static_cast<char16_t>(static_cast<unsigned char>(p[i]) | (static_cast<unsigned char>(p[i + 1]) << 8));
}

// Runs bytes through cd to UTF-16; an undefined byte or a sequence cut off at
// the end becomes U+FFFD.
void Convert(iconv_t cd, std::string_view bytes, std::u16string& out) {
  // The all-null call resets the shift state, so nothing is carried over from an earlier
  // conversion.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Output is flushed after every call, because a full buffer (E2BIG) still holds converted
    // text.
    AppendUtf16Le(buffer, sizeof buffer - outLeft, out);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    out += kReplacement;
    // EINVAL means the input ends inside a sequence: one U+FFFD stands for that tail and the loop
    // ends. On other errors one byte is skipped and the state is reset.
    if (errno == EINVAL) break;
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
}

// Windows-1252 0x80..0x9F; 0 marks the five bytes the code page leaves out.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t Windows1252(unsigned char b) {
  // Bytes below 0x80 and from 0xA0 keep their value as a code point. For example, 0x81 reads entry
  // 1, which is 0, and so gives U+FFFD.
  if (b < 0x80 || b >= 0xA0) return b;
  char16_t c = kWindows1252High[b - 0x80];
  return c != 0 ? c : kReplacement;
}

struct SingleByteTable {
  bool served = false;
  std::array<char16_t, 256> map{};
};

// ISO/IEC 8859-part as a byte table, built once per part on first use.
const SingleByteTable& Iso8859Table(int part) {
  static std::array<SingleByteTable, 16> tables;
  static std::array<std::once_flag, 16> built;
  // Parts run 1..15, matching the 16 slots. If iconv cannot open a part, served stays false, and
  // call_once never retries it.
  std::call_once(built[part], [part] {
    SingleByteTable& t = tables[part];
    const std::string name = "ISO-8859-" + std::to_string(part);
    IconvHandle cd("UTF-16LE", name.c_str());
    if (!cd.valid()) return;
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      std::u16string one;
      Convert(cd.get(), std::string_view(&byte, 1), one);
      // A byte that does not give exactly one code unit maps to U+FFFD.
      t.map[b] = one.size() == 1 ? one[0] : kReplacement;
    }
    t.served = true;
  });
  return tables[part];
}

void AppendCodePoint(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    // For example, U+1F600 leaves 0xF600, which gives the high unit 0xD83D and the low unit
    // 0xDE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

// Strict UTF-8: overlong forms, surrogates and values above U+10FFFF are
// malformed; each maximal malformed part gives one U+FFFD.
void DecodeUtf8(std::string_view bytes, std::u16string& out) {
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out += lead;
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      cp = lead & 0x0F;
      // E0 needs A0 or more to bar overlong forms, and ED stops at 9F to bar surrogates. F0 needs
      // 90 or more, and F4 stops at 8F to cap the value at U+10FFFF.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool complete = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= n) {
        complete = false;
        break;
      }
      const unsigned char c = static_cast<unsigned char>(bytes[j]);
      const unsigned char lo = k == 0 ? low : 0x80, hi = k == 0 ? high : 0xBF;
      if (c < lo || c > hi) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (complete) AppendCodePoint(cp, out);
    else out += kReplacement;
    // A bad byte is not consumed, so it is read again as a lead. For example, E2 82 41 gives
    // U+FFFD and then 'A'.
    i = j;
  }
}

}  // namespace

bool DecodeCodePage(int codePage, std::string_view bytes, std::u16string& out) {
  out.clear();
  if (codePage == kAnsiCodePage) {
    out.reserve(bytes.size());
    for (char c : bytes) out += Windows1252(static_cast<unsigned char>(c));
    return true;
  }
  // ISO/IEC 8859-12 was never published.
  if (codePage >= 28591 && codePage <= 28605 && codePage != 28602) {
    // The page number minus 28590 is the part, so 28591 selects ISO-8859-1.
    const SingleByteTable& t = Iso8859Table(codePage - 28590);
    if (!t.served) return false;
    out.reserve(bytes.size());
    for (char c : bytes) out += t.map[static_cast<unsigned char>(c)];
    return true;
  }
  if (codePage == kGb2312CodePage) {
    IconvHandle cd("UTF-16LE", "GB2312");
    if (!cd.valid()) return false;
    Convert(cd.get(), bytes, out);
    return true;
  }
  if (codePage == kUtf8CodePage) {
    DecodeUtf8(bytes, out);
    return true;
  }
  return false;
}

}  // namespace platform
