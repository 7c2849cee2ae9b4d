// Test controls of the Carvik stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Carvik_testing); a deliverable never does.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Carvik/carvik.h"
#include "win/export.h"

namespace carvik {

// The content of one folder's database (see Carvik/carvik.h); names of
// divisions and tables compare without case.
class PLATFORM_API FolderData {
 public:
  void AddKind(const Calsinfo& entry);
  // A later call for the same division gives its database name anew.
  void AddDivision(const char* division, const char* dbName);
  void AddInfo(const char* division, const char* table, const Calsinfo& entry);
  // Files default table `table` under `division` (GetKbnName).
  void AddDef(const char* table, const char* division);
  void AddSvy(const char* table, const CalsinfoSvy& row);

  struct Division {
    CString name;
    CString dbName;
  };
  struct InfoTable {
    CString division;
    CString table;
    std::vector<Calsinfo> rows;
  };
  struct SvyTable {
    CString table;
    CString division;  // empty: not filed under a division
    std::vector<CalsinfoSvy> rows;
  };
  std::vector<Calsinfo> kinds;
  // Keyed by the upper-cased names (cp932::ToUpper): the division, the
  // division and table joined by a NUL, the table.
  std::map<std::string, Division> divisions;
  std::map<std::string, InfoTable> infoTables;
  std::map<std::string, SvyTable> svyTables;
};

// The database of a file's bytes (the format of Carvik/carvik.h).
PLATFORM_API FolderData ParseDatabase(std::string_view text);

// From now on Create(folder) opens `data` for that folder (the same text as
// passed, trailing '\' and '/' dropped) instead of reading its file.
PLATFORM_API void FillFolder(const char* folder, FolderData data);
// Forgets every filled folder.
PLATFORM_API void ResetFolders();

// Failure on demand: the nth Create from now on opens nothing and gives
// false, 1 being the next; 0 switches it off.
PLATFORM_API void FailCreateAt(int nth);

// The calls made on folder databases and their division databases, in
// order, each with its text arguments after a blank: "CompactDatabase
// C:\\Cals", "Create C:\\Cals", "GetDefKbnTbl", "GetKbnName Def_水準測量",
// "GetDbByKbnName 測量", "GetDbName 測量DB", "GetDefTbl 測量 InfoTbl2",
// "GetDefTblSvy Def_水準測量", "~CarvikEx" (GetDbName names the database
// asked).
PLATFORM_API std::vector<std::string> Calls();
PLATFORM_API void ResetCalls();

}  // namespace carvik
