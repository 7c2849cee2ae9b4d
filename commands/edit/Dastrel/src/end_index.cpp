/*
 * Files end points under the grid cell they fall in and looks cells up by hash. Add turns a point
 * into a cell key and puts the entry at the head of that cell's list; a query takes its cells from
 * Range and each list from Head. Both sides must use the same Cell, Key and Mix, and the slots and
 * the occupancy bits must change together.
 */
#include "end_index.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells are kept in 32 bits each way; coordinates beyond share the outer
// cells, which keeps every query right (only slower there).
constexpr double kCellLimit = 2147483000.0;
// The query square reaches a little beyond the tolerance, so that rounding
// never hides a point that lies within it.
constexpr double kReach = 1.000001;

}  // namespace

// Cell divides by this size, so a zero, negative or non-finite tolerance becomes 1.
CombEndIndex::CombEndIndex(double tol) : m_dCell(tol > 0.0 && std::isfinite(tol) ? tol : 1.0) {}

void CombEndIndex::Clear() {
  m_entries.clear();
  m_slots.clear();
  m_occupied.clear();
  m_nUsed = 0;
}

std::uint64_t CombEndIndex::Key(std::int64_t x, std::int64_t y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(y));
}

std::uint64_t CombEndIndex::Mix(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ULL;
  key ^= key >> 33;
  return key;
}

// floor puts -0.5 in cell -1 where a plain cast would give 0. Clamping comes before the cast,
// which is undefined for values out of range.
std::int64_t CombEndIndex::Cell(double v) const {
  double c = std::floor(v / m_dCell);
  return static_cast<std::int64_t>(std::clamp(c, -kCellLimit, kCellLimit));
}

bool CombEndIndex::Range(const PT& p, std::int64_t* x0, std::int64_t* x1, std::int64_t* y0,
                         std::int64_t* y1) const {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  double reach = m_dCell * kReach;
  *x0 = Cell(p.x - reach);
  *x1 = Cell(p.x + reach);
  *y0 = Cell(p.y - reach);
  *y1 = Cell(p.y + reach);
  return true;
}

int CombEndIndex::Head(std::uint64_t key) const {
  std::uint64_t hash = Mix(key);
  std::size_t bit = OccupiedBit(hash);
  // A clear bit proves the cell empty; a set one may belong to another cell, so the table decides.
  if ((m_occupied[bit / 64] & (std::uint64_t{1} << (bit % 64))) == 0) return -1;
  std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = m_slots[i];
    if (slot.head < 0) return -1;
    if (slot.key == key) return slot.head;
  }
}

void CombEndIndex::Grow() {
  std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{0, -1});
  // A bit's position depends on the map's size, so the bits are set anew too. List heads are
  // indexes into m_entries and stay valid.
  m_occupied.assign(m_slots.size() / 8, 0);
  std::size_t mask = m_slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.head < 0) continue;
    std::uint64_t hash = Mix(slot.key);
    std::size_t i = hash & mask;
    while (m_slots[i].head >= 0) i = (i + 1) & mask;
    m_slots[i] = slot;
    std::size_t bit = OccupiedBit(hash);
    m_occupied[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
}

void CombEndIndex::Add(const PT& p, int record, bool atEnd) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  // Must come before the hash is used, as the table starts empty. With 64 slots and 32 in use, 66
  // > 64 doubles it; the free half ends every probe.
  if ((m_nUsed + 1) * 2 > m_slots.size()) Grow();
  std::uint64_t key = Key(Cell(p.x), Cell(p.y));
  std::uint64_t hash = Mix(key);
  std::size_t bit = OccupiedBit(hash);
  m_occupied[bit / 64] |= std::uint64_t{1} << (bit % 64);
  std::size_t mask = m_slots.size() - 1;
  std::size_t i = hash & mask;
  while (m_slots[i].head >= 0 && m_slots[i].key != key) i = (i + 1) & mask;
  if (m_slots[i].head < 0) {
    m_slots[i].key = key;
    ++m_nUsed;
  }
  m_entries.push_back(Linked{Entry{record, atEnd}, m_slots[i].head});
  m_slots[i].head = static_cast<int>(m_entries.size() - 1);
}
