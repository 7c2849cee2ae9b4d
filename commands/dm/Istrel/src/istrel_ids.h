// The stairs page's dialog, controls and menu items, and the limits of its
// values.
#pragma once

#include "win/types.h"

namespace istrel {
inline constexpr UINT kDialog = 18001;
// The three points: start, direction and area, each an X and a Y edit with
// their labels.
inline constexpr int kStartXLabel = 18004;
inline constexpr int kStartX = 18003;
inline constexpr int kStartYLabel = 18006;
inline constexpr int kStartY = 18005;
inline constexpr int kDirXLabel = 18008;
inline constexpr int kDirX = 18009;
inline constexpr int kDirYLabel = 18010;
inline constexpr int kDirY = 18011;
inline constexpr int kAreaXLabel = 18013;
inline constexpr int kAreaX = 18014;
inline constexpr int kAreaYLabel = 18015;
inline constexpr int kAreaY = 18016;
// The steps and sizes.
inline constexpr int kWidth = 18017;   // the width of one step
inline constexpr int kCount = 18018;   // the number of steps
inline constexpr int kAlong = 18019;   // the size along the flight "縦"
inline constexpr int kAcross = 18020;  // the size across it "横"
// The sides drawn and the layout.
inline constexpr int kTop = 18021;     // "上辺有": L3
inline constexpr int kBottom = 18022;  // "下辺有": L2
inline constexpr int kRight = 18023;   // "右辺有": L1
inline constexpr int kLeft = 18024;    // "左辺有": L0
// The check box of each frame side, in the order L0 to L3.
inline constexpr int kSideBoxOf[4] = {kLeft, kRight, kBottom, kTop};
inline constexpr int kEven = 18025;    // "均等割り"
inline constexpr int kCentre = 18026;  // "センタリング"
inline constexpr int kType = 18027;
inline constexpr int kCodeListButton = 18028;
inline constexpr int kRun = 1;  // "作図開始"
inline constexpr UINT kCodeListMenu = 33302;
inline constexpr UINT kKubunMenu = 33304;

// The step count, and the step width and sizes typed (both ends allowed).
inline constexpr int kMaxCount = 999;
inline constexpr double kMinLength = 0.1;
inline constexpr double kMaxLength = 9999.9999;
constexpr bool InLengthRange(double v) { return v >= kMinLength && v <= kMaxLength; }
// The stored step width when none is stored, or one out of range.
inline constexpr double kDefaultWidth = 3.0;
}  // namespace istrel
