// Seeded randomized decoding: many thousands of valid, truncated, bit-flipped,
// lying and random sections through definition set 1 and through hand-built
// and randomly built definition sets. Every document must be well-formed and
// nothing may crash, hang or read outside its buffers (the sanitizer build
// runs this too). ZELK_FUZZ_SEED and ZELK_FUZZ_SCALE change seed and amount.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/SectionWriter.h"
#include "tests/decoder/DecoderTestSupport.h"

namespace {

using testdefs::TSetWriter;
using testsupport::SectionWriter;

// The seed is read as a decimal number; without the variable a fixed default makes every run draw
// the same sections.
uint32_t Seed() {
  const char* s = std::getenv("ZELK_FUZZ_SEED");
  return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 20261214u;
}

// Verbose runs collect element names and print counts after the tests.
bool Verbose() { return std::getenv("ZELK_FUZZ_VERBOSE") != nullptr; }

// Half the amount under the sanitizers, which make each decode far slower.
int Scaled(int n) {
  const char* s = std::getenv("ZELK_FUZZ_SCALE");
#ifdef ZELK_SANITIZED
  const double scale = s ? std::atof(s) : 0.5;
#else
  const double scale = s ? std::atof(s) : 1.0;
#endif
  // At least one iteration is kept even for a scale of 0 or below; for example Scaled(4000) under
  // the sanitizer default of 0.5 gives 2000.
  return std::max(1, static_cast<int>(n * scale));
}

// Wraps one mt19937 so a test draws the same sequence for the same seed on a given standard
// library.
class Rng {
 public:
  explicit Rng(uint32_t seed) : g_(seed) {}
  // Below(n) returns a value from 0 to n - 1; n == 0 returns 0 instead of building a distribution
  // whose upper bound would wrap around to the largest uint32_t.
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : std::uniform_int_distribution<uint32_t>(0, n - 1)(g_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g_) < p; }
  uint8_t Byte() { return static_cast<uint8_t>(Below(256)); }
  std::vector<uint8_t> Bytes(size_t n) {
    std::vector<uint8_t> b(n);
    for (auto& x : b) x = Byte();
    return b;
  }
  template <typename T>
  const T& Pick(const std::vector<T>& v) { return v[Below(static_cast<uint32_t>(v.size()))]; }

 private:
  std::mt19937 g_;
};

// ---------------------------------------------------------------------------
// Sections shaped like the tables of definition set 1

const std::vector<int> kDescriptorTags = {
    0x02, 0x03, 0x05, 0x09, 0x0A, 0x0E, 0x13, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A,
    0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C,
    0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E,
    0x6F, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7F, 0x80, 0xFE, 0xFF, 0x00};

// Writes tag, an 8-bit length and exactly that many payload bytes; nine in ten tags come from the
// list and most lengths stay below 16.
void PutDescriptor(SectionWriter& s, Rng& r) {
  const int tag = r.Chance(0.9) ? r.Pick(kDescriptorTags) : r.Byte();
  const size_t len = r.Chance(0.7) ? r.Below(16) : r.Below(64);
  s.Put(static_cast<uint64_t>(tag), 8).Put(len, 8);
  // For tag 0x7F the first payload byte is an extension tag below 0x24, so the payload still
  // totals len bytes; a zero length gets no extension byte.
  if (tag == 0x7F && len > 0) {
    s.Put(r.Below(0x24), 8);  // an extension tag, the T2 system one among them
    s.Bytes(r.Bytes(len - 1));
  } else {
    s.Bytes(r.Bytes(len));
  }
}

// A 12-bit length (after 4 reserved bits) and a descriptor loop.
void PutDescriptorLoop(SectionWriter& s, Rng& r) {
  // The loop goes into its own writer first, so its byte count is known before the 4 reserved bits
  // and the 12-bit length are written.
  SectionWriter loop;
  const int n = static_cast<int>(r.Below(4));
  for (int i = 0; i < n; ++i) PutDescriptor(loop, r);
  s.Put(0xF, 4).Put(loop.ByteCount(), 12).Bytes(loop.Data());
}

std::vector<uint8_t> Set1Section(Rng& r) {
  // Repeated ids (0x00, 0x02, 0x40) are drawn twice as often as the others.
  static const std::vector<int> kTables = {0x00, 0x00, 0x01, 0x02, 0x02, 0x03, 0x40, 0x40, 0x41, 0x42, 0x46, 0x4A, 0x4C,
                                           0x4E, 0x50, 0x6F, 0x70, 0x71, 0x72, 0x73, 0x7E, 0x7F, 0x3E, 0x78, 0xFE};
  const int table = r.Chance(0.9) ? r.Pick(kTables) : r.Byte();
  SectionWriter s;
  // Table id, four bits that are 0xB nine times in ten, then a 12-bit length written as 0.
  s.Put(static_cast<uint64_t>(table), 8).Put(r.Chance(0.9) ? 0xB : r.Below(16), 4).Put(0, 12);
  // Writes 2 + 5 + 1 + 8 + 8 = 24 bits: reserved bits, a random version, a set bit and two zero
  // section numbers.
  auto version = [&] { s.Put(3, 2).Put(r.Below(32), 5).Put(1, 1).Put(0, 8).Put(0, 8); };
  switch (table) {
    case 0x00: {
      s.Put(r.Below(65536), 16);
      version();
      // Up to five program entries of 16 + 3 + 13 = 32 bits each; the first always has program
      // number 0.
      for (int i = 0, n = static_cast<int>(r.Below(6)); i < n; ++i)
        s.Put(i == 0 ? 0 : r.Below(65536), 16).Put(7, 3).Put(r.Below(8192), 13);
      break;
    }
    case 0x01:
    case 0x03:
      // These tables carry 0xFFFF as their 16-bit id, then up to two bare descriptors with no loop
      // length before them.
      s.Put(0xFFFF, 16);
      version();
      for (int i = 0, n = static_cast<int>(r.Below(3)); i < n; ++i) PutDescriptor(s, r);
      break;
    case 0x02: {
      s.Put(r.Below(65536), 16);
      version();
      // A 3-bit reserved value and a 13-bit PID, the program loop, then up to three streams, each
      // with a type mostly taken from the list, a PID and its own descriptor loop.
      s.Put(7, 3).Put(r.Below(8192), 13);
      PutDescriptorLoop(s, r);
      for (int i = 0, n = static_cast<int>(r.Below(4)); i < n; ++i) {
        s.Put(r.Chance(0.8) ? r.Pick(std::vector<int>{0x01, 0x02, 0x03, 0x04, 0x06, 0x0B, 0x0D, 0x1B, 0x24})
                            : r.Byte(),
              8);
        s.Put(7, 3).Put(r.Below(8192), 13);
        PutDescriptorLoop(s, r);
      }
      break;
    }
    case 0x40:
    case 0x41:
    case 0x4A: {
      s.Put(r.Below(65536), 16);
      version();
      PutDescriptorLoop(s, r);
      // The second loop holds entries of two 16-bit ids and a descriptor loop, and its total byte
      // count is written before it with 4 reserved bits.
      SectionWriter loop;
      for (int i = 0, n = static_cast<int>(r.Below(4)); i < n; ++i) {
        loop.Put(r.Below(65536), 16).Put(r.Below(65536), 16);
        PutDescriptorLoop(loop, r);
      }
      s.Put(0xF, 4).Put(loop.ByteCount(), 12).Bytes(loop.Data());
      break;
    }
    case 0x42:
    case 0x46: {
      s.Put(r.Below(65536), 16);
      version();
      s.Put(r.Below(65536), 16).Put(0xFF, 8);
      for (int i = 0, n = static_cast<int>(r.Below(4)); i < n; ++i) {
        // Each entry is 16 + 6 + 2 + 3 + 1 = 28 bits before its 12-bit loop length, which follows
        // with no reserved bits, 40 bits in all.
        s.Put(r.Below(65536), 16).Put(0x3F, 6).Put(r.Below(4), 2).Put(r.Below(8), 3).Put(r.Below(2), 1);
        SectionWriter loop;
        for (int k = 0, m = static_cast<int>(r.Below(3)); k < m; ++k) PutDescriptor(loop, r);
        s.Put(loop.ByteCount(), 12).Bytes(loop.Data());
      }
      break;
    }
    case 0x70:
      // Tables 0x70 and 0x73 get five random bytes; 0x73 adds a descriptor loop.
      s.Bytes(r.Bytes(5));
      break;
    case 0x73:
      s.Bytes(r.Bytes(5));
      PutDescriptorLoop(s, r);
      break;
    default:
      // Tables 0x4E to 0x6F repeat the table id after two 16-bit ids and a zero byte; each entry
      // is 16 + 64 + 3 + 1 + 12 = 96 bits before its descriptors.
      if (table >= 0x4E && table <= 0x6F) {
        s.Put(r.Below(65536), 16);
        version();
        s.Put(r.Below(65536), 16).Put(r.Below(65536), 16).Put(0, 8).Put(static_cast<uint64_t>(table), 8);
        for (int i = 0, n = static_cast<int>(r.Below(3)); i < n; ++i) {
          s.Put(r.Below(65536), 16).Bytes(r.Bytes(8)).Put(r.Below(8), 3).Put(0, 1);
          SectionWriter loop;
          for (int k = 0, m = static_cast<int>(r.Below(3)); k < m; ++k) PutDescriptor(loop, r);
          s.Put(loop.ByteCount(), 12).Bytes(loop.Data());
        }
      } else {
        // Any other table id gets 0 to 79 random bytes after the header.
        s.Bytes(r.Bytes(r.Below(80)));
      }
      break;
  }
  s.FinishSection();
  return s.Data();
}

// Truncates, flips bits, overwrites a length with a lie, or replaces the
// section by random bytes.
std::vector<uint8_t> Mutate(std::vector<uint8_t> b, Rng& r) {
  // Cases 0 and 1 return the section unchanged, so one draw in three decodes a valid section.
  switch (r.Below(6)) {
    case 0:
    case 1:
      return b;
    case 2:
      // Keeps 1 to size bytes; a 10-byte section becomes 1 to 10 bytes and never empty.
      b.resize(1 + r.Below(static_cast<uint32_t>(b.size())));
      return b;
    case 3:
      // Flips one to four single bits at random positions, possibly the same bit twice.
      for (int i = 0, n = 1 + static_cast<int>(r.Below(4)); i < n; ++i) b[r.Below(static_cast<uint32_t>(b.size()))] ^= static_cast<uint8_t>(1u << r.Below(8));
      return b;
    case 4: {
      const size_t at = r.Below(static_cast<uint32_t>(b.size()));
      // Overwrites one byte, half the time with 0xFF, and sometimes the next one too, so a length
      // field can claim more than the data holds.
      b[at] = r.Chance(0.5) ? 0xFF : r.Byte();
      if (at + 1 < b.size() && r.Chance(0.5)) b[at + 1] = r.Byte();
      return b;
    }
    default:
      // Replaces the section by 1 to 64 random bytes, or now and then by up to 1200.
      return r.Bytes(1 + r.Below(r.Chance(0.9) ? 64 : 1200));
  }
}

// The text of N bits from bit Start of Bytes, as the decoder writes a value
// most significant bit first and big-endian.
std::string ExpectedValue(const std::vector<uint8_t>& bytes, int64_t start, int64_t n) {
  std::string bits;
  for (int64_t i = 0; i < n; ++i) {
    const int64_t p = start + i;
    // Bit p lies in byte p / 8 at shift 7 - p % 8; for example p = 12 reads byte 1 at shift 3.
    bits += ((bytes[static_cast<size_t>(p / 8)] >> (7 - p % 8)) & 1) ? '1' : '0';
  }
  // The bit string goes through the decoder's own BitsToHex, so only the choice of bits is checked
  // here, not the hex formatting.
  return TDC::BitsToHex(bits, true, ftBinary, 1, start + 1);
}

// Every leaf of a document of set 1 shows exactly its bits of the input.
std::set<std::string> gElementNames;

// Elements without pos are containers, which must not carry datlen and are walked recursively;
// elements with pos are leaves whose bits are checked against the input.
void CheckLeaves(const pugi::xml_node& node, const std::vector<uint8_t>& bytes, int& leaves, const std::string& hex) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (Verbose()) gElementNames.insert(child.name());
    const pugi::xml_attribute pos = child.attribute("pos");
    if (!pos) {
      ASSERT_FALSE(child.attribute("datlen")) << hex;
      CheckLeaves(child, bytes, leaves, hex);
      continue;
    }
    ++leaves;
    const std::string p = pos.value();
    const size_t dot = p.find('.');
    ASSERT_NE(dot, std::string::npos) << hex;
    // pos is "byte.bit", so "7.0" gives start bit 56.
    const int64_t start = std::stoll(p.substr(0, dot)) * 8 + std::stoll(p.substr(dot + 1));
    // A missing datlen reads as -1 and fails the next assertion.
    const int64_t len = child.attribute("datlen").as_llong(-1);
    ASSERT_GE(len, 0) << hex;
    ASSERT_LE(start + len, static_cast<int64_t>(bytes.size()) * 8) << child.name() << " reads past the input: " << hex;
    const std::string text = child.child_value();
    // A text of "X" is not compared with the input bits.
    if (text != "X") {
      ASSERT_EQ(text, ExpectedValue(bytes, start, len)) << child.name() << " in " << hex;
    }
  }
}

// Checks well-formedness, then the order of the three children of the request, then that the
// echoed input, with CR and LF trimmed from both ends, equals the hex, and finally the leaves.
void CheckSet1Document(const std::string& doc, const std::vector<uint8_t>& bytes, const std::string& hex,
                       const std::string& rootName, int& leaves) {
  ASSERT_EQ(testsupport::XmlProblem(doc), "") << hex << "\n" << doc;
  pugi::xml_document x;
  ASSERT_TRUE(x.load_buffer(doc.data(), doc.size()));
  const pugi::xml_node request = x.document_element();
  pugi::xml_node first = request.first_child();
  ASSERT_EQ(std::string(first.name()), rootName) << hex;
  ASSERT_EQ(std::string(first.next_sibling().name()), "Kol_RequestInputData");
  ASSERT_EQ(std::string(first.next_sibling().next_sibling().name()), "Kol_RequestAddInfo");
  std::string input = first.next_sibling().child_value();
  while (!input.empty() && (input.front() == '\n' || input.front() == '\r')) input.erase(0, 1);
  while (!input.empty() && (input.back() == '\n' || input.back() == '\r')) input.pop_back();
  ASSERT_EQ(input, hex);
  CheckLeaves(first, bytes, leaves, hex);
}

// Every mutated set-1 section is decoded by one TDC in turn, and its document is checked leaf by
// leaf.
TEST(RandomizedDecode, DefinitionSetOneOnSectionsOfEveryKind) {
  TDC dc(1, 2);
  if (dc.Data().FCurrent == nullptr || dc.Data().FCurrent->FieldDefs.empty())
    GTEST_SKIP() << "definition set 1 has no fields yet";
  Rng r(Seed());
  int leaves = 0;
  int errors = 0;
  const int n = Scaled(4000);
  for (int i = 0; i < n; ++i) {
    const std::vector<uint8_t> bytes = Mutate(Set1Section(r), r);
    const std::string hex = SectionWriter::ToHex(bytes);
    dc.FInputHex = hex;
    dc.Decode();
    errors += dc.FError ? 1 : 0;
    CheckSet1Document(dc.FOutputXml, bytes, hex, "DVB-SI_Message", leaves);
    // An ASSERT inside a helper only returns from that helper, so the loop stops here after the
    // first fatal failure.
    if (HasFatalFailure()) return;
  }
  // More than five leaves per section on average shows that decoding got past the header.
  EXPECT_GT(leaves, n * 5) << "the sections must reach deep into the tables";
  if (Verbose())
    std::printf("set 1: %d sections, %d leaves, %d with the error flag, %zu element names\n", n, leaves, errors,
                gElementNames.size());
}

// Each root gets its own TDC and random inputs; the seeds differ by one per test, so each test
// draws its own sequence.
TEST(RandomizedDecode, DefinitionSetOneFromEveryMessageRoot) {
  Rng r(Seed() + 1);
  for (const auto& [root, name] : std::vector<std::pair<int32_t, std::string>>{
           {249, "STKM_OMA_DRM"}, {262, "STKM_OMA_SCP_MIKEY"}, {318, "Fmtp-Config-Parameter"}, {324, "PES"},
           {352, "CA_PMT"}}) {
    TDC dc(1, root);
    // An empty name for a root structure skips the whole test.
    if (dc.Data().GetStructName(root).empty()) GTEST_SKIP() << "definition set 1 is not complete yet";
    int leaves = 0;
    for (int i = 0, n = Scaled(400); i < n; ++i) {
      std::vector<uint8_t> bytes = r.Bytes(1 + r.Below(r.Chance(0.8) ? 48 : 400));
      if (root == 324 && r.Chance(0.7)) {  // a PES start code most of the time
        // Four bytes are put in front of the random data, which then follows them.
        bytes.insert(bytes.begin(), {0x00, 0x00, 0x01, static_cast<uint8_t>(r.Chance(0.5) ? 0xBD : 0xE0)});
      }
      const std::string hex = SectionWriter::ToHex(bytes);
      dc.FInputHex = hex;
      dc.Decode();
      CheckSet1Document(dc.FOutputXml, bytes, hex, name, leaves);
      if (HasFatalFailure()) return;
    }
  }
}

// Text is mostly hex digits, with whitespace, lower case, markup characters, letters outside hex
// and high bytes mixed in.
TEST(RandomizedDecode, InputTextOfAnyKind) {
  TDC dc(1, 2);
  Rng r(Seed() + 2);
  const std::string alphabet = "0123456789ABCDEFabcdef \r\n\t<&>\"'xyz;#\x01\x7F\xE9\xFF";
  for (int i = 0, n = Scaled(1500); i < n; ++i) {
    std::string text;
    for (int k = 0, m = static_cast<int>(r.Below(120)); k < m; ++k)
      text += r.Chance(0.8) ? "0123456789ABCDEF"[r.Below(16)] : alphabet[r.Below(static_cast<uint32_t>(alphabet.size()))];
    dc.FInputHex = text;
    dc.Decode();
    // When no hex digit remains after filtering, the decoder must produce no document and set the
    // error flag; otherwise the document must be well-formed.
    if (TDC::FilterHexDigits(text).empty()) {
      EXPECT_EQ(dc.FOutputXml, "");
      EXPECT_TRUE(dc.FError);
      continue;
    }
    ASSERT_EQ(testsupport::XmlProblem(dc.FOutputXml), "") << text;
  }
}

// ---------------------------------------------------------------------------
// Hand-built sets that use every rule of the model

void WriteRichSet(TSetWriter& w) {
  // Structures 1 to 9 use sets, powersets, presence tests, alternatives, tag tests, bit, byte and
  // terminator lengths, repeats, byte alignment, other bit and value orders, and hidden fields.
  w.Struct(1, "Rich Root");
  w.Field(1, "table id", ftSet, 8);
  // The value set is put on the last field written, which is table id.
  w.SetOf(*w.D->FieldDefs.back(), 3);
  w.Interpret(w.Field(2, "len", ftInteger, 12), &TDPD::SectionLengthText);
  w.Present(w.Field(3, "opt", ftInteger, 4), 1, &TDPD::PatInfosSelect);
  w.Present(w.Field(4, "opt2", ftBoolean, 4), 1, &TDPD::PMTPIDSelect);
  TFieldDef& body = w.Sub(5, "body", 2);
  w.Length(body, 2, &TDPD::PatInfosBitLength);
  // The annotation holds &, quotes and nested markup, which the well-formedness check then meets.
  body.Annotation = "<text>\r\nThe body & \"more\"\r\n</text>\r\n<link>http://x/?a=<b></link>";
  w.Field(6, "crc", ftInteger, 32);
  w.Struct(2, "Body");
  w.Field(20, "count", ftInteger, 8);
  // entry repeats by field 20, count, and descriptors below take their byte length from loop_len.
  w.Repeat(w.Sub(21, "entry", 3), 20, &TDPD::StructAccessAccessDescriptorRepeatCount);
  w.Field(22, "loop_len", ftInteger, 8);
  w.ByteLength(w.Sub(23, "descriptors", 4), 22);
  TFieldDef& lsb = w.Sub(24, "lsb", 5);
  // lsb reads its substructure in bit order "O", over the byte length given by count.
  lsb.SubBitOrder = "O";
  w.ByteLength(lsb, 20);
  w.Field(25, "le", ftInteger, 16).ValueOrder = "L";
  w.Field(26, "pad", ftByteAlign, 0);
  TFieldDef& name = w.Field(27, "name", ftBinary, 0);
  // name runs until the terminator byte 00.
  name.LengthMode = "T";
  name.Terminator = "00";
  w.SetOf(w.Field(28, "flags", ftPowerset, 8), 4);
  // rest repeats with 0 as its reference field.
  w.Repeat(w.Field(29, "rest", ftBinary, 8), 0, &TDPD::PMTStreamInfoRepeatCount);
  w.Struct(3, "Entry");
  w.Field(30, "a", ftInteger, 3);
  w.Field(31, "b", ftInteger, 13).HideRaw = "Y";
  w.Interpret(w.Sub(32, "inner", 6), &TDPD::TsStreamIdText);
  w.Struct(4, "Descriptors");
  // Descriptors offers two alternatives, and each one starts with a tag tested by its own
  // callback.
  w.Alternative(w.Sub(40, "network_name_desc", 7));
  w.Alternative(w.Sub(41, "unknown_desc", 8));
  w.Struct(5, "Lsb");
  w.Field(50, "lo", ftInteger, 3);
  w.Field(51, "hi", ftInteger, 9);
  w.Field(52, "le", ftInteger, 12).ValueOrder = "L";
  w.Struct(6, "Inner");
  w.Field(60, "x", ftInteger, 8).Hidden = "Y";
  w.Field(61, "y", ftInteger, 8);
  w.Struct(7, "Network_Name_Desc");
  w.TagTest(w.Field(70, "descriptor_tag", ftIdConstant, 8), &TDPD::NetworkNameDescDescriptorTagSelect);
  w.Field(71, "descriptor_len", ftInteger, 8);
  w.ByteLength(w.Field(72, "name", ftBinary, 0), 71);
  w.Struct(8, "Unknown_Desc");
  w.TagTest(w.Field(80, "descriptor_tag", ftIdConstant, 8), &TDPD::UnknownDescDescriptorTagSelect);
  w.Field(81, "descriptor_len", ftInteger, 8);
  w.ByteLength(w.Sub(82, "descriptor_data", 9), 81);
  w.Struct(9, "Data");
  w.Repeat(w.Field(90, "byte", ftBinary, 8), 81, &TDPD::StructAccessAccessDescriptorRepeatCount);
  // Set 3 names the values 0 and 2, one name holding markup; powerset 4 names bits 0 and 7.
  w.SetValue(3, 0, "zero");
  w.SetValue(3, 2, "two <2>");
  w.SetValue(4, 0, "bit 0");
  w.SetValue(4, 7, "bit 7");
}

TEST(RandomizedDecode, HandBuiltSetUnderRandomInput) {
  TDC dc(1, 1, testdefs::Builder(WriteRichSet));
  Rng r(Seed() + 3);
  int errors = 0, lines = 0;
  for (int i = 0, n = Scaled(3000); i < n; ++i) {
    std::vector<uint8_t> bytes;
    if (r.Chance(0.6)) {
      SectionWriter s;
      // Table id 0 to 2, a 12-bit length written as 0, one byte, a value below 4, then three
      // groups of three random bytes.
      s.Put(r.Below(3), 8).Put(0, 12).Put(r.Byte(), 8).Put(r.Below(4), 8);
      for (int k = 0; k < 3; ++k) s.Put(r.Byte(), 8).Put(r.Byte(), 8).Put(r.Byte(), 8);
      const int descriptors = static_cast<int>(r.Below(4));
      SectionWriter loop;
      for (int k = 0; k < descriptors; ++k) PutDescriptor(loop, r);
      // A descriptor loop after its 8-bit byte count, then up to 11 random bytes.
      s.Put(loop.ByteCount(), 8).Bytes(loop.Data()).Bytes(r.Bytes(r.Below(12)));
      s.Put(0x41, 8).Put(0, 8).Bytes(r.Bytes(r.Below(6)));
      // Patch the 12-bit length after the first byte, then append a CRC.
      std::vector<uint8_t>& d = s.Data();
      // The length counts the bytes after the first three plus 4 for the CRC, shortened by up to 7
      // in one case in five; for example 30 bytes give 31.
      const size_t length = d.size() - 3 + 4 - (r.Chance(0.2) ? r.Below(8) : 0);
      // d[1] takes the high 8 bits, and d[2] takes the low 4 bits in its top nibble while its low
      // nibble is kept; 31 = 0x01F gives d[1] = 0x01 and 0xF in the top nibble.
      d[1] = static_cast<uint8_t>((length >> 4) & 0xFF);
      d[2] = static_cast<uint8_t>(((length & 0x0F) << 4) | (d[2] & 0x0F));
      // The CRC covers every byte so far and is appended before mutation, so a mutated section
      // usually fails it.
      s.Put(testsupport::Crc32Mpeg2(d, d.size()), 32);
      bytes = Mutate(s.Data(), r);
    } else {
      bytes = r.Bytes(1 + r.Below(80));
    }
    const std::string hex = SectionWriter::ToHex(bytes);
    dc.FInputHex = hex;
    dc.Decode();
    errors += dc.FError ? 1 : 0;
    // Lines and errors are counted only for the verbose report.
    lines += static_cast<int>(decodertest::Lines(dc.FOutputXml).size());
    ASSERT_EQ(testsupport::XmlProblem(dc.FOutputXml), "") << hex << "\n" << dc.FOutputXml;
  }
  if (Verbose()) std::printf("rich set: %d with the error flag, %d lines\n", errors, lines);
}

// ---------------------------------------------------------------------------
// Random definition sets: no definition may make the decoder hang or crash.

void WriteRandomSet(TSetWriter& w, Rng& r) {
  // Each callback table includes nullptr, so random fields also get a rule without a callback.
  static const std::vector<TFieldLengthEvent> kLengths = {&TDPD::PatInfosBitLength, nullptr};
  static const std::vector<TFieldSelectEvent> kSelects = {&TDPD::PatInfosSelect, &TDPD::PMTPIDSelect,
                                                          &TDPD::NITPIDSelect, &TDPD::UnknownDescDescriptorTagSelect,
                                                          &TDPD::NetworkNameDescDescriptorTagSelect, nullptr};
  static const std::vector<TFieldRepeatCountEvent> kCounts = {&TDPD::PidMappingRepeatCount,
                                                              &TDPD::StructAccessAccessDescriptorRepeatCount, nullptr};
  static const std::vector<TFieldTextEvent> kTexts = {&TDPD::TsStreamIdText, &TDPD::TableIdText, nullptr};
  // Names include an empty one, a non-ASCII byte, markup and an entity; structure names get an "s"
  // appended so none is empty.
  static const std::vector<std::string> kNames = {"a", "b c", "2x", "-", "", "\xE9t\xE9", "<x>", "&amp;", "d/e"};
  static const std::vector<std::string> kOrders = {"B", "B", "B", "O", "", "X"};
  const int structs = 2 + static_cast<int>(r.Below(5));
  int32_t fieldId = 1;
  for (int s = 1; s <= structs; ++s) {
    w.Struct(s, r.Pick(kNames) + "s", r.Chance(0.9) ? "B" : r.Pick(kOrders));
    for (int f = 0, n = static_cast<int>(r.Below(6)); f < n; ++f) {
      const uint8_t type = static_cast<uint8_t>(r.Below(8));
      // One field in five has 0 bits; most others have 0 to 16, and a few up to 69.
      const int32_t bits = r.Chance(0.2) ? 0 : static_cast<int32_t>(r.Below(r.Chance(0.9) ? 17 : 70));
      // One field in twenty reuses an id from 1 to fieldId instead of taking a fresh one.
      TFieldDef& field = w.Field(r.Chance(0.95) ? fieldId++ : 1 + static_cast<int32_t>(r.Below(fieldId)),
                                 r.Pick(kNames), type, bits);
      // The reference field ranges from 1 to fieldId + 2, so it may name a field that is not
      // written yet.
      const int32_t other = 1 + static_cast<int32_t>(r.Below(static_cast<uint32_t>(fieldId + 2)));
      if (type == ftStructure) {
        // The substructure ranges from 1 to structs + 1, so it may be the field's own structure or
        // one past the last.
        field.SubStructId = 1 + static_cast<int32_t>(r.Below(static_cast<uint32_t>(structs + 1)));
        field.SubStructIdText = std::to_string(field.SubStructId);
        if (r.Chance(0.1)) field.SubBitOrder = r.Pick(kOrders);
      }
      if (type == ftSet || type == ftPowerset) w.SetOf(field, 1);
      if (type == ftIdConstant || r.Chance(0.1)) w.TagTest(field, r.Pick(kSelects));
      if (r.Chance(0.25)) {
        w.Length(field, other, r.Pick(kLengths));
        if (r.Chance(0.3)) field.LengthByCallback = "N";
        if (r.Chance(0.05)) {
          field.LengthMode = "T";
          // A terminated length gets the terminator "00" or an empty one.
          field.Terminator = r.Chance(0.5) ? "00" : "";
        }
      }
      if (r.Chance(0.3)) {
        if (r.Chance(0.5)) w.Present(field, other, r.Pick(kSelects));
        else w.Alternative(field);
      }
      if (r.Chance(0.15)) w.Repeat(field, other, r.Pick(kCounts));
      if (r.Chance(0.2)) w.Interpret(field, r.Pick(kTexts));
      if (r.Chance(0.1)) field.HideRaw = "Y";
      if (r.Chance(0.05)) field.Hidden = "Y";
      if (r.Chance(0.05)) field.ValueOrder = "L";
      if (r.Chance(0.1)) field.Annotation = "<text>t & \"q\"</text><link>l</link><TEXT>";
    }
  }
  w.SetValue(1, 0, "zero");
  w.SetValue(1, 1, "one & <1>");
}

// Each set is rebuilt from its own seed, which the failure message prints so the set can be built
// again; eight random inputs of 1 to 40 bytes go through each set.
TEST(RandomizedDecode, RandomDefinitionSetsNeverHang) {
  Rng r(Seed() + 4);
  const auto start = std::chrono::steady_clock::now();
  int decodes = 0, errors = 0, lines = 0;
  for (int set = 0, sets = Scaled(300); set < sets; ++set) {
    const uint32_t setSeed = r.Below(0xFFFFFFFFu);
    // The builder makes a fresh Rng from setSeed, so every call builds the same set.
    TDC dc(1, 1, [setSeed](TDPD* p, TDaDef* d) {
      Rng sr(setSeed);
      TSetWriter w(p, d);
      WriteRandomSet(w, sr);
      return true;
    });
    for (int i = 0; i < 8; ++i) {
      const std::string hex = SectionWriter::ToHex(r.Bytes(1 + r.Below(40)));
      dc.FInputHex = hex;
      dc.Decode();
      ++decodes;
      errors += dc.FError ? 1 : 0;
      lines += static_cast<int>(decodertest::Lines(dc.FOutputXml).size());
      if (!dc.FOutputXml.empty()) {
        ASSERT_EQ(testsupport::XmlProblem(dc.FOutputXml), "") << "set seed " << setSeed << " input " << hex;
      }
    }
  }
  // The whole run must finish within 60 seconds of wall-clock time, which catches a decoder that
  // loops for a long time without crashing.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  if (Verbose()) std::printf("random sets: %d decodes, %d with the error flag, %d lines\n", decodes, errors, lines);
}

}  // namespace
