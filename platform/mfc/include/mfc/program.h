// A program's entry and its command line. The program defines one global
// application object (a CWinApp subclass) and a main that calls AfxWinMain;
// the application's InitInstance reads the command line with
// CWinApp::ParseCommandLine.
//
// Each argument after the program's name is one parameter; one that starts
// with '/' or '-' is a switch, handed on without that character.
#pragma once

#include "mfc/app.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CCommandLineInfo {
 public:
  CCommandLineInfo();
  virtual ~CCommandLineInfo();
  CCommandLineInfo(const CCommandLineInfo&) = delete;
  CCommandLineInfo& operator=(const CCommandLineInfo&) = delete;

  // One parameter: `param` without its switch character when `flag` is
  // TRUE; `last` for the last one. The base takes nothing from it.
  virtual void ParseParam(const char* param, BOOL flag, BOOL last);
};

// Runs the application object (AfxGetApp) on the arguments argv[1..]:
// InitInstance, then Run when it returned TRUE, else ExitInstance; that
// value is the exit code. The program's message boxes are also written to
// standard error (win::EchoMessageBoxes). -1 without an application object.
PLATFORM_API int AfxWinMain(int argc, char** argv);
