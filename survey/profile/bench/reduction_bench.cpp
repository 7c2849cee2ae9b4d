// Reduction and results over a long field book: 99 sections whose outward and
// return runs hold the given number of records each.
#include <benchmark/benchmark.h>

#include "field_book_fill.h"

namespace {

void BM_ReduceAndResults(benchmark::State& state) {
  colvane_bench::FillFieldBook(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Jdn_CalcSyuboAll(1);
    Jdn_CalcSeika();
  }
  int rows = 0, back = 0, results = 0, flagged = 0;
  Jdn_GetSyuboCnt(1, &rows);
  Jdn_GetSyuboCnt(0, &back);
  Jdn_GetSeikaCnt(&results, &flagged);
  state.counters["rows"] = rows;
  state.counters["returnRows"] = back;
  state.counters["results"] = results;
  state.SetComplexityN(state.range(0));
  Jdn_ClsLib();
}
BENCHMARK(BM_ReduceAndResults)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
