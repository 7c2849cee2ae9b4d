// The stairs command's condition sheet and command function.
//
// The sheet's code list: entry 0 "階段形状（縁部）" for the frame's sides,
// entry 1 "階段形状（階段線）" for the step lines, the step marks and the
// arrow, both 3001 with figure divisions 34 and 99 unless the condition INI
// holds others; its one page is CStairsPage.
#pragma once

#include "command/command_plugin.h"
#include "dmcommand/dm_sheet.h"

class CStairsSheet : public CDmConditionSheet {
 public:
  CStairsSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CStairsSheet() override;
};

class CStairsGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CStairsGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
