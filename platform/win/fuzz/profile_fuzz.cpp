// Profile files of any content: reads, lists and a write must neither crash
// nor read past the data, and the written key must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "win/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("win_profile_fuzz_" + std::to_string(::getpid()) + ".ini")).string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);

  char buf[32];
  for (const std::string& section : win::IniSectionNames(path)) {
    GetPrivateProfileStringA(section.c_str(), nullptr, "", buf, sizeof buf, path.c_str());
    for (const std::string& key : win::IniKeyNames(path, section)) {
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buf, sizeof buf, path.c_str());
      GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, path.c_str());
    }
  }
  GetPrivateProfileStringA(nullptr, nullptr, "", buf, sizeof buf, path.c_str());
  if (win::IniWrite(path, "Fuzz", "Key", "値") && win::IniRead(path, "Fuzz", "Key") != "値") __builtin_trap();
  std::remove(path.c_str());
  return 0;
}
