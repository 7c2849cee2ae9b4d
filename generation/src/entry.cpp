// The library's start-up as an extension library of the class library.
#include "command/extension_entry.h"

namespace {

AFX_EXTENSION_MODULE g_extensionModule;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  return command::ExtensionLibraryMain(g_extensionModule, instance, reason);
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)
