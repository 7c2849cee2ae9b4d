/*
 * Supplies the neutral behaviour of the command's input page, which a concrete page overrides
 * where it needs to. The menu and command hooks decline and the drawing hooks do nothing, so a
 * page without its own version leaves those operations to the host. The one path with logic is the
 * board update, which offers a pick to the base handling first and to the page second.
 */
#include "base_page.h"

#include "command/board_pick.h"
#include "resources.h"

namespace rosket {

IMPLEMENT_DYNAMIC(CBasePage, CKCadPage)

CBasePage::CBasePage(UINT dialogId, CKCadSheet* sheet, DmCodeList* codeList, int* contSw, int* splitSw,
                     unsigned short* splitPrm)
    : CKCadPage(ResourceInstance(), dialogId, sheet),
      m_pCodeList(codeList),
      m_pContSw(contSw),
      m_pSplitSw(splitSw),
      m_pSplitPrm(splitPrm) {}

CBasePage::~CBasePage() = default;

// No nesting is counted: after two calls of BeginModalState the first EndModalState already
// enables the window again.
void CBasePage::BeginModalState() { EnableWindow(FALSE); }
void CBasePage::EndModalState() { EnableWindow(TRUE); }

LRESULT CBasePage::OnKmsgDocBoardUpdate(WPARAM document, LPARAM value) {
  LRESULT result = CKCadPage::OnKmsgDocBoardUpdate(document, value);
  auto* doc = reinterpret_cast<CKDocument*>(document);
  // The base handling has already run with the null document; its result is dropped and 0
  // returned.
  if (doc == nullptr) return 0;
  if (result != 0) return result;  // the active edit passed the pick on already
  BORMEL_ELMPICK record;
  if (ReadBoardElmPick(doc, GetDlgCtrlID(), &record)) OnBormel_ElmPicked(record);
  return result;
}

int CBasePage::OnFuncAppendCustomMenu(KDmTanioreGcsrFuncX*, const KGcsrData&, CMenu*) { return 0; }
int CBasePage::OnFuncAppendUndoMenu(KDmTanioreGcsrFuncX*, const KGcsrData&, CMenu*) { return 0; }
int CBasePage::OnFuncUpdateUI(KDmTanioreGcsrFuncX*, const KGcsrData&, CCmdUI*) { return 0; }
int CBasePage::OnFuncExtCmd(KDmTanioreGcsrFuncX*, const KGcsrData&, KCmdData*, unsigned int) { return 0; }
CString CBasePage::OnFuncSetMessage(KDmTanioreGcsrFuncX*, const KGcsrData&, CKDocView*) { return CString(); }
void CBasePage::OnFuncMarkingStay(KDmTanioreGcsrFuncX*, const KGcsrData&, CKDocView*, CDC*, int) {}
void CBasePage::OnFuncMarking(KDmTanioreGcsrFuncX*, const KGcsrData&, CKDocView*, CDC*, unsigned short, int) {}
void CBasePage::OnFuncMonitor(KDmTanioreGcsrFuncX*, const KGcsrData&, CKDocView*, CDC*, const PT&, const PT&, int) {}

}  // namespace rosket
