/*
 * Builds the condition sheet around its single page and has the command function create that sheet
 * as main frame.
 */
#include "revis_sheet.h"

#include "revis_page.h"

CRevisSheet::CRevisSheet(CKCadGcsr* cursor, CWnd* parent) : CConditionSheet(cursor, parent) {
  AddNewPage<CRevisPage>(this);
}

CRevisSheet::~CRevisSheet() = default;

CRevisGcsrFunc::CRevisGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kRevise) {}

int CRevisGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CRevisSheet>(); }
