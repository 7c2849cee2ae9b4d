// The DM contour elevation label command's condition sheet and command
// function.
//
// The sheet's code list: one entry "標高文字" (a text) under the keys
// "Jkn_GCode" and "Jkn_GKbn", 7101 with figure division 0 unless the
// condition INI holds others; its one page is CDmElevLabelPage. When the
// sheet is minimised or shown again its page hears of it
// (contourlabel/sheet_size.h).
#pragma once

#include "command/command_plugin.h"
#include "dmcommand/dm_sheet.h"

class CDmElevLabelSheet : public CDmConditionSheet {
 public:
  CDmElevLabelSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CDmElevLabelSheet() override;

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()
};

// The command function of the contour label form (forwarding::kElevLabel):
// its end leaves the document's pick-free flag as the page left it.
class CDmElevLabelGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CDmElevLabelGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
