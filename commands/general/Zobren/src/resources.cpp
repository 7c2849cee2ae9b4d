// The spot-elevation command's dialog template and its position icons.
#include "mfc/resource.h"
#include "zobren_ids.h"

namespace {

using namespace zobren;

// Numbers line up at the right edge, and ES_AUTOHSCROLL lets a value longer than its narrow box
// still be typed.
constexpr DWORD kNumber = ES_RIGHT | ES_AUTOHSCROLL;

// The ids run without a gap, 18101 to 18109, so the icon of a grid cell can be found by adding its
// index, counted from the top left, to kFirstIcon. A new icon has to keep that order.
std::vector<UINT> PositionIcons() {
  std::vector<UINT> icons;
  for (UINT i = 0; i < 9; ++i) icons.push_back(kFirstIcon + i);
  return icons;
}

// The order of the entries is also the tab order, which the page relies on when it leaves a single
// coordinate: X comes directly before Y, and Y before the elevation. The position button is taken
// out of that order because it is worked by mouse. BS_OWNERDRAW is what makes the button's
// DrawItem run.
const mfc::ResourceScript kResources(
    {
        {kDialog, "", 0, 0, 230, 110, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
         {
             mfc::RText(IDC_STATIC, "配置位置：", 2, 6, 40, 10),
             mfc::RText(kPlaceXLabel, "X", 42, 6, 8, 10),
             mfc::EditText(kPlaceX, 52, 4, 56, 12, kNumber),
             mfc::RText(kPlaceYLabel, "Y", 110, 6, 8, 10),
             mfc::EditText(kPlaceY, 120, 4, 56, 12, kNumber),
             mfc::RText(IDC_STATIC, "標高値：", 2, 22, 40, 10),
             mfc::EditText(kElevation, 52, 20, 56, 12, kNumber),
             mfc::RText(IDC_STATIC, "配置：", 110, 22, 24, 10),
             mfc::EditText(kPosition, 136, 20, 20, 12, kNumber),
             mfc::RText(IDC_STATIC, "整数桁：", 2, 38, 40, 10),
             mfc::EditText(kSize1, 52, 36, 36, 12, kNumber),
             mfc::RText(IDC_STATIC, "小数桁：", 90, 38, 30, 10),
             mfc::EditText(kSize2, 122, 36, 36, 12, kNumber),
             mfc::RText(IDC_STATIC, "桁数：", 2, 54, 40, 10),
             mfc::EditText(kDecimals, 52, 52, 20, 12, kNumber),
             mfc::RText(IDC_STATIC, "フォント：", 2, 70, 40, 10),
             mfc::ComboBox(kFont, 52, 68, 106, 80, CBS_DROPDOWNLIST | WS_VSCROLL),
             mfc::RText(IDC_STATIC, "マーク：", 2, 86, 40, 10),
             mfc::EditText(kMarkSize, 52, 84, 36, 12, kNumber),
             mfc::ComboBox(kMarkKind, 92, 84, 66, 80, CBS_DROPDOWNLIST | WS_VSCROLL),
             mfc::PushButton(kPositionButton, "", 180, 20, 44, 44, BS_OWNERDRAW).Without(WS_TABSTOP),
         }},
    },
    {}, PositionIcons());

}  // namespace
