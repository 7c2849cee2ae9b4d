// The host's system-parameter packing: a DM classification code and figure
// division (with a kind and a sub-code) packed into an element's 32-bit
// system-parameter word and taken apart again.
//
// The word: bits 0-15 the classification code, bits 16-23 the figure
// division, bits 24-27 the sub-code, bits 28-30 the kind, bit 31 always set.
// A word without bit 31 (the 0 of an element that never got one) does not
// unpack.
#pragma once

#include "win/export.h"
#include "win/types.h"

// The packed word; 0 (which does not unpack) when kind is outside 0 to 7 or
// sub outside 0 to 15.
PLATFORM_API ULONG MakeAldrek_Code(int kind, WORD classCode, BYTE figureDiv, BYTE sub);

// 1 and each part through its pointer (a NULL pointer skips that part) when
// `code` was made by MakeAldrek_Code; 0 and nothing written otherwise.
// `form` is the caller's unpacking form (the DM records pass 2); this
// packing has one form and accepts any value.
PLATFORM_API int BreakAldrek_Code(ULONG code, int* kind, WORD* classCode, BYTE* figureDiv, BYTE* sub, int form);
