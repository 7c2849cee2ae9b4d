// Every reading path of the DM records. The first byte modulo 12 picks the
// record (element, group, attribute table, map-sheet header, grid table, TIN
// table) and the path: 0 to 5 read the rest as a block, 6 to 11 store it on
// an element or a division of a drawing and read it through the Get
// functions. A block that reads is written again, and what that writes must
// read back to the same bytes; reading it twice into one record appends.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Aldrek/aldrek.h"
#include "Halpric/dm_records.h"
#include "Umbrel/umbrel.h"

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

// The drawing's objects and the Get and Set functions for each record.
struct Place {
  UMBREL u;
  std::unique_ptr<UMBRELDIVISION> division;

  Place() {
    UMBRELROOT root(&u);
    division = std::make_unique<UMBRELDIVISION>(&u, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  }
  // A stored line whose system parameter unpacks.
  std::unique_ptr<UMBRELELM> Element() {
    DELM_LN ln(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    ln.SetSystemParam(MakeAldrek_Code(0, 0, 0, 0));
    return std::unique_ptr<UMBRELELM>(CreateElmObj(&u, division->Append(&ln, -1)));
  }
};

int Get(Place& p, UMBRELELM* e, CDMElementRec* rec) { return GetDM_ExtElm(&p.u, e, rec, 0); }
int Get(Place& p, UMBRELELM* e, CDMGrupRec* rec) { return GetDM_ExtElm(&p.u, e, rec); }
int Get(Place& p, UMBRELELM* e, CDMAttrRecTbl* rec) { return GetDM_ExtElm(&p.u, e, rec); }
template <class Rec>
int Get(Place& p, UMBRELELM*, Rec* rec) {
  return GetDM_ExtDivision(&p.u, p.division.get(), rec);
}
ULONG Set(Place& p, UMBRELELM* e, CDMElementRec* rec) { return SetDM_ExtElm(&p.u, e, rec); }
ULONG Set(Place& p, UMBRELELM* e, CDMGrupRec* rec) { return SetDM_ExtElm(&p.u, e, rec); }
ULONG Set(Place& p, UMBRELELM* e, CDMAttrRecTbl* rec) { return SetDM_ExtElm(&p.u, e, rec); }
template <class Rec>
ULONG Set(Place& p, UMBRELELM*, Rec* rec) {
  return SetDM_ExtDivision(&p.u, p.division.get(), rec);
}

template <class Rec>
void Attached(const uint8_t* data, size_t size, ULONG kind) {
  Place p;
  std::unique_ptr<UMBRELELM> element = p.Element();
  UMBRELOBJ* obj = kind >= DMEXT_ELEMENT ? static_cast<UMBRELOBJ*>(element.get()) : p.division.get();
  if (AppendExtData(&p.u, obj, kind, data, size, 0) == 0xFFFFFFFFu) return;  // over a block's size
  if (Get(p, element.get(), static_cast<Rec*>(nullptr)) != 1) std::abort();
  Rec rec;
  if (!Get(p, element.get(), &rec)) return;
  std::vector<char> written = Write(rec);
  if (Set(p, element.get(), &rec) == 0xFFFFFFFFu) std::abort();
  Rec again;
  if (Get(p, element.get(), &again) != 1 || Write(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t* block = data + 1;
  size_t length = size - 1;
  switch (data[0] % 12) {
    case 0: Exercise<CDMElementRec>(block, length); break;
    case 1: Exercise<CDMGrupRec>(block, length); break;
    case 2: Exercise<CDMAttrRecTbl>(block, length); break;
    case 3: Exercise<CDMZukakuRec>(block, length); break;
    case 4: Exercise<CDMGridRecTbl>(block, length); break;
    case 5: Exercise<CDMTriangRecTbl>(block, length); break;
    case 6: Attached<CDMElementRec>(block, length, DMEXT_ELEMENT); break;
    case 7: Attached<CDMGrupRec>(block, length, DMEXT_GRUP); break;
    case 8: Attached<CDMAttrRecTbl>(block, length, DMEXT_ATTR); break;
    case 9: Attached<CDMZukakuRec>(block, length, DMEXT_ZUKAKU); break;
    case 10: Attached<CDMGridRecTbl>(block, length, DMEXT_GRID); break;
    case 11: Attached<CDMTriangRecTbl>(block, length, DMEXT_TRIANG); break;
  }
  return 0;
}
