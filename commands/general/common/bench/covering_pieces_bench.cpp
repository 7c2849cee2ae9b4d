// Realising a patterned line and removing its pieces on the base line, over
// base lines of 10^2 to 10^4 segments with ten pieces each; beside it the
// same removal testing each piece on every segment.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Umbrel/testing.h"
#include "general/covering_pieces.h"
#include "win/files.h"

namespace {

// Ten strokes, two of them on the base edge.
constexpr char kPattern[] =
    "SPLPTN 1\r\nAREA 0 0 10 1\r\nLINE 0 0 4 0\r\nLINE 6 0 10 0\r\nLINE 0 1 10 1\r\n"
    "LINE 0 0 0 1\r\nLINE 2 0 2 1\r\nLINE 4 0 4 1\r\nLINE 6 0 6 1\r\nLINE 8 0 8 1\r\nLINE 0 0 10 1\r\nLINE 0 1 10 0\r\n";

// The pattern file, and a base line of `segments` unit segments (one pitch
// each) winding up and down.
struct Setup {
  std::filesystem::path dir;
  std::string path;
  POLY base;
  explicit Setup(int segments) : base(segments + 1) {
    dir = win::CreateTempFolder("covering_bench_");
    path = dir.string() + "\\p.spl";
    std::FILE* f = std::fopen((dir / "p.spl").c_str(), "wb");
    std::fputs(kPattern, f);
    std::fclose(f);
    PT p(0, 0);
    base.Add(p);
    for (int i = 0; i < segments; ++i) {
      p = (i / 50) % 2 == 0 ? PT(p.x + 0.8, p.y + 0.6) : PT(p.x + 0.6, p.y - 0.8);
      base.Add(p);
    }
  }
  ~Setup() { std::filesystem::remove_all(dir); }
};

// A fresh drawing with the special line along the base line (not realised
// yet): its number.
ULONG NewLine(UMBREL& u, const Setup& s) {
  ULONG part = umbrel::RegisterParts(u, s.path.c_str());
  DELM_SPCLN line(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSPCLN_PARAM p;
  p.part[0].partNo = part;
  p.part[0].pitch = 1;
  p.part[0].width = 0.2;
  p.part[0].offset = 0;
  p.part[0].flags = 1;
  line.SetParam(p);
  line.SetPoly(0, s.base);
  UMBRELROOT root(&u);
  UMBRELDIVISION division(&u, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  return division.Append(&line, -1);
}

// Each piece tested on every segment.
int RemoveTestingEverySegment(UMBREL& u, ULONG no, const POLY& base) {
  DELM_SUB group(&u, no, UMBREL_NONE, nullptr);
  int removed = 0;
  while (UMBRELOBJ* child = group.GetNextChild(0, 0)) {
    auto* piece = static_cast<UMBRELELM*>(child);
    LN ln;
    if (piece->GetLn(0, ln)) {
      for (int i = 1; i < base.GetNo(); ++i) {
        if (IsSegmentOnSegment(ln, LN(base[i - 1], base[i]))) {
          removed += piece->Remove();
          break;
        }
      }
    }
    delete child;
  }
  return removed;
}

template <bool kGrid>
void RealizeAndRemove(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto u = std::make_unique<UMBREL>();
    ULONG no = NewLine(*u, s);
    state.ResumeTiming();
    DELM_SPCLN line(u.get(), no, UMBREL_NONE, nullptr);
    line.Realize();
    benchmark::DoNotOptimize(kGrid ? RemovePiecesOnBaseLine(u.get(), no, s.base)
                                   : RemoveTestingEverySegment(*u, no, s.base));
    state.PauseTiming();
    u.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_RealizeAndRemove(benchmark::State& state) { RealizeAndRemove<true>(state); }
BENCHMARK(BM_RealizeAndRemove)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RealizeAndRemoveEverySegment(benchmark::State& state) { RealizeAndRemove<false>(state); }
BENCHMARK(BM_RealizeAndRemoveEverySegment)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

}  // namespace
