/*
 * Creates DM elements in the current division of a command's drawing inside one undo block. Both
 * forms open the target, make a drawing object, hand a DmRun to the caller's build function and
 * close the block afterwards. DmCreateGroup collects the elements in a generated group, draws it
 * as a whole and titles the step, while DmCreateSingle leaves drawing and title to the caller.
 * Build functions fill a record from the code list and pass it to DmCreateLine or
 * DmCreatePolyline, which convert the points to division coordinates.
 */
#include "dmcommand/dm_create.h"

#include <new>

#include "Bormel/functions.h"
#include "Gelvar/kubun.h"
#include "command/shared_geometry.h"

namespace {

constexpr double kNoValue = -99999.9;

ULONG CreatePoly(DMDrawing& drawing, CDMElementRec& record, POLY& points) {
  return drawing.CreatePoly(&record, points, 0, kNoValue, kNoValue, kNoValue, kNoValue);
}

void CloseBlock(CKDocument* document) {
  document->UndoBlock(1);
  document->AfterUndoBlock();
}

// What a run of either form begins with: the command's drawing model and its
// current division, opened; NULL when there is neither.
std::unique_ptr<DmCurrentDivision> OpenTarget(KCmdData* cmd, CKDocument* document) {
  UMBREL* umbrel = cmd != nullptr && document != nullptr ? cmd->GetUMBREL() : nullptr;
  if (umbrel == nullptr) return nullptr;
  std::unique_ptr<DmCurrentDivision> current(new (std::nothrow) DmCurrentDivision(umbrel));
  if (current == nullptr || !current->IsOpen()) return nullptr;
  return current;
}

// The run only borrows its pointers, so a build function must not keep it after returning. The
// group is not set here; DmCreateGroup adds it.
DmRun MakeRun(KCmdData* cmd, const DmCurrentDivision& current, unsigned short page, DMDrawing* drawing) {
  DmRun run;
  run.cmd = cmd;
  run.drawing = drawing->GetUmbrel();
  run.division = current.Division();
  run.page = page;
  run.toDivision = current.ToDivision();
  run.dm = drawing;
  return run;
}

}  // namespace

// Changes only the type, code and figure division. The accuracy and class fields stay, so one
// filled record can be switched to another entry in the middle of a run.
void DmSetRecordEntry(CDMElementRec& record, const DmCodeList& list, int entry, WORD type) {
  DMGCMD_DEFCODE code = list.GetAt(entry);
  record.type = type;
  record.classCode = code.classCode;
  record.figureDiv = code.figureDiv;
}

// The class values are fetched at each call, so a change made in the class dialog takes effect
// with the next record filled.
void DmFillRecord(CDMElementRec& record, const DmCodeList& list, int entry, WORD type) {
  DmSetRecordEntry(record, list, entry, type);
  GetDMKubunData(&record.accuracy, &record.areaClass, &record.infoClass);
}

ULONG DmCreateLine(DMDrawing& drawing, CDMElementRec& record, const LN& line, const MTRX& toDivision) {
  POLY points(3);
  points.Add(line.sp);
  points.Add(line.ep);
  points *= toDivision;
  return CreatePoly(drawing, record, points);
}

// The conversion works on a copy; the caller's points stay in drawing coordinates and can be used
// again.
ULONG DmCreatePolyline(DMDrawing& drawing, CDMElementRec& record, const POLY& points, const MTRX& toDivision) {
  POLY copy(points);
  copy *= toDivision;
  return CreatePoly(drawing, record, copy);
}


// Takes the result of a create call directly: UMBREL_NONE gives NULL and draws nothing. The caller
// owns the returned element.
std::unique_ptr<UMBRELELM> DmRun::DrawCreated(ULONG number) const {
  if (number == UMBREL_NONE || cmd == nullptr) return nullptr;
  MTRX matrix;
  std::unique_ptr<UMBRELELM> element(Bormel_CreateElm(drawing, number, &matrix));
  if (element == nullptr) return nullptr;
  KCmdDraw_SingleElm request(division, element.get(), 0, 0, 0);
  cmd->DrawData(request, page, 0x100, 1, 1);
  return element;
}

int DmCreateGroup(KCmdData* cmd, CKDocument* document, int codeListFlag, const DmBuild& build) {
  std::unique_ptr<DmCurrentDivision> current = OpenTarget(cmd, document);
  if (current == nullptr) return 0;
  UMBREL* umbrel = cmd->GetUMBREL();
  unsigned short page = Bormel_GetNowPageNo();
  std::unique_ptr<DMDrawing> drawing(new (std::nothrow) DMDrawing(umbrel));
  if (drawing == nullptr) return 0;

  // The block is opened only after the target and the drawing object exist, so the earlier returns
  // have nothing to close. From here on each way out must go through CloseBlock.
  document->UndoBlock(0);
  std::unique_ptr<DELM_SUB> group(new (std::nothrow) DELM_SUB(umbrel, UMBREL_NONE, UMBREL_NONE, nullptr));
  if (group != nullptr && group->GetStatus() == UMBRELST_OK && group->GetRec() != nullptr) {
    // The flag is set before Append so that the group enters the division already marked as
    // generated.
    group->GetRec()->flags |= UMBRELELM_GENGRP;
    if (current->Division()->Append(group.get(), -1) == UMBREL_NONE) group.reset();
  } else {
    group.reset();
  }
  if (group == nullptr) {
    drawing.reset();
    CloseBlock(document);
    return 0;
  }
  // The unique_ptr gives up the group here, and the drawing object takes it as the parent of what
  // the build function creates. The pointer is used once more for drawing, before EndGroup.
  DELM_SUB* stored = group.release();
  drawing->SetParentSub(stored);
  drawing->codeListFlag = codeListFlag;

  DmRun run = MakeRun(cmd, *current, page, drawing.get());
  run.group = stored;
  if (build) build(run);

  KCmdDraw_SingleElm request(current->Division(), stored, 0, 0, 0);
  cmd->DrawData(request, page, 0x100, 1, 1);
  drawing->EndGroup();
  // The drawing object is destroyed while the undo block is still open, so anything its destructor
  // does falls within the same step.
  drawing.reset();
  document->SetUndoTitle(cmd->GetProName());
  cmd->DocUpdate();
  CloseBlock(document);
  return 1;
}

// Returns 0 only when the target cannot be opened. If the drawing object cannot be allocated the
// result is 1, with no block opened and no build call.
int DmCreateSingle(KCmdData* cmd, CKDocument* document, const int* codeListFlag, const DmBuild& build) {
  std::unique_ptr<DmCurrentDivision> current = OpenTarget(cmd, document);
  if (current == nullptr) return 0;
  unsigned short page = Bormel_GetNowPageNo();
  std::unique_ptr<DMDrawing> drawing(new (std::nothrow) DMDrawing(cmd->GetUMBREL()));
  if (drawing == nullptr) return 1;

  document->UndoBlock(0);
  if (codeListFlag != nullptr) drawing->codeListFlag = *codeListFlag;
  DmRun run = MakeRun(cmd, *current, page, drawing.get());
  if (build) build(run);
  drawing.reset();
  CloseBlock(document);
  return 1;
}
