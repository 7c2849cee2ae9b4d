/*
 * Rebuilds the button's items from a code list, reading the selected index before the items are
 * cleared so that it can be restored.
 */
#include "Ivrel/dmgcmd.h"

IMPLEMENT_DYNAMIC(CDADmCodeButton, CDAButton)

void CDADmCodeButton::Init(const DmCodeList* list, int count, int cx, int cy, int columns) {
  m_size = SIZE{cx, cy};
  m_nColumns = columns;
  int selected = _GetSelIndex();
  ClearItems();
  for (int i = 0; list != nullptr && i < count && i < list->GetSize(); ++i) {
    Item item;
    item.dataNo = i;
    item.name = list->GetAt(i).name;
    AppendItem(item);
  }
  if (!_SetSelIndex(selected)) _SetSelIndex(0);
}
