// A picture button of tools whose selection is a kind: 0 .. kinds - 1 (0, 1
// or 2 unless the table says otherwise). The DM stairs command's type button
// (48 × 48 tools), the covering band's kind button (48 × 24 tools) and the
// slope type button (six kinds) are this class, each built from its own tool
// table.
//
// The kind is the data number of the selected tool (tool i carries i): 1 ..
// kinds - 1 read as themselves, every other number as 0, and so does a
// button with no tool selected. Setting a kind selects the tool of that
// number for 1 .. kinds - 1, tool 0 for any other value. A user's pick
// selects the tool and notifies the parent with code 100 (DABN_SELCHANGE,
// Rastel/button.h).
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
  int kinds = 3;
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

 private:
  bool IsKind(int kind) const { return kind > 0 && kind < m_nKinds; }
  int m_nKinds;
};
