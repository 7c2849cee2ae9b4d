// Named mutexes, machine-wide: a name is held by an exclusive lock (flock) on
// the file "<name>.lock" in the lock folder. The first handle made for a
// name holds it until that handle is closed or its process ends; a handle
// made while the name is held, in this process or another, holds nothing and
// reports ERROR_ALREADY_EXISTS. (On Windows any open handle keeps the mutex in
// being; here only the holder does.)
//
// The lock folder is /tmp/suite-locks-<uid>, made on first use (a folder of
// this user, not a link), unless the process was given another one (see
// win/testing.h), which started processes inherit.
#pragma once

#include "win/export.h"
#include "win/handle.h"
#include "win/types.h"

extern "C" {

// A handle for the mutex `name` (NULL: an unnamed one, never shared). Last
// error ERROR_SUCCESS when this handle holds the name, ERROR_ALREADY_EXISTS
// when someone else does. NULL when the name has a '\' or '/'
// (ERROR_INVALID_PARAMETER) or the lock folder or file cannot be used
// (ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED). `attributes` and
// `initialOwner` change nothing.
PLATFORM_API HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCSTR name);

}  // extern "C"
