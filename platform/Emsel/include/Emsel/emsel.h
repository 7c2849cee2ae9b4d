// The host's message dialog: a modeless window that shows a text with two
// counters while a long operation runs, with a stop button ("中止") and a
// pause switch ("一時停止") that holds the operation in its waiting state.
//
// The operation calls Peek between its steps: Peek handles the messages
// posted meanwhile (the user's clicks among them), so the window stays
// responsive and the user can stop or pause. IsStop tells that "中止" (or
// Esc) was pressed; IsWait that the pause switch is on. An operation that
// finds IsWait keeps calling Peek until the switch is released or it is
// stopped.
//
// Headless: the user is a script (Emsel/testing.h) that Peek runs; while the
// dialog waits and no script is left, the user releases the pause, so a
// waiting operation never blocks.
#pragma once

#include "mfc/string.h"
#include "win/messagebox.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API Emsel : public CDialog {
  DECLARE_DYNAMIC(Emsel)
 public:
  // The dialog's controls.
  static constexpr int kTextId = 1000;     // the text
  static constexpr int kCountId = 1001;    // "done / total"
  static constexpr int kPauseId = 1002;    // the pause switch (an auto check box)
  static constexpr int kStopId = IDCANCEL; // "中止"

  // parent: the owner window (NULL: none); mode: 0, the only form (text,
  // counters, stop button, pause switch).
  explicit Emsel(CWnd* parent = nullptr, int mode = 0);
  // Destroys the window when it still exists.
  ~Emsel() override;

  // Opens the window (shown at once). FALSE when it cannot be made.
  virtual BOOL Create();
  using CDialog::Create;

  // Handles the posted messages, then runs the user's script (headless).
  virtual void Peek();
  // 1 once the user pressed stop, else 0.
  virtual int IsStop();
  // 1 while the pause switch is on, else 0 (also without a window).
  virtual int IsWait();
  // Shows the text and "done / total" and records them.
  virtual void SetMessage(CString& text, ULONGLONG done, ULONGLONG total);

  // A modal dialog of the thread starts or ends: the window is disabled or
  // enabled (the class library's behaviour).
  void BeginModalState() override;
  void EndModalState() override;

 protected:
  // "中止" and Esc: the stop state; the window stays open.
  void OnCancel() override;
  // Enter does nothing.
  void OnOK() override;

  int m_nMode;
  BOOL m_bStop = FALSE;
};
