// Odn_CalcSyubo on field books whose set-ups are chained in reverse order:
// each set-up stands on a point that only the set-up after it observes, so
// every pass over the work list resolves one set-up.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/field_book.h"
#include "Brennic/brennic.h"

namespace {

using namespace fieldbook;

// `setups` set-ups of `rowsPerSetup` rows each (the set-up and its
// observations); the last one stands on the only known point.
OdnHandle ReverseChain(int setups, int rowsPerSetup) {
  OdnHandle h = Odn_OpnLib();
  OdnPtInfo known = Known(3, "P" + std::to_string(setups), 0.0, 100.0, 100.0);
  Odn_AddPtInfo(h, &known);
  for (int i = 1; i <= setups; ++i) {
    OdnSyubo setup = LevelSetup("P" + std::to_string(i), 1.0);
    Odn_AddSyubo(h, &setup);
    OdnSyubo next = LevelObs("P" + std::to_string(i - 1), 1, 1.0, 1.0);
    Odn_AddSyubo(h, &next);
    for (int k = 2; k < rowsPerSetup; ++k) {
      OdnSyubo obs = LevelObs("S" + std::to_string(i) + "_" + std::to_string(k), k % 2 + 1, 0.1 * k, 1.2);
      Odn_AddSyubo(h, &obs);
    }
  }
  return h;
}

void BM_CalcSyuboReverseChain(benchmark::State& state) {
  const int setups = static_cast<int>(state.range(0));
  OdnHandle h = ReverseChain(setups, 10);
  for (auto _ : state) benchmark::DoNotOptimize(Odn_CalcSyubo(h));
  state.counters["rows"] = Odn_GetSyuboCnt(h);
  state.counters["points"] = Odn_GetKsn_Cnt(h);
  state.SetComplexityN(setups);
  Odn_ClsLib(h);
}
BENCHMARK(BM_CalcSyuboReverseChain)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
