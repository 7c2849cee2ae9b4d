/*
 * Puts the single-symbol page and then the row page on the sheet, which the command function
 * creates as its main frame.
 */
#include "nr_sheet.h"

#include "nr1_page.h"
#include "nrs_page.h"

CNrSheet::CNrSheet(CKCadGcsr* cursor, CWnd* parent) : CConditionSheet(cursor, parent) {
  AddNewPage<CNr1Page>(this);
  AddNewPage<CNrsPage>(this);
}

CNrSheet::~CNrSheet() = default;

CNrGcsrFunc::CNrGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kNr) {}

int CNrGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CNrSheet>(); }
