// The hatching object: set-up, the run, the preview's memo, view box and
// mark drawing, and the exported functions built on it.
#include "Gorvane/make_hat.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Zentrel/zentrel.h"
#include "frame.h"
#include "marking_context.h"

using gorvane::TransformPoints;

namespace {

// Zero, negative, infinite and NaN pitches are all refused.
bool PitchOK(double pitch) { return std::isfinite(pitch) && pitch > 0.0; }

bool Finite(const PT& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Page coordinates to the pattern frame: origin at b0, x along b0 -> b1,
// turned a further 45 degrees for pattern 4 when `lattice` is set.
MTRX FrameMatrix(const PT& b0, const PT& b1, bool lattice) {
  // The move comes first so that the turn is about b0. For b0 (2, 3) and b1 (2, 8) the side points
  // at 90 degrees, the turn is -90, and b1 lands on (5, 0).
  MTRX m;
  m.Move(-b0.x, -b0.y);
  double angle = -LN(b0, b1).GetAng();
  if (lattice) angle -= _f_pi() / 4.0;
  m.Turn(angle);
  return m;
}

RECTX BoxOf(const PT* pts, int n) {
  // The box starts inside out, so the first point within 1e10 of the origin sets all four bounds.
  RECTX box{1e10, 1e10, -1e10, -1e10};
  for (int i = 0; i < n; ++i) {
    box.x1 = std::min(box.x1, pts[i].x);
    box.y1 = std::min(box.y1, pts[i].y);
    box.x2 = std::max(box.x2, pts[i].x);
    box.y2 = std::max(box.y2, pts[i].y);
  }
  return box;
}

bool Near(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by) <= 1e-4; }

}  // namespace

Make_Hat::Make_Hat(CKGcsr* gcsr, unsigned short type, int outline, double pitch, int baseSide, PT* points,
                   unsigned short count) {
  m_nMode = 0;
  try {
    InitTbl();
    if (InitUmbrel(gcsr) != 0 && InitElmSub() != 0) {
      InitData(type, outline, pitch, baseSide, points, count);
      // InitData leaves m_pPoints null for a list it refuses, so this test also tells whether the
      // points were accepted.
      m_nResult = m_pPoints != nullptr && PitchOK(pitch) ? 1 : 0;
      m_pZentrel = new Zentrel;
    }
  } catch (...) {
    m_nResult = 0;
  }
}

Make_Hat::Make_Hat() {
  // Mode 2 is the preview: MarkingDataSet supplies view, device context and data, then Create
  // fills the tables and draws them.
  m_nMode = 2;
  m_nResult = 1;
}

Make_Hat::Make_Hat(unsigned short type, double pitch, int baseSide, PT* points, unsigned short count) {
  // Mode 3 only calculates: Create returns at once, and the result is 1 even for refused points,
  // for which CalcNum gives 0.
  m_nMode = 3;
  try {
    InitTbl();
    InitData(type, 0, pitch, baseSide, points, count);
  } catch (...) {
  }
  m_nResult = 1;
}

Make_Hat::~Make_Hat() {
  delete[] m_pPoints;
  InitTbl();
  // The group must leave the drawing before it is deleted, and the division is freed after it.
  gorvane::DropEmptyGroup(m_pElmSub, m_bElmSubAppended);
  delete m_pElmSub;
  delete m_pDivision;
  delete m_pZentrel;
  delete m_pMarking;
}

int Make_Hat::InitUmbrel(CKGcsr* gcsr) {
  m_pGcsr = gcsr;
  delete m_pDivision;
  m_pDivision = gorvane::BindRun(gcsr, &m_pCmdData, &m_pUmbrel);
  return m_pDivision != nullptr ? 1 : 0;
}

int Make_Hat::InitElmSub() {
  delete m_pElmSub;
  m_pElmSub = gorvane::NewRunGroup(m_pUmbrel);
  m_bElmSubAppended = 0;
  return 1;
}

void Make_Hat::InitData(unsigned short type, int outline, double pitch, int baseSide, PT* points,
                        unsigned short count) {
  // Patterns count from 1, so type 2 becomes pattern 3, the dots.
  m_nPattern = static_cast<unsigned short>(type + 1);
  m_dPitch = pitch;
  m_bOutline = outline;
  delete[] m_pPoints;
  // Pointer, count and base side are reset before the checks, so each early return leaves an empty
  // list and not a freed pointer.
  m_pPoints = nullptr;
  m_nPointCount = 0;
  m_nBaseSide = 0;
  // Refused: nothing to read, a base side the list does not hold, or points
  // that are not finite.
  if (points == nullptr || count == 0 || baseSide < 0 || baseSide >= count) return;
  if (!std::all_of(points, points + count, Finite)) return;
  m_pPoints = new (std::nothrow) PT[count];
  if (m_pPoints == nullptr) return;
  std::copy(points, points + count, m_pPoints);
  m_nPointCount = count;
  m_nBaseSide = static_cast<unsigned short>(baseSide);
}

void Make_Hat::InitTbl() {
  m_tblPt.RemoveAll();
  m_tblLn.RemoveAll();
  m_tblArc.RemoveAll();
}

int Make_Hat::AppendElmSub() {
  return gorvane::StoreRunGroup(m_pDivision, m_pElmSub, &m_bElmSubAppended, &m_nResult);
}

// Returns 1 on every path; whether the run succeeded is read from m_nResult.
int Make_Hat::Create() {
  try {
    if (m_pPoints == nullptr || !PitchOK(m_dPitch) || m_nMode == 3) return 1;
    if (m_nMode == 1 || m_nMode == 2) {
      if (m_pView == nullptr || (m_nMode == 2 && m_pDC == nullptr)) return 1;
      // The pitch on screen: at least 4 pixels, 15 for the dots.
      const MTRX& view = m_pView->GetMtrx();
      // A vertical step of one pitch is measured in device units. At 2 pixels per unit a pitch of
      // 1 measures 2, under the least of 4, so 4 pixels are mapped back and the pitch becomes 2.
      PT a(0, 0), b(0, m_dPitch);
      a *= view;
      b *= view;
      const double least = m_nPattern == 3 ? 15.0 : 4.0;
      if (_f_length(a, b) < least) {
        const MTRX back = ~view;
        PT c(0, 0), d(0, least);
        c *= back;
        d *= back;
        m_dPitch = _f_length(c, d);
      }
      // Checked again because mapping back through the inverse can give a pitch that is zero or
      // not finite.
      if (!PitchOK(m_dPitch)) return 1;
    }
    // This call also renews the memo when something changed, so it must follow the pitch
    // adjustment: the memo then holds the pitch really used. Unchanged data is redrawn from the
    // tables of the previous preview.
    if (m_nMode == 2 && IsDataNoChange() != 0) {
      TblMarking();
      return 1;
    }
    const PT b0 = m_pPoints[m_nBaseSide];
    // The modulo closes the polygon: with four points, base side 3 runs from point 3 to point 0.
    const PT b1 = m_pPoints[(m_nBaseSide + 1) % m_nPointCount];
    if (m_bOutline != 0) AppendPlygn(POLY(m_pPoints, m_nPointCount));
    const MTRX frame = FrameMatrix(b0, b1, m_nPattern == 4);
    const MTRX inverse = ~frame;
    POLY poly(m_pPoints, m_nPointCount);
    // The copy is moved to the pattern frame in place; m_pPoints stays in page coordinates for the
    // memo and later calls.
    PT* pts = &poly[0];
    TransformPoints(pts, m_nPointCount, frame);
    m_rectPolygon = BoxOf(pts, m_nPointCount);
    // The tables still hold the previous preview's marks, which would otherwise be drawn along
    // with the new ones.
    if (m_nMode == 2) InitTbl();
    // Each pattern works in the turned frame and gets the inverse to bring its marks back to the
    // page.
    switch (m_nPattern) {
      case 1: Type1(poly, m_rectPolygon, m_dPitch, inverse); break;
      case 2: Type2(poly, m_rectPolygon, m_dPitch, inverse); break;
      case 3: Type3(poly, m_rectPolygon, m_dPitch, inverse); break;
      case 4: Type4(poly, m_rectPolygon, m_dPitch, inverse); break;
      default: break;
    }
    if (m_nMode == 2) TblMarking();
  } catch (...) {
    // No memory: the run ends with what it made.
  }
  return 1;
}

void Make_Hat::MarkingDataSet(CKDocView* view, CDC* dc, unsigned short type, int outline, double pitch,
                              int baseSide, PT* points, unsigned short count) {
  m_pView = view;
  m_pDC = dc;
  // Must come before MakeRect_gamen, which reads the new points, base side and pattern.
  InitData(type, outline, pitch, baseSide, points, count);
  MakeRect_gamen();
}

void Make_Hat::MakeRect() {
  if (m_pPoints == nullptr) return;
  const PT b0 = m_pPoints[m_nBaseSide];
  const PT b1 = m_pPoints[(m_nBaseSide + 1) % m_nPointCount];
  POLY poly(m_pPoints, m_nPointCount);
  // The lattice turn is left out even for pattern 4, so the box height is the polygon's extent at
  // right angles to its base side.
  TransformPoints(&poly[0], m_nPointCount, FrameMatrix(b0, b1, false));
  m_rectPolygon = BoxOf(&poly[0], m_nPointCount);
}

namespace {

// The view's window in its own client coordinates.
CRect ViewRect(CKDocView* view) {
  CRect r;
  view->GetWindowRect(&r);
  view->ScreenToClient(&r);
  return r;
}

}  // namespace

void Make_Hat::MakeRect_gamen() {
  if (m_pView == nullptr || m_pPoints == nullptr) return;
  const CRect r = ViewRect(m_pView);
  PT corners[4] = {PT(r.left, r.top), PT(r.left, r.bottom), PT(r.right, r.bottom), PT(r.right, r.top)};
  // Device corners go to the page first and then to the pattern frame. All four are needed, since
  // after a turn any of them can be the outermost.
  TransformPoints(corners, 4, ~m_pView->GetMtrx());
  const PT b0 = m_pPoints[m_nBaseSide];
  const PT b1 = m_pPoints[(m_nBaseSide + 1) % m_nPointCount];
  TransformPoints(corners, 4, FrameMatrix(b0, b1, m_nPattern == 4));
  m_rectView = BoxOf(corners, 4);
}

void Make_Hat::TblMarking() {
  // Above 40000 marks the preview draws nothing at all.
  if (MarkCnt() > 40000 || m_pView == nullptr || m_pDC == nullptr) return;
  const CRect r = ViewRect(m_pView);
  // The context lives for this call only. Deleting it restores the device context, and the null
  // pointer afterwards makes the Marking functions do nothing.
  m_pMarking = new (std::nothrow) HatchMarkingContext(m_pDC, r.left, r.top, r.right, r.bottom);
  if (m_pMarking == nullptr) return;
  m_pMarking->m_Mtrx = m_pView->GetMtrx();
  for (INT_PTR i = 0; i < m_tblPt.GetSize(); ++i) MarkingPt(m_tblPt[i]);
  for (INT_PTR i = 0; i < m_tblLn.GetSize(); ++i) MarkingLn(m_tblLn[i]);
  for (INT_PTR i = 0; i < m_tblArc.GetSize(); ++i) MarkingArc(m_tblArc[i]);
  delete m_pMarking;
  m_pMarking = nullptr;
}

void Make_Hat::MarkingPt(PT pt) {
  if (m_pMarking == nullptr || m_pMarking->Tool() == nullptr || m_pMarking->Tool()->GetDC() == nullptr) return;
  pt *= m_pMarking->m_Mtrx;
  // A cross of two strokes; one not wholly in the clip is not drawn.
  const RECTX area = m_pMarking->Tool()->GetArea();
  // Written as a negated test so that a NaN coordinate is skipped too.
  if (!(pt.x - 3 >= area.x1 && pt.x + 3 <= area.x2 && pt.y - 3 >= area.y1 && pt.y + 3 <= area.y2)) return;
  CDC* dc = m_pMarking->Tool()->GetDC();
  const int a = _f_round(pt.x), b = _f_round(pt.y);
  dc->MoveTo(a - 2, b - 2);
  // LineTo leaves out its end pixel, so a stroke from a - 2 to a + 3 covers five pixels centred on
  // a.
  dc->LineTo(a + 3, b + 3);
  dc->MoveTo(a - 2, b + 2);
  dc->LineTo(a + 3, b - 3);
}

void Make_Hat::MarkingLn(LN ln) {
  if (m_pMarking == nullptr || m_pMarking->Tool() == nullptr) return;
  ln *= m_pMarking->m_Mtrx;
  m_pMarking->Tool()->Line(ln);
}

void Make_Hat::MarkingArc(ARC arc) {
  if (m_pMarking == nullptr || m_pMarking->Tool() == nullptr) return;
  ARC3 a3(arc);
  a3 *= m_pMarking->m_Mtrx;
  m_pMarking->Tool()->Arc(a3);
}

int Make_Hat::MarkCnt() {
  return static_cast<int>(m_tblPt.GetSize() + m_tblLn.GetSize() + m_tblArc.GetSize());
}

void Make_Hat::DataMemo() {
  // Cleared first and set only once the points are copied, so a failure part way never leaves a
  // valid-looking memo.
  m_bMemo = 0;
  m_memoPoints.RemoveAll();
  try {
    for (int i = 0; i < m_nPointCount; ++i) m_memoPoints.Add(m_pPoints[i]);
  } catch (...) {
    m_memoPoints.RemoveAll();
    return;  // no memo: the next preview regenerates
  }
  m_bMemo = 1;
  m_nMemoBaseSide = m_nBaseSide;
  m_nMemoPattern = m_nPattern;
  m_dMemoPitch = m_dPitch;
  m_memoView = m_rectView;
}

int Make_Hat::IsDataNoChangeSub() {
  if (m_bMemo == 0 || m_nMemoBaseSide != m_nBaseSide || m_nMemoPattern != m_nPattern) return 0;
  // The negated comparison makes a NaN difference count as a change.
  if (!(std::fabs(m_dMemoPitch - m_dPitch) <= 1e-4)) return 0;
  if (!Near(m_memoView.x1, m_memoView.y1, m_rectView.x1, m_rectView.y1)) return 0;
  if (!Near(m_memoView.x2, m_memoView.y2, m_rectView.x2, m_rectView.y2)) return 0;
  // The counts must agree before the loop indexes both lists.
  if (m_memoPoints.GetSize() != m_nPointCount) return 0;
  for (int i = 0; i < m_nPointCount; ++i) {
    const PT& memo = m_memoPoints[i];
    if (!Near(memo.x, memo.y, m_pPoints[i].x, m_pPoints[i].y)) return 0;
  }
  return 1;
}

int Make_Hat::IsDataNoChange() {
  if (IsDataNoChangeSub() != 0) return 1;
  DataMemo();
  return 0;
}

double Make_Hat::CalcPitch(double x) { return CalcNum(x); }

// Serves both directions, since number = height / pitch and pitch = height / number. A polygon 30
// high over its base side gives 6 for a pitch of 5, and 5 for a number of 6. The quotient is not
// rounded.
double Make_Hat::CalcNum(double x) {
  if (m_pPoints == nullptr || x == 0.0 || !std::isfinite(x)) return 0.0;
  MakeRect();
  return std::fabs(m_rectPolygon.y2 - m_rectPolygon.y1) / x;
}

int MakeHat(CKGcsr* gcsr, unsigned short type, int outline, double pitch, int baseSide, PT* points,
            unsigned short count) {
  try {
    Make_Hat hat(gcsr, type, outline, pitch, baseSide, points, count);
    if (hat.m_nResult == 1) hat.Create();
    // Read after Create, because AppendElmSub passes m_nResult on by address while the group is
    // stored.
    return hat.m_nResult;
  } catch (...) {
    return 0;
  }
}

void HatCalcPtoN(unsigned short type, int baseSide, PT* points, unsigned short count, double pitch,
                 double& number) {
  try {
    Make_Hat hat(type, pitch, baseSide, points, count);
    number = PitchOK(pitch) ? hat.CalcNum(pitch) : 0.0;
  } catch (...) {
    number = 0.0;
  }
}

void HatCalcNtoP(unsigned short type, int baseSide, PT* points, unsigned short count, double number,
                 double& pitch) {
  try {
    // The incoming pitch only fills the parameter; CalcNum works from the points and the base
    // side, so its value has no effect on the answer.
    Make_Hat hat(type, pitch, baseSide, points, count);
    pitch = hat.CalcNum(number);
  } catch (...) {
    pitch = 0.0;
  }
}
