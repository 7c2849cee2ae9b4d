// The folder database's reader over any bytes: every table it yields can be
// asked for.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Carvik/carvik.h"
#include "Carvik/testing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  carvik::FolderData parsed = carvik::ParseDatabase(text);
  // The folder gets a copy, so `parsed` can still be walked below to name tables that are known to
  // exist.
  carvik::FillFolder("fuzz", parsed);
  CarvikEx db;
  if (!db.Create("fuzz")) return 0;
  CalsinfoArray kinds;
  db.GetDefKbnTbl(kinds);
  for (const auto& [key, table] : parsed.infoTables) {
    CalsinfoArray rows;
    db.GetDefTbl(table.division, table.table, rows);
    // The lookup gives NULL when an INFO line names a division that has no DIV line.
    if (Carvik* division = db.GetDbByKbnName(table.division)) division->GetDbName();
  }
  for (const auto& [key, table] : parsed.svyTables) {
    CalsinfoSvyArray rows;
    db.GetDefTblSvy(table.table, rows);
    db.GetDbByKbnName(db.GetKbnName(table.table));
  }
  // Filled folders and recorded calls are process-wide, so without these resets the call list
  // would grow from one input to the next.
  carvik::ResetFolders();
  carvik::ResetCalls();
  return 0;
}
