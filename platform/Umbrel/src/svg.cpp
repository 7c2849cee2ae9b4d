// An SVG picture of a page.
#include <cmath>
#include <cstdio>

#include "figure.h"
#include "store.h"
#include "win/cp932.h"

using umbrel::Box;
using umbrel::Figure;

namespace {

// Writes one page of the store as SVG text. The page is walked twice: the first pass joins the
// boxes of its figures into one extent, which sets the view box and background, and the second
// appends markup in list order, so later objects lie over earlier ones. Divisions and sub-blocks
// become nested groups, while points are already in page coordinates when written, so the groups
// carry no transform. The drawing's y axis points up and SVG's down, so every y is negated on
// output and box tops and bottoms swap. Text is built aside and reaches the caller only when
// complete.
class SvgWriter {
 public:
  SvgWriter(const UmbrelStore& s, std::string& out) : s_(s), out_(out) {}
  void Page(ULONG page);

 private:
  void Object(ULONG no, int depth);
  void Leaf(ULONG no, const Figure& f, const umbrel::ElmBody& b);
  void Text(ULONG no, const umbrel::ElmBody& b, const MTRX& m, bool identity);
  void Extent(ULONG no);
  std::string Num(double v) const;
  std::string Xy(const PT& p) const { return Num(p.x) + "," + Num(-p.y); }
  std::string Stroke(const umbrel::ElmBody& b) const;

  // Both references are borrowed, so the store and the string must outlive the writer.
  const UmbrelStore& s_;
  std::string& out_;
  // In drawing coordinates, y not yet negated; holds a real extent only once any_ is true.
  Box box_;
  bool any_ = false;
};

std::string SvgWriter::Num(double v) const {
  char buf[40];
  // Adding 0.0 turns -0.0, which negating a zero y gives, into plain 0. Infinities and NaN are
  // written as 0, since SVG has no number for them.
  std::snprintf(buf, sizeof buf, "%.10g", std::isfinite(v) ? v + 0.0 : 0.0);  // no "-0"
  return buf;
}

std::string Colour(COLORREF c) {
  // Exactly "#rrggbb" and the terminating null. Red is the low byte of a COLORREF, so 0x000000FF
  // gives "#ff0000".
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return buf;
}

// Works byte by byte on UTF-8: bytes of multi-byte characters are all above 0x7F, so they never
// match a case and pass through whole.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string SvgWriter::Stroke(const umbrel::ElmBody& b) const {
  const UmbrelAttr& a = s_.attr;
  // An index beyond the table falls back rather than reading past it: black for the line, 0.25 for
  // the width, and the line's own colour for the fill.
  COLORREF colour = b.rec.color < a.colorNum ? a.color[b.rec.color].rgb : 0;
  double width = b.rec.lineWidth < a.penNum ? a.pen[b.rec.lineWidth].width : 0.25;
  std::string fill = "none";
  if (b.rec.fillStyle != 0) fill = Colour(b.rec.fillColor < a.colorNum ? a.color[b.rec.fillColor].rgb : colour);
  std::string s = " stroke=\"" + Colour(colour) + "\" stroke-width=\"" + Num(width) + "\" fill=\"" + fill + "\"";
  // Dashes scale with the pen: width 0.25 gives "1,0.5".
  if (b.rec.code == DELMCODE_SPCLN) s += " stroke-dasharray=\"" + Num(width * 4) + "," + Num(width * 2) + "\"";
  return s;
}

void SvgWriter::Extent(ULONG no) {
  for (ULONG c = s_.slots[no].first; c != UMBREL_NONE; c = s_.slots[c].next) {
    // Removed slots stay in the list with their links, so they are passed over, not treated as its
    // end.
    if (!s_.slots[c].live) continue;
    if (s_.slots[c].kind != UMBRELOBJ_ELEMENT || umbrel::IsGroup(s_.slots[c])) {
      Extent(c);
      continue;
    }
    bool identity = true;
    MTRX m = umbrel::DivisionMtrx(s_, umbrel::DivisionOf(s_, c), &identity);
    Figure f;
    if (!umbrel::MakeFigure(s_.slots[c].elm, m, identity, &f)) continue;
    Box b = umbrel::FigureBox(f);
    // One infinite or NaN box would spoil the joined extent for the whole page.
    if (!b.Finite()) continue;
    if (!any_) {
      box_ = b;
      any_ = true;
    } else {
      box_ = Box{std::min(box_.x1, b.x1), std::min(box_.y1, b.y1), std::max(box_.x2, b.x2), std::max(box_.y2, b.y2)};
    }
  }
}

void SvgWriter::Text(ULONG no, const umbrel::ElmBody& b, const MTRX& m, bool identity) {
  UMBRELSTR str = b.XC() ? b.XC()->str : UMBRELSTR();
  PT org = str.org;
  if (!identity) m.XY(&org.x, &org.y);
  double deg = str.angle * 180.0 / 3.14159265358979323846;
  // The matrix's turn of the x axis is added, so the text follows its division's rotation.
  if (!identity) deg += std::atan2(m.m[1], m.m[0]) * 180.0 / 3.14159265358979323846;
  // The low two bits of flags pick the horizontal anchor, the next two the vertical one: flags 5
  // gives middle for both.
  const char* anchor = (str.flags & 3) == 1 ? "middle" : (str.flags & 3) == 2 ? "end" : "start";
  const char* baseline = ((str.flags >> 2) & 3) == 1 ? " dominant-baseline=\"middle\"" : "";
  COLORREF colour = b.rec.color < s_.attr.colorNum ? s_.attr.color[b.rec.color].rgb : 0;
  out_ += "<text id=\"e" + std::to_string(no) + "\" x=\"" + Num(org.x) + "\" y=\"" + Num(-org.y) +
          "\" font-size=\"" + Num(str.height) + "\" text-anchor=\"" + anchor + "\"" + baseline + " fill=\"" +
          Colour(colour) + "\" transform=\"rotate(" + Num(-deg) + " " + Num(org.x) + " " + Num(-org.y) + ")\">" +
          Escape(cp932::ToUtf8(str.text)) + "</text>\n";
}

void SvgWriter::Leaf(ULONG no, const Figure& f, const umbrel::ElmBody& b) {
  std::string id = " id=\"e" + std::to_string(no) + "\"";
  std::string stroke = Stroke(b);
  switch (f.kind) {
    case Figure::POINT: {
      // b.r is a size ratio here: 3 gives radius 1.5, and zero, negative or non-finite ratios
      // count as 1.
      double r = 0.5 * (b.r > 0.0 && std::isfinite(b.r) ? b.r : 1.0);
      out_ += "<circle" + id + " cx=\"" + Num(f.pts[0].x) + "\" cy=\"" + Num(-f.pts[0].y) + "\" r=\"" + Num(r) +
              "\"" + stroke + "/>\n";
      break;
    }
    case Figure::LINES: {
      out_ += std::string(f.closed ? "<polygon" : "<polyline") + id + " points=\"";
      for (std::size_t i = 0; i < f.pts.size(); ++i) out_ += (i ? " " : "") + Xy(f.pts[i]);
      out_ += "\"" + stroke + "/>\n";
      break;
    }
    case Figure::ARC: {
      // Chords of at most pi/32, and never fewer than two: a quarter circle takes 16 steps, hence
      // 17 points.
      int steps = std::max(2, static_cast<int>(std::ceil(f.sweep / (3.14159265358979323846 / 32))));
      out_ += "<polyline" + id + " points=\"";
      for (int i = 0; i <= steps; ++i) out_ += (i ? " " : "") + Xy(umbrel::OnCircle(f, f.th1 + f.sweep * i / steps));
      out_ += "\"" + stroke + "/>\n";
      break;
    }
    case Figure::CIRCLE:
      out_ += "<circle" + id + " cx=\"" + Num(f.c.x) + "\" cy=\"" + Num(-f.c.y) + "\" r=\"" + Num(f.r) + "\"" + stroke +
              "/>\n";
      break;
    default:
      return;
  }
  // Arrow heads: a dot at each end that carries one.
  std::vector<PT> heads;
  if (b.rec.code == DELMCODE_ARROWPLN && b.XC() && b.XC()->arrow.head && !f.pts.empty()) heads.push_back(f.pts.back());
  if ((b.rec.code == DELMCODE_ARROWLN || b.rec.code == DELMCODE_ARROWARC) && b.XC() && f.pts.size() >= 2) {
    if (b.XC()->ends[0].head) heads.push_back(f.pts.front());
    if (b.XC()->ends[1].head) heads.push_back(f.pts.back());
  }
  for (const PT& p : heads) {
    out_ += "<circle cx=\"" + Num(p.x) + "\" cy=\"" + Num(-p.y) + "\" r=\"0.5\" fill=\"" +
            Colour(b.rec.color < s_.attr.colorNum ? s_.attr.color[b.rec.color].rgb : 0) + "\"/>\n";
  }
}

void SvgWriter::Object(ULONG no, int depth) {
  const umbrel::Slot& slot = s_.slots[no];
  if (!slot.live) return;
  // Returning before the group is opened hides everything below a hidden sub-block too.
  if (slot.kind == UMBRELOBJ_ELEMENT && (slot.elm.rec.flags & UMBRELELM_HIDE)) return;
  if (slot.kind == UMBRELOBJ_DIVISION || umbrel::IsGroup(slot)) {
    const char* kind = slot.kind == UMBRELOBJ_DIVISION ? "d" : "e";
    out_ += "<g id=\"" + std::string(kind) + std::to_string(no) + "\">\n";
    for (ULONG c = slot.first; c != UMBREL_NONE; c = s_.slots[c].next) Object(c, depth + 1);
    out_ += "</g>\n";
    return;
  }
  bool identity = true;
  MTRX m = umbrel::DivisionMtrx(s_, umbrel::DivisionOf(s_, no), &identity);
  if (slot.elm.rec.code == DELMCODE_STR) {
    Text(no, slot.elm, m, identity);
    return;
  }
  Figure f;
  // An element without a figure draws nothing itself, but its children are still visited.
  if (umbrel::MakeFigure(slot.elm, m, identity, &f)) Leaf(no, f, slot.elm);
  // A special line's pieces after it.
  for (ULONG c = slot.first; c != UMBREL_NONE; c = s_.slots[c].next) {
    if (s_.slots[c].live && s_.slots[c].kind == UMBRELOBJ_ELEMENT) Object(c, depth + 1);
  }
}

void SvgWriter::Page(ULONG page) {
  Extent(page);
  // A page without any finite figure still gets a valid, non-empty view.
  if (!any_) box_ = Box{0.0, 0.0, 100.0, 100.0};
  // Five percent of the longer side, at least 1, so a single point still has area around it. A box
  // from (0,0) to (200,100) gives margin 10 and the view box "-10 -110 220 120".
  double margin = std::max(std::max(box_.x2 - box_.x1, box_.y2 - box_.y1) * 0.05, 1.0);
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + Num(box_.x1 - margin) + " " +
          Num(-box_.y2 - margin) + " " + Num(box_.x2 - box_.x1 + 2 * margin) + " " +
          Num(box_.y2 - box_.y1 + 2 * margin) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  out_ += "<rect x=\"" + Num(box_.x1 - margin) + "\" y=\"" + Num(-box_.y2 - margin) + "\" width=\"" +
          Num(box_.x2 - box_.x1 + 2 * margin) + "\" height=\"" + Num(box_.y2 - box_.y1 + 2 * margin) +
          "\" fill=\"" + Colour(s_.attr.bkColor) + "\"/>\n";
  for (ULONG c = s_.slots[page].first; c != UMBREL_NONE; c = s_.slots[c].next) Object(c, 0);
  out_ += "</svg>\n";
}

}  // namespace

// Returns 1 on success, and 0 for a null argument, an order with no page, or any exception, memory
// included. On 0 the caller's string is unchanged, because the swap comes last and cannot throw.
int UmbrelWriteSvg(UMBREL* drawing, unsigned short pageOrder, std::string* out) {
  const UmbrelStore* s = UmbrelAccess::Store(drawing);
  if (!s || !out) return 0;
  try {
    ULONG page = umbrel::PageAt(*s, pageOrder);
    if (page == UMBREL_NONE) return 0;
    std::string svg;
    SvgWriter(*s, svg).Page(page);
    out->swap(svg);
    return 1;
  } catch (...) {
  }
  return 0;
}
