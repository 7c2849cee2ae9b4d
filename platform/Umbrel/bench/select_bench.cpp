// Appending, selecting and undo steps in large drawings, beside a full scan
// of the same drawing through GetNextChild, a whole snapshot and restore,
// and (when GEOS is there) GEOS's STRtree on the same lines and queries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Umbrel/testing.h"
#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"

#ifdef UMBREL_BENCH_GEOS
#include <geos_c.h>
#endif

namespace {

// n short lines (up to 2 long) spread over a square of about 1000 x 1000
// per million elements, so that density stays the same.
std::vector<LN> Spread(long n, unsigned seed) {
  std::mt19937 rng(seed);
  double side = 1000.0 * std::sqrt(static_cast<double>(n) / 1e6);
  std::uniform_real_distribution<double> at(0.0, side), step(-1.0, 1.0);
  std::vector<LN> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) {
    PT a(at(rng), at(rng));
    lines.emplace_back(a, PT(a.x + step(rng), a.y + step(rng)));
  }
  return lines;
}

// n lines drawn as one walk: each starts where the last ended, as the
// elements a command adds lie together.
std::vector<LN> Walk(long n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> step(-1.0, 1.0);
  std::vector<LN> lines;
  lines.reserve(static_cast<std::size_t>(n));
  PT a(0, 0);
  for (long i = 0; i < n; ++i) {
    PT b(a.x + step(rng), a.y + step(rng));
    lines.emplace_back(a, b);
    a = b;
  }
  return lines;
}

void Fill(UMBREL& u, UMBRELDIVISION& div, const std::vector<LN>& lines) {
  for (const LN& l : lines) {
    DELM_LN ln(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    ln.SetLn(0, l);
    div.Append(&ln, -1);
  }
}

ULONG CurDivision(UMBREL& u) { return UMBRELROOT(&u).GetCurDivisionNo(); }

struct Big {
  UMBREL u;
  ULONG div = UMBREL_NONE;
  ULONG firstLine = 0;
  std::vector<LN> lines;
  Big() : lines(Spread(1000000, 1)) {
    div = CurDivision(u);
    UMBRELDIVISION d(&u, div, UMBREL_NONE, nullptr);
    firstLine = div + 1;
    Fill(u, d, lines);
  }
};

Big& Million() {
  static Big big;
  return big;
}

// Query points, the same for every index, more than the caches hold.
std::vector<PT> QueryPoints(unsigned seed, double side) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> at(0.0, side);
  std::vector<PT> p;
  for (int i = 0; i < 1 << 16; ++i) p.emplace_back(at(rng), at(rng));
  return p;
}
const std::vector<PT>& PointQueries() {
  static const std::vector<PT> p = QueryPoints(3, 1000.0);
  return p;
}
const std::vector<PT>& AreaQueries() {
  static const std::vector<PT> p = QueryPoints(4, 990.0);
  return p;
}
constexpr double kRadius = 0.5;
constexpr double kSide = 10.0;

// Appends the lines to a new drawing, n per iteration; with thenSelect one
// point query follows, which indexes what was appended.
template <std::vector<LN> (*Lines)(long, unsigned), bool thenSelect>
void BM_Append(benchmark::State& state) {
  std::vector<LN> lines = Lines(state.range(0), 2);
  for (auto _ : state) {
    state.PauseTiming();
    auto u = std::make_unique<UMBREL>();
    UMBRELDIVISION div(u.get(), CurDivision(*u), UMBREL_NONE, nullptr);
    state.ResumeTiming();
    Fill(*u, div, lines);
    if (thenSelect) {
      std::unique_ptr<UMBRELPAGE> page(u->CreatePageObjFromOrder(0));
      UmbrelSelect result(u.get());
      UmbrelSelData req(u.get(), nullptr, 0, MTRX(), 0, UMBRELSELECT_AREA(PT(1, 1), kRadius), nullptr, &result, 9999);
      page->Select(&req);
    }
    state.PauseTiming();
    u.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
  state.counters["ns/element"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Append<Spread, false>)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Append<Walk, false>)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Append<Spread, true>)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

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
  SelectOnce(big, page.get(), 0, UMBRELSELECT_AREA(PT(0, 0), kRadius));  // the index is built
  const std::vector<PT>& at = PointQueries();
  std::size_t i = 0;
  long found = 0;
  for (auto _ : state) {
    UMBRELSELECT_AREA area(at[i++ & (at.size() - 1)], kRadius);
    found += SelectOnce(big, page.get(), UMBRELSELECT_MODE_PIECE | UMBRELSELECT_MODE_SUBELM, area);
  }
  Report(state, "pieces/query", found);
}
BENCHMARK(BM_PointQuery)->Unit(benchmark::kMicrosecond);

void BM_PointScan(benchmark::State& state) {
  Big& big = Million();
  const std::vector<PT>& at = PointQueries();
  std::size_t i = 0;
  long found = 0;
  for (auto _ : state) {
    PT p = at[i++ & (at.size() - 1)];
    found += ScanOnce(big, [&](const LN& l) { return Dst(p, l) <= kRadius; });
  }
  Report(state, "lines/query", found);
}
BENCHMARK(BM_PointScan)->Unit(benchmark::kMillisecond);

void BM_AreaQuery(benchmark::State& state) {
  Big& big = Million();
  std::unique_ptr<UMBRELPAGE> page(big.u.CreatePageObjFromOrder(0));
  SelectOnce(big, page.get(), 0, UMBRELSELECT_AREA(PT(0, 0), kRadius));
  const std::vector<PT>& at = AreaQueries();
  std::size_t i = 0;
  long found = 0;
  for (auto _ : state) {
    PT p = at[i++ & (at.size() - 1)];
    UMBRELSELECT_AREA area(RECTX{p.x, p.y, p.x + kSide, p.y + kSide});
    found += SelectOnce(big, page.get(), UMBRELSELECT_MODE_CROSS | UMBRELSELECT_MODE_SUBELM, area);
  }
  Report(state, "elements/query", found);
}
BENCHMARK(BM_AreaQuery)->Unit(benchmark::kMicrosecond);

// Compares boxes only, which is less than the query does.
void BM_AreaScan(benchmark::State& state) {
  Big& big = Million();
  const std::vector<PT>& at = AreaQueries();
  std::size_t i = 0;
  long found = 0;
  for (auto _ : state) {
    PT p = at[i++ & (at.size() - 1)];
    found += ScanOnce(big, [&](const LN& l) {
      return std::max(l.sp.x, l.ep.x) >= p.x && std::min(l.sp.x, l.ep.x) <= p.x + kSide &&
             std::max(l.sp.y, l.ep.y) >= p.y && std::min(l.sp.y, l.ep.y) <= p.y + kSide;
    });
  }
  Report(state, "boxes met/query", found);
}
BENCHMARK(BM_AreaScan)->Unit(benchmark::kMillisecond);

// A copy of the whole drawing and its restore: what an undo step cost when
// every step was a snapshot.
void BM_SnapshotRestore(benchmark::State& state) {
  Big& big = Million();
  for (auto _ : state) {
    std::unique_ptr<UmbrelSnapshot> snap = big.u.Snapshot();
    big.u.Restore(*snap);
  }
}
BENCHMARK(BM_SnapshotRestore)->Unit(benchmark::kMillisecond);

// One undo step on the million lines: open the journal, move n lines
// (spread over the drawing), close, restore. Counts the step's bytes.
void BM_Step(benchmark::State& state) {
  Big& big = Million();
  auto n = static_cast<std::size_t>(state.range(0));
  std::vector<ULONG> which;
  std::mt19937 rng(5);
  std::uniform_int_distribution<std::size_t> pick(0, big.lines.size() - 1);
  for (std::size_t k = 0; k < n; ++k) which.push_back(big.firstLine + static_cast<ULONG>(pick(rng)));
  double bytes = 0.0;
  for (auto _ : state) {
    big.u.OpenJournal();
    for (ULONG no : which) {
      std::unique_ptr<UMBRELELM> e(CreateElmObj(&big.u, no));
      LN l;
      e->GetLn(0, l);
      l.ep.x += 0.25;
      e->SetLn(0, l);
      e->Flush();
    }
    std::unique_ptr<UmbrelStep> step = big.u.CloseJournal();
    bytes += static_cast<double>(umbrel::StepBytes(*step));
    if (!big.u.Restore(*step)) state.SkipWithError("restore refused");
  }
  state.counters["bytes/step"] = bytes / static_cast<double>(state.iterations());
  state.counters["bytes/element"] = bytes / static_cast<double>(state.iterations() * n);
}
BENCHMARK(BM_Step)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

#ifdef UMBREL_BENCH_GEOS

// GEOS's STRtree (node capacity 10) over the same lines, queried with the
// same points and areas: its envelope hits, then the exact test per hit.
struct Geos {
  GEOSContextHandle_t ctx = GEOS_init_r();
  GEOSSTRtree* tree = GEOSSTRtree_create_r(ctx, 10);
  std::vector<GEOSGeometry*> points;  // query envelopes
  std::vector<GEOSGeometry*> areas;
  explicit Geos(const std::vector<LN>& lines) {
    for (const LN& l : lines) {
      GEOSCoordSequence* seq = GEOSCoordSeq_create_r(ctx, 2, 2);
      GEOSCoordSeq_setXY_r(ctx, seq, 0, l.sp.x, l.sp.y);
      GEOSCoordSeq_setXY_r(ctx, seq, 1, l.ep.x, l.ep.y);
      GEOSGeometry* g = GEOSGeom_createLineString_r(ctx, seq);
      // The tree keeps the envelope, not the geometry.
      GEOSSTRtree_insert_r(ctx, tree, g, const_cast<LN*>(&l));
      GEOSGeom_destroy_r(ctx, g);
    }
    for (const PT& p : PointQueries()) {
      points.push_back(GEOSGeom_createRectangle_r(ctx, p.x - kRadius, p.y - kRadius, p.x + kRadius, p.y + kRadius));
    }
    for (const PT& p : AreaQueries()) {
      areas.push_back(GEOSGeom_createRectangle_r(ctx, p.x, p.y, p.x + kSide, p.y + kSide));
    }
    // The tree is built by its first query.
    GEOSSTRtree_query_r(ctx, tree, points[0], [](void*, void*) {}, nullptr);
  }
};

Geos& GeosMillion() {
  static Geos geos(Million().lines);
  return geos;
}

double SegmentDistance(const PT& p, const LN& l) {
  double dx = l.ep.x - l.sp.x, dy = l.ep.y - l.sp.y;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0.0 ? std::clamp(((p.x - l.sp.x) * dx + (p.y - l.sp.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (l.sp.x + t * dx), p.y - (l.sp.y + t * dy));
}

// Whether the segment meets the box (Liang-Barsky clipping).
bool SegmentMeetsBox(const LN& l, double x1, double y1, double x2, double y2) {
  double t0 = 0.0, t1 = 1.0;
  double dx = l.ep.x - l.sp.x, dy = l.ep.y - l.sp.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {l.sp.x - x1, x2 - l.sp.x, l.sp.y - y1, y2 - l.sp.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    double r = q[k] / p[k];
    if (p[k] < 0.0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// Queries the tree with each envelope in turn; `meets` is the exact test of
// a hit's line against the query at that point.
template <class Meets>
void GeosQueries(benchmark::State& state, const std::vector<GEOSGeometry*>& envelopes, const std::vector<PT>& at,
                 Meets meets) {
  Geos& g = GeosMillion();
  struct Hits {
    PT p;
    Meets* meets;
    long found;
  };
  std::size_t i = 0;
  long found = 0;
  for (auto _ : state) {
    std::size_t k = i++ & (at.size() - 1);
    Hits hits{at[k], &meets, 0};
    GEOSSTRtree_query_r(
        g.ctx, g.tree, envelopes[k],
        [](void* item, void* data) {
          auto* h = static_cast<Hits*>(data);
          if ((*h->meets)(h->p, *static_cast<const LN*>(item))) ++h->found;
        },
        &hits);
    found += hits.found;
  }
  Report(state, "hits/query", found);
}

void BM_GeosPointQuery(benchmark::State& state) {
  GeosQueries(state, GeosMillion().points, PointQueries(),
              [](const PT& p, const LN& l) { return SegmentDistance(p, l) <= kRadius; });
}
BENCHMARK(BM_GeosPointQuery)->Unit(benchmark::kMicrosecond);

void BM_GeosAreaQuery(benchmark::State& state) {
  GeosQueries(state, GeosMillion().areas, AreaQueries(),
              [](const PT& p, const LN& l) { return SegmentMeetsBox(l, p.x, p.y, p.x + kSide, p.y + kSide); });
}
BENCHMARK(BM_GeosAreaQuery)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
