/*
 * Holds a plug-in's help contexts, built once from its HelpEntry list, and hands out copies by
 * index. Both copy methods look entries up through At and differ on a miss: Copy gives an empty
 * context, CopyTo leaves out untouched.
 */
#include "command/help_table.h"

namespace command {

HelpContextTable::HelpContextTable(std::span<const HelpEntry> entries) {
  try {
    m_entries.reserve(entries.size());
    for (const HelpEntry& e : entries) m_entries.emplace_back(e.contextId, e.helpLibrary, e.index, e.title);
  } catch (...) {
    // All or nothing: a failure part-way leaves an empty table, so every index then misses.
    m_entries.clear();
  }
}

// Destroys the entries last to first.
HelpContextTable::~HelpContextTable() {
  while (!m_entries.empty()) m_entries.pop_back();
}

const TKorvaHelpContext* HelpContextTable::At(int index) const {
  return index >= 0 && index < Count() ? &m_entries[static_cast<std::size_t>(index)] : nullptr;
}

TKorvaHelpContext HelpContextTable::Copy(int index) const {
  const TKorvaHelpContext* entry = At(index);
  return entry != nullptr ? TKorvaHelpContext(*entry) : TKorvaHelpContext();
}

TKorvaHelpContext& HelpContextTable::CopyTo(int index, TKorvaHelpContext& out) const {
  if (const TKorvaHelpContext* entry = At(index)) {
    try {
      out = *entry;
    } catch (...) {
      // out keeps what it held
    }
  }
  return out;
}

}  // namespace command
