#include "command/plugin_entry.h"

#include <vector>

#include "command/extension_entry.h"

HINSTANCE g_hResourceInstance = nullptr;
int g_nSubCmdNo = 0;

namespace {

AFX_EXTENSION_MODULE g_extensionModule;

// The help-context table: built from the plug-in's description while the
// library loads, destroyed (last entry first) when it unloads.
class HelpContextTable {
 public:
  HelpContextTable() { ConstructHelpContextTable(); }
  ~HelpContextTable() { DestroyHelpContextTable(); }
  HelpContextTable(const HelpContextTable&) = delete;
  HelpContextTable& operator=(const HelpContextTable&) = delete;

  int Count() const { return static_cast<int>(m_entries.size()); }
  const TKorvaHelpContext* At(int index) const {
    return index >= 0 && index < Count() ? &m_entries[static_cast<size_t>(index)] : nullptr;
  }

 private:
  void ConstructHelpContextTable() {
    try {
      m_entries.reserve(command::kPluginDescription.help.size());
      for (const command::HelpEntry& e : command::kPluginDescription.help) {
        m_entries.emplace_back(e.contextId, e.helpLibrary, e.index, e.title);
      }
    } catch (...) {
      m_entries.clear();  // no memory while loading: the plug-in publishes no help
    }
  }
  void DestroyHelpContextTable() {
    while (!m_entries.empty()) m_entries.pop_back();
  }

  std::vector<TKorvaHelpContext> m_entries;
};

const HelpContextTable g_helpContextTable;

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  BOOL result = command::ExtensionLibraryMain(g_extensionModule, instance, reason);
  if (reason == DLL_PROCESS_ATTACH && result) g_hResourceInstance = instance;
  return result;
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

int SubCmdStartMode(int savedMode) {
  if (static_cast<unsigned int>(g_nSubCmdNo) % 100u == 0) return savedMode;
  int mode = g_nSubCmdNo - 1;
  return mode < 0 ? 0 : (mode > 2 ? 2 : mode);
}

CKCadGcsr* CreateCmdGcsr(KCmdData* cmd) {
  if (cmd == nullptr || command::kPluginDescription.newFunction == nullptr) return nullptr;
  CKCadGcsrFunc* func = nullptr;
  try {
    func = command::kPluginDescription.newFunction(cmd);
  } catch (...) {
    return nullptr;
  }
  if (func == nullptr) return nullptr;
  CKCadGcsr* cursor = nullptr;
  try {
    cursor = new CKCadGcsr(cmd->m_pDocument, func, cmd, nullptr);
  } catch (...) {
    delete func;
    return nullptr;
  }
  bool started = false;
  try {
    started = cursor->SetMode(0, 1000);
  } catch (...) {
    started = false;
  }
  if (!started) {
    delete cursor;  // deletes the command function too
    return nullptr;
  }
  return cursor;
}

TKorvaHelpContext CopyHelpContext(int index) {
  const TKorvaHelpContext* entry = g_helpContextTable.At(index);
  return entry != nullptr ? TKorvaHelpContext(*entry) : TKorvaHelpContext();
}

extern "C" {

SUITE_EXPORT int SCREENEDIT(KCmdData* cmd) {
  if (cmd == nullptr) return 0;
  if (command::kPluginDescription.recordSubCmdNo) {
    g_nSubCmdNo = cmd->m_pCmdDef != nullptr ? cmd->m_pCmdDef->m_nSubCmdNo : 0;
  }
  CKCadGcsr* cursor = CreateCmdGcsr(cmd);
  if (cursor == nullptr) return 0;
  try {
    if (cmd->m_pHelpManager != nullptr) {
      TKorvaHelpContext context = CopyHelpContext(0);
      cmd->m_pHelpManager->Push(context);
    }
  } catch (...) {
    delete cursor;
    return 0;
  }
  cmd->m_hGcsrWnd = cursor->m_hWnd;
  return 1;
}

SUITE_EXPORT int ___KORVAHELP_NUM() { return g_helpContextTable.Count(); }

SUITE_EXPORT TKorvaHelpContext& ___KORVAHELP_CONTEXT(int index, TKorvaHelpContext& out) {
  if (const TKorvaHelpContext* entry = g_helpContextTable.At(index)) {
    try {
      out = *entry;
    } catch (...) {
      // out keeps what it held
    }
  }
  return out;
}

}  // extern "C"
