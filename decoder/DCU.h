// TDC: the table-driven section decoder. Turns one section, given as hex
// text, into the decoded-section document by walking a definition set from a
// root structure and asking the TDPD callbacks for widths, presence, repeat
// counts and display texts.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "decoder/CacheDatadefs.h"
#include "decoder/Data.h"

// Indexed by the decoder's bit order: 0 least significant bit first, 1 most
// significant bit first, 2 refused.
inline constexpr const char* BitOrderLetters[3] = {"O", "B", "?"};

// Raised by TDC::HexToInt on text that is not a 32-bit hex number.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TDC {
 public:
  // Selects (and so builds) the definition set; reports no failure.
  TDC(int32_t DefinitionSetKey, int32_t RootStructId);
  TDC(int32_t DefinitionSetKey, int32_t RootStructId, TDefinitionBuilder Builder);
  virtual ~TDC();
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // Decodes FInputHex into FOutputXml; never throws; sets FError on failure.
  void Decode() noexcept;

  std::string FInputHex;
  std::string FOutputXml;
  bool FError = false;

  // The holder, for tests and tools that look at the loaded definitions.
  TData& Data() noexcept { return *FData; }

  // Bit, hex and text conversions. A bit string holds "0" and "1", eight per
  // byte; bit order 1 takes a byte's bits from bit 7 down, order 0 from bit 0 up.
  static std::string ByteToHex(uint8_t B);
  static int32_t HexToInt(const std::string& S);  // throws EConvertError
  static bool TryHexToInt(const std::string& S, int32_t& Value) noexcept;
  static std::string ZeroHex(int32_t ByteCount);
  static std::string FilterHexDigits(const std::string& S);
  static std::string HexToBits(const std::string& Hex, int BitOrder);
  static uint32_t BitsToInt(const std::string& Bits, int BitOrder);
  static std::string BitsToHex(const std::string& Bits, bool FieldBigEndian, uint8_t TypeCode, int BitOrder,
                               int64_t AbsBitPos);
  static std::string RegroupBitsLsb(const std::string& Bits, int32_t n, int32_t d);
  static std::string RegroupBitsMsb(const std::string& Bits, int32_t n, int32_t d);
  static std::string EscapeXml(const std::string& S);
  static std::string EscapeHelpText(const std::string& S);
  static std::string MakeElementName(const std::string& S);
  // The input text as it may stand in the input-data part: clean hex and
  // line breaks unchanged, anything that could break the document escaped.
  static std::string EscapeInputText(const std::string& S);

 private:
  // The bytes of one bit context and the order in which their bits are read.
  struct TBitContext {
    const uint8_t* Bytes = nullptr;
    int64_t BitCount = 0;
    int Order = 1;
  };
  // The bits a structure walk may read: positions 1..End of its context. Every
  // bit the walk reads goes through here, so no read leaves the region.
  class TBitRegion {
   public:
    TBitRegion(const TBitContext& Context, int64_t End) noexcept;
    int64_t End() const noexcept { return FEnd; }
    const TBitContext& Context() const noexcept { return *FContext; }
    // Number of bits available from P for a request of W bits.
    int64_t Available(int64_t P, int64_t W) const noexcept;
    int Bit(int64_t Pos) const noexcept;
    // N bits from P (already clamped) as a "0"/"1" string.
    std::string Bits(int64_t P, int64_t N) const;
    // The value hex text of N bits from P, as TDC::BitsToHex gives it.
    std::string ValueHex(int64_t P, int64_t N, bool FieldBigEndian, uint8_t TypeCode, int64_t AbsBitPos) const;
    // A sub-region of at most W bits from P, never past this region's end.
    TBitRegion Bounded(int64_t P, int64_t W) const noexcept;

   private:
    const TBitContext* FContext;
    int64_t FEnd;
  };

  // What a field always yields the same way, made once per field of the set:
  // its element name and its help attributes with their entries.
  struct TFieldInfo {
    bool Ready = false;
    std::string ElementName;
    std::string HelpAttr;
    std::vector<std::pair<std::string, std::string>> HelpEntries;  // id, line
  };
  const TFieldInfo& FieldInfo(int32_t FieldIndex);

  // Where one structure walk stands: its bit position P, the bits it took,
  // the table index of the first tested member of a running alternative
  // chain (-1 none) and the entries left of a repeated leaf field.
  struct TWalk {
    int64_t P = 1;
    int64_t Consumed = 0;
    int32_t Resume = -1;
    int32_t Remaining = 0;
  };

  int RootBitOrder() const;
  void DecodeContext(const std::string& Name, bool Suppress, const TBitContext& Context, int32_t ParentIndex);
  // One element and its fields; answers the bits it took. ElementName is
  // already sanitised.
  int64_t DecodeStruct(int32_t StructId, const std::string& ElementName, const std::string& Attr, int64_t StartBit,
                       bool Suppress, int32_t ParentIndex, const TBitRegion& B);
  // The steps of a structure walk, in the order a field meets them.
  std::string ElementDisplayText(int32_t ParentIndex);
  void WalkFields(int32_t StructId, bool Suppress, const TBitRegion& B, TWalk& Walk);
  void DecodeField(const TFieldDef& F, int32_t fi, bool Suppress, const TBitRegion& B, TWalk& Walk);
  void DecodeSubContext(const TFieldDef& F, int32_t fi, bool LengthRule, bool Suppress, const TBitRegion& B,
                        TWalk& Walk);
  void DecodeRepeatedStruct(const TFieldDef& F, int32_t fi, int32_t W, bool Suppress, const TBitRegion& B,
                            TWalk& Walk);
  int64_t DecodeStructEntry(const TFieldDef& F, int32_t fi, int32_t W, bool Suppress, const TBitRegion& B, int64_t P);
  void DecodeLeafField(const TFieldDef& F, int32_t fi, int32_t W, bool Suppress, const TBitRegion& B, TWalk& Walk);
  bool LeafDisplayText(const TFieldDef& F, const std::string& Value, std::string& Dr);
  void StepToNextField(const TFieldDef& F, int64_t PBefore, TWalk& Walk);
  bool SelectAlternative(int32_t& Resume, int32_t StructId, int64_t P, const TBitRegion& B);
  int32_t GetVariableLength(const TFieldDef& F, int64_t P, const TBitRegion& B);
  bool PeekOwnLength(const TFieldDef& F, int64_t P, const TBitRegion& B, std::string& Value, int64_t& Lead);
  int32_t GetRepeatCount(const TFieldDef& F);
  // The help attributes of the field at FieldIndex; adds its help entries.
  const std::string& BuildHelpAttributes(int32_t FieldIndex);
  static void ParseAnnotation(const std::string& Key, const std::string& Annotation, TFieldInfo& Info);

  void StoreValue(const std::string& FieldIdText, const std::string& Value);
  std::string LookupValue(const std::string& FieldIdText, const char* Default) const;
  bool CursorIn(int32_t StructId) const noexcept;
  bool Spend() noexcept;
  // Appends one line of the document, made of Parts, and its CR LF.
  template <typename... T>
  void Line(const T&... Parts) {
    (FOutput.append(Parts), ...);
    FOutput.append("\r\n");
  }
  std::string EmptyDocument() const;
  void Clear() noexcept;

  std::unique_ptr<TData> FData;
  int32_t FDefinitionSetKey = 0;
  int32_t FRootStructId = 0;

  // Per decode.
  std::vector<uint8_t> FSection;
  std::string FOutput;  // lines, each followed by CR LF
  std::vector<std::string> FHelpTexts;
  std::unordered_set<std::string> FHelpIds;
  std::unordered_map<std::string, std::string> FFieldValues;  // by upper-cased FieldIdText
  bool FFieldBigEndian = true;
  int64_t FBitPos = 1;
  int FBitOrder = 1;
  int32_t FDepth = 0;
  int64_t FBudget = 0;
  const TDaDef* FInfoSet = nullptr;
  std::vector<TFieldInfo> FFieldInfos;  // by index in the field table
};
