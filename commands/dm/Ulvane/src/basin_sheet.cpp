/*
 * Builds the command's window: the command function creates the sheet, which supplies the default
 * codes and hands its page the code list and switch it owns.
 */
#include "basin_sheet.h"

#include "basin_page.h"

namespace {
constexpr DmCodeDefault kBasinCodes[] = {{"枡（外枠）", 2235, 0, 0}, {"枡（内枠）", 2235, 0, 0}};
}  // namespace

CDmBasinSheet::CDmBasinSheet(CKCadGcsr* cursor, CWnd* parent) : CDmConditionSheet(cursor, parent, kBasinCodes) {
  AddNewPage<CDmBasinPage>(this, CodeList(), CodeListFlag());
}

CDmBasinSheet::~CDmBasinSheet() = default;

CDmBasinGcsrFunc::CDmBasinGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kStairs) {}

int CDmBasinGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CDmBasinSheet>(); }
