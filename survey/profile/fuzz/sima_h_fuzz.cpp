#include "reader_fuzz.h"

// The results read are written at once, before a reduction replaces them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = colvane_fuzz::WriteInput(data, size);
  Jdn_RedSima('H', path.c_str());
  std::remove(path.c_str());
  const std::string out = colvane_fuzz::TempPath("results");
  Jdn_WrtSima('H', 1, out.c_str());
  std::remove(out.c_str());
  colvane_fuzz::ReduceWriteAndFree();
  Jdn_InitSeika();
  return 0;
}
