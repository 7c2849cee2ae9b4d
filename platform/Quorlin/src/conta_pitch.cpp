/*
 * Loads the four pitch classes from the condition INI, lets the user edit them and writes them
 * back only if something changed. OpenQuorlinDlg reads a snapshot, hands the dialog a copy and
 * compares the two after OK. The dialog checks the typed texts itself and replaces its copy only
 * when all four pitches pass. Arrays and control ids count classes from 0, while the INI keys
 * count from 1.
 */
#include "Quorlin/conta_pitch.h"
#include "Quorlin/testing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Bormel/functions.h"
#include "Jostrel/profile.h"
#include "Qualmor/dialog.h"
#include "mfc/msgbox.h"
#include "mfc/resource.h"

namespace {

using quorlin::IDC_PITCH1;
using quorlin::IDC_SW1;

constexpr const char* kSection = "ContaPitchJkn";
constexpr int kDefaultSw[4] = {1, 1, 0, 0};
constexpr double kDefaultPitch[4] = {10.0, 2.0, 1.0, 0.5};
const char* const kClassNames[4] = {"計曲線", "主曲線", "補助曲線", "特殊補助曲線"};

std::vector<mfc::DialogItem> Items() {
  std::vector<mfc::DialogItem> items;
  for (int k = 0; k < 4; ++k) {
    items.push_back(mfc::AutoCheckBox(IDC_SW1 + k, kClassNames[k], 6, 8 + 16 * k, 70, 10));
    items.push_back(mfc::LText(IDC_STATIC, "ピッチ：", 80, 8 + 16 * k, 34, 10));
    items.push_back(mfc::EditText(IDC_PITCH1 + k, 116, 6 + 16 * k, 50, 12, ES_AUTOHSCROLL));
  }
  items.push_back(mfc::DefPushButton(IDOK, "OK", 60, 74, 50, 14));
  items.push_back(mfc::PushButton(IDCANCEL, "キャンセル", 116, 74, 50, 14));
  return items;
}

const mfc::ResourceScript kResources({
    {quorlin::IDD_PITCH, "作図ピッチ", 0, 0, 174, 94, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ ゴシック", 9,
     Items()},
});

// Turns a class index into its key: ("Pitch", 0) gives "Pitch1" and ("PitchSw", 3) gives
// "PitchSw4".
std::string Key(const char* stem, int k) { return stem + std::to_string(k + 1); }

// A whole text that is a finite number.
bool ParseNumber(const CString& text, double* out) {
  const char* begin = text.GetString();
  char* end = nullptr;
  double v = std::strtod(begin, &end);
  if (end == begin || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// Stores switches and pitches only; the conditions' name is not edited in the dialog and stays as
// it is in the INI.
void Write(const ContaPitchJkn& c) {
  CString ini = Bormel_GetJknIniFileName(nullptr);
  for (int k = 0; k < 4; ++k) {
    K_WriteProfileInt(ini, kSection, Key("PitchSw", k).c_str(), static_cast<unsigned int>(c.m_nSw[k]));
    K_WriteProfileDouble(ini, kSection, Key("Pitch", k).c_str(), c.m_dPitch[k]);
  }
}

class CPitchDlg : public CQualmorDialog {
 public:
  CPitchDlg(CWnd* parent, const ContaPitchJkn& values)
      : CQualmorDialog(quorlin::IDD_PITCH, parent, kResources.Module()), m_values(values) {}

  BOOL OnInitDialog() override {
    CQualmorDialog::OnInitDialog();
    for (int k = 0; k < 4; ++k) {
      CheckDlgButton(IDC_SW1 + k, m_values.m_nSw[k] != 0 ? BST_CHECKED : BST_UNCHECKED);
      char text[32];
      // Ten significant digits let a pitch such as 0.25 come back from its text as the same
      // double, so an untouched edit does not count as a change.
      std::snprintf(text, sizeof text, "%.10g", m_values.m_dPitch[k]);
      SetDlgItemText(IDC_PITCH1 + k, text);
    }
    return TRUE;
  }

  void OnOK() override {
    // Edits are gathered in a copy, so a refusal at a later class leaves m_values untouched.
    ContaPitchJkn typed(m_values);
    for (int k = 0; k < 4; ++k) {
      CString text;
      GetDlgItemText(IDC_PITCH1 + k, text);
      double pitch = 0.0;
      // The pitch of an unchecked class must be valid too. A stored pitch of -2 is shown as it is
      // and refused here until it is retyped.
      if (!ParseNumber(text, &pitch) || !(pitch > 0.0)) {
        AfxMessageBox("作図ピッチには０より大きい数値を入力して下さい。", MB_ICONERROR);
        if (CWnd* edit = GetDlgItem(IDC_PITCH1 + k)) edit->SetFocus();
        return;
      }
      typed.m_dPitch[k] = pitch;
      typed.m_nSw[k] = IsDlgButtonChecked(IDC_SW1 + k) == BST_CHECKED ? 1 : 0;
    }
    // Must come before the base call, which ends the modal dialog; the caller then takes the
    // values from Result.
    m_values = typed;
    CQualmorDialog::OnOK();
  }

  const ContaPitchJkn& Result() const { return m_values; }

 private:
  ContaPitchJkn m_values;
};

}  // namespace

ContaPitchJkn::ContaPitchJkn()
    : m_nSw{kDefaultSw[0], kDefaultSw[1], kDefaultSw[2], kDefaultSw[3]},
      m_dPitch{kDefaultPitch[0], kDefaultPitch[1], kDefaultPitch[2], kDefaultPitch[3]} {}

int ContaPitchJkn::Read() {
  CString ini = Bormel_GetJknIniFileName(nullptr);
  for (int k = 0; k < 4; ++k) {
    // The profile call works with unsigned numbers, so the switch is cast on the way in and out,
    // matching Write.
    m_nSw[k] = static_cast<int>(K_GetProfileInt(ini, kSection, Key("PitchSw", k).c_str(),
                                                static_cast<unsigned int>(kDefaultSw[k])));
    m_dPitch[k] = K_GetProfileDouble(ini, kSection, Key("Pitch", k).c_str(), kDefaultPitch[k]);
  }
  m_strName = K_GetProfileString(ini, kSection, "PitchName", "");
  return 1;
}

int OpenQuorlinDlg(CWnd* parent) {
  try {
    ContaPitchJkn stored;
    stored.Read();
    CPitchDlg dialog(parent, stored);
    if (dialog.DoModal() != IDOK) return 0;
    const ContaPitchJkn& typed = dialog.Result();
    bool changed = false;
    for (int k = 0; k < 4; ++k) {
      // Switches are compared as on or off because the dialog gives back only 0 or 1: a stored 2
      // that stays checked returns as 1 and is no change.
      changed |= (typed.m_nSw[k] != 0) != (stored.m_nSw[k] != 0) || typed.m_dPitch[k] != stored.m_dPitch[k];
    }
    if (!changed) return 0;
    Write(typed);
    return 1;
  } catch (...) {
    return 0;
  }
}

namespace quorlin {

mfc::ModalScript AnswerPitch(std::vector<PitchEdit> edits, int button) {
  // The script runs later, inside DoModal, so it owns its edits instead of referring to the
  // caller's vector.
  return [edits = std::move(edits), button](CDialog& dialog) {
    for (const PitchEdit& e : edits) {
      // A class outside 0 to 3 would give the id of some other control, so that edit is skipped.
      if (e.pitchClass < 0 || e.pitchClass > 3) continue;
      if (e.sw >= 0) dialog.CheckDlgButton(IDC_SW1 + e.pitchClass, e.sw != 0 ? BST_CHECKED : BST_UNCHECKED);
      if (!e.pitch.empty()) dialog.SetDlgItemText(IDC_PITCH1 + e.pitchClass, e.pitch.c_str());
    }
    mfc::UserClick(::GetDlgItem(dialog.m_hWnd, button));
  };
}

}  // namespace quorlin
