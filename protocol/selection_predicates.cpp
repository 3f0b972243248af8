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

using callbacks::Wrap32;

bool SelectIfEqual(int32_t Value, int32_t K, bool& Match) noexcept {
  Match = Value == K;
  return true;
}

// A length must be positive: -1 (not decoded) and 0 mean absent.
bool SelectIfNonZero(int32_t Value, bool& Match) noexcept {
  Match = Value > 0;
  return true;
}

bool SelectIfGreater(int32_t Value, int32_t K, bool& Match) noexcept {
  Match = Value > K;
  return true;
}

bool SelectIfAtLeast(int32_t Value, int32_t K, bool& Match) noexcept {
  Match = Value >= K;
  return true;
}

bool SelectIfInSet(int32_t Value, std::initializer_list<int32_t> Set, bool& Match) noexcept {
  Match = false;
  for (int32_t k : Set)
    if (Value == k) Match = true;
  return true;
}

bool SelectIfNotInSet(int32_t Value, std::initializer_list<int32_t> Set, bool& Match) noexcept {
  SelectIfInSet(Value, Set, Match);
  Match = !Match;
  return true;
}

// Low and High both included.
bool SelectIfInRange(int32_t Value, int32_t Low, int32_t High, bool& Match) noexcept {
  Match = Low <= Value && Value <= High;
  return true;
}

// A byte count kept by an earlier interpreter of the section is positive;
// the predicate's own Value is not used.
bool SelectByState(int32_t Count, bool& Match) noexcept {
  Match = Count > 0;
  return true;
}

// Value equals K while a condition on the kept state holds.
bool SelectIfEqualWhen(int32_t Value, int32_t K, bool StateHolds, bool& Match) noexcept {
  Match = Value == K && StateHolds;
  return true;
}

// The parity of a sum is that of its 32-bit wrap, so a wider sum is enough.
bool SelectIfOdd(int64_t Sum, bool& Match) noexcept {
  Match = Sum % 2 != 0;
  return true;
}

bool SelectIfZero(int32_t Value, bool& Match) noexcept {
  Match = Value == 0;
  return true;
}

bool SelectIfNotEqual(int32_t Value, int32_t K, bool& Match) noexcept {
  Match = Value != K;
  return true;
}

bool SelectAlways(bool& Match) noexcept {
  Match = true;
  return true;
}

}  // namespace

// Equal to a constant: table ids, descriptor tags, flags and types.

bool TDPD::LinkageDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 74, Match);
}
bool TDPD::CellListDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 108, Match);
}
bool TDPD::TerrestrialDeliverySystemDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 90, Match);
}
bool TDPD::CellFrequencyLinkDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 109, Match);
}
bool TDPD::DataBroadcastIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 102, Match);
}
bool TDPD::NetworkNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 64, Match);
}
bool TDPD::StreamIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 82, Match);
}
bool TDPD::IPMACPlatformProviderNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 13, Match);
}
bool TDPD::IPMACPlatformNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 12, Match);
}
bool TDPD::TargetIPv6SlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 17, Match);
}
bool TDPD::IPMACStreamLocationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 19, Match);
}
bool TDPD::ServiceDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 72, Match);
}
bool TDPD::DataBroadcastDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 100, Match);
}
bool TDPD::UpdateDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::SSULocationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
bool TDPD::ISPAccessModeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 20, Match);
}
bool TDPD::ServiceListDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 65, Match);
}
bool TDPD::ApplicationSignallingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 111, Match);
}
bool TDPD::SerialNumberDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 8, Match);
}
bool TDPD::TargetMACAddressRangeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 14, Match);
}
bool TDPD::TargetIPSlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 15, Match);
}
bool TDPD::SatelliteDeliverySystemDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 67, Match);
}
bool TDPD::TelephoneDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 87, Match);
}
bool TDPD::PrivateDataSpecifierDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 95, Match);
}
bool TDPD::TargetSmartcardDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 6, Match);
}
bool TDPD::TargetMACAddressDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 7, Match);
}
bool TDPD::TargetIPAddressDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 9, Match);
}
bool TDPD::TargetIPSourceSlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 16, Match);
}
bool TDPD::TargetIPv6SourceSlashDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 18, Match);
}
bool TDPD::TeletextDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 86, Match);
}
bool TDPD::AC3DescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 106, Match);
}
bool TDPD::StuffingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 66, Match);
}
bool TDPD::CableDeliverySystemDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 68, Match);
}
bool TDPD::VBIDataDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 69, Match);
}
bool TDPD::VBITeletextDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 70, Match);
}
bool TDPD::BouquetNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 71, Match);
}
bool TDPD::CountryAvailabilityDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 73, Match);
}
bool TDPD::NVODReferenceDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 75, Match);
}
bool TDPD::TimeshiftedServiceDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 76, Match);
}
bool TDPD::ShortEventDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 77, Match);
}
bool TDPD::TimeShiftedEventDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 79, Match);
}
bool TDPD::ExtendedEventDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 78, Match);
}
bool TDPD::ComponentDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 80, Match);
}
bool TDPD::MosaicDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 81, Match);
}
bool TDPD::CAIdDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 83, Match);
}
bool TDPD::ContentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 84, Match);
}
bool TDPD::ParentalRatingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 85, Match);
}
bool TDPD::LocalTimeOffsetDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 88, Match);
}
bool TDPD::SubtitlingDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 89, Match);
}
bool TDPD::MultilingualNetworkNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 91, Match);
}
bool TDPD::MultilingualComponentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 94, Match);
}
bool TDPD::MultilingualServiceNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 93, Match);
}
bool TDPD::MultilingualBouquetNameDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 92, Match);
}
bool TDPD::ServiceMoveDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 96, Match);
}
bool TDPD::ShortSmoothingBufferDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 97, Match);
}
bool TDPD::FrequencyListDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 98, Match);
}
bool TDPD::PartialTransportStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 99, Match);
}
bool TDPD::TransportStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 103, Match);
}
bool TDPD::DSNGDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 104, Match);
}
bool TDPD::PDCDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 105, Match);
}
bool TDPD::AncillaryDataDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 107, Match);
}
bool TDPD::AnnouncementSupportDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 110, Match);
}
bool TDPD::AdaptationFieldDataDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 112, Match);
}
bool TDPD::ServiceIdentifierDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 113, Match);
}
bool TDPD::ServiceAvailabilityDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 114, Match);
}
bool TDPD::DefaultAuthorityDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 115, Match);
}
bool TDPD::RelatedContentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 116, Match);
}
bool TDPD::TVAIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 117, Match);
}
bool TDPD::ContentIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 118, Match);
}
bool TDPD::ECMRepetitionRateDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 120, Match);
}
bool TDPD::S2SatelliteDeliverySystemDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 121, Match);
}
bool TDPD::DecriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 14, Match);
}
bool TDPD::MpegMultiplexBufferUtilizationDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 12, Match);
}
bool TDPD::IPMACGenericStreamLocationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 21, Match);
}
bool TDPD::MpegVideoStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::MpegAudioStreamDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
bool TDPD::MpegHierarchyDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 4, Match);
}
bool TDPD::MpegRegistrationDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 5, Match);
}
bool TDPD::MpegDataStreamAlignmentDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 6, Match);
}
bool TDPD::MpegTargetBackgroundGridDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 7, Match);
}
bool TDPD::MpegVideoWindowDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 8, Match);
}
bool TDPD::MpegCADescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 9, Match);
}
bool TDPD::MpegISO639LanguageDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 10, Match);
}
bool TDPD::MpegSystemClockDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 11, Match);
}
bool TDPD::MpegCopyrightDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 13, Match);
}
bool TDPD::MpegPrivateDataIndicatorDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 15, Match);
}
bool TDPD::MpegSmoothingBufferDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 16, Match);
}
bool TDPD::MpegSTDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 17, Match);
}
bool TDPD::MpegIBPDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 18, Match);
}
bool TDPD::MpegMPEG4VideoDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 27, Match);
}
bool TDPD::MpegMPEG4AudioDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 28, Match);
}
bool TDPD::MpegIODDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 29, Match);
}
bool TDPD::MpegSLDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 30, Match);
}
bool TDPD::MpegFMCDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 31, Match);
}
bool TDPD::MpegExternalESIDDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 32, Match);
}
bool TDPD::MpegMuxCodeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 33, Match);
}
bool TDPD::MpegFmxBufferSizeDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 34, Match);
}
bool TDPD::MpegMultiplexBufferDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 35, Match);
}
bool TDPD::DsmccCarouselIdentifierDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 19, Match);
}
bool TDPD::DsmccAssociationTagDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 20, Match);
}
bool TDPD::DsmccDeferredAssociationTagsDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 21, Match);
}
bool TDPD::SyncByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 15, Match);
}
bool TDPD::ExtendedDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 127, Match);
}
bool TDPD::ExtDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 4, Match);
}
bool TDPD::CpcmDeliverySignallingDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::CPDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::CPIdentifierDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
bool TDPD::SHDeliverySystemDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 5, Match);
}
bool TDPD::SupplementaryAudioDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 6, Match);
}
bool TDPD::NetworkChangeNotifyDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 7, Match);
}
bool TDPD::MessageDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 8, Match);
}
bool TDPD::TargetRegionDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 9, Match);
}
bool TDPD::TargetRegionNameDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 10, Match);
}
bool TDPD::ServiceRelocatedDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 11, Match);
}
bool TDPD::CATInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::PmtInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::TSDTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
bool TDPD::INTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 76, Match);
}
bool TDPD::MPEInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 62, Match);
}
bool TDPD::MPEFECInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 120, Match);
}
bool TDPD::BATInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 74, Match);
}
bool TDPD::TDTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 112, Match);
}
bool TDPD::TOTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 115, Match);
}
bool TDPD::RSTInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 113, Match);
}
bool TDPD::StInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 114, Match);
}
bool TDPD::DITInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 126, Match);
}
bool TDPD::SITInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 127, Match);
}
bool TDPD::MIPInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 254, Match);
}
bool TDPD::LLCSNAPSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::IPv6DatagramDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 6, Match);
}
bool TDPD::IPv4DatagramDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 4, Match);
}
bool TDPD::IPv6DatagramDataUDPHeaderSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 17, Match);
}
bool TDPD::FragmentHeaderSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 44, Match);
}
bool TDPD::IPv4DatagramDataUDPHeaderSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 17, Match);
}
bool TDPD::LinkageType08DataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 8, Match);
}
bool TDPD::LinkageType0BDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 11, Match);
}
bool TDPD::LinkageType0CDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 12, Match);
}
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
bool TDPD::TKMSRTPSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::TKMISMACRYPSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 2, Match);
}
bool TDPD::TKMDCFSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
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
bool TDPD::DecodingTimeStampSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 3, Match);
}
bool TDPD::SubtitlingDataUnitSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 32, Match);
}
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
bool TDPD::ObjectStringDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::DisplayWindowSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::FullRangeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::FrequencyLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 1, Match);
}
bool TDPD::LinkageDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 74, Match);
}
bool TDPD::CellListDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 108, Match);
}
bool TDPD::TerrestrialDeliverySystemDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 90, Match);
}
bool TDPD::CellFrequencyLinkDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 109, Match);
}
bool TDPD::DataBroadcastIdDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 102, Match);
}
bool TDPD::NetworkNameDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 64, Match);
}
bool TDPD::DescriptorStreamIdDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 82, Match);
}
bool TDPD::PMTDescriptorsStreamIdDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqual(Value, 82, Match);
}

// A body, loop, name or text whose length field must be positive.

bool TDPD::LinkageDescDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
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
bool TDPD::SubcellInfoSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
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
bool TDPD::EsCaControlSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::T2DeliverySystemDescriptorCellLoopSubcellInfoLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}
bool TDPD::T2DeliverySystemDescriptorFrequencyLoopCentreFrequencySelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNonZero(Value, Match);
}

// Different from a constant. The tests against 0 take a value that was not
// decoded (-1) as present.

bool TDPD::UnknownInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotEqual(Value, 0, Match);
}
bool TDPD::PMTPIDSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotEqual(Value, 0, Match);
}
bool TDPD::UnknownExtDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotEqual(Value, 0, Match);
}
bool TDPD::PayloadDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotEqual(Value, 17, Match);
}
bool TDPD::DataUnitSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotEqual(Value, 32, Match);
}
bool TDPD::SmalRangeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotEqual(Value, 1, Match);
}

// More bytes than the fixed fields in front of the field, or a flag value
// at or above a threshold.

bool TDPD::UnknownDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 0, Match);
}
bool TDPD::UDPHeaderUDPPayloadSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 20, Match);
}
bool TDPD::IPMACPlatformNameDescDataNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 3, Match);
}
bool TDPD::IPMACPlatformProviderNameDescDataNameSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 3, Match);
}
bool TDPD::TimeSliceAndFECIdDescDataIdSelectorByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 3, Match);
}
bool TDPD::DataBroadcastIDDescDataIdSelectorByteSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 2, Match);
}
bool TDPD::UpdateDescDataPrivateDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::MACAddrPairSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 12, Match);
}
bool TDPD::ComponentDescriptorDataTextSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 6, Match);
}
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
bool TDPD::CellIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::ECMRepetitionRateDescDataPrivateDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 4, Match);
}
bool TDPD::AccessDescriptorsDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 0, Match);
}
bool TDPD::StkmAccessDescriptorsDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 0, Match);
}
bool TDPD::PresentationTimeStampSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfAtLeast(Value, 2, Match);
}
bool TDPD::PrivateDataBytesSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 4, Match);
}
bool TDPD::CellInfoLoopSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 6, Match);
}
bool TDPD::T2DeliverySystemDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 4, Match);
}
bool TDPD::UnknownExtDescriptorDescriptorDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 1, Match);
}
bool TDPD::UnknownExtDescriptorSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Value, 0, Match);
}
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
  return SelectIfZero(Value, Match);
}
bool TDPD::NITPIDSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::IPDatagramDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::InitialServiceIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::TKMIPSECSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::CSIDMapInfoSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::NotMPEG1DataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::ObjectPixelDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::T2DeliverySystemDescriptorCellLoopCentreFrequencySelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}
bool TDPD::ImageIconDescriptorDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfZero(Value, Match);
}

// In a set or a range, or outside a set. header_len counts 32-bit words
// against the 20 bytes of an IPv4 header without options; the stream ids
// that PesHeaderDataSelect excludes carry no optional PES header.

bool TDPD::NitInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {64, 65}, Match);
}
bool TDPD::TimeSliceAndFECIdDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {119, 115}, Match);
}
bool TDPD::SdtInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {66, 70}, Match);
}
bool TDPD::IPv4OptionsSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfGreater(Wrap32(int64_t{Value} * 4), 20, Match);
}
bool TDPD::LinkageTypeDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotInSet(Value, {8, 11, 12}, Match);
}
bool TDPD::NetworkIdSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {1, 2, 3}, Match);
}
bool TDPD::UserDefinedDescDescriptorTagSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInRange(Value, 128, 254, Match);
}
bool TDPD::DataServiceDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {1, 2, 4, 5, 6, 7}, Match);
}
bool TDPD::VBIDataDescDataDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotInSet(Value, {1, 2, 4, 5, 6, 7}, Match);
}
bool TDPD::ReferenceSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {1, 2, 3}, Match);
}
bool TDPD::EitInfosSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInRange(Value, 78, 111, Match);
}
bool TDPD::AdditionalParametersSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {100, 110, 122, 144}, Match);
}
bool TDPD::PesHeaderDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotInSet(Value, {188, 190, 191, 240, 241, 242, 248, 255}, Match);
}
bool TDPD::SegmentDataSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfNotInSet(Value, {16, 17, 18, 19, 20}, Match);
}
bool TDPD::PixelCodeSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfInSet(Value, {1, 2}, Match);
}

// Byte counts kept by earlier interpreters of the same section.

bool TDPD::TargetDescLoopSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FIntLoopRemaining, Match);
}
bool TDPD::OperationalDescLoopSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FIntLoopRemaining, Match);
}
bool TDPD::PMTStreamInfosSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FPmtEsLoopLength, Match);
}
bool TDPD::SSULinkStructurePrivateDataSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FOuiDataRemaining, Match);
}
bool TDPD::ServiceInfoSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FSdtServiceLoopLength, Match);
}
bool TDPD::TargetOperationalDescLoopSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FIntLoopRemaining, Match);
}
bool TDPD::RsDataByteSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FMpeFecRsDataLength, Match);
}
bool TDPD::LinkageType08DataPrivateDataSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FLinkageRemaining, Match);
}
bool TDPD::AC3DescDataReservedSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FAc3Remaining, Match);
}
bool TDPD::EITTableSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FEitEventLoopLength, Match);
}
bool TDPD::ServiceDataSelect(int32_t, bool& Match) noexcept {
  return SelectByState(FSitServiceLoopLength, Match);
}

// Tag 10 is the ISO 639 language descriptor in a PMT (table id 2) and the
// target IPv6 address descriptor in a UNT or INT (75, 76). Next header 17
// (UDP): the first fragment carries the UDP header, later ones only payload.
// An 8-bit stuffing field follows subtitle pixel data whose two lengths
// plus 3 make an odd sum.

bool TDPD::TargetIPv6AddressDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqualWhen(Value, 10, FTableId == 75 || FTableId == 76, Match);
}
bool TDPD::Iso639LanguageDescSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqualWhen(Value, 10, FTableId == 2, Match);
}
bool TDPD::FragmentUdpHeaderSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqualWhen(Value, 17, FFragmentOffset == 0, Match);
}
bool TDPD::FragmentUdpPayloadSelect(int32_t Value, bool& Match) noexcept {
  return SelectIfEqualWhen(Value, 17, FFragmentOffset > 0, Match);
}
bool TDPD::ObjectCodingStuffingSelect(int32_t, bool& Match) noexcept {
  return SelectIfOdd(int64_t{FTopFieldDataLength} + FBottomFieldDataLength + 3, Match);
}

// Taken wherever the chain reaches them.

bool TDPD::TargetOperationalDescReservedSelect(int32_t, bool& Match) noexcept {
  return SelectAlways(Match);
}
bool TDPD::CADescriptorDataDescriptorTagSelect(int32_t, bool& Match) noexcept {
  return SelectAlways(Match);
}
