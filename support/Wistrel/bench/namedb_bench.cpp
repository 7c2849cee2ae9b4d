// A third-level code lookup over default tables of 10^3 to 10^5 rows: every
// lookup filters the current kind's table three times, so its time grows
// with the rows, linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "Carvik/testing.h"
#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "Wistrel/namedb.h"

namespace {

// Rows of kind 01, category S1: ten first-level names, ten second-level
// names under each, a hundred codes of the two levels, unique third-level
// codes (rows / 100 under each second-level entry).
carvik::FolderData Rows(int count) {
  carvik::FolderData d;
  Calsinfo kind;
  kind.name = "基準点測量";
  kind.code = "01";
  d.AddKind(kind);
  Calsinfo category;
  category.name = "成果表";
  category.code = "S1";
  d.AddDivision("測量", "測量DB");
  d.AddDef("Def_基準点測量", "測量");
  d.AddInfo("測量", "InfoTbl2", category);
  for (int i = 0; i < count; ++i) {
    CalsinfoSvy r;
    r.t2 = "01";
    r.t4 = "S1";
    r.t5 = ("first " + std::to_string(i % 10)).c_str();
    r.t6 = ("second " + std::to_string(i / 10 % 10)).c_str();
    r.t7 = ("C *" + std::to_string(i % 100)).c_str();
    r.t8 = ("third " + std::to_string(i)).c_str();
    r.t9 = ("X " + std::to_string(i)).c_str();
    r.t10 = "text";
    d.AddSvy("Def_基準点測量", r);
  }
  return d;
}

void ThirdLevelGetCode(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  kovrel::SetKorvaPath(KORVAPATH_DELIVERY, "C:\\Bench");
  carvik::FillFolder("C:\\Bench", Rows(rows));
  CNameDB db;
  WORD entries = db.GetCount(0, 0, 0);
  if (entries != rows / 100) state.SkipWithError("unexpected third level");
  CString code;
  CString text;
  WORD index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(db.GetCode(0, 0, 0, index, code, text));
    index = static_cast<WORD>((index + 1) % entries);
  }
  state.SetComplexityN(rows);
  carvik::ResetFolders();
  carvik::ResetCalls();
}

BENCHMARK(ThirdLevelGetCode)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

}  // namespace
