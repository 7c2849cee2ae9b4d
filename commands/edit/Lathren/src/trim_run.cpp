// One trim: the undo block around it, the picked element opened and handed
// to the operation of its kind, and what the operations share: the crossings
// with the cutting pieces, the redraws and the upkeep of the cutting-piece
// list.
//
// The run is one undo step, titled by the operation (MarkUndoStep). The block
// is closed on every path; AfterUndoBlock, the trim-done flag and the reset
// (without MultiPick) follow only a change. An operation that gives 0 after
// the drawing already changed (a write the drawing refused) has its change
// taken back: the step the block made is undone, so the drawing is as before
// the run and no step is left.
#include <memory>

#include "lathren_ids.h"
#include "trim_form.h"

using namespace lathren;

namespace {

// The picked element and its division, both the caller's; false when either
// cannot be opened (nothing is left open).
bool OpenPickedElement(UMBREL* drawing, ULONG elmNo, std::unique_ptr<UMBRELELM>& elm,
                       std::unique_ptr<UMBRELDIVISION>& division) {
  if (drawing == nullptr) return false;
  UMBRELOBJ_DATA data;
  data.kind = UMBRELOBJ_ELEMENT;
  data.no = elmNo;
  data.parent = UMBREL_NONE;
  std::unique_ptr<UMBRELOBJ> obj(drawing->CreateObj(data, 0));
  if (obj == nullptr || (obj->Flag() & UMBRELOBJ_ELEMENT) == 0) return false;
  elm.reset(static_cast<UMBRELELM*>(obj.release()));
  division.reset(elm->GetParentDivision());
  if (division == nullptr) {
    elm.reset();
    return false;
  }
  return true;
}

std::size_t StepCount(CKDocument* doc) { return doc->UndoSteps().size(); }

}  // namespace

UMBREL* CTrimForm::Drawing() const {
  KCmdData* cmd = GetCmdData();
  return cmd != nullptr ? cmd->GetUMBREL() : nullptr;
}

int CTrimForm::TrimPickedPart(const UMBRELSELECT_PIECE& part) {
  CWaitCursor wait;
  CKDocument* doc = GetDocument();
  if (doc == nullptr) return 0;
  const std::size_t stepsBefore = StepCount(doc);
  doc->UndoBlock(0);
  int result = 0;
  try {
    unsigned short page = Bormel_GetNowPageNo();
    std::unique_ptr<UMBRELELM> elm;
    std::unique_ptr<UMBRELDIVISION> division;
    if (OpenPickedElement(Drawing(), part.elmNo, elm, division)) {
      switch (elm->Code()) {
        case DELMCODE_SPCLN: result = TrimPatternedLine(page, part, division.get(), elm.get()); break;
        case DELMCODE_LN: result = TrimLine(page, part, division.get(), elm.get()); break;
        case DELMCODE_PLN: result = TrimPolyline(page, part, division.get(), elm.get()); break;
        case DELMCODE_CRL: result = TrimCircle(page, part, division.get(), elm.get()); break;
        case DELMCODE_ARC: result = TrimArc(page, part, division.get(), elm.get()); break;
        default: break;
      }
    }
  } catch (...) {
    result = 0;
  }
  doc->UndoBlock(1);
  if (result != 1) {
    if (StepCount(doc) > stepsBefore) doc->Undo();
    return 0;
  }
  doc->AfterUndoBlock();
  m_nTrimDone = 1;
  if (m_nMultiPick == 0) ResetPicks();
  return 1;
}

CTrimForm::Crossings CTrimForm::CollectCrossings(const Figure& figure, ULONG elmNo, const UMBRELSELECT_PIECE* part) {
  Crossings out;
  UMBREL* drawing = Drawing();
  int count = CuttingPieceCount();
  for (int i = 0; i < count; ++i) {
    UMBRELSELECT_PIECE piece;
    if (!m_pCuttingEdit->GetSelectPiece(i, piece)) continue;
    if (piece.elmNo == elmNo) {
      if (part == nullptr) {
        out.ownIndex = i;
        out.own = piece;
        continue;
      }
      if (piece.index == part->index && piece.kind == part->kind) continue;
    }
    CKCadPieceFig fig;
    if (!fig.Setup(drawing, piece, 0)) continue;
    PT p[2];
    int n = 0;
    switch (figure.kind) {
      case FigureKind::Segment: n = CrossLineWithPiece(figure.segment, fig, &p[0], &p[1]); break;
      case FigureKind::Arc: n = CrossArcWithPiece(figure.arc, fig, &p[0], &p[1]); break;
      case FigureKind::Circle: n = CrossCircleWithPiece(figure.circle, fig, &p[0], &p[1]); break;
    }
    out.points.insert(out.points.end(), p, p + n);
  }
  return out;
}

void CTrimForm::DrawTrimElement(unsigned short page, UMBRELDIVISION* division, UMBRELELM* elm, int mode) {
  KCmdData* cmd = GetCmdData();
  if (cmd == nullptr) return;
  KCmdDraw_SingleElm request(division, elm, 0, 0, 0);
  cmd->DrawData(request, page, mode, 1, 1);
}

void CTrimForm::DrawCuttingPiece(unsigned short page, const UMBRELSELECT_PIECE& piece) {
  CKCadUmbrelSelectFuncBase highlight(GetDocument(), 0, nullptr);
  highlight.BeginDraw(0);
  highlight.DrawPiece(page, piece, 1);
}

namespace {

UMBRELSELECT_PIECE PieceOf(ULONG elmNo, WORD index, WORD kind) {
  UMBRELSELECT_PIECE piece;
  piece.elmNo = elmNo;
  piece.index = index;
  piece.kind = kind;
  piece.pt = PT(UMBREL_NOVALUE, UMBREL_NOVALUE, UMBREL_NOVALUE);
  piece.flag = 0;
  return piece;
}

}  // namespace

void CTrimForm::AddLineCuttingPiece(UMBRELELM* elm) {
  if (m_pCuttingEdit != nullptr && elm != nullptr)
    m_pCuttingEdit->SelectPiece(PieceOf(elm->GetNo(), 0, UMBRELPIECE_LINE));
}

void CTrimForm::AddArcCuttingPiece(UMBRELELM* elm) {
  if (m_pCuttingEdit != nullptr && elm != nullptr)
    m_pCuttingEdit->SelectPiece(PieceOf(elm->GetNo(), 0, UMBRELPIECE_ARC));
}

void CTrimForm::RemoveCuttingPieceQuietly(int index) {
  if (m_pCuttingEdit == nullptr) return;
  m_pCuttingEdit->SetSelectDrawFlag(0);
  m_pCuttingEdit->UnSelectPiece(index);
  m_pCuttingEdit->SetSelectDrawFlag(1);
}

void CTrimForm::ReselectSegments(const std::vector<Vertex>& vertices, ULONG elmNo, std::size_t from, std::size_t to) {
  if (m_pCuttingEdit == nullptr) return;
  for (std::size_t i = from; i < to && i < vertices.size(); ++i) {
    if (vertices[i].cutting != 0)
      m_pCuttingEdit->SelectPiece(PieceOf(elmNo, static_cast<WORD>(i - from), UMBRELPIECE_LINE));
  }
}

void CTrimForm::KeepOwnPieceShortened(unsigned short page, const Crossings& c) {
  if (c.ownIndex >= 0) DrawCuttingPiece(page, c.own);
}

void CTrimForm::DropOwnPiece(const Crossings& c) {
  if (c.ownIndex >= 0) RemoveCuttingPieceQuietly(c.ownIndex);
}

void CTrimForm::ReplaceOwnPiece(const Crossings& c, WORD kind, std::initializer_list<UMBRELELM*> parts) {
  if (c.ownIndex < 0) return;
  RemoveCuttingPieceQuietly(c.ownIndex);
  for (UMBRELELM* part : parts) {
    if (kind == UMBRELPIECE_ARC) {
      AddArcCuttingPiece(part);
    } else {
      AddLineCuttingPiece(part);
    }
  }
}
