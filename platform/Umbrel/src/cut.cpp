// Cutting elements by an outline.
#include <algorithm>
#include <cmath>

#include "figure.h"
#include "store.h"

using umbrel::Box;
using umbrel::ElmBody;
using umbrel::Figure;
using umbrel::IsLive;
using umbrel::Stretch;

SRECT UmbrelRectxToSRect(const RECTX& r) {
  SRECT s;
  s.x1 = std::min(r.x1, r.x2);
  s.x2 = std::max(r.x1, r.x2);
  s.y1 = std::min(r.y1, r.y2);
  s.y2 = std::max(r.y1, r.y2);
  return s;
}

UmbrelObjFuncData::UmbrelObjFuncData(UMBREL* drawing, void*, int page_, const MTRX& m, int func_)
    : umbrel(drawing), page(page_), mtrx(m), func(func_) {}
UmbrelObjFuncData::~UmbrelObjFuncData() = default;

UmbrelCutData::UmbrelCutData(UMBREL* drawing, void* reserved, int page_, const MTRX& m, int func_)
    : UmbrelObjFuncData(drawing, reserved, page_, m, func_) {}
UmbrelCutData::~UmbrelCutData() = default;

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Compares exactly, so that only a true identity skips the mapping of the outline in
// UMBRELELM::Cut.
bool IsIdentity(const MTRX& m) {
  return m.m[0] == 1.0 && m.m[1] == 0.0 && m.m[2] == 0.0 && m.m[3] == 1.0 && m.m[4] == 0.0 && m.m[5] == 0.0;
}

double RunLength(const std::vector<PT>& run) {
  double len = 0.0;
  for (std::size_t i = 1; i < run.size(); ++i) len += _f_length(run[i - 1], run[i]);
  return len;
}

// The stretches outside the outline joined into runs of points, in running
// order; a closed figure's last and first runs join across its first point.
std::vector<std::vector<PT>> OutsideRuns(const Figure& f, const std::vector<Stretch>& parts) {
  std::vector<std::vector<PT>> runs;
  bool open = false;
  for (const Stretch& st : parts) {
    if (st.inside) {
      open = false;
      continue;
    }
    if (!open) {
      runs.push_back({st.a});
      open = true;
    }
    runs.back().push_back(st.b);
  }
  // A closed figure cut as outside, inside, outside gives two runs, one starting and one ending at
  // the figure's first point. The last run is put in front of the first, and begin() + 1 drops the
  // point they share.
  if (f.closed && runs.size() > 1 && !parts.front().inside && !parts.back().inside) {
    std::vector<PT> joined = runs.back();
    joined.insert(joined.end(), runs.front().begin() + 1, runs.front().end());
    runs.front().swap(joined);
    runs.pop_back();
  }
  std::vector<std::vector<PT>> kept;
  for (auto& run : runs) {
    std::vector<PT> clean;
    for (const PT& p : run) {
      // Points within kTol of the last kept one are dropped; a run left with a single point then
      // vanishes instead of becoming an element without length.
      if (clean.empty() || _f_length(clean.back(), p) > umbrel::kTol) clean.push_back(p);
    }
    if (clean.size() >= 2 && RunLength(clean) > umbrel::kTol) kept.push_back(std::move(clean));
  }
  return kept;
}

// Arcs (from, to angles counter-clockwise) outside the outline.
std::vector<std::pair<double, double>> OutsideArcs(const Figure& f, const std::vector<Stretch>& parts, double base) {
  std::vector<std::pair<double, double>> arcs;
  bool open = false;
  for (const Stretch& st : parts) {
    if (st.inside) {
      open = false;
      continue;
    }
    if (open) {
      // Neighbouring outside stretches extend one arc. st.from and st.to are angles counted from
      // base: th1 for an arc, 0 for a circle.
      arcs.back().second = base + st.to;
    } else {
      arcs.emplace_back(base + st.from, base + st.to);
      open = true;
    }
  }
  // On a circle outside at both 0 and 2 pi, the last arc is turned back by one turn and joined to
  // the first: 0..1 and 5..6.28 become -1.28..1, so first stays below second.
  if (f.kind == Figure::CIRCLE && arcs.size() > 1 && !parts.front().inside && !parts.back().inside) {
    arcs.front().first = arcs.back().first - kTwoPi;
    arcs.pop_back();
  }
  std::vector<std::pair<double, double>> kept;
  for (const auto& a : arcs) {
    // Angle times radius is the arc's length, so kTol is a length here as in OutsideRuns.
    if ((a.second - a.first) * f.r > umbrel::kTol) kept.push_back(a);
  }
  return kept;
}

// Cuts one element, or the elements under a sub-block, by one outline. It keeps only a reference
// to the outline, which must outlive it. Outline and rect are in the coordinates that the division
// matrix maps to.
class Cutter {
 public:
  Cutter(UmbrelStore& s, const std::vector<PT>& outline, const Box& rect) : s_(s), outline_(outline), rect_(rect) {}
  // True when the drawing changed.
  bool CutObject(ULONG no);

 private:
  bool Cuttable(ULONG no) const;
  bool CutLeaf(ULONG no);
  // Writes the parts (geometry in division coordinates) in place of no.
  void Apply(ULONG no, std::vector<ElmBody>& parts);

  UmbrelStore& s_;
  const std::vector<PT>& outline_;
  Box rect_;
};

// Tested again at each level of the descent, so a locked sub-block shields everything in it, and a
// locked child survives the cutting of its parent.
bool Cutter::Cuttable(ULONG no) const {
  const UMBRELELM_REC& rec = s_.slots[no].elm.rec;
  return !(rec.flags & (UMBRELELM_LOCK | UMBRELELM_NOCUT)) && umbrel::CutsKind(rec.code);
}

bool Cutter::CutObject(ULONG no) {
  if (!umbrel::IsLiveOf(s_, no, UMBRELOBJ_ELEMENT) || !Cuttable(no)) return false;
  if (!umbrel::IsGroup(s_.slots[no])) return CutLeaf(no);
  // The child numbers are collected first because cutting changes the chain: Apply links new
  // siblings after a cut child, and a walk along the live chain would visit those too.
  std::vector<ULONG> children;
  for (ULONG c = s_.slots[no].first; c != UMBREL_NONE; c = s_.slots[c].next) {
    if (s_.slots[c].live) children.push_back(c);
  }
  bool changed = false;
  // The call stands left of ||, or the first change would keep the remaining children from being
  // cut.
  for (ULONG c : children) changed = CutObject(c) || changed;
  return changed;
}

bool Cutter::CutLeaf(ULONG no) {
  // A reference into the store's slot: read it only before Kill or Apply changes that slot.
  const ElmBody& body = s_.slots[no].elm;
  ULONG div = umbrel::DivisionOf(s_, no);
  bool identity = true;
  MTRX m = umbrel::DivisionMtrx(s_, div, &identity);
  Figure f;
  if (!umbrel::MakeFigure(body, m, identity, &f) || !umbrel::FigureBox(f).Meets(rect_)) return false;
  std::vector<Stretch> parts = umbrel::Cut(f, outline_);
  bool anyIn = false, anyOut = false;
  for (const Stretch& st : parts) (st.inside ? anyIn : anyOut) = true;
  // Nothing inside means no change; nothing outside means the element goes; otherwise the outside
  // parts replace it.
  if (!anyIn) return false;
  if (!anyOut) {
    umbrel::Kill(s_, no);
    return true;
  }
  // The figure was mapped by the division matrix, while slots hold division coordinates, so the
  // parts go back through the inverse. Identity skips this and its rounding.
  MTRX back = identity ? MTRX() : ~m;
  auto toDivision = [&](PT p) {
    if (!identity) back.XY(&p.x, &p.y);
    return p;
  };
  std::vector<ElmBody> out;
  // Only the record is copied: the parts keep layer, colour and the other attributes, but get
  // their own points.
  ElmBody proto;
  proto.rec = body.rec;
  if (f.kind == Figure::LINES) {
    // A line is cut into lines; every other LINES figure into polylines of mode 0, as a closed
    // polygon is open once a piece is gone.
    bool line = body.rec.code == DELMCODE_LN;
    proto.rec.code = line ? DELMCODE_LN : DELMCODE_PLN;
    proto.rec.mode = 0;
    for (const std::vector<PT>& run : OutsideRuns(f, parts)) {
      ElmBody b = proto;
      for (const PT& p : run) b.pts.push_back(toDivision(p));
      // Adjacent outside stretches can leave middle points in the run, but a line has just its two
      // ends.
      if (line && b.pts.size() > 2) b.pts.erase(b.pts.begin() + 1, b.pts.end() - 1);
      out.push_back(std::move(b));
    }
  } else if (f.kind == Figure::ARC || f.kind == Figure::CIRCLE) {
    proto.rec.code = DELMCODE_ARC;
    proto.rec.mode = body.rec.code == DELMCODE_ARC ? body.rec.mode : 0;
    int dir = f.kind == Figure::ARC ? f.dir : 1;
    auto arcs = OutsideArcs(f, parts, f.kind == Figure::ARC ? f.th1 : 0.0);
    // OutsideArcs lists its arcs counter-clockwise. For dir 0 both the list and each arc's ends
    // are reversed, so the parts run as the old arc did and parts[0] lies at its start.
    if (dir == 0) std::reverse(arcs.begin(), arcs.end());
    for (const auto& [a1, a2] : arcs) {
      ElmBody b = proto;
      PT sp = umbrel::OnCircle(f, a1), mp = umbrel::OnCircle(f, (a1 + a2) / 2), ep = umbrel::OnCircle(f, a2);
      // An ARC3 lists its points in running order.
      if (dir == 0) std::swap(sp, ep);
      b.pts = {toDivision(sp), toDivision(mp), toDivision(ep)};
      out.push_back(std::move(b));
    }
  } else {
    return false;
  }
  // The outside parts were all within the tolerance, so the element counts as wholly inside.
  if (out.empty()) {
    umbrel::Kill(s_, no);
    return true;
  }
  Apply(no, out);
  return true;
}

// parts[0] takes over slot no, so the element keeps its number and place; the others get new
// slots, linked behind it in order. parts must not be empty, which CutLeaf checks.
void Cutter::Apply(ULONG no, std::vector<ElmBody>& parts) {
  // Every before-image and every new slot first, so that a memory failure
  // leaves no half cut.
  std::vector<ULONG> fresh;
  std::size_t slots = s_.slots.size();
  std::size_t blocks = s_.blocks.size();
  try {
    umbrel::Edit(s_, no);
    umbrel::Edit(s_, s_.slots[no].parent);
    if (s_.slots[no].next != UMBREL_NONE) umbrel::Edit(s_, s_.slots[no].next);
    std::vector<ULONG> ext;
    if (s_.slots[no].more) ext = s_.slots[no].more->ext;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      ULONG n = umbrel::NewSlot(s_, UMBRELOBJ_ELEMENT);
      s_.slots.Raw(n).elm = std::move(parts[i]);
      for (ULONG b : ext) {
        // Copied by value because PutBlock may grow s_.blocks while it still reads the data.
        umbrel::Block copy = s_.blocks[b];
        umbrel::PutBlock(s_, n, copy.kind, copy.data.data(), copy.data.size());
      }
      umbrel::Reindex(s_, n);
      fresh.push_back(n);
    }
    umbrel::Reindex(s_, no);
  } catch (...) {
    while (s_.slots.size() > slots) umbrel::DropLastSlot(s_);
    s_.blocks.resize(blocks);
    throw;
  }
  // The old geometry and the links change only after the try block, so a throw above leaves both
  // as they were.
  s_.slots.Raw(no).elm = std::move(parts[0]);
  ULONG after = no;
  for (ULONG n : fresh) {
    umbrel::LinkAfter(s_, after, n);
    after = n;
  }
}

}  // namespace

int UMBRELELM::Cut(UmbrelObjFuncData* request) {
  auto* cut = dynamic_cast<UmbrelCutData*>(request);
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  // CanCut tests this object's own copy of the record; Cutter tests the stored one as well, so
  // both must allow the cut.
  if (!cut || !s || cut->func != UMBRELFUNC_CUT || cut->umbrel != umbrel_ || !CanCut() || !IsLive(*s, no_)) return 0;
  try {
    std::vector<PT> outline = umbrel::OutlinePoints(cut->poly);
    bool mapped = !IsIdentity(cut->mtrx);
    if (mapped) {
      for (PT& p : outline) cut->mtrx.XY(&p.x, &p.y);
    }
    if (outline.size() < 3) return 0;
    for (const PT& p : outline) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0;
    }
    Box rect{cut->rect.x1, cut->rect.y1, cut->rect.x2, cut->rect.y2};
    // The caller's rect does not fit a mapped outline, and an all-zero rect counts as not given;
    // in both cases the box is taken from the outline.
    if (mapped || (rect.x1 == 0.0 && rect.y1 == 0.0 && rect.x2 == 0.0 && rect.y2 == 0.0)) {
      Figure f;
      f.kind = Figure::LINES;
      f.pts = outline;
      rect = umbrel::FigureBox(f);
    }
    bool changed = Cutter(*s, outline, rect).CutObject(no_);
    // The object holds its own copy of the body, which must be reloaded to show the cut geometry.
    if (IsLive(*s, no_)) body_->elm = s->slots[no_].elm;
    cursor_ = UMBREL_NONE;
    return changed ? 1 : 0;
  } catch (...) {
    return 0;
  }
}
