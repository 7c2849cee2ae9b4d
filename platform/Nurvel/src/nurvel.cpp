/*
 * Puts one grid child inside the sheet's window and turns that grid's notifications into calls of
 * the virtual record view. Both window hooks go through MakeGrid, so the grid exists as soon as
 * the sheet has a window, however it got one. Text requests pass their display row through
 * RowToRec, while a move hands its row over unchanged and a key works from the current cell.
 * LoadTemplate, InitRepGrid and AdjustWindowSize need the grid's window and return FALSE before it
 * exists.
 */
#include "Nurvel/nurvel.h"

#include <vector>

IMPLEMENT_DYNAMIC(CNurvel, CWnd)

BEGIN_MESSAGE_MAP(CNurvel, CWnd)
  ON_WM_CREATE()
  ON_WM_SETFOCUS()
  ON_NOTIFY(LGN_GETDISPINFO, NURVEL_GRID_ID, OnGetDispInfo)
  ON_NOTIFY(LGN_SETDISPINFO, NURVEL_GRID_ID, OnSetDispInfo)
  ON_NOTIFY(LGN_QUERYMOVECELL, NURVEL_GRID_ID, OnQueryMoveCell)
  ON_NOTIFY(LGN_KEYDOWN, NURVEL_GRID_ID, OnKeyDownInGrid)
END_MESSAGE_MAP()

CNurvel::CNurvel() = default;
CNurvel::~CNurvel() = default;

BOOL CNurvel::Create(const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, "Nurvel", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id);
}

void CNurvel::MakeGrid() {
  // Both PreSubclassWindow and OnCreate end here, so the second call must find the grid present
  // and leave it alone.
  if (m_hWnd == nullptr || m_grid.m_hWnd != nullptr) return;
  RECT rect{};
  GetClientRect(&rect);
  m_grid.Create(rect, this, NURVEL_GRID_ID);
}

void CNurvel::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  MakeGrid();
}

int CNurvel::OnCreate(LPCREATESTRUCT) {
  MakeGrid();
  return 0;
}

void CNurvel::OnSetFocus(CWnd*) {
  if (m_grid.m_hWnd != nullptr) m_grid.SetFocus();
}

BOOL CNurvel::LoadTemplate(const char* name) {
  if (m_grid.m_hWnd == nullptr) return FALSE;
  std::vector<NurvelColumn> columns;
  bool read = NurvelReadTemplate(NurvelTemplatePath(name).c_str(), &columns);
  // Read before the columns change and set again after them, so the sheet ends with the row count
  // it had, even when the read fails.
  int rows = m_grid.GetRowCount();
  // A failed read leaves `columns` empty, so this also drops the columns of the template loaded
  // before.
  m_grid.SetColCount(static_cast<int>(columns.size()));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    m_grid.SetColumn(static_cast<int>(i) + 1, columns[i].title, columns[i].width);
  }
  m_grid.SetRowCount(rows);
  return read ? TRUE : FALSE;
}

BOOL CNurvel::InitRepGrid(int rows) {
  if (m_grid.m_hWnd == nullptr) return FALSE;
  m_grid.SetRowCount(rows);
  return TRUE;
}

BOOL CNurvel::AdjustWindowSize(int flags) {
  if (m_grid.m_hWnd == nullptr) return FALSE;
  RECT rect{};
  GetWindowRect(&rect);
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  if ((flags & 0x1) != 0) {
    // Columns of 96 and 80 pixels give 40 + 96 + 80 = 216.
    width = NURVEL_HEADING_WIDTH;
    for (int c = 1; c <= m_grid.GetColCount(); ++c) width += m_grid.GetColumnWidth(c);
  }
  // The added 1 is the heading row: 3 rows give 20 * 4 = 80.
  if ((flags & 0x2) != 0) height = NURVEL_ROW_HEIGHT * (m_grid.GetRowCount() + 1);
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  m_grid.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  return TRUE;
}

void DDX_Nurvel(CDataExchange* dx, int id, CNurvel& sheet) { DDX_Control(dx, id, sheet); }

int CNurvel::RowToRec(int row) const { return row >= 0 && row < m_grid.GetRowCount() ? row : -1; }

CString CNurvel::GetRecText(int, int*) { return CString(); }
void CNurvel::SetRecText(int, int*, const char*) {}
int CNurvel::InsertRec(int) { return 0; }
int CNurvel::RemoveRecs(int*, int*) { return 0; }
int CNurvel::OnGridQueryMoveCell(NURVEL_DISPINFO*, LUMREL_ITEM*) { return 0; }

int CNurvel::OnGridKeyDown(NURVEL_KEYINFO* key) {
  if (key == nullptr) return 0;
  LUMREL_ITEM item;
  if (!m_grid.CellToItem(m_grid.GetCurCell(), &item)) return 0;
  int rec = RowToRec(item.row);
  if (key->key == VK_INSERT) {
    InsertRec(rec);
    // The key counts as handled whatever InsertRec returned.
    return 1;
  }
  // With an edit open this falls through to 0, which leaves Delete to the edit.
  if (key->key == VK_DELETE && m_grid.GetInPlaceWindow() == nullptr) {
    int first = rec;
    int last = rec;
    RemoveRecs(&first, &last);
    return 1;
  }
  return 0;
}

void CNurvel::OnGetDispInfo(NMHDR* header, LRESULT* result) {
  auto* info = reinterpret_cast<NM_LUMRELDISPINFO*>(header);
  // A copy, so an override writing through the pointer does not change the notification.
  int col = info->item.col;
  info->text = GetRecText(RowToRec(info->item.row), &col);
  *result = 0;
}

void CNurvel::OnSetDispInfo(NMHDR* header, LRESULT* result) {
  auto* info = reinterpret_cast<NM_LUMRELDISPINFO*>(header);
  int col = info->item.col;
  SetRecText(RowToRec(info->item.row), &col, info->text);
  *result = 0;
}

void CNurvel::OnQueryMoveCell(NMHDR* header, LRESULT* result) {
  auto* move = reinterpret_cast<NM_LUMRELMOVE*>(header);
  NURVEL_DISPINFO disp;
  disp.row = move->item.row;
  LUMREL_ITEM cell = move->item;
  *result = OnGridQueryMoveCell(&disp, &cell);
}

void CNurvel::OnKeyDownInGrid(NMHDR* header, LRESULT* result) {
  auto* key = reinterpret_cast<NM_LUMRELKEY*>(header);
  NURVEL_KEYINFO info;
  info.key = key->key;
  info.flags = key->flags;
  *result = OnGridKeyDown(&info);
}
