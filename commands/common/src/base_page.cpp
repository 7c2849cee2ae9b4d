/*
 * Gives command pages and forms a common life cycle and turns the host's notifications into page
 * hooks. CBasePage and CBaseForm read their settings when the dialog is initialised and write them
 * back when it is destroyed. Both take their dialog template from g_hResourceInstance, so they can
 * only be constructed after the library's entry has set it. CNotifyPage passes events to its
 * OnPage hooks, with the base handling after them, between two of them or only when they decline.
 * The free functions at the end serve forms and edits.
 */
#include "command/base_page.h"

#include "command/plugin_entry.h"

IMPLEMENT_DYNAMIC(CBasePage, CKCadPage)

BEGIN_MESSAGE_MAP(CBasePage, CKCadPage)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CBasePage::CBasePage(UINT dialogId, CKCadSheet* sheet) : CKCadPage(g_hResourceInstance, dialogId, sheet) {}

CBasePage::~CBasePage() = default;

void CBasePage::BeginModalState() { EnableWindow(FALSE); }

void CBasePage::EndModalState() { EnableWindow(TRUE); }

BOOL CBasePage::OnInitDialog() {
  // The base set-up comes first, so ReadSettings works on a dialog that is already initialised.
  CKCadPage::OnInitDialog();
  ReadSettings();
  return TRUE;
}

void CBasePage::OnDestroy() {
  // Written before the base teardown: during WM_DESTROY the child controls still exist, so their
  // values can still be read.
  WriteSettings();
  CQualmorDialog::OnDestroy();
}

void CBasePage::DrawSelectObj(UMBRELOBJ* obj, unsigned short mode) {
  // The highlighter lives for this one call and works on the page's document; DrawObj has to stand
  // between BeginDraw and EndDraw.
  KUmbrelSelectFunc highlight(GetDocument(), 0, nullptr);
  highlight.BeginDraw();
  highlight.DrawObj(obj, mode);
  highlight.EndDraw();
}

void CBasePage::MonitorOFF(int) {
  if (CKGcsr* cursor = GetGcsr()) cursor->MonitorOFF();
}

IMPLEMENT_DYNAMIC(CNotifyPage, CBasePage)

CNotifyPage::CNotifyPage(UINT dialogId, CKCadSheet* sheet) : CBasePage(dialogId, sheet) {}

CNotifyPage::~CNotifyPage() = default;

CString CNotifyPage::OnGetCtxHelpText(int ctrlId) { return GetCtxHelpText(ctrlId); }

void CNotifyPage::OnBormel_CtrlKillActive(BORMEL_CTRLACTIVE& record) {
  // The hook's result is dropped, so a page cannot hold back the base handling.
  OnPageCtrlKillActive(record);
  CBasePage::OnBormel_CtrlKillActive(record);
}

void CNotifyPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // The page is told twice, before and after the base handling; work that relies on the base
  // having finished belongs in OnPageCtrlSetActiveEnd.
  OnPageCtrlSetActive(record);
  CBasePage::OnBormel_CtrlSetActive(record);
  OnPageCtrlSetActiveEnd(record);
}

int CNotifyPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  // A 0 from the page refuses the change and leaves the cursor's monitor on; an accepted change
  // switches it off.
  if (OnPageEditChanging(record) == 0) return 0;
  if (CKGcsr* cursor = GetGcsr()) cursor->MonitorOFF();
  return 1;
}

void CNotifyPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) { OnPageEditChanged(record); }

void CNotifyPage::OnBormel_ElmPicked(BORMEL_ELMPICK& record) { OnPageElmPicked(record); }

void CNotifyPage::OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) { OnPageElmPiecePicked(record); }

int CNotifyPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  // Three stages: the page may consume the move, a live CKCadEdit goes to OnEditNextFocus, and
  // whatever is left reaches the base.
  if (OnPageNextFocus(record) != 0) return 1;
  CWnd* ctrl = GetDlgItem(record.nCtrlID);
  if (ctrl != nullptr && ctrl->IsKindOf(RUNTIME_CLASS(CKCadEdit)) && ::IsWindow(ctrl->m_hWnd)) {
    OnEditNextFocus(record.nCtrlID, record.nKey, static_cast<int>(record.nFlags));
    return 1;
  }
  return CBasePage::OnBormel_NextFocus(record);
}

int CNotifyPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return OnPageArrowKey(record) != 0 ? 1 : 0; }

BOOL CNotifyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  // Id 0 is ruled out so that a GetModeButtonId of 0 matches nothing.
  if (HIWORD(wParam) == BN_CLICKED && id != 0 && id == GetModeButtonId()) {
    if (CKCadSheet* sheet = GetSheet()) sheet->NextPage();
    return TRUE;
  }
  return CBasePage::OnCommand(wParam, lParam);
}

// Narrows the CFuncHooks default of 1: nothing is selectable until a page says otherwise.
int CNotifyPage::OnFuncIsSelectable(UMBRELOBJ*) { return 0; }

void CNotifyPage::OnEditNextFocus(int ctrlId, unsigned short key, int flags) { DoEditNextFocus(ctrlId, key, flags); }

int CNotifyPage::OnPageCtrlSetActive(BORMEL_CTRLACTIVE&) { return 0; }
void CNotifyPage::OnPageCtrlSetActiveEnd(BORMEL_CTRLACTIVE&) {}
int CNotifyPage::OnPageCtrlKillActive(BORMEL_CTRLACTIVE&) { return 0; }
// Here 1 is the neutral answer, as 0 would block every edit; in the other int hooks 0 means not
// handled.
int CNotifyPage::OnPageEditChanging(BORMEL_EDITCHANGE&) { return 1; }
void CNotifyPage::OnPageEditChanged(BORMEL_EDITCHANGE&) {}
int CNotifyPage::OnPageArrowKey(BORMEL_ARROWKEY&) { return 0; }
int CNotifyPage::OnPageNextFocus(BORMEL_NEXTFOCUS&) { return 0; }
void CNotifyPage::OnPageElmPiecePicked(BORMEL_ELMPIECEPICK&) {}
void CNotifyPage::OnPageElmPicked(BORMEL_ELMPICK&) {}
CString CNotifyPage::GetCtxHelpText(int) { return CString(); }
void CNotifyPage::DoEditNextFocus(int, unsigned short, int) {}

IMPLEMENT_DYNAMIC(CBaseForm, CKCadForm)

BEGIN_MESSAGE_MAP(CBaseForm, CKCadForm)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CBaseForm::CBaseForm(UINT dialogId, CWnd* frame) : CKCadForm(g_hResourceInstance, dialogId, frame) {}

CBaseForm::~CBaseForm() = default;

BOOL CBaseForm::OnInitDialog() {
  CKCadForm::OnInitDialog();
  ReadSettings();
  return TRUE;
}

void CBaseForm::OnDestroy() {
  WriteSettings();
  CQualmorDialog::OnDestroy();
}

void ResizeDlgItem(CWnd& dialog, int ctrlId, int cx, int cy) {
  CWnd* ctrl = dialog.GetDlgItem(ctrlId);
  if (ctrl == nullptr) return;
  RECT rect{};
  ctrl->GetWindowRect(&rect);
  rect.right = rect.left + cx;
  rect.bottom = rect.top + cy;
  // The size is set in screen coordinates and then converted, because MoveWindow wants the
  // parent's client coordinates. With left 300 and cx 80, right becomes 380, and the shift keeps
  // the width at 80.
  dialog.ScreenToClient(&rect);
  ctrl->MoveWindow(&rect);
}

int FixEditOnNextFocus(CKCadForm& form, BORMEL_NEXTFOCUS& record) {
  CWnd* ctrl = form.GetDlgItem(record.nCtrlID);
  if (ctrl != nullptr && ctrl->IsKindOf(RUNTIME_CLASS(CKCadEdit)) && ::IsWindow(ctrl->m_hWnd)) {
    auto* edit = static_cast<CKCadEdit*>(ctrl);
    // FixInPlace runs only after a successful BeginInPlace; the move counts as handled either way.
    if (edit->BeginInPlace()) edit->FixInPlace(record.nKey, record.nFlags);
    return 1;
  }
  // The qualified name avoids virtual dispatch, so a form can call this from its own
  // OnBormel_NextFocus without recursion.
  return form.CKCadForm::OnBormel_NextFocus(record);
}

double LengthOr(const CKCadEdit* edit, double preset) {
  double v = preset;
  // Tests the result rather than v, so a failed read gives the preset even if v was touched.
  return edit != nullptr && edit->GetLength(&v, 0) ? v : preset;
}

double AngleOr(const CKCadEdit* edit, double preset) {
  double v = preset;
  return edit != nullptr && edit->GetAngle(&v, 0) ? v : preset;
}
