// Every reading path of the DM records. The first byte picks the record
// (element, group, attribute table, map-sheet header, grid table, TIN table);
// the rest is the block. A block that reads is written again, and what that
// writes must read back to the same bytes; reading it twice into one record
// appends.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Halpric/dm_records.h"

namespace {

template <class Rec>
std::vector<char> Write(Rec& rec) {
  char* data = nullptr;
  int size = rec.MakeBuff(&data);
  if (data == nullptr || size != rec.GetBuffSize()) std::abort();
  std::vector<char> out(data, data + size);
  delete[] data;
  return out;
}

template <class Rec>
void Exercise(const uint8_t* data, size_t size) {
  // An exact-size copy, so that a read past the end is caught.
  std::vector<char> block(data, data + size);
  Rec rec;
  if (!rec.GetBuff(block.empty() ? nullptr : block.data(), static_cast<int>(block.size()))) return;
  std::vector<char> written = Write(rec);
  Rec again;
  if (again.GetBuff(written.data(), static_cast<int>(written.size())) != 1) std::abort();
  if (Write(again) != written) std::abort();
  again.GetBuff(block.data(), static_cast<int>(block.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  switch (data[0] % 6) {
    case 0: Exercise<CDMElementRec>(data + 1, size - 1); break;
    case 1: Exercise<CDMGrupRec>(data + 1, size - 1); break;
    case 2: Exercise<CDMAttrRecTbl>(data + 1, size - 1); break;
    case 3: Exercise<CDMZukakuRec>(data + 1, size - 1); break;
    case 4: Exercise<CDMGridRecTbl>(data + 1, size - 1); break;
    case 5: Exercise<CDMTriangRecTbl>(data + 1, size - 1); break;
  }
  return 0;
}
