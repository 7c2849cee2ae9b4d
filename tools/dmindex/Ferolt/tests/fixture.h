// A fresh folder per test (tools/dmindex/common's TestFolder) with its job
// INI path and the process records reset.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Ferolt/ferolt.h"
#include "dmindex/test_folder.h"
#include "win/profile.h"
#include "win/testing.h"

class JobTest : public ::testing::Test {
 protected:
  void SetUp() override { win::ResetProcessStarts(); }
  void TearDown() override { win::ResetProcessStarts(); }

  std::optional<std::string> Key(const char* key) const { return win::IniRead(job_, "TavikToolDef", key); }
  static std::string Bytes(const std::string& path) { return dmindex::testing::TestFolder::Bytes(path); }

  dmindex::testing::TestFolder folder_;
  std::filesystem::path dir_ = folder_.Root();
  std::string job_ = folder_.Path("job.ini");
};
