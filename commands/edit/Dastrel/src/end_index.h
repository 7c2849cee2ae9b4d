// An index of end points: square cells of the tolerance's size, each
// listing the entries (a record number and which of its ends) whose point
// lies in it. Near(p) visits every entry whose point may lie within the
// tolerance of p: the cells that the square of side 2 * tolerance about p
// reaches, so that a query looks at a few cells, never at every entry.
// Points that are not finite are not indexed and find nothing.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Wendor/core.h"

class CombEndIndex {
 public:
  struct Entry {
    int record;
    bool atEnd;  // the record's end point, else its start point
  };

  // tol: the tolerance (a positive length).
  explicit CombEndIndex(double tol);

  void Add(const PT& p, int record, bool atEnd);
  void Clear() { m_cells.clear(); }

  // Calls visit(entry) for each entry of the cells near p, cell by cell (an
  // entry's point may still lie farther than the tolerance; the caller
  // measures).
  template <class Visit>
  void Near(const PT& p, Visit visit) const {
    std::int64_t x0, x1, y0, y1;
    if (!Range(p, &x0, &x1, &y0, &y1)) return;
    for (std::int64_t x = x0; x <= x1; ++x) {
      for (std::int64_t y = y0; y <= y1; ++y) {
        auto it = m_cells.find(Key(x, y));
        if (it == m_cells.end()) continue;
        for (const Entry& e : it->second) visit(e);
      }
    }
  }

 private:
  static std::uint64_t Key(std::int64_t x, std::int64_t y);
  // The cell of a coordinate, brought into a range that keeps neighbours
  // neighbours.
  std::int64_t Cell(double v) const;
  bool Range(const PT& p, std::int64_t* x0, std::int64_t* x1, std::int64_t* y0, std::int64_t* y1) const;

  double m_dCell;
  std::unordered_map<std::uint64_t, std::vector<Entry>> m_cells;
};
