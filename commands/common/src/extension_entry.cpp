/*
 * Registers an extension module with MFC on process attach and releases it on detach; thread
 * notifications just succeed.
 */
#include "command/extension_entry.h"

namespace command {

BOOL ExtensionLibraryMain(AFX_EXTENSION_MODULE& module, HINSTANCE instance, DWORD reason) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      // Returning 0 here makes Windows give up the load.
      if (!AfxInitExtensionModule(module, instance)) return 0;
      try {
        new CDynLinkLibrary(module);  // the class library owns it
      } catch (...) {
      }
      return 1;
    case DLL_PROCESS_DETACH:
      AfxTermExtensionModule(module, FALSE);
      return 1;
    default:
      return 1;
  }
}

}  // namespace command
