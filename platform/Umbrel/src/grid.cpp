/*
 * Keeps boxes in a hashed grid with cells of several sizes, each level's cells twice as wide as
 * those of the level below. A box is stored once, in the cell of its lower corner, at a level
 * whose cells are at least as large as the box. The hash table leads from a cell to its bucket, a
 * run of entries in one shared pool, and the caller's refs lead from an id back to bucket and
 * position. Those three must agree after each change. Insert places single entries, and Rebuild
 * lays everything out again when the base level no longer suits the data or the pool has too many
 * gaps.
 */
#include "grid.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace umbrel {

namespace {

// Extents of 2^-30 or less, zero included, share this level, so points have a level too.
constexpr int kMinLevel = -30;
constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
// Cell coordinates stay below this, so that they are exact in a double.
constexpr double kCellLimit = 4.0e15;
// Pool offsets are 32 bits.
constexpr std::size_t kPoolLimit = 0xFFFFFF00u;

// Each step can be undone, so different inputs keep different results; collisions arise only when
// the caller masks off the upper bits.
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

// Rounds down and not toward zero: with c = 1, -0.5 falls in cell -1 and 0.5 in cell 0, where
// truncation would put both in cell 0.
std::int64_t CellOf(double x, double c) { return static_cast<std::int64_t>(std::floor(x / c)); }

// The smallest level whose cells are not below extent, raised until b's cell
// coordinates stay exact.
int Grid::LevelFor(double extent, const Box& b) {
  int level = kMinLevel;
  if (extent > std::ldexp(1.0, kMinLevel)) {
    int e = 0;
    double m = std::frexp(extent, &e);  // extent = m * 2^e, m in [0.5, 1)
    // An exact power of two needs no larger cell: 4 is 0.5 * 2^3 and gives level 2, while 5 is
    // 0.625 * 2^3 and gives level 3 with cells of 8.
    level = (m == 0.5) ? e - 1 : e;
  }
  // Boxes far from the origin get coarser cells, so that coordinate / cell size stays under
  // kCellLimit. The coordinates are expected to be finite, which Insert and InsertMany check
  // beforehand.
  double far = std::max(std::max(std::fabs(b.x1), std::fabs(b.y1)), std::max(std::fabs(b.x2), std::fabs(b.y2)));
  while (far / std::ldexp(1.0, level) >= kCellLimit) ++level;
  return level;
}

// Cells should be about twice the mean extent, but not finer than the entries' spacing. The second
// spacing term serves flat sets, whose area is near zero: 100 entries of extent 1 along a line of
// length 1000 give a spacing of 10, thus level 4 with cells of 16. n must not be 0.
int Grid::BaseFor(std::size_t n, double extentSum, const Box& bounds) const {
  double count = static_cast<double>(n);
  double w = bounds.x2 - bounds.x1, h = bounds.y2 - bounds.y1;
  double spacing = std::max(std::sqrt(w * h / count), std::max(w, h) / count);
  return LevelFor(std::max(2.0 * extentSum / count, spacing), bounds);
}

std::size_t Grid::Start(int level, std::int64_t ix, std::int64_t iy) const {
  // The mask works as a remainder because the table's size is a power of two: it starts at 64 and
  // only doubles.
  return table_.empty() ? 0 : HashCell(level, ix, iy) & (table_.size() - 1);
}

// Steps from slot to slot until the cell or an empty slot turns up. The search ends because at
// least half of the slots stay empty, and Erase leaves the cells of emptied buckets in place, so
// no chain is broken.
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
  // Allocated before anything changes; if it throws, the old table is still in use.
  std::vector<Cell> table(table_.empty() ? 64 : table_.size() * 2, Cell());
  std::size_t mask = table.size() - 1;
  for (const Cell& c : table_) {
    if (c.bucket == kEmpty) continue;
    std::size_t i = HashCell(c.level, c.ix, c.iy) & mask;
    while (table[i].bucket != kEmpty) i = (i + 1) & mask;
    table[i] = c;
  }
  table_.swap(table);
  // The cells have moved, so each bucket's back reference to its slot is written again.
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (table_[i].bucket != kEmpty) buckets_[table_[i].bucket].cell = static_cast<std::uint32_t>(i);
  }
}

std::uint32_t Grid::FindOrAdd(int level, std::int64_t ix, std::int64_t iy) {
  // Must come before the slot is chosen, since growing moves the cells. A table of 64 takes 32
  // cells; the next one doubles it to 128.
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
    // Takes the new bucket back, so that a bucket never exists without its entry in the level's
    // list. The table is written only after this point.
    buckets_.pop_back();
    throw;
  }
  buckets_.back().cell = static_cast<std::uint32_t>(i);
  table_[i] = Cell{ix, iy, level, b, 0, 0};
  ++used_;
  return b;
}

// The first box fixes a provisional base level and the first rebuild at 64 entries. The bounds
// only widen here, and Erase does not shrink them.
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
  // Boxes that are not finite have no cell, and an id without a ref could not be found again; both
  // are skipped silently.
  if (!b.Finite() || id >= refs.size()) return;
  // Small boxes share the base level and larger ones move up: with base 3, an extent of 2 goes to
  // level 3 and an extent of 100 to level 7, with cells of 128.
  int level = std::max(any_ ? base_ : LevelFor(2.0 * Extent(b), b), LevelFor(Extent(b), b));
  double c = std::ldexp(1.0, level);
  std::uint32_t bucket = FindOrAdd(level, CellOf(b.x1, c), CellOf(b.y1, c));
  Bucket& bk = buckets_[bucket];
  if (bk.count == bk.room) {
    // Grown in place when the bucket ends the pool, else moved to its end.
    bool last = bk.room > 0 && bk.start + bk.room == pool_.size();
    std::uint32_t room = bk.room ? bk.room * 2 : 4;
    std::size_t start = last ? bk.start : pool_.size();
    // Checked before the pool or the bucket is changed, so a throw here leaves the stored entries
    // as they were.
    if (start + room > kPoolLimit) throw std::bad_alloc();
    pool_.resize(start + room);
    if (!last) {
      std::copy(pool_.begin() + bk.start, pool_.begin() + bk.start + bk.count, pool_.begin() + static_cast<std::ptrdiff_t>(start));
      // The bucket's old place stays behind as a gap; spare_ adds these up to decide when
      // compacting pays.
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
  // A rebuild is considered at a set size, or earlier when gaps exceed 4096 places and make up
  // more than half of the pool.
  if (size_ < nextBuild_ && !(spare_ > 4096 && spare_ * 2 > pool_.size())) return;
  // A better base or a compact pool: worth having, not needed.
  nextBuild_ = std::max<std::size_t>(size_ * 2, 64);
  int base = BaseFor(size_, extentSum_, bounds_);
  // A base one level off costs a query at most four times the cells; move
  // only when it is further off, which keeps rebuilds rare.
  if (std::abs(base - base_) < 2) {
    // With the base good enough, only a pool that is more than half gaps justifies a rebuild, and
    // then the base stays.
    if (!(spare_ * 2 > pool_.size())) return;
    base = base_;
  }
  try {
    Rebuild(base, std::vector<Item>(), refs);
  } catch (...) {
  }
}

void Grid::InsertMany(std::vector<Item>&& items, std::vector<IndexRef>& refs) {
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const Item& it) { return !it.box.Finite() || it.id >= refs.size(); }),
              items.end());
  if (items.empty()) return;
  // Small batches go in one by one, because a rebuild touches every entry: 300 items are inserted
  // singly into a grid of 2000, but lead to a rebuild in one of 1000.
  if (items.size() < 256 || items.size() * 4 < size_) {
    std::size_t done = 0;
    try {
      for (; done < items.size(); ++done) Insert(items[done], refs);
    } catch (...) {
      // All or nothing: the entries inserted so far are taken out again through their refs, which
      // stay right even if an Insert rebuilt the grid.
      for (std::size_t i = 0; i < done; ++i) Erase(refs[items[i].id], refs);
      throw;
    }
    return;
  }
  // Worked out in local copies and stored only after Rebuild has succeeded, so a throw leaves the
  // grid unchanged.
  Box bounds = any_ ? bounds_ : items[0].box;
  double extentSum = extentSum_;
  for (const Item& it : items) {
    bounds = Union(bounds, it.box);
    extentSum += Extent(it.box);
  }
  int base = BaseFor(size_ + items.size(), extentSum, bounds);
  Rebuild(base, std::move(items), refs);
  bounds_ = bounds;
  extentSum_ = extentSum;
  any_ = true;
  nextBuild_ = std::max<std::size_t>(size_ * 2, 64);
}

namespace {

// An entry's cell.
struct CellKey {
  std::int64_t iy;
  std::int64_t ix;
  std::int32_t level;
};

bool SameCell(const CellKey& a, const CellKey& b) { return a.level == b.level && a.iy == b.iy && a.ix == b.ix; }

// The entries' indexes in cell order (level, row, column; entries of a cell
// in index order): a counting sort per level where the level's cells are
// not many more than its entries, a comparison sort elsewhere.
std::vector<std::uint32_t> CellOrder(const std::vector<CellKey>& keys) {
  std::map<int, std::vector<std::uint32_t>> byLevel;
  for (std::size_t i = 0; i < keys.size(); ++i) byLevel[keys[i].level].push_back(static_cast<std::uint32_t>(i));
  std::vector<std::uint32_t> order;
  order.reserve(keys.size());
  for (auto& [level, members] : byLevel) {
    std::int64_t x0 = keys[members[0]].ix, x1 = x0, y0 = keys[members[0]].iy, y1 = y0;
    for (std::uint32_t i : members) {
      x0 = std::min(x0, keys[i].ix);
      x1 = std::max(x1, keys[i].ix);
      y0 = std::min(y0, keys[i].iy);
      y1 = std::max(y1, keys[i].iy);
    }
    // Counted in double, because the product of two wide cell ranges could overflow an integer.
    double cells = (static_cast<double>(x1) - static_cast<double>(x0) + 1.0) *
                   (static_cast<double>(y1) - static_cast<double>(y0) + 1.0);
    // Bounds the counting table by the number of entries: 1000 entries allow up to 8096 cells.
    if (cells <= 4.0 * static_cast<double>(members.size()) + 4096.0) {
      auto w = static_cast<std::uint64_t>(x1 - x0 + 1);
      std::vector<std::uint32_t> start(static_cast<std::size_t>(cells) + 1, 0);
      auto cellOf = [&](std::uint32_t i) {
        return static_cast<std::size_t>(static_cast<std::uint64_t>(keys[i].iy - y0) * w +
                                        static_cast<std::uint64_t>(keys[i].ix - x0));
      };
      // Counts are kept one place further on, so that the running sum turns start[c] into the
      // first position of cell c.
      for (std::uint32_t i : members) ++start[cellOf(i) + 1];
      for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
      std::size_t at = order.size();
      order.resize(at + members.size());
      // Members are visited by rising index, which keeps the entries of a cell in index order.
      for (std::uint32_t i : members) order[at + start[cellOf(i)]++] = i;
    } else {
      std::sort(members.begin(), members.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (keys[a].iy != keys[b].iy) return keys[a].iy < keys[b].iy;
        if (keys[a].ix != keys[b].ix) return keys[a].ix < keys[b].ix;
        // std::sort does not keep equal elements in order, so the index decides and both branches
        // give the same order.
        return a < b;
      });
      order.insert(order.end(), members.begin(), members.end());
    }
  }
  return order;
}

}  // namespace

// Everything is built in local arrays and swapped in at the end, so a throw leaves the grid and
// refs as they were. Entries in `more` need finite boxes and ids within refs; InsertMany filters
// for both.
void Grid::Rebuild(int base, std::vector<Item>&& more, std::vector<IndexRef>& refs) {
  std::vector<Entry> all;
  if (size_ == 0) {
    // An empty grid takes over the batch's memory instead of copying it.
    all.swap(more);
  } else {
    all.reserve(size_ + more.size());
    for (const Bucket& b : buckets_) all.insert(all.end(), pool_.begin() + b.start, pool_.begin() + b.start + b.count);
    all.insert(all.end(), more.begin(), more.end());
  }
  if (all.size() > kPoolLimit) throw std::bad_alloc();
  std::vector<CellKey> keys(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Box& b = all[i].box;
    // The same rule as in Insert; entries of one cell would otherwise end up on different levels.
    int level = std::max(base, LevelFor(Extent(b), b));
    double c = std::ldexp(1.0, level);
    keys[i] = CellKey{CellOf(b.y1, c), CellOf(b.x1, c), level};
  }
  std::vector<std::uint32_t> order = CellOrder(keys);
  // Buckets row by row: what a query visits together lies together. The
  // passes below read through `order` into other arrays; each asks for what
  // it reads some entries ahead, so that the memory waits overlap.
  constexpr std::size_t kAhead = 16;
  std::vector<Bucket> buckets;
  std::vector<CellKey> cells;  // each bucket's
  std::map<int, Level> levels;
  std::size_t poolSize = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k + kAhead < order.size()) __builtin_prefetch(&keys[order[k + kAhead]]);
    const CellKey& key = keys[order[k]];
    // Entries of a cell stand next to each other in `order`, so comparing with the latest cell is
    // enough.
    if (!cells.empty() && SameCell(key, cells.back())) {
      ++buckets.back().count;
      continue;
    }
    if (!buckets.empty()) {
      Bucket& last = buckets.back();
      // Room can be set only once the count is final, that is, when the next bucket begins: 3
      // entries get 4 places, 100 get 125. The last bucket is closed after the loop.
      last.room = RoomFor(last.count);
      poolSize += last.room;
    }
    levels[key.level].buckets.push_back(static_cast<std::uint32_t>(buckets.size()));
    buckets.push_back(Bucket{static_cast<std::uint32_t>(poolSize), 1, 0, 0});
    cells.push_back(key);
  }
  if (!buckets.empty()) {
    buckets.back().room = RoomFor(buckets.back().count);
    poolSize += buckets.back().room;
  }
  if (poolSize > kPoolLimit) throw std::bad_alloc();
  std::vector<Entry> pool(poolSize);
  std::size_t tableSize = 64;
  while (tableSize < (buckets.size() + 1) * 2) tableSize *= 2;
  std::vector<Cell> table(tableSize, Cell());
  std::size_t mask = tableSize - 1;
  auto slotOf = [&](std::size_t b) { return HashCell(cells[b].level, cells[b].ix, cells[b].iy) & mask; };
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    if (b + kAhead < buckets.size()) __builtin_prefetch(&table[slotOf(b + kAhead)]);
    // Each cell occurs once in the list, so any free slot will do and no comparison of keys is
    // needed.
    std::size_t t = slotOf(b);
    while (table[t].bucket != kEmpty) t = (t + 1) & mask;
    table[t] = Cell{cells[b].ix, cells[b].iy, cells[b].level, static_cast<std::uint32_t>(b), buckets[b].start,
                    buckets[b].count};
    buckets[b].cell = static_cast<std::uint32_t>(t);
  }
  // Where each entry went, by its index: refs are written in that order.
  struct Place {
    std::uint32_t bucket;
    std::uint32_t pos;
  };
  std::vector<Place> place(all.size());
  // k runs through `order` in step with the buckets, since these were made in that same order.
  for (std::size_t b = 0, k = 0; b < buckets.size(); ++b) {
    for (std::uint32_t pos = 0; pos < buckets[b].count; ++pos, ++k) {
      if (k + kAhead < order.size()) {
        __builtin_prefetch(&all[order[k + kAhead]]);
        __builtin_prefetch(&place[order[k + kAhead]], 1);
      }
      pool[buckets[b].start + pos] = all[order[k]];
      place[order[k]] = Place{static_cast<std::uint32_t>(b), pos};
    }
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
  for (std::size_t i = 0; i < all.size(); ++i) {
    IndexRef& ref = refs[all[i].id];
    ref.bucket = place[i].bucket;
    ref.pos = place[i].pos;
  }
}

void Grid::Erase(IndexRef& ref, std::vector<IndexRef>& refs) {
  // A ref that is not indexed is left alone, so erasing twice does nothing the second time.
  if (!ref.Indexed() || ref.bucket >= buckets_.size()) return;
  Bucket& bk = buckets_[ref.bucket];
  if (ref.pos >= bk.count) return;
  Entry* e = pool_.data() + bk.start;
  // Read before the entry is overwritten by the one that fills its place.
  extentSum_ -= Extent(e[ref.pos].box);
  // The bucket's last entry fills the hole, so entries stay contiguous without shifting: in a
  // bucket of 5, erasing position 1 moves entry 4 there and corrects its ref. Positions within a
  // bucket are therefore not stable.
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

// Entries come bucket by bucket, not in order of insertion or id; the unused places at a bucket's
// end are left out.
std::vector<Grid::Item> Grid::Items() const {
  std::vector<Item> out;
  out.reserve(size_);
  for (const Bucket& b : buckets_) {
    out.insert(out.end(), pool_.begin() + b.start, pool_.begin() + b.start + b.count);
  }
  return out;
}

}  // namespace umbrel
