// Form files of any content: the reader must neither crash nor read past the
// bytes, and a form it accepts keeps the format's promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Xandel/form.h"

namespace {
bool InRange(double v) { return std::isfinite(v) && v >= 0.0 && v <= XANDEL_MAX_LENGTH; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XandelForm form;
  if (!XandelParseForm(std::string_view(reinterpret_cast<const char*>(data), size), &form)) {
    if (!form.fields.empty() || !form.tables.empty() || !form.title.empty()) __builtin_trap();
    return 0;
  }
  if (!(form.width > 0) || !InRange(form.width) || !(form.height > 0) || !InRange(form.height)) __builtin_trap();
  if (form.title.size() > XANDEL_MAX_TEXT) __builtin_trap();
  for (const XandelField& f : form.fields) {
    if (form.FindField(f.no) != &f || !InRange(f.x) || !InRange(f.y) || !(f.height > 0)) __builtin_trap();
  }
  for (const XandelTable& t : form.tables) {
    if (form.FindTable(t.no) != &t || t.rows < 0 || t.rows > XANDEL_MAX_ROWS || !(t.rowHeight > 0)) __builtin_trap();
    for (const XandelColumn& c : t.columns) {
      if (!InRange(c.x) || !(c.width > 0) || c.heading.size() > XANDEL_MAX_TEXT) __builtin_trap();
    }
  }
  return 0;
}
