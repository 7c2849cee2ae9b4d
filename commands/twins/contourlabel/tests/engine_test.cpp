// The contour label's engine on its own: placement, text and layout, the
// outline, the gap cut and the elevation an element carries, on a drawing of
// its own.
#include "contourlabel/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Umbrel/extdata.h"
#include "Wendor/curve.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Compares x and y and leaves z out. The tolerance takes up rounding from mapping into the
// division and back.
void ExpectPt(const PT& got, const PT& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

// A drawing whose current division maps to the page by `toPage`.
class Drawing {
 public:
  explicit Drawing(const MTRX& toPage = MTRX()) {
    UMBRELROOT root(&umbrel);
    division = root.GetCurDivisionNo();
    // Opened by number, as in Add. The matrix has to be flushed to the drawing, because
    // FindLabelPosition reads it from a division object of its own, got through GetParentDivision.
    UMBRELDIVISION d(&umbrel, division, UMBREL_NONE, nullptr);
    d.GetRec()->mtrx = toPage;
    d.GetRec()->flag |= UMBRELDIV_MTRX;
    d.Flush();
  }
  // Stores `elm` (its shape in division coordinates) in the division.
  ULONG Add(UMBRELELM& elm) {
    UMBRELDIVISION d(&umbrel, division, UMBREL_NONE, nullptr);
    // The elements passed in are locals of the helpers below, so later steps work from the
    // returned number and not from the object.
    return d.Append(&elm, -1);
  }
  ULONG Line(const PT& a, const PT& b) {
    DELM_LN e(&umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
    e.SetLn(0, LN(a, b));
    return Add(e);
  }
  ULONG Polyline(std::vector<PT> pts, bool closed = false) {
    DELM_PLN e(&umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
    e.SetPoly(0, POLY(pts.data(), static_cast<int>(pts.size())));
    e.ElmMode(closed ? 1 : 0);
    return Add(e);
  }
  ULONG Spline(std::vector<PT> pts) {
    DELM_SPL e(&umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
    // The leading :: reaches the curve class, whose name this member function hides inside the
    // class.
    e.SetSpline(::Spline(POLY(pts.data(), static_cast<int>(pts.size()))));
    return Add(e);
  }
  ULONG Bezier(std::vector<PT> pts) {
    DELM_BZR e(&umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
    e.SetBzr(BZR(POLY(pts.data(), static_cast<int>(pts.size())), 1));
    return Add(e);
  }
  // Makes a new object at each call, so a test reads what is stored in the drawing and not the
  // state of an object used earlier. A temporary passed on as d.Open(no).get() lives until the end
  // of the full expression, long enough for the call that uses it.
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(&umbrel, no)); }
  std::vector<ULONG> Children() {
    UMBRELDIVISION d(&umbrel, division, UMBREL_NONE, nullptr);
    std::vector<ULONG> out;
    // The division object keeps the place in the list between calls, so a new one is opened for
    // each listing. The returned children belong to the caller, and reset frees one as it takes
    // the next.
    for (std::unique_ptr<UMBRELOBJ> c(d.GetNextChild()); c != nullptr; c.reset(d.GetNextChild())) {
      out.push_back(c->GetNo());
    }
    return out;
  }
  std::vector<PT> Points(ULONG no) {
    POLY p;
    Open(no)->GetPoly(0, p);
    return std::vector<PT>(p.Pts(), p.Pts() + p.GetNo());
  }

  UMBREL umbrel;
  ULONG division = UMBREL_NONE;
};

// The page's map of the tests that change frames: twice the division, then
// (1000, 2000) on.
MTRX Scaled() { return MTRX(2, 0, 0, 2, 1000, 2000); }
// The inverse of Scaled(), worked out by hand so that the tests do not lean on the matrix
// inversion: (30, 2) on the page is (-485, -999) in the division.
PT ToDivision(const PT& p) { return PT((p.x - 1000) / 2, (p.y - 2000) / 2); }

// Shapes, picks and expected places are page coordinates, and the whole table runs once in an
// unscaled division and once in a scaled one. An offset of 2 must be 2 on the page in both, which
// fails if the contour is measured before it is mapped.
TEST(ContourLabelEngine, PlacementOnTheContour) {
  struct Case {
    const char* what;
    std::vector<PT> shape;  // page coordinates; two points: a line
    int kind;               // DELMCODE_*
    bool closed;
    PT pick;
    double offset;
    PT place;
    double angle;
  };
  // The square shows what closing changes. Closed, the pick (-1, 4) is 1 from its foot (0, 4) on
  // (0, 10)→(0, 0), and 2 to the left of that downward run is (2, 4). Open, the first segment has
  // no foot for the pick, and its midpoint (5, 0), about 7.2 away, beats (10, 4) at 11 and the
  // last midpoint (5, 10) at about 8.5, so the place is (5, 2).
  const Case cases[] = {
      {"line", {PT(0, 0), PT(100, 0)}, DELMCODE_LN, false, PT(30, 5), 2, PT(30, 2), 0},
      {"line stored reversed", {PT(100, 0), PT(0, 0)}, DELMCODE_LN, false, PT(30, 5), 2, PT(30, 2), 2 * kPi},
      {"offset 0: the foot", {PT(0, 0), PT(100, 0)}, DELMCODE_LN, false, PT(30, 5), 0, PT(30, 0), 0},
      {"pick below: still above the text", {PT(0, 0), PT(100, 0)}, DELMCODE_LN, false, PT(30, -5), 2, PT(30, 2), 0},
      {"vertical upwards, not turned", {PT(0, 0), PT(0, 100)}, DELMCODE_LN, false, PT(5, 30), 2, PT(-2, 30), kPi / 2},
      {"vertical downwards, not turned", {PT(0, 100), PT(0, 0)}, DELMCODE_LN, false, PT(5, 30), 2, PT(2, 30),
       3 * kPi / 2},
      {"line, foot outside: the midpoint", {PT(0, 0), PT(100, 0)}, DELMCODE_LN, false, PT(150, 5), 2, PT(50, 2), 0},
      {"line, foot at the start keeps the offset", {PT(0, 0), PT(100, 0)}, DELMCODE_LN, false, PT(0, 5), 2,
       PT(0, 2), 0},
      {"polyline, foot at a vertex keeps the offset", {PT(-100, -100), PT(0, 0), PT(100, 0)}, DELMCODE_PLN, false,
       PT(0, 5), 2, PT(0, 2), 0},
      {"closed polyline: its closing segment", {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)}, DELMCODE_PLN, true,
       PT(-1, 4), 2, PT(2, 4), 3 * kPi / 2},
      {"open polyline: no closing segment", {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)}, DELMCODE_PLN, false,
       PT(-1, 4), 2, PT(5, 2), 0},
      {"polyline, the nearest foot wins", {PT(0, 0), PT(10, 0), PT(10, 10)}, DELMCODE_PLN, false, PT(9.5, 3), 2,
       PT(8, 3), kPi / 2},
      {"polyline running right to left", {PT(100, 0), PT(50, 0), PT(0, 0)}, DELMCODE_PLN, false, PT(30, -5), 2,
       PT(30, 2), 2 * kPi},
      // Split every 2.5: the segment that ends at the split point nearest
      // the pick.
      {"spline", {PT(0, 0), PT(50, 0), PT(100, 0)}, DELMCODE_SPL, false, PT(29, 5), 2, PT(29, 2), 0},
      {"spline, that segment's midpoint", {PT(0, 0), PT(50, 0), PT(100, 0)}, DELMCODE_SPL, false, PT(31, 5), 2,
       PT(28.75, 2), 0},
      {"Bezier curve", {PT(100, 0), PT(50, 0), PT(0, 0)}, DELMCODE_BZR, false, PT(31, 5), 2, PT(31, 2), 2 * kPi},
  };
  // The same page results in a division that maps twice its coordinates
  // and (1000, 2000) on to the page.
  for (const MTRX& frame : {MTRX(), Scaled()}) {
    Drawing d(frame);
    // The first matrix entry tells the two frames apart: 1 in the identity, 2 in Scaled().
    bool scaled = frame.m[0] == 2;
    for (const Case& c : cases) {
      std::string what = std::string(c.what) + (scaled ? " (scaled division)" : "");
      std::vector<PT> stored;
      for (const PT& p : c.shape) stored.push_back(scaled ? ToDivision(p) : p);
      ULONG no = UMBREL_NONE;
      switch (c.kind) {
        case DELMCODE_LN: no = d.Line(stored[0], stored[1]); break;
        case DELMCODE_PLN: no = d.Polyline(stored, c.closed); break;
        // For the spline pick (31, 5) the split points at 30 and 32.5 compete and 30 is nearer.
        // The segment 27.5→30 does not reach the foot at 31, hence its midpoint 28.75 in the
        // table.
        case DELMCODE_SPL: no = d.Spline(stored); break;
        // The Bezier row runs right to left, so the segment that ends at 30 comes from 32.5 and
        // does hold the foot at 31; the same pick keeps its x there.
        default: no = d.Bezier(stored); break;
      }
      LabelPlace got;
      ASSERT_TRUE(FindLabelPosition(d.Open(no).get(), c.pick, c.offset, &got)) << what;
      ExpectPt(got.point, c.place, what);
      // Compared without reduction to one turn: a line from right to left gives π + π = 2π here,
      // and LayOutLabel is what brings that to 0.
      EXPECT_NEAR(got.angle, c.angle, 1e-9) << what;
    }
  }
}

TEST(ContourLabelEngine, ACurveIsPlacedByItsNearestSplitPointNotItsNearestFoot) {
  // The pick lies nearest the second segment's foot, but nearest the first
  // segment's end point.
  const std::vector<PT> pts{PT(0, 0), PT(10, 0), PT(10, 10)};
  POLY points(pts.data(), 3);
  LabelPlace curve, polyline;
  // From (9.5, 3) the end point (10, 0) is about 3.04 away and (10, 10) about 7.02, so the curve
  // rule takes the first segment, with the foot (9.5, 0). By feet the distances are 3 and 0.5, so
  // the polyline rule takes the second segment, and 2 to the left of its upward run is (8, 3).
  ASSERT_TRUE(PlaceOnCurvePoints(points, PT(9.5, 3), 2, &curve));
  ASSERT_TRUE(PlaceOnPolyline(points, false, PT(9.5, 3), 2, &polyline));
  ExpectPt(curve.point, PT(9.5, 2), "curve");
  ExpectPt(polyline.point, PT(8, 3), "polyline");
  // Ties keep the earlier segment.
  ASSERT_TRUE(PlaceOnPolyline(points, false, PT(9, 1), 0, &polyline));
  // The pick (9, 1) is 1 from both feet, (9, 0) and (10, 1). The strict comparison in Nearest
  // keeps the first.
  ExpectPt(polyline.point, PT(9, 0), "tie");
}

TEST(ContourLabelEngine, NothingToPlaceOnLeavesThePlace) {
  Drawing d;
  LabelPlace place;
  // A mark to recognise afterwards: LayOutLabel puts the pick in the place beforehand and relies
  // on a failed search not touching it.
  place.point = PT(7, 7);
  POLY one(1);
  one.Add(PT(1, 1));
  // A single point has no segment, even when the shape counts as closed.
  EXPECT_FALSE(PlaceOnPolyline(one, true, PT(0, 0), 2, &place));
  EXPECT_FALSE(PlaceOnCurvePoints(POLY(), PT(0, 0), 2, &place));
  DELM_CRL circle(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
  circle.SetCrcl(0, CRCL(PT(0, 0), 5));
  ULONG no = d.Add(circle);
  // The pick lies exactly on the circle, so the refusal comes from the element's kind and not from
  // its distance.
  EXPECT_FALSE(FindLabelPosition(d.Open(no).get(), PT(0, 5), 2, &place));
  DELM_LN loose(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);  // in no division
  loose.SetLn(0, LN(PT(0, 0), PT(10, 0)));
  // The line itself is sound and near the pick; what is lacking is a parent division and so a
  // matrix to the page.
  EXPECT_FALSE(FindLabelPosition(&loose, PT(5, 5), 2, &place));
  EXPECT_FALSE(FindLabelPosition(nullptr, PT(5, 5), 2, &place));
  ExpectPt(place.point, PT(7, 7), "untouched");
}

TEST(ContourLabelEngine, TheTextHasTheDecimalsAndEveryElevationIsChecked) {
  EXPECT_EQ(MakeLabelText(12.5, 2), "12.50");
  // The half goes up to 13; a conversion that rounds halves to even would print 12 and change the
  // labels.
  EXPECT_EQ(MakeLabelText(12.5, 0), "13");
  EXPECT_EQ(MakeLabelText(12.5, 4), "12.5000");
  // A value that rounds to zero must not keep its minus sign.
  EXPECT_EQ(MakeLabelText(-0.004, 2), "0.00");
  EXPECT_EQ(MakeLabelText(1e300, 4), "1.0000e+300");  // exponent form, far below the bound
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double no : {1e100, nan, std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(IsLabelElevation(no));
    EXPECT_EQ(MakeLabelText(no, 2), "");
  }
  EXPECT_TRUE(IsLabelElevation(0.0));
  // Such a tiny number is still an elevation to this check. It is ContourElevation that reports
  // stored data holding 1e-16 as no elevation.
  EXPECT_TRUE(IsLabelElevation(1e-16));
}

TEST(ContourLabelEngine, TheLabelIsLaidOutStyledPlacedAndMappedIntoTheDivision) {
  for (const MTRX& frame : {MTRX(), Scaled()}) {
    Drawing d(frame);
    bool scaled = frame.m[0] == 2;
    auto stored = [&](const PT& p) { return scaled ? ToDivision(p) : p; };
    // Stored from right to left, so that placement gives 2π and the layout has to reduce it.
    ULONG contour = d.Line(stored(PT(100, 0)), stored(PT(0, 0)));
    ContourLabelInput in;
    in.elevation = 12.5;
    in.decimals = 2;
    in.style.height = 2.0;
    in.style.font = 1;
    in.style.italic = true;
    in.offset = 2.0;
    DELM_STR label(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSTR before;
    before.flags = 0x4A;  // a reference of its own and the relative-angle bit
    // Old flags on the label must not survive: LayOutLabel builds a new layout, so 0x4A has to
    // give way to 0x05 and not be merged with it.
    label.SetGStr(0, before);
    LabelPlace place;
    ASSERT_EQ(LayOutLabel(label, d.Open(contour).get(), in, PT(30, 5), ~frame, &place), 1);
    ExpectPt(place.point, PT(30, 2), "place");
    EXPECT_NEAR(place.angle, 2 * kPi, 1e-12);
    GENESTR s;
    ASSERT_EQ(s.GetFrom(label), 1);
    EXPECT_EQ(s.text, "12.50");
    EXPECT_EQ(s.flags, 0x05);  // middle and middle, 0x40 clear
    EXPECT_EQ(s.font, 1);
    EXPECT_DOUBLE_EQ(s.slant, 20.0);
    EXPECT_DOUBLE_EQ(s.ratio, 1.0);
    EXPECT_DOUBLE_EQ(s.spacing, 0.0);
    // Stored in the division: origin, height and angle (2π brought to 0).
    ExpectPt(s.org, stored(PT(30, 2)), "origin");
    // The height is mapped along with the origin: 2.0 on the page is 1.0 in a division that the
    // page shows at twice its size.
    EXPECT_NEAR(s.height, scaled ? 1.0 : 2.0, 1e-12);
    EXPECT_NEAR(s.angle, 0.0, 1e-12);
  }
  // Free placement: at the pick, unturned, whatever the contour.
  Drawing d;
  // A vertical contour and an offset of 5 would turn and shift the label if either were used, so
  // the bare pick and the angle 0 show that free placement ignores both.
  ULONG contour = d.Line(PT(0, 0), PT(0, 100));
  ContourLabelInput in;
  in.elevation = 3;
  in.onContour = false;
  in.offset = 5;
  DELM_STR label(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
  ASSERT_EQ(LayOutLabel(label, d.Open(contour).get(), in, PT(7, 8), MTRX()), 1);
  GENESTR s;
  s.GetFrom(label);
  ExpectPt(s.org, PT(7, 8), "free");
  EXPECT_EQ(s.angle, 0.0);
  EXPECT_EQ(s.slant, 0.0);
  // No label of an elevation that is not set; the label stays as it was.
  in.elevation = 1e100;
  EXPECT_EQ(LayOutLabel(label, nullptr, in, PT(1, 1), MTRX()), 0);
  s.GetFrom(label);
  ExpectPt(s.org, PT(7, 8), "unchanged");
  // A text object opened on a line takes no text record.
  DELM_STR notText(&d.umbrel, contour, UMBREL_NONE, nullptr);
  // A valid elevation again, so that the 0 below comes from the element refusing the text and not
  // from the elevation check.
  in.elevation = 3;
  EXPECT_EQ(LayOutLabel(notText, nullptr, in, PT(1, 1), MTRX()), 0);
}

TEST(ContourLabelEngine, TheOutlineMapsTheWholeLabelToThePage) {
  for (const MTRX& frame : {MTRX(), Scaled(), MTRX(0, 1, -1, 0, 50, 0)}) {
    Drawing d(frame);
    DELM_STR label(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
    ContourLabelInput in;
    in.elevation = 12.5;
    in.onContour = false;
    // The label goes into the division by the inverse of the frame and its outline comes back by
    // the frame, so the unscaled, the scaled and the quarter-turned division must give the same
    // page rectangle.
    ASSERT_EQ(LayOutLabel(label, nullptr, in, PT(30, 0), ~frame), 1);
    POLY outline;
    ASSERT_EQ(MakeLabelOutline(&d.umbrel, &label, frame, &outline), 4);
    // "12.50" of height 2.0 about its middle: 5.0 × 2.0 on the page.
    const std::vector<PT> want{PT(27.5, -1), PT(32.5, -1), PT(32.5, 1), PT(27.5, 1)};
    // Corners are compared by index, from the lower left counter-clockwise, so an outline that
    // starts at another corner or runs the other way fails as well.
    for (int i = 0; i < 4; ++i) ExpectPt(outline[i], want[static_cast<std::size_t>(i)], "corner " + std::to_string(i));
  }
  // With the relative-angle bit the matrix's rotation stands for the turn.
  Drawing d;
  DELM_STR text(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR s;
  s.flags = 0x40 | 0x05;
  s.text = "AB";
  s.height = 2;
  s.org = PT(0, 0);
  text.SetGStr(0, s);
  MTRX turned;
  // Sets the rotation field alone and leaves the matrix entries as they were, so the turn expected
  // below comes from the relative-angle branch and not from mapping the element.
  turned.rot = kPi / 2;
  POLY outline;
  ASSERT_EQ(MakeLabelOutline(&d.umbrel, &text, turned, &outline), 4);
  // "AB" of height 2 is 2 wide about its middle, so its first corner is (-1, -1). A quarter turn
  // to the left takes that to (1, -1); the crosswise case turns to the right and gives (-1, 1).
  ExpectPt(outline[0], PT(1, -1), "turned base-line start");
  turned.cross = 1;
  ASSERT_EQ(MakeLabelOutline(&d.umbrel, &text, turned, &outline), 4);
  ExpectPt(outline[0], PT(-1, 1), "crosswise: the rotation negated");
  // No outline: an empty text, a height that is not positive, no text.
  for (double h : {0.0, -1.0}) {
    s.height = h;
    text.SetGStr(0, s);
    EXPECT_EQ(MakeLabelOutline(&d.umbrel, &text, MTRX(), &outline), 0);
    // The polygon still held the four corners of the call before, so the count of 0 shows that a
    // failing call empties it.
    EXPECT_EQ(outline.GetNo(), 0);
  }
  DELM_LN line(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(MakeLabelOutline(&d.umbrel, &line, MTRX(), &outline), 0);
  EXPECT_EQ(MakeLabelOutline(&d.umbrel, nullptr, MTRX(), &outline), 0);
  EXPECT_EQ(MakeLabelOutline(&d.umbrel, &text, MTRX(), nullptr), 0);
}

TEST(ContourLabelEngine, TheGapCutsTheContourAlongTheOutline) {
  for (const MTRX& frame : {MTRX(), Scaled()}) {
    Drawing d(frame);
    bool scaled = frame.m[0] == 2;
    auto stored = [&](double x, double y) { return scaled ? ToDivision(PT(x, y)) : PT(x, y); };
    ULONG contour = d.Polyline({stored(0, 0), stored(100, 0)});
    // Stored before the cut, so that the last check can show the piece after the gap carrying it
    // too.
    ASSERT_EQ(SetLabelElevation(&d.umbrel, d.Open(contour).get(), 12.5), 1);
    // Offset 0: the label's middle at (30, 0), "12.50" 5.0 wide.
    DELM_STR label(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
    ContourLabelInput in;
    in.elevation = 12.5;
    // Puts the text on the line itself. With an offset of 2 a label of height 2 would span y from
    // 1 to 3, and the contour at y = 0 would pass below the outline uncut.
    in.offset = 0;
    ASSERT_EQ(LayOutLabel(label, d.Open(contour).get(), in, PT(30, 5), ~frame), 1);
    ASSERT_EQ(CutContourUnderLabel(&d.umbrel, d.Open(contour).get(), &label, frame, 0), 1);
    std::vector<ULONG> children = d.Children();
    ASSERT_EQ(children.size(), 2u);
    // The part before the gap keeps the contour's number, so what refers to the contour still
    // finds it; the part after the gap gets a new one.
    EXPECT_EQ(children[0], contour);
    std::vector<PT> kept = d.Points(contour);
    ASSERT_EQ(kept.size(), 2u);
    ExpectPt(kept[0], stored(0, 0), "kept start");
    ExpectPt(kept[1], stored(27.5, 0), "kept end");
    // The piece after the gap: a new element with the contour's data.
    std::vector<PT> rest = d.Points(children[1]);
    ASSERT_EQ(rest.size(), 2u);
    ExpectPt(rest[0], stored(32.5, 0), "piece start");
    ExpectPt(rest[1], stored(100, 0), "piece end");
    EXPECT_EQ(ContourElevation(&d.umbrel, d.Open(children[1]).get()), 12.5);
  }
}

TEST(ContourLabelEngine, NoGapWithoutAnOutlineOrWhereTheContourMayNotBeCut) {
  Drawing d;
  ULONG contour = d.Line(PT(0, 0), PT(100, 0));
  DELM_STR label(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
  ContourLabelInput in;
  in.elevation = 12.5;
  in.onContour = false;
  ASSERT_EQ(LayOutLabel(label, nullptr, in, PT(30, 0), MTRX()), 1);
  {
    auto e = d.Open(contour);
    e->GetRec()->flags |= UMBRELELM_NOCUT;
    // Has to be flushed, because the cut below works on another object opened from the stored
    // record.
    ASSERT_EQ(e->Flush(), 1);
  }
  EXPECT_EQ(CutContourUnderLabel(&d.umbrel, d.Open(contour).get(), &label, MTRX(), 241), 0);
  DELM_STR empty(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
  // This line may be cut, which leaves the missing outline of the empty text as the reason for the
  // 0.
  ULONG cuttable = d.Line(PT(0, 1), PT(100, 1));
  EXPECT_EQ(CutContourUnderLabel(&d.umbrel, d.Open(cuttable).get(), &empty, MTRX(), 241), 0);
  EXPECT_EQ(CutContourUnderLabel(&d.umbrel, nullptr, &label, MTRX(), 241), 0);
  LN line;
  d.Open(contour)->GetLn(0, line);
  // The label lies across this line at x = 30, so a cut that went ahead would have ended it at
  // 27.5.
  ExpectPt(line.ep, PT(100, 0), "whole");
}

TEST(ContourLabelEngine, AContourElevationIsDataThatHoldsAValue) {
  Drawing d;
  ULONG contour = d.Line(PT(0, 0), PT(100, 0));
  EXPECT_EQ(ContourElevation(&d.umbrel, d.Open(contour).get()), 1e100) << "no data";
  UmbrelExtContData none;  // 1e-16: data that holds no value
  ASSERT_EQ(SetContData(&d.umbrel, d.Open(contour).get(), &none), 1);
  EXPECT_EQ(ContourElevation(&d.umbrel, d.Open(contour).get()), 1e100) << "1e-16";
  // Zero is a real elevation, as at sea level, and must read back as 0 and not as unset.
  ASSERT_EQ(SetLabelElevation(&d.umbrel, d.Open(contour).get(), 0.0), 1);
  EXPECT_EQ(ContourElevation(&d.umbrel, d.Open(contour).get()), 0.0);
  UmbrelExtContData data;
  ASSERT_EQ(GetContData(&d.umbrel, d.Open(contour).get(), &data), 1);
  // SetLabelElevation writes the flag itself, so this holds whatever the data stored before it had
  // there.
  EXPECT_EQ(data.flag, 0);
  DELM_LN loose(&d.umbrel, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(SetLabelElevation(&d.umbrel, &loose, 3.0), 0) << "not stored";
  EXPECT_EQ(SetLabelElevation(nullptr, d.Open(contour).get(), 3.0), 0);
}

}  // namespace
