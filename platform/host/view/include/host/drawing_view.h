// A drawing as plain values, for tests and the demo: every page, division and
// element read once through the element model's own interface (live children
// in order, each element opened as the class of its kind), to print, compare
// or match (host/drawing_matchers.h).
//
// What an element's view holds:
//  - its number, kind code, mode, record flag word, attributes and system
//    parameter;
//  - its shape in division coordinates (as stored): a polyline's points (also
//    arrow polylines and special lines of a polyline form), a line's two
//    points, an arc's start, middle and end, a circle's centre with its
//    radius, a point mark's point, a text's origin with its text, a spline's
//    or Bezier curve's points;
//  - its contour data and the kinds and sizes of its extension blocks;
//  - the records that readers of other libraries find on it (the DM element
//    record through host/drawing_view_dm.h), so that this view needs no
//    library beyond the element model;
//  - a sub-block's members, and a special line's pieces (DELM_SPCLN::Realize),
//    in order.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Umbrel/object.h"

namespace host {

// One field of a record: a number or a text (CP932).
struct ViewField {
  using Value = std::variant<double, std::string>;
  std::string name;
  Value value;
  bool printed = true;  // false: left out of the printed form (a default value)
  bool operator==(const ViewField&) const = default;
};

// A record an element carries beside its shape, as a reader gives it: named
// fields in the reader's order. `block` is the kind of the extension block it
// was read from (0 none); the printed form then does not list that block.
struct ViewRecord {
  std::string name;
  ULONG block = 0;
  std::vector<ViewField> fields;

  // The field of that name; NULL when the record has none.
  const ViewField* Field(std::string_view fieldName) const;
  // The number of that field; nullopt when it is missing or a text.
  std::optional<double> Number(std::string_view fieldName) const;
  bool operator==(const ViewRecord&) const = default;
};

struct ViewContour {
  double value = UMBREL_NOVALUE;
  BYTE flag = 0;
  bool operator==(const ViewContour&) const = default;
};

struct ViewExt {
  ULONG kind = 0;
  std::size_t size = 0;  // data bytes
  bool operator==(const ViewExt&) const = default;
};

struct ElementView {
  ULONG no = UMBREL_NONE;
  int kind = 0;     // Code() (DELMCODE_*)
  int mode = 0;     // ElmMode()
  DWORD flags = 0;  // the record's flag word (UMBRELELM_*)
  int layer = 0;
  int color = 0;
  int lineWidth = 0;
  int lineStyle = 0;
  int fillColor = 0;
  int fillStyle = 0;
  ULONG sysParam = 0;
  std::vector<PT> points;
  double radius = 0.0;  // circles
  std::string text;     // texts
  std::optional<ViewContour> contour;
  std::vector<ViewExt> ext;  // every block, contour data's included, in order
  std::vector<ViewRecord> records;
  std::vector<ElementView> children;  // a sub-block's members, a special line's pieces

  // The record of that name; NULL when the element has none.
  const ViewRecord* Record(std::string_view name) const;
  bool operator==(const ElementView&) const = default;
};

struct DivisionView {
  ULONG no = UMBREL_NONE;
  std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};  // division to page (GetMtrx)
  std::vector<ElementView> elements;
  bool operator==(const DivisionView&) const = default;
};

struct PageView {
  ULONG no = UMBREL_NONE;
  std::vector<DivisionView> divisions;
  bool operator==(const PageView&) const = default;
};

struct DrawingView {
  ULONG currentDivision = UMBREL_NONE;
  std::vector<PageView> pages;

  // The elements of the current division; empty when there is none.
  const std::vector<ElementView>& Elements() const;
  // The division of that number; NULL when the view has none.
  const DivisionView* Division(ULONG no) const;
  // The element of that number, at any depth; NULL when the view has none.
  const ElementView* Find(ULONG no) const;
  // The numbers of the children of object `no`: the root's (0) pages, a
  // page's divisions, a division's elements, a sub-block's members; empty
  // for any other number.
  std::vector<ULONG> ChildNumbers(ULONG no) const;
  bool operator==(const DrawingView&) const = default;
};

// The numbers of the elements, in order.
std::vector<ULONG> Numbers(const std::vector<ElementView>& elements);

// Adds what a library of its own finds on an element to the element's view
// (its records); called once for every element as it is read.
using ElementReader = std::function<void(UMBREL* drawing, UMBRELELM& elm, ElementView& view)>;

// The name of the record TextRecordReader adds.
inline constexpr char kTextRecord[] = "Text";
// A reader that adds a text element's text record (UMBRELSTR) beside its
// origin and text: the record "Text" with the fields flags, height, angle,
// font, ratio, spacing and slant (printed: flags, height and font always,
// the others when they differ from a new record's).
ElementReader TextRecordReader();

// The whole drawing; an empty view for NULL.
DrawingView ViewDrawing(UMBREL* drawing, const std::vector<ElementReader>& readers = {});

// The printed form, one line an element (kind, shape, attributes that are
// set, flags) with its contour data, records and unread extension blocks on
// lines below it, a sub-block's members indented under it; numbers with 10
// significant digits, below 5e-11 as 0. Texts stay CP932.
std::string Print(const std::vector<ElementView>& elements, const std::string& indent = "");
// Every page and division, with the current division marked.
std::string Print(const DrawingView& view);
// The element's printed form (with its members), for test messages.
std::ostream& operator<<(std::ostream& out, const ElementView& element);

}  // namespace host
