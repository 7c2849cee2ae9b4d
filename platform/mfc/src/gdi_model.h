// What the device contexts of gdi.cpp offer the layer's other drawing files
// (internal to the layer).
#pragma once

#include <string>

#include "win/types.h"

namespace mfc::detail {

// The context is alive.
bool IsDc(HDC dc);
// Records a call on a rectangle (its two corners), with its text and flags,
// in the context's state. False for a context that is not alive.
bool RecordOnRect(HDC dc, const char* op, const RECT& rect, std::string text, UINT flags);

}  // namespace mfc::detail
