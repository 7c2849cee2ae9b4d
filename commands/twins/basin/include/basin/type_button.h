// The catch-basin page's type button, shared by both catch-basin commands.
#pragma once

#include "Rindel/toolbutton.h"

// Three tools "タイプ1" to "タイプ3" (bitmaps 18101 to 18103, 48 × 48, 3
// columns and 2 rows); the type (BasinShape::type, engine.h) is the
// selected tool. A user's pick notifies the parent with code 100
// (DABN_SELCHANGE).
class CBasinTypeButton : public CDAToolButton {
  DECLARE_DYNAMIC(CBasinTypeButton)
 public:
  CBasinTypeButton();
  ~CBasinTypeButton() override;
  // The selected tool; -1 none.
  int GetType() const { return _GetSelIndex(); }
  // Selects tool i; an index that names no tool changes nothing.
  void SetType(int i) { _SetSelIndex(i); }
  int SelectIndex(int index) override;
};
