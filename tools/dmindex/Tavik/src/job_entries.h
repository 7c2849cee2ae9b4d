// The source entries of a job INI, as both dialogs read them: SrcFile_<n>
// and SrcTitle_<n> for n = 1 .. SrcCount from one read of the section (a
// missing key is an empty text), each cut to a path buffer. At most as many
// entries as the section has keys: a damaged count does not run on.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct JobEntry {
  std::string file;
  std::string title;
};

std::vector<JobEntry> ReadJobEntries(const std::string& job);
