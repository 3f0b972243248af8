// The walk of the section decoder over small hand-built definition sets.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/decoder/DecoderTestSupport.h"

namespace {

using decodertest::Decode;
using decodertest::Decoder;
using decodertest::Help;
using decodertest::Tree;
using testdefs::TSetWriter;

// ---------------------------------------------------------------------------
// Fixed widths, positions and values

TEST(Decode, FixedFieldsAndFieldsThatCrossByteBoundaries) {
  // The seven widths use 4+12+13+3+40+0+8 = 80 bits, exactly the ten input bytes. b, c and d start
  // inside a byte, so each one reads across a byte boundary.
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 4);
    w.Field(2, "b", ftInteger, 12);
    w.Field(3, "c", ftInteger, 13);
    w.Field(4, "d", ftBoolean, 3);
    w.Field(5, "e", ftBinary, 40);
    w.Field(6, "z", ftBinary, 0);
    w.Field(7, "last", ftInteger, 8);
  });
  // A pos reads byte.bit, where bit counts the bits already taken in that byte. c starts at 2.0
  // and takes 13 bits of EF 01, which are 1110111100000, printed right-aligned as 1DE0. d takes
  // the last three bits of 01, which gives 01. The zero-width z still writes an element at 9.0 and
  // does not move last.
  EXPECT_EQ(Tree(Decode(*dc, "ABCDEF0123456789ABCD")),
            "<Root>\n"
            "<a pos=\"0.0\" datlen=\"4\">0A</a>\n"
            "<b pos=\"0.4\" datlen=\"12\">0BCD</b>\n"
            "<c pos=\"2.0\" datlen=\"13\">1DE0</c>\n"
            "<d pos=\"3.5\" datlen=\"3\">01</d>\n"
            "<e pos=\"4.0\" datlen=\"40\">23456789AB</e>\n"
            "<z pos=\"9.0\" datlen=\"0\"></z>\n"
            "<last pos=\"9.0\" datlen=\"8\">CD</last>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// Sixteen bits of input meet 32 bits of fields. a gets 8 bits, and b asks for 16 but gets the 8
// that remain, as its datlen shows. c has no bit left and writes no element at all.
TEST(Decode, InputThatEndsEarlyCutsTheFieldShortWithoutError) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8);
    w.Field(2, "b", ftInteger, 16);
    w.Field(3, "c", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "0102")),
            "<Root>\n"
            "<a pos=\"0.0\" datlen=\"8\">01</a>\n"
            "<b pos=\"1.0\" datlen=\"8\">02</b>\n"
            "</Root>\n");
  // Running out of input in the middle of a field leaves FError clear.
  EXPECT_FALSE(dc->FError);
}

// Letters outside the hex digits, an empty string and blanks alone all count as no digits here.
TEST(Decode, InputWithoutHexDigitsGivesNoDocument) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8);
  });
  for (const char* input : {"xyz", "", " \r\n"}) {
    Decode(*dc, input);
    // Such input gives an empty output string. It does not even give the request envelope that a
    // failed definition set still produces further down.
    EXPECT_EQ(dc->FOutputXml, "") << input;
    EXPECT_TRUE(dc->FError) << input;
  }
  // dc is reused after three failed runs, so this shows that no error state from them reaches the
  // next decode.
  Decode(*dc, "01");
  EXPECT_FALSE(dc->FError) << "the flag is cleared by the next decode";
}

// The blanks and the CR LF are skipped. The three digits 1, 0, 2 come out as the bytes 01 and 02,
// so an odd digit count is filled with a zero at the front.
TEST(Decode, BlanksAndOddDigitCounts) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8);
    w.Field(2, "b", ftInteger, 8);
  });
  const std::string doc = Decode(*dc, " 1 02\r\n");
  EXPECT_EQ(Tree(doc),
            "<Root>\n"
            "<a pos=\"0.0\" datlen=\"8\">01</a>\n"
            "<b pos=\"1.0\" datlen=\"8\">02</b>\n"
            "</Root>\n");
  // The echo keeps the leading blank and the input's own CR LF, then adds one more CR LF before
  // the closing tag.
  EXPECT_NE(doc.find("<Kol_RequestInputData>\r\n 1 02\r\n\r\n</Kol_RequestInputData>\r\n"), std::string::npos)
      << "the input stands unchanged, over two lines";
}

// One set holds two roots. Structure 1 tests value order, and structure 2, with order code O,
// tests bit order. This decoder starts at structure 1, so LsbRoot is not reached by the first
// decode.
TEST(Decode, LittleEndianValuesAndLeastSignificantBitFirst) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    // With order L the integer's bytes 12 34 print as 3412. The binary field on the next line
    // keeps 1234 in input order under the same flag.
    w.Field(1, "le", ftInteger, 16).ValueOrder = "L";
    w.Field(2, "bin", ftBinary, 16).ValueOrder = "L";
    w.Struct(2, "LsbRoot", "O");
    w.Field(20, "lo", ftInteger, 4);
    w.Field(21, "hi", ftInteger, 4);
    w.Field(22, "byte", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "12341234")),
            "<Root>\n"
            "<le pos=\"0.0\" datlen=\"16\">3412</le>\n"
            "<bin pos=\"2.0\" datlen=\"16\">1234</bin>\n"
            "</Root>\n");
  // This decoder starts at structure 2, so order O governs the whole walk.
  TDC lsb(1, 2, testdefs::Builder([](TSetWriter& w) {
            w.Struct(2, "LsbRoot", "O");
            w.Field(20, "lo", ftInteger, 4);
            w.Field(21, "hi", ftInteger, 4);
            w.Field(22, "byte", ftInteger, 8);
          }));
  // B4 is 1011 0100: read from bit 0 up, the low nibble comes first.
  EXPECT_EQ(Tree(Decode(lsb, "B4EE")),
            "<LsbRoot>\n"
            "<lo pos=\"0.0\" datlen=\"4\">04</lo>\n"
            "<hi pos=\"0.4\" datlen=\"4\">0B</hi>\n"
            "<byte pos=\"1.0\" datlen=\"8\">EE</byte>\n"
            "</LsbRoot>\n");
}

// The cases accept the empty code, O, B, OB and BB. They refuse a foreign letter (AB, XYZ), a
// third character after BB, and lower-case b.
TEST(Decode, RootOrderCodes) {
  struct Case {
    const char* order;
    bool refused;
  } cases[] = {{"", false}, {"O", false}, {"B", false}, {"OB", false}, {"BB", false},
               {"AB", true}, {"XYZ", true}, {"BBX", true}, {"b", true}};
  for (const auto& c : cases) {
    TDC dc(1, 1, testdefs::Builder([&c](TSetWriter& w) {
             w.Struct(1, "Root", c.order);
             w.Field(1, "a", ftInteger, 8);
           }));
    Decode(dc, "01");
    // A refused code both sets FError and gives an empty output string, so these two checks agree
    // in every case.
    EXPECT_EQ(dc.FError, c.refused) << c.order;
    EXPECT_EQ(dc.FOutputXml.empty(), c.refused) << c.order;
  }
}

// ---------------------------------------------------------------------------
// Length rules

TEST(Decode, LengthRules) {
  // Each length rule reads an earlier value, traced over 02 AABB 01 CC 03 E0FF. n1 = 2 bytes gives
  // data1 16 bits. n2 = 1 through PatInfosBitLength gives data2 8 bits. n3 = 3, counted as bits,
  // gives data3 three bits.
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "n1", ftInteger, 8);
    w.ByteLength(w.Field(2, "data1", ftBinary, 0), 1);  // counts bytes
    w.Field(3, "n2", ftInteger, 8);
    w.Length(w.Field(4, "data2", ftBinary, 0), 3, &TDPD::PatInfosBitLength);
    w.Field(5, "n3", ftInteger, 8);
    TFieldDef& raw = w.Field(6, "data3", ftBinary, 0);
    w.ByteLength(raw, 5);
    raw.LengthByCallback = "Y";  // without a converter: the value counts bits
    w.Field(7, "tail", ftInteger, 8);
  });
  // data3 takes the top three bits of E0, 111 = 07. tail starts mid-byte at 6.3 and reads 00000
  // from E0 plus 111 from FF, again 07. That leaves five bits of FF unread without error.
  EXPECT_EQ(Tree(Decode(*dc, "02AABB01CC03E0FF")),
            "<Root>\n"
            "<n1 pos=\"0.0\" datlen=\"8\">02</n1>\n"
            "<data1 pos=\"1.0\" datlen=\"16\">AABB</data1>\n"
            "<n2 pos=\"3.0\" datlen=\"8\">01</n2>\n"
            "<data2 pos=\"4.0\" datlen=\"8\">CC</data2>\n"
            "<n3 pos=\"5.0\" datlen=\"8\">03</n3>\n"
            "<data3 pos=\"6.0\" datlen=\"3\">07</data3>\n"
            "<tail pos=\"6.3\" datlen=\"8\">07</tail>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// A length value of 0 gives a real empty width. data still writes an element with datlen 0, and
// tail reads the very next byte.
TEST(Decode, LengthOfZeroGivesAnEmptyLeaf) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "n", ftInteger, 8);
    w.ByteLength(w.Field(2, "data", ftBinary, 0), 1);
    w.Field(3, "tail", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "00EE")),
            "<Root>\n"
            "<n pos=\"0.0\" datlen=\"8\">00</n>\n"
            "<data pos=\"1.0\" datlen=\"0\"></data>\n"
            "<tail pos=\"1.0\" datlen=\"8\">EE</tail>\n"
            "</Root>\n");
}

TEST(Decode, ANegativeLeafWidthIsAnError) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8);
    w.ByteLength(w.Field(2, "data", ftBinary, 0), 99);  // field 99 never decoded: -1 bytes
    w.Field(3, "tail", ftInteger, 8);
  });
  // Once the width is negative the walk stops: data and tail write nothing, Root is still closed,
  // and FError is set.
  EXPECT_EQ(Tree(Decode(*dc, "0102")), "<Root>\n<a pos=\"0.0\" datlen=\"8\">01</a>\n</Root>\n");
  EXPECT_TRUE(dc->FError);
}

// Mode T sizes the field by scanning for the terminator, and the width includes the terminator
// byte. So 41 42 00 gives 24 bits, and tail starts at 3.0.
TEST(Decode, TerminatedField) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    TFieldDef& name = w.Field(1, "name", ftBinary, 0);
    name.LengthMode = "T";
    name.Terminator = "00";
    w.Field(2, "tail", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "41420043")),
            "<Root>\n"
            "<name pos=\"0.0\" datlen=\"24\">414200</name>\n"
            "<tail pos=\"3.0\" datlen=\"8\">43</tail>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
  // With no 00 byte the scan finds no end, and that is an error rather than a field that runs to
  // the end of input.
  Decode(*dc, "4142");
  EXPECT_TRUE(dc->FError) << "no terminator: no width";
}

// Byte counts are turned into bits in 32-bit arithmetic, and the two inputs hit the two wrapped
// results.
TEST(Decode, AWideLengthValueDoesNotOverflow) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "n", ftInteger, 32);
    // A body with no bits still writes its element. When the width is zero the body reads x from
    // the last byte, so tail gets no element in the second case.
    w.ByteLength(w.Sub(2, "body", 2), 1);
    w.Field(3, "tail", ftInteger, 8);
    w.Struct(2, "Body");
    w.Field(20, "x", ftInteger, 8);
  });
  // 0x7FFFFFFF bytes wrap to -8 bits as 32-bit arithmetic does: no bits.
  EXPECT_EQ(Tree(Decode(*dc, "7FFFFFFF11")),
            "<Root>\n"
            "<n pos=\"0.0\" datlen=\"32\">7FFFFFFF</n>\n"
            "<body>\n"
            "</body>\n"
            "<tail pos=\"4.0\" datlen=\"8\">11</tail>\n"
            "</Root>\n");
  // 0x20000000 bytes wrap to 0 bits: open-ended.
  EXPECT_EQ(Tree(Decode(*dc, "2000000011")),
            "<Root>\n"
            "<n pos=\"0.0\" datlen=\"32\">20000000</n>\n"
            "<body>\n"
            "<x pos=\"4.0\" datlen=\"8\">11</x>\n"
            "</body>\n"
            "</Root>\n");
}

// ---------------------------------------------------------------------------
// Presence chains

void WritePresenceSet(TSetWriter& w) {
  // Two roots share this set. Root tests three presence rules against sel. Unset tests rules
  // against field 99, which no structure defines.
  w.Struct(1, "Root");
  w.Field(1, "sel", ftInteger, 8);
  w.Present(w.Field(2, "p1", ftInteger, 8), 1, &TDPD::PatInfosSelect);  // sel = 0
  w.Present(w.Field(3, "p2", ftInteger, 8), 1, &TDPD::PMTPIDSelect);    // sel <> 0
  w.Present(w.Field(4, "p3", ftInteger, 8), 1, &TDPD::NITPIDSelect);    // sel = 0
  w.Field(5, "tail", ftInteger, 8);
  w.Struct(2, "Unset");
  w.Present(w.Field(20, "q1", ftInteger, 8), 99, &TDPD::PatInfosSelect);
  w.Present(w.Field(21, "q2", ftInteger, 8), 99, &TDPD::PMTPIDSelect);
}

// Each optional member is tested on its own, and the chain does not stop at the first match. With
// sel 0, both p1 and p3 appear, and p3 follows p1 with no gap.
TEST(Decode, PresenceChainDecodesEveryMemberWhoseTestHolds) {
  auto dc = Decoder(WritePresenceSet);
  EXPECT_EQ(Tree(Decode(*dc, "00112233")),
            "<Root>\n"
            "<sel pos=\"0.0\" datlen=\"8\">00</sel>\n"
            "<p1 pos=\"1.0\" datlen=\"8\">11</p1>\n"
            "<p3 pos=\"2.0\" datlen=\"8\">22</p3>\n"
            "<tail pos=\"3.0\" datlen=\"8\">33</tail>\n"
            "</Root>\n");
  // With sel 5 only p2 passes, and the skipped p1 and p3 take no bits. So p2 sits at 1.0 and tail
  // at 2.0.
  EXPECT_EQ(Tree(Decode(*dc, "051122")),
            "<Root>\n"
            "<sel pos=\"0.0\" datlen=\"8\">05</sel>\n"
            "<p2 pos=\"1.0\" datlen=\"8\">11</p2>\n"
            "<tail pos=\"2.0\" datlen=\"8\">22</tail>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// Starting at structure 2, the never-decoded field 99 reads as -1. q1, whose rule passed only for
// sel 0 in Root, is left out. q2, whose rule passed for 5, is decoded.
TEST(Decode, ASelectorNeverDecodedIsTestedWithMinusOne) {
  auto dc = Decoder(WritePresenceSet, 2);
  EXPECT_EQ(Tree(Decode(*dc, "AB")), "<Unset>\n<q2 pos=\"0.0\" datlen=\"8\">AB</q2>\n</Unset>\n");
}

// A presence rule with no predicate stops the walk at that field with FError set, and tail is
// never reached.
TEST(Decode, APresenceTestWithoutPredicateIsAnError) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "sel", ftInteger, 8);
    w.Present(w.Field(2, "p", ftInteger, 8), 1, nullptr);
    w.Field(3, "tail", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "000102")), "<Root>\n<sel pos=\"0.0\" datlen=\"8\">00</sel>\n</Root>\n");
  EXPECT_TRUE(dc->FError);
}

// A passing presence test on v yields the full repeat count from field 2. So flag 01 and count 02
// give the copies 11 and 22 before w and tail.
TEST(Decode, ASelectiveRepeatedLeafRunsItsWholeCount) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "flag", ftInteger, 8);
    w.Field(2, "count", ftInteger, 8);
    TFieldDef& v = w.Field(3, "v", ftInteger, 8);
    w.Present(v, 1, &TDPD::PMTPIDSelect);
    w.Repeat(v, 2, &TDPD::StructAccessAccessDescriptorRepeatCount);
    w.Present(w.Field(4, "w", ftInteger, 8), 1, &TDPD::PMTPIDSelect);
    w.Field(5, "tail", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "010211223344")),
            "<Root>\n"
            "<flag pos=\"0.0\" datlen=\"8\">01</flag>\n"
            "<count pos=\"1.0\" datlen=\"8\">02</count>\n"
            "<v pos=\"2.0\" datlen=\"8\">11</v>\n"
            "<v pos=\"3.0\" datlen=\"8\">22</v>\n"
            "<w pos=\"4.0\" datlen=\"8\">33</w>\n"
            "<tail pos=\"5.0\" datlen=\"8\">44</tail>\n"
            "</Root>\n");
}

// ---------------------------------------------------------------------------
// Alternatives by tag

void WriteDescriptorSet(TSetWriter& w, bool catchAll) {
  // Root bounds structure 6 by loop_len bytes. Structure 6 lists alternatives, and each one's
  // structure begins with an ID Constant tag that is checked by its own predicate. With catchAll,
  // Unknown_Desc is listed last.
  w.Struct(1, "Root");
  w.Field(1, "loop_len", ftInteger, 8);
  w.ByteLength(w.Sub(2, "descriptor", 6), 1);
  w.Field(3, "tail", ftInteger, 8);
  w.Struct(6, "Descriptor");
  w.Alternative(w.Sub(60, "network_name_desc", 14));
  w.Alternative(w.Sub(61, "linkage_desc", 8));
  if (catchAll) w.Alternative(w.Sub(62, "unknown_desc", 60));
  w.Struct(8, "Linkage_Desc");
  // The data's byte width is read from descriptor_len, field 81, so each descriptor sizes its own
  // payload.
  w.TagTest(w.Field(80, "descriptor_tag", ftIdConstant, 8), &TDPD::LinkageDescDescriptorTagSelect);
  w.Field(81, "descriptor_len", ftInteger, 8);
  w.ByteLength(w.Field(82, "data", ftBinary, 0), 81);
  w.Struct(14, "Network_Name_Desc");
  w.TagTest(w.Field(140, "descriptor_tag", ftIdConstant, 8), &TDPD::NetworkNameDescDescriptorTagSelect);
  w.Field(141, "descriptor_len", ftInteger, 8);
  w.ByteLength(w.Field(142, "name", ftBinary, 0), 141);
  w.Struct(60, "Unknown_Desc");
  w.TagTest(w.Field(600, "descriptor_tag", ftIdConstant, 8), &TDPD::UnknownDescDescriptorTagSelect);
  w.Field(601, "descriptor_len", ftInteger, 8);
  w.ByteLength(w.Field(602, "descriptor_data", ftBinary, 0), 601);
}

// loop_len 07 bounds the chain to bytes 1 to 7. 40 02 AABB becomes network_name_desc and 4A 01 CC
// becomes linkage_desc, which uses exactly seven bytes. tail then reads EE at 8.0.
TEST(Decode, AlternativeChainDecodesDescriptorsUntilItsBitsAreUsedUp) {
  auto dc = Decoder([](TSetWriter& w) { WriteDescriptorSet(w, false); });
  EXPECT_EQ(Tree(Decode(*dc, "074002AABB4A01CCEE")),
            "<Root>\n"
            "<loop_len pos=\"0.0\" datlen=\"8\">07</loop_len>\n"
            "<descriptor>\n"
            "<network_name_desc>\n"
            "<descriptor_tag pos=\"1.0\" datlen=\"8\">40</descriptor_tag>\n"
            "<descriptor_len pos=\"2.0\" datlen=\"8\">02</descriptor_len>\n"
            "<name pos=\"3.0\" datlen=\"16\">AABB</name>\n"
            "</network_name_desc>\n"
            "<linkage_desc>\n"
            "<descriptor_tag pos=\"5.0\" datlen=\"8\">4A</descriptor_tag>\n"
            "<descriptor_len pos=\"6.0\" datlen=\"8\">01</descriptor_len>\n"
            "<data pos=\"7.0\" datlen=\"8\">CC</data>\n"
            "</linkage_desc>\n"
            "</descriptor>\n"
            "<tail pos=\"8.0\" datlen=\"8\">EE</tail>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

TEST(Decode, AlternativeChainEndsOnATagNoMemberTakes) {
  // loop_len 06 leaves two bytes after the first descriptor, but neither named alternative takes
  // tag 33. The chain ends without error, and 01 EE are never read.
  auto dc = Decoder([](TSetWriter& w) { WriteDescriptorSet(w, false); });
  // The bounded loop advances its parent only by what it decoded, so the
  // unknown descriptor's tag is what the parent reads next.
  EXPECT_EQ(Tree(Decode(*dc, "064002AABB3301EE")),
            "<Root>\n"
            "<loop_len pos=\"0.0\" datlen=\"8\">06</loop_len>\n"
            "<descriptor>\n"
            "<network_name_desc>\n"
            "<descriptor_tag pos=\"1.0\" datlen=\"8\">40</descriptor_tag>\n"
            "<descriptor_len pos=\"2.0\" datlen=\"8\">02</descriptor_len>\n"
            "<name pos=\"3.0\" datlen=\"16\">AABB</name>\n"
            "</network_name_desc>\n"
            "</descriptor>\n"
            "<tail pos=\"5.0\" datlen=\"8\">33</tail>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// With the catch-all, 33 01 FF becomes unknown_desc and 4A 00 a linkage descriptor of zero length.
// The loop's five bytes end at bit 48, exactly where that data would start.
TEST(Decode, AnUnknownTagFallsToTheCatchAll) {
  auto dc = Decoder([](TSetWriter& w) { WriteDescriptorSet(w, true); });
  // The empty data of the last descriptor lies behind the loop's last bit,
  // so it has no element.
  EXPECT_EQ(Tree(Decode(*dc, "053301FF4A00EE")),
            "<Root>\n"
            "<loop_len pos=\"0.0\" datlen=\"8\">05</loop_len>\n"
            "<descriptor>\n"
            "<unknown_desc>\n"
            "<descriptor_tag pos=\"1.0\" datlen=\"8\">33</descriptor_tag>\n"
            "<descriptor_len pos=\"2.0\" datlen=\"8\">01</descriptor_len>\n"
            "<descriptor_data pos=\"3.0\" datlen=\"8\">FF</descriptor_data>\n"
            "</unknown_desc>\n"
            "<linkage_desc>\n"
            "<descriptor_tag pos=\"4.0\" datlen=\"8\">4A</descriptor_tag>\n"
            "<descriptor_len pos=\"5.0\" datlen=\"8\">00</descriptor_len>\n"
            "</linkage_desc>\n"
            "</descriptor>\n"
            "<tail pos=\"6.0\" datlen=\"8\">EE</tail>\n"
            "</Root>\n");
}

// Each case breaks one requirement of an alternative. It must be a sub-structure, and its
// structure must hold an ID Constant that carries a tag test.
TEST(Decode, BrokenAlternativesAreErrors) {
  struct Case {
    const char* proves;
    std::function<void(TSetWriter&)> alternative;
  } cases[] = {
      {"an alternative that is no Structure field",
       [](TSetWriter& w) { w.Alternative(w.Field(60, "bad", ftInteger, 8)); }},
      {"a sub-structure without ID Constant", [](TSetWriter& w) { w.Alternative(w.Sub(60, "plain", 7)); }},
      {"an ID Constant without tag test", [](TSetWriter& w) { w.Alternative(w.Sub(60, "untested", 9)); }},
  };
  // Structures 7 and 9 are defined in every case, so only the listed alternative differs. Each
  // case leaves loop empty but closed, with FError set.
  for (const auto& c : cases) {
    auto dc = Decoder([&c](TSetWriter& w) {
      w.Struct(1, "Root");
      w.Field(1, "a", ftInteger, 8);
      w.Sub(2, "loop", 6);
      w.Struct(6, "Loop");
      c.alternative(w);
      w.Struct(7, "Plain");
      w.Field(70, "x", ftInteger, 8);
      w.Struct(9, "Untested");
      w.Field(90, "tag", ftIdConstant, 8);
    });
    EXPECT_EQ(Tree(Decode(*dc, "0102")), "<Root>\n<a pos=\"0.0\" datlen=\"8\">01</a>\n<loop>\n</loop>\n</Root>\n")
        << c.proves;
    EXPECT_TRUE(dc->FError) << c.proves;
  }
}

TEST(Decode, AnAlternativeThatTakesNoBitsEndsItsChain) {
  // Without the rule the chain would test the same bits for ever.
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Sub(1, "loop", 6);
    w.Field(2, "tail", ftInteger, 8);
    w.Struct(6, "Loop");
    w.ByteLength(w.Sub(60, "empty", 60), 99);  // length field 99 is never decoded: no bits
    // This marks the most recently added field definition, the sub-structure empty, as the
    // alternative.
    w.Alternative(*w.D->FieldDefs.back());
    w.Field(61, "after", ftInteger, 8);
    w.Struct(60, "Unknown_Desc");
    w.TagTest(w.Field(600, "descriptor_tag", ftIdConstant, 8), &TDPD::UnknownDescDescriptorTagSelect);
  });
  // empty takes zero bits, so the chain ends after one pass. Its element is written, the same byte
  // 11 then goes to after, and tail reads 22.
  EXPECT_EQ(Tree(Decode(*dc, "1122")),
            "<Root>\n"
            "<loop>\n"
            "<empty>\n"
            "</empty>\n"
            "<after pos=\"0.0\" datlen=\"8\">11</after>\n"
            "</loop>\n"
            "<tail pos=\"1.0\" datlen=\"8\">22</tail>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// Field 1 holds 0, so the repeated alternative runs zero times and the chain ends at once. loop
// stays empty, byte 11 is left unread, and no error is set.
TEST(Decode, ARepeatedAlternativeWithCountZeroEndsItsChain) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "n", ftInteger, 8);
    w.Sub(2, "loop", 6);
    w.Struct(6, "Loop");
    TFieldDef& alt = w.Sub(60, "entry", 60);
    w.Alternative(alt);
    w.Repeat(alt, 1, &TDPD::StructAccessAccessDescriptorRepeatCount);
    w.Struct(60, "Unknown_Desc");
    w.TagTest(w.Field(600, "descriptor_tag", ftIdConstant, 8), &TDPD::UnknownDescDescriptorTagSelect);
  });
  EXPECT_EQ(Tree(Decode(*dc, "0011")), "<Root>\n<n pos=\"0.0\" datlen=\"8\">00</n>\n<loop>\n</loop>\n</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// ---------------------------------------------------------------------------
// Repetition

void WriteRepeatSet(TSetWriter& w) {
  // Three roots share this set. Root repeats a sub-structure, Leaves repeats a plain field, and
  // Wide reads a 32-bit count so that a value with the top bit set can be tried.
  w.Struct(1, "Root");
  w.Field(1, "count", ftInteger, 8);
  w.Repeat(w.Sub(2, "entry", 2), 1, &TDPD::StructAccessAccessDescriptorRepeatCount);
  w.Field(3, "tail", ftInteger, 8);
  w.Struct(2, "Entry");
  w.Field(20, "x", ftInteger, 8);
  w.Struct(3, "Leaves");
  w.Field(30, "count", ftInteger, 8);
  w.Repeat(w.Field(31, "v", ftInteger, 8), 30, &TDPD::StructAccessAccessDescriptorRepeatCount);
  w.Field(32, "tail", ftInteger, 8);
  w.Struct(4, "Wide");
  w.Field(40, "count", ftInteger, 32);
  w.Repeat(w.Sub(41, "entry", 2), 40, &TDPD::StructAccessAccessDescriptorRepeatCount);
}

// The count is an upper bound. In the last case 5 entries are asked for, but input ends after 2,
// so tail is skipped and still no error is set.
TEST(Decode, RepeatedStructures) {
  auto dc = Decoder(WriteRepeatSet);
  struct Case {
    const char* input;
    const char* tree;
    const char* proves;
  } cases[] = {
      {"00EE",
       "<Root>\n<count pos=\"0.0\" datlen=\"8\">00</count>\n<tail pos=\"1.0\" datlen=\"8\">EE</tail>\n</Root>\n",
       "count 0 gives no element"},
      {"0111EE",
       "<Root>\n<count pos=\"0.0\" datlen=\"8\">01</count>\n<entry>\n<x pos=\"1.0\" datlen=\"8\">11</x>\n</entry>\n"
       "<tail pos=\"2.0\" datlen=\"8\">EE</tail>\n</Root>\n",
       "count 1"},
      {"03112233EE",
       "<Root>\n<count pos=\"0.0\" datlen=\"8\">03</count>\n"
       "<entry>\n<x pos=\"1.0\" datlen=\"8\">11</x>\n</entry>\n"
       "<entry>\n<x pos=\"2.0\" datlen=\"8\">22</x>\n</entry>\n"
       "<entry>\n<x pos=\"3.0\" datlen=\"8\">33</x>\n</entry>\n"
       "<tail pos=\"4.0\" datlen=\"8\">EE</tail>\n</Root>\n",
       "count n"},
      {"051122",
       "<Root>\n<count pos=\"0.0\" datlen=\"8\">05</count>\n"
       "<entry>\n<x pos=\"1.0\" datlen=\"8\">11</x>\n</entry>\n"
       "<entry>\n<x pos=\"2.0\" datlen=\"8\">22</x>\n</entry>\n</Root>\n",
       "the end of the data ends the repetition"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tree(Decode(*dc, c.input)), c.tree) << c.proves;
    EXPECT_FALSE(dc->FError) << c.proves;
  }
}

// FFFFFFFF taken as a signed 32-bit count is -1. The walk stops after count with FError set and
// writes no entry.
TEST(Decode, ANegativeRepeatCountIsAnError) {
  auto dc = Decoder(WriteRepeatSet, 4);
  EXPECT_EQ(Tree(Decode(*dc, "FFFFFFFF11")), "<Wide>\n<count pos=\"0.0\" datlen=\"32\">FFFFFFFF</count>\n</Wide>\n");
  EXPECT_TRUE(dc->FError);
}

// A repeated leaf writes one element per copy at consecutive positions. A count of 0 writes none.
TEST(Decode, RepeatedLeaves) {
  auto dc = Decoder(WriteRepeatSet, 3);
  EXPECT_EQ(Tree(Decode(*dc, "021122EE")),
            "<Leaves>\n"
            "<count pos=\"0.0\" datlen=\"8\">02</count>\n"
            "<v pos=\"1.0\" datlen=\"8\">11</v>\n"
            "<v pos=\"2.0\" datlen=\"8\">22</v>\n"
            "<tail pos=\"3.0\" datlen=\"8\">EE</tail>\n"
            "</Leaves>\n");
  EXPECT_EQ(Tree(Decode(*dc, "00EE")),
            "<Leaves>\n"
            "<count pos=\"0.0\" datlen=\"8\">00</count>\n"
            "<tail pos=\"1.0\" datlen=\"8\">EE</tail>\n"
            "</Leaves>\n")
      << "count 0: no element, no bits";
}

// A repeat with no count converter fails even though its count field, a = 01, has been decoded.
TEST(Decode, ARepeatCountWithoutConverterIsAnError) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8);
    w.Repeat(w.Field(2, "v", ftInteger, 8), 1, nullptr);
  });
  Decode(*dc, "0102");
  EXPECT_TRUE(dc->FError);
}

// Field 20 is decoded once per entry, first 01 and then 02. data's width uses the later 02, so it
// takes AABB and leaves CC unread.
TEST(Decode, ALaterWidthUsesTheLastValueOfAField) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "count", ftInteger, 8);
    w.Repeat(w.Sub(2, "entry", 2), 1, &TDPD::StructAccessAccessDescriptorRepeatCount);
    w.ByteLength(w.Field(3, "data", ftBinary, 0), 20);
    w.Struct(2, "Entry");
    w.Field(20, "len", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "020102AABBCC")),
            "<Root>\n"
            "<count pos=\"0.0\" datlen=\"8\">02</count>\n"
            "<entry>\n<len pos=\"1.0\" datlen=\"8\">01</len>\n</entry>\n"
            "<entry>\n<len pos=\"2.0\" datlen=\"8\">02</len>\n</entry>\n"
            "<data pos=\"3.0\" datlen=\"16\">AABB</data>\n"
            "</Root>\n");
}

// ---------------------------------------------------------------------------
// Bounded and open-ended sub-structures

void WriteBoundedSet(TSetWriter& w) {
  // Body holds three 16-bit fields and is bounded by len bytes. The next three tests vary len
  // against the input.
  w.Struct(1, "Root");
  w.Field(1, "len", ftInteger, 8);
  w.ByteLength(w.Sub(2, "body", 2), 1);
  w.Field(3, "tail", ftInteger, 8);
  w.Struct(2, "Body");
  w.Field(20, "a", ftInteger, 16);
  w.Field(21, "b", ftInteger, 16);
  w.Field(22, "c", ftInteger, 16);
}

// len 0A claims ten bytes, but only four follow. a and b are read, c and tail find no bits, and
// this shortfall is no error.
TEST(Decode, ABoundedStructureThatTheInputDoesNotReach) {
  auto dc = Decoder(WriteBoundedSet);
  EXPECT_EQ(Tree(Decode(*dc, "0A11112222")),
            "<Root>\n"
            "<len pos=\"0.0\" datlen=\"8\">0A</len>\n"
            "<body>\n"
            "<a pos=\"1.0\" datlen=\"16\">1111</a>\n"
            "<b pos=\"3.0\" datlen=\"16\">2222</b>\n"
            "</body>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// len 03 gives body 24 bits. a fills 16, b is cut to the 8 that remain (22), and c gets nothing.
// The parent resumes at 4.0, where tail reads the second 22, and 3333EE stays unread.
TEST(Decode, ABoundedStructureEndsAtItsBound) {
  auto dc = Decoder(WriteBoundedSet);
  EXPECT_EQ(Tree(Decode(*dc, "03111122223333EE")),
            "<Root>\n"
            "<len pos=\"0.0\" datlen=\"8\">03</len>\n"
            "<body>\n"
            "<a pos=\"1.0\" datlen=\"16\">1111</a>\n"
            "<b pos=\"3.0\" datlen=\"8\">22</b>\n"
            "</body>\n"
            "<tail pos=\"4.0\" datlen=\"8\">22</tail>\n"
            "</Root>\n");
}

// len 00 leaves the body unbounded. It still ends after its own three fields, so tail reads EE at
// 7.0.
TEST(Decode, AStructureWhoseWidthRuleGivesZeroIsOpenEnded) {
  auto dc = Decoder(WriteBoundedSet);
  EXPECT_EQ(Tree(Decode(*dc, "00111122223333EE")),
            "<Root>\n"
            "<len pos=\"0.0\" datlen=\"8\">00</len>\n"
            "<body>\n"
            "<a pos=\"1.0\" datlen=\"16\">1111</a>\n"
            "<b pos=\"3.0\" datlen=\"16\">2222</b>\n"
            "<c pos=\"5.0\" datlen=\"16\">3333</c>\n"
            "</body>\n"
            "<tail pos=\"7.0\" datlen=\"8\">EE</tail>\n"
            "</Root>\n");
}

TEST(Decode, AnInnerLengthThatLiesIsClampedToItsParent) {
  // Two 8-bit copies of data fill the clamped inner region at 2.0 and 3.0. outer then ends at bit
  // 32, and CRC32 reads the last four bytes.
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "outer_len", ftInteger, 8);
    w.ByteLength(w.Sub(2, "outer", 2), 1);
    w.Field(3, "CRC32", ftInteger, 32);
    w.Struct(2, "Outer");
    w.Field(20, "inner_len", ftInteger, 8);
    w.ByteLength(w.Sub(21, "inner", 3), 20);
    w.Struct(3, "Inner");
    w.Repeat(w.Field(30, "data", ftBinary, 8), 0, &TDPD::PMTStreamInfoRepeatCount);
  });
  // outer holds 3 bytes; inner claims 10 and may only have the 2 left.
  EXPECT_EQ(Tree(Decode(*dc, "030A1122DEADBEEF")),
            "<Root>\n"
            "<outer_len pos=\"0.0\" datlen=\"8\">03</outer_len>\n"
            "<outer>\n"
            "<inner_len pos=\"1.0\" datlen=\"8\">0A</inner_len>\n"
            "<inner>\n"
            "<data pos=\"2.0\" datlen=\"8\">11</data>\n"
            "<data pos=\"3.0\" datlen=\"8\">22</data>\n"
            "</inner>\n"
            "</outer>\n"
            "<CRC32 pos=\"4.0\" datlen=\"32\">DEADBEEF</CRC32>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// The body's rule gives -8 bits, so nothing inside is decoded. maybe is skipped even though its
// rule passes for the -1 of field 99, as the Unset case showed, and a is skipped too, which leaves
// 11 for tail.
TEST(Decode, ARegionWithNoBitsDecodesNothing) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Length(w.Sub(1, "body", 2), 99, &TDPD::PatInfosBitLength);  // -1 gives -8 bits
    w.Field(2, "tail", ftInteger, 8);
    w.Struct(2, "Body");
    w.Present(w.Field(20, "maybe", ftInteger, 8), 99, &TDPD::PMTPIDSelect);
    w.Field(21, "a", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "11")),
            "<Root>\n"
            "<body>\n"
            "</body>\n"
            "<tail pos=\"0.0\" datlen=\"8\">11</tail>\n"
            "</Root>\n");
  EXPECT_FALSE(dc->FError);
}

// Structure 5 is never defined. The sub-structure nothing opens and closes empty, FError is set,
// and tail is not read.
TEST(Decode, AStructureWithoutFieldsIsAnError) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Sub(1, "nothing", 5);
    w.Field(2, "tail", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "11")), "<Root>\n<nothing>\n</nothing>\n</Root>\n");
  EXPECT_TRUE(dc->FError);
}

// The same set is built bounded and unbounded. The part switches to order O, so B4 (1011 0100)
// yields lo 04 and hi 0B.
TEST(Decode, ANewBitContext) {
  auto write = [](bool bounded) {
    return [bounded](TSetWriter& w) {
      w.Struct(1, "Root");
      w.Field(1, "len", ftInteger, 8);
      // The blank in the name becomes an underscore in the element name lsb_part.
      TFieldDef& lsb = w.Sub(2, "lsb part", 2);
      lsb.SubBitOrder = "O";
      lsb.Annotation = "<text>no help on a new context</text>";
      if (bounded) w.ByteLength(lsb, 1);
      w.Field(3, "tail", ftInteger, 8);
      w.Struct(2, "LsbPart");
      w.Field(20, "lo", ftInteger, 4);
      w.Field(21, "hi", ftInteger, 4);
      w.Field(22, "more", ftInteger, 8);
    };
  };
  // Bounded by len = 1, the part ends after lo and hi. more gets no bits, and the parent's tail
  // reads EE.
  auto bounded = Decoder(write(true));
  EXPECT_EQ(Tree(Decode(*bounded, "01B4EE")),
            "<Root>\n"
            "<len pos=\"0.0\" datlen=\"8\">01</len>\n"
            "<lsb_part>\n"
            "<lo pos=\"1.0\" datlen=\"4\">04</lo>\n"
            "<hi pos=\"1.4\" datlen=\"4\">0B</hi>\n"
            "</lsb_part>\n"
            "<tail pos=\"2.0\" datlen=\"8\">EE</tail>\n"
            "</Root>\n");
  // Unbounded, the part also takes more = EE, which leaves nothing for tail.
  auto open = Decoder(write(false));
  EXPECT_EQ(Tree(Decode(*open, "01B4EE")),
            "<Root>\n"
            "<len pos=\"0.0\" datlen=\"8\">01</len>\n"
            "<lsb_part>\n"
            "<lo pos=\"1.0\" datlen=\"4\">04</lo>\n"
            "<hi pos=\"1.4\" datlen=\"4\">0B</hi>\n"
            "<more pos=\"2.0\" datlen=\"8\">EE</more>\n"
            "</lsb_part>\n"
            "</Root>\n");
}

// a takes the top three bits of A0, 101 = 05. pad takes the other five bits of that byte to reach
// 1.0. With count 02, pad2 at the aligned 3.0 shows as one 8-bit element, and c follows at 4.0.
TEST(Decode, ByteAlign) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 3);
    w.Field(2, "pad", ftByteAlign, 0);
    w.Field(3, "b", ftInteger, 8);
    w.Field(4, "count", ftInteger, 8);
    w.Repeat(w.Field(5, "pad2", ftByteAlign, 0), 4, &TDPD::StructAccessAccessDescriptorRepeatCount);
    w.Field(6, "c", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "A011023344")),
            "<Root>\n"
            "<a pos=\"0.0\" datlen=\"3\">05</a>\n"
            "<pad pos=\"0.3\" datlen=\"5\">00</pad>\n"
            "<b pos=\"1.0\" datlen=\"8\">11</b>\n"
            "<count pos=\"2.0\" datlen=\"8\">02</count>\n"
            "<pad2 pos=\"3.0\" datlen=\"8\">33</pad2>\n"
            "<c pos=\"4.0\" datlen=\"8\">44</c>\n"
            "</Root>\n");
}

// ---------------------------------------------------------------------------
// Display texts, hidden fields and help

TEST(Decode, SetAndPowersetNames) {
  // Set 5 names whole values of s. Set 6 names bit numbers of p, whose dr lists the names of its
  // set bits from bit 0 upward, joined by a comma and a blank.
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.SetOf(w.Field(1, "s", ftSet, 8), 5);
    w.SetOf(w.Field(2, "p", ftPowerset, 8), 6);
    w.SetValue(5, 0, "zero & one");
    w.SetValue(5, 1, "one");
    w.SetValue(6, 0, "bit0");
    w.SetValue(6, 2, "bit two");
  });
  // The blank and the ampersand inside a name become &#32; and &#38; in dr, but the separator's
  // blank stays plain.
  EXPECT_EQ(Tree(Decode(*dc, "0005")),
            "<Root>\n"
            "<s pos=\"0.0\" datlen=\"8\" dr=\"zero&#32;&#38;&#32;one\">00</s>\n"
            "<p pos=\"1.0\" datlen=\"8\" dr=\"bit0, bit&#32;two\">05</p>\n"
            "</Root>\n");
  // s = 02 and p = 02 (bit 1 only) have no names, yet each still writes a dr attribute, left
  // empty.
  EXPECT_EQ(Tree(Decode(*dc, "0202")),
            "<Root>\n"
            "<s pos=\"0.0\" datlen=\"8\" dr=\"\">02</s>\n"
            "<p pos=\"1.0\" datlen=\"8\" dr=\"\">02</p>\n"
            "</Root>\n")
      << "unnamed values give an empty dr";
  // 07 sets bits 0, 1 and 2. The unnamed bit 1 leaves an empty slot between two separators.
  EXPECT_EQ(Tree(Decode(*dc, "0107")),
            "<Root>\n"
            "<s pos=\"0.0\" datlen=\"8\" dr=\"one\">01</s>\n"
            "<p pos=\"1.0\" datlen=\"8\" dr=\"bit0, , bit&#32;two\">07</p>\n"
            "</Root>\n")
      << "an unnamed bit between named ones still gets its separator";
}

// Input 01 1F 00 11. len takes 12 bits, 011 = 17, shown by SectionLengthText as (17) with the
// parentheses escaped. r takes the nibble F, but HideRaw prints X instead.
TEST(Decode, InterpretersAndHiddenValues) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Interpret(w.Field(1, "len", ftInteger, 12), &TDPD::SectionLengthText);
    w.Field(2, "r", ftBinary, 4).HideRaw = "Y";
    w.Interpret(w.Field(3, "empty", ftInteger, 0), &TDPD::TsStreamIdText);  // "" cannot convert
    TFieldDef& table = w.Field(4, "tid", ftSet, 8);
    w.SetOf(table, 3);
    w.Interpret(table, &TDPD::TableIdText);  // the set's names are not used
    // An interpreter on a sub-structure puts dr on the opening tag, which here reads (0).
    w.Interpret(w.Sub(5, "sub", 2), &TDPD::TsStreamIdText);
    w.SetValue(3, 0, "set name");
    w.Struct(2, "Sub");
    w.Field(20, "x", ftInteger, 8);
  });
  EXPECT_EQ(Tree(Decode(*dc, "011F0011")),
            "<Root>\n"
            "<len pos=\"0.0\" datlen=\"12\" dr=\"&#40;17&#41;\">0011</len>\n"
            "<r pos=\"1.4\" datlen=\"4\">X</r>\n"
            "<empty pos=\"2.0\" datlen=\"0\"></empty>\n"
            "<tid pos=\"2.0\" datlen=\"8\" dr=\"PAT\">00</tid>\n"
            "<sub dr=\"&#40;0&#41;\">\n"
            "<x pos=\"3.0\" datlen=\"8\">11</x>\n"
            "</sub>\n"
            "</Root>\n");
  // Besides its text, SectionLengthText stored 17 in the protocol data. That value is kept across
  // decodes, as a later test shows.
  EXPECT_EQ(dc->Data().FProtocolData->FSectionLength, 17) << "the interpreter keeps its value";
}

// Hidden fields still consume bits and keep their help. h and hs take 11 and 22 without writing
// elements, so shown sits at 2.0. Help lists both the leaf's text and that of x inside the hidden
// structure.
TEST(Decode, HiddenFieldsWriteNoElementButKeepTheirHelp) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    TFieldDef& h = w.Field(1, "h", ftInteger, 8);
    h.Hidden = "Y";
    h.Annotation = "<text>hidden leaf</text>";
    TFieldDef& s = w.Sub(2, "hs", 2);
    s.Hidden = "Y";
    w.Field(3, "shown", ftInteger, 8);
    w.Struct(2, "HiddenSub");
    w.Field(20, "x", ftInteger, 8).Annotation = "<text>inside</text>";
  });
  const std::string doc = Decode(*dc, "112233");
  EXPECT_EQ(Tree(doc), "<Root>\n<shown pos=\"2.0\" datlen=\"8\">33</shown>\n</Root>\n");
  // Each help id ends in the structure id, the field id and the index of the text within its
  // annotation, as in t_1_2_20_0 for field 20 of structure 2.
  EXPECT_EQ(Help(doc), "<t_1_1_1_0>hidden&#32;leaf</t_1_1_1_0>\n<t_1_2_20_0>inside</t_1_2_20_0>\n");
}

// Tag names match regardless of case (TEXT ... Text). Text between tags and the unclosed text are
// dropped, so a gets two text ids and one link id.
TEST(Decode, HelpAnnotations) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8).Annotation =
        "<text>\r\nFirst part\r\n</text>\r\n"
        "<TEXT>Two\r\n\r\nlines \"q\"</Text>between<link>http://x.org/?a=1&b=\"2\"\r\n</link>"
        "<text>unclosed";
    w.Field(2, "count", ftInteger, 8);
    TFieldDef& entry = w.Sub(3, "entry", 2);
    w.Repeat(entry, 2, &TDPD::StructAccessAccessDescriptorRepeatCount);
    entry.Annotation = "<text>an entry</text>";
    w.Struct(2, "Entry");
    w.Field(20, "x", ftInteger, 8).Annotation = "<text>entry x</text>";
  });
  const std::string doc = Decode(*dc, "0102AABB");
  EXPECT_EQ(Tree(doc),
            "<Root>\n"
            "<a textid0=\"t_1_1_1_0\" textid1=\"t_1_1_1_1\" linkid0=\"l_1_1_1_0\" pos=\"0.0\" datlen=\"8\">01</a>\n"
            "<count pos=\"1.0\" datlen=\"8\">02</count>\n"
            "<entry textid0=\"t_1_1_3_0\">\n<x textid0=\"t_1_2_20_0\" pos=\"2.0\" datlen=\"8\">AA</x>\n</entry>\n"
            "<entry textid0=\"t_1_1_3_0\">\n<x textid0=\"t_1_2_20_0\" pos=\"3.0\" datlen=\"8\">BB</x>\n</entry>\n"
            "</Root>\n");
  // In help, the CR LF at a text's edges is trimmed and an inner break becomes the two characters
  // \n. Double quotes become single ones, and blanks and link punctuation become numeric entities.
  EXPECT_EQ(Help(doc),
            "<t_1_1_1_0>First&#32;part</t_1_1_1_0>\n"
            "<t_1_1_1_1>Two\\n\\nlines&#32;'q'</t_1_1_1_1>\n"
            "<l_1_1_1_0>http&#58;&#47;&#47;x&#46;org&#47;&#63;a&#61;1&#38;b&#61;'2'\n</l_1_1_1_0>\n"
            "<t_1_1_3_0>an&#32;entry</t_1_1_3_0>\n"
            "<t_1_2_20_0>entry&#32;x</t_1_2_20_0>\n")
      << "each entry once, in order of first use";
  EXPECT_NE(doc.find("'2'\r\n</l_1_1_1_0>\r\n"), std::string::npos) << "a link keeps its line break";
}

// early is present while field 3 reads non-zero. Field 3 comes after it, so on every fresh decode
// it is still -1 when early is tested.
TEST(Decode, TwoDecodesInARowShareOnlyTheProtocolState) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    // Tested on a field that comes later: -1 while the value table is empty.
    TFieldDef& early = w.Field(1, "early", ftInteger, 8);
    w.Present(early, 3, &TDPD::PMTPIDSelect);
    early.Annotation = "<text>only before len is known</text>";
    w.Interpret(w.Field(2, "len", ftInteger, 8), &TDPD::SectionLengthText);
    w.Field(3, "zero", ftInteger, 8);
  });
  // In the first decode early passes on -1, len 05 sets FSectionLength to 5, and zero records 0
  // for field 3.
  const std::string first = Decode(*dc, "110500");
  EXPECT_EQ(Tree(first),
            "<Root>\n"
            "<early textid0=\"t_1_1_1_0\" pos=\"0.0\" datlen=\"8\">11</early>\n"
            "<len pos=\"1.0\" datlen=\"8\" dr=\"&#40;5&#41;\">05</len>\n"
            "<zero pos=\"2.0\" datlen=\"8\">00</zero>\n"
            "</Root>\n");
  EXPECT_EQ(dc->Data().FProtocolData->FSectionLength, 5);
  // The second decode sees field 3 as undecoded again, not as its old 0.
  EXPECT_EQ(Tree(Decode(*dc, "11")), "<Root>\n<early textid0=\"t_1_1_1_0\" pos=\"0.0\" datlen=\"8\">11</early>\n</Root>\n");
  // The second input ends before len, so FSectionLength keeps the 5 from the first decode.
  EXPECT_EQ(dc->Data().FProtocolData->FSectionLength, 5) << "the protocol state stays";
  // Field 2 is listed before field 1 here. With 05 11 field 1 is decoded and brings help, and with
  // 05 alone it is not reached and help is empty.
  auto other = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Interpret(w.Field(2, "len", ftInteger, 8), &TDPD::SectionLengthText);
    w.Field(1, "early", ftInteger, 8).Annotation = "<text>help</text>";
  });
  EXPECT_NE(Help(Decode(*other, "0511")), "");
  EXPECT_EQ(Help(Decode(*other, "05")), "") << "no help entry is left from the first decode";
}

// ---------------------------------------------------------------------------
// Failure and robustness

TEST(Decode, AnErrorDeepInsideClosesEveryElement) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Sub(1, "level1", 2);
    w.Field(2, "never", ftInteger, 8);
    w.Struct(2, "L1");
    w.Sub(20, "level2", 3);
    w.Struct(3, "L2");
    w.Field(30, "count", ftInteger, 8);
    w.Repeat(w.Field(31, "v", ftInteger, 8), 99, nullptr);
  });
  const std::string doc = Decode(*dc, "0102");
  EXPECT_TRUE(dc->FError);
  EXPECT_EQ(Tree(doc),
            "<Root>\n<level1>\n<level2>\n<count pos=\"0.0\" datlen=\"8\">01</count>\n</level2>\n</level1>\n</Root>\n");
  EXPECT_NE(doc.find("<Kol_RequestAddInfo>"), std::string::npos) << "the document is completed";
}

// The builder writes half a set and returns false. Each decode then yields the bare request
// envelope with the echoed input and empty help, and the loop shows that a second decode gives the
// same result.
TEST(Decode, ASetWhoseBuildFailedGivesTheEmptyDocument) {
  TDC dc(1, 2, [](TDPD* p, TDaDef* d) {
    testdefs::TSetWriter w(p, d);
    w.Struct(2, "Half");
    return false;
  });
  for (int i = 0; i < 2; ++i) {
    Decode(dc, "0102");
    EXPECT_TRUE(dc.FError);
    EXPECT_EQ(dc.FOutputXml,
              "<Kol_Request>\r\n"
              "<Kol_RequestInputData>\r\n"
              "0102\r\n"
              "</Kol_RequestInputData>\r\n"
              "<Kol_RequestAddInfo>\r\n"
              "</Kol_RequestAddInfo>\r\n"
              "</Kol_Request>\r\n");
  }
  // After the failed build no definitions are kept.
  EXPECT_TRUE(dc.Data().FDefinitions.empty());
}

// Root id 42 names no structure. The output holds the placeholder element _, and FError is set.
TEST(Decode, AMissingRootStructure) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8);
  }, 42);
  EXPECT_EQ(Tree(Decode(*dc, "01")), "<_>\n</_>\n");
  EXPECT_TRUE(dc->FError);
}

TEST(Decode, TheInputLineIsEscaped) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "a", ftInteger, 8);
  });
  // Of the twelve input bytes, < & > become entities, control byte 01 becomes &#32;, and byte E9
  // becomes &#233;, read as unsigned. Plain blanks stay, and the closing > of ]]> is escaped.
  const std::string doc = Decode(*dc, std::string("01 <&> \x01\xE9]]>", 12));
  EXPECT_NE(doc.find("\r\n01 &#60;&#38;&#62; &#32;&#233;]]&#62;\r\n"), std::string::npos) << doc;
}

// Structure 1 holds a sub-structure of structure 1. The walk must end with FError within five
// seconds instead of nesting without end.
TEST(Decode, AStructureThatHoldsItselfEndsWithAnError) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Sub(1, "self", 1);
  });
  const auto start = std::chrono::steady_clock::now();
  Decode(*dc, "01");
  EXPECT_TRUE(dc->FError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Count 0x7FFFFFFF applies to a zero-width leaf and to a structure whose only field has zero
// width. Neither advances, and the test expects an error within twenty seconds instead of over two
// billion empty copies.
TEST(Decode, EndlessEmptyRepetitionsEndWithAnError) {
  auto dc = Decoder([](TSetWriter& w) {
    w.Struct(1, "Root");
    w.Field(1, "count", ftInteger, 32);
    w.Repeat(w.Field(2, "nothing", ftBinary, 0), 1, &TDPD::StructAccessAccessDescriptorRepeatCount);
    w.Repeat(w.Sub(3, "empty", 2), 1, &TDPD::StructAccessAccessDescriptorRepeatCount);
    w.Struct(2, "Empty");
    w.Field(20, "none", ftBinary, 0);
  });
  const auto start = std::chrono::steady_clock::now();
  Decode(*dc, "7FFFFFFF00");
  EXPECT_TRUE(dc->FError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(Decode, RepeatedFieldIdsDoNotSendTheCursorAway) {
  auto dc = Decoder([](TSetWriter& w) {
    // Structure 2 stands first, so a lookup of field id 9 would land in it.
    w.Struct(2, "Sub");
    w.Field(9, "x", ftInteger, 8);
    w.Struct(1, "Root");
    // Field id 7 appears twice in Root, and id 9 appears in both structures. Each definition is
    // decoded once, in listed order.
    w.Field(7, "first", ftBinary, 0);
    // opt's rule reads -1 from field 99 and passes, so opt writes a zero-width element at 0.0.
    w.Present(w.Field(8, "opt", ftBinary, 0), 99, &TDPD::PMTPIDSelect);
    w.Field(7, "again", ftInteger, 8);
    w.Sub(9, "sub", 2);
    w.Field(10, "tail", ftInteger, 8);
  });
  // first and opt use no bits, so again reads 11 at 0.0. sub descends into structure 2 for x = 22,
  // and tail reads 33.
  EXPECT_EQ(Tree(Decode(*dc, "112233")),
            "<Root>\n"
            "<first pos=\"0.0\" datlen=\"0\"></first>\n"
            "<opt pos=\"0.0\" datlen=\"0\"></opt>\n"
            "<again pos=\"0.0\" datlen=\"8\">11</again>\n"
            "<sub>\n<x pos=\"1.0\" datlen=\"8\">22</x>\n</sub>\n"
            "<tail pos=\"2.0\" datlen=\"8\">33</tail>\n"
            "</Root>\n");
}

}  // namespace
