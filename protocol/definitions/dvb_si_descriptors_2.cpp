// Definition set 1, field rows: DVB SI descriptors: VBI to local time offset.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Supplies the field table for DVB SI descriptor structures 127 through 170 as a read-only span,
// holding rows only and no decode logic. The descriptor structures open with an 8-bit ID Constant
// tag row whose Select is the tag test, then an 8-bit length row. Next comes a payload row that
// names that length row as both LengthField and SelectField, so converters derive the payload's
// bit width and whether it is present. Multi-entry payloads go through a loop structure of one
// row, which repeats an entry structure through RepeatField and a Repeat converter. Rows such as
// 147 to 149 repeat structures 105, 108 and 87, so entries can come from any structure id in the
// set.
std::span<const TFieldRow> DvbSiDescriptorFields2() noexcept {
  // Because the array is static, the returned span stays valid after the call. Its size comes from
  // the initializer, so no count needs updating. C++20 requires designated initializers in member
  // declaration order, and any member left out is zero or null. A row without .Bits therefore has
  // width 0, meaning open-ended or set by its length rule. Row order is decode order, not Id
  // order. Structure 140 reads Id 1335 before 919, and structure 169 reads time_of_change (1024)
  // before next_time_offset (1023), so sorting rows by Id would misplace those fields. New rows
  // belong inside their structure's block, which ascends by structure id.
  static constexpr TFieldRow Rows[] = {
    // 127 VBI_Data_Desc
    {.Struct = 127, .Id = 876, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::VBIDataDescDescriptorTagSelect, .Interpret = &TDPD::VBIDataDescDescriptorTagText},
    {.Struct = 127, .Id = 877, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::VBIDataDescDescriptorLenText},
    {.Struct = 127, .Id = 878, .Name = "descriptor_data", .Type = ftStructure, .Sub = 130, .LengthField = 877, .Length = &TDPD::VBIDataDescDescriptorDataBitLength, .SelectField = 877, .Select = &TDPD::VBIDataDescDescriptorDataSelect},
    // 128 VBI_Data_Desc_Data
    {.Struct = 128, .Id = 880, .Name = "data_service_id", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DataServiceIdText},
    {.Struct = 128, .Id = 881, .Name = "data_service_descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DataServiceDescriptorLenText},
    {.Struct = 128, .Id = 885, .Name = "data_service_data", .Type = ftStructure, .Sub = 129, .SelectField = 880, .Select = &TDPD::DataServiceDataSelect, .RepeatField = 881, .Repeat = &TDPD::DataServiceDataRepeatCount},
    {.Struct = 128, .Id = 886, .Name = "data", .Type = ftBinary, .LengthField = 881, .Length = &TDPD::VBIDataDescDataDataBitLength, .SelectField = 880, .Select = &TDPD::VBIDataDescDataDataSelect},
    // 129 Data_Service_Data
    {.Struct = 129, .Id = 882, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 129, .Id = 883, .Name = "field_parity", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::FieldParityText},
    {.Struct = 129, .Id = 884, .Name = "line_offset", .Bits = 5, .Type = ftBinary, .Interpret = &TDPD::LineOffsetText},
    // 130 VBI_Data_Desc_Data_Struct
    {.Struct = 130, .Id = 887, .Name = "VBI_data", .Type = ftStructure, .Sub = 128, .RepeatField = 876, .Repeat = &TDPD::VBIDataRepeatCount},
    // 131 VBI_Teletext_Desc
    {.Struct = 131, .Id = 888, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::VBITeletextDescDescriptorTagSelect, .Interpret = &TDPD::VBITeletextDescDescriptorTagText},
    {.Struct = 131, .Id = 889, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::VBITeletextDescDescriptorLenText},
    {.Struct = 131, .Id = 890, .Name = "descriptor_data", .Type = ftStructure, .Sub = 150, .LengthField = 889, .Length = &TDPD::VBITeletextDescDescriptorDataBitLength, .SelectField = 889, .Select = &TDPD::VBITeletextDescDescriptorDataSelect},
    // 132 Bouquet_Name_Desc
    {.Struct = 132, .Id = 892, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::BouquetNameDescDescriptorTagSelect, .Interpret = &TDPD::BouquetNameDescDescriptorTagText},
    {.Struct = 132, .Id = 893, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::BouquetNameDescDescriptorLenText},
    {.Struct = 132, .Id = 894, .Name = "name", .Type = ftBinary, .LengthField = 893, .Length = &TDPD::BouquetNameDescNameBitLength, .SelectField = 893, .Select = &TDPD::BouquetNameDescNameSelect, .Interpret = &TDPD::BouquetNameDescNameText},
    // 133 Country_Availability_Desc
    {.Struct = 133, .Id = 896, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CountryAvailabilityDescDescriptorTagSelect, .Interpret = &TDPD::CountryAvailabilityDescDescriptorTagText},
    {.Struct = 133, .Id = 897, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CountryAvailabilityDescDescriptorLenText},
    {.Struct = 133, .Id = 898, .Name = "descriptor_data", .Type = ftStructure, .Sub = 134, .LengthField = 897, .Length = &TDPD::CountryAvailabilityDescDescriptorDataBitLength, .SelectField = 897, .Select = &TDPD::CountryAvailabilityDescDescriptorDataSelect},
    // 134 Country_Availability_Desc_Data
    {.Struct = 134, .Id = 900, .Name = "country_availability_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::CountryAvailabilityFlagText},
    {.Struct = 134, .Id = 901, .Name = "reserved", .Bits = 7, .Type = ftBinary},
    {.Struct = 134, .Id = 902, .Name = "country_code", .Bits = 24, .Type = ftBinary, .RepeatField = 897, .Repeat = &TDPD::CountryCodeRepeatCount},
    // 135 NVOD_Reference_Desc
    {.Struct = 135, .Id = 903, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::NVODReferenceDescDescriptorTagSelect, .Interpret = &TDPD::NVODReferenceDescDescriptorTagText},
    {.Struct = 135, .Id = 904, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::NVODReferenceDescDescriptorLenText},
    {.Struct = 135, .Id = 905, .Name = "descriptor_data", .Type = ftStructure, .Sub = 137, .LengthField = 904, .Length = &TDPD::NVODReferenceDescDescriptorDataBitLength, .SelectField = 904, .Select = &TDPD::NVODReferenceDescDescriptorDataSelect},
    // 136 NVOD_Reference_Desc_Data_Struct
    {.Struct = 136, .Id = 907, .Name = "transport_stream_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::NVODReferenceDescDataStructTransportStreamIdText},
    {.Struct = 136, .Id = 908, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::NVODReferenceDescDataStructOriginalNetworkIdText},
    {.Struct = 136, .Id = 909, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::NVODReferenceDescDataStructServiceIdText},
    // 137 NVOD_Reference_Desc_Data
    {.Struct = 137, .Id = 910, .Name = "NVOD_reference_data", .Type = ftStructure, .Sub = 136, .RepeatField = 904, .Repeat = &TDPD::NVODReferenceDataRepeatCount},
    // 138 Timeshifted_Service_Desc
    {.Struct = 138, .Id = 911, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TimeshiftedServiceDescDescriptorTagSelect, .Interpret = &TDPD::TimeshiftedServiceDescDescriptorTagText},
    {.Struct = 138, .Id = 912, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TimeshiftedServiceDescDescriptorLenText},
    {.Struct = 138, .Id = 913, .Name = "reference_service_id", .Bits = 16, .Type = ftBinary, .SelectField = 912, .Select = &TDPD::TimeshiftedServiceDescReferenceServiceIdSelect, .Interpret = &TDPD::TimeshiftedServiceDescReferenceServiceIdText},
    // 139 Short_Event_Desc
    {.Struct = 139, .Id = 915, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ShortEventDescDescriptorTagSelect, .Interpret = &TDPD::ShortEventDescDescriptorTagText},
    {.Struct = 139, .Id = 916, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ShortEventDescDescriptorLenText},
    {.Struct = 139, .Id = 917, .Name = "descriptor_data", .Type = ftStructure, .Sub = 140, .LengthField = 916, .Length = &TDPD::ShortEventDescDescriptorDataBitLength, .SelectField = 916, .Select = &TDPD::ShortEventDescDescriptorDataSelect},
    // 140 Short_Event_Desc_Data
    {.Struct = 140, .Id = 1335, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftInteger, .Interpret = &TDPD::ShortEventDescDataISO639LanguageCodeText},
    {.Struct = 140, .Id = 919, .Name = "event_name_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::EventNameLenText},
    {.Struct = 140, .Id = 920, .Name = "event_name", .Type = ftBinary, .LengthField = 919, .Length = &TDPD::EventNameBitLength, .Interpret = &TDPD::EventNameText},
    {.Struct = 140, .Id = 921, .Name = "text_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ShortEventDescDataTextLenText},
    {.Struct = 140, .Id = 922, .Name = "text", .Type = ftBinary, .LengthField = 921, .Length = &TDPD::ShortEventDescDataTextBitLength, .Interpret = &TDPD::ShortEventText},
    // 141 Time_Shifted_Event_Desc
    {.Struct = 141, .Id = 923, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TimeShiftedEventDescDescriptorTagSelect, .Interpret = &TDPD::TimeShiftedEventDescDescriptorTagText},
    {.Struct = 141, .Id = 924, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TimeShiftedEventDescDescriptorLenText},
    {.Struct = 141, .Id = 925, .Name = "reference_service_id", .Type = ftStructure, .Sub = 142, .LengthField = 924, .Length = &TDPD::ReferenceServiceIdBitLength, .SelectField = 924, .Select = &TDPD::TimeShiftedEventDescReferenceServiceIdSelect},
    // 142 Time_Shifted_Event_Desc_Data
    {.Struct = 142, .Id = 930, .Name = "reference_service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::TimeShiftedEventDescDataReferenceServiceIdText},
    {.Struct = 142, .Id = 931, .Name = "reference_event_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ReferenceEventIdText},
    // 143 Extended_Event_Descriptor
    {.Struct = 143, .Id = 932, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ExtendedEventDescriptorDescriptorTagSelect, .Interpret = &TDPD::ExtendedEventDescriptorDescriptorTagText},
    {.Struct = 143, .Id = 933, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ExtendedEventDescriptorDescriptorLenText},
    {.Struct = 143, .Id = 934, .Name = "descriptor_data", .Type = ftStructure, .Sub = 144, .LengthField = 933, .Length = &TDPD::ExtendedEventDescriptorDescriptorDataBitLength, .SelectField = 933, .Select = &TDPD::ExtendedEventDescriptorDescriptorDataSelect},
    // 144 Extended_Event_Descriptor_Data
    {.Struct = 144, .Id = 936, .Name = "desc_no", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::DescNoText},
    {.Struct = 144, .Id = 937, .Name = "last_desc_no", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::LastDescNoText},
    {.Struct = 144, .Id = 938, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::ExtendedEventDescriptorDataISO639LanguageCodeText},
    {.Struct = 144, .Id = 939, .Name = "length_of_items", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::LengthOfItemsText},
    {.Struct = 144, .Id = 944, .Name = "items", .Type = ftStructure, .Sub = 146, .LengthField = 939, .Length = &TDPD::ItemsBitLength, .SelectField = 939, .Select = &TDPD::ItemsSelect},
    {.Struct = 144, .Id = 945, .Name = "text_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ExtendedEventDescriptorDataTextLenText},
    {.Struct = 144, .Id = 946, .Name = "text", .Type = ftBinary, .LengthField = 945, .Length = &TDPD::ExtendedEventDescriptorDataTextBitLength, .SelectField = 945, .Select = &TDPD::ExtendedEventDescriptorDataTextSelect, .Interpret = &TDPD::ExtendedEventDescriptorDataTextText},
    // 145 Items_Struct
    {.Struct = 145, .Id = 940, .Name = "item_desc_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ItemDescLenText},
    {.Struct = 145, .Id = 941, .Name = "item_description", .Type = ftBinary, .LengthField = 940, .Length = &TDPD::ItemDescriptionBitLength, .Interpret = &TDPD::ItemDescriptionText},
    {.Struct = 145, .Id = 942, .Name = "item_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ItemLenText},
    {.Struct = 145, .Id = 943, .Name = "item", .Type = ftBinary, .LengthField = 942, .Length = &TDPD::ItemBitLength, .Interpret = &TDPD::ItemText},
    // 146 Items_Data
    {.Struct = 146, .Id = 947, .Name = "item", .Type = ftStructure, .Sub = 145, .RepeatField = 932, .Repeat = &TDPD::ItemRepeatCount},
    // 147 Cell_List_Desc_Data_Loop
    {.Struct = 147, .Id = 948, .Name = "Cell_List_Entry", .Type = ftStructure, .Sub = 105, .RepeatField = 169, .Repeat = &TDPD::CellListEntryRepeatCount},
    // 148 Cell_Frequency_Link_Desc_Loop
    {.Struct = 148, .Id = 949, .Name = "cell_frequency_link", .Type = ftStructure, .Sub = 108, .RepeatField = 173, .Repeat = &TDPD::CellFrequencyLinkRepeatCount},
    // 149 Teletext_Desc_Pair_Loop
    {.Struct = 149, .Id = 950, .Name = "teletext_desc_entry", .Type = ftStructure, .Sub = 87, .RepeatField = 634, .Repeat = &TDPD::TeletextDescEntryRepeatCount},
    // 150 VBI_Teletext_Desc_Loop
    {.Struct = 150, .Id = 951, .Name = "VBI_teletext_entry", .Type = ftStructure, .Sub = 87, .RepeatField = 889, .Repeat = &TDPD::VBITeletextEntryRepeatCount},
    // 151 Component_Descriptor
    {.Struct = 151, .Id = 952, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ComponentDescriptorDescriptorTagSelect, .Interpret = &TDPD::ComponentDescriptorDescriptorTagText},
    {.Struct = 151, .Id = 953, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ComponentDescriptorDescriptorLenText},
    {.Struct = 151, .Id = 954, .Name = "descriptor_data", .Type = ftStructure, .Sub = 152, .LengthField = 953, .Length = &TDPD::ComponentDescriptorDescriptorDataBitLength, .SelectField = 953, .Select = &TDPD::ComponentDescriptorDescriptorDataSelect},
    // 152 Component_Descriptor_Data
    {.Struct = 152, .Id = 955, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 152, .Id = 956, .Name = "stream_content", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::StreamContentText},
    {.Struct = 152, .Id = 962, .Name = "component_type", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ComponentTypeText},
    {.Struct = 152, .Id = 963, .Name = "component_tag", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ComponentDescriptorDataComponentTagText},
    {.Struct = 152, .Id = 957, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::ComponentDescriptorDataISO639LanguageCodeText},
    {.Struct = 152, .Id = 961, .Name = "text", .Type = ftBinary, .LengthField = 953, .Length = &TDPD::ComponentDescriptorDataTextBitLength, .SelectField = 953, .Select = &TDPD::ComponentDescriptorDataTextSelect, .Interpret = &TDPD::ComponentDescriptorDataTextText},
    // 153 Mosaic_Desc
    {.Struct = 153, .Id = 965, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MosaicDescDescriptorTagSelect, .Interpret = &TDPD::MosaicDescDescriptorTagText},
    {.Struct = 153, .Id = 966, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::MosaicDescDescriptorLenText},
    {.Struct = 153, .Id = 967, .Name = "descriptor_data", .Type = ftStructure, .Sub = 154, .LengthField = 966, .Length = &TDPD::MosaicDescDescriptorDataBitLength, .SelectField = 966, .Select = &TDPD::MosaicDescDescriptorDataSelect},
    // 154 Mosaic_Desc_Data
    {.Struct = 154, .Id = 969, .Name = "mosaic_entry_point", .Bits = 1, .Type = ftBinary},
    {.Struct = 154, .Id = 970, .Name = "number_of_horizontal_elementary_cells", .Bits = 3, .Type = ftInteger, .Interpret = &TDPD::HorizontalCellsText},
    {.Struct = 154, .Id = 971, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 154, .Id = 972, .Name = "number_of_vertical_elementary_cells", .Bits = 3, .Type = ftInteger, .Interpret = &TDPD::VerticalCellsText},
    {.Struct = 154, .Id = 993, .Name = "cell_data_loop", .Type = ftStructure, .Sub = 160, .LengthField = 966, .Length = &TDPD::CellDataLoopBitLength, .SelectField = 966, .Select = &TDPD::CellDataLoopSelect},
    // 155 Mosaic_Cell_Data
    {.Struct = 155, .Id = 973, .Name = "logical_cell_id", .Bits = 6, .Type = ftInteger},
    {.Struct = 155, .Id = 974, .Name = "reserved", .Bits = 7, .Type = ftBinary},
    {.Struct = 155, .Id = 975, .Name = "logical_cell_presentation_info", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::LogicalCellPresentationText},
    {.Struct = 155, .Id = 976, .Name = "elementary_cell_field_length", .Bits = 8, .Type = ftInteger},
    {.Struct = 155, .Id = 979, .Name = "elementary_cell", .Type = ftStructure, .Sub = 156, .SelectField = 976, .Select = &TDPD::ElementaryCellSelect, .RepeatField = 976, .Repeat = &TDPD::ElementaryCellRepeatCount},
    {.Struct = 155, .Id = 980, .Name = "cell_linkage_info", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfoText},
    {.Struct = 155, .Id = 989, .Name = "cell_linkage_info_1", .Type = ftStructure, .Sub = 157, .SelectField = 980, .Select = &TDPD::CellLinkageInfo1Select},
    {.Struct = 155, .Id = 990, .Name = "cell_linkage_info_2", .Type = ftStructure, .Sub = 158, .SelectField = 980, .Select = &TDPD::CellLinkageInfo2Select},
    {.Struct = 155, .Id = 991, .Name = "cell_linkage_info_3", .Type = ftStructure, .Sub = 158, .SelectField = 980, .Select = &TDPD::CellLinkageInfo3Select},
    {.Struct = 155, .Id = 992, .Name = "cell_linkage_info_4", .Type = ftStructure, .Sub = 159, .SelectField = 980, .Select = &TDPD::CellLinkageInfo4Select},
    // 156 Elementary_Cell_Data
    {.Struct = 156, .Id = 977, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 156, .Id = 978, .Name = "elementary_cell_id", .Bits = 6, .Type = ftInteger, .Interpret = &TDPD::ElementaryCellIdText},
    // 157 cell_linkage_info_1
    {.Struct = 157, .Id = 981, .Name = "bouquet_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo1BouquetIdText},
    // 158 cell_linkage_info_2_3
    {.Struct = 158, .Id = 982, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo23OriginalNetworkIdText},
    {.Struct = 158, .Id = 983, .Name = "transport_stream_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo23TransportStreamIdText},
    {.Struct = 158, .Id = 984, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo23ServiceIdText},
    // 159 cell_linkage_info_4
    {.Struct = 159, .Id = 985, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo4OriginalNetworkIdText},
    {.Struct = 159, .Id = 986, .Name = "transport_stream_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo4TransportStreamIdText},
    {.Struct = 159, .Id = 987, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo4ServiceIdText},
    {.Struct = 159, .Id = 988, .Name = "event_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CellLinkageInfo4EventIdText},
    // 160 Elementary_Cell_Data_Loop
    {.Struct = 160, .Id = 994, .Name = "cell_data_entry", .Type = ftStructure, .Sub = 155, .RepeatField = 965, .Repeat = &TDPD::CellDataEntryRepeatCount},
    // 161 CA_Id_Desc
    {.Struct = 161, .Id = 995, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::CAIdDescDescriptorTagSelect, .Interpret = &TDPD::CAIdDescDescriptorTagText},
    {.Struct = 161, .Id = 996, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::CAIdDescDescriptorLenText},
    {.Struct = 161, .Id = 997, .Name = "CA_system_id", .Bits = 16, .Type = ftBinary, .SelectField = 996, .Select = &TDPD::CASystemIdSelect, .Interpret = &TDPD::CASystemIdText, .RepeatField = 996, .Repeat = &TDPD::CASystemIdRepeatCount},
    // 162 Content_Desc
    {.Struct = 162, .Id = 999, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ContentDescDescriptorTagSelect, .Interpret = &TDPD::ContentDescDescriptorTagText},
    {.Struct = 162, .Id = 1000, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ContentDescDescriptorLenText},
    {.Struct = 162, .Id = 1001, .Name = "descriptor_data", .Type = ftStructure, .Sub = 164, .LengthField = 1000, .Length = &TDPD::ContentDescDescriptorDataBitLength, .SelectField = 1000, .Select = &TDPD::ContentDescDescriptorDataSelect},
    // 163 Content_Data
    {.Struct = 163, .Id = 1002, .Name = "content_nibble_level_1", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::ContentNibbleLevel1Text},
    {.Struct = 163, .Id = 1003, .Name = "content_nibble_level_2", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::ContentNibbleLevel2Text},
    {.Struct = 163, .Id = 1004, .Name = "user_nibble", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::ContentDataUserNibble1Text},
    {.Struct = 163, .Id = 1005, .Name = "user_nibble", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::ContentDataUserNibble2Text},
    // 164 Content_Data_Loop
    {.Struct = 164, .Id = 1006, .Name = "content_data", .Type = ftStructure, .Sub = 163, .RepeatField = 1000, .Repeat = &TDPD::ContentDataRepeatCount},
    // 165 Parental_Rating_Desc
    {.Struct = 165, .Id = 1008, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ParentalRatingDescDescriptorTagSelect, .Interpret = &TDPD::ParentalRatingDescDescriptorTagText},
    {.Struct = 165, .Id = 1009, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ParentalRatingDescDescriptorLenText},
    {.Struct = 165, .Id = 1010, .Name = "descriptor_data", .Type = ftStructure, .Sub = 166, .LengthField = 1009, .Length = &TDPD::ParentalRatingDescDescriptorDataBitLength, .SelectField = 1009, .Select = &TDPD::ParentalRatingDescDescriptorDataSelect},
    // 166 Parental_Rating_Desc_Data_Loop
    {.Struct = 166, .Id = 1013, .Name = "parental_rating", .Type = ftStructure, .Sub = 167, .RepeatField = 1009, .Repeat = &TDPD::ParentalRatingRepeatCount},
    // 167 Parental_Rating_Desc_Data
    {.Struct = 167, .Id = 1011, .Name = "country_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::ParentalRatingDescDataCountryCodeText},
    {.Struct = 167, .Id = 1012, .Name = "rating", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ParentalRatingText},
    // 168 Local_Time_Offset_Desc
    {.Struct = 168, .Id = 1015, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::LocalTimeOffsetDescDescriptorTagSelect, .Interpret = &TDPD::LocalTimeOffsetDescDescriptorTagText},
    {.Struct = 168, .Id = 1016, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::LocalTimeOffsetDescDescriptorLenText},
    {.Struct = 168, .Id = 1017, .Name = "descriptor_data", .Type = ftStructure, .Sub = 170, .LengthField = 1016, .Length = &TDPD::LocalTimeOffsetDescDescriptorDataBitLength, .SelectField = 1016, .Select = &TDPD::LocalTimeOffsetDescDescriptorDataSelect},
    // 169 Local_Time_Offset_Desc_Data
    {.Struct = 169, .Id = 1018, .Name = "country_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::LocalTimeOffsetDescDataCountryCodeText},
    {.Struct = 169, .Id = 1019, .Name = "country_region_id", .Bits = 6, .Type = ftInteger, .Interpret = &TDPD::CountryRegionIdText},
    {.Struct = 169, .Id = 1020, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 169, .Id = 1021, .Name = "local_time_offset_polarity", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::LocalTimeOffsetPolarityText},
    {.Struct = 169, .Id = 1022, .Name = "local_time_offset", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::LocalTimeOffsetText},
    {.Struct = 169, .Id = 1024, .Name = "time_of_change", .Bits = 40, .Type = ftBinary, .Interpret = &TDPD::TimeOfChangeText},
    {.Struct = 169, .Id = 1023, .Name = "next_time_offset", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::NextTimeOffsetText},
    // 170 Local_Time_Offset_Desc_Data_Loop
    {.Struct = 170, .Id = 1025, .Name = "local_time_offset", .Type = ftStructure, .Sub = 169, .RepeatField = 1016, .Repeat = &TDPD::LocalTimeOffsetRepeatCount},
  };
  // Decoding is sequential, so each field's offset is the sum of the widths before it. Changing a
  // Bits value shifts every later field in that structure. Fixed entry sizes work out as follows.
  // Structure 129 is 2+1+5 = 8 bits, so each data_service_data entry is one byte. Structure 136 is
  // 3×16 = 48 bits, and 158 is likewise 48. Structure 159 is 4×16 = 64 bits and 163 is 4×4 = 16.
  // Structure 167 is 24+8 = 32 bits and structure 169 is 24+6+1+1+16+40+16 = 104 bits, or 13
  // bytes. Structure 155 reads 6+7+3+8 = 24 bits before its elementary_cell entries, each 2+6 = 8
  // bits as structure 156.
  return Rows;
}
