// The catch-basin command's own ids: the page's further controls and its
// menu items. The page's other controls are the catch-basin pages' common
// ones (basin/ids.h).
#pragma once

#include "basin/ids.h"

namespace ulvane {
inline constexpr int kCodeListButton = 18104;
inline constexpr UINT kCodeListMenu = 33302;
inline constexpr UINT kKubunMenu = 33303;
}  // namespace ulvane
