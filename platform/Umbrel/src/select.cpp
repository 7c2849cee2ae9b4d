// Selection at a point and in an area through the page's grid.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "figure.h"
#include "store.h"

using umbrel::Box;
using umbrel::Figure;
using umbrel::IsLive;
using umbrel::Slot;

UMBRELSELECT_AREA::UMBRELSELECT_AREA(const PT& p, double apertureInView) : kind(POINT), pt(p), aperture(apertureInView) {}
UMBRELSELECT_AREA::UMBRELSELECT_AREA(const RECTX& r) : kind(RECT), rect(r) {}
UMBRELSELECT_AREA::UMBRELSELECT_AREA(const POLY& polygon) : kind(POLYGON) {
  try {
    poly = polygon;
  } catch (...) {
    poly.Clear();  // an empty polygon: selections with it do not run
  }
}

UmbrelSelectFunc::~UmbrelSelectFunc() = default;
int UmbrelSelectFunc::SelectFunc(UMBRELOBJ*, UmbrelSelData*) { return 1; }

UmbrelSelect::UmbrelSelect(UMBREL* drawing) : umbrel_(drawing) {}
UmbrelSelect::~UmbrelSelect() = default;

int UmbrelSelect::GetElmCnt() const { return static_cast<int>(elms_.size()); }

UMBRELELM* UmbrelSelect::GetElmTop(int& pos) {
  pos = 0;
  return GetElmNext(pos);
}

UMBRELELM* UmbrelSelect::GetElmNext(int& pos) {
  if (pos < 0 || pos >= GetElmCnt()) return nullptr;
  ULONG no = elms_[static_cast<std::size_t>(pos)];
  ++pos;
  return CreateElmObj(umbrel_, no);
}

int UmbrelSelect::GetPieceCnt() const { return static_cast<int>(pieces_.size()); }

int UmbrelSelect::GetPiece(int i, UMBRELSELECT_PIECE& out) const {
  if (i < 0 || i >= GetPieceCnt()) return 0;
  out = pieces_[static_cast<std::size_t>(i)];
  return 1;
}

BOOL UmbrelSelect::ParentIsSelect(UMBRELELM* elm) const {
  const UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || !elm || elm->GetUmbrel() != umbrel_ || !IsLive(*s, elm->GetNo())) return FALSE;
  for (ULONG p = s->slots[elm->GetNo()].parent; p != UMBREL_NONE && umbrel::IsGroup(s->slots[p]);
       p = s->slots[p].parent) {
    // Binary search needs elms_ in ascending number order; Selection::Run keeps its candidates
    // sorted, and Finish swaps that list in as it is.
    if (std::binary_search(elms_.begin(), elms_.end(), p)) return TRUE;
  }
  return FALSE;
}

void UmbrelSelect::Clear() {
  elms_.clear();
  pieces_.clear();
}

UmbrelSelData::UmbrelSelData(UMBREL* drawing, void*, unsigned short pageOrder, const MTRX& view, ULONG mode,
                             const UMBRELSELECT_AREA& area, UmbrelSelectFunc* filter, UmbrelSelect* result, int limit)
    : umbrel_(drawing),
      page_(pageOrder),
      view_(view),
      mode_(mode),
      filter_(filter),
      result_(result),
      limit_(limit < 1 ? 1 : limit) {
  try {
    area_ = area;
  } catch (...) {
    area_.kind = UMBRELSELECT_AREA::POLYGON;  // empty: Select refuses it
  }
}

UmbrelSelData::~UmbrelSelData() = default;

// Works once per successful Select: ran_ is cleared here, so a second call gives 0. The result
// must belong to the drawing that was searched, since it holds plain element numbers.
int UmbrelSelData::Finish(CWnd*) {
  if (!ran_ || !result_ || UmbrelAccess::SelUmbrel(result_) != umbrel_) return 0;
  UmbrelAccess::Elms(result_).swap(found_);
  UmbrelAccess::Pieces(result_).swap(foundPieces_);
  found_.clear();
  foundPieces_.clear();
  ran_ = false;
  return 1;
}

namespace {

// One leaf element that the query reached and touched (point: within the
// aperture; area: some part in it), with how the area met it. Its pieces
// (index, near-first flag) are met[first, first + count), or with `all` the
// pieces 0 to count - 1, none near its first point.
struct Hit {
  ULONG leaf = UMBREL_NONE;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  WORD kind = 0;        // the pieces' kind
  bool inside = false;  // area: wholly in it
  bool all = false;
  bool top = false;     // in its division itself
};

struct PieceMet {
  int index = 0;
  bool nearFirst = false;
};

// What a selection works in. Kept by the thread between selections, so that
// a small one allocates nothing; a selection that starts while another runs
// (from its filter) has room of its own.
struct Room {
  bool busy = false;
  std::vector<PT> outline;
  std::vector<LN> edges;
  std::vector<umbrel::Grid::Item> reached;  // what the index gave
  std::vector<umbrel::Grid::Item> exact;    // of those, what needs the geometry
  std::vector<Hit> hits;                    // by leaf number once the index has been read
  std::vector<PieceMet> met;
  std::vector<ULONG> candidates;
  Figure fig;
  std::vector<umbrel::Stretch> parts;
  std::vector<double> crossings;

  void Clear() {
    outline.clear();
    edges.clear();
    reached.clear();
    exact.clear();
    hits.clear();
    met.clear();
    candidates.clear();
  }
  // A thread keeps little after a large selection.
  void Trim() {
    // The capacity of reached stands for the whole room: once it passes 4096 entries, all the
    // lists are given back together.
    if (reached.capacity() > 4096) *this = Room();
  }
};

thread_local Room t_room;

class Selection {
 public:
  // Takes the thread's room unless an outer selection holds it, as when a filter calls Select
  // again; own_ then serves, so the outer hits stay untouched.
  Selection(UMBREL* u, UmbrelStore& s, ULONG page, UmbrelSelData* req)
      : u_(u), s_(s), page_(page), req_(req), r_(t_room.busy ? own_ : t_room) {
    r_.busy = true;
    r_.Clear();
  }
  // Runs on an exception from Run too, so the thread's room is free for the next selection.
  ~Selection() {
    r_.busy = false;
    r_.Trim();
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

  int Run();

 private:
  bool Prepare();
  // Meets the entry without the element's geometry: true when done.
  bool ExamineByIndex(const umbrel::Grid::Item& it);
  void Examine(const umbrel::Grid::Item& it);
  void Read(const umbrel::Grid& grid);
  const Hit* FindHit(ULONG leaf) const;
  // The leaves below a sub-block.
  void Leaves(ULONG no, std::vector<ULONG>& out) const;
  bool GroupHit(ULONG group, bool* inside);
  void Keep(ULONG no, const Hit* hit);
  void AddPieces(ULONG leaf, const Hit& hit);

  UMBREL* u_;
  UmbrelStore& s_;
  ULONG page_;
  UmbrelSelData* req_;
  Room own_;
  Room& r_;
  bool pointArea_ = true;
  bool rect_ = false;
  PT pt_;
  double tol_ = 0.0;
  Box box_;
  // The page matrix of the parent seen last.
  ULONG parent_ = UMBREL_NONE;
  MTRX m_;
  bool identity_ = true;
  std::vector<ULONG>* found_ = nullptr;
  std::vector<UMBRELSELECT_PIECE>* pieces_ = nullptr;
};

// Turns the request's area into the query box, plus a tolerance for a point or an outline with
// edges for an area. False refuses the selection, and Run then gives 0.
bool Selection::Prepare() {
  const UMBRELSELECT_AREA& a = req_->GetArea();
  if (a.kind == UMBRELSELECT_AREA::POINT) {
    double scale = 1.0;
    req_->GetView().D(&scale);
    // A view scale that is zero, negative or not finite counts as 1.0, so the division below stays
    // defined.
    if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
    // The aperture is given in view units: 10 at scale 2 is a tolerance of 5 in the drawing. A
    // negative one counts as 0, while a NaN passes through std::max and is refused by the next
    // line.
    tol_ = std::max(a.aperture, 0.0) / scale;
    if (!std::isfinite(tol_)) return false;
    pt_ = a.pt;
    box_ = Box{a.pt.x - tol_, a.pt.y - tol_, a.pt.x + tol_, a.pt.y + tol_};
    return box_.Finite();
  }
  pointArea_ = false;
  if (a.kind == UMBRELSELECT_AREA::RECT) {
    double x1 = std::min(a.rect.x1, a.rect.x2), x2 = std::max(a.rect.x1, a.rect.x2);
    double y1 = std::min(a.rect.y1, a.rect.y2), y2 = std::max(a.rect.y1, a.rect.y2);
    r_.outline = {PT(x1, y1), PT(x2, y1), PT(x2, y2), PT(x1, y2)};
    rect_ = true;
  } else if (a.kind == UMBRELSELECT_AREA::POLYGON) {
    r_.outline = umbrel::OutlinePoints(a.poly);
  } else {
    return false;
  }
  if (r_.outline.size() < 3) return false;
  r_.edges = umbrel::OutlineEdges(r_.outline);
  Figure f;
  f.kind = Figure::LINES;
  f.pts = r_.outline;
  box_ = umbrel::FigureBox(f);
  return box_.Finite();
}

bool Selection::ExamineByIndex(const umbrel::Grid::Item& it) {
  const Box& box = it.box;
  // Only a rectangle equals its own box, so only there does box inside box prove the element
  // inside. Shared edges count: an entry from 2 to 10 is within 0 to 10.
  if (!rect_ || !(box.x1 >= box_.x1 && box.x2 <= box_.x2 && box.y1 >= box_.y1 && box.y2 <= box_.y2)) return false;
  // Wholly in a rectangle: every piece, as the index knows them. Every
  // entry is of a live element whose figure the entry was made from.
  umbrel::IndexTag tag = umbrel::UnpackTag(it.tag);
  Hit hit;
  hit.leaf = it.id;
  hit.count = tag.pieces;
  hit.kind = tag.kind;
  hit.inside = hit.all = true;
  hit.top = tag.top;
  r_.hits.push_back(hit);
  return true;
}

void Selection::Examine(const umbrel::Grid::Item& it) {
  ULONG leaf = it.id;
  umbrel::IndexTag tag = umbrel::UnpackTag(it.tag);
  Figure& fig = r_.fig;
  // The index tag and box hold such a segment in full, so neither slot nor matrix is read. fig
  // still carries the last element's data, hence the fields are set anew.
  if (tag.segment) {
    // What selection reads of a one-segment figure the index holds.
    LN seg = umbrel::TagSegment(tag, it.box);
    fig.kind = Figure::LINES;
    fig.pts.assign({seg.sp, seg.ep});
    fig.closed = false;
    fig.pieceKind = tag.kind;
  } else {
    if (!IsLive(s_, leaf)) return;
    const Slot& slot = s_.slots[leaf];
    // Elements with one parent share a division matrix, so it is looked up again only when the
    // parent changes; a run of siblings costs one lookup.
    if (slot.parent != parent_) {
      parent_ = slot.parent;
      m_ = umbrel::DivisionMtrx(s_, umbrel::DivisionOf(s_, leaf), &identity_);
    }
    if (!umbrel::MakeFigure(slot.elm, m_, identity_, &fig)) return;
  }
  std::vector<PieceMet>& met = r_.met;
  Hit hit;
  hit.leaf = leaf;
  hit.kind = umbrel::PieceKind(fig);
  hit.first = static_cast<std::uint32_t>(met.size());
  hit.top = tag.top;
  bool touched = false;
  if (pointArea_) {
    for (int i = 0; i < umbrel::PieceCount(fig); ++i) {
      bool nearFirst = false;
      // A distance equal to the tolerance still counts, so an aperture of 0 can find a line that
      // runs exactly through the point.
      if (umbrel::PieceDistance(fig, i, pt_, &nearFirst) <= tol_) met.push_back(PieceMet{i, nearFirst});
    }
    touched = met.size() > hit.first;
  } else {
    umbrel::CutInto(fig, r_.outline, r_.edges, r_.parts, r_.crossings);
    // Starts true if there are stretches at all, and the first one outside makes it false; a
    // figure with no stretches is neither inside nor touched.
    hit.inside = !r_.parts.empty();
    int lastPiece = -1;
    bool curve = fig.kind == Figure::LINES && fig.pieceKind == UMBRELPIECE_CURVE;
    for (const umbrel::Stretch& st : r_.parts) {
      if (!st.inside) {
        hit.inside = false;
        continue;
      }
      touched = true;
      // Segments of a plain line figure are pieces of their own; a curve or another kind of figure
      // is one piece, numbered 0.
      int piece = fig.kind == Figure::LINES && !curve ? st.seg : 0;
      // Only a repeat of the piece just added is skipped: inside stretches on segments 0, 0, 1
      // give pieces 0 and 1.
      if (piece != lastPiece) met.push_back(PieceMet{piece, false});
      lastPiece = piece;
    }
  }
  if (!touched) {
    met.resize(hit.first);
    return;
  }
  hit.count = static_cast<std::uint32_t>(met.size()) - hit.first;
  r_.hits.push_back(hit);
}

// Splits the query's entries by cost: boxes within a rectangle and single segments are settled
// from the index, the rest wait in exact for their slots to be fetched.
void Selection::Read(const umbrel::Grid& grid) {
  std::vector<umbrel::Grid::Item>& reached = r_.reached;
  grid.Query(box_, [&](const umbrel::Grid::Item& it) { reached.push_back(it); });
  std::vector<umbrel::Grid::Item>& exact = r_.exact;
  for (const umbrel::Grid::Item& it : reached) {
    if (ExamineByIndex(it)) continue;
    if (umbrel::UnpackTag(it.tag).segment) {
      Examine(it);
    } else {
      exact.push_back(it);
    }
  }
  // Each element's slot and points are asked for some elements ahead, so
  // that the memory waits overlap.
  constexpr std::size_t kSlotsAhead = 12, kPointsAhead = 6;
  auto slotAhead = [&](std::size_t i) {
    if (i >= exact.size()) return;
    const char* slot = reinterpret_cast<const char*>(&s_.slots[exact[i].id]);
    for (std::size_t at = 0; at < sizeof(Slot); at += 64) __builtin_prefetch(slot + at);
  };
  // Reads the slot to find the points, so it runs only six elements ahead, when the slot itself
  // was asked for twelve ahead. Points without heap memory need no fetch of their own.
  auto pointsAhead = [&](std::size_t i) {
    if (i >= exact.size()) return;
    const umbrel::Points& pts = s_.slots[exact[i].id].elm.pts;
    if (pts.HeapBytes() > 0) __builtin_prefetch(pts.data());
  };
  for (std::size_t i = 0; i < kSlotsAhead; ++i) slotAhead(i);
  for (std::size_t i = 0; i < kPointsAhead; ++i) pointsAhead(i);
  for (std::size_t i = 0; i < exact.size(); ++i) {
    slotAhead(i + kSlotsAhead);
    pointsAhead(i + kPointsAhead);
    Examine(exact[i]);
  }
  // FindHit searches by halves and Run hands out leaves in number order; both need this sort.
  std::sort(r_.hits.begin(), r_.hits.end(), [](const Hit& a, const Hit& b) { return a.leaf < b.leaf; });
}

const Hit* Selection::FindHit(ULONG leaf) const {
  auto it = std::lower_bound(r_.hits.begin(), r_.hits.end(), leaf, [](const Hit& h, ULONG no) { return h.leaf < no; });
  return it != r_.hits.end() && it->leaf == leaf ? &*it : nullptr;
}

// Appends to out without clearing it, in child order, and goes down through nested sub-blocks. A
// special line counts as one leaf; its stored pieces are not entered, just as the index has no
// entry for them.
void Selection::Leaves(ULONG no, std::vector<ULONG>& out) const {
  for (ULONG c = s_.slots[no].first; c != UMBREL_NONE; c = s_.slots[c].next) {
    if (!s_.slots[c].live) continue;
    if (umbrel::IsGroup(s_.slots[c])) {
      Leaves(c, out);
    } else {
      out.push_back(c);
    }
  }
}

// A sub-block is hit when one leaf is, but inside only when each live leaf has a hit that is
// inside. With three leaves, two inside and one not reached, it gives true with *inside false, so
// an area keeps the sub-block only in cross mode.
bool Selection::GroupHit(ULONG group, bool* inside) {
  std::vector<ULONG> leaves;
  Leaves(group, leaves);
  bool any = false, all = !leaves.empty();
  for (ULONG l : leaves) {
    const Hit* hit = FindHit(l);
    any = any || hit;
    all = all && hit && hit->inside;
  }
  *inside = all;
  return any;
}

void Selection::AddPieces(ULONG leaf, const Hit& hit) {
  for (std::uint32_t k = 0; k < hit.count; ++k) {
    if (static_cast<int>(pieces_->size()) >= UmbrelAccess::Limit(req_)) return;
    UMBRELSELECT_PIECE piece;
    piece.elmNo = leaf;
    piece.index = static_cast<WORD>(hit.all ? static_cast<int>(k) : r_.met[hit.first + k].index);
    piece.kind = hit.kind;
    if (pointArea_) piece.pt = pt_;
    piece.flag = !hit.all && r_.met[hit.first + k].nearFirst ? 1 : 0;
    pieces_->push_back(piece);
  }
}

// hit: the candidate's own hit when it is a leaf, NULL for a sub-block.
void Selection::Keep(ULONG no, const Hit* hit) {
  // Tested before the filter, so the filter is not asked about elements that could no longer be
  // kept.
  if (static_cast<int>(found_->size()) >= UmbrelAccess::Limit(req_)) return;
  if (UmbrelSelectFunc* filter = UmbrelAccess::Filter(req_)) {
    // The object lives only for the filter's call; a filter must not keep the pointer.
    std::unique_ptr<UMBRELOBJ> obj(umbrel::MakeObject(u_, no));
    if (!obj || !filter->SelectFunc(obj.get(), req_)) return;
  }
  found_->push_back(no);
  if (!(req_->GetMode() & UMBRELSELECT_MODE_PIECE)) return;
  // With sub-elements on, the leaves are candidates themselves and bring their own pieces, so a
  // sub-block adds none; otherwise the pieces of its touched leaves are added here.
  if (hit) {
    AddPieces(no, *hit);
  } else if (!(req_->GetMode() & UMBRELSELECT_MODE_SUBELM)) {
    std::vector<ULONG> leaves;
    Leaves(no, leaves);
    for (ULONG l : leaves) {
      if (const Hit* h = FindHit(l)) AddPieces(l, *h);
    }
  }
}

int Selection::Run() {
  if (!Prepare()) return 0;
  found_ = &UmbrelAccess::Found(req_);
  pieces_ = &UmbrelAccess::FoundPieces(req_);
  found_->clear();
  pieces_->clear();
  auto grid = s_.grids.find(page_);
  // A page without a grid has no entries; the run still succeeds, with an empty result.
  if (grid != s_.grids.end()) Read(grid->second);
  bool sub = (req_->GetMode() & UMBRELSELECT_MODE_SUBELM) != 0;
  bool cross = (req_->GetMode() & UMBRELSELECT_MODE_CROSS) != 0;
  bool grouped = false;
  // When all hits lie directly in their division there are no sub-blocks to climb to, and the
  // hits, already sorted by leaf, serve as candidates.
  for (const Hit& hit : r_.hits) grouped = grouped || !hit.top;
  if (!grouped) {
    // The candidates are the touched leaves, in number order.
    for (const Hit& hit : r_.hits) {
      if (pointArea_ || hit.inside || cross) Keep(hit.leaf, &hit);
    }
    UmbrelAccess::SetRan(req_, true);
    return 1;
  }
  // The candidates: touched leaves, or the sub-blocks above them.
  std::vector<ULONG>& candidates = r_.candidates;
  for (const Hit& hit : r_.hits) {
    ULONG top = hit.leaf;
    // Leaf 9 in sub-block 5 within sub-block 3 gives 3 alone, or 5, 3 and 9 with sub-elements on.
    for (ULONG p = s_.slots[hit.leaf].parent; p != UMBREL_NONE && umbrel::IsGroup(s_.slots[p]);
         p = s_.slots[p].parent) {
      if (sub) candidates.push_back(p);
      top = p;
    }
    candidates.push_back(sub ? hit.leaf : top);
  }
  std::sort(candidates.begin(), candidates.end());
  // Two leaves of one sub-block both name it; duplicates go, so that it is kept, and the filter
  // asked, only once.
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  for (ULONG no : candidates) {
    // Hits are leaves; every other candidate is a sub-block.
    const Hit* hit = FindHit(no);
    bool inside = false;
    if (hit) {
      inside = hit->inside;
    } else if (!GroupHit(no, &inside)) {
      continue;
    }
    // A point needs only a touch; an area needs the element wholly inside unless cross mode is on.
    if (pointArea_ || inside || cross) Keep(no, hit);
  }
  UmbrelAccess::SetRan(req_, true);
  return 1;
}

}  // namespace

int UMBRELPAGE::Select(UmbrelSelData* request) {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || !request || request->GetUmbrel() != umbrel_ || !IsLive(*s, no_)) return 0;
  if (umbrel::PageOrder(*s, no_) != request->GetPageOrder()) return 0;
  try {
    // Changed elements wait in a queue and are missing from the grids until this runs.
    umbrel::SettleIndex(*s);
    return Selection(umbrel_, *s, no_, request).Run();
  } catch (...) {
    UmbrelAccess::Found(request).clear();
    UmbrelAccess::FoundPieces(request).clear();
    return 0;
  }
}
