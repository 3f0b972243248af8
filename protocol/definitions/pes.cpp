// Definition set 1, field rows: PES packet, header and time stamps; PES decoding time stamp.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Returns the rows for structures 324 to 329. Rows link to each other only by id: the .Sub,
// .LengthField, .SelectField and .RepeatField values must name ids that exist in some row set.
// Here the Decoding_Time_Stamp row (1932) names structure 355 as its sub-structure, and the rows
// for 355 come from PesDtsFields.
std::span<const TFieldRow> PesFields() noexcept {
  // Several rows read a field that sits in another structure. Stuffing, in 325, sizes itself from
  // PES_header_length (1783), which is inside 326. Likewise, data_Unit in 327 takes its repeat
  // count from PES_packet_length (1765) in 325. Row order places each of these source fields ahead
  // of the row that uses it. The fixed part of 326 is 2+2+1+1+1+1+2+1+1+1+1+1+1+8 = 24 bits, and
  // both time stamps follow it. In C++20, designated initializers must follow TFieldRow's
  // declaration order; these rows keep .Sub before .SelectField, .Select, .Interpret and
  // .RepeatField.
  static constexpr TFieldRow Rows[] = {
    // 324 PES
    {.Struct = 324, .Id = 1763, .Name = "PES_Packet", .Type = ftStructure, .Sub = 325},
    // 325 PES_Packet
    {.Struct = 325, .Id = 1766, .Name = "prefix", .Bits = 24, .Type = ftBinary},
    {.Struct = 325, .Id = 1764, .Name = "stream_ID", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::StreamIDText},
    {.Struct = 325, .Id = 1765, .Name = "PES_packet_length", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::PesPacketLengthText},
    {.Struct = 325, .Id = 1767, .Name = "PES_Header_Data", .Type = ftStructure, .Sub = 326, .SelectField = 1764, .Select = &TDPD::PesHeaderDataSelect},
    {.Struct = 325, .Id = 1768, .Name = "stuffing", .Type = ftBinary, .LengthField = 1783, .Length = &TDPD::PesStuffingBitLength},
    {.Struct = 325, .Id = 1769, .Name = "PES_Data", .Type = ftStructure, .Sub = 327},
    // 326 PES_Header_Data
    {.Struct = 326, .Id = 1770, .Name = "constant", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::PesHeaderMarkerText},
    {.Struct = 326, .Id = 1771, .Name = "PES_scrambling_control", .Bits = 2, .Type = ftBinary},
    {.Struct = 326, .Id = 1772, .Name = "PES_priority", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1773, .Name = "data_alignment", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1774, .Name = "copyright", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1775, .Name = "orig_or_copy", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1776, .Name = "PTS_DTS_flags", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::PTSDTSFlagsText},
    {.Struct = 326, .Id = 1777, .Name = "ECR_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1778, .Name = "ES_rate_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1779, .Name = "DSM_trick_mode_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1780, .Name = "additional_copy_info", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1781, .Name = "PES_CRC", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1782, .Name = "PES_extension", .Bits = 1, .Type = ftBinary},
    {.Struct = 326, .Id = 1783, .Name = "PES_header_length", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::PesHeaderLengthText},
    {.Struct = 326, .Id = 1784, .Name = "Presentation_Time_Stamp", .Type = ftStructure, .Sub = 328, .SelectField = 1776, .Select = &TDPD::PresentationTimeStampSelect, .Interpret = &TDPD::PresentationTimeStampText},
    {.Struct = 326, .Id = 1932, .Name = "Decoding_Time_Stamp", .Type = ftStructure, .Sub = 355, .SelectField = 1776, .Select = &TDPD::DecodingTimeStampSelect, .Interpret = &TDPD::DecodingTimeStampText},
    // 327 PES_Data_Field
    {.Struct = 327, .Id = 1785, .Name = "dataID", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::DataIdentifierText},
    {.Struct = 327, .Id = 1786, .Name = "data_Unit", .Type = ftStructure, .Sub = 329, .SelectField = 1785, .Select = &TDPD::DataUnitSelect, .RepeatField = 1765, .Repeat = &TDPD::DataUnitRepeatCount},
    {.Struct = 327, .Id = 1787, .Name = "subtitling_data_unit", .Type = ftStructure, .Sub = 330, .SelectField = 1785, .Select = &TDPD::SubtitlingDataUnitSelect},
    // 328 PES_PTS
    {.Struct = 328, .Id = 1788, .Name = "constant", .Bits = 4, .Type = ftBinary, .Interpret = &TDPD::PtsMarkerText},
    {.Struct = 328, .Id = 1789, .Name = "PTS[32..30]", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::PtsHighBitsText},
    {.Struct = 328, .Id = 1790, .Name = "marker_bit_1", .Bits = 1, .Type = ftBinary},
    {.Struct = 328, .Id = 1791, .Name = "PTS [29..15]", .Bits = 15, .Type = ftBinary, .Interpret = &TDPD::PtsMiddleBitsText},
    {.Struct = 328, .Id = 1792, .Name = "marker_bit_2", .Bits = 1, .Type = ftBinary},
    {.Struct = 328, .Id = 1793, .Name = "PTS [14..0]", .Bits = 15, .Type = ftBinary, .Interpret = &TDPD::PtsText},
    {.Struct = 328, .Id = 1794, .Name = "marker_bit_3", .Bits = 1, .Type = ftBinary},
    // 329 PES_Data_Block
    {.Struct = 329, .Id = 1795, .Name = "unitID", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::DataUnitIdText},
    {.Struct = 329, .Id = 1796, .Name = "length", .Bits = 8, .Type = ftBinary},
    {.Struct = 329, .Id = 1797, .Name = "data", .Type = ftStructure, .Sub = 331, .LengthField = 1796, .Length = &TDPD::PESDataBlockDataBitLength},
  };
  // The span takes its length from the array's extent. The array is a static constexpr local, so
  // it is built once at compile time and the returned span stays valid after the call.
  return Rows;
}

// Returns the seven rows of structure 355. The Decoding_Time_Stamp row (1932) in PesFields names
// this structure. It mirrors structure 328 field for field, with its own ids (1925 to 1931) and
// its own interpreters.
std::span<const TFieldRow> PesDtsFields() noexcept {
  // Widths traced: 4+3+1+15+1+15+1 = 40 bits, or 5 bytes, which is the same as the PTS in 328. The
  // three value pieces carry 3+15+15 = 33 bits. The three 1-bit marker fields between them have no
  // interpreter.
  static constexpr TFieldRow Rows[] = {
    // 355 PES_DTS
    {.Struct = 355, .Id = 1925, .Name = "constant", .Bits = 4, .Type = ftBinary, .Interpret = &TDPD::DtsMarkerText},
    {.Struct = 355, .Id = 1926, .Name = "DTS[32..30]", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::DtsHighBitsText},
    {.Struct = 355, .Id = 1927, .Name = "marker_bit_1", .Bits = 1, .Type = ftBinary},
    {.Struct = 355, .Id = 1928, .Name = "DTS [29..15]", .Bits = 15, .Type = ftBinary, .Interpret = &TDPD::DtsMiddleBitsText},
    {.Struct = 355, .Id = 1929, .Name = "marker_bit_2", .Bits = 1, .Type = ftBinary},
    {.Struct = 355, .Id = 1930, .Name = "DTS [14..0]", .Bits = 15, .Type = ftBinary, .Interpret = &TDPD::DtsText},
    {.Struct = 355, .Id = 1931, .Name = "marker_bit_3", .Bits = 1, .Type = ftBinary},
  };
  // As in PesFields, the static array keeps the returned span valid for the whole run of the
  // program.
  return Rows;
}
