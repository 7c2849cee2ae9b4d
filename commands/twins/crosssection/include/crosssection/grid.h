// The distance and height grid of both cross-section pages: a sheet control
// (CNurvel) over a list of rows of its own (engine.h's CrossSectionRow),
// shown in the grid template's columns: column 1 the distance, every other
// column the height.
//
//  - A cell of a row shows "%16.3f" of its field (16 characters, right
//    aligned, three decimals); a display row at or past the rows shows "".
//  - A text typed into a cell is read with _AtoD (a text that is no number
//    gives 0.0) into the row's field; typed into the row just past the last
//    one it appends a row holding it, 0.0 in the other field. Rows stay as
//    typed and in grid order: nothing checks their range or order.
//  - The current cell may go to any cell of a row, and to the distance cell
//    of the row just past the last; every other move is refused, so a new
//    row always begins with its distance.
//  - Insert puts a row (0.0, 0.0) before the current row (not past the
//    rows); Delete removes the current row (ranges that reach past the rows
//    remove nothing).
//  - Enter or Tab in the last column while the in-place edit is absent or
//    empty leaves the grid: WM_NEXTDLGCTL is posted to the dialog (wParam 1
//    with Shift held, for the previous control). Other keys are the sheet's.
//  - When the grid control takes the focus the grid sends kGridFocusMessage
//    (ids.h) to its owner, or without one its parent, and gives its result.
// The rows start empty; a failed allocation changes nothing.
#pragma once

#include <vector>

#include "Nurvel/nurvel.h"
#include "crosssection/engine.h"

class CCrossSectionGrid : public CNurvel {
  DECLARE_DYNAMIC(CCrossSectionGrid)
 public:
  CCrossSectionGrid();
  ~CCrossSectionGrid() override;

  const std::vector<CrossSectionRow>& Rows() const { return m_rows; }
  int GetRecCount() const { return static_cast<int>(m_rows.size()); }

  CString GetRecText(int rec, int* col) override;
  void SetRecText(int rec, int* col, const char* text) override;
  int InsertRec(int rec) override;
  int RemoveRecs(int* first, int* last) override;
  int OnGridQueryMoveCell(NURVEL_DISPINFO* disp, LUMREL_ITEM* cell) override;
  int OnGridKeyDown(NURVEL_KEYINFO* key) override;

 protected:
  afx_msg void OnGridSetFocus(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<CrossSectionRow> m_rows;
};
