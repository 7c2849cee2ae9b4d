// The dialog and control ids of the cross-section drawing pages of both
// cross-section commands (the DM command and its general twin), their
// settings dialog, the messages the page takes, and the limits of its values.
#pragma once

#include "win/types.h"

namespace crosssection {

// The page (dialog 18001).
inline constexpr UINT kPageDialog = 18001;
inline constexpr int kPlaceY = 18012;
inline constexpr int kPlaceYLabel = 18013;
inline constexpr int kPlaceX = 18014;
inline constexpr int kPlaceXLabel = 18015;
inline constexpr int kName = 18016;
inline constexpr int kGroundHeight = 18017;
inline constexpr int kDl = 18018;
inline constexpr int kLeftGrid = 18019;
inline constexpr int kRightGrid = 18020;
inline constexpr int kSettingsButton = 18021;

// The settings dialog (18002 "作図設定").
inline constexpr UINT kSettingsDialog = 18002;
inline constexpr int kCentreLineOn = 18101;
inline constexpr int kDlLineOn = 18102;
inline constexpr int kNameFont = 18103;
inline constexpr int kDlFont = 18104;
inline constexpr int kNameHeight = 18105;
inline constexpr int kDlTextHeight = 18106;
inline constexpr int kNameOffset = 18117;
inline constexpr int kCentreLineType = 18118;
inline constexpr int kDlLineType = 18119;
inline constexpr int kDlNone = 18120;  // 18120 + placement (0..3)
inline constexpr int kDlLeft = 18121;
inline constexpr int kDlRight = 18122;
inline constexpr int kDlBoth = 18123;
// The DM command's dialog only.
inline constexpr int kCodeListButton = 18124;
inline constexpr int kKubunButton = 18125;

// The grid template both pages load, and the display rows of each grid.
inline constexpr const char* kGridTemplate = "Quenra.kst";
inline constexpr int kGridRows = 100;

// Sent by a grid that takes the focus: the page puts the cursor back to its
// idle mode (0, 1000).
inline constexpr UINT kGridFocusMessage = 0x52C;

// Lengths the page takes (both ends allowed), after conversion into the
// division.
inline constexpr double kMaxLength = 9999.999;
constexpr bool InLengthRange(double v) { return v >= -kMaxLength && v <= kMaxLength; }

// The settings dialog's bounds of the text heights and the name offset.
inline constexpr double kMinTextHeight = 0.1;
inline constexpr double kMaxTextHeight = 99.9;
inline constexpr double kMinNameOffset = 0.1;
inline constexpr double kMaxNameOffset = 999.9;

}  // namespace crosssection
