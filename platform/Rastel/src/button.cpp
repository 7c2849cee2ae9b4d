/*
 * Keeps a list of items with at most one selected and mirrors the selected name in the window
 * text. Selection from code goes straight to _SetSelIndex, while a click shows a popup menu and
 * passes the pick through the virtual SelectIndex. Only the click path notifies the parent, and
 * only after the index has really changed. Lookups go through ItemAt, where an index of -1 names
 * no item.
 */
#include "Rastel/button.h"

#include "Rastel/testing.h"
#include "mfc/menu.h"
#include "mfc/testing.h"

IMPLEMENT_DYNAMIC(CDAButton, CButton)
IMPLEMENT_DYNAMIC(CDAPenPatButton, CDAButton)

BEGIN_MESSAGE_MAP(CDAButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CDAButton::CDAButton() = default;
CDAButton::~CDAButton() = default;

const CDAButton::Item* CDAButton::ItemAt(int index) const {
  if (index < 0 || index >= GetItemCount()) return nullptr;
  return &m_items[static_cast<std::size_t>(index)];
}

int CDAButton::_SetSelIndex(int index) {
  // -1 is refused as well, so a selection can be removed only by clearing the items.
  if (ItemAt(index) == nullptr) return 0;
  m_nSel = index;
  ShowSelection();
  return 1;
}

int CDAButton::GetSelDataNo() const {
  const Item* item = ItemAt(m_nSel);
  return item != nullptr ? item->dataNo : -1;
}

int CDAButton::SetSelDataNo(int dataNo) {
  for (int i = 0; i < GetItemCount(); ++i) {
    if (m_items[static_cast<std::size_t>(i)].dataNo == dataNo) return _SetSelIndex(i);
  }
  return 0;
}

int CDAButton::GetIndexNo(int index) const {
  const Item* item = ItemAt(index);
  return item != nullptr ? item->dataNo : -1;
}

CString CDAButton::GetItemName(int index) const {
  const Item* item = ItemAt(index);
  return item != nullptr ? item->name : CString();
}

UINT CDAButton::GetItemBitmap(int index) const {
  const Item* item = ItemAt(index);
  return item != nullptr ? item->bitmap : 0;
}

int CDAButton::SelectIndex(int index) { return _SetSelIndex(index); }

void CDAButton::ClearItems() {
  m_items.clear();
  // Reset before ShowSelection, which looks up the name by this index and so empties the window
  // text.
  m_nSel = -1;
  ShowSelection();
}

void CDAButton::AppendItem(const Item& item) {
  try {
    m_items.push_back(item);
  } catch (...) {
  }
}

void CDAButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  // Items may be added and selected before there is a window; the text skipped then is set here.
  ShowSelection();
}

void CDAButton::ShowSelection() {
  if (m_hWnd != nullptr) SetWindowText(GetItemName(m_nSel));
}

void CDAButton::OnClicked() {
  CMenu palette;
  if (!palette.CreatePopupMenu()) return;
  for (int i = 0; i < GetItemCount(); ++i) {
    palette.AppendMenu(MF_STRING | (i == m_nSel ? MF_CHECKED : MF_UNCHECKED), rastel::PaletteId(i),
                       m_items[static_cast<std::size_t>(i)].name);
  }
  RECT rect{};
  GetWindowRect(&rect);
  UINT choice = static_cast<UINT>(
      palette.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, rect.left, rect.bottom, this));
  if (choice == 0 || choice > static_cast<UINT>(GetItemCount())) return;
  // SelectIndex can be overridden and may refuse the pick, so the index is compared afterwards.
  // Picking the item already selected therefore sends nothing.
  int before = m_nSel;
  SelectIndex(static_cast<int>(choice) - 1);
  HWND parent = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
  if (m_nSel != before && parent != nullptr) {
    ::SendMessageA(parent, WM_COMMAND, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID()), DABN_SELCHANGE)),
                   reinterpret_cast<LPARAM>(m_hWnd));
  }
}

void CDAPenPatButton::ClearPenPatInfo() { ClearItems(); }

// The pattern goes into value, where GetPenPat finds it; the caller's own value is kept in extra.
int CDAPenPatButton::AppendPenPatInfo(int dataNo, int pattern, DWORD value, const CString& name) {
  Item item;
  item.dataNo = dataNo;
  item.value = pattern;
  item.extra = value;
  item.name = name;
  AppendItem(item);
  return GetItemCount() - 1;
}

int CDAPenPatButton::GetPenPat(int index) const {
  const Item* item = ItemAt(index);
  return item != nullptr ? item->value : -1;
}

namespace rastel {

// The shift keeps item 0 apart from the menu's result 0 for no choice: item 0 has id 1, and
// OnClicked subtracts the 1 again.
UINT PaletteId(int index) { return static_cast<UINT>(index + 1); }
void ScriptPick(int index) { mfc::ScriptMenuChoice(PaletteId(index)); }

}  // namespace rastel
