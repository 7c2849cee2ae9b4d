// Drawing the enclosure: the offset line as one DM element, made by the
// host's DM drawing class after a local change that carries side, pitch and
// width.
#include "dmcommand/dm_create.h"
#include "enclosure_page.h"

int CDmEnclosurePage::DrawEnclosure() {
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  if (drawing == nullptr || !DmCurrentDivision(drawing).IsOpen()) return 0;
  if (m_baseLine.GetCount() < 2) return 0;
  int entry = GetSelectedEntry();
  if (entry < 0) return 0;
  EnclosureLineValues values = GetLineValues();
  double offset = values.side == enclosure::kSideCentre ? 0.0 : values.offset;
  POLY line;
  if (MakeOffsetPolyline(m_baseLine.ToPoly(), &line, offset, values.side == enclosure::kSideRight) == 0) return 0;

  bool ran = false;
  int result = DmCreateSingle(cmd, GetDocument(), GetCodeListFlag(), [&](DmRun& run) {
    ran = true;
    // The geometry is offset already: the change carries no offset.
    localchange change;
    change.on = 1;
    change.mask = 15;
    change.side = static_cast<WORD>(values.side);
    change.offset = 0.0;
    change.pitch = values.pitch;
    change.width = values.width;
    run.dm->SetSpotChange(&change);
    CDMElementRec record;
    DmFillRecord(record, *GetCodeList(), entry, 0);
    run.DrawCreated(DmCreatePolyline(*run.dm, record, line, run.toDivision));
  });
  if (ran) MarkUndoStep(cmd->GetProName());
  return result;
}
