// The table-attribute dialog: the layer, colour, pen width and
// classification code of the four element groups of a drawn table (表作図).
#pragma once

#include <cstddef>

#include "Umbrel/object.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// The caller's attribute record; index 0 the ruled lines (罫線), 1 the outer
// frame (外枠), 2 the title text (タイトル文字), 3 the item text (項目文字).
// Colour and pen-width numbers are data numbers of the drawing's colour and
// pen-width lists (their indexes).
#pragma pack(push, 1)
struct HyoAtrDat {
  BYTE layer[4];
  BYTE color[4];
  BYTE penWidth[4];
  DWORD code[4];
};
#pragma pack(pop)
static_assert(sizeof(HyoAtrDat) == 28, "the attribute record is 28 bytes");
static_assert(offsetof(HyoAtrDat, color) == 4 && offsetof(HyoAtrDat, penWidth) == 8 &&
                  offsetof(HyoAtrDat, code) == 12,
              "attribute record layout");

// Shows the dialog modal over `parent`, filled from the drawing's lists and
// `record`. With `listFlag` 0 the colours and pen widths the drawing marks
// hidden (flag bit 0x08) are left out; the flag is handed to the layer lists
// too. A number the lists do not hold opens on the list's first entry.
// Returns 1 when the user confirmed: `record` then holds the new values (a
// list without a selection writes 255). 0 otherwise, `record` untouched;
// also for a NULL drawing or record, without a dialog.
SUITE_EXPORT int HyoAtrSetDlg(UMBREL* drawing, HyoAtrDat* record, int listFlag, CWnd* parent);
