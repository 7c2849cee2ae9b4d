/*
 * Lets the user edit a TavikSettingRecord that belongs to the caller and must outlive the dialog.
 * OnInitDialog fills the controls from it, the kill-focus handlers correct a field as it is left,
 * and OnOK applies the same limits again before storing. Until OnOK runs the record is untouched,
 * so cancel changes nothing. A year out of range becomes TavikCurrentYear, which can be held fixed
 * for a time.
 */
#include "Tavik/settings_dialog.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "Tavik/cut_text.h"
#include "Tavik/dialogs.h"
#include "mfc/resource.h"
#include "mfc/time.h"
#include "number.h"

namespace {

// One less than the 31-byte name fields, which leaves room for the NUL. StoreName copies by this
// limit, so it must not grow without the fields.
constexpr int kNameBytes = 30;

// The spin control takes the control just before it as its buddy, so it must follow the year's
// edit. Without UDS_NOTHOUSANDS the year could show as "2,031", which TextToInt reads as 2.
const mfc::ResourceScript kResources({
    {IDD_TAVIK_SETTING, "設定", 0, 0, 247, 86, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     "ＭＳ Ｐゴシック", 9,
     {
         mfc::LText(IDC_STATIC, "計画機関名(&P)", 7, 9, 80, 8),
         mfc::EditText(IDC_SET_ORGNAME, 90, 7, 150, 12, ES_AUTOHSCROLL),
         mfc::LText(IDC_STATIC, "作業規程西暦年号(&Y)", 7, 27, 80, 8),
         mfc::EditText(IDC_SET_YEAR, 90, 25, 40, 12, ES_AUTOHSCROLL | ES_NUMBER),
         mfc::Control(IDC_SET_YEAR_SPIN, "", UPDOWN_CLASS,
                      UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 130, 25, 10,
                      12),
         mfc::LText(IDC_STATIC, "作業規程名(&N)", 7, 45, 80, 8),
         mfc::EditText(IDC_SET_BOOKNAME, 90, 43, 150, 12, ES_AUTOHSCROLL),
         mfc::DefPushButton(IDOK, "OK(&O)", 134, 65, 50, 14),
         mfc::PushButton(IDCANCEL, "ｷｬﾝｾﾙ(&C)", 190, 65, 50, 14),
     }},
});

std::optional<int> g_programYear;

// A name field of the record: at most its 31 bytes, up to a NUL.
CString NameOf(const char (&field)[31]) { return CString(std::string_view(field, strnlen(field, sizeof field))); }

void StoreName(char (&field)[31], const CString& text) {
  CString cut = CutTextDbcs(text, kNameBytes);
  // Clearing the whole field ends the name with a NUL and leaves nothing of a longer earlier one.
  std::memset(field, 0, sizeof field);
  std::memcpy(field, cut.GetString(), static_cast<std::size_t>(cut.GetLength()));
}

bool YearInRange(int year) { return year >= 1900 && year <= 2100; }

}  // namespace

int TavikCurrentYear() { return g_programYear ? *g_programYear : CTime::GetCurrentTime().GetYear(); }
// Holds the year of this moment until ReleaseCurrentYear, so work that runs past New Year sees one
// year throughout.
void FixCurrentYear() { g_programYear = CTime::GetCurrentTime().GetYear(); }
void ReleaseCurrentYear() { g_programYear.reset(); }

BEGIN_MESSAGE_MAP(CTavikSettingDlg, CDialog)
  ON_EN_KILLFOCUS(IDC_SET_ORGNAME, OnKillFocusOrgName)
  ON_EN_KILLFOCUS(IDC_SET_YEAR, OnKillFocusYear)
  ON_EN_KILLFOCUS(IDC_SET_BOOKNAME, OnKillFocusBookName)
END_MESSAGE_MAP()

CTavikSettingDlg::CTavikSettingDlg(TavikSettingRecord* record, CWnd* parent)
    : CDialog(IDD_TAVIK_SETTING, parent), m_pRecord(record) {}

void CTavikSettingDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_SET_YEAR_SPIN, m_spin);
}

BOOL CTavikSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The range comes before the position, because the control holds a position to its range.
  m_spin.SetRange(1900, 2100);
  if (m_pRecord != nullptr) {
    SetDlgItemText(IDC_SET_ORGNAME, NameOf(m_pRecord->OrgName));
    m_spin.SetPos(m_pRecord->BookYear);
    SetDlgItemText(IDC_SET_BOOKNAME, NameOf(m_pRecord->BookName));
  }
  return TRUE;
}

namespace {
void CutField(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  if (text.GetLength() > kNameBytes) dialog.SetDlgItemText(id, CutTextDbcs(text, kNameBytes));
}
}  // namespace

void CTavikSettingDlg::OnKillFocusOrgName() { CutField(*this, IDC_SET_ORGNAME); }
void CTavikSettingDlg::OnKillFocusBookName() { CutField(*this, IDC_SET_BOOKNAME); }

// The whole number typed is tested: 67436 is no year, though it reads as
// 1900 in 16 bits.
void CTavikSettingDlg::OnKillFocusYear() {
  CString text;
  GetDlgItemText(IDC_SET_YEAR, text);
  // An empty field reads as 0 and so gets the current year as well.
  if (!YearInRange(TextToInt(text))) SetDlgItemText(IDC_SET_YEAR, std::to_string(TavikCurrentYear()).c_str());
}

// Enter leaves no field, so the year is tested here too.
void CTavikSettingDlg::OnOK() {
  if (m_pRecord != nullptr) {
    CString text;
    GetDlgItemText(IDC_SET_ORGNAME, text);
    StoreName(m_pRecord->OrgName, text);
    GetDlgItemText(IDC_SET_YEAR, text);
    int year = TextToInt(text);
    m_pRecord->BookYear = static_cast<WORD>(YearInRange(year) ? year : TavikCurrentYear());
    GetDlgItemText(IDC_SET_BOOKNAME, text);
    StoreName(m_pRecord->BookName, text);
  }
  // Ends the dialog, so the record has to be complete by now.
  CDialog::OnOK();
}
