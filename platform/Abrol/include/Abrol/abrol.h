// The host's survey-point helpers: the order of point numbers, the decimal
// rounding every survey value goes through, and the geodetic system a new
// work uses.
#pragma once

#include "win/export.h"
#include "win/types.h"

// The size of a point number: eight bytes, not a C string (no NUL needed).
inline constexpr int ABROL_TEN_SIZE = 8;

// Compares two point numbers byte by byte as unsigned bytes: <0, 0 or >0
// like memcmp over ABROL_TEN_SIZE bytes. A NULL number sorts before every
// other; two NULLs are equal.
PLATFORM_API int CmpTen(const void* a, const void* b);

// Modes of CmpMaru.
inline constexpr int ABROL_MARU_HALF = 0;  // half away from zero (四捨五入)
inline constexpr int ABROL_MARU_DOWN = 1;  // towards zero (切り捨て)
inline constexpr int ABROL_MARU_UP = 2;    // away from zero (切り上げ)

// `value` rounded at decimal digit `digit`: digit n (1 the first decimal) is
// the first one dropped, so the result keeps n - 1 decimals (CmpMaru(v, 4, 0)
// keeps three). The digits are those of the shortest text that reads back
// as `value` (2.675 rounds to 2.68 at digit 3, -1.0005 to -1.001 at digit 4).
// A digit below 1 counts as 1 (whole numbers); from 17 on nothing is
// dropped. An unknown mode rounds half away from zero. NaN and infinities
// come back as they are; a result that rounds to zero is +0.
PLATFORM_API double CmpMaru(double value, int digit, int mode);

// The geodetic system of new works: 0 the world geodetic system, 1 the Tokyo
// datum. 0 until the host sets another (abrol::SetDefSKTI in Abrol/testing.h).
PLATFORM_API BYTE GetDefSKTI();
