// The wall/fence/hedge page: the patterned-line page
// (general/pattern_line_page.h) with the type button, whose nine types draw
// the patterns "GEN_KOUI01.spl" to "GEN_KOUI09.spl", every one at the
// entered pitch. The line has the attributes of generation kind 4. Unlike
// the covering band, "previous" in the base-line field moves nowhere.
#pragma once

#include "Rindel/toolbutton.h"
#include "general/pattern_line_page.h"

// Nine tools "タイプ1" to "タイプ9" (bitmaps 18101 to 18109, 48 × 24, 3
// columns and 2 rows); the type is the selected tool's index.
class CEnclosureTypeButton : public CDAToolButton {
 public:
  CEnclosureTypeButton();
  int SelectIndex(int index) override { return _SetSelIndex(index); }
};

class CEnclosurePage : public CPatternLinePage {
 public:
  static constexpr unsigned short kGenKind = 4;

  CEnclosurePage(CKCadSheet* sheet, Zentrel* form);
  // The selected tool's index (-1 none: no pattern); a type outside 0..8
  // selects nothing new.
  int GetKind() const override { return m_TypeButton._GetSelIndex(); }
  void SetKind(int type) override { m_TypeButton._SetSelIndex(type); }

 protected:
  CDAButton& KindButton() override { return m_TypeButton; }

 private:
  CEnclosureTypeButton m_TypeButton;
};
