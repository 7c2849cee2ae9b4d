// The table-attribute dialog over template 14001: one row of controls per
// element group (layer combo, colour button, pen-width button, code display
// and its button).
#pragma once

#include "Fennik/hyoatr.h"
#include "Qualmor/dialog.h"
#include "Quistel/layer_combo.h"
#include "Rastel/attr_buttons.h"

inline constexpr UINT IDD_HYOATRSET = 14001;

class CHyoAtrSetDialog : public CQualmorDialog {
 public:
  // The record, the drawing and the list flag stay the caller's.
  CHyoAtrSetDialog(UINT dialogId, CWnd* parent, HINSTANCE instance, HyoAtrDat* record, UMBREL* drawing,
                   int listFlag);

  BOOL OnInitDialog() override;
  // Writes every group's values into the record, then closes.
  void OnOK() override;

 protected:
  afx_msg void OnCodeButton(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void LoadValues();
  void ShowCodes();

  HyoAtrDat* m_pRecord;
  // Ruled lines, outer frame, title text, item text.
  CLayerCmbBox m_cmbLayer[4];
  CDAColorButton m_btnColor[4];
  CDAPenWidthButton m_btnPenWidth[4];
  // The codes being edited: title text, item text, ruled lines, outer frame.
  DWORD m_nCode[4] = {0, 0, 0, 0};
  UMBREL* m_pUmbrel;
  int m_nListFlag;
};
