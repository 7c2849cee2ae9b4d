/*
 * Shows a message box that has no owner window, captioned with the application's name or, failing
 * that, with the running module's file name less its folder and extension.
 */
#include "mfc/msgbox.h"

#include <string>

#include "mfc/app.h"
#include "win/module.h"

namespace {

std::string AppName() {
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pszAppName != nullptr) return app->m_pszAppName;
  char path[MAX_PATH];
  if (GetModuleFileNameA(nullptr, path, sizeof path) == 0) return std::string();
  std::string name(path);
  // Without a slash the search gives npos, and npos + 1 wraps to 0, so nothing is erased.
  name.erase(0, name.find_last_of('/') + 1);
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

int AfxMessageBox(LPCSTR text, UINT type, UINT helpId) {
  try {
    return MessageBoxA(nullptr, text, AppName().c_str(), type);
  } catch (...) {
    return 0;
  }
}
