// The host's sheet control: a window holding one grid control
// (CLumrelGridCtrl, child id NURVEL_GRID_ID) whose columns come from a grid
// template (Nurvel/template.h) and whose cells show the records a subclass
// keeps. The sheet answers the grid's questions (Lumrel/gridctrl.h) through
// its virtual record view:
//  - a data cell shows GetRecText(RowToRec(row), &column);
//  - a text typed into a cell goes to SetRecText(RowToRec(row), &column,
//    text);
//  - a move of the current cell is allowed unless OnGridQueryMoveCell
//    refuses it;
//  - a key pressed in the grid goes to OnGridKeyDown first; the base takes
//    Insert (InsertRec before the current row's record) and, while no
//    in-place edit is open, Delete (RemoveRecs of the current row's record),
//    and leaves every other key to the grid.
// The base's record view holds no records. Items are the grid's: display
// rows from 0, columns from 1 (template column numbers).
//
// A dialog binds a sheet control to a template control of any class
// (DDX_Control or SubclassDlgItem); the sheet then makes its grid control
// inside it. The focus given to the sheet's window goes on to the grid
// control.
#pragma once

#include "Lumrel/gridctrl.h"
#include "Nurvel/template.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr UINT NURVEL_GRID_ID = 100;
// The sizes AdjustWindowSize fits a sheet by, in pixels.
inline constexpr int NURVEL_HEADING_WIDTH = 40;
inline constexpr int NURVEL_ROW_HEIGHT = 20;

// The display row a move goes to (OnGridQueryMoveCell).
struct PLATFORM_API NURVEL_DISPINFO {
  int row = -1;
};

// A key pressed in the grid (OnGridKeyDown).
struct PLATFORM_API NURVEL_KEYINFO {
  WORD key = 0;
  DWORD flags = 0;  // LUMREL_KEY_SHIFT
};

class PLATFORM_API CNurvel : public CWnd {
  DECLARE_DYNAMIC(CNurvel)
 public:
  CNurvel();
  ~CNurvel() override;

  // A visible child window of `parent` with control id `id`, its grid inside.
  BOOL Create(const RECT& rect, CWnd* parent, UINT id);

  // The columns of the template `name` (Nurvel/template.h); FALSE, and the
  // grid without columns, when it is not a template or the sheet has no grid.
  BOOL LoadTemplate(const char* name);
  // `rows` display rows (negative: 0); FALSE without a grid.
  BOOL InitRepGrid(int rows);
  // Fits the sheet's window and its grid to the grid: with bit 0x1 the
  // width to the heading column (NURVEL_HEADING_WIDTH) and the data
  // columns' widths, with bit 0x2 the height to the heading row and the
  // rows (NURVEL_ROW_HEIGHT each). FALSE without a grid.
  BOOL AdjustWindowSize(int flags);
  // The record display row `row` shows: the row itself for a row of the
  // grid (every row is displayed), -1 for any other.
  int RowToRec(int row) const;

  // The grid control; its window exists once the sheet has one.
  CLumrelGridCtrl* GetGridCtrl() { return &m_grid; }
  const CLumrelGridCtrl* GetGridCtrl() const { return &m_grid; }

  // The record view (see the top of this file). The base shows empty texts,
  // takes no text, inserts and removes nothing (0) and allows every move (0).
  virtual CString GetRecText(int rec, int* col);
  virtual void SetRecText(int rec, int* col, const char* text);
  // 1 when a record was inserted before `rec`, 0 otherwise.
  virtual int InsertRec(int rec);
  // 1 when records *first..*last were removed, 0 otherwise.
  virtual int RemoveRecs(int* first, int* last);
  // Nonzero refuses the move.
  virtual int OnGridQueryMoveCell(NURVEL_DISPINFO* disp, LUMREL_ITEM* cell);
  // Nonzero: the key was handled and the grid does nothing more.
  virtual int OnGridKeyDown(NURVEL_KEYINFO* key);

 protected:
  void PreSubclassWindow() override;
  afx_msg int OnCreate(LPCREATESTRUCT create);
  afx_msg void OnSetFocus(CWnd* old);
  afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
  afx_msg void OnSetDispInfo(NMHDR* header, LRESULT* result);
  afx_msg void OnQueryMoveCell(NMHDR* header, LRESULT* result);
  afx_msg void OnKeyDownInGrid(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void MakeGrid();

  CLumrelGridCtrl m_grid;
};

// Binds the dialog's control `id` to `sheet` (as DDX_Control), which then
// makes its grid inside it.
PLATFORM_API void DDX_Nurvel(CDataExchange* dx, int id, CNurvel& sheet);
