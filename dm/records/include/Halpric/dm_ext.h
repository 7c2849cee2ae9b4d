// Storing the DM records on the drawing's objects and reading them back. Each
// record travels as one extension-data block of its kind, the head saying
// its size; the element record also travels in the element's system
// parameter (classification code and the low byte of the figure division)
// and as the element's contour data (its attribute value).
//
// What a caller may rely on:
//  - Set returns the drawing's append result unchanged, or -1 (nothing
//    stored) for a NULL argument, a block that could not be made, or one
//    over 65,535 bytes (the head's 16-bit size). A division record that is
//    too big is also shown in a message box with its size and the limit;
//    an attribute table that is too big is refused without one.
//  - The buffer is the library's own: the drawing copies the block.
//  - Get returns 1 when the record was read, or, for a NULL record, when the
//    object carries a block of that kind; 0 otherwise (the record then holds
//    what was read before the fault). Reading appends to a record's arrays,
//    as GetBuff does.
//  - On an element the system parameter and the contour data win over the
//    copies inside the block.
#pragma once

#include "Halpric/dm_element_rec.h"
#include "Halpric/dm_grid_rec.h"
#include "Halpric/dm_grup_rec.h"
#include "Halpric/dm_zukaku_rec.h"

class UMBREL;
class UMBRELDIVISION;
class UMBRELELM;

// The kinds of the records' blocks.
inline constexpr ULONG DMEXT_ZUKAKU = 258;   // CDMZukakuRec, on divisions
inline constexpr ULONG DMEXT_GRID = 259;     // CDMGridRecTbl, on divisions
inline constexpr ULONG DMEXT_TRIANG = 260;   // CDMTriangRecTbl, on divisions
inline constexpr ULONG DMEXT_ELEMENT = 261;  // CDMElementRec, on elements
inline constexpr ULONG DMEXT_GRUP = 262;     // CDMGrupRec, on elements
inline constexpr ULONG DMEXT_ATTR = 263;     // CDMAttrRecTbl, on elements

SUITE_EXPORT ULONG SetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMZukakuRec* rec);
SUITE_EXPORT ULONG SetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMGridRecTbl* rec);
SUITE_EXPORT ULONG SetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMTriangRecTbl* rec);
SUITE_EXPORT int GetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMZukakuRec* rec);
SUITE_EXPORT int GetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMGridRecTbl* rec);
SUITE_EXPORT int GetDM_ExtDivision(UMBREL* drawing, UMBRELDIVISION* division, CDMTriangRecTbl* rec);

// The element record: the block, then the system parameter and the contour
// data, then the element's Flush; the last three whatever the append gave.
// An attribute of 1e-16 (none) gives no contour data: an element that had
// some keeps its flag byte with the value 1e-16.
SUITE_EXPORT ULONG SetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMElementRec* rec);
SUITE_EXPORT ULONG SetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMGrupRec* rec);
SUITE_EXPORT ULONG SetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMAttrRecTbl* rec);

// The element record. Without a readable block, bDefault 0 returns 0; with
// bDefault set the record is reset to its defaults with acquired this month
// ("YYMM") and the read goes on. Then classCode and figureDiv come from the
// system parameter (0 returned, the record kept so far, when it does not
// unpack) and attribute from the contour data (1e-16 without it). A NULL
// record returns whether the block is there, whatever bDefault.
SUITE_EXPORT int GetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMElementRec* rec, int bDefault);
SUITE_EXPORT int GetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMGrupRec* rec);
SUITE_EXPORT int GetDM_ExtElm(UMBREL* drawing, UMBRELELM* element, CDMAttrRecTbl* rec);
