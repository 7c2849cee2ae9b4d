// Helpers shared by the geometry sources; not part of the interface.
#pragma once

#include <cfloat>
#include <cmath>
#include <vector>

#include "Wendor/core.h"

class POLY;

namespace wendor {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Lengths up to this are zero; points this close to a figure lie on it.
constexpr double kEps = WENDOR_ZERO;

inline bool Finite(const PT& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
inline double Dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }
inline PT Pt(double x, double y) { return PT(x, y, PT_NOZ); }
inline double Len(const PT& a, const PT& b) { return std::hypot(b.x - a.x, b.y - a.y); }
// The point of angle a on the circle (c, r).
inline PT OnCircle(const PT& c, double r, double a) { return Pt(c.x + r * std::cos(a), c.y + r * std::sin(a)); }
// Angle of p about c in [0, 2*pi).
double AngleOf(const PT& c, const PT& p);
// Counter-clockwise sweep from a1 to a2 in (0, 2*pi]: equal angles sweep the
// whole turn.
double SweepOf(double a1, double a2);
// Linear part of a matrix applied to a direction.
inline void MapDir(const MTRX& m, double* x, double* y) {
  const double nx = m.m[0] * *x + m.m[2] * *y;
  const double ny = m.m[1] * *x + m.m[3] * *y;
  *x = nx;
  *y = ny;
}
// Replaces out's points by pts, keeping its flag: the number of points, 0
// when memory failed.
int AssignPoints(POLY* out, const std::vector<PT>& pts);
// A transformed angle: the angle of the direction (cos a, sin a) mapped by m.
double MapAngle(const MTRX& m, double a);

}  // namespace wendor
