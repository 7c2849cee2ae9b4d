#include "reader_fuzz.h"

// The first byte chooses the standard reader or the J59 variant.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool j59 = size > 0 && (data[0] & 1) != 0;
  const std::string path = colvane_fuzz::WriteInput(data, size);
  if (j59)
    Jdn_RedJ59(path.c_str());
  else
    Jdn_RedSima('J', path.c_str());
  std::remove(path.c_str());
  colvane_fuzz::ReduceWriteAndFree();
  return 0;
}
