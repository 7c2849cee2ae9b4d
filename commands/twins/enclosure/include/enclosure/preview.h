// The patterned line's preview, shared by the wall/fence/hedge pages of the
// DM command and its general twins: a special line made in memory, drawn
// into one view while the cursor rests, never stored.
#pragma once

#include "Pendrel/cmddata.h"
#include "enclosure/engine.h"

// Draws the special line of `block` along `pagePoints` (page coordinates)
// into `view`: MakeSpecialLine on the command's drawing with the points
// taken into `division` by the inverse of its matrix (GetDivisionMtrx, not
// forced), a KCmdDraw_SingleElm(division, element, 1, 0, 1) request through
// KCmdData::DrawViewData(request, view, flag); the element is destroyed
// after. 1 when drawn; 0, nothing drawn, with fewer than two points, without
// command data, drawing or division, or when the element cannot be made.
int DrawSpecialLinePreview(KCmdData* cmd, CKDocView* view, int flag, UMBRELDIVISION* division,
                           const UMBRELSPCLN_PARAM& block, const POLY& pagePoints);
