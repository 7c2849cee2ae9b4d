/*
 * Runs an application object through to its exit code. The arguments after the program name go
 * into one process-wide list before InitInstance runs, because ParseCommandLine reads them from
 * there. A true InitInstance leads to Run, which pumps queued messages and then returns
 * ExitInstance; a false one goes straight to ExitInstance. An exception on the way ends as -1.
 */
#include "mfc/program.h"

#include <string>
#include <vector>

#include "mfc/testing.h"
#include "win/messagebox.h"

namespace {

std::vector<std::string>& Arguments() {
  static auto* arguments = new std::vector<std::string>;
  return *arguments;
}

}  // namespace

CCommandLineInfo::CCommandLineInfo() = default;
CCommandLineInfo::~CCommandLineInfo() = default;
void CCommandLineInfo::ParseParam(const char*, BOOL, BOOL) {}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  const std::vector<std::string>& args = Arguments();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    BOOL flag = !a.empty() && (a[0] == '/' || a[0] == '-');
    // For "/x" ParseParam receives "x" with the flag TRUE; the third argument is TRUE for the
    // final item.
    info.ParseParam(a.c_str() + (flag ? 1 : 0), flag, i + 1 == args.size());
  }
}

BOOL CWinApp::Enable3dControls() { return TRUE; }

int CWinApp::Run() {
  mfc::PumpMessages();
  return ExitInstance();
}

namespace mfc {

int RunApplication(CWinApp& app, const std::vector<std::string>& args) {
  try {
    Arguments() = args;
    return app.InitInstance() ? app.Run() : app.ExitInstance();
  } catch (...) {
    return -1;
  }
}

}  // namespace mfc

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  try {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    win::EchoMessageBoxes(true);
    return mfc::RunApplication(*app, args);
  } catch (...) {
    return -1;
  }
}
