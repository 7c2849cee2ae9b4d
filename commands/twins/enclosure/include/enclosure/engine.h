// The patterned-line engine that the DM wall/fence/hedge command and its
// general twins share: the base line built from picked segments, its
// parallel offset, and the special line element made from a parameter
// block. It works on the geometry and the drawing element model alone; the
// pages reach the host through the page parts (base_line_page.h,
// handlers.h, preview.h) and find patterns through pattern.h.
//
// Geometry (Wendor's conventions): a positive offset lies left of the
// direction of travel (LN::operator+); crossings are of the infinite lines
// through two segments (GetCrs of LINE and LINE), accepted with result 1 or
// 2 alike.
#pragma once

#include <memory>
#include <vector>

#include "Umbrel/object.h"
#include "Wendor/cross.h"

// What a picked element did to the base line.
enum class EnclosurePick {
  Ignored,    // not a line, a polyline or a special line, or under two points
  Unchanged,  // a special line of another form, or the join refused the segment
  Joined,     // its nearest segment went into the base line
};

// The base line: points in page coordinates in drawing order (never two
// equal ones in a row), drawable from two points on, and the point at which
// the first segment was picked.
class EnclosureBaseLine {
 public:
  int GetCount() const { return static_cast<int>(m_points.size()); }
  const std::vector<PT>& GetPoints() const { return m_points; }
  // The points as a list with room for one more.
  POLY ToPoly() const;
  const PT& GetFirstPick() const { return m_firstPick; }

  // Appends p unless it repeats the last point (their distance zero by
  // _f_iszero).
  void AddBaseLinePoint(const PT& p);

  // Orients and trims the picked segment (s0, s1; changed in place) against
  // the base line's last segment; nonzero accepts it and the caller appends
  // s0, then s1. The end nearer to the pick becomes s1. With fewer than two
  // points the pick point is kept as the first pick and the segment
  // accepted. Otherwise X, the crossing of the lines through the segment and
  // the last segment, is needed (no crossing: 0, nothing changed); the
  // segment becomes X to the end kept (when its ends lie on both sides of
  // the last segment's line, the end on the pick's side; on one side, the
  // end farther from X); a base line of two points is first turned so that
  // it runs towards X (both its points on one side of the new segment: the
  // one nearer to X last; on both sides: the one on the first pick's side
  // first); then the base line's last point gives way to X, which goes in by
  // the repeat rule of AddBaseLinePoint.
  int JoinSegment(PT& s0, PT& s1, const PT& pick);

  // The segment of `points` nearest to the pick (Dst; the first wins ties)
  // through JoinSegment; when accepted, its two points appended by
  // AddBaseLinePoint. Nonzero when accepted; 0 also for fewer than two
  // points.
  int AppendNearestSegment(const POLY& points, const PT& pick);

  // A picked element, with the matrix of its division (division to page
  // coordinates): a line (12) goes through JoinSegment; a polyline (13, a
  // closed one with its first point again at the end) and a special line
  // (4) of form 1, 2, 7 or 8 (7 and 8 closed alike) through
  // AppendNearestSegment. A sub-block or any other kind is ignored.
  EnclosurePick TakeElement(UMBRELELM& element, const MTRX& toPage, const PT& pick);

  // Takes back the last point ("戻る"): with exactly two points the line is
  // emptied, else its last point removed. False when it is empty.
  bool UndoPoint();
  void Clear() { m_points.clear(); }

 private:
  std::vector<PT> m_points;
  PT m_firstPick{0.0, 0.0, PT_NOZ};
};

// The parallel polyline of `source` (n points) at `offset`, negated when
// `negate`: into *out (replaced) the start of the first parallel, the
// crossing of each two consecutive parallels (a mitred corner) and the end
// of the last, n points; 1. 0, *out empty, with fewer than two points, a
// NULL out, or two consecutive parallels that do not cross (a line that
// turns back or runs on straight).
int MakeOffsetPolyline(const POLY& source, POLY* out, double offset, bool negate);

// A special line in memory (not stored) on `drawing` with the 78-byte
// `block`, its form as element mode, and the points (page coordinates)
// taken by `toDivision`. NULL when it cannot be made.
std::unique_ptr<DELM_SPCLN> MakeSpecialLine(UMBREL* drawing, const UMBRELSPCLN_PARAM& block, const POLY& pagePoints,
                                            const MTRX& toDivision);
