#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/IniFile.h"

namespace {

namespace fs = std::filesystem;
using platform::TIniFile;

// A fresh folder under the system's temporary folder, removed afterwards.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zelk-ini-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  size_t FilesInDir() const {
    size_t n = 0;
    for (auto it = fs::directory_iterator(dir_); it != fs::directory_iterator(); ++it) ++n;
    return n;
  }

  fs::path dir_;
};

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
      "FFT=3\r\n"  // a repeated key: the first counts
      "[T2DR]\r\nBlocks=12\r\n");
  TIniFile ini(path);
  struct Case { const char* key; int32_t expected; };
  const Case cases[] = {
      {"FFT", 262}, {"Guard", 7}, {"CodeRate", -3}, {"Mod", 4}, {"PP", -9}, {"FEC", -9},
      {"PAPR", 2}, {"MISO", 0}, {"BW", -9}, {"HEM", -9}, {"Lite", -9}, {"EXT", -9},
      {"Blocks", -9},  // only the first of two equal sections counts
      {"Missing", -9},
  };
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("T2DR", c.key, -9), c.expected) << c.key;
  EXPECT_EQ(ini.ReadInteger("Other", "FFT", -9), 5);
  EXPECT_EQ(ini.ReadInteger("None", "FFT", -9), -9);
  EXPECT_TRUE(ini.ReadBool("T2DR", "PAPR", false));
  EXPECT_FALSE(ini.ReadBool("T2DR", "MISO", true));
  EXPECT_TRUE(ini.ReadBool("T2DR", "HEM", true));
}

TEST_F(IniFileTest, MissingOrCorruptFilesReadAsDefaults) {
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

TEST_F(IniFileTest, CreatesTheFileAndItsFolder) {
  const std::string path = Path("config/sub/zelk.ini");
  TIniFile ini(path);
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.UpdateFile();
  EXPECT_EQ(Get(path), "[T2DR]\nFFT=6\n");
}

TEST_F(IniFileTest, KeepsThePermissionsOfTheReplacedFile) {
  const std::string path = Path("zelk.ini");
  Put(path, "[T2DR]\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  TIniFile ini(path);
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.UpdateFile();
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(IniFileTest, FailedWritesLeaveEverythingAsItWas) {
  // A regular file where a folder should be: fails for any user, root included.
  Put(Path("blocker"), "not a folder");
  // A folder where the file should be: unreadable as a file, so not replaced.
  fs::create_directory(Path("zelk.ini"));
  for (const std::string& path : {Path("blocker/zelk.ini"), Path("zelk.ini")}) {
    TIniFile ini(path);
    ini.WriteInteger("T2DR", "FFT", 6);
    try {
      ini.UpdateFile();
      ADD_FAILURE() << path << " was written";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Get(Path("blocker")), "not a folder");
  EXPECT_TRUE(fs::is_directory(Path("zelk.ini")));
  EXPECT_EQ(FilesInDir(), 2u);
}

}  // namespace
