#include "grid.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace umbrel {

namespace {

constexpr int kMinLevel = -30;
constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
// Cell coordinates stay below this, so that they are exact in a double.
constexpr double kCellLimit = 4.0e15;
// Pool offsets are 32 bits.
constexpr std::size_t kPoolLimit = 0xFFFFFF00u;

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

double Extent(const Box& b) { return std::max(b.x2 - b.x1, b.y2 - b.y1); }

Box Union(const Box& a, const Box& b) {
  return Box{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Room for a bucket of n entries laid out by a rebuild.
std::uint32_t RoomFor(std::uint32_t n) { return n < 4 ? 4 : n + n / 4; }

}  // namespace

bool Box::Finite() const {
  return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

std::int64_t CellOf(double x, double c) { return static_cast<std::int64_t>(std::floor(x / c)); }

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

int Grid::BaseFor(std::size_t n, double extentSum, const Box& bounds) const {
  double count = static_cast<double>(n);
  double w = bounds.x2 - bounds.x1, h = bounds.y2 - bounds.y1;
  double spacing = std::max(std::sqrt(w * h / count), std::max(w, h) / count);
  return LevelFor(std::max(2.0 * extentSum / count, spacing), bounds);
}

std::size_t Grid::Start(int level, std::int64_t ix, std::int64_t iy) const {
  return table_.empty() ? 0 : HashCell(level, ix, iy) & (table_.size() - 1);
}

std::size_t Grid::FindFrom(std::size_t slot, int level, std::int64_t ix, std::int64_t iy) const {
  if (table_.empty()) return kNoSlot;
  std::size_t mask = table_.size() - 1;
  for (std::size_t i = slot;; i = (i + 1) & mask) {
    const Cell& c = table_[i];
    if (c.bucket == kEmpty) return kNoSlot;
    if (c.ix == ix && c.iy == iy && c.level == level) return i;
  }
}

std::size_t Grid::Find(int level, std::int64_t ix, std::int64_t iy) const {
  return FindFrom(Start(level, ix, iy), level, ix, iy);
}

void Grid::Grow() {
  std::vector<Cell> table(table_.empty() ? 64 : table_.size() * 2, Cell());
  std::size_t mask = table.size() - 1;
  for (const Cell& c : table_) {
    if (c.bucket == kEmpty) continue;
    std::size_t i = HashCell(c.level, c.ix, c.iy) & mask;
    while (table[i].bucket != kEmpty) i = (i + 1) & mask;
    table[i] = c;
  }
  table_.swap(table);
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (table_[i].bucket != kEmpty) buckets_[table_[i].bucket].cell = static_cast<std::uint32_t>(i);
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
  try {
    levels_[level].buckets.push_back(b);
  } catch (...) {
    buckets_.pop_back();
    throw;
  }
  buckets_.back().cell = static_cast<std::uint32_t>(i);
  table_[i] = Cell{ix, iy, level, b, 0, 0};
  ++used_;
  return b;
}

void Grid::Note(const Box& b) {
  if (!any_) {
    bounds_ = b;
    base_ = LevelFor(2.0 * Extent(b), b);
    nextBuild_ = 64;
    any_ = true;
  } else {
    bounds_ = Union(bounds_, b);
  }
  extentSum_ += Extent(b);
}

void Grid::Insert(const Item& item, std::vector<IndexRef>& refs) {
  const Box& b = item.box;
  ULONG id = item.id;
  if (!b.Finite() || id >= refs.size()) return;
  int level = std::max(any_ ? base_ : LevelFor(2.0 * Extent(b), b), LevelFor(Extent(b), b));
  double c = std::ldexp(1.0, level);
  std::uint32_t bucket = FindOrAdd(level, CellOf(b.x1, c), CellOf(b.y1, c));
  Bucket& bk = buckets_[bucket];
  if (bk.count == bk.room) {
    // Grown in place when the bucket ends the pool, else moved to its end.
    bool last = bk.room > 0 && bk.start + bk.room == pool_.size();
    std::uint32_t room = bk.room ? bk.room * 2 : 4;
    std::size_t start = last ? bk.start : pool_.size();
    if (start + room > kPoolLimit) throw std::bad_alloc();
    pool_.resize(start + room);
    if (!last) {
      std::copy(pool_.begin() + bk.start, pool_.begin() + bk.start + bk.count, pool_.begin() + static_cast<std::ptrdiff_t>(start));
      spare_ += bk.room;
      bk.start = static_cast<std::uint32_t>(start);
    }
    bk.room = room;
  }
  pool_[bk.start + bk.count] = item;
  refs[id].bucket = bucket;
  refs[id].pos = bk.count;
  ++bk.count;
  Mirror(bk);
  ++size_;
  Note(b);
  if (size_ < nextBuild_ && !(spare_ > 4096 && spare_ * 2 > pool_.size())) return;
  // A better base or a compact pool: worth having, not needed.
  nextBuild_ = std::max<std::size_t>(size_ * 2, 64);
  int base = BaseFor(size_, extentSum_, bounds_);
  // A base one level off costs a query at most four times the cells; move
  // only when it is further off, which keeps rebuilds rare.
  if (std::abs(base - base_) < 2) {
    if (!(spare_ * 2 > pool_.size())) return;
    base = base_;
  }
  try {
    Rebuild(base, {}, refs);
  } catch (...) {
  }
}

void Grid::InsertMany(const std::vector<Item>& items, std::vector<IndexRef>& refs) {
  std::vector<Item> good;
  good.reserve(items.size());
  for (const Item& it : items) {
    if (it.box.Finite() && it.id < refs.size()) good.push_back(it);
  }
  if (good.empty()) return;
  if (good.size() < 256 || good.size() * 4 < size_) {
    std::size_t done = 0;
    try {
      for (; done < good.size(); ++done) Insert(good[done], refs);
    } catch (...) {
      for (std::size_t i = 0; i < done; ++i) Erase(refs[good[i].id], refs);
      throw;
    }
    return;
  }
  Box bounds = any_ ? bounds_ : good[0].box;
  double extentSum = extentSum_;
  for (const Item& it : good) {
    bounds = Union(bounds, it.box);
    extentSum += Extent(it.box);
  }
  int base = BaseFor(size_ + good.size(), extentSum, bounds);
  Rebuild(base, good, refs);
  bounds_ = bounds;
  extentSum_ = extentSum;
  any_ = true;
  nextBuild_ = std::max<std::size_t>(size_ * 2, 64);
}

void Grid::Rebuild(int base, const std::vector<Item>& more, std::vector<IndexRef>& refs) {
  std::vector<Entry> all;
  all.reserve(size_ + more.size());
  for (const Bucket& b : buckets_) all.insert(all.end(), pool_.begin() + b.start, pool_.begin() + b.start + b.count);
  all.insert(all.end(), more.begin(), more.end());
  struct Key {
    std::int64_t iy;
    std::int64_t ix;
    std::int32_t level;
    std::uint32_t src;
  };
  std::vector<Key> keys(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Box& b = all[i].box;
    int level = std::max(base, LevelFor(Extent(b), b));
    double c = std::ldexp(1.0, level);
    keys[i] = Key{CellOf(b.y1, c), CellOf(b.x1, c), level, static_cast<std::uint32_t>(i)};
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.level != b.level) return a.level < b.level;
    if (a.iy != b.iy) return a.iy < b.iy;
    if (a.ix != b.ix) return a.ix < b.ix;
    return a.src < b.src;
  });
  // Buckets row by row: what a query visits together lies together.
  std::vector<Bucket> buckets;
  std::map<int, Level> levels;
  std::size_t poolSize = 0;
  std::vector<std::uint32_t> bucketOf(all.size());
  for (std::size_t i = 0; i < keys.size();) {
    std::size_t j = i;
    while (j < keys.size() && keys[j].level == keys[i].level && keys[j].iy == keys[i].iy && keys[j].ix == keys[i].ix) ++j;
    auto count = static_cast<std::uint32_t>(j - i);
    Bucket b{static_cast<std::uint32_t>(poolSize), count, RoomFor(count)};
    poolSize += b.room;
    if (poolSize > kPoolLimit) throw std::bad_alloc();
    levels[keys[i].level].buckets.push_back(static_cast<std::uint32_t>(buckets.size()));
    for (std::size_t k = i; k < j; ++k) bucketOf[k] = static_cast<std::uint32_t>(buckets.size());
    buckets.push_back(b);
    i = j;
  }
  std::vector<Entry> pool(poolSize);
  std::size_t tableSize = 64;
  while (tableSize < (buckets.size() + 1) * 2) tableSize *= 2;
  std::vector<Cell> table(tableSize, Cell());
  std::size_t mask = tableSize - 1;
  // Entries in key order: a bucket's keys are consecutive.
  for (std::size_t k = 0, pos = 0; k < keys.size(); ++k, ++pos) {
    std::uint32_t b = bucketOf[k];
    if (k == 0 || bucketOf[k - 1] != b) {
      pos = 0;
      std::size_t t = HashCell(keys[k].level, keys[k].ix, keys[k].iy) & mask;
      while (table[t].bucket != kEmpty) t = (t + 1) & mask;
      table[t] = Cell{keys[k].ix, keys[k].iy, keys[k].level, b, buckets[b].start, buckets[b].count};
      buckets[b].cell = static_cast<std::uint32_t>(t);
    }
    pool[buckets[b].start + pos] = all[keys[k].src];
  }
  // Nothing below throws.
  table_.swap(table);
  used_ = buckets.size();
  buckets_.swap(buckets);
  pool_.swap(pool);
  levels_.swap(levels);
  spare_ = 0;
  base_ = base;
  size_ = all.size();
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    const Bucket& bk = buckets_[b];
    for (std::uint32_t k = 0; k < bk.count; ++k) {
      ULONG id = pool_[bk.start + k].id;
      if (id < refs.size()) {
        refs[id].bucket = static_cast<std::uint32_t>(b);
        refs[id].pos = k;
      }
    }
  }
}

void Grid::Erase(IndexRef& ref, std::vector<IndexRef>& refs) {
  if (!ref.Indexed() || ref.bucket >= buckets_.size()) return;
  Bucket& bk = buckets_[ref.bucket];
  if (ref.pos >= bk.count) return;
  Entry* e = pool_.data() + bk.start;
  extentSum_ -= Extent(e[ref.pos].box);
  if (ref.pos + 1 != bk.count) {
    e[ref.pos] = e[bk.count - 1];
    ULONG moved = e[ref.pos].id;
    if (moved < refs.size()) refs[moved].pos = ref.pos;
  }
  --bk.count;
  Mirror(bk);
  ref.bucket = IndexRef::kNone;
  ref.pos = 0;
  --size_;
}

std::vector<Grid::Item> Grid::Items() const {
  std::vector<Item> out;
  out.reserve(size_);
  for (const Bucket& b : buckets_) {
    out.insert(out.end(), pool_.begin() + b.start, pool_.begin() + b.start + b.count);
  }
  return out;
}

}  // namespace umbrel
