// The host's layer combo box: a drop-down list of a drawing's layers, each
// item carrying its layer number as item data.
#pragma once

#include "Umbrel/attr.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CLayerCmbBox : public CComboBox {
  DECLARE_DYNAMIC(CLayerCmbBox)
 public:
  // Fills the list of the subclassed combo box with the layers of `attr`, in
  // table order, each shown as "<number>:<name>"; with `flag` 0 the layers
  // whose flag byte has 0x08 are left out. NULL `attr`: an empty list. The
  // selection is cleared.
  void SetUp(UmbrelAttr* attr, int flag);
  // Selects the item of `layer`: nonzero when the list holds it. A layer it
  // does not hold clears the selection and is kept: GetData gives it back
  // until the user or SetData selects an item.
  int SetData(BYTE layer);
  // The layer of the selected item; without one, the layer SetData kept (0
  // at first).
  BYTE GetData() const;

 private:
  BYTE m_nUnlisted = 0;
};
