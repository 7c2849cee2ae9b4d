// The font combo box over a drawing's fonts, as a dialog holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Ostrin/fontcombo.h"
#include "mfc/testing.h"

namespace {

constexpr int kCombo = 100;

// A parent window that writes down the combo box's notifications.
class Parent : public CWnd {
 public:
  std::vector<WORD> codes;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // For a control's notification the low word of wParam is its id and the high word the code.
    if (LOWORD(wParam) == kCombo) codes.push_back(HIWORD(wParam));
    return CWnd::OnCommand(wParam, lParam);
  }
};

class FontCombo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, WC_DIALOG, "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0));
    ASSERT_TRUE(box.Create(CBS_DROPDOWNLIST | WS_VISIBLE, RECT{0, 0, 100, 100}, &parent, kCombo));
    // Only the third name is set here; the first two are those a new UmbrelAttr already holds.
    attr.fontNum = 3;
    std::strcpy(attr.font[2].name, "ＭＳ Ｐゴシック");
  }
  Parent parent;
  CKFontComboBox box;
  UmbrelAttr attr;
};

TEST_F(FontCombo, ListsTheDrawingsFontsByNumber) {
  EXPECT_EQ(box.SetUp(&attr, 0), 3);
  mfc::WindowInfo info = mfc::DescribeWindow(box.m_hWnd);
  EXPECT_EQ(info.items, (std::vector<std::string>{"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック"}));
  // Filling the list selects nothing, so the 0 from GetData below does not mean font 0 was chosen.
  EXPECT_EQ(info.curSel, -1);
  EXPECT_EQ(box.GetData(), 0) << "no selection";
  for (int font : {0, 1, 2}) EXPECT_TRUE(box.CheckData(font)) << font;
  // -1 and 3 lie just outside the listed numbers 0 to 2.
  for (int font : {-1, 3, 64, 999}) EXPECT_FALSE(box.CheckData(font)) << font;
  EXPECT_TRUE(CKFontComboBox::IsListed(&attr, 2));
  EXPECT_FALSE(CKFontComboBox::IsListed(&attr, 3));
  EXPECT_FALSE(CKFontComboBox::IsListed(nullptr, 0));
  // A NULL table still empties the list, so the three fonts from before are not counted.
  EXPECT_EQ(box.SetUp(nullptr, 0), 0);
}

TEST_F(FontCombo, SetDataIgnoresUnknownNumbersAndSetDefaultTakesTheFirstFont) {
  box.SetUp(&attr, 0);
  box.SetData(2);
  EXPECT_EQ(box.GetData(), 2);
  box.SetData(7);
  EXPECT_EQ(box.GetData(), 2) << "unchanged";
  // This 0 is the first font's number; the selection index checked next tells it from the 0 of an
  // empty list.
  EXPECT_EQ(box.SetDefault(), 0);
  EXPECT_EQ(mfc::DescribeWindow(box.m_hWnd).curSel, 0);
  EXPECT_TRUE(parent.codes.empty()) << "selecting from code notifies no one";
  // A user's choice tells the parent.
  ASSERT_TRUE(mfc::UserSelect(box.m_hWnd, 1));
  EXPECT_EQ(box.GetData(), 1);
  // Searches for the code instead of comparing the whole list, so other notifications sent along
  // with the choice do not matter.
  EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), CBN_SELCHANGE), parent.codes.end());
  // An empty list has no default.
  UmbrelAttr none;
  none.fontNum = 0;
  box.SetUp(&none, 0);
  // The same 0 now comes with no selection, as the index of -1 below shows.
  EXPECT_EQ(box.SetDefault(), 0);
  EXPECT_EQ(mfc::DescribeWindow(box.m_hWnd).curSel, -1);
}

TEST(FontComboWithoutWindow, DoesNothing) {
  CKFontComboBox box;
  UmbrelAttr attr;
  // The table could supply fonts, but the box has no window to list them in, so the count is 0.
  EXPECT_EQ(box.SetUp(&attr, 0), 0);
  EXPECT_FALSE(box.CheckData(0));
  box.SetData(0);
  EXPECT_EQ(box.GetData(), 0);
  EXPECT_EQ(box.SetDefault(), 0);
}

}  // namespace
