// The class library's windows: command targets with message maps, CWnd, the
// dialog, data exchange and the standard controls, over the window models of
// mfc/winuser.h.
//
// A CWnd is attached to at most one window and receives its messages: its
// message map first (the class's own entries, then its bases'), then
// DefWindowProc, which gives the window class's behaviour. A window that no
// object is attached to (a control made from a template) answers through an
// object the layer makes for it, of the class that fits its window class
// (CEdit, CButton, ...); CWnd::FromHandle gives that object, which lives
// until the window is destroyed. DDX_Control, SubclassDlgItem and
// SubclassWindow attach an object of the caller's instead; from then on
// FromHandle gives the caller's object.
//
// Destroying a window sends WM_DESTROY to it and then to its children (the
// parent first), detaches every object (m_hWnd becomes NULL) and calls each
// object's PostNcDestroy, children first. The layer frees only the objects it
// made itself.
#pragma once

#include <bit>

#include "mfc/app.h"
#include "mfc/object.h"
#include "mfc/string.h"
#include "mfc/winuser.h"
#include "win/export.h"
#include "win/types.h"

class CCmdTarget;
class CWnd;
class CDC;
class CFont;
class CMenu;
class CScrollBar;
class CDataExchange;

// Handler signatures of message-map entries.
enum AfxSig : unsigned int {
  AfxSig_end = 0,
  AfxSig_vv,           // void ()
  AfxSig_vw,           // void (UINT id): ranges
  AfxSig_lwl,          // LRESULT (WPARAM, LPARAM): ON_MESSAGE
  AfxSig_vNMHDRpl,     // void (NMHDR*, LRESULT*): ON_NOTIFY, ON_NOTIFY_REFLECT
  AfxSig_vwNMHDRpl,    // void (UINT id, NMHDR*, LRESULT*): ON_NOTIFY_RANGE
  AfxSig_vwii,         // void (UINT, int, int): ON_WM_SIZE
  AfxSig_vbw,          // void (BOOL, UINT): ON_WM_SHOWWINDOW
  AfxSig_vwwScroll,    // void (UINT, UINT, CScrollBar*): ON_WM_HSCROLL, ON_WM_VSCROLL
  AfxSig_vMinMax,      // void (MINMAXINFO*)
  AfxSig_iCreate,      // int (LPCREATESTRUCT)
  AfxSig_vDrawItem,    // void (int, LPDRAWITEMSTRUCT)
  AfxSig_vWnd,         // void (CWnd*): ON_WM_SETFOCUS, ON_WM_KILLFOCUS
  AfxSig_vwww,         // void (UINT, UINT, UINT): ON_WM_KEYDOWN, ON_WM_CHAR
  AfxSig_bv,           // BOOL (): ON_COMMAND_EX style handlers that may decline
};

// Converts a handler to the entry's pointer type; the entry's signature says
// how it is called back.
template <class Sig, class C>
AFX_PMSG AfxPmsgOf(Sig C::*handler) {
  return static_cast<AFX_PMSG>(std::bit_cast<void (C::*)()>(handler));
}

#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                   \
    using ThisClass [[maybe_unused]] = theClass;                                                      \
    using TheBaseClass = baseClass;                                                     \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                 \
  {0, 0, 0, 0, AfxSig_end, nullptr}};                                                     \
  static const AFX_MSGMAP _messageMap = {TheBaseClass::GetThisMessageMap(), &_messageEntries[0]}; \
  return &_messageMap;                                                                    \
  }

#define SUITE_MSG_ENTRY(msg, code, id, last, sig, type, fn) \
  {(msg), static_cast<unsigned int>(code), static_cast<unsigned int>(id), static_cast<unsigned int>(last), (sig), \
   AfxPmsgOf<type>(&ThisClass::fn)},

#define ON_COMMAND(id, fn) SUITE_MSG_ENTRY(WM_COMMAND, 0, id, id, AfxSig_vv, void(), fn)
#define ON_COMMAND_RANGE(id, last, fn) SUITE_MSG_ENTRY(WM_COMMAND, 0, id, last, AfxSig_vw, void(UINT), fn)
#define ON_CONTROL(code, id, fn) SUITE_MSG_ENTRY(WM_COMMAND, code, id, id, AfxSig_vv, void(), fn)
#define ON_CONTROL_RANGE(code, id, last, fn) SUITE_MSG_ENTRY(WM_COMMAND, code, id, last, AfxSig_vw, void(UINT), fn)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_CONTROL_REFLECT(code, fn) SUITE_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, AfxSig_vv, void(), fn)
#define ON_NOTIFY(code, id, fn) \
  SUITE_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), id, id, AfxSig_vNMHDRpl, void(NMHDR*, LRESULT*), fn)
#define ON_NOTIFY_RANGE(code, id, last, fn) \
  SUITE_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), id, last, AfxSig_vwNMHDRpl, void(UINT, NMHDR*, LRESULT*), fn)
#define ON_NOTIFY_REFLECT(code, fn) \
  SUITE_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, AfxSig_vNMHDRpl, void(NMHDR*, LRESULT*), fn)
#define ON_MESSAGE(msg, fn) SUITE_MSG_ENTRY(msg, 0, 0, 0, AfxSig_lwl, LRESULT(WPARAM, LPARAM), fn)
#define ON_WM_DESTROY() SUITE_MSG_ENTRY(WM_DESTROY, 0, 0, 0, AfxSig_vv, void(), OnDestroy)
#define ON_WM_PAINT() SUITE_MSG_ENTRY(WM_PAINT, 0, 0, 0, AfxSig_vv, void(), OnPaint)
#define ON_WM_SIZE() SUITE_MSG_ENTRY(WM_SIZE, 0, 0, 0, AfxSig_vwii, void(UINT, int, int), OnSize)
#define ON_WM_SHOWWINDOW() SUITE_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, AfxSig_vbw, void(BOOL, UINT), OnShowWindow)
#define ON_WM_HSCROLL() \
  SUITE_MSG_ENTRY(WM_HSCROLL, 0, 0, 0, AfxSig_vwwScroll, void(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() \
  SUITE_MSG_ENTRY(WM_VSCROLL, 0, 0, 0, AfxSig_vwwScroll, void(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_GETMINMAXINFO() \
  SUITE_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, AfxSig_vMinMax, void(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_CREATE() SUITE_MSG_ENTRY(WM_CREATE, 0, 0, 0, AfxSig_iCreate, int(LPCREATESTRUCT), OnCreate)
#define ON_WM_DRAWITEM() \
  SUITE_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0, AfxSig_vDrawItem, void(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_SETFOCUS() SUITE_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, AfxSig_vWnd, void(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() SUITE_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, AfxSig_vWnd, void(CWnd*), OnKillFocus)
#define ON_WM_KEYDOWN() SUITE_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, AfxSig_vwww, void(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_CHAR() SUITE_MSG_ENTRY(WM_CHAR, 0, 0, 0, AfxSig_vwww, void(UINT, UINT, UINT), OnChar)

#define afx_msg

// The root of every class that takes commands and messages.
class PLATFORM_API CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget();
  ~CCmdTarget() override;

  // Looks the command up in the message maps (code 0 is a click or a menu
  // command) and calls its handler. TRUE when a handler ran.
  virtual BOOL OnCmdMsg(UINT id, int code);
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // The wait cursor (counted; mfc::CursorRecords records every change).
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  // The first entry of this object's maps for the message, code and id;
  // NULL when none.
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
  // Calls a command entry's handler; FALSE when it declined (AfxSig_bv).
  BOOL CallCommandEntry(const AFX_MSGMAP_ENTRY& entry, UINT id);
};

// The wait cursor for as long as the object lives.
class PLATFORM_API CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore();
};

struct CPoint : POINT {
  CPoint() : POINT{0, 0} {}
  CPoint(int x_, int y_) : POINT{x_, y_} {}
};
struct CSize : SIZE {
  CSize() : SIZE{0, 0} {}
  CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
};
struct CRect : RECT {
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}  // NOLINT: converts as the class library does
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool operator==(const RECT& r) const { return left == r.left && top == r.top && right == r.right && bottom == r.bottom; }
  bool operator!=(const RECT& r) const { return !(*this == r); }
  void OffsetRect(int dx, int dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
};

class PLATFORM_API CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd();
  // Destroys the window when the object still has one.
  ~CWnd() override;

  HWND m_hWnd = nullptr;
  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // The object of a window (see the top of this file); NULL for a handle that
  // names no window.
  static CWnd* FromHandle(HWND hwnd);
  // The attached object only; NULL when none.
  static CWnd* FromHandlePermanent(HWND hwnd);
  BOOL Attach(HWND hwnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // Creates a window of `className` (mfc/winuser.h's classes or any name);
  // sends WM_CREATE (a result of -1 destroys it again and fails).
  virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, LPVOID param = nullptr);
  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  virtual BOOL DestroyWindow();
  // CreateEx asks it first with what it is about to make; the object may
  // change the styles. FALSE stops the creation. The base: TRUE.
  virtual BOOL PreCreateWindow(CREATESTRUCT& create);

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A notification that the parent reflects to this control; TRUE when the
  // control handled it (the parent then does not).
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Keyboard messages, from the focus window up to the top-level window,
  // before they are dispatched; TRUE consumes the message.
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual void PostNcDestroy();
  virtual void PreSubclassWindow();
  virtual void DoDataExchange(CDataExchange* dx);
  // A modal dialog of this window's thread starts or ends; the base disables
  // or enables the window.
  virtual void BeginModalState();
  virtual void EndModalState();
  // The message being handled, passed on to DefWindowProc.
  LRESULT Default();

  // Tree.
  CWnd* GetParent() const;
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner);
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  CWnd* GetTopWindow() const;
  CWnd* GetWindow(UINT command) const;
  CWnd* GetNextWindow(UINT command = GW_HWNDNEXT) const;
  CWnd* GetTopLevelParent() const;
  BOOL IsChild(const CWnd* wnd) const;
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;

  // State.
  void GetWindowText(CString& text) const;
  int GetWindowText(LPSTR buffer, int size) const;
  int GetWindowTextLength() const;
  void SetWindowText(LPCSTR text);
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);  // FALSE when nothing changed
  BOOL IsZoomed() const;
  BOOL IsIconic() const;
  // The area the control bars of ids first..last leave free (mfc/placement.h).
  enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2 };
  void RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags = reposDefault, LPRECT rectParam = nullptr,
                      LPCRECT rectClient = nullptr, BOOL stretch = TRUE);
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = 0);
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  CMenu* GetMenu() const;
  void CenterWindow(CWnd* alternate = nullptr);
  BOOL BringWindowToTop();

  // Dialog items.
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int first, int last, int check);
  int GetCheckedRadioButton(int first, int last) const;
  int GetDlgItemText(int id, CString& text) const;
  int GetDlgItemText(int id, LPSTR buffer, int size) const;
  void SetDlgItemText(int id, LPCSTR text);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // Handlers that map entries name; each passes the message on to
  // DefWindowProc.
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
  afx_msg int OnCreate(LPCREATESTRUCT create);
  afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  afx_msg void OnSetFocus(CWnd* old);
  afx_msg void OnKillFocus(CWnd* next);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);

  DECLARE_MESSAGE_MAP()

 public:
  // Called by the layer. Map lookups for a window message, and reflection
  // of a child's notification to that child.
  BOOL DispatchMapEntry(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  static BOOL ReflectChildNotify(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

// Data exchange of a dialog with its controls (DoDataExchange). A failed
// validation shows its message box, puts the focus on the control, marks the
// exchange failed (every later DDX call does nothing) and UpdateData returns
// FALSE. No exception is thrown.
class PLATFORM_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bFailed = FALSE;
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  void Fail();
};

PLATFORM_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, CString& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, int& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, UINT& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, double& value);
PLATFORM_API void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the group that starts at `id`; -1 none.
PLATFORM_API void DDX_Radio(CDataExchange* dx, int id, int& value);
PLATFORM_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);
PLATFORM_API void DDX_CBString(CDataExchange* dx, int id, CString& value);
PLATFORM_API void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
PLATFORM_API void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minValue, double maxValue);
PLATFORM_API void DDV_MaxChars(CDataExchange* dx, CString const& value, int maxChars);

// A dialog from a template (mfc/resource.h). The template is looked up in the
// dialog's module when it has one (m_hTemplateModule, set by classes that are
// given an instance), else along the resource chain (mfc/resource.h).
class PLATFORM_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless: builds the window and its controls from the template, sends
  // WM_INITDIALOG (OnInitDialog) and shows it when the template's style has
  // WS_VISIBLE. FALSE when the template is not found or the window cannot be
  // made; nothing is left behind then.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Modal: builds the dialog as Create does with the owner disabled (its
  // BeginModalState), pumps the posted messages, then plays the next
  // scripted answer (mfc/testing.h); without one the user presses Enter.
  // Returns the result given to EndDialog, -1 when the dialog cannot be made.
  virtual INT_PTR DoModal();
  virtual BOOL OnInitDialog();  // the base runs UpdateData(FALSE) and returns TRUE
  // The dialog manager's keys (mfc/testing.h) for this dialog's controls.
  BOOL PreTranslateMessage(MSG* msg) override;
  virtual void OnOK();          // UpdateData(TRUE); EndDialog(IDOK) unless it failed
  virtual void OnCancel();      // EndDialog(IDCANCEL)
  // Modal: ends the dialog with `result` once the current message returns.
  // Modeless: hides it.
  void EndDialog(int result);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  void MapDialogRect(LPRECT rect) const;
  BOOL IsModal() const { return m_bModal; }
  UINT GetTemplateId() const { return m_nIDTemplate; }

  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  UINT m_nIDTemplate = 0;
  HINSTANCE m_hTemplateModule = nullptr;
  BOOL m_bModal = FALSE;
  BOOL m_bEnded = FALSE;
  int m_nModalResult = -1;

  // WM_INITDIALOG arrives here; the base calls OnInitDialog.
  afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 public:
  // The layer's part: builds the window and controls; the template search.
  BOOL CreateFromTemplate(UINT templateId, CWnd* parent, BOOL modal);
  BOOL HasEnded() const { return m_bEnded; }
  int ModalResult() const { return m_nModalResult; }
};

class PLATFORM_API CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

class PLATFORM_API CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // An owner-drawn button draws itself here (WM_DRAWITEM reflected from its
  // parent, mfc/winuser.h); the base draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetState() const;
  void SetState(BOOL highlight);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

class PLATFORM_API CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE);
  void SetLimitText(UINT max);
  void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL readOnly = TRUE);
};

class PLATFORM_API CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCSTR text);  // sorted in with CBS_SORT; the index
  int InsertString(int index, LPCSTR text);
  int DeleteString(UINT index);  // the count left, CB_ERR for a bad index
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // -1 clears; CB_ERR for a bad index (selection cleared)
  int GetLBText(int index, LPSTR buffer) const;
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  int FindString(int startAfter, LPCSTR prefix) const;
  int FindStringExact(int startAfter, LPCSTR text) const;
  int SelectString(int startAfter, LPCSTR prefix);
  BOOL LimitText(int max);
};

class PLATFORM_API CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCSTR text);
  int InsertString(int index, LPCSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetSel(int index) const;
  int SetSel(int index, BOOL select = TRUE);
  int GetSelCount() const;
  int GetText(int index, LPSTR buffer) const;
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  int FindString(int startAfter, LPCSTR prefix) const;
  int FindStringExact(int startAfter, LPCSTR text) const;
};

// The bar that WM_HSCROLL and WM_VSCROLL name. The layer's up-down and track
// bar classes derive from it, so that the bar handed to OnHScroll is always
// the control's own object.
class PLATFORM_API CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
};

// The up-down control: a position in a range, moved by the user one step at
// a time (UDN_DELTAPOS to the parent first; a nonzero result keeps the
// position).
class PLATFORM_API CSpinButtonCtrl : public CScrollBar {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos);
  int GetPos() const;
  int SetPos32(int pos);
  int GetPos32(BOOL* error = nullptr) const;
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
};

// The track bar: a position in a range; a move by the user sends WM_HSCROLL
// (WM_VSCROLL for TBS_VERT) to the parent with the control as the bar.
class PLATFORM_API CSliderCtrl : public CScrollBar {
  DECLARE_DYNAMIC(CSliderCtrl)
 public:
  void SetRange(int minPos, int maxPos, BOOL redraw = FALSE);
  void GetRange(int& minPos, int& maxPos) const;
  void SetRangeMin(int minPos, BOOL redraw = FALSE);
  void SetRangeMax(int maxPos, BOOL redraw = FALSE);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int pos);
  int GetPos() const;
};
