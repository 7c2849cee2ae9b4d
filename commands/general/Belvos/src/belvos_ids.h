// The arrow page's dialog and controls, and the limits of its settings.
#pragma once

#include "win/types.h"

namespace belvos {
inline constexpr UINT kDialog = 18001;
// The tip (矢先) and the tail (矢尻).
inline constexpr int kTipY = 18022;
inline constexpr int kTipYLabel = 18023;
inline constexpr int kTipX = 18024;
inline constexpr int kTipXLabel = 18025;
inline constexpr int kTailXLabel = 18017;
inline constexpr int kTailX = 18018;
inline constexpr int kTailYLabel = 18019;
inline constexpr int kTailY = 18020;
inline constexpr int kSize = 18026;
inline constexpr int kType = 18027;

// The head size, mm (both ends allowed), and the number of head types.
inline constexpr double kMinSize = 0.1;
inline constexpr double kMaxSize = 999.9999;
inline constexpr int kTypeCount = 6;
}  // namespace belvos
