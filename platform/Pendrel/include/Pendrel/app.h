// The host frame's application and main window.
#pragma once

#include <map>

#include "mfc/app.h"
#include "mfc/document.h"
#include "win/export.h"
#include "win/types.h"

class CKDocument;
class CKDocView;
class CmdMsgBox;
class KorvaSysData;

// The main frame window: the parent of every condition sheet.
class PLATFORM_API CKFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CKFrameWnd)
 public:
  // Makes the frame's top-level window.
  BOOL CreateFrame(const char* title);
};

class PLATFORM_API CKApp : public CWinApp {
 public:
  CKApp();
  ~CKApp() override;
  CKFrameWnd* GetMainFrame() const { return m_pMainFrame; }
  void SetMainFrame(CKFrameWnd* frame) { m_pMainFrame = frame; }
  CKDocView* GetActiveView() const { return m_pActiveView; }
  void SetActiveView(CKDocView* view) { m_pActiveView = view; }
  CKDocument* GetActiveDocument() const;
  // Shows or hides the cursor's tool bar (recorded).
  void EnableGcsrBar(int enable);

  // The part systems (Pendrel/partsys.h): the current one's number and the
  // system data of each (NULL for a number without; the host's objects).
  int GetPartSysNo() const { return m_nPartSysNo; }
  KorvaSysData* GetPartSysData(int no) const;
  // The command message box, or NULL when the application has none.
  CmdMsgBox* GetCmdMsgBox() const { return m_pCmdMsgBox; }
  // Host: the part systems and the command message box.
  void SetPartSysNo(int no) { m_nPartSysNo = no; }
  void SetPartSysData(int no, KorvaSysData* data);
  void SetCmdMsgBox(CmdMsgBox* box) { m_pCmdMsgBox = box; }

 private:
  int m_nPartSysNo = 0;
  std::map<int, KorvaSysData*> m_partSystems;
  CmdMsgBox* m_pCmdMsgBox = nullptr;
  CKFrameWnd* m_pMainFrame = nullptr;
  CKDocView* m_pActiveView = nullptr;
};

// The host's application (the last CKApp constructed), or NULL.
PLATFORM_API CKApp* KorGetApp();
// NULL `app`: the host's application.
PLATFORM_API CKFrameWnd* KorGetMainWnd(CKApp* app = nullptr);
PLATFORM_API CKDocView* KorGetActiveView(CKApp* app = nullptr);
PLATFORM_API CKDocument* KorGetActiveDocument(CKApp* app = nullptr);
// Prints a line to the command message output (pendrel::CmdMessages; also
// the event "CmdMessage <text>").
PLATFORM_API void CmdMessage(int kind, const char* text);
