/*
 * Fills the tables that make the shared patterned-line page and tool button the covering page; the
 * constructors only hand them on.
 */
#include "covering_page.h"

namespace {

const char* const kToolNames[] = {"タイプ1", "タイプ2", "タイプ3"};
const UINT kToolBitmaps[] = {18101, 18102, 18103};
constexpr KindToolTable kTools{kToolNames, kToolBitmaps, 3, 48, 24, 3, 2};

// Indexed by kind, like the two arrays above: kind 1 is "タイプ2", bitmap 18102 and GEN_HIHKN02.spl,
// so all three must keep one order.
const char* const kPatternFiles[] = {"GEN_HIHKN01.spl", "GEN_HIHKN02.spl", "GEN_HIHKN03.spl"};
constexpr PatternLineStyle kStyle{kPatternFiles, 3, true, CCoveringPage::kGenKind, true,
                                  "被覆の種類を選択して下さい。"};

}  // namespace

CCoveringKindButton::CCoveringKindButton() : CKindToolButton(kTools) {}

// The base is constructed before m_KindButton, so its constructor must not use the button.
CCoveringPage::CCoveringPage(CKCadSheet* sheet, Zentrel* form) : CPatternLinePage(sheet, form, kStyle) {}
