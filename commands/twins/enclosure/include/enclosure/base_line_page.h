// The page side of the base line, shared by the wall/fence/hedge page of
// the DM command and the pages of its general twins: the element pick, the
// point taken back, the line emptied and the menu states (controls and
// items: ids.h).
#pragma once

#include "Bormel/bormel.h"
#include "enclosure/engine.h"

// The picked element (Bormel_CreateElm with the matrix of its division)
// taken into the base line (EnclosureBaseLine::TakeElement) and deleted;
// then the drawing button enabled when the line holds more than one point,
// else disabled. Ignored when the element cannot be opened. The page
// redraws its views as its command does.
EnclosurePick EnclosureTakePick(CKCadForm& page, EnclosureBaseLine& line, const BORMEL_ELMPICK& record);
// "戻る": nothing for an empty line; otherwise the cursor's monitoring off,
// the last point taken back (EnclosureBaseLine::UndoPoint), every view
// redrawn and the monitoring on again.
void EnclosureUndoPoint(CKCadForm& page, EnclosureBaseLine& line);
// After a drawing: the drawing button disabled, the line emptied, every
// view redrawn.
void EnclosureResetBaseLine(CKCadForm& page, EnclosureBaseLine& line);
// The drawing button enabled exactly when the line holds more than one
// point.
void EnclosureEnableDraw(CKCadForm& page, const EnclosureBaseLine& line);
// The menu states: "戻る" enabled with at least one point, "確定" with at
// least two; 1 for these two items, 0 (not handled) for any other.
int EnclosureUpdateUI(const EnclosureBaseLine& line, CCmdUI* ui);
