/*
 * Builds the base line from picked elements, and from its points makes a parallel polyline or a
 * special line in memory. TakeElement brings an element into page coordinates and hands it to
 * JoinSegment, directly for a line and through AppendNearestSegment for a list of points.
 * JoinSegment trims both the new segment and the stored line to their crossing; its caller then
 * appends the two ends. A refused segment leaves the stored points as they were.
 */
#include "enclosure/engine.h"

#include <utility>

namespace {

bool Apart(const PT& a, const PT& b) { return !_f_iszero(_f_length(a, b)); }

// A crossing of the lines through a and b: 1 or 2; any other result is none.
bool Crossing(const LN& a, const LN& b, PT* x) {
  *x = PT(PT_NOZ, PT_NOZ, PT_NOZ);
  short r = GetCrs(LINE(a), LINE(b), x);
  return r == 1 || r == 2;
}

// Closes a ring: the first point again at the end unless it is there.
void Close(POLY& points) {
  // The count is tested first because an empty list has no points[0]. An open square of four
  // points becomes five; one that already ends on its start stays as it is.
  if (points.GetNo() >= 2 && Apart(points[0], points[points.GetNo() - 1])) points.Add(points[0]);
}

}  // namespace

POLY EnclosureBaseLine::ToPoly() const {
  POLY poly(GetCount() + 1);
  for (const PT& p : m_points) poly.Add(p);
  return poly;
}

void EnclosureBaseLine::AddBaseLinePoint(const PT& p) {
  if (!m_points.empty() && !Apart(m_points.back(), p)) return;
  m_points.push_back(p);
}

int EnclosureBaseLine::JoinSegment(PT& s0, PT& s1, const PT& pick) {
  if (_f_length(pick, s0) < _f_length(pick, s1)) std::swap(s0, s1);
  std::size_t n = m_points.size();
  // A lone point already in the line stays, and the accepted segment is appended behind it.
  if (n < 2) {
    m_firstPick = pick;
    return 1;
  }
  LN last(m_points[n - 2], m_points[n - 1]);
  PT x;
  if (!Crossing(LN(s0, s1), last, &x)) return 0;

  // All three sides are read before s0 is overwritten. With the last segment (0,0)-(10,0), a pick
  // at (10,4) and ends (10,-5) and (10,5), the pick and s1 are left and s0 is right, so s1 is
  // kept.
  bool a = last.IsLeft(pick), b = last.IsLeft(s0), c = last.IsLeft(s1);
  if (b != c) {
    if (b == a) s1 = s0;
  } else if (_f_length(s0, x) > _f_length(s1, x)) {
    // Both ends lie on one side: for (12,1) and (12,6) with the crossing at (12,0), the distances
    // are 1 and 6 and (12,6) stays.
    s1 = s0;
  }
  s0 = x;

  // Only a line of two points may still be turned; in a longer one the last segment is fixed by
  // the corner before it.
  if (n == 2) {
    LN picked(s0, s1);
    PT& b0 = m_points[0];
    PT& b1 = m_points[1];
    bool u = picked.IsLeft(m_firstPick), v = picked.IsLeft(b0), w = picked.IsLeft(b1);
    if (v == w) {
      if (_f_length(b0, x) < _f_length(b1, x)) std::swap(b0, b1);
    } else if (w == u) {
      // Line (0,0)-(10,0), first pick (9,0), new segment at x 6: the first pick and b1 share a
      // side, so the points swap. (0,0) is then last and gives way to (6,0), leaving (10,0),
      // (6,0).
      std::swap(b0, b1);
    }
  }
  // The old end goes before the crossing is added, so the repeat test compares the crossing with
  // the point before that end.
  m_points.pop_back();
  AddBaseLinePoint(x);
  return 1;
}

int EnclosureBaseLine::AppendNearestSegment(const POLY& points, const PT& pick) {
  int count = points.GetNo();
  if (count < 2) return 0;
  int nearest = 0;
  double best = Dst(pick, LN(points[0], points[1]));
  for (int i = 1; i <= count - 2; ++i) {
    double d = Dst(pick, LN(points[i], points[i + 1]));
    // Strictly less, so the earlier of two equally near segments stays chosen.
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  PT s0 = points[nearest], s1 = points[nearest + 1];
  if (JoinSegment(s0, s1, pick) == 0) return 0;
  // After a join s0 is the crossing that JoinSegment has already put in, and the repeat rule drops
  // it; on a first pick both points go in.
  AddBaseLinePoint(s0);
  AddBaseLinePoint(s1);
  return 1;
}

EnclosurePick EnclosureBaseLine::TakeElement(UMBRELELM& element, const MTRX& toPage, const PT& pick) {
  POLY points;
  switch (element.Code()) {
    case DELMCODE_LN: {
      LN line;
      if (!element.GetLn(0, line)) return EnclosurePick::Ignored;
      PT s0 = line.sp, s1 = line.ep;
      toPage.XY(&s0.x, &s0.y);
      toPage.XY(&s1.x, &s1.y);
      if (JoinSegment(s0, s1, pick) == 0) return EnclosurePick::Unchanged;
      AddBaseLinePoint(s0);
      AddBaseLinePoint(s1);
      return EnclosurePick::Joined;
    }
    case DELMCODE_SPCLN: {
      auto* special = dynamic_cast<DELM_SPCLN*>(&element);
      UMBRELSPCLN_PARAM param;
      if (special == nullptr || !special->GetParam(&param)) return EnclosurePick::Ignored;
      if (param.form != 1 && param.form != 2 && param.form != 7 && param.form != 8) return EnclosurePick::Unchanged;
      if (!element.GetPoly(0, points) || points.GetNo() < 2) return EnclosurePick::Ignored;
      if (param.form == 7 || param.form == 8) Close(points);
      break;
    }
    case DELMCODE_PLN:
      if (!element.GetPoly(0, points) || points.GetNo() < 2) return EnclosurePick::Ignored;
      if (element.ElmMode() == 1) Close(points);
      break;
    default:
      return EnclosurePick::Ignored;
  }
  // The pick is in page coordinates, so the points must be too before distances are compared.
  points *= toPage;
  if (points.GetNo() < 2) return EnclosurePick::Ignored;
  return AppendNearestSegment(points, pick) != 0 ? EnclosurePick::Joined : EnclosurePick::Unchanged;
}

bool EnclosureBaseLine::UndoPoint() {
  if (m_points.empty()) return false;
  if (m_points.size() == 2) {
    m_points.clear();
  } else {
    m_points.pop_back();
  }
  return true;
}

int MakeOffsetPolyline(const POLY& source, POLY* out, double offset, bool negate) {
  if (out == nullptr) return 0;
  *out = POLY();
  // The output has just been emptied, so source must not be the same object as *out.
  int n = source.GetNo();
  if (n < 2) return 0;
  double d = negate ? -offset : offset;
  POLY result(n + 1);
  LN previous = LN(source[0], source[1]) + d;
  result.Add(previous.sp);
  for (int i = 2; i < n; ++i) {
    LN next = LN(source[i - 1], source[i]) + d;
    PT x;
    // Corners collect in a local list, so a failure halfway leaves *out empty instead of partly
    // filled.
    if (!Crossing(previous, next, &x)) return 0;
    result.Add(x);
    previous = next;
  }
  result.Add(previous.ep);
  *out = std::move(result);
  return 1;
}

std::unique_ptr<DELM_SPCLN> MakeSpecialLine(UMBREL* drawing, const UMBRELSPCLN_PARAM& block, const POLY& pagePoints,
                                            const MTRX& toDivision) {
  if (drawing == nullptr) return nullptr;
  std::unique_ptr<DELM_SPCLN> line;
  try {
    line = std::make_unique<DELM_SPCLN>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    POLY points(pagePoints);
    points *= toDivision;
    // The tests run left to right and stop at the first failure; the unique_ptr then frees the
    // element.
    if (line->GetStatus() != UMBRELST_OK || !line->SetParam(block) || !line->SetPoly(0, points)) return nullptr;
  } catch (...) {
    return nullptr;
  }
  line->ElmMode(block.form);
  return line;
}
