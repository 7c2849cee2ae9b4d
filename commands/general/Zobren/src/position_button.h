// The spot elevation's position button: a 3 × 3 grid of icons in the layout
// of a numeric keypad (7 8 9 / 4 5 6 / 1 2 3, icons 18101 to 18109 top row
// first), always owner-drawn, that reports the cell the user clicks.
//
// It has an enabled flag of its own (off at first), apart from its window:
// while it is off the icons are drawn disabled and clicks do nothing. A
// click while it is on, with the cursor in the client area, sends the
// cell's position to the owner window (the parent without one) as message
// 0x52C (wParam 0, lParam the position). The cell is column x / (width / 3)
// and row y / (height / 3), each limited to 0..2 (a strip left over by a
// width or height that is no multiple of three belongs to the last cell); a
// button narrower or lower than 3 pixels has no cells and sends nothing.
#pragma once

#include "mfc/wnd.h"

class CTextPositionButton : public CButton {
 public:
  // The icons are the resources of `icons` (the plug-in's instance).
  explicit CTextPositionButton(HINSTANCE icons);
  ~CTextPositionButton() override;

  // The keypad position of a cell (column, row from the top left), 0 for
  // one outside the grid.
  static int CellPosition(int column, int row);
  // The cell of client point (x, y) in a client area of width × height:
  // false when the area has no cells or the point lies outside it.
  static bool CellAt(int x, int y, int width, int height, int* column, int* row);

  // Switches the flag; the button is drawn again when it changes.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_bEnabled != 0; }

  // The face through a memory context: the window colour, a frame in the
  // button-shadow colour, each icon at 20 × 20 centred in its cell (normal
  // while enabled, disabled otherwise), and while pressed and enabled the
  // cell under the cursor framed 1 pixel inside in the shadow colour, but
  // for the centre cell.
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  afx_msg LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
  afx_msg void OnClicked();
  DECLARE_MESSAGE_MAP()

 private:
  HINSTANCE m_hIcons;
  BYTE m_bEnabled = 0;
};
