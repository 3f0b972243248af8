// Definition set 1, field rows: PMT descriptor switch, stream descriptor data, DSM-CC descriptors.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Returns the rows for structures 310 to 317. Structure 310 is only a list of choices. Each of its
// rows is an Alternative, chosen by the tag of its sub-structure, and only the first row (1623)
// also carries a Select predicate. Rows 1732, 1733 and 1734 in 310 point at the three DSM-CC
// descriptor structures defined further down (315, 316, 317). The other descriptors point at
// sub-structures outside this array.
std::span<const TFieldRow> PmtDescriptorFields() noexcept {
  // The alternatives in 310 are not in id order: 1705 sits between 1661 and 1668, 1640 comes after
  // 1678, and 1637 is last. Their position in the array, not their id, fixes the order in which
  // they are listed. Traced widths: 311 is 1+4+1+1+1 = 8 bits. It then holds the 16-bit struct 312
  // (8+2+1+5) only when the predicate on MPEG_1_only_flag (1708) picks it. Struct 313 is 1+1+2+1+3
  // = 8 bits, and 314 is a single 8-bit field. In 315 to 317, descriptor_len both sizes
  // descriptor_data through a length converter and gates it through a select predicate.
  static constexpr TFieldRow Rows[] = {
    // 310 PMT_Descriptors
    {.Struct = 310, .Id = 1623, .Name = "stream_id_desc", .Type = ftStructure, .Sub = 15, .Alternative = true, .Select = &TDPD::PMTDescriptorsStreamIdDescSelect},
    {.Struct = 310, .Id = 1624, .Name = "timeslice_and_FEC_id_desc", .Type = ftStructure, .Sub = 31, .Alternative = true},
    {.Struct = 310, .Id = 1630, .Name = "application_signalling_desc", .Type = ftStructure, .Sub = 61, .Alternative = true},
    {.Struct = 310, .Id = 1633, .Name = "private_data_specifier_desc", .Type = ftStructure, .Sub = 73, .Alternative = true},
    {.Struct = 310, .Id = 1634, .Name = "ISO_639_language_desc", .Type = ftStructure, .Sub = 84, .Alternative = true},
    {.Struct = 310, .Id = 1635, .Name = "teletext_desc", .Type = ftStructure, .Sub = 86, .Alternative = true},
    {.Struct = 310, .Id = 1636, .Name = "AC-3_desc", .Type = ftStructure, .Sub = 88, .Alternative = true},
    {.Struct = 310, .Id = 1641, .Name = "VBI_data_desc", .Type = ftStructure, .Sub = 127, .Alternative = true},
    {.Struct = 310, .Id = 1642, .Name = "VBI_teletext_desc", .Type = ftStructure, .Sub = 131, .Alternative = true},
    {.Struct = 310, .Id = 1651, .Name = "mosaic_desc", .Type = ftStructure, .Sub = 153, .Alternative = true},
    {.Struct = 310, .Id = 1656, .Name = "subtitling_desc", .Type = ftStructure, .Sub = 171, .Alternative = true},
    {.Struct = 310, .Id = 1661, .Name = "service_move_desc", .Type = ftStructure, .Sub = 186, .Alternative = true},
    {.Struct = 310, .Id = 1705, .Name = "data_broadcast_id_desc", .Type = ftStructure, .Sub = 13, .Alternative = true},
    {.Struct = 310, .Id = 1668, .Name = "ancillary_data_desc", .Type = ftStructure, .Sub = 198, .Alternative = true},
    {.Struct = 310, .Id = 1670, .Name = "adaptation_field_data_desc", .Type = ftStructure, .Sub = 204, .Alternative = true},
    {.Struct = 310, .Id = 1674, .Name = "related_content_desc", .Type = ftStructure, .Sub = 209, .Alternative = true},
    {.Struct = 310, .Id = 1677, .Name = "ECM_repetition_rate_desc", .Type = ftStructure, .Sub = 212, .Alternative = true},
    {.Struct = 310, .Id = 1678, .Name = "S2_satellite_delivery_system_descriptor", .Type = ftStructure, .Sub = 247, .Alternative = true},
    {.Struct = 310, .Id = 1640, .Name = "user_defined_desc", .Type = ftStructure, .Sub = 113, .Alternative = true},
    {.Struct = 310, .Id = 1681, .Name = "video_stream_descriptor", .Type = ftStructure, .Sub = 286, .Alternative = true},
    {.Struct = 310, .Id = 1682, .Name = "audio_stream_descriptor", .Type = ftStructure, .Sub = 287, .Alternative = true},
    {.Struct = 310, .Id = 1683, .Name = "hierarchy_descriptor", .Type = ftStructure, .Sub = 288, .Alternative = true},
    {.Struct = 310, .Id = 1684, .Name = "registration_descriptor", .Type = ftStructure, .Sub = 289, .Alternative = true},
    {.Struct = 310, .Id = 1685, .Name = "data_stream_alignment_descriptor", .Type = ftStructure, .Sub = 290, .Alternative = true},
    {.Struct = 310, .Id = 1686, .Name = "target_background_grid_descriptor", .Type = ftStructure, .Sub = 291, .Alternative = true},
    {.Struct = 310, .Id = 1687, .Name = "Video_window_descriptor", .Type = ftStructure, .Sub = 292, .Alternative = true},
    {.Struct = 310, .Id = 1688, .Name = "CA_descriptor", .Type = ftStructure, .Sub = 293, .Alternative = true},
    {.Struct = 310, .Id = 1690, .Name = "System_clock_descriptor", .Type = ftStructure, .Sub = 295, .Alternative = true},
    {.Struct = 310, .Id = 1691, .Name = "Copyright_descriptor", .Type = ftStructure, .Sub = 296, .Alternative = true},
    {.Struct = 310, .Id = 1679, .Name = "max_bitrate_descriptor", .Type = ftStructure, .Sub = 279, .Alternative = true},
    {.Struct = 310, .Id = 1680, .Name = "multiplex_buffer_utilization_descriptor", .Type = ftStructure, .Sub = 281, .Alternative = true},
    {.Struct = 310, .Id = 1692, .Name = "Private_data_indicator_descriptor", .Type = ftStructure, .Sub = 297, .Alternative = true},
    {.Struct = 310, .Id = 1693, .Name = "Smoothing_buffer_descriptor", .Type = ftStructure, .Sub = 298, .Alternative = true},
    {.Struct = 310, .Id = 1694, .Name = "STD_descriptor", .Type = ftStructure, .Sub = 299, .Alternative = true},
    {.Struct = 310, .Id = 1695, .Name = "IBP_descriptor", .Type = ftStructure, .Sub = 300, .Alternative = true},
    {.Struct = 310, .Id = 1696, .Name = "MPEG-4_video_descriptor", .Type = ftStructure, .Sub = 301, .Alternative = true},
    {.Struct = 310, .Id = 1697, .Name = "MPEG-4_audio_descriptor", .Type = ftStructure, .Sub = 302, .Alternative = true},
    {.Struct = 310, .Id = 1698, .Name = "IOD_descriptor", .Type = ftStructure, .Sub = 303, .Alternative = true},
    {.Struct = 310, .Id = 1699, .Name = "SL_descriptor", .Type = ftStructure, .Sub = 304, .Alternative = true},
    {.Struct = 310, .Id = 1700, .Name = "FMC_descriptor", .Type = ftStructure, .Sub = 305, .Alternative = true},
    {.Struct = 310, .Id = 1701, .Name = "External_ES_ID_descriptor", .Type = ftStructure, .Sub = 306, .Alternative = true},
    {.Struct = 310, .Id = 1702, .Name = "MuxCode_descriptor", .Type = ftStructure, .Sub = 307, .Alternative = true},
    {.Struct = 310, .Id = 1703, .Name = "FmxBufferSize_descriptor", .Type = ftStructure, .Sub = 308, .Alternative = true},
    {.Struct = 310, .Id = 1704, .Name = "MultiplexBuffer_descriptor", .Type = ftStructure, .Sub = 309, .Alternative = true},
    {.Struct = 310, .Id = 1732, .Name = "carousel_identifier_descriptor", .Type = ftStructure, .Sub = 315, .Alternative = true},
    {.Struct = 310, .Id = 1733, .Name = "association_tag_descriptor", .Type = ftStructure, .Sub = 316, .Alternative = true},
    {.Struct = 310, .Id = 1734, .Name = "deferred_association_tags_descriptor", .Type = ftStructure, .Sub = 317, .Alternative = true},
    {.Struct = 310, .Id = 1637, .Name = "unknown_desc", .Type = ftStructure, .Sub = 60, .Alternative = true},
    // 311 video_stream_descriptor_data
    {.Struct = 311, .Id = 1706, .Name = "multiple_frame_rate_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 311, .Id = 1707, .Name = "frame_rate_code", .Bits = 4, .Type = ftBinary, .Interpret = &TDPD::FrameRateCodeText},
    {.Struct = 311, .Id = 1708, .Name = "MPEG_1_only_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 311, .Id = 1709, .Name = "constrained_parameter_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 311, .Id = 1710, .Name = "still_picture_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 311, .Id = 1716, .Name = "not_MPEG1_data", .Type = ftStructure, .Sub = 312, .SelectField = 1708, .Select = &TDPD::NotMPEG1DataSelect},
    // 312 struct_mpeg1_only
    {.Struct = 312, .Id = 1711, .Name = "profile_and_level_indication", .Bits = 8, .Type = ftBinary},
    {.Struct = 312, .Id = 1712, .Name = "chroma_format", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::ChromaFormatText},
    {.Struct = 312, .Id = 1714, .Name = "frame_rate_extension_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 312, .Id = 1715, .Name = "reserved", .Bits = 5, .Type = ftBinary},
    // 313 audio_stream_descriptor_data
    {.Struct = 313, .Id = 1717, .Name = "free_format_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 313, .Id = 1718, .Name = "ID", .Bits = 1, .Type = ftBinary},
    {.Struct = 313, .Id = 1719, .Name = "layer", .Bits = 2, .Type = ftBinary},
    {.Struct = 313, .Id = 1720, .Name = "variable_rate_audio_indicator", .Bits = 1, .Type = ftBinary},
    {.Struct = 313, .Id = 1721, .Name = "reserved", .Bits = 3, .Type = ftBinary},
    // 314 mpeg_data_stream_alignment_desc_data
    {.Struct = 314, .Id = 1722, .Name = "alignment_type", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::AlignmentTypeText},
    // 315 dsmcc_carousel_identifier_desc
    {.Struct = 315, .Id = 1723, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DsmccCarouselIdentifierDescDescriptorTagSelect},
    {.Struct = 315, .Id = 1724, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 315, .Id = 1725, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1724, .Length = &TDPD::DsmccCarouselIdentifierDescDescriptorDataBitLength, .SelectField = 1724, .Select = &TDPD::DsmccCarouselIdentifierDescDescriptorDataSelect},
    // 316 dsmcc_association_tag_desc
    {.Struct = 316, .Id = 1726, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DsmccAssociationTagDescDescriptorTagSelect},
    {.Struct = 316, .Id = 1727, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 316, .Id = 1728, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1727, .Length = &TDPD::DsmccAssociationTagDescDescriptorDataBitLength, .SelectField = 1727, .Select = &TDPD::DsmccAssociationTagDescDescriptorDataSelect},
    // 317 dsmcc_deferred_association_tags_desc
    {.Struct = 317, .Id = 1729, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DsmccDeferredAssociationTagsDescDescriptorTagSelect},
    {.Struct = 317, .Id = 1730, .Name = "descriptor_len", .Bits = 8, .Type = ftBinary},
    {.Struct = 317, .Id = 1731, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1730, .Length = &TDPD::DsmccDeferredAssociationTagsDescDescriptorDataBitLength, .SelectField = 1730, .Select = &TDPD::DsmccDeferredAssociationTagsDescDescriptorDataSelect},
  };
  // To add a choice to 310, append one more Alternative row whose sub-structure starts, like 1723,
  // 1726 and 1729, with an 8-bit ID Constant tag row that carries its own tag test and no selector
  // field.
  return Rows;
}
