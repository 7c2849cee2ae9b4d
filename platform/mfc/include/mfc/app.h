// The class library's application object. A library that needs one defines a
// single global instance; constructing it does no work. A program's entry
// (mfc/program.h) runs it.
#pragma once

#include "win/export.h"
#include "win/types.h"

class CCmdTarget;
class CCommandLineInfo;
class CWnd;
// A handler of a message-map entry, called back by the entry's signature
// (mfc/wnd.h).
using AFX_PMSG = void (CCmdTarget::*)();

// A message map: the entries of a class and the map of its base class.
struct AFX_MSGMAP_ENTRY {
  unsigned int message;
  unsigned int code;
  unsigned int id;
  unsigned int lastId;
  unsigned int sig = 0;
  AFX_PMSG pfn = nullptr;
};
struct AFX_MSGMAP {
  const AFX_MSGMAP* baseMap;
  const AFX_MSGMAP_ENTRY* entries;  // ends with an entry whose message is 0
};

class PLATFORM_API CWinApp {
 public:
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual int InitInstance();
  virtual int ExitInstance();
  virtual int OnIdle(long count);
  // The message loop of a program whose InitInstance returned TRUE: pumps
  // what was posted, then returns ExitInstance's value.
  virtual int Run();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Hands each argument of the program's command line, in order, to
  // info.ParseParam (mfc/program.h).
  void ParseCommandLine(CCommandLineInfo& info);
  // Accepted for the class library's start-up; TRUE.
  BOOL Enable3dControls();

  const char* m_pszAppName;
  CWnd* m_pMainWnd = nullptr;

  static const AFX_MSGMAP messageMap;
};

// The application object of this process (the last one constructed), or NULL.
PLATFORM_API CWinApp* AfxGetApp();
// The main window of the application (its m_pMainWnd), or NULL.
PLATFORM_API CWnd* AfxGetMainWnd();
