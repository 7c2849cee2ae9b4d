/*
 * Builds a set of elements as one group in the current division, within a single undo block.
 * RunGeneratedGroup stores an empty group first, then hands the caller's build function a
 * GeneratedRun through which it adds members. AppendLine and AppendPolyline take page coordinates
 * and convert them by toDivision, while Append stores an element as it comes.
 */
#include "general/generated_group.h"

#include <memory>
#include <new>

#include "Bormel/functions.h"
#include "command/current_division.h"

ULONG GeneratedRun::Append(UMBRELELM& elm, unsigned short kind) const {
  if (group == nullptr) return UMBREL_NONE;
  // Attributes go on before the element is stored. Without a form it keeps the ones it has.
  if (form != nullptr) form->SetElmAttr(&elm, kind);
  return group->Append(&elm, -1);
}

ULONG GeneratedRun::AppendLine(const LN& pageLine, unsigned short kind) const {
  std::unique_ptr<DELM_LN> line(new (std::nothrow) DELM_LN(drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
  if (line == nullptr || line->GetStatus() != UMBRELST_OK) return UMBREL_NONE;
  LN stored = pageLine;
  stored *= toDivision;
  line->SetLn(0, stored);
  return Append(*line, kind);
}

ULONG GeneratedRun::AppendPolyline(const POLY& pagePoints, unsigned short kind) const {
  std::unique_ptr<DELM_PLN> polyline(new (std::nothrow) DELM_PLN(drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
  if (polyline == nullptr || polyline->GetStatus() != UMBRELST_OK) return UMBREL_NONE;
  POLY stored = pagePoints;
  if (stored.GetNo() > 0) stored *= toDivision;
  polyline->SetPoly(0, stored);
  return Append(*polyline, kind);
}

namespace {

// Each exit after UndoBlock(0) has to pass through here, or the document is left with an open
// block.
void CloseBlock(CKDocument* document) {
  document->UndoBlock(1);
  document->AfterUndoBlock();
}

}  // namespace

int RunGeneratedGroup(KCmdData* cmd, CKDocument* document, Zentrel* form, const GeneratedBuild& build) {
  UMBREL* drawing = cmd != nullptr && document != nullptr ? cmd->GetUMBREL() : nullptr;
  if (drawing == nullptr) return 0;
  std::unique_ptr<CurrentDivision> current(new (std::nothrow) CurrentDivision(drawing));
  if (current == nullptr || !current->IsOpen()) return 0;
  unsigned short page = Bormel_GetNowPageNo();

  document->UndoBlock(0);
  std::unique_ptr<DELM_SUB> group(new (std::nothrow) DELM_SUB(drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
  if (group == nullptr || group->GetStatus() != UMBRELST_OK || group->GetRec() == nullptr) {
    CloseBlock(document);
    return 0;
  }
  group->GetRec()->flags |= UMBRELELM_GENGRP;
  if (current->Division()->Append(group.get(), -1) == UMBREL_NONE) {
    group.reset();
    CloseBlock(document);
    return 0;
  }

  GeneratedRun run;
  run.cmd = cmd;
  run.document = document;
  run.drawing = drawing;
  run.division = current->Division();
  run.group = group.get();
  run.page = page;
  run.toDivision = current->ToDivision();
  run.form = form;
  if (build) {
    // An exception that got past this point would skip CloseBlock and leave the undo block open.
    try {
      build(run);
    } catch (...) {
      // What the build made stays; the run ends as usual.
    }
  }

  KCmdDraw_SingleElm request(current->Division(), group.get(), 0, 0, 0);
  cmd->DrawData(request, page, 0x100, 1, 1);
  document->SetUndoTitle(cmd->GetProName());
  cmd->DocUpdate();
  CloseBlock(document);
  // The result says that the group was stored, not that it has members: an empty build, or one
  // that threw, also returns 1.
  return 1;
}
