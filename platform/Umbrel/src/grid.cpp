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

int Grid::LevelOf(const Box& b) {
  double extent = std::max(b.x2 - b.x1, b.y2 - b.y1);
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
  levels_[level].buckets.push_back(b);
  table_[i] = Cell{ix, iy, level, b};
  ++used_;
  return b;
}

void Grid::Insert(ULONG id, const Box& b, IndexRef& ref) {
  if (!b.Finite()) return;
  int level = LevelOf(b);
  double c = std::ldexp(1.0, level);
  std::uint32_t bucket = FindOrAdd(level, CellOf(b.x1, c), CellOf(b.y1, c));
  auto& items = buckets_[bucket].items;
  ref.bucket = bucket;
  ref.pos = static_cast<std::uint32_t>(items.size());
  items.push_back(Entry{id, b});
  ++size_;
}

void Grid::Erase(IndexRef& ref, std::vector<IndexRef>& refs) {
  if (!ref.Indexed() || ref.bucket >= buckets_.size()) return;
  auto& items = buckets_[ref.bucket].items;
  if (ref.pos >= items.size()) return;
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
