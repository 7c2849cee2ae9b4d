/*
 * Builds the dialog templates as data: position and size in dialog units, font, style and a list
 * of controls. The order in each list is also the order in which Tab visits the controls, and the
 * IDs are the ones the page and dialog code looks up, so both sides must change together. One
 * settings template serves both commands, the extra buttons being appended on request.
 */
#include "crosssection/templates.h"

#include "crosssection/ids.h"

using namespace crosssection;

// Leaving a grid goes through WM_NEXTDLGCTL, which follows this list: from the left grid to the
// right one, then to DL. The X and Y labels have IDs of their own because Init passes them to
// AddXYSuite, while the other labels share IDC_STATIC.
mfc::DialogTemplate CrossSectionPageTemplate() {
  // Without WS_TABSTOP, Tab and WM_NEXTDLGCTL would pass over the grids.
  const DWORD grid = WS_TABSTOP | WS_BORDER;
  // WS_CHILD with DS_CONTROL lets the page sit inside another dialog with Tab running through its
  // controls. The window class Nurvel must be registered before the page is created, or Windows
  // cannot make the two grids. They take 4 to 108 and 112 to 216 of the 220 units of width.
  return {kPageDialog,
          "",
          0,
          0,
          220,
          196,
          WS_CHILD | DS_CONTROL,
          "ＭＳ ゴシック",
          9,
          {
              mfc::LText(IDC_STATIC, "断面名称：", 4, 6, 44, 10),
              mfc::EditText(kName, 50, 4, 100, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "地盤高：", 4, 22, 44, 10),
              mfc::EditText(kGroundHeight, 50, 20, 60, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "m", 112, 22, 10, 10),
              mfc::LText(IDC_STATIC, "<左側>", 4, 38, 60, 10),
              mfc::Control(kLeftGrid, "", "Nurvel", grid, 4, 48, 104, 90),
              mfc::LText(IDC_STATIC, "<右側>", 112, 38, 60, 10),
              mfc::Control(kRightGrid, "", "Nurvel", grid, 112, 48, 104, 90),
              mfc::LText(IDC_STATIC, "DL：", 4, 146, 44, 10),
              mfc::EditText(kDl, 50, 144, 60, 12, ES_AUTOHSCROLL),
              mfc::LText(IDC_STATIC, "m", 112, 146, 10, 10),
              mfc::LText(IDC_STATIC, "配置位置：", 4, 162, 44, 10),
              mfc::LText(kPlaceXLabel, "X", 50, 162, 8, 10),
              mfc::EditText(kPlaceX, 60, 160, 60, 12, ES_AUTOHSCROLL),
              mfc::LText(kPlaceYLabel, "Y", 124, 162, 8, 10),
              mfc::EditText(kPlaceY, 134, 160, 60, 12, ES_AUTOHSCROLL),
              mfc::PushButton(kSettingsButton, "作図設定", 150, 178, 60, 14),
          }};
}

mfc::DialogTemplate CrossSectionSettingsTemplate(bool codeButtons) {
  // The first radio's WS_GROUP opens the group and the WS_GROUP of the DL line check box ends it,
  // so the four automatic radios clear one another and nothing else. The line-type buttons carry
  // no text since the dialog fills them with patterns. The combo boxes' height of 80 includes the
  // opened list.
  mfc::DialogTemplate t{kSettingsDialog,
                        "作図設定",
                        0,
                        0,
                        210,
                        codeButtons ? 238 : 220,
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                        "ＭＳ ゴシック",
                        9,
                        {
                            mfc::GroupBox(IDC_STATIC, "断面名称", 4, 4, 202, 62),
                            mfc::LText(IDC_STATIC, "DLとの離れ：", 10, 16, 58, 10),
                            mfc::EditText(kNameOffset, 70, 14, 50, 12, ES_AUTOHSCROLL),
                            mfc::LText(IDC_STATIC, "mm", 122, 16, 16, 10),
                            mfc::LText(IDC_STATIC, "文字高さ：", 10, 32, 58, 10),
                            mfc::EditText(kNameHeight, 70, 30, 50, 12, ES_AUTOHSCROLL),
                            mfc::LText(IDC_STATIC, "mm", 122, 32, 16, 10),
                            mfc::LText(IDC_STATIC, "フォント：", 10, 48, 58, 10),
                            mfc::ComboBox(kNameFont, 70, 46, 120, 80, CBS_DROPDOWNLIST | WS_VSCROLL),
                            mfc::GroupBox(IDC_STATIC, "DL数値", 4, 70, 202, 78),
                            mfc::LText(IDC_STATIC, "DLの数値：", 10, 82, 58, 10),
                            mfc::AutoRadioButton(kDlNone, "作図なし", 70, 82, 60, 10, WS_GROUP | WS_TABSTOP),
                            mfc::AutoRadioButton(kDlLeft, "左側のみ", 134, 82, 60, 10),
                            mfc::AutoRadioButton(kDlRight, "右側のみ", 70, 96, 60, 10),
                            mfc::AutoRadioButton(kDlBoth, "左右作画", 134, 96, 60, 10),
                            mfc::LText(IDC_STATIC, "文字高さ：", 10, 114, 58, 10),
                            mfc::EditText(kDlTextHeight, 70, 112, 50, 12, ES_AUTOHSCROLL),
                            mfc::LText(IDC_STATIC, "mm", 122, 114, 16, 10),
                            mfc::LText(IDC_STATIC, "フォント：", 10, 130, 58, 10),
                            mfc::ComboBox(kDlFont, 70, 128, 120, 80, CBS_DROPDOWNLIST | WS_VSCROLL),
                            mfc::AutoCheckBox(kDlLineOn, "DL線を作図する", 6, 154, 100, 10, WS_GROUP),
                            mfc::LText(IDC_STATIC, "DL線種：", 110, 154, 44, 10),
                            mfc::PushButton(kDlLineType, "", 156, 152, 50, 14),
                            mfc::AutoCheckBox(kCentreLineOn, "センター線を作図する", 6, 172, 100, 10),
                            mfc::LText(IDC_STATIC, "センター線種：", 110, 172, 44, 10),
                            mfc::PushButton(kCentreLineType, "", 156, 170, 50, 14),
                            mfc::DefPushButton(IDOK, "OK", 94, 196, 54, 14),
                            mfc::PushButton(IDCANCEL, "ｷｬﾝｾﾙ", 152, 196, 54, 14),
                        }};
  if (codeButtons) {
    // These end at 218 + 14 = 232, which fits the height of 238 but not the 220 used without them.
    t.items.push_back(mfc::PushButton(kCodeListButton, "分類コード指定", 4, 218, 96, 14));
    t.items.push_back(mfc::PushButton(kKubunButton, "精度区分・地域分類", 104, 218, 102, 14));
  }
  return t;
}
