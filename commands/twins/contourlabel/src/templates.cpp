/*
 * Builds the dialog of the label page in memory, with the code list button added on request. The
 * order of the item list is the tab order and also bounds the radio group: WS_GROUP on the first
 * placement radio starts the group and the next control with that style ends it. Both flags
 * therefore have to be kept in place when items are moved, or the two radios no longer form a
 * group of their own.
 */
#include "contourlabel/templates.h"

#include "contourlabel/ids.h"

using namespace contourlabel;

mfc::DialogTemplate ContourLabelPageTemplate(bool codeListButton) {
  mfc::DialogTemplate t{kDialog,
                        "",
                        0,
                        0,
                        170,
                        172,
                        WS_CHILD | DS_CONTROL,
                        "ＭＳ ゴシック",
                        9,
                        {
                            mfc::GroupBox(IDC_STATIC, "作画条件", 4, 2, 162, 78),
                            mfc::LText(IDC_STATIC, "フォント", 10, 14, 40, 10),
                            mfc::ComboBox(kFont, 52, 12, 108, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
                            mfc::LText(IDC_STATIC, "文字高", 10, 30, 40, 10),
                            mfc::EditText(kHeight, 52, 28, 40, 12, ES_AUTOHSCROLL),
                            mfc::LText(IDC_STATIC, "mm", 94, 30, 14, 10),
                            mfc::AutoCheckBox(kItalic, "Ｉ", 140, 28, 20, 12, BS_PUSHLIKE | WS_TABSTOP),
                            mfc::LText(IDC_STATIC, "小数桁", 10, 46, 40, 10),
                            mfc::EditText(kDecimals, 52, 44, 24, 12, ES_AUTOHSCROLL),
                            mfc::LText(IDC_STATIC, "離れ量", 10, 62, 40, 10),
                            mfc::EditText(kOffset, 52, 60, 40, 12, ES_AUTOHSCROLL),
                            mfc::LText(IDC_STATIC, "mm", 94, 62, 14, 10),
                            mfc::AutoCheckBox(kGap, "穴あけする", 6, 84, 70, 10, WS_TABSTOP),
                            mfc::AutoRadioButton(kOnContour, "等高線上に配置", 6, 98, 76, 10, WS_GROUP | WS_TABSTOP),
                            mfc::AutoRadioButton(kFree, "任意に配置", 86, 98, 76, 10),
                            mfc::LText(IDC_STATIC, "等高線", 6, 114, 40, 10),
                            mfc::EditText(kContour, 52, 112, 60, 12, ES_AUTOHSCROLL | WS_GROUP),
                            mfc::LText(IDC_STATIC, "標高値", 6, 130, 40, 10),
                            mfc::EditText(kElevation, 52, 128, 60, 12, ES_AUTOHSCROLL),
                            mfc::LText(IDC_STATIC, "ｍ", 114, 130, 10, 10),
                            mfc::LText(IDC_STATIC, "作画位置", 6, 146, 40, 10),
                            mfc::EditText(kPosition, 52, 144, 60, 12, ES_AUTOHSCROLL),
                            mfc::PushButton(IDCANCEL, "終了", 120, 156, 46, 14),
                        }};
  if (codeListButton) {
    // Goes in before the last item, so that the close button stays last in the tab order. This
    // relies on the close button ending the list above; a control added after it would put this
    // button behind the close button.
    t.items.insert(t.items.end() - 1, mfc::PushButton(kCodeListButton, "分類コード指定", 4, 156, 70, 14));
  }
  return t;
}
