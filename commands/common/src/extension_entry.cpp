#include "command/extension_entry.h"

BOOL ExtensionLibraryMain(AFX_EXTENSION_MODULE& module, HINSTANCE instance, DWORD reason, HINSTANCE* instanceOut) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      if (!AfxInitExtensionModule(module, instance)) return 0;
      if (instanceOut != nullptr) *instanceOut = instance;
      try {
        new CDynLinkLibrary(module);  // the class library owns it
      } catch (...) {
        // The library runs without its resources on the chain.
      }
      return 1;
    case DLL_PROCESS_DETACH:
      AfxTermExtensionModule(module, FALSE);
      return 1;
    default:
      return 1;
  }
}
