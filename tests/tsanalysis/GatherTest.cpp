// Packet sync and section gathering of the analyser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalysisTestSupport.h"

namespace {

using analysistest::ExactBuffer;
using tswriter::Bytes;
using tswriter::TsWriter;

// ReadSection and ReadPidSection hand out sections as std::string, so expected bytes are turned
// into strings for comparison.
std::string Str(const Bytes& B) { return std::string(B.begin(), B.end()); }

TEST(FindSync, GridEdges) {
  struct Case {
    const char* name;
    size_t length;
    std::vector<size_t> syncs;
    uint32_t start;
    bool found;
    uint32_t pos;
    uint32_t packetSize;
  };
  // Sync takes four 0x47 bytes on one packet grid. 751 bytes cannot hold four 188-byte packets (4
  // * 188 = 752), and a start of 1249 leaves only 2000 - 1249 = 751 bytes. A 188 grid at 900 wins
  // over a 204 grid that starts earlier at 10.
  const Case cases[] = {
      {"751 bytes are too few", 751, {0, 188, 376, 564}, 0, false, 0, 188},
      {"four sync bytes in 752 bytes", 752, {0, 188, 376, 564}, 0, true, 0, 188},
      {"start past the last possible grid", 2000, {0, 188, 376, 564}, 1249, false, 0, 188},
      {"204 spacing", 2000, {10, 214, 418, 622}, 0, true, 10, 204},
      {"188 spacing anywhere in the window wins over 204", 3000, {10, 214, 418, 622, 900, 1088, 1276, 1464}, 0,
       true, 900, 188},
      {"three sync bytes are not a grid", 2000, {0, 188, 376}, 0, false, 0, 188},
  };
  for (const Case& c : cases) {
    // SyncBytesAt builds a buffer of the given length with sync bytes only at the listed offsets.
    ExactBuffer buffer(tswriter::SyncBytesAt(c.length, c.syncs));
    TExtractPIDs a(buffer.Data(), buffer.Size());
    EXPECT_EQ(a.FindSync(c.start), c.found) << c.name;
    EXPECT_EQ(a.Pos(), c.pos) << c.name;
    EXPECT_EQ(a.PacketSize(), c.packetSize) << c.name;
  }
}

TEST(FindSync, LooksOneMillionBytesFar) {
  // Four sync bytes at 1,000,000 are found, but the same four one byte later are not.
  for (const size_t first : {size_t{1000000}, size_t{1000001}}) {
    Bytes data(first + 1000, 0);
    for (size_t k = 0; k < 4; ++k) data[first + 188 * k] = 0x47;
    ExactBuffer buffer(data);
    TExtractPIDs a(buffer.Data(), buffer.Size());
    EXPECT_EQ(a.FindSync(0), first == 1000000) << first;
  }
}

// A stream with the PAT in one of its packets, and null packets around it.
class ReadSection : public analysistest::AnalysisTest {};

TEST_F(ReadSection, TakesTheSectionAfterAdaptationFieldAndPointer) {
  const Bytes pat = tswriter::Pat(1, {{0, 0x10}, {1, 0x100}});
  TsWriter w;
  w.Null(2);
  // adaptation_field_length 9: a 10-byte field, so the section starts at p + 15.
  Bytes payload{0};
  payload.insert(payload.end(), pat.begin(), pat.end());
  w.Packet(0, true, payload, 9, {0x00});
  w.Null(3);
  ExactBuffer buffer(w.Data());
  TExtractPIDs a(buffer.Data(), buffer.Size());
  ASSERT_TRUE(a.FindSync(0));
  // found starts at 7 so the check proves ReadSection overwrote it with the PID, 0.
  int32_t found = 7;
  std::string section;
  // PID 0 and table id 0, with the CRC check on.
  a.ReadSection(0, 0, found, true, section);
  EXPECT_EQ(section, Str(pat));
  EXPECT_EQ(found, 0);
  // The call returns one packet after the start packet.
  EXPECT_EQ(a.Pos(), 3u * 188);
}

TEST_F(ReadSection, SecondSectionOfAPacketAndStuffing) {
  const Bytes other = tswriter::Section(0x42, 1, 0, 0, Bytes(20, 0x11));
  const Bytes wanted = tswriter::Section(0x46, 2, 0, 0, Bytes(30, 0x22));
  TsWriter w;
  // Both sections go into one packet of PID 0x11. Asking for table 0x46 must skip the first and
  // take the second, and found returns the PID.
  w.Sections(0x11, {other, wanted});
  w.Null(4);
  ExactBuffer buffer(w.Data());
  TExtractPIDs a(buffer.Data(), buffer.Size());
  int32_t found = -1;
  std::string section;
  a.ReadSection(0x11, 0x46, found, true, section);
  EXPECT_EQ(section, Str(wanted));
  EXPECT_EQ(found, 0x11);

  // 0xFF stuffing after the first section ends the look into the packet.
  TsWriter stuffed;
  Bytes payload{0};
  payload.insert(payload.end(), other.begin(), other.end());
  // 0xFF where the next table id would be counts as stuffing, so the wanted section behind it is
  // never reached and found stays -1.
  payload.push_back(0xFF);
  payload.insert(payload.end(), wanted.begin(), wanted.end());
  stuffed.Packet(0x11, true, payload);
  stuffed.Null(4);
  ExactBuffer b2(stuffed.Data());
  TExtractPIDs a2(b2.Data(), b2.Size());
  a2.ReadSection(0x11, 0x46, found, true, section);
  EXPECT_EQ(section, "");
  EXPECT_EQ(found, -1);
}

TEST_F(ReadSection, TailFromTheNextStartPacket) {
  // 40 bytes: 28 at the end of the start packet (pointer_field 155), 12 after
  // the pointer_field of the next packet of the PID.
  const Bytes s = tswriter::Section(0x42, 1, 0, 0, Bytes(28, 0x33));
  ASSERT_EQ(s.size(), 40u);
  TsWriter w;
  // The payload is pointer 155, then 155 stuffing bytes, then 28 section bytes: 1 + 155 + 28 =
  // 184.
  Bytes first(1, 155);
  first.resize(156, 0xFF);
  first.insert(first.end(), s.begin(), s.begin() + 28);
  w.Packet(0x12, true, first);
  w.Null();
  // Pointer 12 in the next packet of PID 0x12 skips the 12 tail bytes, and ReadSection joins them
  // to the head. A table id of -1 takes any table.
  Bytes next{12};
  next.insert(next.end(), s.begin() + 28, s.end());
  w.Packet(0x12, true, next);
  w.Null(3);
  ExactBuffer buffer(w.Data());
  TExtractPIDs a(buffer.Data(), buffer.Size());
  int32_t found = -1;
  std::string section;
  a.ReadSection(0x12, -1, found, true, section);
  EXPECT_EQ(section, Str(s));
}

TEST_F(ReadSection, BadCrcThenGoodSection) {
  Bytes bad = tswriter::Pat(1, {{0, 0x20}});
  // One byte of the first PAT is flipped, so its CRC fails. PID -1 searches every PID, and with
  // the check on, the good PAT two packets later is returned.
  bad[9] ^= 0xFF;
  const Bytes good = tswriter::Pat(1, {{0, 0x10}});
  for (const int size : {188, 204}) {
    TsWriter w(size);
    w.Section(0, bad);
    w.Null(2);
    w.Section(0, good);
    w.Null(3);
    ExactBuffer buffer(w.Data());
    TExtractPIDs a(buffer.Data(), buffer.Size());
    ASSERT_TRUE(a.FindSync(0));
    int32_t found = -1;
    std::string section;
    a.ReadSection(-1, 0, found, true, section);
    EXPECT_EQ(section, Str(good)) << size;
    EXPECT_EQ(found, 0) << size;
    // Without the check the first section is taken as it is.
    a.SetPos(0);
    a.ReadSection(0, 0, found, false, section);
    EXPECT_EQ(section, Str(bad)) << size;
  }
}

TEST_F(ReadSection, SpreadOverPacketsWithout204ParityBytes) {
  std::vector<tswriter::TsEntry> entries;
  for (uint16_t i = 0; i < 40; ++i) entries.push_back({i, 1, tswriter::TerrestrialDescriptor({})});
  const Bytes nit = tswriter::Nit(0x40, 1, entries);
  // Forty entries give more than 3 * 184 bytes, so the section spans at least four packets. In
  // 204-byte packets the 16 bytes after each 188 must not end up in the section.
  ASSERT_GT(nit.size(), 3u * 184);
  for (const int size : {188, 204}) {
    TsWriter w(size);
    w.Null();
    w.Section(0x10, nit);
    w.Null(3);
    ExactBuffer buffer(w.Data());
    TExtractPIDs a(buffer.Data(), buffer.Size());
    ASSERT_TRUE(a.FindSync(0));
    int32_t found = -1;
    std::string section;
    a.ReadSection(0x10, 0x40, found, true, section);
    EXPECT_EQ(section, Str(nit)) << size;
  }
}

TEST_F(ReadSection, NothingOrTooLittleFound) {
  struct Case {
    const char* name;
    Bytes payload;
  };
  // Both payloads stop the call at this first packet with an empty section and found set to 0,
  // even without the CRC check.
  const Case cases[] = {
      {"section_length 1 (total 4)", {0, 0x00, 0xB0, 0x01}},
      {"five bytes at the packet's end", [] {
         Bytes p(1, 178);
         p.resize(179, 0x00);
         p.insert(p.end(), {0x00, 0xB0, 0x20, 0x00, 0x01});
         return p;
       }()},
  };
  for (const Case& c : cases) {
    TsWriter w;
    w.Packet(0, true, c.payload);
    w.Section(0, tswriter::Pat(1, {{0, 0x10}}));
    w.Null(5);
    ExactBuffer buffer(w.Data());
    TExtractPIDs a(buffer.Data(), buffer.Size());
    int32_t found = -1;
    // section starts with text so the check shows that ReadSection clears it.
    std::string section = "old";
    a.ReadSection(0, 0, found, false, section);
    EXPECT_EQ(section, "") << c.name;
    EXPECT_EQ(found, 0) << c.name;
    // With the CRC check as well: the call ends there, the good PAT after it is not taken.
    a.SetPos(0);
    a.ReadSection(0, 0, found, true, section);
    EXPECT_EQ(section, "") << c.name;
    a.SetPos(0);
    // A search on PID 0x30, which has no packets, leaves found at -1 and the section empty.
    a.ReadSection(0x30, -1, found, true, section);
    EXPECT_EQ(found, -1) << c.name;
    EXPECT_EQ(section, "") << c.name;
  }
}

TEST_F(ReadSection, LyingPointerAndLengthsStayInsideThePacket) {
  // Pointer fields, adaptation lengths and section lengths that point past the
  // packet or the data; the buffer ends with the last packet.
  struct Case {
    const char* name;
    Bytes payload;
    int adaptation;
  };
  // Each payload claims a field or length past the end of the packet.
  const Case cases[] = {
      {"pointer past the packet", {0xFF, 0x00, 0xB0, 0x11}, -1},
      {"pointer to the last byte", {182, 0x00}, -1},
      {"adaptation field fills the packet", {0x00}, 183},
      {"second section length past the packet", {0x00, 0x42, 0xBF, 0xFF, 0x01, 0x02}, -1},
      {"zero-length section before the wanted one", {0x00, 0x42, 0xB0, 0x00, 0x00, 0xB0, 0x05}, -1},
  };
  for (const Case& c : cases) {
    for (const int size : {188, 204}) {
      TsWriter w(size);
      w.Null(4);
      // The crafted packet is the last one, so the ExactBuffer ends right after it and any read
      // beyond it trips the sanitizer.
      w.Packet(0, true, c.payload, c.adaptation);
      ExactBuffer buffer(w.Data());
      TExtractPIDs a(buffer.Data(), buffer.Size());
      int32_t found = -1;
      std::string section;
      a.ReadSection(0, 0, found, true, section);
      EXPECT_EQ(section, "") << c.name << " " << size;
      // After four null packets the crafted packet starts at 4 * size. ReadPidSection is tried
      // there directly.
      a.SetPos(static_cast<uint32_t>(4 * size));
      a.ReadPidSection(0, found, section, true);
      EXPECT_EQ(section, "") << c.name << " " << size;
    }
  }
}

class ReadPidSection : public analysistest::AnalysisTest {
 protected:
  // All sections ReadPidSection hands out for Pid, from the first packet on.
  static std::vector<std::string> All(const Bytes& Data, uint16_t Pid) {
    // The loop stops at the first empty section, which marks that no more sections were found for
    // Pid.
    ExactBuffer buffer(Data);
    TExtractPIDs a(buffer.Data(), buffer.Size());
    a.FindSync(0);
    std::vector<std::string> out;
    for (;;) {
      int32_t found = -1;
      std::string section;
      a.ReadPidSection(Pid, found, section, true);
      if (section.empty()) break;
      out.push_back(section);
    }
    return out;
  }
};

TEST_F(ReadPidSection, SectionsBackToBackInStreamOrder) {
  const Bytes s1 = tswriter::Section(0x40, 1, 0, 2, Bytes(10, 1));
  const Bytes s2 = tswriter::Section(0x41, 1, 1, 2, Bytes(300, 2));
  const Bytes s3 = tswriter::Section(0x40, 1, 2, 2, Bytes(20, 3));
  const Bytes s4 = tswriter::Section(0x40, 1, 0, 0, Bytes(5, 4));
  TsWriter w;
  w.Null();
  // s2 holds 300 data bytes, so it runs over several packets, and s3 starts in the last of them.
  w.Sections(0x10, {s1, s2, s3});  // s1 and s2 share a packet; s3 starts in s2's last one
  w.Section(0x10, s4);             // the very next packet
  w.Null(3);
  EXPECT_EQ(All(w.Data(), 0x10), (std::vector<std::string>{Str(s1), Str(s2), Str(s3), Str(s4)}));
}

TEST_F(ReadPidSection, BadSectionsAreSkippedAndANewStartDropsAnUnfinishedOne) {
  Bytes bad = tswriter::Section(0x40, 1, 0, 0, Bytes(50, 5));
  // One byte inside the data is flipped, so the section's CRC fails.
  bad[20] ^= 1;
  const Bytes good = tswriter::Section(0x40, 1, 0, 0, Bytes(60, 6));
  const Bytes longOne = tswriter::Section(0x40, 1, 0, 0, Bytes(400, 7));
  TsWriter w;
  w.Section(0x10, bad);
  // The first packet of a long section, then a new section begins.
  Bytes head{0};
  // 183 bytes after the pointer byte fill the 184-byte payload. The next packet of PID 0x10 starts
  // a new section, so this unfinished one is dropped.
  head.insert(head.end(), longOne.begin(), longOne.begin() + 183);
  w.Packet(0x10, true, head);
  w.Null();
  w.Section(0x10, good);
  w.Null(3);
  EXPECT_EQ(All(w.Data(), 0x10), std::vector<std::string>{Str(good)});
}

TEST_F(ReadPidSection, ResumesAfterItsLastSection) {
  const Bytes s1 = tswriter::Section(0x40, 1, 0, 1, Bytes(10, 1));
  const Bytes s2 = tswriter::Section(0x40, 1, 1, 1, Bytes(10, 2));
  TsWriter w;
  w.Sections(0x10, {s1, s2});
  w.Null(5);
  ExactBuffer buffer(w.Data());
  TExtractPIDs a(buffer.Data(), buffer.Size());
  int32_t found = -1;
  std::string section;
  // Each call resumes after the section the previous call returned.
  a.ReadPidSection(0x10, found, section, true);
  EXPECT_EQ(section, Str(s1));
  a.ReadPidSection(0x10, found, section, true);
  EXPECT_EQ(section, Str(s2));
  EXPECT_EQ(found, 0x10);
  // Once the sections are used up, the call returns an empty section and sets found to -1.
  a.ReadPidSection(0x10, found, section, true);
  EXPECT_EQ(section, "");
  EXPECT_EQ(found, -1);
}

}  // namespace
