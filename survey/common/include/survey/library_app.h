// The application object of the regular shared libraries. Each library
// defines one global instance (static initialisation at load, destroyed at
// unload); it does no work at start, idle or exit.
#pragma once

#include "mfc/app.h"

class CLibraryApp : public CWinApp {
 public:
  CLibraryApp();
  ~CLibraryApp() override;
  const AFX_MSGMAP* GetMessageMap() const override;

 protected:
  static const AFX_MSGMAP messageMap;  // no entries of its own
};
