/*
 * Passes the default codes to the base sheet first, so the page added in the constructor body can
 * take its code list and flag; the command function creates this sheet.
 */
#include "stairs_sheet.h"

#include "stairs_page.h"

namespace {
constexpr DmCodeDefault kStairsCodes[] = {{"階段形状（縁部）", 3001, 34, 0}, {"階段形状（階段線）", 3001, 99, 0}};
}  // namespace

CStairsSheet::CStairsSheet(CKCadGcsr* cursor, CWnd* parent) : CDmConditionSheet(cursor, parent, kStairsCodes) {
  AddNewPage<CStairsPage>(this, CodeList(), CodeListFlag());
}

CStairsSheet::~CStairsSheet() = default;

CStairsGcsrFunc::CStairsGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kStairs) {}

int CStairsGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CStairsSheet>(); }
