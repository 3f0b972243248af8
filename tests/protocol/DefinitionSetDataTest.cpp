// Definition set 1 as data: the published figures of the set, the records
// that the builder derives, and how every field callback of TDPD is bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "protocol/ProtocolData.h"
#include "protocol/definitions/BuildDaDef.h"

namespace {

// Fixture shared by the TEST_F cases below. One build of the definition set feeds every test in
// the suite, so a test that changed Def or Protocol would change what later tests see.
class DefinitionSetData : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The result is stored in Built rather than
  // asserted here, and only HeaderOfSetOne asserts it. The builder gets Protocol's address, so
  // every callback it binds should point at this static object.
  static void SetUpTestSuite() {
    Built = BuildDaDef(&Protocol, &Def);
  }
  // static inline gives a single instance for the whole program, so all tests read the same TDPD,
  // TDaDef and flag.
  static inline TDPD Protocol;
  static inline TDaDef Def;
  static inline bool Built = false;

  // at() throws std::out_of_range for an index past the table. The dereference assumes the entry
  // is non-null, which PublishedFigures checks.
  static const TFieldDef& Field(size_t Index) { return *Def.FieldDefs.at(Index); }
  // Linear scan by FieldId that returns the first match, or nullptr when no field has that id;
  // null entries are skipped.
  static const TFieldDef* FieldById(int32_t Id) {
    for (const auto& f : Def.FieldDefs)
      if (f && f->FieldId == Id) return f.get();
    return nullptr;
  }
  // The same lookup over the structure table by Id. A nullptr result means no structure has that
  // id, which StructureTable uses to confirm the gaps.
  static const TStructDef* StructById(int32_t Id) {
    for (const auto& s : Def.StructDefs)
      if (s && s->Id == Id) return s.get();
    return nullptr;
  }
  // Counts the field records that satisfy Pred. Null entries are filtered out first, so the
  // predicate never receives a null record.
  static size_t Count(const std::function<bool(const TFieldDef&)>& Pred) {
    return static_cast<size_t>(
        std::count_if(Def.FieldDefs.begin(), Def.FieldDefs.end(), [&](const auto& f) { return f && Pred(*f); }));
  }
};

// How often each method is bound; member pointers have no order, so a list.
template <typename M>
struct TTally {
  // Each method pointer is paired with how many times Add has seen it.
  std::vector<std::pair<M, int>> Entries;
  // Member pointers support only equality, so the search is linear. An unseen method starts at
  // count 1, which makes tallying n methods quadratic.
  void Add(M Method) {
    for (auto& e : Entries)
      if (e.first == Method) {
        ++e.second;
        return;
      }
    Entries.emplace_back(Method, 1);
  }
  // True once Add has seen Method at least once; the count is ignored.
  bool Has(M Method) const {
    for (const auto& e : Entries)
      if (e.first == Method) return true;
    return false;
  }
};

// Gives the expected text form of an id: 0 yields an empty string and any other id its decimal
// form, e.g. 256 gives "256".
std::string Text(int32_t Id) { return Id == 0 ? std::string() : std::to_string(Id); }
// Only "Y" counts as set; "N", an empty string or any other value reads as off.
bool On(const std::string& Flag) { return Flag == "Y"; }

// The repeat-count converters share their signature with the length
// converters, so only their names tell the two slots apart.
const TFieldRepeatCountEvent RepeatCountConverters[] = {
    &TDPD::AnnouncementSupportEntryRepeatCount,
    &TDPD::ApplicationInfoRepeatCount,
    &TDPD::CASystemIdRepeatCount,
    &TDPD::CLUTEntryRepeatCount,
    &TDPD::CaDescriptorRepeatCount,
    &TDPD::CellDataEntryRepeatCount,
    &TDPD::CellFrequencyLinkDescDataSubcellInfoLoopRepeatCount,
    &TDPD::CellFrequencyLinkRepeatCount,
    &TDPD::CellIdRepeatCount,
    &TDPD::CellInfoLoopRepeatCount,
    &TDPD::CellListEntryRepeatCount,
    &TDPD::ContentDataRepeatCount,
    &TDPD::CountryCodeRepeatCount,
    &TDPD::DataServiceDataRepeatCount,
    &TDPD::DataUnitRepeatCount,
    &TDPD::DescriptorDataRepeatCount,
    &TDPD::EITTableEntryRepeatCount,
    &TDPD::EXTMBMSKeysUnresolvedDataRepeatCount,
    &TDPD::ElementaryCellRepeatCount,
    &TDPD::EsCaControlRepeatCount,
    &TDPD::FrequencyListDescDataCentreFrequencyRepeatCount,
    &TDPD::IPv4AddrPairRepeatCount,
    &TDPD::IPv4AddrRepeatCount,
    &TDPD::IPv6AddrPairRepeatCount,
    &TDPD::IPv6AddrRepeatCount,
    &TDPD::ItemRepeatCount,
    &TDPD::LocalTimeOffsetRepeatCount,
    &TDPD::MACAddrPairRepeatCount,
    &TDPD::MultilingualBouquetNameRepeatCount,
    &TDPD::MultilingualComponentRepeatCount,
    &TDPD::MultilingualNetworkNameDescDataLoopMultilingualNetworkNameRepeatCount,
    &TDPD::MultilingualServiceNameDescDataLoopMultilingualNetworkNameRepeatCount,
    &TDPD::NVODReferenceDataRepeatCount,
    &TDPD::ObjectDefinitionRepeatCount,
    &TDPD::OptOrPaddingRepeatCount,
    &TDPD::PMTStreamInfoRepeatCount,
    &TDPD::ParentalRatingRepeatCount,
    &TDPD::PictureParameterSetRepeatCount,
    &TDPD::PidMappingRepeatCount,
    &TDPD::PlatformIdDataEntryRepeatCount,
    &TDPD::PlatformNameLoopEntryRepeatCount,
    &TDPD::RSTInfosEntryRepeatCount,
    &TDPD::RegionDefinitionRepeatCount,
    &TDPD::SITInfosEntryRepeatCount,
    &TDPD::STKMRepeatCount,
    &TDPD::SequenceParameterSetExtRepeatCount,
    &TDPD::SequenceParameterSetRepeatCount,
    &TDPD::ServiceInfoEntryRepeatCount,
    &TDPD::ServiceListEntryRepeatCount,
    &TDPD::StructAccessAccessDescriptorRepeatCount,
    &TDPD::StructAccessCriteriaAccessDescriptorRepeatCount,
    &TDPD::StructSTKMMgmDataSmartCardUnresolvedDataRepeatCount,
    &TDPD::SubcellInfoRepeatCount,
    &TDPD::SubtitlingRepeatCount,
    &TDPD::SubtitlingSegmentRepeatCount,
    &TDPD::T2DeliverySystemDescriptorCellLoopSubcellInfoLoopRepeatCount,
    &TDPD::T2DeliverySystemDescriptorFrequencyLoopCentreFrequencyRepeatCount,
    &TDPD::TSLoopEntryRepeatCount,
    &TDPD::TableEntryRepeatCount,
    &TDPD::TargetIPSourceSlashPairRepeatCount,
    &TDPD::TargetIPv6SourceSlashPairRepeatCount,
    &TDPD::TeletextDescEntryRepeatCount,
    &TDPD::TransportStreamDataRepeatCount,
    &TDPD::VBIDataRepeatCount,
    &TDPD::VBITeletextEntryRepeatCount,
};

// Checks the set's own record, and that each of its three set-level events targets the fixture's
// Protocol with the expected TDPD member.
TEST_F(DefinitionSetData, HeaderOfSetOne) {
  // ASSERT ends this test if the build failed; the other tests do not check Built.
  ASSERT_TRUE(Built);
  EXPECT_EQ(Def.Id, 1);
  EXPECT_EQ(Def.IdText, "1");
  EXPECT_DOUBLE_EQ(Def.LastUsed, 50000.0);
  EXPECT_EQ(Def.OnGetProtocolText.Obj, &Protocol);
  EXPECT_EQ(Def.OnGetProtocolText.Method, &TDPD::GetProtocolText);
  EXPECT_EQ(Def.OnSelected.Obj, &Protocol);
  EXPECT_EQ(Def.OnSelected.Method, &TDPD::DefinitionsSelected);
  EXPECT_EQ(Def.OnAccept.Obj, &Protocol);
  EXPECT_EQ(Def.OnAccept.Method, &TDPD::DefinitionsAccepted);
}

TEST_F(DefinitionSetData, StructureTable) {
  // There are 359 structures although ids run from 1 to 373: 373 - 359 = 14 ids are absent,
  // exactly the fourteen listed below.
  ASSERT_EQ(Def.StructDefs.size(), 359u);
  // Strictly ascending ids also rule out duplicate structure ids.
  for (size_t k = 0; k < Def.StructDefs.size(); ++k) {
    const TStructDef& s = *Def.StructDefs[k];
    if (k > 0) {
      EXPECT_LT(Def.StructDefs[k - 1]->Id, s.Id) << "ascending ids at entry " << k;
    }
    EXPECT_EQ(s.IdText, std::to_string(s.Id));
    EXPECT_EQ(s.BitOrder, "B");
    EXPECT_FALSE(s.Name.empty());
    EXPECT_LE(s.Name.size(), 46u) << s.Name;
  }
  EXPECT_EQ(Def.StructDefs.front()->Id, 1);
  EXPECT_EQ(Def.StructDefs.back()->Id, 373);
  // Ids 1 to 15 occupy indexes 0 to 14, and id 16 is one of the gaps, so index 15 holds id 17.
  EXPECT_EQ(Def.StructDefs[15]->Id, 17);
  EXPECT_EQ(Def.StructDefs[15]->Name, "Platform_Name");
  for (int32_t missing : {16, 21, 22, 23, 25, 32, 49, 51, 53, 59, 97, 222, 241, 278})
    EXPECT_EQ(StructById(missing), nullptr) << missing;

  // Every Kind must be "M" or "R". The "M" ids are gathered and compared as an exact set of six,
  // so an extra or a missing one fails.
  std::set<int32_t> roots;
  for (const auto& s : Def.StructDefs) {
    EXPECT_TRUE(s->Kind == "M" || s->Kind == "R") << s->Id;
    if (s->Kind == "M") roots.insert(s->Id);
  }
  EXPECT_EQ(roots, (std::set<int32_t>{2, 249, 262, 318, 324, 352}));
  // Names stand exactly as written.
  EXPECT_EQ(StructById(2)->Name, "DVB-SI_Message");
  // Spaces and slashes are part of the name; only the exact string passes.
  EXPECT_EQ(StructById(265)->Name, "EXT BCAST STKM");
  EXPECT_EQ(StructById(284)->Name, "IP/MAC_generic_stream_location_Desc");
}

TEST_F(DefinitionSetData, PublishedFigures) {
  ASSERT_EQ(Def.FieldDefs.size(), 1513u);
  // ASSERT here so Count and the predicates below can dereference every entry without a null
  // check.
  for (size_t k = 0; k < Def.FieldDefs.size(); ++k) ASSERT_NE(Def.FieldDefs[k], nullptr) << "entry " << k;

  struct Figure {
    const char* What;
    size_t Expected;
    std::function<bool(const TFieldDef&)> Pred;
  };
  // type(name) builds a predicate that compares TypeName with name. Capturing the raw pointer
  // works because string literals have static storage.
  auto type = [](const char* name) { return [name](const TFieldDef& f) { return f.TypeName == name; }; };
  // The seven type figures sum to 529+414+387+123+37+22+1 = 1513, so every field carries one of
  // these names. Also 286 presence tests + 173 alternatives = 459 selective fields. The 244 length
  // rules against 243 converters is explained by field 1936 in CommonFactsOfEveryField.
  const Figure figures[] = {
      {"Binary", 529, type("Binary")},
      {"Structure", 414, type("Structure")},
      {"Integer", 387, type("Integer")},
      {"ID Constant", 123, type("ID Constant")},
      {"Set", 37, type("Set")},
      {"Boolean", 22, type("Boolean")},
      {"Powerset", 1, type("Powerset")},
      {"Byte Align", 0, type("Byte Align")},
      {"length rules", 244, [](const TFieldDef& f) { return f.LengthMode == "L"; }},
      {"length converters", 243, [](const TFieldDef& f) { return static_cast<bool>(f.OnLength); }},
      {"selective", 459, [](const TFieldDef& f) { return On(f.Selective); }},
      {"presence tests", 286, [](const TFieldDef& f) { return On(f.Selective) && f.SelectFieldId > 0; }},
      {"alternatives by tag", 173, [](const TFieldDef& f) { return On(f.Selective) && f.SelectFieldId == 0; }},
      {"interpreters", 510, [](const TFieldDef& f) { return On(f.Interpreted); }},
      {"repeated", 65, [](const TFieldDef& f) { return On(f.Repeated); }},
      {"repeated structures", 55, [](const TFieldDef& f) { return On(f.Repeated) && f.TypeCode == ftStructure; }},
      {"\"X\" texts", 7, [](const TFieldDef& f) { return On(f.HideRaw); }},
      {"help annotations", 14, [](const TFieldDef& f) { return !f.Annotation.empty(); }},
  };
  // Streaming What into the failure message names the figure that is wrong.
  for (const Figure& fig : figures) EXPECT_EQ(Count(fig.Pred), fig.Expected) << fig.What;

  EXPECT_EQ(Def.SetDefs.size(), 34u);
  EXPECT_EQ(Def.SetValueDefs.size(), 208u);
}

TEST_F(DefinitionSetData, EntriesNamedByTheTables) {
  ASSERT_EQ(Def.FieldDefs.size(), 1513u);
  // The annotation is compared byte for byte, including its CRLF line breaks.
  const TFieldDef& first = Field(0);
  EXPECT_EQ(first.FieldId, 1);
  EXPECT_EQ(first.Name, "table_id");
  EXPECT_EQ(first.StructId, 1);
  EXPECT_EQ(first.TypeName, "Set");
  EXPECT_EQ(first.SetId, 3);
  EXPECT_EQ(first.OnInterpret.Method, &TDPD::TableIdText);
  EXPECT_EQ(first.Annotation, "<text>\r\nThe type of the TS section and signalling message\r\n</text>\r\n");

  // Indexes 999 and 1000 straddle a structure boundary. Id 1397 at 999 is the last field of
  // structure 256, and index 1000 starts structure 257 at position 1.
  const TFieldDef& last1 = Field(999);
  EXPECT_EQ(last1.FieldId, 1397);
  EXPECT_EQ(last1.Name, "service_MAC");
  EXPECT_EQ(last1.StructId, 256);
  EXPECT_NE(Field(1000).StructId, 256) << "service_MAC is the last field of structService";

  const TFieldDef& first2 = Field(1000);
  EXPECT_EQ(first2.FieldId, 1398);
  EXPECT_EQ(first2.Name, "program_selectors_and_flags");
  EXPECT_EQ(first2.StructId, 257);
  EXPECT_EQ(first2.Position, 1);

  // Index 1512 is size - 1, the final record, which belongs to the highest structure id, 373.
  const TFieldDef& last = Field(1512);
  EXPECT_EQ(last.StructId, 373);
  EXPECT_EQ(last.FieldIdText, "1993");

  // Names stand exactly as written, misspellings and blanks included.
  EXPECT_EQ(FieldById(9)->Name, "verion_no");
  EXPECT_EQ(FieldById(1940)->Name, "SISO/MISO");
  EXPECT_EQ(FieldById(1791)->Name, "PTS [29..15]");
}

TEST_F(DefinitionSetData, StaticOffsetsArePositionsInTheStructure) {
  struct Case {
    int32_t Field;
    int32_t Byte, Bit, Position;
  };
  // Worked case: section_length at byte 1, bit 4 is 8 + 4 = 12 bits in, the widths 8 + 1 + 1 + 2
  // of the four fields before it, so its position is 5.
  const Case cases[] = {
      {5, 1, 4, 5},     // section_length behind 8 + 1 + 1 + 2 bits
      {1956, 2, 0, 8},  // cell_info_loop behind the two parameter bytes of the T2 descriptor
      {1949, 1, 0, 2},  // centre_frequency of the T2 frequency loop
      {1958, 4, 0, 4},  // descriptor_data of the T2 descriptor
  };
  // An ASSERT inside the loop ends the whole test at the first missing field id.
  for (const Case& c : cases) {
    const TFieldDef* f = FieldById(c.Field);
    ASSERT_NE(f, nullptr) << c.Field;
    EXPECT_EQ(f->ByteOffset, c.Byte) << c.Field;
    EXPECT_EQ(f->BitOffset, c.Bit) << c.Field;
    EXPECT_EQ(f->Position, c.Position) << c.Field;
  }

  // Every field: the running sum of the widths before it in its structure,
  // and positions counting from 1; the fields of a structure stand together.
  std::set<int32_t> seen;
  // Running state for the walk: the current structure, the 1-based position within it, and the
  // bits used so far. structId starts at 0, so the first field's StructId must be above 0.
  int32_t structId = 0, position = 0, bits = 0;
  for (const auto& f : Def.FieldDefs) {
    // A new StructId resets the counters. Requiring it to be larger than the last one and never
    // seen before means each structure's fields form a single run, in ascending structure order.
    if (f->StructId != structId) {
      EXPECT_LT(structId, f->StructId) << "structures ascend, field " << f->FieldId;
      EXPECT_TRUE(seen.insert(f->StructId).second);
      structId = f->StructId;
      position = 0;
      bits = 0;
    }
    ++position;
    EXPECT_EQ(f->Position, position) << f->FieldId;
    // The offset in bits must equal the summed BitLength of the earlier fields of the same
    // structure. Fields of width 0, such as structures and length-ruled fields, add nothing, so
    // the next field shares their offset.
    EXPECT_EQ(f->ByteOffset * 8 + f->BitOffset, bits) << f->FieldId;
    // BitOffset below 8 keeps the byte/bit split unique: bit 12 can only be byte 1, bit 4.
    EXPECT_LT(f->BitOffset, 8);
    bits += f->BitLength;
  }
  // The count of distinct StructIds among the fields equals the size of the structure table, so no
  // structure is left without fields.
  EXPECT_EQ(seen.size(), 359u) << "every structure has fields";
}

TEST_F(DefinitionSetData, CommonFactsOfEveryField) {
  std::set<int32_t> ids;
  for (const auto& p : Def.FieldDefs) {
    const TFieldDef& f = *p;
    // SCOPED_TRACE tags every failure in this iteration with the field's id and name.
    SCOPED_TRACE(f.FieldIdText + " " + f.Name);
    EXPECT_TRUE(ids.insert(f.FieldId).second) << "field ids are unique";
    EXPECT_GE(f.FieldId, 1);
    // Ids lie between 1 and 1994; with only 1513 unique ids, some numbers in that range go unused.
    EXPECT_LE(f.FieldId, 1994);
    EXPECT_FALSE(f.Name.empty());
    EXPECT_LE(f.Name.size(), 60u);
    EXPECT_EQ(f.StructIdText, Text(f.StructId));
    EXPECT_EQ(f.FieldIdText, Text(f.FieldId));
    EXPECT_EQ(f.LengthFieldIdText, Text(f.LengthFieldId));
    EXPECT_EQ(f.SetIdText, Text(f.SetId));
    EXPECT_EQ(f.SubStructIdText, Text(f.SubStructId));
    EXPECT_EQ(f.SelectFieldIdText, Text(f.SelectFieldId));
    EXPECT_EQ(f.RepeatFieldIdText, Text(f.RepeatFieldId));
    // Guards the FieldTypeNames lookup on the next line by keeping TypeCode within 0 to 6.
    ASSERT_LT(f.TypeCode, 7);
    EXPECT_EQ(f.TypeName, FieldTypeNames[f.TypeCode]);
    EXPECT_EQ(f.Terminator, "");
    EXPECT_EQ(f.Hidden, "N");
    EXPECT_EQ(f.SubBitOrder, "B");
    EXPECT_EQ(f.ValueOrder, "B");
    // Each flag must be exactly "Y" or "N"; an empty flag fails here even though On treats it as
    // off.
    for (const std::string* flag : {&f.Selective, &f.Interpreted, &f.Repeated, &f.HideRaw})
      EXPECT_TRUE(*flag == "Y" || *flag == "N");

    // Length rule: "L" with a converter and no fixed width, else nothing.
    if (f.FieldId == 1936) {
      // The extension descriptor is bounded by its own descriptor_len, in bytes.
      EXPECT_EQ(f.LengthMode, "L");
      // Field 1936 is the single "L" field without a converter. Its length comes from field 1934
      // with LengthByCallback "N", which accounts for 244 rules against 243 converters.
      EXPECT_EQ(f.LengthFieldId, 1934);
      EXPECT_EQ(f.LengthByCallback, "N");
      EXPECT_FALSE(f.OnLength);
    } else if (f.LengthMode == "L") {
      // Every other length-ruled field has a bound converter and a referenced field, and no fixed
      // BitLength.
      EXPECT_EQ(f.LengthByCallback, "Y");
      EXPECT_TRUE(f.OnLength);
      EXPECT_NE(f.LengthFieldId, 0);
      EXPECT_EQ(f.BitLength, 0);
    } else {
      // Without a length rule, all four length members must be empty or zero.
      EXPECT_EQ(f.LengthMode, "");
      EXPECT_EQ(f.LengthByCallback, "");
      EXPECT_FALSE(f.OnLength);
      EXPECT_EQ(f.LengthFieldId, 0);
    }
    // Each flag must agree with its callback slot: a "Y" flag with nothing bound fails, and so
    // does a callback under "N". Repeated fields also need a RepeatFieldId.
    EXPECT_EQ(On(f.Interpreted), static_cast<bool>(f.OnInterpret));
    EXPECT_EQ(On(f.Repeated), static_cast<bool>(f.OnRepeatCount));
    EXPECT_EQ(On(f.Repeated), f.RepeatFieldId != 0);
    // SetId is nonzero exactly for Set and Powerset fields. SubStructId is nonzero exactly for
    // structures, which have width 0 and must name an existing structure.
    EXPECT_EQ(f.TypeCode == ftSet || f.TypeCode == ftPowerset, f.SetId != 0);
    EXPECT_EQ(f.TypeCode == ftStructure, f.SubStructId != 0);
    if (f.TypeCode == ftStructure) {
      EXPECT_EQ(f.BitLength, 0);
      EXPECT_NE(StructById(f.SubStructId), nullptr);
    }
    // A presence test needs both the "Y" flag and a bound predicate.
    if (f.SelectFieldId != 0) {
      EXPECT_EQ(f.Selective, "Y");
      EXPECT_TRUE(f.OnSelect);
    }
    // An ID Constant carries a select callback while its own Selective flag stays "N".
    if (f.TypeCode == ftIdConstant) {
      EXPECT_TRUE(f.OnSelect) << "every ID Constant carries its tag test";
      EXPECT_EQ(f.Selective, "N");
    }
    // Every nonzero length, select or repeat reference must resolve to an existing field.
    for (int32_t ref : {f.LengthFieldId, f.SelectFieldId, f.RepeatFieldId}) {
      if (ref != 0) {
        EXPECT_NE(FieldById(ref), nullptr) << ref;
      }
    }
  }
}

TEST_F(DefinitionSetData, AlternativesOpenWithTheirTag) {
  for (const auto& p : Def.FieldDefs) {
    const TFieldDef& f = *p;
    // Only alternatives chosen by tag reach the checks: selective fields with no SelectFieldId.
    if (!On(f.Selective) || f.SelectFieldId != 0) continue;
    SCOPED_TRACE(f.FieldIdText + " " + f.Name);
    ASSERT_EQ(f.TypeCode, ftStructure);
    const TFieldDef* tag = nullptr;
    // Takes the first record of the substructure. Because records are grouped by structure with
    // ascending positions, that is its position-1 field.
    for (const auto& g : Def.FieldDefs)
      if (g->StructId == f.SubStructId) {
        tag = g.get();
        break;
      }
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->TypeName, "ID Constant");
    // The tag must start at bit 0 of the alternative and have a nonzero width.
    EXPECT_EQ(tag->ByteOffset * 8 + tag->BitOffset, 0);
    EXPECT_GT(tag->BitLength, 0);
  }
  // Only eight alternatives keep a predicate of their own; the tag test decides.
  EXPECT_EQ(Count([](const TFieldDef& f) { return On(f.Selective) && f.SelectFieldId == 0 && f.OnSelect; }), 8u);
}

TEST_F(DefinitionSetData, EveryCallbackIsBoundOnceInItsOwnSlot) {
  TTally<TFieldTextEvent> interpreters;
  TTally<TFieldLengthEvent> lengths;
  TTally<TFieldSelectEvent> selects;
  TTally<TFieldRepeatCountEvent> repeats;
  // Records one slot. Empty slots are skipped; a bound slot must target the fixture's Protocol,
  // and its method is tallied.
  auto note = [](auto& tally, const auto& slot) {
    if (!slot) return;
    EXPECT_EQ(slot.Obj, &Protocol);
    tally.Add(slot.Method);
  };
  for (const auto& f : Def.FieldDefs) {
    note(interpreters, f->OnInterpret);
    note(lengths, f->OnLength);
    note(selects, f->OnSelect);
    note(repeats, f->OnRepeatCount);
  }
  // TDPD declares 510 interpreters, 243 length converters, 417 selection
  // predicates and 65 repeat-count converters: each bound exactly once.
  EXPECT_EQ(interpreters.Entries.size(), 510u);
  // 243 matches the fields with OnLength in PublishedFigures, and 65 matches the repeated fields.
  // With every count at 1, distinct methods equal bound slots.
  EXPECT_EQ(lengths.Entries.size(), 243u);
  EXPECT_EQ(selects.Entries.size(), 417u);
  EXPECT_EQ(repeats.Entries.size(), 65u);
  // A count above 1 means two fields share one method.
  for (const auto& e : interpreters.Entries) EXPECT_EQ(e.second, 1);
  for (const auto& e : lengths.Entries) EXPECT_EQ(e.second, 1);
  for (const auto& e : selects.Entries) EXPECT_EQ(e.second, 1);
  for (const auto& e : repeats.Entries) EXPECT_EQ(e.second, 1);

  // Repeat-count and length converters share a signature, so the type cannot catch a swap;
  // membership in the declared list decides.
  TTally<TFieldRepeatCountEvent> declared;
  for (TFieldRepeatCountEvent m : RepeatCountConverters) declared.Add(m);
  // Checks the list itself: 65 distinct pointers, so no entry is duplicated.
  ASSERT_EQ(declared.Entries.size(), 65u);
  // Both directions are checked: every repeat slot's method must be on the list, and no length
  // slot's method may be.
  for (const auto& e : repeats.Entries) EXPECT_TRUE(declared.Has(e.first)) << "an OnRepeatCount slot holds a length converter";
  for (const auto& e : lengths.Entries) EXPECT_FALSE(declared.Has(e.first)) << "an OnLength slot holds a repeat-count converter";
}

TEST_F(DefinitionSetData, ValueSets) {
  ASSERT_EQ(Def.SetDefs.size(), 34u);
  std::vector<int32_t> ids;
  for (const auto& s : Def.SetDefs) {
    ids.push_back(s->Id);
    EXPECT_EQ(s->IdText, std::to_string(s->Id));
    EXPECT_FALSE(s->Name.empty());
  }
  // Expected ids are 1, then 3 to 35: 1 + 33 = 34 sets, with id 2 absent.
  std::vector<int32_t> expected{1};
  for (int32_t id = 3; id <= 35; ++id) expected.push_back(id);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(Def.SetDefs[0]->Name, "Stream_Type_Set");
  EXPECT_EQ(Def.SetDefs[33]->Name, "Key ID Type");

  ASSERT_EQ(Def.SetValueDefs.size(), 208u);
  std::set<int32_t> done;
  // Values must be grouped by set in ascending set order, with ascending values inside each set;
  // done catches a set that reappears after another.
  for (size_t k = 0; k < Def.SetValueDefs.size(); ++k) {
    const TSetValueDef& v = *Def.SetValueDefs[k];
    EXPECT_EQ(v.SetIdText, std::to_string(v.SetId));
    EXPECT_EQ(v.ValueText, std::to_string(v.Value));
    EXPECT_LE(v.Text.size(), 60u);
    // If the previous record has the same SetId, only value order is checked; otherwise a new
    // group starts, whose set must be unseen and larger.
    if (k > 0 && Def.SetValueDefs[k - 1]->SetId == v.SetId) {
      EXPECT_LT(Def.SetValueDefs[k - 1]->Value, v.Value) << "values ascend within a set";
    } else {
      EXPECT_TRUE(done.insert(v.SetId).second) << "the values of set " << v.SetId << " stand together";
      if (k > 0) {
        EXPECT_LT(Def.SetValueDefs[k - 1]->SetId, v.SetId);
      }
    }
  }
  EXPECT_EQ(done.size(), 34u) << "every set has values";
  const TSetValueDef& first = *Def.SetValueDefs.front();
  EXPECT_EQ(first.SetId, 1);
  EXPECT_EQ(first.Value, 1);
  EXPECT_EQ(first.Text, "ISO/IEC 11172-2 Video");
  const TSetValueDef& last = *Def.SetValueDefs.back();
  EXPECT_EQ(last.SetId, 35);
  EXPECT_EQ(last.Value, 2);
  EXPECT_EQ(last.Text, "MBMS Traffic Key ID");
  // The record at index 18 has value 19, and its text is exactly the 60-character limit checked
  // above.
  const TSetValueDef& longest = *Def.SetValueDefs[18];
  EXPECT_EQ(longest.Value, 19);
  EXPECT_EQ(longest.Text.size(), 60u) << "stored whole";

  // Every set a field names exists.
  std::set<int32_t> setIds(ids.begin(), ids.end());
  // Every SetId a field names must resolve into the set table.
  for (const auto& f : Def.FieldDefs) {
    if (f->SetId != 0) {
      EXPECT_TRUE(setIds.count(f->SetId)) << f->FieldId;
    }
  }
}

// The builder returns false when either object is null. BuildDaDefPart2 also fails on a fresh def,
// and the def gains no set records.
TEST(DefinitionSetBuild, RefusesWithoutItsObjects) {
  TDPD protocol;
  TDaDef def;
  EXPECT_FALSE(BuildDaDef(nullptr, &def));
  EXPECT_FALSE(BuildDaDef(&protocol, nullptr));
  EXPECT_FALSE(BuildDaDefPart2(&protocol, &def)) << "the second part needs the field table the first part sizes";
  EXPECT_TRUE(def.SetDefs.empty());
}

// Two separate builds yield the same field order and select methods, but each build binds its
// callbacks to the TDPD object it was given.
TEST(DefinitionSetBuild, TwoBuildsAreEqualAndBoundToTheirOwnObject) {
  TDPD p1, p2;
  TDaDef d1, d2;
  ASSERT_TRUE(BuildDaDef(&p1, &d1));
  ASSERT_TRUE(BuildDaDef(&p2, &d2));
  ASSERT_EQ(d1.FieldDefs.size(), d2.FieldDefs.size());
  for (size_t k = 0; k < d1.FieldDefs.size(); ++k) {
    const TFieldDef& a = *d1.FieldDefs[k];
    const TFieldDef& b = *d2.FieldDefs[k];
    EXPECT_EQ(a.FieldId, b.FieldId);
    // Methods are compared even for empty slots, so both builds must leave the same slots empty.
    EXPECT_EQ(a.OnSelect.Method, b.OnSelect.Method);
    if (a.OnSelect) {
      EXPECT_EQ(a.OnSelect.Obj, &p1);
      EXPECT_EQ(b.OnSelect.Obj, &p2);
    }
  }
}

}  // namespace
