// The revise-line command's condition sheet and command function.
//
// The sheet holds one page, CRevisPage (revis_page.h); the command function
// forwards the host's calls to that page, found as the sheet's one CBasePage
// (forwarding::kRevise), and leaves the document's pick-free flag at 1 when
// the command ends.
#pragma once

#include "command/command_plugin.h"

class CRevisSheet : public CConditionSheet {
 public:
  CRevisSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CRevisSheet() override;
};

class CRevisGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CRevisGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
