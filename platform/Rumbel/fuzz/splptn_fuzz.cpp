// Pattern files of any content: the reader must neither crash nor read past
// the bytes, and a pattern it loads must keep its promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Rumbel/splptn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CSplPtn p;
  int loaded = p.ReadText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (loaded != 0 && !p.IsLoaded()) __builtin_trap();
  if (loaded == 0 && (p.IsLoaded() || p.ptnWord != 0 || !p.GetStrokes().empty())) __builtin_trap();
  RECTX r;
  if (p.GetImageArea(&r) != 0 && (loaded == 0 || !(r.x1 < r.x2) || !(r.y1 < r.y2))) __builtin_trap();
  CSplPtn copy(p);
  if (copy.ptnWord != p.ptnWord || copy.GetStrokes().size() != p.GetStrokes().size()) __builtin_trap();
  return 0;
}
