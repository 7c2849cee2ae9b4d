// Trimming lines, arcs, circles, polylines and polygons, and the figures of
// the patterned lines that share these operations.
//
// Each operation takes the figure into page coordinates through the
// division's matrix, collects the crossings with the cutting pieces, prepares
// them and removes the interval nearest to the pick (trim_points.h). Then:
//  - no point left (every crossing at an end): the element goes (a polyline:
//    the whole picked segment goes, the element only when nothing is left);
//  - the first or last interval: the element is shortened;
//  - an inner interval: the element becomes a sub-block (ToSubBlk) whose
//    first child keeps the first part and a new element the second;
//  - a circle becomes a sub-block holding the arc that is left.
// Results go back through the inverse matrix. The element is drawn before
// the change (mode 0) and after it (mode 1). A write the drawing refuses
// after the change began ends the operation with 0 (the run puts the drawing
// back); in a sub-block it reports "サブブロック化できません。".
//
// A polyline is cut only within the picked segment; a closed polygon is cut
// as the open line V0 ... V(k-1), V0. Its own segments that were cutting
// pieces leave the list and come back on whichever part holds them.
#include <memory>

#include "trim_form.h"

namespace {

constexpr char kNoCrossing[] = "交点が求まりません。";
constexpr char kNoSubBlock[] = "サブブロック化できません。";

template <class T>
T Mapped(T value, const MTRX& m) {
  value *= m;
  return value;
}

MTRX DivisionMatrix(UMBRELDIVISION* division) { return GetDivisionMtrx(division->GetRec(), 0); }

// The first child of a sub-block ToSubBlk(1) made, the caller's; NULL when
// it cannot be opened.
std::unique_ptr<UMBRELELM> FirstChild(UMBRELELM* sub) {
  sub->ResetChild();
  std::unique_ptr<UMBRELOBJ> child(sub->GetNextChild());
  if (child == nullptr || (child->Flag() & UMBRELOBJ_ELEMENT) == 0) return nullptr;
  return std::unique_ptr<UMBRELELM>(static_cast<UMBRELELM*>(child.release()));
}

// A new part for a sub-block: of the class of a plain figure (`Plain`), or a
// patterned line with `param`; it takes `attrFrom`'s attributes and `group`'s
// system parameter. NULL when it cannot be made.
template <class Plain>
std::unique_ptr<UMBRELELM> NewPart(UMBREL* drawing, UMBRELELM* attrFrom, UMBRELELM* group,
                                   const UMBRELSPCLN_PARAM* param) {
  std::unique_ptr<UMBRELELM> part;
  if (param != nullptr) {
    part = std::make_unique<DELM_SPCLN>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  } else {
    part = std::make_unique<Plain>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  }
  if (part->GetStatus() != UMBRELST_OK || !part->CopyAttr(attrFrom) || !part->CopySysExtParam(group, 0, 0, 1)) {
    return nullptr;
  }
  if (param != nullptr && !WriteSpclnParam(part.get(), *param)) return nullptr;
  return part;
}

// Stores a new part as the last child of the sub-block and gives the
// sub-block's extension data to its children; false when refused.
bool AppendPart(UMBREL* drawing, UMBRELELM* group, UMBRELELM* part) {
  return group->Append(part, -1) != UMBREL_NONE && CopyExtChildData(drawing, group, 1) != 0;
}

}  // namespace

int CTrimForm::TrimLine(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm) {
  LN line;
  if (!elm->GetLn(0, line)) return 0;
  const MTRX m = DivisionMatrix(division);
  const MTRX back = ~m;
  line *= m;
  Crossings c = CollectCrossings(Figure::Of(line), elm->GetNo(), nullptr);
  if (c.points.empty()) {
    ReportError(kNoCrossing);
    return 0;
  }
  DrawTrimElement(page, division, elm, 0);
  std::vector<PT>& p = c.points;
  SortLinePoints(p, line);
  const std::size_t n = p.size();
  if (n == 0) {
    if (!elm->Remove()) return 0;
    DropOwnPiece(c);
  } else if (auto r = static_cast<std::size_t>(NearestLineInterval(p, line, part.pt)); r == 0 || r == n) {
    LN kept = r == 0 ? LN(p[0], line.ep) : LN(line.sp, p[n - 1]);
    if (!elm->SetLn(0, Mapped(kept, back)) || !elm->Flush()) return 0;
    DrawTrimElement(page, division, elm, 1);
    KeepOwnPieceShortened(page, c);
  } else {
    if (!elm->ToSubBlk(1)) {
      ReportError(kNoSubBlock);
      return 0;
    }
    std::unique_ptr<UMBRELELM> first = FirstChild(elm);
    bool ok = first != nullptr && first->SetLn(0, Mapped(LN(line.sp, p[r - 1]), back)) &&
              first->CopySysExtParam(elm, 0, 0, 1) && first->Flush();
    std::unique_ptr<UMBRELELM> second = ok ? NewPart<DELM_LN>(Drawing(), first.get(), elm, nullptr) : nullptr;
    ok = second != nullptr && second->SetLn(0, Mapped(LN(p[r], line.ep), back)) &&
         AppendPart(Drawing(), elm, second.get());
    if (!ok) {
      ReportError(kNoSubBlock);
      return 0;
    }
    DrawTrimElement(page, division, elm, 1);
    ReplaceOwnPiece(c, UMBRELPIECE_LINE, {first.get(), second.get()});
  }
  MarkUndoStep("線分");
  return 1;
}

int CTrimForm::TrimArc(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm) {
  return TrimArcParts(page, part, division, elm, nullptr);
}

int CTrimForm::TrimArcParts(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                            UMBRELELM* elm, const UMBRELSPCLN_PARAM* patterned) {
  ARC3 figureArc;
  if (!elm->GetArc(0, figureArc)) return 0;
  const MTRX m = DivisionMatrix(division);
  const MTRX back = ~m;
  figureArc *= m;
  Crossings c = CollectCrossings(Figure::Of(ARC(figureArc)), elm->GetNo(), nullptr);
  if (c.points.empty()) {
    ReportError(kNoCrossing);
    return 0;
  }
  DrawTrimElement(page, division, elm, 0);
  const ARCP arc(figureArc);
  std::vector<PT>& p = c.points;
  SortArcPoints(p, arc);
  const std::size_t n = p.size();
  // The side bytes of an arc-form patterned line change only in form 4;
  // the second part of a split gets a new start in every form.
  const bool sides = patterned != nullptr && patterned->form == 4;
  if (n == 0) {
    if (!elm->Remove()) return 0;
    DropOwnPiece(c);
  } else if (auto r = static_cast<std::size_t>(NearestArcInterval(p, arc, part.pt)); r == 0 || r == n) {
    ARCP kept = arc;
    UMBRELSPCLN_PARAM param = patterned != nullptr ? *patterned : UMBRELSPCLN_PARAM();
    if (r == 0) {
      kept.Sp(p[0], 1);
      ClearStartSide(param);
    } else {
      kept.Ep(p[n - 1], 1);
      ClearEndSide(param);
    }
    if (!elm->SetArc(0, ARC3(Mapped(kept, back))) || (sides && !WriteSpclnParam(elm, param)) || !elm->Flush()) {
      return 0;
    }
    DrawTrimElement(page, division, elm, 1);
    KeepOwnPieceShortened(page, c);
  } else {
    if (!elm->ToSubBlk(1)) {
      ReportError(kNoSubBlock);
      return 0;
    }
    ARCP head = arc, tail = arc;
    head.Ep(p[r - 1], 1);
    tail.Sp(p[r], 1);
    std::unique_ptr<UMBRELELM> first = FirstChild(elm);
    bool ok = first != nullptr && first->SetArc(0, ARC3(Mapped(head, back)));
    if (ok && sides) {
      UMBRELSPCLN_PARAM param = *patterned;
      ClearEndSide(param);
      ok = WriteSpclnParam(first.get(), param);
    }
    ok = ok && first->CopySysExtParam(elm, 0, 0, 1) && first->Flush();
    UMBRELSPCLN_PARAM tailParam = patterned != nullptr ? *patterned : UMBRELSPCLN_PARAM();
    ClearStartSide(tailParam);
    std::unique_ptr<UMBRELELM> second =
        ok ? NewPart<DELM_ARC>(Drawing(), first.get(), elm, patterned != nullptr ? &tailParam : nullptr) : nullptr;
    ok = second != nullptr && second->SetArc(0, ARC3(Mapped(tail, back))) && AppendPart(Drawing(), elm, second.get());
    if (!ok) {
      ReportError(kNoSubBlock);
      return 0;
    }
    DrawTrimElement(page, division, elm, 1);
    ReplaceOwnPiece(c, UMBRELPIECE_ARC, {first.get(), second.get()});
  }
  MarkUndoStep(patterned != nullptr ? "線パーツ（円弧）" : "円弧");
  return 1;
}

int CTrimForm::TrimCircle(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                          UMBRELELM* elm) {
  return TrimCircleParts(page, part, division, elm, nullptr);
}

int CTrimForm::TrimCircleParts(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                               UMBRELELM* elm, const UMBRELSPCLN_PARAM* patterned) {
  CRCL circle;
  if (!elm->GetCrcl(0, circle)) return 0;
  const MTRX m = DivisionMatrix(division);
  const MTRX back = ~m;
  m.XY(&circle.c.x, &circle.c.y);
  m.D(&circle.r);
  Crossings c = CollectCrossings(Figure::Of(circle), elm->GetNo(), nullptr);
  std::vector<PT>& p = c.points;
  SortCirclePoints(p, circle);
  const std::size_t n = p.size();
  if (n < 2) {
    ReportError(kNoCrossing);
    return 0;
  }
  DrawTrimElement(page, division, elm, 0);
  if (!elm->ToSubBlk(0)) {
    ReportError(kNoSubBlock);
    return 0;
  }
  auto r = static_cast<std::size_t>(NearestCircleInterval(p, circle, part.pt));
  const ARCP kept(circle, p[r], p[(n + r - 1) % n], true);
  // A patterned circle becomes the arc form of its pair (6 to 4, 5 to 3),
  // with new ends on both sides.
  UMBRELSPCLN_PARAM arcParam = patterned != nullptr ? *patterned : UMBRELSPCLN_PARAM();
  arcParam.form = static_cast<WORD>(arcParam.form - 2);
  ClearStartSide(arcParam);
  ClearEndSide(arcParam);
  std::unique_ptr<UMBRELELM> arcPart =
      NewPart<DELM_ARC>(Drawing(), elm, elm, patterned != nullptr ? &arcParam : nullptr);
  if (arcPart == nullptr || !arcPart->SetArc(0, ARC3(Mapped(kept, back))) ||
      !AppendPart(Drawing(), elm, arcPart.get())) {
    ReportError(kNoSubBlock);
    return 0;
  }
  DrawTrimElement(page, division, elm, 1);
  ReplaceOwnPiece(c, UMBRELPIECE_ARC, {arcPart.get()});
  MarkUndoStep(patterned != nullptr ? "線パーツ（円）" : "円");
  return 1;
}

int CTrimForm::TrimPolyline(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                            UMBRELELM* elm) {
  return TrimPolylineParts(page, part, division, elm, nullptr);
}

namespace {

// Writes vertices [from, to) as the element's point list, back in division
// coordinates.
bool WriteVertices(UMBRELELM* elm, const std::vector<CTrimForm::Vertex>& v, std::size_t from, std::size_t to,
                   const MTRX& back) {
  POLY poly(static_cast<int>(to - from));
  for (std::size_t i = from; i < to; ++i) {
    if (!poly.Add(Mapped(v[i].pt, back))) return false;
  }
  return elm->SetPoly(0, poly) != 0;
}

}  // namespace

int CTrimForm::TrimPolylineParts(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                                 UMBRELELM* elm, const UMBRELSPCLN_PARAM* patterned) {
  if (part.kind != UMBRELPIECE_LINE) {
    ReportError(kNoCrossing);
    return 0;
  }
  POLY poly;
  if (!elm->GetPoly(0, poly)) return 0;
  const MTRX m = DivisionMatrix(division);
  const MTRX back = ~m;
  poly *= m;
  const bool closed = patterned == nullptr && elm->ElmMode() == 1;
  LN segment;
  if (!elm->GetLn(part.index, segment)) {
    ReportError(kNoCrossing);
    return 0;
  }
  segment *= m;
  Crossings c = CollectCrossings(Figure::Of(segment), elm->GetNo(), &part);
  if (c.points.empty()) {
    ReportError(kNoCrossing);
    return 0;
  }
  DrawTrimElement(page, division, elm, 0);

  std::vector<Vertex> v;
  v.reserve(static_cast<std::size_t>(poly.GetNo()) + 3);
  for (int i = 0; i < poly.GetNo(); ++i) v.push_back(Vertex{poly[i], 0});
  if (closed && !v.empty()) v.push_back(Vertex{poly[0], 0});
  const ULONG no = elm->GetNo();
  const std::size_t segments = v.empty() ? 0 : v.size() - 1;
  if (m_pCuttingEdit != nullptr) {
    // The element's own pieces leave the list; a held piece may name a
    // segment the element no longer has (after the host's undo): it marks
    // nothing.
    m_pCuttingEdit->SetSelectDrawFlag(0);
    for (int i = CuttingPieceCount() - 1; i >= 0; --i) {
      UMBRELSELECT_PIECE piece;
      if (!m_pCuttingEdit->GetSelectPiece(i, piece) || piece.elmNo != no) continue;
      if (piece.index < segments) v[piece.index].cutting = 1;
      m_pCuttingEdit->UnSelectPiece(i);
    }
    m_pCuttingEdit->SetSelectDrawFlag(1);
  }

  std::vector<PT>& p = c.points;
  SortLinePoints(p, segment);
  const std::size_t n = p.size();
  std::size_t h = part.index;
  const int flag = v[h].cutting;
  if (n > 0) {
    auto r = static_cast<std::size_t>(NearestLineInterval(p, segment, part.pt));
    auto at = v.begin() + static_cast<std::ptrdiff_t>(h) + 1;
    if (r == 0) {
      v.insert(at, Vertex{p[0], flag});
    } else if (r == n) {
      v.insert(at, Vertex{p[n - 1], flag});
      ++h;
    } else {
      v.insert(at, {Vertex{p[r - 1], flag}, Vertex{p[r], flag}});
      ++h;
    }
  }
  // The cut lies between vertex h and vertex h + 1.
  const std::size_t count = v.size();
  const WORD form = patterned != nullptr ? patterned->form : 0;
  // Writes one part that stays in `target`: its points, open (a plain
  // polyline) or with its record (a patterned one, the side bytes cleared
  // in form 2 where the part got a new end or start).
  auto writePart = [&](UMBRELELM* target, std::size_t from, std::size_t to, bool newStart, bool newEnd,
                       bool alwaysRecord) {
    if (!WriteVertices(target, v, from, to, back)) return false;
    if (patterned == nullptr) {
      target->ElmMode(0);
      return true;
    }
    if (form != 2 && !alwaysRecord) return true;
    UMBRELSPCLN_PARAM param = *patterned;
    if (form == 2 && newStart) ClearStartSide(param);
    if (form == 2 && newEnd) ClearEndSide(param);
    return WriteSpclnParam(target, param);
  };
  if (h == 0 && count == 2) {
    if (!elm->Remove()) return 0;
  } else if (h == 0 || h + 1 == count - 1) {
    const bool keepsEnd = h == 0;
    bool ok = keepsEnd ? writePart(elm, 1, count, true, false, false) : writePart(elm, 0, h + 1, false, true, false);
    if (!ok || !elm->Flush()) return 0;
    DrawTrimElement(page, division, elm, 1);
    if (keepsEnd) {
      ReselectSegments(v, no, 1, count);
    } else {
      ReselectSegments(v, no, 0, h);
    }
  } else {
    if (!elm->ToSubBlk(1)) {
      ReportError(kNoSubBlock);
      return 0;
    }
    std::unique_ptr<UMBRELELM> first = FirstChild(elm);
    bool ok = first != nullptr && writePart(first.get(), 0, h + 1, false, true, true) &&
              first->CopySysExtParam(elm, 0, 0, 1) && first->Flush();
    UMBRELSPCLN_PARAM tailParam = patterned != nullptr ? *patterned : UMBRELSPCLN_PARAM();
    if (form == 2) ClearStartSide(tailParam);
    std::unique_ptr<UMBRELELM> second =
        ok ? NewPart<DELM_PLN>(Drawing(), first.get(), elm, patterned != nullptr ? &tailParam : nullptr) : nullptr;
    ok = second != nullptr && WriteVertices(second.get(), v, h + 1, count, back);
    if (ok && patterned == nullptr) second->ElmMode(0);
    ok = ok && AppendPart(Drawing(), elm, second.get()) && (patterned == nullptr || elm->Flush());
    if (!ok) {
      ReportError(kNoSubBlock);
      return 0;
    }
    DrawTrimElement(page, division, elm, 1);
    ReselectSegments(v, first->GetNo(), 0, h);
    ReselectSegments(v, second->GetNo(), h + 1, count);
  }
  MarkUndoStep(patterned != nullptr ? "線パーツ（連続線）" : closed ? "多角形" : "連続線");
  return 1;
}
