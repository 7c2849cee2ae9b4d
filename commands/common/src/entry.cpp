/*
 * Takes a command plug-in from library load to a running cursor. DllMain keeps the instance handle
 * that pages and forms need later, and the help table is built from the plug-in's description
 * during static construction. SCREENEDIT then records the sub-command number, builds function and
 * cursor through CreateCmdGcsr, and pushes help entry 0.
 */
#include "command/plugin_entry.h"

#include "command/extension_entry.h"

HINSTANCE g_hResourceInstance = nullptr;
int g_nSubCmdNo = 0;

namespace {

AFX_EXTENSION_MODULE g_extensionModule;

// The help-context table, from the plug-in's description.
const command::HelpContextTable g_helpContextTable(command::kPluginDescription.help);

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  BOOL result = command::ExtensionLibraryMain(g_extensionModule, instance, reason);
  if (reason == DLL_PROCESS_ATTACH && result) g_hResourceInstance = instance;
  return result;
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

int SubCmdStartMode(int savedMode) {
  if (static_cast<unsigned int>(g_nSubCmdNo) % 100u == 0) return savedMode;
  // The remainder only serves the test above; the mode comes from the full number, so 101 gives
  // 100 and is limited to 2.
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
    // No cursor exists yet to own the function, so it is freed here.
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

TKorvaHelpContext CopyHelpContext(int index) { return g_helpContextTable.Copy(index); }

extern "C" {

SUITE_EXPORT int SCREENEDIT(KCmdData* cmd) {
  if (cmd == nullptr) return 0;
  if (command::kPluginDescription.recordSubCmdNo) {
    // A command without a definition resets the number to 0, so that of an earlier run does not
    // linger.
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
    // The host owns the cursor only from a result of 1, so it is deleted here.
    delete cursor;
    return 0;
  }
  cmd->m_hGcsrWnd = cursor->m_hWnd;
  return 1;
}

SUITE_EXPORT int ___KORVAHELP_NUM() { return g_helpContextTable.Count(); }

SUITE_EXPORT TKorvaHelpContext& ___KORVAHELP_CONTEXT(int index, TKorvaHelpContext& out) {
  return g_helpContextTable.CopyTo(index, out);
}

}  // extern "C"
