/*
 * Fills a combo box from the point-kind table and translates between list positions and kind
 * values through the item data. SetUp has to run once the window exists, because the lookups by
 * kind search the list itself, while IsOffered asks the table and needs no window.
 */
#include "Irvel/pntkind_combo.h"

#include "Umbrel/point_kind.h"

IMPLEMENT_DYNAMIC(CPntKindComboBox, CComboBox)

CPntKindComboBox::CPntKindComboBox() = default;
CPntKindComboBox::~CPntKindComboBox() = default;

int CPntKindComboBox::SetUp() {
  if (m_hWnd == nullptr) return 0;
  ResetContent();
  int listed = 0;
  for (int i = 0; i < UmbrelPointKindCount(); ++i) {
    const UmbrelPointKind* kind = UmbrelPointKindAt(i);
    int item = AddString(kind->name);
    // A negative result is CB_ERR or CB_ERRSPACE: that kind has no row to carry item data and is
    // not counted.
    if (item < 0) continue;
    SetItemData(item, static_cast<DWORD_PTR>(kind->kind));
    ++listed;
  }
  return listed;
}

BOOL CPntKindComboBox::CheckData(int kind) const {
  if (m_hWnd == nullptr) return FALSE;
  for (int i = 0; i < GetCount(); ++i) {
    if (static_cast<int>(GetItemData(i)) == kind) return TRUE;
  }
  return FALSE;
}

int CPntKindComboBox::SetData(int kind) {
  if (m_hWnd == nullptr) return 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (static_cast<int>(GetItemData(i)) == kind) return SetCurSel(i) != CB_ERR ? 1 : 0;
  }
  return 0;
}

int CPntKindComboBox::GetData() const {
  int selected = m_hWnd != nullptr ? GetCurSel() : CB_ERR;
  return selected >= 0 ? static_cast<int>(GetItemData(selected)) : -1;
}

BOOL CPntKindComboBox::IsOffered(int kind) { return FindUmbrelPointKind(kind) != nullptr ? TRUE : FALSE; }
