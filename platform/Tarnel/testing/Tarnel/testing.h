// Test controls of the Tarnel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Tarnel_testing); a deliverable never does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tarnel/dstrdraw.h"
#include "win/export.h"

namespace tarnel {

// The annotation: its strings, and its arrow head's kind and size.
PLATFORM_API void SetStrings(DStrDraw& d, std::vector<GENESTR_PLS> strings);
PLATFORM_API void SetArrow(DStrDraw& d, int kind, double size);

// What the host computes: the direction check, the strings' layouts by
// index, the leader's points by index (fewer leave the rest as passed).
PLATFORM_API void ScriptChkStr(DStrDraw& d, std::function<int(const PT&, const PT&)> check);
PLATFORM_API void ScriptLayout(DStrDraw& d, std::vector<GENESTR> layouts);
PLATFORM_API void ScriptLeader(DStrDraw& d, std::vector<PT> points);

// The calls in order: "SetCmdMode 1", "Set2Pt 1,2 3,4", "Set3Pt ...",
// "ChkStr 1,2 3,4", "SetRevMode 0", "SetPUMtrx", "CalcGENESTR",
// "CalcArwPln2Pnt", "CalcArwPln3Pnt" (points as x,y in the shortest form).
PLATFORM_API std::vector<std::string> Calls(const DStrDraw& d);
// The matrix SetPUMtrx was given last (the identity before).
PLATFORM_API MTRX PUMtrx(const DStrDraw& d);

}  // namespace tarnel
