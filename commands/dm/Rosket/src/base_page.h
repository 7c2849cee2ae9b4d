// The page base of the valley/ridge command (run-time class name
// "CBasePage"; a class of this library's own, never one of a plug-in's
// skeleton). It keeps pointers to the sheet's code list and contour
// switches and carries the hooks the command function (KDmTanioreGcsrFuncX)
// calls, each with the function first; their defaults decline (0, "",
// nothing drawn). It has no mode button (0), disables its window while a
// modal dialog is over it, and takes a pick from the document board
// (KMSG_DOCBOARDUPDATE): the host's handling runs (the active edit takes the
// pick); when that passed no pick on and the board holds a picked element
// (kind 80) with its point and number, the page gets it as
// OnBormel_ElmPicked from its own control id. So a board pick reaches
// OnBormel_ElmPicked once.
#pragma once

#include "Bormel/bormel.h"
#include "Ivrel/dmgcmd.h"
#include "Pendrel/pendrel.h"
#include "Rosket/taniore_func.h"

namespace rosket {

class CBasePage : public CKCadPage {
  DECLARE_DYNAMIC(CBasePage)
 public:
  // The pointers stay the sheet's.
  CBasePage(UINT dialogId, CKCadSheet* sheet, DmCodeList* codeList, int* contSw, int* splitSw,
            unsigned short* splitPrm);
  ~CBasePage() override;

  void BeginModalState() override;
  void EndModalState() override;
  int GetModeButtonId() override { return 0; }
  LRESULT OnKmsgDocBoardUpdate(WPARAM document, LPARAM value) override;

  // Menus and menu commands: nonzero = handled.
  virtual int OnFuncAppendCustomMenu(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CMenu* menu);
  virtual int OnFuncAppendUndoMenu(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CMenu* menu);
  virtual int OnFuncUpdateUI(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CCmdUI* ui);
  virtual int OnFuncExtCmd(KDmTanioreGcsrFuncX* func, const KGcsrData& data, KCmdData* cmd, unsigned int id);
  // The prompt line.
  virtual CString OnFuncSetMessage(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view);
  // Marks and previews, drawn after the host's.
  virtual void OnFuncMarkingStay(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                                 int flag);
  virtual void OnFuncMarking(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                             unsigned short mode, int flag);
  virtual void OnFuncMonitor(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                             const PT& p1, const PT& p2, int flag);

  DmCodeList* GetCodeList() const { return m_pCodeList; }
  int* GetContSw() const { return m_pContSw; }
  int* GetSplitSw() const { return m_pSplitSw; }
  unsigned short* GetSplitPrm() const { return m_pSplitPrm; }

 private:
  DmCodeList* m_pCodeList;
  int* m_pContSw;
  int* m_pSplitSw;
  unsigned short* m_pSplitPrm;
};

}  // namespace rosket
