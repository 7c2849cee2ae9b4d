// The kinds of point mark an element of kind 11 (DELM_PT) draws: its mode
// byte (ElmMode) is the kind, and its size ratio (DELM_PT::SetRatio) scales
// the kind's nominal size, the mark's size at ratio 1 (mm on paper):
//
//   kind  mark            name   nominal size
//    0    dot             "点"       0.5
//    1    cross (+)       "＋"       2.0
//    2    cross (×)       "×"        2.0
//    3    circle          "○"        2.0
//    4    filled circle   "●"        2.0
//    5    square          "□"        2.0
//    6    filled square   "■"        2.0
//    7    triangle        "△"        2.0
//    8    double circle   "◎"        3.0
//
// No other kind is known.
#pragma once

#include "win/export.h"

struct PLATFORM_API UmbrelPointKind {
  int kind;
  const char* name;  // CP932
  double nominalSize;
};

// The number of kinds, and kind `index` in the order above; NULL for an
// index outside the table.
PLATFORM_API int UmbrelPointKindCount();
PLATFORM_API const UmbrelPointKind* UmbrelPointKindAt(int index);
// The table's entry of `kind`; NULL for a kind it does not hold.
PLATFORM_API const UmbrelPointKind* FindUmbrelPointKind(int kind);

// The size ratio that gives a mark of kind `kind` the size `size` (mm): size
// over the kind's nominal size. A kind the table does not hold counts a
// nominal size of 1 (the ratio is the size); a size that is negative or not
// finite gives 0.
PLATFORM_API double PntSizeToRatio(int kind, double size);
