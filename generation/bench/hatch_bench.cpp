// Storing a brick-bond hatching of a comb whose every row crosses every
// tooth, with the edge index and with the plain scan of every edge. Run by
// hand: build/default/bin/Gorvane_bench.
//
// MakeHat takes at most 65,535 points (a 16-bit count), so the 10^5-point
// comb is measured on the cutting alone: the same rows and verticals cut to
// the polygon, without the drawing.
//
// The comb is 5,000 wide and 16.5 high; its T teeth (4T + 4 points) rise
// from a back 0.5 high. Pitch 1: 16 rows of 2,500 verticals each, 40,000
// cells, whatever T; the rows cross every tooth, so each row makes T pieces.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Gorvane/make_hat.h"
#include "Zentrel/testing.h"
#include "hatch_clip.h"
#include "host/session.h"

namespace {

std::vector<PT> BenchComb(int teeth) {
  const double width = 5000.0, period = width / teeth, height = 16.5;
  std::vector<PT> pts{PT(0, 0), PT(width, 0), PT(width, 0.5)};
  for (int i = teeth - 1; i >= 0; --i) {
    const double x = period * i;
    pts.emplace_back(x + 0.75 * period, 0.5);
    pts.emplace_back(x + 0.75 * period, height);
    pts.emplace_back(x + 0.25 * period, height);
    pts.emplace_back(x + 0.25 * period, 0.5);
  }
  pts.emplace_back(0, 0.5);
  return pts;
}

// The elements of the groups in the drawing's first page.
int Stored(UMBREL* drawing) {
  int count = 0;
  std::unique_ptr<UMBRELPAGE> page(drawing->CreatePageObjFromOrder(0));
  while (std::unique_ptr<UMBRELOBJ> division{page->GetNextChild()}) {
    while (std::unique_ptr<UMBRELOBJ> group{division->GetNextChild()}) {
      while (std::unique_ptr<UMBRELOBJ> elm{group->GetNextChild()}) ++count;
    }
  }
  return count;
}

void Hatch(benchmark::State& state, bool indexed) {
  const int teeth = static_cast<int>(state.range(0));
  std::vector<PT> comb = BenchComb(teeth);
  host::Session session;
  KCmdDef def;
  KCmdData cmd(&session.Document(), &def, &session.HelpManager());
  CKGcsr cursor(&session.Document(), nullptr, &cmd);
  gorvane::UseEdgeIndex(indexed);
  int elements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.OpenDrawing(std::make_unique<UMBREL>());
    pendrel::ResetRecords();
    zentrel::ResetCalls();
    state.ResumeTiming();
    const int done = MakeHat(&cursor, 0, 0, 1.0, 0, comb.data(), static_cast<unsigned short>(comb.size()));
    benchmark::DoNotOptimize(done);
    state.PauseTiming();
    elements = Stored(session.Drawing());
    state.ResumeTiming();
  }
  gorvane::UseEdgeIndex(true);
  state.counters["vertices"] = static_cast<double>(comb.size());
  state.counters["elements"] = elements;
}

// Pattern 1's lines over the comb's box, cut to the comb.
void Cut(benchmark::State& state) {
  std::vector<PT> comb = BenchComb(static_cast<int>(state.range(0)));
  const POLY poly(comb.data(), static_cast<int>(comb.size()));
  std::vector<LN> pieces;
  std::size_t kept = 0;
  for (auto _ : state) {
    gorvane::HatchPolygon polygon(poly);
    kept = 0;
    for (int d = 1; d < 17.5; ++d) {
      gorvane::ClipLineToPolygon(LN(PT(0, d), PT(5000, d)), polygon, pieces);
      kept += pieces.size();
      for (int x = d % 2 == 1 ? 1 : 2; x < 5000; x += 2) {
        gorvane::ClipLineToPolygon(LN(PT(x, d - 1), PT(x, d)), polygon, pieces);
        kept += pieces.size();
      }
    }
    benchmark::DoNotOptimize(kept);
  }
  state.counters["vertices"] = static_cast<double>(comb.size());
  state.counters["pieces"] = static_cast<double>(kept);
}

void BM_CombIndexed(benchmark::State& state) { Hatch(state, true); }
void BM_CombPlainScan(benchmark::State& state) { Hatch(state, false); }

}  // namespace

// 10^3 and 10^4 points with the index, 10^4 with the plain scan; the cutting
// alone at 10^3, 10^4 and 10^5 points.
BENCHMARK(BM_CombIndexed)->Arg(249)->Arg(2499)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CombPlainScan)->Arg(2499)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Cut)->Name("BM_CutComb")->Arg(249)->Arg(2499)->Arg(24999)->Unit(benchmark::kMillisecond)->MinTime(1.0);
