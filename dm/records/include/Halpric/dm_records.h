// The DM record library: the records of the extended digital-mapping data as
// record classes, each turned into the byte block that the drawing model
// keeps as extension data on an element or a division.
//
// Top-level records (one block each): CDMZukakuRec (map-sheet header),
// CDMGridRecTbl and CDMTriangRecTbl (grid and TIN tables) on divisions;
// CDMElementRec, CDMGrupRec and CDMAttrRecTbl on elements. Every class has
// the same members: GetBuffSize, MakeBuff and GetBuff over its buffer form,
// CopyData (Copy), init, DebugString, operator=.
#pragma once

#include "Halpric/dm_element_rec.h"
#include "Halpric/dm_grid_rec.h"
#include "Halpric/dm_grup_rec.h"
#include "Halpric/dm_zukaku_rec.h"
