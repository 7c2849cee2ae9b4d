#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace colvane_test {
namespace {

using BrokenFiles = FieldBookTest;

const char* const kJHead = "J04,1,1,2,BM1,10.000,BM2,11.000,\r\nJ05,1,1,\r\nJ07,11,BM1,5.000,1.500,,,\r\n";

TEST_F(BrokenFiles, TruncatedFilesKeepWhatWasRead) {
  // Cut inside a record: the fields that are there are read.
  ASSERT_EQ(Jdn_RedSima('J', WriteFile("cut.j", std::string(kJHead) + "J07,1,A,20.0").c_str()), 0);
  auto r = ListRecords(0);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(+r[1].distance, 20.0);
  EXPECT_EQ(+r[1].u.lv.reading, 0.0);

  // A J58 header cut after two lines adds no section.
  Reset();
  EXPECT_EQ(Jdn_RedJ58(WriteFile("cut.j58", "/HEAD,JUDAN(LEBEL),1.0\r\nx,R,1\r\nBM1,10").c_str()), 0);
  int sections = 0;
  Jdn_GetKukanCnt(&sections);
  EXPECT_EQ(sections, 0);
  EXPECT_EQ(Jdn_RedSima('H', WriteFile("cut.h", "H00,1,R,\r\nH01,A,20.0,9.8").c_str()), 0);
  EXPECT_EQ(Results().size(), 1u);
}

TEST_F(BrokenFiles, LongLinesNulBytesAndSplitCharacters) {
  std::string text(kJHead);
  text += std::string(1 << 20, 'x') + "\r\n";                      // a line of a megabyte
  text += "J07,1," + std::string(5000, 'N') + ",20.0,1.0,,,\r\n";  // a long name
  text += std::string("J07,1,AB\0CD,30.0,1.0,,,\r\n", 25);        // a NUL inside a name
  text += "J07,1,ABCDEFGHIJKLMNO\x88\x9f,40.0,1.0,,,\r\n";          // 17 bytes: the cut falls in a character
  text += "J07,1,XY\x88,50.0,1.0,,\x81,\r\n";                        // lead bytes without their trail byte
  text += std::string("\0\0\0\r\n", 5);
  ASSERT_EQ(Jdn_RedSima('J', WriteFile("odd.j", text).c_str()), 0);
  const auto r = ListRecords(0);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(std::string(r[1].name), std::string(16, 'N'));
  EXPECT_STREQ(r[2].name, "AB");
  EXPECT_EQ(+r[2].distance, 30.0);
  EXPECT_STREQ(r[3].name, "ABCDEFGHIJKLMNO");
  EXPECT_STREQ(r[4].name, "XY\x88");
  EXPECT_EQ(+r[4].distance, 50.0);
  Jdn_CalcSyuboAll(1);
  Jdn_CalcSeika();
}

TEST_F(BrokenFiles, ACoordinateFileOfAnotherKind) {
  const char* text =
      "G00,01,座標,\r\n"
      "Z00,座標ﾃﾞｰﾀ,\r\n"
      "A00,\r\n"
      "A01,1,P1,1000.000,2000.000,10.000,\r\n"
      "A01,2,P2,1010.000,2005.000,11.000,\r\n"
      "A99,\r\n";
  const std::string path = WriteFile("coords.sim", text);
  EXPECT_EQ(Jdn_RedSima('J', path.c_str()), 0);
  EXPECT_EQ(Jdn_RedSima('H', path.c_str()), 0);
  EXPECT_EQ(Jdn_RedJ58(path.c_str()), 0);
  int bm = 0, sections = 0, lists = 0, results = 0, flagged = 0;
  Jdn_GetBM_Cnt(&bm);
  Jdn_GetKukanCnt(&sections);
  Jdn_GetSokLstCnt(&lists);
  Jdn_GetSeikaCnt(&results, &flagged);
  EXPECT_EQ(bm + sections + lists + results, 0);
  Jdn_PutJ59Stt();
  EXPECT_EQ(Jdn_PutJ59("A01,1,P1,1000.000,2000.000,10.000,"), -1);
  Jdn_PutJ59End();
}

}  // namespace
}  // namespace colvane_test
