/*
 * Keeps one global pointer to the application and answers the frame, view and document lookups
 * from it. A lookup given NULL falls back to that pointer and returns NULL when no application
 * exists.
 */
#include "Pendrel/app.h"

#include "Pendrel/document.h"
#include "Pendrel/testing.h"
#include "points.h"

namespace {
CKApp* g_app = nullptr;
}  // namespace

IMPLEMENT_DYNAMIC(CKFrameWnd, CFrameWnd)

BOOL CKFrameWnd::CreateFrame(const char* title) {
  return CreateEx(0, "KorvaFrame", title, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 1024, 768}, nullptr, 0);
}

CKApp::CKApp() : CWinApp("Korva") { g_app = this; }
CKApp::~CKApp() {
  // An older application destroyed after a newer one was constructed must not clear the newer
  // one's registration.
  if (g_app == this) g_app = nullptr;
}

// The document is derived from the active view, so without a view there is none.
CKDocument* CKApp::GetActiveDocument() const { return m_pActiveView != nullptr ? m_pActiveView->GetDocument() : nullptr; }

void CKApp::EnableGcsrBar(int enable) { pendrel::Record("EnableGcsrBar " + std::to_string(enable)); }

CKApp* KorGetApp() { return g_app; }

CKFrameWnd* KorGetMainWnd(CKApp* app) {
  if (app == nullptr) app = g_app;
  return app != nullptr ? app->GetMainFrame() : nullptr;
}

CKDocView* KorGetActiveView(CKApp* app) {
  if (app == nullptr) app = g_app;
  return app != nullptr ? app->GetActiveView() : nullptr;
}

CKDocument* KorGetActiveDocument(CKApp* app) {
  if (app == nullptr) app = g_app;
  return app != nullptr ? app->GetActiveDocument() : nullptr;
}

void CmdMessage(int, const char* text) { pendrel::detail::AddMessage(text); }
