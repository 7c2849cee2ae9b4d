/*
 * Keeps the elevation edit's pointer from dialog initialisation and hands it to the shared
 * board-update handler, whose result goes back to the host unchanged.
 */
#include "label_base.h"

#include "contourlabel/elevation_edit.h"

IMPLEMENT_DYNAMIC(CElevLabelBasePage, CBasePage)

CElevLabelBasePage::CElevLabelBasePage(UINT dialogId, CKCadSheet* sheet, Zentrel* form)
    : CBasePage(dialogId, sheet), m_pZentrel(form) {}

CElevLabelBasePage::~CElevLabelBasePage() = default;

BOOL CElevLabelBasePage::OnInitDialog() {
  // The elevation edit exists before the page reads its settings.
  CKCadPage::OnInitDialog();
  m_pElevation = SetUpElevationEdit(*this);
  ReadSettings();
  return TRUE;
}

// m_pElevation is still null if an update arrives before OnInitDialog.
LRESULT CElevLabelBasePage::OnKmsgDocBoardUpdate(WPARAM document, LPARAM value) {
  return ElevationBoardUpdate(*this, m_pElevation, document, value);
}
