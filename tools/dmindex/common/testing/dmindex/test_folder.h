// Tests of the index tool: a fresh folder per test, which is also the lock
// folder's parent and TMPDIR (so list files can be seen), and small files in
// it. The folder is removed, and the settings undone, when the object goes.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "win/testing.h"

namespace dmindex::testing {

class TestFolder {
 public:
  TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    root_ = std::filesystem::temp_directory_path() / ("dmindex_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "locks");
    std::filesystem::create_directories(root_ / "tmp");
    win::SetLockFolder((root_ / "locks").string());
    ::setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
  }
  ~TestFolder() {
    win::SetLockFolder("");
    ::unsetenv("TMPDIR");
    std::filesystem::remove_all(root_);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  std::string Path(const std::string& name) const { return (root_ / name).string(); }
  const std::filesystem::path& Root() const { return root_; }

  // Writes `bytes` to `name`; its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name, std::ios::binary) << bytes;
    return Path(name);
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The list files left behind by the pipeline.
  bool NoListFileLeft() const { return std::filesystem::is_empty(root_ / "tmp"); }

  // `count` small DM files "src/<n>.dm" of n * 10 bytes; their paths.
  std::vector<std::string> Sources(int count) const {
    std::vector<std::string> paths;
    for (int n = 1; n <= count; ++n) paths.push_back(Write("src/" + std::to_string(n) + ".dm", std::string(n * 10, 'd')));
    return paths;
  }

  // A job INI `name` with these entries (section TavikToolDef), written as
  // one file; its path.
  std::string Job(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) const {
    std::string text = "[TavikToolDef]\r\n";
    for (const auto& [key, value] : entries) text += key + "=" + value + "\r\n";
    return Write(name, text);
  }
  // The entries of a job over `sources` into `index`.
  static std::vector<std::pair<std::string, std::string>> JobEntries(const std::vector<std::string>& sources,
                                                                      const std::string& index) {
    std::vector<std::pair<std::string, std::string>> e{{"SrcCount", std::to_string(sources.size())}};
    for (std::size_t i = 0; i < sources.size(); ++i) e.emplace_back("SrcFile_" + std::to_string(i + 1), sources[i]);
    e.emplace_back("MakeFile", index);
    return e;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace dmindex::testing
