// Code databases of any content: the reader must neither crash nor read past
// the bytes, and every record it keeps must keep the format's promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Farnel/dmcoderec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CDMCodeRec list;
  if (list.ReadText(std::string_view(reinterpret_cast<const char*>(data), size)) != 1) __builtin_trap();
  if (list.GetCount() < 0) __builtin_trap();
  // The first record of every code found is found again.
  for (WORD code : {WORD{0}, WORD{6130}, WORD{7101}, WORD{9999}, WORD{65535}}) {
    for (WORD kind : {WORD{0}, WORD{3}}) {
      CDMCodeRec* r = list.SerchRecord(code, 0, kind);
      if (r == nullptr) continue;
      if (r->GetCode() != code || r->GetFigureDiv() != 0 || r->GetKind() != kind) __builtin_trap();
      if (!(r->GetHScale() > 0) || !(r->GetVScale() > 0) || !std::isfinite(r->GetOffset())) __builtin_trap();
      (void)r->GetValue("kind");
      double height = 0.0;
      if (r->GetTextHeight(&height) == 1 && !(std::isfinite(height) && height > 0)) __builtin_trap();
      WORD font = 0;
      (void)r->GetFontNo(&font);
    }
  }
  return 0;
}
