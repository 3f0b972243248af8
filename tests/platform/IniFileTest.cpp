/*
 * Tests platform::TIniFile on real files in a fresh temporary folder. The tests cover how
 * ReadInteger and ReadBool parse values, and how a missing or garbled file reads as defaults. They
 * also cover how WriteInteger and WriteBool followed by UpdateFile change only the lines of
 * written keys and keep every other byte, the byte order mark, the line-ending style and the 1 MiB
 * limit. Saves are checked by reading the file again with a new TIniFile, so what is written must
 * be what a later start reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/IniFile.h"
#include "platform/FileTestSupport.h"

namespace {

using namespace filetest;

using IniFileTest = TFolderTest;

// Section and key names match without regard to case ([t2dr], " guard "), and blanks around keys
// and values are dropped. A value must be a whole decimal number that fits in 32 bits, with at
// most one sign; trailing text, an empty value, 2^32 (BW), hex or two signs give the default.
TEST_F(IniFileTest, ReadsIntegersOrTheDefault) {
  const std::string path = Path("zelk.ini");
  Put(path,
      "; settings\r\n"
      "FFT=99\r\n"  // before any section: belongs to none
      "[Other]\r\nFFT=5\r\n"
      "[t2dr]\r\n"
      "FFT=262\r\n"
      "  guard = 7 \r\n"
      "CodeRate=-3\r\n"
      "Mod=+4\r\n"
      "PP=7x\r\n"
      "FEC=\r\n"
      "PAPR=2\r\n"
      "MISO=0\r\n"
      "BW=4294967296\r\n"
      ";HEM=1\r\n"
      "Lite=1=1\r\n"
      "EXT=0x1\r\n"
      "SignSign=+-2\r\n"
      "MinusPlus=-+2\r\n"
      "PlusPlus=++2\r\n"
      "Plus=+\r\n"
      "Cr=5\r[X]\rY=1\r\n"  // a value ends at a CR
      "FFT=3\r\n"  // a repeated key: the first counts
      "[T2DR]\r\nBlocks=12\r\n");
  TIniFile ini(path);
  struct Case { const char* key; int32_t expected; };
  // Y reads as the default because text after a bare CR in a line is neither a section nor a key,
  // and Cr still reads 5 because its value stops at that CR.
  const Case cases[] = {
      {"FFT", 262}, {"Guard", 7}, {"CodeRate", -3}, {"Mod", 4}, {"PP", -9}, {"FEC", -9},
      {"PAPR", 2}, {"MISO", 0}, {"BW", -9}, {"HEM", -9}, {"Lite", -9}, {"EXT", -9},
      {"SignSign", -9}, {"MinusPlus", -9}, {"PlusPlus", -9}, {"Plus", -9},  // one sign, then digits
      {"Cr", 5}, {"Y", -9},
      {"Blocks", -9},  // only the first of two equal sections counts
      {"Missing", -9},
  };
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("T2DR", c.key, -9), c.expected) << c.key;
  // The FFT=99 line before any section is not in Other, which reads 5.
  EXPECT_EQ(ini.ReadInteger("Other", "FFT", -9), 5);
  EXPECT_EQ(ini.ReadInteger("None", "FFT", -9), -9);
  // ReadBool takes nonzero as true and 0 as false; a commented-out key (HEM) gives the default.
  EXPECT_TRUE(ini.ReadBool("T2DR", "PAPR", false));
  EXPECT_FALSE(ini.ReadBool("T2DR", "MISO", true));
  EXPECT_TRUE(ini.ReadBool("T2DR", "HEM", true));
}

TEST_F(IniFileTest, MissingOrCorruptFilesReadAsDefaults) {
  // The garbage holds a NUL, so its length comes from sizeof minus the terminator rather than from
  // strlen; an empty file name also reads as defaults.
  const char garbage[] = "\0\xff\xfe[T2DR\n=\n[]\n\x01\x02=\x03";
  Put(Path("garbage.ini"), std::string(garbage, sizeof garbage - 1));
  for (const std::string& name : {std::string("none.ini"), std::string("garbage.ini"), std::string()}) {
    TIniFile ini(name.empty() ? name : Path(name));
    EXPECT_EQ(ini.ReadInteger("T2DR", "FFT", 6), 6) << name;
    EXPECT_TRUE(ini.ReadBool("T2DR", "EXT", true)) << name;
  }
}

TEST_F(IniFileTest, UpdateReplacesKeysAndKeepsTheRest) {
  const std::string path = Path("zelk.ini");
  Put(path, "# kept\n[Other]\nA=1\n\n[T2DR]\nfft=1\nGuard=2\n\n[Last]\nB=2");
  TIniFile ini(path);
  // A replaced key takes the written spelling (fft becomes FFT); new keys go at the end of their
  // section, before its blank line, and a new section goes at the end after a blank line. Bools
  // are written as 1 and 0, and the last line gains a line break.
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.WriteInteger("T2DR", "LF", -1);
  ini.WriteBool("t2dr", "HEM", true);
  ini.WriteBool("New", "X", false);
  ini.UpdateFile();
  EXPECT_EQ(Get(path),
            "# kept\n[Other]\nA=1\n\n[T2DR]\nFFT=6\nGuard=2\nLF=-1\nHEM=1\n\n[Last]\nB=2\n\n[New]\nX=0\n");
  EXPECT_EQ(FilesInDir(), 1u);  // no temporary file left behind

  TIniFile again(path);
  EXPECT_EQ(again.ReadInteger("T2DR", "LF", 0), -1);
  EXPECT_TRUE(again.ReadBool("T2DR", "HEM", false));
}

// Only the key lines written change; every other byte stays, line breaks
// included, however often the file is saved.
TEST_F(IniFileTest, KeepsUnchangedLinesByteForByte) {
  struct Case { const char* name; std::string before, after; };
  const Case cases[] = {
      {"LF", "; a\n[T2DR]\nFFT=1\n", "; a\n[T2DR]\nFFT=6\n"},
      {"CR LF", "; a\r\n[T2DR]\r\nFFT=1\r\n\r\n[X]\r\nB=2\r\n", "; a\r\n[T2DR]\r\nFFT=6\r\n\r\n[X]\r\nB=2\r\n"},
      {"CR CR LF", "; a\r\r\n[T2DR]\nFFT=1\n; z\r\r\n", "; a\r\r\n[T2DR]\nFFT=6\n; z\r\r\n"},
      {"last line without a line break", "[T2DR]\nFFT=1\n; end", "[T2DR]\nFFT=6\n; end"},
      {"last line ending in CR", "[T2DR]\nFFT=1\n; end\r", "[T2DR]\nFFT=6\n; end\r"},
      {"bare CR, blanks and empty lines", "[T2DR]\n \t\r\nx\ry\n\n\nFFT=1\n", "[T2DR]\n \t\r\nx\ry\n\n\nFFT=6\n"},
      {"a new key after a last line without a line break", "[T2DR]\nGuard=1", "[T2DR]\nGuard=1\nFFT=6\n"},
      {"a new section after a last CR CR", "; a\r\r", "; a\r\r\n\n[T2DR]\nFFT=6\n"},
      // A value ends at a CR; all from that CR on stays.
      {"a key line ending in CR CR LF", "[T2DR]\nFFT=1\r\r\n", "[T2DR]\nFFT=6\r\r\n"},
      {"lines after a bare CR in the key's line", "[T2DR]\nFFT=1\r[Mine]\rA=1\r", "[T2DR]\nFFT=6\r[Mine]\rA=1\r"},
      {"blanks and a comment after a bare CR", "[T2DR]\nFFT = 1 \r ; x=2\r\n", "[T2DR]\nFFT=6\r ; x=2\r\n"},
      {"a key after a bare CR is not a key", "[T2DR]\n;a\rFFT=1\n", "[T2DR]\n;a\rFFT=1\nFFT=6\n"},
  };
  const std::string path = Path("zelk.ini");
  for (const Case& c : cases) {
    Put(path, c.before);
    // Saving the same value twice must give the same bytes both times, so a save is stable.
    for (int save = 1; save <= 2; ++save) {
      TIniFile ini(path);
      ini.WriteInteger("T2DR", "FFT", 6);
      ini.UpdateFile();
      EXPECT_EQ(Get(path), c.after) << c.name << ", save " << save;
    }
    EXPECT_EQ(TIniFile(path).ReadInteger("T2DR", "FFT", 0), 6) << c.name;
  }
}

// A save writes what the next start reads, in the file's own form: its byte
// order mark and line ending, within the size the next start reads.
TEST_F(IniFileTest, SaveKeepsTheFilesFormAndWritesWhatTheNextStartReads) {
  // padded(n) is exactly n bytes: "; " (2) plus n-3 x's plus "\n" (1). Adding "\n[T2DR]\nFFT=6\n"
  // adds 14 bytes, so padded(kMiB - 14) saves at exactly 1 MiB, padded(kMiB - 1) at kMiB + 13, and
  // BOM + padded(kMiB - 16) at kMiB + 1.
  const auto padded = [](size_t size) { return "; " + std::string(size - 3, 'x') + "\n"; };  // one comment line
  constexpr size_t kMiB = size_t{1} << 20;
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* name;
    std::string before, after;  // the file's bytes
    int32_t read = 6;           // FFT as read before the save; 6 is the default
    std::string outcome = "written";  // or the reason after "Unable to write to <path>: "
  };
  const std::string tooLarge = "the settings would make the file larger than 1 MiB";
  // New lines take the line ending of the file's first line; a file with no line break gets LF. A
  // refused save leaves the bytes as they were.
  const Case cases[] = {
      {"BOM: the section is found and the mark kept", bom + "[T2DR]\nFFT=1\n", bom + "[T2DR]\nFFT=6\n", 1},
      {"BOM alone", bom, bom + "[T2DR]\nFFT=6\n"},
      {"BOM, CR LF and an added section", bom + "; a\r\n", bom + "; a\r\n\r\n[T2DR]\r\nFFT=6\r\n"},
      {"CR LF: an added key", "[T2DR]\r\nGuard=1\r\n\r\n[X]\r\n", "[T2DR]\r\nGuard=1\r\nFFT=6\r\n\r\n[X]\r\n"},
      {"CR LF: after a last line without a line break", "[T2DR]\r\nGuard=1", "[T2DR]\r\nGuard=1\r\nFFT=6\r\n"},
      {"CR LF: after a last line ending in CR", "[T2DR]\r\nGuard=1\r", "[T2DR]\r\nGuard=1\r\nFFT=6\r\n"},
      {"the first line's LF decides", "; a\n[T2DR]\r\nGuard=1\r\n", "; a\n[T2DR]\r\nGuard=1\r\nFFT=6\n"},
      {"the first line's CR LF decides", "; a\r\n[T2DR]\nGuard=1\n", "; a\r\n[T2DR]\nGuard=1\nFFT=6\r\n"},
      {"an empty file gets LF", "", "[T2DR]\nFFT=6\n"},
      {"a save past 1 MiB writes nothing", padded(kMiB - 1), padded(kMiB - 1), 6, tooLarge},
      {"a save of exactly 1 MiB is written", padded(kMiB - 14), padded(kMiB - 14) + "\n[T2DR]\nFFT=6\n"},
      {"the BOM counts toward 1 MiB", bom + padded(kMiB - 16), bom + padded(kMiB - 16), 6, tooLarge},
      {"two signs read as the default", "[T2DR]\nFFT=+-2\n", "[T2DR]\nFFT=6\n"},
  };
  const std::string path = Path("zelk.ini");
  for (const Case& c : cases) {
    Put(path, c.before);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("T2DR", "FFT", 6), c.read) << c.name;
    ini.WriteInteger("T2DR", "FFT", 6);
    // UpdateMessage gives the exception text, which is the expected reason prefixed with the path.
    EXPECT_EQ(UpdateMessage(ini), c.outcome == "written" ? c.outcome : "Unable to write to " + path + ": " + c.outcome)
        << c.name;
    const std::string after = Get(path);
    // EXPECT_TRUE with Shown is used instead of EXPECT_EQ, so a failure prints a size and the
    // first 60 bytes rather than a whole megabyte.
    EXPECT_TRUE(after == c.after) << c.name << ": " << Shown(after);
    EXPECT_EQ(FilesInDir(), 1u) << c.name;  // no temporary file left
    // The file is read back only after a save that was written.
    if (c.outcome == "written") {
      EXPECT_EQ(TIniFile(path).ReadInteger("T2DR", "FFT", 0), 6) << c.name;
    }
  }
}

}  // namespace
