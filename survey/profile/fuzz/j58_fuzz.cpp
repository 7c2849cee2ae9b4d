/*
 * Reads the input as a J58 file, then reduces, writes and frees the result.
 */
#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = colvane_fuzz::WriteInput(data, size);
  Jdn_RedJ58(path.c_str());
  std::remove(path.c_str());
  colvane_fuzz::ReduceWriteAndFree();
  return 0;
}
