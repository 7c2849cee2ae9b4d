// Page handlers that the wall/fence/hedge page of the DM command and the
// pages of its general twins run alike (controls: ids.h).
#pragma once

#include "Bormel/bormel.h"

// The pick filter: while the base-line field is the active control, only
// elements of kind 2, 4, 12 and 13 (sub-block, special line, line,
// polyline) are picked (1), any other 0; with another control active, and
// for objects that are not elements, 1.
int EnclosureIsSelectable(const CKCadForm& page, UMBRELOBJ* obj);
// The side changed: every view of the document redrawn (the preview
// follows), then the base-line field made active; SetActiveCtrl's result.
int EnclosureDirectionChange(CKCadForm& page);
// A control becomes active: every view redrawn, then the host form's
// handling.
void EnclosureCtrlSetActive(CKCadForm& page, BORMEL_CTRLACTIVE& record);
// A typed number (a change of kind 5) is refused (0) for the width or the
// pitch outside 0.1..9999.9999 and for the offset outside
// -9999.9999..9999.9999; anything else is accepted (1).
int EnclosureEditChanging(const BORMEL_EDITCHANGE& record);
// Down moves offset → width → pitch → side → base line, Up back (1); Up in
// the offset, Down in the base line, other keys and controls go to the host
// form's handling.
int EnclosureArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record);
