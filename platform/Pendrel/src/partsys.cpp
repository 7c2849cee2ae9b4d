/*
 * Keeps the application's part systems as pointers by number, with a calculation part list in each
 * system's data. SetPartSysData stores the pointer without copying, so the data must outlive its
 * entry.
 */
#include "Pendrel/partsys.h"

#include <string>

#include "Pendrel/app.h"
#include "Pendrel/testing.h"

KorvaSysData* CKApp::GetPartSysData(int no) const {
  auto it = m_partSystems.find(no);
  return it != m_partSystems.end() ? it->second : nullptr;
}

void CKApp::SetPartSysData(int no, KorvaSysData* data) {
  if (data != nullptr) {
    m_partSystems[no] = data;
  } else {
    // Null takes the number out, so a later lookup gives null.
    m_partSystems.erase(no);
  }
}

KorvaSysData::KorvaSysData(void* database) : m_pDatabase(database) {}
KorvaSysData::~KorvaSysData() = default;
void KorvaSysData::ClearCalcPartList() { m_calcParts.clear(); }
void KorvaSysData::AddCalcPart(ULONG recNo) { m_calcParts.push_back(recNo); }

CmdMsgBox::CmdMsgBox() = default;
CmdMsgBox::~CmdMsgBox() = default;

void CmdMsgBox::XCmdNameMessage(ULONG no, const char* title, int flag) {
  pendrel::Record("XCmdNameMessage " + std::to_string(no) + " " + std::to_string(flag) + " " +
                  (title != nullptr ? title : ""));
}
