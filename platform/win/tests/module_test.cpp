/*
 * Loads a probe library that registers itself in its constructor, then looks it up by handle and
 * by name until unloading it runs the destructor that unregisters it. A second test does the same
 * lookups for the running program, which a null handle or null name stands for.
 */
#include "win/module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "win/error.h"

namespace {

// Without SUITE_BUILD_DIR the path is relative to the current folder.
std::string ProbePath() {
  const char* build = std::getenv("SUITE_BUILD_DIR");
  return std::string(build != nullptr ? build : ".") + "/lib/libWinProbe.so";
}

TEST(Module, ALibraryRegisteredAtLoadIsFoundByHandleAndName) {
  void* lib = ::dlopen(ProbePath().c_str(), RTLD_NOW);
  ASSERT_NE(lib, nullptr) << ::dlerror();
  auto instance = reinterpret_cast<HINSTANCE (*)()>(::dlsym(lib, "ProbeInstance"))();
  ASSERT_NE(instance, nullptr);
  // An address inside the library identifies it, so registering again gives the same handle. The
  // unregistering that follows undoes just this repeat: the lookups below still succeed.
  EXPECT_EQ(win::RegisterModule(reinterpret_cast<const void*>(::dlsym(lib, "ProbeInstance"))), instance);
  win::UnregisterModule(instance);

  char path[512];
  DWORD n = GetModuleFileNameA(instance, path, sizeof path);
  EXPECT_EQ(n, std::strlen(path));
  EXPECT_EQ(std::filesystem::path(path), std::filesystem::canonical(ProbePath()));
  // Case, a folder, the "lib" prefix and the extension make no difference to the match.
  for (const char* name : {"WinProbe.dll", "WINPROBE", "libWinProbe.so", "C:\\bin\\winprobe.DLL"}) {
    EXPECT_EQ(GetModuleHandleA(name), instance) << name;
  }
  EXPECT_EQ(GetModuleHandleA("Missing.dll"), nullptr);

  // Cut to the buffer: NUL-terminated, the result is the buffer's size.
  char small[6] = "xxxxx";
  // Four bytes hold three characters and the NUL; the fifth byte must stay as it was.
  EXPECT_EQ(GetModuleFileNameA(instance, small, 4), 4u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::string(small), std::string(path, 3));
  EXPECT_EQ(small[4], 'x');

  ::dlclose(lib);
  // The handle is now a stale value and is reported as unknown.
  EXPECT_EQ(GetModuleFileNameA(instance, path, sizeof path), 0u);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  EXPECT_EQ(GetModuleHandleA("WinProbe.dll"), nullptr);
}

TEST(Module, TheProgramIsTheNullModule) {
  char path[512];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(std::filesystem::path(path), std::filesystem::canonical("/proc/self/exe"));
  HMODULE program = GetModuleHandleA(nullptr);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(GetModuleHandleA((std::filesystem::path(path).filename().string() + ".exe").c_str()), program);
  // An address in the test's own code belongs to the program, so no new module appears.
  EXPECT_EQ(win::RegisterModule(reinterpret_cast<const void*>(&ProbePath)), program);
  EXPECT_EQ(GetModuleFileNameA(program, path, 0), 0u);
  EXPECT_EQ(win::RegisterModule(nullptr), nullptr);
}

}  // namespace
