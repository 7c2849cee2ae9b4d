// The revise-line command's dialog template: the pieces to revise in the top
// row, under it the row of the running mode (the three mode rows share the
// place; the page shows one of them), the multi-pick check box and the mode
// button.
#include "mfc/resource.h"
#include "mossel_ids.h"

namespace {

using namespace mossel;

const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 180, 68, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::LText(kMainLabel, "修正線", 4, 4, 28, 12),
         mfc::Icon(kMainIcon, "ICON", 36, 6, 9, 8),
         mfc::EditText(kMainEdit, 52, 4, 24, 12, ES_AUTOHSCROLL),
         mfc::AutoCheckBox(kMultiPick, "追加ﾋﾟｯｸ", 80, 5, 48, 10),
         mfc::LText(kTargetLabel, "目標線", 4, 20, 28, 12),
         mfc::Icon(kTargetIcon, "ICON", 36, 22, 9, 8),
         mfc::EditText(kTargetEdit, 52, 19, 24, 12, ES_AUTOHSCROLL),
         mfc::LText(kWholeLabel, "全体長", 4, 36, 28, 12),
         mfc::EditText(kWholeEdit, 36, 36, 68, 12, ES_RIGHT | ES_AUTOHSCROLL),
         mfc::LText(kDeltaLabel, "延長距離", 4, 52, 33, 12),
         mfc::EditText(kDeltaEdit, 44, 52, 68, 12, ES_RIGHT | ES_AUTOHSCROLL),
         mfc::PushButton(kModeButton, "Button1", 136, 4, 40, 40, BS_ICON),
     }},
});

}  // namespace
