// The area page of the element-combine command, through the headless host:
// N touching segments forming chains of 100 (each chain a zigzag row, its
// segments added in shuffled order and drawn either way round), selected by
// areas of at most 9,000 elements; the time is the press of "結合" that
// groups them into chains and combines every chain. Arguments: N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "dastrel_ids.h"
#include "host/session.h"

namespace {

using namespace dastrel;

constexpr int kChainLength = 100;
constexpr int kRowsPerArea = 90;
constexpr double kRowPitch = 10.0;

void AddChains(host::Session& s, int segments) {
  std::vector<LN> lines;
  int rows = segments / kChainLength;
  for (int row = 0; row < rows; ++row) {
    for (int k = 0; k < kChainLength; ++k) {
      PT a(k, row * kRowPitch + (k % 2) * 0.5);
      PT b(k + 1, row * kRowPitch + ((k + 1) % 2) * 0.5);
      lines.emplace_back(a, b);
    }
  }
  std::mt19937 random(18);
  std::shuffle(lines.begin(), lines.end(), random);
  for (const LN& l : lines) {
    if (random() % 2 == 0) {
      s.AddLine(l.sp, l.ep);
    } else {
      s.AddLine(l.ep, l.sp);
    }
  }
}

// The command started on the area page of a drawing of `segments`
// segments, the element field active.
bool StartOnAreaPage(host::Session& s, int segments) {
  s.SetViewMatrix(MTRX(100, 0, 0, -100, 0, 0));
  AddChains(s, segments);
  if (!s.LoadPlugin(host::Session::PluginPath("Dastrel"))) return false;
  s.SetCommand("要素結合");
  return s.Start() == 1 && s.Click(kModeButton) && s.Click(kElement);
}

void SelectAll(host::Session& s, int segments) {
  int rows = segments / kChainLength;
  for (int row = 0; row < rows; row += kRowsPerArea) {
    RECTX area{-1.0, row * kRowPitch - 1.0, kChainLength + 1.0, (row + kRowsPerArea) * kRowPitch - 1.0};
    s.SelectArea(UMBRELSELECT_AREA(area));
  }
}

// Times one part of a run on N segments: the selections, or the combine
// after them. Each iteration builds its session anew, untimed.
enum class Part { Select, Combine };

void Run(benchmark::State& state, Part timed) {
  const int segments = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      host::Session s;
      if (!StartOnAreaPage(s, segments)) {
        state.SkipWithError("the command did not start");
        break;
      }
      if (timed == Part::Select) state.ResumeTiming();
      SelectAll(s, segments);
      if (timed == Part::Combine) {
        pendrel::ResetRecords();
        state.ResumeTiming();
        s.Click(kCombine);
      }
      state.PauseTiming();
      if (timed == Part::Combine && s.ElementCount() != segments / kChainLength) {
        state.SkipWithError("the chains were not combined");
        break;
      }
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * segments);
}

void BM_AreaCombine(benchmark::State& state) { Run(state, Part::Combine); }
BENCHMARK(BM_AreaCombine)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The area selections alone, for comparison.
void BM_AreaSelect(benchmark::State& state) { Run(state, Part::Select); }
BENCHMARK(BM_AreaSelect)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
