// The wall/fence/hedge page's pattern button: the code-list entries offered
// as pictures (CDADmCodeButton), a user's pick selecting the entry.
#pragma once

#include "Ivrel/dmgcmd.h"

class CDmPatternCodeButton : public CDADmCodeButton {
  DECLARE_DYNAMIC(CDmPatternCodeButton)
 public:
  CDmPatternCodeButton();
  ~CDmPatternCodeButton() override;
  // The user's pick selects the entry; a change notifies the page with code
  // 100 (DABN_SELCHANGE).
  int SelectIndex(int index) override;
};

// The number of entries the button offers for the sheet's type number:
// 0 → 3, 1 → 6, 2 → 9, 3 → 12, 4 → 15, any other value → 0.
int PatternButtonCount(unsigned short typeNum);
