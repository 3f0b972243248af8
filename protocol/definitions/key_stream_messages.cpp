// Definition set 1, field rows: OMA BCAST and MIKEY key-stream messages.
// This file is data. One row per field, in decode order; structures ascend by
// id. A row gives the structure, field id, name, width (0: open-ended, or set
// by a length rule) and type, and where they apply: value set or sub-structure,
// length field and converter, selector field and predicate (Alternative: chosen
// by the tag of its sub-structure; a Select without selector on an ID Constant
// is its tag test), interpreter, repeat field and converter, HideRaw, help.
#include "protocol/definitions/DefinitionRows.h"

#include "protocol/ProtocolData.h"

// Returns a read-only span over the key-stream rows. Rows has static storage, so the span stays
// valid for the whole program, and the function cannot throw. Rows link to each other only by Id:
// a SelectField, LengthField or RepeatField names another row's Id, often one decoded inside a
// nested structure. For example, the four TKM choices in 250 all test traffic_protection_protocol
// (1375), which is read within selectors_and_flags (251). Changing an Id therefore means updating
// every row that names it. Ids also need not ascend within a structure: in 250, 1475 sits between
// 1364 and 1365, and Access, Program, Service run 1370, 1369, 1368.
std::span<const TFieldRow> KeyStreamMessageFields() noexcept {
  // Row order, not Id, sets decode order, so EXT MBMS (1416) is read before EXT BCAST (1415) in
  // 263. Designated initializers must keep the member declaration order the rows already use, or
  // the array will not compile. Omitted members take their defaults, which is why open-ended rows
  // such as encrypted_traffic_key_material carry no Bits. One field can feed several rules. Field
  // 1363 sizes both encrypted_traffic_key_material and its next_ counterpart. Field 1386 is both
  // the length field and the selector of next_master_key_index.
  static constexpr TFieldRow Rows[] = {
    // 249 STKM_OMA_DRM
    {.Struct = 249, .Id = 1357, .Name = "STKM", .Type = ftStructure, .Sub = 250},
    // 250 structSTKM
    {.Struct = 250, .Id = 1358, .Name = "selectors_and_flags", .Type = ftStructure, .Sub = 251},
    {.Struct = 250, .Id = 1359, .Name = "TKM_IPSEC", .Type = ftStructure, .Sub = 252, .SelectField = 1375, .Select = &TDPD::TKMIPSECSelect},
    {.Struct = 250, .Id = 1360, .Name = "TKM_SRTP", .Type = ftStructure, .Sub = 253, .SelectField = 1375, .Select = &TDPD::TKMSRTPSelect},
    {.Struct = 250, .Id = 1361, .Name = "TKM_ISMACRYP", .Type = ftStructure, .Sub = 254, .SelectField = 1375, .Select = &TDPD::TKMISMACRYPSelect},
    {.Struct = 250, .Id = 1362, .Name = "TKM_DCF", .Type = ftStructure, .Sub = 255, .SelectField = 1375, .Select = &TDPD::TKMDCFSelect},
    {.Struct = 250, .Id = 1363, .Name = "encrypted_traffic_key_material_length", .Bits = 8, .Type = ftBinary},
    {.Struct = 250, .Id = 1364, .Name = "encrypted_traffic_key_material", .Type = ftBinary, .LengthField = 1363, .Length = &TDPD::EncryptedTrafficKeyMaterialBitLength},
    {.Struct = 250, .Id = 1475, .Name = "next_encrypted_traffic_key_material", .Type = ftBinary, .LengthField = 1363, .Length = &TDPD::NextEncryptedTrafficKeyMaterialBitLength, .SelectField = 1377, .Select = &TDPD::NextEncryptedTrafficKeyMaterialSelect},
    {.Struct = 250, .Id = 1365, .Name = "reserved_3", .Bits = 4, .Type = ftBinary},
    {.Struct = 250, .Id = 1366, .Name = "traffic_key_lifetime", .Bits = 4, .Type = ftBinary},
    {.Struct = 250, .Id = 1367, .Name = "Timestamp", .Bits = 40, .Type = ftBinary, .SelectField = 1378, .Select = &TDPD::TimestampSelect},
    {.Struct = 250, .Id = 1370, .Name = "Access", .Type = ftStructure, .Sub = 258, .SelectField = 1374, .Select = &TDPD::AccessSelect},
    {.Struct = 250, .Id = 1369, .Name = "Program", .Type = ftStructure, .Sub = 257, .SelectField = 1379, .Select = &TDPD::ProgramSelect},
    {.Struct = 250, .Id = 1368, .Name = "Service", .Type = ftStructure, .Sub = 256, .SelectField = 1380, .Select = &TDPD::ServiceSelect},
    // 251 selectors_and_flags
    {.Struct = 251, .Id = 1371, .Name = "protocol_version", .Bits = 4, .Type = ftBinary},
    {.Struct = 251, .Id = 1372, .Name = "protection_after_reception", .Bits = 2, .Type = ftBinary},
    {.Struct = 251, .Id = 1373, .Name = "reserved_1", .Bits = 1, .Type = ftBinary},
    {.Struct = 251, .Id = 1374, .Name = "access_criteria_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 251, .Id = 1375, .Name = "traffic_protection_protocol", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::TrafficProtectionProtocolText},
    {.Struct = 251, .Id = 1376, .Name = "traffic_authentication_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 251, .Id = 1377, .Name = "next_traffic_key_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 251, .Id = 1378, .Name = "timestamp_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 251, .Id = 1379, .Name = "program_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 251, .Id = 1380, .Name = "service_flag", .Bits = 1, .Type = ftBinary},
    // 252 tkmIPSEC
    {.Struct = 252, .Id = 1381, .Name = "security_parameter_index", .Bits = 32, .Type = ftBinary},
    {.Struct = 252, .Id = 1382, .Name = "next_security_parameter_index", .Bits = 32, .Type = ftBinary, .SelectField = 1377, .Select = &TDPD::NextSecurityParameterIndexSelect},
    // 253 TKM_SRTP
    {.Struct = 253, .Id = 1383, .Name = "master_key_index_length", .Bits = 8, .Type = ftBinary},
    {.Struct = 253, .Id = 1384, .Name = "master_key_index", .Type = ftBinary, .LengthField = 1383, .Length = &TDPD::MasterKeyIndexBitLength},
    {.Struct = 253, .Id = 1385, .Name = "reserved_2", .Bits = 5, .Type = ftBinary},
    {.Struct = 253, .Id = 1386, .Name = "next_master_key_index_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 253, .Id = 1387, .Name = "next_master_salt_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 253, .Id = 1388, .Name = "master_salt_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 253, .Id = 1389, .Name = "master_salt", .Bits = 112, .Type = ftBinary, .SelectField = 1388, .Select = &TDPD::MasterSaltSelect},
    {.Struct = 253, .Id = 1390, .Name = "next_traffic_key", .Type = ftStructure, .Sub = 259, .SelectField = 1377, .Select = &TDPD::NextTrafficKeySelect},
    // 254 TKM_ISMACRYP
    {.Struct = 254, .Id = 1391, .Name = "key_indicator_length", .Bits = 8, .Type = ftBinary},
    {.Struct = 254, .Id = 1392, .Name = "key_indicator", .Type = ftBinary, .LengthField = 1391, .Length = &TDPD::KeyIndicatorBitLength},
    {.Struct = 254, .Id = 1393, .Name = "next_key_indicator", .Type = ftBinary, .LengthField = 1391, .Length = &TDPD::NextKeyIndicatorBitLength, .SelectField = 1377, .Select = &TDPD::NextKeyIndicatorSelect},
    // 255 TKM_DCF
    {.Struct = 255, .Id = 1394, .Name = "key_identifier_length", .Bits = 8, .Type = ftBinary},
    {.Struct = 255, .Id = 1395, .Name = "key_identifier", .Type = ftBinary, .LengthField = 1394, .Length = &TDPD::KeyIdentifierBitLength},
    // 256 structService
    {.Struct = 256, .Id = 1396, .Name = "service_CID_extension", .Bits = 32, .Type = ftBinary},
    {.Struct = 256, .Id = 1397, .Name = "service_MAC", .Bits = 96, .Type = ftBinary},
    // 257 structProgram
    {.Struct = 257, .Id = 1398, .Name = "program_selectors_and_flags", .Type = ftStructure, .Sub = 260},
    {.Struct = 257, .Id = 1399, .Name = "permissions_category", .Bits = 8, .Type = ftBinary, .SelectField = 1409, .Select = &TDPD::PermissionsCategorySelect},
    {.Struct = 257, .Id = 1400, .Name = "encrypted_PEK", .Bits = 128, .Type = ftBinary, .SelectField = 1380, .Select = &TDPD::EncryptedPEKSelect},
    {.Struct = 257, .Id = 1401, .Name = "program_CID_extension", .Bits = 32, .Type = ftBinary},
    {.Struct = 257, .Id = 1402, .Name = "program_MAC", .Bits = 96, .Type = ftBinary},
    // 258 structAccess
    {.Struct = 258, .Id = 1403, .Name = "reserved_5", .Bits = 8, .Type = ftBinary},
    {.Struct = 258, .Id = 1404, .Name = "number_of_access_criteria_descriptors", .Bits = 8, .Type = ftBinary},
    {.Struct = 258, .Id = 1405, .Name = "AccessDescriptor", .Type = ftStructure, .Sub = 261, .RepeatField = 1404, .Repeat = &TDPD::StructAccessAccessDescriptorRepeatCount},
    // 259 TKM_SRTP_NextTrafficKey
    {.Struct = 259, .Id = 1406, .Name = "next_master_key_index", .Type = ftBinary, .LengthField = 1386, .Length = &TDPD::NextMasterKeyIndexBitLength, .SelectField = 1386, .Select = &TDPD::NextMasterKeyIndexSelect},
    {.Struct = 259, .Id = 1407, .Name = "next_master_salt", .Bits = 112, .Type = ftBinary, .SelectField = 1387, .Select = &TDPD::NextMasterSaltSelect},
    // 260 programselectorsandflags
    {.Struct = 260, .Id = 1408, .Name = "reserved_4", .Bits = 7, .Type = ftBinary},
    {.Struct = 260, .Id = 1409, .Name = "permissions_flag", .Bits = 1, .Type = ftBinary},
    // 261 accessDescriptors
    {.Struct = 261, .Id = 1410, .Name = "tag", .Bits = 8, .Type = ftBinary},
    {.Struct = 261, .Id = 1411, .Name = "length", .Bits = 8, .Type = ftBinary},
    {.Struct = 261, .Id = 1412, .Name = "data", .Type = ftBinary, .LengthField = 1411, .Length = &TDPD::AccessDescriptorsDataBitLength, .SelectField = 1410, .Select = &TDPD::AccessDescriptorsDataSelect},
    // 262 STKM_OMA_SCP_MIKEY
    {.Struct = 262, .Id = 1413, .Name = "STKM", .Type = ftStructure, .Sub = 263, .RepeatField = 1421, .Repeat = &TDPD::STKMRepeatCount},
    // 263 structMIKEYMsg
    {.Struct = 263, .Id = 1414, .Name = "Common Header", .Type = ftStructure, .Sub = 264},
    {.Struct = 263, .Id = 1416, .Name = "EXT MBMS", .Type = ftStructure, .Sub = 266},
    {.Struct = 263, .Id = 1415, .Name = "EXT BCAST", .Type = ftStructure, .Sub = 265},
    {.Struct = 263, .Id = 1417, .Name = "TS", .Type = ftStructure, .Sub = 267},
    {.Struct = 263, .Id = 1418, .Name = "KEMAC", .Type = ftStructure, .Sub = 268},
    // 264 MIKEY_CommonHeader
    {.Struct = 264, .Id = 1419, .Name = "version", .Bits = 8, .Type = ftBinary},
    {.Struct = 264, .Id = 1420, .Name = "data_type", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::MikeyDataTypeText},
    {.Struct = 264, .Id = 1421, .Name = "next_payload", .Bits = 8, .Type = ftSet, .Set = 32},
    {.Struct = 264, .Id = 1422, .Name = "verify_flag", .Bits = 1, .Type = ftBinary, .Interpret = &TDPD::MikeyVerifyFlagText},
    {.Struct = 264, .Id = 1423, .Name = "prf_func", .Bits = 7, .Type = ftBinary, .Interpret = &TDPD::MikeyPrfFuncText},
    {.Struct = 264, .Id = 1424, .Name = "CSB_ID", .Bits = 32, .Type = ftBinary},
    {.Struct = 264, .Id = 1425, .Name = "no. of CryptoSessions", .Bits = 8, .Type = ftBinary},
    {.Struct = 264, .Id = 1426, .Name = "CS ID Map type", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::CsIdMapTypeText},
    {.Struct = 264, .Id = 1427, .Name = "CS ID map info", .Bits = 16, .Type = ftBinary, .SelectField = 1426, .Select = &TDPD::CSIDMapInfoSelect},
    // 265 EXT BCAST STKM
    {.Struct = 265, .Id = 1429, .Name = "next_payload", .Bits = 8, .Type = ftSet, .Set = 32},
    {.Struct = 265, .Id = 1430, .Name = "type", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::StkmExtensionTypeText},
    {.Struct = 265, .Id = 1431, .Name = "length", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::EXTBCASTSTKMLengthText},
    {.Struct = 265, .Id = 1428, .Name = "STKM_Management_Data", .Type = ftStructure, .Sub = 269, .LengthField = 1431, .Length = &TDPD::STKMManagementDataBitLength},
    // 266 EXT_MBMS
    {.Struct = 266, .Id = 1433, .Name = "next_payload", .Bits = 8, .Type = ftSet, .Set = 32},
    {.Struct = 266, .Id = 1434, .Name = "type", .Bits = 8, .Type = ftBinary},
    {.Struct = 266, .Id = 1435, .Name = "length", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::EXTMBMSLengthText},
    {.Struct = 266, .Id = 1432, .Name = "Key_IDs", .Type = ftStructure, .Sub = 270, .LengthField = 1435, .Length = &TDPD::KeyIDsBitLength},
    // 267 structTS
    {.Struct = 267, .Id = 1437, .Name = "next_payload", .Bits = 8, .Type = ftSet, .Set = 32},
    {.Struct = 267, .Id = 1438, .Name = "ts_type", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::TimestampTypeText},
    {.Struct = 267, .Id = 1436, .Name = "ts_value", .Type = ftBinary, .LengthField = 1438, .Length = &TDPD::TimestampValueBitLength},
    // 268 structKEMAC
    {.Struct = 268, .Id = 1439, .Name = "next_payload", .Bits = 8, .Type = ftSet, .Set = 32},
    {.Struct = 268, .Id = 1440, .Name = "encr_alg", .Bits = 8, .Type = ftSet, .Set = 33},
    {.Struct = 268, .Id = 1441, .Name = "encr_data_len", .Bits = 16, .Type = ftBinary, .Interpret = &TDPD::EncrDataLenText},
    {.Struct = 268, .Id = 1442, .Name = "encr_data", .Type = ftBinary, .LengthField = 1441, .Length = &TDPD::EncrDataBitLength},
    {.Struct = 268, .Id = 1443, .Name = "mac_alg", .Bits = 8, .Type = ftSet, .Set = 34},
    {.Struct = 268, .Id = 1444, .Name = "mac", .Bits = 160, .Type = ftBinary, .SelectField = 1443, .Select = &TDPD::MacSelect},
    // 269 structSTKM_MgmData_SmartCard
    {.Struct = 269, .Id = 1445, .Name = "selector_and_flags", .Type = ftStructure, .Sub = 271},
    {.Struct = 269, .Id = 1446, .Name = "traffic_key_lifetime", .Bits = 4, .Type = ftBinary},
    {.Struct = 269, .Id = 1447, .Name = "AccessCriteria", .Type = ftStructure, .Sub = 272, .SelectField = 1456, .Select = &TDPD::AccessCriteriaSelect},
    {.Struct = 269, .Id = 1448, .Name = "unresolved_data", .Bits = 8, .Type = ftBinary, .RepeatField = 1431, .Repeat = &TDPD::StructSTKMMgmDataSmartCardUnresolvedDataRepeatCount},
    // 270 EXT_MBMS_Keys
    {.Struct = 270, .Id = 1449, .Name = "Key Domain ID", .Type = ftStructure, .Sub = 273},
    {.Struct = 270, .Id = 1450, .Name = "MSK ID", .Type = ftStructure, .Sub = 273},
    {.Struct = 270, .Id = 1451, .Name = "MTK ID", .Type = ftStructure, .Sub = 273},
    {.Struct = 270, .Id = 1452, .Name = "unresolved_data", .Bits = 8, .Type = ftBinary, .RepeatField = 1435, .Repeat = &TDPD::EXTMBMSKeysUnresolvedDataRepeatCount},
    // 271 selectors_and_flags_SmartCard
    {.Struct = 271, .Id = 1453, .Name = "protocol_version", .Bits = 4, .Type = ftBinary},
    {.Struct = 271, .Id = 1454, .Name = "protection_after_reception", .Bits = 2, .Type = ftBinary},
    {.Struct = 271, .Id = 1455, .Name = "terminal_binding_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 271, .Id = 1456, .Name = "access_criteria_flag", .Bits = 1, .Type = ftBinary},
    {.Struct = 271, .Id = 1457, .Name = "traffic_protection_protocol", .Bits = 3, .Type = ftBinary, .Interpret = &TDPD::SmartCardTrafficProtectionProtocolText},
    {.Struct = 271, .Id = 1458, .Name = "traffic_authentication_flag", .Bits = 1, .Type = ftBinary},
    // 272 structAccessCriteria
    {.Struct = 272, .Id = 1459, .Name = "reserved_5", .Bits = 8, .Type = ftBinary},
    {.Struct = 272, .Id = 1460, .Name = "number_of_access_criteria_descriptors", .Bits = 8, .Type = ftBinary},
    {.Struct = 272, .Id = 1461, .Name = "AccessDescriptor", .Type = ftStructure, .Sub = 274, .RepeatField = 1460, .Repeat = &TDPD::StructAccessCriteriaAccessDescriptorRepeatCount},
    // 273 structKeyID
    {.Struct = 273, .Id = 1462, .Name = "keyID_Type", .Bits = 8, .Type = ftSet, .Set = 35},
    {.Struct = 273, .Id = 1463, .Name = "keyID_Length", .Bits = 8, .Type = ftBinary, .Interpret = &TDPD::KeyIDLengthText},
    {.Struct = 273, .Id = 1464, .Name = "keyID", .Type = ftBinary, .LengthField = 1463, .Length = &TDPD::KeyIDBitLength},
    // 274 Stkm_accessDescriptors
    {.Struct = 274, .Id = 1465, .Name = "tag", .Bits = 8, .Type = ftBinary},
    {.Struct = 274, .Id = 1466, .Name = "length", .Bits = 8, .Type = ftBinary},
    {.Struct = 274, .Id = 1467, .Name = "data", .Type = ftBinary, .LengthField = 1466, .Length = &TDPD::StkmAccessDescriptorsDataBitLength, .SelectField = 1465, .Select = &TDPD::StkmAccessDescriptorsDataSelect},
  };
  // The array converts to a span whose size is the array's extent, so the row count follows the
  // rows with nothing to keep in step. Repeat counts reach across nesting. STKM in 262 names
  // next_payload (1421) as its repeat field, and 1421 belongs to the common header (264) decoded
  // inside that same repeated structure. The unresolved_data rows in 269 and 270 repeat by the
  // length fields 1431 and 1435, which belong to the extension payloads (265 and 266) that contain
  // them.
  return Rows;
}
