// Polygons that stress the hatching's cutting: a comb, a star, a
// self-crossing bow, one with a vertex on a row and one with a side along a
// row.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Wendor/geometry.h"

namespace hatch_test {

// `teeth` teeth of width 1 (gaps of 1) rising from a back 1 high to height
// `height`: 4 * teeth + 2 points.
inline std::vector<PT> Comb(int teeth, double height) {
  std::vector<PT> pts{PT(0, 0), PT(2.0 * teeth, 0)};
  for (int i = teeth - 1; i >= 0; --i) {
    const double x = 2.0 * i;
    pts.emplace_back(x + 2, 1);
    pts.emplace_back(x + 1, 1);
    pts.emplace_back(x + 1, height);
    pts.emplace_back(x, height);
  }
  return pts;
}

inline std::vector<PT> Star(int points, double outer, double inner) {
  std::vector<PT> pts;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = M_PI * i / points + 0.1;
    const double r = i % 2 == 0 ? outer : inner;
    pts.emplace_back(20 + r * std::cos(a), 20 + r * std::sin(a));
  }
  return pts;
}

struct NamedPolygon {
  std::string name;
  std::vector<PT> pts;
};

inline std::vector<NamedPolygon> TrickyPolygons() {
  return {
      {"comb", Comb(40, 9.5)},
      {"star", Star(7, 18, 6)},
      {"bow", {PT(0, 0), PT(20, 12), PT(20, 0), PT(0, 12)}},  // crosses itself
      {"vertex on a row", {PT(0, 0), PT(10, 0), PT(14, 3), PT(10, 6), PT(5, 3), PT(0, 6)}},
      {"side along a row", {PT(0, 0), PT(12, 0), PT(12, 3), PT(6, 3), PT(6, 7), PT(0, 7), PT(0, 0)}},
  };
}

}  // namespace hatch_test
