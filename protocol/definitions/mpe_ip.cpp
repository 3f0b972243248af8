// Definition set 1, field rows: MPE, IP and data-broadcast structures.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Returns a read-only span over the MPE, IP and descriptor rows, backed by static storage and
// built without throwing. Structures are reused by Sub id: both the IPv6 (361) and IPv4 (442)
// datagrams take UDP_header from structure 45, and UDP_payload (495) opens 63. Lengths travel down
// the nesting. In 63, Payload_Header and Payload, and in 46, RTP data all size themselves from the
// UDP payload_len (359). The IPv6 source and destination addresses and payload_data in 42 draw on
// payload_len 347 rather than a fixed width.
std::span<const TFieldRow> MpeIpFields() noexcept {
  // Decode order follows the rows, not the Ids, so IPv4 reads time_to_live (440) before protocol
  // (436). The UDP_header row 442 selects on 436, so protocol must come before it. In 39, LLC_SNAP
  // and IP_datagram_data share selector 332 (LLC_SNAP_flag) and length field 327, so both rows
  // hinge on that one flag and take their size from the same field. The opt_or_padding row (441)
  // names header_len 352 as both its selector and repeat field, with each repeat 32 bits wide.
  // Help strings such as those in 336 and 382 wrap their text in <text> markers with CRLF line
  // ends.
  static constexpr TFieldRow Rows[] = {
    // 39 MPE_Infos
    {.Struct = 39, .Id = 327, .Name = "MAC_address_6_5", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::MpeMacAddress65Text},
    {.Struct = 39, .Id = 329, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 39, .Id = 330, .Name = "payload_scambling_ctrl", .Bits = 2, .Type = ftBinary},
    {.Struct = 39, .Id = 331, .Name = "address_scrambling_ctrl", .Bits = 2, .Type = ftBinary},
    {.Struct = 39, .Id = 332, .Name = "LLC_SNAP_flag", .Bits = 1, .Type = ftBoolean},
    {.Struct = 39, .Id = 333, .Name = "current_next_ind", .Bits = 1, .Type = ftBinary},
    {.Struct = 39, .Id = 334, .Name = "section_no", .Bits = 8, .Type = ftInteger},
    {.Struct = 39, .Id = 335, .Name = "last_section_no", .Bits = 8, .Type = ftInteger},
    {.Struct = 39, .Id = 336, .Name = "MAC_address_4_3_2_1", .Bits = 32, .Type = ftBinary, .Interpret = &TDPD::MpeRealTimeParametersText, .Help = "<text>\r\nin DVB-H: delta_t, table, frme, address\r\n</text>\r\n"},
    {.Struct = 39, .Id = 341, .Name = "LLC_SNAP", .Type = ftStructure, .Sub = 40, .LengthField = 327, .Length = &TDPD::LLCSNAPBitLength, .SelectField = 332, .Select = &TDPD::LLCSNAPSelect},
    {.Struct = 39, .Id = 343, .Name = "IP_datagram_data", .Type = ftStructure, .Sub = 41, .LengthField = 327, .Length = &TDPD::IPDatagramDataBitLength, .SelectField = 332, .Select = &TDPD::IPDatagramDataSelect},
    {.Struct = 39, .Id = 344, .Name = "CRC32", .Bits = 32, .Type = ftInteger},
    // 40 LLC_SNAP
    {.Struct = 40, .Id = 340, .Name = "xxxx", .Bits = 8, .Type = ftInteger},
    // 41 IP_Datagram_Data
    {.Struct = 41, .Id = 342, .Name = "version", .Bits = 4, .Type = ftSet, .Set = 21},
    {.Struct = 41, .Id = 353, .Name = "IPv6_datagram_data", .Type = ftStructure, .Sub = 42, .SelectField = 342, .Select = &TDPD::IPv6DatagramDataSelect},
    {.Struct = 41, .Id = 354, .Name = "IPv4_datagram_data", .Type = ftStructure, .Sub = 43, .SelectField = 342, .Select = &TDPD::IPv4DatagramDataSelect},
    // 42 IPv6_Datagram_Data
    {.Struct = 42, .Id = 345, .Name = "class", .Bits = 8, .Type = ftInteger},
    {.Struct = 42, .Id = 346, .Name = "flow_label", .Bits = 20, .Type = ftInteger},
    {.Struct = 42, .Id = 347, .Name = "payload_len", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::IPv6DatagramDataPayloadLenText},
    {.Struct = 42, .Id = 348, .Name = "header", .Bits = 8, .Type = ftSet, .Set = 18},
    {.Struct = 42, .Id = 349, .Name = "hops", .Bits = 8, .Type = ftInteger},
    {.Struct = 42, .Id = 350, .Name = "IP_src_address", .Type = ftInteger, .LengthField = 347, .Length = &TDPD::IPSrcAddressBitLength, .Interpret = &TDPD::IPSrcAddressText},
    {.Struct = 42, .Id = 351, .Name = "IP_dst_address", .Type = ftInteger, .LengthField = 347, .Length = &TDPD::IPDstAddressBitLength, .Interpret = &TDPD::IPDstAddressText},
    {.Struct = 42, .Id = 361, .Name = "UDP_header", .Type = ftStructure, .Sub = 45, .SelectField = 348, .Select = &TDPD::IPv6DatagramDataUDPHeaderSelect},
    {.Struct = 42, .Id = 1287, .Name = "Fragment Header", .Type = ftStructure, .Sub = 236, .SelectField = 348, .Select = &TDPD::FragmentHeaderSelect},
    {.Struct = 42, .Id = 1265, .Name = "payload_data", .Type = ftBinary, .LengthField = 347, .Length = &TDPD::PayloadDataBitLength, .SelectField = 348, .Select = &TDPD::PayloadDataSelect},
    // 43 IPv4_Datagram_Data
    {.Struct = 43, .Id = 352, .Name = "header_len", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::IPv4HeaderLengthText},
    {.Struct = 43, .Id = 431, .Name = "type_of_service", .Bits = 8, .Type = ftInteger},
    {.Struct = 43, .Id = 432, .Name = "total_len", .Bits = 16, .Type = ftInteger},
    {.Struct = 43, .Id = 433, .Name = "id", .Bits = 16, .Type = ftInteger},
    {.Struct = 43, .Id = 434, .Name = "flags", .Bits = 3, .Type = ftBinary},
    {.Struct = 43, .Id = 435, .Name = "fragment_offset", .Bits = 13, .Type = ftInteger},
    {.Struct = 43, .Id = 440, .Name = "time_to_live", .Bits = 8, .Type = ftInteger},
    {.Struct = 43, .Id = 436, .Name = "protocol", .Bits = 8, .Type = ftSet, .Set = 18},
    {.Struct = 43, .Id = 437, .Name = "header_checksum", .Bits = 16, .Type = ftInteger},
    {.Struct = 43, .Id = 438, .Name = "src_address", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::SrcAddressText, .HideRaw = true},
    {.Struct = 43, .Id = 439, .Name = "dst_address", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::DstAddressText, .HideRaw = true},
    {.Struct = 43, .Id = 441, .Name = "opt_or_padding", .Bits = 32, .Type = ftInteger, .SelectField = 352, .Select = &TDPD::IPv4OptionsSelect, .RepeatField = 352, .Repeat = &TDPD::OptOrPaddingRepeatCount},
    {.Struct = 43, .Id = 442, .Name = "UDP_header", .Type = ftStructure, .Sub = 45, .SelectField = 436, .Select = &TDPD::IPv4DatagramDataUDPHeaderSelect},
    // 44 IPv6_Ext_Header
    {.Struct = 44, .Id = 356, .Name = "xxxx", .Type = ftInteger, .LengthField = 347, .Length = &TDPD::XxxxBitLength},
    // 45 UDP_Header
    {.Struct = 45, .Id = 357, .Name = "src_port", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::SrcPortText},
    {.Struct = 45, .Id = 358, .Name = "dst_port", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::DstPortText},
    {.Struct = 45, .Id = 359, .Name = "payload_len", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::UDPHeaderPayloadLenText},
    {.Struct = 45, .Id = 360, .Name = "hdr_checksum", .Bits = 16, .Type = ftInteger},
    {.Struct = 45, .Id = 495, .Name = "UDP_payload", .Type = ftStructure, .Sub = 63, .SelectField = 359, .Select = &TDPD::UDPHeaderUDPPayloadSelect},
    // 46 RTP_Header
    {.Struct = 46, .Id = 363, .Name = "version", .Bits = 2, .Type = ftInteger},
    {.Struct = 46, .Id = 364, .Name = "padding", .Bits = 1, .Type = ftBoolean},
    {.Struct = 46, .Id = 365, .Name = "ext_header", .Bits = 1, .Type = ftBoolean},
    {.Struct = 46, .Id = 366, .Name = "continuity_ctr", .Bits = 4, .Type = ftInteger},
    {.Struct = 46, .Id = 367, .Name = "marker", .Bits = 1, .Type = ftBoolean},
    {.Struct = 46, .Id = 368, .Name = "payload_type", .Bits = 7, .Type = ftInteger},
    {.Struct = 46, .Id = 369, .Name = "sequence_no", .Bits = 16, .Type = ftInteger},
    {.Struct = 46, .Id = 370, .Name = "timestamp", .Bits = 32, .Type = ftInteger},
    {.Struct = 46, .Id = 371, .Name = "SSRC", .Bits = 32, .Type = ftInteger},
    {.Struct = 46, .Id = 482, .Name = "data", .Type = ftBinary, .LengthField = 359, .Length = &TDPD::RTPHeaderDataBitLength},
    // 47 Update_Desc
    {.Struct = 47, .Id = 373, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::UpdateDescDescriptorTagSelect, .Interpret = &TDPD::UpdateDescDescriptorTagText},
    {.Struct = 47, .Id = 374, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::UpdateDescDescriptorLenText},
    {.Struct = 47, .Id = 813, .Name = "descriptor_data", .Type = ftStructure, .Sub = 112, .LengthField = 374, .Length = &TDPD::UpdateDescDescriptorDataBitLength, .SelectField = 374, .Select = &TDPD::UpdateDescDescriptorDataSelect},
    // 48 PMT_Stream_Info
    {.Struct = 48, .Id = 380, .Name = "stream_type", .Bits = 8, .Type = ftSet, .Set = 1},
    {.Struct = 48, .Id = 381, .Name = "reserved", .Bits = 3, .Type = ftBoolean},
    {.Struct = 48, .Id = 382, .Name = "elementary_PID", .Bits = 13, .Type = ftInteger, .Help = "<text>\r\nThe elementary PID for the content or data\r\n</text>\r\n"},
    {.Struct = 48, .Id = 383, .Name = "reserved", .Bits = 4, .Type = ftBoolean},
    {.Struct = 48, .Id = 384, .Name = "ES_info_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::PmtEsInfoLengthText},
    {.Struct = 48, .Id = 385, .Name = "descriptor", .Type = ftStructure, .Sub = 310, .LengthField = 384, .Length = &TDPD::PMTStreamInfoDescriptorBitLength, .SelectField = 384, .Select = &TDPD::PMTStreamInfoDescriptorSelect},
    // 50 SSU_Location_Desc
    {.Struct = 50, .Id = 393, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::SSULocationDescDescriptorTagSelect, .Interpret = &TDPD::SSULocationDescDescriptorTagText},
    {.Struct = 50, .Id = 394, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SSULocationDescDescriptorLenText},
    {.Struct = 50, .Id = 395, .Name = "data", .Type = ftBinary, .LengthField = 394, .Length = &TDPD::SSULocationDescDataBitLength, .SelectField = 394, .Select = &TDPD::SSULocationDescDataSelect},
    // 52 ISP_Access_Mode_Desc
    {.Struct = 52, .Id = 404, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ISPAccessModeDescDescriptorTagSelect, .Interpret = &TDPD::ISPAccessModeDescDescriptorTagText},
    {.Struct = 52, .Id = 405, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ISPAccessModeDescDescriptorLenText},
    {.Struct = 52, .Id = 737, .Name = "access_mode", .Bits = 8, .Type = ftBinary, .SelectField = 405, .Select = &TDPD::AccessModeSelect, .Interpret = &TDPD::ISPAccessModeDescAccessModeText},
    // 54 SSU_Link_Structure
    {.Struct = 54, .Id = 416, .Name = "OUI_data_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::OuiDataLengthText},
    {.Struct = 54, .Id = 420, .Name = "OUI_data", .Type = ftStructure, .Sub = 55, .LengthField = 416, .Length = &TDPD::OUIDataBitLength, .SelectField = 416, .Select = &TDPD::OUIDataSelect},
    {.Struct = 54, .Id = 422, .Name = "private_data", .Type = ftInteger, .LengthField = 416, .Length = &TDPD::SSULinkStructurePrivateDataBitLength, .SelectField = 416, .Select = &TDPD::SSULinkStructurePrivateDataSelect},
    // 55 OUI_Data
    {.Struct = 55, .Id = 417, .Name = "OUI", .Bits = 24, .Type = ftInteger},
    {.Struct = 55, .Id = 418, .Name = "selector_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SelectorLengthText},
    {.Struct = 55, .Id = 419, .Name = "selector_byte", .Type = ftInteger, .LengthField = 418, .Length = &TDPD::OUIDataSelectorByteBitLength, .SelectField = 418, .Select = &TDPD::OUIDataSelectorByteSelect},
    // 56 Linkage_Desc_Type_0x0A
    {.Struct = 56, .Id = 423, .Name = "table_type", .Bits = 8, .Type = ftInteger},
    // 57 Service_List_Desc
    {.Struct = 57, .Id = 425, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ServiceListDescDescriptorTagSelect, .Interpret = &TDPD::ServiceListDescDescriptorTagText},
    {.Struct = 57, .Id = 426, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServiceListDescDescriptorLenText},
    {.Struct = 57, .Id = 429, .Name = "descriptor_data", .Type = ftStructure, .Sub = 114, .LengthField = 426, .Length = &TDPD::ServiceListDescDescriptorDataBitLength, .SelectField = 426, .Select = &TDPD::ServiceListDescDescriptorDataSelect},
    // 58 Service_List
    {.Struct = 58, .Id = 427, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Help = "<text>\r\nThe service ID announced in a PMT\r\n</text>\r\n"},
    {.Struct = 58, .Id = 428, .Name = "service_type", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::ServiceTypeText},
    // 60 Unknown_Desc
    {.Struct = 60, .Id = 478, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::UnknownDescDescriptorTagSelect, .Interpret = &TDPD::UnknownDescDescriptorTagText},
    {.Struct = 60, .Id = 479, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::UnknownDescDescriptorLenText},
    {.Struct = 60, .Id = 480, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 479, .Length = &TDPD::UnknownDescDescriptorDataBitLength, .SelectField = 479, .Select = &TDPD::UnknownDescDescriptorDataSelect},
    // 61 Application_Signalling_Desc
    {.Struct = 61, .Id = 485, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ApplicationSignallingDescDescriptorTagSelect, .Interpret = &TDPD::ApplicationSignallingDescDescriptorTagText},
    {.Struct = 61, .Id = 486, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ApplicationSignallingDescDescriptorLenText},
    {.Struct = 61, .Id = 490, .Name = "descriptor_data", .Type = ftStructure, .Sub = 115, .LengthField = 486, .Length = &TDPD::ApplicationSignallingDescDescriptorDataBitLength, .SelectField = 486, .Select = &TDPD::ApplicationSignallingDescDescriptorDataSelect},
    // 62 Application_Info
    {.Struct = 62, .Id = 487, .Name = "application_type", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ApplicationTypeText},
    {.Struct = 62, .Id = 488, .Name = "reserved", .Bits = 3, .Type = ftBoolean},
    {.Struct = 62, .Id = 489, .Name = "AIT_version_no", .Bits = 5, .Type = ftInteger, .Interpret = &TDPD::AITVersionNoText},
    // 63 UDP_Payload
    {.Struct = 63, .Id = 493, .Name = "Payload_Header", .Type = ftInteger, .LengthField = 359, .Length = &TDPD::PayloadHeaderBitLength},
    {.Struct = 63, .Id = 494, .Name = "Payload", .Type = ftInteger, .LengthField = 359, .Length = &TDPD::PayloadBitLength, .Interpret = &TDPD::PayloadText},
    // 64 Serial_Number_Desc
    {.Struct = 64, .Id = 496, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::SerialNumberDescDescriptorTagSelect, .Interpret = &TDPD::SerialNumberDescDescriptorTagText},
    {.Struct = 64, .Id = 497, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SerialNumberDescDescriptorLenText},
    {.Struct = 64, .Id = 498, .Name = "data", .Type = ftBinary, .LengthField = 497, .Length = &TDPD::SerialNumberDescDataBitLength, .SelectField = 497, .Select = &TDPD::SerialNumberDescDataSelect},
    // 65 Target_MAC_Address_Range_Desc
    {.Struct = 65, .Id = 500, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetMACAddressRangeDescDescriptorTagSelect, .Interpret = &TDPD::TargetMACAddressRangeDescDescriptorTagText},
    {.Struct = 65, .Id = 501, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetMACAddressRangeDescDescriptorLenText},
    {.Struct = 65, .Id = 504, .Name = "descriptor_data", .Type = ftStructure, .Sub = 116, .LengthField = 501, .Length = &TDPD::TargetMACAddressRangeDescDescriptorDataBitLength, .SelectField = 501, .Select = &TDPD::TargetMACAddressRangeDescDescriptorDataSelect},
    // 66 MAC_Addr_Pair
    {.Struct = 66, .Id = 502, .Name = "MAC_Addr_Low", .Bits = 48, .Type = ftBinary, .Interpret = &TDPD::MACAddrLowText},
    {.Struct = 66, .Id = 503, .Name = "MAC_Addr_High", .Bits = 48, .Type = ftBinary, .Interpret = &TDPD::MACAddrHighText},
    // 67 Target_IP_Slash_Desc
    {.Struct = 67, .Id = 506, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetIPSlashDescDescriptorTagSelect, .Interpret = &TDPD::TargetIPSlashDescDescriptorTagText},
    {.Struct = 67, .Id = 507, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetIPSlashDescDescriptorLenText},
    {.Struct = 67, .Id = 669, .Name = "descriptor_data", .Type = ftStructure, .Sub = 93, .LengthField = 507, .Length = &TDPD::TargetIPSlashDescDescriptorDataBitLength, .SelectField = 507, .Select = &TDPD::TargetIPSlashDescDescriptorDataSelect},
    // 68 IPv4_Addr_Pair
    {.Struct = 68, .Id = 508, .Name = "IPv4_addr", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::IPv4AddrPairIPv4AddrText},
    {.Struct = 68, .Id = 509, .Name = "IPv4_slash_mask", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::IPv4SlashMaskText},
    // 69 MPE-FEC_Infos
    {.Struct = 69, .Id = 512, .Name = "padding_columns", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::PaddingColumnsText},
    {.Struct = 69, .Id = 530, .Name = "reserved", .Bits = 15, .Type = ftInteger},
    {.Struct = 69, .Id = 533, .Name = "current_next_ind", .Bits = 1, .Type = ftBoolean},
    {.Struct = 69, .Id = 534, .Name = "section_no", .Bits = 8, .Type = ftInteger},
    {.Struct = 69, .Id = 536, .Name = "last_section_no", .Bits = 8, .Type = ftInteger},
    {.Struct = 69, .Id = 537, .Name = "real_time_parameters", .Type = ftStructure, .Sub = 70},
    {.Struct = 69, .Id = 538, .Name = "rs_data_byte", .Type = ftBinary, .LengthField = 534, .Length = &TDPD::RsDataByteBitLength, .SelectField = 5, .Select = &TDPD::RsDataByteSelect},
    {.Struct = 69, .Id = 539, .Name = "CRC32", .Bits = 32, .Type = ftInteger},
    // 70 Real_Time_Parameters
    {.Struct = 70, .Id = 519, .Name = "delta_t", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::DeltaTText},
    {.Struct = 70, .Id = 520, .Name = "table_boundary", .Bits = 1, .Type = ftSet, .Set = 25},
    {.Struct = 70, .Id = 521, .Name = "frame_boundary", .Bits = 1, .Type = ftSet, .Set = 26},
    {.Struct = 70, .Id = 522, .Name = "address", .Bits = 18, .Type = ftInteger, .Interpret = &TDPD::AddressText},
  };
  // The array converts to a span sized by its extent, so the count always matches the rows. The
  // descriptor structures here share one shape: an ftIdConstant tag, a descriptor_len with its own
  // interpreter, and a data row whose LengthField and SelectField both name that length. One byte
  // count is thus handed to both the data row's length converter and its predicate. In 70 the
  // widths add up as 12 + 1 + 1 + 18 = 32 bits. That equals the width of MAC_address_4_3_2_1 in
  // 39, whose help names delta_t, table, frme and address.
  return Rows;
}
