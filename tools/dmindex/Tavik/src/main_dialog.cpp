#include "Tavik/dialogs.h"
#include "mfc/resource.h"

namespace {

const mfc::ResourceScript kResources({
    {IDD_TAVIK_DIALOG, "拡張DMインデックスファイル作成ツール", 0, 0, 320, 210,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME, "ＭＳ Ｐゴシック", 9,
     {mfc::DefPushButton(IDOK, "作成開始(&O)", 200, 190, 54, 14), mfc::PushButton(IDCANCEL, "終了(&C)", 260, 190, 54, 14)}},
});

}  // namespace

CTavikDlg::CTavikDlg(const char* jobIni, CWnd* parent) : CDialog(IDD_TAVIK_DIALOG, parent), m_strJobIni(jobIni) {}

// Creation from the dialog comes with its full form.
void CTavikDlg::OnOK() {}
