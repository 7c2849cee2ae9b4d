#include "arrow_shapes.h"

namespace {

constexpr double kWing = 0.57735;       // tan 30°
constexpr double kHalfWing = 0.288675;  // half of it
constexpr double kFar = 0.211325;       // 0.5 - 0.288675

// The open head: P(0, 0) → P(1, ±0.57735), the + side first; `both` false
// keeps the + side alone.
void Open(std::vector<LN>& out, const PT& tail, const PT& tip, double s, bool both) {
  PT base = LN(tip, tail).GetPtByOfs(s);
  LN toBase(tip, base);
  out.emplace_back(tip, toBase.GetPtByDst(kWing * s));
  if (both) out.emplace_back(tip, toBase.GetPtByDst(-kWing * s));
}

// The wings of the barbed heads: P(0, 0) → P(0.5, ±0.288675) and
// P(1, ∓0.211325) → P(0.5, ±0.288675), for side +1 (and -1).
void Barbed(std::vector<LN>& out, const PT& tail, const PT& tip, double s, bool both) {
  PT base = LN(tip, tail).GetPtByOfs(s);
  PT middle = LN(tip, tail).GetPtByOfs(0.5 * s);
  LN toMiddle(tip, middle);
  LN toBase(tip, base);
  PT wingLeft = toMiddle.GetPtByDst(kHalfWing * s);
  PT farLeft = toBase.GetPtByDst(-kFar * s);
  if (!both) {
    out.emplace_back(tip, wingLeft);
    out.emplace_back(farLeft, wingLeft);
    return;
  }
  PT wingRight = toMiddle.GetPtByDst(-kHalfWing * s);
  PT farRight = toBase.GetPtByDst(kFar * s);
  out.emplace_back(tip, wingLeft);
  out.emplace_back(tip, wingRight);
  out.emplace_back(farLeft, wingLeft);
  out.emplace_back(farRight, wingRight);
}

// The two feather strokes of type 3.
void Feathers(std::vector<LN>& out, const PT& tail, const PT& tip, double s) {
  PT centre = LN(tail, tip).GetCenterPt();
  PT q1 = LN(centre, tip).GetPtByOfs(s);
  PT q2 = LN(centre, tip).GetPtByOfs(-0.25 * s);
  PT q3 = LN(q1, tip).GetPtByOfs(-0.25 * s);
  out.emplace_back(centre, LN(centre, q2).GetPtByDst(0.25 * s));
  out.emplace_back(q1, LN(q1, q3).GetPtByDst(0.25 * s));
}

}  // namespace

void MakeArrowHead(std::vector<LN>& out, int type, const PT& tail, const PT& tip, double s) {
  switch (type) {
    case 0: Open(out, tail, tip, s, false); break;
    case 1: Open(out, tail, tip, s, true); break;
    case 2: Barbed(out, tail, tip, s, false); break;
    case 3:
      Barbed(out, tail, tip, s, false);
      Feathers(out, tail, tip, s);
      break;
    case 4: Barbed(out, tail, tip, s, true); break;
    case 5: {
      std::size_t first = out.size();
      Open(out, tail, tip, s, true);
      LN base(out[first].ep, out[first + 1].ep);  // copied before the list grows
      out.push_back(base);
      break;
    }
    default: break;
  }
}
