/*
 * Base for DM pages with an elevation edit: it sets the edit up when the dialog opens and passes
 * board updates on to it.
 */
#include "dmcommand/dm_elevlabel_page.h"

#include "contourlabel/elevation_edit.h"

IMPLEMENT_DYNAMIC(CDmElevLabelBasePage, CDmBasePage)

CDmElevLabelBasePage::CDmElevLabelBasePage(UINT dialogId, CKCadSheet* sheet, DmCodeList* codeList,
                                           int* codeListFlag, const DmPageSetup& setup)
    : CDmBasePage(dialogId, sheet, codeList, codeListFlag, setup) {}

CDmElevLabelBasePage::~CDmElevLabelBasePage() = default;

// Calls CKCadPage's version directly, past the classes in between, and then calls ReadSettings
// itself, because the edit must be there first.
BOOL CDmElevLabelBasePage::OnInitDialog() {
  // The elevation edit exists before the page reads its settings.
  CKCadPage::OnInitDialog();
  m_pElevation = SetUpElevationEdit(*this);
  ReadSettings();
  return TRUE;
}

LRESULT CDmElevLabelBasePage::OnKmsgDocBoardUpdate(WPARAM document, LPARAM value) {
  return ElevationBoardUpdate(*this, m_pElevation, document, value);
}
