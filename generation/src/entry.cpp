// The library's start-up as an extension library of the class library.
#include "mfc/extension.h"

namespace {

AFX_EXTENSION_MODULE g_extensionModule;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      if (!AfxInitExtensionModule(g_extensionModule, instance)) return 0;
      try {
        new CDynLinkLibrary(g_extensionModule);  // the class library owns it
      } catch (...) {
        // The library has no resources of its own to put on the chain.
      }
      return 1;
    case DLL_PROCESS_DETACH:
      AfxTermExtensionModule(g_extensionModule, FALSE);
      return 1;
    default:
      return 1;
  }
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)
