// The spot-elevation page's dialog, controls and icons, and the ranges of
// its settings.
#pragma once

#include "win/types.h"

namespace zobren {
inline constexpr UINT kDialog = 18001;
// The placement point.
inline constexpr int kPlaceY = 18022;
inline constexpr int kPlaceYLabel = 18023;
inline constexpr int kPlaceX = 18024;
inline constexpr int kPlaceXLabel = 18025;
// Sizes (mm), decimals, elevation, position.
inline constexpr int kSize1 = 18026;  // integer part (the whole value as one text)
inline constexpr int kSize2 = 18027;  // decimal part
inline constexpr int kDecimals = 18028;
inline constexpr int kMarkSize = 18029;
inline constexpr int kElevation = 18030;
inline constexpr int kPosition = 18031;
// The boxes and the position button.
inline constexpr int kFont = 18032;
inline constexpr int kMarkKind = 18033;
inline constexpr int kPositionButton = 18034;

// The position button's message to its owner: lParam the position 1 to 9.
inline constexpr UINT kPositionMessage = 0x52C;
// The position icons, top row first, left to right (7, 8, 9; 4, 5, 6; 1, 2, 3).
inline constexpr UINT kFirstIcon = 18101;

// Ranges (both ends allowed) and defaults of the settings.
inline constexpr double kMinTextSize = 0.1;
inline constexpr double kMaxTextSize = 999.9;
inline constexpr double kMaxMarkSize = 999.9;
inline constexpr int kMaxDecimals = 5;
inline constexpr int kDefaultMarkKind = 3;
}  // namespace zobren
