// Test controls of the Sorvik stand-in: failure on demand, reset and records.
// Only the headless host, tests, benchmarks, fuzzers and demos include this
// header (target Sorvik_testing); a deliverable never does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/export.h"
#include "win/types.h"

namespace sorvik {

// While set, `new (std::nothrow)` of the object gives NULL.
PLATFORM_API void FailListObjects(bool fail);
PLATFORM_API void FailToolObjects(bool fail);
// While set, LstWriteOpen returns `result` (above 0) and opens nothing.
PLATFORM_API void SetLstWriteOpenResult(std::optional<int> result);
// While set, LstWrite returns `result` (below 0) and writes nothing.
PLATFORM_API void SetLstWriteResult(std::optional<int> result);
// While set, DM_Index returns `result` without looking at anything (the log
// line is still written).
PLATFORM_API void SetIndexResult(std::optional<int> result);

// A tool object made, and each DM_Index call with the list as it read it.
struct ToolRecord {
  std::string toolIni;
  std::string logFile;
  HWND owner = nullptr;
};
struct IndexRecord {
  std::string listFile;
  std::string indexFile;
  int kei = 0;
  int mode = 0;
  std::vector<std::string> list;  // the list file's lines
  int result = 0;
};
PLATFORM_API std::vector<ToolRecord> ToolRecords();
PLATFORM_API std::vector<IndexRecord> IndexRecords();

// Forgets the records and every failure set.
PLATFORM_API void Reset();

// The list file's lines: each ends at LF, a CR before it dropped; a last line
// without LF counts unless it is empty.
PLATFORM_API std::vector<std::string> SplitList(std::string_view bytes);

}  // namespace sorvik
