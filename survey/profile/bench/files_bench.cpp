// Writing and reading a J file of about 40,000 records, against reading the
// same bytes as lines and as a block.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "field_book_fill.h"
#include "survey/text.h"

namespace {

// Integer division by the 99 sections leaves 225 records as the target for each outward run.
const int kRecordsPerRun = 22300;  // about 40,000 records in both runs

std::string BenchPath() { return "/tmp/colvane_bench_" + std::to_string(getpid()) + ".j"; }

void RemoveBenchFile() { std::remove(BenchPath().c_str()); }

// The count is that of the list opened last, so each list has to be opened first.
int CountRecords() {
  int lists = 0, total = 0;
  Jdn_GetSokLstCnt(&lists);
  for (int i = 0; i < lists; ++i) {
    int count = 0;
    Jdn_OpnSokDatIdx(i);
    Jdn_GetSokDatCnt(&count);
    total += count;
  }
  return total;
}

// A file that can't be opened counts as 0 bytes, so the rate drops to zero and the benchmark goes
// on.
long FileSize(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return 0;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  return size;
}

// Writes the bench file once and leaves the field book empty.
const std::string& BenchFile() {
  // The static makes this run once, on the first call, and the read benchmarks then share the
  // file. It has to outlast them all, so it is removed at exit.
  static const std::string path = [] {
    const std::string p = BenchPath();
    std::remove(p.c_str());
    colvane_bench::FillFieldBook(kRecordsPerRun);
    Jdn_WrtSima('J', 1, p.c_str());
    Jdn_ClsLib();
    std::atexit(RemoveBenchFile);
    return p;
  }();
  return path;
}

void BM_WriteJ(benchmark::State& state) {
  colvane_bench::FillFieldBook(kRecordsPerRun);
  // A name of its own keeps the shared read file untouched.
  const std::string path = BenchPath() + ".w";
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(path.c_str());
    state.ResumeTiming();
    Jdn_WrtSima('J', 1, path.c_str());
  }
  state.counters["records"] = CountRecords();
  // The size is taken before the file is removed below.
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  std::remove(path.c_str());
  Jdn_ClsLib();
}
BENCHMARK(BM_WriteJ)->Unit(benchmark::kMillisecond);

void BM_ReadJ(benchmark::State& state) {
  // Must come before the loop: the first call fills and clears the field book and writes the file,
  // which is not to be timed.
  const std::string& path = BenchFile();
  for (auto _ : state) {
    state.PauseTiming();
    // Each read starts from an empty field book. The last one stays loaded for CountRecords.
    Jdn_ClsLib();
    state.ResumeTiming();
    Jdn_RedSima('J', path.c_str());
  }
  state.counters["records"] = CountRecords();
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  Jdn_ClsLib();
}
BENCHMARK(BM_ReadJ)->Unit(benchmark::kMillisecond);

// The same bytes as lines, through the line reader the library uses.
void BM_RawReadLines(benchmark::State& state) {
  const std::string& path = BenchFile();
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    survey::LineReader reader(f);
    std::string line;
    long lines = 0;
    while (reader.Next(line)) ++lines;
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
}
BENCHMARK(BM_RawReadLines)->Unit(benchmark::kMillisecond);

// The same bytes as one block.
void BM_RawReadBlock(benchmark::State& state) {
  const std::string& path = BenchFile();
  // The spare byte makes fread ask for more than the file holds, so it runs to the end of the
  // file, and it keeps the buffer from being empty.
  std::vector<char> buffer(static_cast<std::size_t>(FileSize(path)) + 1);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
}
BENCHMARK(BM_RawReadBlock)->Unit(benchmark::kMillisecond);

}  // namespace
