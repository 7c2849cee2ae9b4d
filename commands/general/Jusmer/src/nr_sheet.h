// The slope-symbol command's function and condition sheet: the sheet holds
// the single-symbol page (20001, shown first) and the row page (20002),
// which the mode button alternates.
#pragma once

#include "command/command_plugin.h"

class CNrSheet : public CConditionSheet {
 public:
  CNrSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CNrSheet() override;
};

// Every hook reaches the active page with the function first, marks and
// previews after the host's own; picks are judged by the host.
class CNrGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CNrGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
