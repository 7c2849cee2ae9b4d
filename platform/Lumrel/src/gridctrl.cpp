/*
 * Keeps the grid's size, column titles and current cell but none of the data texts: a text is
 * asked of the parent by WM_NOTIFY when needed, and an edited one is sent back the same way. A
 * typed character opens a single child edit; Enter, Tab, Up, Down, a click or lost focus closes it
 * through EndEdit, which reports the text before the current cell changes. Cells count from 1,
 * with row 0 and column 0 as headings, while the items sent to the parent count rows from 0. User
 * moves go through MoveTo, which the parent can refuse; SetCurCell does not ask.
 */
#include "Lumrel/gridctrl.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Lumrel/testing.h"
#include "mfc/testing.h"

IMPLEMENT_DYNAMIC(CLumrelGridCtrl, CWnd)

// The in-place edit: the focus leaving it for a window other than its grid
// takes its text.
class CLumrelGridCtrl::InPlaceEdit : public CEdit {
 public:
  explicit InPlaceEdit(CLumrelGridCtrl& grid) : m_grid(grid) {}

 protected:
  afx_msg void OnKillFocus(CWnd* next) {
    // A null next window also takes the text. Focus going to the grid itself leaves the edit open.
    if (next == nullptr || next->m_hWnd != m_grid.m_hWnd) m_grid.EndEdit(true);
  }
  DECLARE_MESSAGE_MAP()

 private:
  CLumrelGridCtrl& m_grid;
};

BEGIN_MESSAGE_MAP(CLumrelGridCtrl::InPlaceEdit, CEdit)
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CLumrelGridCtrl, CWnd)
  ON_WM_SETFOCUS()
  ON_WM_CHAR()
END_MESSAGE_MAP()

namespace {
constexpr UINT kEditId = 1;
}  // namespace

CLumrelGridCtrl::CLumrelGridCtrl() : m_pEdit(new InPlaceEdit(*this)) {}

CLumrelGridCtrl::~CLumrelGridCtrl() {
  // The edit holds a reference to the grid, so it is deleted before the CWnd base is torn down.
  delete m_pEdit;
  m_pEdit = nullptr;
}

BOOL CLumrelGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, LUMREL_GRIDCLASS, "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

void CLumrelGridCtrl::ResetCurrent() {
  // {0,0} stands for no current cell: IsDataCell rejects it, so editing and key handling stop
  // there.
  m_cur = m_nRows > 0 && !m_columns.empty() ? LUMREL_CELL{1, 1} : LUMREL_CELL{0, 0};
}

void CLumrelGridCtrl::SetRowCount(int rows) {
  // An open edit is dropped unsent, since its cell may not exist at the new size.
  EndEdit(false);
  m_nRows = std::max(rows, 0);
  ResetCurrent();
}

void CLumrelGridCtrl::SetColCount(int cols) {
  EndEdit(false);
  try {
    // Every column is replaced, even when the count is unchanged, so SetColumn has to come after
    // this call. If memory runs out the grid is left with no columns.
    m_columns.assign(static_cast<std::size_t>(std::max(cols, 0)), Column());
  } catch (...) {
    m_columns.clear();
  }
  ResetCurrent();
}

BOOL CLumrelGridCtrl::SetColumn(int col, const char* title, int width) {
  if (col < 1 || col > GetColCount()) return FALSE;
  Column& c = m_columns[static_cast<std::size_t>(col - 1)];
  c.title = title != nullptr ? title : "";
  c.width = width;
  return TRUE;
}

CString CLumrelGridCtrl::GetColumnTitle(int col) const {
  return col >= 1 && col <= GetColCount() ? m_columns[static_cast<std::size_t>(col - 1)].title : CString();
}

int CLumrelGridCtrl::GetColumnWidth(int col) const {
  return col >= 1 && col <= GetColCount() ? m_columns[static_cast<std::size_t>(col - 1)].width : 0;
}

bool CLumrelGridCtrl::IsDataCell(const LUMREL_CELL& cell) const {
  return cell.row >= 1 && cell.row <= m_nRows && cell.col >= 1 && cell.col <= GetColCount();
}

BOOL CLumrelGridCtrl::CellToItem(const LUMREL_CELL& cell, LUMREL_ITEM* item) const {
  if (item == nullptr || !IsDataCell(cell)) return FALSE;
  // Only the row shifts: cell {5,2} becomes item {4,2}.
  item->row = cell.row - 1;
  item->col = cell.col;
  return TRUE;
}

LRESULT CLumrelGridCtrl::Notify(UINT code, NMHDR* header) const {
  // Without a parent the answer is 0, which MoveTo reads as allowed and PreTranslateMessage as not
  // handled.
  HWND parent = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
  if (parent == nullptr) return 0;
  header->hwndFrom = m_hWnd;
  header->idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
  header->code = code;
  // The send is synchronous, so callers can pass a structure on their stack and read the parent's
  // answer from it on return.
  return ::SendMessageA(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

CString CLumrelGridCtrl::GetCellText(int row, int col) const {
  if (row < 0 || row > m_nRows || col < 0 || col > GetColCount()) return CString();
  // Testing the row first makes the corner (0,0) an empty title, not the number 0.
  if (row == 0) return GetColumnTitle(col);
  if (col == 0) return CString(std::to_string(row).c_str());
  NM_LUMRELDISPINFO info{};
  CellToItem(LUMREL_CELL{row, col}, &info.item);
  Notify(LGN_GETDISPINFO, &info.hdr);
  return info.text;
}

BOOL CLumrelGridCtrl::SetCurCell(const LUMREL_CELL& cell) {
  if (!IsDataCell(cell)) return FALSE;
  // EndEdit files the text under m_cur, so it must run before m_cur changes.
  EndEdit(true);
  m_cur = cell;
  return TRUE;
}

BOOL CLumrelGridCtrl::MoveTo(const LUMREL_CELL& cell) {
  if (!IsDataCell(cell)) return FALSE;
  // Staying on the same cell succeeds without asking the parent.
  if (cell == m_cur) return TRUE;
  NM_LUMRELMOVE move{};
  CellToItem(m_cur, &move.from);
  CellToItem(cell, &move.item);
  if (Notify(LGN_QUERYMOVECELL, &move.hdr) != 0) return FALSE;
  m_cur = cell;
  return TRUE;
}

BOOL CLumrelGridCtrl::MoveBy(int rows, int cols) { return MoveTo(LUMREL_CELL{m_cur.row + rows, m_cur.col + cols}); }

BOOL CLumrelGridCtrl::MoveNext(bool backwards) {
  LUMREL_CELL next = m_cur;
  if (!backwards) {
    // With two columns {1,2} goes to {2,1}, and backwards {2,1} goes to {1,2}. Backwards from
    // {1,1} gives {0,2}, which MoveTo rejects before the parent is asked.
    if (next.col < GetColCount()) {
      ++next.col;
    } else {
      ++next.row;
      next.col = 1;
    }
  } else if (next.col > 1) {
    --next.col;
  } else {
    --next.row;
    next.col = GetColCount();
  }
  return MoveTo(next);
}

CWnd* CLumrelGridCtrl::GetInPlaceWindow() {
  // The edit object outlives its window and is used again for the next edit, so the pointer alone
  // does not mean that an edit is open.
  return m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr && ::IsWindow(m_pEdit->m_hWnd) ? m_pEdit : nullptr;
}

BOOL CLumrelGridCtrl::GetAnyFocus() const {
  HWND focus = ::GetFocus();
  if (focus == nullptr || m_hWnd == nullptr) return FALSE;
  return focus == m_hWnd || (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr && focus == m_pEdit->m_hWnd);
}

BOOL CLumrelGridCtrl::BeginEdit(const char* text) {
  if (m_hWnd == nullptr || !IsDataCell(m_cur)) return FALSE;
  if (CWnd* edit = GetInPlaceWindow()) {
    edit->SetWindowText(text);
  } else {
    RECT rect{0, 0, 100, 20};
    if (!m_pEdit->CreateEx(0, WC_EDIT, text, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, this, kEditId)) {
      return FALSE;
    }
  }
  m_pEdit->SetFocus();
  // A start of -1 clears any selection, so the next character typed replaces nothing.
  m_pEdit->SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);
  return TRUE;
}

void CLumrelGridCtrl::EndEdit(bool take) {
  CWnd* edit = GetInPlaceWindow();
  // Moving the focus or destroying the edit can re-enter here through OnKillFocus; the flag keeps
  // the text from being sent twice.
  if (edit == nullptr || m_bEnding) return;
  m_bEnding = true;
  CString text;
  edit->GetWindowText(text);
  // With the focus back on the grid first, the next key still reaches it after the edit is gone.
  if (::GetFocus() == edit->m_hWnd && m_hWnd != nullptr) ::SetFocus(m_hWnd);
  edit->DestroyWindow();
  if (take) {
    NM_LUMRELDISPINFO info{};
    CellToItem(m_cur, &info.item);
    info.text = text;
    Notify(LGN_SETDISPINFO, &info.hdr);
  }
  m_bEnding = false;
}

BOOL CLumrelGridCtrl::ClickCell(const LUMREL_CELL& cell) {
  if (m_hWnd == nullptr) return FALSE;
  EndEdit(true);
  if (::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
  // The notifications sent above run parent code, which may have destroyed the window.
  if (m_hWnd != nullptr) MoveTo(cell);
  return TRUE;
}

BOOL CLumrelGridCtrl::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr || msg->message != WM_KEYDOWN || m_hWnd == nullptr) return FALSE;
  CWnd* edit = GetInPlaceWindow();
  if (msg->hwnd != m_hWnd && (edit == nullptr || msg->hwnd != edit->m_hWnd)) return FALSE;
  if (!IsDataCell(m_cur)) return FALSE;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  NM_LUMRELKEY key{};
  key.key = static_cast<WORD>(msg->wParam);
  key.flags = shift ? LUMREL_KEY_SHIFT : 0;
  // The parent sees the key before the edit is closed; a nonzero answer swallows the key and
  // leaves the edit open.
  if (Notify(LGN_KEYDOWN, &key.hdr) != 0) return TRUE;
  switch (msg->wParam) {
    case VK_RETURN:
    case VK_TAB:
      EndEdit(true);
      MoveNext(shift);
      return TRUE;
    case VK_UP:
    case VK_DOWN:
      EndEdit(true);
      MoveBy(msg->wParam == VK_UP ? -1 : 1, 0);
      return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
      // While editing, Left and Right belong to the edit's caret.
      if (GetInPlaceWindow() != nullptr) return FALSE;
      MoveBy(0, msg->wParam == VK_LEFT ? -1 : 1);
      return TRUE;
    case VK_ESCAPE:
      if (GetInPlaceWindow() == nullptr) return FALSE;
      EndEdit(false);
      return TRUE;
    default: return FALSE;
  }
}

void CLumrelGridCtrl::OnSetFocus(CWnd* old) {
  // Focus returning from the grid's own edit is not reported to the parent.
  if (old != nullptr && m_pEdit != nullptr && old == m_pEdit) return;
  NMHDR header{};
  Notify(static_cast<UINT>(NM_SETFOCUS), &header);
}

void CLumrelGridCtrl::OnChar(UINT ch, UINT, UINT) {
  // Control characters, such as those of Enter, Tab and Backspace, open no edit.
  if (GetInPlaceWindow() != nullptr || (ch < 0x20 || ch == 0x7F)) return;
  std::string text;
  // A double-byte character arrives with its lead byte high: 0x82A0 becomes the bytes 0x82, 0xA0.
  if (ch > 0xFF) {
    text = {static_cast<char>(ch >> 8), static_cast<char>(ch & 0xFF)};
  } else {
    text = std::string(1, static_cast<char>(ch));
  }
  BeginEdit(text.c_str());
}

namespace lumrel {

bool UserClickCell(CLumrelGridCtrl& grid, int row, int col) {
  if (grid.m_hWnd == nullptr || !::IsWindowEnabled(grid.m_hWnd) || !::IsWindowVisible(grid.m_hWnd)) return false;
  grid.ClickCell(LUMREL_CELL{row, col});
  mfc::PumpMessages();
  return true;
}

}  // namespace lumrel
