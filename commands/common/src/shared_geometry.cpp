/*
 * Chooses a division's matrix and compares numbers and points within small tolerances. The stored
 * matrix applies when forced or flagged, and a default MTRX otherwise.
 */
#include "command/shared_geometry.h"

#include <cmath>

MTRX GetDivisionMtrx(const UMBRELDIVISION_REC* record, int force) {
  if (record == nullptr) return MTRX();
  if (force != 0 || (record->flag & UMBRELDIV_MTRX) != 0) return record->mtrx;
  return MTRX();
}

MTRX* GetDivisionMtrx(const UMBRELDIVISION_REC* record, MTRX* out, int force) {
  if (out != nullptr) *out = GetDivisionMtrx(record, force);
  return out;
}

// The bound itself counts as zero, and NaN gives 0 because the comparison fails.
int IsNearZero(double x) { return std::fabs(x) <= 0.0001 ? 1 : 0; }

bool IsSamePoint(const PT& a, const PT& b) { return _f_length(a, b) < 0.00001; }

// Sums both axes: offsets of 0.00006 in x and y make 0.00012, which is too far.
bool IsCoincidentPt(const PT& a, const PT& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < 0.0001; }
