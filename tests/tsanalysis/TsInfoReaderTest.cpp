// Reading decoded documents that the built-in definitions rarely or never
// produce: missing elements, texts that are no numbers, missing attributes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tsanalysis/TsInfoReader.h"
#include "tsanalysis/XmlDocument.h"

namespace {

// Wraps a body in the Kol_Request and DVB-SI_Message elements with CRLF line ends. The tests pass
// doc.DocumentElement(), which is Kol_Request, so each reader has to find its PAT_Infos or
// NIT_Infos beneath DVB-SI_Message by itself.
std::string Document(const std::string& Body) {
  return "<Kol_Request>\r\n<DVB-SI_Message>\r\n" + Body + "</DVB-SI_Message>\r\n</Kol_Request>\r\n";
}

// Each case starts with nitPid at -1 and tsId at "keep". An expected -1 or "keep" therefore means
// ReadPatInfo left that output untouched, not that it wrote those values.
TEST(ReadPatInfo, ProgramZeroEntries) {
  struct Case {
    const char* name;
    std::string body;
    int32_t nitPid;
    std::string tsId;
  };
  // First case: the first program-0000 entry has no NIT_PID and is skipped, so the second gives
  // 0x21; ts_stream_id 0009 comes back as its raw text. Second case: the run of pid_mapping
  // elements ends at CRC32, so 1FFE is taken and the later 0022 is never reached; with no
  // ts_stream_id, tsId keeps "keep". A program other than 0000, or no PAT_Infos at all, leaves
  // both outputs as they were.
  const Case cases[] = {
      {"entry without NIT_PID passed over",
       "<PAT_Infos><ts_stream_id>0009</ts_stream_id><pid_mapping><program_no>0000</program_no></pid_mapping>"
       "<pid_mapping><program_no>0000</program_no><NIT_PID>0021</NIT_PID></pid_mapping></PAT_Infos>",
       0x21, "0009"},
      {"only the run of pid_mapping elements counts",
       "<PAT_Infos><pid_mapping><program_no>0000</program_no><NIT_PID>1FFE</NIT_PID></pid_mapping><CRC32>00</CRC32>"
       "<pid_mapping><program_no>0000</program_no><NIT_PID>0022</NIT_PID></pid_mapping></PAT_Infos>",
       0x1FFE, "keep"},
      {"program number other than 0000",
       "<PAT_Infos><pid_mapping><program_no>0001</program_no><NIT_PID>0021</NIT_PID></pid_mapping></PAT_Infos>", -1,
       "keep"},
      {"no PAT", "<NIT_Infos/>", -1, "keep"},
  };
  for (const Case& c : cases) {
    TXmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(Document(c.body))) << c.name;
    int32_t nitPid = -1;
    std::string tsId = "keep";
    ReadPatInfo(doc.DocumentElement(), nitPid, tsId);
    EXPECT_EQ(nitPid, c.nitPid) << c.name;
    EXPECT_EQ(tsId, c.tsId) << c.name;
  }
  // An empty NIT_PID text is not treated like a missing element. Under program 0000 it makes
  // ReadPatInfo throw std::invalid_argument, so a caller that can meet such documents has to catch
  // it.
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXml(
      Document("<PAT_Infos><pid_mapping><program_no>0000</program_no><NIT_PID></NIT_PID></pid_mapping></PAT_Infos>")));
  int32_t nitPid = -1;
  std::string tsId;
  EXPECT_THROW(ReadPatInfo(doc.DocumentElement(), nitPid, tsId), std::invalid_argument);
}

// Builds a whole document whose NIT_Infos/ts_loop holds the given TS_loop_entry markup.
std::string Nit(const std::string& Entries) { return Document("<NIT_Infos><ts_loop>" + Entries + "</ts_loop></NIT_Infos>"); }

// TsId is raw markup, not a number. Passing "" yields an entry with no ts_id element at all.
std::string Entry(const std::string& TsId, const std::string& Descriptors) {
  return "<TS_loop_entry>" + TsId + "<descriptor>" + Descriptors + "</descriptor></TS_loop_entry>";
}

std::string Satellite(const std::string& Data) {
  return "<satellite_delivery_system_desc><descriptor_data>" + Data + "</descriptor_data></satellite_delivery_system_desc>";
}

// satData's symbol_rate 00275000 is expected as "27500", and the 00000005 case below as "0". Both
// fit reading the digits as a decimal number and dropping the last digit (275000 / 10 and 5 / 10).
// The dr attribute texts, such as "8PSK" and "reserved", are copied as they stand into Modulation
// and CodeRate.
TEST(ReadNitInfo, UnusualDocuments) {
  const std::string satData =
      "<modulation dr=\"8PSK\">02</modulation><modulation_system>01</modulation_system>"
      "<symbol_rate>00275000</symbol_rate><FEC_inner dr=\"reserved\">0A</FEC_inner>";
  struct Case {
    const char* name;
    std::string doc;
    bool result;
    uint8_t type;
    std::string modulation, codeRate, symbolRate;
  };
  // The failing cases still expect a DeliveryType but empty texts. This shows that the type is
  // stored before the descriptor's fields are read, and that no text is stored once a field is
  // missing or is not decimal (0A275000).
  const Case cases[] = {
      {"entry without ts_id passed over",
       Nit(Entry("", Satellite(satData)) + Entry("<ts_id>0007</ts_id>", Satellite(satData))), true, 4, "8PSK",
       "reserved", "27500"},
      {"symbol rate with hex letters", Nit(Entry("<ts_id>0007</ts_id>", Satellite(
           "<modulation dr=\"QPSK\">01</modulation><modulation_system>00</modulation_system>"
           "<symbol_rate>0A275000</symbol_rate><FEC_inner dr=\"3/4 x\">03</FEC_inner>"))),
       false, 2, "", "", ""},
      {"satellite without modulation_system", Nit(Entry("<ts_id>0007</ts_id>", Satellite(
           "<modulation dr=\"QPSK\">01</modulation><symbol_rate>00275000</symbol_rate><FEC_inner dr=\"3/4\">03</FEC_inner>"))),
       false, 2, "", "", ""},
      {"display texts missing read as empty", Nit(Entry("<ts_id>0007</ts_id>", Satellite(
           "<modulation>01</modulation><modulation_system>00</modulation_system>"
           "<symbol_rate>00000005</symbol_rate><FEC_inner>03</FEC_inner>"))),
       true, 2, "", "", "0"},
      {"cable without symbol rate", Nit(Entry("<ts_id>0007</ts_id>",
           "<cable_delivery_system_desc><descriptor_data><modulation dr=\"64-QAM\">03</modulation>"
           "<FEC_inner dr=\"not defined\">00</FEC_inner></descriptor_data></cable_delivery_system_desc>")),
       false, 5, "", "", ""},
      {"T2 descriptor without its data", Nit(Entry("<ts_id>0007</ts_id>",
           "<Extended_descriptor><T2_delivery_system_descriptor/></Extended_descriptor>")),
       false, 6, "", "", ""},
  };
  for (const Case& c : cases) {
    TXmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(c.doc)) << c.name;
    TTsInfo info;
    // The result tells whether entry "0007" was read to the end. NitFound is expected true in
    // every case, because NIT_Infos is present even when the matching entry cannot be read.
    EXPECT_EQ(ReadNitInfo(doc.DocumentElement(), "0007", info), c.result) << c.name;
    EXPECT_TRUE(info.NitFound) << c.name;
    EXPECT_EQ(info.DeliveryType, c.type) << c.name;
    EXPECT_EQ(info.Modulation, c.modulation) << c.name;
    EXPECT_EQ(info.CodeRate, c.codeRate) << c.name;
    EXPECT_EQ(info.SymbolRate, c.symbolRate) << c.name;
  }
}

// An empty own id does not match an entry whose ts_id text is also empty. ReadNitInfo returns
// false and sets no DeliveryType, although it still marks the NIT as found.
TEST(ReadNitInfo, WithoutTheOwnIdNoEntryMatches) {
  // An entry cut before its ts_id field has an empty ts_id text.
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXml(Nit(Entry("<ts_id></ts_id>", Satellite(
      "<modulation dr=\"QPSK\">01</modulation><modulation_system>00</modulation_system>"
      "<symbol_rate>00275000</symbol_rate><FEC_inner dr=\"3/4\">03</FEC_inner>")))));
  TTsInfo info;
  EXPECT_FALSE(ReadNitInfo(doc.DocumentElement(), "", info));
  EXPECT_TRUE(info.NitFound);
  EXPECT_EQ(info.DeliveryType, 0);
}

}  // namespace
