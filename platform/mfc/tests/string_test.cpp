/*
 * Checks CString on CP932 text, where the second byte of a character can equal an ASCII one such
 * as '\' or 'A'. Searching, replacing, trimming and case mapping must step by whole characters,
 * while positions and lengths stay in bytes. The other tests cover clamped bounds, formatting,
 * direct buffer access and comparison.
 */
#include "mfc/string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// 表 is 95 5C and ソ is 83 5C: their trail byte is '\'. ア is 83 41 ('A').
const char* const kPath = "C:\\表\\ソ.ini";  // 43 3A 5C | 95 5C | 5C | 83 5C | 2E 69 6E 69

// Offsets in kPath are bytes: '\' at 2, 表 at 3 and 4, '\' at 5, ソ at 6 and 7, '.' at 8, 12 bytes
// in all. A plain byte search would also hit 4 and 7.
TEST(CString, SearchesNeverMatchATrailByte) {
  CString path(kPath);
  EXPECT_EQ(path.Find('\\'), 2);
  EXPECT_EQ(path.Find('\\', 3), 5);  // skips the trail byte at 4
  EXPECT_EQ(path.Find('\\', 4), 5);  // a start inside a character looks from the next one
  EXPECT_EQ(path.Find("\\"), 2);
  EXPECT_EQ(path.Find("\\.", 0), -1);  // "\." only across ソ's trail byte
  EXPECT_EQ(path.Find("ソ"), 6);
  EXPECT_EQ(path.Find(""), 0);
  // An empty pattern matches at the start position, but 99 is past the end.
  EXPECT_EQ(path.Find("", 99), -1);
  EXPECT_EQ(path.ReverseFind('\\'), 5);
  EXPECT_EQ(CString("表").Find('\\'), -1);
  EXPECT_EQ(CString("ア").Find('A'), -1);
  // The earliest place in the text wins, not the first in the set: ソ at 6 comes before '.' at 8.
  EXPECT_EQ(path.FindOneOf(".ソ"), 6);
  EXPECT_EQ(path.FindOneOf("\x5C"), 2);

  CString copy(path);
  EXPECT_EQ(copy.Replace('\\', '/'), 2);
  EXPECT_STREQ(copy, "C:/表/ソ.ini");
  copy = path;
  // The replacement contains the pattern, so the search must go on behind the inserted text;
  // otherwise it would not end.
  EXPECT_EQ(copy.Replace("\\", "\\\\"), 2);
  EXPECT_STREQ(copy, "C:\\\\表\\\\ソ.ini");
  copy = path;
  EXPECT_EQ(copy.Remove('\\'), 2);
  EXPECT_STREQ(copy, "C:表ソ.ini");
  EXPECT_EQ(copy.Replace("", "x"), 0);
}

TEST(CString, TrimsKeepCharactersWhole) {
  CString s(" \t表\\ \r\n");
  s.Trim();
  EXPECT_STREQ(s, "表\\");
  s.TrimRight('\\');
  EXPECT_STREQ(s, "表");  // 表's own trail byte stays
  s = "\\\\ソ";
  s.TrimLeft('\\');
  EXPECT_STREQ(s, "ソ");
  // The argument is a set of characters, so their order at either end does not matter.
  s = "xyソyx";
  s.TrimLeft("xy");
  s.TrimRight("xy");
  EXPECT_STREQ(s, "ソ");
}

// Out-of-range positions and counts are pulled into range. Mid(-5, 2) gives "ab": the start
// becomes 0 and the count stays 2.
TEST(CString, LeftMidRightClampTheirBounds) {
  CString s("abcdef");
  struct Case {
    CString got;
    const char* want;
  } cases[] = {{s.Left(2), "ab"},       {s.Left(-1), ""},        {s.Left(99), "abcdef"}, {s.Right(2), "ef"},
               {s.Right(-3), ""},       {s.Right(99), "abcdef"}, {s.Mid(4), "ef"},       {s.Mid(-2), "abcdef"},
               {s.Mid(99), ""},         {s.Mid(1, 2), "bc"},     {s.Mid(5, 99), "f"},    {s.Mid(2, -1), ""},
               {s.Mid(-5, 2), "ab"}};
  for (const auto& c : cases) EXPECT_STREQ(c.got, c.want);
  EXPECT_EQ(s.GetAt(99), '\0');
  s.SetAt(-1, 'x');
  EXPECT_STREQ(s, "abcdef");
  // Insert and Delete return the new length: a position past the end appends, and only the two
  // characters from 4 on can be deleted.
  EXPECT_EQ(CString("ab").Insert(99, "cd"), 4);
  CString d("abcdef");
  EXPECT_EQ(d.Delete(4, 99), 4);
  EXPECT_STREQ(d, "abcd");
}

TEST(CString, FormatTakesCStringsAndPadsInBytes) {
  CString name("階段");
  CString s;
  s.Format("%-30s", name);  // a CString for %s, as the class library allows
  // 階段 takes 4 bytes, so 26 blanks follow.
  EXPECT_EQ(s.GetLength(), 30);
  EXPECT_EQ(s.Left(4), name);
  s.Format("%sを%s%s", "切取線", "指示", "して下さい。");
  EXPECT_STREQ(s, "切取線を指示して下さい。");
  // 12.346 has 6 characters, so 10 blanks pad it to 16; the unsigned value is too large for a
  // signed int.
  s.Format("%16.3f|%d|%u|%c", 12.3456, -7, 4000000000u, 'z');
  EXPECT_STREQ(s, "          12.346|-7|4000000000|z");
  std::string big(1000, 'q');
  s.Format("<%s>", big.c_str());
  EXPECT_EQ(s.GetLength(), 1002);
  s.Format("%s", s);  // formats from its own text
  EXPECT_EQ(s.GetLength(), 1002);
}

TEST(CString, GetBufferAndReleaseBuffer) {
  CString s("ab");
  char* buf = s.GetBuffer(260);
  EXPECT_EQ(std::strcmp(buf, "ab"), 0);
  std::strcpy(buf, "C:\\長い\\パス");
  // Without an argument the length is taken from the NUL that strcpy wrote.
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "C:\\長い\\パス");
  EXPECT_EQ(s.GetLength(), static_cast<int>(std::strlen("C:\\長い\\パス")));
  buf = s.GetBuffer(0);
  buf[1] = 'X';
  // With an argument the text is cut there: "C:..." became "CX..." and keeps 2 bytes.
  s.ReleaseBuffer(2);
  EXPECT_STREQ(s, "CX");
  s.ReleaseBuffer(99);  // never beyond the buffer
  EXPECT_EQ(s.GetLength(), 2);
  // The length is already 3 here, so neither a NUL nor ReleaseBuffer is needed.
  std::memcpy(s.GetBufferSetLength(3), "xyz", 3);
  EXPECT_STREQ(s, "xyz");
}

TEST(CString, ComparisonsAndCase) {
  CString a("Dastrel");
  EXPECT_TRUE(a == "Dastrel");
  EXPECT_TRUE("Dastrel" == a);
  EXPECT_TRUE(a != CString("dastrel"));
  EXPECT_EQ(a.CompareNoCase("DASTREL"), 0);
  EXPECT_LT(a.Compare("Dastrem"), 0);
  // As a signed char 0x83 would be negative and sort before 'a'.
  EXPECT_TRUE(CString("a") < CString("\x83\x41"));  // bytes compare unsigned
  EXPECT_TRUE(CString("\x83\x41") > "a");
  // The trail bytes 41 and 61 look like 'A' and 'a'; folding them would make two different
  // characters equal.
  EXPECT_LT(CString("ア").CompareNoCase("\x83\x61"), 0);  // trail bytes are not folded
  CString m("C:\\Tools\\Tavik.EXE ア");
  m.MakeLower();
  EXPECT_STREQ(m, "c:\\tools\\tavik.exe ア");
  m.MakeUpper();
  EXPECT_STREQ(m, "C:\\TOOLS\\TAVIK.EXE ア");
  EXPECT_STREQ(CString("ab") + 'c' + "d" + CString("e"), "abcde");
  EXPECT_STREQ(CString('-', 3), "---");
  EXPECT_STREQ(CString(static_cast<const char*>(nullptr)), "");
  EXPECT_TRUE(CString().IsEmpty());
}

}  // namespace
