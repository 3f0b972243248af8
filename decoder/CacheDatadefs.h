// Records of a protocol definition set: structures, fields, value sets and
// their values. The builder fills them once; the decoder only reads them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDPD;

// Callback slots are member functions of the one TDPD of the holder.
// Interpreter: Value is the field's upper-case hex text, Text the display text.
using TFieldTextEvent = bool (TDPD::*)(const std::string& Value, std::string& Text) noexcept;
using TFieldLengthEvent = bool (TDPD::*)(int32_t Value, int32_t& Bits) noexcept;
using TFieldSelectEvent = bool (TDPD::*)(int32_t Value, bool& Match) noexcept;
using TFieldRepeatCountEvent = bool (TDPD::*)(int32_t Value, int32_t& Count) noexcept;
using TDefinitionTextEvent = bool (TDPD::*)(std::string& S) noexcept;
using TDefinitionSetEvent = bool (TDPD::*)() noexcept;

// A method pointer together with the object it is bound to; empty when Obj
// or Method is null.
template <typename M>
struct TBoundEvent {
  TDPD* Obj = nullptr;
  M Method = nullptr;
  explicit operator bool() const noexcept { return Obj != nullptr && Method != nullptr; }
};

enum TFieldTypeCode : uint8_t {
  ftBoolean = 0,
  ftInteger = 1,
  ftBinary = 2,
  ftSet = 3,
  ftPowerset = 4,
  ftStructure = 5,
  ftIdConstant = 6,
  ftByteAlign = 7,
};

inline constexpr const char* FieldTypeNames[8] = {
    "Boolean", "Integer", "Binary", "Set", "Powerset", "Structure", "ID Constant", "Byte Align"};

struct TStructDef {
  int32_t Id = 0;
  std::string IdText;
  std::string Kind;  // "M" message root, "R" any other structure
  std::string Name;  // at most 60 characters
  std::string BitOrder;
};

struct TFieldDef {
  int32_t StructId = 0;
  std::string StructIdText;
  int32_t FieldId = 0;
  std::string FieldIdText;
  std::string Name;  // at most 60 characters
  int32_t BitLength = 0;
  int32_t Position = 0;
  std::string TypeName;
  uint8_t TypeCode = 0;
  int32_t ByteOffset = 0;
  int32_t BitOffset = 0;
  std::string LengthMode;  // "" fixed, "L" from a field, "T" terminated
  int32_t LengthFieldId = 0;
  std::string LengthFieldIdText;
  std::string LengthByCallback;
  TBoundEvent<TFieldLengthEvent> OnLength;
  std::string Terminator;
  int32_t SetId = 0;
  std::string SetIdText;
  int32_t SubStructId = 0;
  std::string SubStructIdText;
  std::string Selective;
  int32_t SelectFieldId = 0;
  std::string SelectFieldIdText;
  TBoundEvent<TFieldSelectEvent> OnSelect;
  std::string Interpreted;
  TBoundEvent<TFieldTextEvent> OnInterpret;
  std::string Annotation;
  std::string Repeated;
  int32_t RepeatFieldId = 0;
  std::string RepeatFieldIdText;
  TBoundEvent<TFieldRepeatCountEvent> OnRepeatCount;
  std::string HideRaw;
  std::string Hidden;
  std::string SubBitOrder;
  std::string ValueOrder;
};

struct TSetDef {
  int32_t Id = 0;
  std::string IdText;
  std::string Name;
};

struct TSetValueDef {
  int32_t SetId = 0;
  std::string SetIdText;
  int32_t Value = 0;  // for a Powerset field the bit number, 0 = least significant
  std::string ValueText;
  std::string Text;
};

using TStructDefs = std::vector<std::unique_ptr<TStructDef>>;
using TFieldDefs = std::vector<std::unique_ptr<TFieldDef>>;
using TSetDefs = std::vector<std::unique_ptr<TSetDef>>;
using TSetValueDefs = std::vector<std::unique_ptr<TSetValueDef>>;

struct TDaDef {
  int32_t Id = 0;
  std::string IdText;
  TBoundEvent<TDefinitionTextEvent> OnGetProtocolText;
  TBoundEvent<TDefinitionSetEvent> OnSelected;
  TBoundEvent<TDefinitionSetEvent> OnAccept;
  double LastUsed = 0.0;  // days since 1899-12-30
  TStructDefs StructDefs;
  TFieldDefs FieldDefs;
  TSetDefs SetDefs;
  TSetValueDefs SetValueDefs;
};

using TDaDefs = std::vector<std::unique_ptr<TDaDef>>;

// "Y" switches a flag on; "N" and "" both mean off.
inline bool FlagOn(const std::string& flag) noexcept { return flag == "Y"; }
