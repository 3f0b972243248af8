// Every selection predicate with the constants of its rule: data for
// SelectionPredicatesTest.cpp, one row per member, grouped by family.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/ProtocolData.h"

namespace selection_members {

using SelectFn = bool (TDPD::*)(int32_t, bool&) noexcept;

// Shape of the families with no constant (kNonZero, kZero, kIPv4Options, kDerived and kAlways). It
// is also the common shape into which the test flattens every family's rows to count them and
// check that they are distinct. SelectFn returns a bool of its own and writes the answer through
// the bool reference, so the two are separate results.
struct Member { const char* name; SelectFn fn; };
// One shape serves two rules: kEqual compares the value with k, and kNotEqual matches anything but
// k. Which rule applies comes only from the array a row sits in. Values of k repeat across rows,
// as 0x4A does for LinkageDescDescriptorTagSelect, BATInfosSelect and LinkageDescSelect, and 0x0E
// does for two different descriptor tags. So k need not be unique; only the member pointers are
// checked for being distinct.
struct WithK { const char* name; SelectFn fn; int32_t k; };
// lowest: the smallest value that matches.
struct Threshold { const char* name; SelectFn fn; int32_t lowest; };
// Range: values holds the lowest and the highest matching value.
enum class SetKind { In, NotIn, Range };
// values is a vector so a row can hold a list of any length. In and NotIn test whether the value
// is in the list, so order does not matter, as in {0x77, 0x73}. Range reads only values[0] as the
// lowest and values[1] as the highest, both inclusive, so a Range row needs exactly these two
// entries, with the low one first. For example, {0x80, 0xFE} matches 128 through 254 but not 255.
struct InSet { const char* name; SelectFn fn; SetKind kind; std::vector<int32_t> values; };
// count: the TDPD field that holds the byte count.
struct State { const char* name; SelectFn fn; int32_t TDPD::*count; };

// Same macro as the repeat-count rows. It makes each row's name and pointer come from one token,
// and it is undefined at the end of this file.
#define M(n) #n, &TDPD::n

// Value = K: tag tests, presence tests, and the predicates stored on
// alternatives chosen by tag.
inline const WithK kEqual[] = {
    {M(LinkageDescDescriptorTagSelect), 0x4A},  // linkage
    {M(CellListDescDescriptorTagSelect), 0x6C},  // cell_list
    {M(TerrestrialDeliverySystemDescDescriptorTagSelect), 0x5A},  // terrestrial_delivery_system
    {M(CellFrequencyLinkDescDescriptorTagSelect), 0x6D},  // cell_frequency_link
    {M(DataBroadcastIDDescDescriptorTagSelect), 0x66},  // data_broadcast_id
    {M(NetworkNameDescDescriptorTagSelect), 0x40},  // network_name
    {M(StreamIDDescDescriptorTagSelect), 0x52},  // stream_identifier
    {M(IPMACPlatformProviderNameDescDescriptorTagSelect), 0x0D},  // IP/MAC_platform_provider_name
    {M(IPMACPlatformNameDescDescriptorTagSelect), 0x0C},  // IP/MAC_platform_name
    {M(TargetIPv6SlashDescDescriptorTagSelect), 0x11},  // target_IPv6_slash
    {M(IPMACStreamLocationDescDescriptorTagSelect), 0x13},  // IP/MAC_stream_location
    {M(ServiceDescDescriptorTagSelect), 0x48},  // service
    {M(DataBroadcastDescDescriptorTagSelect), 0x64},  // data_broadcast
    {M(UpdateDescDescriptorTagSelect), 0x02},  // update (UNT)
    {M(SSULocationDescDescriptorTagSelect), 0x03},  // SSU_location (UNT)
    {M(ISPAccessModeDescDescriptorTagSelect), 0x14},  // ISP_access_mode
    {M(ServiceListDescDescriptorTagSelect), 0x41},  // service_list
    {M(ApplicationSignallingDescDescriptorTagSelect), 0x6F},  // application_signalling
    {M(SerialNumberDescDescriptorTagSelect), 0x08},  // target_serial_number
    {M(TargetMACAddressRangeDescDescriptorTagSelect), 0x0E},  // target_MAC_address_range
    {M(TargetIPSlashDescDescriptorTagSelect), 0x0F},  // target_IP_slash
    {M(SatelliteDeliverySystemDescDescriptorTagSelect), 0x43},  // satellite_delivery_system
    {M(TelephoneDescDescriptorTagSelect), 0x57},  // telephone
    {M(PrivateDataSpecifierDescDescriptorTagSelect), 0x5F},  // private_data_specifier
    {M(TargetSmartcardDescDescriptorTagSelect), 0x06},  // target_smartcard
    {M(TargetMACAddressDescDescriptorTagSelect), 0x07},  // target_MAC_address
    {M(TargetIPAddressDescDescriptorTagSelect), 0x09},  // target_IP_address
    {M(TargetIPSourceSlashDescDescriptorTagSelect), 0x10},  // target_IP_source_slash
    {M(TargetIPv6SourceSlashDescDescriptorTagSelect), 0x12},  // target_IPv6_source_slash
    {M(TeletextDescDescriptorTagSelect), 0x56},  // teletext
    {M(AC3DescDescriptorTagSelect), 0x6A},  // AC-3
    {M(StuffingDescDescriptorTagSelect), 0x42},  // stuffing
    {M(CableDeliverySystemDescDescriptorTagSelect), 0x44},  // cable_delivery_system
    {M(VBIDataDescDescriptorTagSelect), 0x45},  // VBI_data
    {M(VBITeletextDescDescriptorTagSelect), 0x46},  // VBI_teletext
    {M(BouquetNameDescDescriptorTagSelect), 0x47},  // bouquet_name
    {M(CountryAvailabilityDescDescriptorTagSelect), 0x49},  // country_availability
    {M(NVODReferenceDescDescriptorTagSelect), 0x4B},  // NVOD_reference
    {M(TimeshiftedServiceDescDescriptorTagSelect), 0x4C},  // time_shifted_service
    {M(ShortEventDescDescriptorTagSelect), 0x4D},  // short_event
    {M(TimeShiftedEventDescDescriptorTagSelect), 0x4F},  // time_shifted_event
    {M(ExtendedEventDescriptorDescriptorTagSelect), 0x4E},  // extended_event
    {M(ComponentDescriptorDescriptorTagSelect), 0x50},  // component
    {M(MosaicDescDescriptorTagSelect), 0x51},  // mosaic
    {M(CAIdDescDescriptorTagSelect), 0x53},  // CA_identifier
    {M(ContentDescDescriptorTagSelect), 0x54},  // content
    {M(ParentalRatingDescDescriptorTagSelect), 0x55},  // parental_rating
    {M(LocalTimeOffsetDescDescriptorTagSelect), 0x58},  // local_time_offset
    {M(SubtitlingDescDescriptorTagSelect), 0x59},  // subtitling
    {M(MultilingualNetworkNameDescDescriptorTagSelect), 0x5B},  // multilingual_network_name
    {M(MultilingualComponentDescDescriptorTagSelect), 0x5E},  // multilingual_component
    {M(MultilingualServiceNameDescDescriptorTagSelect), 0x5D},  // multilingual_service_name
    {M(MultilingualBouquetNameDescDescriptorTagSelect), 0x5C},  // multilingual_bouquet_name
    {M(ServiceMoveDescDescriptorTagSelect), 0x60},  // service_move
    {M(ShortSmoothingBufferDescDescriptorTagSelect), 0x61},  // short_smoothing_buffer
    {M(FrequencyListDescDescriptorTagSelect), 0x62},  // frequency_list
    {M(PartialTransportStreamDescDescriptorTagSelect), 0x63},  // partial_transport_stream
    {M(TransportStreamDescDescriptorTagSelect), 0x67},  // transport_stream
    {M(DSNGDescDescriptorTagSelect), 0x68},  // DSNG
    {M(PDCDescDescriptorTagSelect), 0x69},  // PDC
    {M(AncillaryDataDescDescriptorTagSelect), 0x6B},  // ancillary_data
    {M(AnnouncementSupportDescDescriptorTagSelect), 0x6E},  // announcement_support
    {M(AdaptationFieldDataDescDescriptorTagSelect), 0x70},  // adaptation_field_data
    {M(ServiceIdentifierDescDescriptorTagSelect), 0x71},  // service_identifier
    {M(ServiceAvailabilityDescDescriptorTagSelect), 0x72},  // service_availability
    {M(DefaultAuthorityDescDescriptorTagSelect), 0x73},  // default_authority
    {M(RelatedContentDescDescriptorTagSelect), 0x74},  // related_content
    {M(TVAIDDescDescriptorTagSelect), 0x75},  // TVA_id
    {M(ContentIDDescDescriptorTagSelect), 0x76},  // content_identifier
    {M(ECMRepetitionRateDescDescriptorTagSelect), 0x78},  // ECM_repetition_rate
    {M(S2SatelliteDeliverySystemDescriptorDescriptorTagSelect), 0x79},  // S2_satellite_delivery_system
    {M(DecriptorTagSelect), 0x0E},  // maximum_bitrate
    {M(MpegMultiplexBufferUtilizationDescriptorDescriptorTagSelect), 0x0C},  // multiplex_buffer_utilization
    {M(IPMACGenericStreamLocationDescDescriptorTagSelect), 0x15},  // IP/MAC_generic_stream_location
    {M(MpegVideoStreamDescDescriptorTagSelect), 0x02},  // video_stream
    {M(MpegAudioStreamDescDescriptorTagSelect), 0x03},  // audio_stream
    {M(MpegHierarchyDescDescriptorTagSelect), 0x04},  // hierarchy
    {M(MpegRegistrationDescDescriptorTagSelect), 0x05},  // registration
    {M(MpegDataStreamAlignmentDescDescriptorTagSelect), 0x06},  // data_stream_alignment
    {M(MpegTargetBackgroundGridDescDescriptorTagSelect), 0x07},  // target_background_grid
    {M(MpegVideoWindowDescDescriptorTagSelect), 0x08},  // video_window
    {M(MpegCADescDescriptorTagSelect), 0x09},  // CA
    {M(MpegISO639LanguageDescDescriptorTagSelect), 0x0A},  // ISO_639_language
    {M(MpegSystemClockDescDescriptorTagSelect), 0x0B},  // system_clock
    {M(MpegCopyrightDescDescriptorTagSelect), 0x0D},  // copyright
    {M(MpegPrivateDataIndicatorDescDescriptorTagSelect), 0x0F},  // private_data_indicator
    {M(MpegSmoothingBufferDescDescriptorTagSelect), 0x10},  // smoothing_buffer
    {M(MpegSTDDescDescriptorTagSelect), 0x11},  // STD
    {M(MpegIBPDescDescriptorTagSelect), 0x12},  // IBP
    {M(MpegMPEG4VideoDescDescriptorTagSelect), 0x1B},  // MPEG-4_video
    {M(MpegMPEG4AudioDescDescriptorTagSelect), 0x1C},  // MPEG-4_audio
    {M(MpegIODDescDescriptorTagSelect), 0x1D},  // IOD
    {M(MpegSLDescDescriptorTagSelect), 0x1E},  // SL
    {M(MpegFMCDescDescriptorTagSelect), 0x1F},  // FMC
    {M(MpegExternalESIDDescDescriptorTagSelect), 0x20},  // External_ES_ID
    {M(MpegMuxCodeDescDescriptorTagSelect), 0x21},  // MuxCode
    {M(MpegFmxBufferSizeDescDescriptorTagSelect), 0x22},  // FmxBufferSize
    {M(MpegMultiplexBufferDescDescriptorTagSelect), 0x23},  // MultiplexBuffer
    {M(DsmccCarouselIdentifierDescDescriptorTagSelect), 0x13},  // carousel_identifier
    {M(DsmccAssociationTagDescDescriptorTagSelect), 0x14},  // association_tag
    {M(DsmccDeferredAssociationTagsDescDescriptorTagSelect), 0x15},  // deferred_association_tags
    {M(SyncByteSelect), 15},
    {M(ExtendedDescriptorDescriptorTagSelect), 0x7F},  // extension
    {M(ExtDescriptorTagSelect), 0x04},  // T2_delivery_system
    {M(CpcmDeliverySignallingDescriptorDescriptorTagSelect), 0x01},  // CPCM_delivery_signalling
    {M(CPDescriptorDescriptorTagSelect), 0x02},  // CP
    {M(CPIdentifierDescriptorDescriptorTagSelect), 0x03},  // CP_identifier
    {M(SHDeliverySystemDescriptorDescriptorTagSelect), 0x05},  // SH_delivery_system
    {M(SupplementaryAudioDescriptorDescriptorTagSelect), 0x06},  // supplementary_audio
    {M(NetworkChangeNotifyDescriptorDescriptorTagSelect), 0x07},  // network_change_notify
    {M(MessageDescriptorDescriptorTagSelect), 0x08},  // message
    {M(TargetRegionDescriptorDescriptorTagSelect), 0x09},  // target_region
    {M(TargetRegionNameDescriptorDescriptorTagSelect), 0x0A},  // target_region_name
    {M(ServiceRelocatedDescriptorDescriptorTagSelect), 0x0B},  // service_relocated
    {M(CATInfosSelect), 0x01},  // CAT
    {M(PmtInfosSelect), 0x02},  // PMT
    {M(TSDTInfosSelect), 0x03},  // TSDT
    {M(INTInfosSelect), 0x4C},  // INT
    {M(MPEInfosSelect), 0x3E},  // MPE (DSM-CC datagram)
    {M(MPEFECInfosSelect), 0x78},  // MPE-FEC
    {M(BATInfosSelect), 0x4A},  // BAT
    {M(TDTInfosSelect), 0x70},  // TDT
    {M(TOTInfosSelect), 0x73},  // TOT
    {M(RSTInfosSelect), 0x71},  // RST
    {M(StInfosSelect), 0x72},  // ST
    {M(DITInfosSelect), 0x7E},  // DIT
    {M(SITInfosSelect), 0x7F},  // SIT
    {M(MIPInfosSelect), 0xFE},  // MIP
    {M(LLCSNAPSelect), 1},
    {M(IPv6DatagramDataSelect), 6},
    {M(IPv4DatagramDataSelect), 4},
    {M(IPv6DatagramDataUDPHeaderSelect), 17},
    {M(FragmentHeaderSelect), 44},
    {M(IPv4DatagramDataUDPHeaderSelect), 17},
    {M(LinkageType08DataSelect), 8},
    {M(LinkageType0BDataSelect), 11},
    {M(LinkageType0CDataSelect), 12},
    {M(ComponentTypeSelect), 1},
    {M(BsidSelect), 1},
    {M(MainIdSelect), 1},
    {M(AsvcSelect), 1},
    {M(CellLinkageInfo1Select), 1},
    {M(CellLinkageInfo2Select), 2},
    {M(CellLinkageInfo3Select), 3},
    {M(CellLinkageInfo4Select), 4},
    {M(BouquetIdSelect), 2},
    {M(S2SatelliteDeliverySystemDescriptorDataReservedSelect), 1},
    {M(ScramblingSequenceIndexSelect), 1},
    {M(InputStreamIdentifierSelect), 1},
    {M(TKMSRTPSelect), 1},
    {M(TKMISMACRYPSelect), 2},
    {M(TKMDCFSelect), 3},
    {M(NextEncryptedTrafficKeyMaterialSelect), 1},
    {M(TimestampSelect), 1},
    {M(AccessSelect), 1},
    {M(ProgramSelect), 1},
    {M(ServiceSelect), 1},
    {M(NextSecurityParameterIndexSelect), 1},
    {M(MasterSaltSelect), 1},
    {M(NextTrafficKeySelect), 1},
    {M(NextKeyIndicatorSelect), 1},
    {M(PermissionsCategorySelect), 1},
    {M(EncryptedPEKSelect), 1},
    {M(NextMasterKeyIndexSelect), 1},
    {M(NextMasterSaltSelect), 1},
    {M(MacSelect), 1},
    {M(AccessCriteriaSelect), 1},
    {M(DecodingTimeStampSelect), 3},
    {M(SubtitlingDataUnitSelect), 32},
    {M(PageCompositionSegmentSelect), 16},
    {M(RegionCompositionSegmentSelect), 17},
    {M(CLUTDefinitionSegmentSelect), 18},
    {M(ObjectDataSegmentSelect), 19},
    {M(DisplayDefinitionSegmentSelect), 20},
    {M(ObjectStringDataSelect), 1},
    {M(DisplayWindowSelect), 1},
    {M(FullRangeSelect), 1},
    {M(FrequencyLoopSelect), 1},
    {M(LinkageDescSelect), 0x4A},  // linkage
    {M(CellListDescSelect), 0x6C},  // cell_list
    {M(TerrestrialDeliverySystemDescSelect), 0x5A},  // terrestrial_delivery_system
    {M(CellFrequencyLinkDescSelect), 0x6D},  // cell_frequency_link
    {M(DataBroadcastIdDescSelect), 0x66},  // data_broadcast_id
    {M(NetworkNameDescSelect), 0x40},  // network_name
    {M(DescriptorStreamIdDescSelect), 0x52},  // stream_identifier
    {M(PMTDescriptorsStreamIdDescSelect), 0x52},  // stream_identifier
};

// Value > 0.
inline const Member kNonZero[] = {
    {M(LinkageDescDescriptorDataSelect)},
    {M(CellListDescDescriptorDataSelect)},
    {M(TerrestrialDeliverySystemDescDescriptorDataSelect)},
    {M(CellFrequencyLinkDescDescriptorDataSelect)},
    {M(DataBroadcastIDDescDescriptorDataSelect)},
    {M(NetworkNameDescNetworkNameSelect)},
    {M(ComponentTagSelect)},
    {M(IPMACPlatformProviderNameDescDescriptorDataSelect)},
    {M(IPMACPlatformNameDescDescriptorDataSelect)},
    {M(TargetIPv6SlashDescDescriptorDataSelect)},
    {M(TimeSliceAndFECIdDescDescriptorDataSelect)},
    {M(IPMACStreamLocationDescDescriptorDataSelect)},
    {M(DescriptotDataSelect)},
    {M(DataBroadcastDescDescriptorDataSelect)},
    {M(UpdateDescDescriptorDataSelect)},
    {M(SSULocationDescDataSelect)},
    {M(AccessModeSelect)},
    {M(ServiceListDescDescriptorDataSelect)},
    {M(UnknownDescDescriptorDataSelect)},
    {M(ApplicationSignallingDescDescriptorDataSelect)},
    {M(SerialNumberDescDataSelect)},
    {M(TargetMACAddressRangeDescDescriptorDataSelect)},
    {M(TargetIPSlashDescDescriptorDataSelect)},
    {M(SatelliteDeliverySystemDescDescriptorDataSelect)},
    {M(TelephoneDescDescriptorDataSelect)},
    {M(PrivateDataSpecifierDescDataSelect)},
    {M(TargetSmartcardDescDescriptorDataSelect)},
    {M(TargetMACAddressDescDescriptorDataSelect)},
    {M(TargetIPAddressDescDescriptorDataSelect)},
    {M(TargetIPv6AddressDescDescriptorDataSelect)},
    {M(TargetIPSourceSlashDescDescriptorDataSelect)},
    {M(TargetIPv6SourceSlashDescDescriptorDataSelect)},
    {M(ISO639LanguageDescDescriptorDataSelect)},
    {M(TeletextDescDescriptorDataSelect)},
    {M(AC3DescDescriptorDataSelect)},
    {M(UserDefinedDescDescriptorDataSelect)},
    {M(StuffingByteSelect)},
    {M(CableDeliverySystemDescDescriptorDataSelect)},
    {M(VBIDataDescDescriptorDataSelect)},
    {M(VBITeletextDescDescriptorDataSelect)},
    {M(BouquetNameDescNameSelect)},
    {M(CountryAvailabilityDescDescriptorDataSelect)},
    {M(NVODReferenceDescDescriptorDataSelect)},
    {M(TimeshiftedServiceDescReferenceServiceIdSelect)},
    {M(ShortEventDescDescriptorDataSelect)},
    {M(TimeShiftedEventDescReferenceServiceIdSelect)},
    {M(ExtendedEventDescriptorDescriptorDataSelect)},
    {M(ComponentDescriptorDescriptorDataSelect)},
    {M(MosaicDescDescriptorDataSelect)},
    {M(CASystemIdSelect)},
    {M(ContentDescDescriptorDataSelect)},
    {M(ParentalRatingDescDescriptorDataSelect)},
    {M(LocalTimeOffsetDescDescriptorDataSelect)},
    {M(SubtitlingDescDescriptorDataSelect)},
    {M(MultilingualNetworkNameDescDescriptorDataSelect)},
    {M(MultilingualServiceNameDescDescriptorDataSelect)},
    {M(MultilingualBouquetNameDescDescriptorDataSelect)},
    {M(ServiceMoveDescDescriptorDataSelect)},
    {M(ShortSmoothingBufferDescDescriptorDataSelect)},
    {M(FrequencyListDescDescriptorDataSelect)},
    {M(PartialTransportStreamDescDescriptorDataSelect)},
    {M(TransportStreamDescDescriptorDataSelect)},
    {M(DSNGDescDescriptorDataSelect)},
    {M(PDCDescDescriptorDataSelect)},
    {M(AncillaryDataIdSelect)},
    {M(AnnouncementSupportDescDescriptorDataSelect)},
    {M(AdaptationFieldDataIdSelect)},
    {M(ServiceIdentifierDescDescriptorDataSelect)},
    {M(ServiceAvailabilityDescDescriptorDataSelect)},
    {M(DefaultAuthorityDescDescriptorDataSelect)},
    {M(RelatedContentDescDescriptorDataSelect)},
    {M(TVAIDDescDescriptorDataSelect)},
    {M(ContentIDDescDescriptorDataSelect)},
    {M(ECMRepetitionRateDescDescriptorDataSelect)},
    {M(S2SatelliteDeliverySystemDescriptorDescriptorDataSelect)},
    {M(MpegTsMaxBitrateDescriptorDescriptorDataSelect)},
    {M(MpegMultiplexBufferUtilizationDescriptorDescriptorDataSelect)},
    {M(IPMACGenericStreamLocationDescDescriptorDataSelect)},
    {M(MpegVideoStreamDescDescriptorDataSelect)},
    {M(MpegAudioStreamDescDescriptorDataSelect)},
    {M(MpegHierarchyDescDescriptorDataSelect)},
    {M(MpegRegistrationDescDescriptorDataSelect)},
    {M(MpegDataStreamAlignmentDescDescriptorDataSelect)},
    {M(MpegTargetBackgroundGridDescDescriptorDataSelect)},
    {M(MpegVideoWindowDescDescriptorDataSelect)},
    {M(MpegCADescDescriptorDataSelect)},
    {M(MpegISO639LanguageDescDescriptorDataSelect)},
    {M(MpegSystemClockDescDescriptorDataSelect)},
    {M(MpegCopyrightDescDescriptorDataSelect)},
    {M(MpegPrivateDataIndicatorDescDescriptorDataSelect)},
    {M(MpegSmoothingBufferDescDescriptorDataSelect)},
    {M(MpegSTDDescDescriptorDataSelect)},
    {M(MpegIBPDescDescriptorDataSelect)},
    {M(MpegMPEG4VideoDescDescriptorDataSelect)},
    {M(MpegMPEG4AudioDescDescriptorDataSelect)},
    {M(MpegIODDescDescriptorDataSelect)},
    {M(MpegSLDescDescriptorDataSelect)},
    {M(MpegFMCDescDescriptorDataSelect)},
    {M(MpegExternalESIDDescDescriptorDataSelect)},
    {M(MpegMuxCodeDescDescriptorDataSelect)},
    {M(MpegFmxBufferSizeDescDescriptorDataSelect)},
    {M(MpegMultiplexBufferDescDescriptorDataSelect)},
    {M(DsmccCarouselIdentifierDescDescriptorDataSelect)},
    {M(DsmccAssociationTagDescDescriptorDataSelect)},
    {M(DsmccDeferredAssociationTagsDescDescriptorDataSelect)},
    {M(ProgramInfoDescriptorsSelect)},
    {M(NITInfosDescriptorSelect)},
    {M(TsLoopSelect)},
    {M(CharSelect)},
    {M(TSLoopDescriptorSelect)},
    {M(TargetDescriptorSelect)},
    {M(OperationalDescriptorSelect)},
    {M(ServiceInfoDescriptorSelect)},
    {M(PMTStreamInfoDescriptorSelect)},
    {M(OUIDataSelect)},
    {M(OUIDataSelectorByteSelect)},
    {M(CountryPrefixSelect)},
    {M(InternationalAreaCodeSelect)},
    {M(OperatorCodeSelect)},
    {M(NationalAreaCodeSelect)},
    {M(CoreNoSelect)},
    {M(SubcellInfoSelect)},
    {M(CellFrequencyLinkDescDataSubcellInfoLoopSelect)},
    {M(ServiceDescDataServiceProviderNameSelect)},
    {M(ServiceDescDataServiceNameSelect)},
    {M(DataBroadcastDescDataSelectorByteSelect)},
    {M(DataBroadcastDescDataTextSelect)},
    {M(ItemsSelect)},
    {M(ExtendedEventDescriptorDataTextSelect)},
    {M(ElementaryCellSelect)},
    {M(MultilingualNetworkNameDescDataNetworkNameSelect)},
    {M(TextDescriptionSelect)},
    {M(MultilingualServiceNameDescDataServiceProviderNameSelect)},
    {M(MultilingualServiceNameDescDataServiceNameSelect)},
    {M(BouquetNameSelect)},
    {M(BouquetDescriptorSelect)},
    {M(TransportStreamLoopSelect)},
    {M(TransportDeacriptorSelect)},
    {M(EITTableDataDescriptorSelect)},
    {M(TOTInfosDescriptorSelect)},
    {M(SITInfosDescriptorSelect)},
    {M(SITInfosDataDescriptorSelect)},
    {M(FunctionDataSelect)},
    {M(ProgramInfoDescriptorsDescriptorSelect)},
    {M(ProgramCaControlSelect)},
    {M(EsCaControlSelect)},
    {M(T2DeliverySystemDescriptorCellLoopSubcellInfoLoopSelect)},
    {M(T2DeliverySystemDescriptorFrequencyLoopCentreFrequencySelect)},
};

// Value != K.
inline const WithK kNotEqual[] = {
    {M(UnknownInfosSelect), 0x00},  // any table id but the PAT's
    {M(PMTPIDSelect), 0},
    {M(UnknownExtDescriptorDescriptorTagSelect), 0x00},  // any extension but image_icon
    {M(PayloadDataSelect), 17},
    {M(DataUnitSelect), 32},
    {M(SmalRangeSelect), 1},
};

// Value >= lowest.
inline const Threshold kGreater[] = {
    {M(UnknownDescDescriptorTagSelect), 0x00},  // catch-all of the descriptor switches: every tag
    {M(UDPHeaderUDPPayloadSelect), 21},
    {M(IPMACPlatformNameDescDataNameSelect), 4},
    {M(IPMACPlatformProviderNameDescDataNameSelect), 4},
    {M(TimeSliceAndFECIdDescDataIdSelectorByteSelect), 4},
    {M(DataBroadcastIDDescDataIdSelectorByteSelect), 3},
    {M(UpdateDescDataPrivateDataSelect), 2},
    {M(MACAddrPairSelect), 12},
    {M(ComponentDescriptorDataTextSelect), 7},
    {M(CellDataLoopSelect), 2},
    {M(MultilingualComponentDescDescriptorDataSelect), 2},
    {M(DVBReservedSelect), 2},
    {M(AnnouncementSupportDataSelect), 3},
    {M(CellIdSelect), 2},
    {M(ECMRepetitionRateDescDataPrivateDataSelect), 5},
    {M(AccessDescriptorsDataSelect), 0},
    {M(StkmAccessDescriptorsDataSelect), 0},
    {M(PresentationTimeStampSelect), 2},
    {M(PrivateDataBytesSelect), 5},
    {M(CellInfoLoopSelect), 7},
    {M(T2DeliverySystemDescriptorDescriptorDataSelect), 5},
    {M(UnknownExtDescriptorDescriptorDataSelect), 2},
    {M(UnknownExtDescriptorSelect), 1},
    {M(ImageIconDescriptorDescriptorDataSelect), 2},
    {M(CpcmDeliverySignallingDescriptorDescriptorDataSelect), 2},
    {M(CPDescriptorDescriptorDataSelect), 2},
    {M(CPIdentifierDescriptorDescriptorDataSelect), 2},
    {M(SHDeliverySystemDescriptorDescriptorDataSelect), 2},
    {M(SupplementaryAudioDescriptorDescriptorDataSelect), 2},
    {M(NetworkChangeNotifyDescriptorDescriptorDataSelect), 2},
    {M(MessageDescriptorDescriptorDataSelect), 2},
    {M(TargetRegionDescriptorDescriptorDataSelect), 2},
    {M(TargetRegionNameDescriptorDescriptorDataSelect), 2},
    {M(ServiceRelocatedDescriptorDescriptorDataSelect), 2},
};

// Value = 0.
inline const Member kZero[] = {
    {M(PatInfosSelect)},
    {M(NITPIDSelect)},
    {M(IPDatagramDataSelect)},
    {M(InitialServiceIdSelect)},
    {M(TKMIPSECSelect)},
    {M(CSIDMapInfoSelect)},
    {M(NotMPEG1DataSelect)},
    {M(ObjectPixelDataSelect)},
    {M(T2DeliverySystemDescriptorCellLoopCentreFrequencySelect)},
    {M(ImageIconDescriptorDescriptorTagSelect)},
};

// NotIn rows also match -1, the value for a select field that was not decoded, because -1 is in
// none of their lists; In and Range rows do not match it. DataServiceDataSelect and
// VBIDataDescDataDataSelect use the same six ids, one as In and one as NotIn, so for any value
// exactly one of them matches. EitInfosSelect covers 0x4E to 0x6F, which is 78 to 111 inclusive.
inline const InSet kInSet[] = {
    {M(NitInfosSelect), SetKind::In, {0x40, 0x41}},  // NIT actual, other
    {M(TimeSliceAndFECIdDescDescriptorTagSelect), SetKind::In, {0x77, 0x73}},  // time_slice_fec_identifier; 0x73 too
    {M(SdtInfosSelect), SetKind::In, {0x42, 0x46}},  // SDT actual, other
    {M(LinkageTypeDataSelect), SetKind::NotIn, {8, 11, 12}},
    {M(NetworkIdSelect), SetKind::In, {1, 2, 3}},
    {M(UserDefinedDescDescriptorTagSelect), SetKind::Range, {0x80, 0xFE}},  // user defined tags
    {M(DataServiceDataSelect), SetKind::In, {1, 2, 4, 5, 6, 7}},
    {M(VBIDataDescDataDataSelect), SetKind::NotIn, {1, 2, 4, 5, 6, 7}},
    {M(ReferenceSelect), SetKind::In, {1, 2, 3}},
    {M(EitInfosSelect), SetKind::Range, {0x4E, 0x6F}},  // EIT p/f and schedule, actual and other
    {M(AdditionalParametersSelect), SetKind::In, {100, 110, 122, 144}},
    {M(PesHeaderDataSelect), SetKind::NotIn, {188, 190, 191, 240, 241, 242, 248, 255}},
    {M(SegmentDataSelect), SetKind::NotIn, {16, 17, 18, 19, 20}},
    {M(PixelCodeSelect), SetKind::In, {1, 2}},
};

// header_len x 4 > 20.
inline const Member kIPv4Options[] = {
    {M(IPv4OptionsSelect)},
};

// count points at the TDPD field holding the byte count. The test writes that field through
// d.*count and expects a match exactly when it is above 0, whatever value is passed. Three rows
// share FIntLoopRemaining, so setting it affects each of them; the test therefore sets the field
// before asking and puts it back to 0 after each row.
inline const State kState[] = {
    {M(TargetDescLoopSelect), &TDPD::FIntLoopRemaining},
    {M(OperationalDescLoopSelect), &TDPD::FIntLoopRemaining},
    {M(PMTStreamInfosSelect), &TDPD::FPmtEsLoopLength},
    {M(SSULinkStructurePrivateDataSelect), &TDPD::FOuiDataRemaining},
    {M(ServiceInfoSelect), &TDPD::FSdtServiceLoopLength},
    {M(TargetOperationalDescLoopSelect), &TDPD::FIntLoopRemaining},
    {M(RsDataByteSelect), &TDPD::FMpeFecRsDataLength},
    {M(LinkageType08DataPrivateDataSelect), &TDPD::FLinkageRemaining},
    {M(AC3DescDataReservedSelect), &TDPD::FAc3Remaining},
    {M(EITTableSelect), &TDPD::FEitEventLoopLength},
    {M(ServiceDataSelect), &TDPD::FSitServiceLoopLength},
};

// Tag 0x0A by table id, UDP by fragment offset, stuffing after odd pixel data.
inline const Member kDerived[] = {
    {M(TargetIPv6AddressDescSelect)},
    {M(Iso639LanguageDescSelect)},
    {M(FragmentUdpHeaderSelect)},
    {M(FragmentUdpPayloadSelect)},
    {M(ObjectCodingStuffingSelect)},
};

// These rows carry no constant because the test expects a match for every value it tries: kMin,
// -1, 0 and 255.
inline const Member kAlways[] = {
    {M(TargetOperationalDescReservedSelect)},
    {M(CADescriptorDataDescriptorTagSelect)},
};

#undef M

}  // namespace selection_members
