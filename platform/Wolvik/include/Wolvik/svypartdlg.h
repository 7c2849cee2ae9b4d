// The host's survey part dialog: the part dialog (Lindrel/partdlg.h) of the
// survey parts.
#pragma once

#include "Lindrel/partdlg.h"
#include "win/export.h"

class PLATFORM_API CSvyPartDlg : public CKPartDlg {
  DECLARE_DYNAMIC(CSvyPartDlg)
 public:
  CSvyPartDlg(KCmdData* cmd, CFalvor* db, HINSTANCE instance, UINT templateId, CWnd* parent, UINT helpId,
              DWORD style);
  ~CSvyPartDlg() override;

 protected:
  // The part dialog's initialisation (the tool bar included).
  BOOL OnInitDialog() override;
};
