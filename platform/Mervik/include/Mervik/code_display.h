// The host's display of a classification code: the code and its name from
// the host's code list (set by the host, mervik::SetCodeName in
// Mervik/testing.h).
#pragma once

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// "<code> <name>" for a code the list names, "<code>" for one it does not
// (the code in decimal).
PLATFORM_API CString BunCodeAndNameDsp(DWORD code);
