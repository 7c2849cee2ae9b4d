// The library's entry: the extension-module start-up, and the instance kept
// as the resource instance of the page.
#include "command/extension_entry.h"
#include "resources.h"

namespace {

AFX_EXTENSION_MODULE g_extensionModule;
HINSTANCE g_hResourceInstance = nullptr;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  return ExtensionLibraryMain(g_extensionModule, instance, reason, &g_hResourceInstance);
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

HINSTANCE rosket::ResourceInstance() { return g_hResourceInstance; }
