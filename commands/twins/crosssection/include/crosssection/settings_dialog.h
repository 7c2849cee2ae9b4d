// The drawing-settings dialog 18002 "作図設定" of both cross-section
// commands, modal over the page, on the plug-in's resource instance
// (templates.h gives its template).
//
//  - Opened: the centre and DL line-type buttons (18118, 18119) offer the
//    drawing's line types (FillPenPatButton, hidden types left out) and
//    select the stored ones by their number (a stored type that is not
//    offered leaves the button without a selection); exactly the radio of
//    the DL placement is checked (18120 + placement); the two switches are
//    checked from the record; the two font boxes (18103, 18104) offer the
//    drawing's fonts and select the stored font, or the first one when the
//    drawing does not hold it; the edits show the name height (18105) and DL
//    text height (18106), each bound to 0.1..99.9, and the name offset
//    (18117), bound to 0.1..999.9.
//  - OK: when the edits hold numbers within their bounds (else the dialog's
//    message and the dialog stays, nothing taken or written) the record
//    takes the line types selected (a button without a selection keeps the
//    stored type), the DL placement of the last checked of 18121..18123 (0
//    with none), the switches (0 or 1), the fonts and the three numbers, and
//    writes its ten keys (CrossSectionSettings::Write).
//  - Cancel: the record and the INI stay as they were.
// A derived dialog adds what its command offers besides (the DM command's
// code-list and class buttons).
#pragma once

#include "Ostrin/fontcombo.h"
#include "Qualmor/dialog.h"
#include "Rastel/button.h"
#include "Umbrel/umbrel.h"
#include "crosssection/settings.h"

class CCrossSectionSettingsDlg : public CQualmorDialog {
 public:
  // The drawing gives the line types and fonts (NULL: none); the record is
  // the page's and stays its.
  CCrossSectionSettingsDlg(UMBREL* drawing, CrossSectionSettings* settings, CWnd* parent);
  ~CCrossSectionSettingsDlg() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  UMBREL* m_pDrawing;
  CrossSectionSettings* m_pSettings;
  CDAPenPatButton m_CentreLineType;
  CDAPenPatButton m_DlLineType;
  CKFontComboBox m_NameFont;
  CKFontComboBox m_DlFont;
  double m_dNameHeight = 1.5;
  double m_dDlTextHeight = 1.5;
  double m_dNameOffset = 40.0;
};
