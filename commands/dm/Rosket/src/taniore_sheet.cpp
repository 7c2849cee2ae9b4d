/*
 * Gives the page pointers to the sheet's own conditions, so what the page's dialogs change is what
 * the destructor stores.
 */
#include "taniore_sheet.h"

#include "taniore_page.h"

CTanioreSheet::CTanioreSheet(CKCadGcsr* cursor, LpfncProc callback, CWnd* parent) : CKCadSheet(cursor, parent) {
  DmContaJknRead(&m_CodeList, &m_nContSw1, &m_nSplitSw, &m_nSplitPrm);
  CTaniorePage* page = nullptr;
  try {
    page = new CTaniorePage(this, callback, &m_CodeList, &m_nContSw1, &m_nSplitSw, &m_nSplitPrm);
    AddPage(page);
  } catch (...) {
    // If the constructor threw, page is still null and delete does nothing.
    delete page;  // the sheet shows no page
  }
}

CTanioreSheet::~CTanioreSheet() {
  DmContaJknWrite(&m_CodeList, m_nContSw1, m_nSplitSw, m_nSplitPrm);
  m_CodeList.RemoveAll();
}

BOOL CTanioreSheet::OnInitDialog() {
  CKCadSheet::OnInitDialog();
  return TRUE;
}
