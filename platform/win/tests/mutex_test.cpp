/*
 * Creates named mutexes in a lock folder made for the test and checks who holds a name, first
 * inside this process and then from a started win_child, whose exit code carries the answer.
 * Creation succeeds even when the name is taken; the difference shows in GetLastError, which
 * therefore has to be read right after CreateMutexA. The lock folder and the forced failure are
 * process-wide settings that the fixture puts back.
 */
#include "win/mutex.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "win/error.h"
#include "win/process.h"
#include "win/testing.h"

namespace {

namespace fs = std::filesystem;

class Mutexes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's locks.
    folder_ = fs::temp_directory_path() / ("win_mutex_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    win::SetLockFolder(folder_.string());
  }
  void TearDown() override {
    win::FailMutexCreation(false);
    win::SetLockFolder("");
    fs::remove_all(folder_);
  }

  // What a started child finds for `name`: 0 it holds it, 1 held elsewhere,
  // 2 none made.
  static int ChildFinds(const char* name) {
    // A failed start gives -1, which none of the child's own answers 0, 1 and 2 can be mistaken
    // for.
    PROCESS_INFORMATION pi{};
    std::string child = std::string(std::getenv("SUITE_BUILD_DIR")) + "/bin/win_child";
    if (!win::CreateProcessArgs({child, "mutex", name}, 0, nullptr, &pi)) return -1;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
  }

  fs::path folder_;
};

TEST_F(Mutexes, TheFirstHandleHoldsTheNameInThisProcessToo) {
  HANDLE first = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_TRUE(fs::exists(folder_ / "TAVIK_MUTEX.lock"));
  HANDLE second = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  HANDLE other = CreateMutexA(nullptr, FALSE, "OTHER");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_TRUE(CloseHandle(second));
  // With both handles closed the name is free again, so the third creation below reports success
  // and not an existing mutex.
  EXPECT_TRUE(CloseHandle(first));
  HANDLE third = CreateMutexA(nullptr, TRUE, "TAVIK_MUTEX");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  // Waiting on a mutex handle is not supported: it fails at once, even for a handle created with
  // initial ownership.
  EXPECT_EQ(WaitForSingleObject(third, 0), WAIT_FAILED);
  CloseHandle(third);
  CloseHandle(other);
}

TEST_F(Mutexes, AStartedProcessMeetsTheNameInTheInheritedFolder) {
  HANDLE held = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(ChildFinds("TAVIK_MUTEX"), 1);
  // Has to be closed before the second child starts, or that child would also find the name held
  // elsewhere.
  CloseHandle(held);
  EXPECT_EQ(ChildFinds("TAVIK_MUTEX"), 0);  // and its lock ended with it
  HANDLE again = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  CloseHandle(again);
  // The child takes its folder from this process at its start, so the missing folder makes its
  // creation fail.
  win::SetLockFolder((folder_ / "missing").string());
  EXPECT_EQ(ChildFinds("TAVIK_MUTEX"), 2);
}

TEST_F(Mutexes, NoHandleForABadNameAnUnusableFolderOrOnDemand) {
  for (const char* name : {"", "a/b", "..\\x"}) {
    EXPECT_EQ(CreateMutexA(nullptr, FALSE, name), nullptr) << name;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  // The names were refused before a lock file was made, also the ones with path separators that
  // would point outside the folder.
  EXPECT_TRUE(fs::is_empty(folder_));
  // A null name asks for an unnamed mutex and succeeds, unlike the empty name above.
  HANDLE unnamed = CreateMutexA(nullptr, FALSE, nullptr);
  EXPECT_NE(unnamed, nullptr);
  CloseHandle(unnamed);
  win::FailMutexCreation(true);
  EXPECT_EQ(CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX"), nullptr);
  win::FailMutexCreation(false);
  win::SetLockFolder((folder_ / "missing").string());
  EXPECT_EQ(CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
