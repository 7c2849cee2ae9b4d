/*
 * Runs the dialog page on which the user picks elements, lets the rest of a connected line be
 * searched for, and has the result combined. A pick becomes a figure in the page's chain, or takes
 * out one that is already there; the chain then decides what may be picked next, which buttons are
 * enabled and what is marked in the views. Combining hands over the chains and then empties the
 * page's chain, and so does entering or leaving the page.
 */
#include "pick_page.h"

#include <memory>

#include "command/form_moves.h"
#include "dastrel_ids.h"

using namespace dastrel;

IMPLEMENT_DYNAMIC(CCombPickPage, CAreaLnPage)

BEGIN_MESSAGE_MAP(CCombPickPage, CAreaLnPage)
  ON_BN_CLICKED(kSearch, OnSearch)
  ON_BN_CLICKED(kCombine, OnCombine)
END_MESSAGE_MAP()

CCombPickPage::CCombPickPage(CKCadSheet* sheet, double* tolerance) : CAreaLnPage(kPickDialog, sheet, 0, tolerance) {
  KCmdData* cmd = sheet != nullptr ? sheet->GetCmdData() : nullptr;
  // Without a sheet or command data the chain is still created, with a null model.
  m_Chains.push_back(std::make_unique<CFigureChain>(cmd != nullptr ? cmd->GetUMBREL() : nullptr, 0));
  AddCtxHelp(kSearch, MakePrompt("接続線", "自動で検索", "できます。"));
  AddCtxHelp(kElement, "結合したい要素を指定します。");
  AddCtxHelp(kDestination, "結合先の要素を指定します。");
  AddCtxHelp(kModeButton, "作図モードを切り替えます。");
}

CCombPickPage::~CCombPickPage() = default;

BOOL CCombPickPage::OnInitDialog() {
  CAreaLnPage::OnInitDialog();
  // The pair holds the address of the member, so the assignment in the loop reaches m_pSrcEdit and
  // m_pDstEdit themselves.
  for (auto [id, edit] : {std::pair{kElement, &m_pSrcEdit}, std::pair{kDestination, &m_pDstEdit}}) {
    *edit = AddKCadEdit(id);
    if (*edit == nullptr) continue;
    (*edit)->SetFlags(0x80000010, 1);
    (*edit)->SetGcsrModeVal(0x8001, 0x8380, 0);
  }
  SetActiveCtrl(kElement);
  return TRUE;
}

void CCombPickPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  CFigureChain* chain = Chain();
  // A destination makes sense once there is something to join to it, so with an empty chain the
  // focus goes back to the element field and the base class is not told.
  if (record.nCtrlID == kDestination && chain != nullptr && chain->IsEmpty()) {
    SetActiveCtrl(kElement);
    return;
  }
  CAreaLnPage::OnBormel_CtrlSetActive(record);
}

int CCombPickPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  if (OnSharedNextFocus(record)) return 1;
  if (record.nCtrlID == kElement) {
    CFigureChain* chain = Chain();
    // Moving on from the element field with nothing picked ends the command; with figures in the
    // chain it leads to the combine button.
    if (chain == nullptr || chain->IsEmpty()) {
      if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    } else {
      SetActiveCtrl(kCombine);
    }
    return 1;
  }
  if (record.nCtrlID == kDestination && record.nKey == VK_RETURN) SetActiveCtrl(kElement);
  return CAreaLnPage::OnBormel_NextFocus(record);
}

BOOL CCombPickPage::OnSetActive() {
  BOOL result = CAreaLnPage::OnSetActive();
  ResetChain(0);
  EnableControl(kCombine, false);
  return result;
}

BOOL CCombPickPage::OnKillActive() {
  BOOL result = CAreaLnPage::OnKillActive();
  ResetChain(0);
  return result;
}

int CCombPickPage::OnFuncIsSelectable(UMBRELOBJ* obj) {
  CFigureChain* chain = Chain();
  auto* elm = dynamic_cast<UMBRELELM*>(obj);
  if (chain == nullptr || elm == nullptr) return 0;
  switch (elm->Code()) {
    // Accepted without asking the chain. If MakeElementFigure can make nothing of the picked
    // element, TakePick drops it.
    case DELMCODE_SUB: return 1;
    case DELMCODE_LN:
    case DELMCODE_PLN:
    case DELMCODE_ARC:
    case DELMCODE_SPL:
    case DELMCODE_BZR:
      try {
        // The answer depends on the chain's tail, so it changes as picks are made: after a line,
        // lines and polylines remain selectable, but arcs and curves do not.
        return chain->IsConnectable(elm, kPickTolerance) ? 1 : 0;
      } catch (...) {
        return 0;  // out of memory: not pickable
      }
    default: return 0;
  }
}

void CCombPickPage::MonitorOFF(int unused) { ResetChain(unused); }

int CCombPickPage::OnPageCtrlSetActive(BORMEL_CTRLACTIVE&) {
  RedrawViews();
  return 0;
}

void CCombPickPage::OnPageEditChanged(BORMEL_EDITCHANGE& record) {
  if (record.nCtrlID != kElement) return;
  CFigureChain* chain = Chain();
  GoOnAfterChange(*this, record, chain != nullptr && !chain->IsEmpty() ? kCombine : kElement, kElement);
}

void CCombPickPage::OnPageElmPicked(BORMEL_ELMPICK& record) {
  try {
    TakePick(record);
  } catch (...) {
    // out of memory: the chain stays as it was
  }
  // Runs after a failed pick too, so the buttons match whatever the chain holds.
  ShowChainState();
}

void CCombPickPage::TakePick(const BORMEL_ELMPICK& record) {
  CFigureChain* chain = Chain();
  if (chain == nullptr) return;
  MTRX toDrawing;
  std::unique_ptr<UMBRELELM> elm(Bormel_CreateElm(Model(), record.nElmNo, &toDrawing));
  if (elm == nullptr) return;
  CombFigure fig;
  if (MakeElementFigure(elm.get(), record.nIndex, toDrawing, 1, fig)) {
    // Picking a figure a second time takes it out. This has to come before the connection test,
    // which looks at the tail and not at what the chain already contains.
    if (chain->Contains(fig.m_nElmNo, fig.m_nPieceNo)) {
      chain->RemoveElement(fig.m_nElmNo);
      if (CKGcsr* cursor = GetGcsr()) {
        if (CKDocument* doc = cursor->GetDocument()) doc->UpdateAllViews(nullptr, 0, nullptr);
      }
    } else if (chain->IsConnectable(elm.get(), kPickTolerance)) {
      fig.m_ptPos = record.pt;
      PT s, e;
      // Makes the figure end near the pick: (0,0)-(10,0) picked at (2,0) is 2 from its start and 8
      // from its end, so it is turned to end at (0,0). For a first figure that is the end OnSearch
      // extends first; Append may still turn it towards a second one.
      if (fig.GetStartPoint(s) && fig.GetEndPoint(e) && _f_length(record.pt, s) < _f_length(record.pt, e)) {
        fig.Reverse();
      }
      int active = GetActiveCtrlID();
      if (AddFigure(fig) == 1) {
        // The first pick moves on to the destination field; a pick made there completes the pair
        // and combines at once.
        if (active == kElement) {
          SetActiveCtrl(kDestination);
        } else if (active == kDestination) {
          OnCombine();
        }
      }
    }
  }
}

void CCombPickPage::DoMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                                  int flag) {
  try {
    if (CFigureChain* chain = Chain()) chain->DrawMonitor(func, data, view, dc, flag);
  } catch (...) {
    // out of memory: no marks
  }
}

int CCombPickPage::AddFigure(const CombFigure& fig) {
  CFigureChain* chain = Chain();
  if (chain == nullptr) return 0;
  // The marks are drawn from the chain itself, so the chain is changed between the two Monitor
  // calls.
  Monitor(false);
  int added = chain->Append(fig);
  if (added == 1) {
    if (CKGcsr* cursor = GetGcsr()) {
      if (CKDocument* doc = cursor->GetDocument()) doc->UpdateAllViews(nullptr, 0, nullptr);
    }
  }
  Monitor(true);
  return added;
}

void CCombPickPage::OnSearch() {
  CFigureChain* chain = Chain();
  if (chain == nullptr) return;
  int found = 0;
  try {
    found = chain->SearchConnections(CmdDocument(), KorGetActiveView(), Model(), kPickTolerance);
  } catch (...) {
    // The count replaces the lost return value, since two figures are enough to combine.
    found = chain->GetCount() > 1 ? 1 : 0;  // out of memory: what was found stays
  }
  if (found == 1) {
    Monitor(false);
    RedrawViews();
    Monitor(true);
    EnableControl(kCombine, true);
    SetActiveCtrl(kCombine);
  } else {
    // Nothing was found, so the user goes on by picking the next element by hand.
    SetActiveCtrl(kDestination);
  }
}

void CCombPickPage::OnCombine() {
  bool mismatch = false;
  CDWordArray results;
  // Must come before ResetChain, which empties the chain being combined. Neither mismatch nor
  // results is looked at afterwards, so the page starts over whatever the outcome.
  CombineChains(m_Chains, true, kPickTolerance, &mismatch, &results);
  SetActiveCtrl(kElement);
  ResetChain(0);
}

void CCombPickPage::ResetChain(int) {
  // The class name is needed: this page's own MonitorOFF calls ResetChain, and an unqualified call
  // would recurse without end.
  CAreaLnPage::MonitorOFF(0);
  CFigureChain* chain = Chain();
  if (chain == nullptr) return;
  Monitor(false);
  chain->RemoveAll();
  RedrawViews();
  Monitor(true);
  EnableControl(kSearch, false);
  EnableControl(kCombine, false);
  SetPickFree(true);
}

void CCombPickPage::ShowChainState() {
  CFigureChain* chain = Chain();
  int count = chain != nullptr ? chain->GetCount() : 0;
  // One figure can be extended but not combined; from two on both buttons are enabled.
  EnableControl(kSearch, count > 0);
  EnableControl(kCombine, count > 1);
  SetPickFree(count == 0);
}
