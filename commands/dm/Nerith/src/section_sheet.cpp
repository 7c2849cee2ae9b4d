/*
 * Supplies the sheet with its code defaults and its page, and has the command function make that
 * sheet as its main frame.
 */
#include "section_sheet.h"

#include "section_page.h"

namespace {
// A row's position is its entry number: kGroundLineEntry, 4, selects the fifth row, so rows and
// constants must change together.
constexpr DmCodeDefault kSectionCodes[] = {
    {"断面名称", 9999, 99, 3}, {"DL数値", 9999, 99, 3}, {"DL線", 9999, 99, 0},
    {"センター線", 9999, 99, 0}, {"地盤線", 9999, 99, 0},
};
}  // namespace

CDmCrossSectionSheet::CDmCrossSectionSheet(CKCadGcsr* cursor, CWnd* parent)
    : CDmConditionSheet(cursor, parent, kSectionCodes) {
  AddNewPage<CDmCrossSectionPage>(this, CodeList(), CodeListFlag());
}

CDmCrossSectionSheet::~CDmCrossSectionSheet() = default;

CDmCrossSectionGcsrFunc::CDmCrossSectionGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kStairs) {}

int CDmCrossSectionGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CDmCrossSectionSheet>(); }
