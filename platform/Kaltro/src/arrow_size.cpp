/*
 * Computes an arrow kind's standard head size and a given size's ratio to it.
 */
#include "Kaltro/arrow_size.h"

#include <cmath>

double ArwStandardSize(int kind) { return kind >= 1 && kind <= 99 ? 0.5 * (kind % 10 + 1) : 0.0; }

double ArwSizeToRatio(int kind, double size) {
  double standard = ArwStandardSize(kind);
  // Kinds without a standard leave here, before 0 becomes the divisor.
  if (standard <= 0.0 || !std::isfinite(size) || size <= 0.0) return 1.0;
  return size / standard;
}
