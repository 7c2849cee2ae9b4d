// The wall/fence/hedge command's condition sheet and command function.
//
// The sheet's code list: fifteen entries "作図パターン1" to "作図パターン15"
// (lines), the patterns the page offers, with the default codes 6130, 6131,
// 6132, 6133, 6134, 6136, 6137, 6141, 6142 and 9999 for entries 10 to 15
// (figure division 99 for 9999, else 0), and the type number
// "Jkn_Flgtypenum" (default 2) from which the page takes how many it
// offers; its one page is CDmEnclosurePage.
#pragma once

#include "command/command_plugin.h"
#include "dmcommand/dm_sheet.h"

class CDmEnclosureSheet : public CDmConditionSheet {
 public:
  CDmEnclosureSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CDmEnclosureSheet() override;
};

class CDmEnclosureGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CDmEnclosureGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
