// The valley/ridge contour command as a command-function class: a command
// plug-in derives its command function from KDmTanioreGcsrFuncX, gives it an
// elevation callback and hands it to the host inside a graphic cursor (the
// library has no SCREENEDIT of its own). The host then calls CreateMainFrame:
// the condition sheet with its code list and contour switches and the one
// valley/ridge input page, on which the user enters the lines and registers
// them; contours of up to four pitch classes are generated between them as
// DM elements.
//
// Every operation but CreateMainFrame asks the active page (a page of this
// library's page base; GetCurBasePage) and passes itself first:
//  - AppendCustomMenu, AppendUndoMenu, OnUpdateUI, OnExtCmd: the page's hook;
//    without a page, or when the hook gives 0, the host's operation;
//  - MarkingStay, Marking, Monitor: the host's operation, then the hook;
//  - SetMessage: the hook's text, "" without a page.
// IsSelectable and the other operations are the host's.
//
// Ownership: the cursor owns the command function; the main frame is the
// host's, which destroys it before the cursor. A copy (copy constructor or
// assignment) shares the original's cursor, main frame and callback and
// never destroys that main frame.
#pragma once

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "win/export.h"

namespace rosket {
class CBasePage;
}

// The elevation callback: called with the command data and a point picked
// on the screen (page coordinates), *z preset to 0.0; it writes the point's
// elevation into *z, or 1e-16 when it has none.
using LpfncProc = void (*)(KCmdData* cmd, PT point, double* z);

class SUITE_EXPORT KDmTanioreGcsrFuncX : public CKCadGcsrFunc {
 public:
  // `cmd` only reaches the base; no callback.
  explicit KDmTanioreGcsrFuncX(KCmdData* cmd);
  KDmTanioreGcsrFuncX(const KDmTanioreGcsrFuncX& other);
  KDmTanioreGcsrFuncX& operator=(const KDmTanioreGcsrFuncX& other);
  // The host's destructor only (a copy leaves the shared main frame alone).
  ~KDmTanioreGcsrFuncX() override;

  void MarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;
  void Marking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag) override;
  void Monitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;
  CString SetMessage(const KGcsrData& data, CKDocView* view) override;
  void OnUpdateUI(const KGcsrData& data, CCmdUI* ui) override;
  void OnExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  void AppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  void AppendUndoMenu(const KGcsrData& data, CMenu* menu) override;
  // The condition sheet (the cursor, the callback, the host's main window),
  // kept as the main frame and shown modeless: the result of Create; 0, and
  // no main frame, when the sheet cannot be made.
  int CreateMainFrame() override;

  void SetLpfncProc(LpfncProc proc);
  // The active page: the main frame's client form when it is a page of this
  // library's page base, else NULL.
  rosket::CBasePage* GetCurBasePage();

  // NULL after construction; a deriving class may set it directly.
  LpfncProc m_lpfncProc = nullptr;

 private:
  void CopyFrom(const KDmTanioreGcsrFuncX& other);

  bool m_bSharesMainFrame = false;  // a copy: the main frame is another's
};
