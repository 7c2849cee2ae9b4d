// The code database: what a record line gives, which lines are skipped, the
// search, the host's setting and failure on demand.
#include "Farnel/dmcoderec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "win/files.h"

#include "Farnel/testing.h"

namespace {

// One line record and one text record go through the whole path from ReadText to the getters.
// Values such as 1.5 and 0.25 are exact in binary, so plain equality is enough.
TEST(CDMCodeRec, ARecordLineGivesItsValues) {
  CDMCodeRec list;
  // The second byte of the font value, 0x5C, is also the code of a backslash. It must come through
  // unchanged, since the parser splits only at commas and at the first "=".
  ASSERT_EQ(list.ReadText("6130,0,fence\\fence4x1.spl,1.5,0.25,-2.5,1\r\n"
                          "7101,0,,1,1,0,0,kind=3,height=2.5,font=\x95\x5C\r\n"),
            1);
  ASSERT_EQ(list.GetCount(), 2);
  CDMCodeRec* r = list.SerchRecord(6130, 0, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), 6130);
  EXPECT_EQ(r->GetFigureDiv(), 0);
  EXPECT_EQ(r->GetKind(), 0);
  EXPECT_STREQ(r->GetPtnFileName(), "fence\\fence4x1.spl");
  EXPECT_EQ(r->GetHScale(), 1.5);
  EXPECT_EQ(r->GetVScale(), 0.25);
  EXPECT_EQ(r->GetOffset(), -2.5);
  EXPECT_EQ(r->GetSide(), 1);
  EXPECT_EQ(r->GetValue("height"), nullptr);
  // The kind takes part in the search; named values after the fixed fields.
  EXPECT_EQ(list.SerchRecord(7101, 0, 0), nullptr);
  CDMCodeRec* text = list.SerchRecord(7101, 0, 3);
  ASSERT_NE(text, nullptr);
  // Two commas in a row give an empty file name, which is allowed and does not cost the record.
  EXPECT_STREQ(text->GetPtnFileName(), "");
  EXPECT_STREQ(text->GetValue("height"), "2.5");
  EXPECT_STREQ(text->GetValue("font"), "\x95\x5C");
  EXPECT_EQ(text->GetValue("Height"), nullptr);
  EXPECT_EQ(text->GetValue(nullptr), nullptr);
  EXPECT_EQ(list.SerchRecord(6130, 1, 0), nullptr);
}

// The record itself is kept in each case, even with a bad height or font: only the getters judge
// these two values, while ParseLine checks just their name=value form.
TEST(CDMCodeRec, ATextRecordKeepsItsHeightAndFontNumber) {
  struct Case {
    const char* values;
    bool hasHeight;
    double height;
    bool hasFont;
    WORD font;
  };
  const Case cases[] = {
      {"kind=3,height=2.5,font=1", true, 2.5, true, 1},
      {"kind=3,font=65535,height=0.1", true, 0.1, true, 65535},
      {"kind=3", false, 0, false, 0},
      {"kind=3,height=0,font=65536", false, 0, false, 0},    // not above 0; beyond 16 bits
      {"kind=3,height=-2,font=-1", false, 0, false, 0},
      {"kind=3,height=inf,font=1.5", false, 0, false, 0},    // not finite; not an integer
      {"kind=3,height=2.5mm,font= 1", false, 0, false, 0},   // no number, a blank
      {"kind=3,height=,font=", false, 0, false, 0},
  };
  for (const Case& c : cases) {
    CDMCodeRec list;
    ASSERT_EQ(list.ReadText(std::string("7101,0,,1,1,0,0,") + c.values), 1);
    CDMCodeRec* r = list.SerchRecord(7101, 0, 3);
    ASSERT_NE(r, nullptr) << c.values;
    // Start values that no case expects, so that a getter writing to its output on failure would
    // show.
    double height = -7;
    WORD font = 7;
    EXPECT_EQ(r->GetTextHeight(&height), c.hasHeight ? 1 : 0) << c.values;
    // Exact comparison also holds for 0.1, because parsing and the compiler's literal both give
    // the nearest double.
    EXPECT_EQ(height, c.hasHeight ? c.height : -7) << c.values;
    EXPECT_EQ(r->GetFontNo(&font), c.hasFont ? 1 : 0) << c.values;
    EXPECT_EQ(font, c.hasFont ? c.font : 7) << c.values;
    EXPECT_EQ(r->GetTextHeight(nullptr), 0);
    EXPECT_EQ(r->GetFontNo(nullptr), 0);
  }
}

// Bad lines are read twice, first together ahead of two good ones to show that they do not stop
// the reading, then one by one so that a failure names its line.
TEST(CDMCodeRec, BadLinesAreSkippedAndTheFirstRecordOfACodeWins) {
  const char* bad[] = {
      "6130,0,a\\b.spl,1,1,0",          // a field short
      "65536,0,a\\b.spl,1,1,0,0",       // code beyond 16 bits
      "-1,0,a\\b.spl,1,1,0,0",          // negative code
      "6130,x,a\\b.spl,1,1,0,0",        // no number
      "6130, 0,a\\b.spl,1,1,0,0",       // a blank in a number
      "6130,0,a\\b.spl,0,1,0,0",        // a scale of 0
      "6130,0,a\\b.spl,1,-1,0,0",       // a negative scale
      "6130,0,a\\b.spl,1,1,inf,0",      // not finite
      "6130,0,a\\b.spl,1,1,0,70000",    // side beyond 16 bits
      "6130,0,a\\b.spl,1,1,0,0,noname", // a named value without "="
      "6130,0,a\\b.spl,1,1,0,0,=3",     // without a name
      "6130,0,a\\b.spl,1,1,0,0,kind=x", // a kind that is no number
      "6130,0,a\\b.spl,1,1,0,0,",       // an empty named value
  };
  // The leading line feed adds an empty line. The text also mixes CRLF with LF and ends without a
  // line break, so the last record must be found without one.
  std::string text = "\n";
  for (const char* line : bad) text += std::string(line) + "\r\n";
  text += "6130,0,first\\a.spl,1,1,0,0\n6130,0,second\\a.spl,1,1,0,0";
  CDMCodeRec list;
  ASSERT_EQ(list.ReadText(text), 1);
  // Both good lines share one key and both are kept; duplicates are not merged, and only the
  // search prefers the first.
  EXPECT_EQ(list.GetCount(), 2);
  ASSERT_NE(list.SerchRecord(6130, 0, 0), nullptr);
  EXPECT_STREQ(list.SerchRecord(6130, 0, 0)->GetPtnFileName(), "first\\a.spl");
  for (const char* line : bad) {
    CDMCodeRec one;
    // The result is still 1: it tells that the text was read, not that it held a record.
    ASSERT_EQ(one.ReadText(line), 1);
    EXPECT_EQ(one.GetCount(), 0) << line;
  }
}

TEST(CDMCodeRec, TheFileIsTheHostsAndAFileThatCannotBeReadEmptiesTheList) {
  std::filesystem::path dir = win::CreateTempFolder("farnel_test_");
  ASSERT_FALSE(dir.empty());
  // The file is created through the path type's own separator but read through a name with a
  // backslash, so ReadFile must accept that form.
  std::string windows = dir.string() + "\\codes.txt";
  {
    std::FILE* f = std::fopen((dir / "codes.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("2235,0,basin\\a.spl,1,1,0,0\r\n", f);
    // Closing flushes the line to disk before ReadFile opens the file.
    std::fclose(f);
  }
  farnel::SetDMCodeRecFileName(windows.c_str());
  CString name;
  GetDMCodeRecFileName(name);
  EXPECT_STREQ(name, windows.c_str());
  CDMCodeRec list;
  ASSERT_EQ(list.ReadFile(name), 1);
  EXPECT_EQ(list.GetCount(), 1);
  // The list holds one record at this point, so the count of 0 shows that a failed read drops the
  // old content.
  EXPECT_EQ(list.ReadFile((dir.string() + "\\none.txt").c_str()), 0);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.ReadFile(nullptr), 0);
  // This also resets the process-wide path for tests that run later; name still holds the old
  // path, so the empty result proves it was overwritten.
  farnel::SetDMCodeRecFileName(nullptr);
  GetDMCodeRecFileName(name);
  EXPECT_STREQ(name, "");
  std::filesystem::remove_all(dir);
}

TEST(CDMCodeRec, AllocationFailsOnDemand) {
  // The count covers only CDMCodeRec objects made with new (std::nothrow). The second of the three
  // fails, and the third succeeds because the countdown has then stopped at 0.
  farnel::FailNewAt(2);
  std::unique_ptr<CDMCodeRec> first(new (std::nothrow) CDMCodeRec);
  std::unique_ptr<CDMCodeRec> second(new (std::nothrow) CDMCodeRec);
  std::unique_ptr<CDMCodeRec> third(new (std::nothrow) CDMCodeRec);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
}

}  // namespace
