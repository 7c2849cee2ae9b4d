// Labelling a long contour through the plug-in as the host runs it: a wavy
// polyline contour of n vertices (10^3 to 10^5) that carries its elevation.
//  - Placement: the cursor moved over the drawing while the position field
//    is active, so that the label is placed on the contour and previewed.
//  - LabelAndGap: the position picked: the placement, the label, the
//    contour data and the gap cut under the label; the step is undone
//    outside the timing, and the contour picked again.
// Both should grow linearly with n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "Umbrel/extdata.h"
#include "contourlabel/ids.h"
#include "host/session.h"

namespace {

using namespace contourlabel;

struct LabelRun {
  explicit LabelRun(int n) {
    POLY points(n);
    for (int i = 0; i < n; ++i) points.Add(PT(i * 10.0, std::sin(i * 0.3) * 4.0));
    contour = s.AddPolyline(points);
    std::unique_ptr<UMBRELELM> elm(CreateElmObj(s.Drawing(), contour));
    UmbrelExtContData data;
    data.value = 12.5;
    SetContData(s.Drawing(), elm.get(), &data);
    pick = PT(n * 5.0, 12.0);
    ok = s.LoadPlugin(host::Session::PluginPath("Sevrin"));
    s.SetCommand("標高記入");
    ok = ok && s.Start() == 1 && PickContour();
  }
  bool PickContour() { return s.Click(kContour) && s.PickElement(contour, pick) && s.ActiveCtrl() == kPosition; }

  host::Session s;
  ULONG contour = UMBREL_NONE;
  PT pick;
  bool ok = false;
};

void Placement(benchmark::State& state) {
  LabelRun run(static_cast<int>(state.range(0)));
  if (!run.ok) {
    state.SkipWithError("the command did not start");
    return;
  }
  for (auto _ : state) run.s.MoveCursor(run.pick);
  state.SetComplexityN(state.range(0));
}

void LabelAndGap(benchmark::State& state) {
  LabelRun run(static_cast<int>(state.range(0)));
  if (!run.ok) {
    state.SkipWithError("the command did not start");
    return;
  }
  for (auto _ : state) {
    run.s.PickPoint(run.pick);
    state.PauseTiming();
    if (run.s.ElementCount() != 3 || run.s.Undo() != 1 || !run.PickContour()) {
      state.SkipWithError("no label and gap");
      break;
    }
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(Placement)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(LabelAndGap)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
