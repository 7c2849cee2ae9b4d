// The DM cross-section command's condition sheet and command function.
//
// The sheet's code list, in this order (code and figure division 9999 and 99
// unless the condition INI holds others): entry 0 "断面名称" and entry 1
// "DL数値" (texts), entry 2 "DL線", entry 3 "センター線" and entry 4 "地盤線"
// (lines); its one page is CDmCrossSectionPage.
#pragma once

#include "command/command_plugin.h"
#include "dmcommand/dm_sheet.h"

namespace nerith {
// The code-list entries of the parts of a cross-section.
inline constexpr int kNameEntry = 0;
inline constexpr int kDlValueEntry = 1;
inline constexpr int kDlLineEntry = 2;
inline constexpr int kCentreLineEntry = 3;
inline constexpr int kGroundLineEntry = 4;
}  // namespace nerith

class CDmCrossSectionSheet : public CDmConditionSheet {
 public:
  CDmCrossSectionSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CDmCrossSectionSheet() override;
};

class CDmCrossSectionGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CDmCrossSectionGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
