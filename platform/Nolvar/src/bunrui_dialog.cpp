/*
 * Replays queued answers in place of a dialog, recording each opening with the code before and
 * after. One shared state holds both the queue and the record.
 */
#include "Nolvar/bunrui_dialog.h"

#include <deque>
#include <optional>

#include "Nolvar/testing.h"

namespace {

struct State {
  std::deque<std::optional<DWORD>> answers;  // a code chosen, or none (cancel)
  std::vector<nolvar::Opening> openings;
};

State& S() {
  static auto* state = new State;
  return *state;
}

}  // namespace

int OpenBunruiitiranDlg(CWnd* parent, DWORD& code) {
  State& s = S();
  nolvar::Opening opening;
  opening.parent = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  opening.code = code;
  if (!s.answers.empty()) {
    // An empty entry is a cancel: it is used up, but code and the zero result stay as they were.
    if (s.answers.front().has_value()) {
      code = *s.answers.front();
      opening.result = 1;
    }
    s.answers.pop_front();
  }
  opening.chosen = code;
  try {
    // If recording fails, the caller still gets its answer.
    s.openings.push_back(opening);
  } catch (...) {
  }
  return opening.result;
}

namespace nolvar {

void ScriptChoice(DWORD code) { S().answers.emplace_back(code); }
void ScriptCancel() { S().answers.emplace_back(std::nullopt); }
std::vector<Opening> Openings() { return S().openings; }

void Reset() {
  S().answers.clear();
  S().openings.clear();
}

}  // namespace nolvar
