/*
 * Runs a modeless progress dialog whose user is a script. Peek is the hub: it dispatches posted
 * messages, lets the script act, dispatches again, and releases a pause that no script is left to
 * end. A stop click ends in OnCancel, which sets a flag, while the pause state is held by the
 * check box that IsWait reads. Script, messages, events and counters live in one process-wide
 * State shared by the dialogs.
 */
#include "Emsel/emsel.h"

#include <utility>

#include "Emsel/testing.h"
#include "mfc/pump.h"
#include "mfc/testing.h"
#include "mfc/resource.h"

namespace {

constexpr UINT kTemplate = 100;

// WS_VISIBLE shows the window without a ShowWindow call, and the auto check box flips its own
// state on a click, so the pause needs no handler.
const mfc::ResourceScript kResources({
    {kTemplate, "", 0, 0, 180, 64, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, "ＭＳ ゴシック", 9,
     {
         mfc::LText(Emsel::kTextId, "", 8, 8, 164, 10),
         mfc::LText(Emsel::kCountId, "", 8, 22, 164, 10),
         mfc::AutoCheckBox(Emsel::kPauseId, "一時停止", 8, 42, 60, 14, BS_PUSHLIKE),
         mfc::PushButton(Emsel::kStopId, "中止", 112, 42, 60, 14),
     }},
});

struct State {
  emsel::Script script;
  std::vector<emsel::Message> messages;
  std::vector<std::string> events;
  int peeks = 0;
  int live = 0;
};

State& S() {
  static auto* state = new State;  // kept until exit: dialogs may outlive static destruction
  return *state;
}

void Event(std::string text) {
  // A record that cannot be stored is dropped rather than thrown, since the destructor logs
  // through here too.
  try {
    S().events.push_back(std::move(text));
  } catch (...) {
  }
}

bool Click(Emsel& dialog, int id) {
  CWnd* control = dialog.m_hWnd != nullptr ? dialog.GetDlgItem(id) : nullptr;
  return control != nullptr && mfc::UserClick(control->m_hWnd);
}

}  // namespace

IMPLEMENT_DYNAMIC(Emsel, CDialog)

Emsel::Emsel(CWnd* parent, int mode) : CDialog(kTemplate, parent), m_nMode(mode) {
  m_hTemplateModule = kResources.Module();
  ++S().live;
}

Emsel::~Emsel() {
  if (m_hWnd != nullptr) DestroyWindow();
  --S().live;
  Event("~Emsel");
}

BOOL Emsel::Create() {
  Event("Create");
  try {
    return CDialog::Create(kTemplate, m_pParentWnd);
  } catch (...) {
    return FALSE;
  }
}

namespace {

// Serves the thread's posted messages, as the dialog's own loop does.
void PumpPosted() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace

void Emsel::Peek() {
  State& s = S();
  const int peek = ++s.peeks;
  Event("Peek " + std::to_string(peek));
  PumpPosted();
  if (s.script) {
    emsel::Script script = s.script;  // the script may replace itself
    bool again = false;
    try {
      again = script(*this, peek);
    } catch (...) {
      again = false;
    }
    // A throw counts as finished. Returning false also clears a script set meanwhile through
    // SetScript; a script that replaces itself must return true.
    if (!again) s.script = nullptr;
    // Handles what the script's actions posted, so their effect is visible when this Peek returns.
    PumpPosted();
  }
  // Without a script nobody could lift the pause, and a caller looping on IsWait would never get
  // on. If Peek 3 ends the script with the pause on, that same Peek releases it.
  if (!s.script && IsWait() != 0 && emsel::SetPause(*this, false)) Event("Release");
}

int Emsel::IsStop() { return m_bStop ? 1 : 0; }

int Emsel::IsWait() {
  return m_hWnd != nullptr && IsDlgButtonChecked(kPauseId) == static_cast<UINT>(BST_CHECKED) ? 1 : 0;
}

void Emsel::SetMessage(CString& text, ULONGLONG done, ULONGLONG total) {
  if (m_hWnd != nullptr) {
    SetDlgItemText(kTextId, text);
    CString count;
    count.Format("%llu / %llu", static_cast<unsigned long long>(done), static_cast<unsigned long long>(total));
    SetDlgItemText(kCountId, count);
  }
  try {
    S().messages.push_back({std::string(text.GetString()), done, total});
  } catch (...) {
  }
}

void Emsel::BeginModalState() { CDialog::BeginModalState(); }
void Emsel::EndModalState() { CDialog::EndModalState(); }

// Does not call CDialog::OnCancel, which would end the dialog. Nothing here clears the flag again,
// so a stop lasts.
void Emsel::OnCancel() {
  m_bStop = TRUE;
  Event("Stop");
}

void Emsel::OnOK() {}

namespace emsel {

void SetScript(Script script) { S().script = std::move(script); }

bool PressStop(Emsel& dialog) { return Click(dialog, Emsel::kStopId); }

bool SetPause(Emsel& dialog, bool on) {
  // Checked before the state, because IsWait also gives 0 without a window and switching the pause
  // off would then report success.
  if (dialog.m_hWnd == nullptr || dialog.GetDlgItem(Emsel::kPauseId) == nullptr) return false;
  // A click toggles, so clicking when the state already matches would reverse it.
  if ((dialog.IsWait() != 0) == on) return true;
  return Click(dialog, Emsel::kPauseId);
}

std::vector<Message> Messages() { return S().messages; }
std::vector<std::string> Events() { return S().events; }
int PeekCount() { return S().peeks; }
int LiveDialogs() { return S().live; }

// Leaves the live count alone: dialogs that still exist will decrement it in their destructors.
void ResetRecords() {
  State& s = S();
  s.script = nullptr;
  s.messages.clear();
  s.events.clear();
  s.peeks = 0;
}

}  // namespace emsel
