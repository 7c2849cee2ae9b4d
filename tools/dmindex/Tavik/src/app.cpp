/*
 * Takes the program from its command line to its exit code: one dialog, unattended or interactive,
 * is the whole run. InitInstance returns FALSE on every path, so the framework enters no message
 * loop and goes on to ExitInstance. The mutex handle and the fixed year are set up in the first
 * and released in the second.
 */
#include "Tavik/app.h"

#include "Tavik/dialogs.h"
#include "Tavik/main_dialog.h"
#include "Tavik/settings_dialog.h"
#include "number.h"
#include "win/crt.h"
#include "win/error.h"
#include "win/handle.h"
#include "win/messagebox.h"
#include "win/mutex.h"

namespace {

const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0}};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void CTavikCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL) {
  // Empty texts are dropped here because InitInstance reads the first character and the text
  // behind it without a check.
  if (param != nullptr && *param != '\0') m_params.push_back({CString(param), flag});
}

const AFX_MSGMAP CTavikApp::messageMap = {&CWinApp::messageMap, kNoEntries};

CTavikApp::CTavikApp() : CWinApp(nullptr) {}
CTavikApp::~CTavikApp() = default;
const AFX_MSGMAP* CTavikApp::GetMessageMap() const { return &messageMap; }

int CTavikApp::InitInstance() {
  CTavikCommandLineInfo info;
  ParseCommandLine(info);
  bool unattended = false;
  CString job;
  for (const auto& p : info.Params()) {
    if (!p.flag) continue;
    // The value follows the letter directly: "A1" gives letter A and value "1".
    const char* value = p.text.GetString() + 1;
    switch (Upper(p.text[0])) {
      case 'H':
        break;  // a window of the caller's process: no owner here
      case 'A':
        unattended = TextToInt(value) != 0;
        break;
      case 'I':
        if (_access(value, 0) == 0) job = value;
        break;
      default:
        break;
    }
  }

  m_hMutex = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  if (m_hMutex == nullptr) return FALSE;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    if (!unattended) {
      MessageBoxA(nullptr, "拡張DMインデックス作成ツールは他アプリケーションにより起動中の為、起動することができません。",
                  "二重起動チェック", MB_OK | MB_ICONERROR);
    }
    // CreateMutexA gives a valid handle even when the mutex already existed. It is closed and
    // cleared here so that ExitInstance does not close it again.
    CloseHandle(m_hMutex);
    m_hMutex = nullptr;
    m_nExitCode = -2;
    return FALSE;
  }

  Enable3dControls();
  FixCurrentYear();
  const char* jobIni = job.IsEmpty() ? nullptr : job.GetString();
  INT_PTR result;
  if (unattended) {
    CTavikBatchDlg dialog(jobIni, nullptr);
    m_pMainWnd = &dialog;
    result = dialog.DoModal();
  } else {
    CTavikDlg dialog(jobIni, nullptr);
    m_pMainWnd = &dialog;
    result = dialog.DoModal();
  }
  m_pMainWnd = nullptr;
  // Any other result, such as -1 for a dialog that could not be made, leaves the exit code
  // unchanged.
  if (result == IDOK) m_nExitCode = 0;
  if (result == IDCANCEL) m_nExitCode = 1;
  return FALSE;
}

int CTavikApp::ExitInstance() {
  ReleaseCurrentYear();
  if (m_hMutex != nullptr) CloseHandle(m_hMutex);
  m_hMutex = nullptr;
  return m_nExitCode;
}
