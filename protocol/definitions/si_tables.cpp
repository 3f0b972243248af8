// Definition set 1, field rows: BAT, EIT, TDT, TOT and the further SI tables.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Returns the rows for structures 215 to 248; there are no rows for 222 or 241. Most tables share
// one shape: a fixed header, a 12-bit length field, a structure row sized and gated by that
// length, and then a 32-bit CRC. Loops are one-row structures whose row repeats a sub-structure,
// and a length-bounded row in the parent wraps them. A worked chain: platform_id_data in 242 takes
// its length from field 1321 and holds 245. Structure 245 repeats 244. Each 244 is a 24-bit
// platform_id and an 8-bit length, followed by 243 sized from that length, and 243 in turn repeats
// structure 17.
std::span<const TFieldRow> SiTableFields() noexcept {
  // Six descriptor rows (1184, 1189, 1217, 1230, 1252, 1257) all point at structure 6. Each takes
  // both its length and its selector from the 12-bit field just before it. Fixed widths traced:
  // the BAT header before its descriptors is 16+2+5+1+8+8+4+12 = 56 bits. One EIT event (220) is
  // 16+40+24+3+1+12 = 96 bits, or 12 bytes, before its descriptors. One RST entry (227) is
  // 4×16+5+3 = 72 bits. The IPv6 fragment header (236) is 8+8+13+2+1+32 = 64 bits before the UDP
  // rows, and both of those rows test Next Header (1280). The MIP tps block (240) adds up to 32
  // bits.
  static constexpr TFieldRow Rows[] = {
    // 215 BAT_Infos
    {.Struct = 215, .Id = 1176, .Name = "bouquet_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::BATInfosBouquetIdText},
    {.Struct = 215, .Id = 1177, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 215, .Id = 1178, .Name = "version_number", .Bits = 5, .Type = ftInteger, .Interpret = &TDPD::BATInfosVersionNumberText},
    {.Struct = 215, .Id = 1179, .Name = "current_next_indicator", .Bits = 1, .Type = ftBinary},
    {.Struct = 215, .Id = 1180, .Name = "section_number", .Bits = 8, .Type = ftInteger},
    {.Struct = 215, .Id = 1181, .Name = "last_section_number", .Bits = 8, .Type = ftInteger},
    {.Struct = 215, .Id = 1182, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 215, .Id = 1183, .Name = "bouquet_descriptors_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::BouquetDescriptorsLenText},
    {.Struct = 215, .Id = 1184, .Name = "bouquet_descriptor", .Type = ftStructure, .Sub = 6, .LengthField = 1183, .Length = &TDPD::BouquetDescriptorBitLength, .SelectField = 1183, .Select = &TDPD::BouquetDescriptorSelect},
    {.Struct = 215, .Id = 1192, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 215, .Id = 1191, .Name = "transport_stream_loop_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::TransportStreamLoopLenText},
    {.Struct = 215, .Id = 1193, .Name = "transport_stream_loop", .Type = ftStructure, .Sub = 217, .LengthField = 1191, .Length = &TDPD::TransportStreamLoopBitLength, .SelectField = 1191, .Select = &TDPD::TransportStreamLoopSelect},
    {.Struct = 215, .Id = 1194, .Name = "CRC_32", .Bits = 32, .Type = ftBinary},
    // 216 Transport_Stream_Data
    {.Struct = 216, .Id = 1185, .Name = "transport_stream_id", .Bits = 16, .Type = ftInteger},
    {.Struct = 216, .Id = 1186, .Name = "original_network_id", .Bits = 16, .Type = ftInteger},
    {.Struct = 216, .Id = 1187, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 216, .Id = 1188, .Name = "transport_descriptors_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::TransportDescriptorsLenText},
    {.Struct = 216, .Id = 1189, .Name = "transport_deacriptor", .Type = ftStructure, .Sub = 6, .LengthField = 1188, .Length = &TDPD::TransportDeacriptorBitLength, .SelectField = 1188, .Select = &TDPD::TransportDeacriptorSelect},
    // 217 Transport_Stream_Data_Loop
    {.Struct = 217, .Id = 1190, .Name = "transport_stream_data", .Type = ftStructure, .Sub = 216, .RepeatField = 1176, .Repeat = &TDPD::TransportStreamDataRepeatCount},
    // 218 EIT_Infos
    {.Struct = 218, .Id = 1195, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::EITInfosServiceIdText},
    {.Struct = 218, .Id = 1196, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 218, .Id = 1197, .Name = "version_number", .Bits = 5, .Type = ftInteger, .Interpret = &TDPD::EITInfosVersionNumberText},
    {.Struct = 218, .Id = 1198, .Name = "current_next_indicator", .Bits = 1, .Type = ftBinary},
    {.Struct = 218, .Id = 1199, .Name = "section_number", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::EITInfosSectionNumberText},
    {.Struct = 218, .Id = 1200, .Name = "last_section_number", .Bits = 8, .Type = ftInteger},
    {.Struct = 218, .Id = 1208, .Name = "transport_stream_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::EITInfosTransportStreamIdText},
    {.Struct = 218, .Id = 1209, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::EITInfosOriginalNetworkIdText},
    {.Struct = 218, .Id = 1210, .Name = "segment_last_section_number", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SegmentLastSectionNumberText},
    {.Struct = 218, .Id = 1211, .Name = "last_table_id", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::LastTableIdText},
    {.Struct = 218, .Id = 1206, .Name = "EIT_table", .Type = ftStructure, .Sub = 221, .LengthField = 1195, .Length = &TDPD::EITTableBitLength, .SelectField = 1195, .Select = &TDPD::EITTableSelect},
    {.Struct = 218, .Id = 1207, .Name = "CRC_32", .Bits = 32, .Type = ftBinary},
    // 219 Event_Data_Loop
    {.Struct = 219, .Id = 1212, .Name = "table_entry", .Type = ftStructure, .Sub = 216, .RepeatField = 1195, .Repeat = &TDPD::TableEntryRepeatCount},
    // 220 EIT_Table_Data
    {.Struct = 220, .Id = 1213, .Name = "event_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::EITTableDataEventIdText},
    {.Struct = 220, .Id = 1214, .Name = "start_time", .Bits = 40, .Type = ftBinary, .Interpret = &TDPD::EitStartTimeText},
    {.Struct = 220, .Id = 1215, .Name = "duration", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::EitDurationText},
    {.Struct = 220, .Id = 1218, .Name = "running_status", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::EitRunningStatusText},
    {.Struct = 220, .Id = 1219, .Name = "free_CA_mode", .Bits = 1, .Type = ftBinary},
    {.Struct = 220, .Id = 1216, .Name = "descriptor_loop_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::DescriptorLoopLenText},
    {.Struct = 220, .Id = 1217, .Name = "descriptor", .Type = ftStructure, .Sub = 6, .LengthField = 1216, .Length = &TDPD::EITTableDataDescriptorBitLength, .SelectField = 1216, .Select = &TDPD::EITTableDataDescriptorSelect},
    // 221 EIT_Table_Data_Loop
    {.Struct = 221, .Id = 1220, .Name = "EIT_table_entry", .Type = ftStructure, .Sub = 220, .RepeatField = 1195, .Repeat = &TDPD::EITTableEntryRepeatCount},
    // 223 TS_Loop_Data
    {.Struct = 223, .Id = 1223, .Name = "TS_loop_entry", .Type = ftStructure, .Sub = 19, .RepeatField = 199, .Repeat = &TDPD::TSLoopEntryRepeatCount},
    // 224 SDT_Infos_Loop
    {.Struct = 224, .Id = 1224, .Name = "service_info_entry", .Type = ftStructure, .Sub = 36, .RepeatField = 274, .Repeat = &TDPD::ServiceInfoEntryRepeatCount},
    // 225 TDT_Infos
    {.Struct = 225, .Id = 1225, .Name = "UTC_time", .Bits = 40, .Type = ftBinary, .Interpret = &TDPD::TdtUtcTimeText},
    // 226 TOT_Infos
    {.Struct = 226, .Id = 1227, .Name = "UTC_time", .Bits = 40, .Type = ftBinary, .Interpret = &TDPD::TotUtcTimeText},
    {.Struct = 226, .Id = 1228, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 226, .Id = 1229, .Name = "descriptors_loop_len", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::TOTInfosDescriptorsLoopLenText},
    {.Struct = 226, .Id = 1230, .Name = "descriptor", .Type = ftStructure, .Sub = 6, .LengthField = 1229, .Length = &TDPD::TOTInfosDescriptorBitLength, .SelectField = 1229, .Select = &TDPD::TOTInfosDescriptorSelect},
    {.Struct = 226, .Id = 1262, .Name = "CRC_32", .Bits = 32, .Type = ftBinary},
    // 227 RST_Infos_Data
    {.Struct = 227, .Id = 1233, .Name = "transport_stream_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::RSTInfosDataTransportStreamIdText},
    {.Struct = 227, .Id = 1234, .Name = "original_network_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::RSTInfosDataOriginalNetworkIdText},
    {.Struct = 227, .Id = 1235, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::RSTInfosDataServiceIdText},
    {.Struct = 227, .Id = 1236, .Name = "event_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::RSTInfosDataEventIdText},
    {.Struct = 227, .Id = 1237, .Name = "reserved", .Bits = 5, .Type = ftBinary},
    {.Struct = 227, .Id = 1232, .Name = "running_status", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::RstRunningStatusText},
    // 228 RST_Infos_Loop
    {.Struct = 228, .Id = 1238, .Name = "RST_infos_entry", .Type = ftStructure, .Sub = 227, .RepeatField = 1, .Repeat = &TDPD::RSTInfosEntryRepeatCount},
    // 229 ST_Infos
    {.Struct = 229, .Id = 1240, .Name = "data", .Type = ftBinary, .LengthField = 5, .Length = &TDPD::STInfosDataBitLength},
    // 230 DIT_Infos
    {.Struct = 230, .Id = 1242, .Name = "transition_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::TransitionFlagText},
    {.Struct = 230, .Id = 1243, .Name = "reserved", .Bits = 7, .Type = ftBinary},
    // 231 SIT_Infos
    {.Struct = 231, .Id = 1245, .Name = "reserved", .Bits = 18, .Type = ftBinary},
    {.Struct = 231, .Id = 1246, .Name = "version_number", .Bits = 5, .Type = ftInteger, .Interpret = &TDPD::SITInfosVersionNumberText},
    {.Struct = 231, .Id = 1247, .Name = "current_next_indicator", .Bits = 1, .Type = ftBinary},
    {.Struct = 231, .Id = 1248, .Name = "section_number", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::SITInfosSectionNumberText},
    {.Struct = 231, .Id = 1249, .Name = "last_section_number", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::LastSectionNumberText},
    {.Struct = 231, .Id = 1250, .Name = "reserved", .Bits = 4, .Type = ftBinary},
    {.Struct = 231, .Id = 1251, .Name = "transmission_loop_length", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::TransmissionLoopLengthText},
    {.Struct = 231, .Id = 1252, .Name = "descriptor", .Type = ftStructure, .Sub = 6, .LengthField = 1251, .Length = &TDPD::SITInfosDescriptorBitLength, .SelectField = 1251, .Select = &TDPD::SITInfosDescriptorSelect},
    {.Struct = 231, .Id = 1259, .Name = "service_data", .Type = ftStructure, .Sub = 233, .LengthField = 1246, .Length = &TDPD::ServiceDataBitLength, .SelectField = 1246, .Select = &TDPD::ServiceDataSelect},
    {.Struct = 231, .Id = 1260, .Name = "CRC_32", .Bits = 32, .Type = ftBinary},
    // 232 SIT_Infos_Data
    {.Struct = 232, .Id = 1253, .Name = "service_id", .Bits = 16, .Type = ftInteger, .Interpret = &TDPD::SITInfosDataServiceIdText},
    {.Struct = 232, .Id = 1254, .Name = "reserved", .Bits = 1, .Type = ftBinary},
    {.Struct = 232, .Id = 1255, .Name = "running_status", .Bits = 3, .Type = ftInteger, .Interpret = &TDPD::SitRunningStatusText},
    {.Struct = 232, .Id = 1256, .Name = "service_loop_length", .Bits = 12, .Type = ftInteger, .Interpret = &TDPD::ServiceLoopLengthText},
    {.Struct = 232, .Id = 1257, .Name = "descriptor", .Type = ftStructure, .Sub = 6, .LengthField = 1256, .Length = &TDPD::SITInfosDataDescriptorBitLength, .SelectField = 1256, .Select = &TDPD::SITInfosDataDescriptorSelect},
    // 233 SIT_Infos_Loop
    {.Struct = 233, .Id = 1258, .Name = "SIT_Infos_entry", .Type = ftStructure, .Sub = 232, .RepeatField = 1246, .Repeat = &TDPD::SITInfosEntryRepeatCount},
    // 234 Unknown_Infos
    {.Struct = 234, .Id = 1263, .Name = "data", .Type = ftBinary, .LengthField = 5, .Length = &TDPD::UnknownInfosDataBitLength},
    // 235 CAT_Infos
    {.Struct = 235, .Id = 1267, .Name = "reserved", .Bits = 18, .Type = ftBinary},
    {.Struct = 235, .Id = 1268, .Name = "version_no", .Bits = 5, .Type = ftInteger},
    {.Struct = 235, .Id = 1269, .Name = "current_next_ind", .Bits = 1, .Type = ftBoolean},
    {.Struct = 235, .Id = 1270, .Name = "section_no", .Bits = 8, .Type = ftInteger},
    {.Struct = 235, .Id = 1271, .Name = "last_section_no", .Bits = 8, .Type = ftInteger},
    {.Struct = 235, .Id = 1276, .Name = "descriptor", .Type = ftStructure, .Sub = 276, .LengthField = 5, .Length = &TDPD::CatDescriptorsBitLength},
    {.Struct = 235, .Id = 1277, .Name = "CRC32", .Bits = 32, .Type = ftInteger},
    // 236 IPv6_Fragment_Header
    {.Struct = 236, .Id = 1280, .Name = "Next Header", .Bits = 8, .Type = ftBinary},
    {.Struct = 236, .Id = 1281, .Name = "Reserved", .Bits = 8, .Type = ftBinary},
    {.Struct = 236, .Id = 1282, .Name = "Fragment_Offset", .Bits = 13, .Type = ftBinary, .Interpret = &TDPD::FragmentOffsetText},
    {.Struct = 236, .Id = 1283, .Name = "Reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 236, .Id = 1284, .Name = "More Fragments", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::MoreFragmentsText},
    {.Struct = 236, .Id = 1285, .Name = "ID", .Bits = 32, .Type = ftBinary},
    {.Struct = 236, .Id = 1286, .Name = "UDP Header", .Type = ftStructure, .Sub = 45, .SelectField = 1280, .Select = &TDPD::FragmentUdpHeaderSelect},
    {.Struct = 236, .Id = 1288, .Name = "UDP_Payload", .Type = ftBinary, .LengthField = 347, .Length = &TDPD::UDPPayloadBitLength, .SelectField = 1280, .Select = &TDPD::FragmentUdpPayloadSelect},
    // 237 TSDT_Infos
    {.Struct = 237, .Id = 1295, .Name = "ts_id", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::TSDTInfosTsIdText},
    {.Struct = 237, .Id = 1296, .Name = "reserved", .Bits = 2, .Type = ftBinary},
    {.Struct = 237, .Id = 1297, .Name = "version_no", .Bits = 5, .Type = ftBinary},
    {.Struct = 237, .Id = 1298, .Name = "current_next_ind", .Bits = 1, .Type = ftBinary},
    {.Struct = 237, .Id = 1299, .Name = "section_no", .Bits = 8, .Type = ftBinary},
    {.Struct = 237, .Id = 1300, .Name = "last_section_no", .Bits = 8, .Type = ftBinary},
    {.Struct = 237, .Id = 1292, .Name = "descriptors", .Type = ftStructure, .Sub = 238},
    {.Struct = 237, .Id = 1291, .Name = "CRC32", .Bits = 32, .Type = ftBinary},
    // 238 TSDT_descriptors
    {.Struct = 238, .Id = 1293, .Name = "Transport Stream Descriptor", .Type = ftStructure, .Sub = 194, .Alternative = true},
    {.Struct = 238, .Id = 1294, .Name = "DSNG Descriptor", .Type = ftStructure, .Sub = 195, .Alternative = true},
    // 239 MIP_Infos
    {.Struct = 239, .Id = 1301, .Name = "pointer", .Bits = 16, .Type = ftBinary},
    {.Struct = 239, .Id = 1302, .Name = "periodic_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 239, .Id = 1303, .Name = "future_use", .Bits = 15, .Type = ftBinary},
    {.Struct = 239, .Id = 1304, .Name = "sync_time_stamp", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::MipSyncTimeStampText},
    {.Struct = 239, .Id = 1305, .Name = "max_delay", .Bits = 24, .Type = ftBinary, .Interpret = &TDPD::MipMaxDelayText},
    {.Struct = 239, .Id = 1306, .Name = "tps_mip", .Type = ftStructure, .Sub = 240},
    {.Struct = 239, .Id = 1307, .Name = "individual_address_len", .Bits = 8, .Type = ftInteger},
    {.Struct = 239, .Id = 1308, .Name = "function_data", .Type = ftBinary, .LengthField = 1307, .Length = &TDPD::FunctionDataBitLength, .SelectField = 1307, .Select = &TDPD::FunctionDataSelect},
    {.Struct = 239, .Id = 1310, .Name = "crc32", .Bits = 32, .Type = ftBinary},
    // 240 MIP_tps_mip
    {.Struct = 240, .Id = 1311, .Name = "constellation", .Bits = 2, .Type = ftSet, .Set = 7},
    {.Struct = 240, .Id = 1312, .Name = "hierarchy_interleaving", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::MipHierarchyText},
    {.Struct = 240, .Id = 1313, .Name = "code rate", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::MipCodeRateText},
    {.Struct = 240, .Id = 1314, .Name = "guard interval", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::MipGuardIntervalText},
    {.Struct = 240, .Id = 1315, .Name = "transmission mode", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::MipTransmissionModeText},
    {.Struct = 240, .Id = 1316, .Name = "bandwidth", .Bits = 2, .Type = ftBinary, .Interpret = &TDPD::MipBandwidthText},
    {.Struct = 240, .Id = 1317, .Name = "TS priority", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::MipTsPriorityText},
    {.Struct = 240, .Id = 1318, .Name = "DVB-H signalling", .Bits = 2, .Type = ftBinary},
    {.Struct = 240, .Id = 1319, .Name = "reserved", .Bits = 15, .Type = ftBinary},
    // 242 Linkage_Type_0B_Data
    {.Struct = 242, .Id = 1321, .Name = "platform_id_data_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::PlatformIdDataLenText},
    {.Struct = 242, .Id = 1322, .Name = "platform_id_data", .Type = ftStructure, .Sub = 245, .LengthField = 1321, .Length = &TDPD::PlatformIdDataBitLength},
    // 243 Platform_Name_Loop_Entry
    {.Struct = 243, .Id = 1326, .Name = "platform_name_loop_entry", .Type = ftStructure, .Sub = 17, .RepeatField = 167, .Repeat = &TDPD::PlatformNameLoopEntryRepeatCount},
    // 244 Platform_ID_Entry
    {.Struct = 244, .Id = 1328, .Name = "platform_id", .Bits = 24, .Type = ftInteger},
    {.Struct = 244, .Id = 1329, .Name = "platform_name_loop_len", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::PlatformNameLoopLenText},
    {.Struct = 244, .Id = 1330, .Name = "platform_name_loop", .Type = ftStructure, .Sub = 243, .LengthField = 1329, .Length = &TDPD::PlatformNameLoopBitLength},
    // 245 Platform_ID
    {.Struct = 245, .Id = 1331, .Name = "platform_id_data_entry", .Type = ftStructure, .Sub = 244, .RepeatField = 695, .Repeat = &TDPD::PlatformIdDataEntryRepeatCount},
    // 246 Linkage_Type_0C_Data
    {.Struct = 246, .Id = 1332, .Name = "table_type", .Bits = 8, .Type = ftInteger, .Interpret = &TDPD::LinkageTableTypeText},
    {.Struct = 246, .Id = 1333, .Name = "bouquet_id", .Bits = 16, .Type = ftInteger, .SelectField = 1332, .Select = &TDPD::BouquetIdSelect},
    // 247 S2_satellite_delivery_system_descriptor
    {.Struct = 247, .Id = 1353, .Name = "descriptor_tag", .Bits = 8, .Type = ftIdConstant, .Select = &TDPD::S2SatelliteDeliverySystemDescriptorDescriptorTagSelect},
    {.Struct = 247, .Id = 1354, .Name = "descriptor_len", .Bits = 8, .Type = ftInteger},
    {.Struct = 247, .Id = 1355, .Name = "descriptor_data", .Type = ftStructure, .Sub = 248, .SelectField = 1354, .Select = &TDPD::S2SatelliteDeliverySystemDescriptorDescriptorDataSelect},
    // 248 S2_satellite_delivery_system_descriptor_data
    {.Struct = 248, .Id = 1346, .Name = "scrambling_sequence_selector", .Bits = 1, .Type = ftBinary},
    {.Struct = 248, .Id = 1347, .Name = "multiple_input_stream_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 248, .Id = 1348, .Name = "backwards_compatibility_indicator", .Bits = 1, .Type = ftBinary},
    {.Struct = 248, .Id = 1349, .Name = "reserved future use", .Bits = 5, .Type = ftBinary},
    {.Struct = 248, .Id = 1350, .Name = "reserved", .Bits = 6, .Type = ftBinary, .SelectField = 1346, .Select = &TDPD::S2SatelliteDeliverySystemDescriptorDataReservedSelect},
    {.Struct = 248, .Id = 1351, .Name = "scrambling_sequence_index", .Bits = 18, .Type = ftBinary, .SelectField = 1346, .Select = &TDPD::ScramblingSequenceIndexSelect},
    {.Struct = 248, .Id = 1352, .Name = "input_stream_identifier", .Bits = 8, .Type = ftBinary, .SelectField = 1347, .Select = &TDPD::InputStreamIdentifierSelect},
  };
  // ST_Infos, Unknown_Infos and the CAT descriptor row take their length from field 5, which
  // belongs to none of the structures in this array. Structure 248 is 8 fixed bits. Separate
  // predicates on field 1346 then gate a 6-bit and an 18-bit field, and a predicate on 1347 gates
  // an 8-bit field. The structure therefore spans 8 to 40 bits.
  return Rows;
}
