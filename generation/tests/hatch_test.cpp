// The hatching as a host program uses it: the library's exports on the
// headless host's drawing, view and device contexts.
#include <algorithm>
#include <cmath>
#include <set>

#include "hatch_support.h"
#include "Umbrel/testing.h"
#include "mfc/extension.h"
#include "win/module.h"
#include "mfc/testing.h"

namespace {

using hatch_test::Box;
using hatch_test::HatchHost;
using host::ElementView;

// Adds nothing to HatchHost but a suite name. GoogleTest builds a new fixture for each TEST_F, so
// a test starts with its own session and with the zentrel calls and emsel records reset.
class Hatch : public HatchHost {};

// at() throws on an element with fewer than two points, so a wrong element fails the test instead
// of reading past the vector.
LN Line(const ElementView& e) { return LN(e.points.at(0), e.points.at(1)); }
ARC3 Arc(const ElementView& e) { return ARC3(e.points.at(0), e.points.at(1), e.points.at(2)); }

// The DrawData records of the run.
std::vector<pendrel::DrawRecord> Draws(const char* kind = "DrawData") {
  std::vector<pendrel::DrawRecord> out;
  for (const pendrel::DrawRecord& r : pendrel::DrawRecords()) {
    // The order of the records is kept; tests below pair draws[i] with the i-th stored element.
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

TEST(GorvaneLibrary, StartsAsAnExtensionLibrary) {
  bool found = false;
  for (HINSTANCE module : mfc::ExtensionModules()) {
    // Zero-filled, so the string below is terminated even if the call writes nothing.
    char name[512] = {};
    GetModuleFileNameA(module, name, sizeof name);
    // The leading slash makes the whole file name count: a path ending in "/xlibGorvane.so" would
    // not match.
    found = found || std::string(name).ends_with("/libGorvane.so");
  }
  EXPECT_TRUE(found);
}

TEST_F(Hatch, ARunStoresOneGroupInTheDivisionsCoordinates) {
  // Page = 2 * division + (100, 50), so the page square (100, 50)-(120, 70) is (0, 0)-(10, 10) in
  // the division, and the pitch of 5 is 2.5 there.
  SetDivisionMatrix(MTRX(2, 0, 0, 2, 100, 50));
  std::vector<PT> square = Box(100, 50, 120, 70);
  ASSERT_EQ(Run(0, 5, square, 0, 1), 1);
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].kind, DELMCODE_SUB);
  EXPECT_NE(groups[0].flags & UMBRELELM_GENGRP, 0u);
  const std::vector<ElementView>& elms = groups[0].children;
  // Without at least one element after the outline, the loop over the lines would check nothing.
  ASSERT_GT(elms.size(), 1u);
  // The outline first, as given, mapped back through the division's matrix.
  ASSERT_EQ(elms[0].kind, DELMCODE_PLN);
  EXPECT_EQ(elms[0].points, (std::vector<PT>{PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)}));
  for (const ElementView& e : elms) {
    if (e.kind != DELMCODE_LN) continue;
    for (PT p : e.points) {
      EXPECT_TRUE(p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 10) << p.x << " " << p.y;
    }
  }
  // Every element: kind 1, drawn with mode 0xFF0 on the active view's page,
  // its points in page coordinates.
  std::vector<zentrel::AttrCall> calls = zentrel::Calls();
  // One attribute call per member: the group itself adds none.
  EXPECT_EQ(calls.size(), elms.size());
  EXPECT_TRUE(std::all_of(calls.begin(), calls.end(), [](const auto& c) { return c.kind == 1 && c.applied; }));
  std::vector<pendrel::DrawRecord> draws = Draws();
  ASSERT_EQ(draws.size(), elms.size());
  for (std::size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].mode, 0xFF0);
    EXPECT_EQ(draws[i].page, 0);
    // Elements are drawn in the order they are stored, under the number the drawing gave them.
    EXPECT_EQ(draws[i].elmNo, elms[i].no);
  }
  // The draw record has the page points, while the stored outline above has the division's.
  EXPECT_EQ(draws[0].points, square);
  EXPECT_EQ(elms[0].layer, 21);  // kind 1's row
}

// With a pitch of 100 in a box 10 high, no row or vertical falls inside. That still counts as
// success: the run returns 1, and no empty group stays behind.
TEST_F(Hatch, ARunThatMakesNothingLeavesNoGroup) {
  EXPECT_EQ(Run(0, 100, Box(0, 0, 10, 10)), 1);
  EXPECT_TRUE(Groups().empty());
  EXPECT_EQ(Run(0, 100, Box(0, 0, 10, 10), 0, 1), 1);  // the outline alone
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].children.size(), 1u);
  EXPECT_EQ(groups[0].children[0].kind, DELMCODE_PLN);
}

// The table takes one fault at a time: no points, a count of 0, a base side outside 0 to 3, a
// pitch that is zero, negative or not finite, and a coordinate that is not a number.
TEST_F(Hatch, RefusedInputIsNeitherReadNorStored) {
  std::vector<PT> square = Box(0, 0, 10, 10);
  std::vector<PT> bad = square;
  bad[2].x = NAN;
  struct Case {
    PT* pts;
    unsigned short count;
    int base;
    double pitch;
  } cases[] = {
      {nullptr, 4, 0, 1},          {square.data(), 0, 0, 1},       {square.data(), 4, 4, 1},
      {square.data(), 4, -1, 1},   {square.data(), 4, 0, 0},       {square.data(), 4, 0, -2},
      {square.data(), 4, 0, NAN},  {square.data(), 4, 0, INFINITY}, {bad.data(), 4, 0, 1},
  };
  for (const Case& c : cases) {
    // Called directly, as Run could not pass a null pointer with a count of 4. The outline is
    // asked for, so a run that wrongly accepted its input would store something even where no
    // hatch line fits.
    EXPECT_EQ(MakeHat(&cursor, 0, 1, c.pitch, c.base, c.pts, c.count), 0);
    // Starting from 7 shows that a refused calculation writes 0 to its result rather than leaving
    // it alone.
    double number = 7, pitch = 7;
    HatCalcPtoN(0, c.base, c.pts, c.count, c.pitch, number);
    EXPECT_EQ(number, 0.0);
    // HatCalcNtoP takes no pitch, so the rows whose only fault is the pitch would be good input
    // for it. The rows with pitch 1 have their fault in the points, the count or the base side.
    if (c.pitch == 1) {
      HatCalcNtoP(0, c.base, c.pts, c.count, 5, pitch);
      EXPECT_EQ(pitch, 0.0);
    }
  }
  EXPECT_TRUE(Groups().empty());
  EXPECT_TRUE(Draws().empty());
}

TEST_F(Hatch, CalculationsMeasureSquareToTheBaseSideForEveryType) {
  // A rectangle 20 by 10, turned by 30 degrees; its base side is the long one.
  std::vector<PT> rect = Box(0, 0, 20, 10);
  // Turned this way, the rectangle's upright box is 20 * sin 30 + 10 * cos 30 = 18.66 high. A
  // calculation on that box would give 9.33 rows at pitch 2, not the 5 that the true height of 10
  // gives.
  for (PT& p : rect) p.Turn(PT(0, 0), 30, true);
  for (unsigned short type = 0; type < 4; ++type) {
    double number = 0, pitch = 0;
    HatCalcPtoN(type, 0, rect.data(), 4, 2, number);
    HatCalcNtoP(type, 0, rect.data(), 4, 5, pitch);
    EXPECT_NEAR(number, 5, 1e-12) << type;
    EXPECT_NEAR(pitch, 2, 1e-12) << type;
    // A number of 0 or NaN gives a pitch of 0, not an infinite one. The pitch still holds 2 from
    // the call above, so the 0 must have been written.
    HatCalcNtoP(type, 0, rect.data(), 4, 0, pitch);
    EXPECT_EQ(pitch, 0.0);
    HatCalcNtoP(type, 0, rect.data(), 4, NAN, pitch);
    EXPECT_EQ(pitch, 0.0);
  }
  double number = 0;
  // Side 1 runs from the second point to the third and is 10 long; the extent square to it is 20,
  // and 20 / 2 = 10.
  HatCalcPtoN(0, 1, rect.data(), 4, 2, number);  // the short side: 20 high above it
  EXPECT_NEAR(number, 10, 1e-12);
}

// Pins the order as well as the lines: for each course the row on its top, then its verticals from
// left to right. That makes 3 rows and 5 + 4 + 5 + 4 verticals, 21 lines.
TEST_F(Hatch, BrickBondRowsAndStaggeredVerticals) {
  ASSERT_EQ(Run(0, 1, Box(0, 0, 10, 4)), 1);
  std::vector<LN> got;
  for (const ElementView& e : Elements()) got.push_back(Line(e));
  std::vector<LN> want;
  for (int d = 1; d <= 4; ++d) {
    // The row on the box's top side lies on the polygon's outline, which the
    // inside test leaves out.
    if (d < 4) want.emplace_back(PT(0, d), PT(10, d));
    // Odd courses have verticals at 1, 3, 5, 7, 9 and even ones at 2, 4, 6, 8. Even courses start
    // at 2 and stop before 10 because x = 0 and x = 10 lie on the outline.
    for (int x = d % 2 == 1 ? 1 : 2; x < 10; x += 2) want.emplace_back(PT(x, d - 1), PT(x, d));
  }
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].sp, want[i].sp) << i;
    EXPECT_EQ(got[i].ep, want[i].ep) << i;
  }
}

TEST_F(Hatch, HalfCirclesStepLeftFromBeyondTheBox) {
  // The radius equals the pitch. In row 0 the centres are 5, 3, 1, -1: the circle at 5 spans 4 to
  // 6 and only touches the box, so 3 and 1 remain. In row 1 they are 6, 4, 2, 0, -2, and those at
  // 4 and 0 reach in by half.
  ASSERT_EQ(Run(1, 1, Box(0, 0, 4, 2)), 1);
  // Row 0: l = 6, 4, 2, 0; row 1: l = 7, 5, 3, 1, -1; the circles (centre
  // l - 1) that reach into the polygon leave pieces, in that order.
  std::vector<std::pair<double, double>> centres;
  for (const ElementView& e : Elements(DELMCODE_ARC)) {
    const ARC3 arc = Arc(e);
    EXPECT_NEAR(arc.r(), 1, 1e-9);
    // Rounded to 1e-6 so that pieces cut from one circle agree on its centre; comparing with the
    // last entry then lists a circle once however many pieces it left.
    std::pair<double, double> c(std::round(arc.cp().x * 1e6) / 1e6, std::round(arc.cp().y * 1e6) / 1e6);
    if (centres.empty() || centres.back() != c) centres.push_back(c);
  }
  EXPECT_EQ(centres, (std::vector<std::pair<double, double>>{{3, 0}, {1, 0}, {4, 1}, {2, 1}, {0, 1}}));
}

TEST_F(Hatch, TheLatticeRunsAt45And135Degrees) {
  ASSERT_EQ(Run(3, 1, Box(0, 0, 10, 10)), 1);
  std::vector<ElementView> lines = Elements(DELMCODE_LN);
  ASSERT_GT(lines.size(), 10u);
  std::set<long> angles;
  // The remainder by 180 makes a line's direction irrelevant: 225 degrees counts as 45.
  for (const ElementView& e : lines) angles.insert(std::lround(std::fmod(Line(e).GetAng() * 180 / M_PI, 180.0)));
  EXPECT_EQ(angles, (std::set<long>{45, 135}));
}

TEST_F(Hatch, ArcsAboveTheRadiusLimitAreDroppedSilently) {
  // For this type the pitch is the arc's radius, so 10000 sits exactly on the limit and is kept,
  // while 10000.5 below is over it. The slack of 1e-9 covers computing the radius back from three
  // points.
  ASSERT_EQ(Run(1, 10000, Box(0, 0, 40000, 20000)), 1);
  std::vector<ElementView> kept = Elements(DELMCODE_ARC);
  EXPECT_FALSE(kept.empty());
  for (const ElementView& e : kept) EXPECT_LE(Arc(e).r(), 1e4 + 1e-9);
  std::size_t before = Elements().size();
  ASSERT_EQ(Run(1, 10000.5, Box(0, 0, 40000, 20000)), 1);
  EXPECT_EQ(Elements().size(), before);  // nothing stored, not even a group
  // Unlike MakeGake, which reports a radius over the limit with a PopupMsg, the hatching says
  // nothing.
  EXPECT_TRUE(s.EventsStartingWith("PopupMsg").empty());
}

TEST_F(Hatch, TheSquareHatchesAlikeFromEveryCornerOnOneSide) {
  const std::vector<PT> corners = {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)};
  std::vector<std::vector<LN>> runs;
  for (int start = 0; start < 4; ++start) {
    for (bool repeated : {false, true}) {
      std::vector<PT> list;
      for (int i = 0; i < 4; ++i) list.push_back(corners[static_cast<std::size_t>((start + i) % 4)]);
      // The closed form of the list, with the first corner again at the end, has to give the same
      // lines as the open one.
      if (repeated) list.push_back(list[0]);
      // Keeps the base on the same side of the square. For start = 1 the list is (10, 0), (10,
      // 10), (0, 10), (0, 0), and the side from (0, 0) back to (10, 0) has index 3 = (4 - 1) % 4.
      const int base = (4 - start) % 4;  // the side from (0, 0) to (10, 0)
      UMBREL* before = s.Drawing();
      (void)before;
      // A new drawing for each run, as Elements() would otherwise also return the lines of the
      // runs before.
      s.OpenDrawing(std::make_unique<UMBREL>());
      ASSERT_EQ(Run(0, 1, list, base), 1);
      std::vector<LN> lines;
      for (const ElementView& e : Elements(DELMCODE_LN)) lines.push_back(Line(e));
      runs.push_back(lines);
    }
  }
  // Rows at 1 to 9, the one at 10 being on the outline; ten courses, five with 5 verticals and
  // five with 4, make 45.
  ASSERT_EQ(runs[0].size(), 54u);  // 9 rows, 45 verticals
  for (const std::vector<LN>& run : runs) {
    ASSERT_EQ(run.size(), runs[0].size());
    // Compared index by index, so the order of the lines and their direction must agree too, not
    // just the set.
    for (std::size_t i = 0; i < run.size(); ++i) {
      EXPECT_EQ(run[i].sp, runs[0][i].sp);
      EXPECT_EQ(run[i].ep, runs[0][i].ep);
    }
  }
}

TEST_F(Hatch, ShortPiecesAreDroppedWhenStoredButKeptAsMarks) {
  // A spike 0.009 wide through the row at y = 1.
  std::vector<PT> spike = {PT(0, 0),     PT(10, 0),       PT(10, 0.5), PT(5.009, 0.5),
                           PT(5.009, 1.5), PT(5, 1.5), PT(5, 0.5),  PT(0, 0.5)};
  ASSERT_EQ(Run(0, 1, spike), 1);
  // The row at y = 1 crosses the spike from x = 5 to 5.009; that piece of 0.009 is under the 0.01
  // a stored line needs.
  for (const ElementView& e : Elements(DELMCODE_LN)) EXPECT_GE(_f_length(e.points[0], e.points[1]), 0.01);

  Make_Hat preview;
  // Device x = 1000 * x - 4500 and y = 1500 - 1000 * y, so the piece dropped above runs from (500,
  // 500) to (509, 500) and is nine pixels long here.
  s.SetViewMatrix(MTRX(1000, 0, 0, -1000, -4500, 1500));  // x 4.5 .. 5.5 across the view
  CClientDC dc(&s.View());
  mfc::ResetDcCalls();
  // MarkingDataSet hands over the input and Create draws it, so they are called in this order for
  // each preview.
  preview.MarkingDataSet(&s.View(), &dc, 0, 0, 1, 0, spike.data(), static_cast<unsigned short>(spike.size()));
  preview.Create();
  bool shortMark = false;
  std::vector<mfc::DcCall> calls = mfc::DcCalls();
  for (std::size_t i = 1; i < calls.size(); ++i) {
    if (calls[i].op == "LineTo" && calls[i].from.y == 500 && calls[i].points[0].y == 500) {
      shortMark = shortMark || (calls[i].from.x == 500 && calls[i].points[0].x == 509);
    }
  }
  EXPECT_TRUE(shortMark);
}

// The preview's device-context calls for one input.
std::vector<mfc::DcCall> Preview(host::Session& s, unsigned short type, double pitch, const std::vector<PT>& pts) {
  // A new object each time: a Make_Hat that is used again may redraw the marks of its last input,
  // which would spoil comparisons between pitches.
  Make_Hat preview;
  CClientDC dc(&s.View());
  mfc::ResetDcCalls();
  std::vector<PT> copy = pts;
  preview.MarkingDataSet(&s.View(), &dc, type, 0, pitch, 0, copy.data(), static_cast<unsigned short>(copy.size()));
  preview.Create();
  return mfc::DcCalls();
}

// Compares operations and device points only; pen, colour and drawing mode are left out.
bool SameCalls(const std::vector<mfc::DcCall>& a, const std::vector<mfc::DcCall>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].op != b[i].op || a[i].points.size() != b[i].points.size()) return false;
    // The start of a segment is the pen's place, not one of the call's points, so it is compared
    // separately.
    if (a[i].op == "LineTo" && (a[i].from.x != b[i].from.x || a[i].from.y != b[i].from.y)) return false;
    for (std::size_t k = 0; k < a[i].points.size(); ++k) {
      if (a[i].points[k].x != b[i].points[k].x || a[i].points[k].y != b[i].points[k].y) return false;
    }
  }
  return true;
}

TEST_F(Hatch, ThePreviewPitchIsAtLeastFourPixelsFifteenForDots) {
  const std::vector<PT> square = Box(0, 0, 200, 200);
  struct Case {
    unsigned short type;
    double floor;
  } cases[] = {{0, 4}, {1, 4}, {2, 15}, {3, 4}};
  for (const Case& c : cases) {
    // The default view shows one unit as one pixel, so a pitch of 3 is below both floors and must
    // draw exactly what the floor itself draws.
    std::vector<mfc::DcCall> small = Preview(s, c.type, 3, square);
    ASSERT_FALSE(small.empty()) << c.type;
    EXPECT_TRUE(SameCalls(small, Preview(s, c.type, c.floor, square))) << c.type;
    // One pixel more has to look different. This rules out a higher floor, under which both
    // pitches would be raised to the same value.
    EXPECT_FALSE(SameCalls(small, Preview(s, c.type, c.floor + 1, square))) << c.type;
  }
}

TEST_F(Hatch, PreviewArcsAreSixChords) {
  std::vector<mfc::DcCall> calls = Preview(s, 1, 10, Box(0, 0, 40, 40));
  // The first row's arc from (40, 0) through (30, 10) to (20, 0).
  const std::vector<std::pair<int, int>> chords = {{40, 0}, {39, 5}, {35, 9}, {30, 10}, {25, 9}, {21, 5}, {20, 0}};
  std::vector<std::pair<int, int>> drawn;
  for (const mfc::DcCall& c : calls) {
    if (c.op != "LineTo") continue;
    // The first segment gives its start and its end, the later ones only their end, so seven
    // points cover six chords.
    if (drawn.empty()) drawn.emplace_back(c.from.x, c.from.y);
    if (drawn.size() == chords.size()) break;
    drawn.emplace_back(c.points[0].x, c.points[0].y);
  }
  EXPECT_EQ(drawn, chords);
  for (const mfc::DcCall& c : calls) EXPECT_NE(c.op, "Arc");
}

TEST_F(Hatch, AnUnchangedPreviewRedrawsItsMarks) {
  // Zoomed in: the view shows 0.001 by 0.0007 of a square of side 1.
  s.SetViewMatrix(MTRX(1e6, 0, 0, 1e6, 0, 0));
  const std::vector<PT> square = Box(0, 0, 1, 1);
  // One object for all four runs, since the marks to be redrawn are kept in it.
  Make_Hat preview;
  CClientDC dc(&s.View());
  auto run = [&](double shift) {
    std::vector<PT> pts = square;
    for (PT& p : pts) p.x += shift;
    mfc::ResetDcCalls();
    preview.MarkingDataSet(&s.View(), &dc, 0, 0, 0.0001, 0, pts.data(), 4);
    EXPECT_EQ(preview.Create(), 1);
    return mfc::DcCalls();
  };
  std::vector<mfc::DcCall> first = run(0);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(SameCalls(run(0), first));
  // At this zoom the shift of 0.00005 is 50 pixels, so marks worked out anew would differ plainly.
  // The 0.0002 below is 200 pixels and beyond the tolerance.
  EXPECT_TRUE(SameCalls(run(0.00005), first));  // within 1e-4: the old marks
  EXPECT_FALSE(SameCalls(run(0.0002), first));
}

TEST_F(Hatch, ThePreviewDrawsInTheViewCutToItAndLeavesTheContextAsFound) {
  // The view shows x from 0 to 100 and y from 0 to 70. The pitch of 2 is 20 pixels, above the
  // floor of 15 for dots, so the four types are drawn at the pitch given.
  s.SetViewMatrix(MTRX(10, 0, 0, -10, 0, 700));
  CClientDC dc(&s.View());
  CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
  CBrush brush(RGB(0, 0, 255));
  // Pen, brush, drawing mode and background mode are set before the preview, so that a state it
  // changed and did not put back would show at the end.
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  dc.SetROP2(R2_XORPEN);
  dc.SetBkMode(TRANSPARENT);
  // Counted once the test's own pen and brush exist. An equal count at the end, with the preview
  // object still alive, means it keeps no GDI object of its own.
  const int objects = mfc::GdiObjectCount();
  Make_Hat preview;
  std::vector<PT> big = Box(-50, -50, 150, 150);  // beyond the view on every side
  for (unsigned short type = 0; type < 4; ++type) {
    mfc::ResetDcCalls();
    preview.MarkingDataSet(&s.View(), &dc, type, 0, 2, 0, big.data(), 4);
    preview.Create();
    std::vector<mfc::DcCall> calls = mfc::DcCalls();
    ASSERT_FALSE(calls.empty()) << type;
    for (const mfc::DcCall& c : calls) {
      EXPECT_EQ(c.rop, R2_XORPEN);
      EXPECT_EQ(c.pen.color, RGB(255, 0, 0));
      for (const POINT& p : c.points) EXPECT_TRUE(p.x >= 0 && p.x <= 1000 && p.y >= 0 && p.y <= 700) << type;
    }
  }
  EXPECT_EQ(dc.GetCurrentPen(), &pen);
  EXPECT_EQ(dc.GetCurrentBrush(), &brush);
  EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
  EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
  EXPECT_EQ(mfc::GdiObjectCount(), objects);
}

TEST_F(Hatch, WithoutViewOrContextNothingIsDrawn) {
  std::vector<PT> square = Box(0, 0, 10, 10);
  Make_Hat preview;
  CClientDC dc(&s.View());
  mfc::ResetDcCalls();
  preview.MarkingDataSet(nullptr, &dc, 0, 0, 1, 0, square.data(), 4);
  // Create returns 1 here too: having nowhere to draw, or input it refuses, is not a failure for a
  // preview.
  EXPECT_EQ(preview.Create(), 1);
  preview.MarkingDataSet(&s.View(), nullptr, 0, 0, 1, 0, square.data(), 4);
  EXPECT_EQ(preview.Create(), 1);
  // Refused input: no preview.
  preview.MarkingDataSet(&s.View(), &dc, 0, 0, 0, 0, square.data(), 4);
  EXPECT_EQ(preview.Create(), 1);
  preview.MarkingDataSet(&s.View(), &dc, 0, 0, 1, 0, nullptr, 4);
  EXPECT_EQ(preview.Create(), 1);
  preview.MarkingDataSet(&s.View(), &dc, 0, 0, 1, 4, square.data(), 4);
  EXPECT_EQ(preview.Create(), 1);
  EXPECT_TRUE(mfc::DcCalls().empty());

  Make_Hat temporary(&cursor, 0, 1, 1, 0, square.data(), 4);
  // The temporary mode without m_pView: even the outline asked for is not drawn. The next test
  // sets the view and gets its records.
  temporary.m_nMode = 1;
  EXPECT_EQ(temporary.Create(), 1);
  EXPECT_TRUE(pendrel::DrawRecords().empty());
}

TEST_F(Hatch, TemporaryDrawingStoresNothing) {
  std::vector<PT> square = Box(0, 0, 100, 100);
  const std::string before = s.Svg();
  {
    Make_Hat temporary(&cursor, 1, 1, 10, 0, square.data(), 4);
    temporary.m_nMode = 1;
    temporary.m_nTempDrawMode = 0x123;
    temporary.m_pView = &s.View();
    EXPECT_EQ(temporary.Create(), 1);
  }
  std::vector<pendrel::DrawRecord> draws = Draws();
  ASSERT_GT(draws.size(), 6u);
  for (const pendrel::DrawRecord& d : draws) {
    EXPECT_EQ(d.mode, 0x123);
    EXPECT_EQ(d.args[2], 1);  // a temporary element
    EXPECT_EQ(d.elmNo, UMBREL_NONE);
    EXPECT_NE(d.code, DELMCODE_ARC);  // arcs are drawn as chords
  }
  EXPECT_EQ(s.Svg(), before);
  EXPECT_EQ(s.ElementCount(), 0);
}

TEST_F(Hatch, AStoringRunIsOneUndoStepUndoneByteForByte) {
  s.AddLine(PT(0, 0), PT(5, 5));
  std::vector<BYTE> before;
  // Taken after the line is added and before the block is opened, so undoing the block must lead
  // back to exactly these bytes.
  ASSERT_EQ(s.Drawing()->Serialize(&before), 1);
  s.Document().UndoBlock(0);
  ASSERT_EQ(Run(2, 1, Box(0, 0, 20, 10), 0, 1), 1);
  s.Document().SetUndoTitle("Hatch");
  s.Document().UndoBlock(1);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  // The line and at least the run's group: without this, undoing a run that stored nothing would
  // pass as well.
  EXPECT_GT(s.ElementCount(), 1);
  ASSERT_EQ(s.Undo(), 1);
  std::vector<BYTE> after;
  ASSERT_EQ(s.Drawing()->Serialize(&after), 1);
  EXPECT_EQ(after, before);
}

TEST_F(Hatch, WithoutADrawingTheRunFails) {
  // A command and a cursor without a document, so there is no drawing to reach; a null cursor is
  // tried as well.
  KCmdData none(nullptr, &def, &s.HelpManager());
  CKGcsr lost(nullptr, nullptr, &none);
  std::vector<PT> square = Box(0, 0, 10, 10);
  EXPECT_EQ(MakeHat(&lost, 0, 1, 1, 0, square.data(), 4), 0);
  EXPECT_EQ(MakeHat(nullptr, 0, 1, 1, 0, square.data(), 4), 0);
  EXPECT_TRUE(pendrel::DrawRecords().empty());
  EXPECT_EQ(zentrel::LiveObjects(), 0);
}

TEST_F(Hatch, ARefusedGroupFailsTheRunAndIsTriedAgain) {
  // The first append of the run is its group. The outline, the first element, is then drawn but
  // not stored; the next element tries the group again and succeeds. The run still returns 0.
  umbrel::FailAppendAt(*s.Drawing(), 1);
  ASSERT_EQ(Run(0, 2, Box(0, 0, 10, 10), 0, 1), 0);
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  // The outline found no group; the lines after it did.
  std::vector<pendrel::DrawRecord> draws = Draws();
  ASSERT_EQ(draws.size(), groups[0].children.size() + 1);
  EXPECT_EQ(draws[0].code, DELMCODE_PLN);
  EXPECT_EQ(draws[0].elmNo, UMBREL_NONE);
  for (const ElementView& e : groups[0].children) EXPECT_EQ(e.kind, DELMCODE_LN);
}

TEST_F(Hatch, ARunWhoseOnlyElementIsRefusedLeavesTheDrawingAsItWas) {
  s.AddLine(PT(0, 0), PT(5, 5));
  const std::string before = s.Svg();
  // The pitch of 100 leaves the outline as the only element. Once it is refused the group would
  // stay empty, so it is taken out again, and the run returns 0, not the 1 of a run that had
  // nothing to make.
  umbrel::FailAppendAt(*s.Drawing(), 2);  // the group is stored, its outline refused
  EXPECT_EQ(Run(0, 100, Box(0, 0, 10, 10), 0, 1), 0);
  EXPECT_EQ(s.Svg(), before);
  EXPECT_EQ(s.ElementCount(), 1);
  EXPECT_EQ(zentrel::LiveObjects(), 0);
}

// A thin polygon 80,002 (or 80,000) wide whose verticals are too short to
// store, but one: 40,001 (40,000) estimated cells of pattern 1 at pitch 1.
std::vector<PT> Thin(double width) {
  // Up to width - 2 the strip is 0.005 high, under the 0.01 a stored line needs. Of the verticals
  // at odd x only the one at width - 1 stands in the part of height 1 and is stored, which keeps a
  // run of 40,001 columns cheap.
  return {PT(0, 0), PT(width, 0), PT(width, 1), PT(width - 2, 1), PT(width - 2, 0.005), PT(0, 0.005)};
}

bool Opened() {
  // The events add up over a test, so a run that should open no dialog has to come before one that
  // does.
  std::vector<std::string> events = emsel::Events();
  return std::find(events.begin(), events.end(), "Create") != events.end();
}

TEST_F(Hatch, AProgressDialogOpensFrom40001Cells) {
  ASSERT_EQ(Run(0, 1, Thin(80000)), 1);
  EXPECT_FALSE(Opened());
  ASSERT_EQ(Run(0, 1, Thin(80002)), 1);
  EXPECT_TRUE(Opened());
  EXPECT_EQ(emsel::LiveDialogs(), 0);
  // 0 % first, then each change of the rounded percentage.
  std::vector<emsel::Message> messages = emsel::Messages();
  // One message for each whole percentage from 0 to 100.
  ASSERT_EQ(messages.size(), 101u);
  EXPECT_EQ(messages[0].done, 1u);
  int last = -1;
  for (const emsel::Message& m : messages) {
    EXPECT_EQ(m.text, "被覆描画中...");
    EXPECT_EQ(m.total, 40001u);
    // Rounded to the nearest: 200 of 40001 is 0.49999 % and still 0, and 201 is the first to give
    // 1.
    const int percent = static_cast<int>(std::lround(static_cast<double>(m.done) / 40001.0 * 100));
    EXPECT_EQ(percent, last + 1);
    last = percent;
  }
  EXPECT_TRUE(s.MainWindow().IsWindowEnabled());
}

TEST_F(Hatch, AStopWhileWaitingEndsTheRunAtTheNextColumn) {
  bool disabled = false;
  int midRun = -1;
  mfc::SetThreadMessageHandler([&](const MSG&) { midRun = static_cast<int>(Elements().size()); });
  emsel::SetScript([&](Emsel& dialog, int peek) {
    disabled = disabled || !s.MainWindow().IsWindowEnabled();
    // A message posted to no window goes to the thread's own queue. The handler above gets it only
    // if the run pumps messages, and then counts what is stored so far.
    if (peek == 5) ::PostMessageA(nullptr, WM_USER + 1, 0, 0);
    if (peek == 10) emsel::SetPause(dialog, true);
    if (peek == 12) {
      EXPECT_EQ(dialog.IsWait(), 1);
      emsel::PressStop(dialog);
    }
    return peek < 12;
  });
  // The box gives 40,001 cells, just enough for the dialog. Its verticals are 1 long, so each
  // column that is finished stores one line. A stopped run returns 1 and keeps what it stored.
  ASSERT_EQ(Run(0, 1, Box(0, 0, 80002, 1)), 1);
  // The handler refers to midRun, a local of this test, so it is removed before that goes out of
  // scope.
  mfc::SetThreadMessageHandler(nullptr);
  EXPECT_TRUE(disabled);
  EXPECT_EQ(midRun, 4);  // the message ran while the run went on
  // Columns 1 to 9 were stored; the tenth waited and was stopped.
  std::vector<ElementView> elms = Elements();
  ASSERT_EQ(elms.size(), 9u);
  // The ninth odd column is x = 2 * 9 - 1 = 17.
  EXPECT_EQ(elms.back().points[0], PT(17, 0));
  EXPECT_EQ(emsel::LiveDialogs(), 0);
  EXPECT_TRUE(s.MainWindow().IsWindowEnabled());
}

}  // namespace
