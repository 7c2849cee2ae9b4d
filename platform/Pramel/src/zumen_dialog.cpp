/*
 * Plays the drawing-name dialog with scripted users. ScriptDialog queues them, and a call to
 * RoadZumen_CreateDlg saves a copy of the records, then lets the first user in the queue edit them
 * and give the result. The queue and the copies last for the whole process until Reset clears
 * them.
 */
#include "Pramel/zumen_dialog.h"

#include <deque>
#include <utility>

#include "Pramel/testing.h"

using xemrel::Arg;

namespace {

struct State {
  std::deque<std::function<int(ROADZUDAT&)>> users;
  std::vector<std::vector<PramelData>> shown;
};

State& S() {
  static auto* state = new State;
  return *state;
}

}  // namespace

int RoadZumen_CreateDlg(CWnd* parent, ROADZUDAT* data, void* arg1, void* arg2, void* arg3, void* arg4) {
  xemrel::RecordCall(nullptr, "RoadZumen_CreateDlg", {Arg(parent), Arg(data), Arg(arg1), Arg(arg2), Arg(arg3), Arg(arg4)});
  if (data == nullptr) return 0;
  State& s = S();
  try {
    std::vector<PramelData> records;
    for (INT_PTR i = 0; i < data->GetSize(); ++i) records.push_back((*data)[i]);
    // Saved before the user runs, so Shown gives the records as they were on opening.
    s.shown.push_back(std::move(records));
    if (s.users.empty()) return 0;
    std::function<int(ROADZUDAT&)> user = std::move(s.users.front());
    // Taken off the queue before it runs, so a user that throws is still used up and the call
    // returns 0.
    s.users.pop_front();
    return user(*data);
  } catch (...) {
    return 0;
  }
}

namespace pramel {

void ScriptDialog(std::function<int(ROADZUDAT& data)> user) { S().users.push_back(std::move(user)); }
std::vector<std::vector<PramelData>> Shown() { return S().shown; }

void Reset() {
  S().users.clear();
  S().shown.clear();
}

}  // namespace pramel
