// What the page base of both contour label pages does with its elevation
// edit (27006), with or without a code list: its set-up, and the pick it
// takes from the document board.
#pragma once

#include "Bormel/bormel.h"

// The page's elevation edit made (CKCadForm::AddKCadEdit, the form owns it)
// and set up as the page base leaves it once initialised: flags 260, 4
// decimals. Call after the host form's OnInitDialog; NULL when the page has
// no such control.
CKCadEdit* SetUpElevationEdit(CKCadForm& page);

// The page's handler of the host's board message (KMSG_DOCBOARDUPDATE): the
// host form's handling runs (with the elevation edit at flags 64, back to 260
// after, while it is the active control); then, unless the active control is
// the contour or position field (27011, 27012), the first picked element on
// the board (kind 80) comes to the page as OnBormel_ElmPicked from the page's
// own control id, as if picked in the page. The result is the host handler's;
// 0 without a document. `elevation` may be NULL (no edit: no switching).
LRESULT ElevationBoardUpdate(CKCadForm& page, CKCadEdit* elevation, WPARAM document, LPARAM value);
