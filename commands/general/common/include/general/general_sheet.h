// The main frame and the command function of the general drawing commands
// with one condition page.
//
// A plug-in names its page and its forwarding table:
//
//   using CBasinSheet = CGeneralSheetOf<CBasinPage>;
//   using CBasinGcsrFunc = CGeneralGcsrFunc<CBasinSheet, forwarding::kStairs>;
//
// and describes itself with command::NewFunction<CBasinGcsrFunc>
// (command/plugin_entry.h). The page class is constructed with (sheet,
// generation-form object).
//
// Ownership: the sheet owns its one generation-form object (Zentrel) and
// deletes it once, before the host's sheet destructor runs; the sheet's base
// owns the page. The pages only borrow the generation-form object.
#pragma once

#include "Zentrel/zentrel.h"
#include "command/condition_sheet.h"
#include "command/gcsr_func.h"

class CGeneralSheet : public CConditionSheet {
 public:
  // Makes the generation-form object (NULL when it cannot be made). The
  // sheet reads no keys itself: its page reads them when it opens.
  CGeneralSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CGeneralSheet() override;
  Zentrel* GetZentrel() const { return m_pZentrel; }

 private:
  Zentrel* m_pZentrel;
};

// The sheet with one page of class Page.
template <class Page>
class CGeneralSheetOf : public CGeneralSheet {
 public:
  CGeneralSheetOf(CKCadGcsr* cursor, CWnd* parent) : CGeneralSheet(cursor, parent) {
    AddNewPage<Page>(this, GetZentrel());
  }
};

// The command function: the forwarding of `kTable` (gcsr_func.h: kStairs for
// the catch-basin, spot-elevation, arrow and cross-section commands,
// kEnclosure for the covering band and wall/fence/hedge), and a main frame
// of class Sheet.
template <class Sheet, const ForwardingTable& kTable>
class CGeneralGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CGeneralGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, kTable) {}
  int CreateMainFrame() override { return CreateMainFrameOf<Sheet>(); }
};
