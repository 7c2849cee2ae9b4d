// Test controls of the Xemrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Xemrel_testing); a deliverable never does. The
// road group's other stand-ins (Jannor, Kestrin, Pramel, Lomvar, Noskar)
// record their calls here too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Xemrel/road_bar.h"
#include "win/export.h"

namespace xemrel {

// One call of the road group: the object called (NULL for a function), the
// call's name ("CKXemrel::GetDoc", "J_CadDB::SetJPaper",
// "RoadZumen_CreateDlg", ...) and its arguments in order, integers as their
// values and pointers as their addresses (Arg).
struct Call {
  const void* object = nullptr;
  std::string name;
  std::vector<std::intptr_t> args;
};

template <class T>
std::intptr_t Arg(T* pointer) {
  return reinterpret_cast<std::intptr_t>(pointer);
}

PLATFORM_API void RecordCall(const void* object, std::string name, std::vector<std::intptr_t> args = {});
PLATFORM_API std::vector<Call> Calls();
// The names of the calls, in order.
PLATFORM_API std::vector<std::string> CallNames();
PLATFORM_API int CountCalls(const std::string& name);
PLATFORM_API void ResetCalls();

// Results: every call of `name` from now on gives `value`; a call without a
// scripted result gives its stand-in's default (0 unless its declaration
// says otherwise).
PLATFORM_API void SetResult(const std::string& name, long value);
PLATFORM_API long Result(const std::string& name, long otherwise = 0);
PLATFORM_API void ResetResults();

// The bar's state: active or not (active at first), and the documents of
// its road drawings (GetDoc), which stay the host's.
PLATFORM_API void SetActive(CKXemrel& bar, bool active);
PLATFORM_API void SetDocs(CKXemrel& bar, std::vector<CKSvyCadDocument*> docs);

}  // namespace xemrel
