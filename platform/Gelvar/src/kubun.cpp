/*
 * Keeps one process-wide set of three class values and lets a modal dialog edit it. The dialog
 * works on its own copies, taken when it is constructed, and SetDMKubunDlg writes them back only
 * after IDOK. Cancelling or an exception therefore leaves the shared set as it was.
 */
#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"

#include <string>

#include "Qualmor/dialog.h"
#include "mfc/resource.h"

namespace {

using gelvar::IDC_ACCURACY;
using gelvar::IDC_AREACLASS;
using gelvar::IDC_INFOCLASS;

const mfc::ResourceScript kResources({
    {gelvar::IDD_KUBUN,
     "精度区分・地域分類",
     0,
     0,
     150,
     76,
     WS_POPUP | WS_CAPTION | WS_SYSMENU,
     "ＭＳ ゴシック",
     9,
     {mfc::LText(IDC_STATIC, "精度区分：", 6, 8, 50, 10), mfc::EditText(IDC_ACCURACY, 60, 6, 40, 12, ES_NUMBER),
      mfc::LText(IDC_STATIC, "地域分類：", 6, 24, 50, 10), mfc::EditText(IDC_AREACLASS, 60, 22, 40, 12, ES_NUMBER),
      mfc::LText(IDC_STATIC, "情報分類：", 6, 40, 50, 10), mfc::EditText(IDC_INFOCLASS, 60, 38, 40, 12, ES_NUMBER),
      mfc::DefPushButton(IDOK, "OK", 36, 58, 50, 14), mfc::PushButton(IDCANCEL, "キャンセル", 92, 58, 50, 14)}},
});

struct Kubun {
  WORD accuracy = 0;
  WORD areaClass = 0;
  WORD infoClass = 0;
};

Kubun& Values() {
  static Kubun values;
  return values;
}

class CKubunDlg : public CQualmorDialog {
 public:
  // The copies are doubles because AddDblEdit ties each edit to a double.
  explicit CKubunDlg(CWnd* parent) : CQualmorDialog(gelvar::IDD_KUBUN, parent, kResources.Module()) {
    const Kubun& v = Values();
    m_value[0] = v.accuracy;
    m_value[1] = v.areaClass;
    m_value[2] = v.infoClass;
  }
  BOOL OnInitDialog() override {
    const int ids[3] = {IDC_ACCURACY, IDC_AREACLASS, IDC_INFOCLASS};
    // ES_NUMBER keeps typing to digits but does not bound the number, so the range 0 to 65535 is
    // given here. The edits hold pointers into m_value, which must live as long as the dialog
    // runs.
    for (int i = 0; i < 3; ++i) AddDblEdit(ids[i], &m_value[i], 0.0, 65535.0, 0, 0);
    return CQualmorDialog::OnInitDialog();
  }
  // Call only after IDOK: the casts to WORD rely on the range checked by the edits.
  Kubun Typed() const {
    return Kubun{static_cast<WORD>(m_value[0]), static_cast<WORD>(m_value[1]), static_cast<WORD>(m_value[2])};
  }

 private:
  double m_value[3];
};

}  // namespace

int GetDMKubunData(unsigned short* accuracy, unsigned short* areaClass, unsigned short* infoClass) {
  const Kubun& v = Values();
  if (accuracy != nullptr) *accuracy = v.accuracy;
  if (areaClass != nullptr) *areaClass = v.areaClass;
  if (infoClass != nullptr) *infoClass = v.infoClass;
  return 1;
}

int SetDMKubunDlg(CWnd* parent) {
  try {
    CKubunDlg dialog(parent);
    INT_PTR result = dialog.DoModal();
    // The three values are replaced together, as the last step after the dialog has closed.
    if (result == IDOK) Values() = dialog.Typed();
    return static_cast<int>(result);
  } catch (...) {
    return -1;
  }
}

namespace gelvar {

void SetKubunData(WORD accuracy, WORD areaClass, WORD infoClass) { Values() = Kubun{accuracy, areaClass, infoClass}; }

mfc::ModalScript AnswerKubun(WORD accuracy, WORD areaClass, WORD infoClass) {
  // Captures by value, since the script runs after this function has returned. It presses OK
  // rather than storing the values, so the dialog's own checks apply.
  return [=](CDialog& dialog) {
    dialog.SetDlgItemText(IDC_ACCURACY, std::to_string(accuracy).c_str());
    dialog.SetDlgItemText(IDC_AREACLASS, std::to_string(areaClass).c_str());
    dialog.SetDlgItemText(IDC_INFOCLASS, std::to_string(infoClass).c_str());
    mfc::UserClick(::GetDlgItem(dialog.m_hWnd, IDOK));
  };
}

}  // namespace gelvar
