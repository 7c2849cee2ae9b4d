// The element-combine command's dialog templates, controls and limits.
#pragma once

#include "win/types.h"

namespace dastrel {

inline constexpr UINT kPickDialog = 23000;  // the pick page
inline constexpr UINT kAreaDialog = 23001;  // the area page

inline constexpr int kElement = 25009;      // pick page: the source; area page: the selection
inline constexpr int kDestination = 25011;  // pick page: the element joined to
inline constexpr int kSearch = 24006;       // pick page: "サーチ"
inline constexpr int kTolerance = 25013;    // "結合較差" (mm)
inline constexpr int kCombine = 25012;      // "結合"
inline constexpr int kModeButton = 25010;   // the next page
inline constexpr int kCancel = 2;           // "ｷｬﾝｾﾙ"

// The tolerance the pick page works with, whatever the edit shows.
inline constexpr double kPickTolerance = 0.01;
// The tolerance the edit takes, and the one a value outside it becomes.
inline constexpr double kMinTolerance = 0.001;
inline constexpr double kMaxTolerance = 99.999;
inline constexpr double kDefaultTolerance = 0.001;

// The condition INI: the plug-in's own section.
inline constexpr char kSection[] = "Dastrel";
inline constexpr char kToleranceKey[] = "CombDiffArea";

inline constexpr char kUndoTitle[] = "要素結合";

}  // namespace dastrel
