/*
 * Checks that a tool button built from arrays gives back their names, pictures and indexes, and
 * that a click on it reaches its page. The page subclasses both controls as the dialog starts; a
 * scripted pick then passes through SelectIndex, and the notice lands in g_changes with the
 * control's id. That list and the menu records outlive a test, so they are cleared before the page
 * is made.
 */
#include "Rindel/toolbutton.h"

#include <gtest/gtest.h>

#include <vector>

#include "Rastel/testing.h"
#include "mfc/menu.h"
#include "mfc/resource.h"
#include "mfc/testing.h"

namespace {

constexpr UINT kDialog = 100;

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
     {mfc::Control(18030, "", "Button", BS_OWNERDRAW | WS_TABSTOP, 4, 4, 36, 36),
      mfc::Control(21056, "Ｉ", "Button", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, 44, 4, 12, 12)}},
});

// Entry i of both arrays describes one tool, so they must stay equally long and match the count of
// 3 given below.
const char* const kNames[] = {"タイプ1", "タイプ2", "タイプ3"};
const UINT kBitmaps[] = {18101, 18102, 18103};

class CTypeButton : public CDAToolButton {
 public:
  CTypeButton() : CDAToolButton(kNames, kBitmaps, 3, 48, 48, 3, 2) {}
  // Refuses nothing that _SetSelIndex accepts, so the pick of tool 2 below goes through.
  int SelectIndex(int index) override { return _SetSelIndex(index); }
};

std::vector<UINT> g_changes;

class CPage : public CDialog {
 public:
  CPage() : CDialog(kDialog) {}
  BOOL OnInitDialog() override {
    m_type.SubclassDlgItem(18030, this);
    m_italic.SubclassDlgItem(21056, this);
    return CDialog::OnInitDialog();
  }
  afx_msg void OnTypeChange(UINT id) { g_changes.push_back(id); }
  CTypeButton m_type;
  CItalicButton m_italic;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPage, CDialog)
ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnTypeChange)
END_MESSAGE_MAP()

TEST(ToolButton, ToolsCarryTheirNamesPicturesAndIndexesAsDataNumbers) {
  CTypeButton b;
  ASSERT_EQ(b.GetItemCount(), 3);
  EXPECT_EQ(b._GetSelIndex(), -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.GetIndexNo(i), i);
    EXPECT_EQ(b.GetItemName(i), kNames[i]);
    EXPECT_EQ(b.GetItemBitmap(i), kBitmaps[i]);
  }
  EXPECT_EQ(b.GetToolSize().cx, 48);
  EXPECT_EQ(b.GetColumns(), 3);
  EXPECT_EQ(b.GetRows(), 2);
  // The grid arguments are the same as above; only the missing names or the zero count empties the
  // list.
  EXPECT_EQ(CDAToolButton(nullptr, kBitmaps, 3, 48, 48, 3, 2).GetItemCount(), 0);
  EXPECT_EQ(CDAToolButton(kNames, kBitmaps, 0, 48, 48, 3, 2).GetItemCount(), 0);
}

TEST(ToolButton, APickedToolIsReportedWithTheButtonsIdAndTheItalicSwitchToggles) {
  mfc::ResetMenus();
  g_changes.clear();
  CPage page;
  // Tool 0 is selected first, which makes the pick of 2 a change and so worth a notice.
  page.m_type._SetSelIndex(0);
  ASSERT_TRUE(page.Create(kDialog));
  rastel::ScriptPick(2);
  ASSERT_TRUE(mfc::UserClick(::GetDlgItem(page.m_hWnd, 18030)));
  EXPECT_EQ(page.m_type._GetSelIndex(), 2);
  EXPECT_EQ(g_changes, std::vector<UINT>{18030});

  EXPECT_EQ(page.m_italic.GetCheck(), 0);
  mfc::UserClick(::GetDlgItem(page.m_hWnd, 21056));
  EXPECT_EQ(page.m_italic.GetCheck(), 1);
  page.DestroyWindow();
}

}  // namespace
