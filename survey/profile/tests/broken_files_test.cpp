/*
 * Feeds the J, H, J59 and J58 readers input that is cut short, malformed or of another format.
 * Records that can be read are kept and a missing number reads as 0, while a file with lines but
 * no record of the format gives -2. The texts go as raw bytes to a temporary file, are read
 * through the library, then checked through the counts and records it hands back.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace colvane_test {
namespace {

using BrokenFiles = FieldBookTest;

// Gives a list holding one record, the setup on BM1, so sights appended to this text become r[1]
// and on.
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
  // The section is added by the fourth header line; this text has three, the last one cut.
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
  // The length is given because a plain literal would end at the NUL; the 25 bytes include the CR
  // and LF.
  text += std::string("J07,1,AB\0CD,30.0,1.0,,,\r\n", 25);        // a NUL inside a name
  text += "J07,1,ABCDEFGHIJKLMNO\x88\x9f,40.0,1.0,,,\r\n";          // 17 bytes: the cut falls in a character
  // The comma after \x88 must still end the field rather than be taken as its trail byte, or the
  // distance of 50.0 would be lost.
  text += "J07,1,XY\x88,50.0,1.0,,\x81,\r\n";                        // lead bytes without their trail byte
  text += std::string("\0\0\0\r\n", 5);
  ASSERT_EQ(Jdn_RedSima('J', WriteFile("odd.j", text).c_str()), 0);
  const auto r = ListRecords(0);
  // The setup and four sights; the long x line and the NUL line add nothing.
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(std::string(r[1].name), std::string(16, 'N'));
  // The name ends at the NUL, but the line does not: the 30.0 after it is still read.
  EXPECT_STREQ(r[2].name, "AB");
  EXPECT_EQ(+r[2].distance, 30.0);
  // The two-byte character would fill bytes 16 and 17, so the limit of 16 drops it whole and
  // leaves 15.
  EXPECT_STREQ(r[3].name, "ABCDEFGHIJKLMNO");
  EXPECT_STREQ(r[4].name, "XY\x88");
  EXPECT_EQ(+r[4].distance, 50.0);
  Jdn_CalcSyuboAll(1);
  Jdn_CalcSeika();
}

TEST_F(BrokenFiles, AFileOfAnotherKindIsToldFromAGoodOne) {
  const std::string coordinates = WriteFile("coords.sim",
                                            "G00,01,座標,\r\n"
                                            "Z00,座標ﾃﾞｰﾀ,\r\n"
                                            "A00,\r\n"
                                            "A01,1,P1,1000.000,2000.000,10.000,\r\n"
                                            "A01,2,P2,1010.000,2005.000,11.000,\r\n"
                                            "A99,\r\n");
  const std::string blank = WriteFile("blank.txt", "\r\n  \r\n");
  const std::string empty = WriteFile("empty.txt", "");
  const std::string j = WriteFile("end.j", "J99,\r\n");
  const std::string h = WriteFile("end.h", "H99,\r\n");
  const std::string j58 = WriteFile("head.j58", "/JLKIKAI\r\n");
  struct Case {
    const char* what;
    int (*read)(const std::string&);
    const std::string& path;
    int want;
  } cases[] = {
      // Lines, but not one record of the reader's format: nothing stored, -2.
      {"J, coordinates", [](const std::string& p) { return Jdn_RedSima('J', p.c_str()); }, coordinates, -2},
      {"H, coordinates", [](const std::string& p) { return Jdn_RedSima('H', p.c_str()); }, coordinates, -2},
      {"J59, coordinates", [](const std::string& p) { return Jdn_RedJ59(p.c_str()); }, coordinates, -2},
      {"J58, coordinates", [](const std::string& p) { return Jdn_RedJ58(p.c_str()); }, coordinates, -2},
      {"J, blank lines", [](const std::string& p) { return Jdn_RedSima('J', p.c_str()); }, blank, -2},
      {"J58, blank lines", [](const std::string& p) { return Jdn_RedJ58(p.c_str()); }, blank, -2},
      // A record of the format, or no line at all, is no error.
      {"J, empty", [](const std::string& p) { return Jdn_RedSima('J', p.c_str()); }, empty, 0},
      {"J58, empty", [](const std::string& p) { return Jdn_RedJ58(p.c_str()); }, empty, 0},
      {"J, end record", [](const std::string& p) { return Jdn_RedSima('J', p.c_str()); }, j, 0},
      {"H, end record", [](const std::string& p) { return Jdn_RedSima('H', p.c_str()); }, h, 0},
      {"J58, a marker", [](const std::string& p) { return Jdn_RedJ58(p.c_str()); }, j58, 0},
  };
  for (const Case& c : cases) {
    Reset();
    EXPECT_EQ(c.read(c.path), c.want) << c.what;
    int bm = 0, sections = 0, lists = 0, results = 0, flagged = 0;
    Jdn_GetBM_Cnt(&bm);
    Jdn_GetKukanCnt(&sections);
    Jdn_GetSokLstCnt(&lists);
    Jdn_GetSeikaCnt(&results, &flagged);
    // Counts are not negative, so a zero sum means each is zero; the cases that return 0 store
    // nothing either.
    EXPECT_EQ(bm + sections + lists + results, 0) << c.what;
  }
  Jdn_PutJ59Stt();
  // Line by line an unknown record gives -1; the -2 above is the verdict on a whole file.
  EXPECT_EQ(Jdn_PutJ59("A01,1,P1,1000.000,2000.000,10.000,"), -1);
  Jdn_PutJ59End();
}

}  // namespace
}  // namespace colvane_test
