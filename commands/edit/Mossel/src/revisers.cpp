/*
 * Computes where the moving end of a line or arc lands and writes the result back through the
 * reference argument. EndFlag tells each method which end moves; every refusal records an error
 * code and returns 0 before the argument is assigned. For the length modes an arc's new end is
 * first found as a point on the circle, which AngleTo turns back into the angle that Th1 or Th2
 * takes.
 */
#include "revisers.h"

#include <cmath>
#include <numbers>

#include "Pendrel/pendrel.h"
#include "command/shared_geometry.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The circle an arc lies on; an invalidated circle for an arc that is not
// IsOK.
CRCL CircleOf(const ARC3& arc) {
  CRCL circle;
  if (arc.IsOK()) {
    circle = CRCL(arc.cp(), arc.r());
  } else {
    circle.Invalidate();
  }
  return circle;
}

// Of two crossings the one nearer `reference`, the second on a tie.
PT Nearer(const PT& x1, const PT& x2, const PT& reference) {
  return _f_length(x1, reference) < _f_length(x2, reference) ? x1 : x2;
}

double AngleTo(const PT& centre, const PT& p) { return _f_c_angle(LN(centre, p).GetAng()); }

UMBREL* DrawingOf(CKCadEdit* edit) {
  CKCadForm* form = edit != nullptr ? edit->GetForm() : nullptr;
  CKDocument* document = form != nullptr ? form->GetDocument() : nullptr;
  return document != nullptr ? document->GetUMBREL() : nullptr;
}

}  // namespace

// The target is set up once, here; the revise calls only read it, so all pieces run through one
// reviser meet the same figure.
CTargetLineReviser::CTargetLineReviser(CKCadEdit* edit, const UMBRELSELECT_PIECE& target)
    : CLineReviser(edit), m_pTarget(std::make_unique<CKCadPieceFig>()), m_ptTarget(target.pt) {
  m_pTarget->Setup(DrawingOf(edit), target, 0);
}

CTargetLineReviser::~CTargetLineReviser() = default;

int CTargetLineReviser::ReviseLine(const UMBRELSELECT_PIECE& piece, LN& line, int usePickPoint) {
  const int f = EndFlag(piece);
  // Without the pick point the moving end itself is the reference, so the crossing nearer to it
  // wins.
  const PT reference = usePickPoint != 0 ? m_ptTarget : (f == 1 ? line.sp : line.ep);
  PT x;
  bool found = false;
  switch (m_pTarget->GetKind()) {
    case UMBRELPIECE_LINE: {
      const short r = GetCrs(LINE(m_pTarget->m_Ln), LINE(line), &x);
      found = r != 0 && r != -2;
      break;
    }
    case UMBRELPIECE_ARC:
    case UMBRELPIECE_CIRCLE: {
      const CRCL circle = m_pTarget->GetKind() == UMBRELPIECE_ARC ? CircleOf(m_pTarget->m_Arc) : m_pTarget->m_Crcl;
      PT x1, x2;
      const short r = GetCrs(LINE(line), circle, &x1, &x2);
      found = r == 1 || r == 2 || r == 3;
      // With crossings (-5, 0) and (5, 0) and a reference of (4, 3), x becomes (5, 0).
      x = r == 2 ? Nearer(x1, x2, reference) : x1;
      break;
    }
    default: break;
  }
  // Built before the test on found; without a crossing x holds no result, and revised is dropped.
  const LN revised = f == 1 ? LN(x, line.ep) : LN(line.sp, x);
  if (!found || IsCoincidentPt(revised.sp, revised.ep)) {
    SetErrorCode(kRevisNoCross);
    return 0;
  }
  line = revised;
  return 1;
}

int CTargetLineReviser::ReviseArc(const UMBRELSELECT_PIECE& piece, ARC3& arc, int usePickPoint) {
  const int f = EndFlag(piece, arc);
  ARCP ends{ARC(arc)};
  const CRCL circle = CircleOf(arc);
  const PT reference = usePickPoint != 0 ? m_ptTarget : (f == 1 ? ends.sp() : ends.ep());
  PT x1, x2;
  short r = 0;
  switch (m_pTarget->GetKind()) {
    case UMBRELPIECE_LINE: r = GetCrs(LINE(m_pTarget->m_Ln), circle, &x1, &x2); break;
    case UMBRELPIECE_ARC: r = GetCrs(CircleOf(m_pTarget->m_Arc), circle, &x1, &x2); break;
    case UMBRELPIECE_CIRCLE: r = GetCrs(m_pTarget->m_Crcl, circle, &x1, &x2); break;
    default: break;
  }
  // r is still 0 for a target of another kind, so that case is refused here too.
  if (r != 1 && r != 2) {
    SetErrorCode(kRevisNoCross);
    return 0;
  }
  const PT x = r == 2 ? Nearer(x1, x2, reference) : x1;
  if (f == 1) {
    ends.Sp(x, 0);
  } else {
    ends.Ep(x, 0);
  }
  if (IsCoincidentPt(ends.sp(), ends.ep())) {
    SetErrorCode(kRevisNoCross);
    return 0;
  }
  arc = ARC3(ARC(ends));
  return 1;
}

CDeltaLengthReviser::CDeltaLengthReviser(CKCadEdit* edit, double distance)
    : CLineReviser(edit), m_dDistance(distance) {}

int CDeltaLengthReviser::ReviseLine(const UMBRELSELECT_PIECE& piece, LN& line, int) {
  if (EndFlag(piece) == 1) {
    line.sp = line.GetPtByOfs(-m_dDistance);
  } else {
    // The reversed line starts at ep, so a negative offset leads outwards: (0, 0) to (10, 0) with
    // distance 2 ends at (12, 0).
    line.ep = (~line).GetPtByOfs(-m_dDistance);
  }
  return 1;
}

int CDeltaLengthReviser::ReviseArc(const UMBRELSELECT_PIECE& piece, ARC3& arc, int) {
  const ARC a(arc);
  const double circumference = kTwoPi * CircleOf(arc).r;
  double sweep = _f_c_angle(a.th2() - a.th1());
  // Equal angles mean the whole circle, not an empty arc.
  if (_f_iszero(sweep)) sweep = kTwoPi;
  // The signed new length; negative once the moving end has passed the kept one. The negated range
  // test below also refuses a NaN.
  const double length = a.r() * sweep + m_dDistance;
  // A length of zero would make both angles one, which is the whole circle.
  if (!(-circumference < length && length < circumference) || _f_iszero(length)) {
    SetErrorCode(kRevisNoFigure);
    return 0;
  }
  ARC result = a;
  if (EndFlag(piece, arc) == 1) {
    result.Th1(AngleTo(a.cp(), a.GetPtByOfs(-m_dDistance)));
  } else {
    // On an arc ~ swaps the ends but offsets still run the same way round, hence the plus sign
    // here, unlike for lines.
    ARC reversed = ~a;
    reversed.Th1(AngleTo(a.cp(), reversed.GetPtByOfs(m_dDistance)));
    result = ~reversed;
  }
  // Radius 10, angles 0 to 1, distance -15: the length is -5 and the end lands at -0.5, so
  // swapping gives the short arc from -0.5 to 0.
  arc = ARC3(length <= 0.0 ? ~result : result);
  return 1;
}

CWholeLengthReviser::CWholeLengthReviser(CKCadEdit* edit, double length) : CLineReviser(edit), m_dLength(length) {}

int CWholeLengthReviser::ReviseLine(const UMBRELSELECT_PIECE& piece, LN& line, int) {
  if (EndFlag(piece) == 0) {
    line.ep = line.GetPtByOfs(m_dLength);
  } else {
    line.sp = (~line).GetPtByOfs(m_dLength);
  }
  return 1;
}

int CWholeLengthReviser::ReviseArc(const UMBRELSELECT_PIECE& piece, ARC3& arc, int) {
  const ARC a(arc);
  // A length of zero would make both angles one, which is the whole circle.
  if (!(kTwoPi * a.r() > std::fabs(m_dLength)) || _f_iszero(m_dLength)) {
    SetErrorCode(kRevisNoFigure);
    return 0;
  }
  ARC result = a;
  if (EndFlag(piece, arc) == 0) {
    result.Th2(AngleTo(a.cp(), a.GetPtByOfs(m_dLength)));
  } else {
    // Measured back from the kept end: radius 10, angles 0 to pi, length 5 pi puts the start at pi
    // / 2.
    result.Th1(AngleTo(a.cp(), (~a).GetPtByOfs(-m_dLength)));
  }
  arc = ARC3(m_dLength <= 0.0 ? ~result : result);
  return 1;
}
