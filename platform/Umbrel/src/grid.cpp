#include "grid.h"

#include <cmath>

namespace umbrel {

namespace {

constexpr int kMinLevel = -30;
constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
// Cell coordinates stay below this, so that they are exact in a double.
constexpr double kCellLimit = 4.0e15;

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

std::uint64_t HashCell(int level, std::int64_t ix, std::int64_t iy) {
  return Mix(static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ULL ^
             Mix(static_cast<std::uint64_t>(iy) + static_cast<std::uint64_t>(level) * 0x632BE59BD9B4E019ULL));
}

}  // namespace

bool Box::Finite() const {
  return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

std::int64_t CellOf(double x, double c) { return static_cast<std::int64_t>(std::floor(x / c)); }

namespace {

double Extent(const Box& b) { return std::max(b.x2 - b.x1, b.y2 - b.y1); }

}  // namespace

// The smallest level whose cells are not below extent, raised until b's cell
// coordinates stay exact.
int Grid::LevelFor(double extent, const Box& b) {
  int level = kMinLevel;
  if (extent > std::ldexp(1.0, kMinLevel)) {
    int e = 0;
    double m = std::frexp(extent, &e);  // extent = m * 2^e, m in [0.5, 1)
    level = (m == 0.5) ? e - 1 : e;
  }
  double far = std::max(std::max(std::fabs(b.x1), std::fabs(b.y1)), std::max(std::fabs(b.x2), std::fabs(b.y2)));
  while (far / std::ldexp(1.0, level) >= kCellLimit) ++level;
  return level;
}

std::uint32_t Grid::Find(int level, std::int64_t ix, std::int64_t iy) const {
  if (table_.empty()) return kEmpty;
  std::size_t mask = table_.size() - 1;
  for (std::size_t i = HashCell(level, ix, iy) & mask;; i = (i + 1) & mask) {
    const Cell& c = table_[i];
    if (c.bucket == kEmpty) return kEmpty;
    if (c.ix == ix && c.iy == iy && c.level == level) return c.bucket;
  }
}

void Grid::Grow() {
  std::vector<Cell> old;
  old.swap(table_);
  table_.assign(old.empty() ? 64 : old.size() * 2, Cell());
  std::size_t mask = table_.size() - 1;
  for (const Cell& c : old) {
    if (c.bucket == kEmpty) continue;
    std::size_t i = HashCell(c.level, c.ix, c.iy) & mask;
    while (table_[i].bucket != kEmpty) i = (i + 1) & mask;
    table_[i] = c;
  }
}

std::uint32_t Grid::FindOrAdd(int level, std::int64_t ix, std::int64_t iy) {
  if ((used_ + 1) * 2 > table_.size()) Grow();
  std::size_t mask = table_.size() - 1;
  std::size_t i = HashCell(level, ix, iy) & mask;
  for (;; i = (i + 1) & mask) {
    Cell& c = table_[i];
    if (c.bucket == kEmpty) break;
    if (c.ix == ix && c.iy == iy && c.level == level) return c.bucket;
  }
  auto b = static_cast<std::uint32_t>(buckets_.size());
  buckets_.emplace_back();
  buckets_.back().items.reserve(4);
  levels_[level].buckets.push_back(b);
  table_[i] = Cell{ix, iy, level, b};
  ++used_;
  return b;
}

void Grid::Place(ULONG id, const Box& b, IndexRef& ref) {
  int level = std::max(base_, LevelFor(Extent(b), b));
  double c = std::ldexp(1.0, level);
  std::uint32_t bucket = FindOrAdd(level, CellOf(b.x1, c), CellOf(b.y1, c));
  auto& items = buckets_[bucket].items;
  ref.bucket = bucket;
  ref.pos = static_cast<std::uint32_t>(items.size());
  items.push_back(Entry{id, b});
}

void Grid::Rebuild(std::vector<IndexRef>& refs) {
  double n = static_cast<double>(size_);
  double w = bounds_.x2 - bounds_.x1, h = bounds_.y2 - bounds_.y1;
  double spacing = std::max(std::sqrt(w * h / n), std::max(w, h) / n);
  int base = LevelFor(std::max(2.0 * extentSum_ / n, spacing), bounds_);
  nextBuild_ = std::max<std::size_t>(size_ * 2, 64);
  // A base one level off costs a query at most four times the cells; move
  // only when it is further off, which keeps rebuilds rare.
  if (std::abs(base - base_) < 2) return;
  std::vector<Entry> all;
  all.reserve(size_);
  for (const Bucket& b : buckets_) all.insert(all.end(), b.items.begin(), b.items.end());
  table_.clear();
  used_ = 0;
  buckets_.clear();
  levels_.clear();
  base_ = base;
  for (const Entry& e : all) Place(e.id, e.box, refs[e.id]);
}

void Grid::Insert(ULONG id, const Box& b, std::vector<IndexRef>& refs) {
  if (!b.Finite() || id >= refs.size()) return;
  if (size_ == 0 && buckets_.empty()) {
    bounds_ = b;
    base_ = LevelFor(2.0 * Extent(b), b);
    nextBuild_ = 64;
  } else {
    bounds_ = Box{std::min(bounds_.x1, b.x1), std::min(bounds_.y1, b.y1), std::max(bounds_.x2, b.x2),
                  std::max(bounds_.y2, b.y2)};
  }
  Place(id, b, refs[id]);
  ++size_;
  extentSum_ += Extent(b);
  if (size_ >= nextBuild_) Rebuild(refs);
}

void Grid::Erase(IndexRef& ref, std::vector<IndexRef>& refs) {
  if (!ref.Indexed() || ref.bucket >= buckets_.size()) return;
  auto& items = buckets_[ref.bucket].items;
  if (ref.pos >= items.size()) return;
  extentSum_ -= Extent(items[ref.pos].box);
  if (ref.pos + 1 != items.size()) {
    items[ref.pos] = items.back();
    ULONG moved = items[ref.pos].id;
    if (moved < refs.size()) refs[moved].pos = ref.pos;
  }
  items.pop_back();
  ref = IndexRef();
  --size_;
}

}  // namespace umbrel
