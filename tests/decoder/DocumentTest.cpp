// The decoded-section document, byte for byte: the worked PAT example, on a
// hand-built copy of the structures it uses and on definition set 1.
#include <gtest/gtest.h>

#include "support/PatExample.h"
#include "tests/decoder/DecoderTestSupport.h"

namespace {

using testdefs::TSetWriter;
using testsupport::kPatDocument;
using testsupport::kPatInput;

// Wraps one sentence in the text block that annotations carry, with CRLF line ends as the document
// uses them; for example Help("x") gives "<text>\r\nx\r\nx</text>" minus the repeat, that is
// "<text>\r\n", then "x", then "\r\n</text>\r\n".
std::string Help(const std::string& sentence) { return "<text>\r\n" + sentence + "\r\n</text>\r\n"; }

// Structures 1 to 4 of set 1 as far as the PAT uses them, with the same ids,
// names, widths, rules and callbacks.
void WritePatStructures(TSetWriter& w) {
  // The header reads 8 + 1 + 1 + 2 + 12 = 24 bits: table_id is looked up in value set 3, and
  // section_length gets its text from SectionLengthText.
  w.Struct(1, "Section_Header");
  TFieldDef& tableId = w.Field(1, "table_id", ftSet, 8);
  w.SetOf(tableId, 3);
  w.Interpret(tableId, &TDPD::TableIdText);
  tableId.Annotation = Help("The type of the TS section and signalling message");
  w.Field(2, "section_syntax_ind", ftBoolean, 1);
  w.Field(3, "private_ind_or_reserved", ftBoolean, 1);
  w.Field(4, "reserved", ftBinary, 2);
  w.Interpret(w.Field(5, "section_length", ftInteger, 12), &TDPD::SectionLengthText);

  w.Struct(2, "DVB-SI_Message");
  w.Sub(6, "Section_Header", 1);
  // PAT_Infos takes its bit length from field 5, section_length, and its presence from field 1,
  // table_id, each through the named callback.
  TFieldDef& pat = w.Sub(21, "PAT_Infos", 3);
  w.Length(pat, 5, &TDPD::PatInfosBitLength);
  w.Present(pat, 1, &TDPD::PatInfosSelect);
  pat.Annotation = Help("The Program Association Table (PAT)");

  w.Struct(3, "PAT_Infos");
  w.Interpret(w.Field(7, "ts_stream_id", ftInteger, 16), &TDPD::TsStreamIdText);
  w.Field(8, "reserved", ftBoolean, 2).HideRaw = "Y";
  w.Interpret(w.Field(9, "verion_no", ftInteger, 5), &TDPD::VerionNoText);
  w.Field(1356, "current_next_indicator", ftBoolean, 1);
  w.Interpret(w.Field(12, "section_no", ftInteger, 8), &TDPD::PATInfosSectionNoText);
  w.Interpret(w.Field(13, "last_section_no", ftInteger, 8), &TDPD::PATInfosLastSectionNoText);
  // The pid_mapping count comes from section_length (field 5); the test below traces
  // section_length 9 to zero repetitions.
  w.Repeat(w.Sub(22, "pid_mapping", 4), 5, &TDPD::PidMappingRepeatCount);
  w.Field(19, "CRC32", ftInteger, 32);

  w.Struct(4, "PID_Mapping");
  TFieldDef& program = w.Field(14, "program_no", ftSet, 16);
  w.SetOf(program, 5);
  program.Annotation = Help("The program number specifying a PMT for the service");
  w.Field(15, "reserved", ftBinary, 3).HideRaw = "Y";
  TFieldDef& nit = w.Field(23, "NIT_PID", ftInteger, 13);
  // NIT_PID and PMT_PID both look at field 14, program_no, through different select callbacks, so
  // each mapping shows one PID or the other.
  w.Present(nit, 14, &TDPD::NITPIDSelect);
  nit.Annotation = Help("The PID of the Network Information Table (NIT)");
  TFieldDef& pmt = w.Field(17, "PMT_PID", ftInteger, 13);
  w.Present(pmt, 14, &TDPD::PMTPIDSelect);
  pmt.Annotation = Help("Where to find the PMT tables of programs");

  // SetValue(set, value, name): table_id 0 reads "PAT" through set 3, and program_no 0 reads "NIT
  // PID specified" through set 5.
  w.SetValue(3, 0, "PAT");
  w.SetValue(5, 0, "NIT PID specified");
}

// The root is structure 2, so decoding starts at the DVB-SI message; the document must match
// kPatDocument byte for byte and leave the error flag clear.
TEST(Document, WorkedPatExampleOnTheStructuresItUses) {
  TDC dc(1, 2, testdefs::Builder(WritePatStructures));
  EXPECT_EQ(decodertest::Decode(dc, kPatInput), kPatDocument);
  EXPECT_FALSE(dc.FError);
}

// Reusing one TDC must give the same document again, so nothing from the first decode may carry
// into the second.
TEST(Document, SecondDecodeOfTheSameSectionIsIdentical) {
  TDC dc(1, 2, testdefs::Builder(WritePatStructures));
  decodertest::Decode(dc, kPatInput);
  EXPECT_EQ(decodertest::Decode(dc, kPatInput), kPatDocument);
}

TEST(Document, APatWithoutProgramsHasNoMappings) {
  TDC dc(1, 2, testdefs::Builder(WritePatStructures));
  // section_length 9: (9 - 9) / 4 = 0 repetitions, and the CRC follows.
  const std::string doc = decodertest::Decode(dc, "00B0090001C100001A2B3C4D");
  EXPECT_FALSE(dc.FError);
  // With zero repetitions no pid_mapping element may appear at all, not even an empty one.
  EXPECT_EQ(doc.find("pid_mapping"), std::string::npos);
  // last_section_no sits at byte 7 and the CRC at byte 8, and PAT_Infos closes right after the
  // CRC.
  EXPECT_NE(doc.find("<last_section_no pos=\"7.0\" datlen=\"8\" dr=\"&#40;0&#41;\">00</last_section_no>\r\n"
                     "<CRC32 pos=\"8.0\" datlen=\"32\">1A2B3C4D</CRC32>\r\n</PAT_Infos>\r\n"),
            std::string::npos)
      << doc;
}

// Definition set 1 itself, once its definitions are in place.
TEST(Document, WorkedPatExampleOnDefinitionSetOne) {
  // Without a builder the decoder uses definition set 1; the test skips while that set has fewer
  // than 1513 field definitions.
  TDC dc(1, 2);
  if (dc.Data().FCurrent == nullptr || dc.Data().FCurrent->FieldDefs.size() < 1513)
    GTEST_SKIP() << "definition set 1 is not complete yet";
  EXPECT_EQ(decodertest::Decode(dc, kPatInput), kPatDocument);
  EXPECT_FALSE(dc.FError);
}

}  // namespace
