/*
 * Chains an entry-less message map to that of CWinApp, so message lookup continues in the base
 * class.
 */
#include "survey/library_app.h"

namespace {
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0}};
}  // namespace

const AFX_MSGMAP CLibraryApp::messageMap = {&CWinApp::messageMap, kNoEntries};

CLibraryApp::CLibraryApp() : CWinApp(nullptr) {}
CLibraryApp::~CLibraryApp() = default;
const AFX_MSGMAP* CLibraryApp::GetMessageMap() const { return &messageMap; }
