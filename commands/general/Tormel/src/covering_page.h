// The covering band page: the patterned-line page (general/pattern_line_page.h)
// with the covering-kind button, whose three kinds draw the patterns
// "GEN_HIHKN01.spl" to "GEN_HIHKN03.spl"; kinds 1 and 2 draw at their
// pattern's proportions (pitch := width × pattern width / pattern height),
// kind 0 at the entered pitch. The band has the attributes of generation
// kind 2.
#pragma once

#include "general/pattern_line_page.h"
#include "stairs/kind_button.h"

// Three tools "タイプ1" to "タイプ3" (bitmaps 18101 to 18103, 48 × 24, 3
// columns and 2 rows) read and set as kinds 0..2 (stairs/kind_button.h).
class CCoveringKindButton : public CKindToolButton {
 public:
  CCoveringKindButton();
};

class CCoveringPage : public CPatternLinePage {
 public:
  static constexpr unsigned short kGenKind = 2;

  CCoveringPage(CKCadSheet* sheet, Zentrel* form);
  int GetKind() const override { return m_KindButton.GetKind(); }
  void SetKind(int kind) override { m_KindButton.SetKind(kind); }

 protected:
  CDAButton& KindButton() override { return m_KindButton; }

 private:
  CCoveringKindButton m_KindButton;
};
