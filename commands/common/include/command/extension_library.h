// The whole start-up of a library that lives in the host's frame and is no
// command plug-in (the support libraries): linking ExtensionLibrary gives it
// its entry (ExtensionLibraryMain on its own extension module) and keeps its
// instance handle, under which its resources are registered.
#pragma once

#include "win/types.h"

namespace command {

// The library's instance handle; NULL before its entry ran.
HINSTANCE LibraryInstance();

}  // namespace command
