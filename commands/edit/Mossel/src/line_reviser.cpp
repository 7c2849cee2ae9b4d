/*
 * Moves one end of each picked line, arc or polyline segment and stores the changed element. Run
 * walks the pick list inside one undo block, RevisePiece loads the element with its division, and
 * a driver chosen by element code does the rest. A driver reads the shape, multiplies it by the
 * division's matrix, calls the virtual ReviseLine or ReviseArc, then applies the inverse matrix
 * and flushes. The polyline kinds share RevisePolyPoints, which also takes later picks on the same
 * element out of the list. The pick list and m_nError are shared state, so the order of changes to
 * both matters.
 */
#include "line_reviser.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Pendrel/pendrel.h"
#include "command/shared_geometry.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Takes division coordinates to page coordinates; the drivers use its inverse, ~m, for the way
// back.
MTRX DivisionMtrx(UMBRELDIVISION* division) { return GetDivisionMtrx(division->GetRec(), 0); }

// A line's or an arc's shape in the element.
int GetShape(UMBRELELM* elm, LN& out) { return elm->GetLn(0, out); }
// Overloaded on the shape type so that ReviseShapeElm can serve lines and arcs with one body.
int GetShape(UMBRELELM* elm, ARC3& out) { return elm->GetArc(0, out); }
int SetShape(UMBRELELM* elm, const LN& shape) { return elm->SetLn(0, shape); }
int SetShape(UMBRELELM* elm, const ARC3& shape) { return elm->SetArc(0, shape); }

// The polylines the segments make: a segment whose start is not exactly the
// point added last begins a new one.
std::vector<POLY> BuildChains(const std::vector<LN>& segments) {
  // Segments (0,0)-(5,0) and (5,0)-(5,5) give one chain of three points. If the first now ends at
  // (4,0), the start (5,0) differs from it and two chains of two points result.
  std::vector<POLY> chains;
  POLY chain;
  for (const LN& s : segments) {
    if (chain.GetNo() == 0) {
      chain.Add(s.sp);
    } else {
      const PT& last = chain[chain.GetNo() - 1];
      // Exact comparison works because neighbouring segments were built from the same page point,
      // so an untouched joint is still equal bit for bit. A tolerance here would join ends that a
      // revision moved slightly apart.
      if (s.sp.x != last.x || s.sp.y != last.y) {
        chains.push_back(std::move(chain));
        // The moved-from chain is replaced by a fresh one before it is used again, since its
        // contents are unspecified after the move.
        chain = POLY();
        chain.Add(s.sp);
      }
    }
    chain.Add(s.ep);
  }
  if (chain.GetNo() > 0) chains.push_back(std::move(chain));
  return chains;
}

// An arrow end's offset is none when both its x and y are within 0.0001.
bool IsNoOffset(const UMBRELARROWEND& end) { return IsNearZero(end.offset.x) && IsNearZero(end.offset.y); }

// Unlike KeepReference, this also resets z, to UMBREL_NOVALUE.
void ClearOffset(UMBRELARROWEND& end) { end.offset = PT(0.0, 0.0, UMBREL_NOVALUE); }

// The offset that keeps the end's reference point at `reference` for the
// end point `at` (x and y; z as it was).
void KeepReference(UMBRELARROWEND& end, const PT& reference, const PT& at) {
  // A reference at (10,0) with the end now at (7,2) gives the offset (3,-2); adding it to the end
  // gives the reference again.
  end.offset.x = reference.x - at.x;
  end.offset.y = reference.y - at.y;
}

// The arrow element with its two end records; NULL when it is none or they
// cannot be read.
DELM_ARROWPLN* ArrowEnds(UMBRELELM* elm, UMBRELARROWEND* start, UMBRELARROWEND* end) {
  auto* arrow = dynamic_cast<DELM_ARROWPLN*>(elm);
  // The && chain stops at the first failure, so the end records are read only when the cast
  // succeeded. The caller must not use them when the result is NULL.
  return arrow != nullptr && arrow->GetArrowEnd(0, start) && arrow->GetArrowEnd(1, end) ? arrow : nullptr;
}

double Dot(const PT& u, const PT& v) { return u.x * v.x + u.y * v.y; }

// An angle brought into [0, 2*pi]; a value that is not finite counts as 0.
double Normalised(double a) {
  if (!std::isfinite(a)) return 0.0;
  // fmod keeps the sign of its argument, so -pi/2 stays -pi/2 here and becomes 3*pi/2 on the next
  // line.
  a = std::fmod(a, kTwoPi);
  return a < 0.0 ? a + kTwoPi : a;
}

}  // namespace

// Both members are set from the parameter, so a null edit leaves both null and Run returns 0
// before it touches anything.
CLineReviser::CLineReviser(CKCadEdit* edit)
    : m_pPage(edit != nullptr ? edit->GetForm() : nullptr), m_pEdit(edit) {}

CLineReviser::~CLineReviser() = default;

int CLineReviser::EndFlag(const UMBRELSELECT_PIECE& piece) { return piece.flag & 1; }

int CLineReviser::EndFlag(const UMBRELSELECT_PIECE& piece, const ARC3& arc) {
  int f = EndFlag(piece);
  // An ARC3's th1 is the start of a counter-clockwise arc but the end of a clockwise one. For a
  // clockwise arc a set bit 0 therefore becomes 0, which moves th2, and a clear bit becomes 1,
  // which moves th1.
  return arc.ClockWise(false) == 1 ? 1 - f : f;
}

int CLineReviser::Run() {
  CKDocument* document = m_pPage != nullptr ? m_pPage->GetDocument() : nullptr;
  UMBREL* drawing = document != nullptr ? document->GetUMBREL() : nullptr;
  if (drawing == nullptr || m_pEdit == nullptr) return 0;
  // Opened only after the null checks, so each path from here reaches the matching UndoBlock(1)
  // below. Exceptions from a piece are caught inside the loop and cannot skip it.
  document->UndoBlock(0);
  int count = 0;
  // The count is read on every pass: the polyline drivers take pieces out.
  for (int i = 0; i < m_pEdit->GetSelectPieceCnt(); ++i) {
    UMBRELSELECT_PIECE piece;
    if (!m_pEdit->GetSelectPiece(i, piece)) continue;
    try {
      // A driver's result adds at most 1, so several segments of one polyline that are revised
      // together count once.
      count += RevisePiece(drawing, piece, i) != 0 ? 1 : 0;
    } catch (...) {
      // ReviseSegments switches selection drawing off while it unselects pieces. An exception
      // there would leave it off, so it is switched on again here.
      m_pEdit->SetSelectDrawFlag(1);
      m_nError = kRevisMemory;
    }
  }
  document->UndoBlock(1);
  document->AfterUndoBlock();
  return count;
}

int CLineReviser::RevisePiece(UMBREL* drawing, const UMBRELSELECT_PIECE& piece, int index) {
  UMBRELELM* rawElm = nullptr;
  UMBRELDIVISION* rawDivision = nullptr;
  // The two raw pointers pass straight into unique_ptr, so the element and the division live until
  // the driver returns and are freed on every path, including exceptions.
  if (!Bormel_CreateElmAndDivision(drawing, piece.elmNo, &rawElm, &rawDivision)) return 0;
  std::unique_ptr<UMBRELELM> elm(rawElm);
  std::unique_ptr<UMBRELDIVISION> division(rawDivision);
  // The kinds handled here match those CRevisPage::OnFuncIsSelectable lets the main edit pick,
  // apart from sub-blocks. A new kind needs an entry in both places.
  switch (elm->Code()) {
    case DELMCODE_SPCLN: return ReviseSpclnElm(piece, division.get(), elm.get(), index);
    case DELMCODE_LN: return ReviseLineElm(piece, division.get(), elm.get());
    case DELMCODE_PLN: return RevisePolylineElm(piece, division.get(), elm.get(), index);
    case DELMCODE_ARC: return ReviseArcElm(piece, division.get(), elm.get());
    case DELMCODE_ARROWLN: return ReviseArrowLineElm(piece, division.get(), elm.get());
    case DELMCODE_ARROWARC: return ReviseArrowArcElm(piece, division.get(), elm.get());
    case DELMCODE_ARROWPLN: return ReviseArrowPolylineElm(piece, division.get(), elm.get(), index);
    default: return 0;
  }
}

template <class Shape>
int CLineReviser::ReviseShapeElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm) {
  Shape shape;
  if (!GetShape(elm, shape)) return 0;
  const MTRX m = DivisionMtrx(division);
  shape *= m;
  // A refusal returns before any draw request or write, so the stored element keeps its geometry.
  if (!Revise(piece, shape)) return 0;
  // The mode 0 request must go out while the element still holds the old shape; after SetShape it
  // would describe the new one.
  RedrawElm(division, elm, 0);
  shape *= ~m;
  SetShape(elm, shape);
  elm->Flush();
  RedrawElm(division, elm, 1);
  return 1;
}

// Overloads again, so that the template reaches the right virtual method from the type of its
// shape.
int CLineReviser::Revise(const UMBRELSELECT_PIECE& piece, LN& line) { return ReviseLine(piece, line, 1); }
int CLineReviser::Revise(const UMBRELSELECT_PIECE& piece, ARC3& arc) { return ReviseArc(piece, arc, 1); }

int CLineReviser::ReviseLineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm) {
  return ReviseShapeElm<LN>(piece, division, elm);
}

int CLineReviser::ReviseArcElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm) {
  return ReviseShapeElm<ARC3>(piece, division, elm);
}

int CLineReviser::RevisePolylineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm,
                                    int index) {
  POLY points;
  if (!elm->GetPoly(0, points)) return 0;
  UMBREL* drawing = elm->GetUmbrel();
  PolylineKind kind;
  kind.closed = elm->ElmMode() == 1;
  // The new element gets no number or parent of its own here; WriteSubBlock copies its attributes
  // and appends it.
  kind.make = [drawing] { return std::make_unique<DELM_PLN>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr); };
  // Mode 1 marks a closed polyline. Clearing it is needed even when one chain remains: the closing
  // segment was added explicitly, so the chain already returns to its first point where nothing
  // moved there.
  kind.finish = [](UMBRELELM& e, std::size_t, std::size_t) { e.ElmMode(0); };
  return RevisePolyPoints(piece, division, elm, index, points, kind);
}

int CLineReviser::ReviseArrowPolylineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division,
                                         UMBRELELM* elm, int index) {
  auto* arrow = dynamic_cast<DELM_ARROWPLN*>(elm);
  POLY points;
  UMBRELARROW record;
  if (arrow == nullptr || !arrow->GetPoly(0, points) || !arrow->GetArrow(&record)) return 0;
  UMBREL* drawing = elm->GetUmbrel();
  UMBRELARROW further = record;
  // Only chains after the first get this copy with head 0. Chain 0 is left out of the finish step
  // below, so it keeps the record the element already had.
  further.head = 0;
  PolylineKind kind;
  kind.make = [drawing] { return std::make_unique<DELM_ARROWPLN>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr); };
  kind.finish = [further](UMBRELELM& e, std::size_t k, std::size_t) {
    auto* a = dynamic_cast<DELM_ARROWPLN*>(&e);
    if (k > 0 && a != nullptr) a->SetArrow(further);
  };
  return RevisePolyPoints(piece, division, elm, index, points, kind);
}

int CLineReviser::ReviseSpclnElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm,
                                 int index) {
  auto* spcln = dynamic_cast<DELM_SPCLN*>(elm);
  UMBRELSPCLN_PARAM param;
  if (spcln == nullptr || !spcln->GetParam(&param)) return 0;
  const WORD form = param.form;
  // The piece's kind and the element's form must agree. A stale piece, such as a line piece on an
  // element that is now form 3, falls through to 0.
  if (piece.kind == UMBRELPIECE_LINE && (form == 1 || form == 2 || form == 7 || form == 8)) {
    return ReviseSpclnPolyline(piece, division, spcln, index, param);
  }
  if (piece.kind == UMBRELPIECE_ARC && (form == 3 || form == 4)) return ReviseSpclnArc(piece, division, spcln);
  if (piece.kind == UMBRELPIECE_CIRCLE && (form == 5 || form == 6)) return ReviseSpclnCircle(piece, division, spcln);
  return 0;
}

int CLineReviser::ReviseSpclnPolyline(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, DELM_SPCLN* elm,
                                      int index, const UMBRELSPCLN_PARAM& param) {
  POLY points;
  if (!elm->GetPoly(0, points)) return 0;
  UMBREL* drawing = elm->GetUmbrel();
  // A closed form comes back as its open form.
  UMBRELSPCLN_PARAM written = param;
  if (param.form == 8) written.form = 2;
  if (param.form == 7) written.form = 1;
  PolylineKind kind;
  kind.closed = param.form == 7 || param.form == 8;
  kind.markPieces = true;
  kind.make = [drawing] { return std::make_unique<DELM_SPCLN>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr); };
  // The start-side byte stays on the first chain, the end-side byte on the
  // last.
  kind.finish = [written](UMBRELELM& e, std::size_t k, std::size_t n) {
    // Each chain starts from a fresh copy, so what is cleared for one chain does not reach the
    // next. With three chains, chain 0 keeps only the start side, chain 1 neither and chain 2 only
    // the end side; a single chain keeps both.
    UMBRELSPCLN_PARAM p = written;
    if (k != 0) p.startSide = 0;
    // Clears the low byte alone: 0x0203 becomes 0x0200, so the high byte survives on every chain.
    if (k + 1 != n) p.endValue = static_cast<WORD>(p.endValue & 0xFF00u);
    if (auto* s = dynamic_cast<DELM_SPCLN*>(&e)) s->SetParam(p);
    // The element's mode follows the form written, so a closed form 8 is stored with form 2 and
    // mode 2.
    e.ElmMode(p.form & 0xFF);
  };
  return RevisePolyPoints(piece, division, elm, index, points, kind);
}

int CLineReviser::ReviseSpclnArc(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, DELM_SPCLN* elm) {
  POLY points;
  // The arc forms are held as three points that define the arc, so fewer than three cannot be
  // revised.
  if (!elm->GetPoly(0, points) || points.GetNo() < 3) return 0;
  const MTRX m = DivisionMtrx(division);
  POLY page = points;
  page *= m;
  ARC3 arc(page[0], page[1], page[2]);
  if (!ReviseArc(piece, arc, 1)) return 0;
  RedrawElm(division, elm, 0);
  arc *= ~m;
  // All three points are rewritten, the middle one too, because the old middle point need not lie
  // on the revised arc between its ends.
  points.Set(0, arc.sp());
  points.Set(1, arc.mp());
  points.Set(2, arc.ep());
  elm->SetPoly(0, points);
  elm->Flush();
  RedrawElm(division, elm, 1);
  return 1;
}

int CLineReviser::ReviseSpclnCircle(const UMBRELSELECT_PIECE&, UMBRELDIVISION*, DELM_SPCLN*) { return 1; }

int CLineReviser::ReviseArrowLineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm) {
  UMBRELARROWEND start, end;
  DELM_ARROWPLN* arrow = ArrowEnds(elm, &start, &end);
  LN before;
  // The former line is kept in division coordinates, the system the arrow offsets are added in
  // below. The result is converted back before the two are compared.
  if (arrow == nullptr || !arrow->GetLn(0, before)) return 0;
  const MTRX m = DivisionMtrx(division);
  LN line = before;
  line *= m;
  if (!ReviseLine(piece, line, 1)) return 0;
  RedrawElm(division, elm, 0);
  line *= ~m;
  // The reference points of the unrevised ends: where the arrows point.
  const PT a = before.sp + start.offset;
  const PT b = before.ep + end.offset;
  // An end that moved onto the other reference point's side of its own
  // loses its offset; a set offset otherwise keeps its reference point.
  if (Dot(b - a, line.sp - a) >= 0.0001) {
    ClearOffset(start);
  } else if (!IsNoOffset(start)) {
    KeepReference(start, a, line.sp);
  }
  if (Dot(a - b, line.ep - b) >= 0.0001) {
    ClearOffset(end);
  } else if (!IsNoOffset(end)) {
    KeepReference(end, b, line.ep);
  }
  // The line and both end records are set before the single Flush, so the stored element never
  // pairs new geometry with old offsets.
  arrow->SetLn(0, line);
  arrow->SetArrowEnd(0, start);
  arrow->SetArrowEnd(1, end);
  arrow->Flush();
  RedrawElm(division, elm, 1);
  return 1;
}

int CLineReviser::ReviseArrowArcElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm) {
  UMBRELARROWEND start, end;
  DELM_ARROWPLN* arrow = ArrowEnds(elm, &start, &end);
  ARC3 before;
  if (arrow == nullptr || !arrow->GetArc(0, before)) return 0;
  const MTRX m = DivisionMtrx(division);
  ARC3 arc = before;
  arc *= m;
  if (!ReviseArc(piece, arc, 1)) return 0;
  RedrawElm(division, elm, 0);
  arc *= ~m;
  // The reference points of the unrevised ends and the span of angles
  // between them, counter-clockwise.
  const PT a = before.sp() + start.offset;
  const PT b = before.ep() + end.offset;
  const PT& c = before.cp();
  const double angleA = _f_atan(a.y - c.y, a.x - c.x);
  const double angleB = _f_atan(b.y - c.y, b.x - c.x);
  const bool counterClockwise = before.dir() != 0;
  // The span must run counter-clockwise from p to q, so a clockwise arc swaps its ends: p comes
  // from the end's reference and q from the start's.
  const double p = Normalised(counterClockwise ? angleA : angleB);
  double q = Normalised(counterClockwise ? angleB : angleA);
  // A span across angle 0 is unrolled: from 350 to 10 degrees, q becomes 370.
  if (q < p) q += kTwoPi;
  // Brings an angle into the same unrolled range as the span. With p = 350 and q = 370 degrees, 5
  // becomes 365 and lies inside, while 340 becomes 700 and lies outside.
  auto fromP = [p](double angle) {
    angle = Normalised(angle);
    return angle < p ? angle + kTwoPi : angle;
  };
  // The offset of each end of the new arc: none when the end lies within the
  // span, else recomputed so that its reference point stays.
  auto update = [&](double angle, bool isStart) {
    UMBRELARROWEND& offset = isStart ? start : end;
    const double t = fromP(angle);
    if (p - 0.0001 < t && t < q + 0.0001) {
      ClearOffset(offset);
    } else if (!IsNoOffset(offset)) {
      KeepReference(offset, isStart ? a : b, isStart ? arc.sp() : arc.ep());
    }
  };
  // th1 belongs to the start of a counter-clockwise arc, to the end of a
  // clockwise one.
  update(arc.th1(), counterClockwise);
  update(arc.th2(), !counterClockwise);
  arrow->SetArc(0, arc);
  arrow->SetArrowEnd(0, start);
  arrow->SetArrowEnd(1, end);
  arrow->Flush();
  RedrawElm(division, elm, 1);
  return 1;
}

int CLineReviser::RevisePolyPoints(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm,
                                   int index, const POLY& points, const PolylineKind& kind) {
  // Turns the points into separate segments so that each picked one can move alone, then lets
  // BuildChains find where they still meet.
  const MTRX m = DivisionMtrx(division);
  POLY page = points;
  page *= m;
  const int n = page.GetNo();
  std::vector<LN> segments;
  for (int k = 0; k + 1 < n; ++k) segments.emplace_back(page[k], page[k + 1]);
  // The closing segment gets index n - 1: a closed square of four points has segments 0 to 3, and
  // segment 3 runs from the last point to the first.
  if (kind.closed && n >= 2) segments.emplace_back(page[n - 1], page[0]);

  const int kept = m_nError;
  // Cleared so that ReviseSegments can tell a failure on this polyline from one left by an earlier
  // piece. The saved code goes back unless a new failure replaces it.
  m_nError = kRevisNoError;
  if (!ReviseSegments(piece, index, segments, kind.markPieces)) {
    if (m_nError == kRevisNoError) m_nError = kept;
    return 0;
  }
  RedrawElm(division, elm, 0);
  std::vector<POLY> chains = BuildChains(segments);
  const MTRX back = ~m;
  for (POLY& chain : chains) chain *= back;
  // One chain is written into the element itself; a sub-block is made only when the polyline
  // really fell apart.
  if (chains.size() == 1) {
    elm->SetPoly(0, chains[0]);
    kind.finish(*elm, 0, 1);
    elm->Flush();
  } else if (!WriteSubBlock(elm, chains, kind)) {
    m_nError = kRevisMemory;
    // The mode 0 request has already gone out, so the element must be drawn again even though the
    // write failed.
    RedrawElm(division, elm, 1);
    return 0;
  }
  RedrawElm(division, elm, 1);
  m_nError = kept;
  return 1;
}

bool CLineReviser::ReviseSegments(const UMBRELSELECT_PIECE& piece, int index, std::vector<LN>& segments, bool mark) {
  // A piece held over the host's undo may name a segment the element no
  // longer has.
  if (static_cast<std::size_t>(piece.index) >= segments.size()) return false;
  CKDocument* document = m_pPage != nullptr ? m_pPage->GetDocument() : nullptr;
  // The return value is not looked at; failure is read from m_nError. A reviser that refuses a
  // segment must therefore set an error code, or the polyline is written as if the revision had
  // worked.
  ReviseLine(piece, segments[piece.index], 1);
  m_pEdit->SetSelectDrawFlag(0);
  // Going from the back keeps the indexes still to be visited valid while pieces are removed. With
  // index 1 and five pieces it visits 4, 3 and 2, and Run's own position does not shift.
  for (int c = m_pEdit->GetSelectPieceCnt() - 1; c > index && m_nError == kRevisNoError; --c) {
    UMBRELSELECT_PIECE other;
    if (!m_pEdit->GetSelectPiece(c, other) || other.elmNo != piece.elmNo) continue;
    // The piece leaves the list before it is revised, so Run will not meet it again and revise the
    // same segment twice.
    m_pEdit->UnSelectPiece(c);
    if (mark) DrawPieceMark(document, other, 0);
    if (static_cast<std::size_t>(other.index) < segments.size()) ReviseLine(other, segments[other.index], 1);
  }
  m_pEdit->SetSelectDrawFlag(1);
  if (mark) DrawPieceMark(document, piece, 0);
  return m_nError == kRevisNoError;
}

bool CLineReviser::WriteSubBlock(UMBRELELM* elm, const std::vector<POLY>& chains, const PolylineKind& kind) {
  UMBREL* drawing = elm->GetUmbrel();
  if (!elm->ToSubBlk(1)) return false;
  elm->ResetChild();
  std::unique_ptr<UMBRELOBJ> firstObj(elm->GetNextChild(0, 0));
  auto* first = dynamic_cast<UMBRELELM*>(firstObj.get());
  if (first == nullptr) return false;
  // The further chains first: when one cannot be stored, those stored are
  // taken out again and the first child keeps the former geometry.
  std::vector<ULONG> added;
  bool stored = true;
  for (std::size_t k = 1; k < chains.size() && stored; ++k) {
    // Further chains are new elements that start from the first child's attributes; each is
    // finished with its own k before Append stores it.
    std::unique_ptr<UMBRELELM> child = kind.make();
    child->CopyAttr(first);
    child->CopySysExtParam(elm, 0, 0, 1);
    child->SetPoly(0, chains[k]);
    kind.finish(*child, k, chains.size());
    const ULONG no = elm->Append(child.get(), -1);
    stored = no != UMBREL_NONE;
    if (stored) added.push_back(no);
  }
  if (!stored) {
    for (ULONG no : added) {
      // The removal loads each stored child again by its number; one that cannot be loaded is
      // passed over.
      if (std::unique_ptr<UMBRELELM> child{CreateElmObj(drawing, no)}) child->Remove();
    }
    return false;
  }
  // Chain 0 is written last, after every Append has succeeded, because overwriting the first child
  // cannot be undone by the loop above.
  first->SetPoly(0, chains[0]);
  kind.finish(*first, 0, chains.size());
  first->CopySysExtParam(elm, 0, 0, 1);
  first->Flush();
  CopyExtChildData(drawing, elm, 1);
  return true;
}

void CLineReviser::RedrawElm(UMBRELDIVISION* division, UMBRELELM* elm, int mode) {
  KCmdData* cmd = m_pPage != nullptr ? m_pPage->GetCmdData() : nullptr;
  if (cmd == nullptr) return;
  KCmdDraw_SingleElm request(division, elm, 0, 0, 0);
  // A negative page order number is sent as page 0; cast directly, -1 would become 65535.
  const int page = elm->GetPageOrderNo();
  cmd->DrawData(request, static_cast<unsigned short>(page < 0 ? 0 : page), mode, 1, 1);
}

void CLineReviser::DrawPieceMark(CKDocument* document, const UMBRELSELECT_PIECE& piece, int) {
  if (document == nullptr) return;
  CKCadUmbrelSelectFuncBase highlight(document, 0, nullptr);
  // With no document there is no highlight to draw on, so the polyline is still revised and only
  // the mark is left out.
  highlight.BeginDraw(0);
  highlight.DrawPiece(Bormel_GetNowPageNo(), piece, 2);
}
