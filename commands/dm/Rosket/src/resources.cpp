// The valley/ridge input page's dialog template.
#include "mfc/resource.h"
#include "taniore_ids.h"

namespace {

using namespace rosket;

// Sizes are in dialog units. WS_CHILD with DS_CONTROL lets the template sit as a page inside the
// sheet instead of standing as a window of its own. The line and point numbers are read-only
// because they just display counters. A third check box in the group needs a taller frame: the
// second one ends at 104 and the frame at 108.
const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 200, 132, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::LText(kXLabel, "X", 4, 6, 10, 10),
         mfc::EditText(kXEdit, 16, 4, 70, 12, ES_AUTOHSCROLL),
         mfc::LText(kYLabel, "Y", 4, 22, 10, 10),
         mfc::EditText(kYEdit, 16, 20, 70, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "標高", 4, 38, 20, 10),
         mfc::EditText(kZEdit, 26, 36, 60, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "谷尾根線", 4, 56, 36, 10),
         mfc::EditText(kLineNo, 42, 54, 20, 12, ES_READONLY),
         mfc::LText(IDC_STATIC, "本目", 64, 56, 18, 10),
         mfc::EditText(kPointNo, 84, 54, 20, 12, ES_READONLY),
         mfc::LText(IDC_STATIC, "点目", 106, 56, 18, 10),
         mfc::GroupBox(kConditions, "作画条件", 4, 72, 120, 36),
         mfc::AutoCheckBox(kDrawLines, "谷尾根線作画", 10, 82, 100, 10),
         mfc::AutoCheckBox(kInputZ, "標高手入力", 10, 94, 100, 10),
         mfc::DefPushButton(IDOK, "登録", 130, 4, 64, 14),
         mfc::PushButton(IDCANCEL, "終了", 130, 20, 64, 14),
         mfc::PushButton(kPitch, "作図ピッチ", 130, 72, 64, 14),
         mfc::PushButton(kCodeList, "分類コード指定", 130, 88, 64, 14),
     }},
});

}  // namespace
