// The load and unload entry of an extension library of the class library:
// every command plug-in and every library that lives in the host's frame
// (generation, support) starts up the same way.
#pragma once

#include "mfc/extension.h"

namespace command {

// On attach initialises `module` for `instance` (0 when that fails: the
// library refuses to load) and puts the library on the class library's
// resource chain (a library without memory for that still loads: its forms
// load their templates by instance); on detach ends the module. 1 otherwise.
BOOL ExtensionLibraryMain(AFX_EXTENSION_MODULE& module, HINSTANCE instance, DWORD reason);

}  // namespace command
