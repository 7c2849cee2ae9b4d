// Leaving an edit of a page with Enter or Tab, as the pages with in-place
// edits handle it (the stairs, catch-basin, spot-elevation and arrow pages).
#pragma once

#include "Bormel/bormel.h"

// Enter or Tab leaving an edit with a live window: the edit's in-place entry
// is begun and, when that succeeds, fixed with the notification's key and
// flags; 1. Any other control: the host form's handling and its result.
int FixEditOnNextFocus(CKCadForm& form, BORMEL_NEXTFOCUS& record);
