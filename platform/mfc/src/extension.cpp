// Loading libraries, their entry points and the extension-library start-up.
#include "mfc/extension.h"
#include "mfc/testing.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <map>

#include "win/error.h"
#include "win/files.h"
#include "win/module.h"

namespace {

// One dlopen handle with the number of LoadLibraryA calls that FreeLibrary has yet to balance.
struct Loaded {
  void* dl;
  int count;
};

struct Loader {
  std::vector<mfc::LibraryEntry*> entries;  // every live entry
  std::vector<mfc::LibraryEntry*> pending;  // made while a LoadLibraryA runs
  // A depth rather than a flag, since a constructor run by dlopen may itself call LoadLibraryA.
  int loading = 0;
  std::map<HMODULE, Loaded> loaded;
  std::vector<CDynLinkLibrary*> libraries;
  bool failInit = false;
};

Loader& L() {
  static Loader* loader = new Loader;  // kept until exit: libraries detach from destructors
  return *loader;
}

thread_local std::string t_loadFailure;

// Sets the last error and the reason of a failed load; NULL.
HMODULE LoadFailed(DWORD error, const char* reason) {
  SetLastError(error);
  try {
    t_loadFailure = reason;
  } catch (...) {
    t_loadFailure.clear();
  }
  return nullptr;
}

// The module that defines the code or data at `symbol`.
HMODULE OwnerOf(void* symbol) {
  Dl_info info;
  if (::dladdr(symbol, &info) == 0) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

}  // namespace

namespace mfc {

// Runs as a static constructor when it sits in a library. During a LoadLibraryA the entry point is
// put off until dlopen has returned, so it does not run while other statics of the library are
// still unconstructed; otherwise it is called at once.
LibraryEntry::LibraryEntry(LIBRARY_ENTRY entry) : entry_(entry), module_(win::RegisterModule(this)) {
  L().entries.push_back(this);
  if (L().loading > 0) {
    L().pending.push_back(this);
  } else {
    Attach();
  }
}

LibraryEntry::~LibraryEntry() {
  Detach();
  std::erase(L().pending, this);
  std::erase(L().entries, this);
  win::UnregisterModule(module_);
}

// A null entry point, a FALSE result and an exception all count as refusal. LoadLibraryA then
// undoes the load.
BOOL LibraryEntry::Attach() {
  if (attached_) return TRUE;
  if (entry_ == nullptr) return FALSE;
  BOOL ok = FALSE;
  try {
    ok = entry_(module_, DLL_PROCESS_ATTACH, nullptr);
  } catch (...) {
    ok = FALSE;
  }
  attached_ = ok != FALSE;
  return ok;
}

void LibraryEntry::Detach() {
  if (!attached_) return;
  // Cleared before the call, so that the destructor or a nested Detach does not send
  // DLL_PROCESS_DETACH twice.
  attached_ = false;
  try {
    entry_(module_, DLL_PROCESS_DETACH, nullptr);
  } catch (...) {
  }
}

void FailNextExtensionInit() { L().failInit = true; }

std::string LoadFailure() { return t_loadFailure; }

std::vector<HINSTANCE> ExtensionModules() {
  std::vector<HINSTANCE> out;
  for (CDynLinkLibrary* d : L().libraries) out.push_back(d->m_hResource);
  return out;
}

}  // namespace mfc

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  // The forced failure works once: the flag is cleared as it is used.
  if (L().failInit) {
    L().failInit = false;
    return FALSE;
  }
  if (module == nullptr) return FALSE;
  if (state.bInitialized) return TRUE;
  state.hModule = state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  // Deleting a CDynLinkLibrary erases it from L().libraries, so the loop needs its own copy.
  std::vector<CDynLinkLibrary*> libraries = L().libraries;
  for (CDynLinkLibrary* d : libraries) {
    if (d->m_hModule == state.hModule) delete d;
  }
  state.bInitialized = FALSE;
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
  L().libraries.push_back(this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource), m_bSystem(FALSE) {
  L().libraries.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() { std::erase(L().libraries, this); }

extern "C" {

// Loads in stages: check the file, dlopen it while entries queue up in pending, find the module
// handle, then attach the queued entries in construction order. A refusal at any stage undoes the
// earlier ones and leaves the reason in t_loadFailure.
HMODULE LoadLibraryA(LPCSTR path) {
  if (path == nullptr || *path == '\0') return LoadFailed(ERROR_INVALID_PARAMETER, "empty path");
  std::string native;
  std::string reason;
  DWORD check;
  try {
    native = win::ToNativePath(path);
    // dlopen searches the library path for a name without a slash, which could find another file
    // than the one CheckLoadable saw.
    if (native.find('/') == std::string::npos) native = "./" + native;  // what is checked is what is loaded
    check = win::CheckLoadable(native, &reason);
  } catch (...) {
    return LoadFailed(ERROR_NOT_ENOUGH_MEMORY, "out of memory");
  }
  if (check != ERROR_SUCCESS) return LoadFailed(check, reason.c_str());
  Loader& l = L();
  // Entries before this index belong to an outer load still in progress. Only those added from
  // here on are taken, and the resize gives the outer load its list back.
  std::size_t firstPending = l.pending.size();
  ++l.loading;
  void* dl = ::dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
  --l.loading;
  std::vector<mfc::LibraryEntry*> fresh(l.pending.begin() + static_cast<std::ptrdiff_t>(firstPending), l.pending.end());
  l.pending.resize(firstPending);
  if (dl == nullptr) {
    const char* why = ::dlerror();
    return LoadFailed(ERROR_MOD_NOT_FOUND, why != nullptr ? why : "the dynamic loader refused the file");
  }
  struct link_map* map = nullptr;
  HMODULE module = nullptr;
  // l_ld points at the library's dynamic section, an address inside the library, so it identifies
  // the module even when the library holds no LibraryEntry.
  if (::dlinfo(dl, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) module = win::RegisterModule(map->l_ld);
  bool ok = module != nullptr;
  std::vector<mfc::LibraryEntry*> attached;
  // Empty when the library was already loaded, since dlopen does not run its constructors again;
  // the load then succeeds without calling the entry point.
  for (mfc::LibraryEntry* e : fresh) {
    if (!ok) break;
    if (e->Attach()) {
      attached.push_back(e);
    } else {
      ok = false;
    }
  }
  if (!ok) {
    // Detaches in reverse order and before dlclose, while the entry points are still mapped.
    for (auto it = attached.rbegin(); it != attached.rend(); ++it) (*it)->Detach();
    if (module != nullptr) win::UnregisterModule(module);
    ::dlclose(dl);
    return LoadFailed(module != nullptr ? ERROR_DLL_INIT_FAILED : ERROR_MOD_NOT_FOUND,
                      module != nullptr ? "its entry point refused to start" : "it registers no module");
  }
  t_loadFailure.clear();
  auto found = l.loaded.find(module);
  if (found != l.loaded.end()) {
    ++found->second.count;
    ::dlclose(dl);  // the first handle keeps it loaded
  } else {
    l.loaded.emplace(module, Loaded{dl, 1});
  }
  return module;
}

// Balances one LoadLibraryA. With a count of 2 the first call leaves 1 and returns; the second
// detaches the entries and closes the library.
BOOL FreeLibrary(HMODULE module) {
  Loader& l = L();
  auto it = l.loaded.find(module);
  if (it == l.loaded.end()) return FALSE;
  win::UnregisterModule(module);
  if (--it->second.count > 0) return TRUE;
  void* dl = it->second.dl;
  // Removed before the entry points run, so a nested FreeLibrary of the same module finds nothing
  // and cannot close it twice.
  l.loaded.erase(it);
  std::vector<mfc::LibraryEntry*> entries = l.entries;
  for (mfc::LibraryEntry* e : entries) {
    if (e->Module() == module) e->Detach();
  }
  ::dlclose(dl);
  return TRUE;
}

// A null module searches the whole process through RTLD_DEFAULT but accepts a symbol only if the
// main program defines it. A module that LoadLibraryA did not load gives ERROR_PROC_NOT_FOUND.
FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto it = L().loaded.find(module);
  void* dl = it != L().loaded.end() ? it->second.dl : nullptr;
  void* symbol = dl != nullptr ? ::dlsym(dl, name) : (module == nullptr ? ::dlsym(RTLD_DEFAULT, name) : nullptr);
  // dlsym also finds what the module's dependencies export; Windows gives
  // only the module's own exports.
  HMODULE owner = module != nullptr ? module : GetModuleHandleA(nullptr);
  if (symbol == nullptr || OwnerOf(symbol) != owner) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

}  // extern "C"
