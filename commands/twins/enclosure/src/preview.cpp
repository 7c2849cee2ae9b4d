/*
 * Draws a temporary special line into one view and discards it.
 */
#include "enclosure/preview.h"

#include "command/shared_geometry.h"

int DrawSpecialLinePreview(KCmdData* cmd, CKDocView* view, int flag, UMBRELDIVISION* division,
                           const UMBRELSPCLN_PARAM& block, const POLY& pagePoints) {
  if (cmd == nullptr || division == nullptr || pagePoints.GetNo() < 2) return 0;
  MTRX toDivision = ~GetDivisionMtrx(division->GetRec(), 0);
  std::unique_ptr<DELM_SPCLN> line = MakeSpecialLine(cmd->GetUMBREL(), block, pagePoints, toDivision);
  if (line == nullptr) return 0;
  // The request gets a bare pointer; line is declared earlier and so outlives it.
  KCmdDraw_SingleElm request(division, line.get(), 1, 0, 1);
  return cmd->DrawViewData(request, view, flag);
}
