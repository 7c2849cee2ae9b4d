/*
 * Finishes a reduced cross section: it compares the check measurements with the profile, puts the
 * points in order across the section, spreads them over the lists and works out a centre point.
 * The functions share the store, and SortProfile also needs the states, which pair by index with
 * the main list as the reduction left it; once it has rebuilt that list the pairing is gone.
 * FindCentre looks for the change of sign in distance, so it relies on the sorted order, which
 * InsertCentre then keeps.
 */
#include "profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric.h"
#include "survey/text.h"

namespace brennic {

namespace {

double R2(double x) { return Round(x, 2, 5); }

constexpr double kFrameTolerance = 1e-7;

// Result in radians, counted from 0 through a full turn. atan covers only the right half plane, so
// a negative dx adds pi: dx -1, dy 1 gives -pi/4 + pi = 3 pi/4.
double DirectionAngle(double dx, double dy) {
  if (std::fabs(dx) < kFrameTolerance && std::fabs(dy) < kFrameTolerance) return 0.0;
  if (std::fabs(dx) < kFrameTolerance) return dy > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  double a = std::atan(dy / dx);
  if (dx >= 0 && dy < 0) a += 2 * std::numbers::pi;
  if (dx < 0) a += std::numbers::pi;
  return a;
}

// Two NaN distances count as equal, which keeps this the strict weak ordering std::stable_sort
// demands.
bool ByDistance(const OdnKsn& a, const OdnKsn& b) {
  if (std::isnan(a.distance)) return false;
  return std::isnan(b.distance) || a.distance < b.distance;
}

}  // namespace

void CheckAccuracy(OdnStore& store) {
  const bool first = store.jkn.accuracyClass == 1;
  const double divisor = first ? 300.0 : 500.0;
  const double factor = first ? 0.15 : 0.05;
  const double constant = first ? 0.05 : 0.02;
  for (std::size_t k = 0; k < store.check.size(); ++k) {
    const OdnChkInfo& check = store.check[k];
    OdnCalcSeidoRec& result = store.seido[k];
    result.chkDistance = R2(check.distance);
    result.chkKl = R2(check.kl);
    std::string_view name = survey::FieldText(check.name);
    if (name.empty()) continue;  // an unnamed check measures no point
    for (const OdnKsn& point : store.ksn) {
      if (survey::FieldText(point.name) != name) continue;
      result.distance = R2(point.distance);
      result.kl = R2(point.kl);
      result.diffDistance = R2(std::fabs(result.chkDistance) - std::fabs(result.distance));
      result.diffKl = R2(result.chkKl - result.kl);
      // In class 1 a distance of 36.00 gives the tolerances 36 / 300 = 0.12 and sqrt(0.36) * 0.15
      // + 0.05 = 0.14.
      if (!IsZero(result.distance)) result.tolDistance = R2(std::fabs(result.distance) / divisor);
      if (!IsZero(result.kl)) result.tolKl = R2(std::sqrt(std::fabs(result.distance) / 100.0) * factor + constant);
    }
  }
}

void SortProfile(OdnStore& store, const std::vector<PointState>& states) {
  const KsnList& points = store.ksn;
  const std::size_t count = std::min(points.size(), states.size());
  std::vector<std::size_t> sorted;
  sorted.reserve(count);
  for (std::size_t p = 0; p < count; ++p)
    if (states[p].state != PointState::kKeepsPlace) sorted.push_back(p);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](std::size_t a, std::size_t b) { return ByDistance(points[a], points[b]); });

  std::vector<std::size_t> order;
  order.reserve(count);
  for (std::size_t p : sorted) {
    std::size_t last = p + 1;
    while (last < count && states[last].state == PointState::kKeepsPlace) ++last;
    bool reference = states[p].state == PointState::kReference || states[p].state == PointState::kRepeatedReference;
    // The reduction stores a reference with side 2 whatever follows it, so the side of its first
    // follower decides the direction of the run.
    int side = reference && last > p + 1 ? states[p + 1].side : states[p].side;
    if (side == 2) {
      for (std::size_t q = p; q < last; ++q) order.push_back(q);
    } else {
      // Runs from last - 1 down to p + 1: point 4 with followers 5 and 6 comes out as 6, 5, 4.
      for (std::size_t q = last; q-- > p + 1;) order.push_back(q);
      order.push_back(p);
    }
  }

  KsnList kept;
  // points refers to store.ksn and so is empty from here on; the old entries live in kept, and
  // order still indexes them.
  kept.swap(store.ksn);
  for (std::size_t p : order) {
    // Dropped only now, because its followers needed it as their anchor while the order was built.
    if (states[p].state == PointState::kRepeatedReference) continue;
    int line = states[p].line;
    if (line == 1) {
      store.ksn.push_back(kept[p]);
    } else if ((line >= 11 && line <= 19) || (line >= 21 && line <= 29)) {
      OdnKsn copy{};
      copy.distance = kept[p].distance;
      copy.height = kept[p].height;
      (line < 20 ? store.subKsn[line - 11] : store.lyrKsn[line - 21]).push_back(copy);
    }
  }
}

bool IntersectLines(PlanePoint p1, PlanePoint p2, PlanePoint q1, PlanePoint q2, PlanePoint& crossing) {
  if ((p1.x == p2.x && p1.y == p2.y) || (q1.x == q2.x && q1.y == q2.y)) return false;
  double dx = p2.x - p1.x, dy = p2.y - p1.y;
  if (std::fabs(dx) < kFrameTolerance && std::fabs(dy) < kFrameTolerance) return false;
  double theta = DirectionAngle(dx, dy);
  double c = std::cos(theta), s = std::sin(theta);
  auto toFrame = [&](PlanePoint q) {
    double x = q.x - p1.x, y = q.y - p1.y;
    return PlanePoint{x * c + y * s, -x * s + y * c};
  };
  // In this frame the first line is the x axis, so a.y and b.y are signed distances from it, and
  // equal values mean parallel lines.
  PlanePoint a = toFrame(q1), b = toFrame(q2);
  if (std::fabs(a.y - b.y) <= kFrameTolerance) return false;
  double x = std::fabs(b.x - a.x) < kFrameTolerance ? a.x : a.x - (b.x - a.x) * a.y / (b.y - a.y);
  crossing = {p1.x + x * c, p1.y + x * s};
  return true;
}

Centre FindCentre(const OdnStore& store) {
  const KsnList& points = store.ksn;
  int negative = -1, positive = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const OdnKsn& p = points[i];
    if (p.distance == 0.0) return {-1, true, -1, p.distance, p.height, p.kl};
    if (p.distance < 0) {
      negative = static_cast<int>(i);
    } else if (p.distance > 0) {
      positive = static_cast<int>(i);
      break;
    }
  }
  if (negative < 0 && positive < 0) return {-1, false, 0, 0, 0, 0};
  // With points on one side only, the centre takes the levels of the nearest one unchanged.
  if (negative < 0) return {0, true, positive, 0.0, points[positive].height, points[positive].kl};
  if (positive < 0) return {0, true, static_cast<int>(points.size()), 0.0, points[negative].height, points[negative].kl};
  // Points at -2 with height 10 and at 3 with height 11 give 10 + 1 * 2 / 5 = 10.4 at distance 0.
  const OdnKsn& n = points[negative];
  const OdnKsn& p = points[positive];
  PlanePoint at;
  if (!IntersectLines({n.distance, n.height}, {p.distance, p.height}, {0, 10}, {0, -10}, at)) {
    // Neighbours too close for a frame: the interpolation the crossing stands for.
    at = {0.0, n.height + (p.height - n.height) * (-n.distance / (p.distance - n.distance))};
  }
  const OdnJkn& j = store.jkn;
  return {0, true, positive, Round(at.x, j.rndDistance), Round(at.y, j.rndHeight), Round(at.y, j.rndKl)};
}

void InsertCentre(OdnStore& store) {
  Centre c = FindCentre(store);
  if (c.result != 0) return;
  OdnKsn point{};
  point.distance = c.distance;
  point.height = c.height;
  point.kl = c.kl;
  store.ksn.insert(store.ksn.begin() + c.index, point);
}

}  // namespace brennic
