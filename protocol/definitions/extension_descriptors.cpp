// Definition set 1, field rows: DVB extension descriptors, T2 delivery system among them.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Hands callers a view of 60 rows covering structures 356 through 373, with no allocation and no
// throw. Structure 356 is the entry point. It reads the 8-bit tag and the 8-bit length (field
// 1934), then tries twelve Alternative rows, each matched by the ID Constant tag test at the head
// of its sub-structure. After those comes unknown_ext_descriptor, whose selector is again field
// 1934. Names such as descriptor_tag, descriptor_data and centre_frequency repeat across
// structures, so only Id tells rows apart. Ids are not ascending within a structure, so row order,
// not id, fixes decode order.
std::span<const TFieldRow> ExtensionDescriptorFields() noexcept {
  // Rows refer to fields of enclosing structures. Field 1934, the length in 356, drives selection
  // in 357, 358 and 362 to 373, the repeat count of cell_info_loop, and every descriptor_data
  // length. In 359, frequency_loop and centre_frequency are both selected on 1946 (tfs_flag, in
  // 358) through separate predicates, so those fields must already be decoded. Worked widths: 357
  // has 8+8+16 = 32 fixed bits before descriptor_data; 358 has 2+4+2+3+3+1+1 = 16 fixed bits
  // before cell_info_loop. Each subcell entry (361) takes 8+32 = 40 bits, and each
  // centre_frequency in frequency_loop takes 32 bits, repeated by counts converted from 1952 and
  // 1948.
  static constexpr TFieldRow Rows[] = {
    // 356 extended_descriptor
    {.Struct = 356, .Id = 1933, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ExtendedDescriptorDescriptorTagSelect},
    {.Struct = 356, .Id = 1934, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 356, .Id = 1964, .Name = "image_icon_descriptor", .Type = ftStructure, .Sub = 363, .Alternative = true},
    {.Struct = 356, .Id = 1967, .Name = "cpcm_delivery_signalling_descriptor", .Type = ftStructure, .Sub = 364, .Alternative = true},
    {.Struct = 356, .Id = 1970, .Name = "CP_descriptor", .Type = ftStructure, .Sub = 365, .Alternative = true},
    {.Struct = 356, .Id = 1973, .Name = "CP_identifier_descriptor", .Type = ftStructure, .Sub = 366, .Alternative = true},
    {.Struct = 356, .Id = 1957, .Name = "T2_delivery_system_descriptor", .Type = ftStructure, .Sub = 357, .Alternative = true},
    {.Struct = 356, .Id = 1976, .Name = "SH_delivery_system_descriptor", .Type = ftStructure, .Sub = 367, .Alternative = true},
    {.Struct = 356, .Id = 1979, .Name = "supplementary_audio_descriptor", .Type = ftStructure, .Sub = 368, .Alternative = true},
    {.Struct = 356, .Id = 1982, .Name = "network_change_notify_descriptor", .Type = ftStructure, .Sub = 369, .Alternative = true},
    {.Struct = 356, .Id = 1985, .Name = "message_descriptor", .Type = ftStructure, .Sub = 370, .Alternative = true},
    {.Struct = 356, .Id = 1988, .Name = "target_region_descriptor", .Type = ftStructure, .Sub = 371, .Alternative = true},
    {.Struct = 356, .Id = 1991, .Name = "target_region_name_descriptor", .Type = ftStructure, .Sub = 372, .Alternative = true},
    {.Struct = 356, .Id = 1994, .Name = "service_relocated_descriptor", .Type = ftStructure, .Sub = 373, .Alternative = true},
    {.Struct = 356, .Id = 1961, .Name = "unknown_ext_descriptor", .Type = ftStructure, .Sub = 362, .SelectField = 1934, .Select = &TDPD::UnknownExtDescriptorSelect},
    // 357 T2_delivery_system_descriptor
    {.Struct = 357, .Id = 1937, .Name = "ext_descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ExtDescriptorTagSelect},
    {.Struct = 357, .Id = 1938, .Name = "plp_id", .Bits = 8, .Type = ftBinary},
    {.Struct = 357, .Id = 1939, .Name = "T2_system_id", .Bits = 16, .Type = ftBinary},
    {.Struct = 357, .Id = 1958, .Name = "descriptor_data", .Type = ftStructure, .Sub = 358, .SelectField = 1934, .Select = &TDPD::T2DeliverySystemDescriptorDescriptorDataSelect},
    // 358 T2_delivery_system_descriptor_data
    {.Struct = 358, .Id = 1940, .Name = "SISO/MISO", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::T2SisoMisoText},
    {.Struct = 358, .Id = 1941, .Name = "bandwidth", .Bits = 4, .Type = ftBinary, .Interpret = &TDPD::T2BandwidthText},
    {.Struct = 358, .Id = 1942, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 358, .Id = 1943, .Name = "guard_interval", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::T2GuardIntervalText},
    {.Struct = 358, .Id = 1944, .Name = "transmission_mode", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::T2TransmissionModeText},
    {.Struct = 358, .Id = 1945, .Name = "other_frequency_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 358, .Id = 1946, .Name = "tfs_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::T2TfsFlagText},
    {.Struct = 358, .Id = 1956, .Name = "cell_info_loop", .Type = ftStructure, .Sub = 359, .SelectField = 1934, .Select = &TDPD::CellInfoLoopSelect, .RepeatField = 1934, .Repeat = &TDPD::CellInfoLoopRepeatCount},
    // 359 T2_delivery_system_descriptor_cell_loop
    {.Struct = 359, .Id = 1947, .Name = "cell_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::T2CellIdText},
    {.Struct = 359, .Id = 1950, .Name = "frequency_loop", .Type = ftStructure, .Sub = 360, .SelectField = 1946, .Select = &TDPD::FrequencyLoopSelect},
    {.Struct = 359, .Id = 1951, .Name = "centre_frequency", .Bits = 32, .Type = ftBinary, .SelectField = 1946, .Select = &TDPD::T2DeliverySystemDescriptorCellLoopCentreFrequencySelect, .Interpret = &TDPD::T2CellCentreFrequencyText},
    {.Struct = 359, .Id = 1952, .Name = "subcell_info_loop_length", .Bits = 8, .Type = ftBinary},
    {.Struct = 359, .Id = 1955, .Name = "subcell_info_loop", .Type = ftStructure, .Sub = 361, .SelectField = 1952, .Select = &TDPD::T2DeliverySystemDescriptorCellLoopSubcellInfoLoopSelect, .RepeatField = 1952, .Repeat = &TDPD::T2DeliverySystemDescriptorCellLoopSubcellInfoLoopRepeatCount},
    // 360 T2_delivery_system_descriptor_frequency_loop
    {.Struct = 360, .Id = 1948, .Name = "frequency_loop_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 360, .Id = 1949, .Name = "centre_frequency", .Bits = 32, .Type = ftBinary, .SelectField = 1948, .Select = &TDPD::T2DeliverySystemDescriptorFrequencyLoopCentreFrequencySelect, .Interpret = &TDPD::T2CentreFrequencyText, .RepeatField = 1948, .Repeat = &TDPD::T2DeliverySystemDescriptorFrequencyLoopCentreFrequencyRepeatCount},
    // 361 T2_delivery_system_descriptor_subcell_loop
    {.Struct = 361, .Id = 1953, .Name = "cell_id_extension", .Bits = 8, .Type = ftBinary},
    {.Struct = 361, .Id = 1954, .Name = "transposer_frequency", .Bits = 32, .Type = ftBinary, .Interpret = &TDPD::T2TransposerFrequencyText},
    // 362 unknown_ext_descriptor
    {.Struct = 362, .Id = 1959, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::UnknownExtDescriptorDescriptorTagSelect},
    {.Struct = 362, .Id = 1960, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::UnknownExtDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::UnknownExtDescriptorDescriptorDataSelect},
    // 363 image_icon_descriptor
    {.Struct = 363, .Id = 1962, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ImageIconDescriptorDescriptorTagSelect},
    {.Struct = 363, .Id = 1963, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::ImageIconDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::ImageIconDescriptorDescriptorDataSelect},
    // 364 cpcm_delivery_signalling_descriptor
    {.Struct = 364, .Id = 1965, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CpcmDeliverySignallingDescriptorDescriptorTagSelect},
    {.Struct = 364, .Id = 1966, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::CpcmDeliverySignallingDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::CpcmDeliverySignallingDescriptorDescriptorDataSelect},
    // 365 CP_descriptor
    {.Struct = 365, .Id = 1968, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CPDescriptorDescriptorTagSelect},
    {.Struct = 365, .Id = 1969, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::CPDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::CPDescriptorDescriptorDataSelect},
    // 366 CP_identifier_descriptor
    {.Struct = 366, .Id = 1971, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CPIdentifierDescriptorDescriptorTagSelect},
    {.Struct = 366, .Id = 1972, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::CPIdentifierDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::CPIdentifierDescriptorDescriptorDataSelect},
    // 367 SH_delivery_system_descriptor
    {.Struct = 367, .Id = 1974, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::SHDeliverySystemDescriptorDescriptorTagSelect},
    {.Struct = 367, .Id = 1975, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::SHDeliverySystemDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::SHDeliverySystemDescriptorDescriptorDataSelect},
    // 368 supplementary_audio_descriptor
    {.Struct = 368, .Id = 1977, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::SupplementaryAudioDescriptorDescriptorTagSelect},
    {.Struct = 368, .Id = 1978, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::SupplementaryAudioDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::SupplementaryAudioDescriptorDescriptorDataSelect},
    // 369 network_change_notify_descriptor
    {.Struct = 369, .Id = 1980, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::NetworkChangeNotifyDescriptorDescriptorTagSelect},
    {.Struct = 369, .Id = 1981, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::NetworkChangeNotifyDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::NetworkChangeNotifyDescriptorDescriptorDataSelect},
    // 370 message_descriptor
    {.Struct = 370, .Id = 1983, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MessageDescriptorDescriptorTagSelect},
    {.Struct = 370, .Id = 1984, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::MessageDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::MessageDescriptorDescriptorDataSelect},
    // 371 target_region_descriptor
    {.Struct = 371, .Id = 1986, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetRegionDescriptorDescriptorTagSelect},
    {.Struct = 371, .Id = 1987, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::TargetRegionDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::TargetRegionDescriptorDescriptorDataSelect},
    // 372 target_region_name_descriptor
    {.Struct = 372, .Id = 1989, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetRegionNameDescriptorDescriptorTagSelect},
    {.Struct = 372, .Id = 1990, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::TargetRegionNameDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::TargetRegionNameDescriptorDescriptorDataSelect},
    // 373 service_relocated_descriptor
    {.Struct = 373, .Id = 1992, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ServiceRelocatedDescriptorDescriptorTagSelect},
    {.Struct = 373, .Id = 1993, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1934, .Length = &TDPD::ServiceRelocatedDescriptorDescriptorDataBitLength, .SelectField = 1934, .Select = &TDPD::ServiceRelocatedDescriptorDescriptorDataSelect},
  };
  // The array converts to a span whose size comes from the array bound, so adding or removing rows
  // needs no count kept elsewhere. The span points at storage with static duration and stays valid
  // after return. A new row goes inside its structure's block at its decode position, with blocks
  // kept in ascending structure id. Any Sub, SelectField, LengthField or RepeatField it names must
  // match a structure or field id present in the set.
  return Rows;
}
