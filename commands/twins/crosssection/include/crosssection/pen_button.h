// The line-type buttons of the cross-section settings dialog.
#pragma once

#include "Rastel/button.h"
#include "Umbrel/attr.h"
#include "win/types.h"

// Empties the button (ClearPenPatInfo), then offers every line type of the
// drawing's table in table order (AppendPenPatInfo with the type's number,
// its pattern byte, 0 and its name), leaving out those whose flag byte has
// bit 0x04 unless `all` is nonzero. Items are found by their data number
// (the type's number), since left-out types shift the indexes. NULL `attr`
// leaves the button empty.
void FillPenPatButton(CDAPenPatButton& button, const UmbrelAttr* attr, BOOL all);
