// The C run-time's file-access check and path splitting of Windows. Paths are
// CP932: a '\' that is the trail byte of a double-byte character is never a
// separator; '/' separates as '\' does.
#pragma once

#include <cstddef>

#include "win/export.h"

constexpr std::size_t _MAX_PATH = 260;
constexpr std::size_t _MAX_DRIVE = 3;
constexpr std::size_t _MAX_DIR = 256;
constexpr std::size_t _MAX_FNAME = 256;
constexpr std::size_t _MAX_EXT = 256;

extern "C" {

// 0 when `path` exists (a file or a folder) and allows `mode`: 0 existence,
// 2 writing, 4 reading, 6 both. Otherwise -1 with errno (ENOENT, EACCES;
// EINVAL for a NULL path or another mode).
PLATFORM_API int _access(const char* path, int mode);

// Splits `path` into the drive ("C:", when the second byte is ':'), the
// folder up to and including its last separator, the file name and the
// extension from the name's last '.'. Each part goes to its buffer (NULL:
// not wanted), which must hold _MAX_DRIVE, _MAX_DIR, _MAX_FNAME and _MAX_EXT
// bytes; a longer part is cut at a character boundary. A NULL `path` gives
// empty parts.
PLATFORM_API void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);

// Joins the parts (each may be NULL or empty) into `path`, which must hold
// _MAX_PATH bytes: the drive letter and ':', the folder with a '\' added when
// it does not end in a separator, the file name, and the extension with a '.'
// added when it does not start with one. A longer result is cut at a
// character boundary.
PLATFORM_API void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext);

}  // extern "C"
