// What a spot elevation writes beside its mark, apart from the text layout:
// the value's texts and where the texts stand around the mark.
//
// The value v with n decimals is written once (Wendor's _DtoA: rounded half
// away from zero, no sign on a result that rounds to zero) and, for two
// texts, that text is split at its point: 12.999 with 2 decimals gives "13"
// and ".00", -0.5 with 1 gives "-0" and ".5", -12.5 with 1 "-12" and ".5".
// The integer part so always agrees with the rounded whole value.
//
// Positions are those of a numeric keypad around the mark (7 8 9 above, 4 5
// 6 level with it, 1 2 3 below); the point moves by the offset a in x and y
// towards the position, and the text's horizontal code (0 its left end at
// the point, 1 its centre, 2 its right end) and vertical code (0 its base
// line at the point, 4 its middle, 8 its top) face the mark. Any other
// position leaves the point unmoved with both codes 0.
#pragma once

#include <string>

#include "Wendor/core.h"

struct SpotValueTexts {
  std::string whole;    // the value with n decimals
  std::string integer;  // the whole text up to its point (all of it without one)
  std::string decimal;  // the point and what follows it ("" without one)
};

// The texts of v with n decimals (0 to 5; others brought into that range).
SpotValueTexts SplitSpotValue(double v, int decimals);

// One text when the two heights are equal or there are no decimals.
bool IsOneSpotText(double h1, double h2, int decimals);

// The offset of the texts from the mark: 0.8 × the mark size, or 0.8 × h1
// when the mark size is zero (_f_iszero).
double SpotTextOffset(double markSize, double h1);

struct SpotPlace {
  PT point;
  int horizontal = 0;
  int vertical = 0;
};

// The point p moved for `position` by `offset`, with the text codes.
SpotPlace PlaceSpotText(const PT& p, int position, double offset);
