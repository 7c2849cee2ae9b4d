// The page base of the general drawing commands (catch basin, spot
// elevation, arrow, ...): the skeleton's page with the sheet's
// generation-form object, through which the page gives each new element the
// attributes of its generation kind.
//
// The page reads its keys when its dialog is initialised (ReadSettings) and,
// when its window goes, writes them (WriteSettings), then redraws every view
// of the document so that a preview goes.
#pragma once

#include "Zentrel/zentrel.h"
#include "command/base_page.h"

class CGeneralPage : public CBasePage {
  DECLARE_DYNAMIC(CGeneralPage)
 public:
  // The id of the mode button; the pages hold no control of that id.
  static constexpr int kModeButton = 18000;

  // `form` stays the sheet's (NULL: elements keep the attributes they are
  // made with).
  CGeneralPage(UINT dialogId, CKCadSheet* sheet, Zentrel* form);
  ~CGeneralPage() override;

  int GetModeButtonId() override { return kModeButton; }
  Zentrel* GetZentrel() const { return m_pZentrel; }

 protected:
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  Zentrel* m_pZentrel;
};
