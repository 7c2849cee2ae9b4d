// The page base of the DM contour elevation label: a DM page (dm_page.h)
// without a mode button (0) that keeps the elevation edit (27006; flags 260
// with 4 decimals once initialised) and takes a pick from the document board
// (contourlabel/elevation_edit.h: while the board changes the elevation edit
// is at flags 64 when active; then, unless the active control is 27011 or
// 27012, the first picked element comes to the page as OnBormel_ElmPicked
// from the page's own control id).
#pragma once

#include "dmcommand/dm_page.h"

class CDmElevLabelBasePage : public CDmBasePage {
  DECLARE_DYNAMIC(CDmElevLabelBasePage)
 public:
  CDmElevLabelBasePage(UINT dialogId, CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag,
                       const DmPageSetup& setup);
  ~CDmElevLabelBasePage() override;

  // The host form's, the elevation edit set up, then ReadSettings.
  BOOL OnInitDialog() override;
  LRESULT OnKmsgDocBoardUpdate(WPARAM document, LPARAM value) override;
  // NULL before the dialog is initialised; the form owns it.
  CKCadEdit* GetElevationEdit() const { return m_pElevation; }

 private:
  CKCadEdit* m_pElevation = nullptr;
};
