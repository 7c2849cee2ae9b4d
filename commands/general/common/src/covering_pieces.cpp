/*
 * Removes from an element the line pieces that lie on a given base line. RemovePiecesOnBaseLine
 * builds one SegmentGrid from the base line, walks the element's children and asks OnAny about the
 * active line pieces among them. The grid only narrows down which segments to try;
 * IsSegmentOnSegment decides. The distance test, the range test and the cell cover share
 * kOnBaseLine, so a piece within tolerance of a segment also meets it in a cell.
 */
#include "general/covering_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// The base line's segments in cells of a grid, each under every cell its
// box (widened by kOnBaseLine) touches.
class SegmentGrid {
 public:
  explicit SegmentGrid(const POLY& base) {
    for (int i = 1; i < base.GetNo(); ++i) segments_.emplace_back(base[i - 1], base[i]);
    if (segments_.empty()) return;
    double x1 = HUGE_VAL, y1 = HUGE_VAL, x2 = -HUGE_VAL, y2 = -HUGE_VAL, length = 0.0;
    for (const LN& s : segments_) {
      x1 = std::min({x1, s.sp.x, s.ep.x});
      y1 = std::min({y1, s.sp.y, s.ep.y});
      x2 = std::max({x2, s.sp.x, s.ep.x});
      y2 = std::max({y2, s.sp.y, s.ep.y});
      length += _f_length(s.sp, s.ep);
    }
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        !std::isfinite(length)) {
      return;  // every segment is a candidate
    }
    // Cells of about one segment's length, no more than four per segment.
    double n = static_cast<double>(segments_.size());
    // Ten segments of total length 50 start with cells of 5. The floor of 1e-6 keeps cell_ above
    // zero when the segments have no length. The doubling that follows bounds the cells over the
    // whole box, here to 4 * 10 + 16 = 56.
    cell_ = std::max(length / n, 1e-6);
    while (((x2 - x1) / cell_ + 1) * ((y2 - y1) / cell_ + 1) > 4 * n + 16) cell_ *= 2;
    x0_ = x1;
    y0_ = y1;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      const LN& s = segments_[i];
      Cover(std::min(s.sp.x, s.ep.x), std::min(s.sp.y, s.ep.y), std::max(s.sp.x, s.ep.x),
            std::max(s.sp.y, s.ep.y), [&](std::uint64_t key) { cells_[key].push_back(static_cast<int>(i)); });
    }
    seen_.assign(segments_.size(), 0);
  }

  // Whether a lies on one of the segments.
  bool OnAny(const LN& a) {
    if (segments_.empty()) return false;
    // Segments without cells mean that the constructor met a coordinate or length that is not
    // finite and stopped before filling the grid.
    if (cells_.empty()) {
      for (const LN& s : segments_) {
        if (IsSegmentOnSegment(a, s)) return true;
      }
      return false;
    }
    if (!std::isfinite(a.sp.x) || !std::isfinite(a.sp.y) || !std::isfinite(a.ep.x) || !std::isfinite(a.ep.y)) {
      return false;
    }
    // A piece over more cells than there are segments: every segment.
    double x1 = std::min(a.sp.x, a.ep.x), x2 = std::max(a.sp.x, a.ep.x);
    double y1 = std::min(a.sp.y, a.ep.y), y2 = std::max(a.sp.y, a.ep.y);
    // Index clamps, so a side is at most 2e9 + 1 cells, and the product is taken in double, where
    // it cannot overflow. With 10 segments, a piece over 30 by 2 cells would need 60 lookups, so
    // the 10 direct tests are cheaper.
    double cells = static_cast<double>(Index(x2 + kOnBaseLine, x0_) - Index(x1 - kOnBaseLine, x0_) + 1) *
                   static_cast<double>(Index(y2 + kOnBaseLine, y0_) - Index(y1 - kOnBaseLine, y0_) + 1);
    if (cells > static_cast<double>(segments_.size())) {
      for (const LN& s : segments_) {
        if (IsSegmentOnSegment(a, s)) return true;
      }
      return false;
    }
    // A new stamp makes every segment untested again without clearing seen_. A segment listed
    // under several cells is then tested once per call.
    ++stamp_;
    bool hit = false;
    Cover(x1, y1, x2, y2, [&](std::uint64_t key) {
            // Cover has no early exit, so after a hit the remaining cells are passed over here.
            if (hit) return;
            auto it = cells_.find(key);
            if (it == cells_.end()) return;
            for (int i : it->second) {
              if (seen_[static_cast<std::size_t>(i)] == stamp_) continue;
              seen_[static_cast<std::size_t>(i)] = stamp_;
              if (IsSegmentOnSegment(a, segments_[static_cast<std::size_t>(i)])) {
                hit = true;
                return;
              }
            }
          });
    return hit;
  }

 private:
  long long Index(double v, double origin) const {
    // Floor, not truncation: a box that starts at the origin is widened to just below it and must
    // reach cell -1, not fold into cell 0. The clamp keeps the cast defined for far coordinates
    // and the index small enough for half a key.
    double c = std::floor((v - origin) / cell_);
    return static_cast<long long>(std::clamp(c, -1e9, 1e9));
  }
  template <class F>
  void Cover(double x1, double y1, double x2, double y2, F f) const {
    long long i1 = Index(x1 - kOnBaseLine, x0_), i2 = Index(x2 + kOnBaseLine, x0_);
    long long j1 = Index(y1 - kOnBaseLine, y0_), j2 = Index(y2 + kOnBaseLine, y0_);
    for (long long i = i1; i <= i2; ++i) {
      for (long long j = j1; j <= j2; ++j) {
        // Adding 2^31 makes negative indexes positive, so that each fits 32 bits: i fills the
        // upper half of the key and j the lower. Cell (0, 0) has 0x80000000 in both halves.
        f(static_cast<std::uint64_t>(i + (1LL << 31)) << 32 | static_cast<std::uint32_t>(j + (1LL << 31)));
      }
    }
  }

  std::vector<LN> segments_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  double cell_ = 1.0, x0_ = 0.0, y0_ = 0.0;
};

}  // namespace

// Looks only along the axis on which b is longer, so the caller must test the distance from the
// line as well: (5, 100) is in range of (0,0)-(10,0). A segment without length has no such axis
// and takes exact equality.
bool IsWithinSegmentRange(const PT& p, const LN& b) {
  if (b.sp == b.ep) return p == b.sp;
  bool alongX = std::fabs(b.ep.x - b.sp.x) >= std::fabs(b.ep.y - b.sp.y);
  double v = alongX ? p.x : p.y;
  double e1 = alongX ? b.sp.x : b.sp.y, e2 = alongX ? b.ep.x : b.ep.y;
  return std::min(e1, e2) - kOnBaseLine <= v && v <= std::max(e1, e2) + kOnBaseLine;
}

bool IsSegmentOnSegment(const LN& a, const LN& b) {
  if (Dst(a.sp, LINE(b)) > kOnBaseLine || Dst(a.ep, LINE(b)) > kOnBaseLine) return false;
  if (IsWithinSegmentRange(a.sp, b) || IsWithinSegmentRange(a.ep, b)) return true;
  // Neither end of a is within b, but a may still span it: for a from -1 to 11 and b from 0 to 10,
  // the start of b lies on a.
  return IsOn(b.sp, a);
}

int RemovePiecesOnBaseLine(UMBREL* drawing, ULONG elementNo, const POLY& base) {
  if (drawing == nullptr) return 0;
  DELM_SUB line(drawing, elementNo, UMBREL_NONE, nullptr);
  if (line.GetStatus() != UMBRELST_OK) return 0;
  std::unique_ptr<UMBRELOBJ> child(line.GetNextChild(0, 0));
  if (child == nullptr) return 0;
  SegmentGrid grid(base);
  int removed = 0;
  // The next child is fetched before reset deletes the current wrapper.
  for (; child != nullptr; child.reset(line.GetNextChild(0, 0))) {
    // The flag is tested first because the static_cast below is valid only for elements.
    if ((child->Flag() & UMBRELOBJ_ELEMENT) == 0) continue;
    auto* piece = static_cast<UMBRELELM*>(child.get());
    LN ln;
    if (!piece->IsActive() || piece->Code() != DELMCODE_LN || !piece->GetLn(0, ln)) continue;
    if (grid.OnAny(ln) && piece->Remove() != 0) ++removed;
  }
  return removed;
}
