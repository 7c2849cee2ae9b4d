// Grid templates of any content: the read must neither crash nor overrun,
// and what it gives is always within the format's limits.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Nurvel/template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("nurvel_template_fuzz_" + std::to_string(::getpid()) + ".kst"))
          .string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::vector<NurvelColumn> columns;
  bool read = NurvelReadTemplate(path.c_str(), &columns);
  if (read != !columns.empty()) __builtin_trap();
  if (columns.size() > static_cast<std::size_t>(NURVEL_MAX_COLUMNS)) __builtin_trap();
  for (const NurvelColumn& c : columns) {
    if (c.width < 1 || c.width > NURVEL_MAX_WIDTH) __builtin_trap();
    if (static_cast<std::size_t>(c.title.GetLength()) > NURVEL_MAX_TITLE) __builtin_trap();
  }
  std::remove(path.c_str());
  return 0;
}
