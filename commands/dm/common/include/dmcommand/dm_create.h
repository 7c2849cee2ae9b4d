// DM element creation. A DM command never appends its new elements itself:
// it fills one CDMElementRec per run from its code list and the host's class
// values and hands it, with each element's geometry in division coordinates,
// to the host's DM drawing class (DMDrawing, Harmel/dmdrawing.h). A run has
// one of two forms:
//  - group form (DmCreateGroup): one new generated group at the end of the
//    drawing's current division holds every element of the run; the group is
//    drawn once, after the last element;
//  - single-element form (DmCreateSingle): every element goes to the current
//    division by itself and is drawn as soon as it was made.
// Either way the run is one undo block of the command's document.
//
// Coordinates: the command computes in page coordinates; DmRun::toDivision
// (the inverse of the current division's matrix as GetDivisionMtrx gives it
// unforced: the division record's when its flag has bit 0x20, else the
// identity) takes geometry into the division.
//
// Ownership: the run owns the drawing object and its division objects; the
// group belongs to the drawing model once appended (its object to the
// drawing object, which deletes it). Element objects that DrawCreated
// returns are the caller's.
#pragma once

#include <functional>
#include <memory>

#include "Halpric/dm_element_rec.h"
#include "Harmel/dmdrawing.h"
#include "Ivrel/dmgcmd.h"
#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "Umbrel/umbrel.h"
#include "command/current_division.h"

// Writes the DM attributes of code-list entry `entry` into the record: type
// (0 lines and curves, 3 texts), classCode and figureDiv. An index outside
// the list reads an entry of zeros (the collection's rule).
void DmSetRecordEntry(CDMElementRec& record, const DmCodeList& list, int entry, WORD type);
// The record of a run's first element: DmSetRecordEntry, then the accuracy,
// area and information classes from GetDMKubunData. The classes are read
// once per run: later entries of the run change only type, code and figure
// division. Every other field keeps what the record held (its defaults).
void DmFillRecord(CDMElementRec& record, const DmCodeList& list, int entry, WORD type);

// A straight line (page coordinates) as a polyline element of two points:
// both ends mapped by toDivision, then
// CreatePoly(record, points, 0, -99999.9, -99999.9, -99999.9, -99999.9).
// The new element's number; -1 when the drawing class made none.
ULONG DmCreateLine(DMDrawing& drawing, CDMElementRec& record, const LN& line, const MTRX& toDivision);
// The same for a polyline of any points.
ULONG DmCreatePolyline(DMDrawing& drawing, CDMElementRec& record, const POLY& points, const MTRX& toDivision);

// The drawing's current division (command/current_division.h).
using DmCurrentDivision = CurrentDivision;

// What the creating step of a run works with; valid during the step.
struct DmRun {
  KCmdData* cmd = nullptr;
  UMBREL* drawing = nullptr;
  UMBRELDIVISION* division = nullptr;
  unsigned short page = 0;    // the page drawn on (Bormel_GetNowPageNo)
  MTRX toDivision;            // page to division coordinates
  DMDrawing* dm = nullptr;    // the drawing object
  DELM_SUB* group = nullptr;  // the run's group (group form), NULL otherwise

  // The element that a creation gave, opened (Bormel_CreateElm) and drawn
  // (KCmdDraw_SingleElm(division, element, 0, 0, 0) through
  // KCmdData::DrawData with the page, mode 0x100, 1, 1): the element object,
  // the caller's, for further work. NULL, nothing drawn, for -1 or an element
  // that cannot be opened.
  std::unique_ptr<UMBRELELM> DrawCreated(ULONG number) const;
};
using DmBuild = std::function<void(DmRun& run)>;

// Group form: drawing model, current division and page; a new drawing
// object; the undo block opened; a new group marked generated
// (UMBRELELM_GENGRP) appended at the end of the division and handed to the
// drawing object (SetParentSub) with codeListFlag; `build` creates the
// elements (a failed creation is simply missing); the group drawn
// (KCmdDraw_SingleElm(division, group, 0, 0, 0), DrawData(page, 0x100, 1,
// 1)); EndGroup and the drawing object deleted; the step titled with the
// command's profile name, DocUpdate, the block closed, AfterUndoBlock.
// Returns 1 when the run was carried out, also when every creation failed
// (the empty group stays, the step is titled). Returns 0, with the drawing
// as it was, when `cmd`, `document` or the drawing model is missing or the
// division cannot be opened, or the drawing object cannot be allocated (no
// undo block opened, `build` not called), or the group cannot be made or
// appended (the group deleted, the block closed untitled, `build` not called).
int DmCreateGroup(KCmdData* cmd, CKDocument* document, int codeListFlag, const DmBuild& build);

// Single-element form: drawing model, current division and page; a new
// drawing object; the undo block opened; codeListFlag set (NULL leaves the
// drawing object's own); `build` creates each element and works on it
// (DmRun::DrawCreated); the drawing object deleted; the block closed and
// AfterUndoBlock. The caller titles the step afterwards (SetUndoTitle with
// no block open names the step just closed, MarkUndoStep). Returns 0 when
// `cmd`, `document` or the drawing model is missing or the division cannot
// be opened (nothing changed, no undo block), else 1, also when the drawing
// object cannot be allocated (nothing changed, no undo block, `build` not
// called).
int DmCreateSingle(KCmdData* cmd, CKDocument* document, const int* codeListFlag, const DmBuild& build);
