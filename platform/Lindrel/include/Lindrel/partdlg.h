// The host's part dialog: a part window (CMavrinDlg) on a part database
// that shows one part at a time. The window holds the current part's data
// (made by the database, CFalvor::NewPartData, so of the database's own
// data class) and its record number (0 for a new part).
//
// The host loads a part into the window (LoadPart) and stores it back
// (StorePart); each goes through OnLoadPart, which a part window extends.
// The part tool bar holds the commands PARTDLG_CMD_FIRST to
// PARTDLG_CMD_LAST.
#pragma once

#include "Falvor/falvor.h"
#include "Gimrel/partdata.h"
#include "Mavrin/mavrindlg.h"
#include "Pendrel/cmddata.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr UINT PARTDLG_CMD_FIRST = 33792;
inline constexpr UINT PARTDLG_CMD_CALCREG = 33797;  // calculate and register the part
inline constexpr UINT PARTDLG_CMD_LAST = 33801;

class PLATFORM_API CKPartDlg : public CMavrinDlg {
  DECLARE_DYNAMIC(CKPartDlg)
 public:
  // The command data and the database stay their owners'. `helpId` is the
  // window's help button, `style` the host's part-window style.
  CKPartDlg(KCmdData* cmd, CFalvor* db, HINSTANCE instance, UINT templateId, CWnd* parent, UINT helpId,
            DWORD style);
  ~CKPartDlg() override;

  KCmdData* GetCmdData() const { return m_pCmd; }
  CFalvor* GetDB() const { return m_pDB; }
  // The current part's data; NULL when the database could not make it.
  PartData* GetPartData() const { return m_pPartData; }
  ULONG GetRecNo() const { return m_nRecNo; }
  UINT GetHelpId() const { return m_nHelpId; }
  DWORD GetPartStyle() const { return m_dwStyle; }
  // The entry of the command's help contexts the window's help shows.
  void SetHelpIndex(int index) { m_nHelpIndex = index; }
  int GetHelpIndex() const { return m_nHelpIndex; }

  // The part tool bar (PARTDLG_CMD_FIRST..PARTDLG_CMD_LAST).
  void InitToolBar() override;

  // Loading (`load` nonzero): the current record is read into the part data
  // (a new part: the part data is cleared); storing: the part data is
  // ready to be written. Nonzero on success.
  virtual BOOL OnLoadPart(BOOL load);

  // Host: makes `recNo` the current record (0: a new part) and loads it.
  BOOL LoadPart(ULONG recNo);
  // Host: OnLoadPart(FALSE), then the part is written (appended while it
  // has no record number, which it then gets); its result.
  BOOL StorePart();

 private:
  KCmdData* m_pCmd;
  CFalvor* m_pDB;
  PartData* m_pPartData;
  ULONG m_nRecNo = 0;
  UINT m_nHelpId;
  DWORD m_dwStyle;
  int m_nHelpIndex = 0;
};
