// The library's entry: the extension-module start-up, and the instance kept
// as the resource instance of the page.
#include "mfc/extension.h"
#include "resources.h"

namespace {

AFX_EXTENSION_MODULE g_extensionModule;
HINSTANCE g_hResourceInstance = nullptr;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      if (!AfxInitExtensionModule(g_extensionModule, instance)) return 0;
      g_hResourceInstance = instance;
      try {
        new CDynLinkLibrary(g_extensionModule);  // the class library owns it
      } catch (...) {
        // The page loads its template by instance all the same.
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

HINSTANCE rosket::ResourceInstance() { return g_hResourceInstance; }
