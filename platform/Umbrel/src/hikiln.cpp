/*
 * Reads and writes one fixed-size UmbrelExtHikiLn record as an extension block of kind
 * UMBRELEXT_HIKILN attached to a group, with 1 for success and 0 for failure.
 */
#include "Umbrel/hikiln.h"

#include <memory>

#include "Umbrel/extdata.h"

int GetHikiLn(UMBREL* drawing, UMBRELOBJ* group, UmbrelExtHikiLn* data) {
  if (data != nullptr) *data = UmbrelExtHikiLn();
  if (drawing == nullptr || group == nullptr || data == nullptr) return 0;
  std::unique_ptr<UMBRELEXTTOP> top(CreateUmbrelExtTop(drawing, group));
  UMBRELEXT_HEAD head;
  head.kind = UMBRELEXT_HIKILN;
  std::unique_ptr<UMBRELEXT> block(CreateUmbrelExt(drawing, SerchExtData(top.get(), head)));
  // A block of another size is refused, and the bytes go into a local first, so that on failure
  // the caller's record holds its defaults.
  if (block == nullptr || !block->GetHead(&head) || head.size != sizeof(UmbrelExtHikiLn)) return 0;
  UmbrelExtHikiLn read;
  if (block->GetData(&read, sizeof read) != static_cast<int>(sizeof read)) return 0;
  *data = read;
  return 1;
}

int SetHikiLn(UMBREL* drawing, UMBRELOBJ* group, UmbrelExtHikiLn* data) {
  if (drawing == nullptr || group == nullptr || data == nullptr) return 0;
  return AppendExtData(drawing, group, UMBRELEXT_HIKILN, data, sizeof *data, 0) != UMBREL_NONE ? 1 : 0;
}
