/*
 * Keeps the main window disabled during a long hatch run and turns counted columns into progress
 * messages. SetRange belongs before the first Step, since without a total the percentage stays 0
 * and the message appears only once.
 */
#include "hatch_progress.h"

#include <new>

#include "Pendrel/app.h"
#include "Wendor/number.h"

MainWindowDisabler::MainWindowDisabler() {
  if (CWnd* main = KorGetMainWnd(nullptr); main != nullptr && main->m_hWnd != nullptr) main->EnableWindow(FALSE);
}

MainWindowDisabler::~MainWindowDisabler() {
  // The window is looked up again, so one that has gone since construction is skipped.
  if (CWnd* main = KorGetMainWnd(nullptr); main != nullptr && main->m_hWnd != nullptr) main->EnableWindow(TRUE);
}

HatchProgressDlg::HatchProgressDlg(CWnd* parent)
    : Emsel(parent, 0), m_pLock(new (std::nothrow) MainWindowDisabler) {}

HatchProgressDlg::~HatchProgressDlg() { delete m_pLock; }

void HatchProgressDlg::BeginModalState() {
  if (m_hWnd != nullptr) EnableWindow(FALSE);
}

void HatchProgressDlg::EndModalState() {
  if (m_hWnd != nullptr) EnableWindow(TRUE);
}

void HatchProgressDlg::SetRange(std::int64_t done, std::int64_t total) {
  m_nDone = done;
  m_nTotal = total;
}

int HatchProgressDlg::Step(CString text, int increment) {
  do {
    Peek();
    // Tested on every pass, so a stop also ends a paused wait.
    if (IsStop() != 0) return 1;
  } while (IsWait() != 0);
  m_nDone += increment;
  const int percent =
      m_nTotal > 0 ? _f_round(static_cast<double>(m_nDone) / static_cast<double>(m_nTotal) * 100.0) : 0;
  // With a total of 50000, about a hundred messages appear instead of 50000.
  if (m_bShown != 0 && percent == m_nLastPercent) return 0;
  m_nLastPercent = percent;
  m_bShown = 1;
  SetMessage(text, static_cast<ULONGLONG>(m_nDone > 0 ? m_nDone : 0),
             static_cast<ULONGLONG>(m_nTotal > 0 ? m_nTotal : 0));
  return 0;
}
