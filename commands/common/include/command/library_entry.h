// The load and unload entry of a library that is an extension library of
// the class library and nothing more (the support libraries): compiled into
// the library (target ExtensionLibraryEntry), it is the library's DllMain,
// starts it up as ExtensionLibraryMain does and keeps its module instance.
#pragma once

#include "win/types.h"

namespace command {

// The module instance of the library this entry is compiled into, under
// which its resources are registered; NULL before it is loaded or after it
// is unloaded.
HINSTANCE LibraryInstance();

}  // namespace command
