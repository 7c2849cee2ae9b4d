#include "win/messagebox.h"
#include "win/testing.h"

#include <deque>
#include <mutex>

namespace {

struct State {
  std::mutex mutex;
  std::deque<int> answers;
  std::vector<win::MessageBoxRecord> records;
  std::vector<UINT> beeps;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

namespace win {

int DefaultMessageBoxAnswer(UINT type) {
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
  return s.records;
}

std::vector<UINT> BeepRecords() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.beeps;
}

void ResetMessageBoxes() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.answers.clear();
  s.records.clear();
  s.beeps.clear();
}

}  // namespace win

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  int answer = win::DefaultMessageBoxAnswer(type);
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
  }
  s.records.push_back({owner, text != nullptr ? text : "", caption != nullptr ? caption : "Error", type, answer});
  return answer;
}

BOOL MessageBeep(UINT type) {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.beeps.push_back(type);
  return TRUE;
}
