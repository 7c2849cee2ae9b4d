/*
 * Turns cutting pieces into crossings, then settles which stretch of the trimmed figure lies
 * nearest to the pick. The crossing functions translate the intersection codes into a count, and
 * that count alone tells the caller how many of p1 and p2 to read. The gathered points have to
 * pass through the matching sort function before an interval is chosen, because intervals are
 * bounded by neighbouring list entries. Nothing is kept between calls.
 */
#include "trim_points.h"

#include <algorithm>
#include <limits>

namespace {

// Keeps the points a straight/round or round/round intersection code stands
// for: 1 and 3 one point, 2 two; a circle with a circle keeps both for 2 and 3.
int KeepRound(short code, bool circles) {
  if (circles) return code == 2 || code == 3 ? 2 : 0;
  if (code == 1 || code == 3) return 1;
  return code == 2 ? 2 : 0;
}

int CountOf(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max())); }

}  // namespace

int CrossLineWithPiece(const LN& segment, const CKCadPieceFig& piece, PT* p1, PT* p2) {
  switch (piece.GetKind()) {
    case UMBRELPIECE_LINE: {
      // Two segments hand on p1 alone, so p2 keeps its old value here.
      short code = GetCrs(segment, piece.m_Ln, p1);
      return code == 1 || code == 2 ? 1 : 0;
    }
    case UMBRELPIECE_ARC: return KeepRound(GetCrs(segment, ARC(piece.m_Arc), p1, p2), false);
    case UMBRELPIECE_CIRCLE: return KeepRound(GetCrs(segment, piece.m_Crcl, p1, p2), false);
    default: return 0;
  }
}

int CrossArcWithPiece(const ARC& arc, const CKCadPieceFig& piece, PT* p1, PT* p2) {
  switch (piece.GetKind()) {
    case UMBRELPIECE_LINE: return KeepRound(GetCrs(piece.m_Ln, arc, p1, p2), false);
    case UMBRELPIECE_ARC: return KeepRound(GetCrs(arc, ARC(piece.m_Arc), p1, p2), false);
    case UMBRELPIECE_CIRCLE: return KeepRound(GetCrs(piece.m_Crcl, arc, p1, p2), false);
    default: return 0;
  }
}

int CrossCircleWithPiece(const CRCL& circle, const CKCadPieceFig& piece, PT* p1, PT* p2) {
  switch (piece.GetKind()) {
    case UMBRELPIECE_LINE: return KeepRound(GetCrs(piece.m_Ln, circle, p1, p2), false);
    case UMBRELPIECE_ARC: return KeepRound(GetCrs(circle, ARC(piece.m_Arc), p1, p2), false);
    case UMBRELPIECE_CIRCLE: return KeepRound(GetCrs(piece.m_Crcl, circle, p1, p2), true);
    default: return 0;
  }
}

void MergeCoincidentPoints(std::vector<PT>& points) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < points.size();) {
    const PT first = points[i];
    std::size_t next = i + 1;
    while (next < points.size() && IsCoincidentPt(first, points[next])) ++next;
    // Compacts in place: kept does not run ahead of i, so no unread point is overwritten. With x =
    // 5, 5.00006, 5.00012 the second joins the first, the third is 0.00012 away from it, and 5 and
    // 5.00012 remain.
    points[kept++] = first;
    i = next;
  }
  points.resize(kept);
}

namespace {

// Drops the points at either end, keeping the others in order.
void DropEnds(std::vector<PT>& points, const PT& sp, const PT& ep) {
  std::erase_if(points, [&](const PT& p) { return IsCoincidentPt(p, sp) || IsCoincidentPt(p, ep); });
}

}  // namespace

void SortLinePoints(std::vector<PT>& points, const LN& segment) {
  // The ends go before merging; the other way round, a run led by a point at an end would take its
  // neighbours out with it.
  DropEnds(points, segment.sp, segment.ep);
  if (points.size() > 1) CrossPtSort(points.data(), CountOf(points.size()), segment);
  // Merging compares neighbours, so it needs the points in order.
  MergeCoincidentPoints(points);
}

void SortArcPoints(std::vector<PT>& points, const ARCP& arc) {
  DropEnds(points, arc.sp(), arc.ep());
  if (points.size() > 1) CrossPtSort(points.data(), CountOf(points.size()), ARC3(arc));
  MergeCoincidentPoints(points);
}

void SortCirclePoints(std::vector<PT>& points, const CRCL& circle) {
  if (points.size() > 1) CrossPtSort(points.data(), CountOf(points.size()), circle);
  MergeCoincidentPoints(points);
}

namespace {

// The index of the smallest of `count` distances; the first of equal ones.
template <class Distance>
int Nearest(std::size_t count, Distance distance) {
  int best = 0;
  // Interval 0 is measured unconditionally, so count must be at least 1.
  double bestDistance = distance(0);
  for (std::size_t i = 1; i < count; ++i) {
    double d = distance(i);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

double ArcDistance(const PT& pick, const ARCP& interval) {
  double d = std::numeric_limits<double>::max();
  SqrDst(pick, ARC(interval), &d);
  return d;
}

}  // namespace

int NearestLineInterval(const std::vector<PT>& p, const LN& segment, const PT& pick) {
  const std::size_t n = p.size();
  // With one crossing at x = 5 on a line from 0 to 10 and a pick at x = 7, the distances are 2 and
  // 0, so interval 1 is returned.
  return Nearest(n + 1, [&](std::size_t i) {
    const PT& from = i == 0 ? segment.sp : p[i - 1];
    const PT& to = i == n ? segment.ep : p[i];
    return Dst(pick, LN(from, to));
  });
}

int NearestArcInterval(const std::vector<PT>& p, const ARCP& arc, const PT& pick) {
  const std::size_t n = p.size();
  const PT sp = arc.sp(), ep = arc.ep();
  return Nearest(n + 1, [&](std::size_t i) {
    const PT& from = i == 0 ? sp : p[i - 1];
    const PT& to = i == n ? ep : p[i];
    return ArcDistance(pick, ARCP(arc.cp(), arc.r(), from, to, arc.dir()));
  });
}

int NearestCircleInterval(const std::vector<PT>& p, const CRCL& circle, const PT& pick) {
  const std::size_t n = p.size();
  // Points at 36.87 and 143.13 degrees give interval 0 through the bottom and interval 1 over the
  // top. An empty list would make p[n - 1] run out of range.
  return Nearest(n, [&](std::size_t i) {
    const PT& from = i == 0 ? p[n - 1] : p[i - 1];
    return ArcDistance(pick, ARCP(circle, from, p[i], true));
  });
}
