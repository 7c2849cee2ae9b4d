// The valley/ridge input page's dialog, controls and menu items.
#pragma once

#include "win/types.h"

namespace rosket {

inline constexpr UINT kDialog = 18000;
inline constexpr int kXLabel = 20000;
inline constexpr int kXEdit = 20020;
inline constexpr int kYLabel = 20001;
inline constexpr int kYEdit = 20031;
inline constexpr int kZEdit = 20032;       // elevation of the point
inline constexpr int kLineNo = 20028;      // the current line's number
inline constexpr int kPointNo = 20029;     // the number of its next point
inline constexpr int kDrawLines = 20003;   // check box "谷尾根線作画"
inline constexpr int kInputZ = 20033;      // check box "標高手入力"
inline constexpr int kConditions = 20027;  // group "作画条件"
inline constexpr int kPitch = 20038;       // button "作図ピッチ"
inline constexpr int kCodeList = 20039;    // button "分類コード指定"
inline constexpr int kNextLineCmd = 20034;
inline constexpr int kUndoPointCmd = 20035;

inline constexpr UINT kMenuRegister = 33301;   // "登録へ"
inline constexpr UINT kMenuUndoPoint = 33302;  // "1点前に戻る"
inline constexpr UINT kMenuNextLine = 33303;   // "次の線へ"
inline constexpr UINT kMenuCodeList = 33304;   // "分類コード指定"
inline constexpr UINT kMenuPitch = 33305;      // "作図ピッチ"
inline constexpr UINT kMenuKubun = 33306;      // "精度区分・地域分類"

// The elevation edit's flags and decimals; the cursor mode and select mode
// while it is active, so that a contour element can be picked.
inline constexpr DWORD kZEditFlags = 576;
inline constexpr int kZDecimals = 4;
inline constexpr WORD kPickMode = 0x8001;
inline constexpr ULONG kPickSelectMode = 0x8000;

}  // namespace rosket
