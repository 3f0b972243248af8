/*
 * Checks the TDPD members that turn a field's hex value text into display text, grouped by what
 * each member does with that text. Plain members show the unsigned decimal in parentheses.
 * Converting members reject empty, signed, prefixed, padded, non-hex or over-long values. Some
 * members echo or count the text without parsing it, others apply a scale, unit or fixed wording,
 * and the MIP time members write seconds with a pinned decimal separator. Each member is driven
 * through Call on a TDPD, and most tests compare StateOf before and after the call to show the
 * member left every state field alone. The last test runs the state-writing members in decode
 * order from a state set by Apply, then compares the whole StateOf text against a copy that got
 * only the expected assignments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProtocolData.h"
#include "support/InterpreterCall.h"
#include "support/PinnedSeparators.h"

namespace {

using namespace interpretertest;
using testsupport::PinnedSeparators;

// The integer state values by name, so that a case can set and expect them.
struct IntField {
  // The spelled field name, matched by Apply against Assign::field and printed by StateOf.
  const char* name;
  // Pointer to an int32_t member of TDPD, so one table drives setting, reading and seeding every
  // field by name.
  int32_t TDPD::*field;
};
// Builds an entry from one member name so the text and the pointer cannot drift apart; the macro
// is undefined right after the table so the short name stays local to it.
#define F(X) IntField{#X, &TDPD::X}
// Holds 21 fields. Seeded and StateOf walk them in this order, so a field added here joins every
// state check in this file.
const IntField kIntFields[] = {
    F(FSectionLength),      F(FOuiDataRemaining),     F(FTableId),
    F(FPmtEsLoopLength),    F(FSdtServiceLoopLength), F(FMpeDatagramLength),
    F(FMpeFecRsDataLength), F(FEitEventLoopLength),   F(FSitServiceLoopLength),
    F(FIntLoopRemaining),   F(FLinkageRemaining),     F(FAc3Remaining),
    F(FStreamContent),      F(FContentNibbleLevel1),  F(FFragmentOffset),
    F(FTimestampBits),      F(FPesHeaderRemaining),   F(FPesPacketLength),
    F(FPesHeaderDataLength), F(FTopFieldDataLength),  F(FBottomFieldDataLength),
};
#undef F

// One named assignment for Apply; the name must be spelled exactly as in kIntFields or Apply
// reports it.
struct Assign {
  const char* field;
  int32_t value;
};

// Sets the listed fields in list order, so a later entry for the same field wins. ASSERT_TRUE
// returns from Apply only, so the calling test still runs after an unknown name is reported.
void Apply(TDPD& p, const std::vector<Assign>& values) {
  for (const Assign& a : values) {
    bool found = false;
    // The search covers the whole table without stopping at the first match, so every entry with a
    // matching name is set.
    for (const IntField& f : kIntFields)
      if (std::string(f.name) == a.field) p.*(f.field) = a.value, found = true;
    ASSERT_TRUE(found) << a.field;
  }
}

// Every state value as text, one per line, so a mismatch names the field.
std::string StateOf(const TDPD& p) {
  // The lines follow the kIntFields order, then FPts and FDts, both FMagazinePacketAddress entries
  // and FProtocolText, so two states compare equal only when all of these match.
  std::string s;
  for (const IntField& f : kIntFields) s += std::string(f.name) + "=" + std::to_string(p.*(f.field)) + "\n";
  s += "FPts=" + std::to_string(p.FPts) + "\nFDts=" + std::to_string(p.FDts) + "\n";
  s += "FMagazinePacketAddress=" + std::to_string(p.FMagazinePacketAddress[0]) + "," +
       std::to_string(p.FMagazinePacketAddress[1]) + "\nFProtocolText=" + p.FProtocolText + "\n";
  return s;
}

// A state in which every value differs from its neighbours, so a member that
// writes the wrong value shows.
TDPD Seeded() {
  // Starts from a default TDPD, so FMagazinePacketAddress and FProtocolText keep their defaults
  // and only the integer fields and the two time stamps are seeded.
  TDPD p;
  int32_t v = 1000;
  // v += 7 yields the new value, so the first field gets 1007, the second 1014 and the 21st 1147.
  // No two fields share a value, so copying one field into another changes StateOf.
  for (const IntField& f : kIntFields) p.*(f.field) = v += 7;
  // Differ from every integer field and from each other, so a member that swaps or copies a time
  // stamp also shows.
  p.FPts = 123456789;
  p.FDts = 987654321;
  return p;
}

// The members that show "(" + v + ")" and nothing else.
const Member kPlainMembers[] = {
    M(TsStreamIdText), M(VerionNoText), M(PATInfosSectionNoText), M(PATInfosLastSectionNoText),
    M(NITInfosNetworkIdText), M(NITInfosVersionNoText), M(NITInfosSectionNoText),
    M(NITInfosLastSectionNoText), M(NetworkDescLenText), M(TsLoopLenText),
    M(LinkageDescDescriptorTagText), M(CellListDescDescriptorTagText),
    M(CellListDescDescriptorLenText), M(TerrestrialDeliverySystemDescDescriptorTagText),
    M(TerrestrialDeliverySystemDescDescriptorLenText), M(CellFrequencyLinkDescDescriptorTagText),
    M(CellFrequencyLinkDescDescriptorLenText), M(SubcellInfoLoopCellIdExtensionText),
    M(DataBroadcastIDDescDescriptorTagText), M(DataBroadcastIDDescDescriptorLenText),
    M(NetworkNameDescDescriptorTagText), M(NetworkNameDescDescriptorLenText),
    M(StreamIDDescDescriptorTagText), M(StreamIDDescDescriptorLenText),
    M(StreamIDDescComponentTagText), M(PlatformIdHashText), M(INTInfosVersionNoText),
    M(INTInfosSectionNoText), M(INTInfosLastSectionNoText), M(PlatformIdText), M(TSLoopTsIdText),
    M(TSLoopOriginalNetworkIdText), M(TsDescLengthText),
    M(IPMACPlatformProviderNameDescDescriptorTagText),
    M(IPMACPlatformProviderNameDescDescriptorLenText), M(IPMACPlatformNameDescDescriptorTagText),
    M(IPMACPlatformNameDescDescriptorLenText), M(TargetIPv6SlashDescDescriptorTagText),
    M(TargetIPv6SlashDescDescriptorLenText), M(TimeSliceAndFECIdDescDescriptorTagText),
    M(TimeSliceAndFECIdDescDescriptorLenText), M(IPMACStreamLocationDescDescriptorTagText),
    M(IPMACStreamLocationDescDescriptorLenText), M(SDTInfosVersionNoText), M(SDTInfosSectionNoText),
    M(SDTInfosLastSectionNoText), M(SDTInfosOriginalNetworkIdText), M(ServiceInfoServiceIdText),
    M(ServiceInfoRunningStatusText), M(ServiceInfoDescriptorsLoopLenText),
    M(ServiceDescDescriptorTagText), M(ServiceDescDescriptorLenText),
    M(DataBroadcastDescDescriptorTagText), M(DataBroadcastDescDescriptorLenText),
    M(UpdateDescDescriptorTagText), M(UpdateDescDescriptorLenText),
    M(SSULocationDescDescriptorTagText), M(SSULocationDescDescriptorLenText),
    M(ISPAccessModeDescDescriptorTagText), M(ISPAccessModeDescDescriptorLenText),
    M(ServiceListDescDescriptorTagText), M(ServiceListDescDescriptorLenText),
    M(UnknownDescDescriptorTagText), M(UnknownDescDescriptorLenText),
    M(ApplicationSignallingDescDescriptorTagText), M(ApplicationSignallingDescDescriptorLenText),
    M(ApplicationTypeText), M(AITVersionNoText), M(SerialNumberDescDescriptorTagText),
    M(SerialNumberDescDescriptorLenText), M(TargetMACAddressRangeDescDescriptorTagText),
    M(TargetMACAddressRangeDescDescriptorLenText), M(TargetIPSlashDescDescriptorTagText),
    M(TargetIPSlashDescDescriptorLenText), M(SatelliteDeliverySystemDescDescriptorTagText),
    M(SatelliteDeliverySystemDescDescriptorLenText), M(TelephoneDescDescriptorTagText),
    M(TelephoneDescDescriptorLenText), M(PrivateDataSpecifierDescDescriptorTagText),
    M(PrivateDataSpecifierDescDescriptorLenText), M(TargetSmartcardDescDescriptorTagText),
    M(TargetSmartcardDescDescriptorLenText), M(TargetMACAddressDescDescriptorTagText),
    M(TargetMACAddressDescDescriptorLenText), M(TargetIPAddressDescDescriptorTagText),
    M(TargetIPAddressDescDescriptorLenText), M(TargetIPv6AddressDescDescriptorTagText),
    M(TargetIPv6AddressDescDescriptorLenText), M(TargetIPSourceSlashDescDescriptorTagText),
    M(TargetIPSourceSlashDescDescriptorLenText), M(TargetIPv6SourceSlashDescDescriptorTagText),
    M(TargetIPv6SourceSlashDescDescriptorLenText), M(AC3DescDescriptorTagText),
    M(IPMACStreamLocationDescDataNetworkIdText),
    M(IPMACStreamLocationDescDataOriginalNetworkIdText), M(IPMACStreamLocationDescDataTsIdText),
    M(IPMACStreamLocationDescDataServiceIdText), M(IPMACStreamLocationDescDataComponentTagText),
    M(TimeSliceFECIdText), M(LinkageDescDataTsIdText), M(LinkageDescDataOriginalNetworkIdText),
    M(LinkageDescDataServiceIdText), M(ConnectionTypeText), M(CellListDescDataCellIdText),
    M(CellLatitudeText), M(CellLongitudeText), M(CellExtendOfLatitudeText),
    M(CellExtendOfLongitudeText), M(CellListDescDataSubcellInfoLoopLengthText),
    M(CellListSubcellInfoCellIdExtensionText), M(CellFrequencyLinkDescDataCellIdText),
    M(CellFrequencyLinkDescDataSubcellInfoLoopLengthText), M(ServicePoviderNameLenText),
    M(DataBroadcastDescDataSelectorLenText), M(DataBroadcastDescDataTextLenText),
    M(UserDefinedDescDescriptorTagText), M(UserDefinedDescDescriptorLenText),
    M(SuperCASystemIdText), M(StuffingDescDescriptorTagText), M(StuffingDescDescriptorLenText),
    M(CableDeliverySystemDescDescriptorTagText), M(CableDeliverySystemDescDescriptorLenText),
    M(VBIDataDescDescriptorTagText), M(VBIDataDescDescriptorLenText),
    M(DataServiceDescriptorLenText), M(LineOffsetText), M(VBITeletextDescDescriptorTagText),
    M(VBITeletextDescDescriptorLenText), M(BouquetNameDescDescriptorTagText),
    M(BouquetNameDescDescriptorLenText), M(CountryAvailabilityDescDescriptorTagText),
    M(CountryAvailabilityDescDescriptorLenText), M(NVODReferenceDescDescriptorTagText),
    M(NVODReferenceDescDescriptorLenText), M(NVODReferenceDescDataStructTransportStreamIdText),
    M(NVODReferenceDescDataStructOriginalNetworkIdText),
    M(NVODReferenceDescDataStructServiceIdText), M(TimeshiftedServiceDescDescriptorTagText),
    M(TimeshiftedServiceDescDescriptorLenText), M(TimeshiftedServiceDescReferenceServiceIdText),
    M(ShortEventDescDescriptorTagText), M(ShortEventDescDescriptorLenText), M(EventNameLenText),
    M(ShortEventDescDataTextLenText), M(TimeShiftedEventDescDescriptorTagText),
    M(TimeShiftedEventDescDescriptorLenText), M(TimeShiftedEventDescDataReferenceServiceIdText),
    M(ReferenceEventIdText), M(ExtendedEventDescriptorDescriptorTagText),
    M(ExtendedEventDescriptorDescriptorLenText), M(DescNoText), M(LastDescNoText),
    M(LengthOfItemsText), M(ExtendedEventDescriptorDataTextLenText), M(ItemDescLenText),
    M(ItemLenText), M(ComponentDescriptorDescriptorTagText),
    M(ComponentDescriptorDescriptorLenText), M(ComponentDescriptorDataComponentTagText),
    M(MosaicDescDescriptorTagText), M(MosaicDescDescriptorLenText), M(ElementaryCellIdText),
    M(CellLinkageInfo1BouquetIdText), M(CellLinkageInfo23OriginalNetworkIdText),
    M(CellLinkageInfo23TransportStreamIdText), M(CellLinkageInfo23ServiceIdText),
    M(CellLinkageInfo4OriginalNetworkIdText), M(CellLinkageInfo4TransportStreamIdText),
    M(CellLinkageInfo4ServiceIdText), M(CellLinkageInfo4EventIdText), M(CAIdDescDescriptorTagText),
    M(CAIdDescDescriptorLenText), M(CASystemIdText), M(ContentDescDescriptorTagText),
    M(ContentDescDescriptorLenText), M(ContentDataUserNibble1Text), M(ContentDataUserNibble2Text),
    M(ParentalRatingDescDescriptorTagText), M(ParentalRatingDescDescriptorLenText),
    M(LocalTimeOffsetDescDescriptorTagText), M(LocalTimeOffsetDescDescriptorLenText),
    M(SubtitlingDescDescriptorTagText), M(SubtitlingDescDescriptorLenText), M(SubtitlingTypeText),
    M(CompositionPageIdText), M(AncillaryPageIdText),
    M(MultilingualNetworkNameDescDescriptorTagText),
    M(MultilingualNetworkNameDescDescriptorLenText), M(NetworkNameLenText),
    M(MultilingualComponentDescDescriptorTagText), M(MultilingualComponentDescDescriptorLenText),
    M(MultilingualComponentDescComponentTagText), M(TextDescriptionLenText),
    M(MultilingualServiceNameDescDescriptorTagText),
    M(MultilingualServiceNameDescDescriptorLenText), M(ServiceProviderNameLenText),
    M(ServiceNameLenText), M(MultilingualBouquetNameDescDescriptorTagText),
    M(MultilingualBouquetNameDescDescriptorLenText), M(BouquetNameLenText),
    M(ServiceMoveDescDescriptorTagText), M(ServiceMoveDescDescriptorLenText),
    M(NewOriginalNetworkIdText), M(NewTransportStreamIdText), M(NewServiceIdText),
    M(ShortSmoothingBufferDescDescriptorTagText), M(ShortSmoothingBufferDescDescriptorLenText),
    M(FrequencyListDescDescriptorTagText), M(FrequencyListDescDescriptorLenText),
    M(FrequencyListDescDataCentreFrequencyText), M(PartialTransportStreamDescDescriptorTagText),
    M(PartialTransportStreamDescDescriptorLenText), M(TransportStreamDescDescriptorTagText),
    M(TransportStreamDescDescriptorLenText), M(DSNGDescDescriptorTagText),
    M(DSNGDescDescriptorLenText), M(PDCDescDescriptorTagText), M(PDCDescDescriptorLenText),
    M(AncillaryDataDescDescriptorTagText), M(AncillaryDataDescDescriptorLenText),
    M(AnnouncementSupportDescDescriptorTagText), M(AnnouncementSupportDescDescriptorLenText),
    M(ReferenceTypeDataOriginalNetworkIdText), M(ReferenceTypeDataTransportStreamIdText),
    M(ReferenceTypeDataServiceIdText), M(ReferenceTypeDataComponentTagText),
    M(AdaptationFieldDataDescDescriptorTagText), M(AdaptationFieldDataDescDescriptorLenText),
    M(ServiceIdentifierDescDescriptorTagText), M(ServiceIdentifierDescDescriptorLenText),
    M(ServiceAvailabilityDescDescriptorTagText), M(ServiceAvailabilityDescDescriptorLenText),
    M(ServiceAvailabilityDescDataCellIdText), M(DefaultAuthorityDescDescriptorTagText),
    M(DefaultAuthorityDescDescriptorLenText), M(RelatedContentDescDescriptorTagText),
    M(RelatedContentDescDescriptorLenText), M(TVAIDDescDescriptorTagText),
    M(TVAIDDescDescriptorLenText), M(ContentIDDescDescriptorTagText),
    M(ContentIDDescDescriptorLenText), M(ECMRepetitionRateDescDescriptorTagText),
    M(ECMRepetitionRateDescDescriptorLenText), M(ECMRepetitionRateDescDataCASystemIDText),
    M(ECMRepetitionRateText), M(BATInfosBouquetIdText), M(BATInfosVersionNumberText),
    M(BouquetDescriptorsLenText), M(TransportStreamLoopLenText), M(TransportDescriptorsLenText),
    M(EITInfosVersionNumberText), M(EITInfosSectionNumberText), M(EITInfosTransportStreamIdText),
    M(EITInfosOriginalNetworkIdText), M(SegmentLastSectionNumberText), M(LastTableIdText),
    M(EITTableDataEventIdText), M(DescriptorLoopLenText), M(TOTInfosDescriptorsLoopLenText),
    M(RSTInfosDataTransportStreamIdText), M(RSTInfosDataOriginalNetworkIdText),
    M(RSTInfosDataServiceIdText), M(RSTInfosDataEventIdText), M(SITInfosVersionNumberText),
    M(SITInfosSectionNumberText), M(LastSectionNumberText), M(SITInfosDataServiceIdText),
    M(ServiceLoopLengthText), M(TSDTInfosTsIdText), M(PlatformIdDataLenText),
    M(PlatformNameLoopLenText), M(EXTBCASTSTKMLengthText), M(EXTMBMSLengthText), M(EncrDataLenText),
    M(KeyIDLengthText), M(CADescriptorDataDescriptorTagText), M(DescriptorLengthText),
    M(CADescriptorDataCAPIDText), M(StreamIDText), M(DisplayWidthText), M(DisplayHeightText),
    M(HorzPosMinText), M(HorzPosMaxText), M(VertPosMinText), M(VertPosMaxText),
    M(MpegCADescriptorDataCAPIDText), M(ProgramNumberText), M(CAPMTProgramInfoLengthText),
    M(ElementaryPIDText), M(EsInfoLengthText),
};

// Crosses every plain member with every case, so each member is tested both below and above
// 7FFFFFFF.
TEST(NumericInterpreters, PlainMembersShowUnsignedDecimalAndKeepNoState) {
  struct Case {
    const char* value;
    const char* text;
  };
  // Values past 7FFFFFFF show that the text is the unsigned reading of up to 32 bits: 80000000
  // gives 2147483648, not -2147483648.
  const Case cases[] = {
      {"00", "(0)"},
      {"000D", "(13)"},
      {"0000000001", "(1)"},  // leading zeros do not count towards the 8 digits
      {"ffff", "(65535)"},
      {"7FFFFFFF", "(2147483647)"},
      {"80000000", "(2147483648)"},  // never negative, also for the 32-bit fields
      {"FFFFFFFF", "(4294967295)"},
  };
  for (const Member& m : kPlainMembers) {
    for (const Case& c : cases) {
      // A fresh Seeded state for each pair, so one member's writes cannot carry into the next
      // check.
      TDPD p = Seeded();
      const std::string before = StateOf(p);
      // The member name and value go into the message because one loop covers every pair.
      EXPECT_EQ(Call(p, m.fn, c.value), c.text) << m.name << " " << c.value;
      // An equal state means the plain member stored nothing, not even its own value.
      EXPECT_EQ(StateOf(p), before) << m.name << " " << c.value;
    }
  }
}

// Every member that reads its value as a number, plain ones aside.
const Member kConvertingMembers[] = {
    M(SectionLengthText), M(LinkageDescDescriptorLenText), M(PlatformDescLoopLengthText),
    M(TargetDescLoopLenText), M(OperationalDescLoopLenText), M(SDTInfosTsIdText), M(PaddingColumnsText),
    M(AC3DescDescriptorLenText), M(LinkageType08DataNetworkIdText), M(InitialServiceIdText), M(BsidText),
    M(MainIdText), M(AsvcText), M(StreamContentText), M(EITInfosServiceIdText),
    M(TransmissionLoopLengthText), M(PesHeaderLengthText),
    M(IPv6DatagramDataPayloadLenText), M(UDPHeaderPayloadLenText), M(PeakRateText),
    M(MinimumSmoothingRateText), M(MaximumSmoothingBufferText),
    M(ProgramInfoLengthText), M(PmtEsInfoLengthText), M(IPv4HeaderLengthText), M(SrcPortText),
    M(DstPortText), M(OuiDataLengthText), M(SelectorLengthText), M(DeltaTText), M(MaxBurstDurationText),
    M(HorizontalCellsText), M(VerticalCellsText), M(CountryRegionIdText), M(FragmentOffsetText),
    M(MipSyncTimeStampText), M(MipMaxDelayText), M(PesPacketLengthText), M(TopFieldDataLengthText),
    M(BottomFieldDataLengthText),
};

// Each value below must make every converting member answer kFailed and leave the seeded state as
// it was, so a failed read leaves nothing half-stored.
TEST(NumericInterpreters, UnconvertibleValuesFailWithoutTextOrStateChange) {
  const char* const values[] = {
      "",           // a field cut to 0 bits
      "G0",         // not a hex digit
      "0x10",       // no prefix either
      " 1",         // nor a blank
      "-1",         // nor a sign
      "123456789",  // a ninth significant digit
      "100000000",
  };
  // Every pair runs on its own Seeded state, so a member that wrote a field before failing would
  // show in the state check.
  for (const Member& m : kConvertingMembers) {
    for (const char* value : values) {
      TDPD p = Seeded();
      const std::string before = StateOf(p);
      EXPECT_EQ(Call(p, m.fn, value), kFailed) << m.name << " '" << value << "'";
      EXPECT_EQ(StateOf(p), before) << m.name << " '" << value << "'";
    }
  }
  // The plain members are not in kConvertingMembers, so TsStreamIdText stands in for them here: it
  // must reject an empty value and a non-hex character after eight digits.
  TDPD p;
  EXPECT_EQ(Call(p, &TDPD::TsStreamIdText, ""), kFailed);
  EXPECT_EQ(Call(p, &TDPD::TsStreamIdText, "12345678Z"), kFailed);
}

// The members that show their value without reading it as a number.
TEST(NumericInterpreters, MembersWithoutConversionAcceptAnyValueText) {
  struct Case {
    Member member;
    const char* value;
    const char* text;
  };
  // PayloadText counts whole bytes as half the text length rounded down, so five characters give
  // 2. IPv4SlashMaskText and AddressText hand the text back unchanged. The three marker members
  // show a fixed text whatever the value, even an empty or non-hex one.
  const Case cases[] = {
      {M(PayloadText), "", "(0 bytes)"},
      {M(PayloadText), "0102", "(2 bytes)"},
      {M(PayloadText), "01020", "(2 bytes)"},  // a half byte does not count
      {M(PayloadText), "0102030405060708090A", "(10 bytes)"},
      {M(IPv4SlashMaskText), "18", "18"},
      {M(IPv4SlashMaskText), "", ""},
      {M(AddressText), "00A3", "00A3"},
      {M(AddressText), "not hex", "not hex"},
      {M(PesHeaderMarkerText), "02", "[must be 02]"},
      {M(PesHeaderMarkerText), "", "[must be 02]"},
      {M(PtsMarkerText), "0F", "Must be 03"},
      {M(DtsMarkerText), "ZZ", "Must be 01"},
  };
  for (const Case& c : cases) {
    TDPD p = Seeded();
    const std::string before = StateOf(p);
    EXPECT_EQ(Call(p, c.member.fn, c.value), c.text) << c.member.name << " '" << c.value << "'";
    // None of these members keeps state either, though some never read the value as a number.
    EXPECT_EQ(StateOf(p), before) << c.member.name;
  }
}

// Cell counts are v + 1 (7 gives 8). CountryRegionIdText names 0 as no extension, shows 1 to 60 as
// a time zone and anything from 61 (0x3D) as reserved. A PES packet length of 0 reads as not
// specified.
TEST(NumericInterpreters, UnitsScalesAndFixedTexts) {
  // Scales traced from the cases: PeakRateText and MinimumSmoothingRateText multiply by 400
  // (0x3FFFFF is 4194303, giving 1677721200, and 0x9C4 is 2500, giving 1000000).
  // IPv4HeaderLengthText multiplies by 4, and DeltaTText by 10 ms with 0 as no more bursts.
  // MaxBurstDurationText is (v + 1) x 20 ms, so FF gives 256 x 20 = 5120.
  const TextCase cases[] = {
      {M(IPv6DatagramDataPayloadLenText), "05DC", "(1500 bytes)"},
      {M(UDPHeaderPayloadLenText), "0000", "(0 bytes)"},
      {M(PeakRateText), "000001", "(400 bit/s)"},
      {M(PeakRateText), "3FFFFF", "(1677721200 bit/s)"},
      {M(PeakRateText), "FFFFFFFF", "(1717986918000 bit/s)"},  // not wrapped to 32 bits
      {M(MinimumSmoothingRateText), "0009C4", "(1000000 bit/s)"},
      {M(MaximumSmoothingBufferText), "000100", "(256 byte)"},
      {M(IPv4HeaderLengthText), "5", "20 Byte"},
      {M(IPv4HeaderLengthText), "F", "60 Byte"},
      {M(SrcPortText), "0050", "80"},
      {M(DstPortText), "FFFF", "65535"},
      {M(DeltaTText), "000", "no more bursts"},
      {M(DeltaTText), "00C", "120 ms"},
      {M(DeltaTText), "FFF", "40950 ms"},
      {M(MaxBurstDurationText), "00", "20 ms"},
      {M(MaxBurstDurationText), "FF", "5120 ms"},
      {M(MaxBurstDurationText), "FFFFFFFF", "85899345920 ms"},
      {M(HorizontalCellsText), "0", "1 cell(s)"},
      {M(HorizontalCellsText), "7", "8 cell(s)"},
      {M(VerticalCellsText), "3", "4 cell(s)"},
      {M(VerticalCellsText), "FFFFFFFF", "4294967296 cell(s)"},
      {M(CountryRegionIdText), "00", "no time zone extension used"},
      {M(CountryRegionIdText), "01", "time zone 1"},
      {M(CountryRegionIdText), "3C", "time zone 60"},
      {M(CountryRegionIdText), "3D", "reserved"},
      {M(CountryRegionIdText), "3F", "reserved"},
      {M(CountryRegionIdText), "FFFFFFFF", "reserved"},
      {M(PesPacketLengthText), "00B8", "(184)"},
      {M(PesPacketLengthText), "0000", "not specified"},
  };
  ExpectTexts(cases);
}

// Both MIP time members read the value as a count of 100 ns units and show seconds, so 10000000
// units make 1 s.
TEST(NumericInterpreters, MipTimesInSecondsWithTheUserDecimalSeparator) {
  struct Case {
    const char* decimal;
    const char* value;
    const char* text;
  };
  // Values of 1000 units or more are written in fixed notation and smaller ones in exponent form
  // with the pinned separator, so 999 gives 9,99E-5. Trailing zeros are dropped in both forms, and
  // up to seven decimals appear, as 1234567 gives 0,1234567.
  const Case cases[] = {
      {",", "000000", "(0 s)"},
      {",", "4C4B40", "(0,5 s)"},         // 5000000 x 100 ns
      {",", "0003E8", "(0,0001 s)"},      // 1000: the smallest value in fixed notation
      {",", "0003E7", "(9,99E-5 s)"},     // 999
      {",", "000001", "(1E-7 s)"},
      {",", "0000FA", "(2,5E-5 s)"},      // 250
      {",", "000064", "(1E-5 s)"},        // 100: trailing zeros go
      {",", "12D687", "(0,1234567 s)"},   // 1234567
      {",", "989680", "(1 s)"},           // 10000000
      {",", "FFFFFF", "(1,6777215 s)"},   // the largest 24-bit value
      {",", "FFFFFFFF", "(429,4967295 s)"},
      {".", "4C4B40", "(0.5 s)"},
      {".", "0000FA", "(2.5E-5 s)"},
  };
  for (const Case& c : cases) {
    // Pins the decimal separator for this case's scope. The second argument is always whichever of
    // ',' and '.' is left, so the two never coincide.
    PinnedSeparators pinned(c.decimal, c.decimal[0] == ',' ? "." : ",");
    TDPD p;
    // Both members get the same value and must give the same text, so they share one formatting
    // rule.
    EXPECT_EQ(Call(p, &TDPD::MipSyncTimeStampText, c.value), c.text) << c.value;
    EXPECT_EQ(Call(p, &TDPD::MipMaxDelayText, c.value), c.text) << c.value;
  }
}

// Members that keep a value for later fields, run in decode order.
TEST(NumericInterpreters, StateWritersInDecodeOrder) {
  // One member call with its value text and its expected display text; an empty expected text
  // means the member must return "".
  struct Step {
    Member member;
    const char* value;
    const char* text;
  };
  // The fields run in order: before seeds the state, the steps run on that one TDPD, and after
  // lists every field the steps must change.
  struct Case {
    const char* name;
    // Applied to the state before the steps and so carried into the expected copy too; a field set
    // here needs repeating in after only when a step changes it.
    std::vector<Assign> before;
    // The steps share one TDPD, so each sees what earlier steps stored. OuiDataLengthText sets
    // 0x20 = 32, and each SelectorLengthText takes 3 OUI bytes, 1 length byte and its value,
    // leaving 32 - 14 - 4 = 14. PesHeaderLengthText sets 10, and PTS and DTS take 5 each, leaving
    // 0.
    std::vector<Step> steps;
    // Fields are int32_t, so a value text of FFFFFFFF is expected as -1, and subtractions wrap:
    // INT32_MIN less 5 for an empty PMT entry gives INT32_MAX - 4. PlatformDescLoopLengthText with
    // FFFFFFFF on a section length of 0 gives 0 - 15 - (-1) = -14.
    std::vector<Assign> after;  // every other state value stays
  };
  // ProgramInfoLengthText sets FPmtEsLoopLength to FSectionLength - 13 - its value (100 - 13 - 6 =
  // 81), and each PmtEsInfoLengthText takes 5 plus its value off FSectionLength (100 - 15 - 5 =
  // 80). PlatformDescLoopLengthText sets FIntLoopRemaining to FSectionLength - 15 - its value
  // (79), and the target and operational loops then take 2 plus their value each (79 - 12 - 5 =
  // 62). The SDT, MPE-FEC and EIT loops are FSectionLength less 12, 13 and 15, and the SIT loop is
  // 100 - 11 - 10 = 79.
  const Case cases[] = {
      {"section length",
       {},
       {{M(SectionLengthText), "000D", "(13)"}},
       {{"FSectionLength", 13}}},
      {"section length of 32 bits",
       {},
       {{M(SectionLengthText), "FFFFFFFF", "(4294967295)"}},
       {{"FSectionLength", -1}}},
      {"PMT: elementary-stream loop, then each entry lowers the section length",
       {{"FSectionLength", 100}},
       {{M(ProgramInfoLengthText), "0006", ""},
        {M(PmtEsInfoLengthText), "000A", ""},
        {M(PmtEsInfoLengthText), "0000", ""}},
       {{"FSectionLength", 80}, {"FPmtEsLoopLength", 81}}},
      {"next PMT section starts afresh",
       {{"FSectionLength", 3}, {"FPmtEsLoopLength", -40}},
       {{M(SectionLengthText), "0017", "(23)"}, {M(ProgramInfoLengthText), "0000", ""}},
       {{"FSectionLength", 23}, {"FPmtEsLoopLength", 10}}},
      {"INT: platform loop, then target and operational loops",
       {{"FSectionLength", 100}},
       {{M(PlatformDescLoopLengthText), "0006", "(6)"},
        {M(TargetDescLoopLenText), "000A", "(10)"},
        {M(OperationalDescLoopLenText), "0003", "(3)"}},
       {{"FIntLoopRemaining", 62}}},
      {"SDT, MPE-FEC and EIT derive their loops from the section length alone",
       {{"FSectionLength", 100}},
       {{M(SDTInfosTsIdText), "FFFF", "(65535)"},
        {M(PaddingColumnsText), "00", "(0)"},
        {M(EITInfosServiceIdText), "1234", "(4660)"}},
       {{"FSdtServiceLoopLength", 88}, {"FMpeFecRsDataLength", 87}, {"FEitEventLoopLength", 85}}},
      {"a loop length below zero is kept as it is",
       {{"FSectionLength", 10}},
       {{M(SDTInfosTsIdText), "0001", "(1)"}},
       {{"FSdtServiceLoopLength", -2}}},
      {"SIT service loop",
       {{"FSectionLength", 100}},
       {{M(TransmissionLoopLengthText), "000A", "(10)"}},
       {{"FSitServiceLoopLength", 79}}},
      {"linkage type 8 takes its fixed bytes, network_id and initial_service_id",
       {},
       {{M(LinkageDescDescriptorLenText), "14", "(20)"},
        {M(LinkageType08DataText), "00", ""},
        {M(LinkageType08DataNetworkIdText), "0001", "(1)"},
        {M(InitialServiceIdText), "0002", "(2)"}},
       {{"FLinkageRemaining", 8}}},
      {"opening the linkage type 8 body ignores its value text",
       {{"FLinkageRemaining", 8}},
       {{M(LinkageType08DataText), "", ""}, {M(LinkageType08DataText), "XYZ", ""}},
       {{"FLinkageRemaining", -8}}},
      {"AC-3: one byte for each optional field",
       {},
       {{M(AC3DescDescriptorLenText), "05", "(5)"},
        {M(BsidText), "08", "(8)"},
        {M(MainIdText), "00", "(0)"},
        {M(AsvcText), "FF", "(255)"}},
       {{"FAc3Remaining", 2}}},
      {"stream content and fragment offset",
       {},
       {{M(StreamContentText), "2", "(2)"}, {M(FragmentOffsetText), "1FFF", ""}},
       {{"FStreamContent", 2}, {"FFragmentOffset", 8191}}},
      {"OUI data: each selector takes its OUI, its length byte and its bytes",
       {},
       {{M(OuiDataLengthText), "20", ""}, {M(SelectorLengthText), "0A", "0A"}, {M(SelectorLengthText), "00", "00"}},
       {{"FOuiDataRemaining", 14}}},
      {"PES header: PTS and DTS take 5 bytes each, whatever their value text",
       {},
       {{M(PesHeaderLengthText), "0A", "(10)"},
        {M(PresentationTimeStampText), "00", ""},
        {M(DecodingTimeStampText), "", ""}},
       {{"FPesHeaderRemaining", 0}, {"FPesHeaderDataLength", 10}}},
      {"a PES packet length of 0 keeps the previous length",
       {},
       {{M(PesPacketLengthText), "00B8", "(184)"}, {M(PesPacketLengthText), "0000", "not specified"}},
       {{"FPesPacketLength", 184}}},
      {"subtitle object field lengths",
       {},
       {{M(TopFieldDataLengthText), "0102", ""}, {M(BottomFieldDataLengthText), "0000", ""}},
       {{"FTopFieldDataLength", 258}, {"FBottomFieldDataLength", 0}}},
      {"subtractions wrap like 32-bit integers",
       {{"FSectionLength", INT32_MIN}, {"FIntLoopRemaining", INT32_MIN}, {"FPesHeaderRemaining", INT32_MIN + 4}},
       {{M(PmtEsInfoLengthText), "0000", ""},
        {M(TargetDescLoopLenText), "00", "(0)"},
        {M(PresentationTimeStampText), "00", ""}},
       {{"FSectionLength", INT32_MAX - 4}, {"FIntLoopRemaining", INT32_MAX - 1},
        {"FPesHeaderRemaining", INT32_MAX}}},
      {"a 32-bit value in a derived length",
       {{"FSectionLength", 0}},
       {{M(PlatformDescLoopLengthText), "FFFFFFFF", "(4294967295)"}},
       {{"FIntLoopRemaining", -14}}},
  };
  // Each case starts from a default TDPD rather than Seeded, so fields the case does not touch
  // hold the same defaults in p and in expected.
  for (const Case& c : cases) {
    TDPD p;
    Apply(p, c.before);
    // expected is copied after before has been applied, then gets only the after values, so any
    // field a step writes beyond the listed ones makes the StateOf texts differ.
    TDPD expected = p;
    Apply(expected, c.after);
    // Texts are checked after each step but the state only once at the end, so a stored value in
    // between shows only through what later steps derive from it.
    for (const Step& s : c.steps)
      EXPECT_EQ(Call(p, s.member.fn, s.value), s.text) << c.name << ": " << s.member.name << " " << s.value;
    EXPECT_EQ(StateOf(p), StateOf(expected)) << c.name;
  }
}

}  // namespace
