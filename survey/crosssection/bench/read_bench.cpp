// Reading large files: a K57 file of 5,000 sections and an OUDAN file of
// 5,000 sections (about 300,000 lines each), against reading the same bytes
// raw and as lines alone; and a record of one 20 MB line of commas, whose
// peak memory should stay near the size of the line.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../tests/field_book.h"
#include "Brennic/brennic.h"
#include "survey/text.h"

namespace {

using namespace fieldbook;

constexpr int kSections = 5000;

// The process id keeps two runs at once from sharing files. The name is joined on as it stands, so
// process 1234 and ".k57" give /tmp/brennic_bench_1234.k57.
std::string TempPath(const char* name) { return "/tmp/brennic_bench_" + std::to_string(::getpid()) + name; }

// 5,000 profiles of 28 points, every fourth with a two-part memo, and a
// second profile of 6 points each.
const std::string& K57File() {
  // The static's initialiser runs on the first call alone, so the file is written once per process
  // and later calls just return its path.
  static const std::string path = [] {
    std::string p = TempPath(".k57");
    OdnHandle h = Odn_OpnLib();
    Odn_FileOpen(h, p.c_str(), 0);
    Odn_WriteStart(h, ODN_FMT_K57, 0);
    for (int s = 0; s < kSections; ++s) {
      // Empties the profile lists; without it each section would also hold the points of all those
      // before it.
      Odn_InitKsn(h);
      OdnKsnInfo info{};
      info.number = s;
      Text(info.name, "No." + std::to_string(s));
      Odn_SetKsnInfo(h, &info);
      for (int i = 0; i < 28; ++i) {
        // Distances run from -14 to 13 and heights from 100.00 to 100.27, so the points lie on
        // both sides of the centre.
        OdnKsn k = Point("", i - 14.0, 100.0 + 0.01 * i, 100.1 + 0.01 * i);
        if (i % 4 == 0) Text(k.memo, "ROCK&WET");
        Odn_AddKsn(h, &k);
      }
      for (int i = 0; i < 6; ++i) {
        OdnKsn k = Point("", i - 3.0, 99.0, 99.0);
        Odn_AddSubKsn(h, 0, &k);
      }
      Odn_Write(h, ODN_FMT_K57);
    }
    Odn_WriteFinish(h, ODN_FMT_K57);
    // Closing the handle closes the file, so the whole of it can be read by the time the path is
    // returned.
    Odn_ClsLib(h);
    return p;
  }();
  return path;
}

// 5,000 sections of one level set-up with 28 observations.
const std::string& OudanFile() {
  static const std::string path = [] {
    std::string p = TempPath(".txt");
    OdnHandle h = Odn_OpnLib();
    OdnPartInfo part{};
    part.pitch = 20.0;
    part.origin = 0.0;
    Odn_FileOpen(h, p.c_str(), 0);
    Odn_WriteStart(h, ODN_FMT_OUDAN, 0);
    for (int s = 0; s < kSections; ++s) {
      // Frees the rows and known points of the section before; the station record is set again
      // below.
      Odn_InitSyubo(h);
      // With a pitch of 20 and origin 0, section 3 lies at 60.0, exactly on station 3.
      part.distance = 20.0 * s;
      Odn_SetPartInfo(h, &part);
      // The set-up below names this point "C", so the known point has to be in each section.
      OdnPtInfo c = Known(2, "C", 0.0, 100.0, 100.0);
      Odn_AddPtInfo(h, &c);
      OdnSyubo setup = LevelSetup("C", 1.5);
      Odn_AddSyubo(h, &setup);
      for (int i = 0; i < 28; ++i) {
        OdnSyubo obs = LevelObs("P" + std::to_string(i), i % 2 + 1, 0.5 * i, 1.2 + 0.01 * i);
        if (i % 4 == 0) Text(obs.levelObs.memo, "ROCK");
        Odn_AddSyubo(h, &obs);
      }
      Odn_Write(h, ODN_FMT_OUDAN);
    }
    Odn_WriteFinish(h, ODN_FMT_OUDAN);
    Odn_ClsLib(h);
    return p;
  }();
  return path;
}

// Runs after the timed loop, in a pass of its own, so that counting adds nothing to the measured
// time.
void CountLines(benchmark::State& state, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::string line;
  long lines = 0, bytes = 0;
  survey::LineReader reader(f);
  while (reader.Next(line)) {
    ++lines;
    // The 2 stands for the CR LF that the library writes after each line: 10 characters of text
    // count as 12 bytes.
    bytes += static_cast<long>(line.size()) + 2;
  }
  std::fclose(f);
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// Times opening the file and reading its sections until Odn_Read returns anything but 0. That is
// the end marker or an error alike, so a "sections" counter below kSections shows that reading
// stopped early.
void ReadAll(benchmark::State& state, const std::string& path, int type) {
  OdnHandle h = Odn_OpnLib();
  int sections = 0;
  for (auto _ : state) {
    // Mode 2 closes the file of the iteration before and starts again at the first section.
    Odn_FileOpen(h, path.c_str(), 2);
    // Reset on each pass, so the counter gives the sections of one pass and not a sum over the
    // iterations.
    sections = 0;
    while (Odn_Read(h, type) == 0) ++sections;
  }
  Odn_ClsLib(h);
  state.counters["sections"] = sections;
  CountLines(state, path);
}

// K57File() is evaluated before ReadAll is entered, so writing the file stays outside the timing;
// the other benchmarks on these files work the same way.
void BM_ReadK57(benchmark::State& state) { ReadAll(state, K57File(), ODN_FMT_K57); }
void BM_ReadOudan(benchmark::State& state) { ReadAll(state, OudanFile(), ODN_FMT_OUDAN); }

// The floor for the other timings: 64 KiB blocks with no look at their content. The buffer is
// allocated once, outside the loop.
void RawBytes(benchmark::State& state, const std::string& path) {
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::size_t total = 0, n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) total += n;
    std::fclose(f);
    benchmark::DoNotOptimize(total);
  }
}

// Adds splitting into lines to the raw read; what ReadAll takes beyond this is the library's own
// work on the sections.
void Lines(benchmark::State& state, const std::string& path) {
  std::string line;
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    survey::LineReader reader(f);
    while (reader.Next(line)) benchmark::DoNotOptimize(line.data());
    std::fclose(f);
  }
}

void BM_RawK57(benchmark::State& state) { RawBytes(state, K57File()); }
void BM_RawOudan(benchmark::State& state) { RawBytes(state, OudanFile()); }
void BM_LinesK57(benchmark::State& state) { Lines(state, K57File()); }
void BM_LinesOudan(benchmark::State& state) { Lines(state, OudanFile()); }

// "L09" followed by 20 MB of commas, as SIMA observation data, and "I02" as
// connection data. Run it alone (--benchmark_filter=Commas) for the peak.
const std::string& CommasFile(const char* code) {
  static std::string paths[2];
  // Only the first letter picks the slot: "L09" takes 0 and "I02" takes 1. Another code starting
  // with L would be given the L09 file.
  std::string& p = paths[code[0] == 'I'];
  if (p.empty()) {
    p = TempPath(code);
    std::FILE* f = std::fopen(p.c_str(), "wb");
    // The text is built whole in memory, so the process peak holds these 20 MB before the first
    // read.
    std::string line = std::string(code) + std::string(20 * 1000 * 1000, ',') + "\r\nL19,\r\nI99,\r\n";
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
  }
  return p;
}

void ReadCommas(benchmark::State& state, const char* code, int type) {
  const std::string& path = CommasFile(code);
  OdnHandle h = Odn_OpnLib();
  for (auto _ : state) {
    Odn_FileOpen(h, path.c_str(), 2);
    benchmark::DoNotOptimize(Odn_Read(h, type));
  }
  Odn_ClsLib(h);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is in KiB on Linux, so 204800 shows as 200. It is the highest value since the
  // process started and never falls, so a later benchmark reports at least the peak of those
  // before it.
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadCommasSimaObs(benchmark::State& state) { ReadCommas(state, "L09", ODN_FMT_SIMA_OBS); }
void BM_ReadCommasSimaLink(benchmark::State& state) { ReadCommas(state, "I02", ODN_FMT_SIMA_LINK); }
BENCHMARK(BM_ReadCommasSimaObs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCommasSimaLink)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ReadK57)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesK57)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawK57)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOudan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesOudan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOudan)->Unit(benchmark::kMillisecond);

// The destructor of the static object below deletes the files at normal exit. It builds the names
// afresh, since the static paths inside the functions may be destroyed by then. Removing a file
// that a filtered run never wrote just fails; a new TempPath name needs a line here.
struct Cleanup {
  ~Cleanup() {
    std::remove(TempPath(".k57").c_str());
    std::remove(TempPath(".txt").c_str());
    std::remove(TempPath("L09").c_str());
    std::remove(TempPath("I02").c_str());
  }
} cleanup;

}  // namespace
