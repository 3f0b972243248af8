// The definition holder: loading, selection and its cursors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "decoder/Data.h"
#include "tests/decoder/TestDefinitions.h"

namespace {

using testdefs::TSetWriter;

// Two structures of three and two fields, and two value sets that both name 7.
void WriteSmallSet(TSetWriter& w) {
  // Structure 20 is written directly after structure 10, so its fields follow 103 in the table;
  // the cursor tests depend on this adjacency.
  w.Struct(10, "First");
  w.Field(101, "a", ftInteger, 8);
  w.Field(102, "tag", ftIdConstant, 8);
  w.Field(103, "c", ftInteger, 8);
  w.Struct(20, "Second", "O");
  w.Field(201, "x", ftInteger, 4);
  w.Field(202, "y", ftIdConstant, 4);
  // Set value entries are stored as set, value, name. Set 1 names 1 and 2, set 2 names only 7, so
  // the entries of set 2 start at index 2.
  w.SetValue(1, 1, "one");
  w.SetValue(1, 2, "two");
  w.SetValue(2, 7, "seven");
}

// The builder captures this, so a Counting must outlive every TData that holds its builder; builds
// counts how often the builder runs.
struct Counting {
  int builds = 0;
  TDefinitionBuilder Builder() {
    return [this](TDPD* p, TDaDef* d) {
      ++builds;
      TSetWriter w(p, d);
      WriteSmallSet(w);
      return true;
    };
  }
};

// The first selection runs the builder and keeps its LastUsed of 50000. Selecting the same key
// again finds the loaded set, so the builder is not called, and LastUsed is refreshed instead.
TEST(TData, SelectingTwiceBuildsOnce) {
  Counting c;
  TData data(c.Builder());
  ASSERT_TRUE(data.SelectDefinitions(1));
  EXPECT_EQ(c.builds, 1);
  EXPECT_DOUBLE_EQ(data.FCurrent->LastUsed, 50000.0) << "the builder's value stands after the first selection";
  ASSERT_TRUE(data.SelectDefinitions(1));
  EXPECT_EQ(c.builds, 1);
  EXPECT_EQ(data.FDefinitions.size(), 1u);
  EXPECT_GT(data.FCurrent->LastUsed, 40000.0);
  EXPECT_NE(data.FCurrent->LastUsed, 50000.0) << "a later selection refreshes LastUsed";
}

// The builder always writes set 1, so key 5 never matches a loaded set and each selection of 5
// adds a new copy.
TEST(TData, AnyKeyBuildsSetOne) {
  Counting c;
  TData data(c.Builder());
  ASSERT_TRUE(data.SelectDefinitions(5));
  EXPECT_EQ(data.FCurrent->Id, 1);
  EXPECT_EQ(data.FCurrent->IdText, "1");
  ASSERT_TRUE(data.SelectDefinitions(5));
  EXPECT_EQ(c.builds, 2) << "key 5 is never found, so it builds another copy";
  EXPECT_EQ(data.FDefinitions.size(), 2u);
  ASSERT_TRUE(data.SelectDefinitions(1));
  EXPECT_EQ(c.builds, 2);
  EXPECT_EQ(data.FCurrent, data.FDefinitions[0].get()) << "first match";
}

// The OnSelected hook is bound to the TData's own FProtocolData object.
TEST(TData, HooksAreBoundToItsOwnProtocolObject) {
  TData data(testdefs::Builder(WriteSmallSet));
  ASSERT_TRUE(data.SelectDefinitions(1));
  EXPECT_EQ(data.FCurrent->OnSelected.Obj, data.FProtocolData.get());
  EXPECT_EQ(data.FProtocolData->FSectionLength, 0) << "a fresh TDPD is zero";
}

// A failed FirstField sets both FEof and FBof but leaves FField on its old field.
TEST(TData, FirstFieldOnAnUnknownStructureKeepsTheCursor) {
  TData data(testdefs::Builder(WriteSmallSet));
  ASSERT_TRUE(data.SelectDefinitions(1));
  ASSERT_TRUE(data.FirstField(20));
  const TFieldDef* before = data.FField;
  EXPECT_FALSE(data.FirstField(16));
  EXPECT_TRUE(data.FEof);
  EXPECT_TRUE(data.FBof);
  EXPECT_EQ(data.FField, before);
}

// NextField and PriorField stay inside the current structure. A failed step sets FEof or FBof but
// keeps FField where it was, so a step the other way still works.
TEST(TData, CursorStopsAtTheEdgesOfItsStructure) {
  TData data(testdefs::Builder(WriteSmallSet));
  ASSERT_TRUE(data.SelectDefinitions(1));
  ASSERT_TRUE(data.FirstField(10));
  EXPECT_EQ(data.FField->FieldId, 101);
  EXPECT_FALSE(data.FEof);
  EXPECT_FALSE(data.FBof);
  EXPECT_TRUE(data.NextField());
  EXPECT_TRUE(data.NextField());
  EXPECT_EQ(data.FField->FieldId, 103);
  EXPECT_FALSE(data.NextField()) << "the next entry belongs to structure 20";
  EXPECT_TRUE(data.FEof);
  EXPECT_FALSE(data.FBof);
  EXPECT_EQ(data.FField->FieldId, 103);

  ASSERT_TRUE(data.FirstField(20));
  EXPECT_FALSE(data.PriorField()) << "the entry before belongs to structure 10";
  EXPECT_TRUE(data.FBof);
  EXPECT_FALSE(data.FEof);
  EXPECT_EQ(data.FField->FieldId, 201);
  ASSERT_TRUE(data.NextField());
  EXPECT_FALSE(data.NextField()) << "the last entry of the table";
  EXPECT_TRUE(data.PriorField());
  EXPECT_EQ(data.FField->FieldId, 201);
}

// LocateField searches across structures, and a miss keeps the cursor. FindIdConstantField returns
// the id of the structure's ID Constant field, or 0 with FEof set when the structure is unknown.
TEST(TData, LocateFieldAndIdConstant) {
  TData data(testdefs::Builder(WriteSmallSet));
  ASSERT_TRUE(data.SelectDefinitions(1));
  EXPECT_TRUE(data.LocateField(202));
  EXPECT_EQ(data.FField->Name, "y");
  EXPECT_FALSE(data.LocateField(999));
  EXPECT_EQ(data.FField->Name, "y");
  EXPECT_EQ(data.FindIdConstantField(10), 102);
  EXPECT_EQ(data.FField->FieldId, 102) << "the cursor stays on the ID Constant";
  EXPECT_EQ(data.FindIdConstantField(99), 0);
  EXPECT_TRUE(data.FEof);
}

TEST(TData, StructureLookups) {
  TData data(testdefs::Builder(WriteSmallSet));
  ASSERT_TRUE(data.SelectDefinitions(1));
  EXPECT_EQ(data.GetStructName(20), "Second");
  EXPECT_EQ(data.GetStructByteOrder(20), "O");
  EXPECT_EQ(data.GetStructName(16), "");
  EXPECT_EQ(data.GetStructByteOrder(16), "");
}

// GetSetValueName looks only in the set found last. FSetValueIndex holds the index of that set's
// first entry: 0 for set 1 and 2 for set 2.
TEST(TData, SetValueNamesComeFromTheLocatedSetOnly) {
  TData data(testdefs::Builder(WriteSmallSet));
  ASSERT_TRUE(data.SelectDefinitions(1));
  ASSERT_TRUE(data.LocateSet(1));
  EXPECT_EQ(data.GetSetValueName(2), "two");
  EXPECT_EQ(data.GetSetValueName(7), "") << "set 2 names 7, set 1 does not";
  EXPECT_EQ(data.FSetValueIndex, 0);
  ASSERT_TRUE(data.LocateSet(2));
  EXPECT_EQ(data.GetSetValueName(7), "seven");
  EXPECT_FALSE(data.LocateSet(3));
  EXPECT_EQ(data.FSetValueIndex, 2) << "a failed LocateSet leaves the cursor";
}

// A builder that writes nothing still succeeds, so every lookup misses and returns an empty text
// or 0.
TEST(TData, AnEmptySetFindsNothing) {
  TData data([](TDPD*, TDaDef*) { return true; });
  ASSERT_TRUE(data.SelectDefinitions(1));
  EXPECT_FALSE(data.FirstField(1));
  EXPECT_FALSE(data.LocateField(1));
  EXPECT_FALSE(data.LocateSet(1));
  EXPECT_EQ(data.GetSetValueName(0), "");
  EXPECT_EQ(data.GetStructName(1), "");
  EXPECT_EQ(data.FindIdConstantField(1), 0);
}

// When the builder returns false, the records it wrote are dropped and the key is remembered as
// failed, so it is never built again.
TEST(TData, AFailedBuildIsNeverUsedHalfBuilt) {
  int builds = 0;
  TData data([&builds](TDPD* p, TDaDef* d) {
    ++builds;
    TSetWriter w(p, d);
    WriteSmallSet(w);
    return false;  // as if the second part had failed
  });
  EXPECT_FALSE(data.SelectDefinitions(1));
  EXPECT_TRUE(data.FDefinitions.empty());
  EXPECT_EQ(data.FCurrent, nullptr);
  EXPECT_FALSE(data.FirstField(10)) << "no half-built records are reachable";
  EXPECT_FALSE(data.SelectDefinitions(1));
  EXPECT_EQ(builds, 1) << "a failed key is not built again";
}

// The test expects LoadDefinitions to report an exception thrown by the builder as false and to
// discard the record the builder had already added.
TEST(TData, ABuilderThatThrowsFailsTheLoad) {
  TData data([](TDPD*, TDaDef* d) -> bool {
    d->StructDefs.push_back(std::make_unique<TStructDef>());
    throw std::runtime_error("out of memory");
  });
  EXPECT_FALSE(data.LoadDefinitions(1));
  EXPECT_TRUE(data.FDefinitions.empty());
}

}  // namespace
