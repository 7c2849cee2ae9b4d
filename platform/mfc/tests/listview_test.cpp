// The list view: its model through CListCtrl, the notifications, the user's
// clicks and keys, and owner-drawn painting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/listctrl.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"

namespace {

constexpr UINT kDialog = 9300;
constexpr int kList = 9301;
constexpr int kPlain = 9302;

const mfc::ResourceScript kResources({
    {kDialog, "List", 0, 0, 200, 150, WS_POPUP | WS_CAPTION | WS_VISIBLE, "ＭＳ ゴシック", 9,
     {
         // 300 by 116 pixels: a header of 20 and 6 rows of 16.
         mfc::Control(kList, "", WC_LISTVIEW, LVS_REPORT | LVS_OWNERDRAWFIXED | WS_TABSTOP, 4, 4, 200, 78),
         mfc::Control(kPlain, "", WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP, 4, 90, 100, 40),
     }},
});

// Writes each notification of the list as a short text into one log, so a test can compare kinds,
// values and order at once. Drawing requests go to a separate vector.
class CListDialog : public CDialog {
 public:
  CListDialog() : CDialog(kDialog) {}
  std::vector<std::string> log;
  std::vector<DRAWITEMSTRUCT> draws;

  afx_msg void OnChanged(NMHDR* header, LRESULT* result) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
    // Gives, for example, "changed 2 0>3": item 2 went from no state to 3, which is LVIS_FOCUSED
    // (1) plus LVIS_SELECTED (2).
    log.push_back("changed " + std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState) + ">" +
                  std::to_string(nm->uNewState));
    *result = 0;
  }
  afx_msg void OnKey(NMHDR* header, LRESULT* result) {
    log.push_back("key " + std::to_string(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey));
    *result = 0;
  }
  afx_msg void OnClick(NMHDR* header, LRESULT*) {
    log.push_back("click " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
  }
  afx_msg void OnDoubleClick(NMHDR* header, LRESULT*) {
    log.push_back("dblclk " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
  }
  afx_msg void OnColumn(NMHDR* header, LRESULT*) {
    log.push_back("column " + std::to_string(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem));
  }
  // Keeps a copy, as the structure belongs to the sender. The copied hDC is just a number once the
  // handler has returned.
  afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT item) { draws.push_back(*item); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListDialog, CDialog)
  ON_NOTIFY(LVN_ITEMCHANGED, kList, OnChanged)
  ON_NOTIFY(LVN_KEYDOWN, kList, OnKey)
  ON_NOTIFY(NM_CLICK, kList, OnClick)
  ON_NOTIFY(NM_DBLCLK, kList, OnDoubleClick)
  ON_NOTIFY(LVN_COLUMNCLICK, kList, OnColumn)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class ListView : public ::testing::Test {
 protected:
  // Leaves a list of ten items, "item0" to "item9", with the data 100 to 109 and an empty log.
  void SetUp() override {
    mfc::ResetRecords();
    ASSERT_TRUE(dialog_.Create(kDialog));
    // The cast holds only if the dialog wrapped the control in a CListCtrl, so the run-time class
    // is checked before the list is filled.
    list_ = static_cast<CListCtrl*>(dialog_.GetDlgItem(kList));
    ASSERT_TRUE(list_->IsKindOf(RUNTIME_CLASS(CListCtrl)));
    list_->InsertColumn(0, "名前", LVCFMT_LEFT, 100);
    // The last argument ties column 1 to sub-item 2, so a mix-up of column index and sub-item
    // number shows in the tests.
    list_->InsertColumn(1, "サイズ", LVCFMT_RIGHT, 60, 2);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(list_->InsertItem(i, ("item" + std::to_string(i)).c_str()), i);
      list_->SetItemData(i, static_cast<DWORD_PTR>(100 + i));
    }
    dialog_.log.clear();
  }
  void TearDown() override {
    dialog_.DestroyWindow();
    mfc::ResetRecords();
  }
  std::vector<int> Selected() const {
    std::vector<int> out;
    // GetNextSelectedItem returns the item at p and moves p on to the next selected one; p turns
    // null after the last, and is null at once when nothing is selected.
    POSITION p = list_->GetFirstSelectedItemPosition();
    while (p != nullptr) out.push_back(list_->GetNextSelectedItem(p));
    return out;
  }

  CListDialog dialog_;
  CListCtrl* list_ = nullptr;
};

TEST_F(ListView, ColumnsAndItemsAreKeptAsGiven) {
  EXPECT_EQ(list_->InsertItem(99, "last"), 10);  // beyond the end: appended
  EXPECT_EQ(list_->InsertItem(-1, "bad"), -1);
  // Sub-item 2 is the one column 1 shows. Sub-item 1 has no column and was given no text, so it
  // reads back empty.
  EXPECT_TRUE(list_->SetItemText(10, 2, "3 GB"));
  EXPECT_EQ(list_->GetItemText(10, 2), "3 GB");
  EXPECT_EQ(list_->GetItemText(10, 1), "");
  EXPECT_EQ(list_->GetItemText(11, 0), "");
  EXPECT_EQ(list_->GetItemData(3), 103u);
  EXPECT_EQ(list_->GetItemData(42), 0u);
  LVCOLUMN column{};
  // The mask names the text alone, so the zeros in the other fields of the structure are not taken
  // as new values.
  column.mask = LVCF_TEXT;
  column.pszText = const_cast<LPSTR>("タイトル");
  EXPECT_TRUE(list_->SetColumn(0, &column));
  EXPECT_TRUE(list_->SetColumnWidth(1, 58));
  EXPECT_FALSE(list_->SetColumnWidth(5, 10));
  list_->SetBkColor(0xc0ffff);
  list_->SetExtendedStyle(list_->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  // Moves each later item up by one: "item1" becomes item 0 and the row with "3 GB" goes from 10
  // to 9. Index 10, valid a moment ago, is now past the end.
  EXPECT_TRUE(list_->DeleteItem(0));
  EXPECT_FALSE(list_->DeleteItem(10));

  mfc::ListViewInfo info = mfc::DescribeListView(list_->m_hWnd);
  ASSERT_EQ(info.columns.size(), 2u);
  EXPECT_EQ(info.columns[0].text, "タイトル");
  EXPECT_EQ(info.columns[1].format, LVCFMT_RIGHT);
  EXPECT_EQ(info.columns[1].width, 58);
  EXPECT_EQ(info.columns[1].subItem, 2);
  ASSERT_EQ(info.items.size(), 10u);
  EXPECT_EQ(info.items[0].texts[0], "item1");
  EXPECT_EQ(info.items[9].texts[2], "3 GB");
  EXPECT_EQ(info.bkColor, 0xc0ffffu);
  EXPECT_EQ(info.extendedStyle, LVS_EX_FULLROWSELECT);
  // The height left under the header, 116 - 20 = 96, holds 6 rows of 16.
  EXPECT_EQ(info.perPage, 6);
  EXPECT_TRUE(dialog_.log.empty());  // no state changed
}

TEST_F(ListView, StateChangesAreNotifiedAndOneItemHasTheFocus) {
  list_->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list_->SetItemState(5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list_->SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);  // no change: no notice
  // Giving item 5 the focus takes it from item 2 first, which goes from 3 to 2 and so stays
  // selected; then item 5 goes from 0 to 3.
  EXPECT_EQ(dialog_.log, (std::vector<std::string>{"changed 2 0>3", "changed 2 3>2", "changed 5 0>3"}));
  EXPECT_EQ(Selected(), (std::vector<int>{2, 5}));
  EXPECT_EQ(list_->GetSelectedCount(), 2u);
  EXPECT_EQ(list_->GetNextItem(-1, LVNI_FOCUSED), 5);
  dialog_.log.clear();
  // Index -1 addresses every item, but notices come just from the two whose state changes: item 2
  // loses its selection, item 5 its selection and focus.
  list_->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(dialog_.log, (std::vector<std::string>{"changed 2 2>0", "changed 5 3>0"}));
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(list_->GetFirstSelectedItemPosition(), nullptr);
}

TEST_F(ListView, TheUserClicksWithAndWithoutCtrlAndShift) {
  ASSERT_TRUE(mfc::UserListClick(list_->m_hWnd, 3));
  EXPECT_EQ(::GetFocus(), list_->m_hWnd);
  // The last two arguments are Ctrl and Shift. Shift selects from the item of the plain click, 3,
  // up to 6.
  ASSERT_TRUE(mfc::UserListClick(list_->m_hWnd, 6, false, true));
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5, 6}));
  // Ctrl turns item 4 off and leaves the others alone, and it also makes 4 the start of the next
  // Shift range.
  ASSERT_TRUE(mfc::UserListClick(list_->m_hWnd, 4, true));
  EXPECT_EQ(Selected(), (std::vector<int>{3, 5, 6}));
  ASSERT_TRUE(mfc::UserListClick(list_->m_hWnd, 1, false, true));  // from the Ctrl click's item
  // The range runs from 4 back to 1 and replaces the old selection, so 5 and 6 drop out.
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(list_->GetNextItem(-1, LVNI_FOCUSED), 1);
  // A click beside the items clears the selection but leaves the focus on item 1, as the notice
  // "changed 1 1>0" below shows.
  ASSERT_TRUE(mfc::UserListClick(list_->m_hWnd, -1));
  EXPECT_TRUE(Selected().empty());
  dialog_.log.clear();
  ASSERT_TRUE(mfc::UserListDoubleClick(list_->m_hWnd, 7));
  // The order matters: item 7 is selected, item 1 loses the focus, item 7 gets it, and the click
  // is told before the double click.
  EXPECT_EQ(dialog_.log,
            (std::vector<std::string>{"changed 7 0>2", "changed 1 1>0", "changed 7 2>3", "click 7", "dblclk 7"}));
  // One past the last item, which is 9.
  EXPECT_FALSE(mfc::UserListClick(list_->m_hWnd, 10));
  ASSERT_TRUE(mfc::UserColumnClick(list_->m_hWnd, 1));
  EXPECT_EQ(dialog_.log.back(), "column 1");

  // A single-selection list: Ctrl and Shift select one item.
  CListCtrl* plain = static_cast<CListCtrl*>(dialog_.GetDlgItem(kPlain));
  plain->InsertItem(0, "a");
  plain->InsertItem(1, "b");
  mfc::UserListClick(plain->m_hWnd, 0);
  mfc::UserListClick(plain->m_hWnd, 1, true);
  EXPECT_EQ(plain->GetSelectedCount(), 1u);
  EXPECT_EQ(plain->GetNextItem(-1, LVNI_SELECTED), 1);
}

TEST_F(ListView, KeysReachTheParentFirstThenMoveTheFocus) {
  // UserKey names no window, so the click first gives the list the keyboard focus and puts the
  // item focus on 5.
  mfc::UserListClick(list_->m_hWnd, 5);
  dialog_.log.clear();
  ASSERT_TRUE(mfc::UserKey(VK_DELETE));
  ASSERT_TRUE(mfc::UserKey(VK_DOWN));
  EXPECT_EQ(dialog_.log.front(), "key " + std::to_string(VK_DELETE));
  // Delete changes no state, so the next entry is already the Down key, logged ahead of the
  // changes it causes.
  EXPECT_EQ(dialog_.log[1], "key " + std::to_string(VK_DOWN));
  EXPECT_EQ(Selected(), std::vector<int>{6});
  // With true the selection grows from item 6 to item 7 instead of moving.
  ASSERT_TRUE(mfc::UserKey(VK_DOWN, true));
  EXPECT_EQ(Selected(), (std::vector<int>{6, 7}));
  ASSERT_TRUE(mfc::UserKey(VK_END));
  EXPECT_EQ(Selected(), std::vector<int>{9});
  // With 6 rows in view and item 9 at the bottom, the top is 9 - 6 + 1 = 4.
  EXPECT_EQ(list_->GetTopIndex(), 4);  // the focused item was made visible
}

TEST_F(ListView, PaintingSendsOneDrawItemPerVisibleItem) {
  mfc::UserListClick(list_->m_hWnd, 1);
  list_->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  mfc::Paint(dialog_.m_hWnd);
  ASSERT_EQ(dialog_.draws.size(), 6u);
  const DRAWITEMSTRUCT& second = dialog_.draws[1];
  EXPECT_EQ(second.CtlType, ODT_LISTVIEW);
  EXPECT_EQ(second.CtlID, static_cast<UINT>(kList));
  EXPECT_EQ(second.itemID, 1u);
  EXPECT_EQ(second.itemState, ODS_SELECTED | ODS_FOCUS);
  EXPECT_EQ(second.itemData, 101u);
  // Item 1 starts below the header and one row: 20 + 16 = 36, and ends 16 further down at 52.
  EXPECT_EQ(second.rcItem.top, 36);
  EXPECT_EQ(second.rcItem.bottom, 52);
  // The two columns give 100 + 60 = 160, less than the 300 of the control.
  EXPECT_EQ(second.rcItem.right, 160);  // the columns' widths
  EXPECT_EQ(mfc::DcSurface(second.hDC), "");  // released after the draw
  EXPECT_EQ(dialog_.draws[2].itemState, ODS_SELECTED);
  EXPECT_EQ(dialog_.draws[0].itemState, 0u);

  dialog_.draws.clear();
  ::SetFocus(dialog_.GetDlgItem(kPlain)->m_hWnd);  // the focus elsewhere: no focus state
  // Scrolls so that items 4 to 9 are in view; the first of them is drawn right under the header,
  // at 20.
  EXPECT_TRUE(list_->EnsureVisible(9, FALSE));
  mfc::Paint(list_->m_hWnd);
  ASSERT_EQ(dialog_.draws.size(), 6u);
  EXPECT_EQ(dialog_.draws.front().itemID, 4u);
  EXPECT_EQ(dialog_.draws.front().rcItem.top, 20);
  EXPECT_EQ(dialog_.draws[0].itemState, 0u);
  auto records = mfc::DrawItemRecords();
  // The records were not cleared between the two paints, unlike draws, so they hold 6 + 6 entries.
  ASSERT_EQ(records.size(), 12u);
  EXPECT_EQ(records.back().itemID, 9u);
  EXPECT_EQ(records.back().id, kList);
}

}  // namespace
