/*
 * Maps colours and pen widths onto the shared item fields of the base button, which keeps the list
 * and the selection. Each getter must read the field its append method filled.
 */
#include "Rastel/attr_buttons.h"

IMPLEMENT_DYNAMIC(CDAColorButton, CDAButton)
IMPLEMENT_DYNAMIC(CDAPenWidthButton, CDAButton)

void CDAColorButton::SetImageType(int type) { m_nImageType = type; }

void CDAColorButton::RemoveAllColors() { ClearItems(); }

int CDAColorButton::AddColor(int dataNo, COLORREF color, DWORD value) {
  Item item;
  item.dataNo = dataNo;
  // The colour takes the 32-bit field that GetColor reads; the caller's value goes into the int
  // field.
  item.extra = color;
  item.value = static_cast<int>(value);
  // A COLORREF holds red in its lowest byte, so 0x0000FF is named "255,0,0".
  item.name.Format("%u,%u,%u", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  AppendItem(item);
  return GetItemCount() - 1;
}

COLORREF CDAColorButton::GetColor(int index) const {
  const Item* item = ItemAt(index);
  return item != nullptr ? item->extra : 0xFFFFFFFFu;
}

void CDAPenWidthButton::ClearPenThkInfo() { ClearItems(); }

int CDAPenWidthButton::AppendPenThkInfo(int dataNo, double width, DWORD value, const CString& name) {
  Item item;
  item.dataNo = dataNo;
  item.real = width;
  item.extra = value;
  item.name = name;
  AppendItem(item);
  return GetItemCount() - 1;
}

double CDAPenWidthButton::GetPenThk(int index) const {
  const Item* item = ItemAt(index);
  return item != nullptr ? item->real : -1.0;
}

// Reads extra, where pen widths keep the caller's value; colours keep theirs in value.
DWORD CDAPenWidthButton::GetPenThkValue(int index) const {
  const Item* item = ItemAt(index);
  return item != nullptr ? item->extra : 0;
}
