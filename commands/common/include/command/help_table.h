// A help-context table: the entries a library publishes through its help
// exports (___KORVAHELP_NUM, ___KORVAHELP_CONTEXT), built while the library
// loads and destroyed, last entry first, when it unloads.
#pragma once

#include <span>
#include <vector>

#include "Wrenmel/help.h"

namespace command {

// One entry of the help-context table: TKorvaHelpContext(contextId,
// helpLibrary, index, title). helpLibrary is the library's own file name
// ("Dastrel.dll"), title a fixed CP932 text.
struct HelpEntry {
  int contextId;
  const char* helpLibrary;
  int index;
  const char* title;
};

// Define one as a static object of the library. Without memory while the
// library loads it holds no entries (the library publishes no help).
class HelpContextTable {
 public:
  explicit HelpContextTable(std::span<const HelpEntry> entries);
  ~HelpContextTable();
  HelpContextTable(const HelpContextTable&) = delete;
  HelpContextTable& operator=(const HelpContextTable&) = delete;

  int Count() const { return static_cast<int>(m_entries.size()); }
  // The entry, or NULL outside the table.
  const TKorvaHelpContext* At(int index) const;
  // A copy of the entry; an empty context outside the table.
  TKorvaHelpContext Copy(int index) const;
  // The help export's work: out = entry `index`; outside the table, or
  // without memory, out keeps what it held. Returns out.
  TKorvaHelpContext& CopyTo(int index, TKorvaHelpContext& out) const;

 private:
  std::vector<TKorvaHelpContext> m_entries;
};

}  // namespace command
