// The cross-section's texts, shared by both cross-section commands: a text
// element laid out for the section name or a DL value.
#pragma once

#include <memory>

#include "Umbrel/object.h"
#include "win/types.h"

namespace crosssection {
// Reference codes of the texts: the middle, the right end and the left end
// of the base line at the origin.
inline constexpr BYTE kNameReference = 1;
inline constexpr BYTE kRightDlReference = 2;
inline constexpr BYTE kLeftDlReference = 0;
}  // namespace crosssection

// A new text element of `drawing`, not stored, the caller's: the layout
// GENESTR::_PutStr(origin, text, height, 0.0, 1.0, 0.0), the low six bits of
// its flag byte set to `reference` (the top two kept), its font `font`.
// Coordinates as given (the caller maps them into the division). NULL when
// the element cannot be made.
std::unique_ptr<DELM_STR> NewCrossSectionText(UMBREL* drawing, const PT& origin, const char* text, double height,
                                              WORD font, BYTE reference);
