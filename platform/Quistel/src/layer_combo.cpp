/*
 * Ties each row of a combo box to its layer number through item data, so lookups still work when
 * skipped layers make row and number differ.
 */
#include "Quistel/layer_combo.h"

#include <cstring>

#include "mfc/string.h"

IMPLEMENT_DYNAMIC(CLayerCmbBox, CComboBox)

void CLayerCmbBox::SetUp(UmbrelAttr* attr, int flag) {
  ResetContent();
  if (attr == nullptr) return;
  for (int i = 0; i < attr->layerNum && i < 256; ++i) {
    const UmbrelAttrLayer& layer = attr->layer[i];
    if (flag == 0 && (layer.flag & 0x08) != 0) continue;
    CString text;
    // A name may fill its array without a terminator, so its length is bounded by the array.
    text.Format("%d:%s", i, CString(layer.name, static_cast<int>(strnlen(layer.name, sizeof layer.name))));
    int item = AddString(text);
    if (item >= 0) SetItemData(item, static_cast<DWORD_PTR>(i));
  }
}

int CLayerCmbBox::SetData(BYTE layer) {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItemData(i) == layer) {
      SetCurSel(i);
      return 1;
    }
  }
  SetCurSel(-1);
  m_nUnlisted = layer;
  return 0;
}

BYTE CLayerCmbBox::GetData() const {
  int sel = GetCurSel();
  return sel >= 0 ? static_cast<BYTE>(GetItemData(sel)) : m_nUnlisted;
}
