/*
 * Connects the host's calls on the command function with whatever page is open at that moment. The
 * page is looked up anew through GetCurBasePage on each call and never kept, so no pointer to a
 * closed page can linger here. CreateMainFrame supplies the frame the lookup goes through, and a
 * flag set in CopyFrom tells the destructor a shared frame from one made here.
 */
#include "Rosket/taniore_func.h"

#include <new>

#include "base_page.h"
#include "taniore_sheet.h"

KDmTanioreGcsrFuncX::KDmTanioreGcsrFuncX(KCmdData* cmd) : CKCadGcsrFunc(cmd) {}

// The base part is default-constructed, so CopyFrom has to carry each base member the copy needs;
// a member left out there keeps its default.
KDmTanioreGcsrFuncX::KDmTanioreGcsrFuncX(const KDmTanioreGcsrFuncX& other) : CKCadGcsrFunc() { CopyFrom(other); }

KDmTanioreGcsrFuncX& KDmTanioreGcsrFuncX::operator=(const KDmTanioreGcsrFuncX& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

void KDmTanioreGcsrFuncX::CopyFrom(const KDmTanioreGcsrFuncX& other) {
  m_pGcsr = other.m_pGcsr;
  m_pMainFrame = other.m_pMainFrame;
  m_SelParam = other.m_SelParam;
  m_lpfncProc = other.m_lpfncProc;
  // The main frame stays the original's (the host's): a copy never destroys it.
  m_bSharesMainFrame = true;
}

KDmTanioreGcsrFuncX::~KDmTanioreGcsrFuncX() {
  // Runs before the base destructor, which thus finds no main frame in a copy.
  if (m_bSharesMainFrame) m_pMainFrame = nullptr;
}

void KDmTanioreGcsrFuncX::SetLpfncProc(LpfncProc proc) { m_lpfncProc = proc; }

rosket::CBasePage* KDmTanioreGcsrFuncX::GetCurBasePage() {
  CKCadForm* form = GetClientForm();
  // IsKindOf also accepts classes derived from CBasePage, and it is what makes the static_cast
  // below valid.
  if (form == nullptr || !form->IsKindOf(&rosket::CBasePage::classCBasePage)) return nullptr;
  return static_cast<rosket::CBasePage*>(form);
}

int KDmTanioreGcsrFuncX::CreateMainFrame() {
  CTanioreSheet* sheet = nullptr;
  try {
    sheet = new CTanioreSheet(m_pGcsr, m_lpfncProc, KorGetMainWnd(nullptr));
  } catch (...) {
    return 0;
  }
  m_pMainFrame = sheet;
  // A copy that makes a frame of its own no longer shares one; with the flag left set, the
  // destructor would clear the pointer to the new sheet.
  m_bSharesMainFrame = false;
  return sheet->Create();
}

void KDmTanioreGcsrFuncX::AppendCustomMenu(const KGcsrData& data, CMenu* menu) {
  rosket::CBasePage* page = GetCurBasePage();
  // The null test must stay on the left: || stops there, so the hook is not called without a page.
  if (page == nullptr || page->OnFuncAppendCustomMenu(this, data, menu) == 0) {
    CKCadGcsrFunc::AppendCustomMenu(data, menu);
  }
}

void KDmTanioreGcsrFuncX::AppendUndoMenu(const KGcsrData& data, CMenu* menu) {
  rosket::CBasePage* page = GetCurBasePage();
  if (page == nullptr || page->OnFuncAppendUndoMenu(this, data, menu) == 0) {
    CKCadGcsrFunc::AppendUndoMenu(data, menu);
  }
}

void KDmTanioreGcsrFuncX::OnUpdateUI(const KGcsrData& data, CCmdUI* ui) {
  rosket::CBasePage* page = GetCurBasePage();
  if (page == nullptr || page->OnFuncUpdateUI(this, data, ui) == 0) KGcsrFunc::OnUpdateUI(data, ui);
}

void KDmTanioreGcsrFuncX::OnExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) {
  rosket::CBasePage* page = GetCurBasePage();
  if (page == nullptr || page->OnFuncExtCmd(this, data, cmd, id) == 0) CKCadGcsrFunc::OnExtCmd(data, cmd, id);
}

void KDmTanioreGcsrFuncX::MarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) {
  CKCadGcsrFunc::MarkingStay(data, view, dc, flag);
  if (rosket::CBasePage* page = GetCurBasePage()) page->OnFuncMarkingStay(this, data, view, dc, flag);
}

void KDmTanioreGcsrFuncX::Marking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag) {
  CKCadGcsrFunc::Marking(data, view, dc, mode, flag);
  if (rosket::CBasePage* page = GetCurBasePage()) page->OnFuncMarking(this, data, view, dc, mode, flag);
}

void KDmTanioreGcsrFuncX::Monitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2,
                                  int flag) {
  // Calls KGcsrFunc directly, as OnUpdateUI does, while the two marking operations above go
  // through CKCadGcsrFunc.
  KGcsrFunc::Monitor(data, view, dc, p1, p2, flag);
  if (rosket::CBasePage* page = GetCurBasePage()) page->OnFuncMonitor(this, data, view, dc, p1, p2, flag);
}

CString KDmTanioreGcsrFuncX::SetMessage(const KGcsrData& data, CKDocView* view) {
  rosket::CBasePage* page = GetCurBasePage();
  return page != nullptr ? page->OnFuncSetMessage(this, data, view) : CString();
}
