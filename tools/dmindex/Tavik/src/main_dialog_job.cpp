// The main dialog's job: the job INI read into the dialog and its modes,
// the creation on "作成開始", the job written back after it, and the
// settings kept in section RECA of the tool INI.
#include <string>
#include <vector>

#include "Tavik/main_dialog.h"
#include "Tavik/pipeline.h"
#include "Tavik/settings_dialog.h"
#include "dmindex/job.h"
#include "job_entries.h"
#include "number.h"
#include "win/files.h"
#include "win/messagebox.h"
#include "win/profile.h"

namespace {

// Section of the tool INI shared by ReadSettings, WriteSettings and ReadJob. All three must use
// the same key names PLAN, BOOKYEAR and BOOKNAME, or a value written by one is not found by the
// next.
constexpr char kReca[] = "RECA";
constexpr char kDefaultBookName[] = "国土交通省　公共測量作業規程";

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The settings as RECA holds them, with their defaults: a year outside
// 1900..2100 is the current year.
TavikSettingRecord ReadSettings(const CString& toolIni) {
  TavikSettingRecord record{};
  GetPrivateProfileStringA(kReca, "PLAN", "", record.OrgName, sizeof record.OrgName, toolIni);
  // The number is tested as an int before it is narrowed to the WORD field: 67437 would otherwise
  // pass as 1901. A value without digits reads as 0, fails the test and gives the current year.
  int year = static_cast<int>(GetPrivateProfileIntA(kReca, "BOOKYEAR", TavikCurrentYear(), toolIni));
  record.BookYear = static_cast<WORD>(InRange(year, 1900, 2100) ? year : TavikCurrentYear());
  GetPrivateProfileStringA(kReca, "BOOKNAME", kDefaultBookName, record.BookName, sizeof record.BookName, toolIni);
  return record;
}

void WriteSettings(const CString& toolIni, const TavikSettingRecord& record) {
  WritePrivateProfileStringA(kReca, "PLAN", record.OrgName, toolIni);
  WritePrivateProfileStringA(kReca, "BOOKYEAR", std::to_string(record.BookYear).c_str(), toolIni);
  WritePrivateProfileStringA(kReca, "BOOKNAME", record.BookName, toolIni);
}

// Tests the control's own style bit, so the answer does not depend on whether the dialog itself is
// on screen. WriteJob asks it which values ReadJob has hidden from the user.
bool Shown(const CWnd* control) { return control != nullptr && (control->GetStyle() & WS_VISIBLE) != 0; }

}  // namespace

void CTavikDlg::ReadJob() {
  using namespace dmindex;
  const std::string job(m_strJobIni.View());
  m_strToolIni = CString(ReadText(job, kToolIniFile));
  m_strLogFile = CString(ReadText(job, kToolLogFile));
  m_strDlgIni = CString(ReadText(job, kDlgIniFile));
  int kei = ReadInt(job, kKei, 1);
  // A number outside 1..19 leaves the spin control where it stood.
  if (InRange(kei, 1, 19)) m_spin.SetPos(kei);

  const CString& toolIni = ToolIni();
  // The job's settings are copied into RECA, where ReadSettings finds them for OnSettings and
  // WriteJob. Both names overwrite RECA even when empty.
  WritePrivateProfileStringA(kReca, "PLAN", ReadText(job, kOrgName, kNameSize).c_str(), toolIni);
  int year = ReadInt(job, kBookYear, 0);
  // The fallback 0 lies outside the range, so a job without a usable year keeps the BOOKYEAR that
  // RECA already has.
  if (InRange(year, 1900, 2100)) WritePrivateProfileStringA(kReca, "BOOKYEAR", std::to_string(year).c_str(), toolIni);
  WritePrivateProfileStringA(kReca, "BOOKNAME", ReadText(job, kBookName, kNameSize).c_str(), toolIni);

  m_bListFixed = ReadInt(job, kSrcNoIncDec, 0) != 0;
  m_bTitles = ReadInt(job, kSrcDspTitle, 0) != 0;
  m_bTitleMode = ReadInt(job, kMakeInpTitle, 0) != 0;
  bool keiHidden = ReadInt(job, kKeiHide, 0) != 0;
  bool settingsHidden = ReadInt(job, kSettingHide, 0) != 0;
  // Needs the three mode flags above, and comes before the texts are set below, since it also
  // switches the edit's compacting off in title mode.
  ApplyModes();
  if (keiHidden) {
    // Hiding does not take the number out of use: OnOK still reads it from the hidden field, while
    // WriteJob leaves the job's own value alone.
    for (int id : {IDC_KEI_LABEL, IDC_KEI, IDC_KEI_SPIN}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  if (settingsHidden) GetDlgItem(IDC_SETTINGS)->ShowWindow(SW_HIDE);

  RemoveAllItems();
  for (const JobEntry& e : ReadJobEntries(job)) {
    // Inserting at the item count appends, so the list keeps the job's order. A file for which
    // MakeEntry gives null is left out.
    if (Entry* entry = MakeEntry(CString(e.file), CString(e.title))) InsertEntry(entry, m_list.GetItemCount());
  }

  CString makeFile(ReadText(job, kMakeFile));
  if (!makeFile.IsEmpty()) {
    if (m_bTitleMode) {
      // In title mode the edit holds the title, so the file path is kept apart until OnOK takes it
      // as the destination.
      m_strFixedFile = makeFile;
    } else {
      m_edit.SetText(makeFile);
    }
  }
  if (m_bTitleMode) {
    int length = ReadInt(job, kMakeTitleLng, MAX_PATH - 1);
    // The limit must be in place before SetText, which tests against it. A length of 0 or 300
    // falls back to MAX_PATH - 1, that is 259.
    m_edit.m_nMaxLength = InRange(length, 1, MAX_PATH - 1) ? length : MAX_PATH - 1;
    m_edit.SetText(CString(ReadText(job, kMakeTitle)));
  }
  UpdateButtons();
}

// Switches modes on and has no branch that switches one off, so a flag cleared later does not
// bring the old controls back.
void CTavikDlg::ApplyModes() {
  if (m_bListFixed) {
    for (int id : {IDC_SRC_CLEAR, IDC_SRC_DELETE, IDC_SRC_ADD}) GetDlgItem(id)->EnableWindow(FALSE);
    SetDlgItemText(IDOK, "OK(&O)");
    SetDlgItemText(IDCANCEL, "ｷｬﾝｾﾙ(&C)");
  }
  if (m_bTitles) {
    LVCOLUMN column{};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<LPSTR>("タイトル");
    m_list.SetColumn(0, &column);
  }
  if (m_bTitleMode) {
    CWnd* field = GetDlgItem(IDC_MAKE);
    CWnd* browse = GetDlgItem(IDC_MAKE_BROWSE);
    CRect rect;
    CRect button;
    field->GetWindowRect(&rect);
    browse->GetWindowRect(&button);
    // GetWindowRect gives screen coordinates and MoveWindow takes those of the parent's client
    // area, so both rectangles are converted before the field is stretched over the place of the
    // browse button.
    ScreenToClient(&rect);
    ScreenToClient(&button);
    rect.right = button.right;
    field->MoveWindow(&rect);
    browse->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_MAKE_GROUP, "作成タイトル(&M)");
    m_edit.SetCompact(false);
  }
}

// The checks run from the list to the coordinate system number, and the first that fails shows its
// box and leaves the dialog open. The job is written and the dialog ended only after
// CreateIndexFile returns true.
void CTavikDlg::OnOK() {
  auto refuse = [this](const char* text, int focus) {
    MessageBoxA(m_hWnd, text, "作成不可", MB_OK | MB_ICONINFORMATION);
    if (CWnd* control = focus != 0 ? GetDlgItem(focus) : nullptr) control->SetFocus();
  };
  if (m_list.GetItemCount() == 0) return refuse("対象拡張DMリストが指定されていません", IDC_SRC_LIST);
  CString destination = m_edit.GetText();
  if (destination.IsEmpty()) {
    return refuse(m_bTitleMode ? "作成タイトルが指定されていません" : "作成先が指定されていません", IDC_MAKE);
  }
  // The title has served its purpose once it is known not to be empty; from here on the
  // destination is the job's file. If its folder is missing, no control gets the focus, as the
  // user has no field to correct it in.
  if (m_bTitleMode) destination = m_strFixedFile;
  if (!win::DirectoryExists(FolderOf(destination).View())) {
    if (m_bTitleMode) return refuse("インデックスファイルを格納するパスが見つからない為作成できません", 0);
    return refuse("作成先が見つかりません", IDC_MAKE);
  }
  CString keiText;
  GetDlgItemText(IDC_KEI, keiText);
  int kei = TextToInt(keiText);
  // An empty field reads as 0 and is refused here with the numbers above 19.
  if (!InRange(kei, 1, 19)) return refuse("座標系の入力が正しくありません（1～19）", IDC_KEI);

  std::vector<CString> sources;
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    if (const Entry* e = EntryAt(i)) sources.push_back(e->path);
  }
  const CString toolIni = ToolIni();
  const CString logFile = LogFile();
  if (!CreateIndexFile(sources, destination, kei, toolIni, logFile, this)) return;
  WriteJob();
  MessageBoxA(m_hWnd, "インデックスファイルは正常に作成されました", "作成成功", MB_OK | MB_ICONINFORMATION);
  EndDialog(IDOK);
}

// Each entry takes its own title along, shown or not, so that a reordered
// list keeps every file with its title. Without a job nothing is written.
void CTavikDlg::WriteJob() {
  using namespace dmindex;
  if (m_strJobIni.IsEmpty()) return;
  const std::string job(m_strJobIni.View());
  // A fixed list keeps the count, files and titles the job already has.
  if (!m_bListFixed) {
    int count = m_list.GetItemCount();
    WriteInt(job, kSrcCount, count);
    for (int i = 0; i < count; ++i) {
      const Entry* e = EntryAt(i);
      // Keys count from 1 and items from 0, so item 0 is written under number 1. An item without
      // an entry writes empty texts, which keeps the later numbers in step with the count.
      WriteText(job, EntryKey(kSrcFile, i + 1).c_str(), e != nullptr ? e->path.GetString() : "");
      WriteText(job, EntryKey(kSrcTitle, i + 1).c_str(), e != nullptr ? e->title.GetString() : "");
    }
  }
  WriteText(job, m_bTitleMode ? kMakeTitle : kMakeFile, m_edit.GetText());
  CString keiText;
  GetDlgItemText(IDC_KEI, keiText);
  int kei = TextToInt(keiText);
  // OnOK has tested the number already, but a hidden field must not write over the job's value.
  if (Shown(GetDlgItem(IDC_KEI)) && InRange(kei, 1, 19)) WriteInt(job, kKei, kei);
  if (Shown(GetDlgItem(IDC_SETTINGS))) {
    // Read afresh from RECA, because that is where OnSettings leaves what the user changed.
    TavikSettingRecord settings = ReadSettings(ToolIni());
    WriteText(job, kOrgName, settings.OrgName);
    WriteInt(job, kBookYear, settings.BookYear);
    WriteText(job, kBookName, settings.BookName);
  }
}

// Whatever the dialog ends with, the values go back to RECA: after cancel
// those that were read, defaults included.
void CTavikDlg::OnSettings() {
  TavikSettingRecord settings = ReadSettings(ToolIni());
  CTavikSettingDlg dialog(&settings, this);
  // The dialog stores into the record only in its OnOK, so after cancel it still holds what
  // ReadSettings filled in. IDCANCEL is not 0 either, hence the write in both cases.
  if (dialog.DoModal() != 0) WriteSettings(ToolIni(), settings);
}
