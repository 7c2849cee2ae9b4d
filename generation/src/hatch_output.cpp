// The hatching's output members: each piece, in page coordinates, becomes an
// element of the drawing (create mode), a temporary element on screen
// (temporary draw mode) or a mark of the preview tables (preview mode).
// Pieces too short for an element, and arcs that are not arcs or whose
// radius is above 10,000, are dropped silently.
#include <cmath>

#include "Gorvane/make_hat.h"
#include "hatch_run.h"

using gorvane::HatchRun;

namespace {

bool Drawn(short mode) { return mode == 0 || mode == 1; }

}  // namespace

void Make_Hat::AppendLn(LN ln) {
  if (m_nMode == 2) {
    m_tblLn.Add(ln);
    return;
  }
  if (!Drawn(m_nMode) || _f_pt_abs(ln.ep - ln.sp) < 0.01) return;
  HatchRun::Output<DELM_LN>(*this, [&](DELM_LN& elm, const MTRX& toDivision) {
    ln *= toDivision;
    elm.SetLn(0, ln);
  });
}

void Make_Hat::AppendPlygn(POLY poly) {
  if (!Drawn(m_nMode)) return;
  HatchRun::Output<DELM_PLN>(*this, [&](DELM_PLN& elm, const MTRX& toDivision) {
    if (poly.GetNo() > 0) poly *= toDivision;
    elm.SetPoly(0, poly);
  });
}

void Make_Hat::AppendPnt(PT pt) {
  if (m_nMode == 2) {
    m_tblPt.Add(pt);
    return;
  }
  if (!Drawn(m_nMode)) return;
  HatchRun::Output<DELM_PT>(*this, [&](DELM_PT& elm, const MTRX& toDivision) {
    pt *= toDivision;
    elm.SetPt(0, pt);
  });
}

void Make_Hat::AppendArc(ARC arc) {
  if (m_nMode == 2) {
    m_tblArc.Add(arc);
    return;
  }
  if (!Drawn(m_nMode) || !arc.IsOK()) return;
  ARC3 a3(arc);
  if (!IsMake_CrclArc3Pt(a3.sp(), a3.mp(), a3.ep(), 1e100)) return;
  CRCL circle;
  if (a3.IsOK()) circle = CRCL(a3);
  if (gorvane::IsArcRadiusAllowed(circle) == 0) return;
  HatchRun::Output<DELM_ARC>(*this, [&](DELM_ARC& elm, const MTRX& toDivision) {
    a3 *= toDivision;
    elm.SetArc(0, a3);
  });
}
