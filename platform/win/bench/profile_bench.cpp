// Reading a profile through, as a caller does: list a section's keys, then
// look each one up. The cost should grow with the file, not its square.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "win/profile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::temp_directory_path() / ("win_bench_" + std::to_string(::getpid()));

// Removes the files when the program ends.
struct Cleanup {
  ~Cleanup() {
    std::error_code ignored;
    fs::remove_all(kFolder, ignored);
  }
} cleanup;

std::string WriteFile(const std::string& name, int keys) {
  fs::create_directories(kFolder);
  const std::string path = (kFolder / name).string();
  std::string text = "; condition file\r\n[Other]\r\nA=1\r\n[Section]\r\n";
  char line[64];
  for (int i = 0; i < keys; ++i) {
    std::snprintf(line, sizeof line, "Key%06d=value %d\r\n", i, i);
    text += line;
  }
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  return path;
}

// Two files of each size, written once and then left alone for a few
// seconds: a file as a program finds it. Reading them in turn makes each
// iteration read its file afresh.
const std::vector<std::string>& SettledFiles(int keys) {
  static std::map<int, std::vector<std::string>> files;
  static bool made = false;
  if (!made) {
    for (int n : {1000, 10000, 100000}) {
      files[n] = {WriteFile("a" + std::to_string(n) + ".ini", n), WriteFile("b" + std::to_string(n) + ".ini", n)};
    }
    ::sleep(3);
    made = true;
  }
  return files[keys];
}

std::size_t ReadThrough(const std::string& path, std::vector<char>& list) {
  DWORD n = GetPrivateProfileStringA("Section", nullptr, "", list.data(), static_cast<DWORD>(list.size()), path.c_str());
  std::size_t found = 0;
  char value[64];
  for (const char* key = list.data(); key < list.data() + n; key += std::strlen(key) + 1) {
    found += GetPrivateProfileStringA("Section", key, "", value, sizeof value, path.c_str()) > 0;
  }
  return found;
}

void BM_ListAndLookUpEach(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const auto& files = SettledFiles(keys);
  std::vector<char> list(static_cast<std::size_t>(keys) * 12 + 2);
  std::size_t turn = 0;
  for (auto _ : state) {
    std::size_t found = ReadThrough(files[turn++ % 2], list);
    if (found != static_cast<std::size_t>(keys)) state.SkipWithError("a key was not found");
  }
  state.SetComplexityN(keys);
}
BENCHMARK(BM_ListAndLookUpEach)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// A file written a moment ago: its times cannot yet tell a rewrite in place
// from the file read before, so every read compares its bytes.
void BM_ListAndLookUpEachJustWritten(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string path = WriteFile("fresh.ini", keys);
  std::vector<char> list(static_cast<std::size_t>(keys) * 12 + 2);
  for (auto _ : state) benchmark::DoNotOptimize(ReadThrough(path, list));
  state.SetComplexityN(keys);
}
BENCHMARK(BM_ListAndLookUpEachJustWritten)->RangeMultiplier(10)->Range(1000, 10000)->Unit(benchmark::kMillisecond);

}  // namespace
