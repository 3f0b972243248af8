// Definition set 1, field rows: DVB SI descriptors, delivery systems among them.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Returns the field rows for structures 71 to 126 as one flat span. A consumer groups rows by
// Struct and must keep each group in array order, because that order is the decode order and not
// the Id order. In structure 107, bandwidth (757) is read before priority (769), and reserved
// (756) comes after mpe_fec_ind (771). In structure 126, roll_off (1336) sits between polarization
// (874) and modulation (870). Sorting a group by Id would change the bit positions at which every
// later field is read.
std::span<const TFieldRow> DvbSiDescriptorFields1() noexcept {
  // The array is static constexpr, so it is built once as a constant and lives for the whole
  // program; the returned span never dangles. Designated initializers must follow the member order
  // declared in TFieldRow, so a new row must list its members in that order. LengthField,
  // SelectField and RepeatField may name a field of an enclosing structure, not only a sibling.
  // For example, private_data_byte (830) in structure 117 takes its length from descriptor_len
  // (569) in structure 74, which holds 117 as its descriptor_data. The decoder must therefore keep
  // values decoded in parent structures available by Id.
  static constexpr TFieldRow Rows[] = {
    // 71 Satellite_Delivery_System_Desc
    {.Struct = 71, .Id = 541, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::SatelliteDeliverySystemDescDescriptorTagSelect, .Interpret = &TDPD::SatelliteDeliverySystemDescDescriptorTagText},
    {.Struct = 71, .Id = 542, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SatelliteDeliverySystemDescDescriptorLenText},
    {.Struct = 71, .Id = 544, .Name = "descriptor_data", .Type = ftStructure, .Sub = 126, .LengthField = 542, .Length = &TDPD::SatelliteDeliverySystemDescDescriptorDataBitLength, .SelectField = 542, .Select = &TDPD::SatelliteDeliverySystemDescDescriptorDataSelect},
    // 72 Telephone_Desc
    {.Struct = 72, .Id = 546, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TelephoneDescDescriptorTagSelect, .Interpret = &TDPD::TelephoneDescDescriptorTagText},
    {.Struct = 72, .Id = 547, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TelephoneDescDescriptorLenText},
    {.Struct = 72, .Id = 733, .Name = "descriptor_data", .Type = ftStructure, .Sub = 102, .LengthField = 547, .Length = &TDPD::TelephoneDescDescriptorDataBitLength, .SelectField = 547, .Select = &TDPD::TelephoneDescDescriptorDataSelect},
    // 73 Private_Data_Specifier_Desc
    {.Struct = 73, .Id = 564, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::PrivateDataSpecifierDescDescriptorTagSelect, .Interpret = &TDPD::PrivateDataSpecifierDescDescriptorTagText},
    {.Struct = 73, .Id = 565, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::PrivateDataSpecifierDescDescriptorLenText},
    {.Struct = 73, .Id = 566, .Name = "data", .Bits = 32, .Type = ftBinary, .SelectField = 565, .Select = &TDPD::PrivateDataSpecifierDescDataSelect},
    // 74 Target_Smartcard_Desc
    {.Struct = 74, .Id = 568, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetSmartcardDescDescriptorTagSelect, .Interpret = &TDPD::TargetSmartcardDescDescriptorTagText},
    {.Struct = 74, .Id = 569, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetSmartcardDescDescriptorLenText},
    {.Struct = 74, .Id = 831, .Name = "descriptor_data", .Type = ftStructure, .Sub = 117, .LengthField = 569, .Length = &TDPD::TargetSmartcardDescDescriptorDataBitLength, .SelectField = 569, .Select = &TDPD::TargetSmartcardDescDescriptorDataSelect},
    // 75 Target_MAC_Address_Desc
    {.Struct = 75, .Id = 573, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetMACAddressDescDescriptorTagSelect, .Interpret = &TDPD::TargetMACAddressDescDescriptorTagText},
    {.Struct = 75, .Id = 574, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetMACAddressDescDescriptorLenText},
    {.Struct = 75, .Id = 836, .Name = "descriptor_data", .Type = ftStructure, .Sub = 118, .LengthField = 574, .Length = &TDPD::TargetMACAddressDescDescriptorDataBitLength, .SelectField = 574, .Select = &TDPD::TargetMACAddressDescDescriptorDataSelect},
    // 76 Target_IP_Address_Desc
    {.Struct = 76, .Id = 580, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetIPAddressDescDescriptorTagSelect, .Interpret = &TDPD::TargetIPAddressDescDescriptorTagText},
    {.Struct = 76, .Id = 581, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetIPAddressDescDescriptorLenText},
    {.Struct = 76, .Id = 620, .Name = "descriptor_data", .Type = ftStructure, .Sub = 122, .LengthField = 581, .Length = &TDPD::TargetIPAddressDescDescriptorDataBitLength, .SelectField = 581, .Select = &TDPD::TargetIPAddressDescDescriptorDataSelect},
    // 77 Target_IPv6_Address_Desc
    {.Struct = 77, .Id = 591, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetIPv6AddressDescSelect, .Interpret = &TDPD::TargetIPv6AddressDescDescriptorTagText},
    {.Struct = 77, .Id = 592, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetIPv6AddressDescDescriptorLenText},
    {.Struct = 77, .Id = 841, .Name = "descriptor_data", .Type = ftStructure, .Sub = 119, .LengthField = 592, .Length = &TDPD::TargetIPv6AddressDescDescriptorDataBitLength, .SelectField = 592, .Select = &TDPD::TargetIPv6AddressDescDescriptorDataSelect},
    // 78 IP_V6_Addr
    {.Struct = 78, .Id = 594, .Name = "IPv6_addr", .Bits = 128, .Type = ftBinary, .Interpret = &TDPD::IPV6AddrIPv6AddrText, .HideRaw = true},
    // 79 IPv4_Addr
    {.Struct = 79, .Id = 597, .Name = "IPv4_addr", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::IPv4AddrIPv4AddrText, .HideRaw = true},
    // 80 Target_IP_Source_Slash_Desc
    {.Struct = 80, .Id = 602, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetIPSourceSlashDescDescriptorTagSelect, .Interpret = &TDPD::TargetIPSourceSlashDescDescriptorTagText},
    {.Struct = 80, .Id = 603, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetIPSourceSlashDescDescriptorLenText},
    {.Struct = 80, .Id = 608, .Name = "descriptor_data", .Type = ftStructure, .Sub = 120, .LengthField = 603, .Length = &TDPD::TargetIPSourceSlashDescDescriptorDataBitLength, .SelectField = 603, .Select = &TDPD::TargetIPSourceSlashDescDescriptorDataSelect},
    // 81 Target_IP_Source_Slash_Pair
    {.Struct = 81, .Id = 604, .Name = "IPv4_source_addr", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::IPv4SourceAddrText},
    {.Struct = 81, .Id = 605, .Name = "IPv4_Source_Slash_Mask", .Bits = 8, .Type = ftInteger},
    {.Struct = 81, .Id = 606, .Name = "IPv4_Dest_Addr", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::IPv4DestAddrText},
    {.Struct = 81, .Id = 607, .Name = "IPv4_Dest_Slash_Mask", .Bits = 8, .Type = ftInteger},
    // 82 Target_IPv6_Source_Slash_Desc
    {.Struct = 82, .Id = 610, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TargetIPv6SourceSlashDescDescriptorTagSelect, .Interpret = &TDPD::TargetIPv6SourceSlashDescDescriptorTagText},
    {.Struct = 82, .Id = 611, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TargetIPv6SourceSlashDescDescriptorLenText},
    {.Struct = 82, .Id = 616, .Name = "descriptor_data", .Type = ftStructure, .Sub = 121, .LengthField = 611, .Length = &TDPD::TargetIPv6SourceSlashDescDescriptorDataBitLength, .SelectField = 611, .Select = &TDPD::TargetIPv6SourceSlashDescDescriptorDataSelect},
    // 83 Target_IPv6_Source_Slash_Pair
    {.Struct = 83, .Id = 612, .Name = "IPv6_source_addr", .Bits = 128, .Type = ftBinary, .Interpret = &TDPD::IPv6SourceAddrText},
    {.Struct = 83, .Id = 613, .Name = "IPv6_source_slash_mask", .Bits = 8, .Type = ftInteger},
    {.Struct = 83, .Id = 614, .Name = "IPv6_dest_addr", .Bits = 128, .Type = ftBinary, .Interpret = &TDPD::IPv6DestAddrText},
    {.Struct = 83, .Id = 615, .Name = "IPv6_dest_slash_mask", .Bits = 8, .Type = ftInteger},
    // 84 ISO_639_Language_Desc
    {.Struct = 84, .Id = 627, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::Iso639LanguageDescSelect},
    {.Struct = 84, .Id = 628, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger},
    {.Struct = 84, .Id = 631, .Name = "descriptor_data", .Type = ftStructure, .Sub = 85, .SelectField = 628, .Select = &TDPD::ISO639LanguageDescDescriptorDataSelect, .RepeatField = 628, .Repeat = &TDPD::DescriptorDataRepeatCount},
    // 85 ISO_639_Language_Pair
    {.Struct = 85, .Id = 629, .Name = "ISO_639_Language_Code", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::ISO639LanguagePairISO639LanguageCodeText},
    {.Struct = 85, .Id = 630, .Name = "audio_type", .Bits = 8, .Type = ftSet, .Set = 27},
    // 86 Teletext_Desc
    {.Struct = 86, .Id = 633, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TeletextDescDescriptorTagSelect},
    {.Struct = 86, .Id = 634, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger},
    {.Struct = 86, .Id = 639, .Name = "descriptor_data", .Type = ftStructure, .Sub = 149, .LengthField = 634, .Length = &TDPD::TeletextDescDescriptorDataBitLength, .SelectField = 634, .Select = &TDPD::TeletextDescDescriptorDataSelect},
    // 87 Teletext_Desc_Pair
    {.Struct = 87, .Id = 635, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::TeletextDescPairISO639LanguageCodeText},
    {.Struct = 87, .Id = 636, .Name = "teletext_type", .Bits = 5, .Type = ftSet, .Set = 28},
    {.Struct = 87, .Id = 637, .Name = "teletext_magazine_no", .Bits = 3, .Type = ftInteger},
    {.Struct = 87, .Id = 638, .Name = "teletext_page_no", .Bits = 8, .Type = ftInteger},
    // 88 AC-3_Desc
    {.Struct = 88, .Id = 641, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::AC3DescDescriptorTagSelect, .Interpret = &TDPD::AC3DescDescriptorTagText},
    {.Struct = 88, .Id = 642, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::AC3DescDescriptorLenText},
    {.Struct = 88, .Id = 643, .Name = "descriptor_data", .Type = ftStructure, .Sub = 109, .LengthField = 642, .Length = &TDPD::AC3DescDescriptorDataBitLength, .SelectField = 642, .Select = &TDPD::AC3DescDescriptorDataSelect},
    // 89 IPMAC_Stream_Location_Desc_Data
    {.Struct = 89, .Id = 648, .Name = "network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::IPMACStreamLocationDescDataNetworkIdText},
    {.Struct = 89, .Id = 649, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::IPMACStreamLocationDescDataOriginalNetworkIdText},
    {.Struct = 89, .Id = 650, .Name = "ts_id", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::IPMACStreamLocationDescDataTsIdText},
    {.Struct = 89, .Id = 651, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::IPMACStreamLocationDescDataServiceIdText, .Help = "<text>\r\nThe service ID announced in a PMT\r\n</text>\r\n"},
    {.Struct = 89, .Id = 652, .Name = "component_tag", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::IPMACStreamLocationDescDataComponentTagText},
    // 90 Stream_ID_Desc_Data
    {.Struct = 90, .Id = 653, .Name = "component_tag", .Bits = 8, .Type = ftInteger},
    // 91 IPMAC_Platform_Name_Desc_Data
    {.Struct = 91, .Id = 659, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::IPMACPlatformNameDescDataISO639LanguageCodeText},
    {.Struct = 91, .Id = 660, .Name = "name", .Type = ftBinary, .LengthField = 224, .Length = &TDPD::IPMACPlatformNameDescDataNameBitLength, .SelectField = 224, .Select = &TDPD::IPMACPlatformNameDescDataNameSelect, .Interpret = &TDPD::IPMACPlatformNameDescDataNameText},
    // 92 IPMAC_Platform_Provider_Name_Desc_Data
    {.Struct = 92, .Id = 663, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::IPMACPlatformProviderNameDescDataISO639LanguageCodeText},
    {.Struct = 92, .Id = 664, .Name = "name", .Type = ftBinary, .LengthField = 220, .Length = &TDPD::IPMACPlatformProviderNameDescDataNameBitLength, .SelectField = 220, .Select = &TDPD::IPMACPlatformProviderNameDescDataNameSelect, .Interpret = &TDPD::IPMACPlatformProviderNameDescDataNameText},
    // 93 Target_IP_Slash_Desc_Data
    {.Struct = 93, .Id = 668, .Name = "IPv4_addr_pair", .Type = ftStructure, .Sub = 68, .RepeatField = 507, .Repeat = &TDPD::IPv4AddrPairRepeatCount},
    // 94 TimeSlice_And_FEC_Id_Desc_Data
    {.Struct = 94, .Id = 672, .Name = "time_slicing", .Bits = 1, .Type = ftSet, .Set = 14},
    {.Struct = 94, .Id = 673, .Name = "MPE-FEC", .Bits = 2, .Type = ftSet, .Set = 15},
    {.Struct = 94, .Id = 674, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 94, .Id = 675, .Name = "frame_size", .Bits = 3, .Type = ftSet, .Set = 24},
    {.Struct = 94, .Id = 676, .Name = "max_burst_duration", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::MaxBurstDurationText},
    {.Struct = 94, .Id = 677, .Name = "max_average_rate", .Bits = 4, .Type = ftSet, .Set = 23},
    {.Struct = 94, .Id = 678, .Name = "time_slice_FEC_id", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::TimeSliceFECIdText},
    {.Struct = 94, .Id = 679, .Name = "id_selector_byte", .Type = ftBinary, .LengthField = 247, .Length = &TDPD::TimeSliceAndFECIdDescDataIdSelectorByteBitLength, .SelectField = 247, .Select = &TDPD::TimeSliceAndFECIdDescDataIdSelectorByteSelect},
    // 95 Target_Operational_Desc_Loop
    {.Struct = 95, .Id = 682, .Name = "target_operational_desc", .Type = ftStructure, .Sub = 34, .Alternative = true},
    // 96 Network_Name_Desc_Data
    {.Struct = 96, .Id = 683, .Name = "network_name", .Type = ftBinary, .LengthField = 164, .Length = &TDPD::NetworkNameDescDataNetworkNameBitLength, .Interpret = &TDPD::NetworkNameDataText, .HideRaw = true},
    // 98 Linkage_Desc_Data
    {.Struct = 98, .Id = 692, .Name = "ts_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::LinkageDescDataTsIdText},
    {.Struct = 98, .Id = 693, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::LinkageDescDataOriginalNetworkIdText},
    {.Struct = 98, .Id = 694, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::LinkageDescDataServiceIdText, .Help = "<text>\r\nThe service ID announced in a PMT\r\n</text>\r\n"},
    {.Struct = 98, .Id = 695, .Name = "linkage_type", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::LinkageTypeText},
    {.Struct = 98, .Id = 703, .Name = "linkage_type_data", .Type = ftStructure, .Sub = 99, .SelectField = 695, .Select = &TDPD::LinkageTypeDataSelect},
    {.Struct = 98, .Id = 710, .Name = "linkage_type_08_data", .Type = ftStructure, .Sub = 100, .SelectField = 695, .Select = &TDPD::LinkageType08DataSelect, .Interpret = &TDPD::LinkageType08DataText},
    {.Struct = 98, .Id = 1325, .Name = "linkage_type_0B_data", .Type = ftStructure, .Sub = 242, .SelectField = 695, .Select = &TDPD::LinkageType0BDataSelect},
    {.Struct = 98, .Id = 1334, .Name = "linkage_type_0C_data", .Type = ftStructure, .Sub = 246, .SelectField = 695, .Select = &TDPD::LinkageType0CDataSelect},
    // 99 Linkage_Desc_Type
    {.Struct = 99, .Id = 702, .Name = "private_data_type", .Type = ftBinary, .LengthField = 168, .Length = &TDPD::PrivateDataTypeBitLength},
    // 100 Linkage_Type_08_Data
    {.Struct = 100, .Id = 704, .Name = "hand_over_type", .Bits = 4, .Type = ftBinary, .Interpret = &TDPD::HandOverTypeText},
    {.Struct = 100, .Id = 705, .Name = "reserved", .Bits = 3, .Type = ftBinary},
    {.Struct = 100, .Id = 706, .Name = "origin_type", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::OriginTypeText},
    {.Struct = 100, .Id = 707, .Name = "network_id", .Bits = 16, .Type = ftInteger, .SelectField = 704, .Select = &TDPD::NetworkIdSelect, .Interpret = &TDPD::LinkageType08DataNetworkIdText},
    {.Struct = 100, .Id = 708, .Name = "initial_service_id", .Bits = 16, .Type = ftInteger, .SelectField = 706, .Select = &TDPD::InitialServiceIdSelect, .Interpret = &TDPD::InitialServiceIdText},
    {.Struct = 100, .Id = 709, .Name = "private_data", .Type = ftBinary, .LengthField = 167, .Length = &TDPD::LinkageType08DataPrivateDataBitLength, .SelectField = 168, .Select = &TDPD::LinkageType08DataPrivateDataSelect},
    // 101 Target_IPv6_Slash_Desc_Data
    {.Struct = 101, .Id = 713, .Name = "IPv6_addr_pair", .Type = ftStructure, .Sub = 29, .RepeatField = 235, .Repeat = &TDPD::IPv6AddrPairRepeatCount},
    // 102 Telephone_Desc_Data
    {.Struct = 102, .Id = 718, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 102, .Id = 719, .Name = "foreign_availability", .Bits = 1, .Type = ftBoolean, .Interpret = &TDPD::ForeignAvailabilityText},
    {.Struct = 102, .Id = 720, .Name = "connection_type", .Bits = 5, .Type = ftInteger, .Interpret = &TDPD::ConnectionTypeText},
    {.Struct = 102, .Id = 721, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 102, .Id = 722, .Name = "country_prefix_len", .Bits = 2, .Type = ftInteger},
    {.Struct = 102, .Id = 723, .Name = "international_area_code_len", .Bits = 3, .Type = ftInteger},
    {.Struct = 102, .Id = 724, .Name = "operator_code_len", .Bits = 2, .Type = ftInteger},
    {.Struct = 102, .Id = 725, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 102, .Id = 726, .Name = "national_area_code_len", .Bits = 3, .Type = ftInteger},
    {.Struct = 102, .Id = 727, .Name = "core_no_len", .Bits = 4, .Type = ftInteger},
    {.Struct = 102, .Id = 728, .Name = "country_prefix", .Type = ftBinary, .LengthField = 722, .Length = &TDPD::CountryPrefixBitLength, .SelectField = 722, .Select = &TDPD::CountryPrefixSelect, .Interpret = &TDPD::CountryPrefixText},
    {.Struct = 102, .Id = 729, .Name = "international_area_code", .Type = ftBinary, .LengthField = 723, .Length = &TDPD::InternationalAreaCodeBitLength, .SelectField = 723, .Select = &TDPD::InternationalAreaCodeSelect, .Interpret = &TDPD::InternationalAreaCodeText},
    {.Struct = 102, .Id = 730, .Name = "operator_code", .Type = ftBinary, .LengthField = 724, .Length = &TDPD::OperatorCodeBitLength, .SelectField = 724, .Select = &TDPD::OperatorCodeSelect, .Interpret = &TDPD::OperatorCodeText},
    {.Struct = 102, .Id = 731, .Name = "national_area_code", .Type = ftBinary, .LengthField = 726, .Length = &TDPD::NationalAreaCodeBitLength, .SelectField = 726, .Select = &TDPD::NationalAreaCodeSelect, .Interpret = &TDPD::NationalAreaCodeText},
    {.Struct = 102, .Id = 732, .Name = "core_no", .Type = ftBinary, .LengthField = 727, .Length = &TDPD::CoreNoBitLength, .SelectField = 727, .Select = &TDPD::CoreNoSelect, .Interpret = &TDPD::CoreNoText},
    // 103 ISP_Access_Mode_Desc_Data
    {.Struct = 103, .Id = 736, .Name = "access_mode", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ISPAccessModeDescDataAccessModeText},
    // 104 Data_Broadcast_ID_Desc_Data
    {.Struct = 104, .Id = 738, .Name = "data_broadcast_id", .Bits = 16, .Type = ftSet, .Set = 22},
    {.Struct = 104, .Id = 739, .Name = "id_selector_byte", .Type = ftBinary, .LengthField = 166, .Length = &TDPD::DataBroadcastIDDescDataIdSelectorByteBitLength, .SelectField = 166, .Select = &TDPD::DataBroadcastIDDescDataIdSelectorByteSelect},
    // 105 Cell_List_Desc_Data
    {.Struct = 105, .Id = 740, .Name = "cell_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellListDescDataCellIdText},
    {.Struct = 105, .Id = 741, .Name = "cell_latitude", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLatitudeText},
    {.Struct = 105, .Id = 742, .Name = "cell_longitude", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLongitudeText},
    {.Struct = 105, .Id = 743, .Name = "cell_extend_of_latitude", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::CellExtendOfLatitudeText},
    {.Struct = 105, .Id = 744, .Name = "cell_extend_of_longitude", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::CellExtendOfLongitudeText},
    {.Struct = 105, .Id = 745, .Name = "subcell_info_loop_length", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CellListDescDataSubcellInfoLoopLengthText},
    {.Struct = 105, .Id = 746, .Name = "subcell_info", .Type = ftStructure, .Sub = 106, .SelectField = 745, .Select = &TDPD::SubcellInfoSelect, .RepeatField = 745, .Repeat = &TDPD::SubcellInfoRepeatCount},
    // 106 Cell_List_Subcell_Info
    {.Struct = 106, .Id = 750, .Name = "cell_id_extension", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CellListSubcellInfoCellIdExtensionText},
    {.Struct = 106, .Id = 751, .Name = "subcell_latitude", .Bits = 16, .Type = ftBinary},
    {.Struct = 106, .Id = 752, .Name = "subcell_logitude", .Bits = 16, .Type = ftBinary},
    {.Struct = 106, .Id = 753, .Name = "subcell_extent_latitude", .Bits = 12, .Type = ftBinary},
    {.Struct = 106, .Id = 754, .Name = "subcell_extent_logitude", .Bits = 12, .Type = ftBinary},
    // 107 Terrestrial_Delivery_System_Desc_Data
    {.Struct = 107, .Id = 755, .Name = "center_frequency", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::TerrestrialCentreFrequencyText},
    {.Struct = 107, .Id = 757, .Name = "bandwidth", .Bits = 3, .Type = ftSet, .Set = 6, .Interpret = &TDPD::TerrestrialBandwidthText},
    {.Struct = 107, .Id = 769, .Name = "priority", .Bits = 1, .Type = ftInteger, .Interpret = &TDPD::PriorityText},
    {.Struct = 107, .Id = 770, .Name = "timeslice_ind", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::TimesliceIndText},
    {.Struct = 107, .Id = 771, .Name = "mpe_fec_ind", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::MpeFecIndText},
    {.Struct = 107, .Id = 756, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 107, .Id = 758, .Name = "constellation", .Bits = 2, .Type = ftSet, .Set = 7},
    {.Struct = 107, .Id = 759, .Name = "hierarchy_info", .Bits = 3, .Type = ftSet, .Set = 8},
    {.Struct = 107, .Id = 760, .Name = "code_rate_HP_stream", .Bits = 3, .Type = ftSet, .Set = 9},
    {.Struct = 107, .Id = 761, .Name = "code_rate_LP_stream", .Bits = 3, .Type = ftSet, .Set = 9},
    {.Struct = 107, .Id = 762, .Name = "guard_interval", .Bits = 2, .Type = ftSet, .Set = 10},
    {.Struct = 107, .Id = 763, .Name = "transmission_mode", .Bits = 2, .Type = ftSet, .Set = 11},
    {.Struct = 107, .Id = 764, .Name = "other_frequency_flag", .Bits = 1, .Type = ftBoolean, .Interpret = &TDPD::OtherFrequencyFlagText},
    {.Struct = 107, .Id = 765, .Name = "reserved", .Bits = 32, .Type = ftInteger},
    // 108 Cell_Frequency_Link_Desc_Data
    {.Struct = 108, .Id = 772, .Name = "cell_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellFrequencyLinkDescDataCellIdText},
    {.Struct = 108, .Id = 773, .Name = "frequency", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::CellFrequencyLinkFrequencyText},
    {.Struct = 108, .Id = 774, .Name = "subcell_info_loop_length", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CellFrequencyLinkDescDataSubcellInfoLoopLengthText},
    {.Struct = 108, .Id = 775, .Name = "subcell_info_loop", .Type = ftStructure, .Sub = 12, .SelectField = 774, .Select = &TDPD::CellFrequencyLinkDescDataSubcellInfoLoopSelect, .RepeatField = 774, .Repeat = &TDPD::CellFrequencyLinkDescDataSubcellInfoLoopRepeatCount},
    // 109 AC_3_Desc_Data
    {.Struct = 109, .Id = 779, .Name = "component_type_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::ComponentTypeFlagText},
    {.Struct = 109, .Id = 780, .Name = "bsid_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::BsidFlagText},
    {.Struct = 109, .Id = 781, .Name = "mainid_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::MainidFlagText},
    {.Struct = 109, .Id = 782, .Name = "asvc_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::AsvcFlagText},
    {.Struct = 109, .Id = 783, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 109, .Id = 784, .Name = "component_type", .Bits = 8, .Type = ftBinary, .SelectField = 779, .Select = &TDPD::ComponentTypeSelect, .Interpret = &TDPD::Ac3ComponentTypeText},
    {.Struct = 109, .Id = 785, .Name = "bsid", .Bits = 8, .Type = ftBinary, .SelectField = 780, .Select = &TDPD::BsidSelect, .Interpret = &TDPD::BsidText},
    {.Struct = 109, .Id = 786, .Name = "main_id", .Bits = 8, .Type = ftBinary, .SelectField = 781, .Select = &TDPD::MainIdSelect, .Interpret = &TDPD::MainIdText},
    {.Struct = 109, .Id = 787, .Name = "asvc", .Bits = 8, .Type = ftBinary, .SelectField = 782, .Select = &TDPD::AsvcSelect, .Interpret = &TDPD::AsvcText},
    {.Struct = 109, .Id = 788, .Name = "reserved", .Type = ftBinary, .LengthField = 642, .Length = &TDPD::ReservedBitLength, .SelectField = 642, .Select = &TDPD::AC3DescDataReservedSelect},
    // 110 Service_Desc_Data
    {.Struct = 110, .Id = 791, .Name = "service_type", .Bits = 8, .Type = ftSet, .Set = 17},
    {.Struct = 110, .Id = 792, .Name = "service_povider_name_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServicePoviderNameLenText},
    {.Struct = 110, .Id = 793, .Name = "service_provider_name", .Type = ftBinary, .LengthField = 792, .Length = &TDPD::ServiceDescDataServiceProviderNameBitLength, .SelectField = 792, .Select = &TDPD::ServiceDescDataServiceProviderNameSelect, .Interpret = &TDPD::ServiceProviderNameText},
    {.Struct = 110, .Id = 794, .Name = "service_name_len", .Bits = 8, .Type = ftInteger},
    {.Struct = 110, .Id = 795, .Name = "service_name", .Type = ftBinary, .LengthField = 794, .Length = &TDPD::ServiceDescDataServiceNameBitLength, .SelectField = 794, .Select = &TDPD::ServiceDescDataServiceNameSelect, .Interpret = &TDPD::ServiceNameText},
    // 111 Data_Broadcast_Desc_Data
    {.Struct = 111, .Id = 799, .Name = "data_broadcast_id", .Bits = 16, .Type = ftSet, .Set = 22},
    {.Struct = 111, .Id = 800, .Name = "component_tag", .Bits = 8, .Type = ftInteger},
    {.Struct = 111, .Id = 801, .Name = "selector_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DataBroadcastDescDataSelectorLenText},
    {.Struct = 111, .Id = 802, .Name = "selector_byte", .Type = ftBinary, .LengthField = 801, .Length = &TDPD::DataBroadcastDescDataSelectorByteBitLength, .SelectField = 801, .Select = &TDPD::DataBroadcastDescDataSelectorByteSelect},
    {.Struct = 111, .Id = 803, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::DataBroadcastDescDataISO639LanguageCodeText},
    {.Struct = 111, .Id = 804, .Name = "text_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DataBroadcastDescDataTextLenText},
    {.Struct = 111, .Id = 805, .Name = "text", .Type = ftBinary, .LengthField = 804, .Length = &TDPD::DataBroadcastDescDataTextBitLength, .SelectField = 804, .Select = &TDPD::DataBroadcastDescDataTextSelect, .Interpret = &TDPD::DataBroadcastDescDataTextText},
    // 112 Update_Desc_Data
    {.Struct = 112, .Id = 809, .Name = "update_flag", .Bits = 2, .Type = ftSet, .Set = 19},
    {.Struct = 112, .Id = 810, .Name = "update_method", .Bits = 4, .Type = ftSet, .Set = 20},
    {.Struct = 112, .Id = 811, .Name = "update_prio", .Bits = 2, .Type = ftInteger},
    {.Struct = 112, .Id = 812, .Name = "private_data", .Type = ftBinary, .LengthField = 374, .Length = &TDPD::UpdateDescDataPrivateDataBitLength, .SelectField = 374, .Select = &TDPD::UpdateDescDataPrivateDataSelect},
    // 113 User_Defined_Desc
    {.Struct = 113, .Id = 814, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::UserDefinedDescDescriptorTagSelect, .Interpret = &TDPD::UserDefinedDescDescriptorTagText},
    {.Struct = 113, .Id = 815, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::UserDefinedDescDescriptorLenText},
    {.Struct = 113, .Id = 816, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 815, .Length = &TDPD::UserDefinedDescDescriptorDataBitLength, .SelectField = 815, .Select = &TDPD::UserDefinedDescDescriptorDataSelect},
    // 114 Service_List_Desc_Data
    {.Struct = 114, .Id = 820, .Name = "service_list_entry", .Type = ftStructure, .Sub = 58, .RepeatField = 426, .Repeat = &TDPD::ServiceListEntryRepeatCount},
    // 115 Application_Signalling_Desc_Data
    {.Struct = 115, .Id = 823, .Name = "application_info", .Type = ftStructure, .Sub = 62, .RepeatField = 486, .Repeat = &TDPD::ApplicationInfoRepeatCount},
    // 116 Target_MAC_Address_Range_Desc_Data
    {.Struct = 116, .Id = 826, .Name = "MAC_addr_pair", .Type = ftStructure, .Sub = 66, .SelectField = 501, .Select = &TDPD::MACAddrPairSelect, .RepeatField = 501, .Repeat = &TDPD::MACAddrPairRepeatCount},
    // 117 Target_Smartcard_Desc_Data
    {.Struct = 117, .Id = 829, .Name = "super_CA_system_id", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::SuperCASystemIdText},
    {.Struct = 117, .Id = 830, .Name = "private_data_byte", .Type = ftInteger, .LengthField = 569, .Length = &TDPD::PrivateDataByteBitLength},
    // 118 Target_MAC_Address_Desc_Data
    {.Struct = 118, .Id = 834, .Name = "MAC_addr_mask", .Bits = 48, .Type = ftBinary, .Interpret = &TDPD::MACAddrMaskText},
    {.Struct = 118, .Id = 835, .Name = "MAC_addr", .Type = ftBinary, .LengthField = 574, .Length = &TDPD::MACAddrBitLength, .Interpret = &TDPD::MACAddrText},
    // 119 Target_IPv6_Address_Desc_Data
    {.Struct = 119, .Id = 839, .Name = "IPv6_addr_mask", .Bits = 128, .Type = ftBinary, .Interpret = &TDPD::IPv6AddrMaskText},
    {.Struct = 119, .Id = 840, .Name = "IPv6_addr", .Bits = 128, .Type = ftBinary, .RepeatField = 592, .Repeat = &TDPD::IPv6AddrRepeatCount},
    // 120 Target_IP_Source_Slash_Desc_Data
    {.Struct = 120, .Id = 844, .Name = "target_IP_source_slash_pair", .Type = ftStructure, .Sub = 81, .RepeatField = 603, .Repeat = &TDPD::TargetIPSourceSlashPairRepeatCount},
    // 121 Target_IPv6_Source_Slash_Desc_Data
    {.Struct = 121, .Id = 847, .Name = "target_IPv6_source_slash_pair", .Type = ftStructure, .Sub = 83, .RepeatField = 611, .Repeat = &TDPD::TargetIPv6SourceSlashPairRepeatCount},
    // 122 Target_IP_Address_Desc_Data
    {.Struct = 122, .Id = 850, .Name = "IPv4_addr_mask", .Bits = 32, .Type = ftInteger},
    {.Struct = 122, .Id = 851, .Name = "IPv4_addr", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::TargetIPAddressDescDataIPv4AddrText, .RepeatField = 581, .Repeat = &TDPD::IPv4AddrRepeatCount},
    // 123 Stuffing_Desc
    {.Struct = 123, .Id = 852, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::StuffingDescDescriptorTagSelect, .Interpret = &TDPD::StuffingDescDescriptorTagText},
    {.Struct = 123, .Id = 853, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::StuffingDescDescriptorLenText},
    {.Struct = 123, .Id = 854, .Name = "stuffing_byte", .Type = ftBinary, .LengthField = 853, .Length = &TDPD::StuffingByteBitLength, .SelectField = 853, .Select = &TDPD::StuffingByteSelect},
    // 124 Cable_Delivery_System_Desc
    {.Struct = 124, .Id = 856, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CableDeliverySystemDescDescriptorTagSelect, .Interpret = &TDPD::CableDeliverySystemDescDescriptorTagText},
    {.Struct = 124, .Id = 857, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CableDeliverySystemDescDescriptorLenText},
    {.Struct = 124, .Id = 858, .Name = "descriptor_data", .Type = ftStructure, .Sub = 125, .LengthField = 857, .Length = &TDPD::CableDeliverySystemDescDescriptorDataBitLength, .SelectField = 857, .Select = &TDPD::CableDeliverySystemDescDescriptorDataSelect},
    // 125 Cable_Delivery_System_Desc_Data
    {.Struct = 125, .Id = 860, .Name = "frequency", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::CableFrequencyText},
    {.Struct = 125, .Id = 861, .Name = "reserved", .Bits = 12, .Type = ftBinary},
    {.Struct = 125, .Id = 863, .Name = "FEC_outer", .Bits = 4, .Type = ftBinary, .Interpret = &TDPD::CableFecOuterText},
    {.Struct = 125, .Id = 864, .Name = "modulation", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CableModulationText},
    {.Struct = 125, .Id = 865, .Name = "symbol_rate", .Bits = 28, .Type = ftBinary, .Interpret = &TDPD::CableSymbolRateText},
    {.Struct = 125, .Id = 866, .Name = "FEC_inner", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::CableFecInnerText},
    // 126 Satellite_Delivery_System_Desc_Data
    {.Struct = 126, .Id = 867, .Name = "frequency", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::SatelliteFrequencyText},
    {.Struct = 126, .Id = 868, .Name = "orbital_position", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::OrbitalPositionText},
    {.Struct = 126, .Id = 873, .Name = "west_east_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::WestEastFlagText},
    {.Struct = 126, .Id = 874, .Name = "polarization", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::PolarizationText},
    {.Struct = 126, .Id = 1336, .Name = "roll_off", .Bits = 2, .Type = ftBinary},
    {.Struct = 126, .Id = 1337, .Name = "modulation system", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::SatelliteModulationSystemText},
    {.Struct = 126, .Id = 870, .Name = "modulation", .Bits = 2, .Type = ftInteger, .Interpret = &TDPD::SatelliteModulationText},
    {.Struct = 126, .Id = 871, .Name = "symbol_rate", .Bits = 28, .Type = ftBinary, .Interpret = &TDPD::SatelliteSymbolRateText},
    {.Struct = 126, .Id = 872, .Name = "FEC_inner", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::SatelliteFecInnerText},
  };
  // The array converts to a span whose size is the number of rows, so the caller walks the rows in
  // place without copying. The loop ends at the array's last row, and no sentinel row is needed.
  return Rows;
}
