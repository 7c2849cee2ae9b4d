/*
 * Connects the dialog's events to m_part, which holds the drawing settings and supplies the
 * placement point, and to the shared cross-section handlers. The base class's OnInitDialog runs
 * first, then m_part is initialised; after that, focus changes, finished edits and cursor moves
 * are passed to it together with the page. A finished edit can lead from m_part back into
 * CreateCrossSection through a callback.
 */
#include "section_page.h"

#include "crosssection/handlers.h"
#include "crosssection/ids.h"
#include "settings_dlg.h"

using namespace crosssection;

IMPLEMENT_DYNAMIC(CDmCrossSectionPage, CDmBasePage)

BEGIN_MESSAGE_MAP(CDmCrossSectionPage, CDmBasePage)
  ON_BN_CLICKED(kSettingsButton, OnSettings)
  ON_MESSAGE(kGridFocusMessage, OnGridFocus)
  ON_MESSAGE(KMSG_VIEWRETURNKEY, OnGridEnterKey)
END_MESSAGE_MAP()

CDmCrossSectionPage::CDmCrossSectionPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag)
    : CDmBasePage(kPageDialog, sheet, codeList, codeListFlag, DmPageSetup()) {
  CrossSectionPagePart::AddCtxHelps(*this);
}

CDmCrossSectionPage::~CDmCrossSectionPage() = default;

void CDmCrossSectionPage::DoDataExchange(CDataExchange* dx) {
  CDmBasePage::DoDataExchange(dx);
  m_part.Exchange(dx);
}

BOOL CDmCrossSectionPage::OnInitDialog() {
  CDmBasePage::OnInitDialog();  // binds the grids, reads the settings and keys
  m_part.Init(*this);
  return TRUE;
}

void CDmCrossSectionPage::ReadSettings() { m_part.ReadSettings(GetCmdData()); }

void CDmCrossSectionPage::WriteSettings() { m_part.WriteKeys(GetCmdData()); }

void CDmCrossSectionPage::OnSettings() {
  KCmdData* cmd = GetCmdData();
  // The dialog works on the page's own settings, code list and switch through pointers, not on
  // copies. DoModal's result is ignored, so placement X becomes active after OK and Cancel alike.
  CDmCrossSectionSettingsDlg dialog(cmd != nullptr ? cmd->GetUMBREL() : nullptr, &m_part.Settings(), GetCodeList(),
                                    GetCodeListFlag(), this);
  dialog.DoModal();
  SetActiveCtrl(kPlaceX);
}

LRESULT CDmCrossSectionPage::OnGridFocus(WPARAM, LPARAM) { return CrossSectionGridFocus(*this); }

LRESULT CDmCrossSectionPage::OnGridEnterKey(WPARAM, LPARAM) { return CrossSectionGridEnterKey(*this); }

void CDmCrossSectionPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // A nonzero result ends the handling here; the base class sees only the activations that m_part
  // leaves alone.
  if (m_part.RedirectSetActive(*this, record)) return;
  CDmBasePage::OnBormel_CtrlSetActive(record);
}

int CDmCrossSectionPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  return CrossSectionEditChanging(GetCmdData(), record);
}

void CDmCrossSectionPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  // The callback drops CreateCrossSection's result, so m_part is not told when nothing was drawn.
  m_part.EditChanged(*this, record, [this] { CreateCrossSection(); });
}

// The empty override keeps the base class's handling from running: a picked element piece has no
// effect on this page.
void CDmCrossSectionPage::OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) {}

int CDmCrossSectionPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CDmCrossSectionPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return CrossSectionArrowKey(*this, record); }

CString CDmCrossSectionPage::GetPromptText(const KGcsrData&, CKDocView*) { return m_part.Prompt(*this); }

void CDmCrossSectionPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  m_part.Monitor(*this, data, view, dc, p1);
}
