// A library that registers itself when it loads, as every library does.
#include "win/module.h"

namespace {
HINSTANCE g_instance = nullptr;
__attribute__((constructor)) void Load() { g_instance = win::RegisterModule(reinterpret_cast<const void*>(&Load)); }
__attribute__((destructor)) void Unload() { win::UnregisterModule(g_instance); }
}  // namespace

extern "C" SUITE_EXPORT HINSTANCE ProbeInstance() { return g_instance; }
