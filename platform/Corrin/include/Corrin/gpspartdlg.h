// The host's GPS part dialog: the survey part dialog of a part that belongs
// to a survey work, and its sheet control.
#pragma once

#include "Falvor/falvor.h"
#include "Gimrel/partdata.h"
#include "Nurvel/nurvel.h"
#include "Wolvik/svypartdlg.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CGpsPartDlg : public CSvyPartDlg {
  DECLARE_DYNAMIC(CGpsPartDlg)
 public:
  CGpsPartDlg(KCmdData* cmd, CFalvor* db, HINSTANCE instance, UINT templateId, CWnd* parent, UINT helpId,
              DWORD style);
  ~CGpsPartDlg() override;

  // The survey work of the part shown; -1 for none (at first).
  int GetWorkNo() const { return m_nWorkNo; }
  void SetWorkNo(int workNo) { m_nWorkNo = workNo; }

  // Calculates and registers the part: a changed part is stored first
  // (StorePart; when that fails nothing more happens), then the host is
  // asked to calculate it (the frame's trace: "PartCalcReg <record>").
  virtual void OnVPartCalcReg();

 private:
  int m_nWorkNo = -1;
};

// The sheet control of the GPS part dialogs: a sheet bound to the window's
// database and part (recorded, corrin::Binding in Corrin/testing.h).
class PLATFORM_API CGpsPartNurvel : public CNurvel {
  DECLARE_DYNAMIC(CGpsPartNurvel)
 public:
  CGpsPartNurvel();
  ~CGpsPartNurvel() override;
  // Binds the sheet to the window's database and part data (theirs).
  virtual void BindPartData(CFalvor* db, PartData* data, int flags);

 private:
  friend struct CorrinBindingAccess;
  CFalvor* m_pDB = nullptr;
  PartData* m_pData = nullptr;
  int m_nFlags = 0;
  int m_nBindings = 0;
};
