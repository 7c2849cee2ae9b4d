/*
 * Hosts a command's conditions: the sheet writes its settings when it is destroyed, and the frame
 * creates its form during initialisation and installs it as the client.
 */
#include "command/condition_sheet.h"

BEGIN_MESSAGE_MAP(CConditionSheet, CKCadSheet)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CConditionSheet::CConditionSheet(CKCadGcsr* cursor, CWnd* parent) : CKCadSheet(cursor, parent) {}

CConditionSheet::~CConditionSheet() = default;

BOOL CConditionSheet::OnInitDialog() {
  CKCadSheet::OnInitDialog();
  return TRUE;
}

void CConditionSheet::OnDestroy() {
  CKCadSheet::OnDestroy();
  WriteSettings();
}

CConditionFrame::CConditionFrame(CKCadGcsr* cursor, CWnd* parent) : CKCadFrame(cursor, parent) {}

CConditionFrame::~CConditionFrame() = default;

BOOL CConditionFrame::OnInitDialog() {
  CKCadFrame::OnInitDialog();
  CKCadForm* form = nullptr;
  try {
    form = NewForm();
    if (form != nullptr) form->Create();
  } catch (...) {
    // When NewForm or Create throws, the half-made form is deleted and the dialog goes on without
    // a client form.
    delete form;
    form = nullptr;
  }
  if (form != nullptr) SetClientForm(form);
  return TRUE;
}
