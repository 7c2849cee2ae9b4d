// A picture button of three tools whose selection is a kind: 0, 1 or 2. The
// DM stairs command's type button (48 × 48 tools) and the covering band's
// kind button (48 × 24 tools) are this class, each built from its own tool
// table.
//
// The kind is the data number of the selected tool (tool i carries i): 1
// and 2 read as themselves, every other number as 0, and so does a button
// with no tool selected. Setting a kind selects tool 1 or 2 for kind 1 or
// 2, tool 0 for any other value. A user's pick selects the tool and
// notifies the parent with code 100 (DABN_SELCHANGE, Rastel/button.h).
#pragma once

#include "Rindel/toolbutton.h"

// What the button is built from: `count` tools named names[i] with the
// bitmap bitmaps[i], pictures of toolWidth × toolHeight pixels in `columns`
// × `rows`. The arrays must outlive the button's construction only.
struct KindToolTable {
  const char* const* names;
  const UINT* bitmaps;
  int count;
  int toolWidth;
  int toolHeight;
  int columns;
  int rows;
};

class CKindToolButton : public CDAToolButton {
  DECLARE_DYNAMIC(CKindToolButton)
 public:
  explicit CKindToolButton(const KindToolTable& tools);
  ~CKindToolButton() override;

  int GetKind() const;
  void SetKind(int kind);
  // The user's pick: the tool is selected.
  int SelectIndex(int index) override;
};
