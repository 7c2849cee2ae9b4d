// Files at the OS boundary. The system builds Windows paths with '\'; each
// '\' that is not the trail byte of a double-byte character becomes '/' here.
// Paths are otherwise used as given.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "win/export.h"

namespace win {

// The path as this OS spells it.
PLATFORM_API std::string ToNativePath(std::string_view path);

// The checks and the open below never allocate and never throw; a path the
// OS cannot take (empty, PATH_MAX bytes or more, with a NUL) is none.

// A regular file exists at `path` (a folder is not a file).
PLATFORM_API bool FileExists(std::string_view path);

// A regular file exists at `path` and this process may read it.
PLATFORM_API bool FileReadable(std::string_view path);

// A folder exists at `path`.
PLATFORM_API bool DirectoryExists(std::string_view path);

// fopen on the native path; NULL when it fails or `path` names a folder.
// Owned by the caller (fclose).
PLATFORM_API std::FILE* OpenFile(std::string_view path, const char* mode);

// The whole of the file at `path` into *out (replaced): true when it was
// read. False, *out empty, when it cannot be opened or read, holds more than
// `maxBytes` bytes, or memory fails. Unlike the checks above it allocates
// (*out); it never throws.
PLATFORM_API bool ReadFileBytes(std::string_view path, std::size_t maxBytes, std::string* out);

// The line of a text file's bytes that starts at *pos, without its LF or
// CRLF: true, with *pos moved past it. False once *pos reaches the end.
PLATFORM_API bool NextTextLine(std::string_view text, std::size_t* pos, std::string_view* line);

// A new, empty folder in the system's temporary folder, named `prefix` and
// six characters that make it unique; empty when none can be made. Owned by
// the caller, who removes it (and only it) when done.
PLATFORM_API std::string CreateTempFolder(std::string_view prefix);

}  // namespace win
