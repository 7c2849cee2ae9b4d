// The program's dialog templates and the progress dialog (template 131),
// which runs one job unattended: once shown it posts itself a message, and
// on that message it runs the job and ends with IDOK (index made) or
// IDCANCEL. The main dialog (template 101) is in Tavik/main_dialog.h, the
// settings dialog (template 121) in Tavik/settings_dialog.h.
#pragma once

#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/types.h"

constexpr UINT IDD_TAVIK_DIALOG = 101;
constexpr UINT IDD_TAVIK_SETTING = 121;
constexpr UINT IDD_TAVIK_BATCH = 131;
// The message the progress dialog posts itself, with its wParam.
constexpr UINT WM_TAVIK_RUNJOB = WM_USER + 100;
constexpr WPARAM kRunJobParam = 0x11111111;

class CTavikBatchDlg : public CDialog {
 public:
  // `jobIni`: the job INI path or NULL.
  CTavikBatchDlg(const char* jobIni, CWnd* parent);
  BOOL OnInitDialog() override;

  // Reads the whole job and runs the pipeline once: IDOK when the index was
  // made. IDCANCEL, with no message and the tool INI untouched, when the job
  // has no INI, no sources, no destination or a coordinate system outside
  // 1..19. Before the pipeline runs, section RECA of the tool INI gets PLAN
  // and BOOKNAME from the job, and BOOKYEAR when it lies within 1900..2100.
  // Empty tool INI and log paths get their defaults (Tavik/pipeline.h).
  int RunJob();

 protected:
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg LRESULT OnRunJob(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CString m_strToolIni;
  CString m_strLogFile;
  CString m_strJobIni;
};
