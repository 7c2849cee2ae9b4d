/*
 * Computes the stairs symbol as plain segments: the frame, the step lines across it, the corner
 * marks and the arrow. The frame functions yield the top side and the side flag, and StepLine
 * turns these two into a line at a given distance; EvenSteps, CentredSteps and StairsArrow build
 * on it. The flag sets the sign of the distances, so top side and flag must come from the same
 * frame.
 */
#include "stairs_geometry.h"

bool FrameFromPoints(PT P1, PT P2, PT P3, LN& L0, LN& L1, LN& L2, LN& L3, int& isLeft) {
  PT q;
  if (F_ConnectCalc::GetPT_PtLn(P3, LN(P1, P2), &q) == 0) return false;
  L0 = LN(q, P1);
  L2 = LN(q, P3);
  isLeft = L0.IsLeft(P3) ? 1 : 0;
  // P1 moved by Q -> P3: the corner opposite Q, also when Q is P1.
  PT r = P1;
  r.x += P3.x - q.x;
  r.y += P3.y - q.y;
  L3 = LN(P1, r);
  L1 = LN(P3, r);
  return true;
}

bool FrameFromSizes(PT P1, PT P2, PT P3, double V, double H, LN& L0, LN& L1, LN& L2, LN& L3, int& isLeft) {
  PT a = LN(P1, P2).GetPtByOfs(V);
  L0 = LN(a, P1);
  isLeft = L0.IsLeft(P3) ? 1 : 0;
  // With P1 (0,0), P2 (10,0), P3 (5,3), V 4 and H 2, a is (4,0), b is (0,2) and c is (4,2): P3's
  // own distance has no effect.
  PT b = L0.GetPtByDst(isLeft != 0 ? H : -H);
  PT c = LN(P1, a).GetPtByDst(isLeft != 0 ? -H : H);
  L1 = LN(b, c);
  L2 = LN(b, P1);
  L3 = LN(c, a);
  return true;
}

LN StepLine(LN top, double s, int isLeft) {
  PT z1 = top.GetPtByDst(isLeft != 0 ? s : -s);
  // The line is reversed to offset from its other end, which swaps left and right, hence the
  // opposite sign.
  PT z2 = LN(top.ep, top.sp).GetPtByDst(isLeft != 0 ? -s : s);
  return LN(z2, z1);
}

std::vector<LN> StepMarks(LN upper, LN lower, double p) {
  PT m1 = LN(upper.sp, upper.ep).GetPtByOfs(p);
  PT m2 = LN(upper.ep, upper.sp).GetPtByOfs(p);
  return {LN(m1, lower.sp), LN(m2, lower.ep)};
}

namespace {

void AddMarks(std::vector<StairsLine>& out, const LN& upper, const LN& lower, double p) {
  for (const LN& m : StepMarks(upper, lower, p)) out.push_back({m, StairsPart::Mark});
}

}  // namespace

std::vector<StairsLine> EvenSteps(LN top, double H, double V, int n, int kind, int isLeft) {
  std::vector<StairsLine> out;
  if (n < 1) return out;
  double p = V / n;
  for (int i = 0; i < n; ++i) {
    double s = i * p;
    LN upper = StepLine(top, s, isLeft);
    if (kind == 1 && H > p) AddMarks(out, upper, StepLine(top, s + p, isLeft), p);
    if (i >= 1) out.push_back({upper, StairsPart::Step});
  }
  return out;
}

std::vector<StairsLine> CentredSteps(LN top, double H, double V, double W, int n, int kind, int isLeft) {
  std::vector<StairsLine> out;
  if (n < 1) return out;
  // V 10, W 3 and n 3 give m 0.5 and lines at 0.5, 3.5, 6.5 and 9.5; V 9 gives no margin and lines
  // at 3 and 6.
  double m = (V - n * W) / 2;
  if (m < 0 || _f_iszero(m)) m = 0;
  bool margin = m != 0;
  for (int i = 0; i < n; ++i) {
    double s = m + i * W;
    LN upper = StepLine(top, s, isLeft);
    LN lower = StepLine(top, s + W, isLeft);
    if (kind == 1 && H > W) AddMarks(out, upper, lower, W);
    if (i >= 1 || margin) out.push_back({upper, StairsPart::Step});
    if (i == n - 1 && margin) out.push_back({lower, StairsPart::Step});
  }
  return out;
}

std::vector<LN> StairsArrow(LN top, double H, double V, int isLeft) {
  double q = V * 0.25;
  double h = H * 0.25;
  PT ct = top.GetCenterPt();
  PT cb = StepLine(top, V, isLeft).GetCenterPt();
  PT tip = LN(ct, cb).GetPtByOfs(q);
  PT base = LN(cb, ct).GetPtByOfs(q);
  LN shaft(base, tip);
  double quarter = _f_pi() * 0.25;
  return {LN(tip, base), LN(tip, shaft.GetPtByAngDst(h, quarter, false)),
          LN(tip, shaft.GetPtByAngDst(h, -quarter, false))};
}
