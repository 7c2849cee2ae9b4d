/*
 * Checks the profile helpers on real files: defaults, exact round trips, odd number texts and
 * refused writes. The KProfile fixture gives each test a directory of its own, named by process id
 * and test name, and removes it afterwards. Files are written by the helpers or laid down by hand,
 * and Contents reads them back in binary, so line ends can be compared too.
 */
#include "Jostrel/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class KProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("jostrel_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left, so the test starts
    // without the file.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = (dir_ / "jkn.ini").string();
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Contents() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(KProfile, AMissingFileGivesEveryDefault) {
  const char* f = file_.c_str();
  EXPECT_EQ(K_GetProfileInt(f, "Lathren", "MultiPick", 0), 0u);
  // An all-ones default shows that the passage through a signed INT loses nothing.
  EXPECT_EQ(K_GetProfileInt(f, "Lathren", "MultiPick", 0xFFFFFFFFu), 0xFFFFFFFFu);
  EXPECT_EQ(K_GetProfileDouble(f, "Dastrel", "CombDiffArea", 0.001), 0.001);
  EXPECT_STREQ(K_GetProfileString(f, "Nerith", "Dname", "既定"), "既定");
  EXPECT_STREQ(K_GetProfileString(f, "Nerith", "Dname", nullptr), "");
  EXPECT_EQ(K_GetProfileInt(nullptr, "S", "k", 5), 5u);
  EXPECT_EQ(K_GetProfileDouble(f, nullptr, "k", 2.5), 2.5);
  // Reading alone must not create the file.
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(KProfile, ValuesRoundTripExactly) {
  const char* f = file_.c_str();
  // The comparison below is exact, so a form rounded by even one bit would fail. The list reaches
  // the largest and the smallest positive double.
  const double doubles[] = {0.001, 1e100, 1e-16, 3.0, -0.1, 1.0 / 3.0, 123456789.0123,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
  int i = 0;
  for (double d : doubles) {
    std::string key = "D" + std::to_string(i++);
    ASSERT_TRUE(K_WriteProfileDouble(f, "Mossel", key.c_str(), d));
    // The default 7.0 is not among the values, so a read that fell back to it cannot pass.
    EXPECT_EQ(K_GetProfileDouble(f, "Mossel", key.c_str(), 7.0), d) << key;
  }
  const unsigned int ints[] = {0, 1, 65535, 0x7FFFFFFFu, 0xFFFFFFFFu};
  for (unsigned int v : ints) {
    ASSERT_TRUE(K_WriteProfileInt(f, "Mossel", "I", v));
    EXPECT_EQ(K_GetProfileInt(f, "Mossel", "I", 7), v);
  }
  // The key still holds the last value of the loop, 0xFFFFFFFF, which is -1 as an int.
  EXPECT_EQ(static_cast<int>(K_GetProfileInt(f, "Mossel", "I", 7)), -1);
  // The empty text must come back as itself and not as the default "x". In CP932, 表 and ソ both end
  // in the byte of '\'.
  const char* texts[] = {"", "横断面", "表\\ソ", "a b", "ｷｬﾝｾﾙ(&C)"};
  for (const char* t : texts) {
    ASSERT_TRUE(K_WriteProfileString(f, "Nerith", "Dname", t));
    EXPECT_STREQ(K_GetProfileString(f, "Nerith", "Dname", "x"), t);
  }
  std::string contents = Contents();
  // Checks the written form, which a round trip alone would not show: shortest digits, order of
  // writing and CRLF.
  EXPECT_NE(contents.find("D0=0.001\r\nD1=1e+100\r\nD2=1e-16\r\nD3=3\r\n"), std::string::npos) << contents;
}

TEST_F(KProfile, WhatIsNotANumberReadsAsTheDefault) {
  std::ofstream(file_, std::ios::binary) << "[S]\na=\nb=abc\nc=nan\nd=inf\ne=1e999\nf=+2.5\ng=  -4.5e3 \nh=2.5mm\n";
  const char* f = file_.c_str();
  // c and d parse but are not finite, e overflows, and h stops at the 'm' and keeps 2.5. g works
  // only if the blanks around the value are gone before parsing, since from_chars skips none.
  struct Case {
    const char* key;
    double value;
  } cases[] = {{"a", 9}, {"b", 9}, {"c", 9}, {"d", 9}, {"e", 9}, {"f", 2.5}, {"g", -4500}, {"h", 2.5}};
  for (const auto& c : cases) EXPECT_EQ(K_GetProfileDouble(f, "S", c.key, 9), c.value) << c.key;
  // The integer reader gives the default for an empty value but 0 for text without digits, unlike
  // the double reader, which gives the default for both.
  EXPECT_EQ(K_GetProfileInt(f, "S", "a", 9), 9u);
  EXPECT_EQ(K_GetProfileInt(f, "S", "b", 9), 0u);
}

TEST_F(KProfile, RefusedWritesLeaveTheFileAlone) {
  const char* f = file_.c_str();
  ASSERT_TRUE(K_WriteProfileInt(f, "S", "k", 1));
  EXPECT_FALSE(K_WriteProfileString(f, "S", "k", "two\r\nlines"));
  EXPECT_FALSE(K_WriteProfileString(f, "S", "k", nullptr));
  EXPECT_FALSE(K_WriteProfileInt(f, nullptr, "k", 2));
  EXPECT_FALSE(K_WriteProfileDouble(nullptr, "S", "k", 2));
  // The whole content is compared, so a refused write that changed or truncated the file would
  // show.
  EXPECT_EQ(Contents(), "[S]\r\nk=1\r\n");
}

}  // namespace
