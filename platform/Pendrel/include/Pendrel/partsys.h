// The host frame's part systems: the system data of a part system (its
// record database and the parts chosen for calculation) and the
// application's command message box. The part document is Zarvin's
// (Zarvin/partdoc.h).
#pragma once

#include <vector>

#include "win/export.h"
#include "win/types.h"

// The data of one part system (CKApp::GetPartSysData).
class PLATFORM_API KorvaSysData {
 public:
  // `database`: the handle of the system's record database (NULL: none),
  // the host's.
  explicit KorvaSysData(void* database = nullptr);
  ~KorvaSysData();

  // The handle of the system's record database; NULL when it has none.
  void* GetDatabase() const { return m_pDatabase; }
  // The parts chosen for calculation: their number, and forgetting them.
  int GetCalcPartNum() const { return static_cast<int>(m_calcParts.size()); }
  void ClearCalcPartList();

  // Host: the database and the parts chosen.
  void SetDatabase(void* database) { m_pDatabase = database; }
  void AddCalcPart(ULONG recNo);

 private:
  void* m_pDatabase;
  std::vector<ULONG> m_calcParts;
};

// The application's command message box: one line per message.
class PLATFORM_API CmdMsgBox {
 public:
  CmdMsgBox();
  ~CmdMsgBox();
  // Shows `title` for the part numbered `no` (recorded in the frame's trace
  // as "XCmdNameMessage <no> <flag> <title>").
  void XCmdNameMessage(ULONG no, const char* title, int flag);
};
