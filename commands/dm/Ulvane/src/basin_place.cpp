// Placing a box: the cut of what it covers and its DM elements.
#include "basin_page.h"
#include "dmcommand/dm_create.h"

int CDmBasinPage::PlaceBasin() {
  PT r;
  // Without a usable point this returns before the group run starts, so no undo block is opened.
  if (!m_part.PlacementPoint(&r)) return 0;
  return DmCreateGroup(GetCmdData(), GetDocument(), *GetCodeListFlag(),
                       [&](DmRun& run) { CreateBasinElements(*run.dm, run.toDivision, run.group, r); });
}

void CDmBasinPage::CreateBasinElements(DMDrawing& dm, const MTRX& toDivision, DELM_SUB*, const PT& r) {
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  if (drawing == nullptr) return;
  std::vector<LN> lines;
  MakeBasinLines(lines, r);
  // Fewer than four lines make no closed frame to cut along, so nothing is cut or drawn.
  if (lines.size() < 4) return;
  // The cut comes before the new lines exist, so it cannot trim the box itself.
  CutByOutline(drawing, BasinCutOutline(lines));

  // The frame lines take entry 0, the diagonals entry 1.
  CDMElementRec record;
  DmFillRecord(record, *GetCodeList(), 0, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 4) DmSetRecordEntry(record, *GetCodeList(), 1, 0);
    CreateBasinLine(dm, lines[i], record, toDivision);
  }
}

int CDmBasinPage::CutByOutline(UMBREL* drawing, const POLY& outline) {
  CKGcsr* cursor = GetGcsr();
  // With no cursor or command function the selection parameters are passed on as null.
  UMBRELSELECT_PARAM* param =
      cursor != nullptr && cursor->GetGcsrFunc() != nullptr ? cursor->GetGcsrFunc()->GetSelectParam() : nullptr;
  return BasinCutByOutline(drawing, GetDocument(), param, outline, 0);
}

void CDmBasinPage::CreateBasinLine(DMDrawing& dm, const LN& line, CDMElementRec& record, const MTRX& toDivision) {
  DmCreateLine(dm, record, line, toDivision);
}
