/*
 * Saves the page's settings when its window is destroyed, then has the document's views redrawn.
 */
#include "general/general_page.h"

#include "Pendrel/document.h"

IMPLEMENT_DYNAMIC(CGeneralPage, CBasePage)

BEGIN_MESSAGE_MAP(CGeneralPage, CBasePage)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CGeneralPage::CGeneralPage(UINT dialogId, CKCadSheet* sheet, Zentrel* form)
    : CBasePage(dialogId, sheet), m_pZentrel(form) {}

CGeneralPage::~CGeneralPage() = default;

void CGeneralPage::OnDestroy() {
  // WM_DESTROY reaches a window before its children, so WriteSettings can still read the controls.
  WriteSettings();
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  CQualmorDialog::OnDestroy();
}
