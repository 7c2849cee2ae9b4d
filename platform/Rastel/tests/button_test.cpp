/*
 * Drives a pen pattern button first alone, then as an owner-drawn control of a dialog. A scripted
 * pick followed by a click goes through the button's SelectIndex, and an accepted change comes
 * back to the dialog as DABN_SELCHANGE, which is written to g_log. Selections made with
 * _SetSelIndex leave that log empty. The log and the window and menu records are shared by the
 * whole process, so the fixture empties them before each test.
 */
#include "Rastel/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rastel/testing.h"
#include "mfc/menu.h"
#include "mfc/resource.h"
#include "mfc/testing.h"

namespace {

constexpr UINT kDialog = 100;
constexpr int kButton = 18118;

const mfc::ResourceScript kResources({
    {kDialog,
     "",
     0,
     0,
     120,
     60,
     WS_POPUP | WS_VISIBLE,
     "ＭＳ ゴシック",
     9,
     {mfc::Control(kButton, "", "Button", BS_OWNERDRAW | WS_TABSTOP, 4, 4, 36, 36),
      mfc::DefPushButton(IDOK, "OK", 60, 40, 40, 12)}},
});

std::vector<std::string> g_log;

// Refuses every pick of its last item.
class CFussyButton : public CDAPenPatButton {
 public:
  // With three items, index 2 gives 0 and the selection stays. Only this hook refuses it:
  // _SetSelIndex(2) called directly would still select the item.
  int SelectIndex(int index) override { return index == GetItemCount() - 1 ? 0 : _SetSelIndex(index); }
};

class CHost : public CDialog {
 public:
  CHost() : CDialog(kDialog) {}
  BOOL OnInitDialog() override {
    m_button.SubclassDlgItem(kButton, this);
    return CDialog::OnInitDialog();
  }
  afx_msg void OnPicked(UINT id) { g_log.push_back("picked " + std::to_string(id)); }
  afx_msg void OnButton() { g_log.push_back("clicked"); }
  CFussyButton m_button;
  DECLARE_MESSAGE_MAP()
};

// The range takes the notice from any control id and passes the id on, so the log shows which
// button sent it.
BEGIN_MESSAGE_MAP(CHost, CDialog)
ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnPicked)
ON_BN_CLICKED(kButton, OnButton)
END_MESSAGE_MAP()

void Fill(CDAPenPatButton& b) {
  // Data numbers 0, 2 and 5 part from the indexes 0, 1 and 2 after the first item, so a mix-up of
  // the two shows.
  b.ClearPenPatInfo();
  b.AppendPenPatInfo(0, 0x00, 0, "実線");
  b.AppendPenPatInfo(2, 0x11, 0, "破線");
  b.AppendPenPatInfo(5, 0x23, 7, "一点鎖線");
}

class Button : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    mfc::ResetRecords();
    mfc::ResetMenus();
  }
};

TEST_F(Button, SelectionFromCodeIgnoresWhatNamesNoItem) {
  CDAPenPatButton b;
  EXPECT_EQ(b._GetSelIndex(), -1);
  EXPECT_EQ(b.GetSelDataNo(), -1);
  Fill(b);
  EXPECT_EQ(b._GetSelIndex(), -1);
  EXPECT_EQ(b.GetIndexNo(2), 5);
  EXPECT_EQ(b.GetIndexNo(3), -1);
  EXPECT_EQ(b.GetPenPat(1), 0x11);
  EXPECT_EQ(b.GetItemName(2), "一点鎖線");

  struct Case {
    int index;
    int result, selected;
  };
  // Starting from 1 rather than -1 lets the refused indexes prove that the old selection stays;
  // the cases run in order on one button.
  b._SetSelIndex(1);
  for (Case c : {Case{-1, 0, 1}, Case{3, 0, 1}, Case{99, 0, 1}, Case{2, 1, 2}, Case{0, 1, 0}}) {
    EXPECT_EQ(b._SetSelIndex(c.index), c.result) << c.index;
    EXPECT_EQ(b._GetSelIndex(), c.selected) << c.index;
  }
  EXPECT_NE(b.SetSelDataNo(5), 0);
  EXPECT_EQ(b._GetSelIndex(), 2);
  EXPECT_EQ(b.SetSelDataNo(4), 0);
  EXPECT_EQ(b.GetSelDataNo(), 5);
  b.ClearPenPatInfo();
  EXPECT_EQ(b._GetSelIndex(), -1);
  EXPECT_EQ(b.SetSelDataNo(5), 0);
}

TEST_F(Button, OnlyAUsersPickThatChangesTheSelectionNotifiesTheParent) {
  CHost host;
  Fill(host.m_button);
  // Selected before the window exists; the text checked below shows that the window takes the name
  // over.
  host.m_button._SetSelIndex(0);
  ASSERT_TRUE(host.Create(kDialog));
  HWND button = ::GetDlgItem(host.m_hWnd, kButton);
  EXPECT_EQ(mfc::DescribeWindow(button).text, "実線");
  host.m_button._SetSelIndex(1);  // from code: no notice
  EXPECT_TRUE(g_log.empty());

  rastel::ScriptPick(0);
  ASSERT_TRUE(mfc::UserClick(button));
  EXPECT_EQ(host.m_button._GetSelIndex(), 0);
  EXPECT_EQ(g_log, std::vector<std::string>{"picked 18118"});
  auto menus = mfc::TrackedMenus();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].items.size(), 3u);
  EXPECT_EQ(menus[0].items[1].text, "破線");
  EXPECT_TRUE((menus[0].items[1].flags & MF_CHECKED) != 0);  // the selection when the palette opened

  rastel::ScriptPick(0);  // the same item again
  mfc::UserClick(button);
  // A scripted pick serves one click, so this one opens the palette with nothing chosen.
  mfc::UserClick(button);  // no choice
  rastel::ScriptPick(2);   // refused by the button's own hook
  mfc::UserClick(button);
  EXPECT_EQ(host.m_button._GetSelIndex(), 0);
  EXPECT_EQ(g_log.size(), 1u);

  rastel::ScriptPick(1);
  mfc::UserClick(button);
  EXPECT_EQ(host.m_button._GetSelIndex(), 1);
  EXPECT_EQ(mfc::DescribeWindow(button).text, "破線");
  EXPECT_EQ(g_log, (std::vector<std::string>{"picked 18118", "picked 18118"}));
  host.DestroyWindow();
}

}  // namespace
