// TData: the definition holder. Owns the callback object and every definition
// set it has loaded, builds a set the first time it is selected, and offers
// the decoder a cursor over the fields of one structure at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decoder/CacheDatadefs.h"
#include "protocol/ProtocolData.h"

// Fills a freshly allocated, zero-filled set; answers False when it failed.
using TDefinitionBuilder = std::function<bool(TDPD* Protocol, TDaDef* Def)>;

// The builder of the built-in definition set 1. The decoder only declares
// it and protocol/definitions/DefaultDefinitions.cpp defines it: the decoder
// includes no definition file, and a program without the definitions fails
// to link instead of silently decoding nothing.
TDefinitionBuilder DefaultDefinitionBuilder();

class TData {
 public:
  // Builder defaults to DefaultDefinitionBuilder (definition set 1); tests
  // pass their own.
  TData();
  explicit TData(TDefinitionBuilder Builder);
  virtual ~TData();
  TData(const TData&) = delete;
  TData& operator=(const TData&) = delete;

  bool SelectDefinitions(int32_t Key) noexcept;
  // Appends a new set and has the builder fill it. A set whose build failed
  // is dropped whole and the key is remembered as failed, so it is never used
  // half-built and never rebuilt; the result is then False.
  bool LoadDefinitions(int32_t Key) noexcept;

  std::string GetStructName(int32_t StructId) const;
  std::string GetStructByteOrder(int32_t StructId) const;
  int32_t FindIdConstantField(int32_t StructId) noexcept;
  bool LocateField(int32_t FieldId) noexcept;
  bool FirstField(int32_t StructId) noexcept;
  bool NextField() noexcept;
  bool PriorField() noexcept;
  bool LocateSet(int32_t SetId) noexcept;
  std::string GetSetValueName(int32_t Value) const;

  // Puts the cursor back on the entry it stood on (by table index), so that
  // a descent returns to its own field even where field ids repeat.
  void RestoreCursor(int32_t FieldIndex) noexcept;

  std::unique_ptr<TDPD> FProtocolData;
  TDaDefs FDefinitions;
  TDaDef* FCurrent = nullptr;
  TFieldDef* FField = nullptr;
  int32_t FFieldIndex = 0;
  int32_t FSetValueIndex = 0;
  bool FEof = false;
  bool FBof = false;

 private:
  // First-match lookups of one set, built once after its build; the tables
  // are never changed afterwards. Each is a list of (key, table index)
  // sorted by key and, among equal keys, by index, so the first hit of a key
  // is the entry a linear scan from index 0 would find.
  using TKeyIndex = std::vector<std::pair<int32_t, int32_t>>;
  struct TSetIndex {
    TKeyIndex FirstFieldOfStruct;
    TKeyIndex FieldById;
    TKeyIndex StructById;
    TKeyIndex FirstValueOfSet;
  };
  static int32_t Find(const TKeyIndex& Index, int32_t Key) noexcept;
  static void BuildIndex(const TDaDef& Def, TSetIndex& Index);
  const TSetIndex* CurrentIndex() const noexcept;
  static double NowAsDateTime() noexcept;

  TDefinitionBuilder FBuilder;
  std::unordered_map<const TDaDef*, std::unique_ptr<TSetIndex>> FIndexes;
  std::vector<int32_t> FFailedKeys;
};
