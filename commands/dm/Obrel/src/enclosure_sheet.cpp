/*
 * Gives the condition sheet its default code table and type number, then adds the single page; the
 * command function creates the frame around that sheet.
 */
#include "enclosure_sheet.h"

#include "enclosure_page.h"

namespace {

// The codes have gaps, so a code is not 6130 plus the index: 6136 sits at index 5 and 6141 at 7.
constexpr DmCodeDefault kPatternCodes[] = {
    {"作図パターン1", 6130, 0, 0},    {"作図パターン2", 6131, 0, 0},    {"作図パターン3", 6132, 0, 0},
    {"作図パターン4", 6133, 0, 0},    {"作図パターン5", 6134, 0, 0},    {"作図パターン6", 6136, 0, 0},
    {"作図パターン7", 6137, 0, 0},    {"作図パターン8", 6141, 0, 0},    {"作図パターン9", 6142, 0, 0},
    {"作図パターン10", 9999, 99, 0},  {"作図パターン11", 9999, 99, 0}, {"作図パターン12", 9999, 99, 0},
    {"作図パターン13", 9999, 99, 0}, {"作図パターン14", 9999, 99, 0}, {"作図パターン15", 9999, 99, 0},
};
// By PatternButtonCount, 2 offers (2 + 1) * 3 = 9 entries, which leaves out the 9999 ones.
constexpr int kTypeNumDefault = 2;

}  // namespace

CDmEnclosureSheet::CDmEnclosureSheet(CKCadGcsr* cursor, CWnd* parent)
    : CDmConditionSheet(cursor, parent, kPatternCodes, DmCodeKeys::Numbered, kTypeNumDefault) {
  AddNewPage<CDmEnclosurePage>(this, CodeList(), CodeListFlag(), TypeNum());
}

CDmEnclosureSheet::~CDmEnclosureSheet() = default;

CDmEnclosureGcsrFunc::CDmEnclosureGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kEnclosure) {}

int CDmEnclosureGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CDmEnclosureSheet>(); }
