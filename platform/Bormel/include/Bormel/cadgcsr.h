// The user-interface library's cursor and command-function base.
#pragma once

#include "Pendrel/gcsr.h"
#include "Wendor/arc.h"
#include "win/export.h"
#include "win/types.h"

class CKCadGcsrFunc;
class CKCadForm;
class CKCadFrame;

// The cursor a command plug-in makes. It owns its command function: deleting
// the cursor deletes the function (after the cursor's own clean-up).
class PLATFORM_API CKCadGcsr : public CKGcsr {
  DECLARE_DYNAMIC(CKCadGcsr)
 public:
  CKCadGcsr(CKDocument* doc, CKCadGcsrFunc* func, KCmdData* cmd, KGcsrData* data = nullptr);
  ~CKCadGcsr() override;
  // The host's select mode bits of the cursor's picks (bit 0x4000 picks
  // pieces, else elements).
  void SetSelectModeEx(ULONG mode);
  CKCadGcsrFunc* GetCadGcsrFunc() const;
};

// The base of a plug-in's command function. The base operations record that
// they ran (pendrel::Events, "CKCadGcsrFunc::<name>") and do the host's part:
//  - AppendCustomMenu adds "コマンド終了" (KCMD_ID_ENDCMD), AppendUndoMenu
//    "元に戻す" (KCMD_ID_UNDO), AppendQueryCmdMenu "要素情報"
//    (KCMD_ID_QUERYELM);
//  - OnExtCmd ends the command (KCMD_ID_ENDCMD, through DoExit), undoes the
//    last step (KCMD_ID_UNDO); other ids only record;
//  - MarkingStay marks the cursor's forward point when one is set;
//  - DoSelectProc selects what the area holds into the active pick edit
//    (elements, or pieces when the cursor's select mode has bit 0x4000),
//    filtered by IsSelectable, with a beep when it found nothing; 1 when it
//    ran, 0 without an active pick edit.
class PLATFORM_API CKCadGcsrFunc : public KGcsrFunc {
 public:
  CKCadGcsrFunc();
  explicit CKCadGcsrFunc(KCmdData* cmd);
  // Destroys a main frame it still holds (the host has normally done so).
  ~CKCadGcsrFunc() override;

  void MarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;
  void Marking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag) override;
  void OnActivate(int active, const KGcsrData& data, CKDocument* doc) override;
  int DoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view, const UMBRELSELECT_AREA& area) override;
  void OnExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  void AppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  void AppendUndoMenu(const KGcsrData& data, CMenu* menu) override;
  void AppendQueryCmdMenu(const KGcsrData& data, CMenu* menu) override;

  // The main frame's client form (a sheet's active page); NULL when none.
  CKCadForm* GetClientForm() const;
  KCmdData* GetCmdData() const;
  CKCadGcsr* GetGcsr() const { return m_pGcsr; }

  // Bound by the cursor; set by CreateMainFrame and destroyed by the host.
  CKCadGcsr* m_pGcsr = nullptr;
  CKCadFrame* m_pMainFrame = nullptr;
};

// A selection object of the document.
class PLATFORM_API CKCadUmbrelSelectFuncBase : public KUmbrelSelectFunc {
 public:
  CKCadUmbrelSelectFuncBase(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param);
  ~CKCadUmbrelSelectFuncBase() override;
};

// A selection filter that asks the command function: an object is kept when
// the base keeps it and the function's IsSelectable gives nonzero.
class PLATFORM_API CKCadUmbrelSelectFunc : public CKCadUmbrelSelectFuncBase {
 public:
  CKCadUmbrelSelectFunc(KGcsrFunc* func, CKDocument* doc, int mode, UMBRELSELECT_PARAM* param);
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request) override;

 private:
  KGcsrFunc* m_pFunc;
};

// The figure of one picked piece in page coordinates: its kind (2 line, 16
// arc, 32 circle) and its geometry.
class PLATFORM_API CKCadPieceFig {
 public:
  // 1 when the piece's figure was read; 0 when the element or the piece is
  // not there or its kind is none of the three (the figure is then empty,
  // kind 0). `mode` is accepted for the host's signature.
  int Setup(UMBREL* drawing, const UMBRELSELECT_PIECE& piece, int mode);
  WORD GetKind() const { return m_nKind; }

  WORD m_nKind = 0;
  LN m_Ln;
  ARC3 m_Arc;
  CRCL m_Crcl;
};
