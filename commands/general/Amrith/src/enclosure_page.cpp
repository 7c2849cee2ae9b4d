/*
 * Feeds the wall/fence/hedge page its fixed data: the button and page constructors hand these
 * tables to their base classes, whose code does the work.
 */
#include "enclosure_page.h"

namespace {

const char* const kToolNames[] = {"タイプ1", "タイプ2", "タイプ3", "タイプ4", "タイプ5",
                                  "タイプ6", "タイプ7", "タイプ8", "タイプ9"};
const UINT kToolBitmaps[] = {18101, 18102, 18103, 18104, 18105, 18106, 18107, 18108, 18109};

// Indexed by type in the order of kToolNames, so the entries must stay aligned: index 8 is "タイプ9"
// and "GEN_KOUI09.spl".
const char* const kPatternFiles[] = {"GEN_KOUI01.spl", "GEN_KOUI02.spl", "GEN_KOUI03.spl",
                                     "GEN_KOUI04.spl", "GEN_KOUI05.spl", "GEN_KOUI06.spl",
                                     "GEN_KOUI07.spl", "GEN_KOUI08.spl", "GEN_KOUI09.spl"};
constexpr PatternLineStyle kStyle{kPatternFiles, 9, false, CEnclosurePage::kGenKind, false,
                                  "構囲の種類を選択して下さい。"};

}  // namespace

CEnclosureTypeButton::CEnclosureTypeButton() : CDAToolButton(kToolNames, kToolBitmaps, 9, 48, 24, 3, 2) {}

CEnclosurePage::CEnclosurePage(CKCadSheet* sheet, Zentrel* form) : CPatternLinePage(sheet, form, kStyle) {}
