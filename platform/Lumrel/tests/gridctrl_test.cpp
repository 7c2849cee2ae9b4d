// The grid control as a dialog holds it: what it asks its parent, and what
// the user's clicks and keys do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Lumrel/testing.h"
#include "mfc/testing.h"

namespace {

constexpr UINT kGrid = 100;
constexpr int kOther = 200;

// The parent: cell texts in a map, a row limit for moves, keys it takes, and
// a record of what it was asked.
class Parent : public CWnd {
 public:
  std::map<std::pair<int, int>, std::string> texts;
  int lastRow = 99;            // moves to rows past it are refused
  std::vector<WORD> takeKeys;  // keys the parent handles
  std::vector<std::string> log;

  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* nm = reinterpret_cast<NMHDR*>(lParam);
    // Other controls' notifications are left to the default handling.
    if (nm->idFrom != kGrid) return FALSE;
    *result = 0;
    if (nm->code == LGN_GETDISPINFO) {
      auto* info = reinterpret_cast<NM_LUMRELDISPINFO*>(nm);
      auto it = texts.find({info->item.row, info->item.col});
      // A cell without an entry is answered with an empty text, and the lookup adds none.
      info->text = it != texts.end() ? it->second.c_str() : "";
    } else if (nm->code == LGN_SETDISPINFO) {
      auto* info = reinterpret_cast<NM_LUMRELDISPINFO*>(nm);
      texts[{info->item.row, info->item.col}] = static_cast<const char*>(info->text);
      log.push_back("set " + std::to_string(info->item.row) + "," + std::to_string(info->item.col) + " " +
                    static_cast<const char*>(info->text));
    } else if (nm->code == LGN_QUERYMOVECELL) {
      // The row compared is the item's, counted from 0, so lastRow = 1 admits cell rows 1 and 2.
      auto* move = reinterpret_cast<NM_LUMRELMOVE*>(nm);
      *result = move->item.row > lastRow ? 1 : 0;
      log.push_back("move " + std::to_string(move->item.row) + "," + std::to_string(move->item.col) +
                    (*result != 0 ? " refused" : ""));
    } else if (nm->code == LGN_KEYDOWN) {
      auto* key = reinterpret_cast<NM_LUMRELKEY*>(nm);
      // A listed key is answered with 1, which keeps the grid from acting on it.
      for (WORD k : takeKeys) {
        if (k == key->key) *result = 1;
      }
    } else if (nm->code == static_cast<UINT>(NM_SETFOCUS)) {
      log.push_back("focus");
    }
    return TRUE;
  }
};

class Grid : public ::testing::Test {
 protected:
  void SetUp() override {
    // Messages still queued from an earlier test are cleared before the windows exist.
    mfc::PumpMessages();
    ASSERT_TRUE(parent.CreateEx(0, WC_DIALOG, "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
    ASSERT_TRUE(grid.Create(RECT{0, 0, 300, 200}, &parent, kGrid));
    // A second control gives the focus somewhere to go outside the grid.
    ASSERT_TRUE(other.Create(WS_VISIBLE | WS_TABSTOP, RECT{0, 250, 100, 270}, &parent, kOther));
    // The column count comes first, because setting it wipes the titles and widths.
    grid.SetColCount(2);
    grid.SetColumn(1, "距離", 96);
    grid.SetColumn(2, "地盤高", 96);
    grid.SetRowCount(5);
  }
  LUMREL_CELL Cur() const { return grid.GetCurCell(); }

  // Members are destroyed in reverse order, so the grid goes before the parent it notifies.
  Parent parent;
  CLumrelGridCtrl grid;
  CEdit other;
};

TEST_F(Grid, CellsShowTitlesRowNumbersAndTheParentsTexts) {
  // Item {0,1} is the text of cell (1,1).
  parent.texts[{0, 1}] = "12.500";
  EXPECT_EQ(grid.GetCellText(0, 1), "距離");
  EXPECT_EQ(grid.GetCellText(0, 2), "地盤高");
  EXPECT_EQ(grid.GetCellText(3, 0), "3");
  EXPECT_EQ(grid.GetCellText(1, 1), "12.500");
  EXPECT_EQ(grid.GetCellText(1, 2), "");
  EXPECT_EQ(grid.GetCellText(6, 1), "") << "outside";
  EXPECT_EQ(grid.GetCellText(1, 3), "");
  LUMREL_ITEM item;
  EXPECT_TRUE(grid.CellToItem(LUMREL_CELL{5, 2}, &item));
  EXPECT_EQ(item, (LUMREL_ITEM{4, 2}));
  // One cell each from the heading row, the heading column, past the last row and past the last
  // column.
  for (LUMREL_CELL c : {LUMREL_CELL{0, 1}, LUMREL_CELL{1, 0}, LUMREL_CELL{6, 1}, LUMREL_CELL{1, 3}}) {
    EXPECT_FALSE(grid.CellToItem(c, &item)) << c.row << "," << c.col;
  }
  EXPECT_EQ(Cur(), (LUMREL_CELL{1, 1}));
  grid.SetColCount(0);
  EXPECT_EQ(Cur(), (LUMREL_CELL{0, 0})) << "no data cells";
}

TEST_F(Grid, TypingOpensTheEditAndEnterOrTabTakesTheTextAndMovesOn) {
  ASSERT_TRUE(lumrel::UserClickCell(grid, 1, 1));
  EXPECT_TRUE(grid.GetAnyFocus());
  // The current cell is already {1,1}, so the click brings a focus notice but no move query.
  EXPECT_EQ(parent.log, std::vector<std::string>{"focus"});
  parent.log.clear();
  // The first character reaches the grid and opens the edit, which then has the focus and receives
  // the rest.
  ASSERT_TRUE(mfc::UserChars("12.5"));
  CWnd* edit = grid.GetInPlaceWindow();
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->IsKindOf(RUNTIME_CLASS(CEdit)));
  EXPECT_TRUE(grid.GetAnyFocus()) << "the edit has it";
  mfc::UserKey(VK_RETURN);
  EXPECT_EQ(grid.GetInPlaceWindow(), nullptr);
  // The text comes before the move, and under item row 0, which shows that the edit ended while
  // {1,1} was still current.
  EXPECT_EQ(parent.log, (std::vector<std::string>{"set 0,1 12.5", "move 0,2"})) << "no focus notice from its edit";
  EXPECT_EQ(Cur(), (LUMREL_CELL{1, 2}));
  // Tab in the last column goes on to the next row; Shift+Tab comes back.
  mfc::UserKey(VK_TAB);
  EXPECT_EQ(Cur(), (LUMREL_CELL{2, 1}));
  mfc::UserKey(VK_TAB, true);
  EXPECT_EQ(Cur(), (LUMREL_CELL{1, 2}));
  // An emptied edit still gives its text; Esc drops it.
  mfc::UserChars("x");
  // Backspace goes to the edit that the x opened; sent to the grid itself it would open nothing.
  mfc::UserChars("\b");
  mfc::UserKey(VK_TAB);
  EXPECT_EQ(parent.texts[(std::pair{0, 2})], "");
  mfc::UserChars("9");
  mfc::UserKey(VK_ESCAPE);
  EXPECT_EQ(grid.GetInPlaceWindow(), nullptr);
  // The Tab above moved on to cell {2,1}, which is item {1,1}. count is used because operator[]
  // would add the entry it looks for.
  EXPECT_EQ(parent.texts.count({1, 1}), 0u);
}

TEST_F(Grid, EveryMoveIsAskedAndStopsAtTheEdges) {
  parent.lastRow = 1;  // data rows 0 and 1 only
  // Cell row 2 is item row 1, the last one the parent allows.
  ASSERT_TRUE(lumrel::UserClickCell(grid, 2, 2));
  EXPECT_EQ(Cur(), (LUMREL_CELL{2, 2}));
  // Down asks for item row 2, which is greater than 1 and so refused.
  mfc::UserKey(VK_DOWN);
  EXPECT_EQ(Cur(), (LUMREL_CELL{2, 2})) << "refused";
  mfc::UserKey(VK_LEFT);
  EXPECT_EQ(Cur(), (LUMREL_CELL{2, 1}));
  // The target {2,0} is a heading cell, so the move fails without a query.
  mfc::UserKey(VK_LEFT);
  EXPECT_EQ(Cur(), (LUMREL_CELL{2, 1})) << "no data cell there";
  mfc::UserKey(VK_UP);
  // Up has led to {1,1}, and going back from there gives {0,2}, outside the data cells.
  mfc::UserKey(VK_TAB, true);
  EXPECT_EQ(Cur(), (LUMREL_CELL{1, 1})) << "nothing before the first cell";
  lumrel::UserClickCell(grid, 4, 1);
  EXPECT_EQ(Cur(), (LUMREL_CELL{1, 1}));
  EXPECT_EQ(parent.log.back(), "move 3,1 refused");
  // From code the cell moves unasked.
  parent.log.clear();
  // Item row 4 lies past lastRow, yet the cell is taken because SetCurCell sends no query.
  EXPECT_TRUE(grid.SetCurCell(LUMREL_CELL{5, 2}));
  EXPECT_TRUE(parent.log.empty());
  EXPECT_FALSE(grid.SetCurCell(LUMREL_CELL{0, 1}));
}

TEST_F(Grid, ThePartsKeysComeFirstAndTheFocusLeavingTakesTheText) {
  parent.takeKeys = {VK_RETURN};
  lumrel::UserClickCell(grid, 1, 1);
  mfc::UserChars("7");
  mfc::UserKey(VK_RETURN);
  EXPECT_NE(grid.GetInPlaceWindow(), nullptr) << "the parent took Enter";
  EXPECT_EQ(Cur(), (LUMREL_CELL{1, 1}));
  // The click moves the focus to the other control, and the edit's OnKillFocus then hands over its
  // text.
  ASSERT_TRUE(mfc::UserClick(other.m_hWnd));
  EXPECT_FALSE(grid.GetAnyFocus());
  EXPECT_EQ(grid.GetInPlaceWindow(), nullptr);
  EXPECT_EQ(parent.texts[(std::pair{0, 1})], "7");
  // Coming back from another window is a focus notice.
  parent.log.clear();
  lumrel::UserClickCell(grid, 1, 1);
  // The focus comes from the other control, not from the grid's edit, so it is reported; the cell
  // is unchanged, so no move is logged.
  EXPECT_EQ(parent.log, std::vector<std::string>{"focus"});
  ::EnableWindow(grid.m_hWnd, FALSE);
  // A disabled grid turns the click away before any focus or cell change.
  EXPECT_FALSE(lumrel::UserClickCell(grid, 1, 1));
}

}  // namespace
