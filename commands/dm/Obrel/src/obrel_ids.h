// The wall/fence/hedge command's own ids: its code-list button and DM menu
// items. The page's other controls and items are the enclosure pages'
// common ones (enclosure/ids.h).
#pragma once

#include "enclosure/ids.h"

namespace obrel {
inline constexpr int kCodeListButton = 18027;
inline constexpr UINT kCodeListMenu = 33302;
inline constexpr UINT kKubunMenu = 33303;
}  // namespace obrel
