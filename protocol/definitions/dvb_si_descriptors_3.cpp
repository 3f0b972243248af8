// Definition set 1, field rows: DVB SI descriptors: subtitling to ECM repetition rate, PMT stream loop.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Supplies the field table for DVB SI descriptor structures 171 through 214 as a read-only span,
// following the same tag, length and payload pattern as the preceding sets. Where a payload has
// inner fields, its row points at a data structure or at a loop structure that repeats an entry
// through RepeatField and a Repeat converter. Descriptors 194, 195, 205 and 208 to 211 keep their
// whole payload as one binary row sized by the length row. Descriptor 198 reads an 8-bit powerset
// over value set 29 instead. Structure 214 repeats PMT stream entries of structure 48, counted
// from field 28.
std::span<const TFieldRow> DvbSiDescriptorFields3() noexcept {
  // The static array outlives the call, so the returned span never dangles, and its row count
  // comes from the initializer. Designated initializers must follow member declaration order, and
  // any member left out is zero or null. A row lacking .Bits is therefore width 0, meaning
  // open-ended or sized by its length rule. Rows run in decode order, not Id order. Structure 177
  // reads component_tag (1047) before descriptor_data (1046), so that byte is consumed ahead of
  // the multilingual loop. Keep new rows inside their structure's block, since structures ascend
  // by id. The Help text on row 1109 is stored verbatim, including its CR LF pairs and text tags.
  static constexpr TFieldRow Rows[] = {
    // 171 Subtitling_Desc
    {.Struct = 171, .Id = 1027, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::SubtitlingDescDescriptorTagSelect, .Interpret = &TDPD::SubtitlingDescDescriptorTagText},
    {.Struct = 171, .Id = 1028, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SubtitlingDescDescriptorLenText},
    {.Struct = 171, .Id = 1029, .Name = "descriptor_data", .Type = ftStructure, .Sub = 173, .LengthField = 1028, .Length = &TDPD::SubtitlingDescDescriptorDataBitLength, .SelectField = 1028, .Select = &TDPD::SubtitlingDescDescriptorDataSelect},
    // 172 Subtitling_Desc_Data
    {.Struct = 172, .Id = 1030, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::SubtitlingDescDataISO639LanguageCodeText},
    {.Struct = 172, .Id = 1031, .Name = "subtitling_type", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SubtitlingTypeText},
    {.Struct = 172, .Id = 1032, .Name = "composition_page_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::CompositionPageIdText},
    {.Struct = 172, .Id = 1033, .Name = "ancillary_page_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::AncillaryPageIdText},
    // 173 Subtitling_Desc_Data_Loop
    {.Struct = 173, .Id = 1034, .Name = "subtitling", .Type = ftStructure, .Sub = 172, .RepeatField = 1028, .Repeat = &TDPD::SubtitlingRepeatCount},
    // 174 Multilingual_Network_Name_Desc
    {.Struct = 174, .Id = 1036, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MultilingualNetworkNameDescDescriptorTagSelect, .Interpret = &TDPD::MultilingualNetworkNameDescDescriptorTagText},
    {.Struct = 174, .Id = 1037, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::MultilingualNetworkNameDescDescriptorLenText},
    {.Struct = 174, .Id = 1038, .Name = "descriptor_data", .Type = ftStructure, .Sub = 176, .LengthField = 1037, .Length = &TDPD::MultilingualNetworkNameDescDescriptorDataBitLength, .SelectField = 1037, .Select = &TDPD::MultilingualNetworkNameDescDescriptorDataSelect},
    // 175 Multilingual_Network_Name_Desc_Data
    {.Struct = 175, .Id = 1039, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::MultilingualNetworkNameDescDataISO639LanguageCodeText},
    {.Struct = 175, .Id = 1040, .Name = "network_name_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::NetworkNameLenText},
    {.Struct = 175, .Id = 1041, .Name = "network_name", .Type = ftBinary, .LengthField = 1040, .Length = &TDPD::MultilingualNetworkNameDescDataNetworkNameBitLength, .SelectField = 1040, .Select = &TDPD::MultilingualNetworkNameDescDataNetworkNameSelect, .Interpret = &TDPD::MultilingualNetworkNameDescDataNetworkNameText},
    // 176 Multilingual_Network_Name_Desc_Data_Loop
    {.Struct = 176, .Id = 1042, .Name = "multilingual_network_name", .Type = ftStructure, .Sub = 175, .RepeatField = 1036, .Repeat = &TDPD::MultilingualNetworkNameDescDataLoopMultilingualNetworkNameRepeatCount},
    // 177 Multilingual_Component_Desc
    {.Struct = 177, .Id = 1044, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MultilingualComponentDescDescriptorTagSelect, .Interpret = &TDPD::MultilingualComponentDescDescriptorTagText},
    {.Struct = 177, .Id = 1045, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::MultilingualComponentDescDescriptorLenText},
    {.Struct = 177, .Id = 1047, .Name = "component_tag", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::MultilingualComponentDescComponentTagText},
    {.Struct = 177, .Id = 1046, .Name = "descriptor_data", .Type = ftStructure, .Sub = 179, .LengthField = 1045, .Length = &TDPD::MultilingualComponentDescDescriptorDataBitLength, .SelectField = 1045, .Select = &TDPD::MultilingualComponentDescDescriptorDataSelect},
    // 178 Multilingual_Component_Desc_Data
    {.Struct = 178, .Id = 1048, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::MultilingualComponentDescDataISO639LanguageCodeText},
    {.Struct = 178, .Id = 1049, .Name = "text_description_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TextDescriptionLenText},
    {.Struct = 178, .Id = 1050, .Name = "text_description", .Type = ftBinary, .LengthField = 1049, .Length = &TDPD::TextDescriptionBitLength, .SelectField = 1049, .Select = &TDPD::TextDescriptionSelect, .Interpret = &TDPD::TextDescriptionText},
    // 179 Multilingual_Component_Desc_Data_Loop
    {.Struct = 179, .Id = 1051, .Name = "multilingual_component", .Type = ftStructure, .Sub = 178, .RepeatField = 1045, .Repeat = &TDPD::MultilingualComponentRepeatCount},
    // 180 Multilingual_Service_Name_Desc
    {.Struct = 180, .Id = 1053, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MultilingualServiceNameDescDescriptorTagSelect, .Interpret = &TDPD::MultilingualServiceNameDescDescriptorTagText},
    {.Struct = 180, .Id = 1054, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::MultilingualServiceNameDescDescriptorLenText},
    {.Struct = 180, .Id = 1055, .Name = "descriptor_data", .Type = ftStructure, .Sub = 181, .LengthField = 1054, .Length = &TDPD::MultilingualServiceNameDescDescriptorDataBitLength, .SelectField = 1054, .Select = &TDPD::MultilingualServiceNameDescDescriptorDataSelect},
    // 181 Multilingual_Service_Name_Desc_Data_Loop
    {.Struct = 181, .Id = 1056, .Name = "multilingual_network_name", .Type = ftStructure, .Sub = 182, .RepeatField = 1053, .Repeat = &TDPD::MultilingualServiceNameDescDataLoopMultilingualNetworkNameRepeatCount},
    // 182 Multilingual_Service_Name_Desc_Data
    {.Struct = 182, .Id = 1057, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::MultilingualServiceNameDescDataISO639LanguageCodeText},
    {.Struct = 182, .Id = 1058, .Name = "service_provider_name_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServiceProviderNameLenText},
    {.Struct = 182, .Id = 1059, .Name = "service_provider_name", .Type = ftBinary, .LengthField = 1058, .Length = &TDPD::MultilingualServiceNameDescDataServiceProviderNameBitLength, .SelectField = 1058, .Select = &TDPD::MultilingualServiceNameDescDataServiceProviderNameSelect, .Interpret = &TDPD::MultilingualServiceNameDescDataServiceProviderNameText},
    {.Struct = 182, .Id = 1060, .Name = "service_name_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServiceNameLenText},
    {.Struct = 182, .Id = 1061, .Name = "service_name", .Type = ftBinary, .LengthField = 1060, .Length = &TDPD::MultilingualServiceNameDescDataServiceNameBitLength, .SelectField = 1060, .Select = &TDPD::MultilingualServiceNameDescDataServiceNameSelect, .Interpret = &TDPD::MultilingualServiceNameDescDataServiceNameText},
    // 183 Multilingual_Bouquet_Name_Desc
    {.Struct = 183, .Id = 1063, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::MultilingualBouquetNameDescDescriptorTagSelect, .Interpret = &TDPD::MultilingualBouquetNameDescDescriptorTagText},
    {.Struct = 183, .Id = 1064, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::MultilingualBouquetNameDescDescriptorLenText},
    {.Struct = 183, .Id = 1065, .Name = "descriptor_data", .Type = ftStructure, .Sub = 184, .LengthField = 1064, .Length = &TDPD::MultilingualBouquetNameDescDescriptorDataBitLength, .SelectField = 1064, .Select = &TDPD::MultilingualBouquetNameDescDescriptorDataSelect},
    // 184 Multilingual_Bouquet_Name_Desc_Data_Loop
    {.Struct = 184, .Id = 1066, .Name = "multilingual_bouquet_name", .Type = ftStructure, .Sub = 185, .RepeatField = 1063, .Repeat = &TDPD::MultilingualBouquetNameRepeatCount},
    // 185 Multilingual_Bouquet_Name_Desc_Data
    {.Struct = 185, .Id = 1067, .Name = "ISO_639_language_code", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::MultilingualBouquetNameDescDataISO639LanguageCodeText},
    {.Struct = 185, .Id = 1068, .Name = "bouquet_name_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::BouquetNameLenText},
    {.Struct = 185, .Id = 1069, .Name = "bouquet_name", .Type = ftBinary, .LengthField = 1068, .Length = &TDPD::BouquetNameBitLength, .SelectField = 1068, .Select = &TDPD::BouquetNameSelect, .Interpret = &TDPD::BouquetNameText},
    // 186 Service_Move_Desc
    {.Struct = 186, .Id = 1071, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ServiceMoveDescDescriptorTagSelect, .Interpret = &TDPD::ServiceMoveDescDescriptorTagText},
    {.Struct = 186, .Id = 1072, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServiceMoveDescDescriptorLenText},
    {.Struct = 186, .Id = 1073, .Name = "descriptor_data", .Type = ftStructure, .Sub = 187, .LengthField = 1072, .Length = &TDPD::ServiceMoveDescDescriptorDataBitLength, .SelectField = 1072, .Select = &TDPD::ServiceMoveDescDescriptorDataSelect},
    // 187 Service_Move_Desc_Data
    {.Struct = 187, .Id = 1074, .Name = "new_original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::NewOriginalNetworkIdText},
    {.Struct = 187, .Id = 1075, .Name = "new_transport_stream_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::NewTransportStreamIdText},
    {.Struct = 187, .Id = 1077, .Name = "new_service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::NewServiceIdText},
    // 188 Short_Smoothing_Buffer_Desc
    {.Struct = 188, .Id = 1079, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ShortSmoothingBufferDescDescriptorTagSelect, .Interpret = &TDPD::ShortSmoothingBufferDescDescriptorTagText},
    {.Struct = 188, .Id = 1080, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ShortSmoothingBufferDescDescriptorLenText},
    {.Struct = 188, .Id = 1081, .Name = "descriptor_data", .Type = ftStructure, .Sub = 189, .LengthField = 1080, .Length = &TDPD::ShortSmoothingBufferDescDescriptorDataBitLength, .SelectField = 1080, .Select = &TDPD::ShortSmoothingBufferDescDescriptorDataSelect},
    // 189 Short_Smoothing_Buffer_Desc_Data
    {.Struct = 189, .Id = 1082, .Name = "sb_size", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::SbSizeText},
    {.Struct = 189, .Id = 1083, .Name = "sb_leak_rate", .Bits = 6, .Type = ftInteger, .Interpret = &TDPD::SbLeakRateText},
    {.Struct = 189, .Id = 1084, .Name = "DVB_reserved", .Type = ftBinary, .LengthField = 1080, .Length = &TDPD::DVBReservedBitLength, .SelectField = 1080, .Select = &TDPD::DVBReservedSelect},
    // 190 Frequency_List_Desc
    {.Struct = 190, .Id = 1086, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::FrequencyListDescDescriptorTagSelect, .Interpret = &TDPD::FrequencyListDescDescriptorTagText},
    {.Struct = 190, .Id = 1087, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::FrequencyListDescDescriptorLenText},
    {.Struct = 190, .Id = 1088, .Name = "descriptor_data", .Type = ftStructure, .Sub = 191, .LengthField = 1087, .Length = &TDPD::FrequencyListDescDescriptorDataBitLength, .SelectField = 1087, .Select = &TDPD::FrequencyListDescDescriptorDataSelect},
    // 191 Frequency_List_Desc_Data
    {.Struct = 191, .Id = 1089, .Name = "reserved", .Bits = 6, .Type = ftInteger},
    {.Struct = 191, .Id = 1090, .Name = "coding_type", .Bits = 2, .Type = ftInteger, .Interpret = &TDPD::FrequencyCodingTypeText},
    {.Struct = 191, .Id = 1091, .Name = "centre_frequency", .Bits = 32, .Type = ftInteger, .Interpret = &TDPD::FrequencyListDescDataCentreFrequencyText, .RepeatField = 1087, .Repeat = &TDPD::FrequencyListDescDataCentreFrequencyRepeatCount},
    // 192 Partial_Transport_Stream_Desc
    {.Struct = 192, .Id = 1093, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::PartialTransportStreamDescDescriptorTagSelect, .Interpret = &TDPD::PartialTransportStreamDescDescriptorTagText},
    {.Struct = 192, .Id = 1094, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::PartialTransportStreamDescDescriptorLenText},
    {.Struct = 192, .Id = 1095, .Name = "descriptor_data", .Type = ftStructure, .Sub = 193, .LengthField = 1094, .Length = &TDPD::PartialTransportStreamDescDescriptorDataBitLength, .SelectField = 1094, .Select = &TDPD::PartialTransportStreamDescDescriptorDataSelect},
    // 193 Partial_Transport_Stream_Desc_Data
    {.Struct = 193, .Id = 1096, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 193, .Id = 1097, .Name = "peak_rate", .Bits = 22, .Type = ftInteger, .Interpret = &TDPD::PeakRateText},
    {.Struct = 193, .Id = 1098, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 193, .Id = 1099, .Name = "minimum_overall_smoothing_rate", .Bits = 22, .Type = ftInteger, .Interpret = &TDPD::MinimumSmoothingRateText},
    {.Struct = 193, .Id = 1100, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 193, .Id = 1101, .Name = "maximum_overall_smoothing_buffer", .Bits = 14, .Type = ftInteger, .Interpret = &TDPD::MaximumSmoothingBufferText},
    // 194 Transport_Stream_Desc
    {.Struct = 194, .Id = 1103, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TransportStreamDescDescriptorTagSelect, .Interpret = &TDPD::TransportStreamDescDescriptorTagText},
    {.Struct = 194, .Id = 1104, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TransportStreamDescDescriptorLenText},
    {.Struct = 194, .Id = 1105, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1104, .Length = &TDPD::TransportStreamDescDescriptorDataBitLength, .SelectField = 1104, .Select = &TDPD::TransportStreamDescDescriptorDataSelect, .Interpret = &TDPD::DescriptorDataText},
    // 195 DSNG_Desc
    {.Struct = 195, .Id = 1107, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DSNGDescDescriptorTagSelect, .Interpret = &TDPD::DSNGDescDescriptorTagText},
    {.Struct = 195, .Id = 1108, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DSNGDescDescriptorLenText},
    {.Struct = 195, .Id = 1109, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1108, .Length = &TDPD::DSNGDescDescriptorDataBitLength, .SelectField = 1108, .Select = &TDPD::DSNGDescDescriptorDataSelect, .Help = "<text>\r\nDigital Satellite News Gathering\r\n</text>\r\n"},
    // 196 PDC_Desc
    {.Struct = 196, .Id = 1111, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::PDCDescDescriptorTagSelect, .Interpret = &TDPD::PDCDescDescriptorTagText},
    {.Struct = 196, .Id = 1112, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::PDCDescDescriptorLenText},
    {.Struct = 196, .Id = 1113, .Name = "descriptor_data", .Type = ftStructure, .Sub = 197, .LengthField = 1112, .Length = &TDPD::PDCDescDescriptorDataBitLength, .SelectField = 1112, .Select = &TDPD::PDCDescDescriptorDataSelect},
    // 197 PDC_Desc_Data
    {.Struct = 197, .Id = 1114, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 197, .Id = 1115, .Name = "programme_identification_label", .Bits = 20, .Type = ftInteger, .Interpret = &TDPD::ProgrammeIdentificationLabelText},
    // 198 Ancillary_Data_Desc
    {.Struct = 198, .Id = 1117, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::AncillaryDataDescDescriptorTagSelect, .Interpret = &TDPD::AncillaryDataDescDescriptorTagText},
    {.Struct = 198, .Id = 1118, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::AncillaryDataDescDescriptorLenText},
    {.Struct = 198, .Id = 1119, .Name = "ancillary_data_id", .Bits = 8, .Type = ftPowerset, .Set = 29, .SelectField = 1118, .Select = &TDPD::AncillaryDataIdSelect},
    // 199 Announcement_Support_Desc
    {.Struct = 199, .Id = 1121, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::AnnouncementSupportDescDescriptorTagSelect, .Interpret = &TDPD::AnnouncementSupportDescDescriptorTagText},
    {.Struct = 199, .Id = 1122, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::AnnouncementSupportDescDescriptorLenText},
    {.Struct = 199, .Id = 1123, .Name = "descriptor_data", .Type = ftStructure, .Sub = 200, .LengthField = 1122, .Length = &TDPD::AnnouncementSupportDescDescriptorDataBitLength, .SelectField = 1122, .Select = &TDPD::AnnouncementSupportDescDescriptorDataSelect},
    // 200 Announcement_Support_Desc_Data
    {.Struct = 200, .Id = 1133, .Name = "announcement_support_indicator", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::AnnouncementSupportIndicatorText},
    {.Struct = 200, .Id = 1134, .Name = "announcement_support_data", .Type = ftStructure, .Sub = 201, .LengthField = 1122, .Length = &TDPD::AnnouncementSupportDataBitLength, .SelectField = 1122, .Select = &TDPD::AnnouncementSupportDataSelect},
    // 201 Announcement_Support_Desc_Data_Loop
    {.Struct = 201, .Id = 1132, .Name = "announcement_support_entry", .Type = ftStructure, .Sub = 202, .RepeatField = 1121, .Repeat = &TDPD::AnnouncementSupportEntryRepeatCount},
    // 202 Announcement_Support_Desc_Data_Loop_Data
    {.Struct = 202, .Id = 1124, .Name = "announcement_type", .Bits = 4, .Type = ftInteger, .Interpret = &TDPD::AnnouncementTypeText},
    {.Struct = 202, .Id = 1125, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 202, .Id = 1126, .Name = "reference_type", .Bits = 3, .Type = ftInteger, .Interpret = &TDPD::AnnouncementReferenceTypeText},
    {.Struct = 202, .Id = 1131, .Name = "reference", .Type = ftStructure, .Sub = 203, .SelectField = 1126, .Select = &TDPD::ReferenceSelect},
    // 203 Reference_type_data
    {.Struct = 203, .Id = 1127, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ReferenceTypeDataOriginalNetworkIdText},
    {.Struct = 203, .Id = 1128, .Name = "transport_stream_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ReferenceTypeDataTransportStreamIdText},
    {.Struct = 203, .Id = 1129, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ReferenceTypeDataServiceIdText},
    {.Struct = 203, .Id = 1130, .Name = "component_tag", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ReferenceTypeDataComponentTagText},
    // 204 Adaptation_Field_Data_Desc
    {.Struct = 204, .Id = 1136, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::AdaptationFieldDataDescDescriptorTagSelect, .Interpret = &TDPD::AdaptationFieldDataDescDescriptorTagText},
    {.Struct = 204, .Id = 1137, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::AdaptationFieldDataDescDescriptorLenText},
    {.Struct = 204, .Id = 1138, .Name = "adaptation_field_data_id", .Bits = 8, .Type = ftInteger, .SelectField = 1137, .Select = &TDPD::AdaptationFieldDataIdSelect, .Interpret = &TDPD::AdaptationFieldDataIdText},
    // 205 Service_Identifier_Desc
    {.Struct = 205, .Id = 1140, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ServiceIdentifierDescDescriptorTagSelect, .Interpret = &TDPD::ServiceIdentifierDescDescriptorTagText},
    {.Struct = 205, .Id = 1141, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServiceIdentifierDescDescriptorLenText},
    {.Struct = 205, .Id = 1142, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1141, .Length = &TDPD::ServiceIdentifierDescDescriptorDataBitLength, .SelectField = 1141, .Select = &TDPD::ServiceIdentifierDescDescriptorDataSelect},
    // 206 Service_Availability_Desc
    {.Struct = 206, .Id = 1144, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ServiceAvailabilityDescDescriptorTagSelect, .Interpret = &TDPD::ServiceAvailabilityDescDescriptorTagText},
    {.Struct = 206, .Id = 1145, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ServiceAvailabilityDescDescriptorLenText},
    {.Struct = 206, .Id = 1146, .Name = "descriptor_data", .Type = ftStructure, .Sub = 207, .LengthField = 1145, .Length = &TDPD::ServiceAvailabilityDescDescriptorDataBitLength, .SelectField = 1145, .Select = &TDPD::ServiceAvailabilityDescDescriptorDataSelect},
    // 207 Service_Availability_Desc_Data
    {.Struct = 207, .Id = 1147, .Name = "availability_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::AvailabilityFlagText},
    {.Struct = 207, .Id = 1148, .Name = "reserved", .Bits = 7, .Type = ftBinary},
    {.Struct = 207, .Id = 1149, .Name = "cell_id", .Bits = 16, .Type = ftInteger, .SelectField = 1145, .Select = &TDPD::CellIdSelect, .Interpret = &TDPD::ServiceAvailabilityDescDataCellIdText, .RepeatField = 1145, .Repeat = &TDPD::CellIdRepeatCount},
    // 208 Default_Authority_Desc
    {.Struct = 208, .Id = 1151, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::DefaultAuthorityDescDescriptorTagSelect, .Interpret = &TDPD::DefaultAuthorityDescDescriptorTagText},
    {.Struct = 208, .Id = 1152, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::DefaultAuthorityDescDescriptorLenText},
    {.Struct = 208, .Id = 1153, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1152, .Length = &TDPD::DefaultAuthorityDescDescriptorDataBitLength, .SelectField = 1152, .Select = &TDPD::DefaultAuthorityDescDescriptorDataSelect},
    // 209 Related_Content_Desc
    {.Struct = 209, .Id = 1154, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::RelatedContentDescDescriptorTagSelect, .Interpret = &TDPD::RelatedContentDescDescriptorTagText},
    {.Struct = 209, .Id = 1155, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::RelatedContentDescDescriptorLenText},
    {.Struct = 209, .Id = 1156, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1155, .Length = &TDPD::RelatedContentDescDescriptorDataBitLength, .SelectField = 1155, .Select = &TDPD::RelatedContentDescDescriptorDataSelect},
    // 210 TVA_ID_Desc
    {.Struct = 210, .Id = 1157, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::TVAIDDescDescriptorTagSelect, .Interpret = &TDPD::TVAIDDescDescriptorTagText},
    {.Struct = 210, .Id = 1158, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::TVAIDDescDescriptorLenText},
    {.Struct = 210, .Id = 1159, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1158, .Length = &TDPD::TVAIDDescDescriptorDataBitLength, .SelectField = 1158, .Select = &TDPD::TVAIDDescDescriptorDataSelect},
    // 211 Content_ID_Desc
    {.Struct = 211, .Id = 1160, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ContentIDDescDescriptorTagSelect, .Interpret = &TDPD::ContentIDDescDescriptorTagText},
    {.Struct = 211, .Id = 1161, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ContentIDDescDescriptorLenText},
    {.Struct = 211, .Id = 1162, .Name = "descriptor_data", .Type = ftBinary, .LengthField = 1161, .Length = &TDPD::ContentIDDescDescriptorDataBitLength, .SelectField = 1161, .Select = &TDPD::ContentIDDescDescriptorDataSelect},
    // 212 ECM_Repetition_Rate_Desc
    {.Struct = 212, .Id = 1163, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::ECMRepetitionRateDescDescriptorTagSelect, .Interpret = &TDPD::ECMRepetitionRateDescDescriptorTagText},
    {.Struct = 212, .Id = 1164, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::ECMRepetitionRateDescDescriptorLenText},
    {.Struct = 212, .Id = 1165, .Name = "descriptor_data", .Type = ftStructure, .Sub = 213, .LengthField = 1164, .Length = &TDPD::ECMRepetitionRateDescDescriptorDataBitLength, .SelectField = 1164, .Select = &TDPD::ECMRepetitionRateDescDescriptorDataSelect},
    // 213 ECM_Repetition_Rate_Desc_Data
    {.Struct = 213, .Id = 1171, .Name = "CA_system_ID", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ECMRepetitionRateDescDataCASystemIDText},
    {.Struct = 213, .Id = 1172, .Name = "ECM repetition rate", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::ECMRepetitionRateText},
    {.Struct = 213, .Id = 1173, .Name = "private_data", .Type = ftBinary, .LengthField = 1164, .Length = &TDPD::ECMRepetitionRateDescDataPrivateDataBitLength, .SelectField = 1164, .Select = &TDPD::ECMRepetitionRateDescDataPrivateDataSelect},
    // 214 PMT_Stream_Info_Loop
    {.Struct = 214, .Id = 1174, .Name = "PMT_stream_info", .Type = ftStructure, .Sub = 48, .RepeatField = 28, .Repeat = &TDPD::PMTStreamInfoRepeatCount},
  };
  // Fields decode back to back, so each offset is the sum of earlier widths, and changing one Bits
  // value moves every later field in its structure. Fixed sizes work out as follows. A subtitling
  // entry, structure 172, is 24+8+16+16 = 64 bits or 8 bytes, and structure 193 is 2+22+2+22+2+14
  // = 64 bits. Structure 187 is 48 bits and structure 213 reads 16+16 = 32 bits before
  // private_data. Structures 189 and 191 each read 8 bits before their tail, and structure 191
  // then repeats 32-bit centre_frequency values. Structure 202 reads 4+1+3 = 8 bits, then the
  // 56-bit structure 203 when ReferenceSelect accepts reference_type.
  return Rows;
}
