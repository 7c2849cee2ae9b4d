/*
 * Copies a drawing into plain values, then searches and prints those values without going back to
 * the drawing. ViewDrawing walks pages, divisions and elements through NextChild; ReadElement
 * fills one element from ReadShape, ReadExtension and the caller's readers, then recurses into its
 * members. Print and the stream operator share PrintElement, so both give an element the same
 * text. The lookups return pointers into the view's own vectors, so a result is valid only while
 * that view lives and is not changed.
 */
#include "host/drawing_view.h"

#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>

#include "Umbrel/extdata.h"

namespace host {

namespace {

// Deeper sub-blocks than this are not read (a drawing is a tree; this only
// bounds a broken one).
constexpr int kMaxDepth = 64;

// The next child of class Object, or NULL at the end. The arguments are the same on each call, so
// the position in the list is kept by `parent`: keep that one object for the whole walk, as the
// loops below do. Children of another class are deleted and skipped, so they do not end the walk
// early.
template <class Object>
std::unique_ptr<Object> NextChild(UMBRELOBJ& parent) {
  std::unique_ptr<UMBRELOBJ> child(parent.GetNextChild(0, 0));
  while (child != nullptr) {
    if (auto* typed = dynamic_cast<Object*>(child.get())) {
      // `typed` is the same object as `child`; ownership is given up here so that the new pointer
      // is the only one to delete it.
      child.release();
      return std::unique_ptr<Object>(typed);
    }
    child.reset(parent.GetNextChild(0, 0));
  }
  return nullptr;
}

// Takes the first form the element can give, asking in a fixed order; a form whose count is zero
// or whose read fails falls through to the next. Only index 0 of a form is read. An element with
// none of these forms keeps empty points.
void ReadShape(const UMBRELELM& elm, ElementView& view) {
  POLY poly;
  LN line;
  ARC3 arc;
  CRCL circle;
  PT point;
  UMBRELSTR str;
  Spline spline;
  BZR bezier;
  if (elm.PolyNum() > 0 && elm.GetPoly(0, poly)) {
    for (int i = 0; i < poly.GetNo(); ++i) view.points.push_back(poly[i]);
  } else if (elm.ArcNum() > 0 && elm.GetArc(0, arc)) {
    view.points = {arc.sp(), arc.mp(), arc.ep()};
  } else if (elm.CrclNum() > 0 && elm.GetCrcl(0, circle)) {
    view.points = {circle.c};
    view.radius = circle.r;
  } else if (elm.LnNum() > 0 && elm.GetLn(0, line)) {
    view.points = {line.sp, line.ep};
  } else if (elm.PtNum() > 0 && elm.GetPt(0, point)) {
    view.points = {point};
  } else if (elm.GStrNum() > 0 && elm.GetGStr(0, str)) {
    view.points = {str.org};
    view.text = str.text;
  } else if (elm.Code() == DELMCODE_SPL && elm.GetSpline(spline)) {
    // Splines and Bezier curves are picked by kind code, where the forms above are picked by a
    // count, and their points are fetched one by one with get().
    for (int i = 0; i < spline.GetNo(); ++i) view.points.push_back(spline.get(i));
  } else if (elm.Code() == DELMCODE_BZR && elm.GetBzr(bezier)) {
    for (int i = 0; i < bezier.GetNo(); ++i) view.points.push_back(bezier.get(i));
  }
}

// Lists the head of each extension block, then reads the contour data apart from that list. A
// contour block therefore shows up twice in the view, in `ext` and in `contour`, and PrintElement
// sorts that out. A block that cannot be opened or whose head cannot be read is left out.
void ReadExtension(UMBREL* drawing, UMBRELELM& elm, ElementView& view) {
  std::unique_ptr<UMBRELEXTTOP> blocks(CreateUmbrelExtTop(drawing, &elm));
  for (int i = 0; blocks != nullptr && i < blocks->GetCount(); ++i) {
    std::unique_ptr<UMBRELEXT> block(CreateUmbrelExt(drawing, blocks->GetAt(i)));
    UMBRELEXT_HEAD head;
    if (block != nullptr && block->GetHead(&head)) view.ext.push_back(ViewExt{head.kind, head.size});
  }
  UmbrelExtContData contour;
  if (GetContData(drawing, &elm, &contour) == 1) view.contour = ViewContour{contour.value, contour.flag};
}

// Reads one element and, through recursion, its members, with the same readers at each level.
// `depth` is 0 for an element directly in a division.
ElementView ReadElement(UMBREL* drawing, UMBRELELM& elm, const std::vector<ElementReader>& readers, int depth) {
  ElementView view;
  view.no = elm.GetNo();
  view.kind = elm.Code();
  view.mode = elm.ElmMode();
  // Without a record the flag word keeps its default of 0.
  if (const UMBRELELM_REC* rec = elm.GetRec()) view.flags = rec->flags;
  view.layer = elm.Layer();
  view.color = elm.Color();
  view.lineWidth = elm.LineWidth();
  view.lineStyle = elm.LineStyle();
  view.fillColor = elm.FillColor();
  view.fillStyle = elm.FillStyle();
  view.sysParam = elm.GetSystemParam();
  ReadShape(elm, view);
  ReadExtension(drawing, elm, view);
  // Readers run after the shape and the extension blocks are in the view, so they can use both,
  // but before the members are read: `children` is still empty here. Empty functions are skipped,
  // since calling one would throw.
  for (const ElementReader& read : readers) {
    if (read) read(drawing, elm, view);
  }
  // Only these two kinds are asked for members. A group at depth 63 still has its members read, at
  // depth 64; a group found there is kept itself, but with no children.
  if ((view.kind == DELMCODE_SUB || view.kind == DELMCODE_SPCLN) && depth < kMaxDepth) {
    while (std::unique_ptr<UMBRELELM> member = NextChild<UMBRELELM>(elm)) {
      view.children.push_back(ReadElement(drawing, *member, readers, depth + 1));
    }
  }
  return view;
}

// Depth first, each element before its members, so the first match in printed order wins.
const ElementView* FindIn(const std::vector<ElementView>& elements, ULONG no) {
  for (const ElementView& e : elements) {
    if (e.no == no) return &e;
    if (const ElementView* found = FindIn(e.children, no)) return found;
  }
  return nullptr;
}

// The threshold keeps rounding noise and negative zero out of the text: -3e-12 prints as 0. Ten
// digits turn 1/3 into 0.3333333333, and a value of 1e10 or more comes out in exponent form.
std::string Num(double v) {
  std::ostringstream out;
  out.precision(10);
  out << (std::abs(v) < 5e-11 ? 0.0 : v);
  return out.str();
}

// The prefix is plain text, so `uppercase` touches only the digits: 255 gives 0xFF.
std::string Hex(ULONG v) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << v;
  return out.str();
}

std::string Pt(const PT& p) { return "(" + Num(p.x) + ", " + Num(p.y) + ")"; }

std::string KindName(int kind) {
  switch (kind) {
    case DELMCODE_SUB: return "group";
    case DELMCODE_SPCLN: return "special line";
    case DELMCODE_PT: return "point";
    case DELMCODE_LN: return "line";
    case DELMCODE_PLN: return "polyline";
    case DELMCODE_CRL: return "circle";
    case DELMCODE_ARC: return "arc";
    case DELMCODE_ARROWLN: return "arrow line";
    case DELMCODE_ARROWARC: return "arrow arc";
    case DELMCODE_ARROWPLN: return "arrow polyline";
    case DELMCODE_STR: return "text";
    case DELMCODE_SPL: return "spline";
    case DELMCODE_BZR: return "Bezier curve";
    default: return "kind " + std::to_string(kind);
  }
}

// The points joined by " - ", then what the kind adds. Radius and text depend on the kind and not
// on their value, so a text element with an empty text still prints its quotes. The result is
// empty for a group, which has no points.
std::string Shape(const ElementView& e) {
  std::string out;
  for (std::size_t i = 0; i < e.points.size(); ++i) out += (i != 0 ? " - " : "") + Pt(e.points[i]);
  if (e.kind == DELMCODE_CRL) out += " radius " + Num(e.radius);
  if (e.kind == DELMCODE_STR) out += " \"" + e.text + "\"";
  return out;
}

// The bracketed list of what is set, with its leading space, or an empty string when nothing is.
// Mode 1, layer 5 and colour 3 give " [mode 1, layer 5, colour 3]". Flag bits other than the four
// named here are not printed, so two elements can compare unequal and still print alike.
std::string Marks(const ElementView& e) {
  struct Mark {
    const char* name;
    int value;
  };
  const Mark attributes[] = {{"mode", e.mode},           {"layer", e.layer},          {"colour", e.color},
                             {"line width", e.lineWidth}, {"line style", e.lineStyle}, {"fill colour", e.fillColor},
                             {"fill style", e.fillStyle}};
  std::string out;
  for (const Mark& m : attributes) {
    if (m.value != 0) out += std::string(out.empty() ? "" : ", ") + m.name + " " + std::to_string(m.value);
  }
  if (e.sysParam != 0) out += std::string(out.empty() ? "" : ", ") + "system parameter " + Hex(e.sysParam);
  const std::pair<DWORD, const char*> flags[] = {{UMBRELELM_HIDE, "hidden"},
                                                 {UMBRELELM_LOCK, "locked"},
                                                 {UMBRELELM_NOCUT, "no cut"},
                                                 {UMBRELELM_GENGRP, "generated"}};
  for (const auto& [bit, name] : flags) {
    if ((e.flags & bit) != 0) out += std::string(out.empty() ? "" : ", ") + name;
  }
  return out.empty() ? "" : " [" + out + "]";
}

std::string Value(const ViewField& f) {
  if (const double* number = std::get_if<double>(&f.value)) return Num(*number);
  return "\"" + std::get<std::string>(f.value) + "\"";
}

// Appends the element's line, its detail lines and its members to `out`, each ending in a newline.
// Details and members are both indented four spaces further than the element.
void PrintElement(std::string& out, const ElementView& e, const std::string& indent) {
  out += indent + "#" + std::to_string(e.no) + " " + KindName(e.kind);
  std::string shape = Shape(e);
  if (!shape.empty()) out += " " + shape;
  out += Marks(e) + "\n";
  std::string more = indent + "    ";
  if (e.contour) {
    out += more + "contour data: " + Num(e.contour->value) + ", flag " + std::to_string(e.contour->flag) + "\n";
  }
  for (const ViewRecord& r : e.records) {
    std::string fields;
    for (const ViewField& f : r.fields) {
      if (f.printed) fields += (fields.empty() ? "" : ", ") + f.name + " " + Value(f);
    }
    out += more + r.name + " record: " + fields + "\n";
  }
  std::string blocks;
  for (const ViewExt& x : e.ext) {
    // A block is left off the list once its content is printed above: contour data when it was
    // really read, other blocks when a record names them as its source. A contour block whose data
    // could not be read stays listed. A record with block 0 hides nothing.
    bool read = x.kind == UMBRELEXT_CONT && e.contour;
    for (const ViewRecord& r : e.records) read = read || (r.block != 0 && r.block == x.kind);
    if (read) continue;
    blocks += (blocks.empty() ? "" : ", ") + std::to_string(x.kind) + " (" + std::to_string(x.size) + " bytes)";
  }
  if (!blocks.empty()) out += more + "extension blocks: " + blocks + "\n";
  for (const ElementView& c : e.children) PrintElement(out, c, more);
}

}  // namespace

// With two fields of the same name the first one is returned.
const ViewField* ViewRecord::Field(std::string_view fieldName) const {
  for (const ViewField& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

// The type is checked first because std::get throws when the variant holds the text.
std::optional<double> ViewRecord::Number(std::string_view fieldName) const {
  const ViewField* f = Field(fieldName);
  if (f == nullptr || !std::holds_alternative<double>(f->value)) return std::nullopt;
  return std::get<double>(f->value);
}

const ViewRecord* ElementView::Record(std::string_view name) const {
  for (const ViewRecord& r : records) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

const std::vector<ElementView>& DrawingView::Elements() const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::vector<ElementView> kNone;
  const DivisionView* current = Division(currentDivision);
  return current != nullptr ? current->elements : kNone;
}

const DivisionView* DrawingView::Division(ULONG no) const {
  for (const PageView& page : pages) {
    for (const DivisionView& division : page.divisions) {
      if (division.no == no) return &division;
    }
  }
  return nullptr;
}

const ElementView* DrawingView::Find(ULONG no) const {
  for (const PageView& page : pages) {
    for (const DivisionView& division : page.divisions) {
      if (const ElementView* found = FindIn(division.elements, no)) return found;
    }
  }
  return nullptr;
}

// The number is tried as the root, then a page, a division and an element, and the first hit
// decides. A page without divisions gives an empty list at once and is not looked up further.
std::vector<ULONG> DrawingView::ChildNumbers(ULONG no) const {
  std::vector<ULONG> out;
  if (no == 0) {
    for (const PageView& page : pages) out.push_back(page.no);
    return out;
  }
  for (const PageView& page : pages) {
    if (page.no != no) continue;
    for (const DivisionView& division : page.divisions) out.push_back(division.no);
    return out;
  }
  if (const DivisionView* division = Division(no)) return Numbers(division->elements);
  if (const ElementView* element = Find(no)) return Numbers(element->children);
  return out;
}

// Only the given level is listed; members of groups are not included.
std::vector<ULONG> Numbers(const std::vector<ElementView>& elements) {
  std::vector<ULONG> out;
  out.reserve(elements.size());
  for (const ElementView& e : elements) out.push_back(e.no);
  return out;
}

// A NULL drawing, or a root whose status is not OK, gives a view without pages whose current
// division is UMBREL_NONE, so Elements() is empty too.
DrawingView ViewDrawing(UMBREL* drawing, const std::vector<ElementReader>& readers) {
  DrawingView view;
  if (drawing == nullptr) return view;
  UMBRELROOT root(drawing);
  if (root.GetStatus() != UMBRELST_OK) return view;
  view.currentDivision = root.GetCurDivisionNo();
  while (std::unique_ptr<UMBRELPAGE> page = NextChild<UMBRELPAGE>(root)) {
    // The reference stays valid because no further page is added until this one is complete; the
    // division below is handled in the same way.
    PageView& pageView = view.pages.emplace_back();
    pageView.no = page->GetNo();
    while (std::unique_ptr<UMBRELDIVISION> division = NextChild<UMBRELDIVISION>(*page)) {
      DivisionView& divisionView = pageView.divisions.emplace_back();
      divisionView.no = division->GetNo();
      // The matrix is only stored beside the elements. Their points are not transformed by it.
      MTRX m = division->GetMtrx();
      for (int i = 0; i < 6; ++i) divisionView.matrix[static_cast<std::size_t>(i)] = m.m[i];
      while (std::unique_ptr<UMBRELELM> elm = NextChild<UMBRELELM>(*division)) {
        divisionView.elements.push_back(ReadElement(drawing, *elm, readers, 0));
      }
    }
  }
  return view;
}

std::string Print(const std::vector<ElementView>& elements, const std::string& indent) {
  std::string out;
  for (const ElementView& e : elements) PrintElement(out, e, indent);
  return out;
}

std::string Print(const DrawingView& view) {
  std::string out;
  for (std::size_t p = 0; p < view.pages.size(); ++p) {
    const PageView& page = view.pages[p];
    // The first number is the page's position, counted from 0; the one after # is its object
    // number.
    out += "page " + std::to_string(p) + " #" + std::to_string(page.no) + "\n";
    for (const DivisionView& division : page.divisions) {
      out += "  division #" + std::to_string(division.no);
      const auto& m = division.matrix;
      // The comparison is exact, so only a true identity matrix goes unprinted; one that differs
      // by rounding is shown, even if its printed numbers look like the identity.
      if (m != std::array<double, 6>{1, 0, 0, 1, 0, 0}) {
        out += " matrix (" + Num(m[0]) + ", " + Num(m[1]) + ", " + Num(m[2]) + ", " + Num(m[3]) + ", " + Num(m[4]) +
               ", " + Num(m[5]) + ")";
      }
      out += division.no == view.currentDivision ? " [current]\n" : "\n";
      out += Print(division.elements, "    ");
    }
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const ElementView& element) {
  std::string text;
  PrintElement(text, element, "");
  // The last newline is dropped so that the text fits inside a message; those between the element,
  // its details and its members stay.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return out << text;
}

namespace {

// Adds nothing to an element that holds no text, so the reader can be run on every element.
void ReadTextRecord(UMBREL*, UMBRELELM& elm, ElementView& view) {
  UMBRELSTR str;
  if (elm.GStrNum() == 0 || !elm.GetGStr(0, str)) return;
  // The defaults come from a fresh record, so they are not repeated as numbers here. They decide
  // only what is printed: a field left at its default is still in the record and can be looked up.
  const UMBRELSTR d;  // a new record
  // Block 0, as the record comes from the element's own text and must not hide an extension block
  // in the printed form.
  ViewRecord r{kTextRecord, 0, {}};
  r.fields.push_back(ViewField{"flags", static_cast<double>(str.flags), true});
  r.fields.push_back(ViewField{"height", str.height, true});
  r.fields.push_back(ViewField{"angle", str.angle, str.angle != d.angle});
  r.fields.push_back(ViewField{"font", static_cast<double>(str.font), true});
  r.fields.push_back(ViewField{"ratio", str.ratio, str.ratio != d.ratio});
  r.fields.push_back(ViewField{"spacing", str.spacing, str.spacing != d.spacing});
  r.fields.push_back(ViewField{"slant", str.slant, str.slant != d.slant});
  view.records.push_back(std::move(r));
}

}  // namespace

ElementReader TextRecordReader() { return ReadTextRecord; }

}  // namespace host
