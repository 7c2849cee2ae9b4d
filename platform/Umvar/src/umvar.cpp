/*
 * Lists a kind's form files from disk and keeps a process-wide record of dialog and bracket calls.
 * Both form queries rescan the folder through one helper, so an index holds only while the folder
 * is unchanged. The umvar functions set up and read the same state, which takes no lock.
 */
#include "Umvar/umvar.h"
#include "Umvar/testing.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct State {
  std::string folder;
  std::deque<int> answers;
  std::vector<std::pair<int, int>> selects;
  int starts = 0;
  int ends = 0;
};

// Allocated once and never deleted, so it stays usable during static destruction.
State& S() {
  static State* s = new State;
  return *s;
}

// The form files of the kind, in name order.
std::vector<std::string> Forms(int kind) {
  std::vector<std::string> names;
  if (S().folder.empty()) return names;
  std::filesystem::path dir = std::filesystem::path(S().folder) / std::to_string(kind);
  std::error_code ec;
  // A missing folder sets ec, which ends the loop with an empty list instead of throwing.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".frm") names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // Paths are added after sorting, so order depends on file names alone.
  for (std::string& n : names) n = (dir / n).string();
  return names;
}

}  // namespace

int FormSelectDlg(int kind, int flag) {
  try {
    // If recording throws, the call goes unrecorded but still gets its answer.
    S().selects.emplace_back(kind, flag);
  } catch (...) {
  }
  if (S().answers.empty()) return 1;
  int answer = S().answers.front();
  S().answers.pop_front();
  return answer;
}

int GetFormCnt(int kind, int) {
  try {
    return static_cast<int>(Forms(kind).size());
  } catch (...) {
    return 0;
  }
}

BOOL GetFormFileName(int kind, int index, CString& name, int) {
  // Cleared first, so every FALSE return leaves it empty.
  name.Empty();
  try {
    std::vector<std::string> forms = Forms(kind);
    if (index < 0 || index >= static_cast<int>(forms.size())) return FALSE;
    name = forms[static_cast<std::size_t>(index)].c_str();
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

void FormGlobalStartNotCmp() { ++S().starts; }
void FormGlobalEndNotCmp() { ++S().ends; }

namespace umvar {

void SetFormFolder(const std::string& folder) { S().folder = folder; }
void ScriptFormSelect(int answer) { S().answers.push_back(answer); }
std::vector<std::pair<int, int>> FormSelectCalls() { return S().selects; }
int GlobalStarts() { return S().starts; }
int GlobalEnds() { return S().ends; }

void ResetRecords() {
  S().answers.clear();
  S().selects.clear();
  S().starts = 0;
  S().ends = 0;
}

}  // namespace umvar
