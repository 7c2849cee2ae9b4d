/*
 * An edit field that keeps its whole text in m_strFull and, while it lacks the focus, can show a
 * shortened path instead. Gaining the focus puts the whole text back for editing; losing it reads
 * the window into m_strFull, cuts it to m_nMaxLength bytes and shortens the display again. Callers
 * must therefore use GetText, as the window's own text may be the shortened one. A limit of 0 or
 * less means none.
 */
#include "Tavik/path_edit.h"

#include <vector>

#include "Tavik/cut_text.h"
#include "mfc/gdi.h"

IMPLEMENT_DYNAMIC(CPathEdit, CEdit)

BEGIN_MESSAGE_MAP(CPathEdit, CEdit)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_CONTROL_REFLECT(EN_SETFOCUS, OnSetFocusReflect)
  ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocusReflect)
END_MESSAGE_MAP()

CPathEdit::CPathEdit() = default;

// Without the handle test, a field with no window would count as focused whenever GetFocus returns
// null.
bool CPathEdit::HasFocus() const { return m_hWnd != nullptr && ::GetFocus() == m_hWnd; }

// Any length compacts: the working copy is as long as the text.
CString CPathEdit::CompactText() const {
  if (m_strFull.IsEmpty() || m_hWnd == nullptr) return CString();
  CClientDC client(CWnd::FromHandle(m_hWnd));
  CDC memory;
  if (!memory.CreateCompatibleDC(&client)) return CString();
  CFont* font = GetFont();
  CFont* old = font != nullptr ? memory.SelectObject(font) : nullptr;
  CRect rect;
  GetClientRect(&rect);
  // The two blanks are measured too, so a path is shortened slightly before it fills the width.
  CString padded = m_strFull + "  ";
  std::vector<char> buffer(padded.GetString(), padded.GetString() + padded.GetLength() + 1);
  PathCompactPathA(memory, buffer.data(), static_cast<UINT>(rect.Width() > 0 ? rect.Width() : 0));
  if (old != nullptr) memory.SelectObject(old);
  return CString(buffer.data());
}

void CPathEdit::ShowText() {
  if (m_hWnd == nullptr) return;
  SetWindowText(!HasFocus() && m_bCompact ? CompactText() : m_strFull);
}

void CPathEdit::SetText(const CString& text) {
  // Text over the limit is refused whole and the old text stays, unlike typed text, which is cut.
  if (m_nMaxLength > 0 && text.GetLength() > m_nMaxLength) return;
  m_strFull = text;
  ShowText();
}

CString CPathEdit::GetText() const {
  if (!HasFocus()) return m_strFull;
  CString text;
  GetWindowText(text);
  if (m_nMaxLength > 0 && text.GetLength() > m_nMaxLength) text = CutTextDbcs(text, m_nMaxLength);
  return text;
}

void CPathEdit::SetCompact(bool compact) {
  m_bCompact = compact;
  ShowText();
}

BOOL CPathEdit::PreCreateWindow(CREATESTRUCT& create) {
  create.style |= static_cast<LONG>(ES_AUTOHSCROLL);
  return CEdit::PreCreateWindow(create);
}

void CPathEdit::PreSubclassWindow() {
  if ((GetStyle() & ES_AUTOHSCROLL) == 0) ModifyStyle(0, ES_AUTOHSCROLL);
  CEdit::PreSubclassWindow();
  // Shows text that was set before there was a window, when ShowText could do nothing.
  ShowText();
}

int CPathEdit::OnCreate(LPCREATESTRUCT create) {
  if (CEdit::OnCreate(create) == -1) return -1;
  ShowText();
  return 0;
}

void CPathEdit::OnSize(UINT type, int cx, int cy) {
  CEdit::OnSize(type, cx, cy);
  if (!HasFocus() && m_bCompact) SetWindowText(CompactText());
}

void CPathEdit::OnSetFocusReflect() {
  SetWindowText(m_strFull);
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET);
}

void CPathEdit::OnKillFocusReflect() {
  // The window must be read before it is compacted below, or the shortened path would replace the
  // real one.
  GetWindowText(m_strFull);
  if (m_nMaxLength > 0 && m_strFull.GetLength() > m_nMaxLength) {
    m_strFull = CutTextDbcs(m_strFull, m_nMaxLength);
    SetWindowText(m_strFull);
  }
  if (m_bCompact) SetWindowText(CompactText());
}
