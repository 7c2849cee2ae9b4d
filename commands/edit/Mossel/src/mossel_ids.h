// The revise-line command's dialog controls, menu item and texts.
#pragma once

#include "win/types.h"

namespace mossel {

// Dialog 27000, the one page of the sheet.
inline constexpr UINT kDialog = 27000;
inline constexpr int kMainEdit = 27000;     // the pieces to revise
inline constexpr int kMultiPick = 27001;    // "追加ﾋﾟｯｸ"
inline constexpr int kModeButton = 27003;   // cycles the three modes
inline constexpr int kDeltaEdit = 27004;    // mode 1: the extension distance
inline constexpr int kTargetEdit = 27005;   // mode 0: the target line
inline constexpr int kMainIcon = 27006;
inline constexpr int kWholeEdit = 27007;    // mode 2: the whole length
inline constexpr int kTargetIcon = 27008;
inline constexpr int kTargetLabel = 27009;
inline constexpr int kWholeLabel = 27010;
inline constexpr int kDeltaLabel = 27011;
inline constexpr int kMainLabel = 27012;

// The right-click item "戻る": drops the piece picked last.
inline constexpr UINT kBackMenu = 33360;

// The modes: to a target line, by an extension distance, to a whole length.
enum Mode : int { kModeTarget = 0, kModeDelta = 1, kModeWhole = 2 };

}  // namespace mossel
