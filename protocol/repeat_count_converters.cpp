// Repeat-count converters: how many times a repeated field occurs, from the
// count field's last value (1 when it was not decoded). A negative count tells
// the decoder the count is invalid; a count larger than the entries present
// is only an upper bound, since the end of the enclosing data ends the loop.
//
// Each member is one line over the family routines below and keeps its own
// name, because the definitions bind converters by name. A rule lives in its
// family routine; a member only names its constants.
//
// Counts are signed 32-bit; division truncates toward zero (-5 / 4 is -1).
// Every divisor is a positive constant. Integer work only: nothing here can
// throw.

#include <cstdint>

#include "protocol/CallbackSupport.h"
#include "protocol/ProtocolData.h"

namespace {

using platform::Wrap32;

// The end of the loop's data ends the repetition; the converter's Value is
// not used.
bool ConstantRepeatCount(int32_t K, int32_t& Count) noexcept {
  Count = K;
  return true;
}

// The value counts entries, or one-byte entries.
bool ValueRepeatCount(int32_t Value, int32_t& Count) noexcept {
  Count = Value;
  return true;
}

// A byte length divided by the size of one entry.
bool DividedRepeatCount(int32_t Value, int32_t EntrySize, int32_t& Count) noexcept {
  Count = Value / EntrySize;
  return true;
}

// As DividedRepeatCount after the HeaderUnits the count field also covers;
// the subtraction wraps like 32-bit two's complement.
bool ReducedRepeatCount(int32_t Value, int32_t HeaderUnits, int32_t EntrySize,
                        int32_t& Count) noexcept {
  Count = Wrap32(int64_t{Value} - HeaderUnits) / EntrySize;
  return true;
}

}  // namespace

// Loops counted only by the end of their data.

bool TDPD::VBIDataRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::ItemRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::CellListEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::CellFrequencyLinkRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::CellDataEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::CellInfoLoopRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::MultilingualNetworkNameDescDataLoopMultilingualNetworkNameRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::MultilingualComponentRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::MultilingualServiceNameDescDataLoopMultilingualNetworkNameRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::MultilingualBouquetNameRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::AnnouncementSupportEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::PMTStreamInfoRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::TransportStreamDataRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::TableEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::EITTableEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::TSLoopEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::ServiceInfoEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::RSTInfosEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::SITInfosEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::PlatformNameLoopEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::PlatformIdDataEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::STKMRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::StructSTKMMgmDataSmartCardUnresolvedDataRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::EXTMBMSKeysUnresolvedDataRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::DataUnitRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(4095, Count);
}
bool TDPD::SubtitlingSegmentRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::RegionDefinitionRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::ObjectDefinitionRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::CLUTEntryRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(255, Count);
}
bool TDPD::EsCaControlRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(100, Count);
}
bool TDPD::CaDescriptorRepeatCount(int32_t, int32_t& Count) noexcept {
  return ConstantRepeatCount(100, Count);
}

// The value itself.

bool TDPD::DataServiceDataRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ValueRepeatCount(Value, Count);
}
bool TDPD::ElementaryCellRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ValueRepeatCount(Value, Count);
}
bool TDPD::StructAccessAccessDescriptorRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ValueRepeatCount(Value, Count);
}
bool TDPD::StructAccessCriteriaAccessDescriptorRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ValueRepeatCount(Value, Count);
}
bool TDPD::SequenceParameterSetRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ValueRepeatCount(Value, Count);
}
bool TDPD::PictureParameterSetRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ValueRepeatCount(Value, Count);
}
bool TDPD::SequenceParameterSetExtRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ValueRepeatCount(Value, Count);
}

// A byte length over the entry size.

bool TDPD::DescriptorDataRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 4, Count);
}
bool TDPD::IPv4AddrPairRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 5, Count);
}
bool TDPD::IPv6AddrPairRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 17, Count);
}
bool TDPD::SubcellInfoRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 8, Count);
}
bool TDPD::CellFrequencyLinkDescDataSubcellInfoLoopRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 5, Count);
}
bool TDPD::ServiceListEntryRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 3, Count);
}
bool TDPD::ApplicationInfoRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 3, Count);
}
bool TDPD::MACAddrPairRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 12, Count);
}
bool TDPD::TargetIPSourceSlashPairRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 10, Count);
}
bool TDPD::TargetIPv6SourceSlashPairRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 34, Count);
}
bool TDPD::NVODReferenceDataRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 6, Count);
}
bool TDPD::TeletextDescEntryRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 5, Count);
}
bool TDPD::VBITeletextEntryRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 5, Count);
}
bool TDPD::CASystemIdRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 2, Count);
}
bool TDPD::ContentDataRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 2, Count);
}
bool TDPD::ParentalRatingRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 4, Count);
}
bool TDPD::LocalTimeOffsetRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 13, Count);
}
bool TDPD::SubtitlingRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 8, Count);
}
bool TDPD::T2DeliverySystemDescriptorCellLoopSubcellInfoLoopRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 5, Count);
}
bool TDPD::T2DeliverySystemDescriptorFrequencyLoopCentreFrequencyRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return DividedRepeatCount(Value, 4, Count);
}

// A header in front of the entries: the PAT header after section_length and
// the CRC (9 bytes, 4 per program), IPv4 option words beyond the 5-word
// header, an address mask, or one flag or coding byte. cell_id is 16 bits
// wide but counted per byte: the data ends the repetition.

bool TDPD::PidMappingRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ReducedRepeatCount(Value, 9, 4, Count);
}
bool TDPD::OptOrPaddingRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ReducedRepeatCount(Value, 5, 1, Count);
}
bool TDPD::IPv6AddrRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ReducedRepeatCount(Value, 16, 16, Count);
}
bool TDPD::IPv4AddrRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ReducedRepeatCount(Value, 4, 4, Count);
}
bool TDPD::CountryCodeRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ReducedRepeatCount(Value, 1, 3, Count);
}
bool TDPD::FrequencyListDescDataCentreFrequencyRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ReducedRepeatCount(Value, 1, 4, Count);
}
bool TDPD::CellIdRepeatCount(int32_t Value, int32_t& Count) noexcept {
  return ReducedRepeatCount(Value, 1, 1, Count);
}
