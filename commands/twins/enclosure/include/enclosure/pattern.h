// A special-line pattern found by the path of its parts file, and line part
// 1 of a parameter block filled from it: shared by the DM wall/fence/hedge
// command (which finds the path through its code database) and its general
// twins (which name the file by kind).
#pragma once

#include "Rumbel/splptn.h"
#include "mfc/string.h"
#include "Umbrel/object.h"

// The host's pattern file `fileName` of the system folder: the folder
// (Kovrel, KORVAPATH_SYSTEM), "\SpecLn\" and the name.
CString SystemPatternPath(const char* fileName);

// What the drawing has of a pattern: the number it registered the file
// under, the loaded pattern's word and its image extent.
struct EnclosurePattern {
  ULONG partNo = UMBREL_NONE;
  LONG ptnWord = 0;
  RECTX area;
};

// The pattern of parts file `path`: UMBREL::GetPartsNo, UMBREL::GetSpclnPtn
// and CSplPtn::GetImageArea (into an extent preset to zeros) must each
// succeed: 1 with *out filled. 0, *out untouched, when one fails or an
// argument is NULL.
int LookUpPatternByPath(UMBREL* drawing, const char* path, EnclosurePattern* out);

// The values of line part 1 that the page gives.
struct EnclosureLineValues {
  int side = 0;  // 0 right, 1 left, 2 centre; outside 0..255 taken as 0
  double offset = 0.0;
  double pitch = 8.0;
  double width = 1.0;
};

// Line part 1 of `block` := {the pattern's number and word, flags = the
// side (every other bit 0), offset, pitch, width}: 1. 0, the block
// unchanged, when LookUpPatternByPath fails or block is NULL. Line part 2
// and the bytes behind are left as they are.
int FillLinePart(UMBREL* drawing, const char* path, const EnclosureLineValues& values, UMBRELSPCLN_PARAM* block);
// The same from a pattern looked up already: 1; 0 when block is NULL.
int FillLinePart(const EnclosurePattern& pattern, const EnclosureLineValues& values, UMBRELSPCLN_PARAM* block);
