/*
 * Runs the command dialogs: a form with its controls, the frame around it, and a sheet that swaps
 * pages as its client form. Keys taken in PreTranslateMessage and focus changes seen in OnCommand
 * lead to SetActiveCtrl, which takes leave of the old control before it activates the new one and
 * sets the cursor for it. Edits report picks and changes through the Send methods, which record
 * the event and call the matching OnBormel_ virtual. Forms reach the cursor, the command and the
 * document through their frame.
 */
#include "Bormel/form.h"

#include <string>

#include "Bormel/cadgcsr.h"
#include "Bormel/functions.h"
#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "Pendrel/testing.h"
#include "internal.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

bool IsPushButton(CWnd* w) {
  if (w == nullptr || !w->IsKindOf(RUNTIME_CLASS(CButton))) return false;
  DWORD type = w->GetStyle() & BS_TYPEMASK;
  // Owner-drawn buttons count too; check boxes and radio buttons do not, so Enter moves on from
  // them.
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

}  // namespace

IMPLEMENT_DYNAMIC(CKCadForm, CQualmorDialog)
IMPLEMENT_DYNAMIC(CKCadPage, CKCadForm)
IMPLEMENT_DYNAMIC(CKCadFrame, CQualmorDialog)
IMPLEMENT_DYNAMIC(CKCadSheet, CKCadFrame)

BEGIN_MESSAGE_MAP(CKCadForm, CQualmorDialog)
  ON_MESSAGE(KMSG_DOCBOARDUPDATE, OnKmsgDocBoardUpdate)
END_MESSAGE_MAP()

CKCadForm::CKCadForm(HINSTANCE instance, UINT dialogId, CWnd* parent)
    : CQualmorDialog(dialogId, parent, instance), m_pFrameWnd(parent) {}

CKCadForm::~CKCadForm() {
  if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) DestroyWindow();
  // Pairs go before edits, because a pair's destructor still writes to its two edits.
  m_suites.clear();
  m_edits.clear();
}

CKCadEdit* CKCadForm::AddKCadEdit(int id) {
  if (CKCadEdit* existing = GetKCadEdit(id)) return existing;
  HWND control = ::GetDlgItem(m_hWnd, id);
  if (control == nullptr || CWnd::FromHandlePermanent(control) != nullptr) return nullptr;
  auto edit = std::make_unique<CKCadEdit>();
  if (!edit->SubclassWindow(control)) return nullptr;
  edit->SetWindowText("");
  // The form owns the edit; the list holds pointers, so the address handed out stays valid as it
  // grows.
  m_edits.push_back(std::move(edit));
  return m_edits.back().get();
}

CKCadXYSuite* CKCadForm::AddXYSuite(int flags, int xLabel, int xEdit, int yLabel, int yEdit) {
  CKCadEdit* x = AddKCadEdit(xEdit);
  CKCadEdit* y = AddKCadEdit(yEdit);
  // An edit belongs to one pair at most, and a pair needs two different edits. Edits added above
  // stay in the form even when the pair is refused.
  if (x == nullptr || y == nullptr || x == y || x->GetXYSuite() != nullptr || y->GetXYSuite() != nullptr) return nullptr;
  for (CKCadEdit* e : {x, y}) e->SetFlags(KCADEDIT_LENGTH, 1);
  m_suites.push_back(std::make_unique<CKCadXYSuite>(flags, x, y, xLabel, yLabel));
  return m_suites.back().get();
}

CKCadXYSuite* CKCadForm::FindXYSuite(int ctrlId) const {
  for (const auto& s : m_suites) {
    if (s->HasCtrl(ctrlId)) return s.get();
  }
  return nullptr;
}

CKCadEdit* CKCadForm::GetKCadEdit(int ctrlId) const {
  // Looks only among permanent window objects, which is where SubclassWindow puts an edit; other
  // controls give NULL.
  CWnd* w = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, ctrlId));
  return w != nullptr && w->IsKindOf(RUNTIME_CLASS(CKCadEdit)) ? static_cast<CKCadEdit*>(w) : nullptr;
}

// Makes a control active: the old one is told first, then the new one. m_nActiveCtrl itself
// changes in OnBormel_CtrlSetActive, so an override has to call the base for the move to take
// hold.
int CKCadForm::SetActiveCtrl(int ctrlId) {
  CWnd* ctrl = GetDlgItem(ctrlId);
  // Handlers may call back into this method; the depth check stops two controls that keep passing
  // the state to each other after 17 nested calls.
  if (ctrl == nullptr || m_nActivateDepth > 16) return 0;
  ++m_nActivateDepth;
  int old = m_nActiveCtrl;
  if (old != 0 && old != ctrlId && m_bCtrlLive) {
    // Cleared before the handler runs, so a nested call does not take leave of the same control
    // twice.
    m_bCtrlLive = false;
    BORMEL_CTRLACTIVE kill{old, GetDlgItem(old), ctrlId};
    pendrel::Record("CtrlKillActive " + N(old));
    OnBormel_CtrlKillActive(kill);
  }
  BORMEL_CTRLACTIVE set{ctrlId, GetDlgItem(ctrlId), old};
  pendrel::Record("CtrlSetActive " + N(ctrlId));
  OnBormel_CtrlSetActive(set);
  --m_nActivateDepth;
  return 1;
}

int CKCadForm::SetActiveCtrl(CWnd* ctrl) {
  if (ctrl == nullptr || ctrl->GetParent() != this) return 0;
  return SetActiveCtrl(ctrl->GetDlgCtrlID());
}

int CKCadForm::SetActiveCtrlToNextTab(BOOL previous) {
  CWnd* next = GetNextDlgTabItem(GetActiveCtrl(), previous);
  return next != nullptr ? SetActiveCtrl(next->GetDlgCtrlID()) : 0;
}

CWnd* CKCadForm::GetActiveCtrl() const { return m_nActiveCtrl != 0 ? GetDlgItem(m_nActiveCtrl) : nullptr; }

CKCadFrame* CKCadForm::GetFrame() const {
  // The parent given at construction counts first, then the chain of window parents is climbed.
  if (m_pFrameWnd != nullptr && m_pFrameWnd->IsKindOf(RUNTIME_CLASS(CKCadFrame))) {
    return static_cast<CKCadFrame*>(m_pFrameWnd);
  }
  for (CWnd* p = m_hWnd != nullptr ? GetParent() : nullptr; p != nullptr; p = p->GetParent()) {
    if (p->IsKindOf(RUNTIME_CLASS(CKCadFrame))) return static_cast<CKCadFrame*>(p);
  }
  return nullptr;
}

CKCadGcsr* CKCadForm::GetFormGcsr() const {
  CKCadFrame* frame = GetFrame();
  CKGcsr* g = frame != nullptr ? frame->GetGcsr() : nullptr;
  return g != nullptr && g->IsKindOf(RUNTIME_CLASS(CKCadGcsr)) ? static_cast<CKCadGcsr*>(g) : nullptr;
}

KCmdData* CKCadForm::GetCmdData() const {
  CKCadFrame* frame = GetFrame();
  return frame != nullptr ? frame->GetCmdData() : nullptr;
}

CKDocument* CKCadForm::GetDocument() const {
  CKCadFrame* frame = GetFrame();
  CKGcsr* g = frame != nullptr ? frame->GetGcsr() : nullptr;
  if (g != nullptr && g->GetDocument() != nullptr) return g->GetDocument();
  KCmdData* cmd = GetCmdData();
  return cmd != nullptr ? cmd->m_pDocument : nullptr;
}

void CKCadForm::MarkUndoStep(const char* title) {
  pendrel::Record(std::string("MarkUndoStep ") + (title != nullptr ? title : ""));
  if (CKDocument* doc = GetDocument()) doc->SetUndoTitle(title);
}

void CKCadForm::ReportError(const char* text) {
  std::string t = text != nullptr ? text : "";
  pendrel::Record("ReportError " + t);
  bormel::detail::AddReportedError(t);
}

// The news goes to the active edit alone; a NULL document means the form's own. The result is 1
// when a pick was passed on.
LRESULT CKCadForm::OnKmsgDocBoardUpdate(WPARAM document, LPARAM) {
  auto* doc = reinterpret_cast<CKDocument*>(document);
  if (doc == nullptr) doc = GetDocument();
  CKCadEdit* edit = GetKCadEdit(m_nActiveCtrl);
  return edit != nullptr ? edit->OnPickBoardUpdate(doc) : 0;
}

void CKCadForm::OnBormel_CtrlKillActive(BORMEL_CTRLACTIVE& record) {
  if (CKCadEdit* edit = GetKCadEdit(record.nCtrlID)) edit->CancelTyping();
}

void CKCadForm::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  CWnd* ctrl = GetDlgItem(record.nCtrlID);
  if (ctrl == nullptr) return;
  m_nActiveCtrl = record.nCtrlID;
  m_bCtrlLive = true;
  // While this is set, OnCommand ignores focus notifications, which SetFocus sends before it
  // returns; the move is this method's own, not the user's.
  m_bFocusing = true;
  ctrl->SetFocus();
  // Selects the whole text, so the first character typed replaces it.
  if (GetKCadEdit(record.nCtrlID) != nullptr) ctrl->SendMessage(EM_SETSEL, 0, -1);
  m_bFocusing = false;
  CKCadFrame* frame = GetFrame();
  CKGcsr* cursor = frame != nullptr ? frame->GetGcsr() : nullptr;
  if (cursor == nullptr) return;
  if (CKCadEdit* edit = GetKCadEdit(record.nCtrlID)) {
    edit->OnPickModeSetup(cursor);
  } else {
    cursor->SetMode(KGCSR_MODE_POINT, 1000);
  }
}

int CKCadForm::OnBormel_EditChanging(BORMEL_EDITCHANGE&) { return 1; }

void CKCadForm::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  if (record.ShouldStayThisCtrl()) return;
  if (record.ShouldGotoNextCtrl()) {
    SetActiveCtrlToNextTab(FALSE);
  } else if (record.ShouldGotoPrevCtrl()) {
    SetActiveCtrlToNextTab(TRUE);
  }
}

// Turns a picked point into a change of the whole pair, provided its input mode is 1. It goes the
// same way as typing, ask, store, tell, so a handler can refuse it.
void CKCadForm::OnBormel_PtPicked(BORMEL_PTPICK& record) {
  CKCadXYSuite* suite = FindXYSuite(record.nCtrlID);
  if (suite == nullptr || suite->GetInpMode() != 1) return;
  BORMEL_EDITCHANGE change;
  change.nCtrlID = record.nCtrlID;
  change.nChangeKind = BORMEL_EC_XY;
  change.pt = PT(record.pt.x, record.pt.y, record.pt.z);
  change.nFlags = BORMEL_ECF_FIX | BORMEL_ECF_NEXT;
  change.pEdit = GetKCadEdit(record.nCtrlID);
  if (!SendEditChanging(change)) return;
  // Uses the record's point, since the handler gets it by reference and may have adjusted it.
  suite->SetXY(change.pt, 0);
  SendEditChanged(change);
}

void CKCadForm::OnBormel_ElmPicked(BORMEL_ELMPICK&) {}
void CKCadForm::OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) {}
int CKCadForm::OnBormel_NullTabKey(BORMEL_NEXTFOCUS&) { return 0; }

int CKCadForm::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  CWnd* ctrl = GetDlgItem(record.nCtrlID);
  if (record.nKey == VK_RETURN && IsPushButton(ctrl) && ctrl->IsWindowEnabled()) {
    ctrl->SendMessage(BM_CLICK);
    return 1;
  }
  // Only Shift+Tab goes back; Shift+Enter still goes forward.
  bool previous = (record.nFlags & BORMEL_KEYF_SHIFT) != 0 && record.nKey == VK_TAB;
  CWnd* next = GetNextDlgTabItem(ctrl, previous);
  // A single tab stop comes back as its own successor, which counts as no next control.
  if (next == nullptr || next == ctrl) {
    pendrel::Record("NullTabKey " + N(record.nCtrlID));
    OnBormel_NullTabKey(record);
    return 1;
  }
  SetActiveCtrl(next->GetDlgCtrlID());
  return 1;
}

int CKCadForm::OnBormel_ArrowKey(BORMEL_ARROWKEY&) { return 0; }

BOOL CKCadForm::OnInitDialog() {
  CQualmorDialog::OnInitDialog();
  return TRUE;
}

void CKCadForm::OnOK() { CQualmorDialog::OnOK(); }

void CKCadForm::OnCancel() {
  if (CKCadFrame* frame = GetFrame()) {
    // Cancel on a framed form ends the command instead of running the dialog's own cancel.
    frame->OnCancel();
  } else {
    CQualmorDialog::OnCancel();
  }
}

BOOL CKCadForm::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && m_hWnd != nullptr &&
      (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd))) {
    HWND child = msg->hwnd;
    while (child != nullptr && ::GetParent(child) != m_hWnd) child = ::GetParent(child);
    int id = child != nullptr ? ::GetDlgCtrlID(child) : m_nActiveCtrl;
    DWORD flags = GetKeyState(VK_SHIFT) < 0 ? BORMEL_KEYF_SHIFT : 0;
    auto key = static_cast<WORD>(msg->wParam);
    switch (msg->wParam) {
      case VK_RETURN:
      case VK_TAB: {
        BORMEL_NEXTFOCUS record{id, key, flags};
        pendrel::Record("NextFocus " + N(id) + " " + N(key) + " " + N(flags));
        OnBormel_NextFocus(record);
        // Enter and Tab stop here whatever the handler returns, so the dialog's own default button
        // and tab handling does not see them; arrow keys go on unless their handler returns
        // nonzero.
        return TRUE;
      }
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN: {
        BORMEL_ARROWKEY record{id, key, flags};
        pendrel::Record("ArrowKey " + N(id) + " " + N(key));
        if (OnBormel_ArrowKey(record) != 0) return TRUE;
        break;
      }
      default: break;
    }
  }
  return CQualmorDialog::PreTranslateMessage(msg);
}

BOOL CKCadForm::OnCommand(WPARAM wParam, LPARAM lParam) {
  WORD code = HIWORD(wParam);
  int id = LOWORD(wParam);
  auto control = reinterpret_cast<HWND>(lParam);
  // A mouse click moves the focus without a key, so the notification activates the control. This
  // is skipped while the form sets the focus itself or when the control is already active and
  // live.
  bool focus = code == EN_SETFOCUS || code == BN_SETFOCUS || code == CBN_SETFOCUS || code == LBN_SETFOCUS;
  if (focus && control != nullptr && !m_bFocusing && ::GetParent(control) == m_hWnd &&
      (id != m_nActiveCtrl || !m_bCtrlLive)) {
    SetActiveCtrl(id);
  }
  return CQualmorDialog::OnCommand(wParam, lParam);
}

int CKCadForm::SendEditChanging(BORMEL_EDITCHANGE& record) {
  pendrel::Record("EditChanging " + N(record.nCtrlID) + " " + N(record.nChangeKind));
  int accepted = OnBormel_EditChanging(record);
  if (!accepted) pendrel::Record("EditRefused " + N(record.nCtrlID));
  return accepted;
}

void CKCadForm::SendEditChanged(BORMEL_EDITCHANGE& record) {
  pendrel::Record("EditChanged " + N(record.nCtrlID) + " " + N(record.nChangeKind));
  OnBormel_EditChanged(record);
}

void CKCadForm::SendPtPicked(BORMEL_PTPICK& record) {
  pendrel::Record("PtPicked " + N(record.nCtrlID));
  OnBormel_PtPicked(record);
}

void CKCadForm::SendElmPicked(BORMEL_ELMPICK& record) {
  pendrel::Record("ElmPicked " + N(record.nCtrlID) + " " + N(record.nElmNo));
  OnBormel_ElmPicked(record);
}

void CKCadForm::SendElmPiecePicked(BORMEL_ELMPIECEPICK& record) {
  pendrel::Record("ElmPiecePicked " + N(record.nCtrlID) + " " + N(record.piece.elmNo) + " " + N(record.piece.index));
  OnBormel_ElmPiecePicked(record);
}

void CKCadForm::DeactivateCtrl() {
  if (m_nActiveCtrl == 0 || !m_bCtrlLive) return;
  // m_nActiveCtrl is kept, so ReactivateCtrl returns to the same control; the cleared flag keeps
  // SetActiveCtrl from sending a second kill.
  m_bCtrlLive = false;
  BORMEL_CTRLACTIVE kill{m_nActiveCtrl, GetDlgItem(m_nActiveCtrl), 0};
  pendrel::Record("CtrlKillActive " + N(m_nActiveCtrl));
  OnBormel_CtrlKillActive(kill);
}

void CKCadForm::ReactivateCtrl() {
  int id = m_nActiveCtrl;
  if (id == 0) {
    CWnd* first = GetNextDlgTabItem(nullptr, FALSE);
    id = first != nullptr ? first->GetDlgCtrlID() : 0;
  }
  if (id != 0) SetActiveCtrl(id);
}

// Pages.

CKCadPage::CKCadPage(HINSTANCE instance, UINT dialogId, CKCadSheet* sheet)
    : CKCadForm(instance, dialogId, sheet), m_pSheet(sheet) {}

CKCadPage::~CKCadPage() = default;

CKGcsr* CKCadPage::GetGcsr() const {
  CKCadFrame* frame = GetFrame();
  return frame != nullptr ? frame->GetGcsr() : nullptr;
}

BOOL CKCadPage::OnSetActive() {
  ReactivateCtrl();
  int button = GetModeButtonId();
  KCmdData* cmd = GetCmdData();
  if (button != 0 && cmd != nullptr && GetDlgItem(button) != nullptr) {
    Bormel_SetModeIcon(GetDlgItem(button), cmd->GetStockBIcon());
  }
  return TRUE;
}

BOOL CKCadPage::OnKillActive() {
  DeactivateCtrl();
  // TRUE allows the page change; an override returning FALSE keeps SetActivePage on this page.
  return TRUE;
}

// Frames.

BEGIN_MESSAGE_MAP(CKCadFrame, CQualmorDialog)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CKCadFrame::CKCadFrame(CKGcsr* gcsr, CWnd* parent)
    : CQualmorDialog(bormel::detail::kFrameTemplate, parent, bormel::ResourceModule()), m_pGcsr(gcsr) {}

CKCadFrame::~CKCadFrame() {
  if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) DestroyWindow();
  // A sheet clears m_bOwnsClient, because its client form is one of the pages it deletes itself.
  if (m_bOwnsClient) delete m_pClientForm;
  m_pClientForm = nullptr;
}

void CKCadFrame::SetClientForm(CKCadForm* form) {
  // An owned form that is replaced is deleted here, but setting the same form again must not
  // destroy it.
  if (m_bOwnsClient && m_pClientForm != nullptr && m_pClientForm != form) delete m_pClientForm;
  m_pClientForm = form;
  if (form != nullptr && form->m_hWnd != nullptr) {
    form->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form->ShowWindow(SW_SHOW);
  }
  RecalcLayout();
}

KCmdData* CKCadFrame::GetCmdData() const { return m_pGcsr != nullptr ? m_pGcsr->GetCmdData() : nullptr; }

void CKCadFrame::OnCancel() {
  pendrel::Record("CKCadFrame::OnCancel");
  if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
}

BOOL CKCadFrame::OnInitDialog() {
  CQualmorDialog::OnInitDialog();
  return TRUE;
}

void CKCadFrame::RecalcLayout() {
  if (m_hWnd == nullptr || m_pClientForm == nullptr || m_pClientForm->m_hWnd == nullptr) return;
  RECT r;
  m_pClientForm->GetClientRect(&r);
  // The client rectangle starts at 0, 0, so right and bottom are its width and height: a form of
  // 200 by 150 gives a frame of 200 by 150.
  SetWindowPos(nullptr, 0, 0, r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER);
}

void CKCadFrame::BeginModalState() {
  CQualmorDialog::BeginModalState();
  if (m_pClientForm != nullptr && m_pClientForm->m_hWnd != nullptr) m_pClientForm->BeginModalState();
}

void CKCadFrame::EndModalState() {
  CQualmorDialog::EndModalState();
  if (m_pClientForm != nullptr && m_pClientForm->m_hWnd != nullptr) m_pClientForm->EndModalState();
}

// Sizes go from the form to the frame only; laying out again here would answer RecalcLayout's own
// SetWindowPos.
void CKCadFrame::OnSize(UINT, int, int) { Default(); }

// Sheets.

BEGIN_MESSAGE_MAP(CKCadSheet, CKCadFrame)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CKCadSheet::CKCadSheet(CKCadGcsr* gcsr, CWnd* parent) : CKCadFrame(gcsr, parent) { m_bOwnsClient = false; }

CKCadSheet::~CKCadSheet() {
  // Done here and not left to the base destructor, because by then the sheet's OnDestroy would no
  // longer run and the pages would be gone.
  if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) DestroyWindow();
  m_pClientForm = nullptr;
  for (CKCadPage* page : m_pages) delete page;
  m_pages.clear();
}

// The sheet owns the page from here on; a page without a window gets one when it is first
// activated.
void CKCadSheet::AddPage(CKCadPage* page) {
  if (page != nullptr) m_pages.push_back(page);
}

CKCadPage* CKCadSheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

CKCadPage* CKCadSheet::GetActivePage() const { return GetPage(m_nActive); }

BOOL CKCadSheet::SetActivePage(int index) {
  CKCadPage* page = GetPage(index);
  if (page == nullptr || m_hWnd == nullptr) return FALSE;
  if (index == m_nActive) return TRUE;
  if (CKCadPage* old = GetActivePage()) {
    pendrel::Record("PageKillActive " + N(old->GetTemplateId()));
    // The page shown can refuse, in which case the index and the client form stay as they are.
    if (!old->OnKillActive()) return FALSE;
    if (old->m_hWnd != nullptr) old->ShowWindow(SW_HIDE);
  }
  if (page->m_hWnd == nullptr && !page->Create()) return FALSE;
  // Set before the new page is told, so GetActivePage already gives it to handlers run by
  // OnSetActive.
  m_nActive = index;
  SetClientForm(page);
  pendrel::Record("PageSetActive " + N(page->GetTemplateId()));
  page->OnSetActive();
  return TRUE;
}

void CKCadSheet::NextPage() {
  if (m_pages.empty()) return;
  // Wraps round: with three pages, 2 is followed by 0; before a page was active the first is
  // taken.
  SetActivePage(m_nActive < 0 ? 0 : (m_nActive + 1) % GetPageCount());
}

BOOL CKCadSheet::OnInitDialog() {
  CKCadFrame::OnInitDialog();
  if (!m_pages.empty()) SetActivePage(0);
  return TRUE;
}

void CKCadSheet::OnDestroy() {
  if (CKCadPage* active = GetActivePage()) {
    pendrel::Record("PageKillActive " + N(active->GetTemplateId()));
    // The active page is told while the windows still exist; the page objects themselves live on
    // until the sheet's destructor.
    active->OnKillActive();
  }
  for (CKCadPage* page : m_pages) {
    if (page->m_hWnd != nullptr) page->DestroyWindow();
  }
  CQualmorDialog::OnDestroy();
}
