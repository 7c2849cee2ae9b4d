// The engine's two passes over a whole polyline, from 10^3 to 10^5 points:
// the nearest segment of a picked polyline (taken into an empty base line)
// and the offset line of a base line. Both should grow linearly.
#include <benchmark/benchmark.h>

#include <cmath>

#include "enclosure/engine.h"

namespace {

// A zigzag of n points: no two consecutive segments parallel.
POLY Zigzag(int n) {
  POLY p(n + 1);
  for (int i = 0; i < n; ++i) p.Add(PT(i * 10.0, (i % 2) * 7.0 + std::sin(i) * 0.5));
  return p;
}

void NearestSegment(benchmark::State& state) {
  const POLY points = Zigzag(static_cast<int>(state.range(0)));
  const PT pick(points.GetNo() * 5.0, 3.0);
  for (auto _ : state) {
    EnclosureBaseLine line;
    benchmark::DoNotOptimize(line.AppendNearestSegment(points, pick));
  }
  state.SetComplexityN(state.range(0));
}

void OffsetLine(benchmark::State& state) {
  const POLY base = Zigzag(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    POLY out;
    benchmark::DoNotOptimize(MakeOffsetPolyline(base, &out, 1.5, true));
    benchmark::DoNotOptimize(out.GetNo());
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(NearestSegment)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(OffsetLine)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
