// Selection at a point and in an area through the page's grid.
#include <algorithm>
#include <cmath>
#include <map>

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

// One leaf element that the query reached, with how the area met it.
struct Hit {
  Figure fig;
  bool touched = false;  // point: within the aperture; area: some part in it
  bool inside = false;   // area: wholly in it
  std::vector<std::pair<int, bool>> pieces;  // pieces met, with the near-first flag
};

class Selection {
 public:
  Selection(UMBREL* u, UmbrelStore& s, ULONG page, UmbrelSelData* req) : u_(u), s_(s), page_(page), req_(req) {}

  int Run();

 private:
  bool Prepare();
  void Examine(ULONG leaf, const Box& box);
  // The leaves below a sub-block.
  void Leaves(ULONG no, std::vector<ULONG>& out) const;
  bool GroupHit(ULONG group, bool* inside);
  void Keep(ULONG no);
  void AddPieces(ULONG leaf, const Hit& hit);

  UMBREL* u_;
  UmbrelStore& s_;
  ULONG page_;
  UmbrelSelData* req_;
  bool pointArea_ = true;
  double tol_ = 0.0;
  Box box_;
  std::vector<PT> outline_;
  std::map<ULONG, Hit> hits_;
  std::vector<ULONG>* found_ = nullptr;
  std::vector<UMBRELSELECT_PIECE>* pieces_ = nullptr;
};

bool Selection::Prepare() {
  const UMBRELSELECT_AREA& a = req_->GetArea();
  if (a.kind == UMBRELSELECT_AREA::POINT) {
    double scale = 1.0;
    req_->GetView().D(&scale);
    if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
    tol_ = std::max(a.aperture, 0.0) / scale;
    if (!std::isfinite(tol_)) return false;
    box_ = Box{a.pt.x - tol_, a.pt.y - tol_, a.pt.x + tol_, a.pt.y + tol_};
    return box_.Finite();
  }
  pointArea_ = false;
  if (a.kind == UMBRELSELECT_AREA::RECT) {
    double x1 = std::min(a.rect.x1, a.rect.x2), x2 = std::max(a.rect.x1, a.rect.x2);
    double y1 = std::min(a.rect.y1, a.rect.y2), y2 = std::max(a.rect.y1, a.rect.y2);
    outline_ = {PT(x1, y1), PT(x2, y1), PT(x2, y2), PT(x1, y2)};
  } else if (a.kind == UMBRELSELECT_AREA::POLYGON) {
    outline_ = umbrel::OutlinePoints(a.poly);
  } else {
    return false;
  }
  if (outline_.size() < 3) return false;
  Figure f;
  f.kind = Figure::LINES;
  f.pts = outline_;
  box_ = umbrel::FigureBox(f);
  return box_.Finite();
}

void Selection::Examine(ULONG leaf, const Box& box) {
  ULONG div = umbrel::DivisionOf(s_, leaf);
  bool identity = true;
  MTRX m = umbrel::DivisionMtrx(s_, div, &identity);
  Hit hit;
  if (!umbrel::MakeFigure(s_.slots[leaf].elm, m, identity, &hit.fig)) return;
  const PT& p = req_->GetArea().pt;
  if (pointArea_) {
    for (int i = 0; i < umbrel::PieceCount(hit.fig); ++i) {
      bool nearFirst = false;
      if (umbrel::PieceDistance(hit.fig, i, p, &nearFirst) <= tol_) hit.pieces.emplace_back(i, nearFirst);
    }
    hit.touched = !hit.pieces.empty();
  } else if (box.x1 >= box_.x1 && box.x2 <= box_.x2 && box.y1 >= box_.y1 && box.y2 <= box_.y2 &&
             req_->GetArea().kind == UMBRELSELECT_AREA::RECT) {
    hit.touched = hit.inside = true;
    for (int i = 0; i < umbrel::PieceCount(hit.fig); ++i) hit.pieces.emplace_back(i, false);
  } else {
    std::vector<umbrel::Stretch> parts = umbrel::Cut(hit.fig, outline_);
    hit.inside = !parts.empty();
    int lastPiece = -1;
    bool curve = hit.fig.kind == Figure::LINES && hit.fig.pieceKind == UMBRELPIECE_CURVE;
    for (const umbrel::Stretch& st : parts) {
      if (!st.inside) {
        hit.inside = false;
        continue;
      }
      hit.touched = true;
      int piece = hit.fig.kind == Figure::LINES && !curve ? st.seg : 0;
      if (piece != lastPiece) hit.pieces.emplace_back(piece, false);
      lastPiece = piece;
    }
  }
  if (hit.touched) hits_.emplace(leaf, std::move(hit));
}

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

bool Selection::GroupHit(ULONG group, bool* inside) {
  std::vector<ULONG> leaves;
  Leaves(group, leaves);
  bool any = false, all = !leaves.empty();
  for (ULONG l : leaves) {
    auto it = hits_.find(l);
    bool in = it != hits_.end() && it->second.inside;
    any = any || it != hits_.end();
    all = all && in;
  }
  *inside = all;
  return any;
}

void Selection::AddPieces(ULONG leaf, const Hit& hit) {
  WORD kind = umbrel::PieceKind(hit.fig);
  for (const auto& [index, nearFirst] : hit.pieces) {
    if (static_cast<int>(pieces_->size()) >= UmbrelAccess::Limit(req_)) return;
    UMBRELSELECT_PIECE piece;
    piece.elmNo = leaf;
    piece.index = static_cast<WORD>(index);
    piece.kind = kind;
    if (pointArea_) piece.pt = req_->GetArea().pt;
    piece.flag = nearFirst ? 1 : 0;
    pieces_->push_back(piece);
  }
}

void Selection::Keep(ULONG no) {
  if (static_cast<int>(found_->size()) >= UmbrelAccess::Limit(req_)) return;
  if (UmbrelSelectFunc* filter = UmbrelAccess::Filter(req_)) {
    std::unique_ptr<UMBRELOBJ> obj(umbrel::MakeObject(u_, no));
    if (!obj || !filter->SelectFunc(obj.get(), req_)) return;
  }
  found_->push_back(no);
  if (!(req_->GetMode() & UMBRELSELECT_MODE_PIECE)) return;
  if (!umbrel::IsGroup(s_.slots[no])) {
    AddPieces(no, hits_[no]);
  } else if (!(req_->GetMode() & UMBRELSELECT_MODE_SUBELM)) {
    std::vector<ULONG> leaves;
    Leaves(no, leaves);
    for (ULONG l : leaves) {
      auto it = hits_.find(l);
      if (it != hits_.end()) AddPieces(l, it->second);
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
  if (grid != s_.grids.end()) {
    grid->second.Query(box_, [&](ULONG id, const Box& box) {
      if (IsLive(s_, id)) Examine(id, box);
    });
  }
  // The candidates: touched leaves, or the sub-blocks above them.
  bool sub = (req_->GetMode() & UMBRELSELECT_MODE_SUBELM) != 0;
  bool cross = (req_->GetMode() & UMBRELSELECT_MODE_CROSS) != 0;
  std::vector<ULONG> candidates;
  for (const auto& [leaf, hit] : hits_) {
    ULONG top = leaf;
    for (ULONG p = s_.slots[leaf].parent; p != UMBREL_NONE && umbrel::IsGroup(s_.slots[p]); p = s_.slots[p].parent) {
      if (sub) candidates.push_back(p);
      top = p;
    }
    candidates.push_back(sub ? leaf : top);
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  for (ULONG no : candidates) {
    bool inside = false;
    if (umbrel::IsGroup(s_.slots[no])) {
      if (!GroupHit(no, &inside)) continue;
    } else {
      inside = hits_[no].inside;
    }
    if (pointArea_ || inside || cross) Keep(no);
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
    return Selection(umbrel_, *s, no_, request).Run();
  } catch (...) {
    UmbrelAccess::Found(request).clear();
    UmbrelAccess::FoundPieces(request).clear();
    return 0;
  }
}
