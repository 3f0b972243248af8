/*
 * Keeps every definition set the builder has made and a cursor over one of them. SelectDefinitions
 * makes a set current, building it on first use or refusing a key whose build failed before. Each
 * successful build gets sorted (key, table index) lookup lists, and each lookup falls back to a
 * linear scan when a set has none. The field cursor (FField, FFieldIndex, FBof, FEof) moves
 * between neighbouring table entries of one structure. So a structure's fields must stand next to
 * each other, starting at its first entry. Set values are read the same way, from FSetValueIndex
 * onward while SetId stays the same.
 */
#include "decoder/Data.h"

#include <algorithm>
#include <climits>
#include <ctime>

TData::TData() : TData(DefaultDefinitionBuilder()) {}

TData::TData(TDefinitionBuilder Builder)
    : FProtocolData(std::make_unique<TDPD>()), FBuilder(std::move(Builder)) {}

// Records are owned by their tables; the sets go before the TDPD they bind.
TData::~TData() {
  FIndexes.clear();
  FDefinitions.clear();
  FProtocolData.reset();
}

// Days since 1899-12-30 in local time, the fraction being the time of day.
double TData::NowAsDateTime() noexcept {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // If localtime_r fails, the local offset is unknown, so the UTC time is used.
  if (localtime_r(&now, &local) == nullptr) return 25569.0 + static_cast<double>(now) / 86400.0;
  // now counts seconds since the Unix epoch; tm_gmtoff shifts it to local time, and 25569 moves
  // the day count from that epoch to the 1899-12-30 base.
  const double seconds = static_cast<double>(now) + static_cast<double>(local.tm_gmtoff);
  return 25569.0 + seconds / 86400.0;
}

// Entries that are null are left out of every list. Sorting the pairs orders equal keys by index,
// so fields of struct 7 at indices 4 and 9 give (7,4),(7,9) and Find answers 4.
void TData::BuildIndex(const TDaDef& Def, TSetIndex& Index) {
  auto sorted = [](TKeyIndex& v) { std::sort(v.begin(), v.end()); };
  Index.FirstFieldOfStruct.reserve(Def.FieldDefs.size());
  Index.FieldById.reserve(Def.FieldDefs.size());
  for (size_t i = 0; i < Def.FieldDefs.size(); ++i) {
    const TFieldDef* f = Def.FieldDefs[i].get();
    if (f == nullptr) continue;
    Index.FirstFieldOfStruct.emplace_back(f->StructId, static_cast<int32_t>(i));
    Index.FieldById.emplace_back(f->FieldId, static_cast<int32_t>(i));
  }
  for (size_t i = 0; i < Def.StructDefs.size(); ++i)
    if (const TStructDef* s = Def.StructDefs[i].get()) Index.StructById.emplace_back(s->Id, static_cast<int32_t>(i));
  for (size_t i = 0; i < Def.SetValueDefs.size(); ++i)
    if (const TSetValueDef* v = Def.SetValueDefs[i].get()) Index.FirstValueOfSet.emplace_back(v->SetId, static_cast<int32_t>(i));
  sorted(Index.FirstFieldOfStruct);
  sorted(Index.FieldById);
  sorted(Index.StructById);
  sorted(Index.FirstValueOfSet);
}

int32_t TData::Find(const TKeyIndex& Index, int32_t Key) noexcept {
  // Pairing the key with INT32_MIN makes lower_bound land on the first pair of that key, whatever
  // its index. A missing key answers -1.
  auto it = std::lower_bound(Index.begin(), Index.end(), std::make_pair(Key, INT32_MIN));
  return (it != Index.end() && it->first == Key) ? it->second : -1;
}

const TData::TSetIndex* TData::CurrentIndex() const noexcept {
  if (FCurrent == nullptr) return nullptr;
  // Only sets whose build succeeded have an index, so a null answer sends callers to the linear
  // scan.
  auto it = FIndexes.find(FCurrent);
  return it == FIndexes.end() ? nullptr : it->second.get();
}

bool TData::SelectDefinitions(int32_t Key) noexcept {
  // A set already loaded becomes current again and gets a new LastUsed stamp without being
  // rebuilt.
  for (auto& def : FDefinitions) {
    if (def && def->Id == Key) {
      FCurrent = def.get();
      FCurrent->LastUsed = NowAsDateTime();
      // OnSelected pairs an object with a member function and is called only when it tests true.
      if (FCurrent->OnSelected) (FCurrent->OnSelected.Obj->*FCurrent->OnSelected.Method)();
      return true;
    }
  }
  // A key whose build failed once is refused here without calling the builder again, and the
  // cursor is cleared.
  if (std::find(FFailedKeys.begin(), FFailedKeys.end(), Key) != FFailedKeys.end()) {
    FCurrent = nullptr;
    FField = nullptr;
    return false;
  }
  const bool loaded = LoadDefinitions(Key);
  if (loaded && FCurrent != nullptr && FCurrent->OnSelected)
    (FCurrent->OnSelected.Obj->*FCurrent->OnSelected.Method)();
  return loaded;
}

bool TData::LoadDefinitions(int32_t Key) noexcept {
  bool built = false;
  try {
    auto def = std::make_unique<TDaDef>();
    def->Id = Key;
    // Keeps at most 10 characters of the decimal key, so "-2147483648" becomes "-214748364".
    def->IdText = std::to_string(Key).substr(0, 10);
    def->LastUsed = NowAsDateTime();
    // The set is appended and made current before the builder runs, so a failure below must take
    // it off again.
    FDefinitions.push_back(std::move(def));
    FCurrent = FDefinitions.back().get();
    FField = nullptr;
    // An empty builder counts as a failed build. An exception from allocation, the builder or
    // BuildIndex is caught below and also counts as one.
    built = FBuilder && FBuilder(FProtocolData.get(), FCurrent);
    if (built) {
      auto index = std::make_unique<TSetIndex>();
      BuildIndex(*FCurrent, *index);
      FIndexes[FCurrent] = std::move(index);
    }
  } catch (...) {
    built = false;
  }
  if (!built) {
    // Never used half-built: drop the set, and never try this key again.
    if (!FDefinitions.empty() && FDefinitions.back().get() == FCurrent) {
      FIndexes.erase(FCurrent);
      FDefinitions.pop_back();
    }
    FCurrent = nullptr;
    FField = nullptr;
    FFieldIndex = 0;
    FSetValueIndex = 0;
    // Recording the key may throw. That is swallowed to keep noexcept, and the key is then simply
    // tried again on the next selection.
    try {
      FFailedKeys.push_back(Key);
    } catch (...) {
    }
  }
  return built;
}

std::string TData::GetStructName(int32_t StructId) const {
  if (FCurrent == nullptr) return {};
  if (const TSetIndex* index = CurrentIndex()) {
    const int32_t i = Find(index->StructById, StructId);
    return i < 0 ? std::string() : FCurrent->StructDefs[static_cast<size_t>(i)]->Name;
  }
  for (const auto& s : FCurrent->StructDefs)
    if (s && s->Id == StructId) return s->Name;
  return {};
}

std::string TData::GetStructByteOrder(int32_t StructId) const {
  if (FCurrent == nullptr) return {};
  if (const TSetIndex* index = CurrentIndex()) {
    const int32_t i = Find(index->StructById, StructId);
    return i < 0 ? std::string() : FCurrent->StructDefs[static_cast<size_t>(i)]->BitOrder;
  }
  for (const auto& s : FCurrent->StructDefs)
    if (s && s->Id == StructId) return s->BitOrder;
  return {};
}

// Moves the shared cursor as it searches and leaves it on the match, or at Eof. The answer is 0
// when the structure has no field of that type.
int32_t TData::FindIdConstantField(int32_t StructId) noexcept {
  FirstField(StructId);
  while (!FEof) {
    if (FField->TypeName == "ID Constant") return FField->FieldId;
    NextField();
  }
  return 0;
}

bool TData::LocateField(int32_t FieldId) noexcept {
  if (FCurrent == nullptr) return false;
  int32_t found = -1;
  if (const TSetIndex* index = CurrentIndex()) {
    found = Find(index->FieldById, FieldId);
  } else {
    for (size_t i = 0; i < FCurrent->FieldDefs.size(); ++i)
      if (FCurrent->FieldDefs[i] && FCurrent->FieldDefs[i]->FieldId == FieldId) {
        found = static_cast<int32_t>(i);
        break;
      }
  }
  if (found < 0) return false;
  FFieldIndex = found;
  FField = FCurrent->FieldDefs[found].get();
  FBof = false;
  FEof = false;
  return true;
}

void TData::RestoreCursor(int32_t FieldIndex) noexcept {
  // An index out of range, or one naming a null entry, leaves the cursor as it was.
  if (FCurrent == nullptr || FieldIndex < 0 || static_cast<size_t>(FieldIndex) >= FCurrent->FieldDefs.size() ||
      !FCurrent->FieldDefs[FieldIndex])
    return;
  FFieldIndex = FieldIndex;
  FField = FCurrent->FieldDefs[FieldIndex].get();
  FBof = false;
  FEof = false;
}

bool TData::FirstField(int32_t StructId) noexcept {
  // Both flags are set first, so a structure with no fields leaves the cursor at Bof and Eof
  // together.
  FEof = true;
  FBof = true;
  if (FCurrent == nullptr) return false;
  int32_t found = -1;
  if (const TSetIndex* index = CurrentIndex()) {
    found = Find(index->FirstFieldOfStruct, StructId);
  } else {
    for (size_t i = 0; i < FCurrent->FieldDefs.size(); ++i)
      if (FCurrent->FieldDefs[i] && FCurrent->FieldDefs[i]->StructId == StructId) {
        found = static_cast<int32_t>(i);
        break;
      }
  }
  if (found < 0) return false;
  FFieldIndex = found;
  FField = FCurrent->FieldDefs[found].get();
  FEof = false;
  FBof = false;
  return true;
}

bool TData::NextField() noexcept {
  if (FCurrent != nullptr && FField != nullptr) {
    const size_t next = static_cast<size_t>(FFieldIndex) + 1;
    // The walk stops at the table's end, at a null entry, or at an entry of another structure. On
    // a stop FField keeps its last field and only Eof is set.
    if (next < FCurrent->FieldDefs.size() && FCurrent->FieldDefs[next] &&
        FCurrent->FieldDefs[next]->StructId == FField->StructId) {
      FFieldIndex = static_cast<int32_t>(next);
      FField = FCurrent->FieldDefs[next].get();
      return true;
    }
  }
  FBof = false;
  FEof = true;
  return false;
}

bool TData::PriorField() noexcept {
  if (FCurrent != nullptr && FField != nullptr && FFieldIndex > 0) {
    const size_t prior = static_cast<size_t>(FFieldIndex) - 1;
    // This mirrors NextField backwards. Stopping sets Bof and clears Eof.
    if (prior < FCurrent->FieldDefs.size() && FCurrent->FieldDefs[prior] &&
        FCurrent->FieldDefs[prior]->StructId == FField->StructId) {
      FFieldIndex = static_cast<int32_t>(prior);
      FField = FCurrent->FieldDefs[prior].get();
      return true;
    }
  }
  FEof = false;
  FBof = true;
  return false;
}

bool TData::LocateSet(int32_t SetId) noexcept {
  if (FCurrent == nullptr) return false;
  if (const TSetIndex* index = CurrentIndex()) {
    const int32_t i = Find(index->FirstValueOfSet, SetId);
    // Only the start of the set's run is recorded. A miss leaves FSetValueIndex unchanged.
    if (i < 0) return false;
    FSetValueIndex = i;
    return true;
  }
  for (size_t i = 0; i < FCurrent->SetValueDefs.size(); ++i)
    if (FCurrent->SetValueDefs[i] && FCurrent->SetValueDefs[i]->SetId == SetId) {
      FSetValueIndex = static_cast<int32_t>(i);
      return true;
    }
  return false;
}

std::string TData::GetSetValueName(int32_t Value) const {
  if (FCurrent == nullptr || FSetValueIndex < 0) return {};
  const auto& values = FCurrent->SetValueDefs;
  size_t i = static_cast<size_t>(FSetValueIndex);
  if (i >= values.size() || !values[i]) return {};
  const int32_t setId = values[i]->SetId;
  // Scans the run of entries with the same SetId, so the first entry holding Value wins. No match
  // answers an empty string.
  for (; i < values.size() && values[i] && values[i]->SetId == setId; ++i)
    if (values[i]->Value == Value) return values[i]->Text;
  return {};
}
