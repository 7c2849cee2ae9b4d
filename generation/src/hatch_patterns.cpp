// The four hatch patterns: rows and columns laid out over the polygon's box
// in the pattern frame. Positions are x0 + k * p with a 64-bit k, so that they
// never stall however many rows a run has. In the preview the loops start at
// the first row and column the visible area shows and stop after the last:
// the rows and columns culled meanwhile would have made nothing.
#include <cmath>
#include <cstdint>

#include "Gorvane/make_hat.h"
#include "hatch_run.h"

using gorvane::CellEstimate;
using gorvane::HatchRun;

namespace {

double At(double origin, std::int64_t k, double p) { return origin + static_cast<double>(k) * p; }

}  // namespace

int Make_Hat::Type1(POLY poly, RECTX rect, double pitch, MTRX inverse) {
  const double p = pitch, x0 = rect.x1, y0 = rect.y1, x1 = rect.x2, y1 = rect.y2;
  HatchRun run(*this, poly, inverse, CellEstimate(std::fabs(x1 - x0) / (2 * p), std::fabs(y1 - y0) / p),
               "被覆描画中...");
  const RECTX& view = run.View();
  // Rows d = y0 + p, y0 + 2p, ... below y1 + p; the row flag is 1 on the first.
  run.Walk(true, [&](std::int64_t k) { return At(y0, k + 1, p); }, y1 + p, view.y1, view.y2, p,
           [&](std::int64_t k, double d) {
             if (run.Stopped() || run.OverLimit()) return false;
             run.Line(PT(x0, d), PT(x1, d));
             const std::int64_t m0 = k % 2 == 0 ? 1 : 2;
             return run.Walk(true, [&](std::int64_t j) { return At(x0, m0 + 2 * j, p); }, x1, view.x1, view.x2, 2 * p,
                             [&](std::int64_t, double x) {
                               if (run.OverLimit() || run.StepColumn()) return false;
                               run.Line(PT(x, d - p), PT(x, d));
                               return true;
                             });
           });
  return 1;
}

int Make_Hat::Type2(POLY poly, RECTX rect, double pitch, MTRX inverse) {
  const double p = pitch, x0 = rect.x1, y0 = rect.y1, x1 = rect.x2, y1 = rect.y2;
  HatchRun run(*this, poly, inverse, CellEstimate(std::fabs(x1 - x0) / (2 * p), std::fabs(y1 - y0) / p),
               "被覆作図中...");
  const RECTX& view = run.View();
  // Rows y = y0, y0 + p, ... below y1; half circles leftwards from
  // l = x1 + 2p (x1 + 3p on every second row) while l > x0 - 2p.
  run.Walk(true, [&](std::int64_t k) { return At(y0, k, p); }, y1, view.y1, view.y2, p,
           [&](std::int64_t k, double y) {
             if (run.Stopped() || run.OverLimit()) return false;
             const std::int64_t m0 = k % 2 == 0 ? 2 : 3;
             return run.Walk(false, [&](std::int64_t j) { return At(x1, m0 - 2 * j, p); }, x0 - 2 * p, view.x1,
                             view.x2, 2 * p, [&](std::int64_t, double l) {
                               if (run.OverLimit() || run.StepColumn()) return false;
                               run.HalfCircle(PT(l, y), PT(l - p, y + p), PT(l - 2 * p, y));
                               return true;
                             });
           });
  return 1;
}

int Make_Hat::Type3(POLY poly, RECTX rect, double pitch, MTRX inverse) {
  const double p = pitch, h = p / 2, x0 = rect.x1, y0 = rect.y1, x1 = rect.x2, y1 = rect.y2;
  HatchRun run(*this, poly, inverse, CellEstimate(std::fabs(y1 - y0) / h + 1, std::fabs(x1 - x0) / p),
               "被覆描画中...");
  const RECTX& view = run.View();
  // Dot rows e = y0 + h, y0 + 2h, ... below y1, every second one shifted by h.
  const bool more =
      run.Walk(true, [&](std::int64_t k) { return At(y0, k + 1, h); }, y1, view.y1, view.y2, h,
               [&](std::int64_t k, double e) {
                 if (run.Stopped() || run.OverLimit()) return false;
                 const double offset = k % 2 == 0 ? 0.0 : h;
                 return run.Walk(true, [&](std::int64_t j) { return x0 + (static_cast<double>(j) * p + offset); }, x1,
                                 view.x1, view.x2, h, [&](std::int64_t, double x) {
                                   if (run.OverLimit() || run.StepColumn()) return false;
                                   run.Dot(PT(x, e));
                                   return true;
                                 });
               });
  if (!more && run.OverLimit()) return 1;
  // One row of small arcs along the bottom of the box.
  run.Walk(true, [&](std::int64_t j) { return x0 + (h + static_cast<double>(j) * p); }, x1, view.x1, view.x2, h,
           [&](std::int64_t, double x) {
             if (run.Stopped() || run.StepColumn() || run.OverLimit()) return false;
             run.HalfCircle(PT(x + 0.7, y0), PT(x, y0 + 0.7), PT(x - 0.7, y0));
             return true;
           });
  return 1;
}

int Make_Hat::Type4(POLY poly, RECTX rect, double pitch, MTRX inverse) {
  const double p = pitch, x0 = rect.x1, y0 = rect.y1, x1 = rect.x2, y1 = rect.y2;
  HatchRun run(*this, poly, inverse, CellEstimate(std::fabs(y1 - y0) / p, std::fabs(x1 - x0) / p),
               "被覆描画中...");
  const RECTX& view = run.View();
  auto head = [&] { return !run.Stopped() && !run.OverLimit() && !run.StepColumn(); };
  run.Walk(true, [&](std::int64_t k) { return At(y0, k + 1, p); }, y1, view.y1, view.y2, p,
           [&](std::int64_t, double y) {
             if (!head()) return false;
             run.Line(PT(x0, y), PT(x1, y));
             return true;
           });
  run.Walk(true, [&](std::int64_t k) { return At(x0, k + 1, p); }, x1, view.x1, view.x2, p,
           [&](std::int64_t, double x) {
             if (!head()) return false;
             run.Line(PT(x, y0), PT(x, y1));
             return true;
           });
  return 1;
}
