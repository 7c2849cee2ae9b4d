// The host's font combo box: a combo box (attached to a dialog's combo box
// control, DDX_Control or SubclassDlgItem) that offers the fonts of a
// drawing and gives and takes a font number, the font's index in the
// drawing's attribute table (UmbrelAttr::font).
//
// SetUp lists every font of the table in table order under its name, item
// data the font number. Selecting from code never notifies anyone; a user's
// choice (mfc::UserSelect) sends CBN_SELCHANGE to the parent, as a combo box
// does.
#pragma once

#include "Umbrel/attr.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CKFontComboBox : public CComboBox {
  DECLARE_DYNAMIC(CKFontComboBox)
 public:
  CKFontComboBox();
  ~CKFontComboBox() override;

  // Fills the list with the fonts of `attr` (NULL: none), the selection
  // cleared. `mode` is accepted for the host's signature (0). The number of
  // fonts listed; 0 without a window.
  int SetUp(const UmbrelAttr* attr, int mode);
  // Whether the list holds font `font`.
  BOOL CheckData(int font) const;
  // Selects font `font`; a number the list does not hold changes nothing.
  void SetData(int font);
  // The selected font's number; 0 when nothing is selected.
  int GetData() const;
  // Selects the first font and gives its number; 0 (nothing selected) for an
  // empty list.
  int SetDefault();

  // Whether SetUp(attr, 0) would list font `font`: a number of the table.
  static BOOL IsListed(const UmbrelAttr* attr, int font);
};
