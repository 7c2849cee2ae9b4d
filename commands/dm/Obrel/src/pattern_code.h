// The pattern of a DM code-list entry: its record in the host's DM code
// database (Farnel), the parts file the record names, and that file's
// pattern extent.
#pragma once

#include <memory>

#include "Farnel/dmcoderec.h"
#include "Umbrel/object.h"
#include "mfc/string.h"

// The host's DM code database (GetDMCodeRecFileName, CDMCodeRec::ReadFile;
// a database that cannot be read is an empty list); NULL when the list
// cannot be allocated.
std::unique_ptr<CDMCodeRec> ReadDmCodeDatabase();

// Splits a record's file name "folder\file" at its first "\" (a character,
// never the trail byte of a double-byte one): 1 with the text before it in
// *folder and the text after it in *name. 0, nothing written, for a text of
// 2 bytes or less, one without "\", or NULL outputs.
int SplitPartsPath(CString text, CString* folder, CString* name);

// The parts file of the record's pattern: the record's file name split
// (SplitPartsPath) and joined to the parts root (MakePartsFilePath with the
// folder of KORVAPATH_PARTSROOT): 1 with *out. 0 when either fails.
int MakeRecordPatternPath(const CDMCodeRec& record, CString& out);

// The pattern file of an entry without a record: "GEN_DMUNDEF.spl" in the
// "SpecLn" folder of the host's system folder (KORVAPATH_SYSTEM).
CString UndefinedPatternPath();

// The image extent (width W, height H) of the record's pattern as the
// drawing has it registered: *W and *H are 1.0 first and keep it on every
// failure; `path` receives the pattern's file (MakeRecordPatternPath). 1
// with the extent; 0 when the path cannot be made or the pattern or its
// extent cannot be had (enclosure/pattern.h).
int GetPatternImageSize(UMBREL* drawing, const CDMCodeRec& record, CString& path, double* W, double* H);
