/*
 * Runs the extension module's start-up and shutdown from the library entry point and keeps the
 * instance handle that LibraryInstance() hands out, which is null until an attach succeeds and
 * again after detach.
 */
#include "command/library_entry.h"

#include "command/extension_entry.h"

namespace {

AFX_EXTENSION_MODULE g_extensionModule;
HINSTANCE g_hInstance = nullptr;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  BOOL result = command::ExtensionLibraryMain(g_extensionModule, instance, reason);
  if (reason == DLL_PROCESS_ATTACH && result) g_hInstance = instance;
  if (reason == DLL_PROCESS_DETACH) g_hInstance = nullptr;
  return result;
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

namespace command {

HINSTANCE LibraryInstance() { return g_hInstance; }

}  // namespace command
