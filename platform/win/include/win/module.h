// Module handles. A shared library registers itself when it loads (from its
// constructor function, with the address of anything it defines) and gets its
// handle: an opaque value, the same for every address of one library, under
// which its dialog templates and texts are found. The program itself is
// always known, as the NULL module.
//
// File names are the OS's own, absolute, with '/' (the file layer takes them
// as they are).
#pragma once

#include <string>
#include <string_view>

#include "win/export.h"
#include "win/types.h"

namespace win {

// Whether the file at the native path `path` may be handed to the dynamic
// loader: a regular file holding an ELF shared object of this machine (class,
// byte order, machine) whose program headers and every loaded segment lie
// inside the file, so that mapping it never touches a page past its end.
// ERROR_SUCCESS; ERROR_MOD_NOT_FOUND when nothing is there,
// ERROR_ACCESS_DENIED when it cannot be opened, ERROR_BAD_EXE_FORMAT for
// anything else. `reason` (when not NULL) says why in words.
PLATFORM_API DWORD CheckLoadable(std::string_view path, std::string* reason);

// Registers the loaded library or program that holds `address` and returns
// its handle; registering again returns the same handle and counts once more.
// NULL when `address` lies in no loaded module.
PLATFORM_API HINSTANCE RegisterModule(const void* address);

// Undoes one RegisterModule (from the library's destructor function).
PLATFORM_API void UnregisterModule(HINSTANCE module);

}  // namespace win

extern "C" {

// Copies the file name of `module` (NULL: the program) into `fileName`, cut at
// a character boundary to at most size - 1 bytes and NUL-terminated. Returns
// its length; when cut, returns `size` (last error ERROR_INSUFFICIENT_BUFFER).
// 0 for a module that is not registered (ERROR_MOD_NOT_FOUND) or size 0.
PLATFORM_API DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

// NULL: the program's handle. Otherwise the registered module whose file name
// matches `moduleName` without case, ignoring any folder, a "lib" prefix and a
// ".so", ".dll" or ".exe" extension on either side ("TAVIK.EXE" finds the
// program "Tavik", "Dastrel.dll" the library "libDastrel.so"); NULL when none
// does (ERROR_MOD_NOT_FOUND).
PLATFORM_API HMODULE GetModuleHandleA(LPCSTR moduleName);

}  // extern "C"
