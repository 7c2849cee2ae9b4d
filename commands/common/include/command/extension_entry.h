// The entry of a library that is an extension library of the class library
// (a command plug-in, the valley/ridge library): its DllMain calls this.
#pragma once

#include "mfc/extension.h"
#include "win/types.h"

// Process attach: the extension module initialised (0, and the load fails,
// when that fails), the instance kept in *instanceOut (when not NULL) and a
// CDynLinkLibrary made (a failed allocation is ignored: forms load their
// templates by instance all the same); 1. Process detach: the module ended;
// 1. Any other reason: 1.
BOOL ExtensionLibraryMain(AFX_EXTENSION_MODULE& module, HINSTANCE instance, DWORD reason, HINSTANCE* instanceOut);
