/*
 * Moves one part at a time between a database and the window's part data. LoadPart sets the record
 * number before the virtual OnLoadPart, which reads it; StorePart calls OnLoadPart first and
 * writes only when that succeeds.
 */
#include "Lindrel/partdlg.h"

IMPLEMENT_DYNAMIC(CKPartDlg, CMavrinDlg)

CKPartDlg::CKPartDlg(KCmdData* cmd, CFalvor* db, HINSTANCE instance, UINT templateId, CWnd* parent, UINT helpId,
                     DWORD style)
    : CMavrinDlg(templateId, parent, instance),
      m_pCmd(cmd),
      m_pDB(db),
      m_pPartData(db != nullptr ? db->NewPartData() : nullptr),
      m_nHelpId(helpId),
      m_dwStyle(style) {}

// Only the part data belongs to the window.
CKPartDlg::~CKPartDlg() { delete m_pPartData; }

void CKPartDlg::InitToolBar() {
  CMavrinDlg::InitToolBar();
  for (UINT id = PARTDLG_CMD_FIRST; id <= PARTDLG_CMD_LAST; ++id) AddToolButton(id);
}

BOOL CKPartDlg::OnLoadPart(BOOL load) {
  if (m_pPartData == nullptr || m_pDB == nullptr) return FALSE;
  if (!load) return TRUE;
  if (m_nRecNo == 0) {
    m_pPartData->Clear();
    // StorePart takes record number 0 as the sign to append.
    m_pPartData->SetRecNo(0);
    return TRUE;
  }
  return m_pDB->Get(m_nRecNo, *m_pPartData, 0) ? TRUE : FALSE;
}

BOOL CKPartDlg::LoadPart(ULONG recNo) {
  m_nRecNo = recNo;
  return OnLoadPart(TRUE);
}

BOOL CKPartDlg::StorePart() {
  // The base OnLoadPart refuses a NULL part data or database; an override that does not call it
  // must check both, as they are used below.
  if (!OnLoadPart(FALSE)) return FALSE;
  if (m_pPartData->GetRecNo() == 0) {
    if (!m_pDB->Append(*m_pPartData, 0)) return FALSE;
    // Append has put the new number into the part data, so the next store overwrites that record.
    m_nRecNo = m_pPartData->GetRecNo();
    return TRUE;
  }
  return m_pDB->Set(m_pPartData->GetRecNo(), *m_pPartData, 0) ? TRUE : FALSE;
}
