// The host's forms, pages, frames and condition sheets.
//
// A form keeps one active control: the control the user works in and the
// target of the cursor's picks. SetActiveCtrl moves it: the control that
// loses it is told first (OnBormel_CtrlKillActive), then the one that gains
// it (OnBormel_CtrlSetActive); the base set-active handler makes the control
// active, gives it the focus and sets the cursor up for it
// (CKCadEdit::OnPickModeSetup). A handler may move the activation on by
// calling SetActiveCtrl itself; the control that was told it loses the state
// is not told again. Activating the active control again sends only
// set-active. A control that gets the focus from the user (a click) becomes
// the active control the same way.
//
// Keys in a form's controls: Enter and Tab (with Shift: backwards) become
// OnBormel_NextFocus; an arrow key becomes OnBormel_ArrowKey, and when that
// returns 0 the key goes on to the control (a radio group, a combo box).
// Esc cancels the frame. The base handlers:
//  - NextFocus: Enter on a push button presses it; otherwise the next
//    (previous) control in tab order becomes active; with none,
//    OnBormel_NullTabKey. Returns 1.
//  - EditChanging accepts (1); EditChanged moves to the next or previous
//    control unless the change says to stay.
//  - PtPicked puts the point into the active control's coordinate pair when
//    its input mode is 1 and reports it as a change of kind 3 (fixed, on to
//    the next control); elsewhere it does nothing.
//  - KillActive drops a text typed into an edit and not fixed.
// Every notification the host sends is recorded (pendrel::Events) as
// "<name> <control id> ..." before the handler runs.
#pragma once

#include <memory>
#include <vector>

#include "Bormel/edit.h"
#include "Bormel/notify.h"
#include "Qualmor/dialog.h"
#include "win/export.h"
#include "win/types.h"

class CKGcsr;
class CKCadGcsr;
class CKCadFrame;
class CKCadSheet;
class CKDocument;
class KCmdData;

class PLATFORM_API CKCadForm : public CQualmorDialog {
  DECLARE_DYNAMIC(CKCadForm)
 public:
  // The template `dialogId` of `instance`; `parent` the frame or sheet that
  // will hold the form.
  CKCadForm(HINSTANCE instance, UINT dialogId, CWnd* parent);
  ~CKCadForm() override;  // frees the edits and pairs it made

  // A CKCadEdit on control `id`, owned by the form (the edit already attached
  // to the control when there is one); NULL when there is no such control or
  // another object is attached to it.
  CKCadEdit* AddKCadEdit(int id);
  // A pair of coordinate edits on the two edit controls, owned by the form;
  // NULL when an edit cannot be attached.
  CKCadXYSuite* AddXYSuite(int flags, int xLabel, int xEdit, int yLabel, int yEdit);
  // The pair that holds the control, or NULL.
  CKCadXYSuite* FindXYSuite(int ctrlId) const;
  // The CKCadEdit attached to the control, or NULL.
  CKCadEdit* GetKCadEdit(int ctrlId) const;

  // 1 when the control exists and the activation was sent, else 0.
  int SetActiveCtrl(int ctrlId);
  int SetActiveCtrl(CWnd* ctrl);
  // The next (previous) control in tab order after the active one.
  int SetActiveCtrlToNextTab(BOOL previous = FALSE);
  int GetActiveCtrlID() const { return m_nActiveCtrl; }
  CWnd* GetActiveCtrl() const;

  // The frame or sheet holding the form, its cursor and command data.
  CKCadFrame* GetFrame() const;
  CKCadGcsr* GetFormGcsr() const;
  KCmdData* GetCmdData() const;
  CKDocument* GetDocument() const;
  // Names the undo step of the change just made (CKDocument::SetUndoTitle).
  void MarkUndoStep(const char* title);
  // Shows an error to the user (recorded: bormel::ReportedErrors, Bormel/testing.h).
  void ReportError(const char* text);
  // The frame message KMSG_DOCBOARDUPDATE (wParam: the document): the active
  // edit takes the board's pick (CKCadEdit::OnPickBoardUpdate). Returns its
  // result, 0 when no edit is active.
  virtual LRESULT OnKmsgDocBoardUpdate(WPARAM document, LPARAM value);

  // The notifications, in the host's slot order.
  virtual void OnBormel_CtrlKillActive(BORMEL_CTRLACTIVE& record);
  virtual void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record);
  virtual int OnBormel_EditChanging(BORMEL_EDITCHANGE& record);
  virtual void OnBormel_EditChanged(BORMEL_EDITCHANGE& record);
  virtual void OnBormel_PtPicked(BORMEL_PTPICK& record);
  virtual void OnBormel_ElmPicked(BORMEL_ELMPICK& record);
  virtual void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record);
  virtual int OnBormel_NullTabKey(BORMEL_NEXTFOCUS& record);
  virtual int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record);
  virtual int OnBormel_ArrowKey(BORMEL_ARROWKEY& record);

  BOOL OnInitDialog() override;
  void OnOK() override;      // the values only; the form stays
  void OnCancel() override;  // cancels the frame (CKCadFrame::OnCancel)
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The host's dispatch: records the notification and calls the handler.
  int SendEditChanging(BORMEL_EDITCHANGE& record);  // the handler's answer
  void SendEditChanged(BORMEL_EDITCHANGE& record);
  void SendPtPicked(BORMEL_PTPICK& record);
  void SendElmPicked(BORMEL_ELMPICK& record);
  void SendElmPiecePicked(BORMEL_ELMPIECEPICK& record);
  // Tells the active control it loses (or again gains) the active state, as
  // a page does when it is left (or shown again).
  void DeactivateCtrl();
  void ReactivateCtrl();

 protected:
  CWnd* m_pFrameWnd;

 private:
  std::vector<std::unique_ptr<CKCadEdit>> m_edits;
  std::vector<std::unique_ptr<CKCadXYSuite>> m_suites;
  int m_nActiveCtrl = 0;
  bool m_bCtrlLive = false;   // set-active was delivered and not taken back
  bool m_bFocusing = false;   // the form itself moves the focus
  int m_nActivateDepth = 0;

  DECLARE_MESSAGE_MAP()
};

class PLATFORM_API CKCadPage : public CKCadForm {
  DECLARE_DYNAMIC(CKCadPage)
 public:
  CKCadPage(HINSTANCE instance, UINT dialogId, CKCadSheet* sheet);
  ~CKCadPage() override;
  CKCadSheet* GetSheet() const { return m_pSheet; }
  CKGcsr* GetGcsr() const;
  // The control id of the page's mode button; every page class gives it.
  virtual int GetModeButtonId() = 0;
  // The page becomes the sheet's active page: the base activates its active
  // control again (its first tab stop when it has none) and puts the running
  // command's icon on the mode button. TRUE.
  virtual BOOL OnSetActive();
  // The page stops being the active page: the base tells its active control
  // it loses the active state. FALSE keeps the page active.
  virtual BOOL OnKillActive();

 private:
  CKCadSheet* m_pSheet;
};

// A frame holding one client form; the base of sheets.
class PLATFORM_API CKCadFrame : public CQualmorDialog {
  DECLARE_DYNAMIC(CKCadFrame)
 public:
  CKCadFrame(CKGcsr* gcsr, CWnd* parent);
  // Frees the client form unless a sheet owns it as a page.
  ~CKCadFrame() override;
  // The form the frame shows; the frame takes it (a plain frame frees it).
  void SetClientForm(CKCadForm* form);
  CKCadForm* GetClientForm() const { return m_pClientForm; }
  CKGcsr* GetGcsr() const { return m_pGcsr; }
  KCmdData* GetCmdData() const;
  // The cancel button (id 2) or Esc: asks the host to end the command
  // (KCmdData::DoExit).
  void OnCancel() override;
  BOOL OnInitDialog() override;
  // Fits the frame around its client form.
  virtual void RecalcLayout();
  void BeginModalState() override;
  void EndModalState() override;
  afx_msg void OnSize(UINT type, int cx, int cy);

 protected:
  CKGcsr* m_pGcsr;
  CKCadForm* m_pClientForm = nullptr;
  bool m_bOwnsClient = true;

  DECLARE_MESSAGE_MAP()
};

// A frame with pages: one of them at a time is the client form. The sheet
// owns the pages it was given and frees them.
class PLATFORM_API CKCadSheet : public CKCadFrame {
  DECLARE_DYNAMIC(CKCadSheet)
 public:
  CKCadSheet(CKCadGcsr* gcsr, CWnd* parent);
  ~CKCadSheet() override;
  void AddPage(CKCadPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CKCadPage* GetPage(int index) const;
  CKCadPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nActive; }
  // Shows the next page (after the last, the first): the old page is told it
  // is left (OnKillActive; FALSE keeps it), then the new page's window is made
  // when it has none, it becomes the client form and is told (OnSetActive).
  void NextPage();
  BOOL SetActivePage(int index);
  // Makes the window of the first page and activates it.
  BOOL OnInitDialog() override;
  // Leaves the active page and destroys the pages' windows (they write their
  // settings), then the dialog's own handling.
  afx_msg void OnDestroy();

 private:
  std::vector<CKCadPage*> m_pages;
  int m_nActive = -1;

  DECLARE_MESSAGE_MAP()
};
