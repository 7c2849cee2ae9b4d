// The host's survey rounding of values and of packed angles, by the rounding
// codes that the survey conditions carry.
//
// Rounding codes: SVY_ROUND_DOWN drops the digits (towards zero),
// SVY_ROUND_HALF rounds half away from zero (四捨五入), SVY_ROUND_UP rounds
// away from zero (切り上げ); every other code rounds as SVY_ROUND_HALF. The
// digits rounded are those of the shortest text of the value (CmpMaru of
// Abrol/abrol.h does the rounding).
#pragma once

#include "win/export.h"

inline constexpr int SVY_ROUND_DOWN = 3;
inline constexpr int SVY_ROUND_HALF = 4;
inline constexpr int SVY_ROUND_UP = 5;

// The most decimals the functions below keep; more count as this many.
inline constexpr int SVY_MAX_DECIMALS = 10;

// `value` rounded to `decimals` decimals (below 0: 0) by `code`.
PLATFORM_API double Svy_MarRtn(double value, int decimals, int code);

// A packed angle ddd.mmss (123.4530 is 123°45'30"; further digits are
// decimals of the second) rounded to `decimals` decimals of its packed form
// by `code`: 0 whole degrees, 1 tens of minutes, 2 minutes, 3 tens of
// seconds, 4 seconds, 5 and more tenths of a second and finer. A rounding
// that reaches 60 seconds or minutes carries into the next unit
// (10.59595 to 4 decimals gives 11.0000). The sign is kept; NaN
// and infinities come back as they are.
PLATFORM_API double Svy_MarRtn_Ang(double angle, int decimals, int code);
