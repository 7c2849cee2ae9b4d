// Realising a special line: its pattern pieces as stored children.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "Rumbel/splptn.h"
#include "store.h"

namespace {

using umbrel::IsLive;
using umbrel::Slot;

// The base polyline by length: the points, and the length from the first
// point to each.
struct Course {
  std::vector<PT> pts;
  std::vector<double> at;
  double Length() const { return at.empty() ? 0.0 : at.back(); }

  // The segment that holds length s (0 <= s <= Length()): the last one
  // starting at or before s that has a length.
  std::size_t SegmentAt(double s) const {
    auto it = std::upper_bound(at.begin(), at.end(), s);
    std::size_t i = it == at.begin() ? 0 : static_cast<std::size_t>(it - at.begin()) - 1;
    if (i + 1 >= at.size()) i = at.size() - 2;
    while (i > 0 && at[i + 1] == at[i]) --i;
    return i;
  }
  // The point at length s along segment i, d across it (positive: left).
  PT Place(std::size_t i, double s, double d) const {
    const PT& a = pts[i];
    const PT& b = pts[i + 1];
    double len = at[i + 1] - at[i];
    double ux = len > 0.0 ? (b.x - a.x) / len : 0.0, uy = len > 0.0 ? (b.y - a.y) / len : 0.0;
    double t = s - at[i];
    return PT(a.x + ux * t - uy * d, a.y + uy * t + ux * d);
  }
};

// One stroke in line coordinates: (s, d) at its two ends.
struct Stroke {
  double s1, d1, s2, d2;
};

// The stroke's pieces on `course`, split at its corners and cut at its ends,
// appended to out. False when out would pass the limit.
bool AddPieces(const Course& c, const Stroke& k, std::vector<LN>& out) {
  double length = c.Length();
  if (k.s1 == k.s2) {
    if (k.s1 < 0.0 || k.s1 > length) return true;
    std::size_t i = c.SegmentAt(k.s1);
    if (out.size() >= DELM_SPCLN::kMaxPieces) return false;
    out.emplace_back(c.Place(i, k.s1, k.d1), c.Place(i, k.s2, k.d2));
    return true;
  }
  bool forward = k.s1 < k.s2;
  double lo = forward ? k.s1 : k.s2, hi = forward ? k.s2 : k.s1;
  double dlo = forward ? k.d1 : k.d2, dhi = forward ? k.d2 : k.d1;
  auto across = [&](double s) { return dlo + (dhi - dlo) * (s - lo) / (hi - lo); };
  double from = std::max(lo, 0.0), to = std::min(hi, length);
  if (from >= to) return true;
  std::size_t i = c.SegmentAt(from);
  while (from < to) {
    double end = std::min(to, c.at[i + 1]);
    if (end > from) {
      if (out.size() >= DELM_SPCLN::kMaxPieces) return false;
      PT a = c.Place(i, from, across(from)), b = c.Place(i, end, across(end));
      out.push_back(forward ? LN(a, b) : LN(b, a));
    }
    from = end;
    if (++i + 1 >= c.at.size()) break;
  }
  return true;
}

bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

}  // namespace

int DELM_SPCLN::Realize() {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || status_ != UMBRELST_OK || no_ == UMBREL_NONE || !IsLive(*s, no_)) return 0;
  const Slot& line = s->slots[no_];
  if (line.kind != UMBRELOBJ_ELEMENT || line.elm.rec.code != DELMCODE_SPCLN) return 0;
  const UMBRELSPCLN_PARAM param = line.elm.XC() ? line.elm.XC()->spcln : UMBRELSPCLN_PARAM();
  if (param.form != 1 && param.form != 2 && param.form != 7 && param.form != 8) return 0;
  const UMBRELSPCLN_PART part = param.part[0];
  if (!Positive(part.pitch) || !Positive(part.width) || !std::isfinite(part.offset)) return 0;

  std::vector<LN> pieces;
  std::vector<ULONG> made;
  try {
    CSplPtn pattern;
    RECTX area;
    if (umbrel_->GetSpclnPtn(part.partNo, pattern) == 0 || pattern.GetImageArea(&area) == 0) return 0;

    Course course;
    course.pts.assign(line.elm.pts.begin(), line.elm.pts.end());
    if (course.pts.size() >= 2 && (param.form == 7 || param.form == 8) && course.pts.front() != course.pts.back()) {
      course.pts.push_back(course.pts.front());
    }
    if (course.pts.size() >= 2) {
      course.at.push_back(0.0);
      for (std::size_t i = 1; i < course.pts.size(); ++i) {
        course.at.push_back(course.at.back() + _f_length(course.pts[i - 1], course.pts[i]));
      }
    }
    double length = course.Length();
    if (!std::isfinite(length)) return 0;

    const std::vector<LN>& strokes = pattern.GetStrokes();
    double repeats = length > 0.0 && !strokes.empty() ? std::ceil(length / part.pitch) : 0.0;
    if (repeats * static_cast<double>(strokes.size()) > static_cast<double>(kMaxPieces)) return 0;
    double sx = part.pitch / (area.x2 - area.x1), sy = part.width / (area.y2 - area.y1);
    double side = (part.flags & 0xFF) == 1 ? 1.0 : -1.0;
    auto across = [&](double y) { return side * (part.offset + (y - area.y1) * sy); };
    for (double k = 0; k < repeats; ++k) {
      double origin = k * part.pitch;
      for (const LN& st : strokes) {
        Stroke mapped{origin + (st.sp.x - area.x1) * sx, across(st.sp.y), origin + (st.ep.x - area.x1) * sx,
                      across(st.ep.y)};
        if (!AddPieces(course, mapped, pieces)) return 0;
      }
    }

    // Before-images of the line and all below it first, then the new
    // pieces, not yet linked: a failure up to here leaves the drawing as it was.
    umbrel::EditTree(*s, no_);
    umbrel::Edit(*s, no_);
    made.reserve(pieces.size());
    for (const LN& piece : pieces) {
      ULONG no = umbrel::NewSlot(*s, UMBRELOBJ_ELEMENT);
      made.push_back(no);
      Slot& slot = s->slots.Raw(no);
      slot.elm.rec = s->slots[no_].elm.rec;
      slot.elm.rec.code = DELMCODE_LN;
      slot.elm.rec.mode = 0;
      slot.elm.pts = {PT(piece.sp.x, piece.sp.y), PT(piece.ep.x, piece.ep.y)};
    }
  } catch (...) {
    while (!made.empty()) {
      umbrel::DropLastSlot(*s);
      made.pop_back();
    }
    return 0;
  }
  // Every image is recorded: from here on nothing fails.
  for (ULONG c = umbrel::NextLiveChild(*s, no_, UMBREL_NONE); c != UMBREL_NONE;
       c = umbrel::NextLiveChild(*s, no_, UMBREL_NONE)) {
    umbrel::Kill(*s, c);
  }
  for (ULONG no : made) umbrel::LinkLast(*s, no_, no);
  return 1;
}
