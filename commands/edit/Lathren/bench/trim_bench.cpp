// One trim through the headless host: a line crossed by n cutting lines, all
// held in the cutting field (MultiPick), the part picked before the first
// crossing. Timed: the pick in the part field, that is the whole trim run
// (undo block, crossings with every piece, preparation, interval choice,
// the write). The frame's undo puts the line back between iterations,
// untimed.
#include <benchmark/benchmark.h>

#include "Pendrel/testing.h"
#include "host/session.h"
#include "lathren_ids.h"
#include "mfc/testing.h"
#include "win/profile.h"

namespace {

void BM_TrimLineAgainstHeldPieces(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  host::Session s;
  ULONG line = s.AddLine(PT(0, 0), PT(n + 1, 0));
  for (int i = 1; i <= n; ++i) s.AddLine(PT(i, -1), PT(i, 1));
  WritePrivateProfileStringA("Lathren", "MultiPick", "1", s.ConditionIni().c_str());
  if (!s.LoadPlugin(host::Session::PluginPath("Lathren")) || s.Start() != 1 || !s.Click(lathren::kCuttingEdit)) {
    state.SkipWithError("the plug-in does not start");
    return;
  }
  for (int i = 1; i <= n; ++i) s.PickPiece(line + static_cast<ULONG>(i), PT(i, 0.5));
  s.PressEnter();
  pendrel::ResetRecords();
  mfc::ResetRecords();
  for (auto _ : state) {
    if (!s.PickPiece(line, PT(0.5, 0)) || s.UndoSteps().size() != 1) {
      state.SkipWithError("the line was not trimmed");
      return;
    }
    state.PauseTiming();
    s.Undo();
    pendrel::ResetRecords();
    mfc::ResetRecords();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_TrimLineAgainstHeldPieces)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
