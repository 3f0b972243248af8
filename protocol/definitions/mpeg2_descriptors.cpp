// Definition set 1, field rows: ISO/IEC 13818-1 descriptors and the INT descriptor switch.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Supplies one compile-time table of field rows for structures 277 to 309: the MPEG-2 descriptors,
// their data structures, and structure 283, which lists the descriptor structures that can occur
// in an INT descriptor loop. The descriptor structures share one shape: an 8-bit ID Constant tag
// whose Select is its tag test, an 8-bit length, and a data row whose length rule and selector
// both name that length field's id. That data row either points to a sub-structure with decoded
// fields, such as 280, 282 or 285, or stays a raw binary run. Callers get a read-only view, and
// nothing here changes at run time.
std::span<const TFieldRow> Mpeg2DescriptorFields() noexcept {
  // Being static constexpr, the array is built at compile time and exists once for the whole
  // program, so the span returned below never dangles. C++20 designated initializers must follow
  // the member declaration order of TFieldRow, and members left out take their defaults, so each
  // row names only what applies to it. Row order, not id order, sets decode order. For example,
  // 279 decodes 1477, 1478 and then 1481, because 1479 and 1480 are the fields of 280. Likewise,
  // 1735 sits between 1515 and 1516 in 283. Each 8-bit descriptor_len holds a value from 0 to 255.
  static constexpr TFieldRow Rows[] = {
    // 277 program_info_descriptors
    {.Struct = 277, .Id = 1476, .Name = "descriptor", .Type = ftStructure, .Sub = 310, .SelectField = 33, .Select = &TDPD::ProgramInfoDescriptorsDescriptorSelect},
    // 279 mpeg_ts_max_bitrate_descriptor
    {.Struct = 279, .Id = 1477, .Name = "decriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DecriptorTagSelect},
    {.Struct = 279, .Id = 1478, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 279, .Id = 1481, .Name = "descriptor_data", .Type = ftStructure, .Sub = 280, .LengthField = 1478, .Length = &TDPD::MpegTsMaxBitrateDescriptorDescriptorDataBitLength, .SelectField = 1478, .Select = &TDPD::MpegTsMaxBitrateDescriptorDescriptorDataSelect},
    // 280 mpeg_ts_max_bitrate_descriptor_data
    {.Struct = 280, .Id = 1479, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 280, .Id = 1480, .Name = "max_bitrate", .Bits = 22, .Type = ftBinary},
    // 281 mpeg_multiplex_buffer_utilization_descriptor
    {.Struct = 281, .Id = 1483, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegMultiplexBufferUtilizationDescriptorDescriptorTagSelect},
    {.Struct = 281, .Id = 1484, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 281, .Id = 1489, .Name = "descriptor_data", .Type = ftStructure, .Sub = 282, .LengthField = 1484, .Length = &TDPD::MpegMultiplexBufferUtilizationDescriptorDescriptorDataBitLength, .SelectField = 1484, .Select = &TDPD::MpegMultiplexBufferUtilizationDescriptorDescriptorDataSelect},
    // 282 multiplex_buffer_utilization_descriptor_data
    {.Struct = 282, .Id = 1485, .Name = "bound_valid_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 282, .Id = 1486, .Name = "LTW_off_lower_bound", .Bits = 15, .Type = ftBinary},
    {.Struct = 282, .Id = 1487, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 282, .Id = 1488, .Name = "LTW_off_upper_bound", .Bits = 15, .Type = ftBinary},
    // 283 INT_descriptors
    {.Struct = 283, .Id = 1491, .Name = "target_smartcard_desc", .Type = ftStructure, .Sub = 74, .Alternative = true},
    {.Struct = 283, .Id = 1492, .Name = "target_MAC_address_desc", .Type = ftStructure, .Sub = 75, .Alternative = true},
    {.Struct = 283, .Id = 1493, .Name = "target_serial_number_desc", .Type = ftStructure, .Sub = 64, .Alternative = true},
    {.Struct = 283, .Id = 1494, .Name = "target_IP_address_desc", .Type = ftStructure, .Sub = 76, .Alternative = true},
    {.Struct = 283, .Id = 1495, .Name = "target_IPv6_address_desc", .Type = ftStructure, .Sub = 77, .Alternative = true},
    {.Struct = 283, .Id = 1496, .Name = "IPMAC_platform_name_desc", .Type = ftStructure, .Sub = 26, .Alternative = true},
    {.Struct = 283, .Id = 1497, .Name = "IPMAC_platform_provider_name_desc", .Type = ftStructure, .Sub = 24, .Alternative = true},
    {.Struct = 283, .Id = 1498, .Name = "target_MAC_address_range_desc", .Type = ftStructure, .Sub = 65, .Alternative = true},
    {.Struct = 283, .Id = 1499, .Name = "target_IP_slash_desc", .Type = ftStructure, .Sub = 67, .Alternative = true},
    {.Struct = 283, .Id = 1500, .Name = "target_IP_source_slash_desc", .Type = ftStructure, .Sub = 80, .Alternative = true},
    {.Struct = 283, .Id = 1501, .Name = "target_IPv6_slash_desc", .Type = ftStructure, .Sub = 28, .Alternative = true},
    {.Struct = 283, .Id = 1502, .Name = "target_IPv6_source_slash_desc", .Type = ftStructure, .Sub = 82, .Alternative = true},
    {.Struct = 283, .Id = 1503, .Name = "IPMAC_stream_location_desc", .Type = ftStructure, .Sub = 33, .Alternative = true},
    {.Struct = 283, .Id = 1504, .Name = "ISP_access_mode_desc", .Type = ftStructure, .Sub = 52, .Alternative = true},
    {.Struct = 283, .Id = 1505, .Name = "IPMAC_generic_stream_location_desc", .Type = ftStructure, .Sub = 284, .Alternative = true},
    {.Struct = 283, .Id = 1514, .Name = "telephone_desc", .Type = ftStructure, .Sub = 72, .Alternative = true},
    {.Struct = 283, .Id = 1515, .Name = "private_data_specifier_desc", .Type = ftStructure, .Sub = 73, .Alternative = true},
    {.Struct = 283, .Id = 1735, .Name = "timeslice_and_FEC_id_desc", .Type = ftStructure, .Sub = 31, .Alternative = true},
    {.Struct = 283, .Id = 1516, .Name = "unknown_descriptor", .Type = ftStructure, .Sub = 60, .Alternative = true},
    // 284 IP/MAC_generic_stream_location_Desc
    {.Struct = 284, .Id = 1506, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::IPMACGenericStreamLocationDescDescriptorTagSelect},
    {.Struct = 284, .Id = 1507, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 284, .Id = 1513, .Name = "descriptor_data", .Type = ftStructure, .Sub = 285, .LengthField = 1507, .Length = &TDPD::IPMACGenericStreamLocationDescDescriptorDataBitLength, .SelectField = 1507, .Select = &TDPD::IPMACGenericStreamLocationDescDescriptorDataSelect},
    // 285 IP/MAC_generic_stream_location_Desc_data
    {.Struct = 285, .Id = 1508, .Name = "network_ID", .Bits = 16, .Type = ftBinary},
    {.Struct = 285, .Id = 1509, .Name = "orig_network_ID", .Bits = 16, .Type = ftBinary},
    {.Struct = 285, .Id = 1510, .Name = "ts_ID", .Bits = 16, .Type = ftBinary},
    {.Struct = 285, .Id = 1511, .Name = "data_broadcast_ID", .Bits = 16, .Type = ftBinary},
    {.Struct = 285, .Id = 1512, .Name = "selector_byte", .Type = ftBinary, .LengthField = 1507, .Length = &TDPD::IPMACGenericStreamLocationDescDataSelectorByteBitLength},
    // 286 mpeg_video_stream_desc
    {.Struct = 286, .Id = 1519, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegVideoStreamDescDescriptorTagSelect},
    {.Struct = 286, .Id = 1520, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 286, .Id = 1526, .Name = "descriptor_data", .Type = ftStructure, .Sub = 311, .LengthField = 1520, .Length = &TDPD::MpegVideoStreamDescDescriptorDataBitLength, .SelectField = 1520, .Select = &TDPD::MpegVideoStreamDescDescriptorDataSelect},
    // 287 mpeg_audio_stream_desc
    {.Struct = 287, .Id = 1521, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegAudioStreamDescDescriptorTagSelect},
    {.Struct = 287, .Id = 1522, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 287, .Id = 1525, .Name = "descriptor_data", .Type = ftStructure, .Sub = 313, .LengthField = 1522, .Length = &TDPD::MpegAudioStreamDescDescriptorDataBitLength, .SelectField = 1522, .Select = &TDPD::MpegAudioStreamDescDescriptorDataSelect},
    // 288 mpeg_hierarchy_desc
    {.Struct = 288, .Id = 1527, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegHierarchyDescDescriptorTagSelect},
    {.Struct = 288, .Id = 1528, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 288, .Id = 1529, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1528, .Length = &TDPD::MpegHierarchyDescDescriptorDataBitLength, .SelectField = 1528, .Select = &TDPD::MpegHierarchyDescDescriptorDataSelect},
    // 289 mpeg_registration_desc
    {.Struct = 289, .Id = 1530, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegRegistrationDescDescriptorTagSelect},
    {.Struct = 289, .Id = 1531, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 289, .Id = 1532, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1531, .Length = &TDPD::MpegRegistrationDescDescriptorDataBitLength, .SelectField = 1531, .Select = &TDPD::MpegRegistrationDescDescriptorDataSelect},
    // 290 mpeg_data_stream_alignment_desc
    {.Struct = 290, .Id = 1533, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegDataStreamAlignmentDescDescriptorTagSelect},
    {.Struct = 290, .Id = 1534, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 290, .Id = 1535, .Name = "descriptor_data", .Type = ftStructure, .Sub = 314, .LengthField = 1534, .Length = &TDPD::MpegDataStreamAlignmentDescDescriptorDataBitLength, .SelectField = 1534, .Select = &TDPD::MpegDataStreamAlignmentDescDescriptorDataSelect},
    // 291 mpeg_target_background_grid_desc
    {.Struct = 291, .Id = 1536, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegTargetBackgroundGridDescDescriptorTagSelect},
    {.Struct = 291, .Id = 1537, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 291, .Id = 1538, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1537, .Length = &TDPD::MpegTargetBackgroundGridDescDescriptorDataBitLength, .SelectField = 1537, .Select = &TDPD::MpegTargetBackgroundGridDescDescriptorDataSelect},
    // 292 mpeg_Video_window_desc
    {.Struct = 292, .Id = 1539, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegVideoWindowDescDescriptorTagSelect},
    {.Struct = 292, .Id = 1540, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 292, .Id = 1541, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1540, .Length = &TDPD::MpegVideoWindowDescDescriptorDataBitLength, .SelectField = 1540, .Select = &TDPD::MpegVideoWindowDescDescriptorDataSelect},
    // 293 mpeg_CA_desc
    {.Struct = 293, .Id = 1542, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegCADescDescriptorTagSelect},
    {.Struct = 293, .Id = 1543, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 293, .Id = 1901, .Name = "descriptor_data", .Type = ftStructure, .Sub = 351, .LengthField = 1543, .Length = &TDPD::MpegCADescDescriptorDataBitLength, .SelectField = 1543, .Select = &TDPD::MpegCADescDescriptorDataSelect},
    // 294 mpeg_ISO_639_language_desc
    {.Struct = 294, .Id = 1545, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegISO639LanguageDescDescriptorTagSelect},
    {.Struct = 294, .Id = 1546, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 294, .Id = 1547, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1546, .Length = &TDPD::MpegISO639LanguageDescDescriptorDataBitLength, .SelectField = 1546, .Select = &TDPD::MpegISO639LanguageDescDescriptorDataSelect},
    // 295 mpeg_System_clock_desc
    {.Struct = 295, .Id = 1548, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegSystemClockDescDescriptorTagSelect},
    {.Struct = 295, .Id = 1549, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 295, .Id = 1550, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1549, .Length = &TDPD::MpegSystemClockDescDescriptorDataBitLength, .SelectField = 1549, .Select = &TDPD::MpegSystemClockDescDescriptorDataSelect},
    // 296 mpeg_Copyright_desc
    {.Struct = 296, .Id = 1551, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegCopyrightDescDescriptorTagSelect},
    {.Struct = 296, .Id = 1552, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 296, .Id = 1553, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1552, .Length = &TDPD::MpegCopyrightDescDescriptorDataBitLength, .SelectField = 1552, .Select = &TDPD::MpegCopyrightDescDescriptorDataSelect},
    // 297 mpeg_Private_data_indicator_desc
    {.Struct = 297, .Id = 1554, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegPrivateDataIndicatorDescDescriptorTagSelect},
    {.Struct = 297, .Id = 1555, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 297, .Id = 1556, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1555, .Length = &TDPD::MpegPrivateDataIndicatorDescDescriptorDataBitLength, .SelectField = 1555, .Select = &TDPD::MpegPrivateDataIndicatorDescDescriptorDataSelect},
    // 298 mpeg_Smoothing_buffer_desc
    {.Struct = 298, .Id = 1557, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegSmoothingBufferDescDescriptorTagSelect},
    {.Struct = 298, .Id = 1558, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 298, .Id = 1559, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1558, .Length = &TDPD::MpegSmoothingBufferDescDescriptorDataBitLength, .SelectField = 1558, .Select = &TDPD::MpegSmoothingBufferDescDescriptorDataSelect},
    // 299 mpeg_STD_desc
    {.Struct = 299, .Id = 1560, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegSTDDescDescriptorTagSelect},
    {.Struct = 299, .Id = 1561, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 299, .Id = 1562, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1561, .Length = &TDPD::MpegSTDDescDescriptorDataBitLength, .SelectField = 1561, .Select = &TDPD::MpegSTDDescDescriptorDataSelect},
    // 300 mpeg_IBP_desc
    {.Struct = 300, .Id = 1563, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegIBPDescDescriptorTagSelect},
    {.Struct = 300, .Id = 1564, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 300, .Id = 1565, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1564, .Length = &TDPD::MpegIBPDescDescriptorDataBitLength, .SelectField = 1564, .Select = &TDPD::MpegIBPDescDescriptorDataSelect},
    // 301 mpeg_MPEG-4_video_desc
    {.Struct = 301, .Id = 1566, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegMPEG4VideoDescDescriptorTagSelect},
    {.Struct = 301, .Id = 1567, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 301, .Id = 1568, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1567, .Length = &TDPD::MpegMPEG4VideoDescDescriptorDataBitLength, .SelectField = 1567, .Select = &TDPD::MpegMPEG4VideoDescDescriptorDataSelect},
    // 302 mpeg_MPEG-4_audio_desc
    {.Struct = 302, .Id = 1569, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegMPEG4AudioDescDescriptorTagSelect},
    {.Struct = 302, .Id = 1570, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 302, .Id = 1571, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1570, .Length = &TDPD::MpegMPEG4AudioDescDescriptorDataBitLength, .SelectField = 1570, .Select = &TDPD::MpegMPEG4AudioDescDescriptorDataSelect},
    // 303 mpeg_IOD_desc
    {.Struct = 303, .Id = 1572, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegIODDescDescriptorTagSelect},
    {.Struct = 303, .Id = 1573, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 303, .Id = 1574, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1573, .Length = &TDPD::MpegIODDescDescriptorDataBitLength, .SelectField = 1573, .Select = &TDPD::MpegIODDescDescriptorDataSelect},
    // 304 mpeg_SL_desc
    {.Struct = 304, .Id = 1575, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegSLDescDescriptorTagSelect},
    {.Struct = 304, .Id = 1576, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 304, .Id = 1577, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1576, .Length = &TDPD::MpegSLDescDescriptorDataBitLength, .SelectField = 1576, .Select = &TDPD::MpegSLDescDescriptorDataSelect},
    // 305 mpeg_FMC_desc
    {.Struct = 305, .Id = 1578, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegFMCDescDescriptorTagSelect},
    {.Struct = 305, .Id = 1579, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 305, .Id = 1580, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1579, .Length = &TDPD::MpegFMCDescDescriptorDataBitLength, .SelectField = 1579, .Select = &TDPD::MpegFMCDescDescriptorDataSelect},
    // 306 mpeg_External_ES_ID_desc
    {.Struct = 306, .Id = 1581, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegExternalESIDDescDescriptorTagSelect},
    {.Struct = 306, .Id = 1582, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 306, .Id = 1583, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1582, .Length = &TDPD::MpegExternalESIDDescDescriptorDataBitLength, .SelectField = 1582, .Select = &TDPD::MpegExternalESIDDescDescriptorDataSelect},
    // 307 mpeg_MuxCode_desc
    {.Struct = 307, .Id = 1584, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegMuxCodeDescDescriptorTagSelect},
    {.Struct = 307, .Id = 1585, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 307, .Id = 1586, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1585, .Length = &TDPD::MpegMuxCodeDescDescriptorDataBitLength, .SelectField = 1585, .Select = &TDPD::MpegMuxCodeDescDescriptorDataSelect},
    // 308 mpeg_FmxBufferSize_desc
    {.Struct = 308, .Id = 1587, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegFmxBufferSizeDescDescriptorTagSelect},
    {.Struct = 308, .Id = 1588, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 308, .Id = 1589, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1588, .Length = &TDPD::MpegFmxBufferSizeDescDescriptorDataBitLength, .SelectField = 1588, .Select = &TDPD::MpegFmxBufferSizeDescDescriptorDataSelect},
    // 309 mpeg_MultiplexBuffer_desc
    {.Struct = 309, .Id = 1590, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MpegMultiplexBufferDescDescriptorTagSelect},
    {.Struct = 309, .Id = 1591, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 309, .Id = 1592, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1591, .Length = &TDPD::MpegMultiplexBufferDescDescriptorDataBitLength, .SelectField = 1591, .Select = &TDPD::MpegMultiplexBufferDescDescriptorDataSelect},
  };
  // The array converts implicitly to a dynamic-extent span that covers every row, so no separate
  // count is kept. Data widths that can be read straight from the rows: 280 totals 2+22=24 bits,
  // and 282 totals 1+15+1+15=32 bits. Struct 285 has 4×16=64 fixed bits before selector_byte,
  // whose width comes from 1507. That field is the descriptor_len of the enclosing 284, not a
  // field of 285 itself. A new structure goes in at its numeric position, so the ascending order
  // stated above is kept.
  return Rows;
}
