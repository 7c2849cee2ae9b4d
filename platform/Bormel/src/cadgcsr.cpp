/*
 * Ties a command's cursor to the window that collects its input. The cursor owns its function
 * object and that object owns the command's frame, so deleting the cursor takes the window down
 * too. A selection made in the view is run against the page, narrowed by a filter, and its hits go
 * to the active edit of the frame's client form. Picked pieces can also be turned into plain
 * figures in page coordinates.
 */
#include "Bormel/cadgcsr.h"

#include <cstdio>
#include <memory>

#include "Bormel/form.h"
#include "Bormel/functions.h"
#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "Pendrel/testing.h"

IMPLEMENT_DYNAMIC(CKCadGcsr, CKGcsr)

CKCadGcsr::CKCadGcsr(CKDocument* doc, CKCadGcsrFunc* func, KCmdData* cmd, KGcsrData* data)
    : CKGcsr(doc, func, cmd, data) {
  // The function object reaches the command data through this back pointer; see GetCmdData.
  if (func != nullptr) func->m_pGcsr = this;
}

CKCadGcsr::~CKCadGcsr() {
  pendrel::Record("~CKCadGcsr");
  KGcsrFunc* func = m_pFunc;
  // Cleared before the delete, so code that runs while the function object closes its window gets
  // NULL from GetCadGcsrFunc, not an object half destroyed.
  m_pFunc = nullptr;
  delete func;
}

void CKCadGcsr::SetSelectModeEx(ULONG mode) {
  m_Data.selectMode = mode;
  char text[48];
  std::snprintf(text, sizeof text, "SetSelectModeEx 0x%X", static_cast<unsigned>(mode));
  pendrel::Record(text);
}

// The constructor takes a CKCadGcsrFunc, which is what the unchecked cast relies on.
CKCadGcsrFunc* CKCadGcsr::GetCadGcsrFunc() const { return static_cast<CKCadGcsrFunc*>(m_pFunc); }

CKCadGcsrFunc::CKCadGcsrFunc() = default;
CKCadGcsrFunc::CKCadGcsrFunc(KCmdData*) {}

CKCadGcsrFunc::~CKCadGcsrFunc() {
  pendrel::Record("~CKCadGcsrFunc");
  CKCadFrame* frame = m_pMainFrame;
  m_pMainFrame = nullptr;
  if (frame != nullptr) {
    // The window goes while the frame object is still whole, so overridden handlers such as
    // CKCadSheet::OnDestroy still run.
    if (frame->m_hWnd != nullptr) frame->DestroyWindow();
    delete frame;
  }
}

void CKCadGcsrFunc::MarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int) {
  pendrel::Record("CKCadGcsrFunc::MarkingStay");
  if (!data.hasForward || dc == nullptr) return;
  PT p = data.forward;
  // Takes the point from page to device coordinates, in which Bormel_DrawMarkPt draws.
  if (view != nullptr) p *= view->GetMtrx();
  Bormel_DrawMarkPt(dc, data, p);
}

void CKCadGcsrFunc::Marking(const KGcsrData&, CKDocView*, CDC*, unsigned short mode, int) {
  pendrel::Record("CKCadGcsrFunc::Marking " + std::to_string(mode));
}

void CKCadGcsrFunc::OnActivate(int active, const KGcsrData&, CKDocument*) {
  pendrel::Record("CKCadGcsrFunc::OnActivate " + std::to_string(active));
}

// Returns 0 when no active edit takes picks or the drawing or view is missing; 1 means the
// selection was run, even with no hit.
int CKCadGcsrFunc::DoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view, const UMBRELSELECT_AREA& area) {
  pendrel::Record("CKCadGcsrFunc::DoSelectProc");
  CKCadForm* form = GetClientForm();
  CKCadEdit* edit = form != nullptr ? form->GetKCadEdit(form->GetActiveCtrlID()) : nullptr;
  if (edit == nullptr || !(edit->HasGcsrMode() || (edit->GetFlags() & KCADEDIT_PICK) != 0)) return 0;
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  CKDocument* doc = cmd != nullptr ? cmd->m_pDocument : nullptr;
  if (drawing == nullptr || view == nullptr) return 0;
  CKCadUmbrelSelectFunc filter(this, doc, 0, &m_SelParam);
  UmbrelSelect result(drawing);
  // Drops bits 24 and 25 before the search: 0x03008000 becomes 0x00008000.
  ULONG mode = data.selectMode & ~0x03000000u;
  UmbrelSelData request(drawing, nullptr, view->GetPageOrder(), view->GetMtrx(), mode, area, &filter, &result, 9999);
  std::unique_ptr<UMBRELPAGE> page(drawing->CreatePageObjFromOrder(view->GetPageOrder()));
  // If the page cannot be made, result stays empty and the call ends in the beep below.
  if (page != nullptr && page->Select(&request)) request.Finish(view);
  bool pieces = (mode & UMBRELSELECT_MODE_PIECE) != 0;
  if (pieces) {
    UMBRELSELECT_PIECE piece;
    for (int i = 0; result.GetPiece(i, piece); ++i) edit->SelectPiece(piece);
  } else {
    int pos = 0;
    for (UMBRELELM* e = result.GetElmTop(pos); e != nullptr; e = result.GetElmNext(pos)) {
      edit->SelectElm(e->GetNo());
      // The loop must delete the element objects it is handed; the edit gets the number alone.
      delete e;
    }
  }
  // Counts what the search found, not what the edit took, so picking an element already in the
  // list stays silent.
  if ((pieces ? result.GetPieceCnt() : result.GetElmCnt()) == 0) MessageBeep(MB_ICONERROR);
  return 1;
}

void CKCadGcsrFunc::OnExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) {
  pendrel::Record("CKCadGcsrFunc::OnExtCmd " + std::to_string(id));
  if (id == KCMD_ID_ENDCMD && cmd != nullptr) {
    cmd->DoExit();
  } else if (id == KCMD_ID_UNDO) {
    // The cursor data's document goes before the command's.
    CKDocument* doc = data.document != nullptr ? data.document : (cmd != nullptr ? cmd->m_pDocument : nullptr);
    if (doc != nullptr) doc->Undo();
  }
}

void CKCadGcsrFunc::AppendCustomMenu(const KGcsrData&, CMenu* menu) {
  pendrel::Record("CKCadGcsrFunc::AppendCustomMenu");
  if (menu != nullptr) menu->AppendMenu(MF_STRING, KCMD_ID_ENDCMD, "コマンド終了");
}

void CKCadGcsrFunc::AppendUndoMenu(const KGcsrData&, CMenu* menu) {
  pendrel::Record("CKCadGcsrFunc::AppendUndoMenu");
  if (menu != nullptr) menu->AppendMenu(MF_STRING, KCMD_ID_UNDO, "元に戻す");
}

void CKCadGcsrFunc::AppendQueryCmdMenu(const KGcsrData&, CMenu* menu) {
  pendrel::Record("CKCadGcsrFunc::AppendQueryCmdMenu");
  if (menu != nullptr) menu->AppendMenu(MF_STRING, KCMD_ID_QUERYELM, "要素情報");
}

CKCadForm* CKCadGcsrFunc::GetClientForm() const {
  return m_pMainFrame != nullptr ? m_pMainFrame->GetClientForm() : nullptr;
}

KCmdData* CKCadGcsrFunc::GetCmdData() const { return m_pGcsr != nullptr ? m_pGcsr->GetCmdData() : nullptr; }

CKCadUmbrelSelectFuncBase::CKCadUmbrelSelectFuncBase(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param)
    : KUmbrelSelectFunc(doc, mode, param) {}

CKCadUmbrelSelectFuncBase::~CKCadUmbrelSelectFuncBase() = default;

CKCadUmbrelSelectFunc::CKCadUmbrelSelectFunc(KGcsrFunc* func, CKDocument* doc, int mode, UMBRELSELECT_PARAM* param)
    : CKCadUmbrelSelectFuncBase(doc, mode, param), m_pFunc(func) {}

int CKCadUmbrelSelectFunc::SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request) {
  // The base class's test comes first; the function object can then only narrow the choice, and
  // without one the base result stands.
  if (!CKCadUmbrelSelectFuncBase::SelectFunc(obj, request)) return 0;
  return m_pFunc == nullptr || m_pFunc->IsSelectable(obj, request) != 0 ? 1 : 0;
}

int CKCadPieceFig::Setup(UMBREL* drawing, const UMBRELSELECT_PIECE& piece, int) {
  // Stays 0 until a figure has been filled, so a failed call leaves no stale kind behind.
  m_nKind = 0;
  m_Ln = LN();
  m_Arc = ARC3();
  m_Crcl = CRCL();
  MTRX m;
  std::unique_ptr<UMBRELELM> elm(Bormel_CreateElm(drawing, piece.elmNo, &m));
  if (elm == nullptr) return 0;
  switch (piece.kind) {
    case 2: {
      LN l;
      if (!elm->GetLn(piece.index, l)) return 0;
      l *= m;
      m_Ln = l;
      break;
    }
    case 16: {
      ARC3 a;
      if (!elm->GetArc(0, a)) return 0;
      a *= m;
      m_Arc = a;
      break;
    }
    case 32: {
      CRCL c;
      if (!elm->GetCrcl(0, c)) return 0;
      // The matrix is applied to the centre only; the radius is a length and is converted on its
      // own through m.D.
      c.c *= m;
      m.D(&c.r);
      m_Crcl = c;
      break;
    }
    default: return 0;
  }
  m_nKind = piece.kind;
  return 1;
}
