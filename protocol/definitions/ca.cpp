// Definition set 1, field rows: CA descriptor loop of the CAT; MPEG-2 CA descriptor data and the CA_PMT message.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

std::span<const TFieldRow> CaDescriptorFields() noexcept {
  static constexpr TFieldRow Rows[] = {
    // 275 CA_descriptor_data
    {.Struct = 275, .Id = 1468, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CADescriptorDataDescriptorTagSelect, .Interpret = &TDPD::CADescriptorDataDescriptorTagText},
    {.Struct = 275, .Id = 1469, .Name = "descriptor_length", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DescriptorLengthText},
    {.Struct = 275, .Id = 1470, .Name = "CA_system_ID", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::CaDescriptorSystemIdText},
    {.Struct = 275, .Id = 1471, .Name = "reserved", .Bits = 3, .Type = ftInteger},
    {.Struct = 275, .Id = 1472, .Name = "CA_PID", .Bits = 13, .Type = ftInteger, .Interpret = &TDPD::CADescriptorDataCAPIDText},
    {.Struct = 275, .Id = 1473, .Name = "private_data_bytes", .Type = ftBinary, .LengthField = 1469, .Length = &TDPD::CADescriptorDataPrivateDataBytesBitLength},
    // 276 CA_descriptor
    {.Struct = 276, .Id = 1474, .Name = "CA_descriptor", .Type = ftStructure, .Sub = 275, .Alternative = true},
  };
  return Rows;
}

std::span<const TFieldRow> CaPmtFields() noexcept {
  static constexpr TFieldRow Rows[] = {
    // 351 mpeg_CA_descriptor_data
    {.Struct = 351, .Id = 1904, .Name = "CA_system_ID", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::MpegCaDescriptorSystemIdText},
    {.Struct = 351, .Id = 1905, .Name = "reserved", .Bits = 3, .Type = ftInteger},
    {.Struct = 351, .Id = 1906, .Name = "CA_PID", .Bits = 13, .Type = ftInteger, .Interpret = &TDPD::MpegCADescriptorDataCAPIDText},
    {.Struct = 351, .Id = 1907, .Name = "private_data_bytes", .Type = ftBinary, .LengthField = 1543, .Length = &TDPD::MpegCADescriptorDataPrivateDataBytesBitLength, .SelectField = 1543, .Select = &TDPD::PrivateDataBytesSelect},
    // 352 CA_PMT
    {.Struct = 352, .Id = 1908, .Name = "ca_pmt_list_management", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CaPmtListManagementText},
    {.Struct = 352, .Id = 1909, .Name = "program_number", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ProgramNumberText},
    {.Struct = 352, .Id = 1910, .Name = "reserved", .Bits = 2, .Type = ftInteger},
    {.Struct = 352, .Id = 1911, .Name = "version_number", .Bits = 5, .Type = ftInteger},
    {.Struct = 352, .Id = 1912, .Name = "current_next_indicator", .Bits = 1, .Type = ftBoolean},
    {.Struct = 352, .Id = 1913, .Name = "reserved", .Bits = 4, .Type = ftInteger},
    {.Struct = 352, .Id = 1914, .Name = "program_info_length", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::CAPMTProgramInfoLengthText},
    {.Struct = 352, .Id = 1917, .Name = "program_ca_control", .Type = ftStructure, .Sub = 353, .LengthField = 1914, .Length = &TDPD::ProgramCaControlBitLength, .SelectField = 1914, .Select = &TDPD::ProgramCaControlSelect},
    {.Struct = 352, .Id = 1924, .Name = "es_ca_control", .Type = ftStructure, .Sub = 354, .RepeatField = 1909, .Repeat = &TDPD::EsCaControlRepeatCount},
    // 353 ca_pmt_ca_descriptors
    {.Struct = 353, .Id = 1915, .Name = "ca_pmt_cmd_id", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CaPmtCmdIdText},
    {.Struct = 353, .Id = 1916, .Name = "ca_descriptor", .Type = ftStructure, .Sub = 293, .RepeatField = 1915, .Repeat = &TDPD::CaDescriptorRepeatCount},
    // 354 ca_pmt_stream_info
    {.Struct = 354, .Id = 1918, .Name = "stream_type", .Bits = 8, .Type = ftSet, .Set = 1},
    {.Struct = 354, .Id = 1919, .Name = "reserved", .Bits = 3, .Type = ftInteger},
    {.Struct = 354, .Id = 1920, .Name = "elementary_PID", .Bits = 13, .Type = ftInteger, .Interpret = &TDPD::ElementaryPIDText},
    {.Struct = 354, .Id = 1921, .Name = "reserved", .Bits = 4, .Type = ftInteger},
    {.Struct = 354, .Id = 1922, .Name = "es_info_length", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::EsInfoLengthText},
    {.Struct = 354, .Id = 1923, .Name = "es_ca_control", .Type = ftStructure, .Sub = 353, .LengthField = 1922, .Length = &TDPD::EsCaControlBitLength, .SelectField = 1922, .Select = &TDPD::EsCaControlSelect},
  };
  return Rows;
}
