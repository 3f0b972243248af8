// Row types of the tables of definition set 1, data kept by hand. A row holds
// only what differs from field to field; BuildDaDef derives the rest (id texts,
// positions, static offsets, type names, flags, bit orders).
#pragma once

#include <cstdint>
#include <span>

#include "decoder/CacheDatadefs.h"

struct TStructRow {
  int32_t Id;
  char Kind;  // 'M' message root, 'R' any other structure
  const char* Name;
};

struct TFieldRow {
  int32_t Struct = 0;
  int32_t Id = 0;
  const char* Name = "";
  int32_t Bits = 0;  // fixed width; 0 for a Structure field or a width from a length rule
  TFieldTypeCode Type = ftBinary;
  int32_t Set = 0;
  int32_t Sub = 0;
  int32_t LengthField = 0;
  TFieldLengthEvent Length = nullptr;  // none: the length field counts bytes
  bool Alternative = false;  // chosen by the tag of its sub-structure
  int32_t SelectField = 0;
  TFieldSelectEvent Select = nullptr;  // presence test, or the tag test of an ID Constant
  TFieldTextEvent Interpret = nullptr;
  int32_t RepeatField = 0;
  TFieldRepeatCountEvent Repeat = nullptr;
  bool HideRaw = false;
  const char* Help = nullptr;
};

struct TSetRow {
  int32_t Id;
  const char* Name;
};

struct TSetValueRow {
  int32_t Set;
  int32_t Value;
  const char* Text;
};

using TFieldRowGroup = std::span<const TFieldRow> (*)() noexcept;

std::span<const TStructRow> StructureRows() noexcept;
// The field-row groups in ascending structure id: concatenated they are the
// field table, entries 0 to 1512.
std::span<const TFieldRowGroup> FieldRowGroups() noexcept;
std::span<const TSetRow> SetRows() noexcept;
std::span<const TSetValueRow> SetValueRows() noexcept;

std::span<const TFieldRow> PsiCoreFields() noexcept;
std::span<const TFieldRow> NitDescriptorFields() noexcept;
std::span<const TFieldRow> MpeIpFields() noexcept;
std::span<const TFieldRow> DvbSiDescriptorFields1() noexcept;
std::span<const TFieldRow> DvbSiDescriptorFields2() noexcept;
std::span<const TFieldRow> DvbSiDescriptorFields3() noexcept;
std::span<const TFieldRow> SiTableFields() noexcept;
std::span<const TFieldRow> KeyStreamMessageFields() noexcept;
std::span<const TFieldRow> CaDescriptorFields() noexcept;
std::span<const TFieldRow> Mpeg2DescriptorFields() noexcept;
std::span<const TFieldRow> PmtDescriptorFields() noexcept;
std::span<const TFieldRow> FmtpConfigFields() noexcept;
std::span<const TFieldRow> PesFields() noexcept;
std::span<const TFieldRow> SubtitlingTeletextFields() noexcept;
std::span<const TFieldRow> CaPmtFields() noexcept;
std::span<const TFieldRow> PesDtsFields() noexcept;
std::span<const TFieldRow> ExtensionDescriptorFields() noexcept;
