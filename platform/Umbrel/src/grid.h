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

// Where an element's entry is: its bucket and its place in the bucket.
struct IndexRef {
  std::uint32_t bucket = 0xFFFFFFFFu;
  std::uint32_t pos = 0;
  bool Indexed() const { return bucket != 0xFFFFFFFFu; }
};

class Grid {
 public:
  // Adds id with box b (finite; else nothing) and fills refs[id]; refs is
  // indexed by id (a rebuild moves every entry).
  void Insert(ULONG id, const Box& b, std::vector<IndexRef>& refs);
  // Takes id out; refs is indexed by id, for the entry moved into its place.
  void Erase(IndexRef& ref, std::vector<IndexRef>& refs);
  // Calls f(id, box) for every entry whose box meets q.
  template <class F>
  void Query(const Box& q, F&& f) const;
  std::size_t Size() const { return size_; }

 private:
  struct Entry {
    ULONG id;
    Box box;
  };
  struct Bucket {
    std::vector<Entry> items;
  };
  struct Cell {
    std::int64_t ix = 0;
    std::int64_t iy = 0;
    std::int32_t level = 0;
    std::uint32_t bucket = 0xFFFFFFFFu;  // empty slot
  };
  struct Level {
    std::vector<std::uint32_t> buckets;
  };

  static int LevelFor(double extent, const Box& b);
  void Place(ULONG id, const Box& b, IndexRef& ref);
  void Rebuild(std::vector<IndexRef>& refs);
  std::uint32_t Find(int level, std::int64_t ix, std::int64_t iy) const;
  std::uint32_t FindOrAdd(int level, std::int64_t ix, std::int64_t iy);
  void Grow();
  template <class F>
  void Visit(const Bucket& bucket, const Box& q, F& f) const;

  std::vector<Cell> table_;  // open addressing, size a power of two
  std::size_t used_ = 0;
  std::vector<Bucket> buckets_;
  std::map<int, Level> levels_;
  std::size_t size_ = 0;
  int base_ = 0;
  std::size_t nextBuild_ = 0;  // rebuild when size_ reaches it
  double extentSum_ = 0.0;     // of the entries' larger extents
  Box bounds_;                 // of every box ever inserted
};

// Cell coordinate of x at cell size c (x / c fits an int64 by LevelFor).
std::int64_t CellOf(double x, double c);

template <class F>
void Grid::Visit(const Bucket& bucket, const Box& q, F& f) const {
  for (const Entry& e : bucket.items) {
    if (e.box.Meets(q)) f(e.id, e.box);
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
      for (std::uint32_t b : info.buckets) Visit(buckets_[b], q, f);
      continue;
    }
    for (auto ix = static_cast<std::int64_t>(ix0); ix <= static_cast<std::int64_t>(ix1); ++ix) {
      for (auto iy = static_cast<std::int64_t>(iy0); iy <= static_cast<std::int64_t>(iy1); ++iy) {
        std::uint32_t b = Find(level, ix, iy);
        if (b != 0xFFFFFFFFu) Visit(buckets_[b], q, f);
      }
    }
  }
}

}  // namespace umbrel
