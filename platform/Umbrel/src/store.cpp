/*
 * Keeps a drawing as a list of slots joined into a tree by parent, child and sibling numbers, with
 * extension blocks beside it. Edit, EditRoot and EditBlock save a before-image in the journal,
 * when there is one, before they hand out something to write to, and they advance the stamp. Kill
 * unlinks a slot and marks its tree dead, but the numbers stay taken. For the spatial index,
 * Reindex only queues an element; SettleIndex later works out the entries and puts them into the
 * grid of their page, so it has to run before a grid is queried. SerializeStore writes slots,
 * blocks and parts as bytes.
 */
#include "store.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#include "figure.h"

namespace umbrel {

// Each body owns its ElmExtra, so a copy gets one of its own and edits to one never show in the
// other; a body without one stays without.
ElmBody::ElmBody(const ElmBody& o) : rec(o.rec), pts(o.pts), r(o.r) {
  if (o.x) x = std::make_unique<ElmExtra>(*o.x);
}

ElmBody& ElmBody::operator=(const ElmBody& o) {
  if (this != &o) {
    ElmBody copy(o);
    *this = std::move(copy);
  }
  return *this;
}

ElmExtra& ElmBody::X() {
  if (!x) x = std::make_unique<ElmExtra>();
  return *x;
}

Slot::Slot(const Slot& o)
    : kind(o.kind), live(o.live), parent(o.parent), first(o.first), last(o.last), prev(o.prev), next(o.next),
      elm(o.elm) {
  if (o.more) more = std::make_unique<SlotMore>(*o.more);
}

Slot& Slot::operator=(const Slot& o) {
  if (this != &o) {
    Slot copy(o);
    *this = std::move(copy);
  }
  return *this;
}

SlotMore& Slot::More() {
  if (!more) more = std::make_unique<SlotMore>();
  return *more;
}

namespace {

// Compares the stored bytes, not the values: 0.0 and -0.0 differ, while a NaN equals a copy of
// itself that has the same bits.
bool SameBits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

bool SamePts(const Points& a, const Points& b) {
  return a.size() == b.size() && (a.empty() || SameBits(a.data(), b.data(), a.size() * sizeof(PT)));
}

bool SameExtra(const ElmExtra& a, const ElmExtra& b) {
  return SameBits(&a.spcln, &b.spcln, sizeof a.spcln) && SameBits(&a.arrow, &b.arrow, sizeof a.arrow) &&
         SameBits(a.ends, b.ends, sizeof a.ends) && SameBits(a.pairs, b.pairs, sizeof a.pairs) && a.seg == b.seg &&
         a.str.flags == b.str.flags && SameBits(&a.str.org, &b.str.org, sizeof(PT)) &&
         SameBits(&a.str.height, &b.str.height, sizeof(double)) && SameBits(&a.str.angle, &b.str.angle, sizeof(double)) &&
         a.str.font == b.str.font && a.str.text == b.str.text;
}

bool SameBody(const ElmBody& a, const ElmBody& b) {
  if (!SameBits(&a.rec, &b.rec, sizeof a.rec) || !SamePts(a.pts, b.pts) || !SameBits(&a.r, &b.r, sizeof a.r)) return false;
  if (!a.x || !b.x) return !a.x && !b.x;
  return SameExtra(*a.x, *b.x);
}

}  // namespace

bool SameSlot(const Slot& a, const Slot& b) {
  if (a.kind != b.kind || a.live != b.live || a.parent != b.parent || a.first != b.first || a.last != b.last ||
      a.prev != b.prev || a.next != b.next || !SameBody(a.elm, b.elm)) {
    return false;
  }
  if (!a.more || !b.more) return !a.more && !b.more;
  return SameBits(&a.more->div, &b.more->div, sizeof a.more->div) && a.more->ext == b.more->ext;
}

// failRecord set to 3 lets two calls pass and throws on the third; it is then 0, and later calls
// pass.
void MayFail(UmbrelStore& s) {
  if (s.failRecord > 0 && --s.failRecord == 0) throw std::bad_alloc();
}

namespace {

void Changed(UmbrelStore& s) { s.stamp = ++s.ticks; }

void RecordSlot(UmbrelStore& s, Journal& j, ULONG no) {
  // Only the first image of a slot counts, the one from before its first edit; slots from slotBase
  // on are not recorded.
  if (no >= j.slotBase || j.slotSeen.count(no)) return;
  MayFail(s);
  j.slots.emplace_back(no, s.slots[no]);
  try {
    // List and set must agree: if the set cannot grow, the image is taken back, else a second
    // attempt would store the slot twice.
    j.slotSeen.insert(no);
  } catch (...) {
    j.slots.pop_back();
    throw;
  }
}

}  // namespace

// The image is saved before the writable slot is handed out, and a throw while saving leaves both
// the slot and the stamp as they were.
Slot& Edit(UmbrelStore& s, ULONG no) {
  if (s.journal) RecordSlot(s, *s.journal, no);
  Changed(s);
  return s.slots.Raw(no);
}

UMBRELROOT_REC& EditRoot(UmbrelStore& s) {
  if (Journal* j = s.journal; j && !j->hasRoot) {
    MayFail(s);
    j->root = s.root;
    j->hasRoot = true;
  }
  Changed(s);
  return s.root;
}

std::vector<BYTE>& EditBlock(UmbrelStore& s, ULONG b) {
  if (Journal* j = s.journal; j && b < j->blockBase && !j->blockSeen.count(b)) {
    MayFail(s);
    j->blocks.emplace_back(b, s.blocks[b].data);
    try {
      j->blockSeen.insert(b);
    } catch (...) {
      j->blocks.pop_back();
      throw;
    }
  }
  Changed(s);
  return s.blocks[b].data;
}

// Once the images are held, a later Edit of these slots has nothing left to record, so callers
// such as Kill do this before their first change.
void EditTree(UmbrelStore& s, ULONG no) {
  if (!s.journal) return;
  ForTree(s, no, [&](ULONG n) {
    RecordSlot(s, *s.journal, n);
    return true;
  });
}

ULONG NewSlot(UmbrelStore& s, BYTE kind) {
  auto no = static_cast<ULONG>(s.slots.size());
  // refs runs parallel to slots, one for each number; it grows first and shrinks again if the slot
  // cannot be added. The new slot is live but not yet linked.
  s.refs.emplace_back();
  try {
    s.slots.Add();
  } catch (...) {
    s.refs.pop_back();
    throw;
  }
  Changed(s);
  Slot& slot = s.slots.Raw(no);
  slot.kind = kind;
  slot.live = 1;
  return no;
}

// Undoes the latest NewSlot. The slot must not be linked, as its neighbours' links are not
// touched; it leaves the queue or grid before its ref goes.
void DropLastSlot(UmbrelStore& s) noexcept {
  ULONG no = static_cast<ULONG>(s.slots.size() - 1);
  Unindex(s, no);
  s.slots.PopBack();
  s.refs.pop_back();
  Changed(s);
}

void InitStore(UmbrelStore& s) {
  std::uint64_t serial = s.serial;
  s = UmbrelStore();
  s.serial = serial;
  NewSlot(s, UMBRELOBJ_ROOT);
  ULONG page = NewSlot(s, UMBRELOBJ_PAGE);
  LinkLast(s, 0, page);
  ULONG div = NewSlot(s, UMBRELOBJ_DIVISION);
  s.slots.Raw(div).More();
  LinkLast(s, page, div);
  s.root.curDivision = div;
}

// Appends child, which must not be linked elsewhere, since old neighbours are not updated. With
// children 4 and 7, adding 9 sets 9's prev to 7, 7's next to 9 and the parent's last to 9; an
// empty parent gets 9 as both first and last.
void LinkLast(UmbrelStore& s, ULONG parent, ULONG child) {
  ULONG last = s.slots[parent].last;
  Slot& c = Edit(s, child);
  c.parent = parent;
  c.prev = last;
  c.next = UMBREL_NONE;
  if (last != UMBREL_NONE) {
    Edit(s, last).next = child;
  } else {
    Edit(s, parent).first = child;
  }
  Edit(s, parent).last = child;
}

void LinkAfter(UmbrelStore& s, ULONG after, ULONG child) {
  ULONG parent = s.slots[after].parent;
  ULONG next = s.slots[after].next;
  Slot& c = Edit(s, child);
  c.parent = parent;
  c.prev = after;
  c.next = next;
  if (next != UMBREL_NONE) {
    Edit(s, next).prev = child;
  } else {
    Edit(s, parent).last = child;
  }
  Edit(s, after).next = child;
}

void Kill(UmbrelStore& s, ULONG no) {
  const Slot& slot = s.slots[no];
  ULONG parent = slot.parent, prev = slot.prev, next = slot.next;
  // Every before-image first: a failure changes nothing.
  EditTree(s, no);
  if (parent != UMBREL_NONE) {
    Edit(s, parent);
    if (prev != UMBREL_NONE) Edit(s, prev);
    if (next != UMBREL_NONE) Edit(s, next);
  }
  // The neighbours are joined past no, which keeps its own parent, prev and next; NextLiveChild
  // relies on them when its cursor is a removed child.
  if (parent != UMBREL_NONE) {
    if (prev != UMBREL_NONE) {
      Edit(s, prev).next = next;
    } else {
      Edit(s, parent).first = next;
    }
    if (next != UMBREL_NONE) {
      Edit(s, next).prev = prev;
    } else {
      Edit(s, parent).last = prev;
    }
  }
  ForTree(s, no, [&](ULONG n) {
    Unindex(s, n);
    Edit(s, n).live = 0;
    return true;
  });
}

// Cursor UMBREL_NONE starts at the first child. If 5 of the children 4, 5 and 6 is removed after
// it was visited, cursor 5 follows its kept link to 6. A dead parent gives no children.
ULONG NextLiveChild(const UmbrelStore& s, ULONG parent, ULONG cursor) {
  if (!IsLive(s, parent)) return UMBREL_NONE;
  ULONG c = UMBREL_NONE;
  if (cursor == UMBREL_NONE || cursor >= s.slots.size()) {
    c = s.slots[parent].first;
  } else {
    // A removed child keeps its links: follow them to the first live one.
    c = s.slots[cursor].next;
  }
  while (c != UMBREL_NONE && !(s.slots[c].live && s.slots[c].parent == parent)) c = s.slots[c].next;
  return c;
}

ULONG DivisionOf(const UmbrelStore& s, ULONG no) {
  // Climbs through elements only, so a page or the root gives UMBREL_NONE; the depth cap ends the
  // climb should parent links form a ring.
  for (int depth = 0; no < s.slots.size() && depth < 100000; ++depth) {
    if (s.slots[no].kind == UMBRELOBJ_DIVISION) return no;
    if (s.slots[no].kind != UMBRELOBJ_ELEMENT) return UMBREL_NONE;
    no = s.slots[no].parent;
  }
  return UMBREL_NONE;
}

ULONG PageOf(const UmbrelStore& s, ULONG no) {
  if (no < s.slots.size() && s.slots[no].kind == UMBRELOBJ_PAGE) return no;
  ULONG div = DivisionOf(s, no);
  return div == UMBREL_NONE ? UMBREL_NONE : s.slots[div].parent;
}

MTRX DivisionMtrx(const UmbrelStore& s, ULONG div, bool* identity) {
  if (identity) *identity = true;
  if (div >= s.slots.size() || !s.slots[div].more) return MTRX();
  const UMBRELDIVISION_REC& rec = s.slots[div].more->div;
  if (!(rec.flag & UMBRELDIV_MTRX)) return MTRX();
  if (identity) *identity = false;
  return rec.mtrx;
}

int PageOrder(const UmbrelStore& s, ULONG page) {
  if (!IsLiveOf(s, page, UMBRELOBJ_PAGE)) return -1;
  int order = 0;
  for (ULONG c = s.slots[0].first; c != UMBREL_NONE; c = s.slots[c].next) {
    if (c == page) return order;
    ++order;
  }
  return -1;
}

ULONG PageAt(const UmbrelStore& s, int order) {
  int i = 0;
  for (ULONG c = s.slots[0].first; c != UMBREL_NONE; c = s.slots[c].next, ++i) {
    if (i == order) return c;
  }
  return UMBREL_NONE;
}

// The index.

void Unindex(UmbrelStore& s, ULONG no) noexcept {
  if (no >= s.refs.size()) return;
  IndexRef& ref = s.refs[no];
  if (ref.Queued()) {
    if (ref.pos < s.queue.size()) {
      // The last entry fills the gap, so removal costs the same at any place: taking 4 from {4, 9,
      // 6} leaves {6, 9}, with the ref of 6 now at place 0. If no is itself the last entry, its
      // ref is reset below anyway.
      ULONG moved = s.queue.back();
      s.queue[ref.pos] = moved;
      s.refs[moved].pos = ref.pos;
      s.queue.pop_back();
    }
  } else if (ref.Indexed()) {
    auto it = s.grids.find(ref.page);
    if (it != s.grids.end()) it->second.Erase(ref, s.refs);
  }
  ref = IndexRef();
}

namespace {

// Elements that are not sub-blocks, except the pieces of a special line
// (children of an element that is not a sub-block): the line stands for them.
bool Indexable(const UmbrelStore& s, ULONG no) {
  if (!IsLiveOf(s, no, UMBRELOBJ_ELEMENT) || IsGroup(s.slots[no])) return false;
  ULONG parent = s.slots[no].parent;
  return parent == UMBREL_NONE || !IsLiveOf(s, parent, UMBRELOBJ_ELEMENT) || IsGroup(s.slots[parent]);
}

// Queues no, which is indexable and not queued; the queue has room or
// throws, before any change.
void Enqueue(UmbrelStore& s, ULONG no) {
  s.queue.push_back(no);
  IndexRef& ref = s.refs[no];
  // The old grid entry goes at once, so an element is not in a grid and in the queue together.
  if (ref.Indexed()) {
    auto it = s.grids.find(ref.page);
    if (it != s.grids.end()) it->second.Erase(ref, s.refs);
  }
  ref.bucket = IndexRef::kQueued;
  ref.pos = static_cast<std::uint32_t>(s.queue.size() - 1);
  ref.page = UMBREL_NONE;
}

}  // namespace

void Reindex(UmbrelStore& s, ULONG no) {
  // An element already queued needs nothing more: SettleIndex works out its entry from the slot as
  // it is then.
  if (no >= s.refs.size() || s.refs[no].Queued()) return;
  if (!Indexable(s, no)) {
    Unindex(s, no);
    return;
  }
  Enqueue(s, no);
}

void ReindexTree(UmbrelStore& s, ULONG no) {
  if (!IsLive(s, no)) return;
  ForTree(s, no, [&](ULONG n) {
    if (!s.slots[n].live) return false;
    if (s.slots[n].kind == UMBRELOBJ_ELEMENT && !IsGroup(s.slots[n])) {
      Reindex(s, n);
      return false;
    }
    return true;
  });
}

namespace {

// Where the elements of one parent go: the page and the page matrix.
struct Placing {
  ULONG parent = UMBREL_NONE;
  ULONG page = UMBREL_NONE;
  MTRX m;
  bool identity = true;
};

// The index entry of a queued element; false when it has none.
bool Entry(const UmbrelStore& s, ULONG no, Placing& at, Figure& f, Grid::Item* item) {
  ULONG parent = s.slots[no].parent;
  // The last parent is remembered, so siblings next to each other in the queue share one lookup of
  // page and matrix.
  if (parent != at.parent) {
    at.parent = parent;
    ULONG div = DivisionOf(s, no);
    at.page = div == UMBREL_NONE ? UMBREL_NONE : s.slots[div].parent;
    at.m = DivisionMtrx(s, div, &at.identity);
  }
  if (at.page == UMBREL_NONE || !MakeFigure(s.slots[no].elm, at.m, at.identity, &f)) return false;
  item->id = no;
  item->box = FigureBox(f);
  IndexTag tag;
  tag.pieces = static_cast<std::uint32_t>(PieceCount(f));
  tag.kind = PieceKind(f);
  tag.top = parent < s.slots.size() && s.slots[parent].kind == UMBRELOBJ_DIVISION;
  if (f.kind == Figure::LINES && f.pts.size() == 2 && !f.closed) {
    const PT& a = f.pts[0];
    const PT& b = f.pts[1];
    // For a at (5, 1) and b at (2, 4), a.x > b.x makes it reversed, and falling holds because the
    // left end, b, is the higher one.
    tag.reversed = a.x > b.x;
    tag.falling = tag.reversed ? b.y > a.y : a.y > b.y;
    // Only when the box gives the ends back bit for bit (signed zeros).
    LN back = TagSegment(tag, item->box);
    auto same = [](double u, double v) { return std::memcmp(&u, &v, sizeof u) == 0; };
    tag.segment = same(back.sp.x, a.x) && same(back.sp.y, a.y) && same(back.ep.x, b.x) && same(back.ep.y, b.y);
  }
  item->tag = PackTag(tag);
  // An element whose box is not finite gets no entry, so a selection does not reach it.
  return item->box.Finite();
}

// Takes the queue's entries that are no longer queued out of it.
void Compact(UmbrelStore& s) noexcept {
  // Places are rewritten as entries move down, which keeps each ref's pos equal to its index in
  // the queue; Unindex counts on that.
  std::size_t k = 0;
  for (std::size_t i = 0; i < s.queue.size(); ++i) {
    ULONG no = s.queue[i];
    if (!s.refs[no].Queued()) continue;
    s.refs[no].pos = static_cast<std::uint32_t>(k);
    s.queue[k++] = no;
  }
  s.queue.resize(k);
}

}  // namespace

void SettleIndex(UmbrelStore& s) {
  if (s.queue.empty()) return;
  Placing at;
  Figure f;
  // A short queue is emptied one by one from the end. An entry is popped only after its grid has
  // taken it, so a throw leaves it queued for the next call.
  if (s.queue.size() < 64) {
    while (!s.queue.empty()) {
      ULONG no = s.queue.back();
      Grid::Item item;
      if (Entry(s, no, at, f, &item)) {
        s.grids[at.page].Insert(item, s.refs);
        s.refs[no].page = at.page;
      } else {
        s.refs[no] = IndexRef();
      }
      s.queue.pop_back();
    }
    return;
  }
  // Many at once: every entry first, then each page's in one go. The
  // entries' refs keep saying queued until their grid has them.
  try {
    std::vector<Grid::Item> items;
    std::vector<ULONG> pages;
    items.reserve(s.queue.size());
    pages.reserve(s.queue.size());
    for (ULONG no : s.queue) {
      Grid::Item item;
      if (Entry(s, no, at, f, &item)) {
        items.push_back(item);
        pages.push_back(at.page);
        s.refs[no].page = at.page;
      } else {
        s.refs[no] = IndexRef();
      }
    }
    // If no two neighbours differ, all entries are for one page and go in without sorting.
    if (std::adjacent_find(pages.begin(), pages.end(), std::not_equal_to<ULONG>()) == pages.end()) {
      if (!items.empty()) s.grids[pages[0]].InsertMany(std::move(items), s.refs);
    } else {
      std::vector<std::size_t> order(items.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      // Pages {2, 1, 2} give order {1, 0, 2}: one entry for page 1, then two for page 2, in queue
      // order.
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pages[a] < pages[b]; });
      std::vector<Grid::Item> one;
      for (std::size_t i = 0; i < order.size();) {
        ULONG page = pages[order[i]];
        one.clear();
        for (; i < order.size() && pages[order[i]] == page; ++i) one.push_back(items[order[i]]);
        s.grids[page].InsertMany(std::move(one), s.refs);
      }
    }
  } catch (...) {
    // Entries that reached a grid leave the queue; those still marked queued stay for the next
    // call.
    Compact(s);
    throw;
  }
  // What a grid did not take has no entry.
  for (ULONG no : s.queue) {
    if (s.refs[no].Queued()) s.refs[no] = IndexRef();
  }
  s.queue.clear();
}

// Extension blocks.

ULONG FindBlock(const UmbrelStore& s, ULONG no, ULONG kind) {
  if (no >= s.slots.size() || !s.slots[no].more) return UMBREL_NONE;
  for (ULONG b : s.slots[no].more->ext) {
    if (s.blocks[b].kind == kind) return b;
  }
  return UMBREL_NONE;
}

ULONG PutBlock(UmbrelStore& s, ULONG no, ULONG kind, const BYTE* data, std::size_t size) {
  ULONG b = FindBlock(s, no, kind);
  if (b != UMBREL_NONE) {
    std::vector<BYTE> copy(data, data + size);
    EditBlock(s, b).swap(copy);
    return b;
  }
  Slot& owner = Edit(s, no);
  // Everything that can fail first.
  std::unique_ptr<SlotMore> fresh;
  if (!owner.more) fresh = std::make_unique<SlotMore>();
  SlotMore& more = owner.more ? *owner.more : *fresh;
  more.ext.reserve(more.ext.size() + 1);
  s.blocks.reserve(s.blocks.size() + 1);
  Block block;
  block.owner = no;
  block.kind = kind;
  block.data.assign(data, data + size);
  // From here on no step allocates: both lists have room, so slot and block cannot end up half
  // joined.
  if (fresh) owner.more = std::move(fresh);
  b = static_cast<ULONG>(s.blocks.size());
  s.blocks.push_back(std::move(block));
  more.ext.push_back(b);
  return b;
}

namespace {

class Writer {
 public:
  explicit Writer(std::vector<BYTE>& out) : out_(out) {}
  void Bytes(const void* p, std::size_t n) {
    const BYTE* b = static_cast<const BYTE*>(p);
    out_.insert(out_.end(), b, b + n);
  }
  // Low byte first whatever the machine: 0x01020304 is written as 04 03 02 01.
  void U32(ULONG v) {
    BYTE b[4] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
                 static_cast<BYTE>(v >> 24)};
    Bytes(b, 4);
  }
  // Writes the bits, low half first, so signed zeros and NaNs survive; 1.0 becomes six zero bytes,
  // then F0 3F.
  void F64(double v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &v, 8);
    U32(static_cast<ULONG>(u));
    U32(static_cast<ULONG>(u >> 32));
  }
  void Pt(const PT& p) {
    F64(p.x);
    F64(p.y);
    F64(p.z);
  }
  void Text(const std::string& t) {
    U32(static_cast<ULONG>(t.size()));
    Bytes(t.data(), t.size());
  }

 private:
  std::vector<BYTE>& out_;
};

void WriteBody(Writer& w, const ElmBody& b) {
  w.Bytes(&b.rec, sizeof b.rec);
  w.U32(static_cast<ULONG>(b.pts.size()));
  for (const PT& p : b.pts) w.Pt(p);
  w.F64(b.r);
  const ElmExtra* x = b.XC();
  w.U32(x ? 1 : 0);
  if (!x) return;
  w.Bytes(&x->spcln, sizeof x->spcln);
  w.Bytes(&x->arrow, sizeof x->arrow);
  w.Bytes(x->ends, sizeof x->ends);
  for (double v : x->pairs) w.F64(v);
  w.U32(static_cast<ULONG>(x->seg.size()));
  w.Bytes(x->seg.data(), x->seg.size());
  w.Bytes(&x->str.flags, 1);
  w.Pt(x->str.org);
  w.F64(x->str.height);
  w.F64(x->str.angle);
  w.U32(x->str.font);
  w.Text(x->str.text);
  w.F64(x->str.ratio);
  w.F64(x->str.spacing);
  w.F64(x->str.slant);
}

}  // namespace

// Appends to out without clearing it. Removed slots are written too, with live as 0, because links
// and block owners name slots by position. The journal and the index are left out.
void SerializeStore(const UmbrelStore& s, std::vector<BYTE>& out) {
  Writer w(out);
  w.Bytes("UMBREL", 6);
  w.Bytes(&s.root, sizeof s.root);
  w.Bytes(&s.attr, sizeof s.attr);
  w.U32(static_cast<ULONG>(s.slots.size()));
  for (std::size_t i = 0; i < s.slots.size(); ++i) {
    const Slot& slot = s.slots[i];
    BYTE head[2] = {slot.kind, slot.live};
    w.Bytes(head, 2);
    for (ULONG v : {slot.parent, slot.first, slot.last, slot.prev, slot.next}) w.U32(v);
    WriteBody(w, slot.elm);
    w.U32(slot.more ? 1 : 0);
    if (slot.more) {
      w.Bytes(&slot.more->div, sizeof slot.more->div);
      w.U32(static_cast<ULONG>(slot.more->ext.size()));
      for (ULONG b : slot.more->ext) w.U32(b);
    }
  }
  w.U32(static_cast<ULONG>(s.blocks.size()));
  for (const Block& b : s.blocks) {
    w.U32(b.owner);
    w.U32(b.kind);
    w.U32(static_cast<ULONG>(b.data.size()));
    w.Bytes(b.data.data(), b.data.size());
  }
  w.U32(static_cast<ULONG>(s.parts.size()));
  for (const std::string& path : s.parts) w.Text(path);
}

}  // namespace umbrel
