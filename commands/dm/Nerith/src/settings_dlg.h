// The DM cross-section command's settings dialog: the settings dialog of
// both cross-section commands (crosssection/settings_dialog.h) with the
// command's code-list button 18124 (OpenDmCodeListDlg on the sheet's list
// and switch, which it changes in place whether the dialog is then
// confirmed or cancelled) and the class button 18125 (SetDMKubunDlg).
#pragma once

#include "Ivrel/dmgcmd.h"
#include "crosssection/settings_dialog.h"

class CDmCrossSectionSettingsDlg : public CCrossSectionSettingsDlg {
 public:
  // The list and the switch are the sheet's.
  CDmCrossSectionSettingsDlg(UMBREL* drawing, CrossSectionSettings* settings, DmCodeList* codeList, int* codeListFlag,
                             CWnd* parent);
  ~CDmCrossSectionSettingsDlg() override;

 protected:
  afx_msg void OnCodeList();
  afx_msg void OnKubun();
  DECLARE_MESSAGE_MAP()

 private:
  DmCodeList* m_pCodeList;
  int* m_pCodeListFlag;
};
