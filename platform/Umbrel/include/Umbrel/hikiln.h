// Leader data: which text and which leader line of an annotation belong
// together, kept on the annotation's group as the extension block of kind
// UMBRELEXT_HIKILN (8 bytes).
#pragma once

#include <cstddef>

#include "Umbrel/object.h"

inline constexpr ULONG UMBRELEXT_HIKILN = 4;

#pragma pack(push, 1)
struct UmbrelExtHikiLn {
  ULONG strNo = UMBREL_NONE;   // the annotation's first text; -1 none
  ULONG lineNo = UMBREL_NONE;  // its leader line; -1 none
};
#pragma pack(pop)
static_assert(sizeof(UmbrelExtHikiLn) == 8 && offsetof(UmbrelExtHikiLn, lineNo) == 4, "leader data layout");

// Nonzero, and *data filled, when `group` carries leader data: a block of
// the kind of exactly 8 bytes. 0, and *data (when not NULL) := {-1, -1}, when
// it carries none, the block is of another size, or an argument is NULL.
PLATFORM_API int GetHikiLn(UMBREL* drawing, UMBRELOBJ* group, UmbrelExtHikiLn* data);
// Stores *data as the group's leader data (AppendExtData's rules): 1, or 0
// when refused or an argument is NULL.
PLATFORM_API int SetHikiLn(UMBREL* drawing, UMBRELOBJ* group, UmbrelExtHikiLn* data);
