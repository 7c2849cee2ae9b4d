// The host's record of one running command, and draw requests.
#pragma once

#include <map>

#include "Umbrel/umbrel.h"
#include "Wrenmel/help.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class CKDocument;
class CKDocView;

// The descriptor of the menu command that started a command.
struct PLATFORM_API KCmdDef {
  int m_nSubCmdNo = 0;   // the sub-command number of the menu item
  CString m_strProName;  // the command's profile name
};

// A request to draw; the frame records what it draws (Pendrel/testing.h).
class PLATFORM_API KCmdDraw {
 public:
  virtual ~KCmdDraw();
  // The element drawn (NULL for none) and its division (may be NULL).
  virtual UMBRELELM* GetElm() const { return nullptr; }
  virtual UMBRELDIVISION* GetDivision() const { return nullptr; }
  int m_nArg[3] = {0, 0, 0};
};

// One element of a division. The objects stay the caller's.
class PLATFORM_API KCmdDraw_SingleElm : public KCmdDraw {
 public:
  KCmdDraw_SingleElm(UMBRELDIVISION* division, UMBRELELM* elm, int a, int b, int c);
  ~KCmdDraw_SingleElm() override;
  UMBRELELM* GetElm() const override { return m_pElm; }
  UMBRELDIVISION* GetDivision() const override { return m_pDivision; }

 private:
  UMBRELDIVISION* m_pDivision;
  UMBRELELM* m_pElm;
};

class PLATFORM_API KCmdData {
 public:
  // The objects named stay the host's.
  KCmdData(CKDocument* document, KCmdDef* def, TKorvaHelpManager* help);
  ~KCmdData();
  KCmdData(const KCmdData&) = delete;
  KCmdData& operator=(const KCmdData&) = delete;

  HWND m_hGcsrWnd = nullptr;  // the graphic cursor's window, written by SCREENEDIT
  CKDocument* m_pDocument;
  KCmdDef* m_pCmdDef;
  TKorvaHelpManager* m_pHelpManager;

  // The document's drawing model; NULL without a document.
  UMBREL* GetUMBREL();
  // The profile name of the command running now: the name the host gave the
  // current command id (HotChangeCommandId), else the descriptor's.
  CString GetProName();
  // Records the request drawn on page `page` (DrawData) or into one view
  // (DrawViewData, a preview): a draw record, and the event "DrawData <element
  // number>" (or "DrawViewData ...") in the trace. 1, or 0 for a request
  // without an element.
  int DrawData(KCmdDraw& request, unsigned short page, int mode, int a, int b);
  int DrawViewData(KCmdDraw& request, CKDocView* view, int flag);
  // Refreshes the document after a change (counted; all views redrawn).
  void DocUpdate();
  int DocUpdateCount() const { return m_nDocUpdates; }
  // Asks the host to end the command. The host acts on it once the
  // notification or call that asked has returned.
  void DoExit();
  BOOL IsExitRequested() const { return m_bExit; }
  // Switches the running command to the menu command `id` (its profile name
  // and icon follow). 1 when the host knows the id, 0 otherwise (nothing
  // changes).
  int HotChangeCommandId(int id);
  int GetCommandId() const { return m_nCommandId; }
  // The icon of the running command (a handle per command id).
  HICON GetStockBIcon();

  // Host: the profile names of the command ids it knows.
  void SetCommandName(int id, const char* proName);

 private:
  std::map<int, CString> m_names;
  int m_nCommandId;
  int m_nDocUpdates = 0;
  BOOL m_bExit = FALSE;
};
