// Control ids and items of the test plug-ins, shared with the tests.
#pragma once

#include "win/types.h"

namespace probe {

// Every probe dialog: check boxes that steer the recording hooks
// (probe_hooks.h) and a button that makes the page hold a pick.
constexpr int kHandled = 101;
constexpr int kRefuse = 102;
constexpr int kOwnSelect = 103;
constexpr int kPickHeld = 104;
// The menu items the hooks add.
constexpr UINT kCustomItem = 33360;
constexpr UINT kUndoItem = 33361;

// The sheet probe.
constexpr int kHookPage = 23000;
constexpr int kDefaultPage = 23001;
constexpr int kOtherPage = 23002;
constexpr int kModeButton = 25010;
constexpr int kValue = 105;
constexpr int kPick = 106;

// The trim probe.
constexpr int kMultiPick = 22003;

}  // namespace probe
