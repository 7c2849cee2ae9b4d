// The trim command's dialog template.
#include "lathren_ids.h"
#include "mfc/resource.h"

namespace {

using namespace lathren;

// Lays out a 140 by 32 child form: the check box on top, two captioned edit fields in one row
// below, under the ids the form looks up.
const mfc::ResourceScript kResources({
    {kTrimForm, "", 0, 0, 140, 32, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::AutoCheckBox(kMultiPick, "追加ﾋﾟｯｸ", 4, 2, 60, 10, BS_NOTIFY),
         mfc::LText(IDC_STATIC, "切取線", 4, 16, 26, 10),
         mfc::EditText(kCuttingEdit, 32, 14, 34, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "切取部", 72, 16, 26, 10),
         mfc::EditText(kPartEdit, 100, 14, 34, 12, ES_AUTOHSCROLL),
     }},
});

}  // namespace
