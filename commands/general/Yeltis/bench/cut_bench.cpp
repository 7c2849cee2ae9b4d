// The cut under a catch-basin box in drawings of 10^4 and 10^6 elements,
// ten of them under the box: the selection goes through the page's spatial
// index, so the time follows what lies under the box, not the drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "Umbrel/umbrel.h"
#include "basin/engine.h"

namespace {

// The box: 3 × 3 centred on the middle of the drawing.
constexpr double kBoxHalf = 1.5;

class TakeCutKinds : public UmbrelSelectFunc {
 public:
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData*) override { return BasinCutTakes(obj) ? 1 : 0; }
};

struct Drawing {
  UMBREL u;
  PT centre;
  POLY outline;

  // n short lines spread over a square whose side grows with sqrt(n) (the
  // density stays that of 10^6 lines on 1000 × 1000), none within 5 of the
  // box, and ten lines across the box.
  explicit Drawing(long n) {
    std::mt19937 rng(7);
    double side = 1000.0 * std::sqrt(static_cast<double>(n) / 1e6);
    centre = PT(side / 2, side / 2);
    std::uniform_real_distribution<double> at(0.0, side), step(-1.0, 1.0);
    UMBRELDIVISION division(&u, UMBRELROOT(&u).GetCurDivisionNo(), UMBREL_NONE, nullptr);
    auto add = [&](const LN& l) {
      DELM_LN line(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
      line.SetLn(0, l);
      division.Append(&line, -1);
    };
    for (long made = 0; made < n - 10;) {
      PT a(at(rng), at(rng));
      if (std::abs(a.x - centre.x) < kBoxHalf + 6 && std::abs(a.y - centre.y) < kBoxHalf + 6) continue;
      add(LN(a, PT(a.x + step(rng), a.y + step(rng))));
      ++made;
    }
    for (int i = 0; i < 10; ++i) {
      double y = centre.y - 1.35 + 0.3 * i;
      add(LN(PT(centre.x - 3, y), PT(centre.x + 3, y)));
    }
    std::vector<LN> lines;
    BasinShape shape;
    shape.reference = 4;
    MakeBasinLines(lines, shape, centre);
    outline = BasinCutOutline(lines);
  }
};

Drawing& Of(long n) {
  static std::map<long, std::unique_ptr<Drawing>> drawings;
  auto& d = drawings[n];
  if (d == nullptr) d = std::make_unique<Drawing>(n);
  return *d;
}

void BM_CutUnderBox(benchmark::State& state) {
  Drawing& d = Of(state.range(0));
  TakeCutKinds filter;
  for (auto _ : state) {
    state.PauseTiming();
    d.u.OpenJournal();
    state.ResumeTiming();
    int ran = BasinCut(&d.u, 0, d.outline, 241, &filter, nullptr);
    benchmark::DoNotOptimize(ran);
    state.PauseTiming();
    std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
    if (step != nullptr) d.u.Restore(*step);
    state.ResumeTiming();
  }
  state.SetLabel("10 elements under the box");
}
BENCHMARK(BM_CutUnderBox)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

