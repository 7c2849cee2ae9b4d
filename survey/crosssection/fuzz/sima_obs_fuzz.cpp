/*
 * Feeds each input to the shared reader fuzz body as SIMA observation data.
 */
#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return brennic::FuzzReader(ODN_FMT_SIMA_OBS, data, size);
}
