/*
 * Rounds survey values by a rule and does the angle and distance arithmetic of sights. Round picks
 * the path: a digit count of zero or more goes straight to RoundDecimal, while a negative one
 * unpacks dddmmss.s to seconds, rounds those and packs them again. The angle functions unpack
 * ddd.mmss to radians, compute there and pack the result back where an angle is returned. They
 * test for unset values before the arithmetic, so the marker does not end up inside a computed
 * result.
 */
#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace colvane {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr double kPow10[10] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Every step stays in doubles: a value too large for an integer is rounded
// without overflow.
double RoundDecimal(int digits, int method, double x) {
  const double s = kPow10[std::clamp(digits, 0, 9)];
  // Method 11 rounds to fives of the last digit: at two digits 1.23 becomes 0.246, rounds to 0.25,
  // and times 5 gives 1.25.
  if (method == 11) x *= 0.2;
  const double a = std::fabs(x);
  double f = std::trunc(a + 1e-7);
  const double h = (a - f) * s;
  double l = std::trunc(h + 1e-7);
  const double r = h - l;
  // The tolerance grows with the value, as the error of a double does, so a half stored slightly
  // low still counts as a half.
  const double o = a * s * 1e-14;
  switch (method) {
    case 1:
    case 11:
      if (r > 0.5 - o) l += 1;
      break;
    case 2:
      if (r > 1 - o) l += 1;
      break;
    case 3:
      if (r > o) l += 1;
      break;
    case 12:
      if (r > 0.95 - o) l += 1;
      break;
    case 4:
      if (r > 0.5 + o) {
        l += 1;
      } else if (r > 0.5 - o) {
        // With no decimals l is 0, so evenness is read from the whole part: 2.5 stays 2 and 3.5
        // becomes 4.
        if (digits <= 0) {
          if (std::fmod(f, 2) == 1) f += 1;
        } else if (std::fmod(l, 2) == 1) {
          l += 1;
        }
      }
      break;
    default:
      break;
  }
  if (method == 11) {
    f *= 5;
    l *= 5;
  }
  // A fraction that reaches a full unit is carried: 1.996 at two digits by method 1 has l = 100,
  // which gives 2.00.
  f += std::trunc(l / s);
  l = std::fmod(l, s);
  const double v = f + l / s;
  return x < 0 ? -v : v;
}

// dddmmss.s to seconds and back.
double Seconds(double v) {
  const double a = std::fabs(v);
  const double b = std::trunc(a * 0.01 + 1e-7);
  // For 123015, b is 1230 and the sum is 15 + 60 * 30 + 3600 * 12 = 45015.
  const double s = (a - 100 * b) + 60 * std::fmod(b, 100) + 3600 * std::floor(b / 100);
  return v < 0 ? -s : s;
}

double FromSeconds(double s) {
  const double a = std::fabs(s) + 1e-7;
  double m = std::trunc(a / 60);
  double sec = a - 60 * m;
  if (sec > 60) {
    sec = 0;
    m += 1;
  }
  const double v = sec + 100 * std::fmod(m, 60) + 10000 * std::floor(m / 60);
  return s < 0 ? -v : v;
}

}  // namespace

double Magnitude(double a) { return IsSet(a) ? std::fabs(a) : kUnset; }

double Round(const JdnRule& rule, double x) {
  if (!IsSet(x)) return x;
  if (rule.digits < 0) {
    const double n = -static_cast<double>(rule.digits);
    return FromSeconds(RoundDecimal(0, rule.method, Seconds(x) / n) * n);
  }
  return RoundDecimal(rule.digits, rule.method, x);
}

double DmsToRad(double packed) {
  if (!IsSet(packed)) return kUnset;
  return Seconds(packed * 10000) * 0.0002777777777777778 * 0.017453292519943295;
}

double RadToDms(double rad) {
  if (!IsSet(rad)) return kUnset;
  return FromSeconds(rad * 57.29577951308232 * 3600) * 0.0001;
}

double NormalizeRad(double rad) {
  if (!IsSet(rad) || !std::isfinite(rad)) return kUnset;
  double a = std::fmod(rad, kTwoPi);
  if (a < 0) a += kTwoPi;
  if (a < 1e-9 || std::fabs(a - kTwoPi) < 1e-9) a = 0;
  return a;
}

double VerticalAngle(int angleKind, double a, double b) {
  if (!IsSet(b)) return a;
  double ra = DmsToRad(a);
  const double rb = DmsToRad(b);
  if (!IsSet(ra) || !IsSet(rb)) return kUnset;
  double z;
  if (angleKind == 1) {
    z = (ra + (kTwoPi - rb)) / 2;
  } else {
    ra = NormalizeRad(ra);
    if (!IsSet(ra)) return kUnset;
    // Elevations below the horizon must be negative before averaging: 359.5950 becomes -10
    // seconds, which agrees with a face right of 180.0010.
    if (ra > kPi) ra -= kTwoPi;
    z = (ra + (kPi - rb)) / 2;
  }
  return RadToDms(NormalizeRad(z));
}

SightParts ResolveSight(int angleKind, double slope, double angle) {
  const double z = DmsToRad(angle);
  if (!IsSet(slope) || !IsSet(z)) return {kUnset, kUnset};
  if (angleKind == 1) return {slope * std::cos(z), slope * std::sin(z)};
  return {slope * std::sin(z), slope * std::cos(z)};
}

double CosineDistance(double h1, double d1, double h2, double d2) {
  if (!IsSet(h1) || !IsSet(d1) || !IsSet(h2) || !IsSet(d2)) return kUnset;
  const double delta = NormalizeRad(Diff(DmsToRad(h2), DmsToRad(h1)));
  if (!IsSet(delta)) return kUnset;
  const double sq = d1 * d1 + d2 * d2 - 2 * d1 * d2 * std::cos(delta);
  // Rounding can leave a tiny negative square for two nearly equal sights, and its root would be
  // NaN.
  return std::sqrt(std::max(0.0, sq));
}

}  // namespace colvane
