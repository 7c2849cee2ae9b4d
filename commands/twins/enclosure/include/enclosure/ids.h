// The controls, menu items and value limits of the wall/fence/hedge page of
// the DM command and of its general twins (the covering band and the
// wall/fence/hedge commands).
#pragma once

#include "win/types.h"

namespace enclosure {

// Dialog 18001.
inline constexpr UINT kDialog = 18001;
inline constexpr int kOffset = 18021;     // distance from the base line
inline constexpr int kWidth = 18022;      // across the line
inline constexpr int kDirection = 18023;  // side combo
inline constexpr int kBaseLine = 18024;   // the pick field of the base line
inline constexpr int kPitch = 18025;      // repeat distance along the line
inline constexpr int kPattern = 18026;    // the pattern or type picture button
inline constexpr int kDraw = 1;           // "作図開始" (IDOK)

// Right-click menu items.
inline constexpr UINT kMenuDraw = 33301;  // "確定"
inline constexpr UINT kMenuUndo = 33292;  // "戻る"

// Sides of the direction combo.
inline constexpr int kSideRight = 0;   // "１：進行方向右"
inline constexpr int kSideLeft = 1;    // "２：進行方向左"
inline constexpr int kSideCentre = 2;  // "３：中央" (the DM command only)

// The limits of the edits (both ends allowed).
inline constexpr double kMinSize = 0.1;          // width and pitch
inline constexpr double kMaxSize = 9999.9999;
inline constexpr double kMaxOffset = 9999.9999;  // the offset: -kMaxOffset..kMaxOffset
constexpr bool InSizeRange(double v) { return v >= kMinSize && v <= kMaxSize; }
constexpr bool InOffsetRange(double v) { return v >= -kMaxOffset && v <= kMaxOffset; }

}  // namespace enclosure
