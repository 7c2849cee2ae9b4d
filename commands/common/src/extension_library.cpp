/*
 * Gives an extension library its start-up and keeps its instance handle, which LibraryInstance
 * returns; it stays NULL until a process attach has succeeded.
 */
#include "command/extension_library.h"

#include "command/extension_entry.h"

namespace {

AFX_EXTENSION_MODULE g_extensionModule;
HINSTANCE g_instance = nullptr;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  BOOL result = command::ExtensionLibraryMain(g_extensionModule, instance, reason);
  if (reason == DLL_PROCESS_ATTACH && result) g_instance = instance;
  return result;
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

namespace command {

HINSTANCE LibraryInstance() { return g_instance; }

}  // namespace command
