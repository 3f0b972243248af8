// Builders of definition set 1: turn the rows, data kept by hand, into
// records. A row carries what differs from field to field; everything the set
// states for all fields alike is filled in here.
#include "protocol/definitions/BuildDaDef.h"

#include <cstddef>
#include <string>

#include "protocol/ProtocolData.h"
#include "protocol/definitions/DefinitionRows.h"

namespace {

// Entries 0..999 come from BuildDaDef, 1000..1512 from BuildDaDefPart2.
constexpr size_t kFirstFieldOfPart2 = 1000;

// Decimal text of an id; an id of 0 means none and has the empty text.
std::string IdText(int32_t Id) { return Id == 0 ? std::string() : std::to_string(Id); }

const char* Flag(bool On) noexcept { return On ? "Y" : "N"; }

template <typename M>
TBoundEvent<M> Bind(TDPD* Protocol, M Method) noexcept {
  TBoundEvent<M> Event;
  if (Method != nullptr) Event = {Protocol, Method};
  return Event;
}

size_t FieldRowCount() noexcept {
  size_t Count = 0;
  for (TFieldRowGroup Group : FieldRowGroups()) Count += Group().size();
  return Count;
}

std::unique_ptr<TFieldDef> MakeField(TDPD* Protocol, const TFieldRow& Row, int32_t Position, int32_t OffsetBits) {
  auto F = std::make_unique<TFieldDef>();
  F->StructId = Row.Struct;
  F->StructIdText = IdText(Row.Struct);
  F->FieldId = Row.Id;
  F->FieldIdText = IdText(Row.Id);
  F->Name = Row.Name;
  F->BitLength = Row.Bits;
  F->Position = Position;
  F->TypeName = FieldTypeNames[Row.Type];
  F->TypeCode = Row.Type;
  F->ByteOffset = OffsetBits / 8;
  F->BitOffset = OffsetBits % 8;
  if (Row.LengthField != 0) {
    F->LengthMode = "L";
    F->LengthFieldId = Row.LengthField;
    F->LengthFieldIdText = IdText(Row.LengthField);
    // Without a converter the length field counts bytes.
    F->LengthByCallback = Flag(Row.Length != nullptr);
    F->OnLength = Bind(Protocol, Row.Length);
  }
  F->SetId = Row.Set;
  F->SetIdText = IdText(Row.Set);
  F->SubStructId = Row.Sub;
  F->SubStructIdText = IdText(Row.Sub);
  F->Selective = Flag(Row.Alternative || Row.SelectField != 0);
  F->SelectFieldId = Row.SelectField;
  F->SelectFieldIdText = IdText(Row.SelectField);
  F->OnSelect = Bind(Protocol, Row.Select);
  F->Interpreted = Flag(Row.Interpret != nullptr);
  F->OnInterpret = Bind(Protocol, Row.Interpret);
  if (Row.Help != nullptr) F->Annotation = Row.Help;
  F->Repeated = Flag(Row.Repeat != nullptr);
  F->RepeatFieldId = Row.RepeatField;
  F->RepeatFieldIdText = IdText(Row.RepeatField);
  F->OnRepeatCount = Bind(Protocol, Row.Repeat);
  F->HideRaw = Flag(Row.HideRaw);
  F->Hidden = "N";
  F->SubBitOrder = "B";
  F->ValueOrder = "B";
  return F;
}

// Fills FieldDefs[First..Last) from the rows. Position and static offset run
// over each structure's rows, so the walk starts at the first row.
void BuildFields(TDPD* Protocol, TDaDef* Def, size_t First, size_t Last) {
  size_t Index = 0;
  int32_t Struct = 0;
  int32_t Position = 0;
  int32_t OffsetBits = 0;
  for (TFieldRowGroup Group : FieldRowGroups()) {
    for (const TFieldRow& Row : Group()) {
      if (Row.Struct != Struct) {
        Struct = Row.Struct;
        Position = 0;
        OffsetBits = 0;
      }
      ++Position;
      if (Index >= First && Index < Last) Def->FieldDefs[Index] = MakeField(Protocol, Row, Position, OffsetBits);
      OffsetBits += Row.Bits;
      ++Index;
    }
  }
}

}  // namespace

bool BuildDaDef(TDPD* Protocol, TDaDef* Def) noexcept {
  if (Protocol == nullptr || Def == nullptr) return false;
  try {
    Def->Id = 1;
    Def->IdText = "1";
    Def->OnGetProtocolText = {Protocol, &TDPD::GetProtocolText};
    Def->OnSelected = {Protocol, &TDPD::DefinitionsSelected};
    Def->OnAccept = {Protocol, &TDPD::DefinitionsAccepted};
    Def->LastUsed = 50000.0;

    const auto Structures = StructureRows();
    Def->StructDefs.clear();
    Def->StructDefs.resize(Structures.size());
    for (size_t k = 0; k < Structures.size(); ++k) {
      auto S = std::make_unique<TStructDef>();
      S->Id = Structures[k].Id;
      S->IdText = IdText(Structures[k].Id);
      S->Kind = std::string(1, Structures[k].Kind);
      S->Name = Structures[k].Name;
      S->BitOrder = "B";
      Def->StructDefs[k] = std::move(S);
    }

    Def->FieldDefs.clear();
    Def->FieldDefs.resize(FieldRowCount());
    BuildFields(Protocol, Def, 0, kFirstFieldOfPart2);
  } catch (...) {
    return false;
  }
  return BuildDaDefPart2(Protocol, Def);
}

bool BuildDaDefPart2(TDPD* Protocol, TDaDef* Def) noexcept {
  if (Protocol == nullptr || Def == nullptr) return false;
  try {
    const size_t FieldCount = FieldRowCount();
    // The first part sizes the field table; without it there is nowhere to store.
    if (Def->FieldDefs.size() < FieldCount) return false;
    BuildFields(Protocol, Def, kFirstFieldOfPart2, FieldCount);

    const auto Sets = SetRows();
    Def->SetDefs.clear();
    Def->SetDefs.resize(Sets.size());
    for (size_t k = 0; k < Sets.size(); ++k) {
      auto S = std::make_unique<TSetDef>();
      S->Id = Sets[k].Id;
      S->IdText = IdText(Sets[k].Id);
      S->Name = Sets[k].Name;
      Def->SetDefs[k] = std::move(S);
    }

    const auto Values = SetValueRows();
    Def->SetValueDefs.clear();
    Def->SetValueDefs.resize(Values.size());
    for (size_t k = 0; k < Values.size(); ++k) {
      auto V = std::make_unique<TSetValueDef>();
      V->SetId = Values[k].Set;
      V->SetIdText = IdText(Values[k].Set);
      V->Value = Values[k].Value;
      V->ValueText = std::to_string(Values[k].Value);
      V->Text = Values[k].Text;
      Def->SetValueDefs[k] = std::move(V);
    }
  } catch (...) {
    return false;
  }
  return true;
}
