// The library's entry: the extension-module start-up, and the instance kept
// as the resource instance of the page.
#include "command/extension_entry.h"
#include "resources.h"

namespace {

AFX_EXTENSION_MODULE g_extensionModule;
HINSTANCE g_hResourceInstance = nullptr;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  BOOL result = command::ExtensionLibraryMain(g_extensionModule, instance, reason);
  if (reason == DLL_PROCESS_ATTACH && result) g_hResourceInstance = instance;
  return result;
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

HINSTANCE rosket::ResourceInstance() { return g_hResourceInstance; }
