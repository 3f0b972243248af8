// Selection predicates: is a field, or one alternative of a chain, present?
// A presence test gets the select field's last value (-1 when it was not
// decoded); a tag test gets the bits peeked where the alternative's tag would
// be. A few read what earlier interpreters of the section kept in TDPD.
//
// Each member is one line over the family routines below and keeps its own
// name, because the definitions bind predicates by name. A rule lives in its
// family routine; a member only names its constants.
//
// Comparisons are signed 32-bit. Integer work only: nothing here can throw.

#include <cstdint>
#include <initializer_list>

#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"

namespace {

using platform::Wrap32;

// Every tag, table-id and flag test below goes through this routine. Each constant passed to it is
// zero or above, so a field that was not decoded (-1) never equals one, and the field it selects
// stays out. Like every routine here it returns true; the answer travels in Match.
bool SelectIfEqual(int32_t Value, int32_t K, bool& Match) noexcept {
  Match = Value == K;
  return true;
}

// A length must be positive: -1 (not decoded) and 0 mean absent.
bool SelectIfNonZero(int32_t Value, bool& Match) noexcept {
  // Any negative value counts as absent, not only -1. The smallest length that selects is 1, so a
  // body of a single byte is decoded.
  Match = Value > 0;
  return true;
}

// The test is strict: Value equal to K does not match. When K is the byte count of the fixed
// fields in front of the field, K + 1 is the first length that leaves a byte for it. For example,
// K 3 first matches at Value 4.
bool SelectIfGreater(int32_t Value, int32_t K, bool& Match) noexcept {
  Match = Value > K;
  return true;
}

// This is the inclusive form of SelectIfGreater. With K 0 it differs from SelectIfNonZero only at
// Value 0, which matches here but not there.
bool SelectIfAtLeast(int32_t Value, int32_t K, bool& Match) noexcept {
  Match = Value >= K;
  return true;
}

// Match starts false, so an empty set never matches. The loop visits every element without
// stopping early, so a duplicate in Set or the order of its elements cannot change the answer.
bool SelectIfInSet(int32_t Value, std::initializer_list<int32_t> Set, bool& Match) noexcept {
  Match = false;
  for (int32_t k : Set)
    if (Value == k) Match = true;
  return true;
}

// This reuses SelectIfInSet and inverts its answer, so an empty set matches every value. No set
// passed here contains -1, so a field that was not decoded always matches.
bool SelectIfNotInSet(int32_t Value, std::initializer_list<int32_t> Set, bool& Match) noexcept {
  SelectIfInSet(Value, Set, Match);
  Match = !Match;
  return true;
}

// Low and High both included.
bool SelectIfInRange(int32_t Value, int32_t Low, int32_t High, bool& Match) noexcept {
  // If Low is greater than High, no value matches. Every Low used here is positive, so -1 (not
  // decoded) falls outside the range.
  Match = Low <= Value && Value <= High;
  return true;
}

// A byte count kept by an earlier interpreter of the section is positive;
// the predicate's own Value is not used.
bool SelectByState(int32_t Count, bool& Match) noexcept {
  // Count is read from a TDPD field, so the earlier interpreter must have stored it before this
  // predicate runs. A count of zero or below leaves the field absent.
  Match = Count > 0;
  return true;
}

// Value equals K while a condition on the kept state holds.
bool SelectIfEqualWhen(int32_t Value, int32_t K, bool StateHolds, bool& Match) noexcept {
  // The caller computes StateHolds from TDPD fields before the call. Value alone cannot select, so
  // two predicates can share one Value and be told apart only by their conditions.
  Match = Value == K && StateHolds;
  return true;
}

// The parity of a sum is that of its 32-bit wrap, so a wider sum is enough.
bool SelectIfOdd(int64_t Sum, bool& Match) noexcept {
  // In C++ the remainder of a negative odd number is -1, so testing != 0 rather than == 1 also
  // counts negative odd sums. For example, lengths 5 and 6 give 5 + 6 + 3 = 14, which is even, so
  // there is no match. Lengths 5 and 5 give 13, which is odd, so it matches.
  Match = Sum % 2 != 0;
  return true;
}

bool SelectIfZero(int32_t Value, bool& Match) noexcept {
  // This is an exact test. -1 (not decoded) does not match, so a zero flag must actually have been
  // read.
  Match = Value == 0;
  return true;
}

bool SelectIfNotEqual(int32_t Value, int32_t K, bool& Match) noexcept {
  // This is the inverse of SelectIfEqual. No K passed here is -1, so a value that was not decoded
  // always matches.
  Match = Value != K;
  return true;
}

bool SelectAlways(bool& Match) noexcept {
  // No input is read. Whether an alternative using this routine is ever taken depends only on
  // where the chain reaches it.
  Match = true;
  return true;
}

// The catch-all of a descriptor switch: its last alternative takes every
// tag (0x00..0xFF) that no alternative before it claimed, and decodes the
// descriptor as tag, length and data bytes.
bool SelectAnyDescriptorTag(int32_t Tag, bool& Match) noexcept {
  // This reuses SelectIfAtLeast with 0x00. Any non-negative tag matches, values above 0xFF
  // included, while a negative Tag does not.
  return SelectIfAtLeast(Tag, 0x00, Match);
}

}  // namespace

// Equal to a constant: table ids, descriptor tags, flags and types.

bool TDPD::LinkageDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  // Value is the peeked descriptor tag. Each test in this group compares it with one constant, so
  // at most one constant per member can select.
  return SelectIfEqual(Value, 0x4A, Match);  // linkage
}
bool TDPD::CellListDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  // The same constant, 0x6C, is tested again by CellListDescSelect further on.
  return SelectIfEqual(Value, 0x6C, Match);  // cell_list
}
bool TDPD::TerrestrialDeliverySystemDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  // TerrestrialDeliverySystemDescSelect repeats this test with 0x5A.
  return SelectIfEqual(Value, 0x5A, Match);  // terrestrial_delivery_system
}
bool TDPD::CellFrequencyLinkDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x6D, Match);  // cell_frequency_link
}
// DataBroadcastIdDescSelect tests the same 0x66.
bool TDPD::DataBroadcastIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x66, Match);  // data_broadcast_id
}
// NetworkNameDescSelect tests the same 0x40.
bool TDPD::NetworkNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x40, Match);  // network_name
}
// DescriptorStreamIdDescSelect and PMTDescriptorsStreamIdDescSelect both repeat this 0x52 test.
bool TDPD::StreamIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x52, Match);  // stream_identifier
}
// MpegCopyrightDescDescriptorTagSelect compares against the same 0x0D, so the two give the same
// answer for any Value.
bool TDPD::IPMACPlatformProviderNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0D, Match);  // IP/MAC_platform_provider_name
}
// This value, 0x0C, is also the one MpegMultiplexBufferUtilizationDescriptorDescriptorTagSelect
// tests. Nothing in either predicate reads state to separate them.
bool TDPD::IPMACPlatformNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0C, Match);  // IP/MAC_platform_name
}
// 0x11 is also tested by MpegSTDDescDescriptorTagSelect.
bool TDPD::TargetIPv6SlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x11, Match);  // target_IPv6_slash
}
// 0x13 is also tested by DsmccCarouselIdentifierDescDescriptorTagSelect.
bool TDPD::IPMACStreamLocationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x13, Match);  // IP/MAC_stream_location
}
bool TDPD::ServiceDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x48, Match);  // service
}
bool TDPD::DataBroadcastDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x64, Match);  // data_broadcast
}
// 0x02 is also tested by MpegVideoStreamDescDescriptorTagSelect; a tag of 2 satisfies both.
bool TDPD::UpdateDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x02, Match);  // update (UNT)
}
// 0x03 is also tested by MpegAudioStreamDescDescriptorTagSelect.
bool TDPD::SSULocationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x03, Match);  // SSU_location (UNT)
}
// 0x14 is also tested by DsmccAssociationTagDescDescriptorTagSelect.
bool TDPD::ISPAccessModeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x14, Match);  // ISP_access_mode
}
bool TDPD::ServiceListDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x41, Match);  // service_list
}
bool TDPD::ApplicationSignallingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x6F, Match);  // application_signalling
}
// 0x08 is also tested by MpegVideoWindowDescDescriptorTagSelect.
bool TDPD::SerialNumberDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x08, Match);  // target_serial_number
}
// DecriptorTagSelect compares against this same 0x0E.
bool TDPD::TargetMACAddressRangeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0E, Match);  // target_MAC_address_range
}
// 0x0F is also tested by MpegPrivateDataIndicatorDescDescriptorTagSelect.
bool TDPD::TargetIPSlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0F, Match);  // target_IP_slash
}
bool TDPD::SatelliteDeliverySystemDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x43, Match);  // satellite_delivery_system
}
bool TDPD::TelephoneDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x57, Match);  // telephone
}
bool TDPD::PrivateDataSpecifierDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x5F, Match);  // private_data_specifier
}
// 0x06 is also tested by MpegDataStreamAlignmentDescDescriptorTagSelect.
bool TDPD::TargetSmartcardDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x06, Match);  // target_smartcard
}
// 0x07 is also tested by MpegTargetBackgroundGridDescDescriptorTagSelect.
bool TDPD::TargetMACAddressDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x07, Match);  // target_MAC_address
}
// 0x09 is also tested by MpegCADescDescriptorTagSelect.
bool TDPD::TargetIPAddressDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x09, Match);  // target_IP_address
}
// 0x10 is also tested by MpegSmoothingBufferDescDescriptorTagSelect.
bool TDPD::TargetIPSourceSlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x10, Match);  // target_IP_source_slash
}
// 0x12 is also tested by MpegIBPDescDescriptorTagSelect.
bool TDPD::TargetIPv6SourceSlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x12, Match);  // target_IPv6_source_slash
}
bool TDPD::TeletextDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x56, Match);  // teletext
}
bool TDPD::AC3DescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x6A, Match);  // AC-3
}
// Only the tag is tested here. Whether stuffing bytes follow is decided separately by
// StuffingByteSelect from a length.
bool TDPD::StuffingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x42, Match);  // stuffing
}
bool TDPD::CableDeliverySystemDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x44, Match);  // cable_delivery_system
}
bool TDPD::VBIDataDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x45, Match);  // VBI_data
}
bool TDPD::VBITeletextDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x46, Match);  // VBI_teletext
}
bool TDPD::BouquetNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x47, Match);  // bouquet_name
}
bool TDPD::CountryAvailabilityDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x49, Match);  // country_availability
}
bool TDPD::NVODReferenceDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4B, Match);  // NVOD_reference
}
bool TDPD::TimeshiftedServiceDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4C, Match);  // time_shifted_service
}
bool TDPD::ShortEventDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4D, Match);  // short_event
}
// 0x4F and 0x4E appear out of order, but each member stands alone, so order in this file changes
// no result.
bool TDPD::TimeShiftedEventDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4F, Match);  // time_shifted_event
}
bool TDPD::ExtendedEventDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4E, Match);  // extended_event
}
bool TDPD::ComponentDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x50, Match);  // component
}
bool TDPD::MosaicDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x51, Match);  // mosaic
}
bool TDPD::CAIdDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x53, Match);  // CA_identifier
}
bool TDPD::ContentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x54, Match);  // content
}
bool TDPD::ParentalRatingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x55, Match);  // parental_rating
}
bool TDPD::LocalTimeOffsetDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x58, Match);  // local_time_offset
}
bool TDPD::SubtitlingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x59, Match);  // subtitling
}
bool TDPD::MultilingualNetworkNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x5B, Match);  // multilingual_network_name
}
bool TDPD::MultilingualComponentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x5E, Match);  // multilingual_component
}
bool TDPD::MultilingualServiceNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x5D, Match);  // multilingual_service_name
}
bool TDPD::MultilingualBouquetNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x5C, Match);  // multilingual_bouquet_name
}
bool TDPD::ServiceMoveDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x60, Match);  // service_move
}
bool TDPD::ShortSmoothingBufferDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x61, Match);  // short_smoothing_buffer
}
bool TDPD::FrequencyListDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x62, Match);  // frequency_list
}
bool TDPD::PartialTransportStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x63, Match);  // partial_transport_stream
}
bool TDPD::TransportStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x67, Match);  // transport_stream
}
bool TDPD::DSNGDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x68, Match);  // DSNG
}
bool TDPD::PDCDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x69, Match);  // PDC
}
bool TDPD::AncillaryDataDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x6B, Match);  // ancillary_data
}
bool TDPD::AnnouncementSupportDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x6E, Match);  // announcement_support
}
bool TDPD::AdaptationFieldDataDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x70, Match);  // adaptation_field_data
}
bool TDPD::ServiceIdentifierDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x71, Match);  // service_identifier
}
bool TDPD::ServiceAvailabilityDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x72, Match);  // service_availability
}
bool TDPD::DefaultAuthorityDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x73, Match);  // default_authority
}
bool TDPD::RelatedContentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x74, Match);  // related_content
}
bool TDPD::TVAIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x75, Match);  // TVA_id
}
bool TDPD::ContentIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x76, Match);  // content_identifier
}
bool TDPD::ECMRepetitionRateDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x78, Match);  // ECM_repetition_rate
}
bool TDPD::S2SatelliteDeliverySystemDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x79, Match);  // S2_satellite_delivery_system
}
// This 0x0E is the same value TargetMACAddressRangeDescDescriptorTagSelect tests, so both match a
// tag of 0x0E.
bool TDPD::DecriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0E, Match);  // maximum_bitrate
}
bool TDPD::MpegMultiplexBufferUtilizationDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0C, Match);  // multiplex_buffer_utilization
}
// 0x15 is also tested by DsmccDeferredAssociationTagsDescDescriptorTagSelect.
bool TDPD::IPMACGenericStreamLocationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x15, Match);  // IP/MAC_generic_stream_location
}
// The MPEG tags from here to MpegIBPDescDescriptorTagSelect reuse values of the target and IP/MAC
// tags above. None of them reads state to tell the two apart, unlike TargetIPv6AddressDescSelect
// and Iso639LanguageDescSelect, which also check FTableId.
bool TDPD::MpegVideoStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x02, Match);  // video_stream
}
bool TDPD::MpegAudioStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x03, Match);  // audio_stream
}
bool TDPD::MpegHierarchyDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x04, Match);  // hierarchy
}
bool TDPD::MpegRegistrationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x05, Match);  // registration
}
bool TDPD::MpegDataStreamAlignmentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x06, Match);  // data_stream_alignment
}
bool TDPD::MpegTargetBackgroundGridDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x07, Match);  // target_background_grid
}
bool TDPD::MpegVideoWindowDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x08, Match);  // video_window
}
bool TDPD::MpegCADescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x09, Match);  // CA
}
// This compares with 0x0A alone. Iso639LanguageDescSelect tests the same tag but also requires
// FTableId to be 0x02.
bool TDPD::MpegISO639LanguageDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0A, Match);  // ISO_639_language
}
bool TDPD::MpegSystemClockDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0B, Match);  // system_clock
}
bool TDPD::MpegCopyrightDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0D, Match);  // copyright
}
bool TDPD::MpegPrivateDataIndicatorDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0F, Match);  // private_data_indicator
}
bool TDPD::MpegSmoothingBufferDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x10, Match);  // smoothing_buffer
}
bool TDPD::MpegSTDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x11, Match);  // STD
}
bool TDPD::MpegIBPDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x12, Match);  // IBP
}
// The MPEG-4 and related tags 0x1B to 0x23 overlap with no other constant in this file.
bool TDPD::MpegMPEG4VideoDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x1B, Match);  // MPEG-4_video
}
bool TDPD::MpegMPEG4AudioDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x1C, Match);  // MPEG-4_audio
}
bool TDPD::MpegIODDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x1D, Match);  // IOD
}
bool TDPD::MpegSLDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x1E, Match);  // SL
}
bool TDPD::MpegFMCDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x1F, Match);  // FMC
}
bool TDPD::MpegExternalESIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x20, Match);  // External_ES_ID
}
bool TDPD::MpegMuxCodeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x21, Match);  // MuxCode
}
bool TDPD::MpegFmxBufferSizeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x22, Match);  // FmxBufferSize
}
bool TDPD::MpegMultiplexBufferDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x23, Match);  // MultiplexBuffer
}
// The three DSM-CC tags, 0x13 to 0x15, are also tested by IPMACStreamLocationDesc,
// ISPAccessModeDesc and IPMACGenericStreamLocationDesc.
bool TDPD::DsmccCarouselIdentifierDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x13, Match);  // carousel_identifier
}
bool TDPD::DsmccAssociationTagDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x14, Match);  // association_tag
}
bool TDPD::DsmccDeferredAssociationTagsDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x15, Match);  // deferred_association_tags
}
// The constant is decimal 15, unlike the hexadecimal tags around it. -1 never matches.
bool TDPD::SyncByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 15, Match);
}
// 0x7F is also SITInfosSelect's constant. The two test different fields, so the shared number does
// not link them.
bool TDPD::ExtendedDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x7F, Match);  // extension
}
// From here to ServiceRelocatedDescriptorDescriptorTagSelect, Value is an extension tag. This 0x04
// matches MpegHierarchyDescDescriptorTagSelect's constant in number only.
bool TDPD::ExtDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x04, Match);  // T2_delivery_system
}
// Together with ImageIconDescriptorDescriptorTagSelect (0x00) and ExtDescriptorTagSelect (0x04),
// the extension tests cover each value from 0x00 to 0x0B exactly once.
// UnknownExtDescriptorDescriptorTagSelect matches every value except 0x00.
bool TDPD::CpcmDeliverySignallingDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x01, Match);  // CPCM_delivery_signalling
}
bool TDPD::CPDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x02, Match);  // CP
}
bool TDPD::CPIdentifierDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x03, Match);  // CP_identifier
}
bool TDPD::SHDeliverySystemDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x05, Match);  // SH_delivery_system
}
bool TDPD::SupplementaryAudioDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x06, Match);  // supplementary_audio
}
bool TDPD::NetworkChangeNotifyDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x07, Match);  // network_change_notify
}
bool TDPD::MessageDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x08, Match);  // message
}
bool TDPD::TargetRegionDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x09, Match);  // target_region
}
bool TDPD::TargetRegionNameDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0A, Match);  // target_region_name
}
bool TDPD::ServiceRelocatedDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x0B, Match);  // service_relocated
}
// These are table-id tests, and Value is the section's table id. Here 0x01 to 0x03 each select one
// table; PatInfosSelect takes 0x00, and UnknownInfosSelect also accepts every id tested here.
bool TDPD::CATInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x01, Match);  // CAT
}
bool TDPD::PmtInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x02, Match);  // PMT
}
bool TDPD::TSDTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x03, Match);  // TSDT
}
// TargetIPv6AddressDescSelect checks FTableId against this same 0x4C.
bool TDPD::INTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4C, Match);  // INT
}
// 0x3E is the only table id here below 0x40 other than 0x00 to 0x03.
bool TDPD::MPEInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x3E, Match);  // MPE (DSM-CC datagram)
}
bool TDPD::MPEFECInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x78, Match);  // MPE-FEC
}
// 0x4A matches the linkage descriptor tag in number only; that is a different field.
bool TDPD::BATInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4A, Match);  // BAT
}
bool TDPD::TDTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x70, Match);  // TDT
}
bool TDPD::TOTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x73, Match);  // TOT
}
bool TDPD::RSTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x71, Match);  // RST
}
// Together, TDTInfosSelect, RSTInfosSelect, StInfosSelect and TOTInfosSelect take 0x70, 0x71, 0x72
// and 0x73, one id each.
bool TDPD::StInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x72, Match);  // ST
}
bool TDPD::DITInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x7E, Match);  // DIT
}
bool TDPD::SITInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x7F, Match);  // SIT
}
bool TDPD::MIPInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0xFE, Match);  // MIP
}
// LLCSNAPSelect takes 1 and IPDatagramDataSelect takes 0. A value of -1, or any other value,
// selects neither.
bool TDPD::LLCSNAPSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
// IPv6DatagramDataSelect takes 6 and IPv4DatagramDataSelect takes 4, so at most one of them
// matches a given Value.
bool TDPD::IPv6DatagramDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 6, Match);
}
bool TDPD::IPv4DatagramDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 4, Match);
}
// Both UDP header tests take 17, and PayloadDataSelect takes every value except 17. For a given
// Value, a UDP header test and the payload test never both match.
bool TDPD::IPv6DatagramDataUDPHeaderSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 17, Match);
}
bool TDPD::FragmentHeaderSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 44, Match);
}
bool TDPD::IPv4DatagramDataUDPHeaderSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 17, Match);
}
// Decimal 8, 11 and 12 are 0x08, 0x0B and 0x0C. LinkageTypeDataSelect excludes exactly these
// three, so each linkage type matches either one of these or that one.
bool TDPD::LinkageType08DataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 8, Match);
}
bool TDPD::LinkageType0BDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 11, Match);
}
bool TDPD::LinkageType0CDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 12, Match);
}
// In the flag tests from here on, only 1 selects. A value of 0, or of -1 when not decoded, leaves
// the field out.
bool TDPD::ComponentTypeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::BsidSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::MainIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::AsvcSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
// The four cell-linkage tests take 1 to 4, one value each. Any other value, including 0 and -1,
// selects none of them.
bool TDPD::CellLinkageInfo1Select(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::CellLinkageInfo2Select(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::CellLinkageInfo3Select(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
bool TDPD::CellLinkageInfo4Select(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 4, Match);
}
bool TDPD::BouquetIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::S2SatelliteDeliverySystemDescriptorDataReservedSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::ScramblingSequenceIndexSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::InputStreamIdentifierSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
// With TKMIPSECSelect taking 0, the four traffic-key tests cover 0 to 3 with one value each. A
// value of -1 selects none of them.
bool TDPD::TKMSRTPSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::TKMISMACRYPSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::TKMDCFSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
// Each flag from here to AccessCriteriaSelect selects its own field only when its own value is 1,
// so the flags act independently.
bool TDPD::NextEncryptedTrafficKeyMaterialSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::TimestampSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::AccessSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::ProgramSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::ServiceSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::NextSecurityParameterIndexSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::MasterSaltSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::NextTrafficKeySelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::NextKeyIndicatorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::PermissionsCategorySelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::EncryptedPEKSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::NextMasterKeyIndexSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::NextMasterSaltSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::MacSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::AccessCriteriaSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
// A value of 3 selects both this and PresentationTimeStampSelect. A value of 2 selects only the
// presentation stamp, and 0, 1 or -1 select neither.
bool TDPD::DecodingTimeStampSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
// DataUnitSelect matches every value except 32, so for one Value exactly one of the two is true.
bool TDPD::SubtitlingDataUnitSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 32, Match);
}
// The five segment tests take 16 to 20. SegmentDataSelect excludes exactly these five, so any
// other segment type, -1 included, goes to it.
bool TDPD::PageCompositionSegmentSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 16, Match);
}
bool TDPD::RegionCompositionSegmentSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 17, Match);
}
bool TDPD::CLUTDefinitionSegmentSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 18, Match);
}
bool TDPD::ObjectDataSegmentSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 19, Match);
}
bool TDPD::DisplayDefinitionSegmentSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 20, Match);
}
// ObjectStringDataSelect takes 1 and ObjectPixelDataSelect takes 0. Any other value, -1 included,
// selects neither.
bool TDPD::ObjectStringDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::DisplayWindowSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
// SmalRangeSelect matches every value except 1, so a value that was not decoded is sent to the
// small range.
bool TDPD::FullRangeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::FrequencyLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
// From here to PMTDescriptorsStreamIdDescSelect, each member repeats the constant of a
// DescriptorTagSelect above. For example, this one and LinkageDescDescriptorTagSelect both take
// 0x4A.
bool TDPD::LinkageDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x4A, Match);  // linkage
}
bool TDPD::CellListDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x6C, Match);  // cell_list
}
bool TDPD::TerrestrialDeliverySystemDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x5A, Match);  // terrestrial_delivery_system
}
bool TDPD::CellFrequencyLinkDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x6D, Match);  // cell_frequency_link
}
bool TDPD::DataBroadcastIdDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x66, Match);  // data_broadcast_id
}
bool TDPD::NetworkNameDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x40, Match);  // network_name
}
bool TDPD::DescriptorStreamIdDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x52, Match);  // stream_identifier
}
// This and DescriptorStreamIdDescSelect are the same test on 0x52.
bool TDPD::PMTDescriptorsStreamIdDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 0x52, Match);  // stream_identifier
}

// A body, loop, name or text whose length field must be positive.

bool TDPD::LinkageDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  // Value is a length read in front of the field. Any length of 1 or more selects, whatever the
  // body needs; the body's own size is not checked here.
  return SelectIfNonZero(Value, Match);
}
bool TDPD::CellListDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TerrestrialDeliverySystemDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::CellFrequencyLinkDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DataBroadcastIDDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// A name of length 0 is skipped entirely, so no empty name field is produced.
bool TDPD::NetworkNameDescNetworkNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ComponentTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::IPMACPlatformProviderNameDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::IPMACPlatformNameDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetIPv6SlashDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TimeSliceAndFECIdDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::IPMACStreamLocationDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// This uses the same positive-length rule as the DescriptorData members around it.
bool TDPD::DescriptotDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DataBroadcastDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::UpdateDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::SSULocationDescDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::AccessModeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ServiceListDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// The unknown descriptor's data is read only when its length is positive. A tag followed by length
// 0 stands alone.
bool TDPD::UnknownDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ApplicationSignallingDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::SerialNumberDescDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetMACAddressRangeDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetIPSlashDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::SatelliteDeliverySystemDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TelephoneDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::PrivateDataSpecifierDescDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetSmartcardDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetMACAddressDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetIPAddressDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetIPv6AddressDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetIPSourceSlashDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetIPv6SourceSlashDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ISO639LanguageDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TeletextDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::AC3DescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::UserDefinedDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// A single stuffing byte is enough to select. A length of 0 leaves the stuffing descriptor with
// only its tag and length.
bool TDPD::StuffingByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::CableDeliverySystemDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::VBIDataDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::VBITeletextDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::BouquetNameDescNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::CountryAvailabilityDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::NVODReferenceDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TimeshiftedServiceDescReferenceServiceIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ShortEventDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TimeShiftedEventDescReferenceServiceIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ExtendedEventDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ComponentDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MosaicDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// A length of 1 selects the loop, but CASystemIdRepeatCount then gives 1 / 2 = 0 entries. A length
// of 2 is the first that gives one entry.
bool TDPD::CASystemIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ContentDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ParentalRatingDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::LocalTimeOffsetDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::SubtitlingDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MultilingualNetworkNameDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MultilingualServiceNameDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MultilingualBouquetNameDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ServiceMoveDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ShortSmoothingBufferDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::FrequencyListDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::PartialTransportStreamDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TransportStreamDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DSNGDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::PDCDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::AncillaryDataIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::AnnouncementSupportDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::AdaptationFieldDataIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ServiceIdentifierDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ServiceAvailabilityDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DefaultAuthorityDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::RelatedContentDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TVAIDDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ContentIDDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ECMRepetitionRateDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::S2SatelliteDeliverySystemDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegTsMaxBitrateDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegMultiplexBufferUtilizationDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::IPMACGenericStreamLocationDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegVideoStreamDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegAudioStreamDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegHierarchyDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegRegistrationDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegDataStreamAlignmentDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegTargetBackgroundGridDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegVideoWindowDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegCADescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegISO639LanguageDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegSystemClockDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegCopyrightDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegPrivateDataIndicatorDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegSmoothingBufferDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegSTDDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegIBPDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegMPEG4VideoDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegMPEG4AudioDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegIODDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegSLDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegFMCDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegExternalESIDDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegMuxCodeDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegFmxBufferSizeDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MpegMultiplexBufferDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DsmccCarouselIdentifierDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DsmccAssociationTagDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DsmccDeferredAssociationTagsDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ProgramInfoDescriptorsSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::NITInfosDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TsLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// A text length of 0 selects nothing, so no character is read.
bool TDPD::CharSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TSLoopDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TargetDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::OperationalDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ServiceInfoDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::PMTStreamInfoDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::OUIDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::OUIDataSelectorByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// Each telephone-number part is selected by its own length, so a zero-length part is skipped
// independently of the others.
bool TDPD::CountryPrefixSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::InternationalAreaCodeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::OperatorCodeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::NationalAreaCodeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::CoreNoSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// Lengths 1 to 7 select, but SubcellInfoRepeatCount gives Value / 8 = 0 for them. A length of 8 is
// the first that gives one entry.
bool TDPD::SubcellInfoSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// CellFrequencyLinkDescDataSubcellInfoLoopRepeatCount divides the same kind of length by 5. For
// example, a length of 10 gives 2 entries and a length of 4 gives 0.
bool TDPD::CellFrequencyLinkDescDataSubcellInfoLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ServiceDescDataServiceProviderNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ServiceDescDataServiceNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DataBroadcastDescDataSelectorByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::DataBroadcastDescDataTextSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ItemsSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ExtendedEventDescriptorDataTextSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// ElementaryCellRepeatCount uses Value itself, so a matching Value is always a count of at least
// 1.
bool TDPD::ElementaryCellSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MultilingualNetworkNameDescDataNetworkNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TextDescriptionSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MultilingualServiceNameDescDataServiceProviderNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::MultilingualServiceNameDescDataServiceNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::BouquetNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::BouquetDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TransportStreamLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TransportDeacriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::EITTableDataDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::TOTInfosDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::SITInfosDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::SITInfosDataDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::FunctionDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ProgramInfoDescriptorsDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::ProgramCaControlSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// EsCaControlRepeatCount ignores Value and returns 100, so the length here only decides whether
// the loop runs at all.
bool TDPD::EsCaControlSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
// The T2 subcell loop count divides by 5 and the T2 centre-frequency count divides by 4. Lengths
// below the divisor select but give 0 entries.
bool TDPD::T2DeliverySystemDescriptorCellLoopSubcellInfoLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::T2DeliverySystemDescriptorFrequencyLoopCentreFrequencySelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}

// Different from a constant. The tests against 0 take a value that was not
// decoded (-1) as present.

bool TDPD::UnknownInfosSelect(int32_t Value, bool& Match) noexcept {
  // This also matches every id that NitInfosSelect, PmtInfosSelect and the other table tests
  // accept, and it matches -1. Only 0x00 is refused, and that id is PatInfosSelect's.
  return SelectIfNotEqual(Value, 0x00, Match);  // any table id but the PAT's
}
bool TDPD::PMTPIDSelect(int32_t Value, bool& Match) noexcept {
  // Value 0 goes to NITPIDSelect, and every other value, -1 included, matches here. So exactly one
  // of the two is true for any Value.
  return SelectIfNotEqual(Value, 0, Match);
}
bool TDPD::UnknownExtDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  // ImageIconDescriptorDescriptorTagSelect takes 0x00 alone, so the two are complements.
  return SelectIfNotEqual(Value, 0x00, Match);  // any extension but image_icon
}
bool TDPD::PayloadDataSelect(int32_t Value, bool& Match) noexcept {
  // This complements both UDP header tests on 17.
  return SelectIfNotEqual(Value, 17, Match);
}
bool TDPD::DataUnitSelect(int32_t Value, bool& Match) noexcept {
  // This complements SubtitlingDataUnitSelect.
  return SelectIfNotEqual(Value, 32, Match);
}
bool TDPD::SmalRangeSelect(int32_t Value, bool& Match) noexcept {
  // This complements FullRangeSelect. -1 and every value other than 1 select the small range.
  return SelectIfNotEqual(Value, 1, Match);
}

// The unknown descriptor (Unknown_Desc), last alternative of the Descriptor,
// INT_descriptors and PMT_Descriptors switches: the catch-all for any tag.

bool TDPD::UnknownDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  // Tags 0x80 to 0xFE also pass UserDefinedDescDescriptorTagSelect, and tags such as 0x0A pass
  // more than one test above, so several tests can hold for one tag.
  return SelectAnyDescriptorTag(Value, Match);  // catch-all: any other tag
}

// More bytes than the fixed fields in front of the field, or a flag value
// at or above a threshold.

bool TDPD::UDPHeaderUDPPayloadSelect(int32_t Value, bool& Match) noexcept {
  // A length of 21 is the first that leaves a byte after the 20 bytes in front. A length of 20 or
  // less selects nothing.
  return SelectIfGreater(Value, 20, Match);
}
// A length of 4 leaves one byte for the name after the 3 fixed bytes.
bool TDPD::IPMACPlatformNameDescDataNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 3, Match);
}
// This uses the same 3-byte threshold as IPMACPlatformNameDescDataNameSelect.
bool TDPD::IPMACPlatformProviderNameDescDataNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 3, Match);
}
// A length of 4 or more leaves at least one selector byte after the 3 fixed bytes.
bool TDPD::TimeSliceAndFECIdDescDataIdSelectorByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 3, Match);
}
// Here 2 fixed bytes come first, so a length of 3 is the first with a selector byte.
bool TDPD::DataBroadcastIDDescDataIdSelectorByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 2, Match);
}
// A length of 2 is the first that leaves a private data byte.
bool TDPD::UpdateDescDataPrivateDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
// This test is inclusive, unlike its neighbours. A length of 12 selects, and
// MACAddrPairRepeatCount gives 12 / 12 = 1 pair; a length of 11 selects nothing.
bool TDPD::MACAddrPairSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 12, Match);
}
// A length of 7 or more leaves text after the 6 fixed bytes.
bool TDPD::ComponentDescriptorDataTextSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 6, Match);
}
// A length of 2 or more selects the loop.
bool TDPD::CellDataLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::MultilingualComponentDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::DVBReservedSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::AnnouncementSupportDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 2, Match);
}
// CellIdRepeatCount gives (Value - 1) / 1. A length of 2 yields 1, so every Value that selects
// yields a count of at least 1.
bool TDPD::CellIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
// A length of 5 or more leaves private data after 4 fixed bytes.
bool TDPD::ECMRepetitionRateDescDataPrivateDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 4, Match);
}
// Unlike SelectIfNonZero, Value 0 selects here. Only a negative Value, such as -1 when not
// decoded, leaves the field out.
bool TDPD::AccessDescriptorsDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 0, Match);
}
// This follows the same rule as AccessDescriptorsDataSelect: 0 selects and -1 does not.
bool TDPD::StkmAccessDescriptorsDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 0, Match);
}
// Values 2 and 3 select. DecodingTimeStampSelect adds the decoding stamp only for 3.
bool TDPD::PresentationTimeStampSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 2, Match);
}
// A length of 5 or more leaves private bytes after 4 fixed bytes.
bool TDPD::PrivateDataBytesSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 4, Match);
}
// A length of 7 or more selects. CellInfoLoopRepeatCount then allows up to 255 entries, whatever
// Value is.
bool TDPD::CellInfoLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 6, Match);
}
// A length of 5 or more leaves a byte after the 4 fixed bytes.
bool TDPD::T2DeliverySystemDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 4, Match);
}
bool TDPD::UnknownExtDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
// Greater than 0 gives the same answers as SelectIfNonZero: 0 and -1 are absent.
bool TDPD::UnknownExtDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 0, Match);
}
// For each extension descriptor from here on, one fixed byte comes before the data, so a length of
// 2 is the first that selects.
bool TDPD::ImageIconDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::CpcmDeliverySignallingDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::CPDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::CPIdentifierDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::SHDeliverySystemDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::SupplementaryAudioDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::NetworkChangeNotifyDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::MessageDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::TargetRegionDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::TargetRegionNameDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::ServiceRelocatedDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}

// A flag or type that must be 0.

bool TDPD::PatInfosSelect(int32_t Value, bool& Match) noexcept {
  // UnknownInfosSelect refuses exactly this value, so a table id of 0 selects only here.
  return SelectIfZero(Value, Match);
}
bool TDPD::NITPIDSelect(int32_t Value, bool& Match) noexcept {
  // This complements PMTPIDSelect: 0 selects here and -1 does not.
  return SelectIfZero(Value, Match);
}
// This takes 0, and LLCSNAPSelect takes 1.
bool TDPD::IPDatagramDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::InitialServiceIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
// This is the 0 of the four traffic-key tests that cover 0 to 3.
bool TDPD::TKMIPSECSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::CSIDMapInfoSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::NotMPEG1DataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
// This is the 0 paired with ObjectStringDataSelect's 1.
bool TDPD::ObjectPixelDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::T2DeliverySystemDescriptorCellLoopCentreFrequencySelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
// This is the only extension tag that UnknownExtDescriptorDescriptorTagSelect refuses.
bool TDPD::ImageIconDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}

// In a set or a range, or outside a set. header_len counts 32-bit words
// against the 20 bytes of an IPv4 header without options; the stream ids
// that PesHeaderDataSelect excludes carry no optional PES header.

bool TDPD::NitInfosSelect(int32_t Value, bool& Match) noexcept {
  // -1 is in neither set, so a section whose table id was not decoded is not a NIT.
  return SelectIfInSet(Value, {0x40, 0x41}, Match);  // NIT actual, other
}
bool TDPD::TimeSliceAndFECIdDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  // 0x73 is also DefaultAuthorityDescDescriptorTagSelect's tag, so a tag of 0x73 matches both
  // predicates.
  return SelectIfInSet(Value, {0x77, 0x73}, Match);  // time_slice_fec_identifier; 0x73 too
}
bool TDPD::SdtInfosSelect(int32_t Value, bool& Match) noexcept {
  // The SDT ids leave the values between them, 0x43 to 0x45, unselected here.
  return SelectIfInSet(Value, {0x42, 0x46}, Match);  // SDT actual, other
}
bool TDPD::IPv4OptionsSelect(int32_t Value, bool& Match) noexcept {
  // The product is formed in 64 bits and then wrapped. A header_len of 5 gives 20, which does not
  // match; 6 gives 24, which matches, and OptOrPaddingRepeatCount then counts 6 - 5 = 1.
  // 0x20000000 wraps to a negative value and does not match, and -1 gives -4.
  return SelectIfGreater(Wrap32(int64_t{Value} * 4), 20, Match);
}
bool TDPD::LinkageTypeDataSelect(int32_t Value, bool& Match) noexcept {
  // This complements the three LinkageType selects.
  return SelectIfNotInSet(Value, {8, 11, 12}, Match);
}
bool TDPD::NetworkIdSelect(int32_t Value, bool& Match) noexcept {
  // ReferenceSelect uses the same set; 0 and -1 select neither.
  return SelectIfInSet(Value, {1, 2, 3}, Match);
}
bool TDPD::UserDefinedDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  // 127 tags select. 0xFF is excluded and falls to the unknown descriptor.
  return SelectIfInRange(Value, 0x80, 0xFE, Match);  // user defined tags
}
bool TDPD::DataServiceDataSelect(int32_t Value, bool& Match) noexcept {
  // 3 is the gap in the set, and VBIDataDescDataDataSelect is its complement, so exactly one of
  // the two matches any Value.
  return SelectIfInSet(Value, {1, 2, 4, 5, 6, 7}, Match);
}
bool TDPD::VBIDataDescDataDataSelect(int32_t Value, bool& Match) noexcept {
  // -1 is outside the set, so a value that was not decoded selects the raw data.
  return SelectIfNotInSet(Value, {1, 2, 4, 5, 6, 7}, Match);
}
bool TDPD::ReferenceSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {1, 2, 3}, Match);
}
bool TDPD::EitInfosSelect(int32_t Value, bool& Match) noexcept {
  // The range holds 34 table ids, both ends included.
  return SelectIfInRange(Value, 0x4E, 0x6F, Match);  // EIT p/f and schedule, actual and other
}
bool TDPD::AdditionalParametersSelect(int32_t Value, bool& Match) noexcept {
  // There are four exact values, so any other value, -1 included, leaves the parameters out.
  return SelectIfInSet(Value, {100, 110, 122, 144}, Match);
}
bool TDPD::PesHeaderDataSelect(int32_t Value, bool& Match) noexcept {
  // Only the eight listed ids skip the header. Every other stream id, including -1, selects the
  // header data.
  return SelectIfNotInSet(Value, {188, 190, 191, 240, 241, 242, 248, 255}, Match);
}
bool TDPD::SegmentDataSelect(int32_t Value, bool& Match) noexcept {
  // This is the complement of the five segment selects on 16 to 20.
  return SelectIfNotInSet(Value, {16, 17, 18, 19, 20}, Match);
}
bool TDPD::PixelCodeSelect(int32_t Value, bool& Match) noexcept {
  // 0 and any value above 2 select nothing.
  return SelectIfInSet(Value, {1, 2}, Match);
}

// Byte counts kept by earlier interpreters of the same section.

bool TDPD::TargetDescLoopSelect(int32_t, bool& Match) noexcept {
  // TargetDescLoopSelect, OperationalDescLoopSelect and TargetOperationalDescLoopSelect all read
  // FIntLoopRemaining. They give the same answer for as long as it holds the same count.
  return SelectByState(FIntLoopRemaining, Match);
}
bool TDPD::OperationalDescLoopSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FIntLoopRemaining, Match);
}
bool TDPD::PMTStreamInfosSelect(int32_t, bool& Match) noexcept {
  // FPmtEsLoopLength must already hold the PMT's elementary stream loop length. Once it reaches 0
  // the loop ends, whatever the peeked Value is.
  return SelectByState(FPmtEsLoopLength, Match);
}
bool TDPD::SSULinkStructurePrivateDataSelect(int32_t, bool& Match) noexcept {
  // A remaining OUI data count of 0 or below leaves the private data out.
  return SelectByState(FOuiDataRemaining, Match);
}
bool TDPD::ServiceInfoSelect(int32_t, bool& Match) noexcept {
  // This reads FSdtServiceLoopLength; ServiceDataSelect reads the separate FSitServiceLoopLength.
  return SelectByState(FSdtServiceLoopLength, Match);
}
bool TDPD::TargetOperationalDescLoopSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FIntLoopRemaining, Match);
}
// FMpeFecRsDataLength alone decides whether RS data bytes follow.
bool TDPD::RsDataByteSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FMpeFecRsDataLength, Match);
}
// FLinkageRemaining must be positive for the private data of linkage type 0x08 to be decoded.
bool TDPD::LinkageType08DataPrivateDataSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FLinkageRemaining, Match);
}
// The reserved bytes are read only while FAc3Remaining is above 0.
bool TDPD::AC3DescDataReservedSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FAc3Remaining, Match);
}
// FEitEventLoopLength must already be set from the EIT header.
bool TDPD::EITTableSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FEitEventLoopLength, Match);
}
bool TDPD::ServiceDataSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FSitServiceLoopLength, Match);
}

// Tag 0x0A is the ISO 639 language descriptor in a PMT (table id 0x02) and
// the target IPv6 address descriptor in a UNT or INT (0x4B, 0x4C). Next header 17
// (UDP): the first fragment carries the UDP header, later ones only payload.
// An 8-bit stuffing field follows subtitle pixel data whose two lengths
// plus 3 make an odd sum.

bool TDPD::TargetIPv6AddressDescSelect(int32_t Value, bool& Match) noexcept {
  // With Value 0x0A, FTableId 0x4B or 0x4C selects this, FTableId 0x02 selects
  // Iso639LanguageDescSelect, and any other table id selects neither.
  return SelectIfEqualWhen(Value, 0x0A, FTableId == 0x4B || FTableId == 0x4C, Match);  // target_IPv6_address
}
bool TDPD::Iso639LanguageDescSelect(int32_t Value, bool& Match) noexcept {
  // The two 0x0A tests need disjoint table ids, so they never both match.
  return SelectIfEqualWhen(Value, 0x0A, FTableId == 0x02, Match);  // ISO_639_language
}
bool TDPD::FragmentUdpHeaderSelect(int32_t Value, bool& Match) noexcept {
  // An offset of 0 selects this and a positive offset selects FragmentUdpPayloadSelect. A negative
  // offset, or a Value other than 17, selects neither.
  return SelectIfEqualWhen(Value, 17, FFragmentOffset == 0, Match);
}
bool TDPD::FragmentUdpPayloadSelect(int32_t Value, bool& Match) noexcept {
  // Because the offset conditions exclude each other, the UDP header and the bare payload of one
  // fragment never both match.
  return SelectIfEqualWhen(Value, 17, FFragmentOffset > 0, Match);
}
bool TDPD::ObjectCodingStuffingSelect(int32_t, bool& Match) noexcept {
  // Two 32-bit lengths plus 3 stay far inside 64 bits, so the sum cannot overflow. For example, 10
  // and 12 give 25, which is odd, so the stuffing field is decoded.
  return SelectIfOdd(int64_t{FTopFieldDataLength} + FBottomFieldDataLength + 3, Match);
}

// Taken wherever the chain reaches them.

bool TDPD::TargetOperationalDescReservedSelect(int32_t, bool& Match) noexcept {
  // Value is not read, so the reserved field is taken whenever the chain gets here.
  return SelectAlways(Match);
}
bool TDPD::CADescriptorDataDescriptorTagSelect(int32_t, bool& Match) noexcept {
  // Value is not read; the tag is accepted unconditionally once the chain reaches it.
  return SelectAlways(Match);
}
