/*
 * Hands picks to the base button and works out how many entries are offered.
 */
#include "pattern_button.h"

IMPLEMENT_DYNAMIC(CDmPatternCodeButton, CDADmCodeButton)

CDmPatternCodeButton::CDmPatternCodeButton() = default;
CDmPatternCodeButton::~CDmPatternCodeButton() = default;

int CDmPatternCodeButton::SelectIndex(int index) { return _SetSelIndex(index); }

// The limit of 4 keeps the count within the sheet's fifteen entries.
int PatternButtonCount(unsigned short typeNum) { return typeNum <= 4 ? (typeNum + 1) * 3 : 0; }
