// The host's grid control: a table of cells whose texts its parent gives.
//
// Cells: a heading row (row 0, the column titles) over the data rows 1 to
// GetRowCount(), and a heading column (column 0, the row numbers from 1)
// beside the data columns 1 to GetColCount(). An item is the position of a
// data cell as the parent sees it: the data row counted from 0 and the
// column counted from 1 (CellToItem). One data cell is current; the control
// shows no screen, so every data row is "displayed".
//
// The control asks its parent (WM_NOTIFY, idFrom the control's id) for all
// it shows and does:
//  - LGN_GETDISPINFO: the text of a data cell (NM_LUMRELDISPINFO, the parent
//    fills `text`);
//  - LGN_SETDISPINFO: a text typed into a data cell (the parent takes it);
//  - LGN_QUERYMOVECELL: the current cell is to move to `item`; a nonzero
//    result refuses and the cell stays. Every move the user makes is asked
//    first; SetCurCell from code is not;
//  - LGN_KEYDOWN: a key pressed in the control or its in-place edit, before
//    the control acts on it; a nonzero result says the parent handled it
//    and the control does nothing more;
//  - NM_SETFOCUS: the focus reached the control from a window that is not
//    its own in-place edit.
//
// What the user does (keys reach the control while it, or its in-place
// edit, has the focus; lumrel::UserClickCell in Lumrel/testing.h clicks):
//  - a click on a data cell gives the control the focus, ends an in-place
//    edit taking its text, then moves the current cell there (asked);
//  - a character typed opens the in-place edit on the current cell with that
//    character; what follows is typed into the edit;
//  - Enter or Tab takes the edit's text (LGN_SETDISPINFO; an edit emptied
//    still gives its empty text) and moves to the next cell (right, then the
//    first column of the next row); with Shift, to the previous one; there
//    is no move past the first or last data cell;
//  - Up and Down take the edit's text and move a row up or down; Left and
//    Right move a column while no edit is open (in an edit they are the
//    edit's);
//  - Esc drops the edit's text and closes it;
//  - the focus leaving the control and its edit for another window takes the
//    edit's text.
// Insert and Delete reach the parent as every key does (its records
// operations act on the current row); the control itself does nothing with
// them.
#pragma once

#include <vector>

#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// A cell of the control: row 0 and column 0 are the headings.
struct PLATFORM_API LUMREL_CELL {
  int row = 0;
  int col = 0;
  bool operator==(const LUMREL_CELL&) const = default;
};

// A data cell's position as the parent sees it: data row from 0, column
// from 1.
struct PLATFORM_API LUMREL_ITEM {
  int row = -1;
  int col = 0;
  bool operator==(const LUMREL_ITEM&) const = default;
};

// Notification codes of the grid control.
inline constexpr UINT LGN_FIRST = 0u - 1300u;
inline constexpr UINT LGN_GETDISPINFO = LGN_FIRST - 1;
inline constexpr UINT LGN_SETDISPINFO = LGN_FIRST - 2;
inline constexpr UINT LGN_QUERYMOVECELL = LGN_FIRST - 3;
inline constexpr UINT LGN_KEYDOWN = LGN_FIRST - 4;

struct PLATFORM_API NM_LUMRELDISPINFO {
  NMHDR hdr;
  LUMREL_ITEM item;
  CString text;
};

struct PLATFORM_API NM_LUMRELMOVE {
  NMHDR hdr;
  LUMREL_ITEM from;  // the current cell's item
  LUMREL_ITEM item;  // where it is to go
};

// Shift was held with the key.
inline constexpr DWORD LUMREL_KEY_SHIFT = 0x1;

struct PLATFORM_API NM_LUMRELKEY {
  NMHDR hdr;
  WORD key = 0;
  DWORD flags = 0;  // LUMREL_KEY_SHIFT
};

// The window class of the control.
inline constexpr const char* LUMREL_GRIDCLASS = "LumrelGridCtrl";

class PLATFORM_API CLumrelGridCtrl : public CWnd {
  DECLARE_DYNAMIC(CLumrelGridCtrl)
 public:
  CLumrelGridCtrl();
  ~CLumrelGridCtrl() override;

  // A visible child window of `parent` with control id `id`.
  BOOL Create(const RECT& rect, CWnd* parent, UINT id);

  // The table's size; negative counts are 0. A change closes the in-place
  // edit (its text dropped) and puts the current cell on the first data cell
  // (none without data cells).
  void SetRowCount(int rows);
  void SetColCount(int cols);
  int GetRowCount() const { return m_nRows; }
  int GetColCount() const { return static_cast<int>(m_columns.size()); }
  // The heading and width (pixels) of data column `col` (1..GetColCount()).
  BOOL SetColumn(int col, const char* title, int width);
  CString GetColumnTitle(int col) const;
  int GetColumnWidth(int col) const;

  // The current cell; (0, 0) without data cells.
  LUMREL_CELL GetCurCell() const { return m_cur; }
  // Moves the current cell from code, not asked; FALSE for a cell that is no
  // data cell. An open in-place edit is closed, its text taken.
  BOOL SetCurCell(const LUMREL_CELL& cell);
  // The item of a data cell; FALSE (item untouched) for a heading or a cell
  // outside the table.
  BOOL CellToItem(const LUMREL_CELL& cell, LUMREL_ITEM* item) const;
  // The text a cell shows: a column title, a row number, or the parent's
  // text of a data cell (LGN_GETDISPINFO); empty outside the table.
  CString GetCellText(int row, int col) const;

  // The in-place edit (a CEdit) while one is open on the current cell, else
  // NULL.
  CWnd* GetInPlaceWindow();
  // Whether the control or its in-place edit has the focus.
  BOOL GetAnyFocus() const;

  // Keys pressed in the control or its in-place edit (see the top of this
  // file).
  BOOL PreTranslateMessage(MSG* msg) override;

  // The layer's part (the user's actions, Lumrel/testing.h).
  // A click on a cell.
  BOOL ClickCell(const LUMREL_CELL& cell);
  // Opens the in-place edit on the current cell with `text`; FALSE without a
  // data cell or a window.
  BOOL BeginEdit(const char* text);
  // Closes the in-place edit, taking its text when `take`.
  void EndEdit(bool take);

 protected:
  afx_msg void OnSetFocus(CWnd* old);
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

 private:
  class InPlaceEdit;
  struct Column {
    CString title;
    int width = 0;
  };
  LRESULT Notify(UINT code, NMHDR* header) const;
  // Moves to `cell` when the parent allows; TRUE when it moved.
  BOOL MoveTo(const LUMREL_CELL& cell);
  BOOL MoveBy(int rows, int cols);
  BOOL MoveNext(bool backwards);
  bool IsDataCell(const LUMREL_CELL& cell) const;
  void ResetCurrent();

  int m_nRows = 0;
  std::vector<Column> m_columns;
  LUMREL_CELL m_cur;
  InPlaceEdit* m_pEdit = nullptr;  // owned; its window lives while editing
  bool m_bEnding = false;
};
