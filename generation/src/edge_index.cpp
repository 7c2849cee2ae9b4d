/*
 * Answers two questions about a closed polygon without visiting each edge: which edges may meet a
 * box, and how many edges a ray towards +x crosses. The constructor copies the points, takes their
 * box and margin, and builds separate band trees for the two queries, which later only read them.
 * Points that are not finite leave the trees unbuilt, and a negative n_ then sends both queries to
 * a plain pass over the edges. Candidates writes the mutable stamps although it is const, so two
 * calls on one index must not overlap.
 */
#include "edge_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace gorvane {

// The test of the ends comes first and keeps level edges away from the division in RayCrossX. An
// end exactly at y counts as not above, so a chain passing upward through a vertex at that level
// is counted once, not twice.
bool RayCrosses(const PT& a, const PT& b, double x, double y) {
  return (a.y > y) != (b.y > y) && RayCrossX(a, b, y) > x;
}

double RayCrossX(const PT& a, const PT& b, double y) {
  const double x = a.x + (y - a.y) * ((b.x - a.x) / (b.y - a.y));
  // Rounding can carry the computed x slightly past an end of the edge; the clamp takes it back.
  return std::clamp(x, std::min(a.x, b.x), std::max(a.x, b.x));
}

namespace {

// About four edges to a band, at most 2^16 bands.
int LeafCount(int edges) {
  // With 100 edges, 25 bands are wanted and 32 are made; fewer than 4 edges give the single band.
  const unsigned want = static_cast<unsigned>(std::clamp(edges / 4, 1, 1 << 16));
  return static_cast<int>(std::bit_ceil(want));
}

// Calls f(node) for the nodes that together cover leaves a..b exactly.
template <class F>
void ForCover(int leaves, int a, int b, F f) {
  // Both limits climb from the leaves to the root, and a node is taken when its parent would reach
  // outside the range. With 8 leaves and a..b = 1..6, l = 9 and r = 15 give nodes 9 and 14, then 5
  // and 6, which hold leaves 1, 6, 2-3 and 4-5. A range with a > b gives no node.
  int l = a + leaves, r = b + leaves + 1;
  while (l < r) {
    if ((l & 1) != 0) f(l++);
    if ((r & 1) != 0) f(--r);
    l >>= 1;
    r >>= 1;
  }
}

// Items grouped by node, each group in the order the items were added.
template <class Lists>
void Group(Lists& lists, int nodes, const std::vector<std::pair<int, int>>& entries) {
  // A counting sort: sizes are tallied one place to the right, so that the running sum turns them
  // into start offsets.
  lists.start.assign(static_cast<std::size_t>(nodes) + 1, 0);
  for (const auto& [node, item] : entries) ++lists.start[static_cast<std::size_t>(node) + 1];
  for (int i = 0; i < nodes; ++i) lists.start[static_cast<std::size_t>(i) + 1] += lists.start[static_cast<std::size_t>(i)];
  lists.items.assign(entries.size(), 0);
  // A copy of the starts serves as write positions, since start itself must stay intact for the
  // readers.
  std::vector<int> fill(lists.start.begin(), lists.start.end() - 1);
  for (const auto& [node, item] : entries) lists.items[static_cast<std::size_t>(fill[static_cast<std::size_t>(node)]++)] = item;
}

bool Finite(const PT& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

int EdgeIndex::Bands::LeafAt(double v) const {
  // bound[1 .. leaves-1] are the inner limits; the leaf is the number of
  // them at or below v.
  auto first = bound.begin() + 1, last = bound.end() - 1;
  if (last < first) return 0;
  // With limits 0, 10, 20, 30, 40, the value 20 falls in band 2, as a band owns its lower limit;
  // 99 falls in band 3 and -5 in band 0.
  return static_cast<int>(std::upper_bound(first, last, v) - first);
}

int EdgeIndex::Bands::First(int node) const {
  // The highest set bit of a node's number is its level. With 8 leaves, node 5 is on level 2,
  // where a node holds 2 leaves, so it covers leaves 2 to 3.
  const int level = std::bit_width(static_cast<unsigned>(node)) - 1;
  return (node - (1 << level)) * (leaves >> level);
}

int EdgeIndex::Bands::Last(int node) const {
  const int level = std::bit_width(static_cast<unsigned>(node)) - 1;
  return First(node) + (leaves >> level) - 1;
}

namespace {

// Equal bands over [lo, hi]; a single band when they would not grow strictly.
void MakeBands(double lo, double hi, int leaves, std::vector<double>& bound, int& count) {
  for (;;) {
    bound.assign(static_cast<std::size_t>(leaves) + 1, lo);
    bool increasing = true;
    for (int i = 1; i <= leaves; ++i) {
      // The last limit is set to hi itself, so rounding cannot leave the top of the range outside
      // the bands.
      bound[static_cast<std::size_t>(i)] = i == leaves ? hi : lo + (hi - lo) * (static_cast<double>(i) / leaves);
      increasing = increasing && bound[static_cast<std::size_t>(i)] > bound[static_cast<std::size_t>(i) - 1];
    }
    // A flat or extremely narrow range yields equal limits; the second pass with one band is
    // accepted as it is.
    if (increasing || leaves == 1) break;
    leaves = 1;
  }
  count = leaves;
}

}  // namespace

EdgeIndex::EdgeIndex(const std::vector<PT>& points) : pts_(points), n_(static_cast<int>(points.size())) {
  stamp_.assign(pts_.size(), 0);
  if (n_ == 0 || !std::all_of(pts_.begin(), pts_.end(), Finite)) {
    // The sign marks the mode and the size stays available as -n_; an empty polygon keeps 0 and so
    // has no edges to scan.
    n_ = -n_;  // scanned plainly
    return;
  }
  double big = 0.0;
  box_ = RECTX{pts_[0].x, pts_[0].y, pts_[0].x, pts_[0].y};
  for (const PT& p : pts_) {
    box_.x1 = std::min(box_.x1, p.x);
    box_.y1 = std::min(box_.y1, p.y);
    box_.x2 = std::max(box_.x2, p.x);
    box_.y2 = std::max(box_.y2, p.y);
    big = std::max({big, std::fabs(p.x), std::fabs(p.y)});
  }
  // A fixed part plus a part that grows with the coordinates: for values up to 1000 it is about
  // 1.01e-5.
  margin_ = 1e-7 + 1e-8 * big;
  std::vector<double> lo(2 * pts_.size()), hi(2 * pts_.size());
  for (int i = 0; i < n_; ++i) {
    const PT& a = pts_[static_cast<std::size_t>(i)];
    const PT& b = pts_[static_cast<std::size_t>((i + 1) % n_)];
    // Extents are interleaved, x at 2i and y at 2i + 1, so BuildCrossing can pick its axis by an
    // offset.
    lo[2 * static_cast<std::size_t>(i)] = std::min(a.x, b.x);
    hi[2 * static_cast<std::size_t>(i)] = std::max(a.x, b.x);
    lo[2 * static_cast<std::size_t>(i) + 1] = std::min(a.y, b.y);
    hi[2 * static_cast<std::size_t>(i) + 1] = std::max(a.y, b.y);
  }
  BuildCrossing(lo, hi, 0);
  BuildCrossing(lo, hi, 1);
  BuildInside();
}

void EdgeIndex::BuildCrossing(const std::vector<double>& lo, const std::vector<double>& hi, int axis) {
  Bands& bands = cross_[axis];
  const double from = axis == 0 ? box_.x1 : box_.y1, to = axis == 0 ? box_.x2 : box_.y2;
  MakeBands(from - margin_, to + margin_, LeafCount(n_), bands.bound, bands.leaves);
  std::vector<std::pair<int, int>> entries;
  entries.reserve(static_cast<std::size_t>(n_) * 2);
  for (int i = 0; i < n_; ++i) {
    const std::size_t k = 2 * static_cast<std::size_t>(i) + static_cast<std::size_t>(axis);
    // The edge is widened by the margin here and the box by the same margin in Candidates, which
    // together match the 2 * margin_ that Meets allows.
    ForCover(bands.leaves, bands.LeafAt(lo[k] - margin_), bands.LeafAt(hi[k] + margin_),
             [&](int node) { entries.emplace_back(node, i); });
  }
  // Nodes are numbered from 1 to 2 * leaves - 1, so the list of node 0 stays empty.
  Group(crossLists_[axis], 2 * bands.leaves, entries);
}

void EdgeIndex::BuildInside() {
  MakeBands(box_.y1, box_.y2, LeafCount(n_), level_.bound, level_.leaves);
  const int leaves = level_.leaves;
  const std::vector<double>& bound = level_.bound;
  std::vector<std::pair<int, int>> spanning, ending;
  for (int i = 0; i < n_; ++i) {
    const PT& a = pts_[static_cast<std::size_t>(i)];
    const PT& b = pts_[static_cast<std::size_t>((i + 1) % n_)];
    if (a.y == b.y) continue;  // never counts
    const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
    // Leaves wholly within [lo, hi]: the edge counts at every level there.
    const int full0 = static_cast<int>(std::lower_bound(bound.begin(), bound.end(), lo) - bound.begin());
    // With limits 0, 10, 20, 30, 40, an edge from 5 to 35 has full0 = 1 and full1 = 4 - 2 = 2; its
    // ends lie in bands 0 and 3.
    const int full1 = static_cast<int>(std::upper_bound(bound.begin(), bound.end(), hi) - bound.begin()) - 2;
    if (full0 <= full1) ForCover(leaves, full0, full1, [&](int node) { spanning.emplace_back(node, i); });
    // The leaves holding its ends.
    const int end0 = level_.LeafAt(lo);
    // An upper end exactly on a limit belongs to the band below, because the edge no longer counts
    // at its own top level.
    const int end1 = std::max(0, static_cast<int>(std::lower_bound(bound.begin(), bound.end(), hi) - bound.begin()) - 1);
    for (int leaf : {end0, std::min(end1, leaves - 1)}) {
      // A band already covered as a whole must not be listed again, or RayCount would count the
      // edge twice.
      if (leaf >= full0 && leaf <= full1) continue;
      if (!ending.empty() && ending.back() == std::make_pair(leaf, i)) continue;
      ending.emplace_back(leaf, i);
    }
  }
  Group(partial_, leaves, ending);

  Lists byNode;
  Group(byNode, 2 * leaves, spanning);
  spanStart_ = byNode.start;
  spans_.resize(byNode.items.size());
  spanWidth_.assign(static_cast<std::size_t>(2 * leaves), 0.0);
  // Widens each span against rounding, since RayCount counts edges beyond it without computing
  // their crossing.
  const double slack = 1e-9 * (1.0 + std::max({std::fabs(box_.x1), std::fabs(box_.x2), std::fabs(box_.y1),
                                                std::fabs(box_.y2)}));
  for (int node = 1; node < 2 * leaves; ++node) {
    const double y0 = bound[static_cast<std::size_t>(level_.First(node))];
    const double y1 = bound[static_cast<std::size_t>(level_.Last(node)) + 1];
    const auto from = static_cast<std::size_t>(spanStart_[static_cast<std::size_t>(node)]);
    const auto to = static_cast<std::size_t>(spanStart_[static_cast<std::size_t>(node) + 1]);
    double widest = 0.0;
    for (std::size_t k = from; k < to; ++k) {
      const int e = byNode.items[k];
      const PT& a = pts_[static_cast<std::size_t>(e)];
      const PT& b = pts_[static_cast<std::size_t>((e + 1) % n_)];
      // The edge is straight, so its crossings at levels inside the node lie between those at the
      // node's two limits.
      const double xa = RayCrossX(a, b, y0), xb = RayCrossX(a, b, y1);
      spans_[k] = Span{std::min(xa, xb) - slack, std::max(xa, xb) + slack, e};
      widest = std::max(widest, spans_[k].hi - spans_[k].lo);
    }
    std::sort(spans_.begin() + static_cast<std::ptrdiff_t>(from), spans_.begin() + static_cast<std::ptrdiff_t>(to),
              [](const Span& p, const Span& q) { return p.lo < q.lo; });
    // The widest span tells RayCount how far left of a point a span may start and still reach it.
    spanWidth_[static_cast<std::size_t>(node)] = widest;
  }
}

bool EdgeIndex::Meets(int edge, const RECTX& box) const {
  const PT& a = pts_[static_cast<std::size_t>(edge)];
  const PT& b = pts_[static_cast<std::size_t>((edge + 1) % n_)];
  const double m = 2.0 * margin_;
  return std::min(a.x, b.x) - m <= box.x2 && std::max(a.x, b.x) + m >= box.x1 && std::min(a.y, b.y) - m <= box.y2 &&
         std::max(a.y, b.y) + m >= box.y1;
}

void EdgeIndex::Candidates(const RECTX& box, std::vector<int>& out) const {
  out.clear();
  if (n_ <= 0) {
    for (int i = 0; i < -n_; ++i) out.push_back(i);
    return;
  }
  if (!(box.x1 <= box.x2) || !(box.y1 <= box.y2)) return;  // NaN meets nothing
  const double m = margin_;
  if (box.x2 < box_.x1 - m || box.x1 > box_.x2 + m || box.y2 < box_.y1 - m || box.y1 > box_.y2 + m) return;
  // The axis along which the box covers the smaller part of the polygon.
  const double w = std::max(box_.x2 - box_.x1, m), h = std::max(box_.y2 - box_.y1, m);
  // A polygon 100 wide and 50 high with a 10 by 10 box gives 0.1 against 0.2, so the x bands are
  // used.
  const int axis = (box.x2 - box.x1) / w < (box.y2 - box.y1) / h ? 0 : 1;
  const Bands& bands = cross_[axis];
  const Lists& lists = crossLists_[axis];
  const int first = bands.LeafAt((axis == 0 ? box.x1 : box.y1) - m);
  const int last = bands.LeafAt((axis == 0 ? box.x2 : box.y2) + m);
  // When the counter wraps to 0, old stamps could equal a coming number, so they are cleared and
  // counting restarts at 1.
  if (++query_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0);
    query_ = 1;
  }
  // Every node whose bands meet first..last, from the root down.
  int stack[64];
  // Each step takes one node and adds at most two of the next level; with at most 2^16 leaves the
  // stack stays well below 64.
  int top = 0;
  stack[top++] = 1;
  while (top > 0) {
    const int node = stack[--top];
    if (bands.Last(node) < first || bands.First(node) > last) continue;
    for (int k = lists.start[static_cast<std::size_t>(node)]; k < lists.start[static_cast<std::size_t>(node) + 1]; ++k) {
      const int e = lists.items[static_cast<std::size_t>(k)];
      // An edge can sit in several of the visited nodes; the stamp lets it through once per query.
      if (stamp_[static_cast<std::size_t>(e)] == query_) continue;
      stamp_[static_cast<std::size_t>(e)] = query_;
      if (Meets(e, box)) out.push_back(e);
    }
    if (node < bands.leaves) {
      stack[top++] = 2 * node + 1;
      stack[top++] = 2 * node;
    }
  }
  // The tree walk mixes the edges of different nodes, and callers rely on edge order.
  std::sort(out.begin(), out.end());
}

int EdgeIndex::RayCount(double x, double y) const {
  int count = 0;
  if (n_ <= 0) {
    const int n = -n_;
    for (int i = 0; i < n; ++i) {
      if (RayCrosses(pts_[static_cast<std::size_t>(i)], pts_[static_cast<std::size_t>((i + 1) % n)], x, y)) ++count;
    }
    return count;
  }
  const std::vector<double>& bound = level_.bound;
  // At or above the top level no edge has an end strictly above, and below the bottom level both
  // ends are above, so 0 is exact. A NaN y fails the range test too.
  if (!(y >= bound.front() && y < bound.back()) || std::isnan(x)) return 0;
  auto crosses = [&](int e) {
    return RayCrosses(pts_[static_cast<std::size_t>(e)], pts_[static_cast<std::size_t>((e + 1) % n_)], x, y);
  };
  const int leaf = level_.LeafAt(y);
  // The path from leaf to root meets each edge that spans this band in exactly one node, so the
  // sums do not overlap.
  for (int node = level_.leaves + leaf; node >= 1; node >>= 1) {
    const auto from = spans_.begin() + spanStart_[static_cast<std::size_t>(node)];
    const auto to = spans_.begin() + spanStart_[static_cast<std::size_t>(node) + 1];
    // Surely right of the point: counted; surely left: not; between: tested.
    const auto right = std::upper_bound(from, to, x, [](double v, const Span& s) { return v < s.lo; });
    count += static_cast<int>(to - right);
    // With x = 10 and a widest span of 3, a span starting at 12 is counted outright, one starting
    // at 6 is skipped, and one from 8 to 11 is tested.
    const double reach = x - spanWidth_[static_cast<std::size_t>(node)];
    auto near = std::lower_bound(from, right, reach, [](const Span& s, double v) { return s.lo < v; });
    for (; near != right; ++near) {
      if (near->hi >= x && crosses(near->edge)) ++count;
    }
  }
  for (int k = partial_.start[static_cast<std::size_t>(leaf)]; k < partial_.start[static_cast<std::size_t>(leaf) + 1]; ++k) {
    if (crosses(partial_.items[static_cast<std::size_t>(k)])) ++count;
  }
  return count;
}

}  // namespace gorvane
