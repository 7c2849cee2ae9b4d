/*
 * Holds the fixed table of point kinds, looked up by position or by kind number, and scales a
 * point's size against its kind's nominal size.
 */
#include "Umbrel/point_kind.h"

#include <cmath>
#include <iterator>

namespace {

constexpr UmbrelPointKind kKinds[] = {
    {0, "点", 0.5}, {1, "＋", 2.0}, {2, "×", 2.0}, {3, "○", 2.0}, {4, "●", 2.0},
    {5, "□", 2.0},  {6, "■", 2.0}, {7, "△", 2.0}, {8, "◎", 3.0},
};

}  // namespace

int UmbrelPointKindCount() { return static_cast<int>(std::size(kKinds)); }

const UmbrelPointKind* UmbrelPointKindAt(int index) {
  return index >= 0 && index < UmbrelPointKindCount() ? &kKinds[index] : nullptr;
}

const UmbrelPointKind* FindUmbrelPointKind(int kind) {
  for (const UmbrelPointKind& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

// Size 6.0 of kind 8 gives 6.0 / 3.0 = 2.0; an unknown kind divides by 1.0, and a negative or
// non-finite size gives 0.0.
double PntSizeToRatio(int kind, double size) {
  if (!std::isfinite(size) || size < 0.0) return 0.0;
  const UmbrelPointKind* k = FindUmbrelPointKind(kind);
  return size / (k != nullptr ? k->nominalSize : 1.0);
}
