/*
 * Keeps a document's drawing, its board entries and an undo list built on the drawing's journals.
 * The outermost UndoBlock(0) opens a journal, and the UndoBlock(1) that matches it closes the
 * journal and pushes a step if something changed. Between blocks the last step's journal is
 * resumed to catch loose changes, so it has to be settled before another journal opens or a step
 * is restored. Undo restores the last step, drops it, resumes the one before and updates the
 * views.
 */
#include "Pendrel/document.h"

#include "Pendrel/testing.h"

IMPLEMENT_DYNAMIC(KDocBoardData, CObject)
IMPLEMENT_DYNAMIC(KDocBoard_UmbrelElm, KDocBoardData)
IMPLEMENT_DYNAMIC(KDocBoard_UmbrelElmPiece, KDocBoardData)
IMPLEMENT_DYNAMIC(CKDocument, CDocument)
IMPLEMENT_DYNAMIC(CKDocView, CView)

KDocBoardData::KDocBoardData(ULONG kind) : m_nKind(kind) {}
KDocBoardData::~KDocBoardData() = default;

KDocBoard_UmbrelElm::KDocBoard_UmbrelElm(const PT& pt, ULONG elmNo, int key, int boardIndex)
    : KDocBoardData(KDOCBOARD_UMBRELELM), m_pt(pt), m_nElmNo(elmNo), m_nKey(key), m_nIndex(boardIndex) {}
int KDocBoard_UmbrelElm::GetPt(PT& out) const {
  out = m_pt;
  return 1;
}
int KDocBoard_UmbrelElm::GetElmNo(ULONG& out) const {
  // An entry without an element number returns 0 and leaves `out` as it was.
  if (m_nElmNo == UMBREL_NONE) return 0;
  out = m_nElmNo;
  return 1;
}
int KDocBoard_UmbrelElm::GetKey(int& out) const {
  out = m_nKey;
  return 1;
}
int KDocBoard_UmbrelElm::GetBoardIndex(int& out) const {
  out = m_nIndex;
  return 1;
}

KDocBoard_UmbrelElmPiece::KDocBoard_UmbrelElmPiece(const UMBRELSELECT_PIECE& piece, int key, int boardIndex)
    : KDocBoardData(KDOCBOARD_UMBRELELMPIECE), m_piece(piece), m_nKey(key), m_nIndex(boardIndex) {}
int KDocBoard_UmbrelElmPiece::GetData(UMBRELSELECT_PIECE& out) const {
  if (m_piece.elmNo == UMBREL_NONE) return 0;
  out = m_piece;
  return 1;
}
int KDocBoard_UmbrelElmPiece::GetKey(int& out) const {
  out = m_nKey;
  return 1;
}
int KDocBoard_UmbrelElmPiece::GetBoardIndex(int& out) const {
  out = m_nIndex;
  return 1;
}

CKDocument::CKDocument() : m_pUmbrel(std::make_unique<UMBREL>()) {}
CKDocument::~CKDocument() = default;

// The steps and the block state belong to the old drawing's journals, so they go before the new
// drawing comes in. The step count is kept, so numbering runs on.
void CKDocument::SetUMBREL(std::unique_ptr<UMBREL> drawing) {
  m_steps.clear();
  m_bBlockJournal = false;
  m_bResumed = false;
  m_nBlockDepth = 0;
  m_board.clear();
  m_pUmbrel = std::move(drawing);
}

int CKDocument::GetBoardCnt(ULONG kind) {
  int n = 0;
  for (const auto& e : m_board) n += e->GetKind() == kind ? 1 : 0;
  return n;
}

KDocBoardData* CKDocument::GetBoard(ULONG kind, int index) {
  for (const auto& e : m_board) {
    // The index is counted down only on entries of the wanted kind, thanks to the short circuit.
    // With kinds A, B, A, index 1 of kind A gives the third entry.
    if (e->GetKind() == kind && index-- == 0) return e.get();
  }
  return nullptr;
}

void CKDocument::AddBoard(std::unique_ptr<KDocBoardData> entry) {
  if (entry) m_board.push_back(std::move(entry));
}

void CKDocument::ClearBoard() { m_board.clear(); }

// Changes made between blocks go into the last step, so that undoing it
// puts the drawing back as it was before the step.
void CKDocument::ResumeLastStep() {
  // m_bResumed stays set until SettleLastStep, so a second call does nothing.
  if (m_bResumed || m_steps.empty() || m_pUmbrel == nullptr) return;
  // If the journal does not resume, the flag stays clear and SettleLastStep leaves the step alone.
  m_bResumed = m_pUmbrel->ResumeJournal(m_steps.back().before) != 0;
}

void CKDocument::SettleLastStep() {
  if (!m_bResumed) return;
  m_bResumed = false;
  // There is a last step here: the flag is set only when one exists, and Undo settles before it
  // removes one.
  m_steps.back().before = m_pUmbrel->CloseJournal();
}

int CKDocument::UndoBlock(int phase) {
  pendrel::Record("UndoBlock " + std::to_string(phase));
  if (phase == 0) {
    // Only the outermost block works on the journal; inner ones just count. The depth goes up even
    // when opening fails below, so the caller still owes the closing call.
    if (m_nBlockDepth++ > 0) return 1;
    m_blockTitle.clear();
    m_bBlockJournal = false;
    if (m_pUmbrel == nullptr) return 0;
    // Closes the journal resumed for the last step, so that changes from here on go to the new
    // block.
    SettleLastStep();
    if (!m_pUmbrel->OpenJournal()) {
      // Without a journal of its own, the block's changes fall to the step before it.
      ResumeLastStep();
      return 0;
    }
    m_bBlockJournal = true;
    return 1;
  }
  if (m_nBlockDepth == 0) return 0;
  if (--m_nBlockDepth > 0) return 1;
  // The block opened without a journal: it closes normally but adds no step.
  if (!m_bBlockJournal || m_pUmbrel == nullptr) return 1;
  m_bBlockJournal = false;
  std::unique_ptr<UmbrelStep> before = m_pUmbrel->CloseJournal();
  if (before != nullptr && !before->IsEmpty()) {
    Step step;
    step.step.title = m_blockTitle;
    // Numbers are given only to steps that are pushed and are not taken back: after undoing step
    // 2, the next step is 3.
    step.step.number = ++m_nStepCount;
    step.before = std::move(before);
    step.action = m_nAction;
    m_steps.push_back(std::move(step));
    pendrel::Record("UndoStep " + m_blockTitle);
  }
  ResumeLastStep();
  return 1;
}

void CKDocument::SetUndoTitle(const char* title) {
  std::string t = title != nullptr ? title : "";
  pendrel::Record("SetUndoTitle " + t);
  // Inside a block the title waits for the step, and the last title set wins. After the block it
  // renames the last step only if that step was made in the same user action, so a later command
  // cannot rename an earlier one's step.
  if (m_nBlockDepth > 0) {
    m_blockTitle = t;
  } else if (!m_steps.empty() && m_steps.back().action == m_nAction) {
    m_steps.back().step.title = t;
  }
}

void CKDocument::AfterUndoBlock() { pendrel::Record("AfterUndoBlock"); }

int CKDocument::Undo() {
  if (m_nBlockDepth > 0 || m_steps.empty() || m_pUmbrel == nullptr) return 0;
  // Brings the changes made since the step into its journal, so that Restore takes them back too.
  SettleLastStep();
  Step& last = m_steps.back();
  if (last.before == nullptr || !m_pUmbrel->Restore(*last.before)) {
    ResumeLastStep();
    return 0;
  }
  pendrel::Record("Undo " + last.step.title);
  m_steps.pop_back();
  // The step before is now the last one and collects the changes that follow.
  ResumeLastStep();
  UpdateAllViews(nullptr, 0, nullptr);
  return 1;
}

std::vector<KUndoStep> CKDocument::UndoSteps() const {
  std::vector<KUndoStep> out;
  for (const Step& s : m_steps) out.push_back(s.step);
  return out;
}

void CKDocument::BeginUserAction() { ++m_nAction; }

void CKDocument::RefreshSubData() {
  pendrel::Record("CKDocument::RefreshSubData");
  UpdateAllViews(nullptr, 0, nullptr);
}

CKDocView* CKDocument::_GetFirstView() const {
  for (CView* v : m_views) {
    if (v->IsKindOf(RUNTIME_CLASS(CKDocView))) return static_cast<CKDocView*>(v);
  }
  return nullptr;
}

CKDocView::CKDocView() = default;

void CKDocView::OnUpdate(CView*, LPARAM, CObject*) {}
