// The contour label's work on long contours: the placement on the contour,
// the preview's layout (placement, text and layout mapped into the division)
// and the gap cut under a label, on polylines of 10^3 to 10^5 vertices and
// splines of 10^2 to 10^4 points. Each should grow linearly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "contourlabel/engine.h"
#include "Wendor/curve.h"

namespace {

// A wavy contour of n points, 10 apart, in the drawing's current division
// (mapped to the page by twice its coordinates and a shift).
struct Contour {
  explicit Contour(int n, bool spline) {
    UMBRELROOT root(&drawing);
    UMBRELDIVISION division(&drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = toPage;
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    division.Flush();
    POLY points(n);
    for (int i = 0; i < n; ++i) points.Add(PT(i * 10.0, std::sin(i * 0.3) * 4.0));
    std::unique_ptr<UMBRELELM> elm;
    if (spline) {
      auto s = std::make_unique<DELM_SPL>(&drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      s->SetSpline(Spline(points));
      elm = std::move(s);
    } else {
      auto p = std::make_unique<DELM_PLN>(&drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      p->SetPoly(0, points);
      elm = std::move(p);
    }
    no = division.Append(elm.get(), -1);
    // The pick: above the middle of the contour, on the page.
    pick = PT(n * 5.0, 12.0);
    toPage.XY(&pick.x, &pick.y);
  }
  std::unique_ptr<UMBRELELM> Open() { return std::unique_ptr<UMBRELELM>(CreateElmObj(&drawing, no)); }

  UMBREL drawing;
  MTRX toPage{2, 0, 0, 2, 1000, 2000};
  ULONG no = UMBREL_NONE;
  PT pick;
};

// A label 2.0 off the contour for the placement and the preview; on it (an
// offset of 0) for the gap, so that each cut opens the contour.
int Pieces(UMBREL& drawing) {
  UMBRELROOT root(&drawing);
  UMBRELDIVISION division(&drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  int n = 0;
  for (std::unique_ptr<UMBRELOBJ> c(division.GetNextChild()); c != nullptr; c.reset(division.GetNextChild())) ++n;
  return n;
}

ContourLabelInput Label(double offset) {
  ContourLabelInput in;
  in.elevation = 12.5;
  in.offset = offset;
  return in;
}

void Placement(benchmark::State& state, bool spline) {
  Contour c(static_cast<int>(state.range(0)), spline);
  std::unique_ptr<UMBRELELM> contour = c.Open();
  for (auto _ : state) {
    LabelPlace place;
    benchmark::DoNotOptimize(FindLabelPosition(contour.get(), c.pick, 2.0, &place));
    benchmark::DoNotOptimize(place.point.x);
  }
  state.SetComplexityN(state.range(0));
}

void Preview(benchmark::State& state, bool spline) {
  Contour c(static_cast<int>(state.range(0)), spline);
  std::unique_ptr<UMBRELELM> contour = c.Open();
  DELM_STR preview(&c.drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  const ContourLabelInput in = Label(2.0);
  const MTRX toDivision = ~c.toPage;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayOutLabel(preview, contour.get(), in, c.pick, toDivision));
  }
  state.SetComplexityN(state.range(0));
}

// The label laid out and the contour cut under it; the drawing is put back
// between the runs outside the timing.
void Gap(benchmark::State& state, bool spline) {
  Contour c(static_cast<int>(state.range(0)), spline);
  std::unique_ptr<UmbrelSnapshot> before = c.drawing.Snapshot();
  const ContourLabelInput in = Label(0.0);
  const MTRX toDivision = ~c.toPage;
  for (auto _ : state) {
    state.PauseTiming();
    c.drawing.Restore(*before);
    std::unique_ptr<UMBRELELM> contour = c.Open();
    DELM_STR label(&c.drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    state.ResumeTiming();
    LayOutLabel(label, contour.get(), in, c.pick, toDivision);
    benchmark::DoNotOptimize(CutContourUnderLabel(&c.drawing, contour.get(), &label, c.toPage, 0));
  }
  // Each run cut the contour in two.
  state.counters["pieces"] = static_cast<double>(Pieces(c.drawing));
  state.SetComplexityN(state.range(0));
}

void PolylinePlacement(benchmark::State& state) { Placement(state, false); }
void PolylinePreview(benchmark::State& state) { Preview(state, false); }
void PolylineGap(benchmark::State& state) { Gap(state, false); }
void SplinePlacement(benchmark::State& state) { Placement(state, true); }
void SplinePreview(benchmark::State& state) { Preview(state, true); }
void SplineGap(benchmark::State& state) { Gap(state, true); }

}  // namespace

BENCHMARK(PolylinePlacement)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(PolylinePreview)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(PolylineGap)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(SplinePlacement)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(SplinePreview)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(SplineGap)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
