// Real sections decoded with the built-in definition set 1: PSI/SI tables from
// root 2 and one sample for each of the other message roots. The expected
// elements and display texts follow ISO/IEC 13818-1 and EN 300 468.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "decoder/DCU.h"
#include "platform/Locale.h"
#include "support/PatExample.h"
#include "support/SectionWriter.h"
#include "support/XmlCheck.h"

namespace {

using testsupport::kPatDocument;
using testsupport::kPatInput;
using testsupport::SectionWriter;

// Parses the text two characters at a time as base-16 bytes, so "0B00E1FF" gives 0B 00 E1 FF. A
// trailing odd character is dropped by the i + 1 < size test. std::stoi throws
// std::invalid_argument for a pair that does not start with a hex digit.
std::vector<uint8_t> Hex(const std::string& hex) {
  std::vector<uint8_t> b;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) b.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return b;
}

// Builds tag, length, body, with the length byte taken as half the hex length. Desc(0x09,
// "0B00E1FF") gives the six bytes 09 04 0B 00 E1 FF. An empty body gives just the tag and 00, as
// Desc(0x03, "") uses. The length is cut to 8 bits, so bodies must stay under 256 bytes.
std::vector<uint8_t> Desc(uint8_t tag, const std::string& bodyHex) {
  std::vector<uint8_t> d{tag, static_cast<uint8_t>(bodyHex.size() / 2)};
  for (uint8_t b : Hex(bodyHex)) d.push_back(b);
  return d;
}

// Concatenates the parts in list order, and empty parts add nothing. This is how descriptor loops
// and TS loops are assembled from single descriptors and entries.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A long section header up to and including last_section_number; the length
// is filled in by FinishSection.
SectionWriter LongSection(uint8_t tableId, uint16_t extension, uint8_t version, bool privateBit = true) {
  SectionWriter w;
  // Field widths 8+1+1+2+12 give three bytes: table_id, section_syntax_indicator 1, the private
  // bit, two reserved bits, and a zero section_length left for FinishSection to fill in.
  w.Put(tableId, 8).Put(1, 1).Put(privateBit ? 1 : 0, 1).Put(3, 2).Put(0, 12);
  // Another 16+2+5+1+8+8 bits: table_id_extension, reserved 3, version, current_next_indicator 1,
  // and section_number and last_section_number both 0. That makes an eight-byte header in all.
  w.Put(extension, 16).Put(3, 2).Put(version, 5).Put(1, 1).Put(0, 8).Put(0, 8);
  return w;
}

// A 12-bit loop length behind 4 reserved bits, then the loop.
void Loop(SectionWriter& w, const std::vector<uint8_t>& loop) {
  // The 12-bit count is the loop's byte size, so one six-byte CA descriptor is written as F006
  // followed by its six bytes. An empty vector writes F000 and no loop bytes.
  w.Put(0xF, 4).Put(loop.size(), 12).Bytes(loop);
}

// Keeps the raw output, the decoder's error flag and the parsed tree together. It is handed out
// through unique_ptr because pugi::xml_document cannot be copied.
struct Decoded {
  std::string Xml;
  bool Error = false;
  pugi::xml_document Doc;
  // The document element is the request wrapper (Kol_Request in TdtWholeDocument), and its first
  // child is the message root, such as DVB-SI_Message or PES. If parsing failed, this is an empty
  // node.
  pugi::xml_node Root() const { return Doc.document_element().first_child(); }
};

std::unique_ptr<Decoded> DecodeWith(TDC& dc, const std::string& hex) {
  auto d = std::make_unique<Decoded>();
  // The decoder is driven through its fields: the hex input goes in, Decode runs, and the XML text
  // and error flag are read back out.
  dc.FInputHex = hex;
  dc.Decode();
  d->Xml = dc.FOutputXml;
  d->Error = dc.FError;
  // This check is non-fatal, so the parse still runs. If the text is not well-formed, load_buffer
  // leaves Doc empty and every later lookup yields empty nodes. The test then fails on its content
  // checks instead of crashing.
  EXPECT_EQ(testsupport::XmlProblem(d->Xml), "") << d->Xml;
  // Display texts such as the degree sign in orbital_position are compared as UTF-8 bytes, so the
  // buffer is parsed as UTF-8.
  d->Doc.load_buffer(d->Xml.data(), d->Xml.size(), pugi::parse_default, pugi::encoding_utf8);
  return d;
}

std::unique_ptr<Decoded> DecodeRoot(int32_t root, const std::string& hex) {
  // A fresh decoder for each call, built with definition set 1 and the given root, so nothing
  // carries over from one decode to the next.
  TDC dc(1, root);
  return DecodeWith(dc, hex);
}

// The first child element by each name in turn; an empty node when missing.
pugi::xml_node At(pugi::xml_node n, std::initializer_list<const char*> path) {
  // pugixml returns an empty node for a child of an empty node, so a name missing at any step
  // makes the whole result empty. An empty path returns n unchanged.
  for (const char* name : path) n = n.child(name);
  return n;
}

// Names of the child elements, blank-separated.
std::string Children(pugi::xml_node n) {
  // Returns the element names in document order with repeats kept, for example "TS_loop_entry
  // TS_loop_entry". It returns "" for an empty node or a node without element children.
  std::string s;
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
    // A leaf's value is a text node, not an element, so it is skipped. A leaf therefore lists no
    // children.
    if (c.type() != pugi::node_element) continue;
    if (!s.empty()) s += ' ';
    s += c.name();
  }
  return s;
}

// Gives "" both when the attribute is missing and when it is empty, so HasDr is what tells those
// two cases apart.
std::string Dr(pugi::xml_node n) { return n.attribute("dr").value(); }
bool HasDr(pugi::xml_node n) { return !n.attribute("dr").empty(); }
// Yields "" for an element without text, such as stuffing with datlen 0, and for an empty node.
std::string Text(pugi::xml_node n) { return n.text().get(); }

// A leaf's display text and element text, checked together.
struct Leaf {
  // Element names walked from the base node with At, one step per name.
  std::initializer_list<const char*> Path;
  // Expected element text, compared exactly as the decoder writes it (upper-case hex digits).
  const char* Text;
  const char* Dr;  // nullptr: no dr attribute
};

// Each leaf is located, its text is compared, and then its dr is either required absent (nullptr)
// or compared; "" means present but empty, as for PCR_PID. ASSERT_TRUE returns only from this
// helper, so a missing leaf skips the rest of this list while the calling test continues.
void ExpectLeaves(pugi::xml_node base, std::initializer_list<Leaf> leaves) {
  for (const Leaf& l : leaves) {
    const pugi::xml_node n = At(base, l.Path);
    std::string where;
    // The path is joined as "/a/b" so each failure message names the leaf concerned.
    for (const char* p : l.Path) where += std::string("/") + p;
    ASSERT_TRUE(n) << where;
    EXPECT_EQ(Text(n), l.Text) << where;
    if (l.Dr == nullptr)
      EXPECT_FALSE(HasDr(n)) << where;
    else
      EXPECT_EQ(Dr(n), l.Dr) << where;
  }
}

// ---------------------------------------------------------------------------
// PSI

TEST(DefinitionSetDecode, PatWholeDocument) {
  // The PAT is written with the private bit cleared, as the PAT, PMT and PAT edge cases all pass
  // false.
  SectionWriter w = LongSection(0x00, 1, 0, false);
  w.Put(0, 16).Put(7, 3).Put(0x0010, 13);  // program 0: the NIT on PID 0x0010
  w.Put(1, 16).Put(7, 3).Put(0x0100, 13);  // program 1: its PMT on PID 0x0100
  w.FinishSection();
  // Confirms that the writer reproduces the shared sample input byte for byte. Only then does the
  // comparison against kPatDocument say something about the decoder.
  ASSERT_EQ(w.Hex(), kPatInput);

  const auto d = DecodeRoot(2, w.Hex());
  EXPECT_FALSE(d->Error);
  // The whole text is compared, attributes and line endings included, so any change to the output
  // format breaks this test.
  EXPECT_EQ(d->Xml, kPatDocument);
}

TEST(DefinitionSetDecode, PatEdgeCases) {
  // No programs: section_length 9, and CRC32 follows last_section_no.
  SectionWriter empty = LongSection(0x00, 7, 3, false);
  empty.FinishSection();
  auto d = DecodeRoot(2, empty.Hex());
  EXPECT_EQ(Children(At(d->Root(), {"PAT_Infos"})),
            "ts_stream_id reserved verion_no current_next_indicator section_no last_section_no CRC32");
  // The version 3 passed to LongSection comes back as the display text "(3)".
  EXPECT_EQ(Dr(At(d->Root(), {"PAT_Infos", "verion_no"})), "(3)");

  // Bytes behind a PAT are not decoded: Unknown_Infos does not take table id 0.
  SectionWriter one = LongSection(0x00, 1, 0, false);
  // One mapping: program 5 on PID 0x0200, behind the reserved bits 7.
  one.Put(5, 16).Put(7, 3).Put(0x0200, 13).FinishSection();
  // Two bytes are appended after the finished section and its CRC.
  d = DecodeRoot(2, one.Hex() + "FFFF");
  EXPECT_EQ(Children(d->Root()), "Section_Header PAT_Infos");
  // A PAT entry is exactly 4 bytes, split into the three fields named here.
  EXPECT_EQ(Children(At(d->Root(), {"PAT_Infos", "pid_mapping"})), "program_no reserved PMT_PID");
  EXPECT_EQ(Text(At(d->Root(), {"PAT_Infos", "pid_mapping", "PMT_PID"})), "0200");
  EXPECT_FALSE(d->Error);
}

TEST(DefinitionSetDecode, Pmt) {
  // PMT table id 0x02, with program_number 1 in the extension field and version 1.
  SectionWriter w = LongSection(0x02, 1, 1, false);
  // 3 reserved bits, then a 13-bit PID, making the two bytes E1 00.
  w.Put(7, 3).Put(0x0100, 13);                      // PCR PID
  // program_info_length becomes 6: a two-byte descriptor header plus a four-byte body.
  Loop(w, Desc(0x09, "0B00E1FF"));                   // CA descriptor: system 0x0B00, ECM PID 0x1FF
  // stream_type 02, then E100 for reserved bits and PID 0x100, then F000 for ES_info_length 0.
  w.Bytes(Hex("02E100F000"));                        // MPEG-2 video on PID 0x100
  // F006 announces the six bytes of the language descriptor that follows (2 header plus 4 body).
  w.Bytes(Hex("04E101F006")).Bytes(Desc(0x0A, "656E6701"));  // audio with ISO 639 "eng", clean effects
  w.FinishSection();

  const auto d = DecodeRoot(2, w.Hex());
  EXPECT_FALSE(d->Error);
  const pugi::xml_node pmt = At(d->Root(), {"PMT_Infos"});
  ASSERT_TRUE(pmt);
  // textid0 points at an entry of Kol_RequestAddInfo, as the full TDT document shows for table_id.
  EXPECT_EQ(std::string(pmt.attribute("textid0").value()), "t_1_2_34_0");
  ExpectLeaves(pmt, {
                        {{"program_no"}, "0001", nullptr},
                        {{"version_no"}, "01", nullptr},
                        {{"PCR_PID"}, "0100", ""},
                        {{"program_info_length"}, "0006", ""},
                        {{"program_info_descriptors", "descriptor", "CA_descriptor", "descriptor_tag"}, "09", nullptr},
                        {{"program_info_descriptors", "descriptor", "CA_descriptor", "descriptor_data", "CA_PID"},
                         "01FF",
                         "(511)"},
                    });
  EXPECT_EQ(Text(At(pmt, {"program_info_descriptors", "descriptor", "CA_descriptor", "descriptor_data",
                          "CA_system_ID"})),
            "0B00");

  const pugi::xml_node loop = At(pmt, {"PMT_stream_infos"});
  // Two streams are written, so the loop must hold exactly two entries and nothing read past the
  // last one.
  EXPECT_EQ(Children(loop), "PMT_stream_info PMT_stream_info");
  const pugi::xml_node video = loop.child("PMT_stream_info");
  const pugi::xml_node audio = video.next_sibling("PMT_stream_info");
  ExpectLeaves(video, {{{"stream_type"}, "02", "ISO/IEC 13818-2 Video"}, {{"elementary_PID"}, "0100", nullptr}});
  EXPECT_FALSE(video.child("descriptor")) << "ES_info_len 0 gives no descriptor element";
  ExpectLeaves(audio, {
                          {{"stream_type"}, "04", "ISO/IEC 13818-3 Audio"},
                          {{"elementary_PID"}, "0101", nullptr},
                          {{"descriptor", "ISO_639_language_desc", "descriptor_data", "ISO_639_Language_Code"},
                           "656E67",
                           "'eng'"},
                          {{"descriptor", "ISO_639_language_desc", "descriptor_data", "audio_type"}, "01", "Clean effects"},
                      });
  EXPECT_TRUE(At(pmt, {"CRC32"}));
}

// ---------------------------------------------------------------------------
// NIT

// One transport stream of a NIT loop: ids, then its descriptors.
std::vector<uint8_t> TsEntry(uint16_t tsId, const std::vector<uint8_t>& descriptors) {
  // Six header bytes: ts_id, original_network_id, 4 reserved bits and a 12-bit descriptor length.
  // original_network_id is fixed at 0x3001, the same value Nit uses as network_id. Data returns
  // raw bytes, so entries can be combined with Join.
  SectionWriter e;
  e.Put(tsId, 16).Put(0x3001, 16).Put(0xF, 4).Put(descriptors.size(), 12).Bytes(descriptors);
  return e.Data();
}

std::string Nit(const std::vector<uint8_t>& networkDescriptors, const std::vector<uint8_t>& tsLoop) {
  // NIT actual table 0x40 with network_id 0x3001 and version 1. privateBit keeps its default of
  // true.
  SectionWriter w = LongSection(0x40, 0x3001, 1);
  // The network descriptor loop is written first and the TS loop second, each behind its own
  // 12-bit length. An empty vector writes length 0.
  Loop(w, networkDescriptors);
  Loop(w, tsLoop);
  w.FinishSection();
  return w.Hex();
}

// Shared delivery-system descriptors, reused by several tests. Their expected decodings are
// checked field by field in NitWithEveryDeliverySystem.
const std::vector<uint8_t> kTerrestrial = Desc(0x5A, "02D34440" "1F" "82" "02" "FFFFFFFF");
const std::vector<uint8_t> kSatellite = Desc(0x43, "01175030" "0192" "81" "02750003");
const std::vector<uint8_t> kSatelliteS2 = Desc(0x43, "01175030" "0192" "86" "03000009");
const std::vector<uint8_t> kS2 = Desc(0x79, "4005");
const std::vector<uint8_t> kCable = Desc(0x44, "03120000" "FFF2" "03" "00690005");
// Tag extension 04, plp_id 00, T2_system_id 8001, parameter bytes 0394, then one cell: cell_id
// 0000, a centre frequency and subcell_info_loop_length 00.
const std::vector<uint8_t> kT2 = Desc(0x7F, "04" "00" "8001" "0394" "0000" "02D34440" "00");
const std::vector<uint8_t> kPrivateDataSpecifier = Desc(0x5F, "00000028");

TEST(DefinitionSetDecode, NitWithEveryDeliverySystem) {
  // Five TS entries, one per delivery system. The T2 extension descriptor sits in the last entry.
  const std::string hex =
      Nit(Desc(0x40, "414243"),
          Join({TsEntry(1, Join({Desc(0x41, "00010100020C"), kTerrestrial})), TsEntry(2, kSatellite),
                TsEntry(3, Join({kSatelliteS2, kS2})), TsEntry(4, kCable), TsEntry(5, kT2)}));
  const auto d = DecodeRoot(2, hex);
  EXPECT_FALSE(d->Error);
  const pugi::xml_node nit = At(d->Root(), {"NIT_Infos"});
  ASSERT_TRUE(nit);
  // The display text of the table id shows that 0x40 was decoded as the NIT for the actual
  // network.
  EXPECT_EQ(Dr(At(d->Root(), {"Section_Header", "table_id"})), "NIT, actual");
  ExpectLeaves(nit, {
                        {{"network_id"}, "3001", "(12289)"},
                        {{"descriptor", "network_name_desc", "descriptor_tag"}, "40", "(64)"},
                        {{"descriptor", "network_name_desc", "descriptor_len"}, "03", "(3)"},
                        {{"descriptor", "network_name_desc", "network_name"}, "414243", "(ABC)"},
                    });
  const pugi::xml_node loop = At(nit, {"ts_loop"});
  EXPECT_EQ(Children(loop), "TS_loop_entry TS_loop_entry TS_loop_entry TS_loop_entry TS_loop_entry");

  pugi::xml_node e = loop.child("TS_loop_entry");
  EXPECT_EQ(Text(e.child("ts_id")), "0001");
  EXPECT_EQ(Children(e.child("descriptor")), "service_list_desc terrestrial_delivery_system_desc");
  const pugi::xml_node services = At(e, {"descriptor", "service_list_desc", "descriptor_data"});
  // The body 00010100020C is two three-byte entries: service_id 0001 with type 01, and service_id
  // 0002 with type 0C.
  EXPECT_EQ(Children(services), "service_list_entry service_list_entry");
  ExpectLeaves(services.child("service_list_entry"), {{{"service_id"}, "0001", nullptr},
                                                      {{"service_type"}, "01", "digital television service"}});
  ExpectLeaves(services.last_child(), {{{"service_id"}, "0002", nullptr},
                                       {{"service_type"}, "0C", "data broadcast service"}});
  ExpectLeaves(At(e, {"descriptor", "terrestrial_delivery_system_desc", "descriptor_data"}),
               {
                   {{"center_frequency"}, "02D34440", "474.000.000 Hz"},
                   {{"bandwidth"}, "00", "8 MHz"},
                   {{"constellation"}, "02", "64QAM"},
                   {{"hierarchy_info"}, "00", "non-hierarchical"},
                   {{"code_rate_HP_stream"}, "02", "3/4"},
                   {{"code_rate_LP_stream"}, "00", "1/2"},
                   {{"guard_interval"}, "00", "1/32"},
                   {{"transmission_mode"}, "01", "8k"},
                   {{"other_frequency_flag"}, "00", "no other frequency is in use"},
               });

  e = e.next_sibling("TS_loop_entry");
  EXPECT_EQ(Children(e.child("descriptor")), "satellite_delivery_system_desc");
  // The DVB-S entry. Its satellite descriptor carries modulation_system 0 and no S2 descriptor.
  ExpectLeaves(At(e, {"descriptor", "satellite_delivery_system_desc", "descriptor_data"}),
               {
                   {{"frequency"}, "01175030", "011,75030 GHz"},
                   {{"orbital_position"}, "0192", "019,2\xC2\xB0"},
                   {{"west_east_flag"}, "01", "east"},
                   {{"modulation_system"}, "00", "DVB-S"},
                   {{"modulation"}, "01", "QPSK"},
                   {{"symbol_rate"}, "00275000", "027,5000 Msymbols/s"},
                   {{"FEC_inner"}, "03", "3/4 conv. code rate"},
               });

  e = e.next_sibling("TS_loop_entry");
  EXPECT_EQ(Children(e.child("descriptor")),
            "satellite_delivery_system_desc S2_satellite_delivery_system_descriptor");
  // The same satellite descriptor is reused with its flag byte 86, which selects DVB-S2 and 8PSK,
  // and FEC nibble 9.
  ExpectLeaves(At(e, {"descriptor", "satellite_delivery_system_desc", "descriptor_data"}),
               {
                   {{"modulation_system"}, "01", "DVB-S2"},
                   {{"modulation"}, "02", "8PSK"},
                   {{"symbol_rate"}, "00300000", "030,0000 Msymbols/s"},
                   {{"FEC_inner"}, "09", "9/10 conv. code rate"},
               });
  const pugi::xml_node s2 = At(e, {"descriptor", "S2_satellite_delivery_system_descriptor", "descriptor_data"});
  // The S2 body's first byte 0x40 sets only multiple_input_stream_flag. So input_stream_identifier
  // 05 follows, and no scrambling index appears.
  EXPECT_EQ(Children(s2),
            "scrambling_sequence_selector multiple_input_stream_flag backwards_compatibility_indicator "
            "reserved_future_use input_stream_identifier");
  EXPECT_EQ(Text(s2.child("input_stream_identifier")), "05");

  e = e.next_sibling("TS_loop_entry");
  EXPECT_EQ(Children(e.child("descriptor")), "cable_delivery_system_desc");
  ExpectLeaves(At(e, {"descriptor", "cable_delivery_system_desc", "descriptor_data"}),
               {
                   {{"frequency"}, "03120000", "0312.0000 MHz"},
                   {{"FEC_outer"}, "02", "RS(204/188)"},
                   {{"modulation"}, "03", "64-QAM"},
                   {{"symbol_rate"}, "00069000", "00.069.000"},
                   {{"FEC_inner"}, "05", "7/8 conv. code rate"},
               });

  e = e.next_sibling("TS_loop_entry");
  EXPECT_EQ(Children(e.child("descriptor")), "Extended_descriptor");
  const pugi::xml_node ext = At(e, {"descriptor", "Extended_descriptor"});
  // The extension descriptor keeps its own tag and length, then one element named after the
  // alternative chosen by the tag extension byte.
  EXPECT_EQ(Children(ext), "descriptor_tag descriptor_len T2_delivery_system_descriptor");
  const pugi::xml_node t2 = ext.child("T2_delivery_system_descriptor");
  // Tag extension, plp_id and T2_system_id are direct children. The parameter bytes 03 94 split as
  // 00 0000 11 and 100 101 0 0: SISO 0, bandwidth 0, reserved 3, guard 4, mode 5, no other
  // frequency, tfs 0.
  ExpectLeaves(t2, {
                       {{"ext_descriptor_tag"}, "04", nullptr},
                       {{"plp_id"}, "00", nullptr},
                       {{"T2_system_id"}, "8001", nullptr},
                       {{"descriptor_data", "SISO_MISO"}, "00", "SISO"},
                       {{"descriptor_data", "bandwidth"}, "00", "8 MHz"},
                       {{"descriptor_data", "guard_interval"}, "04", "1/128"},
                       {{"descriptor_data", "transmission_mode"}, "05", "32k"},
                       {{"descriptor_data", "tfs_flag"}, "00", "no time_frequency_slicing"},
                       {{"descriptor_data", "cell_info_loop", "cell_id"}, "0000", "no CellID assigned"},
                       {{"descriptor_data", "cell_info_loop", "centre_frequency"}, "02D34440", "474.000.000 Hz"},
                       {{"descriptor_data", "cell_info_loop", "subcell_info_loop_length"}, "00", nullptr},
                   });
  // subcell_info_loop_length 00 produces no subcell element.
  EXPECT_FALSE(At(t2, {"descriptor_data", "cell_info_loop", "subcell_info_loop"}));
  EXPECT_TRUE(At(nit, {"CRC32"}));
}

TEST(DefinitionSetDecode, NitDescriptorLoops) {
  struct Case {
    const char* Name;
    std::vector<uint8_t> Descriptors;
    const char* Children;
  };
  // Each case is placed alone in one TS entry behind an empty network loop. Only the names of the
  // decoded descriptor elements are compared.
  const Case cases[] = {
      {"in stream order", Join({kTerrestrial, kPrivateDataSpecifier}),
       "terrestrial_delivery_system_desc private_data_specifier_desc"},
      {"either order", Join({kPrivateDataSpecifier, kTerrestrial}),
       "private_data_specifier_desc terrestrial_delivery_system_desc"},
      {"shared tags go to the earlier alternative", Join({Desc(0x02, "00"), Desc(0x03, ""), Desc(0x73, "000000")}),
       "update_desc SSU_location_desc timeslice_and_FEC_id_desc"},
      {"unknown tags fall to the catch-all", Join({Desc(0xFF, "01"), Desc(0x00, ""), Desc(0x80, "AA")}),
       "unknown_desc unknown_desc user_defined_desc"},
      {"extension descriptor as the last of its loop", Join({kPrivateDataSpecifier, kT2}),
       "private_data_specifier_desc Extended_descriptor"},
  };
  for (const Case& c : cases) {
    const auto d = DecodeRoot(2, Nit({}, TsEntry(1, c.Descriptors)));
    EXPECT_FALSE(d->Error) << c.Name;
    // The network loop is empty in every case, so NIT_Infos must not carry a descriptor element.
    EXPECT_FALSE(At(d->Root(), {"NIT_Infos", "descriptor"})) << "network_desc_len 0 gives no descriptor element";
    EXPECT_EQ(Children(At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor"})), c.Children)
        << c.Name;
  }

  // Entries are found up to the end of the loop, and nothing after it.
  const auto d = DecodeRoot(2, Nit({}, Join({TsEntry(1, {}), TsEntry(2, kCable), TsEntry(3, {})})));
  EXPECT_EQ(Children(At(d->Root(), {"NIT_Infos", "ts_loop"})), "TS_loop_entry TS_loop_entry TS_loop_entry");
  EXPECT_FALSE(At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor"}));
  EXPECT_EQ(Children(d->Root()), "Section_Header NIT_Infos");
}

TEST(DefinitionSetDecode, ValueSetTexts) {
  struct Case {
    std::vector<uint8_t> Descriptor;
    std::initializer_list<const char*> Path;
    const char* Dr;
  };
  // Each case sets one field and checks only the dr of the chosen element. The first three cover a
  // Powerset field, the last two an ordinary value set.
  const Case cases[] = {
      // Bits 0 and 2 of the only Powerset field, then a bit set 5 names.
      {Desc(0x6B, "05"), {"ancillary_data_desc", "ancillary_data_id"}, "DVD-Video Ancillary Data, Announcement Switching Data"},
      {Desc(0x6B, "20"), {"ancillary_data_desc", "ancillary_data_id"}, "reserved_5"},
      {Desc(0x6B, "00"), {"ancillary_data_desc", "ancillary_data_id"}, ""},
      // A value its set does not name.
      {Desc(0x5A, "02D34440" "1F" "C4" "00" "FFFFFFFF"),
       {"terrestrial_delivery_system_desc", "descriptor_data", "constellation"}, ""},
      {Desc(0x5A, "02D34440" "1F" "C4" "00" "FFFFFFFF"),
       {"terrestrial_delivery_system_desc", "descriptor_data", "code_rate_HP_stream"}, "7/8"},
  };
  for (const Case& c : cases) {
    const auto d = DecodeRoot(2, Nit({}, TsEntry(1, c.Descriptor)));
    const pugi::xml_node n = At(At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor"}), c.Path);
    ASSERT_TRUE(n) << c.Dr;
    // An unnamed value still gets a dr attribute, only an empty one, and that is what HasDr
    // confirms.
    EXPECT_TRUE(HasDr(n));
    EXPECT_EQ(Dr(n), c.Dr);
  }
}

// The extension descriptor's own cases, each the last descriptor of its loop.
TEST(DefinitionSetDecode, ExtensionDescriptors) {
  struct Case {
    const char* Body;  // after tag 0x7F and the length byte
    const char* Alternative;
    const char* Children;
  };
  const Case cases[] = {
      {"040580" "01", "T2_delivery_system_descriptor", "ext_descriptor_tag plp_id T2_system_id"},
      {"040580010394", "T2_delivery_system_descriptor", "ext_descriptor_tag plp_id T2_system_id descriptor_data"},
      {"00", "image_icon_descriptor", "descriptor_tag"},
      {"00AABB", "image_icon_descriptor", "descriptor_tag descriptor_data"},
      {"0B1234", "service_relocated_descriptor", "descriptor_tag descriptor_data"},
  };
  for (const Case& c : cases) {
    const auto d = DecodeRoot(2, Nit({}, TsEntry(1, Desc(0x7F, c.Body))));
    const pugi::xml_node ext = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor", "Extended_descriptor"});
    EXPECT_EQ(Children(ext), std::string("descriptor_tag descriptor_len ") + c.Alternative) << c.Body;
    EXPECT_EQ(Children(ext.child(c.Alternative)), c.Children) << c.Body;
  }

  // The two data bytes AABB give datlen 16, which is the length in bits.
  auto d = DecodeRoot(2, Nit({}, TsEntry(1, Desc(0x7F, "00AABB"))));
  auto icon = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor", "Extended_descriptor",
                             "image_icon_descriptor", "descriptor_data"});
  EXPECT_EQ(Text(icon), "AABB");
  EXPECT_EQ(std::string(icon.attribute("datlen").value()), "16");

  // Parameter bytes alone: no cell.
  d = DecodeRoot(2, Nit({}, TsEntry(1, Desc(0x7F, "040580014FA4"))));
  pugi::xml_node data = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor", "Extended_descriptor",
                                       "T2_delivery_system_descriptor", "descriptor_data"});
  ExpectLeaves(data, {
                         {{"SISO_MISO"}, "01", "MISO"},
                         {{"bandwidth"}, "03", "5 MHz"},
                         {{"guard_interval"}, "05", "19/128"},
                         {{"transmission_mode"}, "01", "8k"},
                     });
  EXPECT_FALSE(data.child("cell_info_loop"));

  // Time-frequency slicing: a frequency loop of two, and two subcells.
  d = DecodeRoot(2, Nit({}, TsEntry(1, Desc(0x7F, "040580010395" "0001" "08" "02D34440" "02E593C0" "0A"
                                                  "01" "02D34440" "02" "02E593C0"))));
  data = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor", "Extended_descriptor",
                        "T2_delivery_system_descriptor", "descriptor_data"});
  EXPECT_EQ(Dr(data.child("tfs_flag")), "time_frequency_slicing");
  const pugi::xml_node cell = data.child("cell_info_loop");
  EXPECT_EQ(Children(cell), "cell_id frequency_loop subcell_info_loop_length subcell_info_loop subcell_info_loop");
  // cell_id 0001 has an empty dr, whereas 0000 in kT2 shows "no CellID assigned".
  EXPECT_EQ(Dr(cell.child("cell_id")), "");
  EXPECT_EQ(Children(cell.child("frequency_loop")), "frequency_loop_len centre_frequency centre_frequency");
  // The last child of frequency_loop is the second frequency, 02E593C0.
  EXPECT_EQ(Dr(cell.child("frequency_loop").last_child()), "486.000.000 Hz");
  // The last child of the cell is the second subcell.
  ExpectLeaves(cell.last_child(), {{{"cell_id_extension"}, "02", nullptr},
                                   {{"transposer_frequency"}, "02E593C0", "486.000.000 Hz"}});
}

// An extension descriptor takes exactly its descriptor_len bytes: whatever
// its alternative leaves of them stays inside it, and the descriptors behind
// it keep their own elements.
TEST(DefinitionSetDecode, ExtensionDescriptorKeepsToItsLength) {
  // Two seven-byte cells (cell_id 2, frequency 4, subcell length 1), so descriptor_len covers
  // both.
  const std::vector<uint8_t> secondCell = Desc(0x7F, "04" "00" "8001" "0394" "0001" "02D34440" "00"
                                                     "0002" "02E593C0" "00");
  // descriptor_len 3 covers the tag extension byte plus two data bytes.
  const std::vector<uint8_t> unknownShort = Desc(0x7F, "0D" "AABB");  // tag extension 13, 2 bytes
  struct Case {
    const char* Name;
    std::vector<uint8_t> Descriptors;
    const char* Children;
  };
  const Case cases[] = {
      {"T2 with one cell, then another descriptor", Join({kT2, kPrivateDataSpecifier}),
       "Extended_descriptor private_data_specifier_desc"},
      {"T2 with two cells", Join({secondCell, kPrivateDataSpecifier, kTerrestrial}),
       "Extended_descriptor private_data_specifier_desc terrestrial_delivery_system_desc"},
      {"unknown tag extension", Join({unknownShort, kPrivateDataSpecifier}),
       "Extended_descriptor private_data_specifier_desc"},
      {"two extension descriptors", Join({kT2, Desc(0x7F, "0B1234"), kCable}),
       "Extended_descriptor Extended_descriptor cable_delivery_system_desc"},
  };
  for (const Case& c : cases) {
    const auto d = DecodeRoot(2, Nit({}, TsEntry(1, c.Descriptors)));
    EXPECT_FALSE(d->Error) << c.Name;
    const pugi::xml_node loop = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor"});
    EXPECT_EQ(Children(loop), c.Children) << c.Name;
    // A descriptor_len inside the first Extended_descriptor shows that the wrapper read its own
    // length byte.
    EXPECT_TRUE(At(loop, {"Extended_descriptor", "descriptor_len"})) << c.Name;
  }
  // The T2 descriptor stays where the analysis looks for it.
  const auto d = DecodeRoot(2, Nit({}, TsEntry(1, Join({kT2, kPrivateDataSpecifier}))));
  const pugi::xml_node t2 = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor",
                                           "Extended_descriptor", "T2_delivery_system_descriptor"});
  EXPECT_EQ(Dr(At(t2, {"descriptor_data", "transmission_mode"})), "32k");
  EXPECT_EQ(Text(At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor",
                               "private_data_specifier_desc", "data"})),
            "00000028");
}

// An extension descriptor whose tag extension the set does not know shows its
// bytes as unknown_ext_descriptor, however short it is.
TEST(DefinitionSetDecode, UnknownExtensionDescriptorKeepsEveryByte) {
  // Two tag extensions go through the unknown path, each with bodies from the tag extension alone
  // up to twelve bytes.
  for (const uint8_t tagExtension : {0x0C, 0x7F}) {
    for (const int length : {1, 2, 11, 12}) {
      std::vector<uint8_t> body{tagExtension};
      // Filler bytes A1, A2 and so on, so that every position in the body holds a different value.
      for (int i = 1; i < length; ++i) body.push_back(static_cast<uint8_t>(0xA0 + i));
      // The expected descriptor_data is the body after the tag extension byte, which is "" when
      // length is 1.
      const std::string data = SectionWriter::ToHex(std::vector<uint8_t>(body.begin() + 1, body.end()));
      const std::string name = "tag extension " + std::to_string(tagExtension) + ", length " + std::to_string(length);
      // The length byte counts the tag extension byte too. Length 12 means the tag extension plus
      // 11 data bytes.
      const std::vector<uint8_t> descriptor = Join({{0x7F, static_cast<uint8_t>(length)}, body});
      const auto doc = DecodeRoot(2, Nit({}, TsEntry(1, Join({descriptor, kPrivateDataSpecifier}))));
      EXPECT_FALSE(doc->Error) << name;
      const pugi::xml_node loop = At(doc->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor"});
      EXPECT_EQ(Children(loop), "Extended_descriptor private_data_specifier_desc") << name;
      const pugi::xml_node unknown = At(loop, {"Extended_descriptor", "unknown_ext_descriptor"});
      EXPECT_EQ(Children(loop.child("Extended_descriptor")), "descriptor_tag descriptor_len unknown_ext_descriptor")
          << name;
      // Length 1 leaves no data, so only descriptor_tag is produced.
      EXPECT_EQ(Children(unknown), length > 1 ? "descriptor_tag descriptor_data" : "descriptor_tag") << name;
      EXPECT_EQ(Text(unknown.child("descriptor_tag")), SectionWriter::ToHex({tagExtension})) << name;
      // For length 1 the data element is missing. Text then returns "", which equals the empty
      // expected data.
      EXPECT_EQ(Text(unknown.child("descriptor_data")), data) << name;
      // The next descriptor starts right behind the last byte shown.
      const std::string tagPos = unknown.child("descriptor_tag").attribute("pos").value();
      const std::string nextPos = loop.child("private_data_specifier_desc").first_child().attribute("pos").value();
      EXPECT_EQ(std::stoi(nextPos), std::stoi(tagPos) + length) << name;
      EXPECT_EQ(Text(At(loop, {"private_data_specifier_desc", "data"})), "00000028") << name;
    }
  }
}

// A T2 delivery system descriptor (EN 300 468) carries cells up to its
// descriptor_len: each is a cell_info_loop element of its own, and the bytes
// of a later cell are never read as another extension descriptor.
TEST(DefinitionSetDecode, T2DescriptorWithSeveralCells) {
  // tag extension 4, plp_id 05, T2_system_id 8001, SISO 8 MHz 1/128 32k; tfs_flag last.
  const std::string tfs0 = "04" "05" "8001" "03" "94";
  const std::string tfs1 = "04" "05" "8001" "03" "95";
  struct Case {
    const char* Name;
    std::string Body;
    // Per cell: cell_id text and the cell's children.
    std::vector<std::pair<const char*, const char*>> Cells;
  };
  // The children of a cell without tfs and without subcells.
  const char* plain = "cell_id centre_frequency subcell_info_loop_length";
  const Case cases[] = {
      {"one cell", tfs0 + "0001" "02D34440" "00", {{"0001", plain}}},
      {"two cells: the second is no image icon descriptor",
       tfs0 + "0001" "02D34440" "00" + "0002" "02FAF080" "00", {{"0001", plain}, {"0002", plain}}},
      {"three cells with 0, 1 and 2 subcells",
       tfs0 + "0001" "02D34440" "00" + "0002" "02E593C0" "05" "01" "02D34440" +
           "0003" "02FAF080" "0A" "01" "02D34440" "02" "02E593C0",
       {{"0001", plain},
        {"0002", "cell_id centre_frequency subcell_info_loop_length subcell_info_loop"},
        {"0003", "cell_id centre_frequency subcell_info_loop_length subcell_info_loop subcell_info_loop"}}},
      {"time-frequency slicing: frequency loops of one and three",
       tfs1 + "0001" "04" "02D34440" "00" + "0002" "0C" "02D34440" "02E593C0" "02FAF080" "05" "01" "02E593C0",
       {{"0001", "cell_id frequency_loop subcell_info_loop_length"},
        {"0002", "cell_id frequency_loop subcell_info_loop_length subcell_info_loop"}}},
      {"a second cell cut short by descriptor_len", tfs0 + "0001" "02D34440" "00" + "0002" "02FA",
       {{"0001", plain}, {"0002", "cell_id centre_frequency"}}},
  };
  for (const Case& c : cases) {
    const auto d = DecodeRoot(2, Nit({}, TsEntry(1, Join({Desc(0x7F, c.Body), kPrivateDataSpecifier}))));
    EXPECT_FALSE(d->Error) << c.Name;
    const pugi::xml_node loop = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor"});
    EXPECT_EQ(Children(loop), "Extended_descriptor private_data_specifier_desc") << c.Name;
    EXPECT_EQ(Text(At(loop, {"private_data_specifier_desc", "data"})), "00000028") << c.Name;
    const pugi::xml_node ext = loop.child("Extended_descriptor");
    EXPECT_EQ(Children(ext), "descriptor_tag descriptor_len T2_delivery_system_descriptor") << c.Name;
    const pugi::xml_node data = At(ext, {"T2_delivery_system_descriptor", "descriptor_data"});
    // The fixed parameter elements, then one cell_info_loop per expected cell. Extra cells or
    // missing ones both show up as a mismatch.
    std::string expected = "SISO_MISO bandwidth reserved guard_interval transmission_mode other_frequency_flag tfs_flag";
    for (size_t i = 0; i < c.Cells.size(); ++i) expected += " cell_info_loop";
    EXPECT_EQ(Children(data), expected) << c.Name;
    pugi::xml_node cell = data.child("cell_info_loop");
    // Walks the cells in order with next_sibling. ASSERT stops the test once fewer cells were
    // decoded than the case lists.
    for (const auto& [id, children] : c.Cells) {
      ASSERT_TRUE(cell) << c.Name;
      EXPECT_EQ(Text(cell.child("cell_id")), id) << c.Name;
      EXPECT_EQ(Children(cell), children) << c.Name << " cell " << id;
      cell = cell.next_sibling("cell_info_loop");
    }
  }

  // The figures of the cells, each read in its own cell.
  const auto d = DecodeRoot(2, Nit({}, TsEntry(1, Desc(0x7F, cases[3].Body))));
  const pugi::xml_node data = At(d->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor",
                                             "Extended_descriptor", "T2_delivery_system_descriptor", "descriptor_data"});
  const pugi::xml_node first = data.child("cell_info_loop");
  const pugi::xml_node second = first.next_sibling("cell_info_loop");
  EXPECT_EQ(Children(first.child("frequency_loop")), "frequency_loop_len centre_frequency");
  EXPECT_EQ(Children(second.child("frequency_loop")),
            "frequency_loop_len centre_frequency centre_frequency centre_frequency");
  // The last of the three frequencies, 02FAF080.
  EXPECT_EQ(Dr(second.child("frequency_loop").last_child()), "500.000.000 Hz");
  ExpectLeaves(second.child("subcell_info_loop"), {{{"cell_id_extension"}, "01", nullptr},
                                                   {{"transposer_frequency"}, "02E593C0", "486.000.000 Hz"}});
  // The cut cell keeps the two bytes it has, inside the descriptor.
  const auto cut = DecodeRoot(2, Nit({}, TsEntry(1, Join({Desc(0x7F, cases[4].Body), kPrivateDataSpecifier}))));
  const pugi::xml_node last = At(cut->Root(), {"NIT_Infos", "ts_loop", "TS_loop_entry", "descriptor",
                                               "Extended_descriptor", "T2_delivery_system_descriptor",
                                               "descriptor_data"}).last_child();
  EXPECT_EQ(Text(last.child("centre_frequency")), "02FA");
  // Only two bytes were left, so centre_frequency gets datlen 16 bits instead of a full four-byte
  // value.
  EXPECT_EQ(std::string(last.child("centre_frequency").attribute("datlen").value()), "16");
}

// ---------------------------------------------------------------------------
// SDT, EIT, TDT, TOT

TEST(DefinitionSetDecode, Sdt) {
  // SDT actual table 0x42, with ts_id 1 in the extension field and version 0.
  SectionWriter w = LongSection(0x42, 1, 0);
  // original_network_id 0x3001, then the reserved byte FF.
  w.Put(0x3001, 16).Put(0xFF, 8);
  // Service type 01, a provider name of length 03, then a service name of length 04.
  const std::vector<uint8_t> service = Desc(0x48, "01" "03414243" "045A656C6B");
  // service_id 0x0101, 6 reserved bits, EIT_schedule 0, EIT_present_following 1, running_status 4
  // and free_CA 0, then a 12-bit descriptor loop length.
  w.Put(0x0101, 16).Put(0x3F, 6).Put(0, 1).Put(1, 1).Put(4, 3).Put(0, 1).Put(service.size(), 12).Bytes(service);
  w.FinishSection();

  const auto d = DecodeRoot(2, w.Hex());
  EXPECT_FALSE(d->Error);
  EXPECT_EQ(Dr(At(d->Root(), {"Section_Header", "table_id"})), "SDT, actual");
  const pugi::xml_node sdt = At(d->Root(), {"SDT_Infos"});
  ExpectLeaves(sdt, {{{"ts_id"}, "0001", "(1)"}, {{"original_network_id"}, "3001", "(12289)"}});
  const pugi::xml_node entry = At(sdt, {"service_info", "service_info_entry"});
  EXPECT_EQ(Children(sdt.child("service_info")), "service_info_entry");
  ExpectLeaves(entry, {
                          {{"service_id"}, "0101", "(257)"},
                          {{"EIT_present_following_flag"}, "01", nullptr},
                          {{"running_status"}, "04", "(4)"},
                          {{"descriptor", "service_desc", "descriptot_data", "service_type"}, "01",
                           "digital television service"},
                          {{"descriptor", "service_desc", "descriptot_data", "service_provider_name"}, "414243",
                           "('ABC')"},
                          {{"descriptor", "service_desc", "descriptot_data", "service_name"}, "5A656C6B", "('Zelk')"},
                      });
  EXPECT_TRUE(sdt.child("CRC32"));
}

TEST(DefinitionSetDecode, Eit) {
  // EIT table 0x4E, whose extension field carries service_id 0x0101.
  SectionWriter w = LongSection(0x4E, 0x0101, 2);
  // transport_stream_id 1, original_network_id 0x3001, segment_last_section_number 0 and
  // last_table_id 0x4E.
  w.Put(1, 16).Put(0x3001, 16).Put(0, 8).Put(0x4E, 8);
  // Language code, an event name of length 03, and a text of length 00.
  const std::vector<uint8_t> shortEvent = Desc(0x4D, "656E67" "03414243" "00");
  // event_id 0x42, a five-byte start time, a three-byte BCD duration (013000 gives 01:30:00),
  // running_status 4 and free_CA 0.
  w.Put(0x0042, 16).Bytes(Hex("C079124500")).Bytes(Hex("013000")).Put(4, 3).Put(0, 1);
  w.Put(shortEvent.size(), 12).Bytes(shortEvent);
  w.FinishSection();

  const auto d = DecodeRoot(2, w.Hex());
  EXPECT_FALSE(d->Error);
  const pugi::xml_node eit = At(d->Root(), {"EIT_Infos"});
  ExpectLeaves(eit, {{{"service_id"}, "0101", "(257)"}, {{"transport_stream_id"}, "0001", "(1)"}});
  const pugi::xml_node event = At(eit, {"EIT_table", "EIT_table_entry"});
  EXPECT_EQ(Children(eit.child("EIT_table")), "EIT_table_entry");
  ExpectLeaves(event, {
                          {{"event_id"}, "0042", "(66)"},
                          {{"start_time"}, "C079124500", "1993/10/13 12:45:00"},
                          {{"duration"}, "013000", "01:30:00"},
                          {{"running_status"}, "04", "running"},
                          {{"descriptor", "short_event_desc", "descriptor_data", "ISO_639_language_code"}, "656E67",
                           "'eng'"},
                          {{"descriptor", "short_event_desc", "descriptor_data", "event_name"}, "414243", "('ABC')"},
                      });
  // The CRC element names follow the definition set as they stand: CRC_32 for EIT and TOT, CRC32
  // for PAT, PMT, NIT and SDT.
  EXPECT_TRUE(eit.child("CRC_32"));
}

TEST(DefinitionSetDecode, TdtWholeDocument) {
  // The bytes 70 70 05: table 0x70, then syntax 0, private 1, reserved 3 and section_length 5,
  // which is exactly the five-byte UTC time.
  const auto d = DecodeRoot(2, "707005C079124500");
  EXPECT_FALSE(d->Error);
  // Compared verbatim, including CRLF line endings and the escaping of dr with numeric character
  // references. pugixml resolves those references, so Dr elsewhere returns plain text such as
  // "(5)".
  EXPECT_EQ(d->Xml,
            "<Kol_Request>\r\n"
            "<DVB-SI_Message>\r\n"
            "<Section_Header>\r\n"
            "<table_id textid0=\"t_1_1_1_0\" pos=\"0.0\" datlen=\"8\" dr=\"TDT\">70</table_id>\r\n"
            "<section_syntax_ind pos=\"1.0\" datlen=\"1\">00</section_syntax_ind>\r\n"
            "<private_ind_or_reserved pos=\"1.1\" datlen=\"1\">01</private_ind_or_reserved>\r\n"
            "<reserved pos=\"1.2\" datlen=\"2\">03</reserved>\r\n"
            "<section_length pos=\"1.4\" datlen=\"12\" dr=\"&#40;5&#41;\">0005</section_length>\r\n"
            "</Section_Header>\r\n"
            "<TDT_Infos>\r\n"
            "<UTC_time pos=\"3.0\" datlen=\"40\" dr=\"1993&#47;10&#47;13&#32;&#32;12&#58;45&#58;00\">C079124500</UTC_time>\r\n"
            "</TDT_Infos>\r\n"
            "</DVB-SI_Message>\r\n"
            "<Kol_RequestInputData>\r\n"
            "707005C079124500\r\n"
            "</Kol_RequestInputData>\r\n"
            "<Kol_RequestAddInfo>\r\n"
            "<t_1_1_1_0>The&#32;type&#32;of&#32;the&#32;TS&#32;section&#32;and&#32;signalling&#32;message</t_1_1_1_0>\r\n"
            "</Kol_RequestAddInfo>\r\n"
            "</Kol_Request>\r\n");
}

TEST(DefinitionSetDecode, UnknownTables) {
  // Bytes behind a TDT fall to Unknown_Infos; a table id of no table only to it.
  auto d = DecodeRoot(2, "707005C079124500ABCD");
  EXPECT_EQ(Children(d->Root()), "Section_Header TDT_Infos Unknown_Infos");
  // Table 0x04 with B005: syntax 1 and length 5. No table matches this id, so only Unknown_Infos
  // follows the header.
  d = DecodeRoot(2, "04B00500010000FF");
  EXPECT_EQ(Children(d->Root()), "Section_Header Unknown_Infos");
  EXPECT_EQ(Dr(At(d->Root(), {"Section_Header", "table_id"})), "unknown");
  EXPECT_FALSE(d->Error);
}

TEST(DefinitionSetDecode, Tot) {
  SectionWriter w;
  // TOT uses the short header, so it is written by hand: table 0x73, syntax 0, then 1, reserved 3,
  // a length filled by FinishSection, and the UTC time.
  w.Put(0x73, 8).Put(0, 1).Put(1, 1).Put(3, 2).Put(0, 12).Bytes(Hex("C079124500"));
  // Country code, region/polarity byte 02, offset 0100, time of change and next offset 0200:
  // thirteen bytes.
  const std::vector<uint8_t> offset = Desc(0x58, "444555" "02" "0100" "C079020000" "0200");
  // 4 reserved bits and a 12-bit length for the descriptor loop.
  w.Put(0xF, 4).Put(offset.size(), 12).Bytes(offset);
  w.FinishSection();

  const auto d = DecodeRoot(2, w.Hex());
  EXPECT_FALSE(d->Error);
  const pugi::xml_node tot = At(d->Root(), {"TOT_Infos"});
  ExpectLeaves(tot, {
                        {{"UTC_time"}, "C079124500", "1993/10/13  12:45:00"},
                        {{"descriptor", "local_time_offset_desc", "descriptor_tag"}, "58", "(88)"},
                    });
  const pugi::xml_node entry = At(tot, {"descriptor", "local_time_offset_desc", "descriptor_data", "local_time_offset"});
  ExpectLeaves(entry, {
                          {{"country_code"}, "444555", "('DEU')"},
                          {{"local_time_offset"}, "0100", "1 h 0 min"},
                          {{"time_of_change"}, "C079020000", "1993/10/13  02:00:00"},
                          {{"next_time_offset"}, "0200", "2 h 0 min"},
                      });
  EXPECT_EQ(Children(tot.child("descriptor").child("local_time_offset_desc").child("descriptor_data")),
            "local_time_offset");
  // The CRC_32 text must be 8 characters, that is 32 bits written as hex digits.
  EXPECT_EQ(Text(tot.child("CRC_32")).size(), 8u);
}

// ---------------------------------------------------------------------------
// The other message roots

TEST(DefinitionSetDecode, PesPacket) {
  // The expected PTS text groups its digits with commas.
  platform::PinNumberSeparators(".", ",");
  // Private stream 1 with a PTS of 0x123456789 and one EBU teletext data unit.
  std::string unit = "02" "2C" "E4" "E4" "1515";
  for (int i = 0; i < 40; ++i) unit += "20";
  // Stream id BD and PES_packet_length 0x37 = 55, made up of 3 flag bytes, 5 PTS bytes, the data
  // identifier byte and the 46-byte data unit.
  const auto d = DecodeRoot(324, "000001BD0037" "818005" "298D15CF13" "10" + unit);
  // Released right after decoding, before any assertion could return early, so later tests never
  // run with the separators pinned.
  platform::UnpinNumberSeparators();
  EXPECT_FALSE(d->Error);
  EXPECT_EQ(std::string(d->Root().name()), "PES");
  const pugi::xml_node packet = d->Root().child("PES_Packet");
  ExpectLeaves(packet, {
                           {{"stream_ID"}, "BD", "(189)"},
                           {{"PES_Header_Data", "PTS_DTS_flags"}, "02", "PTS available"},
                           {{"PES_Header_Data", "PES_header_length"}, "05", "(5)"},
                           {{"PES_Header_Data", "Presentation_Time_Stamp", "PTS__14..0_"}, "6789",
                            "PTS: 0x0123456789 (4,886,718,345)"},
                           {{"stuffing"}, "", nullptr},
                           {{"PES_Data", "dataID"}, "10", "EBU data"},
                           {{"PES_Data", "data_Unit", "unitID"}, "02", "EBU Teletext non-subtitle data"},
                       });
  EXPECT_FALSE(At(packet, {"PES_Header_Data", "Decoding_Time_Stamp"}));
  // PES_header_length 5 is used up entirely by the PTS, leaving zero bits of stuffing.
  EXPECT_EQ(std::string(packet.child("stuffing").attribute("datlen").value()), "0");
  EXPECT_EQ(Children(packet.child("PES_Data")), "dataID data_Unit");
  EXPECT_EQ(Text(At(packet, {"PES_Data", "data_Unit", "data", "framing_code"})), "E4");
}

TEST(DefinitionSetDecode, CaPmt) {
  // ca_pmt_list_management "only", program 1, one CA descriptor for the
  // program and one stream without any.
  const auto d = DecodeRoot(352, "03" "0001" "C1" "F007" "01" "09040B00E1FF" "02" "E100" "F000");
  EXPECT_FALSE(d->Error);
  const pugi::xml_node ca = d->Root();
  EXPECT_EQ(std::string(ca.name()), "CA_PMT");
  ExpectLeaves(ca, {
                       {{"program_number"}, "0001", "(1)"},
                       {{"program_ca_control", "ca_descriptor", "descriptor_data", "CA_PID"}, "01FF", "(511)"},
                       {{"es_ca_control", "stream_type"}, "02", "ISO/IEC 13818-2 Video"},
                       {{"es_ca_control", "elementary_PID"}, "0100", "(256)"},
                   });
  EXPECT_EQ(Children(ca.child("program_ca_control")), "ca_pmt_cmd_id ca_descriptor");
  EXPECT_EQ(Children(ca), "ca_pmt_list_management program_number reserved version_number current_next_indicator "
                          "reserved program_info_length program_ca_control es_ca_control");
}

TEST(DefinitionSetDecode, FmtpConfig) {
  // An AVC decoder configuration record, baseline profile: one SPS and one PPS.
  const auto d = DecodeRoot(318, "0142C01EFFE1" "000467420BAD" "01" "000268CE");
  EXPECT_FALSE(d->Error);
  EXPECT_EQ(std::string(d->Root().name()), "Fmtp-Config-Parameter");
  const pugi::xml_node rec = d->Root().child("AVCDecoderConfigurationRecord");
  ExpectLeaves(rec, {
                        {{"AVCProfileIndication"}, "42", nullptr},
                        {{"lengthSizeMinusOne"}, "03", nullptr},
                        {{"numOfSequenceParameterSets"}, "01", nullptr},
                        {{"sequenceParameterSet", "sequenceParameterSetNALUnit"}, "67420BAD", nullptr},
                        {{"pictureParameterSet", "pictureParameterSetNALUnit"}, "68CE", nullptr},
                    });
  EXPECT_FALSE(rec.child("additionalParameters")) << "profile 66 has no additional parameters";
}

TEST(DefinitionSetDecode, MikeyKeyStreamMessage) {
  const std::string message =
      "01" "07" "15" "00" "11223344" "01" "01"  // common header, map type 1: no map info
      "15" "01" "0009" "0001AA" "0101BB" "0201CC"  // MBMS key ids
      "05" "00" "0002" "0000"                      // BCAST management data: flags and lifetime
      "01" "02" "01020304"                         // 32-bit time stamp
      "00" "01" "0002" "ABCD" "00";                // KEMAC without MAC
  // The message decodes under root 262 into a single STKM element.
  const auto d = DecodeRoot(262, message);
  EXPECT_FALSE(d->Error);
  EXPECT_EQ(std::string(d->Root().name()), "STKM_OMA_SCP_MIKEY");
  EXPECT_EQ(Children(d->Root()), "STKM") << "one message, one element";
  const pugi::xml_node msg = d->Root().child("STKM");
  EXPECT_EQ(Children(msg), "Common_Header EXT_MBMS EXT_BCAST TS KEMAC");
  EXPECT_EQ(Children(msg.child("Common_Header")),
            "version data_type next_payload verify_flag prf_func CSB_ID no._of_CryptoSessions CS_ID_Map_type");
  ExpectLeaves(msg, {
                        {{"Common_Header", "next_payload"}, "15", "General Ext"},
                        {{"EXT_MBMS", "Key_IDs", "MTK_ID", "keyID_Type"}, "02", "MBMS Traffic Key ID"},
                        {{"EXT_MBMS", "Key_IDs", "MTK_ID", "keyID"}, "CC", nullptr},
                        {{"TS", "ts_type"}, "02", "Counter (32bit)"},
                        {{"TS", "ts_value"}, "01020304", nullptr},
                        {{"KEMAC", "encr_alg"}, "01", "AES-CM-128"},
                        {{"KEMAC", "encr_data"}, "ABCD", nullptr},
                        {{"KEMAC", "mac_alg"}, "00", "NULL"},
                    });
  // mac_alg 00 means no MAC bytes, so no mac element appears.
  EXPECT_FALSE(msg.child("KEMAC").child("mac"));
  // The key id entries take exactly the nine bytes announced, leaving nothing unresolved.
  EXPECT_FALSE(msg.child("EXT_MBMS").child("Key_IDs").child("unresolved_data"));
}

TEST(DefinitionSetDecode, OmaDrmKeyStreamMessage) {
  // SRTP key material with a one-byte master key index, no further parts.
  const auto d = DecodeRoot(249, "10" "20" "01" "7E" "00" "10" "00112233445566778899AABBCCDDEEFF" "0F");
  EXPECT_FALSE(d->Error);
  const pugi::xml_node stkm = d->Root().child("STKM");
  EXPECT_EQ(std::string(d->Root().name()), "STKM_OMA_DRM");
  ExpectLeaves(stkm, {
                         {{"selectors_and_flags", "traffic_protection_protocol"}, "01", "TKM_ALGO_SRTP"},
                         {{"TKM_SRTP", "master_key_index"}, "7E", nullptr},
                         {{"encrypted_traffic_key_material"}, "00112233445566778899AABBCCDDEEFF", nullptr},
                         {{"traffic_key_lifetime"}, "0F", nullptr},
                     });
  // The stream carries no further optional parts, so the element list ends with
  // traffic_key_lifetime.
  EXPECT_EQ(Children(stkm), "selectors_and_flags TKM_SRTP encrypted_traffic_key_material_length "
                            "encrypted_traffic_key_material reserved_3 traffic_key_lifetime");
}

}  // namespace
