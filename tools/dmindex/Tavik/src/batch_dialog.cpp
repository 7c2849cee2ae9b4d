/*
 * Runs one index job from a job INI without asking for input, behind a small notice window.
 * Showing the window posts a message to itself; its handler runs the whole job in one call and
 * ends the dialog with IDOK or IDCANCEL, which the application turns into the exit code.
 */
#include <string>
#include <vector>

#include "Tavik/dialogs.h"
#include "Tavik/pipeline.h"
#include "dmindex/job.h"
#include "job_entries.h"
#include "mfc/resource.h"
#include "win/profile.h"

namespace {

const mfc::ResourceScript kResources({
    {IDD_TAVIK_BATCH, "", 0, 0, 186, 34, WS_POPUP | WS_BORDER | DS_MODALFRAME, "ＭＳ Ｐゴシック", 9,
     {mfc::CText(IDC_STATIC, "拡張DMインデックスファイル作成中．．．", 8, 12, 170, 10)}},
});

}  // namespace

BEGIN_MESSAGE_MAP(CTavikBatchDlg, CDialog)
  ON_WM_SHOWWINDOW()
  ON_MESSAGE(WM_TAVIK_RUNJOB, OnRunJob)
END_MESSAGE_MAP()

CTavikBatchDlg::CTavikBatchDlg(const char* jobIni, CWnd* parent)
    : CDialog(IDD_TAVIK_BATCH, parent), m_strJobIni(jobIni) {}

BOOL CTavikBatchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}

void CTavikBatchDlg::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  if (show) PostMessage(WM_TAVIK_RUNJOB, kRunJobParam, 0);  // the job starts once the dialog is up
}

LRESULT CTavikBatchDlg::OnRunJob(WPARAM wParam, LPARAM) {
  // A message with another parameter is ignored and leaves the dialog open.
  if (wParam == kRunJobParam) EndDialog(RunJob());
  return 0;
}

int CTavikBatchDlg::RunJob() {
  using namespace dmindex;
  // All checks that can refuse the job come before the first write, so a refused job leaves the
  // tool INI as it was.
  if (m_strJobIni.IsEmpty()) return IDCANCEL;
  const std::string job(m_strJobIni.View());
  m_strToolIni = CString(ReadText(job, kToolIniFile));
  m_strLogFile = CString(ReadText(job, kToolLogFile));

  std::vector<CString> sources;
  for (const JobEntry& entry : ReadJobEntries(job)) sources.emplace_back(entry.file);
  if (sources.empty()) return IDCANCEL;
  const CString destination(ReadText(job, kMakeFile));
  if (destination.IsEmpty()) return IDCANCEL;
  const int kei = ReadInt(job, kKei, 1);
  // A missing number was read as 1 and passes; 0 or 20 ends the job.
  if (kei < 1 || kei > 19) return IDCANCEL;

  if (m_strToolIni.IsEmpty()) m_strToolIni = DefaultFile("dm_tool.ini");
  if (m_strLogFile.IsEmpty()) m_strLogFile = DefaultFile("dm_log.txt");
  const std::string plan = ReadText(job, kOrgName, kNameSize);
  const int year = ReadInt(job, kBookYear, 0);
  const std::string bookName = ReadText(job, kBookName, kNameSize);
  WritePrivateProfileStringA("RECA", "PLAN", plan.c_str(), m_strToolIni);
  // A year out of range, including the 0 of a missing key, leaves the BOOKYEAR already in the tool
  // INI, while both names are written even when empty.
  if (year >= 1900 && year <= 2100) {
    WritePrivateProfileStringA("RECA", "BOOKYEAR", std::to_string(year).c_str(), m_strToolIni);
  }
  WritePrivateProfileStringA("RECA", "BOOKNAME", bookName.c_str(), m_strToolIni);

  return CreateIndexFile(sources, destination, kei, m_strToolIni, m_strLogFile, this) ? IDOK : IDCANCEL;
}
