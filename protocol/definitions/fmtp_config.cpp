// Definition set 1, field rows: SDP fmtp configuration (AVC decoder configuration record).
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

std::span<const TFieldRow> FmtpConfigFields() noexcept {
  static constexpr TFieldRow Rows[] = {
    // 318 Fmtp-Config-Parameter
    {.Struct = 318, .Id = 1736, .Name = "AVCDecoderConfigurationRecord", .Type = ftStructure, .Sub = 319},
    // 319 Fmtp-Config-Parameter-Struct
    {.Struct = 319, .Id = 1737, .Name = "configurationVersion", .Bits = 8, .Type = ftBinary},
    {.Struct = 319, .Id = 1738, .Name = "AVCProfileIndication", .Bits = 8, .Type = ftBinary},
    {.Struct = 319, .Id = 1739, .Name = "profile_compatibility", .Bits = 8, .Type = ftBinary},
    {.Struct = 319, .Id = 1740, .Name = "AVCLevelIndication", .Bits = 8, .Type = ftBinary},
    {.Struct = 319, .Id = 1741, .Name = "reserved", .Bits = 6, .Type = ftBinary},
    {.Struct = 319, .Id = 1742, .Name = "lengthSizeMinusOne", .Bits = 2, .Type = ftInteger},
    {.Struct = 319, .Id = 1743, .Name = "reserved", .Bits = 3, .Type = ftBinary},
    {.Struct = 319, .Id = 1744, .Name = "numOfSequenceParameterSets", .Bits = 5, .Type = ftInteger},
    {.Struct = 319, .Id = 1745, .Name = "sequenceParameterSet", .Type = ftStructure, .Sub = 320, .RepeatField = 1744, .Repeat = &TDPD::SequenceParameterSetRepeatCount},
    {.Struct = 319, .Id = 1746, .Name = "numOfPictureParameterSets", .Bits = 8, .Type = ftInteger},
    {.Struct = 319, .Id = 1747, .Name = "pictureParameterSet", .Type = ftStructure, .Sub = 321, .RepeatField = 1746, .Repeat = &TDPD::PictureParameterSetRepeatCount},
    {.Struct = 319, .Id = 1748, .Name = "additionalParameters", .Type = ftStructure, .Sub = 322, .SelectField = 1738, .Select = &TDPD::AdditionalParametersSelect},
    // 320 fmtp-config-sequenceParameterSetNALUnit-Struct
    {.Struct = 320, .Id = 1749, .Name = "sequenceParameterSetLength", .Bits = 16, .Type = ftInteger},
    {.Struct = 320, .Id = 1750, .Name = "sequenceParameterSetNALUnit", .Type = ftBinary, .LengthField = 1749, .Length = &TDPD::SequenceParameterSetNALUnitBitLength},
    // 321 fmtp-config-pictureParameterSetNALUnit-Struct
    {.Struct = 321, .Id = 1751, .Name = "pictureParameterSetLength", .Bits = 16, .Type = ftInteger},
    {.Struct = 321, .Id = 1752, .Name = "pictureParameterSetNALUnit", .Type = ftBinary, .LengthField = 1751, .Length = &TDPD::PictureParameterSetNALUnitBitLength},
    // 322 Fmtp-Config-Additional-Parameter-Struct
    {.Struct = 322, .Id = 1753, .Name = "reserved", .Bits = 6, .Type = ftBinary},
    {.Struct = 322, .Id = 1754, .Name = "chroma_format", .Bits = 2, .Type = ftBinary},
    {.Struct = 322, .Id = 1755, .Name = "reserved", .Bits = 5, .Type = ftBinary},
    {.Struct = 322, .Id = 1756, .Name = "bit_depth_luma_minus8", .Bits = 3, .Type = ftBinary},
    {.Struct = 322, .Id = 1757, .Name = "reserved", .Bits = 5, .Type = ftBinary},
    {.Struct = 322, .Id = 1758, .Name = "bit_depth_chroma_minus8", .Bits = 3, .Type = ftBinary},
    {.Struct = 322, .Id = 1759, .Name = "numOfSequenceParameterSetExt", .Bits = 8, .Type = ftInteger},
    {.Struct = 322, .Id = 1760, .Name = "SequenceParameterSetExt", .Type = ftStructure, .Sub = 323, .RepeatField = 1759, .Repeat = &TDPD::SequenceParameterSetExtRepeatCount},
    // 323 Fmtp-Config-SequenceParameterSetExt-Struct
    {.Struct = 323, .Id = 1761, .Name = "sequenceParameterSetExtLength", .Bits = 16, .Type = ftInteger},
    {.Struct = 323, .Id = 1762, .Name = "sequenceParameterSetExtNALUnit", .Type = ftBinary, .LengthField = 1761, .Length = &TDPD::SequenceParameterSetExtNALUnitBitLength},
  };
  return Rows;
}
