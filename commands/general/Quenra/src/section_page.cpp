/*
 * Runs the input form of the cross-section drawing. The handlers pass their events, with the page
 * or its command data, to m_part or to functions shared in crosssection, and fall back on
 * CGeneralPage for the rest. At the start the base dialog step loads settings and keys before
 * m_part sets up the controls. Later, accepted edits go to m_part, which holds the values and gets
 * Draw as a callback, so it decides when a section is drawn from them.
 */
#include "section_page.h"

#include "crosssection/handlers.h"
#include "crosssection/ids.h"
#include "crosssection/settings_dialog.h"

using namespace crosssection;

IMPLEMENT_DYNAMIC(CCrossSectionPage, CGeneralPage)

BEGIN_MESSAGE_MAP(CCrossSectionPage, CGeneralPage)
  ON_BN_CLICKED(kSettingsButton, OnSettings)
  ON_MESSAGE(kGridFocusMessage, OnGridFocus)
  ON_MESSAGE(KMSG_VIEWRETURNKEY, OnGridEnterKey)
END_MESSAGE_MAP()

CCrossSectionPage::CCrossSectionPage(CKCadSheet* sheet, Zentrel* form) : CGeneralPage(kPageDialog, sheet, form) {
  CrossSectionPagePart::AddCtxHelps(*this);
}

CCrossSectionPage::~CCrossSectionPage() = default;

void CCrossSectionPage::DoDataExchange(CDataExchange* dx) {
  CGeneralPage::DoDataExchange(dx);
  m_part.Exchange(dx);
}

BOOL CCrossSectionPage::OnInitDialog() {
  CGeneralPage::OnInitDialog();  // binds the grids, reads the settings and keys
  m_part.Init(*this);
  return TRUE;
}

void CCrossSectionPage::ReadSettings() { m_part.ReadSettings(GetCmdData()); }

void CCrossSectionPage::WriteSettings() { m_part.WriteKeys(GetCmdData()); }

void CCrossSectionPage::OnSettings() {
  KCmdData* cmd = GetCmdData();
  // The dialog gets the settings by address, so a confirmed change is in m_part for the next
  // drawing and the result of DoModal is not needed.
  CCrossSectionSettingsDlg dialog(cmd != nullptr ? cmd->GetUMBREL() : nullptr, &m_part.Settings(), this);
  dialog.DoModal();
  SetActiveCtrl(kPlaceX);
}

LRESULT CCrossSectionPage::OnGridFocus(WPARAM, LPARAM) { return CrossSectionGridFocus(*this); }

LRESULT CCrossSectionPage::OnGridEnterKey(WPARAM, LPARAM) { return CrossSectionGridEnterKey(*this); }

void CCrossSectionPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // A request that m_part redirects must not reach the base as well.
  if (m_part.RedirectSetActive(*this, record)) return;
  CGeneralPage::OnBormel_CtrlSetActive(record);
}

int CCrossSectionPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  return CrossSectionEditChanging(GetCmdData(), record);
}

void CCrossSectionPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  // Draw's result is dropped, so the form is reset after a failed drawing too.
  m_part.EditChanged(*this, record, [this] { Draw(); });
}

int CCrossSectionPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CCrossSectionPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return CrossSectionArrowKey(*this, record); }

CString CCrossSectionPage::GetPromptText(const KGcsrData&, CKDocView*) { return m_part.Prompt(*this); }

void CCrossSectionPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  m_part.Monitor(*this, data, view, dc, p1);
}
