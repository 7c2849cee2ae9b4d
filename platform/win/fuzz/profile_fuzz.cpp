// Profile files of any content: reads, lists, writes and deletes must neither
// crash nor read or write past the data or a buffer, a written key must read
// back and a deleted one must be gone. Each lookup takes a buffer of its own
// exact size, from 0 bytes up, so that a write past it is caught.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "win/profile.h"

namespace {

// Reads into a buffer of exactly `size` bytes; the result must fit it.
void Lookup(const char* section, const char* key, DWORD size, const std::string& path) {
  auto buffer = std::make_unique<char[]>(size > 0 ? size : 1);
  DWORD n = GetPrivateProfileStringA(section, key, "dflt", buffer.get(), size, path.c_str());
  if (size > 0 && n >= size) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("win_profile_fuzz_" + std::to_string(::getpid()) + ".ini")).string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);

  DWORD bufferSize = 0;  // cycles through the sizes that cut names and values
  auto nextSize = [&bufferSize] { return bufferSize = (bufferSize + 1) % 24; };
  for (const std::string& section : win::IniSectionNames(path)) {
    Lookup(section.c_str(), nullptr, nextSize(), path);
    for (const std::string& key : win::IniKeyNames(path, section)) {
      Lookup(section.c_str(), key.c_str(), nextSize(), path);
      GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, path.c_str());
    }
  }
  Lookup(nullptr, nullptr, nextSize(), path);
  Lookup(nullptr, nullptr, 2, path);
  if (win::IniWrite(path, "Fuzz", "Key", "値") && win::IniRead(path, "Fuzz", "Key") != "値") __builtin_trap();
  if (win::IniDeleteKey(path, "Fuzz", "Key") && win::IniRead(path, "Fuzz", "Key")) __builtin_trap();
  std::vector<std::string> sections = win::IniSectionNames(path);
  if (!sections.empty()) win::IniDeleteSection(path, sections.front());
  std::remove(path.c_str());
  return 0;
}
