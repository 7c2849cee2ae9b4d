// Text on the fixed dialog metric: measuring, path compaction, DrawText and
// the contexts it draws on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mfc/gdi.h"
#include "mfc/testing.h"

namespace {

// Gives each test a fresh recording context and clears the global records before and after, so no
// forced failure or recorded call leaks into the next test.
class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::ResetRecords();
    ASSERT_TRUE(mfc::CreateRecordingDC(dc_, "text"));
  }
  void TearDown() override { mfc::ResetRecords(); }

  // PathCompactPathA writes into the buffer it is given, so it works on a copy. Returning c_str()
  // cuts the string at the NUL the call wrote, dropping what is left of the longer path.
  std::string Compact(const std::string& path, UINT width) {
    std::string buffer = path;
    EXPECT_TRUE(PathCompactPathA(dc_, buffer.data(), width));
    return buffer.c_str();
  }

  CDC dc_;
};

TEST_F(Text, OneByteCharactersAreSixPixelsAndTwoByteOnesTwelve) {
  EXPECT_EQ(dc_.GetTextExtent("100000000").cx, 54);
  EXPECT_EQ(dc_.GetTextExtent("2006/12/05 17:34:28").cx, 114);
  // Two characters of 12 pixels and one of 6 make 30.
  CSize mixed = dc_.GetTextExtent(CString("図郭a"));
  EXPECT_EQ(mixed.cx, 30);
  EXPECT_EQ(mixed.cy, 12);
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "a", 1, &size));  // no context
}

TEST_F(Text, APathIsCompactedKeepingItsLastComponent) {
  // A width holds width / 6 bytes. With 120 pixels that is 20: "C:\data\s" takes 9, the dots 3 and
  // "\file.dm" 8. The folder is shortened first, then the name, and at last the dots themselves.
  struct Case {
    const char* path;
    UINT width;
    const char* compact;
  } cases[] = {
      {"C:\\data\\file.dm", 90, "C:\\data\\file.dm"},           // fits exactly (15 bytes)
      {"C:\\data\\sub\\deep\\file.dm", 120, "C:\\data\\s...\\file.dm"},
      {"/home/user/survey/file.dm", 72, "/.../file.dm"},      // the folder cut to "/"
      {"/home/user/survey/file.dm", 66, ".../file.dm"},       // the folder cut to nothing
      {"/home/user/survey/file.dm", 60, "file.dm..."},        // then the name, here whole
      {"/home/user/survey/longname.dm", 60, "longnam..."},    // the name itself cut
      {"C:\\data\\x表", 48, "C...\\x表"},                      // 表 ends in 0x5C: not a separator
      {"nofolder_longname.dm", 60, "nofolde..."},
      {"/a/b/file.dm", 12, ".."},                             // not even "..." fits
      {"/a/b/file.dm", 0, ""},
  };
  for (const auto& c : cases) {
    std::string compact = Compact(c.path, c.width);
    EXPECT_EQ(compact, c.compact) << c.path << " in " << c.width;
    EXPECT_LE(dc_.GetTextExtent(compact.c_str(), static_cast<int>(compact.size())).cx, static_cast<int>(c.width));
    // The result never outgrows the path, which is what lets the call work in place.
    EXPECT_LE(compact.size(), std::strlen(c.path));
  }
  EXPECT_FALSE(PathCompactPathA(dc_, nullptr, 10));
}

TEST_F(Text, DrawTextRecordsTheTextAsDrawnWithItsRectangleAndFlags) {
  CRect cell(10, 20, 10 + 60, 36);
  UINT flags = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS;
  // The result is the height of the text line, 12, not the 16 of the cell.
  EXPECT_EQ(dc_.DrawText("/home/user/survey/file.dm", -1, &cell, flags), 12);
  EXPECT_EQ(dc_.DrawText(CString("a long text to end"), &cell, DT_END_ELLIPSIS), 12);
  EXPECT_EQ(dc_.DrawText(CString("short"), &cell, DT_RIGHT), 12);
  dc_.DrawFocusRect(&cell);
  auto calls = mfc::DcCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].op, "DrawText");
  // The cell is 60 pixels wide, room for 10 bytes, so the record holds the shortened text and not
  // the path passed in.
  EXPECT_EQ(calls[0].text, "file.dm...");
  EXPECT_EQ(calls[0].flags, flags);
  // The rectangle is kept as two points, left top and right bottom.
  EXPECT_EQ(calls[0].points[0].x, 10);
  EXPECT_EQ(calls[0].points[1].y, 36);
  EXPECT_EQ(calls[1].text, "a long ...");
  EXPECT_EQ(calls[2].text, "short");
  EXPECT_EQ(calls[3].op, "DrawFocusRect");
  EXPECT_EQ(calls[3].points[1].x, 70);
}

TEST_F(Text, CompatibleContextsCanBeMadeToFail) {
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&dc_));
  EXPECT_EQ(mfc::DcSurface(memory), "memory");
  EXPECT_FALSE(memory.CreateCompatibleDC(&dc_));  // it holds one already
  // The switch is global and holds until ResetRecords clears it.
  mfc::FailCompatibleDCs(true);
  CDC failed;
  EXPECT_FALSE(failed.CreateCompatibleDC(&dc_));
  EXPECT_EQ(failed.m_hDC, nullptr);
  mfc::ResetRecords();
  // The failed call left the object without a context, so it can be used again; a null source is
  // accepted.
  EXPECT_TRUE(failed.CreateCompatibleDC(nullptr));
}

}  // namespace
