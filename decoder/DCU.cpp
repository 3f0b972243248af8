#include "decoder/DCU.h"

#include <algorithm>
#include <charconv>

#include "platform/HexText.h"
#include "platform/Numeric.h"

namespace {

// A descent deeper than this is a definition that refers to itself.
constexpr int32_t kMaxDepth = 100;

// ASCII character classes: no locale may change what a name or text becomes.
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAlnum(unsigned char c) { return IsDigit(c) || IsLetter(c); }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UpperAscii(const std::string& s) {
  std::string r(s);
  for (char& c : r) c = ToUpper(c);
  return r;
}

bool StartsWith(const std::string& s, char c) { return !s.empty() && s[0] == c; }

bool IsXmlChar(uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// A complete numeric character reference at S[i] ("&#233;" or "&#xE9;"):
// its length and code, or 0 when there is none or the code is out of range.
size_t ParseCharRef(const std::string& S, size_t i, uint32_t& Code) {
  if (i + 1 >= S.size() || S[i] != '&' || S[i + 1] != '#') return 0;
  size_t j = i + 2;
  const bool hex = j < S.size() && S[j] == 'x';
  if (hex) ++j;
  const size_t digitsStart = j;
  uint64_t v = 0;
  for (; j < S.size(); ++j) {
    const int d = hex ? platform::HexDigitValue(S[j]) : (IsDigit(static_cast<unsigned char>(S[j])) ? S[j] - '0' : -1);
    if (d < 0) break;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    if (v > 0x10FFFF) v = 0x110000;  // stays out of range, never overflows
  }
  if (j == digitsStart || j >= S.size() || S[j] != ';' || v > 0x10FFFF) return 0;
  Code = static_cast<uint32_t>(v);
  return j + 1 - i;
}

std::string SafeElementName(const std::string& Name) {
  std::string n = TDC::MakeElementName(Name);
  return n.empty() ? std::string("_") : n;
}

// Help ids are element names too: only name characters from the id texts.
std::string IdPart(const std::string& s) {
  std::string r;
  for (unsigned char c : s) r += (IsAlnum(c) || c == '-' || c == '.' || c == '_') ? static_cast<char>(c) : '_';
  return r;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
  return s;
}

struct TDepthGuard {
  int32_t& Depth;
  explicit TDepthGuard(int32_t& d) : Depth(d) { ++Depth; }
  ~TDepthGuard() { --Depth; }
};

// The pos and datlen attributes of a leaf, made without an allocation:
// pos is byte.bit of the section position, datlen the bits read.
class TPositionText {
 public:
  TPositionText(int64_t BitPos, int64_t Bits) noexcept {
    Put(" pos=\"");
    PutNumber((BitPos - 1) / 8);
    Put(".");
    PutNumber((BitPos - 1) % 8);
    Put("\" datlen=\"");
    PutNumber(Bits);
    Put("\"");
  }
  std::string_view View() const noexcept { return {FText, FLength}; }

 private:
  void Put(std::string_view T) noexcept {
    const size_t n = std::min(T.size(), sizeof FText - FLength);
    std::copy_n(T.data(), n, FText + FLength);
    FLength += n;
  }
  void PutNumber(int64_t V) noexcept {
    char digits[20];  // an int64 has at most 19 digits and a sign
    const char* end = std::to_chars(digits, digits + sizeof digits, V).ptr;
    Put({digits, static_cast<size_t>(end - digits)});
  }

  char FText[96];  // at most 78 characters
  size_t FLength = 0;
};

template <typename E, typename... A>
bool Call(const TBoundEvent<E>& event, A&&... args) {
  return (event.Obj->*event.Method)(std::forward<A>(args)...);
}

}  // namespace

// ---------------------------------------------------------------------------
// Conversions

std::string TDC::ByteToHex(uint8_t B) { return platform::ByteToHex(B); }

bool TDC::TryHexToInt(const std::string& S, int32_t& Value) noexcept { return platform::ParseHex32Signed(S, Value); }

int32_t TDC::HexToInt(const std::string& S) {
  int32_t v = 0;
  if (!TryHexToInt(S, v)) throw EConvertError("'" + S + "' is not a valid hex number");
  return v;
}

std::string TDC::ZeroHex(int32_t ByteCount) {
  return ByteCount > 0 ? std::string(static_cast<size_t>(ByteCount) * 2, '0') : std::string();
}

std::string TDC::FilterHexDigits(const std::string& S) {
  std::string r;
  r.reserve(S.size() + 1);
  for (char c : S)
    if (platform::HexDigitValue(c) >= 0) r += c;
  if (r.size() % 2 != 0) r.insert(r.begin(), '0');
  return r;
}

std::string TDC::HexToBits(const std::string& Hex, int BitOrder) {
  std::string digits;
  for (char c : Hex) {
    const char u = ToUpper(c);
    if (platform::HexDigitValue(u) >= 0) digits += u;
  }
  if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');
  std::string bits;
  bits.reserve(digits.size() * 4);
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    const int b = platform::HexDigitValue(digits[i]) * 16 + platform::HexDigitValue(digits[i + 1]);
    for (int k = 0; k < 8; ++k) {
      const int bit = BitOrder == 1 ? 7 - k : k;
      bits += ((b >> bit) & 1) ? '1' : '0';
    }
  }
  return bits;
}

uint32_t TDC::BitsToInt(const std::string& Bits, int BitOrder) {
  if (Bits.size() > 32) return 0;
  uint32_t acc = 0;
  auto take = [&acc](char c) {
    if (c == '0') acc <<= 1;
    else if (c == '1') acc = (acc << 1) + 1;
  };
  if (BitOrder == 1)
    for (char c : Bits) take(c);
  else
    for (auto it = Bits.rbegin(); it != Bits.rend(); ++it) take(*it);
  return acc;
}

namespace {

// Step 1 of both regroupings: reverse the bits of each of the section's byte
// segments that the field touches.
std::string ReverseByteSegments(const std::string& Bits, int32_t d) {
  std::string r;
  r.reserve(Bits.size());
  size_t pos = 0;
  size_t seg = std::min<size_t>(static_cast<size_t>(8 - d), Bits.size());
  while (pos < Bits.size()) {
    std::string s = Bits.substr(pos, seg);
    std::reverse(s.begin(), s.end());
    r += s;
    pos += seg;
    seg = std::min<size_t>(8, Bits.size() - pos);
  }
  return r;
}

}  // namespace

std::string TDC::RegroupBitsLsb(const std::string& Bits, int32_t n, int32_t d) {
  d = std::clamp(d, 0, 7);
  std::string s = ReverseByteSegments(Bits, d);
  std::string r;
  r.reserve(s.size());
  size_t pos = 0;
  size_t group = n > 0 ? static_cast<size_t>(n % 8) : 0;
  if (group == 0) group = 8;
  while (pos < s.size()) {
    std::string g = s.substr(pos, group);
    std::reverse(g.begin(), g.end());
    r += g;
    pos += g.size();
    group = 8;
  }
  return r;
}

std::string TDC::RegroupBitsMsb(const std::string& Bits, int32_t /*n*/, int32_t d) {
  d = std::clamp(d, 0, 7);
  std::string s = ReverseByteSegments(Bits, d);
  if (s.size() % 8 != 0) s.append(8 - s.size() % 8, '0');
  for (size_t pos = 0; pos < s.size(); pos += 8) std::reverse(s.begin() + static_cast<std::ptrdiff_t>(pos), s.begin() + static_cast<std::ptrdiff_t>(pos + 8));
  return s;
}

std::string TDC::BitsToHex(const std::string& BitsIn, bool FieldBigEndian, uint8_t TypeCode, int BitOrder,
                           int64_t AbsBitPos) {
  if (BitsIn.empty()) return {};
  std::string Bits = BitsIn;
  const int32_t d = static_cast<int32_t>(((AbsBitPos - 1) % 8 + 8) % 8);
  int64_t n = static_cast<int64_t>(Bits.size());
  const int64_t e = n % 8;
  if (!FieldBigEndian && BitOrder == 0 && e > 0) Bits.append(static_cast<size_t>(8 - e), '0');
  if (!FieldBigEndian && BitOrder == 1 && ((e > 0 && n + d > 8) || (e == 0 && d > 0)))
    Bits = RegroupBitsMsb(Bits, platform::Wrap32(n), d);
  n = static_cast<int64_t>(Bits.size());
  int64_t f = n % 8;
  if (BitOrder == 0 && FieldBigEndian && ((f > 0 && n + d > 8) || (f == 0 && d > 0))) {
    Bits = RegroupBitsLsb(Bits, platform::Wrap32(n), d);
    n = static_cast<int64_t>(Bits.size());
    f = n % 8;
  }
  std::string hex;
  hex.reserve(static_cast<size_t>((n + 7) / 8 * 2));
  size_t pos = 0;
  if (f > 0) {
    hex += ByteToHex(static_cast<uint8_t>(BitsToInt(Bits.substr(0, static_cast<size_t>(f)), BitOrder)));
    pos = static_cast<size_t>(f);
  }
  for (; pos < Bits.size(); pos += 8)
    hex += ByteToHex(static_cast<uint8_t>(BitsToInt(Bits.substr(pos, 8), BitOrder)));
  const bool numeric = TypeCode == ftBoolean || TypeCode == ftInteger || TypeCode == ftSet ||
                       TypeCode == ftPowerset || TypeCode == ftIdConstant;
  if (!FieldBigEndian && hex.size() <= 8 && numeric) {
    std::string reversed;
    for (size_t i = hex.size(); i >= 2; i -= 2) reversed += hex.substr(i - 2, 2);
    hex = reversed;
  }
  return hex;
}

std::string TDC::EscapeXml(const std::string& S) {
  std::string r;
  r.reserve(S.size() * 2);
  for (size_t i = 0; i < S.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(S[i]);
    if (IsAlnum(c) || c == '#' || c == ';') {
      r += static_cast<char>(c);
    } else if (c == '&') {
      uint32_t code = 0;
      const size_t len = ParseCharRef(S, i, code);
      if (len > 0 && code >= 0xD800 && code <= 0xDBFF) {
        // A high surrogate passes only with its low half, as one reference.
        uint32_t low = 0;
        const size_t lowLen = ParseCharRef(S, i + len, low);
        if (lowLen > 0 && low >= 0xDC00 && low <= 0xDFFF) {
          const uint32_t full = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          r += "&#" + std::to_string(full) + ";";
          i += len + lowLen - 1;
          continue;
        }
        r += "&#38;";
      } else if (len > 0 && IsXmlChar(code)) {
        r += '&';  // the rest of the reference is copied as it stands
      } else {
        r += "&#38;";
      }
    } else if (c < 32) {
      r += "&#32;";
    } else {
      r += "&#" + std::to_string(c) + ";";
    }
  }
  return r;
}

std::string TDC::EscapeHelpText(const std::string& S) {
  std::string r;
  r.reserve(S.size() * 2);
  for (unsigned char c : S) {
    if (IsAlnum(c) || c == '\r' || c == '\n' || c == '"')
      r += static_cast<char>(c);
    else if (c < 32)
      r += "&#32;";
    else
      r += "&#" + std::to_string(c) + ";";
  }
  return r;
}

std::string TDC::MakeElementName(const std::string& S) {
  std::string r;
  if (S.empty()) return r;
  r.reserve(S.size() + 1);
  const unsigned char first = static_cast<unsigned char>(S[0]);
  // A name may not begin with a digit, "-" or ".".
  if (IsDigit(first) || first == '-' || first == '.') r += '_';
  for (unsigned char c : S) r += (IsAlnum(c) || c == '-' || c == '.' || c == '_') ? static_cast<char>(c) : '_';
  return r;
}

std::string TDC::EscapeInputText(const std::string& S) {
  std::string r;
  r.reserve(S.size());
  for (unsigned char c : S) {
    if (c == '&')
      r += "&#38;";
    else if (c == '<')
      r += "&#60;";
    else if (c == '>')
      r += "&#62;";
    else if (c == '\r' || c == '\n' || c == '\t' || (c >= 32 && c < 127))
      r += static_cast<char>(c);
    else if (c < 32)
      r += "&#32;";  // no XML 1.0 document can hold a control character
    else
      r += "&#" + std::to_string(c) + ";";
  }
  return r;
}

// ---------------------------------------------------------------------------
// Bit regions

TDC::TBitRegion::TBitRegion(const TBitContext& Context, int64_t End) noexcept
    : FContext(&Context), FEnd(std::clamp<int64_t>(End, 0, Context.BitCount)) {}

int64_t TDC::TBitRegion::Available(int64_t P, int64_t W) const noexcept {
  if (W <= 0 || P < 1 || P > FEnd) return 0;
  return std::min(W, FEnd - P + 1);
}

int TDC::TBitRegion::Bit(int64_t Pos) const noexcept {
  if (Pos < 1 || Pos > FEnd) return 0;
  const uint8_t byte = FContext->Bytes[(Pos - 1) / 8];
  const int k = static_cast<int>((Pos - 1) % 8);
  return (byte >> (FContext->Order == 1 ? 7 - k : k)) & 1;
}

std::string TDC::TBitRegion::Bits(int64_t P, int64_t N) const {
  N = Available(P, N);
  std::string bits(static_cast<size_t>(N), '0');
  for (int64_t i = 0; i < N; ++i)
    if (Bit(P + i)) bits[static_cast<size_t>(i)] = '1';
  return bits;
}

std::string TDC::TBitRegion::ValueHex(int64_t P, int64_t N, bool FieldBigEndian, uint8_t TypeCode,
                                      int64_t AbsBitPos) const {
  N = Available(P, N);
  if (N == 0) return {};
  if (FContext->Order != 1 || !FieldBigEndian) return BitsToHex(Bits(P, N), FieldBigEndian, TypeCode, FContext->Order, AbsBitPos);
  // Most significant bit first, big-endian: the unsigned value, its short
  // first group right-aligned; the same text as BitsToHex, read from bytes.
  std::string hex;
  hex.reserve(static_cast<size_t>((N + 7) / 8 * 2));
  int64_t pos = P;
  int64_t group = N % 8 == 0 ? 8 : N % 8;
  const int64_t end = P + N;
  while (pos < end) {
    const int64_t byteIndex = (pos - 1) / 8;
    const int off = static_cast<int>((pos - 1) % 8);
    uint32_t window = static_cast<uint32_t>(FContext->Bytes[byteIndex]) << 8;
    if (off + group > 8) window |= FContext->Bytes[byteIndex + 1];
    const uint32_t value = (window >> (16 - off - group)) & ((1u << group) - 1u);
    platform::AppendByteHex(hex, static_cast<uint8_t>(value));
    pos += group;
    group = 8;
  }
  return hex;
}

TDC::TBitRegion TDC::TBitRegion::Bounded(int64_t P, int64_t W) const noexcept {
  const int64_t end = W > 0 ? std::min(P - 1 + W, FEnd) : std::min(P - 1, FEnd);
  return TBitRegion(*FContext, end);
}

// ---------------------------------------------------------------------------
// The decoder

TDC::TDC(int32_t DefinitionSetKey, int32_t RootStructId) : TDC(DefinitionSetKey, RootStructId, TDefinitionBuilder()) {}

TDC::TDC(int32_t DefinitionSetKey, int32_t RootStructId, TDefinitionBuilder Builder)
    : FData(Builder ? std::make_unique<TData>(std::move(Builder)) : std::make_unique<TData>()),
      FDefinitionSetKey(DefinitionSetKey),
      FRootStructId(RootStructId) {
  FData->SelectDefinitions(FDefinitionSetKey);
}

TDC::~TDC() = default;

void TDC::Clear() noexcept {
  FOutput.clear();
  FSection.clear();
  FHelpTexts.clear();
  FHelpIds.clear();
  FFieldValues.clear();
  FDepth = 0;
}

std::string TDC::EmptyDocument() const {
  return "<Kol_Request>\r\n<Kol_RequestInputData>\r\n" + EscapeInputText(FInputHex) +
         "\r\n</Kol_RequestInputData>\r\n<Kol_RequestAddInfo>\r\n</Kol_RequestAddInfo>\r\n</Kol_Request>\r\n";
}

bool TDC::Spend() noexcept {
  if (--FBudget >= 0) return true;
  FError = true;
  return false;
}

bool TDC::CursorIn(int32_t StructId) const noexcept {
  return !FData->FEof && FData->FField != nullptr && FData->FField->StructId == StructId;
}

void TDC::StoreValue(const std::string& FieldIdText, const std::string& Value) {
  FFieldValues[UpperAscii(FieldIdText)] = Value;
}

std::string TDC::LookupValue(const std::string& FieldIdText, const char* Default) const {
  auto it = FFieldValues.find(UpperAscii(FieldIdText));
  if (it == FFieldValues.end() || it->second.empty()) return Default;
  return it->second.substr(0, 8);
}

void TDC::Decode() noexcept {
  try {
    FError = false;
    Clear();
    FBitPos = 1;
    FDefinitionSetKey = 1;
    const std::string hex = FilterHexDigits(FInputHex);
    if (hex.empty()) {
      FOutputXml.clear();
      FError = true;
      Clear();
      return;
    }
    FSection.resize(hex.size() / 2);
    for (size_t i = 0; i < FSection.size(); ++i)
      FSection[i] = static_cast<uint8_t>(platform::HexDigitValue(hex[2 * i]) * 16 +
                                         platform::HexDigitValue(hex[2 * i + 1]));
    if (!FData->SelectDefinitions(FDefinitionSetKey)) {
      // A set that could not be built decodes nothing, into a sound frame.
      FOutputXml = EmptyDocument();
      FError = true;
      Clear();
      return;
    }
    FData->FirstField(FRootStructId);
    FData->FBof = true;  // the root has no parent field, so no display text
    FBitOrder = RootBitOrder();
    if (FBitOrder == 2) {
      FOutputXml.clear();
      FError = true;
      Clear();
      return;
    }
    FOutput.reserve(1024 + FSection.size() * 64);
    Line("<Kol_Request>");
    // Enough for any real section; only a definition that repeats empty
    // entries without end runs out of it.
    const int64_t bits = static_cast<int64_t>(FSection.size()) * 8;
    FBudget = 50000 + 8 * bits;
    FDepth = 0;
    const TBitContext root{FSection.data(), bits, FBitOrder};
    DecodeContext("", false, root, -1);
    Line("<Kol_RequestInputData>");
    Line(EscapeInputText(FInputHex));
    Line("</Kol_RequestInputData>");
    Line("<Kol_RequestAddInfo>");
    for (const auto& entry : FHelpTexts) Line(entry);
    Line("</Kol_RequestAddInfo>");
    Line("</Kol_Request>");
    FOutputXml = std::move(FOutput);
  } catch (...) {
    FError = true;
    try {
      FOutputXml = EmptyDocument();
    } catch (...) {
      FOutputXml.clear();
    }
  }
  Clear();
}

// The bit order of the root structure: 0, 1, or 2 for a code the decoder
// refuses. No code or "O" reads as "OB", "B" as "BB".
int TDC::RootBitOrder() const {
  std::string code = FData->GetStructByteOrder(FRootStructId).substr(0, 3);
  if (code.empty() || code == "O") code = "OB";
  else if (code == "B") code = "BB";
  if (code == "OB") return 0;
  if (code == "BB") return 1;
  return 2;
}

void TDC::DecodeContext(const std::string& Name, bool Suppress, const TBitContext& Context, int32_t ParentIndex) {
  try {
    const TBitRegion B(Context, Context.BitCount);
    const std::string name = SafeElementName(Name.empty() ? FData->GetStructName(FRootStructId) : Name);
    DecodeStruct(FRootStructId, name, std::string(), 1, Suppress, ParentIndex, B);
  } catch (...) {
    FError = true;
  }
}

int64_t TDC::DecodeStruct(int32_t StructId, const std::string& ElementName, const std::string& Attr, int64_t StartBit,
                          bool Suppress, int32_t ParentIndex, const TBitRegion& B) {
  if (FDepth >= kMaxDepth) {
    FError = true;
    return 0;
  }
  TDepthGuard depth(FDepth);
  TWalk Walk;
  Walk.P = StartBit;
  bool opened = false;
  try {
    const std::string Dr = ElementDisplayText(ParentIndex);
    if (!Suppress) Line("<", ElementName, Attr, Dr, ">");
    opened = true;
    // A region with no bits decodes nothing.
    if (Walk.P <= B.End()) WalkFields(StructId, Suppress, B, Walk);
  } catch (...) {
    FError = true;
  }
  if (opened && !Suppress) Line("</", ElementName, ">");
  return Walk.Consumed;
}

// The element's own display text comes from the Structure field above it.
std::string TDC::ElementDisplayText(int32_t ParentIndex) {
  if (ParentIndex < 0 || FData->FCurrent == nullptr) return {};
  const TFieldDef* parent = FData->FCurrent->FieldDefs[static_cast<size_t>(ParentIndex)].get();
  if (!FlagOn(parent->Interpreted) || !parent->OnInterpret) return {};
  std::string text;
  if (!Call(parent->OnInterpret, std::string("00"), text)) return {};
  return " dr=\"" + EscapeXml(text) + "\"";
}

void TDC::WalkFields(int32_t StructId, bool Suppress, const TBitRegion& B, TWalk& Walk) {
  if (!FData->FirstField(StructId)) FError = true;
  while (!FError && CursorIn(StructId)) {
    if (!Spend()) break;
    if (FlagOn(FData->FField->Selective) && Walk.Remaining == 0) {
      if (Walk.Resume < 0) Walk.Resume = FData->FFieldIndex;
      SelectAlternative(Walk.Resume, StructId, Walk.P, B);
      if (FError || !CursorIn(StructId)) break;
    }
    const int32_t fi = FData->FFieldIndex;
    const TFieldDef& F = *FData->FField;
    const int64_t PBefore = Walk.P;
    DecodeField(F, fi, Suppress, B, Walk);
    if (FError) break;
    StepToNextField(F, PBefore, Walk);
    if (Walk.P > B.End()) break;
  }
}

void TDC::DecodeField(const TFieldDef& F, int32_t fi, bool Suppress, const TBitRegion& B, TWalk& Walk) {
  FFieldBigEndian = F.ValueOrder.empty() || F.ValueOrder == "B";
  const bool lengthRule = StartsWith(F.LengthMode, 'L') || StartsWith(F.LengthMode, 'T');
  const int32_t W = lengthRule ? GetVariableLength(F, Walk.P, B) : F.BitLength;
  if (F.TypeCode != ftStructure)
    DecodeLeafField(F, fi, W, Suppress, B, Walk);
  else if (F.SubBitOrder != BitOrderLetters[FBitOrder])
    DecodeSubContext(F, fi, lengthRule, Suppress, B, Walk);
  else
    DecodeRepeatedStruct(F, fi, W, Suppress, B, Walk);
}

// A Structure field with its own bit order: a new bit context over the whole
// bytes of this region from the walk's position on.
void TDC::DecodeSubContext(const TFieldDef& F, int32_t fi, bool LengthRule, bool Suppress, const TBitRegion& B,
                           TWalk& Walk) {
  const int savedOrder = FBitOrder;
  if (F.SubBitOrder == "O") FBitOrder = 0;
  else if (F.SubBitOrder == "B") FBitOrder = 1;
  const int64_t P = Walk.P;
  const int64_t left = std::max<int64_t>(B.End() - P + 1, 0);
  int64_t C = LengthRule ? std::clamp<int64_t>(GetVariableLength(F, P, B), 0, left) : left;
  const int64_t startByte = (P - 1 + 7) / 8;
  const int64_t endByte = (P - 1 + C) / 8;
  TBitContext context{nullptr, 0, FBitOrder};
  if (endByte > startByte) context = {B.Context().Bytes + startByte, (endByte - startByte) * 8, FBitOrder};
  const int64_t savedBitPos = FBitPos;
  const int32_t savedRoot = FRootStructId;
  FRootStructId = F.SubStructId;
  DecodeContext(F.Name, Suppress || FlagOn(F.Hidden), context, fi);
  FData->RestoreCursor(fi);
  FRootStructId = savedRoot;
  if (!LengthRule) C = FBitPos - savedBitPos;
  Walk.P += C;
  Walk.Consumed += C;
  FBitOrder = savedOrder;
}

// A Structure field in the walk's bit order: its sub-structure once, or as
// many times as its repeat count says, each entry an element of its own.
void TDC::DecodeRepeatedStruct(const TFieldDef& F, int32_t fi, int32_t W, bool Suppress, const TBitRegion& B,
                               TWalk& Walk) {
  const int32_t Count = FlagOn(F.Repeated) ? GetRepeatCount(F) : 1;
  if (Count < 0) {
    FError = true;
    return;
  }
  for (int32_t r = 0; r < Count; ++r) {
    if (FError || !Spend()) break;
    const int64_t N = DecodeStructEntry(F, fi, W, Suppress, B, Walk.P);
    Walk.P += N;
    Walk.Consumed += N;
    FData->RestoreCursor(fi);
    if (Walk.P >= B.End()) break;
  }
}

// One entry of a Structure field from P; answers the bits it took.
int64_t TDC::DecodeStructEntry(const TFieldDef& F, int32_t fi, int32_t W, bool Suppress, const TBitRegion& B,
                               int64_t P) {
  const std::string& SubAttr = BuildHelpAttributes(fi);
  const std::string& SubName = FieldInfo(fi).ElementName;
  const bool SubSuppress = Suppress || FlagOn(F.Hidden);
  if (W == 0) return DecodeStruct(F.SubStructId, SubName, SubAttr, P, SubSuppress, fi, B);
  // Bounded, and never past this region: a lying inner length cannot take
  // the bits that follow it.
  const TBitRegion region = B.Bounded(P, W);
  int64_t N = DecodeStruct(F.SubStructId, SubName, SubAttr, P, SubSuppress, fi, region);
  // A structure that states its own length takes all of it, so bytes its
  // fields leave behind are not read as what follows.
  std::string own;
  int64_t lead = 0;
  // The skipped bytes move the section position along too.
  if (PeekOwnLength(F, P, B, own, lead)) {
    const int64_t whole = B.Available(P, W);
    if (whole > N) {
      FBitPos += whole - N;
      N = whole;
    }
  }
  return N;
}

// A field that holds a value: its element with the pos, datlen and dr
// attributes and the value text. A repeated leaf takes one entry per visit;
// Walk.Remaining counts the entries still to come.
void TDC::DecodeLeafField(const TFieldDef& F, int32_t fi, int32_t W, bool Suppress, const TBitRegion& B,
                          TWalk& Walk) {
  int32_t Count = 0;
  if (FlagOn(F.Repeated) && Walk.Remaining == 0) {
    Count = GetRepeatCount(F);
    if (Count < 0) {
      FError = true;
      return;
    }
    if (Count == 0) return;
    Walk.Remaining = Count;
  }
  int64_t width = W;
  if (F.TypeCode == ftByteAlign) {
    const int64_t unit = FlagOn(F.Repeated) ? std::max<int64_t>(Count, 1) : 1;
    const int64_t m = 8 * unit;
    width = (m - ((FBitPos - 1) % m)) % m;
    Walk.Remaining = 0;
  }
  if (width < 0) {
    FError = true;
    return;
  }
  const int64_t N = B.Available(Walk.P, width);
  const std::string Value = B.ValueHex(Walk.P, N, FFieldBigEndian, F.TypeCode, FBitPos);
  TPositionText Pos(FBitPos, N);
  Walk.P += N;
  FBitPos += N;
  Walk.Consumed += N;
  StoreValue(F.FieldIdText, Value);
  std::string Dr;
  if (!LeafDisplayText(F, Value, Dr)) return;
  const std::string& Help = BuildHelpAttributes(fi);
  if (!Suppress && !FlagOn(F.Hidden)) {
    const std::string& name = FieldInfo(fi).ElementName;
    Line("<", name, Help, Pos.View(), Dr, ">", FlagOn(F.HideRaw) ? std::string_view("X") : std::string_view(Value),
         "</", name, ">");
  }
  if (Walk.Remaining > 0) --Walk.Remaining;
}

// The dr attribute of a leaf: its interpreter's text, or for a set or
// powerset without one the names of its value or of its bits. False (and
// the error flag) on a value that is no 32-bit hex number.
bool TDC::LeafDisplayText(const TFieldDef& F, const std::string& Value, std::string& Dr) {
  if (FlagOn(F.Interpreted)) {
    std::string text;
    if (F.OnInterpret && Call(F.OnInterpret, Value, text)) Dr = " dr=\"" + EscapeXml(text) + "\"";
    return true;
  }
  if (F.TypeCode != ftSet && F.TypeCode != ftPowerset) return true;
  int32_t v = 0;
  if (!TryHexToInt(Value, v)) {
    FError = true;
    return false;
  }
  const bool located = FData->LocateSet(F.SetId);
  std::string text;
  if (F.TypeCode == ftSet) {
    if (located) text = EscapeXml(FData->GetSetValueName(v));
  } else {
    for (int bit = 0; bit < 32; ++bit) {
      if (((static_cast<uint32_t>(v) >> bit) & 1u) == 0) continue;
      if (!text.empty()) text += ", ";
      if (located) text += EscapeXml(FData->GetSetValueName(bit));
    }
  }
  Dr = " dr=\"" + text + "\"";
  return true;
}

// The step to the next field. An alternative that took no bits ends its
// chain, or the chain would test the same bits for ever; a repeated leaf
// with entries left and a running chain keep the cursor where it is.
void TDC::StepToNextField(const TFieldDef& F, int64_t PBefore, TWalk& Walk) {
  const bool chosenAlternative = Walk.Resume >= 0 && F.SelectFieldId == 0 && FlagOn(F.Selective);
  if (chosenAlternative && Walk.P == PBefore) {
    Walk.Resume = -1;
    while (FData->NextField() && FlagOn(FData->FField->Selective)) {
    }
  } else if (Walk.Remaining == 0 && Walk.Resume < 0) {
    FData->NextField();
  }
}

bool TDC::SelectAlternative(int32_t& Resume, int32_t StructId, int64_t P, const TBitRegion& B) {
  bool Match = false;
  FData->RestoreCursor(Resume);
  while (CursorIn(StructId) && !Match && !FError && FlagOn(FData->FField->Selective)) {
    const TFieldDef* M = FData->FField;
    const int32_t mi = FData->FFieldIndex;
    if (M->SelectFieldId > 0) {
      int32_t V = 0;
      if (!TryHexToInt(LookupValue(M->SelectFieldIdText, "FFFFFFFF"), V)) {
        FError = true;
        break;
      }
      bool m = false;
      if (!M->OnSelect || !Call(M->OnSelect, V, m)) {
        FError = true;
        break;
      }
      Match = m;
      // The next test of the run starts behind M; the cursor stays on M.
      if (FData->NextField()) {
        Resume = FData->FFieldIndex;
      } else {
        Resume = -1;
      }
      FData->RestoreCursor(mi);
    } else {
      if (M->TypeCode != ftStructure) {
        FError = true;
        break;
      }
      FData->FindIdConstantField(M->SubStructId);
      if (FData->FEof || !FData->FField->OnSelect) {
        FError = true;
        break;
      }
      const TFieldDef* Tag = FData->FField;
      const int64_t offset = std::max<int64_t>(static_cast<int64_t>(Tag->ByteOffset) * 8 + Tag->BitOffset, 0);
      const int64_t start = P + offset;
      const int64_t n = B.Available(start, Tag->BitLength);
      const bool bigEndian = M->ValueOrder.empty() || M->ValueOrder == "B";
      int32_t tag = 0;
      if (!TryHexToInt(B.ValueHex(start, n, bigEndian, ftIdConstant, FBitPos), tag)) {
        FError = true;
        break;
      }
      bool m = false;
      if (!Call(Tag->OnSelect, tag, m)) {
        FError = true;
        break;
      }
      Match = m;
      FData->RestoreCursor(mi);
    }
    if (!Match) FData->NextField();
  }
  if (!Match) Resume = -1;
  return Match;
}

// A Structure field whose length field belongs to its own sub-structure (a
// descriptor that states its length after its tag): that field is read ahead
// at its static offset, as a tag is. Lead: the bits up to the end of it.
bool TDC::PeekOwnLength(const TFieldDef& F, int64_t P, const TBitRegion& B, std::string& Value, int64_t& Lead) {
  if (F.TypeCode != ftStructure || F.LengthFieldId == 0) return false;
  const int32_t back = FData->FFieldIndex;
  bool found = false;
  if (FData->LocateField(F.LengthFieldId) && FData->FField->StructId == F.SubStructId) {
    const TFieldDef* G = FData->FField;
    const int64_t offset = std::max<int64_t>(static_cast<int64_t>(G->ByteOffset) * 8 + G->BitOffset, 0);
    Value = B.ValueHex(P + offset, B.Available(P + offset, G->BitLength), true, G->TypeCode, FBitPos);
    Lead = offset + G->BitLength;
    found = true;
  }
  FData->RestoreCursor(back);
  return found;
}

int32_t TDC::GetVariableLength(const TFieldDef& F, int64_t P, const TBitRegion& B) {
  if (StartsWith(F.LengthMode, 'L')) {
    std::string own;
    int64_t lead = 0;
    const bool peeked = PeekOwnLength(F, P, B, own, lead);
    int32_t V = 0;
    if (!TryHexToInt(peeked ? (own.empty() ? std::string("FFFFFFFF") : own)
                            : LookupValue(F.LengthFieldIdText, "FFFFFFFF"),
                     V)) {
      FError = true;
      return -1;
    }
    int32_t width;
    if (FlagOn(F.LengthByCallback)) {
      int32_t bits = 0;
      width = (F.OnLength && Call(F.OnLength, V, bits)) ? bits : V;
    } else {
      width = platform::Wrap32(static_cast<int64_t>(V) * 8);
    }
    if (width < 0) return -1;
    return peeked ? platform::Wrap32(lead + width) : width;
  }
  if (StartsWith(F.LengthMode, 'T')) {
    const std::string hex = B.ValueHex(P, B.Available(P, B.End() - P + 1), true, F.TypeCode, FBitPos);
    const std::string& term = F.Terminator;
    for (size_t i = 0; 2 * i < hex.size(); ++i)
      if (hex.compare(2 * i, term.size(), term) == 0 && 2 * i + term.size() <= hex.size())
        return platform::Wrap32((static_cast<int64_t>(i) + static_cast<int64_t>(term.size() / 2)) * 8);
    return -1;
  }
  return 0;
}

int32_t TDC::GetRepeatCount(const TFieldDef& F) {
  int32_t V = 0;
  if (!TryHexToInt(LookupValue(F.RepeatFieldIdText, "1"), V)) {
    FError = true;
    return -1;
  }
  int32_t count = 0;
  if (F.OnRepeatCount && Call(F.OnRepeatCount, V, count)) return count < 0 ? -1 : count;
  return -1;
}

const TDC::TFieldInfo& TDC::FieldInfo(int32_t FieldIndex) {
  if (FInfoSet != FData->FCurrent) {
    FFieldInfos.clear();
    FFieldInfos.resize(FData->FCurrent ? FData->FCurrent->FieldDefs.size() : 0);
    FInfoSet = FData->FCurrent;
  }
  TFieldInfo& info = FFieldInfos.at(static_cast<size_t>(FieldIndex));
  if (!info.Ready) {
    const TFieldDef& F = *FData->FCurrent->FieldDefs[static_cast<size_t>(FieldIndex)];
    info.ElementName = SafeElementName(F.Name);
    const std::string Key =
        std::to_string(FDefinitionSetKey) + "_" + IdPart(F.StructIdText) + "_" + IdPart(F.FieldIdText);
    ParseAnnotation(Key, F.Annotation, info);
    info.Ready = true;
  }
  return info;
}

const std::string& TDC::BuildHelpAttributes(int32_t FieldIndex) {
  const TFieldInfo& info = FieldInfo(FieldIndex);
  for (const auto& [id, line] : info.HelpEntries)
    if (FHelpIds.insert(id).second) FHelpTexts.push_back(line);
  return info.HelpAttr;
}

// The help attributes of an annotation and the help entries they refer to,
// in order: "<text>" parts trimmed and with line breaks as "\n", "<link>"
// parts as they stand; tags are found whatever their case.
void TDC::ParseAnnotation(const std::string& Key, const std::string& Annotation, TFieldInfo& Info) {
  Info.HelpAttr.clear();
  Info.HelpEntries.clear();
  if (Annotation.empty()) return;
  std::string work = Annotation;
  std::string copy(work);
  for (char& c : copy) c = ToLower(c);
  int T = 0;
  int K = 0;
  while (!copy.empty()) {
    const size_t it = copy.find("<text>");
    const size_t il = copy.find("<link>");
    if (it == std::string::npos && il == std::string::npos) break;
    const bool text = it != std::string::npos && (il == std::string::npos || it < il);
    const std::string open = text ? "<text>" : "<link>";
    const std::string close = text ? "</text>" : "</link>";
    const size_t start = (text ? it : il) + open.size();
    work.erase(0, start);
    copy.erase(0, start);
    const size_t end = copy.find(close);
    if (end == std::string::npos) break;
    std::string Body = EscapeHelpText(work.substr(0, end));
    work.erase(0, end + close.size());
    copy.erase(0, end + close.size());
    if (text) {
      const size_t first = Body.find_first_not_of("\r\n");
      if (first == std::string::npos) Body.clear();
      else Body = Body.substr(first, Body.find_last_not_of("\r\n") - first + 1);
      Body = ReplaceAll(Body, "\r\n", "\\n");
    }
    for (char& c : Body)
      if (c == '"') c = '\'';
    const std::string Id = (text ? "t_" : "l_") + Key + "_" + std::to_string(text ? T : K);
    Info.HelpEntries.emplace_back(Id, "<" + Id + ">" + Body + "</" + Id + ">");
    Info.HelpAttr += (text ? " textid" + std::to_string(T) : " linkid" + std::to_string(K)) + "=\"" + Id + "\"";
    if (text) ++T;
    else ++K;
  }
}
