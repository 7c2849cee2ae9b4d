// Shared by the reader fuzz entry points: the input becomes a file that the
// library reads, then the field book is reduced and written, and freed.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Colvane/colvane.h"

namespace colvane_fuzz {

inline std::string TempPath(const char* tag) {
  return "/tmp/colvane_fuzz_" + std::to_string(getpid()) + "_" + tag;
}

inline std::string WriteInput(const uint8_t* data, size_t size) {
  const std::string path = TempPath("in");
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}

// Runs what follows a read over whatever the read left.
inline void ReduceWriteAndFree() {
  Jdn_CalcSyuboAll(1);
  Jdn_CalcSeika();
  int lists = 0;
  Jdn_GetSokLstCnt(&lists);
  if (lists > 0) {
    int section = 0, direction = 0, resurvey = 0;
    Jdn_GetSokLst(lists - 1, &section, &direction, &resurvey);
    Jdn_CalcSyubo(1, section, direction, resurvey);
  }
  const std::string out = TempPath("out");
  Jdn_WrtSima('J', 1, out.c_str());
  Jdn_WrtJ59(out.c_str());
  Jdn_WrtSima('H', 1, out.c_str());
  std::remove(out.c_str());
  Jdn_ClsLib();
}

}  // namespace colvane_fuzz
