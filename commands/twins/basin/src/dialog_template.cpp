/*
 * Builds the page's dialog template anew on each call, so a command can add controls to its own
 * copy. The combo's texts and the type button's pixel size are not set here but in
 * BasinPagePart::Init.
 */
#include "basin/dialog_template.h"

#include "basin/ids.h"

mfc::DialogTemplate BasinDialogTemplate() {
  using namespace basin;
  // The combo's height of 80 covers the dropped-down list, not just the closed box.
  return {kDialog, "", 0, 0, 210, 105, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
          {
              mfc::LText(IDC_STATIC, "横幅：", 4, 6, 36, 10),
              mfc::EditText(kWidth, 44, 4, 56, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "縦幅：", 4, 22, 36, 10),
              mfc::EditText(kHeight, 44, 20, 56, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "角度：", 4, 38, 36, 10),
              mfc::EditText(kAngle, 44, 36, 56, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "配置基準：", 4, 54, 40, 10),
              mfc::ComboBox(kReference, 44, 52, 56, 80, CBS_DROPDOWNLIST | WS_VSCROLL),
              mfc::LText(IDC_STATIC, "配置位置：", 4, 72, 40, 10),
              mfc::LText(kPlaceXLabel, "X", 44, 72, 8, 10),
              mfc::EditText(kPlaceX, 54, 70, 56, 12, ES_AUTOHSCROLL),
              mfc::LText(kPlaceYLabel, "Y", 44, 88, 8, 10),
              mfc::EditText(kPlaceY, 54, 86, 56, 12, ES_AUTOHSCROLL),
              mfc::PushButton(kType, "", 120, 4, 36, 36, BS_BITMAP),
          }};
}
