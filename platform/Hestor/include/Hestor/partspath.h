// The host's rule for the path of a parts file.
#pragma once

#include "mfc/string.h"
#include "win/export.h"

// The kind of parts file the system asks for: a special-line pattern.
inline constexpr int PARTSFILE_SPCLN = 1;

// out := root + "\" + folder + "\" + name, and 1. 0, out emptied, when
// `kind` is not PARTSFILE_SPCLN or any of the three parts is NULL or empty.
PLATFORM_API int MakePartsFilePath(CString& out, int kind, const char* root, const char* folder, const char* name);
