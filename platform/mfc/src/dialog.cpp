// Dialogs, data exchange, the standard controls and modal scripts.
#include <cerrno>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/msgbox.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "win/messagebox.h"
#include "win/testing.h"
#include "window_model.h"

using mfc::detail::Find;

namespace {

// Scripts wait here in the order they were queued: ScriptModal appends and DoModal takes from the
// front. The deque is allocated on first use and never freed, so it stays usable while other
// static objects are being destroyed.
std::deque<mfc::ModalScript>& Scripts() {
  static auto* scripts = new std::deque<mfc::ModalScript>;
  return *scripts;
}
// Holds one record per DoModal call that got as far as creating its window; a call that returns -1
// adds nothing.
std::vector<mfc::ModalRecord>& ModalLog() {
  static auto* log = new std::vector<mfc::ModalRecord>;
  return *log;
}

// A dialog counts as ended when its own flag is set, when its window is marked ended, or when the
// window is gone. Because of the last case, a caller that wants to know whether the dialog closed
// by itself must ask before destroying the window.
bool Ended(const CDialog& d) {
  mfc::detail::Window* w = Find(d.m_hWnd);
  return d.HasEnded() || w == nullptr || w->ended;
}

// Strips spaces and tabs only, not line breaks. For "  12\t", a is 2 and b is 3, so substr(2, 2)
// leaves "12". A blank string has to be handled apart, because substr throws when its start is
// npos.
void Trim(std::string& t) {
  std::size_t a = t.find_first_not_of(" \t");
  std::size_t b = t.find_last_not_of(" \t");
  t = a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

// Reads the text straight from the window model, without sending a message. An unknown handle
// gives an empty string, which callers cannot tell from an empty control.
std::string TextOf(HWND h) {
  mfc::detail::Window* w = Find(h);
  return w != nullptr ? w->text : std::string();
}

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;
CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_nIDTemplate(templateId) {}
// The window is destroyed only if it still exists and still belongs to this object. By this point
// the derived part of the object is gone, so messages sent during the destruction no longer reach
// a derived class's overrides.
CDialog::~CDialog() {
  if (m_hWnd != nullptr && Find(m_hWnd) != nullptr && Find(m_hWnd)->cwnd == this) ::DestroyWindow(m_hWnd);
}

// Builds the window and its controls, sends WM_INITDIALOG, sets the focus and only then shows the
// dialog. It returns FALSE if the object already has a window, the parent has none, the template
// is not found, or the window is gone again by the end.
BOOL CDialog::CreateFromTemplate(UINT templateId, CWnd* parent, BOOL modal) {
  if (m_hWnd != nullptr) return FALSE;
  HWND parentHandle = parent != nullptr ? parent->m_hWnd : nullptr;
  if (parent != nullptr && Find(parentHandle) == nullptr) return FALSE;
  const mfc::DialogTemplate* t = mfc::FindDialog(m_hTemplateModule, templateId);
  if (t == nullptr) return FALSE;
  HINSTANCE module = mfc::FindDialogModule(m_hTemplateModule, templateId);
  DWORD style = t->style;
  // A modal dialog is a top-level window even when its template says WS_CHILD; the parent handle
  // is still passed to Create.
  if (modal) style &= ~WS_CHILD;
  RECT r = mfc::detail::DialogUnitsToPixels(t->x, t->y, t->cx, t->cy);
  // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
  // OnInitDialog has filled them.
  mfc::detail::Window* w = mfc::detail::Create(WC_DIALOG, t->caption.c_str(), style & ~WS_VISIBLE, t->exStyle, r,
                                               parentHandle, static_cast<int>(templateId), module);
  if (w == nullptr) return FALSE;
  // The link to this object must be in place before the first message is sent, or the
  // WM_INITDIALOG below would not find its handler. The destructor tests the same link.
  w->cwnd = this;
  w->modal = modal != 0;
  m_hWnd = w->handle;
  m_bModal = modal;
  m_bEnded = FALSE;
  m_nIDTemplate = templateId;
  // Handlers run below may destroy the window, so the handle is kept in a local that can still be
  // looked up afterwards.
  HWND self = m_hWnd;
  for (const mfc::DialogItem& item : t->items) {
    RECT ir = mfc::detail::DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
    mfc::detail::Window* c = mfc::detail::Create(item.cls.c_str(), item.text.c_str(), item.style, item.exStyle, ir,
                                                 self, item.id, module);
    // The button type is a number within the masked bits, not a flag, so it is compared as a
    // whole: BS_AUTOCHECKBOX is 3 and would pass a plain test for bit 1, the value of
    // BS_DEFPUSHBUTTON. If several items match, the last one becomes the default. A control that
    // could not be created is skipped and the dialog goes on without it.
    if (c != nullptr && c->kind == mfc::detail::Kind::Button && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      w->defId = static_cast<UINT>(item.id);
    }
  }
  HWND first = ::GetNextDlgTabItem(self, nullptr, FALSE);
  // A nonzero answer means the handler leaves the focus to this method; zero means it has placed
  // the focus itself.
  LRESULT focus = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
  // The handler may have destroyed the window, in which case creation counts as failed.
  if (Find(self) == nullptr) return FALSE;
  // A modeless child dialog does not take the focus from its surroundings. The first control is
  // looked up again because the handler may have destroyed it.
  if (focus != 0 && (modal || (style & WS_CHILD) == 0) && first != nullptr && Find(first) != nullptr) {
    ::SetFocus(first);
  }
  // A modal dialog is shown even if its template lacks WS_VISIBLE; a modeless one follows the
  // template.
  if ((t->style & WS_VISIBLE) != 0 || modal) ::ShowWindow(self, SW_SHOW);
  return Find(self) != nullptr;
}

// Creates a modeless dialog. m_bModal stays FALSE, so a later EndDialog does not set m_bEnded.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_pParentWnd = parent;
  return CreateFromTemplate(templateId, parent, FALSE);
}

// Runs the dialog to its end without waiting for a user: posted messages first, then at most one
// queued script, then Enter, then Escape, and finally the window is destroyed whatever its state.
// It returns -1 if the object already has a window or creation fails, otherwise the dialog's
// result.
INT_PTR CDialog::DoModal() {
  if (m_hWnd != nullptr) return -1;
  CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetTopLevelParent() : nullptr;
  // Only the handle is kept for the way out, because the owner may be destroyed while the dialog
  // runs; endModal looks the object up again instead of using a stale pointer.
  HWND ownerHandle = owner != nullptr ? owner->m_hWnd : nullptr;
  if (owner != nullptr) owner->BeginModalState();
  auto endModal = [&] {
    if (CWnd* o = CWnd::FromHandle(ownerHandle)) o->EndModalState();
  };
  if (!CreateFromTemplate(m_nIDTemplate, m_pParentWnd, TRUE)) {
    // The owner entered its modal state before creation was tried, so a failure has to undo that
    // as well.
    endModal();
    return -1;
  }
  mfc::ModalRecord record;
  record.templateId = m_nIDTemplate;
  // Taken after WM_INITDIALOG, so a title set in OnInitDialog is recorded, but a change made later
  // is not.
  record.caption = TextOf(m_hWnd);
  HWND self = m_hWnd;
  // What was posted first: a dialog that starts its work from a posted
  // message (posted when it is shown) runs it before any script or key.
  mfc::PumpMessages();
  if (!Scripts().empty()) {
    // The script leaves the queue before it runs, so a second dialog opened from inside it takes
    // the next script and not the same one.
    mfc::ModalScript script = std::move(Scripts().front());
    Scripts().pop_front();
    record.scripted = true;
    // The script is used up even if the dialog has already ended and it is not run.
    if (script && !Ended(*this)) script(*this);
  }
  // Enter gives the default button its chance; if the dialog stays open, for example because OnOK
  // refused the input, Escape then tries to cancel it. Each key is skipped once the dialog has
  // ended.
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    if (Ended(*this)) break;
    HWND focus = ::GetFocus();
    // Keyboard input follows the focus, so the focus is first brought back into the dialog if it
    // lies elsewhere.
    if (focus != self && !::IsChild(self, focus)) ::SetFocus(::GetNextDlgTabItem(self, nullptr, FALSE));
    if (::GetFocus() != self && !::IsChild(self, ::GetFocus())) {
      // Nothing can take the focus: the key goes to the dialog itself.
      MSG msg{self, WM_KEYDOWN, key, 0, 0, {0, 0}};
      mfc::detail::DialogKey(Find(self), msg);
    } else {
      mfc::UserKey(key);
    }
  }
  // IDCANCEL stands if nothing ended the dialog. A result stored in the window replaces it, and
  // one given through CDialog::EndDialog wins over both, since it lives in the object and survives
  // the loss of the window.
  int result = IDCANCEL;
  if (mfc::detail::Window* w = Find(self); w != nullptr && w->ended) result = w->result;
  if (m_bEnded) result = m_nModalResult;
  // Must come before DestroyWindow, because Ended treats a missing window as ended and the flag
  // would then never be set.
  if (!Ended(*this)) record.forced = true;
  if (Find(self) != nullptr) ::DestroyWindow(self);
  // Without this the next DoModal on the same object would return -1 at its first test.
  m_hWnd = nullptr;
  endModal();
  record.result = result;
  // Records are added as dialogs finish, so a dialog opened from within another one is listed
  // before it.
  ModalLog().push_back(record);
  m_nModalResult = result;
  return result;
}

// Offers key messages to the dialog's keyboard handling, and only those addressed to the dialog or
// one of its descendants. The range from WM_KEYDOWN to WM_CHAR also takes in WM_KEYUP.
BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr || msg->message < WM_KEYDOWN || msg->message > WM_CHAR) return FALSE;
  mfc::detail::Window* w = Find(m_hWnd);
  if (w == nullptr || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))) return FALSE;
  return mfc::detail::DialogKey(w, *msg);
}

// The return value of OnInitDialog travels back through here to CreateFromTemplate, which uses it
// to decide about the focus.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// Copies the member values into the controls. An override that sets the focus itself returns
// FALSE, or CreateFromTemplate moves the focus to the first tab stop.
BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

// If a value is refused the dialog stays open, with the focus set by CDataExchange::Fail.
void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

// Closes without a data exchange, so text typed into the controls is not copied to the members.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// The result is stored in the object before the window is told, so DoModal can still return it if
// the window has vanished. m_bEnded is set for modal dialogs only.
void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bModal) m_bEnded = TRUE;
  ::EndDialog(m_hWnd, result);
}

// With lParam 0, wParam gives the direction: 0 moves to the next tab stop, 1 to the previous one.
void CDialog::NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
// With a nonzero lParam, wParam is read as the handle of the control to focus and not as a
// direction.
void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control != nullptr) ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}
void CDialog::SetDefID(UINT id) { ::SendMessageA(m_hWnd, DM_SETDEFID, id, 0); }
// The whole answer is passed on unmasked; by Win32 convention the id is in the low word and
// DC_HASDEFID in the high word.
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }

// Data exchange.

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

// Remembers the id so that Fail and DDV_MaxChars know which control is meant; a DDV call therefore
// has to follow the DDX call for its control. A missing control marks the exchange as failed
// without a message, and the remaining DDX and DDV calls then do nothing.
HWND CDataExchange::PrepareCtrl(int id) {
  m_idLastControl = id;
  HWND h = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (h == nullptr) m_bFailed = TRUE;
  return h;
}

HWND CDataExchange::PrepareEditCtrl(int id) { return PrepareCtrl(id); }

// Only the first failure acts, so the focus stays on the control that caused it. Its text is
// selected (0 to -1 means all) so that typing replaces it.
void CDataExchange::Fail() {
  if (m_bFailed) return;
  m_bFailed = TRUE;
  HWND h = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl) : nullptr;
  if (h != nullptr) {
    ::SetFocus(h);
    ::SendMessageA(h, EM_SETSEL, 0, -1);
  }
}

// Attaches the object on the first exchange, in either direction. Once it has a window, later
// exchanges leave it alone and do not change m_idLastControl.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (dx->m_bFailed || control.m_hWnd != nullptr) return;
  HWND h = dx->PrepareCtrl(id);
  if (h != nullptr) control.SubclassWindow(h);
}

// The exchanges below share this shape: when m_bSaveAndValidate is set the control is read into
// the variable, otherwise the variable is written to the control.
void DDX_Text(CDataExchange* dx, int id, CString& value) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareEditCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = CString(TextOf(h));
  } else {
    ::SetWindowTextA(h, value);
  }
}

namespace {

// Accepts a decimal number only if it fills the whole trimmed text: " 42 " gives 42, while "12a"
// stops at the a and fails. errno is cleared first because strtoll sets it on overflow but never
// resets it. out may be written even on failure, so callers pass a local.
bool ParseLong(const std::string& text, long long& out) {
  std::string t = text;
  Trim(t);
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(t.c_str(), &end, 10);
  return errno == 0 && end != nullptr && *end == '\0';
}

// The message box comes first, so that the focus set by Fail is not lost again to the box.
void Refuse(CDataExchange* dx, const char* text) {
  AfxMessageBox(text, MB_ICONEXCLAMATION);
  dx->Fail();
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& value) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareEditCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    // The wider type lets the range be checked before narrowing: 3000000000 parses but exceeds
    // 2147483647 and is refused. The variable keeps its old value on refusal.
    if (!ParseLong(TextOf(h), v) || v < INT32_MIN || v > INT32_MAX) return Refuse(dx, "整数を入力してください。");
    value = static_cast<int>(v);
  } else {
    ::SetWindowTextA(h, std::to_string(value).c_str());
  }
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareEditCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    // A signed parse catches negative input: -1 is refused here, whereas a direct conversion would
    // turn it into 4294967295.
    if (!ParseLong(TextOf(h), v) || v < 0 || v > UINT32_MAX) return Refuse(dx, "正の整数を入力してください。");
    value = static_cast<UINT>(v);
  } else {
    ::SetWindowTextA(h, std::to_string(value).c_str());
  }
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareEditCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    std::string t = TextOf(h);
    Trim(t);
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // Empty text needs its own test, because strtod then leaves end on the terminator as if
    // everything had been read. "1.5x" is refused since end points at the x.
    if (t.empty() || end == nullptr || *end != '\0') return Refuse(dx, "数値を入力してください。");
    value = v;
  } else {
    char buffer[64];
    // DBL_DIG is 15 significant digits, which shows 0.1 as 0.1 and hides the binary rounding error
    // that more digits would reveal.
    std::snprintf(buffer, sizeof buffer, "%.*g", DBL_DIG, value);
    ::SetWindowTextA(h, buffer);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageA(h, BM_GETCHECK, 0, 0));
  } else {
    ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(value < 0 || value > 2 ? 0 : value), 0);
  }
}

// The id names the first button of a group, and the variable holds the position of the checked
// one. With the second of three checked it reads 1, with none checked -1; writing -1 clears them
// all.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (HWND c = h; c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT), ++index) {
    // The group ends at the next sibling with WS_GROUP; the first button normally carries that
    // style itself and is therefore exempt. Each sibling on the way takes an index whatever its
    // class, so the control after the group needs WS_GROUP.
    if (c != h && (::GetWindowLongA(c, GWL_STYLE) & WS_GROUP) != 0) break;
    if (dx->m_bSaveAndValidate) {
      if (::SendMessageA(c, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      ::SendMessageA(c, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
}

// An index of -1 stands for no selection in both directions: CB_GETCURSEL answers CB_ERR, which is
// -1, and CB_SETCURSEL with -1 clears the selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    index = static_cast<int>(::SendMessageA(h, CB_GETCURSEL, 0, 0));
  } else {
    ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

// Writing first tries to select an item, searching from the top (-1); CB_SELECTSTRING matches on
// the beginning of an item. If none matches, the value is set as the window text.
void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  if (dx->m_bFailed) return;
  HWND h = dx->PrepareCtrl(id);
  if (h == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = CString(TextOf(h));
  } else if (::SendMessageA(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) ==
             CB_ERR) {
    ::SetWindowTextA(h, value);
  }
}

// Both limits are allowed values, and the check runs only while saving. The DDX call before it has
// already stored the value, so a refused number remains in the variable.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  if (dx->m_bFailed || !dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  CString text;
  text.Format("%d から %d までの整数を入力してください。", minValue, maxValue);
  Refuse(dx, text);
}

void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minValue, double maxValue) {
  // The test asks whether the value is inside the range, so a NaN, for which both comparisons are
  // false, is refused too.
  if (dx->m_bFailed || !dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  CString text;
  text.Format("%g から %g までの数値を入力してください。", minValue, maxValue);
  Refuse(dx, text);
}

void DDV_MaxChars(CDataExchange* dx, CString const& value, int maxChars) {
  if (dx->m_bFailed) return;
  // While loading, the limit is given to the control itself, so that typing stops there; the
  // length check below applies when saving.
  if (!dx->m_bSaveAndValidate) {
    HWND h = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, dx->m_idLastControl);
    if (h != nullptr) ::SendMessageA(h, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
    return;
  }
  if (value.GetLength() <= maxChars) return;
  CString text;
  text.Format("%d 文字以内で入力してください。", maxChars);
  Refuse(dx, text);
}

// Controls.

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CScrollBar)
IMPLEMENT_DYNAMIC(CSliderCtrl, CScrollBar)

namespace {
// Each window has a single image slot, shared by icons and bitmaps, so setting one kind replaces
// the other. The previous handle goes back to the caller and nothing is freed here. Null means
// either no earlier image or no window.
template <class T>
T SwapImage(HWND h, T image) {
  mfc::detail::Window* w = Find(h);
  if (w == nullptr) return nullptr;
  T old = static_cast<T>(w->image);
  w->image = image;
  return old;
}
template <class T>
T ImageOf(HWND h) {
  mfc::detail::Window* w = Find(h);
  return w != nullptr ? static_cast<T>(w->image) : nullptr;
}
}  // namespace

// WS_CHILD is added here and in the other controls' Create methods, so callers may leave it out.
BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, WC_STATIC, text, style | WS_CHILD, rect, parent, id);
}
HICON CStatic::SetIcon(HICON icon) { return static_cast<HICON>(SwapImage<HGDIOBJ>(m_hWnd, icon)); }
HICON CStatic::GetIcon() const { return static_cast<HICON>(ImageOf<HGDIOBJ>(m_hWnd)); }
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) { return static_cast<HBITMAP>(SwapImage<HGDIOBJ>(m_hWnd, bitmap)); }
HBITMAP CStatic::GetBitmap() const { return static_cast<HBITMAP>(ImageOf<HGDIOBJ>(m_hWnd)); }

BOOL CButton::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, WC_BUTTON, text, style | WS_CHILD, rect, parent, id);
}
// Does nothing by default; OnChildNotify calls it for WM_DRAWITEM, so an owner-drawn button puts
// its painting in an override.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
// Handles a WM_DRAWITEM passed back to the button and returns TRUE to mark it as dealt with. Other
// messages, and a draw request without a structure, go to the base class.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM && lParam != 0) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result != nullptr) *result = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}
int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight)); }
// The low 16 bits hold the styles specific to the control class: 0x50010003 gives 3, dropping the
// general WS_ bits.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL) { SendMessage(BM_SETSTYLE, style); }
HICON CButton::SetIcon(HICON icon) { return static_cast<HICON>(SwapImage<HGDIOBJ>(m_hWnd, icon)); }
HICON CButton::GetIcon() const { return static_cast<HICON>(ImageOf<HGDIOBJ>(m_hWnd)); }
HBITMAP CButton::SetBitmap(HBITMAP bitmap) { return static_cast<HBITMAP>(SwapImage<HGDIOBJ>(m_hWnd, bitmap)); }
HBITMAP CButton::GetBitmap() const { return static_cast<HBITMAP>(ImageOf<HGDIOBJ>(m_hWnd)); }

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, WC_EDIT, "", style | WS_CHILD, rect, parent, id);
}
void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
// Uses the pointer form of EM_GETSEL, because the packed return value has only 16 bits for each
// position.
void CEdit::GetSel(int& start, int& end) const {
  DWORD a = 0;
  DWORD b = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  start = static_cast<int>(a);
  end = static_cast<int>(b);
}
void CEdit::ReplaceSel(LPCSTR text, BOOL) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }
void CEdit::SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly))); }

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, WC_COMBOBOX, "", style | WS_CHILD, rect, parent, id);
}
int CComboBox::AddString(LPCSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
// By Win32 convention an index of -1 appends, and unlike AddString this does not sort.
int CComboBox::InsertString(int index, LPCSTR text) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
int CComboBox::GetLBText(int index, LPSTR buffer) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
// The length excludes the terminator, hence n + 1: "abc" needs 4 bytes. ReleaseBuffer then sets
// the string's length from the terminator. A bad index gives a negative length and leaves the text
// empty.
void CComboBox::GetLBText(int index, CString& text) const {
  int n = GetLBTextLen(index);
  if (n < 0) {
    text.Empty();
    return;
  }
  GetLBText(index, text.GetBuffer(n + 1));
  text.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int index) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index))); }
// An error comes back as CB_ERR converted to DWORD_PTR, which cannot be told from stored data with
// all bits set.
DWORD_PTR CComboBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
// Matches on the beginning of an item, where FindStringExact wants the whole text. The search
// starts after the given index, so -1 begins at the first item.
int CComboBox::FindString(int startAfter, LPCSTR prefix) const {
  return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}
int CComboBox::FindStringExact(int startAfter, LPCSTR text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SelectString(int startAfter, LPCSTR prefix) {
  return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}
BOOL CComboBox::LimitText(int max) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(max))); }

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, WC_LISTBOX, "", style | WS_CHILD, rect, parent, id);
}
int CListBox::AddString(LPCSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CListBox::InsertString(int index, LPCSTR text) {
  return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int CListBox::GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index))); }
// LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of the other list
// messages here. It is meant for multiple-selection lists, where an index of -1 addresses all
// items.
int CListBox::SetSel(int index, BOOL select) { return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index)); }
int CListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
int CListBox::GetText(int index, LPSTR buffer) const {
  return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
// Works like CComboBox::GetLBText: room for the terminator is added, and a bad index empties the
// text.
void CListBox::GetText(int index, CString& text) const {
  int n = GetTextLen(index);
  if (n < 0) {
    text.Empty();
    return;
  }
  GetText(index, text.GetBuffer(n + 1));
  text.ReleaseBuffer();
}
int CListBox::GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }
DWORD_PTR CListBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
int CListBox::FindString(int startAfter, LPCSTR prefix) const {
  return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}
int CListBox::FindStringExact(int startAfter, LPCSTR text) const {
  return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

void CSpinButtonCtrl::SetRange(short lower, short upper) { SetRange32(lower, upper); }
void CSpinButtonCtrl::SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
int CSpinButtonCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
int CSpinButtonCtrl::SetPos32(int pos) { return SetPos(pos); }
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}
// Returns the previous buddy, not the new one; passing null sends a null handle.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  return CWnd::FromHandle(reinterpret_cast<HWND>(
      SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy != nullptr ? buddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }

void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL) {
  SetRangeMin(minPos);
  SetRangeMax(maxPos);
  // Sends the position again after both limits have changed, since TBM_SETPOS keeps it within the
  // range: at 80 with a new range of 0 to 50 it becomes 50.
  SetPos(GetPos());
}
void CSliderCtrl::GetRange(int& minPos, int& maxPos) const {
  minPos = GetRangeMin();
  maxPos = GetRangeMax();
}
void CSliderCtrl::SetRangeMin(int minPos, BOOL) { SendMessage(TBM_SETRANGEMIN, 0, minPos); }
void CSliderCtrl::SetRangeMax(int maxPos, BOOL) { SendMessage(TBM_SETRANGEMAX, 0, maxPos); }
int CSliderCtrl::GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
void CSliderCtrl::SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
int CSliderCtrl::GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }

namespace mfc {

// Each queued script serves one DoModal call that creates its window; modeless dialogs take none.
void ScriptModal(ModalScript script) { Scripts().push_back(std::move(script)); }

// Queues an answer that clicks the button with this id, provided it exists, is enabled and is
// visible. Otherwise the command is sent directly, which also reaches handlers whose id has no
// button. The id is captured by value because the script runs after this function has returned.
void ScriptModalAnswer(int id) {
  ScriptModal([id](CDialog& dialog) {
    HWND button = ::GetDlgItem(dialog.m_hWnd, id);
    if (button != nullptr && ::IsWindowEnabled(button) && ::IsWindowVisible(button)) {
      UserClick(button);
    } else {
      // The cast to WORD keeps the high word, the notification code, at zero: an id of -1 becomes
      // 65535 instead of filling all the bits.
      dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(id)), 0);
    }
  });
}

// Returns a copy, so the caller's list outlives a later ResetRecords.
std::vector<ModalRecord> ModalRecords() { return ModalLog(); }

// Puts the recorded state back between tests. Unused scripts are dropped too, or they would answer
// dialogs opened by the next test.
void ResetRecords() {
  ResetDcCalls();
  ResetMenus();
  ModalLog().clear();
  Scripts().clear();
  detail::ResetCursorRecords();
  detail::ResetListViewRecords();
  detail::ResetInvalidationRecords();
  detail::ResetFileDialogs();
  detail::ResetDeferrals();
  FailCompatibleDCs(false);
  win::ResetMessageBoxes();
}

}  // namespace mfc
