// Appending and selecting in large drawings, beside a full scan of the same
// drawing through GetNextChild.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"

namespace {

// n short lines (up to 2 long) spread over a square of about 1000 x 1000
// per million elements, so that density stays the same.
void Fill(UMBREL& u, UMBRELDIVISION& div, long n, unsigned seed) {
  std::mt19937 rng(seed);
  double side = 1000.0 * std::sqrt(static_cast<double>(n) / 1e6);
  std::uniform_real_distribution<double> at(0.0, side), step(-1.0, 1.0);
  for (long i = 0; i < n; ++i) {
    PT a(at(rng), at(rng));
    DELM_LN ln(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    ln.SetLn(0, LN(a, PT(a.x + step(rng), a.y + step(rng))));
    div.Append(&ln, -1);
  }
}

// n lines drawn as one walk: each starts where the last ended, as the
// elements a command adds lie together.
void FillWalk(UMBREL& u, UMBRELDIVISION& div, long n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> step(-1.0, 1.0);
  PT a(0, 0);
  for (long i = 0; i < n; ++i) {
    PT b(a.x + step(rng), a.y + step(rng));
    DELM_LN ln(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    ln.SetLn(0, LN(a, b));
    div.Append(&ln, -1);
    a = b;
  }
}

struct Big {
  UMBREL u;
  ULONG div = UMBREL_NONE;
  Big() {
    UMBRELROOT root(&u);
    div = root.GetCurDivisionNo();
    UMBRELDIVISION d(&u, div, UMBREL_NONE, nullptr);
    Fill(u, d, 1000000, 1);
  }
};

Big& Million() {
  static Big big;
  return big;
}

template <void (*Filler)(UMBREL&, UMBRELDIVISION&, long, unsigned)>
void BM_Append(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto u = std::make_unique<UMBREL>();
    UMBRELDIVISION div(u.get(), UMBRELROOT(u.get()).GetCurDivisionNo(), UMBREL_NONE, nullptr);
    state.ResumeTiming();
    Filler(*u, div, state.range(0), 2);
    state.PauseTiming();
    u.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
  state.counters["ns/element"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Append<Fill>)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Append<FillWalk>)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// One selection on page 0: the number of elements, or of pieces.
long SelectOnce(Big& big, UMBRELPAGE* page, ULONG mode, const UMBRELSELECT_AREA& area) {
  UmbrelSelect result(&big.u);
  UmbrelSelData req(&big.u, nullptr, 0, MTRX(), mode, area, nullptr, &result, 9999);
  page->Select(&req);
  req.Finish(nullptr);
  return (mode & UMBRELSELECT_MODE_PIECE) ? result.GetPieceCnt() : result.GetElmCnt();
}

// The lines of the drawing that `meets` takes, read one by one.
template <class F>
long ScanOnce(Big& big, F&& meets) {
  long found = 0;
  UMBRELDIVISION div(&big.u, big.div, UMBREL_NONE, nullptr);
  while (std::unique_ptr<UMBRELOBJ> c{div.GetNextChild(0, 0)}) {
    LN l;
    if (static_cast<UMBRELELM*>(c.get())->GetLn(0, l, 0) && meets(l)) ++found;
  }
  return found;
}

void Report(benchmark::State& state, const char* what, long found) {
  state.counters[what] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_PointQuery(benchmark::State& state) {
  Big& big = Million();
  std::unique_ptr<UMBRELPAGE> page(big.u.CreatePageObjFromOrder(0));
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> at(0.0, 1000.0);
  long found = 0;
  for (auto _ : state) {
    UMBRELSELECT_AREA area(PT(at(rng), at(rng)), 0.5);
    found += SelectOnce(big, page.get(), UMBRELSELECT_MODE_PIECE | UMBRELSELECT_MODE_SUBELM, area);
  }
  Report(state, "pieces/query", found);
}
BENCHMARK(BM_PointQuery)->Unit(benchmark::kMicrosecond);

void BM_PointScan(benchmark::State& state) {
  Big& big = Million();
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> at(0.0, 1000.0);
  long found = 0;
  for (auto _ : state) {
    PT p(at(rng), at(rng));
    found += ScanOnce(big, [&](const LN& l) { return Dst(p, l) <= 0.5; });
  }
  Report(state, "lines/query", found);
}
BENCHMARK(BM_PointScan)->Unit(benchmark::kMillisecond);

void BM_AreaQuery(benchmark::State& state) {
  Big& big = Million();
  std::unique_ptr<UMBRELPAGE> page(big.u.CreatePageObjFromOrder(0));
  std::mt19937 rng(4);
  std::uniform_real_distribution<double> at(0.0, 990.0);
  long found = 0;
  for (auto _ : state) {
    PT p(at(rng), at(rng));
    UMBRELSELECT_AREA area(RECTX{p.x, p.y, p.x + 10, p.y + 10});
    found += SelectOnce(big, page.get(), UMBRELSELECT_MODE_CROSS | UMBRELSELECT_MODE_SUBELM, area);
  }
  Report(state, "elements/query", found);
}
BENCHMARK(BM_AreaQuery)->Unit(benchmark::kMicrosecond);

// Compares boxes only, which is less than the query does.
void BM_AreaScan(benchmark::State& state) {
  Big& big = Million();
  std::mt19937 rng(4);
  std::uniform_real_distribution<double> at(0.0, 990.0);
  long found = 0;
  for (auto _ : state) {
    PT p(at(rng), at(rng));
    found += ScanOnce(big, [&](const LN& l) {
      return std::max(l.sp.x, l.ep.x) >= p.x && std::min(l.sp.x, l.ep.x) <= p.x + 10 &&
             std::max(l.sp.y, l.ep.y) >= p.y && std::min(l.sp.y, l.ep.y) <= p.y + 10;
    });
  }
  Report(state, "boxes met/query", found);
}
BENCHMARK(BM_AreaScan)->Unit(benchmark::kMillisecond);

// An undo snapshot of the whole drawing and its restore.
void BM_SnapshotRestore(benchmark::State& state) {
  Big& big = Million();
  for (auto _ : state) {
    std::unique_ptr<UmbrelSnapshot> snap = big.u.Snapshot();
    big.u.Restore(*snap);
  }
}
BENCHMARK(BM_SnapshotRestore)->Unit(benchmark::kMillisecond);

}  // namespace
