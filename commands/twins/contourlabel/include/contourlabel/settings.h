// The contour label page's keys, shared by both contour label commands:
// "Font", "Dbl1", "Dbl2", "Ofset" and "Hollow" in the command's section of
// the condition INI (the profile name), read when the page is initialised and
// written when its window goes.
//
// Read with the defaults below and brought into what the page's controls
// take: decimals ("Dbl2", read as a signed number) into 0..4 (5 reads as 4,
// -1 as 0); a height or an offset of 1e+100 (an empty edit's value) as its
// default (a value that holds no finite number reads as the default
// already); any gap switch that is not 0 as on. The font is kept as stored
// (16 bits used); the page's font box takes the first font for one the
// drawing does not hold. Written: the font and decimals zero-extended or as
// signed numbers ("%u" of the value), the doubles so that they read back
// exactly, the gap switch as 0 or 1.
#pragma once

#include "command/condition_sheet.h"

struct ContourLabelSettings {
  int font = 0;
  double height = 2.0;  // mm
  int decimals = 2;
  double offset = 0.0;  // mm
  bool gap = true;
};

ContourLabelSettings ReadContourLabelSettings(const CConditionIni& ini);
void WriteContourLabelSettings(const CConditionIni& ini, const ContourLabelSettings& settings);
