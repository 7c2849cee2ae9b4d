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

CombEndIndex::CombEndIndex(double tol) : m_dCell(tol > 0.0 && std::isfinite(tol) ? tol : 1.0) {}

std::uint64_t CombEndIndex::Key(std::int64_t x, std::int64_t y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(y));
}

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

void CombEndIndex::Add(const PT& p, int record, bool atEnd) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  m_cells[Key(Cell(p.x), Cell(p.y))].push_back(Entry{record, atEnd});
}
