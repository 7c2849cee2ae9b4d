/*
 * Runs a small CWinApp through mfc::RunApplication and checks what reaches it. Arguments go
 * through ParseCommandLine to a recorder, and the exit code comes back from ExitInstance. Messages
 * are pumped in between if InitInstance returned nonzero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/testing.h"
#include "mfc/program.h"
#include "mfc/winuser.h"

namespace {

struct Param {
  std::string text;
  BOOL flag;
  BOOL last;
  bool operator==(const Param&) const = default;
};

class Recorder : public CCommandLineInfo {
 public:
  void ParseParam(const char* param, BOOL flag, BOOL last) override { params.push_back({param, flag, last}); }
  std::vector<Param> params;
};

class App : public CWinApp {
 public:
  int InitInstance() override {
    ParseCommandLine(info);
    // Posted before the pump starts, so the message waits in the queue until it runs.
    if (post) ::PostMessageA(nullptr, WM_USER, 0, 0);
    return init;
  }
  int ExitInstance() override { return exitCode; }
  Recorder info;
  int init = FALSE;
  bool post = false;
  int exitCode = 0;
};

TEST(Program, SwitchesLoseTheirSlashOrDashAndTheLastIsMarked) {
  App app;
  mfc::RunApplication(app, {"/A1", "-i", "plain", "/", ""});
  // A lone "/" leaves an empty switch, while "" is an empty plain parameter; as the final one it
  // carries the last mark.
  EXPECT_EQ(app.info.params, (std::vector<Param>{{"A1", TRUE, FALSE},
                                                 {"i", TRUE, FALSE},
                                                 {"plain", FALSE, FALSE},
                                                 {"", TRUE, FALSE},
                                                 {"", FALSE, TRUE}}));
}

TEST(Program, ExitInstanceGivesTheCodeAndRunPumpsFirstWhenInitSucceeds) {
  App app;
  app.exitCode = -2;
  EXPECT_EQ(mfc::RunApplication(app, {}), -2);
  int pumped = 0;
  mfc::SetThreadMessageHandler([&](const MSG& m) { pumped += m.message == WM_USER; });
  app.init = TRUE;
  app.post = true;
  app.exitCode = 7;
  EXPECT_EQ(mfc::RunApplication(app, {}), 7);
  EXPECT_EQ(pumped, 1);
  // The handler refers to the local pumped, so it must be gone before the test returns.
  mfc::SetThreadMessageHandler(nullptr);
}

}  // namespace
