// The slope-symbol command's dialogs, controls, menu items, bitmaps and
// condition section.
#pragma once

#include "win/types.h"

namespace jusmer {
inline constexpr UINT kSinglePage = 20001;  // one symbol from three points
inline constexpr UINT kRowPage = 20002;     // a row from four points

// Shared by both pages.
inline constexpr int kType = 20003;        // the slope type button
inline constexpr int kModeButton = 20004;  // switches the page
inline constexpr int kTopGap = 20005;      // "上間隔"
inline constexpr int kTopSpin = 20006;
inline constexpr int kFootGap = 20007;     // "下割合"
inline constexpr int kFootSpin = 20008;

// The points: point k (0 .. 3) has its X label, Y label, X edit and Y edit
// at 20013 + 4k, 20014 + 4k, 20015 + 4k and 20016 + 4k.
inline constexpr int kPointXLabel = 20013;
inline constexpr int kPointYLabel = 20014;
inline constexpr int kPointX = 20015;
inline constexpr int kPointY = 20016;
constexpr int PointX(int k) { return kPointX + 4 * k; }
constexpr int PointY(int k) { return kPointY + 4 * k; }
inline constexpr int kMaxPoints = 4;

// The row page.
inline constexpr int kCount = 20009;  // "個数"
inline constexpr int kAngle = 20010;  // "角度"
inline constexpr int kCountSlider = 20011;
inline constexpr int kAngleSlider = 20012;
inline constexpr int kRun = 20029;    // "作図開始"

inline constexpr UINT kRestartMenu = 33301;  // "最初から入力"
inline constexpr UINT kConfirmMenu = 33302;  // "確定"

// The pictures of the six slope types.
inline constexpr UINT kTypeBitmaps[] = {6000, 6001, 6002, 6003, 6004, 6005};

inline constexpr char kSection[] = "Nr_Cmd";

// The values of the gap fields, and the row's placement angle.
inline constexpr double kMaxGap = 100.0;
inline constexpr int kMaxAngle = 90;
}  // namespace jusmer
