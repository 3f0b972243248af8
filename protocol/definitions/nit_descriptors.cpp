// Definition set 1, field rows: NIT descriptors, INT and SDT.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Provides the compile-time field rows for structures 8 to 38. These are broadcast descriptors
// with the same tag, length and data shape as the MPEG-2 rows, plus the INT section fields with
// their platform, target and operational descriptor loops, and the SDT section fields with their
// per-service loop. The loops in 20, 27 and 30 all decode their descriptors through structure 283
// from the MPEG-2 rows, so one list of descriptor choices serves all three. Here every descriptor
// tag and length row also names an interpreter for display text, and the length fields are Integer
// rather than Binary.
std::span<const TFieldRow> NitDescriptorFields() noexcept {
  // Length and selector fields may live outside the structure that uses them. Both loops in 34
  // select on 196, which is action_type in 18. In 18, the target_operational_desc_loop uses 196 as
  // both its length field and its selector field. The service_info row in 35 does the same with
  // ts_id 274. In 34, the 4-bit reserved row is an ID Constant with a Select but no selector, so
  // by the rule above it is that structure's tag test. In 17, char takes its width from 157 in the
  // same structure.
  static constexpr TFieldRow Rows[] = {
    // 8 Linkage_Desc
    {.Struct = 8, .Id = 167, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::LinkageDescDescriptorTagSelect, .Interpret = &TDPD::LinkageDescDescriptorTagText},
    {.Struct = 8, .Id = 168, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::LinkageDescDescriptorLenText},
    {.Struct = 8, .Id = 701, .Name = "descriptor_data", .Type = ftStructure, .Sub = 98, .LengthField = 168, .Length = &TDPD::LinkageDescDescriptorDataBitLength, .SelectField = 168, .Select = &TDPD::LinkageDescDescriptorDataSelect},
    // 9 Cell_List_Desc
    {.Struct = 9, .Id = 169, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CellListDescDescriptorTagSelect, .Interpret = &TDPD::CellListDescDescriptorTagText},
    {.Struct = 9, .Id = 170, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CellListDescDescriptorLenText},
    {.Struct = 9, .Id = 749, .Name = "descriptor_data", .Type = ftStructure, .Sub = 147, .LengthField = 170, .Length = &TDPD::CellListDescDescriptorDataBitLength, .SelectField = 170, .Select = &TDPD::CellListDescDescriptorDataSelect},
    // 10 Terrestrial_Delivery_System_Desc
    {.Struct = 10, .Id = 171, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TerrestrialDeliverySystemDescDescriptorTagSelect, .Interpret = &TDPD::TerrestrialDeliverySystemDescDescriptorTagText},
    {.Struct = 10, .Id = 172, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TerrestrialDeliverySystemDescDescriptorLenText},
    {.Struct = 10, .Id = 768, .Name = "descriptor_data", .Type = ftStructure, .Sub = 107, .LengthField = 172, .Length = &TDPD::TerrestrialDeliverySystemDescDescriptorDataBitLength, .SelectField = 172, .Select = &TDPD::TerrestrialDeliverySystemDescDescriptorDataSelect},
    // 11 Cell_Frequency_Link_Desc
    {.Struct = 11, .Id = 173, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CellFrequencyLinkDescDescriptorTagSelect, .Interpret = &TDPD::CellFrequencyLinkDescDescriptorTagText},
    {.Struct = 11, .Id = 174, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CellFrequencyLinkDescDescriptorLenText},
    {.Struct = 11, .Id = 778, .Name = "descriptor_data", .Type = ftStructure, .Sub = 148, .LengthField = 174, .Length = &TDPD::CellFrequencyLinkDescDescriptorDataBitLength, .SelectField = 174, .Select = &TDPD::CellFrequencyLinkDescDescriptorDataSelect},
    // 12 Subcell_Info_Loop
    {.Struct = 12, .Id = 142, .Name = "cell_id_extension", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SubcellInfoLoopCellIdExtensionText},
    {.Struct = 12, .Id = 143, .Name = "transposer_frequency", .Bits = 32, .Type = ftInteger},
    // 13 Data_Broadcast_ID_Desc
    {.Struct = 13, .Id = 165, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DataBroadcastIDDescDescriptorTagSelect, .Interpret = &TDPD::DataBroadcastIDDescDescriptorTagText},
    {.Struct = 13, .Id = 166, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DataBroadcastIDDescDescriptorLenText},
    {.Struct = 13, .Id = 691, .Name = "descriptor_data", .Type = ftStructure, .Sub = 104, .LengthField = 166, .Length = &TDPD::DataBroadcastIDDescDescriptorDataBitLength, .SelectField = 166, .Select = &TDPD::DataBroadcastIDDescDescriptorDataSelect},
    // 14 Network_Name_Desc
    {.Struct = 14, .Id = 163, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::NetworkNameDescDescriptorTagSelect, .Interpret = &TDPD::NetworkNameDescDescriptorTagText},
    {.Struct = 14, .Id = 164, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::NetworkNameDescDescriptorLenText},
    {.Struct = 14, .Id = 686, .Name = "network_name", .Type = ftBinary, .LengthField = 164, .Length = &TDPD::NetworkNameDescNetworkNameBitLength, .SelectField = 164, .Select = &TDPD::NetworkNameDescNetworkNameSelect, .Interpret = &TDPD::NetworkNameText},
    // 15 Stream_ID_Desc
    {.Struct = 15, .Id = 161, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::StreamIDDescDescriptorTagSelect, .Interpret = &TDPD::StreamIDDescDescriptorTagText},
    {.Struct = 15, .Id = 162, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::StreamIDDescDescriptorLenText},
    {.Struct = 15, .Id = 656, .Name = "component_tag", .Bits = 8, .Type = ftInteger, .SelectField = 162, .Select = &TDPD::ComponentTagSelect, .Interpret = &TDPD::StreamIDDescComponentTagText},
    // 17 Platform_Name
    {.Struct = 17, .Id = 156, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::PlatformNameISO639LanguageCodeText},
    {.Struct = 17, .Id = 157, .Name = "platform_name_len", .Bits = 8, .Type = ftInteger},
    {.Struct = 17, .Id = 158, .Name = "char", .Type = ftInteger, .LengthField = 157, .Length = &TDPD::CharBitLength, .SelectField = 157, .Select = &TDPD::CharSelect, .Interpret = &TDPD::CharText},
    // 18 INT_Infos
    {.Struct = 18, .Id = 196, .Name = "action_type", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ActionTypeText},
    {.Struct = 18, .Id = 197, .Name = "platform_id_hash", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::PlatformIdHashText},
    {.Struct = 18, .Id = 198, .Name = "reserved", .Bits = 2, .Type = ftInteger},
    {.Struct = 18, .Id = 199, .Name = "version_no", .Bits = 5, .Type = ftInteger, .Interpret = &TDPD::INTInfosVersionNoText},
    {.Struct = 18, .Id = 200, .Name = "current_next_ind", .Bits = 1, .Type = ftInteger},
    {.Struct = 18, .Id = 201, .Name = "section_no", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::INTInfosSectionNoText},
    {.Struct = 18, .Id = 202, .Name = "last_section_no", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::INTInfosLastSectionNoText},
    {.Struct = 18, .Id = 203, .Name = "platform_id", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::PlatformIdText},
    {.Struct = 18, .Id = 204, .Name = "processing_order", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ProcessingOrderText},
    {.Struct = 18, .Id = 218, .Name = "platform_desc_loop", .Type = ftStructure, .Sub = 20},
    {.Struct = 18, .Id = 484, .Name = "target_operational_desc_loop", .Type = ftStructure, .Sub = 95, .LengthField = 196, .Length = &TDPD::TargetOperationalDescLoopBitLength, .SelectField = 196, .Select = &TDPD::TargetOperationalDescLoopSelect},
    {.Struct = 18, .Id = 245, .Name = "CRC32", .Bits = 32, .Type = ftInteger},
    // 19 TS_Loop
    {.Struct = 19, .Id = 186, .Name = "ts_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::TSLoopTsIdText},
    {.Struct = 19, .Id = 187, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::TSLoopOriginalNetworkIdText},
    {.Struct = 19, .Id = 188, .Name = "reserved", .Bits = 4, .Type = ftInteger},
    {.Struct = 19, .Id = 189, .Name = "ts_desc_length", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::TsDescLengthText},
    {.Struct = 19, .Id = 190, .Name = "descriptor", .Type = ftStructure, .Sub = 6, .LengthField = 189, .Length = &TDPD::TSLoopDescriptorBitLength, .SelectField = 189, .Select = &TDPD::TSLoopDescriptorSelect},
    // 20 Platform_Desc_Loop
    {.Struct = 20, .Id = 205, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 20, .Id = 206, .Name = "platform_desc_loop_length", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::PlatformDescLoopLengthText},
    {.Struct = 20, .Id = 229, .Name = "platform_descriptor", .Type = ftStructure, .Sub = 283, .LengthField = 206, .Length = &TDPD::PlatformDescriptorBitLength},
    // 24 IPMAC_Platform_Provider_Name_Desc
    {.Struct = 24, .Id = 219, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::IPMACPlatformProviderNameDescDescriptorTagSelect, .Interpret = &TDPD::IPMACPlatformProviderNameDescDescriptorTagText},
    {.Struct = 24, .Id = 220, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::IPMACPlatformProviderNameDescDescriptorLenText},
    {.Struct = 24, .Id = 662, .Name = "descriptor_data", .Type = ftStructure, .Sub = 92, .LengthField = 220, .Length = &TDPD::IPMACPlatformProviderNameDescDescriptorDataBitLength, .SelectField = 220, .Select = &TDPD::IPMACPlatformProviderNameDescDescriptorDataSelect},
    // 26 IPMAC_Platform_Name_Desc
    {.Struct = 26, .Id = 223, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::IPMACPlatformNameDescDescriptorTagSelect, .Interpret = &TDPD::IPMACPlatformNameDescDescriptorTagText},
    {.Struct = 26, .Id = 224, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::IPMACPlatformNameDescDescriptorLenText},
    {.Struct = 26, .Id = 661, .Name = "descriptor_data", .Type = ftStructure, .Sub = 91, .LengthField = 224, .Length = &TDPD::IPMACPlatformNameDescDescriptorDataBitLength, .SelectField = 224, .Select = &TDPD::IPMACPlatformNameDescDescriptorDataSelect},
    // 27 Target_Desc_Loop
    {.Struct = 27, .Id = 231, .Name = "target_desc_loop_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::TargetDescLoopLenText},
    {.Struct = 27, .Id = 232, .Name = "target_descriptor", .Type = ftStructure, .Sub = 283, .LengthField = 231, .Length = &TDPD::TargetDescriptorBitLength, .SelectField = 231, .Select = &TDPD::TargetDescriptorSelect},
    // 28 Target_IPv6_Slash_Desc
    {.Struct = 28, .Id = 234, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetIPv6SlashDescDescriptorTagSelect, .Interpret = &TDPD::TargetIPv6SlashDescDescriptorTagText},
    {.Struct = 28, .Id = 235, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetIPv6SlashDescDescriptorLenText},
    {.Struct = 28, .Id = 715, .Name = "descriptor_data", .Type = ftStructure, .Sub = 101, .LengthField = 235, .Length = &TDPD::TargetIPv6SlashDescDescriptorDataBitLength, .SelectField = 235, .Select = &TDPD::TargetIPv6SlashDescDescriptorDataSelect},
    // 29 IPv6_Addr_Pair
    {.Struct = 29, .Id = 236, .Name = "IPv6_addr", .Bits = 128, .Type = ftBinary, .Interpret = &TDPD::IPv6AddrPairIPv6AddrText},
    {.Struct = 29, .Id = 238, .Name = "IPv6_slash_mask", .Bits = 8, .Type = ftInteger},
    // 30 Operational_Desc_Loop
    {.Struct = 30, .Id = 241, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 30, .Id = 242, .Name = "operational_desc_loop_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::OperationalDescLoopLenText},
    {.Struct = 30, .Id = 243, .Name = "operational_descriptor", .Type = ftStructure, .Sub = 283, .LengthField = 242, .Length = &TDPD::OperationalDescriptorBitLength, .SelectField = 242, .Select = &TDPD::OperationalDescriptorSelect},
    // 31 TimeSlice_And_FEC_Id_Desc
    {.Struct = 31, .Id = 246, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TimeSliceAndFECIdDescDescriptorTagSelect, .Interpret = &TDPD::TimeSliceAndFECIdDescDescriptorTagText},
    {.Struct = 31, .Id = 247, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TimeSliceAndFECIdDescDescriptorLenText},
    {.Struct = 31, .Id = 680, .Name = "descriptor_data", .Type = ftStructure, .Sub = 94, .LengthField = 247, .Length = &TDPD::TimeSliceAndFECIdDescDescriptorDataBitLength, .SelectField = 247, .Select = &TDPD::TimeSliceAndFECIdDescDescriptorDataSelect},
    // 33 IPMAC_Stream_Location_Desc
    {.Struct = 33, .Id = 257, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::IPMACStreamLocationDescDescriptorTagSelect, .Interpret = &TDPD::IPMACStreamLocationDescDescriptorTagText},
    {.Struct = 33, .Id = 258, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::IPMACStreamLocationDescDescriptorLenText},
    {.Struct = 33, .Id = 645, .Name = "descriptor_data", .Type = ftStructure, .Sub = 89, .LengthField = 258, .Length = &TDPD::IPMACStreamLocationDescDescriptorDataBitLength, .SelectField = 258, .Select = &TDPD::IPMACStreamLocationDescDescriptorDataSelect},
    // 34 Target_Operational_Desc
    {.Struct = 34, .Id = 681, .Name = "reserved", .Bits = 4, .Type = ftIdConstant, .Select = &TDPD::TargetOperationalDescReservedSelect},
    {.Struct = 34, .Id = 265, .Name = "target_desc_loop", .Type = ftStructure, .Sub = 27, .SelectField = 196, .Select = &TDPD::TargetDescLoopSelect},
    {.Struct = 34, .Id = 266, .Name = "operational_desc_loop", .Type = ftStructure, .Sub = 30, .SelectField = 196, .Select = &TDPD::OperationalDescLoopSelect},
    // 35 SDT_Infos
    {.Struct = 35, .Id = 274, .Name = "ts_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::SDTInfosTsIdText},
    {.Struct = 35, .Id = 275, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 35, .Id = 276, .Name = "version_no", .Bits = 5, .Type = ftInteger, .Interpret = &TDPD::SDTInfosVersionNoText},
    {.Struct = 35, .Id = 277, .Name = "current_next_ind", .Bits = 1, .Type = ftBoolean},
    {.Struct = 35, .Id = 278, .Name = "section_no", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SDTInfosSectionNoText},
    {.Struct = 35, .Id = 279, .Name = "last_section_no", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SDTInfosLastSectionNoText},
    {.Struct = 35, .Id = 280, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::SDTInfosOriginalNetworkIdText},
    {.Struct = 35, .Id = 281, .Name = "reserved", .Bits = 8, .Type = ftInteger},
    {.Struct = 35, .Id = 451, .Name = "service_info", .Type = ftStructure, .Sub = 224, .LengthField = 274, .Length = &TDPD::ServiceInfoBitLength, .SelectField = 274, .Select = &TDPD::ServiceInfoSelect},
    {.Struct = 35, .Id = 285, .Name = "CRC32", .Bits = 32, .Type = ftInteger},
    // 36 Service_Info
    {.Struct = 36, .Id = 282, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ServiceInfoServiceIdText, .Help = "<text>\r\nThe service ID announced in a PMT\r\n</text>\r\n"},
    {.Struct = 36, .Id = 283, .Name = "reserved", .Bits = 6, .Type = ftBinary},
    {.Struct = 36, .Id = 287, .Name = "EIT_schedule_flag", .Bits = 1, .Type = ftBoolean},
    {.Struct = 36, .Id = 288, .Name = "EIT_present_following_flag", .Bits = 1, .Type = ftBoolean},
    {.Struct = 36, .Id = 289, .Name = "running_status", .Bits = 3, .Type = ftInteger, .Interpret = &TDPD::ServiceInfoRunningStatusText},
    {.Struct = 36, .Id = 290, .Name = "free_CA_mode", .Bits = 1, .Type = ftBoolean},
    {.Struct = 36, .Id = 291, .Name = "descriptors_loop_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::ServiceInfoDescriptorsLoopLenText},
    {.Struct = 36, .Id = 295, .Name = "descriptor", .Type = ftStructure, .Sub = 6, .LengthField = 291, .Length = &TDPD::ServiceInfoDescriptorBitLength, .SelectField = 291, .Select = &TDPD::ServiceInfoDescriptorSelect},
    // 37 Service_Desc
    {.Struct = 37, .Id = 296, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ServiceDescDescriptorTagSelect, .Interpret = &TDPD::ServiceDescDescriptorTagText},
    {.Struct = 37, .Id = 297, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServiceDescDescriptorLenText},
    {.Struct = 37, .Id = 796, .Name = "descriptot_data", .Type = ftStructure, .Sub = 110, .LengthField = 297, .Length = &TDPD::DescriptotDataBitLength, .SelectField = 297, .Select = &TDPD::DescriptotDataSelect},
    // 38 Data_Broadcast_Desc
    {.Struct = 38, .Id = 305, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DataBroadcastDescDescriptorTagSelect, .Interpret = &TDPD::DataBroadcastDescDescriptorTagText},
    {.Struct = 38, .Id = 306, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DataBroadcastDescDescriptorLenText},
    {.Struct = 38, .Id = 806, .Name = "descriptor_data", .Type = ftStructure, .Sub = 111, .LengthField = 306, .Length = &TDPD::DataBroadcastDescDescriptorDataBitLength, .SelectField = 306, .Select = &TDPD::DataBroadcastDescDescriptorDataSelect},
  };
  // Fixed widths read from the rows: 18 has 8+8+2+5+1+8+8+24+8=72 bits before its loops and ends
  // with a 32-bit CRC32. Struct 19 has 48 bits before its descriptor run, and its 12-bit
  // ts_desc_length ranges from 0 to 4095. Struct 35 has 64 bits before service_info, and 36 has 40
  // bits before its descriptors. Structure numbers skip 16, 21–23, 25 and 32, and field ids skip
  // 237 in 29. The rows keep ascending order, not contiguous numbering. Service_id in 36 carries
  // the only Help text, with its markup and CRLF pairs inside the string literal.
  return Rows;
}
