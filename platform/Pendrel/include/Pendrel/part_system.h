// The host's survey-part systems: each has a number and a part database
// (the host's part framework, Falvor), reached through an opaque handle.
#pragma once

#include <vector>

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// A part database of the host's part framework, an opaque handle.
struct HFALVOR__ {
  int unused;
};
using HFALVOR = HFALVOR__*;

// What the host keeps of one part system.
struct KorvaSysData {
  int m_nSysNo = 0;
  CString m_strName;
  HFALVOR m_hFalvor = nullptr;     // its part database; NULL without one
  void* m_hDatabase = nullptr;     // the record database of its parts (Bantrel); NULL without one
  std::vector<ULONG> m_calcParts;  // the parts chosen for calculation (record numbers)

  // The handle of the system's record database; NULL when it has none.
  void* GetDatabase() const { return m_hDatabase; }
  // The parts chosen for calculation: their number, and forgetting them.
  int GetCalcPartNum() const { return static_cast<int>(m_calcParts.size()); }
  void ClearCalcPartList() { m_calcParts.clear(); }
};

// The application's command message box: one line per message.
class PLATFORM_API CmdMsgBox {
 public:
  // Shows `title` for the part numbered `no` (recorded in the frame's trace
  // as "XCmdNameMessage <no> <flag> <title>").
  void XCmdNameMessage(ULONG no, const char* title, int flag);
};
