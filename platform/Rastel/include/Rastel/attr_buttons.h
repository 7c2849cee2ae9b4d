// The host's colour and pen-width buttons: picture buttons (Rastel/button.h)
// whose items are a drawing's colours or pen widths, each under its data
// number (the entry's index in the drawing's list).
#pragma once

#include "Rastel/button.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CDAColorButton : public CDAButton {
  DECLARE_DYNAMIC(CDAColorButton)
 public:
  // How the button pictures its colours (the host's kinds; kept as given, 0
  // at first).
  void SetImageType(int type);
  int GetImageType() const { return m_nImageType; }
  void RemoveAllColors();
  // Appends a colour: its data number, its colour value and a value kept
  // with it; named "R,G,B". Returns its index.
  int AddColor(int dataNo, COLORREF color, DWORD value);
  // The colour value of item `index`; CLR_INVALID (0xFFFFFFFF) when there is
  // none.
  COLORREF GetColor(int index) const;

 private:
  int m_nImageType = 0;
};

class PLATFORM_API CDAPenWidthButton : public CDAButton {
  DECLARE_DYNAMIC(CDAPenWidthButton)
 public:
  void ClearPenThkInfo();
  // Appends a pen width: its data number, the width (mm), a value kept with
  // it and its name. Returns its index.
  int AppendPenThkInfo(int dataNo, double width, DWORD value, const CString& name);
  // The width of item `index`; -1 when there is none.
  double GetPenThk(int index) const;
  // The value kept with item `index`; 0 when there is none.
  DWORD GetPenThkValue(int index) const;
};
