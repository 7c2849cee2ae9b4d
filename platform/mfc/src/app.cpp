/*
 * Holds one process-wide pointer to the application object: the constructor sets it, the
 * destructor clears it only if it still names that object, and AfxGetApp and AfxGetMainWnd read
 * it, giving NULL when none exists.
 */
#include "mfc/app.h"

namespace {
CWinApp* g_app = nullptr;
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0}};
}  // namespace

const AFX_MSGMAP CWinApp::messageMap = {nullptr, kNoEntries};

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) { g_app = this; }
CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}
int CWinApp::InitInstance() { return 1; }
int CWinApp::ExitInstance() { return 0; }
int CWinApp::OnIdle(long) { return 0; }
const AFX_MSGMAP* CWinApp::GetMessageMap() const { return &messageMap; }

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }
