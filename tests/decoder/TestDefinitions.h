// Small definition sets built by hand for the decoder tests: structures and
// fields are added in decode order, and every derived field (id texts, type
// name, position, static offsets) is filled as the builder of set 1 fills it.
#pragma once

#include <functional>
#include <string>

#include "decoder/CacheDatadefs.h"
#include "decoder/Data.h"
#include "protocol/ProtocolData.h"

namespace testdefs {

// An id of 0 stands for none and gets empty text, so unused references (sub-structure, length,
// select, set) stay blank; any other id gets its decimal digits, e.g. 12 gives "12".
inline std::string IdText(int32_t id) { return id == 0 ? std::string() : std::to_string(id); }

// Appends to the definition set it is given. Struct makes a structure current and restarts its
// field numbering, so every Field call must follow the Struct call of its structure, and fields
// must come in decode order for their offsets to add up.
class TSetWriter {
 public:
  // Marks the set as id 1 and routes its text, selection and accept events to the protocol's
  // handlers; P and D are not owned and must outlive the writer.
  TSetWriter(TDPD* Protocol, TDaDef* Def) : P(Protocol), D(Def) {
    D->Id = 1;
    D->IdText = "1";
    D->OnGetProtocolText = {P, &TDPD::GetProtocolText};
    D->OnSelected = {P, &TDPD::DefinitionsSelected};
    D->OnAccept = {P, &TDPD::DefinitionsAccepted};
    D->LastUsed = 50000.0;
  }

  // Makes Id the structure that later Field calls belong to and sets the bit count and field
  // position back to zero; the returned reference is to the object the unique_ptr holds, so later
  // push_backs do not move it.
  TStructDef& Struct(int32_t Id, const std::string& Name, const std::string& BitOrder = "B") {
    auto s = std::make_unique<TStructDef>();
    s->Id = Id;
    s->IdText = IdText(Id);
    s->Kind = "R";
    s->Name = Name;
    s->BitOrder = BitOrder;
    D->StructDefs.push_back(std::move(s));
    Current = Id;
    RunningBits = 0;
    Position = 0;
    return *D->StructDefs.back();
  }

  // A field of the current structure; fixed width Bits (0 for none).
  TFieldDef& Field(int32_t FieldId, const std::string& Name, uint8_t TypeCode, int32_t Bits) {
    auto f = std::make_unique<TFieldDef>();
    f->StructId = Current;
    f->StructIdText = IdText(Current);
    f->FieldId = FieldId;
    f->FieldIdText = IdText(FieldId);
    f->Name = Name;
    f->BitLength = Bits;
    // Positions count from 1 within each structure.
    f->Position = ++Position;
    f->TypeCode = TypeCode;
    f->TypeName = FieldTypeNames[TypeCode];
    // The offsets come from the widths of the fields added before this one: after fields of 4 and
    // 7 bits RunningBits is 11, giving byte 1, bit 3. A field of 0 bits adds nothing, so the field
    // after it gets the same offset.
    f->ByteOffset = RunningBits / 8;
    f->BitOffset = RunningBits % 8;
    f->Selective = "N";
    f->Interpreted = "N";
    f->Repeated = "N";
    f->HideRaw = "N";
    f->Hidden = "N";
    f->SubBitOrder = "B";
    f->ValueOrder = "B";
    RunningBits += Bits;
    D->FieldDefs.push_back(std::move(f));
    return *D->FieldDefs.back();
  }

  // Bits defaults to 0, so a sub-structure field does not move the offsets of the fields after it.
  TFieldDef& Sub(int32_t FieldId, const std::string& Name, int32_t SubStructId, int32_t Bits = 0) {
    TFieldDef& f = Field(FieldId, Name, ftStructure, Bits);
    f.SubStructId = SubStructId;
    f.SubStructIdText = IdText(SubStructId);
    return f;
  }

  // The length is read from field LengthFieldId and turned into a size by the protocol's Method.
  void Length(TFieldDef& f, int32_t LengthFieldId, TFieldLengthEvent Method) {
    f.LengthMode = "L";
    f.LengthFieldId = LengthFieldId;
    f.LengthFieldIdText = IdText(LengthFieldId);
    f.LengthByCallback = "Y";
    f.OnLength = {P, Method};
  }
  // A length that counts bytes, without a converter.
  void ByteLength(TFieldDef& f, int32_t LengthFieldId) {
    f.LengthMode = "L";
    f.LengthFieldId = LengthFieldId;
    f.LengthFieldIdText = IdText(LengthFieldId);
  }
  // A null Method leaves OnSelect as it was and only sets the select field.
  void Present(TFieldDef& f, int32_t SelectFieldId, TFieldSelectEvent Method) {
    f.Selective = "Y";
    f.SelectFieldId = SelectFieldId;
    f.SelectFieldIdText = IdText(SelectFieldId);
    if (Method) f.OnSelect = {P, Method};
  }
  // Alternative only marks the field selective with no select field; TagTest only sets the
  // callback and leaves Selective as it is.
  void Alternative(TFieldDef& f) { f.Selective = "Y"; }
  void TagTest(TFieldDef& f, TFieldSelectEvent Method) { f.OnSelect = {P, Method}; }
  // A null Method leaves OnRepeatCount as it was.
  void Repeat(TFieldDef& f, int32_t CountFieldId, TFieldRepeatCountEvent Method) {
    f.Repeated = "Y";
    f.RepeatFieldId = CountFieldId;
    f.RepeatFieldIdText = IdText(CountFieldId);
    if (Method) f.OnRepeatCount = {P, Method};
  }
  void Interpret(TFieldDef& f, TFieldTextEvent Method) {
    f.Interpreted = "Y";
    f.OnInterpret = {P, Method};
  }
  void SetOf(TFieldDef& f, int32_t SetId) {
    f.SetId = SetId;
    f.SetIdText = IdText(SetId);
  }
  // Set values do not depend on the current structure. ValueText is always the decimal value, so 0
  // gives "0", unlike IdText.
  void SetValue(int32_t SetId, int32_t Value, const std::string& Text) {
    auto v = std::make_unique<TSetValueDef>();
    v->SetId = SetId;
    v->SetIdText = IdText(SetId);
    v->Value = Value;
    v->ValueText = std::to_string(Value);
    v->Text = Text;
    D->SetValueDefs.push_back(std::move(v));
  }

  TDPD* P;
  TDaDef* D;

 private:
  // The structure last started; 0 before any Struct call, so a Field called first gets StructId 0
  // and an empty id text.
  int32_t Current = 0;
  int32_t RunningBits = 0;
  int32_t Position = 0;
};

// Wraps a set-writing function as a holder's builder.
inline TDefinitionBuilder Builder(std::function<void(TSetWriter&)> Write) {
  // Write is copied into the lambda. Each call builds a new writer, so the bit count and position
  // start at zero every time, and the result is always true.
  return [Write](TDPD* Protocol, TDaDef* Def) {
    TSetWriter w(Protocol, Def);
    Write(w);
    return true;
  };
}

}  // namespace testdefs
