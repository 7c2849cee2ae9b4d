// Page handlers that both catch-basin pages run alike (controls: ids.h).
#pragma once

#include "Bormel/bormel.h"

// The type or the reference changed: every view of the document redrawn (the
// preview follows), then the placement X becomes the active control.
void BasinTypeChange(CKCadForm& page);
// A typed number is accepted only within 0.1..9999.9999 when it is a length
// (the width and height edits); 1 accepts, 0 refuses. Other changes, and the
// angle edit's numbers, are accepted.
int BasinEditChanging(const BORMEL_EDITCHANGE& record);
// Up and Down move along width → height → angle → reference → placement X
// (Up in the width and Down in placement X keep the focus) and are handled
// (1); other keys and controls go to the host form's handling.
int BasinArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record);
