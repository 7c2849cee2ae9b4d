// The library's module: the instance its entry received on load, from which
// the page loads its dialog template. NULL before the entry ran.
#pragma once

#include "win/types.h"

namespace rosket {
HINSTANCE ResourceInstance();
}  // namespace rosket
