#include "store.h"

#include <cstring>

#include "figure.h"

namespace umbrel {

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

ULONG NewSlot(UmbrelStore& s, BYTE kind) {
  auto no = static_cast<ULONG>(s.slots.size());
  s.slots.emplace_back();
  s.refs.emplace_back();
  s.refPage.push_back(UMBREL_NONE);
  Slot& slot = s.slots.back();
  slot.kind = kind;
  slot.live = 1;
  return no;
}

void InitStore(UmbrelStore& s) {
  s = UmbrelStore();
  NewSlot(s, UMBRELOBJ_ROOT);
  ULONG page = NewSlot(s, UMBRELOBJ_PAGE);
  LinkLast(s, 0, page);
  ULONG div = NewSlot(s, UMBRELOBJ_DIVISION);
  s.slots[div].More();
  LinkLast(s, page, div);
  s.root.curDivision = div;
}

void LinkLast(UmbrelStore& s, ULONG parent, ULONG child) {
  Slot& p = s.slots[parent];
  Slot& c = s.slots[child];
  c.parent = parent;
  c.prev = p.last;
  c.next = UMBREL_NONE;
  if (p.last != UMBREL_NONE) {
    s.slots[p.last].next = child;
  } else {
    p.first = child;
  }
  p.last = child;
}

void LinkAfter(UmbrelStore& s, ULONG after, ULONG child) {
  ULONG parent = s.slots[after].parent;
  Slot& c = s.slots[child];
  c.parent = parent;
  c.prev = after;
  c.next = s.slots[after].next;
  if (c.next != UMBREL_NONE) {
    s.slots[c.next].prev = child;
  } else {
    s.slots[parent].last = child;
  }
  s.slots[after].next = child;
}

namespace {

void MarkDead(UmbrelStore& s, ULONG no) {
  Unindex(s, no);
  s.slots[no].live = 0;
  for (ULONG c = s.slots[no].first; c != UMBREL_NONE; c = s.slots[c].next) MarkDead(s, c);
}

}  // namespace

void Kill(UmbrelStore& s, ULONG no) {
  Slot& slot = s.slots[no];
  ULONG parent = slot.parent;
  if (parent != UMBREL_NONE) {
    Slot& p = s.slots[parent];
    if (slot.prev != UMBREL_NONE) {
      s.slots[slot.prev].next = slot.next;
    } else {
      p.first = slot.next;
    }
    if (slot.next != UMBREL_NONE) {
      s.slots[slot.next].prev = slot.prev;
    } else {
      p.last = slot.prev;
    }
  }
  MarkDead(s, no);
}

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

void Unindex(UmbrelStore& s, ULONG no) {
  if (no >= s.refs.size() || !s.refs[no].Indexed()) return;
  auto it = s.grids.find(s.refPage[no]);
  if (it != s.grids.end()) it->second.Erase(s.refs[no], s.refs);
  s.refs[no] = IndexRef();
  s.refPage[no] = UMBREL_NONE;
}

void Reindex(UmbrelStore& s, ULONG no) {
  Unindex(s, no);
  if (!IsLiveOf(s, no, UMBRELOBJ_ELEMENT) || IsGroup(s.slots[no])) return;
  ULONG div = DivisionOf(s, no);
  ULONG page = div == UMBREL_NONE ? UMBREL_NONE : s.slots[div].parent;
  if (page == UMBREL_NONE) return;
  bool identity = true;
  MTRX m = DivisionMtrx(s, div, &identity);
  Figure f;
  if (!MakeFigure(s.slots[no].elm, m, identity, &f)) return;
  Box box = FigureBox(f);
  if (!box.Finite()) return;
  s.grids[page].Insert(no, box, s.refs);
  s.refPage[no] = page;
}

void ReindexTree(UmbrelStore& s, ULONG no) {
  if (!IsLive(s, no)) return;
  if (s.slots[no].kind == UMBRELOBJ_ELEMENT && !IsGroup(s.slots[no])) {
    Reindex(s, no);
    return;
  }
  for (ULONG c = s.slots[no].first; c != UMBREL_NONE; c = s.slots[c].next) {
    if (s.slots[c].live) ReindexTree(s, c);
  }
}

std::vector<ULONG>* ExtList(UmbrelStore& s, ULONG no) {
  if (!IsLive(s, no)) return nullptr;
  return &s.slots[no].More().ext;
}

ULONG FindBlock(const UmbrelStore& s, ULONG no, ULONG kind) {
  if (no >= s.slots.size() || !s.slots[no].more) return UMBREL_NONE;
  for (ULONG b : s.slots[no].more->ext) {
    if (s.blocks[b].kind == kind) return b;
  }
  return UMBREL_NONE;
}

ULONG PutBlock(UmbrelStore& s, ULONG no, ULONG kind, const BYTE* data, std::size_t size) {
  ULONG b = FindBlock(s, no, kind);
  if (b == UMBREL_NONE) {
    b = static_cast<ULONG>(s.blocks.size());
    s.blocks.emplace_back();
    s.blocks.back().owner = no;
    s.blocks.back().kind = kind;
    try {
      s.slots[no].More().ext.push_back(b);
    } catch (...) {
      s.blocks.pop_back();
      throw;
    }
  }
  s.blocks[b].data.assign(data, data + size);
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
  void U32(ULONG v) {
    BYTE b[4] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
                 static_cast<BYTE>(v >> 24)};
    Bytes(b, 4);
  }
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
}

}  // namespace umbrel
