// The generation a registration runs, over lines of 20 points rising
// through the range: Register/<levels>/<lines>. Each run makes one contour
// per level through every line; the drawing is put back (undo) between runs
// outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "Harmel/testing.h"
#include "host/session.h"
#include "taniore_engine.h"

namespace {

constexpr int kPointsPerLine = 20;
constexpr double kRange = 100.0;

void Register(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const int lineCount = static_cast<int>(state.range(1));
  host::Session session;
  KCmdDef def;
  def.m_strProName = "DM谷尾根";
  KCmdData cmd(&session.Document(), &def, nullptr);

  CPtrArray lines;
  for (int n = 0; n < lineCount; ++n) {
    auto* line = new CTanioreLine;
    for (int j = 0; j < kPointsPerLine; ++j) {
      PT p(n * 10.0, j * 10.0, j * kRange / (kPointsPerLine - 1));
      line->m_Points.Add(p);
    }
    lines.Add(line);
  }
  ContaPitchJkn pitch;
  pitch.m_nSw[0] = 1;
  pitch.m_dPitch[0] = kRange / levels;
  pitch.m_nSw[1] = pitch.m_nSw[2] = pitch.m_nSw[3] = 0;
  DmCodeList codes;
  int contSw = 0, splitSw = 0;
  unsigned short splitPrm = 0;
  DmContaJknRead(&codes, &contSw, &splitSw, &splitPrm);
  rosket::ContourSettings settings;
  settings.codeList = &codes;

  int contours = 0;
  for (auto _ : state) {
    rosket::Generation made = rosket::GenerateContours(&cmd, &session.Document(), lines, pitch, settings, nullptr,
                                                       nullptr);
    contours = made.stored;
    state.PauseTiming();
    session.Document().Undo();
    pendrel::ResetRecords();
    harmel::ResetCalls();
    state.ResumeTiming();
  }
  state.counters["contours"] = contours;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i) delete static_cast<CTanioreLine*>(lines.GetAt(i));
}

BENCHMARK(Register)->Args({100, 100})->Args({1000, 100})->Args({1000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace
