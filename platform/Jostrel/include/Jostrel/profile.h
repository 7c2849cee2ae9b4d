// The host's profile helpers: typed values in INI files (win/profile.h keeps
// the file semantics: names without case, first match, comments kept, atomic
// replacement, CRLF).
//
// Every read gives `defaultValue` when the file, section or key is missing, and
// when an argument is NULL. Integers are written in decimal without sign
// ("%u"), so an int -1 or a zero-extended 16-bit code reads back as written;
// they are read as GetPrivateProfileIntA reads them. Doubles are written in the
// shortest form that reads back to the same double (0.001, 1e+100, 3); a value
// that holds no finite number reads as `defaultValue`. Texts are read whole,
// however long. Writes return nonzero on success, 0 when refused (NULL
// argument, a line break in the value) or the file cannot be written.
#pragma once

#include "mfc/string.h"
#include "win/export.h"

PLATFORM_API unsigned int K_GetProfileInt(const char* file, const char* section, const char* key,
                                          unsigned int defaultValue);
PLATFORM_API double K_GetProfileDouble(const char* file, const char* section, const char* key, double defaultValue);
PLATFORM_API CString K_GetProfileString(const char* file, const char* section, const char* key,
                                        const char* defaultValue);

PLATFORM_API int K_WriteProfileInt(const char* file, const char* section, const char* key, unsigned int value);
PLATFORM_API int K_WriteProfileDouble(const char* file, const char* section, const char* key, double value);
PLATFORM_API int K_WriteProfileString(const char* file, const char* section, const char* key, const char* value);
