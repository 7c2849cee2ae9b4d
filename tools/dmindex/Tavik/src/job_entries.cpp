/*
 * Loads the job's section into a map and looks up the numbered keys there, so that many entries
 * need only one read of the section.
 */
#include "job_entries.h"

#include <algorithm>
#include <unordered_map>

#include "dmindex/job.h"
#include "win/cp932.h"
#include "win/profile.h"

std::vector<JobEntry> ReadJobEntries(const std::string& job) {
  using namespace dmindex;
  std::unordered_map<std::string, std::string> section;
  // Keys are stored in upper case, as the lookup below forms them, so case does not matter. Of a
  // repeated key the first value stays.
  for (auto& [key, value] : win::IniReadSection(job, kSection)) section.emplace(cp932::ToUpper(key), value);
  auto value = [&](const char* base, int n) {
    auto it = section.find(cp932::ToUpper(EntryKey(base, n)));
    return it != section.end() ? cp932::Cut(it->second, kPathSize - 1) : std::string();
  };
  const int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(SourceCount(job)), section.size()));
  std::vector<JobEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) entries.push_back({value(kSrcFile, n), value(kSrcTitle, n)});
  return entries;
}
