// An index of end points: square cells of the tolerance's size, each
// listing the entries (a record number and which of its ends) whose point
// lies in it. Near(p) visits every entry whose point may lie within the
// tolerance of p: the cells that the square of side 2 * tolerance about p
// reaches, so that a query looks at a few cells, never at every entry.
// Points that are not finite are not indexed and find nothing.
#pragma once

#include <cstdint>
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
  void Clear();

  // Calls visit(entry) for each entry of the cells near p, cell by cell (an
  // entry's point may still lie farther than the tolerance; the caller
  // measures).
  template <class Visit>
  void Near(const PT& p, Visit visit) const {
    std::int64_t x0, x1, y0, y1;
    if (m_nUsed == 0 || !Range(p, &x0, &x1, &y0, &y1)) return;
    for (std::int64_t x = x0; x <= x1; ++x) {
      for (std::int64_t y = y0; y <= y1; ++y) {
        for (int i = Head(Key(x, y)); i >= 0; i = m_entries[static_cast<std::size_t>(i)].next) {
          visit(m_entries[static_cast<std::size_t>(i)].entry);
        }
      }
    }
  }

 private:
  // The entries are one array; each cell is a slot of an open hash table
  // holding the first of its entries, which link on.
  struct Linked {
    Entry entry;
    int next;
  };
  struct Slot {
    std::uint64_t key;
    int head;  // -1: the slot is free
  };

  static std::uint64_t Key(std::int64_t x, std::int64_t y);
  static std::uint64_t Mix(std::uint64_t key);
  // The cell of a coordinate, brought into a range that keeps neighbours
  // neighbours.
  std::int64_t Cell(double v) const;
  bool Range(const PT& p, std::int64_t* x0, std::int64_t* x1, std::int64_t* y0, std::int64_t* y1) const;
  // The first entry of the cell, -1 when it has none.
  int Head(std::uint64_t key) const;
  std::size_t OccupiedBit(std::uint64_t hash) const { return (hash >> 20) & (m_occupied.size() * 64 - 1); }
  void Grow();

  double m_dCell;
  std::vector<Linked> m_entries;
  std::vector<Slot> m_slots;  // a power of two of them, never more than half used
  // One bit for every 16 bytes of slots, set for the cells that hold
  // entries (by their hash): most cells a query visits are empty, and this
  // small map answers for them without a look into the table.
  std::vector<std::uint64_t> m_occupied;
  std::size_t m_nUsed = 0;
};
