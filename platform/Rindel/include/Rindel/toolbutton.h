// The host's tool buttons: a picture button (Rastel/button.h) whose items are
// tools, each with a name, a picture and a data number, laid out in a grid of
// tool pictures; and the italic switch of the text pages.
#pragma once

#include "Rastel/button.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CDAToolButton : public CDAButton {
  DECLARE_DYNAMIC(CDAToolButton)
 public:
  // `count` tools: tool i is named names[i], shows the bitmap bitmaps[i] and
  // carries the data number i. Pictures are cx x cy pixels, laid out in
  // `columns` x `rows`. A NULL array, or a count below 1, gives no tools.
  CDAToolButton(const char* const* names, const UINT* bitmaps, int count, int cx, int cy, int columns, int rows);
  CDAToolButton();
  ~CDAToolButton() override;

  SIZE GetToolSize() const { return m_toolSize; }
  int GetColumns() const { return m_nColumns; }
  int GetRows() const { return m_nRows; }

 private:
  SIZE m_toolSize{0, 0};
  int m_nColumns = 0;
  int m_nRows = 0;
};

// The italic switch: a push-like check box; checked is italic.
class PLATFORM_API CItalicButton : public CButton {
  DECLARE_DYNAMIC(CItalicButton)
};
