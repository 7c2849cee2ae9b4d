/*
 * Backs a sheet control with a vector of distance and height rows, read and written by record
 * number. Column 1 is the distance and any other column the height. Writing past the last record
 * appends a row, and the move check passes that new position on only in the distance column. Enter
 * or Tab in an empty last cell leads out to the neighbouring dialog control.
 */
#include "crosssection/grid.h"

#include <new>

#include "Wendor/number.h"
#include "crosssection/ids.h"

IMPLEMENT_DYNAMIC(CCrossSectionGrid, CNurvel)

BEGIN_MESSAGE_MAP(CCrossSectionGrid, CNurvel)
  ON_NOTIFY(NM_SETFOCUS, NURVEL_GRID_ID, OnGridSetFocus)
END_MESSAGE_MAP()

CCrossSectionGrid::CCrossSectionGrid() = default;
CCrossSectionGrid::~CCrossSectionGrid() = default;

CString CCrossSectionGrid::GetRecText(int rec, int* col) {
  if (rec < 0 || rec >= GetRecCount() || col == nullptr) return CString();
  const CrossSectionRow& row = m_rows[static_cast<std::size_t>(rec)];
  CString text;
  text.Format("%16.3f", *col == 1 ? row.distance : row.height);
  return text;
}

void CCrossSectionGrid::SetRecText(int rec, int* col, const char* text) {
  if (rec < 0 || col == nullptr) return;
  double value = _AtoD(text);
  if (rec < GetRecCount()) {
    CrossSectionRow& row = m_rows[static_cast<std::size_t>(rec)];
    (*col == 1 ? row.distance : row.height) = value;
    return;
  }
  // A record at or past the count appends one row; the field not given keeps its default.
  CrossSectionRow row;
  (*col == 1 ? row.distance : row.height) = value;
  try {
    m_rows.push_back(row);
  } catch (const std::bad_alloc&) {
  }
}

int CCrossSectionGrid::InsertRec(int rec) {
  // Inserting goes before an existing row, so an index equal to the count is refused.
  if (rec < 0 || rec >= GetRecCount()) return 0;
  try {
    m_rows.insert(m_rows.begin() + rec, CrossSectionRow());
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int CCrossSectionGrid::RemoveRecs(int* first, int* last) {
  if (first == nullptr || last == nullptr) return 0;
  int count = GetRecCount();
  if (*first < 0 || *first >= count || *last >= count || *last < *first) return 0;
  // Both ends are inclusive, hence the + 1: 1 to 2 removes two rows.
  m_rows.erase(m_rows.begin() + *first, m_rows.begin() + *last + 1);
  return 1;
}

int CCrossSectionGrid::OnGridQueryMoveCell(NURVEL_DISPINFO* disp, LUMREL_ITEM* cell) {
  if (disp == nullptr || cell == nullptr) return 1;
  int rec = RowToRec(disp->row);
  int count = GetRecCount();
  if ((rec >= 0 && rec < count) || (rec == count && cell->col == 1)) {
    return CNurvel::OnGridQueryMoveCell(disp, cell);
  }
  return 1;
}

int CCrossSectionGrid::OnGridKeyDown(NURVEL_KEYINFO* key) {
  if (key == nullptr || (key->key != VK_RETURN && key->key != VK_TAB)) return CNurvel::OnGridKeyDown(key);
  CLumrelGridCtrl* grid = GetGridCtrl();
  LUMREL_ITEM item;
  if (!grid->CellToItem(grid->GetCurCell(), &item) || item.col != grid->GetColCount()) {
    return CNurvel::OnGridKeyDown(key);
  }
  CWnd* edit = grid->GetInPlaceWindow();
  // While the cell's edit holds text the base handles the key, so typed input is not skipped.
  if (edit != nullptr && edit->IsKindOf(RUNTIME_CLASS(CEdit)) && edit->GetWindowTextLength() > 0) {
    return CNurvel::OnGridKeyDown(key);
  }
  // WM_NEXTDLGCTL is posted, so the focus moves after this handler returns; Shift asks for the
  // previous control.
  HWND dialog = ::GetParent(m_hWnd);
  ::PostMessageA(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
  return 1;
}

void CCrossSectionGrid::OnGridSetFocus(NMHDR*, LRESULT* result) {
  CWnd* target = GetOwner();
  if (target == nullptr) target = GetParent();
  *result = target != nullptr ? target->SendMessage(crosssection::kGridFocusMessage, 0, 0) : 0;
}
