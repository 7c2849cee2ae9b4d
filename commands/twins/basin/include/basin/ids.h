// The dialog and control ids of the catch-basin page of both catch-basin
// commands (the DM command and its general twin), and the limits of its
// sizes.
#pragma once

#include "win/types.h"

// Controls of the catch-basin page (dialog 18001).
namespace basin {
inline constexpr UINT kDialog = 18001;
inline constexpr int kPlaceY = 18022;
inline constexpr int kPlaceYLabel = 18023;
inline constexpr int kPlaceX = 18024;
inline constexpr int kPlaceXLabel = 18025;
inline constexpr int kWidth = 18026;
inline constexpr int kHeight = 18027;
inline constexpr int kAngle = 18028;
inline constexpr int kReference = 18029;
inline constexpr int kType = 18030;

// The size limits of the width and height (both ends allowed).
inline constexpr double kMinSize = 0.1;
inline constexpr double kMaxSize = 9999.9999;
constexpr bool InSizeRange(double v) { return v >= kMinSize && v <= kMaxSize; }
}  // namespace basin
