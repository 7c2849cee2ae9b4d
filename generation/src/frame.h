// The run frame that every generator of the library shares: how a run binds
// to the drawing, stores its group and adds, draws and hands over one
// generated element.
//
// A run writes into the drawing's current division: one new DELM_SUB group
// (flag 0x1000 in its record) holds the run's elements; the group is stored
// just before the first element goes into it, so a run that generates
// nothing leaves no group. Elements are built in page coordinates by the
// generator and stored in division coordinates (the inverse of the
// division's matrix). A refused group makes the run's result 0, and the next
// element tries to store it again; an element the group refuses makes the
// result 0 as well. Undo blocks, titles and the document update are the
// caller's.
#pragma once

#include <memory>

#include "Pendrel/pendrel.h"
#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"

namespace gorvane {

// Replaces every point's x and y in place by the matrix (z kept). A count of
// 0 or less, or NULL points, does nothing.
void TransformPoints(PT* points, int count, const MTRX& m);

// 1 when the circle's radius is at most 10,000, else 0.
int IsArcRadiusAllowed(const CRCL& circle);

// Binds to the drawing of the cursor's command: *cmd and *drawing get the
// cursor's command data and its drawing model (NULL when missing), and the
// result is a new division object opened on the drawing's current division,
// the caller's; NULL when there is no cursor, no drawing, or the division
// does not open.
UMBRELDIVISION* BindRun(CKGcsr* cursor, KCmdData** cmd, UMBREL** drawing);

// The run's new group, flag 0x1000 set, the caller's; NULL when it cannot be
// made.
DELM_SUB* NewRunGroup(UMBREL* drawing);

// Stores the group in the division when it is not stored yet (*stored
// tells): 1 when it is stored; 0 when the drawing refused it, *result then
// becomes 0.
int StoreRunGroup(UMBRELDIVISION* division, DELM_SUB* group, int* stored, int* result);

// A stored group that holds no element is taken out of the drawing again (a
// run whose only elements were refused); 1 when it was removed.
int DropEmptyGroup(DELM_SUB* group, int stored);

// Page to division coordinates for the division (the inverse of its matrix;
// the identity for a division without one).
MTRX PageToDivision(UMBRELDIVISION* division);

// A new element of class Elm for the drawing, with bits 21 to 25 of the word
// at byte 12 of its record cleared; NULL when it cannot be made.
template <class Elm>
std::unique_ptr<Elm> NewRunElement(UMBREL* drawing) {
  std::unique_ptr<Elm> elm;
  try {
    elm = std::make_unique<Elm>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  } catch (...) {
    return nullptr;
  }
  if (elm->GetStatus() != UMBRELST_OK || elm->GetRec() == nullptr) return nullptr;
  elm->GetRec()->info &= 0xFC1FFFFFu;
  return elm;
}

// Appends the element to the stored group: 1, or 0 when refused (*result
// then becomes 0).
int AppendToGroup(DELM_SUB* group, UMBRELELM* elm, int* result);

// The draw request of one element on the page of the active view:
// KCmdDraw_SingleElm(division, elm, flag, 0, 0) and DrawData with `mode`.
// flag 0 draws a stored element, 1 a temporary one.
void DrawRunElement(KCmdData* cmd, UMBRELDIVISION* division, UMBRELELM* elm, int flag, int mode);

}  // namespace gorvane
