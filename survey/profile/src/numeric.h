// The numeric kit: the unset value and arithmetic that keeps it, rounding by
// a rule, packed angles and the geometry of total-station sights.
//
// Packed angles are ddd.mmss (12.3015 is 12 deg 30 min 15 s); inside the angle
// rounding they are dddmmss.s. Radians are normalised to [0, 2 pi).
#pragma once

#include "Colvane/colvane.h"

namespace colvane {

constexpr double kUnset = JDN_UNSET;

// Below -9999998.0 is unset; NaN counts as set, as any other value.
inline bool IsSet(double v) { return !(v < -9999998.0); }
inline bool IsSet(int v) { return v > -9999998; }

// Arithmetic that gives unset when an operand is unset.
inline double Sum(double a, double b) { return IsSet(a) && IsSet(b) ? a + b : kUnset; }
inline double Diff(double a, double b) { return IsSet(a) && IsSet(b) ? a - b : kUnset; }
double Magnitude(double a);

// `x` rounded by `rule`; unset stays unset. Digits above 9 count as 9; a
// negative digit count -n rounds a dddmmss.s value to a multiple of n seconds.
double Round(const JdnRule& rule, double x);

// ddd.mmss to radians and back; unset stays unset. The way back adds 1e-7 of a
// second, so that a whole number of seconds does not fall below itself.
double DmsToRad(double packed);
double RadToDms(double rad);

// An angle brought into [0, 2 pi), within 1e-9 of either end giving 0;
// unset, infinite or NaN gives unset.
double NormalizeRad(double rad);

// The vertical angle of a sight from face left `a` and face right `b`
// (ddd.mmss; `b` unset: one face, `a` itself). angleKind 1: zenith angles, the
// mean zenith angle; otherwise elevation angles, the mean elevation.
double VerticalAngle(int angleKind, double a, double b);

// The vertical component and horizontal distance of slope distance `slope`
// along the vertical angle `angle` (ddd.mmss) of `angleKind`; unset when
// either is unset.
struct SightParts {
  double vertical;
  double horizontal;
};
SightParts ResolveSight(int angleKind, double slope, double angle);

// The distance between two sights {horizontal angle ddd.mmss, horizontal
// distance} from one station by the cosine rule; unset when a value is.
double CosineDistance(double h1, double d1, double h2, double d2);

}  // namespace colvane
