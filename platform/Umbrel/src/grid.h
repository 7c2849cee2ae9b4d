// The spatial index of one page: a hierarchical hash grid of element boxes.
//
// Level L has cells of size 2^L. A box goes to the level whose cell size is
// the smallest power of two not below its larger extent, but not below the
// base level, into the one cell that holds the box's lower-left corner; so a
// box lies within that cell and its right and upper neighbours. The base
// level fits the page: its cells are about twice the mean element extent, and
// not smaller than the mean spacing of the elements (the area of all boxes
// over their number), so that small elements do not make levels of cells far
// smaller than the elements lie apart. The base is recomputed each time the
// number of entries has doubled, and the grid rebuilt when it has moved by
// two levels or more.
//
// Entries of a cell lie together in one pool (a cell's bucket is a range of
// it, moved to the pool's end when it outgrows its room). A rebuild lays the
// buckets out row by row, so that the cells a query visits lie near each
// other. Many entries at once (InsertMany) are laid out by one rebuild.
//
// A query for a box Q visits, per level in use, the cells from one left of and
// below Q's lower-left cell to Q's upper-right cell, or the level's buckets
// when those are fewer. Insert and Erase are O(1) amortised.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "win/types.h"

namespace umbrel {

struct Box {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;

  bool Meets(const Box& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
  bool Finite() const;
};

// Where an element's entry is: its page, its bucket and its place in the
// bucket; or, with bucket kQueued, its place in the store's queue of
// elements still to be indexed.
struct IndexRef {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  static constexpr std::uint32_t kQueued = 0xFFFFFFFEu;
  std::uint32_t bucket = kNone;
  std::uint32_t pos = 0;
  ULONG page = 0xFFFFFFFFu;
  bool Indexed() const { return bucket < kQueued; }
  bool Queued() const { return bucket == kQueued; }
};

class Grid {
 public:
  // An entry: the id, what the caller keeps with it (tag) and its box.
  struct Item {
    ULONG id = 0;
    std::uint64_t tag = 0;
    Box box;
  };

  // Adds the item (finite box; else nothing) and fills refs[id] (its page
  // is the caller's to set); refs is indexed by id (a rebuild moves every
  // entry). Throws on memory, with nothing added.
  void Insert(const Item& item, std::vector<IndexRef>& refs);
  // Adds every item (finite boxes) as Insert does, all or none; items is
  // used up.
  void InsertMany(std::vector<Item>&& items, std::vector<IndexRef>& refs);
  // Takes id out; refs is indexed by id, for the entry moved into its place.
  void Erase(IndexRef& ref, std::vector<IndexRef>& refs);
  // Calls f(item) for every entry whose box meets q.
  template <class F>
  void Query(const Box& q, F&& f) const;
  std::size_t Size() const { return size_; }
  // Every entry, in no particular order.
  std::vector<Item> Items() const;

 private:
  using Entry = Item;
  struct Bucket {
    std::uint32_t start = 0;
    std::uint32_t count = 0;
    std::uint32_t room = 0;
    std::uint32_t cell = 0;  // its slot in the table
  };
  // A table slot: the cell and a copy of its bucket's range, so that a query
  // finds a cell's entries with one read of the table.
  struct Cell {
    std::int64_t ix = 0;
    std::int64_t iy = 0;
    std::int32_t level = 0;
    std::uint32_t bucket = 0xFFFFFFFFu;  // empty slot
    std::uint32_t start = 0;
    std::uint32_t count = 0;
  };
  struct Level {
    std::vector<std::uint32_t> buckets;
  };

  static int LevelFor(double extent, const Box& b);
  int BaseFor(std::size_t n, double extentSum, const Box& bounds) const;
  // Lays out every entry and `more` anew at level base; all or nothing.
  void Rebuild(int base, std::vector<Item>&& more, std::vector<IndexRef>& refs);
  // The table slot of a cell (-1 when it has none), the slot its search
  // starts at, and the search from there.
  std::size_t Find(int level, std::int64_t ix, std::int64_t iy) const;
  std::size_t Start(int level, std::int64_t ix, std::int64_t iy) const;
  std::size_t FindFrom(std::size_t slot, int level, std::int64_t ix, std::int64_t iy) const;
  // Queries of at most this many cells per level are read in stages.
  static constexpr int kStaged = 64;
  static constexpr std::size_t kNoSlot = ~std::size_t{0};
  // The bucket's range into its table slot.
  void Mirror(const Bucket& b) {
    table_[b.cell].start = b.start;
    table_[b.cell].count = b.count;
  }
  std::uint32_t FindOrAdd(int level, std::int64_t ix, std::int64_t iy);
  void Grow();
  void Note(const Box& b);
  template <class F>
  void Visit(std::uint32_t start, std::uint32_t count, const Box& q, F& f) const;

  std::vector<Cell> table_;  // open addressing, size a power of two
  std::size_t used_ = 0;
  std::vector<Bucket> buckets_;
  std::vector<Entry> pool_;
  std::size_t spare_ = 0;  // pool entries left behind by moved buckets
  std::map<int, Level> levels_;
  std::size_t size_ = 0;
  int base_ = 0;
  std::size_t nextBuild_ = 0;  // look at the base when size_ reaches it
  double extentSum_ = 0.0;     // of the entries' larger extents
  Box bounds_;                 // of every box ever inserted
  bool any_ = false;           // bounds_ and base_ are set
};

// Cell coordinate of x at cell size c (x / c fits an int64 by LevelFor).
std::int64_t CellOf(double x, double c);

template <class F>
void Grid::Visit(std::uint32_t start, std::uint32_t count, const Box& q, F& f) const {
  const Entry* e = pool_.data() + start;
  for (const Entry* end = e + count; e != end; ++e) {
    if (e->box.Meets(q)) f(*e);
  }
}

template <class F>
void Grid::Query(const Box& q, F&& f) const {
  if (!q.Finite() || size_ == 0) return;
  for (const auto& [level, info] : levels_) {
    if (info.buckets.empty()) continue;
    double c = std::ldexp(1.0, level);
    double ix0 = std::floor(q.x1 / c) - 1.0;
    double ix1 = std::floor(q.x2 / c);
    double iy0 = std::floor(q.y1 / c) - 1.0;
    double iy1 = std::floor(q.y2 / c);
    double cells = (ix1 - ix0 + 1.0) * (iy1 - iy0 + 1.0);
    bool inRange = ix0 > -9e15 && ix1 < 9e15 && iy0 > -9e15 && iy1 < 9e15;
    if (!inRange || !(cells <= static_cast<double>(info.buckets.size()))) {
      for (std::uint32_t b : info.buckets) Visit(buckets_[b].start, buckets_[b].count, q, f);
      continue;
    }
    auto x0 = static_cast<std::int64_t>(ix0), x1 = static_cast<std::int64_t>(ix1);
    auto y0 = static_cast<std::int64_t>(iy0), y1 = static_cast<std::int64_t>(iy1);
    if (cells > kStaged) {
      for (std::int64_t iy = y0; iy <= y1; ++iy) {
        for (std::int64_t ix = x0; ix <= x1; ++ix) {
          std::size_t t = Find(level, ix, iy);
          if (t != kNoSlot) Visit(table_[t].start, table_[t].count, q, f);
        }
      }
      continue;
    }
    // Few cells: each stage asks for all it will read before reading it, so
    // that the memory waits overlap.
    std::size_t slot[kStaged];
    int n = 0, hits = 0;
    for (std::int64_t iy = y0; iy <= y1; ++iy) {
      for (std::int64_t ix = x0; ix <= x1; ++ix) {
        slot[n] = Start(level, ix, iy);
        __builtin_prefetch(&table_[slot[n]]);
        ++n;
      }
    }
    n = 0;
    for (std::int64_t iy = y0; iy <= y1; ++iy) {
      for (std::int64_t ix = x0; ix <= x1; ++ix) {
        std::size_t t = FindFrom(slot[n++], level, ix, iy);
        if (t == kNoSlot || table_[t].count == 0) continue;
        slot[hits++] = t;
        const char* at = reinterpret_cast<const char*>(pool_.data() + table_[t].start);
        const char* end = reinterpret_cast<const char*>(pool_.data() + table_[t].start + table_[t].count);
        for (; at < end; at += 64) __builtin_prefetch(at);
      }
    }
    for (int k = 0; k < hits; ++k) Visit(table_[slot[k]].start, table_[slot[k]].count, q, f);
  }
}

}  // namespace umbrel
