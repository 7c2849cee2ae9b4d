/*
 * Lays a string out as a GENESTR and writes it into a new text element held only in memory; a
 * failed element, layout or allocation gives null.
 */
#include "crosssection/texts.h"

#include <new>

#include "Sulvar/genestr.h"

std::unique_ptr<DELM_STR> NewCrossSectionText(UMBREL* drawing, const PT& origin, const char* text, double height,
                                              WORD font, BYTE reference) {
  std::unique_ptr<DELM_STR> element(new (std::nothrow) DELM_STR(drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
  if (element == nullptr || element->GetStatus() != UMBRELST_OK) return nullptr;
  try {
    GENESTR layout;
    layout._PutStr(origin, text, height, 0.0, 1.0, 0.0);
    // Keeps the top two flag bits and takes the low six from reference, so a reference of 0x45 is
    // stored as 0x05.
    layout.flags = static_cast<BYTE>((layout.flags & 0xC0) | (reference & 0x3F));
    layout.font = font;
    if (layout.PutTo(*element) == 0) return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return element;
}
