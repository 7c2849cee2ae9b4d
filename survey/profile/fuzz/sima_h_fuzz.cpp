#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = colvane_fuzz::WriteInput(data, size);
  Jdn_RedSima('H', path.c_str());
  std::remove(path.c_str());
  colvane_fuzz::ReduceWriteAndFree();
  Jdn_InitSeika();
  return 0;
}
