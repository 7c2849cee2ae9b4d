// The drawing's state behind UMBREL, and the working copy behind an object.
//
// State is plain values, so that a snapshot is a copy and a restore an
// assignment. Objects live in `slots`, indexed by number; a removed object's
// slot stays (live 0) with its links, so that a child position that stands
// on it still leads on. Elements that are not sub-blocks have their page box
// in their page's grid, or wait in the queue to be put there before the next
// query; every grid entry is of a live element, made from its present state.
//
// Every change goes through the functions below: a slot is written only
// through Edit, the root record through EditRoot, a block's data through
// EditBlock. While a journal is open they record the object's before-image
// first (once per journal), so a step can put the drawing back; when that
// recording fails for memory they throw before anything has changed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_set>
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

// An element's points: up to two in place (a line, a mark, a circle's
// centre), more on the heap, so that most elements need no memory of their
// own. Its functions are those of std::vector that the model uses; those
// that grow throw on memory and then leave the points as they were.
class Points {
 public:
  Points() = default;
  Points(const Points& o) { Assign(o.data(), o.size()); }
  Points(Points&& o) noexcept { Take(o); }
  Points& operator=(const Points& o) {
    if (this != &o) Assign(o.data(), o.size());
    return *this;
  }
  Points& operator=(Points&& o) noexcept {
    if (this != &o) {
      Free();
      Take(o);
    }
    return *this;
  }
  Points& operator=(std::initializer_list<PT> l) {
    Assign(l.begin(), l.size());
    return *this;
  }
  Points& operator=(const std::vector<PT>& v) {
    Assign(v.data(), v.size());
    return *this;
  }
  ~Points() { Free(); }

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  PT* data() { return heap_ ? heap_ : place_; }
  const PT* data() const { return heap_ ? heap_ : place_; }
  PT& operator[](std::size_t i) { return data()[i]; }
  const PT& operator[](std::size_t i) const { return data()[i]; }
  PT* begin() { return data(); }
  PT* end() { return data() + n_; }
  const PT* begin() const { return data(); }
  const PT* end() const { return data() + n_; }
  void clear() { n_ = 0; }
  void push_back(const PT& p) {
    if (n_ == Room()) Reserve(n_ * 2);
    data()[n_++] = p;
  }
  void assign(std::size_t n, const PT& p) {
    Reserve(n);
    std::fill(data(), data() + n, p);
    n_ = static_cast<std::uint32_t>(n);
  }
  // New points are PT().
  void resize(std::size_t n) {
    Reserve(n);
    std::fill(data() + std::min<std::size_t>(n_, n), data() + n, PT());
    n_ = static_cast<std::uint32_t>(n);
  }
  PT* erase(PT* first, PT* last) {
    PT* to = std::copy(last, end(), first);
    n_ = static_cast<std::uint32_t>(to - data());
    return first;
  }
  // The heap bytes they hold.
  std::size_t HeapBytes() const { return heap_ ? cap_ * sizeof(PT) : 0; }

 private:
  static constexpr std::size_t kPlace = 2;
  std::size_t Room() const { return heap_ ? cap_ : kPlace; }
  void Reserve(std::size_t n) {
    if (n <= Room()) return;
    if (n > 0xFFFFFFFFu) throw std::bad_alloc();
    std::size_t cap = std::max<std::size_t>(n, 2 * Room());
    if (cap > 0xFFFFFFFFu) cap = n;
    PT* p = new PT[cap];
    std::copy(begin(), end(), p);
    Free();
    heap_ = p;
    cap_ = static_cast<std::uint32_t>(cap);
  }
  void Assign(const PT* p, std::size_t n) {
    if (n > Room()) {
      Points more;
      more.Reserve(n);
      std::copy(p, p + n, more.data());
      more.n_ = static_cast<std::uint32_t>(n);
      *this = std::move(more);
      return;
    }
    std::copy(p, p + n, data());
    n_ = static_cast<std::uint32_t>(n);
  }
  void Take(Points& o) noexcept {
    heap_ = o.heap_;
    cap_ = o.cap_;
    n_ = o.n_;
    if (!heap_) std::copy(o.place_, o.place_ + n_, place_);
    o.heap_ = nullptr;
    o.cap_ = 0;
    o.n_ = 0;
  }
  void Free() noexcept {
    delete[] heap_;
    heap_ = nullptr;
    cap_ = 0;
  }

  PT* heap_ = nullptr;
  std::uint32_t n_ = 0;
  std::uint32_t cap_ = 0;
  PT place_[kPlace];
};

// An element's record and geometry. pts: a point mark's point, a line's two
// points, an arc's three points (ARC3 order), a circle's centre, the points
// of polylines, special lines and curves, a text's origin (in str). r: a
// circle's radius, a point mark's size ratio.
struct ElmBody {
  UMBRELELM_REC rec;
  Points pts;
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

// Whether two slots (two bodies) hold the same state, bit for bit: exactly
// when their bytes in SerializeStore are equal.
bool SameSlot(const Slot& a, const Slot& b);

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
  void pop_back() noexcept {
    chunks_.back().pop_back();
    if (chunks_.back().empty()) chunks_.pop_back();
  }

 private:
  static constexpr std::size_t kN = 4096;
  std::vector<std::vector<T>> chunks_;
};

// The slots: read by number; written only through Edit (and the journal).
class Slots {
 public:
  std::size_t size() const { return c_.size(); }
  const Slot& operator[](std::size_t i) const { return c_[i]; }
  // A new default slot at the end. Throws on memory, with nothing added.
  Slot& Add() {
    c_.emplace_back();
    return c_.back();
  }
  void PopBack() noexcept { c_.pop_back(); }
  // The slot itself, for Edit, new slots and the journal only.
  Slot& Raw(std::size_t i) { return c_[i]; }

 private:
  Chunked<Slot> c_;
};

// A new object's own blocks, stored with it by Append.
struct LocalBlock {
  ULONG kind = 0;
  std::vector<BYTE> data;
};

// What the drawing held before the changes made while it was open: the
// before-images of the objects changed, each taken at its first change, and
// the numbering (slots and blocks above the bases are new).
struct Journal {
  std::uint64_t drawing = 0;  // the store's serial
  std::uint64_t openStamp = 0;
  std::uint64_t closeStamp = 0;
  std::size_t slotBase = 0;
  std::size_t blockBase = 0;
  std::size_t slotEnd = 0;  // the numbering when closed
  std::size_t blockEnd = 0;
  std::vector<std::pair<ULONG, Slot>> slots;
  std::unordered_set<ULONG> slotSeen;
  std::vector<std::pair<ULONG, std::vector<BYTE>>> blocks;
  std::unordered_set<ULONG> blockSeen;
  bool hasRoot = false;
  UMBRELROOT_REC root;
  // The attribute record, written through a pointer, is kept whole while
  // the journal is open and dropped at close when it did not change.
  std::unique_ptr<UmbrelAttr> attr;
  bool used = false;  // restored
};

}  // namespace umbrel

struct UmbrelStore {
  umbrel::Slots slots;
  UMBRELROOT_REC root;
  UmbrelAttr attr;
  std::vector<umbrel::Block> blocks;
  std::map<ULONG, umbrel::Grid> grids;  // by page number
  std::vector<umbrel::IndexRef> refs;   // by object number
  std::vector<ULONG> queue;             // elements to index before the next query
  std::vector<std::string> parts;       // the parts registry, by number (the host's, no step takes it back)

  // Not the drawing's state (kept by Restore).
  std::uint64_t serial = 0;  // the drawing, unique in the process
  std::uint64_t stamp = 0;   // names the state: every change gives a new one
  std::uint64_t ticks = 0;   // the last stamp given
  umbrel::Journal* journal = nullptr;
  int failRecord = 0;  // the nth before-image from now on fails (tests)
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
  static umbrel::Journal* StepJournal(const UmbrelStep* step) { return step ? step->journal_.get() : nullptr; }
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

// Calls f(n) for no and everything below it, parents first, without memory
// of its own (sub-blocks may nest deeper than a stack would take); below n
// only when f returns true. f must not change links.
template <class F>
void ForTree(const UmbrelStore& s, ULONG no, F f) {
  ULONG n = no;
  for (;;) {
    if (f(n) && s.slots[n].first != UMBREL_NONE) {
      n = s.slots[n].first;
      continue;
    }
    while (n != no && s.slots[n].next == UMBREL_NONE) n = s.slots[n].parent;
    if (n == no) return;
    n = s.slots[n].next;
  }
}

// Changes. Each throws on memory (a before-image that could not be
// recorded) before it has changed anything.
// The slot `no`, to be written.
Slot& Edit(UmbrelStore& s, ULONG no);
// The root record, to be written.
UMBRELROOT_REC& EditRoot(UmbrelStore& s);
// Block b's data, to be written.
std::vector<BYTE>& EditBlock(UmbrelStore& s, ULONG b);
// Counts one before-image against the failure asked for (tests): throws
// std::bad_alloc when it is the one.
void MayFail(UmbrelStore& s);
// Records the before-images of `no` and of everything below it, as a change
// to all of them (Kill) needs, without changing anything.
void EditTree(UmbrelStore& s, ULONG no);

// A new live slot of that kind, not linked. Throws on memory, with nothing
// added.
ULONG NewSlot(UmbrelStore& s, BYTE kind);
// Drops the last slot, made by NewSlot and not linked.
void DropLastSlot(UmbrelStore& s) noexcept;
// Links child as parent's last child, or right after `after`. The caller
// has edited (or made) the slots whose links change.
void LinkLast(UmbrelStore& s, ULONG parent, ULONG child);
void LinkAfter(UmbrelStore& s, ULONG after, ULONG child);
// Takes no out of its parent's list (its own links stay) and marks it and
// everything below it removed, out of the index. Throws as Edit, before any
// change.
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

// The index: an element (not a sub-block) in its page's grid by its page
// box. Reindex queues an element to be indexed by the state it has when the
// index is next used (so it may come before the change); ReindexTree queues
// every element below a division or sub-block; SettleIndex indexes the queue
// (before a query). Reindex and ReindexTree throw on memory (what is queued
// stays queued, which is always right); SettleIndex throws on memory with
// what it has not indexed still queued.
void Unindex(UmbrelStore& s, ULONG no) noexcept;
// What the index keeps with an element, so that a query reads the element
// itself only where it needs more of its geometry: its figure's piece count
// and kind, whether it lies in its division itself (not in a sub-block), and
// for a figure of one segment, that segment (the box's diagonal that rises
// or falls, and which end comes first), as x and y (what selection reads).
struct IndexTag {
  std::uint32_t pieces = 0;
  WORD kind = 0;
  bool top = false;
  bool segment = false;
  bool falling = false;   // from the box's upper left to its lower right
  bool reversed = false;  // the right end first
};
inline std::uint64_t PackTag(const IndexTag& t) {
  return t.pieces | static_cast<std::uint64_t>(t.kind) << 32 | static_cast<std::uint64_t>(t.top) << 48 |
         static_cast<std::uint64_t>(t.segment) << 49 | static_cast<std::uint64_t>(t.falling) << 50 |
         static_cast<std::uint64_t>(t.reversed) << 51;
}
inline IndexTag UnpackTag(std::uint64_t tag) {
  return IndexTag{static_cast<std::uint32_t>(tag), static_cast<WORD>(tag >> 32), ((tag >> 48) & 1) != 0,
                  ((tag >> 49) & 1) != 0, ((tag >> 50) & 1) != 0, ((tag >> 51) & 1) != 0};
}
// The segment of a segment entry (z none).
inline LN TagSegment(const IndexTag& t, const Box& b) {
  PT left(b.x1, t.falling ? b.y2 : b.y1), right(b.x2, t.falling ? b.y1 : b.y2);
  return t.reversed ? LN(right, left) : LN(left, right);
}
void Reindex(UmbrelStore& s, ULONG no);
void ReindexTree(UmbrelStore& s, ULONG no);
void SettleIndex(UmbrelStore& s);

// The object's block of that kind (-1 when none).
ULONG FindBlock(const UmbrelStore& s, ULONG no, ULONG kind);
// Puts a block of that kind on the stored object (replacing one of the same
// kind): its number. Throws on memory, with nothing changed.
ULONG PutBlock(UmbrelStore& s, ULONG no, ULONG kind, const BYTE* data, std::size_t size);

// The deterministic bytes of the state.
void SerializeStore(const UmbrelStore& s, std::vector<BYTE>& out);

// The journal (journal.cpp). Begin opens j on the store: a new journal, or
// with `resume` the one closed last, which then goes on recording (the
// drawing must not have changed since it was closed). Throws on memory, with
// nothing open. End closes it: images of objects that are as they were are
// dropped; a journal that changed nothing leaves the state's stamp as it was
// at Begin.
bool BeginJournal(UmbrelStore& s, Journal& j, bool resume);
void EndJournal(UmbrelStore& s, Journal& j) noexcept;
bool JournalEmpty(const Journal& j);
// Puts back what j recorded: true, or false (nothing changed) when j is not
// the last step of this drawing's present state, a journal is open, or memory
// fails.
bool RestoreJournal(UmbrelStore& s, Journal& j);
std::size_t JournalBytes(const Journal& j);

}  // namespace umbrel
