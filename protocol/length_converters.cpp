// Length converters: the width in bits of a variable-width field. Most take
// the byte count of the field's length field (Value, -1 when that field was
// not decoded); some take a count an earlier interpreter kept in TDPD, or a
// fixed width. A negative width tells the decoder the length is invalid; the
// clamped converters give an empty field instead.
//
// Each member is one line over the family routines below and keeps its own
// name, because the definitions bind converters by name. A rule lives in its
// family routine; a member only names its constants.
//
// Widths are signed 32-bit and wrap like two's complement when a count near
// the 32-bit limits is scaled; real length fields are at most 16 bits wide.
// Integer work only: nothing here can throw.

#include <cstdint>

#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"

namespace {

using platform::Wrap32;

// Picks what ReducedBytesToBitLength does with a negative width: No hands it to the decoder, which
// then reports the length as invalid, while AtZero turns it into 0 so the field decodes as empty.
enum class Clamp { No, AtZero };

// The length field counts exactly the field's bytes.
bool BytesToBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Value is widened to 64 bits before the multiply, so the product is exact and only Wrap32 can
  // change it. A length of 5 bytes gives 40 bits, 0 gives an empty field, and an undecoded length
  // field (-1) gives -8, which the decoder treats as invalid.
  Bits = Wrap32(int64_t{Value} * 8);
  // Every routine here answers true. A bad length reaches the decoder only as a negative Bits,
  // never through the return value, so callers must not test the bool to detect it.
  return true;
}

// The length field counts 16-bit units.
bool WordsToBitLength(int32_t Value, int32_t& Bits) noexcept {
  // This is the byte rule with a factor of 16 instead of 8. A count of 3 gives 48 bits, and an
  // undecoded count of -1 gives -16, which is also reported as invalid.
  Bits = Wrap32(int64_t{Value} * 16);
  return true;
}

// The length field also counts HeaderBytes that lie before the field. The
// clamp applies to the 32-bit width, after the wrap.
bool ReducedBytesToBitLength(int32_t Value, int64_t HeaderBytes, Clamp clamp,
                             int32_t& Bits) noexcept {
  // HeaderBytes is 64-bit, so Value is promoted before the subtraction. Neither the difference nor
  // the product can overflow before Wrap32 runs. With Value 10 and HeaderBytes 3 the width is 7
  // bytes, or 56 bits. With Value 2 and HeaderBytes 4 it is -16.
  Bits = Wrap32((Value - HeaderBytes) * 8);
  // The test runs after the wrap, so it also catches a width that became negative only by
  // wrapping. Value 0x10000004 less 4 bytes is 0x10000000; times 8 that is 2^31, which wraps to
  // the 32-bit minimum and is then clamped to 0. Positive widths pass through unchanged.
  if (clamp == Clamp::AtZero && Bits < 0) Bits = 0;
  return true;
}

// A count kept in TDPD by an earlier field of the same section; the
// converter's own Value is not used.
bool StateBitLength(int32_t Count, int32_t BitsPerUnit, int32_t& Bits) noexcept {
  // Count is whatever the TDPD member holds at the moment the decoder reaches this field. With
  // BitsPerUnit 8 a byte count becomes bits: 1500 gives 12000. With BitsPerUnit 1 the count is
  // taken as a width already in bits.
  Bits = Wrap32(int64_t{Count} * BitsPerUnit);
  return true;
}

// The width is the same whatever the length field says. Every caller here passes a positive
// constant, so these fields are never reported invalid and never come out empty.
bool ConstantBitLength(int32_t Width, int32_t& Bits) noexcept {
  Bits = Width;
  return true;
}

}  // namespace

// The length field counts the field itself: a descriptor body, a loop, a name
// or text, a section body after section_length.

bool TDPD::LinkageDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  // This member and every other one down to EsCaControlBitLength share the plain byte rule.
  // Editing BytesToBitLength moves all of them at once, while switching one member to another
  // family routine changes only that field.
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CellListDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TerrestrialDeliverySystemDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CellFrequencyLinkDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DataBroadcastIDDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NetworkNameDescNetworkNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::IPMACPlatformProviderNameDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::IPMACPlatformNameDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetIPv6SlashDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TimeSliceAndFECIdDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::IPMACStreamLocationDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// The width depends on Value alone and no TDPD member is read. The result is therefore the same
// whatever fields were decoded before this one, unlike the state-based converters further down.
bool TDPD::DescriptotDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DataBroadcastDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::UpdateDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SSULocationDescDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ServiceListDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::UnknownDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ApplicationSignallingDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SerialNumberDescDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetMACAddressRangeDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetIPSlashDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SatelliteDeliverySystemDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TelephoneDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetSmartcardDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetMACAddressDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetIPAddressDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetIPv6AddressDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetIPSourceSlashDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetIPv6SourceSlashDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TeletextDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::AC3DescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::UserDefinedDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// A stuffing length of 0 gives a 0-bit field, so nothing is consumed. A length of 3 gives 24 bits.
bool TDPD::StuffingByteBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CableDeliverySystemDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::VBIDataDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::VBITeletextDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::BouquetNameDescNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CountryAvailabilityDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NVODReferenceDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ShortEventDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// Value is the byte count from the field's own length field. Four bytes give 32 bits, and -1 gives
// -8 when that length field was not decoded.
bool TDPD::ReferenceServiceIdBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ExtendedEventDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ComponentDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MosaicDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ContentDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ParentalRatingDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::LocalTimeOffsetDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SubtitlingDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MultilingualNetworkNameDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MultilingualServiceNameDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MultilingualBouquetNameDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ServiceMoveDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ShortSmoothingBufferDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::FrequencyListDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PartialTransportStreamDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TransportStreamDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DSNGDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PDCDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::AnnouncementSupportDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ServiceIdentifierDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ServiceAvailabilityDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DefaultAuthorityDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::RelatedContentDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TVAIDDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ContentIDDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ECMRepetitionRateDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegTsMaxBitrateDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegMultiplexBufferUtilizationDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::IPMACGenericStreamLocationDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegVideoStreamDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegAudioStreamDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegHierarchyDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegRegistrationDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegDataStreamAlignmentDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegTargetBackgroundGridDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegVideoWindowDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegCADescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegISO639LanguageDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegSystemClockDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegCopyrightDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegPrivateDataIndicatorDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegSmoothingBufferDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegSTDDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegIBPDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegMPEG4VideoDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegMPEG4AudioDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegIODDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegSLDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegFMCDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegExternalESIDDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegMuxCodeDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegFmxBufferSizeDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MpegMultiplexBufferDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DsmccCarouselIdentifierDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DsmccAssociationTagDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DsmccDeferredAssociationTagsDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// A section body is well inside the 32-bit range even at the largest 16-bit length. 65535 bytes
// times 8 is 524280 bits, so Wrap32 never changes it here.
bool TDPD::PatInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CATInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PmtInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TSDTInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NITInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::INTInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SDTInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MPEInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MPEFECInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::BATInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TDTInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TOTInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::RSTInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::STInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DITInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SITInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MIPInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::UnknownInfosBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ProgramInfoDescriptorsBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NITInfosDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TsLoopBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// This counts bytes, unlike CharacterCodesBitLength, which counts 16-bit codes. A count of 4 gives
// 32 bits here and 64 bits there.
bool TDPD::CharBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TSLoopDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PlatformDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TargetDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::OperationalDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ServiceInfoDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PayloadDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PMTStreamInfoDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::OUIDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::OUIDataSelectorByteBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NetworkNameDescDataNetworkNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CountryPrefixBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::InternationalAreaCodeBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::OperatorCodeBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NationalAreaCodeBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CoreNoBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ServiceDescDataServiceProviderNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ServiceDescDataServiceNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DataBroadcastDescDataSelectorByteBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DataBroadcastDescDataTextBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::VBIDataDescDataDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::EventNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ShortEventDescDataTextBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// The same byte rule applies to the item loop, the item description and the item text. Each is
// sized only by the Value handed to its own converter.
bool TDPD::ItemsBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ExtendedEventDescriptorDataTextBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ItemDescriptionBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ItemBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MultilingualNetworkNameDescDataNetworkNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TextDescriptionBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MultilingualServiceNameDescDataServiceProviderNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MultilingualServiceNameDescDataServiceNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::BouquetNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::BouquetDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TransportStreamLoopBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TransportDeacriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::EITTableDataDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TOTInfosDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::STInfosDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SITInfosDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SITInfosDataDescriptorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::UnknownInfosDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::FunctionDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PlatformIdDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PlatformNameLoopBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// Key material of 16 bytes gives 128 bits. The next-key member below applies the same rule to its
// own length.
bool TDPD::EncryptedTrafficKeyMaterialBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NextEncryptedTrafficKeyMaterialBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::MasterKeyIndexBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::KeyIndicatorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NextKeyIndicatorBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::KeyIdentifierBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::NextMasterKeyIndexBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::AccessDescriptorsDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::STKMManagementDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::KeyIDsBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::EncrDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::KeyIDBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::StkmAccessDescriptorsDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// A parameter set length of 0 gives an empty field rather than an invalid one, because only
// negative widths are rejected.
bool TDPD::SequenceParameterSetNALUnitBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PictureParameterSetNALUnitBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::SequenceParameterSetExtNALUnitBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PESDataBlockDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::PageCompositionSegmentBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::RegionCompositionSegmentBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::CLUTDefinitionSegmentBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ObjectDataSegmentBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::DisplayDefinitionSegmentBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// Segment data of 20 bytes gives 160 bits. A negative Value from an undecoded length gives a
// negative width and is not clamped.
bool TDPD::SegmentDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::TopPixelDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::BottomPixelDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
bool TDPD::ProgramCaControlBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}
// This is the last member on the plain byte rule. The groups below either subtract a header, read
// state, or ignore Value altogether.
bool TDPD::EsCaControlBitLength(int32_t Value, int32_t& Bits) noexcept {
  return BytesToBitLength(Value, Bits);
}

// number_of_codes counts 16-bit character codes.

bool TDPD::CharacterCodesBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Each code is 16 bits. Three codes give 48 bits, and an undecoded count of -1 gives -16, which
  // is reported as invalid.
  return WordsToBitLength(Value, Bits);
}

// The length field also counts the fixed bytes in front of the field: the
// fixed fields of the same body, a UDP and RTP header (20), or the
// extension tag of an extension descriptor (1).

bool TDPD::RTPHeaderDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Twenty bytes are subtracted before scaling. Value 32 gives (32 - 20) * 8 = 96 bits. Any Value
  // below 20 gives a negative width, and since there is no clamp it is reported as invalid.
  return ReducedBytesToBitLength(Value, 20, Clamp::No, Bits);
}
bool TDPD::PayloadBitLength(int32_t Value, int32_t& Bits) noexcept {
  // This uses the same arithmetic as RTPHeaderDataBitLength, so the two converters give equal
  // widths for equal Values.
  return ReducedBytesToBitLength(Value, 20, Clamp::No, Bits);
}
bool TDPD::IPMACPlatformNameDescDataNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Three bytes are subtracted. Value 3 gives an empty name, Value 10 gives 56 bits, and Value 2
  // gives -8, which is reported as invalid.
  return ReducedBytesToBitLength(Value, 3, Clamp::No, Bits);
}
bool TDPD::IPMACPlatformProviderNameDescDataNameBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 3, Clamp::No, Bits);
}
bool TDPD::TimeSliceAndFECIdDescDataIdSelectorByteBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 3, Clamp::No, Bits);
}
bool TDPD::PrivateDataTypeBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Seven bytes are subtracted. Value 7 gives 0 bits, Value 15 gives 64 bits, and anything below 7
  // is negative and so invalid.
  return ReducedBytesToBitLength(Value, 7, Clamp::No, Bits);
}
bool TDPD::DataBroadcastIDDescDataIdSelectorByteBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 2, Clamp::No, Bits);
}
bool TDPD::UpdateDescDataPrivateDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  // One byte is subtracted. Value 1 gives an empty field, and Value 0 gives -8, which the decoder
  // reports as invalid.
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::PrivateDataByteBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 4, Clamp::No, Bits);
}
bool TDPD::MACAddrBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Six bytes are subtracted. Value 18 gives 12 bytes, or 96 bits, and Value 6 gives an empty
  // field.
  return ReducedBytesToBitLength(Value, 6, Clamp::No, Bits);
}
bool TDPD::ComponentDescriptorDataTextBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 6, Clamp::No, Bits);
}
bool TDPD::CellDataLoopBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::MultilingualComponentDescDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::DVBReservedBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::AnnouncementSupportDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 2, Clamp::No, Bits);
}
bool TDPD::ECMRepetitionRateDescDataPrivateDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 4, Clamp::No, Bits);
}
bool TDPD::UDPPayloadBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Eight bytes are subtracted. Value 28 gives 160 bits and Value 8 gives 0. A Value below 8 is
  // reported as invalid because there is no clamp.
  return ReducedBytesToBitLength(Value, 8, Clamp::No, Bits);
}
bool TDPD::CADescriptorDataPrivateDataBytesBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Four bytes are subtracted, with clamping. Value 6 gives 16 bits, and Value 4 gives 0. Value 2
  // gives 0 rather than -16, so a short length leaves the private bytes empty instead of making
  // the length invalid.
  return ReducedBytesToBitLength(Value, 4, Clamp::AtZero, Bits);
}
bool TDPD::IPMACGenericStreamLocationDescDataSelectorByteBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Eight bytes are subtracted, with clamping. Value 12 gives 32 bits, and any Value of 8 or less
  // gives an empty selector.
  return ReducedBytesToBitLength(Value, 8, Clamp::AtZero, Bits);
}
bool TDPD::RegionDefinitionsBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 2, Clamp::No, Bits);
}
bool TDPD::ObjectDefinitionsBitLength(int32_t Value, int32_t& Bits) noexcept {
  // Ten bytes are subtracted. Value 26 gives 128 bits, Value 10 gives 0, and anything below 10 is
  // negative and unclamped.
  return ReducedBytesToBitLength(Value, 10, Clamp::No, Bits);
}
bool TDPD::CLUTEntriesBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 2, Clamp::No, Bits);
}
bool TDPD::MpegCADescriptorDataPrivateDataBytesBitLength(int32_t Value, int32_t& Bits) noexcept {
  // This uses the same rule as CADescriptorDataPrivateDataBytesBitLength: four bytes are
  // subtracted and the result is clamped at zero.
  return ReducedBytesToBitLength(Value, 4, Clamp::AtZero, Bits);
}
bool TDPD::UnknownExtDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  // One byte is subtracted, with clamping. Value 0 gives an empty field here, whereas the
  // unclamped one-byte converters below give -8 for the same Value.
  return ReducedBytesToBitLength(Value, 1, Clamp::AtZero, Bits);
}
bool TDPD::ImageIconDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::AtZero, Bits);
}
bool TDPD::CpcmDeliverySignallingDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  // One byte is subtracted without a clamp. Value 5 gives 32 bits and Value 0 gives -8, which is
  // reported as invalid.
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::CPDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::CPIdentifierDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::SHDeliverySystemDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::SupplementaryAudioDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::NetworkChangeNotifyDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::MessageDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::TargetRegionDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::TargetRegionNameDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}
bool TDPD::ServiceRelocatedDescriptorDescriptorDataBitLength(int32_t Value, int32_t& Bits) noexcept {
  // This is the last one-byte converter. Like the others in the run above it apart from the two
  // clamped ones, it reports a zero Value as invalid.
  return ReducedBytesToBitLength(Value, 1, Clamp::No, Bits);
}

// Byte counts kept by earlier interpreters of the same section.

bool TDPD::LLCSNAPBitLength(int32_t, int32_t& Bits) noexcept {
  // This member and IPDatagramDataBitLength both read FMpeDatagramLength, so they get the same
  // width from the same stored count. For example, 1500 bytes gives 12000 bits.
  return StateBitLength(FMpeDatagramLength, 8, Bits);
}
bool TDPD::IPDatagramDataBitLength(int32_t, int32_t& Bits) noexcept {
  return StateBitLength(FMpeDatagramLength, 8, Bits);
}
bool TDPD::PmtStreamInfosBitLength(int32_t, int32_t& Bits) noexcept {
  // The parameter is unnamed and the converter's own Value is ignored. FPmtEsLoopLength alone sets
  // the width, for example 10 bytes gives 80 bits.
  return StateBitLength(FPmtEsLoopLength, 8, Bits);
}
bool TDPD::SSULinkStructurePrivateDataBitLength(int32_t, int32_t& Bits) noexcept {
  // The width follows FOuiDataRemaining as it stands when this field is reached. A negative stored
  // count gives a negative width, which is reported as invalid.
  return StateBitLength(FOuiDataRemaining, 8, Bits);
}
bool TDPD::ServiceInfoBitLength(int32_t, int32_t& Bits) noexcept {
  return StateBitLength(FSdtServiceLoopLength, 8, Bits);
}
bool TDPD::TargetOperationalDescLoopBitLength(int32_t, int32_t& Bits) noexcept {
  return StateBitLength(FIntLoopRemaining, 8, Bits);
}
bool TDPD::RsDataByteBitLength(int32_t, int32_t& Bits) noexcept {
  return StateBitLength(FMpeFecRsDataLength, 8, Bits);
}
bool TDPD::LinkageType08DataPrivateDataBitLength(int32_t, int32_t& Bits) noexcept {
  return StateBitLength(FLinkageRemaining, 8, Bits);
}
bool TDPD::ReservedBitLength(int32_t, int32_t& Bits) noexcept {
  // FAc3Remaining holds a byte count. Two remaining bytes give 16 bits, and 0 gives an empty
  // field.
  return StateBitLength(FAc3Remaining, 8, Bits);
}
bool TDPD::EITTableBitLength(int32_t, int32_t& Bits) noexcept {
  return StateBitLength(FEitEventLoopLength, 8, Bits);
}
bool TDPD::ServiceDataBitLength(int32_t, int32_t& Bits) noexcept {
  return StateBitLength(FSitServiceLoopLength, 8, Bits);
}
bool TDPD::PesStuffingBitLength(int32_t, int32_t& Bits) noexcept {
  // The width follows FPesHeaderRemaining; 3 bytes give 24 bits. Value takes no part.
  return StateBitLength(FPesHeaderRemaining, 8, Bits);
}

// Widths derived from the section or PES header: the CAT descriptor loop
// (section_length less 5 header and 4 CRC bytes, never negative), the
// timestamp width kept by ts_type, and the PES payload left for subtitling
// segments (PES_packet_length less 3 bytes of flags and header length, the
// header data, and 3 bytes of data identifier, stream id and end marker).

bool TDPD::CatDescriptorsBitLength(int32_t, int32_t& Bits) noexcept {
  // Nine bytes are subtracted from the stored section_length and the result is clamped. A
  // section_length of 13 gives 32 bits, and any value of 9 or less gives an empty loop.
  return ReducedBytesToBitLength(FSectionLength, 9, Clamp::AtZero, Bits);
}
bool TDPD::TimestampValueBitLength(int32_t, int32_t& Bits) noexcept {
  // With a factor of 1 the 64-bit product always fits in 32 bits, so Bits equals FTimestampBits
  // unchanged, for example 33.
  return StateBitLength(FTimestampBits, 1, Bits);
}
bool TDPD::SubtitlingSegmentsBitLength(int32_t, int32_t& Bits) noexcept {
  // The 64-bit sum keeps FPesHeaderDataLength + 6 from overflowing. A PES_packet_length of 100
  // with 5 header data bytes gives 100 - 11 = 89 bytes, or 712 bits. Shorter packets give a
  // negative, unclamped width.
  return ReducedBytesToBitLength(FPesPacketLength, int64_t{FPesHeaderDataLength} + 6, Clamp::No, Bits);
}

// Fixed widths: IPv6 addresses, an IPv6 extension header, the RTP header.

bool TDPD::IPSrcAddressBitLength(int32_t, int32_t& Bits) noexcept {
  // 128 bits is 16 bytes, whatever Value holds.
  return ConstantBitLength(128, Bits);
}
bool TDPD::IPDstAddressBitLength(int32_t, int32_t& Bits) noexcept {
  // This is the same fixed width of 16 bytes as the source address.
  return ConstantBitLength(128, Bits);
}
bool TDPD::XxxxBitLength(int32_t, int32_t& Bits) noexcept {
  // 64 bits is 8 bytes. The width is fixed and Value is ignored.
  return ConstantBitLength(64, Bits);
}
bool TDPD::PayloadHeaderBitLength(int32_t, int32_t& Bits) noexcept {
  // 96 bits is 12 bytes. The width is fixed and takes no part of the length field.
  return ConstantBitLength(96, Bits);
}
