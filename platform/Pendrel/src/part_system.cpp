/*
 * Keeps the application's part systems as copies, looked up by their number, and traces command
 * name messages.
 */
#include "Pendrel/app.h"

#include <string>

#include "Pendrel/testing.h"

KorvaSysData* CKApp::GetPartSysData(int no) {
  for (KorvaSysData& d : m_partSystems) {
    if (d.m_nSysNo == no) return &d;
  }
  return nullptr;
}

void CKApp::SetPartSysData(const KorvaSysData& data) {
  try {
    // A known number is overwritten in place, so a number set twice still has one entry.
    if (KorvaSysData* d = GetPartSysData(data.m_nSysNo)) {
      *d = data;
    } else {
      m_partSystems.push_back(data);
    }
  } catch (...) {
  }
}

void CmdMsgBox::XCmdNameMessage(ULONG no, const char* title, int flag) {
  pendrel::Record("XCmdNameMessage " + std::to_string(no) + " " + std::to_string(flag) + " " +
                  (title != nullptr ? title : ""));
}
