// The index creation program's application: it reads its command line, keeps
// to one running instance through the named mutex "TAVIK_MUTEX", runs one
// modal dialog (the progress dialog unattended, else the main dialog) and
// ends with an exit code:
//    0  the dialog ended with OK (the index was made)
//    1  it ended with cancel (closed; unattended: the job incomplete or the
//       index not made)
//   -1  the mutex was not made, or the dialog ended otherwise
//   -2  another instance is running
//
// Switches ('/' or '-', the letter in either case, the value right after it):
//   H<n>     the caller's parent window handle; it names a window of the
//            caller's process, so here the dialogs have no owner
//   A<n>     unattended when n is not 0
//   I<path>  the job INI, taken only when the file exists
// A later switch of a letter replaces an earlier one; other parameters are
// ignored.
#pragma once

#include <vector>

#include "mfc/app.h"
#include "mfc/program.h"
#include "mfc/string.h"
#include "win/types.h"

class CTavikCommandLineInfo : public CCommandLineInfo {
 public:
  struct Param {
    CString text;  // without the switch character
    BOOL flag;     // it was a switch
  };
  // Keeps every non-empty parameter with its flag.
  void ParseParam(const char* param, BOOL flag, BOOL last) override;
  const std::vector<Param>& Params() const { return m_params; }

 private:
  std::vector<Param> m_params;
};

class CTavikApp : public CWinApp {
 public:
  CTavikApp();
  ~CTavikApp() override;

  // Always FALSE: the program ends after it with ExitInstance's value.
  int InitInstance() override;
  // Closes the mutex when one is held; the exit code.
  int ExitInstance() override;
  const AFX_MSGMAP* GetMessageMap() const override;

 protected:
  static const AFX_MSGMAP messageMap;  // no entries of its own

 private:
  HANDLE m_hMutex = nullptr;
  int m_nExitCode = -1;
};
