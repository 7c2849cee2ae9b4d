// GoogleTest matchers over a drawing view (host/drawing_view.h):
//
//   host::DrawingView v = host::ViewDrawing(s.Drawing(), {host::DmRecordReader()});
//   EXPECT_THAT(v.Elements().back(),
//               AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP),
//                     host::Members(ElementsAre(host::PointsNear({PT(0, 0), PT(4, 0)}), _))));
//   EXPECT_THAT(host::ElementOf(v, no), host::HasRecord("DM", {{"classCode", 2235}, {"figureDiv", 0}}));
//
// A failing match prints the element in the view's printed form and says
// what differs.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "host/drawing_view.h"

namespace host {

// The element of that number in the view; when the view has none, a test
// failure and an element that is no stored one (number -1, kind 0).
inline ElementView ElementOf(const DrawingView& view, ULONG no) {
  if (const ElementView* e = view.Find(no)) return *e;
  ADD_FAILURE() << "the drawing has no element " << no;
  return ElementView();
}

namespace matcher_text {
inline std::string Points(const std::vector<PT>& points) {
  std::string out;
  for (const PT& p : points) {
    out += (out.empty() ? "(" : ", (") + ::testing::PrintToString(p.x) + ", " + ::testing::PrintToString(p.y) + ")";
  }
  return out;
}
inline std::string Value(const ViewField::Value& value) {
  if (const double* number = std::get_if<double>(&value)) return ::testing::PrintToString(*number);
  return '"' + std::get<std::string>(value) + '"';
}
}  // namespace matcher_text

// The element's kind code (DELMCODE_*).
inline auto Kind(int kind) { return ::testing::Field("kind", &ElementView::kind, kind); }

// Every bit of `bits` set in the element's record flag word.
MATCHER_P(HasFlags, bits,
          std::string(negation ? "lacks flag bits " : "has flag bits ") + ::testing::PrintToString(bits)) {
  return (arg.flags & static_cast<DWORD>(bits)) == static_cast<DWORD>(bits);
}

// The element's points, x and y each within `tolerance` (1e-9 unless
// given), in order: PointsNear.
MATCHER_P2(PointsWithin, points, tolerance,
           std::string(negation ? "points not near " : "points near ") + matcher_text::Points(points)) {
  const std::vector<PT>& want = points;
  if (arg.points.size() != want.size()) {
    *result_listener << "has " << arg.points.size() << " points, not " << want.size();
    return false;
  }
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (std::abs(arg.points[i].x - want[i].x) > tolerance || std::abs(arg.points[i].y - want[i].y) > tolerance) {
      *result_listener << "point " << i << " is " << matcher_text::Points({arg.points[i]});
      return false;
    }
  }
  return true;
}
inline auto PointsNear(std::vector<PT> points, double tolerance = 1e-9) {
  return PointsWithin(std::move(points), tolerance);
}

// The value a field is to hold: a number (of any arithmetic type) or a text;
// implicit, so that a list reads {{"classCode", 2235}, {"acquired", "2401"}}.
struct FieldIs {
  template <class Number>
    requires std::is_arithmetic_v<Number>
  FieldIs(Number n) : value(static_cast<double>(n)) {}
  FieldIs(const char* text) : value(std::string(text)) {}
  ViewField::Value value;
};
using FieldValues = std::vector<std::pair<std::string, FieldIs>>;

namespace matcher_text {
inline std::string Record(const std::string& name, const FieldValues& fields) {
  std::string out = "a " + name + " record";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    out += (i == 0 ? " with " : ", ") + fields[i].first + " " + Value(fields[i].second.value);
  }
  return out;
}
}  // namespace matcher_text

// The element carries the record `name` and each field listed holds its value
// (other fields are not looked at): HasRecord.
MATCHER_P2(CarriesRecord, name, fields,
           std::string(negation ? "carries no " : "carries ") +
               matcher_text::Record(name, static_cast<const FieldValues&>(fields))) {
  const ViewRecord* record = arg.Record(name);
  if (record == nullptr) {
    *result_listener << "carries no record " << name;
    return false;
  }
  for (const auto& [field, want] : static_cast<const FieldValues&>(fields)) {
    const ViewField* got = record->Field(field);
    if (got == nullptr) {
      *result_listener << "its " << name << " record has no field " << field;
      return false;
    }
    if (got->value != want.value) {
      *result_listener << "its " << name << " field " << field << " is " << matcher_text::Value(got->value);
      return false;
    }
  }
  return true;
}
inline auto HasRecord(std::string name, FieldValues fields) {
  return CarriesRecord(std::move(name), std::move(fields));
}

// The element's contour data.
MATCHER_P2(HasContour, value, flag,
           std::string(negation ? "has no contour data " : "has contour data ") + ::testing::PrintToString(value) +
               ", flag " + ::testing::PrintToString(flag)) {
  return arg.contour && arg.contour->value == value && arg.contour->flag == flag;
}

// The sub-block's members.
template <class Matcher>
auto Members(Matcher m) {
  return ::testing::Field("children", &ElementView::children, m);
}

}  // namespace host
