// A fresh folder per test with three sources, the program's path set into
// it (so the default tool INI and log are there) and the layer's records
// reset.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Sorvik/testing.h"
#include "Tavik/pipeline.h"
#include "dmindex/test_folder.h"
#include "mfc/testing.h"
#include "win/messagebox.h"
#include "win/profile.h"
#include "win/testing.h"

class TavikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sorvik::Reset();
    mfc::ResetRecords();
    win::FailMutexCreation(false);
    SetProgramPath(folder_.Path("Tavik").c_str());
    sources_ = folder_.Sources(3);
    index_ = folder_.Path("out/index.dmi");
    std::filesystem::create_directories(folder_.Root() / "out");
  }
  void TearDown() override {
    sorvik::Reset();
    mfc::ResetRecords();
    win::FailMutexCreation(false);
    SetProgramPath(nullptr);
  }

  // A full job over the three sources.
  std::string FullJob(const std::string& name = "job.ini") const {
    return folder_.Job(name, dmindex::testing::TestFolder::JobEntries(sources_, index_));
  }
  std::string ToolIni() const { return folder_.Path("dm_tool.ini"); }
  std::optional<std::string> Reca(const char* key) const { return win::IniRead(ToolIni(), "RECA", key); }

  dmindex::testing::TestFolder folder_;
  std::vector<std::string> sources_;
  std::string index_;
};
