/*
 * Assembles the label command's window: CreateMainFrame asks for the sheet, whose constructor
 * passes its code table to the base and adds the page.
 */
#include "label_sheet.h"

#include "contourlabel/sheet_size.h"
#include "label_page.h"

namespace {
constexpr DmCodeDefault kLabelCodes[] = {{"標高文字", 7101, 0, 3}};
}  // namespace

// Messages without an entry here fall through to CDmConditionSheet's map.
BEGIN_MESSAGE_MAP(CDmElevLabelSheet, CDmConditionSheet)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CDmElevLabelSheet::CDmElevLabelSheet(CKCadGcsr* cursor, CWnd* parent)
    : CDmConditionSheet(cursor, parent, kLabelCodes, DmCodeKeys::Plain) {
  // The base is already built from kLabelCodes when this runs.
  AddNewPage<CDmElevLabelPage>(this, CodeList(), CodeListFlag());
}

CDmElevLabelSheet::~CDmElevLabelSheet() = default;

void CDmElevLabelSheet::OnSize(UINT type, int cx, int cy) { ContourLabelSheetSize(*this, type, cx, cy); }

CDmElevLabelGcsrFunc::CDmElevLabelGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kElevLabel) {}

int CDmElevLabelGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CDmElevLabelSheet>(); }
