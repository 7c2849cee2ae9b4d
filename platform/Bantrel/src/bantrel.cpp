/*
 * Keeps databases in memory and walks one work at a time through a single cursor shared by all
 * callers. Opening a database or choosing a work drops the cursor, the key calls place it, and a
 * read copies the record it stands on without moving it.
 */
#include "Bantrel/bantrel.h"
#include "Bantrel/testing.h"

#include <cstring>
#include <map>
#include <vector>

namespace {

using Work = std::vector<SVYPT_REC>;
using Database = std::map<int, Work>;

struct State {
  std::map<void*, Database> databases;
  void* open = nullptr;
  int work = 0;
  long current = -1;  // index into the work; -1 none
  int failReadAfter = -1;
};

State& S() {
  // Never deleted, so it stays usable while other static objects are destroyed.
  static State* s = new State;
  return *s;
}

const Work* CurrentWork() {
  auto db = S().databases.find(S().open);
  if (db == S().databases.end()) return nullptr;
  // A lookup with find leaves the maps unchanged; operator[] would create an empty work.
  auto w = db->second.find(S().work);
  return w == db->second.end() ? nullptr : &w->second;
}

}  // namespace

extern "C" {

int d_open(void* handle) {
  if (handle == nullptr) return S_ERROR;
  S().open = handle;
  S().work = 0;
  S().current = -1;
  return S_OKAY;
}

int d_setsite(int work) {
  if (S().open == nullptr) return S_ERROR;
  S().work = work;
  S().current = -1;
  return S_OKAY;
}

int d_keyfrst(int key, int) {
  if (S().open == nullptr || key != 1) return S_ERROR;
  const Work* w = CurrentWork();
  if (w == nullptr || w->empty()) {
    S().current = -1;
    return S_NOTFOUND;
  }
  S().current = 0;
  return S_OKAY;
}

int d_keynext(int key, int) {
  if (S().open == nullptr || key != 1) return S_ERROR;
  const Work* w = CurrentWork();
  // With two records and current 1, 1 + 1 >= 2 ends the walk; only d_keyfrst starts it again.
  if (w == nullptr || S().current < 0 || static_cast<std::size_t>(S().current) + 1 >= w->size()) {
    S().current = -1;
    return S_NOTFOUND;
  }
  ++S().current;
  return S_OKAY;
}

int d_recread(void* buffer, int) {
  const Work* w = CurrentWork();
  if (S().open == nullptr || buffer == nullptr || w == nullptr || S().current < 0) return S_ERROR;
  // A count of 2 lets two reads pass, fails the third and ends at -1, which turns this off.
  if (S().failReadAfter >= 0 && S().failReadAfter-- == 0) return S_ERROR;
  std::memcpy(buffer, &(*w)[static_cast<std::size_t>(S().current)], BANTREL_RECSIZE);
  return S_OKAY;
}

int d_close() {
  if (S().open == nullptr) return S_ERROR;
  S().open = nullptr;
  S().current = -1;
  return S_OKAY;
}

}  // extern "C"

namespace bantrel {

void AddRecord(void* handle, int work, const SVYPT_REC& record) {
  // Nothing sorts the records, so they must be added in key order.
  if (handle != nullptr) S().databases[handle][work].push_back(record);
}

void Reset() {
  S().databases.clear();
  S().open = nullptr;
  S().current = -1;
  S().failReadAfter = -1;
}

void FailRecReadAfter(int count) { S().failReadAfter = count; }

bool IsOpen() { return S().open != nullptr; }

}  // namespace bantrel
