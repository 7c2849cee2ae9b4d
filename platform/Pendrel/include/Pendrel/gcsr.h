// The graphic cursor and the command function it drives.
//
// The host calls the command function's operations (Part of its frame): while
// the cursor moves (Monitor), while it rests (MarkingStay, Marking), for the
// prompt text, menus, external commands and pick filters. The base
// operations record that they ran (Pendrel/testing.h) and do the host's own
// part: Monitor draws the rubber line from the cursor's forward point when
// one is set; OnUpdateUI greys the undo item while the document has no
// step; IsSelectable keeps every object; the menu operations add nothing at
// this level (the user-interface library's class adds the host's items).
#pragma once

#include "Umbrel/umbrel.h"
#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class CKDocument;
class CKDocView;
class KCmdData;
class KGcsrFunc;

// Cursor modes.
constexpr WORD KGCSR_MODE_POINT = 0;       // point input
constexpr WORD KGCSR_MODE_PICK = 0x8001;   // picking elements or pieces

// The host's own menu commands (the items its base operations add).
constexpr UINT KCMD_ID_UNDO = 0xE12B;      // "元に戻す": undo the last step
constexpr UINT KCMD_ID_ENDCMD = 0xE140;    // "コマンド終了": end the command
constexpr UINT KCMD_ID_QUERYELM = 0xE141;  // "要素情報": element information

// The state of the cursor, passed to every command-function operation.
struct PLATFORM_API KGcsrData {
  PT pt;                    // the cursor point (page coordinates)
  PT forward;               // the forward point of a rubber line
  bool hasForward = false;
  WORD mode = 0;
  WORD modeValue = 0;
  ULONG selectMode = 0;     // CKCadGcsr::SetSelectModeEx
  CKDocView* view = nullptr;
  CKDocument* document = nullptr;
  COLORREF markColor = RGB(255, 0, 255);
  COLORREF monitorColor = RGB(0, 255, 255);  // the colour the host monitors in
  COLORREF background = RGB(0, 0, 0);
};

// The selection parameter a cursor keeps for its selections.
struct PLATFORM_API UMBRELSELECT_PARAM {
  ULONG mode = 0;
  int limit = 9999;
};

class PLATFORM_API KGcsrFunc {
 public:
  KGcsrFunc();
  // 1.
  virtual ~KGcsrFunc();
  KGcsrFunc(const KGcsrFunc&) = delete;
  KGcsrFunc& operator=(const KGcsrFunc&) = delete;
  // 2. to 14., in the host's slot order.
  virtual void MarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag);
  virtual void Marking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag);
  virtual void Monitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag);
  virtual CString SetMessage(const KGcsrData& data, CKDocView* view);
  virtual void OnActivate(int active, const KGcsrData& data, CKDocument* doc);
  virtual void OnUpdateUI(const KGcsrData& data, CCmdUI* ui);
  virtual int DoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view, const UMBRELSELECT_AREA& area);
  virtual void OnExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id);
  virtual int IsSelectable(UMBRELOBJ* obj, UmbrelSelData* sel);
  virtual void AppendCustomMenu(const KGcsrData& data, CMenu* menu);
  virtual void AppendUndoMenu(const KGcsrData& data, CMenu* menu);
  virtual void AppendQueryCmdMenu(const KGcsrData& data, CMenu* menu);
  virtual int CreateMainFrame();

  // The colours the host marks in (while the cursor rests) and monitors in
  // (while it moves).
  COLORREF OnMarkColor(const KGcsrData& data) const { return data.markColor; }
  COLORREF OnMonitorColor(const KGcsrData& data) const { return data.monitorColor; }
  UMBRELSELECT_PARAM* GetSelectParam() { return &m_SelParam; }

 protected:
  UMBRELSELECT_PARAM m_SelParam;
};

class PLATFORM_API CKGcsr : public CWnd {
  DECLARE_DYNAMIC(CKGcsr)
 public:
  // The objects named stay their owners' (CKCadGcsr owns its function).
  CKGcsr(CKDocument* doc, KGcsrFunc* func, KCmdData* cmd, KGcsrData* data = nullptr);
  ~CKGcsr() override;

  // Switches the cursor's mode; (0, 1000) starts it and puts it back to
  // point input. The first success makes the cursor's window (its handle is
  // valid from then on). False when the host refuses (pendrel::RefuseSetMode).
  virtual bool SetMode(unsigned short mode, unsigned short value);
  // Rubber monitoring (Monitor calls while the cursor moves); on at start.
  void MonitorON();
  void MonitorOFF();
  BOOL IsMonitor() const { return m_bMonitor; }
  // The forward point of the rubber line (first), NULL for none; the second
  // point and the flag are recorded.
  void SetDmyForwardPt(PT* forward, PT* second, int flag);
  void SetEnabledSel(int enabled);
  // Shows a message to the user at the cursor (recorded).
  void PopupMsg(const char* text);

  KGcsrFunc* GetGcsrFunc() const { return m_pFunc; }
  CKDocument* GetDocument() const { return m_pDocument; }
  KCmdData* GetCmdData() const { return m_pCmdData; }
  KGcsrData& GetData() { return m_Data; }

 protected:
  CKDocument* m_pDocument;
  KGcsrFunc* m_pFunc;
  KCmdData* m_pCmdData;
  KGcsrData m_Data;
  BOOL m_bMonitor = TRUE;
};

namespace pendrel {
// The host's rubber line, in device coordinates: a solid pen of width 1 in the
// mark colour, drawn with R2_NOTXORPEN; the context's state is put back.
PLATFORM_API void DrawRubberLine(CDC* dc, const KGcsrData& data, const LN& line);
}  // namespace pendrel

// Highlights objects in the selection colour, and filters selections.
class PLATFORM_API KUmbrelSelectFunc : public UmbrelSelectFunc {
 public:
  KUmbrelSelectFunc(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param);
  ~KUmbrelSelectFunc() override;
  // Drawing calls are recorded (pendrel::DrawRecords, Pendrel/testing.h).
  void BeginDraw(int mode = 0);
  void DrawObj(UMBRELOBJ* obj, unsigned short mode);
  void DrawPiece(unsigned short page, const UMBRELSELECT_PIECE& piece, unsigned short mode);
  void EndDraw();
  // The filter: nonzero keeps the object. The base keeps every object.
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request) override;
  // Runs the request on its page (its filter decides) and hands the result
  // over; the number of elements found, 0 when the page does not exist.
  int DoFunc(UmbrelSelData& request);

 protected:
  CKDocument* m_pDocument;
  int m_nMode;
  UMBRELSELECT_PARAM* m_pParam;
};
