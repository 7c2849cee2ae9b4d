// Page handlers that both cross-section pages run alike (controls: ids.h).
#pragma once

#include <functional>

#include "Bormel/bormel.h"
#include "Pendrel/cmddata.h"

// A typed length (a change of kind 5) is accepted (1) only when, converted
// into the current division (MTRX::D of the inverse of the matrix its record
// stores, in force or not), it lies within ±9999.999; with no drawing every
// length is refused (0). Other changes are accepted.
int CrossSectionEditChanging(KCmdData* cmd, const BORMEL_EDITCHANGE& record);

// Up and Down move along section name → ground height → DL → placement X
// (Up in the name and Down in placement X keep the focus) and are handled
// (1); other keys and controls go to the host form's handling.
int CrossSectionArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record);

// The frame's Enter in the view (KMSG_VIEWRETURNKEY): an Enter key (lParam
// 0) is posted to the grid control of the first child of the page, in
// window order, that is a sheet control whose grid has the focus, or to the
// page itself when none has. 0.
LRESULT CrossSectionGridEnterKey(CWnd& page);

// A grid took the focus (kGridFocusMessage): the page's cursor goes back to
// its idle mode (SetMode(0, 1000)). 0.
LRESULT CrossSectionGridFocus(CKCadPage& page);

// A value taken (OnBormel_EditChanged): the name goes on to the ground height
// (back: stays), the ground height to the left grid (back: the name), the
// DL to placement X (back: the right grid), when the change says to go on or
// back. In the placement pair: an empty text confirmed ends the command
// (DoExit); X given moves to Y unless it says to stay; Y given (unless it
// says to stay) or a whole point: `create` when it says to fix the data,
// then in either case the placement is reset (ResetCrossSectionPlacement).
// Other changes do nothing.
void CrossSectionEditChanged(CKCadPage& page, CKCadXYSuite* placement, const BORMEL_EDITCHANGE& record,
                             const std::function<void()>& create);

// Ready for the next placement: the cursor's monitoring off, every view of
// the document redrawn (the preview goes), the placement pair cleared and
// the section name made active. The other values stay.
void ResetCrossSectionPlacement(CKCadPage& page, CKCadXYSuite* placement);
