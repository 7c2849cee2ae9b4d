// Elements: record, attributes, shapes, sub-blocks, and the element classes.
#include <limits>

#include "figure.h"
#include "store.h"

using umbrel::ElmBody;
using umbrel::IsLive;
using umbrel::MakePoly;
using umbrel::PolyPoints;

namespace {

// Lets the byte and word setters ignore a value out of range instead of wrapping it: Layer(256)
// leaves the layer as it was.
template <class T>
bool Fits(long v) {
  return v >= static_cast<long>(std::numeric_limits<T>::min()) && v <= static_cast<long>(std::numeric_limits<T>::max());
}

// Kinds whose points are joined in order by segments, as LnNum and GetLn count them. A special
// line without extra data counts as form 1.
bool IsPolylineKind(const ElmBody& b) {
  switch (b.rec.code) {
    case DELMCODE_PLN:
    case DELMCODE_ARROWPLN:
      return true;
    case DELMCODE_SPCLN: {
      WORD form = b.XC() ? b.XC()->spcln.form : 1;
      return form == 1 || form == 2 || form == 7 || form == 8;
    }
    default:
      return false;
  }
}

// Closed means one more segment, from the last point back to the first. A polyline says so by its
// mode, a special line by its form.
bool IsClosedPolyline(const ElmBody& b) {
  if (b.rec.code == DELMCODE_PLN) return b.rec.mode == 1;
  if (b.rec.code == DELMCODE_SPCLN && b.XC()) return b.XC()->spcln.form == 7 || b.XC()->spcln.form == 8;
  return false;
}

// 0 stands for "no form": another kind, or a special line without extra data. It matches none of
// the arc and circle forms tested below.
WORD SpclnForm(const ElmBody& b) { return b.rec.code == DELMCODE_SPCLN && b.XC() ? b.XC()->spcln.form : 0; }

}  // namespace

UMBRELELM::UMBRELELM(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ*)
    : UMBRELOBJ(drawing, number, parentNo, UMBRELOBJ_ELEMENT, 0) {}

UMBRELELM::UMBRELELM(UMBREL* drawing, ULONG number, ULONG parentNo, WORD code)
    : UMBRELOBJ(drawing, number, parentNo, UMBRELOBJ_ELEMENT, code) {}

// The pointer leads into this object's own body, not into the store: it is good only while the
// object lives, and writing through it does not by itself change the stored element.
UMBRELELM_REC* UMBRELELM::GetRec() { return body_ ? &body_->elm.rec : nullptr; }
int UMBRELELM::Code() const { return body_ ? body_->elm.rec.code : 0; }

// An object that has no number yet is not in the store and so does not count as deleted.
BOOL UMBRELELM::IsDelete() const {
  const UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  return s && no_ != UMBREL_NONE && !IsLive(*s, no_);
}

BOOL UMBRELELM::IsActive() const { return status_ == UMBRELST_OK && !IsDelete(); }
BOOL UMBRELELM::IsHide() const { return body_ && (body_->elm.rec.flags & UMBRELELM_HIDE) != 0; }
// body_ is used without a null test, so status UMBRELST_OK must imply that there is a body.
BOOL UMBRELELM::CanChange() const { return IsActive() && !(body_->elm.rec.flags & UMBRELELM_LOCK); }

BOOL UMBRELELM::CanCut() const {
  if (!CanChange() || (body_->elm.rec.flags & UMBRELELM_NOCUT)) return FALSE;
  return umbrel::CutsKind(body_->elm.rec.code);
}

int UMBRELELM::ElmMode() const { return body_ ? body_->elm.rec.mode : 0; }
// A mode outside 0..255 is dropped without a sign to the caller; a caller who needs to know must
// read it back.
void UMBRELELM::ElmMode(int mode) {
  if (body_ && Fits<BYTE>(mode)) body_->elm.rec.mode = static_cast<BYTE>(mode);
}

int UMBRELELM::Layer() const { return body_ ? body_->elm.rec.layer : 0; }
void UMBRELELM::Layer(int v) {
  if (body_ && Fits<BYTE>(v)) body_->elm.rec.layer = static_cast<BYTE>(v);
}
int UMBRELELM::Color() const { return body_ ? body_->elm.rec.color : 0; }
void UMBRELELM::Color(int v) {
  if (body_ && Fits<WORD>(v)) body_->elm.rec.color = static_cast<WORD>(v);
}
int UMBRELELM::LineWidth() const { return body_ ? body_->elm.rec.lineWidth : 0; }
void UMBRELELM::LineWidth(int v) {
  if (body_ && Fits<BYTE>(v)) body_->elm.rec.lineWidth = static_cast<BYTE>(v);
}
int UMBRELELM::LineStyle() const { return body_ ? body_->elm.rec.lineStyle : 0; }
void UMBRELELM::LineStyle(int v) {
  if (body_ && Fits<BYTE>(v)) body_->elm.rec.lineStyle = static_cast<BYTE>(v);
}
long UMBRELELM::Order() const { return body_ ? static_cast<long>(body_->elm.rec.order) : 0; }
void UMBRELELM::Order(long v) {
  if (body_ && Fits<DWORD>(v)) body_->elm.rec.order = static_cast<DWORD>(v);
}
int UMBRELELM::FillColor() const { return body_ ? body_->elm.rec.fillColor : 0; }
void UMBRELELM::FillColor(int v) {
  if (body_ && Fits<WORD>(v)) body_->elm.rec.fillColor = static_cast<WORD>(v);
}
int UMBRELELM::FillStyle() const { return body_ ? body_->elm.rec.fillStyle : 0; }
void UMBRELELM::FillStyle(int v) {
  if (body_ && Fits<BYTE>(v)) body_->elm.rec.fillStyle = static_cast<BYTE>(v);
}

ULONG UMBRELELM::GetSystemParam() const { return body_ ? body_->elm.rec.sysParam : 0; }
void UMBRELELM::SetSystemParam(ULONG code) {
  if (body_) body_->elm.rec.sysParam = code;
}

// Copies the look only: kind, mode, flags, system parameter and geometry stay as they are. Both
// elements must have a body, or nothing changes and the result is 0.
int UMBRELELM::CopyAttr(UMBRELELM* src) {
  if (!body_ || !src || !src->body_) return 0;
  const UMBRELELM_REC& from = src->body_->elm.rec;
  UMBRELELM_REC& to = body_->elm.rec;
  to.layer = from.layer;
  to.color = from.color;
  to.lineWidth = from.lineWidth;
  to.lineStyle = from.lineStyle;
  to.order = from.order;
  to.fillColor = from.fillColor;
  to.fillStyle = from.fillStyle;
  return 1;
}

// Only sys has an effect. The result is 1 even when sys is 0 and nothing was copied.
int UMBRELELM::CopySysExtParam(UMBRELELM* src, int, int, int sys) {
  if (!body_ || !src || !src->body_) return 0;
  if (sys) body_->elm.rec.sysParam = src->body_->elm.rec.sysParam;
  return 1;
}

// Shapes.

int UMBRELELM::PtNum() const { return body_ && body_->elm.rec.code == DELMCODE_PT && !body_->elm.pts.empty(); }

// A polyline of n points has n - 1 segments, plus the closing one when it is closed and has more
// than two points: 4 points give 3 open or 4 closed, while 2 points give 1 either way.
int UMBRELELM::LnNum() const {
  if (!body_) return 0;
  const ElmBody& b = body_->elm;
  if (b.rec.code == DELMCODE_LN || b.rec.code == DELMCODE_ARROWLN) return b.pts.size() >= 2 ? 1 : 0;
  if (!IsPolylineKind(b) || b.pts.size() < 2) return 0;
  int n = static_cast<int>(b.pts.size()) - 1;
  return IsClosedPolyline(b) && b.pts.size() > 2 ? n + 1 : n;
}

// Special lines count whatever their form, so GetPoly and SetPoly reach the raw points of arc and
// circle forms too.
int UMBRELELM::PolyNum() const {
  if (!body_) return 0;
  int code = body_->elm.rec.code;
  return code == DELMCODE_PLN || code == DELMCODE_ARROWPLN || code == DELMCODE_SPCLN;
}

// An arc is stored as three points (start, middle, end); with fewer, the count is 0 and GetArc
// reads nothing.
int UMBRELELM::ArcNum() const {
  if (!body_ || body_->elm.pts.size() < 3) return 0;
  int code = body_->elm.rec.code;
  WORD form = SpclnForm(body_->elm);
  return code == DELMCODE_ARC || code == DELMCODE_ARROWARC || form == 3 || form == 4;
}

// A plain circle is a centre with a radius in r; a special line of form 5 or 6 is a circle given
// by three points.
int UMBRELELM::CrclNum() const {
  if (!body_) return 0;
  WORD form = SpclnForm(body_->elm);
  if (body_->elm.rec.code == DELMCODE_CRL) return !body_->elm.pts.empty();
  return (form == 5 || form == 6) && body_->elm.pts.size() >= 3;
}

int UMBRELELM::GStrNum() const { return body_ && body_->elm.rec.code == DELMCODE_STR; }

int UMBRELELM::GetPt(int index, PT& out, unsigned short) const {
  if (index != 0 || !PtNum()) return 0;
  out = body_->elm.pts[0];
  return 1;
}

int UMBRELELM::SetPt(int index, const PT& p, unsigned short) {
  if (index != 0 || !body_ || body_->elm.rec.code != DELMCODE_PT) return 0;
  try {
    body_->elm.pts.assign(1, p);
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELELM::GetLn(int index, LN& out, unsigned short) const {
  if (index < 0 || index >= LnNum()) return 0;
  const umbrel::Points& p = body_->elm.pts;
  auto i = static_cast<std::size_t>(index);
  // The modulo gives the closing segment: with 4 points, segment 3 runs from p[3] to p[0]. On an
  // open polyline LnNum stops the index before that.
  out = LN(p[i], p[(i + 1) % p.size()]);
  return 1;
}

// Sets whole line elements only. GetLn also reads the segments of polylines, but those are changed
// through SetPoly.
int UMBRELELM::SetLn(int index, const LN& l, unsigned short) {
  if (index != 0 || !body_) return 0;
  int code = body_->elm.rec.code;
  if (code != DELMCODE_LN && code != DELMCODE_ARROWLN) return 0;
  try {
    body_->elm.pts = {l.sp, l.ep};
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELELM::GetPoly(int index, POLY& out, unsigned short) const {
  if (index != 0 || !PolyNum()) return 0;
  out = MakePoly(body_->elm.pts);
  return 1;
}

int UMBRELELM::SetPoly(int index, const POLY& p, unsigned short) {
  if (index != 0 || !PolyNum()) return 0;
  try {
    // Replaces the points alone: whether the figure is closed stays with the mode or form. A throw
    // from PolyPoints leaves the old points in place.
    body_->elm.pts = PolyPoints(p);
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELELM::GetArc(int index, ARC3& out, unsigned short) const {
  if (index != 0 || !ArcNum()) return 0;
  const umbrel::Points& p = body_->elm.pts;
  out = ARC3(p[0], p[1], p[2]);
  return 1;
}

int UMBRELELM::SetArc(int index, const ARC3& a, unsigned short) {
  if (index != 0 || !body_) return 0;
  int code = body_->elm.rec.code;
  WORD form = SpclnForm(body_->elm);
  if (code != DELMCODE_ARC && code != DELMCODE_ARROWARC && form != 3 && form != 4) return 0;
  try {
    umbrel::Points& p = body_->elm.pts;
    // A special line may hold more than the three arc points, and the further ones are kept; the
    // other arc kinds are brought to exactly three.
    if (code == DELMCODE_SPCLN) {
      if (p.size() < 3) p.resize(3);
    } else {
      p.resize(3);
    }
    p[0] = a.sp();
    p[1] = a.mp();
    p[2] = a.ep();
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELELM::GetCrcl(int index, CRCL& out, unsigned short) const {
  if (index != 0 || !CrclNum()) return 0;
  const umbrel::Points& p = body_->elm.pts;
  out = body_->elm.rec.code == DELMCODE_CRL ? CRCL(p[0], body_->elm.r) : CRCL(p[0], p[1], p[2]);
  return 1;
}

// Accepts plain circles only; the three-point circle of a special line can be read by GetCrcl but
// not set here.
int UMBRELELM::SetCrcl(int index, const CRCL& c, unsigned short) {
  if (index != 0 || !body_ || body_->elm.rec.code != DELMCODE_CRL) return 0;
  try {
    body_->elm.pts.assign(1, c.c);
  } catch (...) {
    return 0;
  }
  body_->elm.r = c.r;
  return 1;
}

int UMBRELELM::GetGStr(int index, UMBRELSTR& out, unsigned short) const {
  if (index != 0 || !GStrNum()) return 0;
  try {
    // XC() may be null, and a text without extra data then reads as a default UMBRELSTR. The
    // setters use X(), which makes the extra data when needed and can throw.
    out = body_->elm.XC() ? body_->elm.XC()->str : UMBRELSTR();
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELELM::SetGStr(int index, const UMBRELSTR& s, unsigned short) {
  if (index != 0 || !GStrNum()) return 0;
  try {
    body_->elm.X().str = s;
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELELM::GetSpline(Spline& out) const {
  if (!body_ || body_->elm.rec.code != DELMCODE_SPL) return 0;
  out = umbrel::MakeSpline(body_->elm);
  return 1;
}

int UMBRELELM::SetSpline(const Spline& s) {
  if (!body_ || body_->elm.rec.code != DELMCODE_SPL) return 0;
  try {
    ElmBody& b = body_->elm;
    umbrel::Points pts;
    for (int i = 0; i < s.GetNo(); ++i) pts.push_back(s.get(i));
    // The points are gathered and X() is called before the element is touched, so a memory failure
    // leaves the old spline whole. pairs holds the start pair at 0 and 1, the end pair at 2 and 3.
    umbrel::ElmExtra& x = b.X();
    s.GetStartPair(&x.pairs[0], &x.pairs[1]);
    s.GetEndPair(&x.pairs[2], &x.pairs[3]);
    b.pts = std::move(pts);
    // The stored mode is the reverse of the spline's own: Mode() 0 is stored as 1, anything else
    // as 0. SetBzr does the same.
    b.rec.mode = s.Mode() == 0 ? 1 : 0;
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELELM::GetBzr(BZR& out) const {
  if (!body_ || body_->elm.rec.code != DELMCODE_BZR) return 0;
  out = umbrel::MakeBzr(body_->elm);
  return 1;
}

int UMBRELELM::SetBzr(const BZR& z) {
  if (!body_ || body_->elm.rec.code != DELMCODE_BZR) return 0;
  try {
    ElmBody& b = body_->elm;
    umbrel::Points pts;
    // One mark per point, 1 where the curve says the point is a segment point. seg and pts must
    // keep the same length, so both are built aside and put in place together, after the last step
    // that can throw.
    std::vector<BYTE> seg;
    for (int i = 0; i < z.GetNo(); ++i) {
      pts.push_back(z.get(i));
      seg.push_back(z.IsSegPt(i) ? 1 : 0);
    }
    b.X().seg.swap(seg);
    b.pts = std::move(pts);
    b.rec.mode = z.Mode() == 0 ? 1 : 0;
  } catch (...) {
    return 0;
  }
  return 1;
}

// Sub-blocks and parents.

int UMBRELELM::ToSubBlk(int keep) {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || status_ != UMBRELST_OK || !IsLive(*s, no_) || umbrel::IsGroup(s->slots[no_])) return 0;
  ULONG child = UMBREL_NONE;
  try {
    ElmBody group;
    group.rec = s->slots[no_].elm.rec;
    group.rec.code = DELMCODE_SUB;
    group.rec.mode = 0;
    // The child gets this object's copy of the body, whereas the group's record comes from the
    // stored element.
    ElmBody former = body_->elm;
    // A second copy for body_, made here where a throw can still be undone; the later steps only
    // move and link.
    ElmBody copy = group;
    umbrel::Edit(*s, no_);
    if (keep) {
      child = umbrel::NewSlot(*s, UMBRELOBJ_ELEMENT);
      s->slots.Raw(child).elm = std::move(former);
      umbrel::Reindex(*s, child);
    }
    // Nothing below fails.
    umbrel::Unindex(*s, no_);
    s->slots.Raw(no_).elm = std::move(group);
    if (child != UMBREL_NONE) umbrel::LinkLast(*s, no_, child);
    body_->elm = std::move(copy);
  } catch (...) {
    // The child is the newest slot, so dropping the last one undoes NewSlot. If NewSlot itself
    // threw, child is still UMBREL_NONE and there is nothing to drop.
    if (child != UMBREL_NONE) umbrel::DropLastSlot(*s);
    return 0;
  }
  cursor_ = UMBREL_NONE;
  return 1;
}

// Opens the direct parent, which can be a sub-block as well as a division; NULL when the element
// is no longer live.
UMBRELOBJ* UMBRELELM::CreateParent() {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || !IsLive(*s, no_)) return nullptr;
  return umbrel::MakeObject(umbrel_, s->slots[no_].parent);
}

// Passes over any enclosing sub-blocks. The static_cast relies on DivisionOf giving a division's
// number.
UMBRELDIVISION* UMBRELELM::GetParentDivision() {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || !IsLive(*s, no_)) return nullptr;
  ULONG div = umbrel::DivisionOf(*s, no_);
  if (div == UMBREL_NONE) return nullptr;
  return static_cast<UMBRELDIVISION*>(umbrel::MakeObject(umbrel_, div));
}

int UMBRELELM::GetPageOrderNo() const {
  const UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || !IsLive(*s, no_)) return -1;
  return umbrel::PageOrder(*s, umbrel::PageOf(*s, no_));
}

// The element classes.

DELM_SUB::DELM_SUB(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_SUB) {}

DELM_SPCLN::DELM_SPCLN(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_SPCLN) {
  // Only a new element, one without a number, gets its extra data here. A memory failure is
  // reported through status_ instead of leaving the constructor as an exception.
  if (status_ == UMBRELST_OK && no_ == UMBREL_NONE) {
    try {
      body_->elm.X();
    } catch (...) {
      status_ = UMBRELST_MEMORY;
    }
  }
}

int DELM_SPCLN::GetParam(UMBRELSPCLN_PARAM* out) const {
  if (!out || !body_ || body_->elm.rec.code != DELMCODE_SPCLN) return 0;
  *out = body_->elm.XC() ? body_->elm.XC()->spcln : UMBRELSPCLN_PARAM();
  return 1;
}

int DELM_SPCLN::SetParam(const UMBRELSPCLN_PARAM& p) {
  if (!body_ || body_->elm.rec.code != DELMCODE_SPCLN) return 0;
  try {
    body_->elm.X().spcln = p;
  } catch (...) {
    return 0;
  }
  return 1;
}

DELM_PT::DELM_PT(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_PT) {
  if (status_ == UMBRELST_OK && no_ == UMBREL_NONE) {
    // A new point mark has ratio 1 and one point to start from, so PtNum is 1 at once.
    body_->elm.r = 1.0;
    try {
      body_->elm.pts.assign(1, PT());
    } catch (...) {
      status_ = UMBRELST_MEMORY;
    }
  }
}

double DELM_PT::GetRatio() const { return body_ ? body_->elm.r : 0.0; }
void DELM_PT::SetRatio(double ratio) {
  // r is also the radius of a circle, so the kind is tested before it is overwritten.
  if (body_ && body_->elm.rec.code == DELMCODE_PT) body_->elm.r = ratio;
}

DELM_LN::DELM_LN(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_LN) {}
DELM_PLN::DELM_PLN(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_PLN) {}
DELM_CRL::DELM_CRL(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_CRL) {}
DELM_ARC::DELM_ARC(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_ARC) {}
DELM_SPL::DELM_SPL(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_SPL) {}
DELM_BZR::DELM_BZR(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_BZR) {}

// One class serves three arrow kinds; a code other than the line and arc ones falls back to
// DELMCODE_ARROWPLN.
DELM_ARROWPLN::DELM_ARROWPLN(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*, int code)
    : UMBRELELM(d, n, p,
                static_cast<WORD>(code == DELMCODE_ARROWLN || code == DELMCODE_ARROWARC ? code : DELMCODE_ARROWPLN)) {}

// Polyline arrows keep a single UMBRELARROW, line and arc arrows one UMBRELARROWEND per end. This
// pair and the GetArrowEnd pair therefore refuse each other's kinds.
int DELM_ARROWPLN::GetArrow(UMBRELARROW* out) const {
  if (!out || !body_ || body_->elm.rec.code != DELMCODE_ARROWPLN) return 0;
  *out = body_->elm.XC() ? body_->elm.XC()->arrow : UMBRELARROW();
  return 1;
}

int DELM_ARROWPLN::SetArrow(const UMBRELARROW& a) {
  if (!body_ || body_->elm.rec.code != DELMCODE_ARROWPLN) return 0;
  try {
    body_->elm.X().arrow = a;
  } catch (...) {
    return 0;
  }
  return 1;
}

int DELM_ARROWPLN::GetArrowEnd(int end, UMBRELARROWEND* out) const {
  if (!out || (end != 0 && end != 1) || !body_) return 0;
  int code = body_->elm.rec.code;
  if (code != DELMCODE_ARROWLN && code != DELMCODE_ARROWARC) return 0;
  *out = body_->elm.XC() ? body_->elm.XC()->ends[end] : UMBRELARROWEND();
  return 1;
}

int DELM_ARROWPLN::SetArrowEnd(int end, const UMBRELARROWEND& e) {
  // end is an index into the two-entry ends array, so anything but 0 and 1 is refused before use.
  if ((end != 0 && end != 1) || !body_) return 0;
  int code = body_->elm.rec.code;
  if (code != DELMCODE_ARROWLN && code != DELMCODE_ARROWARC) return 0;
  try {
    body_->elm.X().ends[end] = e;
  } catch (...) {
    return 0;
  }
  return 1;
}

DELM_STR::DELM_STR(UMBREL* d, ULONG n, ULONG p, UMBRELOBJ*) : UMBRELELM(d, n, p, DELMCODE_STR) {
  if (status_ == UMBRELST_OK && no_ == UMBREL_NONE) {
    try {
      body_->elm.X();
    } catch (...) {
      status_ = UMBRELST_MEMORY;
    }
  }
}

// Moves the origin, turns the angle and scales the height of this object's copy of the text. Other
// kinds are left alone, and so is the text when X() throws, since nothing has been written by
// then.
DELM_STR& DELM_STR::operator*=(const MTRX& m) {
  if (!body_ || body_->elm.rec.code != DELMCODE_STR) return *this;
  try {
    UMBRELSTR& s = body_->elm.X().str;
    m.XY(&s.org.x, &s.org.y);
    // m[0] and m[1] give the direction in which the matrix sends the x axis: (1, 0) adds nothing,
    // (0, 1) adds a quarter turn. A mirroring therefore shows in the angle only, as the text has
    // no mirrored state here.
    s.angle = _f_c_angle(s.angle + _f_atan(m.m[1], m.m[0]));
    m.D(&s.height);
  } catch (...) {
  }
  return *this;
}
