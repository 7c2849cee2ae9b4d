// The stairs command's dialog template.
#include "istrel_ids.h"
#include "mfc/resource.h"

namespace {

using namespace istrel;

// Describes the stairs command's dialog as one table of controls, placed in dialog units. The
// number edits share this style, which sets the text to the right and lets long input scroll. Code
// reaches the controls by the ids of istrel_ids.h; the labels with IDC_STATIC share one id and
// cannot be told apart by it.
constexpr DWORD kNumber = ES_RIGHT | ES_AUTOHSCROLL;

// The order of the entries matters, as it gives the tab order and the radio groups. WS_GROUP on
// kEven opens the group that kCentre belongs to, and WS_GROUP on kTop closes it, so choosing one
// layout clears the other. An entry with WS_GROUP between the two radio buttons would part them.
// The right edge is shared: 157 + 68, 181 + 44 and 186 + 39 all give 225.
const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 236, 177, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::RText(kStartXLabel, "DX", 47, 65, 16, 12),
         mfc::EditText(kStartX, 67, 65, 68, 12, kNumber),
         mfc::RText(kStartYLabel, "DY", 137, 65, 16, 12),
         mfc::EditText(kStartY, 157, 65, 68, 12, kNumber),
         mfc::RText(kDirXLabel, "DX", 47, 81, 16, 12),
         mfc::EditText(kDirX, 67, 81, 68, 12, kNumber),
         mfc::RText(kDirYLabel, "DY", 137, 81, 16, 12),
         mfc::EditText(kDirY, 157, 81, 68, 12, kNumber),
         mfc::RText(kAreaXLabel, "DX", 47, 97, 16, 12),
         mfc::EditText(kAreaX, 67, 97, 68, 12, kNumber),
         mfc::RText(kAreaYLabel, "DY", 137, 97, 16, 12),
         mfc::EditText(kAreaY, 157, 97, 68, 12, kNumber),
         mfc::EditText(kWidth, 67, 139, 42, 12, kNumber),
         mfc::EditText(kCount, 147, 139, 26, 12, kNumber),
         mfc::RText(IDC_STATIC, "開始点：", 3, 67, 44, 11),
         mfc::RText(IDC_STATIC, "方向点：", 3, 81, 44, 11),
         mfc::RText(IDC_STATIC, "領域点：", 3, 97, 44, 11),
         mfc::RText(IDC_STATIC, "段：", 3, 140, 44, 11),
         mfc::RText(IDC_STATIC, "幅", 49, 140, 13, 11),
         mfc::RText(IDC_STATIC, "段数", 125, 140, 18, 11),
         mfc::LText(IDC_STATIC, "mm", 113, 140, 9, 11),
         mfc::PushButton(kRun, "作図開始", 181, 139, 44, 13),
         mfc::EditText(kAlong, 67, 114, 53, 12, kNumber),
         mfc::EditText(kAcross, 157, 114, 53, 12, kNumber),
         mfc::RText(IDC_STATIC, "サイズ：", 3, 114, 44, 11),
         mfc::RText(IDC_STATIC, "縦", 48, 114, 13, 11),
         mfc::RText(IDC_STATIC, "横", 138, 114, 13, 11),
         mfc::LText(IDC_STATIC, "mm", 124, 115, 13, 11),
         mfc::LText(IDC_STATIC, "mm", 214, 115, 13, 11),
         mfc::PushButton(kType, "", 186, 10, 39, 35, BS_BITMAP),
         mfc::RText(IDC_STATIC, "記入方法：", 3, 11, 44, 11),
         mfc::RText(IDC_STATIC, "外周線：", 3, 25, 44, 11),
         mfc::AutoRadioButton(kEven, "均等割り", 66, 10, 49, 11, WS_GROUP | WS_TABSTOP),
         mfc::AutoRadioButton(kCentre, "センタリング", 120, 10, 61, 11),
         mfc::AutoCheckBox(kTop, "上辺有", 67, 28, 50, 9, WS_GROUP),
         mfc::AutoCheckBox(kRight, "右辺有", 120, 28, 50, 9),
         mfc::AutoCheckBox(kLeft, "左辺有", 67, 44, 50, 9),
         mfc::AutoCheckBox(kBottom, "下辺有", 120, 44, 50, 9),
         mfc::PushButton(kCodeListButton, "分類コード指定", 11, 158, 70, 13),
     }},
});

}  // namespace
