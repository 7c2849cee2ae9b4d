/*
 * Starts the helper program win_child and checks what passes in both directions: arguments,
 * descriptors and process group on the way in, exit status on the way back. The helper reports
 * through its exit code or through a file in the test's folder, read after the child has ended.
 * Later tests cover waiting, the record of starts, forced failures and handles that are not valid.
 * The record and the forced failure belong to the process, so the fixture resets them before and
 * after.
 */
#include "win/process.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "win/error.h"
#include "win/testing.h"

namespace {

namespace fs = std::filesystem;

// SUITE_BUILD_DIR must be set to the build folder that holds bin/win_child.
std::string Child() { return std::string(std::getenv("SUITE_BUILD_DIR")) + "/bin/win_child"; }

// Line ends are removed but empty lines stay as empty strings, which the test with an empty
// argument needs.
std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Processes : public ::testing::Test {
 protected:
  void SetUp() override {
    win::ResetProcessStarts();
    dir_ = fs::temp_directory_path() / ("win_process_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    win::ResetProcessStarts();
    fs::remove_all(dir_);
  }

  // Runs the child to its end; its exit code.
  DWORD Run(const std::vector<std::string>& args) {
    std::vector<std::string> all{Child()};
    all.insert(all.end(), args.begin(), args.end());
    PROCESS_INFORMATION pi{};
    EXPECT_TRUE(win::CreateProcessArgs(all, CREATE_NEW_PROCESS_GROUP, nullptr, &pi));
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
    // Exit codes arrive between -128 and 127, so 12345 left in place would show that nothing was
    // stored.
    DWORD code = 12345;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
    EXPECT_TRUE(CloseHandle(pi.hThread));
    EXPECT_TRUE(CloseHandle(pi.hProcess));
    return code;
  }

  fs::path dir_;
};

// A POSIX exit status is one byte, read here as a signed one: 255 becomes 255 - 256 = -1, 254
// becomes -2 and 128 becomes -128, while 127 stays. A child ended by a signal has no status and
// gives -1 too, so a caller cannot tell it from exit 255.
TEST_F(Processes, ExitStatusesArriveSignExtendedAndASignalAsMinusOne) {
  struct Case {
    std::vector<std::string> args;
    int code;
  } cases[] = {{{"exit", "0"}, 0},      {{"exit", "1"}, 1},       {{"exit", "127"}, 127},
               {{"exit", "255"}, -1},   {{"exit", "254"}, -2},    {{"exit", "128"}, -128},
               {{"signal"}, -1}};
  for (const auto& c : cases) EXPECT_EQ(static_cast<int>(Run(c.args)), c.code) << c.args[0];
}

TEST_F(Processes, ArgumentsArriveExactlyAsGiven) {
  fs::path out = dir_ / "args.txt";
  // Quotes, blanks, shell syntax, a double-byte character before a backslash and an empty
  // argument: joining these into one command line or passing them through a shell would change
  // them.
  std::vector<std::string> tricky{"\" /A0 \"", "a b", "$(touch x)", "; rm -rf /", "表示\\", ""};
  std::vector<std::string> args{"args", out.string()};
  args.insert(args.end(), tricky.begin(), tricky.end());
  EXPECT_EQ(Run(args), 0u);
  std::vector<std::string> got = Lines(out);
  // The child writes argv[0] first, so there is one line more than arguments and got[i + 1]
  // belongs to args[i].
  ASSERT_EQ(got.size(), args.size() + 1);
  for (std::size_t i = 0; i < args.size(); ++i) EXPECT_EQ(got[i + 1], args[i]);
  EXPECT_FALSE(fs::exists(dir_ / "x"));
}

TEST_F(Processes, AChildHasItsOwnGroupAndOnlyTheStandardDescriptors) {
  int open = ::open("/dev/null", O_RDONLY);  // inheritable: no close-on-exec
  // 0, 1 and 2 are the standard descriptors, so this one is extra and must be missing from the
  // child's list.
  ASSERT_GE(open, 3);
  fs::path out = dir_ / "fds.txt";
  EXPECT_EQ(Run({"fds", out.string()}), 0u);
  ::close(open);
  // The last line appears because Run starts its children with CREATE_NEW_PROCESS_GROUP.
  EXPECT_EQ(Lines(out), (std::vector<std::string>{"0", "1", "2", "group"}));
}

TEST_F(Processes, AShortWaitTimesOutWhileTheChildRuns) {
  PROCESS_INFORMATION pi{};
  // The child sleeps 300 ms, far longer than the wait of 1 ms, so that wait ends first.
  ASSERT_TRUE(win::CreateProcessArgs({Child(), "sleep", "300"}, 0, nullptr, &pi));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 1), WAIT_TIMEOUT);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  // STILL_ACTIVE is 259, outside the range of real exit codes here, so it cannot be confused with
  // one.
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(WaitForSingleObject(pi.hThread, 0), WAIT_FAILED);  // a thread handle is only closed
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

TEST_F(Processes, StartsAreRecordedAndFailOnDemandOrWhenTheProgramIsMissing) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = 0;
  // Recognisable values, so that the check below can tell whether a failed start wrote into the
  // structure.
  PROCESS_INFORMATION pi{reinterpret_cast<HANDLE>(1), nullptr, 7, 7};
  EXPECT_FALSE(win::CreateProcessArgs({(dir_ / "missing").string(), "/A1"}, 0, &si, &pi));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  win::FailProcessStarts(true);
  EXPECT_FALSE(win::CreateProcessArgs({Child(), "exit", "0"}, CREATE_NEW_PROCESS_GROUP, nullptr, &pi));
  EXPECT_EQ(pi.dwProcessId, 7u);  // untouched
  EXPECT_FALSE(win::CreateProcessArgs({}, 0, nullptr, &pi));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  auto starts = win::ProcessStarts();
  ASSERT_EQ(starts.size(), 2u);  // the empty vector is refused before it is a start
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{(dir_ / "missing").string(), "/A1"}));
  // The start information is recorded although the program was missing and nothing ran.
  EXPECT_EQ(starts[0].startFlags, STARTF_USESHOWWINDOW);
  EXPECT_FALSE(starts[0].started);
  EXPECT_EQ(starts[1].flags, CREATE_NEW_PROCESS_GROUP);
  EXPECT_FALSE(starts[1].started);
}

TEST_F(Processes, HandlesThatNameNoProcessFail) {
  DWORD code = 0;
  HANDLE made_up = reinterpret_cast<HANDLE>(0x7777);
  EXPECT_FALSE(GetExitCodeProcess(made_up, &code));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  EXPECT_FALSE(CloseHandle(made_up));
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(win::CreateProcessArgs({Child(), "exit", "3"}, 0, nullptr, &pi));
  // A null result pointer is refused without harm to the handle, which can still be closed next.
  EXPECT_FALSE(GetExitCodeProcess(pi.hProcess, nullptr));
  EXPECT_TRUE(CloseHandle(pi.hProcess));  // closed while it may still run
  // A handle is good for one close; afterwards it is as unknown as the made-up value above.
  EXPECT_FALSE(CloseHandle(pi.hProcess));
  EXPECT_FALSE(GetExitCodeProcess(pi.hProcess, &code));
  CloseHandle(pi.hThread);
}

}  // namespace
