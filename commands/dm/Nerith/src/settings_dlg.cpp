/*
 * Routes the two extra buttons to the DM dialogs for codes and classes, leaving everything else to
 * the base dialog's message map. The code list and its switch are kept as bare pointers, so the
 * caller must keep both alive for as long as the dialog exists.
 */
#include "settings_dlg.h"

#include "Gelvar/kubun.h"
#include "crosssection/ids.h"

using namespace crosssection;

BEGIN_MESSAGE_MAP(CDmCrossSectionSettingsDlg, CCrossSectionSettingsDlg)
  ON_BN_CLICKED(kCodeListButton, OnCodeList)
  ON_BN_CLICKED(kKubunButton, OnKubun)
END_MESSAGE_MAP()

CDmCrossSectionSettingsDlg::CDmCrossSectionSettingsDlg(UMBREL* drawing, CrossSectionSettings* settings,
                                                       DmCodeList* codeList, int* codeListFlag, CWnd* parent)
    : CCrossSectionSettingsDlg(drawing, settings, parent), m_pCodeList(codeList), m_pCodeListFlag(codeListFlag) {
  AddCtxHelp(kCodeListButton,
             "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。");
  AddCtxHelp(kKubunButton, "精度区分・地域分類を設定します。");
}

CDmCrossSectionSettingsDlg::~CDmCrossSectionSettingsDlg() = default;

void CDmCrossSectionSettingsDlg::OnCodeList() { OpenDmCodeListDlg(this, m_pCodeList, m_pCodeListFlag); }

void CDmCrossSectionSettingsDlg::OnKubun() { SetDMKubunDlg(this); }
