// Unattended runs of the program in-process over 10^3 and 10^4 sources: the
// job read, the tool INI written, the list file and the index made. Time
// should grow about linearly with the sources.
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Sorvik/testing.h"
#include "Tavik/app.h"
#include "Tavik/pipeline.h"
#include "mfc/testing.h"
#include "win/testing.h"

namespace {

namespace fs = std::filesystem;

void BM_UnattendedRun(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  // The process id and the size keep parallel runs and the two sizes apart.
  fs::path dir = fs::temp_directory_path() / ("tavik_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n));
  fs::remove_all(dir);
  fs::create_directories(dir / "src");
  fs::create_directories(dir / "locks");
  fs::create_directories(dir / "tmp");
  win::SetLockFolder((dir / "locks").string());
  ::setenv("TMPDIR", (dir / "tmp").c_str(), 1);
  // The job names no tool INI or log, so they get their defaults beside this path, inside the
  // temporary folder.
  SetProgramPath((dir / "Tavik").c_str());
  std::string job = "[TavikToolDef]\r\nSrcCount=" + std::to_string(n) + "\r\n";
  for (int i = 1; i <= n; ++i) {
    std::string source = (dir / "src" / (std::to_string(i) + ".dm")).string();
    // The sources are a few bytes each ("DM1000" for number 1000), so the time reflects the number
    // of files and not their size.
    std::ofstream(source, std::ios::binary) << "DM" << i;
    job += "SrcFile_" + std::to_string(i) + "=" + source + "\r\n";
    job += "SrcTitle_" + std::to_string(i) + "=図郭" + std::to_string(i) + "\r\n";
  }
  job += "MakeFile=" + (dir / "index.dmi").string() + "\r\nKei=9\r\nOrgName=国土地理院\r\nBookYear=2005\r\n";
  std::ofstream(dir / "job.ini", std::ios::binary) << job;
  const std::vector<std::string> args{"/A1", "/I" + (dir / "job.ini").string()};

  for (auto _ : state) {
    // Each pass uses a new application object on the same job and makes the index again.
    CTavikApp app;
    if (mfc::RunApplication(app, args) != 0) state.SkipWithError("the run did not make the index");
    // Dropping the records kept by the test layers is not part of a run, so it is left out of the
    // time.
    state.PauseTiming();
    sorvik::Reset();
    mfc::ResetRecords();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
  // These settings are process-wide, and the second size runs in the same process.
  SetProgramPath(nullptr);
  ::unsetenv("TMPDIR");
  win::SetLockFolder("");
  fs::remove_all(dir);
}
// Complexity fits a growth curve to the times of the two sizes, using the n set above.
BENCHMARK(BM_UnattendedRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
