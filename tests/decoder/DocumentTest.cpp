// The decoded-section document, byte for byte: the worked PAT example, on a
// hand-built copy of the structures it uses and on definition set 1.
#include <gtest/gtest.h>

#include "tests/decoder/DecoderTestSupport.h"

namespace {

using testdefs::TSetWriter;

const char* const kPatInput = "00B0110001C100000000E0100001E1009EA66496";

// The worked example of the document format, every line followed by CR LF.
const char* const kPatDocument =
    "<Kol_Request>\r\n"
    "<DVB-SI_Message>\r\n"
    "<Section_Header>\r\n"
    "<table_id textid0=\"t_1_1_1_0\" pos=\"0.0\" datlen=\"8\" dr=\"PAT\">00</table_id>\r\n"
    "<section_syntax_ind pos=\"1.0\" datlen=\"1\">01</section_syntax_ind>\r\n"
    "<private_ind_or_reserved pos=\"1.1\" datlen=\"1\">00</private_ind_or_reserved>\r\n"
    "<reserved pos=\"1.2\" datlen=\"2\">03</reserved>\r\n"
    "<section_length pos=\"1.4\" datlen=\"12\" dr=\"&#40;17&#41;\">0011</section_length>\r\n"
    "</Section_Header>\r\n"
    "<PAT_Infos textid0=\"t_1_2_21_0\">\r\n"
    "<ts_stream_id pos=\"3.0\" datlen=\"16\" dr=\"&#40;1&#41;\">0001</ts_stream_id>\r\n"
    "<reserved pos=\"5.0\" datlen=\"2\">X</reserved>\r\n"
    "<verion_no pos=\"5.2\" datlen=\"5\" dr=\"&#40;0&#41;\">00</verion_no>\r\n"
    "<current_next_indicator pos=\"5.7\" datlen=\"1\">01</current_next_indicator>\r\n"
    "<section_no pos=\"6.0\" datlen=\"8\" dr=\"&#40;0&#41;\">00</section_no>\r\n"
    "<last_section_no pos=\"7.0\" datlen=\"8\" dr=\"&#40;0&#41;\">00</last_section_no>\r\n"
    "<pid_mapping>\r\n"
    "<program_no textid0=\"t_1_4_14_0\" pos=\"8.0\" datlen=\"16\" dr=\"NIT&#32;PID&#32;specified\">0000</program_no>\r\n"
    "<reserved pos=\"10.0\" datlen=\"3\">X</reserved>\r\n"
    "<NIT_PID textid0=\"t_1_4_23_0\" pos=\"10.3\" datlen=\"13\">0010</NIT_PID>\r\n"
    "</pid_mapping>\r\n"
    "<pid_mapping>\r\n"
    "<program_no textid0=\"t_1_4_14_0\" pos=\"12.0\" datlen=\"16\" dr=\"\">0001</program_no>\r\n"
    "<reserved pos=\"14.0\" datlen=\"3\">X</reserved>\r\n"
    "<PMT_PID textid0=\"t_1_4_17_0\" pos=\"14.3\" datlen=\"13\">0100</PMT_PID>\r\n"
    "</pid_mapping>\r\n"
    "<CRC32 pos=\"16.0\" datlen=\"32\">9EA66496</CRC32>\r\n"
    "</PAT_Infos>\r\n"
    "</DVB-SI_Message>\r\n"
    "<Kol_RequestInputData>\r\n"
    "00B0110001C100000000E0100001E1009EA66496\r\n"
    "</Kol_RequestInputData>\r\n"
    "<Kol_RequestAddInfo>\r\n"
    "<t_1_1_1_0>The&#32;type&#32;of&#32;the&#32;TS&#32;section&#32;and&#32;signalling&#32;message</t_1_1_1_0>\r\n"
    "<t_1_2_21_0>The&#32;Program&#32;Association&#32;Table&#32;&#40;PAT&#41;</t_1_2_21_0>\r\n"
    "<t_1_4_14_0>The&#32;program&#32;number&#32;specifying&#32;a&#32;PMT&#32;for&#32;the&#32;service</t_1_4_14_0>\r\n"
    "<t_1_4_23_0>The&#32;PID&#32;of&#32;the&#32;Network&#32;Information&#32;Table&#32;&#40;NIT&#41;</t_1_4_23_0>\r\n"
    "<t_1_4_17_0>Where&#32;to&#32;find&#32;the&#32;PMT&#32;tables&#32;of&#32;programs</t_1_4_17_0>\r\n"
    "</Kol_RequestAddInfo>\r\n"
    "</Kol_Request>\r\n";

std::string Help(const std::string& sentence) { return "<text>\r\n" + sentence + "\r\n</text>\r\n"; }

// Structures 1 to 4 of set 1 as far as the PAT uses them, with the same ids,
// names, widths, rules and callbacks.
void WritePatStructures(TSetWriter& w) {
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
  w.Repeat(w.Sub(22, "pid_mapping", 4), 5, &TDPD::PidMappingRepeatCount);
  w.Field(19, "CRC32", ftInteger, 32);

  w.Struct(4, "PID_Mapping");
  TFieldDef& program = w.Field(14, "program_no", ftSet, 16);
  w.SetOf(program, 5);
  program.Annotation = Help("The program number specifying a PMT for the service");
  w.Field(15, "reserved", ftBinary, 3).HideRaw = "Y";
  TFieldDef& nit = w.Field(23, "NIT_PID", ftInteger, 13);
  w.Present(nit, 14, &TDPD::NITPIDSelect);
  nit.Annotation = Help("The PID of the Network Information Table (NIT)");
  TFieldDef& pmt = w.Field(17, "PMT_PID", ftInteger, 13);
  w.Present(pmt, 14, &TDPD::PMTPIDSelect);
  pmt.Annotation = Help("Where to find the PMT tables of programs");

  w.SetValue(3, 0, "PAT");
  w.SetValue(5, 0, "NIT PID specified");
}

TEST(Document, WorkedPatExampleOnTheStructuresItUses) {
  TDC dc(1, 2, testdefs::Builder(WritePatStructures));
  EXPECT_EQ(decodertest::Decode(dc, kPatInput), kPatDocument);
  EXPECT_FALSE(dc.FError);
}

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
  EXPECT_EQ(doc.find("pid_mapping"), std::string::npos);
  EXPECT_NE(doc.find("<last_section_no pos=\"7.0\" datlen=\"8\" dr=\"&#40;0&#41;\">00</last_section_no>\r\n"
                     "<CRC32 pos=\"8.0\" datlen=\"32\">1A2B3C4D</CRC32>\r\n</PAT_Infos>\r\n"),
            std::string::npos)
      << doc;
}

// Definition set 1 itself, once its definitions are in place.
TEST(Document, WorkedPatExampleOnDefinitionSetOne) {
  TDC dc(1, 2);
  if (dc.Data().FCurrent == nullptr || dc.Data().FCurrent->FieldDefs.size() < 1513)
    GTEST_SKIP() << "definition set 1 is not complete yet";
  EXPECT_EQ(decodertest::Decode(dc, kPatInput), kPatDocument);
  EXPECT_FALSE(dc.FError);
}

}  // namespace
