// The progress dialog of a large storing hatch run: the host's message
// dialog with the run's text and counters, a stop the user can ask for
// between two columns, and the host's main window disabled while it lives.
#pragma once

#include <cstdint>

#include "Emsel/emsel.h"
#include "mfc/string.h"

// Disables the host's main frame window for as long as it lives.
class MainWindowDisabler {
 public:
  MainWindowDisabler();
  ~MainWindowDisabler();
  MainWindowDisabler(const MainWindowDisabler&) = delete;
  MainWindowDisabler& operator=(const MainWindowDisabler&) = delete;
};

class HatchProgressDlg : public Emsel {
 public:
  // The main window is disabled from here on (until the dialog is deleted).
  explicit HatchProgressDlg(CWnd* parent = nullptr);
  ~HatchProgressDlg() override;

  void BeginModalState() override;  // disables the dialog's own window
  void EndModalState() override;    // enables it again

  void SetRange(std::int64_t done, std::int64_t total);
  // Waits while the dialog is paused, then counts `increment` steps and shows
  // the text with the counters when the rounded percentage changed (always
  // the first time). 1 when the user asked to stop (nothing counted), else 0.
  // A total of 0 or less shows 0 %.
  int Step(CString text, int increment);
  int IsRunning() const { return m_bStopped ? 0 : 1; }
  void Stop() { m_bStopped = 1; }

 private:
  MainWindowDisabler* m_pLock;  // owned
  int m_nLastPercent = 0;
  int m_bShown = 0;
  std::int64_t m_nDone = 0;
  std::int64_t m_nTotal = 0;
  int m_bStopped = 0;
};
