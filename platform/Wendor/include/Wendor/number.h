// Numbers, angles and their text: the zero test, rounding, angle
// normalisation and the number-to-text pair of the geometry library.
//
// Rules kept by every Wendor function:
//  - Angles are radians, counter-clockwise from the +x axis; every angle
//    Wendor returns lies in [0, 2*pi).
//  - A value is zero for Wendor when its magnitude is at most 1e-9
//    (_f_iszero). The same tolerance, as a length, decides whether a point
//    lies on a figure or at one of its ends.
//  - Bad input (NaN, infinity, NULL) never yields NaN: each function says
//    what it gives instead.
#pragma once

#include "win/export.h"

// Magnitudes up to this count as zero.
inline constexpr double WENDOR_ZERO = 1e-9;

// True when |x| <= 1e-9. NaN is not zero.
PLATFORM_API bool _f_iszero(double x);

// The nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
// Values beyond the int range give INT_MIN or INT_MAX; NaN gives 0.
PLATFORM_API int _f_round(double x);

PLATFORM_API double _f_pi();

// The angle of the direction (dx, dy) in [0, 2*pi); (0, 0) and NaN give 0.
PLATFORM_API double _f_atan(double dy, double dx);

// The angle brought into one turn: [0, 2*pi). 2*pi gives 0, -pi/2 gives
// 3*pi/2. NaN and infinities give 0.
PLATFORM_API double _f_c_angle(double angle);

// Plane distance of (x1, y1) and (x2, y2). A NULL argument counts as 0.
PLATFORM_API double _f_length(const double* x1, const double* y1, const double* x2, const double* y2);

// Number to text, for labels and edit fields.
//  - Fixed notation with exactly `decimals` digits after the point (0 gives
//    no point); decimals below 0 count as 0, above 15 as 15.
//  - Rounded half away from zero on the number as it is written shortest
//    (2.675 with 2 decimals gives "2.68", -0.00005 with 4 gives "-0.0001").
//    A result that rounds to zero has no sign ("0.0000").
//  - out receives at most DTOA_MAX bytes, the terminating NUL included: a
//    number too large for that in fixed notation is written in exponent form
//    ("1.5000e+60"). NaN and infinities give the empty text.
//  - Returns the length of the text; NULL out writes nothing and returns 0,
//    NULL v writes the empty text.
inline constexpr int DTOA_MAX = 64;
PLATFORM_API int _DtoA(const double* v, char* out, short decimals);

// Text to number: leading blanks are skipped, then the longest prefix that
// reads as a decimal number ([+-]digits[.digits][e[+-]digits]) is taken;
// what follows it is ignored. No number there, a number beyond the range of
// double, "inf", "nan" and NULL give 0.0.
PLATFORM_API double _AtoD(const char* text);
