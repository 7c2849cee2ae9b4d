// Makes a dialog resizable. Attached to the dialog, it remembers the initial
// size of the client area that control bars leave free and of the window,
// and each registered control's rectangle; on every resize (OnSize, called
// from the dialog's WM_SIZE) it moves and stretches the controls by the
// change of the free client area divided by the control's divisors:
//   x := left + (kMoveX ? dx / x divisor : 0)     width  += kStretchX ? dx / x divisor : 0
//   y := top  + (kMoveY ? dy / y divisor : 0)     height += kStretchY ? dy / y divisor : 0
// (integer division; negative sizes become 0). Its track sizes
// (GetTrackSizes, for the dialog's WM_GETMINMAXINFO) keep the dialog from
// becoming smaller than its initial window and, unless the largest size is
// 0, larger than that size. It draws a size grip in the lower-right corner
// (DrawGrip, after the dialog's own painting), except when the largest size
// is the initial one or the dialog is maximised. With an INI section and
// file it saves the window's placement when it goes, while the window
// exists.
#pragma once

#include <vector>

#include "mfc/string.h"
#include "mfc/wnd.h"

class CDialogLayout {
 public:
  enum Flags : UINT { kMoveX = 0x01, kMoveY = 0x02, kStretchX = 0x10, kStretchY = 0x20 };

  // Both texts non-empty to save the placement; NULL or empty: nothing saved.
  CDialogLayout(const char* section, const char* iniFile);
  // Saves the placement (see SavePlacement) while the dialog's window exists.
  ~CDialogLayout();
  CDialogLayout(const CDialogLayout&) = delete;
  CDialogLayout& operator=(const CDialogLayout&) = delete;

  // The largest track size: 1 the initial window size (the start), 0 no
  // limit, else pixels. The grip is drawn unless both are 1.
  void SetMaxTrackSize(int width, int height);
  // Takes the dialog's initial sizes. Ignored for NULL or no window.
  void Attach(CWnd* dialog);
  // Registers the control with its current rectangle. Ignored before
  // Attach, for a control without a window and for a divisor of 0.
  void AddControl(CWnd* control, UINT flags, int xDivisor, int yDivisor);
  // Repositions the controls; 0 when not attached or when the deferred
  // positions fail (nothing moved then), else DrawGrip's result.
  int OnSize();
  // False when not attached; else `minSize` is the initial window size and
  // `maxSize` the largest (0 for no limit in that direction).
  bool GetTrackSizes(POINT& minSize, POINT& maxSize) const;
  // 0 when not attached, else 1 (drawn or not wanted): three white and
  // three grey diagonal lines in the client area's lower-right corner.
  int DrawGrip();

 private:
  struct Control {
    HWND hwnd;
    UINT flags;
    RECT rect;  // client coordinates relative to the free area
    int xDivisor;
    int yDivisor;
  };
  bool Attached() const;
  CRect FreeArea() const;
  // LEFT, TOP, RIGHT, BOTTOM unless maximised, and STATE (1 maximised, else
  // 0), when saving is on and the window is not minimised and lies within
  // the screen and 5 pixels around it.
  void SavePlacement() const;

  CWnd* m_pDialog = nullptr;
  HWND m_hDialog = nullptr;
  SIZE m_initialClient{0, 0};
  SIZE m_initialWindow{0, 0};
  int m_nMaxWidth = 1;
  int m_nMaxHeight = 1;
  bool m_bGrip = false;
  CString m_strSection;
  CString m_strIniFile;
  std::vector<Control> m_controls;
};
