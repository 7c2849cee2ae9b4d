// The page base of the contour elevation label command: the skeleton's page
// (command/base_page.h) without a mode button (0), with the sheet's
// generation-form object and the elevation edit (27006; flags 260 with 4
// decimals once initialised), which takes a pick from the document board
// (contourlabel/elevation_edit.h: while the board changes the elevation edit
// is at flags 64 when active; then, unless the active control is 27011 or
// 27012, the first picked element comes to the page as OnBormel_ElmPicked
// from the page's own control id).
#pragma once

#include "Zentrel/zentrel.h"
#include "command/base_page.h"

class CElevLabelBasePage : public CBasePage {
  DECLARE_DYNAMIC(CElevLabelBasePage)
 public:
  // `form` stays the sheet's (NULL: the label keeps the attributes it is
  // made with).
  CElevLabelBasePage(UINT dialogId, CKCadSheet* sheet, Zentrel* form);
  ~CElevLabelBasePage() override;

  int GetModeButtonId() override { return 0; }
  // The host form's, the elevation edit set up, then ReadSettings.
  BOOL OnInitDialog() override;
  LRESULT OnKmsgDocBoardUpdate(WPARAM document, LPARAM value) override;

  Zentrel* GetZentrel() const { return m_pZentrel; }
  // NULL before the dialog is initialised; the form owns it.
  CKCadEdit* GetElevationEdit() const { return m_pElevation; }

 private:
  Zentrel* m_pZentrel;
  CKCadEdit* m_pElevation = nullptr;
};
