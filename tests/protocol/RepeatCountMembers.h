// Every repeat-count converter with the constants of its rule: data for
// RepeatCountConvertersTest.cpp, one row per member, grouped by family.
#pragma once

#include <cstdint>

#include "protocol/ProtocolData.h"

namespace repeat_members {

using RepeatFn = bool (TDPD::*)(int32_t, int32_t&) noexcept;

// Shape of the kValue rows: a converter's name and its pointer to member, with no constant, since
// that family's rule needs none.
struct Member { const char* name; RepeatFn fn; };
// Shape of the kConstant rows. count is the family's constant for that converter: 255 in most
// rows, 4095 for DataUnitRepeatCount, and 100 for EsCaControlRepeatCount and
// CaDescriptorRepeatCount.
struct Constant { const char* name; RepeatFn fn; int32_t count; };
// Shape of the kDivided rows. entrySize is the only constant the rule takes, and it runs from 2 to
// 34 in the rows below.
struct Divided { const char* name; RepeatFn fn; int32_t entrySize; };
// headerUnits: what the count field covers in front of the first entry.
struct Reduced { const char* name; RepeatFn fn; int32_t headerUnits; int32_t entrySize; };

// Stringizes the member name and takes its pointer to member of TDPD from the same token, so a
// row's name and pointer cannot name different members. The macro is undefined at the end of the
// file so it does not reach code that includes this header.
#define M(n) #n, &TDPD::n

inline const Constant kConstant[] = {
    {M(VBIDataRepeatCount), 255},
    {M(ItemRepeatCount), 255},
    {M(CellListEntryRepeatCount), 255},
    {M(CellFrequencyLinkRepeatCount), 255},
    {M(CellDataEntryRepeatCount), 255},
    {M(CellInfoLoopRepeatCount), 255},
    {M(MultilingualNetworkNameDescDataLoopMultilingualNetworkNameRepeatCount), 255},
    {M(MultilingualComponentRepeatCount), 255},
    {M(MultilingualServiceNameDescDataLoopMultilingualNetworkNameRepeatCount), 255},
    {M(MultilingualBouquetNameRepeatCount), 255},
    {M(AnnouncementSupportEntryRepeatCount), 255},
    {M(PMTStreamInfoRepeatCount), 255},
    {M(TransportStreamDataRepeatCount), 255},
    {M(TableEntryRepeatCount), 255},
    {M(EITTableEntryRepeatCount), 255},
    {M(TSLoopEntryRepeatCount), 255},
    {M(ServiceInfoEntryRepeatCount), 255},
    {M(RSTInfosEntryRepeatCount), 255},
    {M(SITInfosEntryRepeatCount), 255},
    {M(PlatformNameLoopEntryRepeatCount), 255},
    {M(PlatformIdDataEntryRepeatCount), 255},
    {M(STKMRepeatCount), 255},
    {M(StructSTKMMgmDataSmartCardUnresolvedDataRepeatCount), 255},
    {M(EXTMBMSKeysUnresolvedDataRepeatCount), 255},
    {M(DataUnitRepeatCount), 4095},
    {M(SubtitlingSegmentRepeatCount), 255},
    {M(RegionDefinitionRepeatCount), 255},
    {M(ObjectDefinitionRepeatCount), 255},
    {M(CLUTEntryRepeatCount), 255},
    {M(EsCaControlRepeatCount), 100},
    {M(CaDescriptorRepeatCount), 100},
};

// The only family here whose rows carry no constant. There are seven converters, all typed as
// RepeatFn.
inline const Member kValue[] = {
    {M(DataServiceDataRepeatCount)},
    {M(ElementaryCellRepeatCount)},
    {M(StructAccessAccessDescriptorRepeatCount)},
    {M(StructAccessCriteriaAccessDescriptorRepeatCount)},
    {M(SequenceParameterSetRepeatCount)},
    {M(PictureParameterSetRepeatCount)},
    {M(SequenceParameterSetExtRepeatCount)},
};

// Each row is name, pointer, entrySize, in that order, because M fills the first two fields. The
// same entrySize may appear in several rows, as 5 does here.
inline const Divided kDivided[] = {
    {M(DescriptorDataRepeatCount), 4},
    {M(IPv4AddrPairRepeatCount), 5},
    {M(IPv6AddrPairRepeatCount), 17},
    {M(SubcellInfoRepeatCount), 8},
    {M(CellFrequencyLinkDescDataSubcellInfoLoopRepeatCount), 5},
    {M(ServiceListEntryRepeatCount), 3},
    {M(ApplicationInfoRepeatCount), 3},
    {M(MACAddrPairRepeatCount), 12},
    {M(TargetIPSourceSlashPairRepeatCount), 10},
    {M(TargetIPv6SourceSlashPairRepeatCount), 34},
    {M(NVODReferenceDataRepeatCount), 6},
    {M(TeletextDescEntryRepeatCount), 5},
    {M(VBITeletextEntryRepeatCount), 5},
    {M(CASystemIdRepeatCount), 2},
    {M(ContentDataRepeatCount), 2},
    {M(ParentalRatingRepeatCount), 4},
    {M(LocalTimeOffsetRepeatCount), 13},
    {M(SubtitlingRepeatCount), 8},
    {M(T2DeliverySystemDescriptorCellLoopSubcellInfoLoopRepeatCount), 5},
    {M(T2DeliverySystemDescriptorFrequencyLoopCentreFrequencyRepeatCount), 4},
};

// Reduced rows give headerUnits before entrySize. For example, PidMappingRepeatCount has 9 header
// units and 4 per entry, while CellIdRepeatCount has 1 of each.
inline const Reduced kReduced[] = {
    {M(PidMappingRepeatCount), 9, 4},
    {M(OptOrPaddingRepeatCount), 5, 1},
    {M(IPv6AddrRepeatCount), 16, 16},
    {M(IPv4AddrRepeatCount), 4, 4},
    {M(CountryCodeRepeatCount), 1, 3},
    {M(FrequencyListDescDataCentreFrequencyRepeatCount), 1, 4},
    {M(CellIdRepeatCount), 1, 1},
};

#undef M

}  // namespace repeat_members
