// The host's picture buttons: a button that offers a list of items (tools,
// line types, code-list entries), each with a data number, and shows the one
// selected.
//
// The selection model every button keeps:
//  - At most one item is selected; a new button, and one whose items were
//    cleared, has none (index -1, data number -1).
//  - Selecting from code (_SetSelIndex, SetSelDataNo) ignores an index or a
//    data number that names no item: the selection stays and the call gives
//    0. It never notifies anyone.
//  - The user picks an item from the button's palette: a click tracks a popup
//    menu of the item names, item i under the command id i + 1
//    (rastel::PaletteId); no choice changes nothing. The pick goes through
//    the virtual SelectIndex, and when the selected index then differs from
//    before, the parent gets WM_COMMAND with the notification code
//    DABN_SELCHANGE (100) from the button's control id. The click itself does
//    not reach the parent.
//  - The button's window text is the selected item's name (empty with none).
#pragma once

#include <vector>

#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// The notification code of a selection changed by the user.
inline constexpr WORD DABN_SELCHANGE = 100;

class PLATFORM_API CDAButton : public CButton {
  DECLARE_DYNAMIC(CDAButton)
 public:
  CDAButton();
  ~CDAButton() override;

  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // The selected index; -1 none.
  int _GetSelIndex() const { return m_nSel; }
  // 1 when item `index` is now selected; 0 when there is no such item.
  int _SetSelIndex(int index);
  // The selected item's data number; -1 none.
  int GetSelDataNo() const;
  // Nonzero when an item carries `dataNo` and is now selected (the first
  // such item); 0 otherwise.
  int SetSelDataNo(int dataNo);
  // The data number of item `index`; -1 when there is no such item.
  int GetIndexNo(int index) const;
  // The name of item `index`; empty when there is none.
  CString GetItemName(int index) const;
  // The picture of item `index` (a bitmap id, 0 without one).
  UINT GetItemBitmap(int index) const;

  // The user picked item `index` from the palette; the base selects it.
  virtual int SelectIndex(int index);

 protected:
  struct Item {
    int dataNo = 0;
    UINT bitmap = 0;
    CString name;
    int value = 0;    // the kind's own value (a line type's pattern byte)
    DWORD extra = 0;  // the 32-bit value the kind's Append takes
    double real = 0.0;  // the kind's own number (a pen width)
  };
  // The list: cleared (no selection) and grown at the end.
  void ClearItems();
  void AppendItem(const Item& item);
  const Item* ItemAt(int index) const;
  void PreSubclassWindow() override;

  afx_msg void OnClicked();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowSelection();
  std::vector<Item> m_items;
  int m_nSel = -1;
};

// The line-type button: one item per line type of the drawing.
class PLATFORM_API CDAPenPatButton : public CDAButton {
  DECLARE_DYNAMIC(CDAPenPatButton)
 public:
  void ClearPenPatInfo();
  // Appends a line type: its data number (its index in the drawing's table),
  // its pattern byte, a value kept with it, its name. Returns its index.
  int AppendPenPatInfo(int dataNo, int pattern, DWORD value, const CString& name);
  // The pattern byte of item `index`; -1 when there is none.
  int GetPenPat(int index) const;
};

namespace rastel {

// The palette's command id of item `index`.
PLATFORM_API UINT PaletteId(int index);

}  // namespace rastel
