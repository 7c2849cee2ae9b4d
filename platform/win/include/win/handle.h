// Kernel object handles: processes, their threads and named mutexes. A handle
// is an opaque value, never NULL nor INVALID_HANDLE_VALUE, valid until
// CloseHandle. A handle that names no object (closed, made up) makes a
// function fail with ERROR_INVALID_HANDLE; it never crashes. Handles are
// never inherited by a started process.
#pragma once

#include "win/export.h"
#include "win/types.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Accepted where the Windows functions take it; handles are never inherited,
// so nothing of it is read.
struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

extern "C" {

// Closes the handle. A process handle may be closed while the process runs;
// the process goes on and is reaped once it ends. Closing a mutex handle
// releases what it holds.
PLATFORM_API BOOL CloseHandle(HANDLE handle);

// Waits until the object is signalled or `milliseconds` have passed
// (INFINITE: no limit; 0: a look). A process is signalled once it has ended:
// WAIT_OBJECT_0, else WAIT_TIMEOUT. Objects that cannot be waited for
// (threads, mutexes) and bad handles give WAIT_FAILED.
PLATFORM_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

}  // extern "C"
