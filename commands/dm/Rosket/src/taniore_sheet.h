// The valley/ridge command's condition sheet: it owns the contour code list
// (entries 1 to 4 the contours of pitch classes 1 to 4) and the three
// contour switches for the whole run, read with DmContaJknRead when it is
// built and stored with DmContaJknWrite when it is destroyed, and shows the
// one input page.
#pragma once

#include "Bormel/bormel.h"
#include "Ivrel/dmgcmd.h"
#include "Rosket/taniore_func.h"

class CTanioreSheet : public CKCadSheet {
 public:
  CTanioreSheet(CKCadGcsr* cursor, LpfncProc callback, CWnd* parent);
  ~CTanioreSheet() override;
  BOOL OnInitDialog() override;

 private:
  CArray<DMGCMD_DEFCODE, DMGCMD_DEFCODE&> m_CodeList;
  int m_nContSw1 = 0;
  int m_nSplitSw = 0;
  unsigned short m_nSplitPrm = 0;
};
