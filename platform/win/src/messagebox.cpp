/*
 * Answers message boxes and beeps at once without showing or sounding anything, and records each
 * call. A box takes the oldest scripted answer, or its default button when none is queued.
 * Answers, records and the echo switch share one mutex.
 */
#include "win/messagebox.h"
#include "win/testing.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

#include "win/cp932.h"

namespace {

struct State {
  std::mutex mutex;
  std::deque<int> answers;
  std::vector<win::MessageBoxRecord> records;
  std::vector<UINT> beeps;
  bool echo = false;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

namespace win {

int DefaultMessageBoxAnswer(UINT type) {
  // Indexed by the button-set bits of type, so the rows must stay in the order of the MB_ values 0
  // to 6.
  static const std::vector<int> kSets[] = {
      {IDOK},                          // MB_OK
      {IDOK, IDCANCEL},                // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},    // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},         // MB_YESNOCANCEL
      {IDYES, IDNO},                   // MB_YESNO
      {IDRETRY, IDCANCEL},             // MB_RETRYCANCEL
      {IDCANCEL, IDTRYAGAIN, IDCONTINUE}  // MB_CANCELTRYCONTINUE
  };
  UINT set = type & MB_TYPEMASK;
  const std::vector<int>& buttons = set < std::size(kSets) ? kSets[set] : kSets[0];
  // The default button is stored from bit 8 up, so the shift gives a zero-based index. MB_YESNO |
  // MB_DEFBUTTON2 is 0x104: set 4, index 1, answer IDNO. An index beyond the row falls back to its
  // first button, and an unknown set to MB_OK.
  std::size_t index = (type & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons[0];
}

void ScriptMessageBoxAnswer(int answer) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.answers.push_back(answer);
}

std::vector<MessageBoxRecord> MessageBoxRecords() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The copy is finished before the lock is released, so the caller can read it while further
  // boxes are recorded.
  return s.records;
}

std::vector<UINT> BeepRecords() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.beeps;
}

// Drops unused answers along with the records, but leaves the echo switch as it is.
void ResetMessageBoxes() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.answers.clear();
  s.records.clear();
  s.beeps.clear();
}

void EchoMessageBoxes(bool on) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.echo = on;
}

}  // namespace win

namespace {

void Echo(const win::MessageBoxRecord& box) {
  try {
    std::string line = cp932::ToUtf8(box.caption) + ": " + cp932::ToUtf8(box.text);
    // Line breaks become spaces so that each box takes one line of output.
    for (char& c : line) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
  } catch (...) {
  }
}

}  // namespace

// 0 when the box cannot be recorded (no memory), as a box that cannot be shown.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  int answer = win::DefaultMessageBoxAnswer(type);
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
  }
  try {
    // A box without a caption is titled "Error", as on Windows.
    s.records.push_back({owner, text != nullptr ? text : "", caption != nullptr ? caption : "Error", type, answer});
  } catch (...) {
    return 0;
  }
  // Still under the lock, so the last record is this box and the echoed lines keep the order of
  // the records. Echo must not call anything that takes this mutex.
  if (s.echo) Echo(s.records.back());
  return answer;
}

BOOL MessageBeep(UINT type) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  try {
    s.beeps.push_back(type);
  } catch (...) {
    return FALSE;
  }
  return TRUE;
}
