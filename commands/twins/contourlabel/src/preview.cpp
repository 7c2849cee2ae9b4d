/*
 * Lays the label out in the caller's reusable preview element and has the command data draw it,
 * stopping before the draw when the layout fails.
 */
#include "contourlabel/preview.h"

int DrawLabelPreview(KCmdData* cmd, CKDocView* view, int flag, UMBRELDIVISION* division, DELM_STR* preview,
                     UMBRELELM* contour, const ContourLabelInput& in, const PT& cursor) {
  if (cmd == nullptr || division == nullptr || preview == nullptr) return 0;
  if (LayOutLabel(*preview, contour, in, cursor, ~division->GetMtrx()) == 0) return 0;
  KCmdDraw_SingleElm request(division, preview, 1, 1, 1);
  return cmd->DrawViewData(request, view, flag);
}
