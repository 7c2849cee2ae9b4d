// The drawing's parts registry.
#include "Rumbel/splptn.h"
#include "Umbrel/testing.h"
#include "store.h"
#include "win/cp932.h"

// Gives the index of the first entry that cp932::CompareNoCase finds equal to path, by a linear
// scan, so a part's number holds only while the entries before it stay in place.
ULONG UMBREL::GetPartsNo(const char* path) const {
  if (path == nullptr) return UMBREL_NONE;
  const std::vector<std::string>& parts = store_->parts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (cp932::CompareNoCase(parts[i], path) == 0) return static_cast<ULONG>(i);
  }
  return UMBREL_NONE;
}

int UMBREL::GetSpclnPtn(ULONG partNo, CSplPtn& out) const {
  // Reset first, so a number out of range leaves a default pattern and not the caller's old one.
  out = CSplPtn();
  if (partNo >= store_->parts.size()) return 0;
  return out.ReadFile(store_->parts[partNo].c_str());
}

namespace umbrel {

ULONG RegisterParts(UMBREL& drawing, const char* path) {
  if (path == nullptr || *path == '\0') return UMBREL_NONE;
  ULONG known = drawing.GetPartsNo(path);
  if (known != UMBREL_NONE) return known;
  std::vector<std::string>& parts = UmbrelAccess::Store(&drawing)->parts;
  try {
    parts.emplace_back(path);
  } catch (...) {
    return UMBREL_NONE;
  }
  return static_cast<ULONG>(parts.size() - 1);
}

}  // namespace umbrel
