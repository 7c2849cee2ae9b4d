// The DM record library: the records of the extended digital-mapping data as
// record classes, each turned into the byte block that the drawing model
// keeps as extension data on an element or a division.
//
// Top-level records (one block each): CDMZukakuRec (map-sheet header),
// CDMGridRecTbl and CDMTriangRecTbl (grid and TIN tables) on divisions;
// CDMElementRec, CDMGrupRec and CDMAttrRecTbl on elements; dm_ext.h stores
// them there and reads them back. Every class has the same members:
// GetBuffSize, MakeBuff and GetBuff over its buffer form, CopyData (Copy),
// init, DebugString, operator=.
//
// What every record keeps:
//  - The block is little-endian and packed. A text is its length byte and
//    its bytes; a list is a signed 32-bit count and its items.
//  - A text field is measured within its size: a field without a terminator
//    writes its first size - 1 bytes (never splitting a double-byte
//    character), so what is written always reads back. MakeBuff hands on a
//    block only when it wrote exactly GetBuffSize() bytes.
//  - GetBuff refuses (0) a block that ends before the last field, and a text
//    whose length does not fit its field or runs past the block; the fields
//    and items read before the fault stay. Bytes after the last field are
//    ignored. A count is never used to allocate: a count of 0 or less reads
//    no item, a count larger than the block reads until the bytes run out.
//  - The version byte is kept as read, in nested records and list items too,
//    and written back as held.
//  - No exception leaves the library: when memory runs out a read returns 0,
//    MakeBuff returns 0, and a copy keeps the items copied so far.
#pragma once

#include "Halpric/dm_element_rec.h"
#include "Halpric/dm_ext.h"
#include "Halpric/dm_grid_rec.h"
#include "Halpric/dm_grup_rec.h"
#include "Halpric/dm_zukaku_rec.h"
