/*
 * Drives the combo box inside a real dialog: filling, selecting from code, then a user's choice.
 * The dialog records a kind for each CBN_SELCHANGE it receives, which lets the test tell silent
 * selections from announced ones.
 */
#include "Irvel/pntkind_combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Umbrel/point_kind.h"
#include "mfc/resource.h"
#include "mfc/testing.h"

namespace {

constexpr UINT kDialog = 9200;
constexpr int kKinds = 9201;

const mfc::ResourceScript kResources({{kDialog, "Kinds", 0, 0, 100, 60, WS_POPUP | WS_VISIBLE, "ＭＳ ゴシック", 9,
                                       {mfc::ComboBox(kKinds, 4, 4, 60, 80, CBS_DROPDOWNLIST)}}});

class CKindDialog : public CDialog {
 public:
  CPntKindComboBox kinds;
  std::vector<int> changes;
  // Attaches kinds to the control during the dialog's first data exchange, so kinds has a window
  // by the time Create returns.
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kKinds, kinds); }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // Reads the kind at the moment of the notification, which also proves that the new selection
    // is already in place when the parent hears of it.
    if (LOWORD(wParam) == kKinds && HIWORD(wParam) == CBN_SELCHANGE) changes.push_back(kinds.GetData());
    return CDialog::OnCommand(wParam, lParam);
  }
};

TEST(PntKindComboBox, OffersTheKindsByValueAndTellsTheUsersChoice) {
  CPntKindComboBox unattached;
  EXPECT_EQ(unattached.SetUp(), 0);
  EXPECT_EQ(unattached.GetData(), -1);

  CKindDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialog, nullptr));
  ASSERT_EQ(dialog.kinds.SetUp(), UmbrelPointKindCount());
  mfc::WindowInfo info = mfc::DescribeWindow(dialog.kinds.m_hWnd);
  ASSERT_EQ(info.items.size(), static_cast<std::size_t>(UmbrelPointKindCount()));
  EXPECT_EQ(info.items[3], "○");
  EXPECT_EQ(dialog.kinds.GetData(), -1);  // nothing selected after SetUp

  EXPECT_EQ(dialog.kinds.SetData(3), 1);
  EXPECT_EQ(dialog.kinds.GetData(), 3);
  EXPECT_EQ(dialog.kinds.SetData(42), 0);  // not offered: the selection stays
  EXPECT_EQ(dialog.kinds.GetData(), 3);
  EXPECT_TRUE(dialog.kinds.CheckData(8));
  EXPECT_FALSE(dialog.kinds.CheckData(-1));
  EXPECT_TRUE(dialog.changes.empty());  // code never notifies

  // The table has kind 5 at position 5, so choosing item 5 records a 5.
  ASSERT_TRUE(mfc::UserSelect(dialog.kinds.m_hWnd, 5));
  EXPECT_EQ(dialog.changes, std::vector<int>{5});
  // A second SetUp starts over.
  EXPECT_EQ(dialog.kinds.SetUp(), UmbrelPointKindCount());
  EXPECT_EQ(dialog.kinds.GetData(), -1);

  EXPECT_TRUE(CPntKindComboBox::IsOffered(0));
  EXPECT_FALSE(CPntKindComboBox::IsOffered(9));
  dialog.DestroyWindow();
}

}  // namespace
