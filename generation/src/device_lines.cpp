/*
 * Maps page segments to whole device pixels for previews, and offers a finite-coordinate check and
 * a frame laid along a segment.
 */
#include "device_lines.h"

#include <cmath>

namespace gorvane {

PT DeviceLines::ToDevice(const PT& page) const {
  PT p(page.x, page.y);
  if (view_ != nullptr) view_->GetMtrx().XY(&p.x, &p.y);
  return p;
}

void DeviceLines::DrawDevice(const PT& a, const PT& b) const {
  if (!Ready()) return;
  dc_->MoveTo(_f_round(a.x), _f_round(a.y));
  dc_->LineTo(_f_round(b.x), _f_round(b.y));
}

bool AllFinite(const PT* points, int count) {
  if (points == nullptr) return false;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
  }
  return true;
}

MTRX SegmentFrame(const PT& a, const PT& b) {
  MTRX m;
  m.Move(-a.x, -a.y);
  // The turn follows the move because it goes round the origin, where a lies by then.
  m.Turn(-LN(a, b).GetAng());
  return m;
}

}  // namespace gorvane
