// The list file's line reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Sorvik/testing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t total = 0;
  for (const auto& line : sorvik::SplitList(bytes)) total += line.size();
  return total <= size ? 0 : 1;
}
