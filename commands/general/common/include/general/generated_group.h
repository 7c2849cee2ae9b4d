// One creating run of a general command that makes a generated group: every
// element the run makes goes into one new sub-block at the end of the
// drawing's current division.
//
// The run, in order: the command's drawing model and current division (and
// the page the active view shows); the undo block opened; a new group marked
// generated (UMBRELELM_GENGRP, 0x1000) appended to the division; the build,
// which makes the elements; the group drawn (KCmdDraw_SingleElm(division,
// group, 0, 0, 0), DrawData(page, 0x100, 1, 1)); the step titled with the
// command's profile name, DocUpdate, the block closed, AfterUndoBlock.
//
// When the division refuses the group (or it cannot be made) the group is
// deleted, the build is not called (so nothing is cut either), the block is
// closed with nothing in it and the run gives 0. An element the group
// refuses is only left out.
//
// Coordinates: builds compute in page coordinates; GeneratedRun::toDivision
// (the inverse of the division's matrix as GetDivisionMtrx gives it
// unforced) takes geometry into the division, where elements are stored.
#pragma once

#include <functional>

#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "Umbrel/umbrel.h"
#include "Wendor/poly.h"
#include "Zentrel/zentrel.h"

// What the build works with; valid during the build.
struct GeneratedRun {
  KCmdData* cmd = nullptr;
  CKDocument* document = nullptr;
  UMBREL* drawing = nullptr;
  UMBRELDIVISION* division = nullptr;
  DELM_SUB* group = nullptr;  // stored
  unsigned short page = 0;    // Bormel_GetNowPageNo
  MTRX toDivision;            // page to division coordinates
  Zentrel* form = nullptr;    // may be NULL: no attributes are given

  // Gives the new element the attributes of generation kind `kind` and
  // appends it to the group: its number, or -1 when the group refused it.
  ULONG Append(UMBRELELM& elm, unsigned short kind) const;
  // A line given in page coordinates, stored as a new DELM_LN of the group
  // (both ends through toDivision) with the attributes of `kind`.
  ULONG AppendLine(const LN& pageLine, unsigned short kind) const;
  // The same for an open polyline (element mode 0) of the given points.
  ULONG AppendPolyline(const POLY& pagePoints, unsigned short kind) const;
};
using GeneratedBuild = std::function<void(GeneratedRun& run)>;

// The run (see the top of this file): 1 when the group was made and drawn
// (also when the build made nothing in it); 0, with nothing changed, when
// `cmd` or `document` is NULL, there is no drawing model or its current
// division does not open (no undo block is opened), or the group was not
// stored (the block is closed untitled).
int RunGeneratedGroup(KCmdData* cmd, CKDocument* document, Zentrel* form, const GeneratedBuild& build);
