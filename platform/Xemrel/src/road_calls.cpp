/*
 * Holds the process-wide call log and the table of scripted results behind the road group's calls;
 * the two are reset separately.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Xemrel/testing.h"

namespace {

struct State {
  std::vector<xemrel::Call> calls;
  std::map<std::string, long> results;
};

State& S() {
  // Allocated on first use and never deleted, so an object destroyed during static destruction can
  // still record.
  static auto* state = new State;
  return *state;
}

}  // namespace

namespace xemrel {

void RecordCall(const void* object, std::string name, std::vector<std::intptr_t> args) {
  // Destructors record too, and an exception leaving one would end the program; a failed push only
  // loses the entry.
  try {
    S().calls.push_back(Call{object, std::move(name), std::move(args)});
  } catch (...) {
  }
}

std::vector<Call> Calls() { return S().calls; }

std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const Call& c : S().calls) names.push_back(c.name);
  return names;
}

int CountCalls(const std::string& name) {
  int n = 0;
  for (const Call& c : S().calls) n += c.name == name ? 1 : 0;
  return n;
}

void ResetCalls() { S().calls.clear(); }

void SetResult(const std::string& name, long value) { S().results[name] = value; }

long Result(const std::string& name, long otherwise) {
  try {
    // find adds no entry: operator[] would store a 0 that later hides the caller's default.
    auto it = S().results.find(name);
    return it != S().results.end() ? it->second : otherwise;
  } catch (...) {
    return otherwise;
  }
}

void ResetResults() { S().results.clear(); }

}  // namespace xemrel
