// Pattern files: what loads, what the loaded pattern gives, and what does not
// load.
#include "Rumbel/splptn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "win/files.h"

namespace {

TEST(CSplPtn, ALoadedPatternGivesItsWordAreaAndStrokes) {
  CSplPtn p;
  // Mixes CRLF and LF, an empty line, leading blanks and a tab between words; none of these may
  // change what is read.
  ASSERT_EQ(p.ReadText("SPLPTN 1\r\nWORD -7\r\n\r\nAREA 0 -0.5 4 0.5\r\nLINE 0 0 4 0\r\n  LINE\t1 -0.5 1 0.5\n"), 1);
  EXPECT_TRUE(p.IsLoaded());
  EXPECT_EQ(p.ptnWord, -7);
  RECTX r;
  ASSERT_EQ(p.GetImageArea(&r), 1);
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.y1, -0.5);
  EXPECT_EQ(r.x2, 4);
  EXPECT_EQ(r.y2, 0.5);
  ASSERT_EQ(p.GetStrokes().size(), 2u);
  EXPECT_EQ(p.GetStrokes()[1].sp, PT(1, -0.5));
  EXPECT_EQ(p.GetStrokes()[1].ep, PT(1, 0.5));
  EXPECT_EQ(p.GetImageArea(nullptr), 0);
}

TEST(CSplPtn, AnAbsentOrZeroAreaGivesNone) {
  // No AREA, both sides zero, height zero, width zero: all four load, and only GetImageArea tells
  // them from a pattern with an extent.
  for (const char* text : {"SPLPTN 1\n", "SPLPTN 1\nAREA 0 0 0 0\n", "SPLPTN 1\nAREA 0 0 4 0\n",
                           "SPLPTN 1\nAREA 1 0 1 3\n"}) {
    CSplPtn p;
    ASSERT_EQ(p.ReadText(text), 1) << text;
    // Filled with 9 so that an untouched result can be told from a written zero.
    RECTX r{9, 9, 9, 9};
    EXPECT_EQ(p.GetImageArea(&r), 0) << text;
    EXPECT_EQ(r.x1, 9) << text;
    EXPECT_EQ(p.ptnWord, 0) << text;
  }
}

TEST(CSplPtn, AnythingElseDoesNotLoadAndLeavesTheObjectEmpty) {
  // Among these, 2147483648 is one above the 32-bit maximum, 1.5 and 0x1 leave characters after
  // the whole number, 1e999 is beyond a double, and the lower-case head shows that case counts.
  for (const char* text : {"", "\r\n", "SPLPTN 2\n", "splptn 1\n", "SPLPTN 1 x\n", "WORD 1\nSPLPTN 1\n",
                           "SPLPTN 1\nSPLPTN 1\n", "SPLPTN 1\nWORD 1\nWORD 2\n", "SPLPTN 1\nWORD 2147483648\n",
                           "SPLPTN 1\nWORD 1.5\n", "SPLPTN 1\nWORD\n", "SPLPTN 1\nAREA 0 0 4\n",
                           "SPLPTN 1\nAREA 0 0 4 1 5\n", "SPLPTN 1\nAREA 4 0 0 1\n", "SPLPTN 1\nAREA 0 1 4 0\n",
                           "SPLPTN 1\nAREA 0 0 4 1\nAREA 0 0 4 1\n", "SPLPTN 1\nAREA 0 0 inf 1\n",
                           "SPLPTN 1\nLINE 0 0 nan 1\n", "SPLPTN 1\nLINE 0 0 1\n", "SPLPTN 1\nCIRCLE 0 0 1\n",
                           "SPLPTN 1\nLINE 0 0 1e999 1\n", "SPLPTN 1\nLINE 0x1 0 1 1\n"}) {
    CSplPtn p;
    // A good pattern goes in first; without it the emptiness checked below would hold even if the
    // failing read cleared nothing.
    ASSERT_EQ(p.ReadText("SPLPTN 1\nWORD 5\nAREA 0 0 1 1\n"), 1);
    EXPECT_EQ(p.ReadText(text), 0) << text;
    EXPECT_FALSE(p.IsLoaded()) << text;
    EXPECT_EQ(p.ptnWord, 0) << text;
    RECTX r;
    EXPECT_EQ(p.GetImageArea(&r), 0) << text;
    EXPECT_TRUE(p.GetStrokes().empty()) << text;
  }
  CSplPtn big;
  // The 9 bytes of the head come on top of a full limit of line ends. Blank lines are passed over,
  // so the size alone refuses this text.
  EXPECT_EQ(big.ReadText("SPLPTN 1\n" + std::string(CSplPtn::kMaxFileSize, '\n')), 0);
}

TEST(CSplPtn, AFileIsReadThroughTheFileLayer) {
  std::filesystem::path dir = win::CreateTempFolder("rumbel_test_");
  ASSERT_FALSE(dir.empty());
  std::filesystem::create_directories(dir / "SpecLn");
  std::filesystem::path file = dir / "SpecLn" / "a.spl";
  {
    // Binary mode keeps the CRLF exactly as written.
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("SPLPTN 1\r\nWORD 3\r\n", f);
    std::fclose(f);
  }
  // A Windows path: its '\' are folders.
  std::string windows = dir.string() + "\\SpecLn\\a.spl";
  CSplPtn p;
  EXPECT_EQ(p.ReadFile(windows.c_str()), 1);
  EXPECT_EQ(p.ptnWord, 3);
  // The object still holds WORD 3 here, so the failed read must also drop it.
  EXPECT_EQ(p.ReadFile((dir.string() + "\\SpecLn\\none.spl").c_str()), 0);
  EXPECT_FALSE(p.IsLoaded());
  EXPECT_EQ(p.ReadFile(nullptr), 0);
  EXPECT_EQ(p.ReadFile(dir.string().c_str()), 0);  // a folder
  std::filesystem::remove_all(dir);
}

}  // namespace
