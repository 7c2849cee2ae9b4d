/*
 * Stores each font's number as item data, so that callers work with font numbers and not list
 * positions. SetUp has to fill the list first; the other instance methods then search or read that
 * data. Without a window they change nothing and give 0 or FALSE.
 */
#include "Ostrin/fontcombo.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

IMPLEMENT_DYNAMIC(CKFontComboBox, CComboBox)

namespace {

int FontCount(const UmbrelAttr* attr) {
  if (attr == nullptr) return 0;
  // Capped at the array's size, so a larger fontNum cannot lead SetUp past the table.
  return std::min<int>(attr->fontNum, static_cast<int>(std::size(attr->font)));
}

}  // namespace

CKFontComboBox::CKFontComboBox() = default;
CKFontComboBox::~CKFontComboBox() = default;

BOOL CKFontComboBox::IsListed(const UmbrelAttr* attr, int font) { return font >= 0 && font < FontCount(attr); }

int CKFontComboBox::SetUp(const UmbrelAttr* attr, int) {
  if (m_hWnd == nullptr) return 0;
  ResetContent();
  int count = FontCount(attr);
  for (int i = 0; i < count; ++i) {
    const UmbrelAttrFont& f = attr->font[i];
    // A name that fills its whole array has no NUL, so the length is bounded by the field.
    std::string name(f.name, strnlen(f.name, sizeof f.name));
    // Index -1 appends without sorting, which keeps table order.
    int index = InsertString(-1, name.c_str());
    if (index >= 0) SetItemData(index, static_cast<DWORD_PTR>(i));
  }
  return GetCount();
}

BOOL CKFontComboBox::CheckData(int font) const {
  if (m_hWnd == nullptr) return FALSE;
  for (int i = 0; i < GetCount(); ++i) {
    if (static_cast<int>(GetItemData(i)) == font) return TRUE;
  }
  return FALSE;
}

void CKFontComboBox::SetData(int font) {
  if (m_hWnd == nullptr) return;
  for (int i = 0; i < GetCount(); ++i) {
    if (static_cast<int>(GetItemData(i)) == font) {
      SetCurSel(i);
      return;
    }
  }
}

int CKFontComboBox::GetData() const {
  if (m_hWnd == nullptr) return 0;
  int index = GetCurSel();
  return index >= 0 ? static_cast<int>(GetItemData(index)) : 0;
}

int CKFontComboBox::SetDefault() {
  if (m_hWnd == nullptr || GetCount() == 0) return 0;
  SetCurSel(0);
  return static_cast<int>(GetItemData(0));
}
