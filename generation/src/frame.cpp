/*
 * Carries a generator's run from binding to the drawing, through storing its group and elements,
 * to drawing them. BindRun comes first and its division goes to StoreRunGroup, which must succeed
 * before AppendToGroup is used; DropEmptyGroup then clears away a group left without elements. The
 * stored and result flags belong to the caller, and a failure only ever sets result to 0.
 */
#include "frame.h"

#include "Bormel/functions.h"
#include "command/shared_geometry.h"

namespace gorvane {

void TransformPoints(PT* points, int count, const MTRX& m) {
  if (points == nullptr) return;
  for (int i = 0; i < count; ++i) m.XY(&points[i].x, &points[i].y);
}

// A NaN radius fails the comparison and gives 0.
int IsArcRadiusAllowed(const CRCL& circle) { return circle.r <= 1e4 ? 1 : 0; }

UMBRELDIVISION* BindRun(CKGcsr* cursor, KCmdData** cmd, UMBREL** drawing) {
  *cmd = cursor != nullptr ? cursor->GetCmdData() : nullptr;
  *drawing = *cmd != nullptr ? (*cmd)->GetUMBREL() : nullptr;
  // Both outputs are already set here, so they hold even when the result is NULL.
  if (*drawing == nullptr) return nullptr;
  try {
    UMBRELROOT root(*drawing);
    if (root.GetStatus() != UMBRELST_OK) return nullptr;
    auto division = std::make_unique<UMBRELDIVISION>(*drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    if (division->GetStatus() != UMBRELST_OK) return nullptr;
    return division.release();
  } catch (...) {
    return nullptr;
  }
}

DELM_SUB* NewRunGroup(UMBREL* drawing) {
  std::unique_ptr<DELM_SUB> group = NewRunElement<DELM_SUB>(drawing);
  if (group == nullptr) return nullptr;
  group->GetRec()->flags |= UMBRELELM_GENGRP;
  return group.release();
}

int StoreRunGroup(UMBRELDIVISION* division, DELM_SUB* group, int* stored, int* result) {
  // Later elements pass straight through once the group is stored; a refusal leaves *stored at 0,
  // which permits the retry.
  if (*stored != 0) return 1;
  if (division != nullptr && group != nullptr && division->Append(group, -1) != UMBREL_NONE &&
      group->GetNo() != UMBREL_NONE) {
    *stored = 1;
    return 1;
  }
  *result = 0;
  return 0;
}

int DropEmptyGroup(DELM_SUB* group, int stored) {
  if (group == nullptr || stored == 0) return 0;
  // The child walk is rewound before and after the look at the first child.
  group->ResetChild();
  std::unique_ptr<UMBRELOBJ> child(group->GetNextChild());
  group->ResetChild();
  return child == nullptr ? group->Remove() : 0;
}

MTRX PageToDivision(UMBRELDIVISION* division) {
  return ~GetDivisionMtrx(division != nullptr ? division->GetRec() : nullptr, 0);
}

int AppendToGroup(DELM_SUB* group, UMBRELELM* elm, int* result) {
  if (group != nullptr && group->Append(elm, -1) != UMBREL_NONE) return 1;
  *result = 0;
  return 0;
}

void DrawRunElement(KCmdData* cmd, UMBRELDIVISION* division, UMBRELELM* elm, int flag, int mode) {
  if (cmd == nullptr || elm == nullptr) return;
  KCmdDraw_SingleElm request(division, elm, flag, 0, 0);
  cmd->DrawData(request, Bormel_GetNowPageNo(), mode, 1, 1);
}

}  // namespace gorvane
