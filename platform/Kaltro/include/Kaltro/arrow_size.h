// The host's arrow sizes: each arrow kind has a standard head size, and an
// arrow element keeps its head's size as a ratio to it.
#pragma once

#include "win/export.h"

// The standard head size of arrow kind `kind` (1 to 99): 0.5 · (kind mod 10
// + 1), so kinds 11 to 17 are 1.0, 1.5, ..., 4.0. 0 for other kinds.
PLATFORM_API double ArwStandardSize(int kind);
// `size` as a ratio to the standard head size of `kind`; 1.0 for a kind
// without one, or a size that is not positive and finite.
PLATFORM_API double ArwSizeToRatio(int kind, double size);
