// The dialog and control ids of the contour label page of both contour label
// commands (the DM command and its general twin), and the range of its
// decimals.
#pragma once

#include "win/types.h"

namespace contourlabel {

// The page (dialog 28000).
inline constexpr UINT kDialog = 28000;
inline constexpr int kHeight = 27003;      // 文字高 (mm)
inline constexpr int kDecimals = 27004;    // 小数桁
inline constexpr int kOffset = 27005;      // 離れ量 (mm)
inline constexpr int kElevation = 27006;   // 標高値 (m), the page base's edit
inline constexpr int kFont = 27007;        // フォント
inline constexpr int kOnContour = 27008;   // 等高線上に配置
inline constexpr int kFree = 27009;        // 任意に配置
inline constexpr int kGap = 27010;         // 穴あけする
inline constexpr int kContour = 27011;     // 等高線: picks the contour
inline constexpr int kPosition = 27012;    // 作画位置: picks the label's place
inline constexpr int kCodeListButton = 27015;  // the DM command's only
inline constexpr int kItalic = 21056;      // Ｉ

// The decimals of the label (both ends allowed).
inline constexpr int kMinDecimals = 0;
inline constexpr int kMaxDecimals = 4;
constexpr bool InDecimalsRange(int v) { return v >= kMinDecimals && v <= kMaxDecimals; }

}  // namespace contourlabel
