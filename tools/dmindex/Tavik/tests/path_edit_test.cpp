// The path edit: compacted without the focus, in full with it, cut to its
// maximum length when left.
#include <gtest/gtest.h>

#include <string>

#include "Tavik/path_edit.h"
#include "mfc/gdi.h"
#include "mfc/resource.h"
#include "mfc/testing.h"

namespace {

constexpr UINT kDialog = 9500;
constexpr int kPath = 9501;
constexpr int kOther = 9502;

// The template leaves ES_AUTOHSCROLL out of kPath on purpose: the first test checks that the edit
// adds it. kOther exists only to take the focus away.
const mfc::ResourceScript kResources({
    {kDialog, "Path", 0, 0, 200, 60, WS_POPUP | WS_CAPTION | WS_VISIBLE, "ＭＳ Ｐゴシック", 9,
     {
         mfc::EditText(kPath, 4, 4, 100, 12),  // 150 pixels wide, without ES_AUTOHSCROLL
         mfc::EditText(kOther, 4, 24, 100, 12),
     }},
});

// DDX_Control attaches `edit` to the window the template has made, so these tests cover the
// subclassed control. The last test covers one made with Create.
class CPathDialog : public CDialog {
 public:
  CPathDialog() : CDialog(kDialog) {}
  CPathEdit edit;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kPath, edit); }
};

class PathEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::ResetRecords();
    ASSERT_TRUE(dialog_.Create(kDialog));
  }
  void TearDown() override {
    dialog_.DestroyWindow();
    mfc::ResetRecords();
  }
  // Shown reads the window's own text and Full asks the edit, so the two differ while the path is
  // compacted.
  std::string Shown() const { return mfc::DescribeWindow(dialog_.edit.m_hWnd).text; }
  std::string Full() const { return std::string(dialog_.edit.GetText().View()); }
  // The path and two blanks compacted to `width`.
  static std::string Compacted(const std::string& path, UINT width) {
    // PathCompactPathA shortens in place, so the path and its blanks are all the room it needs.
    // Returning through c_str() stops at the new NUL and drops the bytes left behind it.
    std::string buffer = path + "  ";
    PathCompactPathA(nullptr, buffer.data(), width);
    return buffer.c_str();
  }
  void Enter() { ::SetFocus(dialog_.edit.m_hWnd); }
  void Leave() { ::SetFocus(dialog_.GetDlgItem(kOther)->m_hWnd); }

  CPathDialog dialog_;
  const std::string path_ = "/home/survey/project/sheets/2024/index.dmi";
};

TEST_F(PathEdit, ALongPathShowsCompactedWithoutTheFocusAndInFullWithIt) {
  EXPECT_NE(dialog_.edit.GetStyle() & ES_AUTOHSCROLL, 0u);  // added when subclassed
  dialog_.edit.SetText(path_.c_str());
  EXPECT_EQ(Shown(), Compacted(path_, 150));
  // At 6 pixels a byte, 150 pixels hold 25: "/home/surv" (10), "..." (3), "/index.dmi" (10) and
  // the two blanks.
  EXPECT_EQ(Shown(), "/home/surv.../index.dmi  ");  // 25 bytes: 150 pixels
  Enter();
  mfc::WindowInfo info = mfc::DescribeWindow(dialog_.edit.m_hWnd);
  EXPECT_EQ(info.text, path_);
  // Taking the focus puts the full path back, selects all of it and scrolls to the caret once.
  EXPECT_EQ(info.selStart, 0);
  EXPECT_EQ(info.selEnd, static_cast<int>(path_.size()));
  EXPECT_EQ(info.caretScrolls, 1);
  ::SetWindowTextA(dialog_.edit.m_hWnd, "typed");
  EXPECT_EQ(Full(), "typed");  // what the field holds, not the last stored text
  Leave();
  EXPECT_EQ(Full(), "typed");
  // The two blanks are added even when the text is short enough to stay whole.
  EXPECT_EQ(Shown(), "typed  ");

  // The focus is still on kOther, so only the switched-off compaction explains the unchanged path,
  // here without blanks.
  dialog_.edit.SetCompact(false);
  dialog_.edit.SetText(path_.c_str());
  EXPECT_EQ(Shown(), path_);
  dialog_.edit.SetText("");
  EXPECT_EQ(Shown(), "");
}

TEST_F(PathEdit, TheMaximumLengthRefusesLongerTextsAndCutsWhatIsTyped) {
  dialog_.edit.m_nMaxLength = 259;
  dialog_.edit.SetText(path_.c_str());
  dialog_.edit.SetText(std::string(300, 'p').c_str());  // ignored
  EXPECT_EQ(Full(), path_);
  EXPECT_EQ(Shown(), Compacted(path_, 150));

  std::string typed = std::string(258, 'a') + "表xx";  // 262 bytes; 表 at 259 and 260
  Enter();
  ::SetWindowTextA(dialog_.edit.m_hWnd, typed.c_str());
  // The cut already counts while the focus is in the field. A plain cut at 259 bytes would keep
  // the first half of 表, so the whole character goes and 258 bytes remain.
  EXPECT_EQ(Full(), std::string(258, 'a'));
  Leave();
  EXPECT_EQ(Full(), std::string(258, 'a'));
  Enter();
  EXPECT_EQ(Shown(), std::string(258, 'a'));
}

TEST_F(PathEdit, AnyLengthCompactsAndWithoutAContextNothingShows) {
  // 286 folders of 7 bytes make 2002, and the file name brings it to 2011, far beyond a 260-byte
  // path buffer.
  std::string deep;
  while (deep.size() < 2000) deep += "/folder";
  deep += "/sheet.dm";
  dialog_.edit.SetText(deep.c_str());
  EXPECT_EQ(Shown(), Compacted(deep, 150));
  EXPECT_EQ(Shown().substr(Shown().size() - 11), "/sheet.dm  ");

  // The failure touches only what is shown: the stored path still comes back in full.
  mfc::FailCompatibleDCs(true);
  dialog_.edit.SetText(path_.c_str());
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Full(), path_);
}

TEST_F(PathEdit, ResizingCompactsAgainAndCreationTakesTheRule) {
  dialog_.edit.SetText(path_.c_str());
  // With its blanks the path is 44 bytes, or 264 pixels, so it is still cut at 240, but less than
  // at 150. A width of 264 or more would not test the cut.
  dialog_.edit.SetWindowPos(nullptr, 0, 0, 240, 18, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Shown(), Compacted(path_, 240));
  EXPECT_NE(Shown(), Compacted(path_, 150));

  CPathEdit made;
  made.SetText(path_.c_str());  // no window yet: kept
  // The rectangle is 150 pixels wide, like the template's field, so the kept text must appear
  // compacted to the same width. The style passed has no ES_AUTOHSCROLL, so the edit must add it
  // itself.
  ASSERT_TRUE(made.Create(WS_VISIBLE | WS_BORDER, CRect(0, 40, 150, 58), &dialog_, 9503));
  EXPECT_NE(made.GetStyle() & ES_AUTOHSCROLL, 0u);
  EXPECT_EQ(mfc::DescribeWindow(made.m_hWnd).text, Compacted(path_, 150));
}

}  // namespace
