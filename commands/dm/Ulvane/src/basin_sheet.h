// The catch-basin command's condition sheet and command function.
//
// The sheet's code list: entry 0 "枡（外枠）" for the four frame lines, entry
// 1 "枡（内枠）" for the diagonals, both 2235 with figure division 0 unless
// the condition INI holds others; its one page is CDmBasinPage.
#pragma once

#include "command/command_plugin.h"
#include "dmcommand/dm_sheet.h"

class CDmBasinSheet : public CDmConditionSheet {
 public:
  CDmBasinSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CDmBasinSheet() override;
};

class CDmBasinGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CDmBasinGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
