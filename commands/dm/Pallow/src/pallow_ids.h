// The DM contour elevation label command's own ids: its menu items. The
// page's controls are the contour label pages' common ones
// (contourlabel/ids.h), with the code-list button 27015.
#pragma once

#include "contourlabel/ids.h"

namespace pallow {
inline constexpr UINT kCodeListMenu = 33301;
inline constexpr UINT kKubunMenu = 33302;
// The code-list entry of the label.
inline constexpr int kLabelEntry = 0;
}  // namespace pallow
