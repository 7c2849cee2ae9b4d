/*
 * Edits a settings record through a modal dialog. Opening copies the record into the controls,
 * with three numbers going by way of members that the edits are bound to. OK lets the base check
 * those edits, then moves the state of the controls into the record and writes it to the INI. The
 * record is borrowed by pointer and must outlive the dialog.
 */
#include "crosssection/settings_dialog.h"

#include <utility>

#include "command/plugin_entry.h"
#include "crosssection/ids.h"
#include "crosssection/pen_button.h"

using namespace crosssection;

CCrossSectionSettingsDlg::CCrossSectionSettingsDlg(UMBREL* drawing, CrossSectionSettings* settings, CWnd* parent)
    : CQualmorDialog(kSettingsDialog, parent, g_hResourceInstance), m_pDrawing(drawing), m_pSettings(settings) {
  // Help texts are keyed by control ID, so they can be added before a window exists.
  AddCtxHelp(kCentreLineOn, "センター線の作図有無を設定して下さい。");
  AddCtxHelp(kDlLineOn, "DL線の作図有無を設定して下さい。");
  AddCtxHelp(kNameFont, "断面名称の文字フォントを選択して下さい。");
  AddCtxHelp(kDlFont, "DLの数値の文字フォントを選択して下さい。");
  AddCtxHelp(kNameHeight, "断面名称の文字高を入力して下さい。");
  AddCtxHelp(kDlTextHeight, "DLの数値の文字高を入力して下さい。");
  AddCtxHelp(kNameOffset, "断面名称の作図位置をDLとの離れ距離(mm)で入力して下さい。");
  AddCtxHelp(kCentreLineType, "センター線の線種を選択して下さい。");
  AddCtxHelp(kDlLineType, "DL線の線種を選択して下さい。");
  AddCtxHelp(kDlNone, "DLの数値を作図しません。");
  AddCtxHelp(kDlLeft, "DLの数値を左側のみ作図します。");
  AddCtxHelp(kDlRight, "DLの数値を右側のみ作図します。");
  AddCtxHelp(kDlBoth, "DLの数値を左右に作図します。");
  AddCtxHelp(IDOK, "設定内容を確定して画面を閉じます。");
  AddCtxHelp(IDCANCEL, "設定内容を破棄して画面を閉じます。");
}

CCrossSectionSettingsDlg::~CCrossSectionSettingsDlg() = default;

void CCrossSectionSettingsDlg::DoDataExchange(CDataExchange* dx) {
  CQualmorDialog::DoDataExchange(dx);
  // The font boxes are attached here, during the base's OnInitDialog, so they are usable by the
  // time SetUp is called.
  DDX_Control(dx, kNameFont, m_NameFont);
  DDX_Control(dx, kDlFont, m_DlFont);
}

BOOL CCrossSectionSettingsDlg::OnInitDialog() {
  CQualmorDialog::OnInitDialog();
  if (m_pSettings == nullptr) return TRUE;
  const CrossSectionSettings& s = *m_pSettings;
  UmbrelAttr* attr = m_pDrawing != nullptr ? m_pDrawing->Attr() : nullptr;
  // Attach, fill, select: a number can only be selected once its line type has been added.
  m_CentreLineType.SubclassDlgItem(kCentreLineType, this);
  m_DlLineType.SubclassDlgItem(kDlLineType, this);
  FillPenPatButton(m_CentreLineType, attr, 0);
  FillPenPatButton(m_DlLineType, attr, 0);
  m_CentreLineType.SetSelDataNo(s.centreLineType);
  m_DlLineType.SetSelDataNo(s.dlLineType);
  // This relies on the four radio IDs being consecutive from kDlNone; kind 2 checks kDlNone + 2.
  for (int k = 0; k < 4; ++k) CheckDlgButton(kDlNone + k, s.dlKind == k ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kCentreLineOn, s.centreLineOn != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kDlLineOn, s.dlLineOn != 0 ? BST_CHECKED : BST_UNCHECKED);
  m_NameFont.SetUp(attr, 0);
  m_DlFont.SetUp(attr, 0);
  for (auto [box, font] : {std::pair{&m_NameFont, s.nameFont}, std::pair{&m_DlFont, s.dlFont}}) {
    if (box->CheckData(font)) {
      box->SetData(font);
    } else {
      box->SetDefault();
    }
  }
  // The members take the record's values before the edits are bound to them, so the record itself
  // is not touched while the user types.
  m_dNameHeight = s.nameHeight;
  m_dDlTextHeight = s.dlTextHeight;
  m_dNameOffset = s.nameOffset;
  AddDblEdit(kNameHeight, &m_dNameHeight, kMinTextHeight, kMaxTextHeight, 1, 0);
  AddDblEdit(kDlTextHeight, &m_dDlTextHeight, kMinTextHeight, kMaxTextHeight, 1, 0);
  AddDblEdit(kNameOffset, &m_dNameOffset, kMinNameOffset, kMaxNameOffset, 1, 0);
  return TRUE;
}

void CCrossSectionSettingsDlg::OnOK() {
  // The bound edits are read (and checked) by the base; only an OK that it
  // takes changes the record.
  CQualmorDialog::OnOK();
  if (m_pSettings == nullptr || !IsModal() || !HasEnded()) return;
  CrossSectionSettings& s = *m_pSettings;
  // Ending a modal dialog does not yet destroy its window, so the controls can still be read.
  if (m_CentreLineType.GetSelDataNo() >= 0) s.centreLineType = static_cast<BYTE>(m_CentreLineType.GetSelDataNo());
  if (m_DlLineType.GetSelDataNo() >= 0) s.dlLineType = static_cast<BYTE>(m_DlLineType.GetSelDataNo());
  // Starting at 0 covers the first radio, which the loop does not ask about.
  s.dlKind = 0;
  for (int k = 1; k <= 3; ++k) {
    if (IsDlgButtonChecked(kDlNone + k) == BST_CHECKED) s.dlKind = static_cast<BYTE>(k);
  }
  s.centreLineOn = IsDlgButtonChecked(kCentreLineOn) == BST_CHECKED ? 1 : 0;
  s.dlLineOn = IsDlgButtonChecked(kDlLineOn) == BST_CHECKED ? 1 : 0;
  s.nameFont = static_cast<WORD>(m_NameFont.GetData());
  s.dlFont = static_cast<WORD>(m_DlFont.GetData());
  s.nameHeight = m_dNameHeight;
  s.dlTextHeight = m_dDlTextHeight;
  s.nameOffset = m_dNameOffset;
  s.Write();
}
