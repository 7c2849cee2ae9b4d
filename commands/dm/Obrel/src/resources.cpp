// The wall/fence/hedge command's dialog template.
#include "mfc/resource.h"
#include "obrel_ids.h"

namespace {

using namespace enclosure;

// The five input rows are 16 dialog units apart, with each field 2 units above its label: labels
// at 14, 30, 46, 62 and 78, fields at 12 to 76. The group box ends at 118 of the dialog's 120, so
// a taller layout has to grow both. The combo box's height of 60 includes its dropped list.
const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 220, 120, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::GroupBox(IDC_STATIC, "作図条件", 2, 2, 216, 116),
         mfc::LText(IDC_STATIC, "基準線からの離れ：", 8, 14, 76, 10),
         mfc::EditText(kOffset, 86, 12, 56, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "構囲の厚さ：", 8, 30, 76, 10),
         mfc::EditText(kWidth, 86, 28, 56, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "作図ピッチ：", 8, 46, 76, 10),
         mfc::EditText(kPitch, 86, 44, 56, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "記入方向：", 8, 62, 76, 10),
         mfc::ComboBox(kDirection, 86, 60, 76, 60, CBS_DROPDOWNLIST | WS_VSCROLL),
         mfc::LText(IDC_STATIC, "基準線を指示：", 8, 78, 76, 10),
         mfc::EditText(kBaseLine, 86, 76, 56, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "作図パターン：", 150, 12, 60, 10),
         mfc::PushButton(kPattern, "", 150, 24, 60, 24, BS_BITMAP),
         mfc::PushButton(obrel::kCodeListButton, "分類コード指定", 150, 76, 64, 14),
         mfc::PushButton(kDraw, "作図開始", 150, 96, 64, 14),
     }},
});

}  // namespace
