// The drawing's state behind UMBREL, and the working copy behind an object.
//
// State is plain values, so that a snapshot is a copy and a restore an
// assignment. Objects live in `slots`, indexed by number; a removed object's
// slot stays (live 0) with its links, so that a child position that stands
// on it still leads on. Elements that are not sub-blocks have their page box
// in their page's grid.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Umbrel/umbrel.h"
#include "grid.h"

namespace umbrel {

// Kind data that only some kinds carry.
struct ElmExtra {
  UMBRELSPCLN_PARAM spcln;
  UMBRELARROW arrow;
  UMBRELARROWEND ends[2];
  double pairs[4] = {0.0, 0.0, 0.0, 0.0};  // spline start and end pairs
  std::vector<BYTE> seg;                    // Bezier segment points
  UMBRELSTR str;
};

// An element's record and geometry. pts: a point mark's point, a line's two
// points, an arc's three points (ARC3 order), a circle's centre, the points
// of polylines, special lines and curves, a text's origin (in str). r: a
// circle's radius, a point mark's size ratio.
struct ElmBody {
  UMBRELELM_REC rec;
  std::vector<PT> pts;
  double r = 0.0;
  std::unique_ptr<ElmExtra> x;

  ElmBody() = default;
  ElmBody(const ElmBody& o);
  ElmBody& operator=(const ElmBody& o);
  ElmBody(ElmBody&&) noexcept = default;
  ElmBody& operator=(ElmBody&&) noexcept = default;

  // The extra data, made on first use.
  ElmExtra& X();
  const ElmExtra* XC() const { return x.get(); }
};

// One stored extension block.
struct Block {
  ULONG owner = UMBREL_NONE;
  ULONG kind = 0;
  std::vector<BYTE> data;
};

struct SlotMore {
  UMBRELDIVISION_REC div;
  std::vector<ULONG> ext;  // the object's blocks in list order
};

struct Slot {
  BYTE kind = 0;  // UMBRELOBJ_*
  BYTE live = 0;
  ULONG parent = UMBREL_NONE;
  ULONG first = UMBREL_NONE;
  ULONG last = UMBREL_NONE;
  ULONG prev = UMBREL_NONE;
  ULONG next = UMBREL_NONE;
  ElmBody elm;
  std::unique_ptr<SlotMore> more;

  Slot() = default;
  Slot(const Slot& o);
  Slot& operator=(const Slot& o);
  Slot(Slot&&) noexcept = default;
  Slot& operator=(Slot&&) noexcept = default;

  SlotMore& More();
};

// A growable array in chunks, so that growing never moves its elements
// (a drawing of millions of slots grows without copying them).
template <class T>
class Chunked {
 public:
  std::size_t size() const { return chunks_.empty() ? 0 : (chunks_.size() - 1) * kN + chunks_.back().size(); }
  T& operator[](std::size_t i) { return chunks_[i / kN][i % kN]; }
  const T& operator[](std::size_t i) const { return chunks_[i / kN][i % kN]; }
  T& back() { return chunks_.back().back(); }
  void emplace_back() {
    if (chunks_.empty() || chunks_.back().size() == kN) {
      chunks_.emplace_back();
      try {
        chunks_.back().reserve(kN);
      } catch (...) {
        chunks_.pop_back();
        throw;
      }
    }
    chunks_.back().emplace_back();
  }
  void pop_back() {
    chunks_.back().pop_back();
    if (chunks_.back().empty()) chunks_.pop_back();
  }
  // Shrinks to n elements (never grows).
  void resize(std::size_t n) {
    while (size() > n) pop_back();
  }

 private:
  static constexpr std::size_t kN = 4096;
  std::vector<std::vector<T>> chunks_;
};

// A new object's own blocks, stored with it by Append.
struct LocalBlock {
  ULONG kind = 0;
  std::vector<BYTE> data;
};

}  // namespace umbrel

struct UmbrelStore {
  umbrel::Chunked<umbrel::Slot> slots;
  UMBRELROOT_REC root;
  UmbrelAttr attr;
  std::vector<umbrel::Block> blocks;
  std::map<ULONG, umbrel::Grid> grids;  // by page number
  std::vector<umbrel::IndexRef> refs;   // by object number
  std::vector<ULONG> refPage;           // the grid each indexed element is in
};

struct UmbrelObjBody {
  umbrel::ElmBody elm;
  UMBRELDIVISION_REC div;
  UMBRELROOT_REC root;
  std::vector<umbrel::LocalBlock> ext;
};

// The library's own way into the classes' private parts.
struct UmbrelAccess {
  static UmbrelStore* Store(UMBREL* u) { return u ? u->store_.get() : nullptr; }
  static const UmbrelStore* Store(const UMBREL* u) { return u ? u->store_.get() : nullptr; }
  static UmbrelObjBody* Body(UMBRELOBJ* o) { return o ? o->body_.get() : nullptr; }
  // Counts one Append / construction against the failure asked for: true
  // when this one is to fail.
  static bool AppendFails(UMBREL* u);
  static bool CreateFails(UMBREL* u);
  static bool ExtAppendFails(UMBREL* u);
  static int& FailAppend(UMBREL* u) { return u->failAppend_; }
  static int& FailCreate(UMBREL* u) { return u->failCreate_; }
  static int& FailExtAppend(UMBREL* u) { return u->failExtAppend_; }
  static std::vector<ULONG>& Elms(UmbrelSelect* s) { return s->elms_; }
  static std::vector<UMBRELSELECT_PIECE>& Pieces(UmbrelSelect* s) { return s->pieces_; }
  static UMBREL* SelUmbrel(const UmbrelSelect* s) { return s->umbrel_; }
  static std::vector<ULONG>& Found(UmbrelSelData* d) { return d->found_; }
  static std::vector<UMBRELSELECT_PIECE>& FoundPieces(UmbrelSelData* d) { return d->foundPieces_; }
  static void SetRan(UmbrelSelData* d, bool ran) { d->ran_ = ran; }
  static UmbrelSelectFunc* Filter(UmbrelSelData* d) { return d->filter_; }
  static int Limit(const UmbrelSelData* d) { return d->limit_; }
  static UMBRELEXTTOP* NewTop(UMBREL* u, std::vector<ULONG> blocks);
  static UMBRELEXT* NewExt(ULONG kind, const std::vector<BYTE>& data);
  static UMBREL* TopUmbrel(const UMBRELEXTTOP* t) { return t->umbrel_; }
  static const std::vector<ULONG>& TopBlocks(const UMBRELEXTTOP* t) { return t->blocks_; }
};

namespace umbrel {

// A new object of the class of the stored object's kind (elements: of their
// kind code), the caller's; NULL when there is none or it cannot be made.
UMBRELOBJ* MakeObject(UMBREL* u, ULONG no);

// A fresh drawing: root 0 > page 1 > division 2, the current division.
void InitStore(UmbrelStore& s);

inline bool IsLive(const UmbrelStore& s, ULONG no) { return no < s.slots.size() && s.slots[no].live; }
inline bool IsLiveOf(const UmbrelStore& s, ULONG no, BYTE kind) {
  return IsLive(s, no) && s.slots[no].kind == kind;
}
// The kinds that Cut cuts.
inline bool CutsKind(int code) {
  return code == DELMCODE_SUB || code == DELMCODE_LN || code == DELMCODE_PLN || code == DELMCODE_CRL ||
         code == DELMCODE_ARC || code == DELMCODE_SPL || code == DELMCODE_BZR;
}
inline bool IsGroup(const Slot& slot) {
  return slot.kind == UMBRELOBJ_ELEMENT && slot.elm.rec.code == DELMCODE_SUB;
}

// A new live slot of that kind, not linked. Throws on memory.
ULONG NewSlot(UmbrelStore& s, BYTE kind);
// Links child as parent's last child, or right after `after`.
void LinkLast(UmbrelStore& s, ULONG parent, ULONG child);
void LinkAfter(UmbrelStore& s, ULONG after, ULONG child);
// Takes no out of its parent's list (its own links stay) and marks it and
// everything below it removed, out of the index.
void Kill(UmbrelStore& s, ULONG no);
// The next live child after `cursor` (the first when cursor is -1).
ULONG NextLiveChild(const UmbrelStore& s, ULONG parent, ULONG cursor);

// The division and page above an element (-1 when none).
ULONG DivisionOf(const UmbrelStore& s, ULONG no);
ULONG PageOf(const UmbrelStore& s, ULONG no);
// The division's page matrix; *identity when its flag bit is clear.
MTRX DivisionMtrx(const UmbrelStore& s, ULONG div, bool* identity = nullptr);
// The page order of a page slot (-1 when not a live page), and the page at
// an order (-1 when none).
int PageOrder(const UmbrelStore& s, ULONG page);
ULONG PageAt(const UmbrelStore& s, int order);

// Index upkeep: an element (not a sub-block) in its page's grid by its page
// box; Reindex of a sub-block or division does all elements below it.
void Unindex(UmbrelStore& s, ULONG no);
void Reindex(UmbrelStore& s, ULONG no);
void ReindexTree(UmbrelStore& s, ULONG no);

// Extension blocks of a stored object.
std::vector<ULONG>* ExtList(UmbrelStore& s, ULONG no);
// The object's block of that kind (-1 when none).
ULONG FindBlock(const UmbrelStore& s, ULONG no, ULONG kind);
// Puts a block of that kind on the stored object (replacing one of the same
// kind): its number. Throws on memory.
ULONG PutBlock(UmbrelStore& s, ULONG no, ULONG kind, const BYTE* data, std::size_t size);

// The deterministic bytes of the state.
void SerializeStore(const UmbrelStore& s, std::vector<BYTE>& out);

}  // namespace umbrel
