// A library with an entry point and resources, loaded by the tests with
// LoadLibraryA.
#include "mfc/extension.h"
#include "mfc/resource.h"

namespace {

AFX_EXTENSION_MODULE g_module;
HINSTANCE g_instance = nullptr;
bool g_staticsBuilt = false;
// Stays -1 until an attach gets past module initialisation, then holds 1 or 0 for whether the
// static constructors had run by then.
int g_attachSawStatics = -1;
int g_detaches = 0;

struct Statics {
  // Runs as the library's statics are built. The flag it sets has a constant initialiser, so no
  // later initialisation resets it.
  Statics() { g_staticsBuilt = true; }
} g_statics;

const mfc::ResourceScript kResources(
    {
        {7000, "Entry", 0, 0, 100, 40, WS_POPUP | WS_CAPTION, "ＭＳ ゴシック", 9,
         {mfc::EditText(7001, 4, 4, 40, 12), mfc::DefPushButton(IDOK, "OK", 50, 4, 40, 12)}},
    },
    {{7100, "図面"}});

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    // Returning 0 reports the failed attach before g_instance is set.
    if (!AfxInitExtensionModule(g_module, instance)) return 0;
    g_attachSawStatics = g_staticsBuilt ? 1 : 0;
    g_instance = instance;
    new CDynLinkLibrary(g_module);
  } else if (reason == DLL_PROCESS_DETACH) {
    ++g_detaches;
    AfxTermExtensionModule(g_module);
  }
  return 1;
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

extern "C" SUITE_EXPORT int EntrySawStatics() { return g_attachSawStatics; }
extern "C" SUITE_EXPORT HINSTANCE EntryInstance() { return g_instance; }
