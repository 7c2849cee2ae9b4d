// Libraries: loading by path, the library entry point and the class
// library's extension-library start-up.
//
// A library's entry point is its own DllMain(instance, reason, reserved); the
// library names it once with SUITE_LIBRARY_ENTRY(DllMain), which stands in for
// the loader's call:
//  - when the library is loaded by LoadLibraryA, DllMain is called with
//    DLL_PROCESS_ATTACH after every static object of the library (and of the
//    libraries it pulled in, theirs first) has been constructed; a result of 0
//    makes the load fail: the library is unloaded again (DLL_PROCESS_DETACH is
//    not called) and LoadLibraryA returns NULL;
//  - a library linked into the program is attached while the program starts;
//  - on unload (FreeLibrary, or the end of the program) DllMain is called with
//    DLL_PROCESS_DETACH before the library's static objects are destroyed.
// The instance is the library's module handle (win/module.h); its resources
// (mfc/resource.h) are registered under it.
#pragma once

#include <string>
#include <vector>

#include "mfc/object.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

using LIBRARY_ENTRY = BOOL (*)(HINSTANCE instance, DWORD reason, LPVOID reserved);
using FARPROC = void (*)();

namespace mfc {

// Stands in for the loader's call of a library's entry point (see above).
class PLATFORM_API LibraryEntry {
 public:
  explicit LibraryEntry(LIBRARY_ENTRY entry);
  ~LibraryEntry();  // detaches when still attached
  LibraryEntry(const LibraryEntry&) = delete;
  LibraryEntry& operator=(const LibraryEntry&) = delete;

  // Called by the loader.
  BOOL Attach();
  void Detach();
  HINSTANCE Module() const { return module_; }
  bool Attached() const { return attached_; }

 private:
  LIBRARY_ENTRY entry_;
  HINSTANCE module_;
  bool attached_ = false;
};

}  // namespace mfc

#define SUITE_LIBRARY_ENTRY(entry) \
  namespace {                      \
  const ::mfc::LibraryEntry g_suiteLibraryEntry(&(entry)); \
  }

// The class library's record of one extension library.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
  CRuntimeClass* pFirstSharedClass = nullptr;
  void* pFirstSharedFactory = nullptr;
};

// FALSE when told to fail (mfc/testing.h) or `module` is NULL;
// calling it again for an initialised record succeeds and changes nothing.
PLATFORM_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Ends the record and deletes the module's CDynLinkLibrary objects.
PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Puts a library's resources on the resource chain for as long as it lives.
// AfxTermExtensionModule deletes it; so may its maker.
class PLATFORM_API CDynLinkLibrary : public CCmdTarget {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
  ~CDynLinkLibrary() override;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};

namespace mfc {
// The resource modules of the live CDynLinkLibrary objects, oldest first.
PLATFORM_API std::vector<HINSTANCE> ExtensionModules();
}  // namespace mfc

extern "C" {
// Loads a shared library by path (dlopen) and runs the entry points of the
// libraries it brought (see above). A name without a folder is taken in the
// current folder, never searched for. The file is checked before the loader
// sees it (win::CheckLoadable), so a truncated or foreign file fails instead
// of faulting. NULL when it cannot be loaded, with GetLastError:
// ERROR_INVALID_PARAMETER for a NULL or empty path (never the program
// itself), ERROR_MOD_NOT_FOUND when there is no such file or the dynamic
// loader refuses it (a missing dependency, an unresolved symbol),
// ERROR_BAD_EXE_FORMAT when it is not a shared object of this machine that
// lies whole in its file, ERROR_DLL_INIT_FAILED when an entry point refused;
// mfc::LoadFailure says why in words.
PLATFORM_API HMODULE LoadLibraryA(LPCSTR path);
// Runs the library's DLL_PROCESS_DETACH and unloads it.
PLATFORM_API BOOL FreeLibrary(HMODULE module);
// A symbol that `module` (NULL: the program) defines itself; NULL for a name
// it only takes from a library it links (ERROR_PROC_NOT_FOUND).
PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);
}

namespace mfc {
// Why the calling thread's last LoadLibraryA failed, in words (the dynamic
// loader's own text when it refused); empty after one that loaded.
PLATFORM_API std::string LoadFailure();
}  // namespace mfc
