/*
 * Runs the drawing tool on a device context that records its calls, then compares the operations,
 * their pixel points and the pen and raster operation in force with the expected ones. The fixture
 * makes the context and empties the log before each test. A test that draws several figures either
 * empties the log between them or relies on the order of the calls. Figures that must draw nothing
 * are checked by their result 0 and by an empty log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Yorvel/dctool.h"
#include "mfc/testing.h"

namespace {

class DcDrawToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running on a context that was not made.
    ASSERT_TRUE(mfc::CreateRecordingDC(dc, "tool"));
    mfc::ResetDcCalls();
  }
  std::vector<mfc::DcCall> Calls() const { return mfc::DcCalls(); }
  CDC dc;
};

// For an Arc call the points are the box's two corners, then the start point and the end point.
std::vector<std::pair<int, int>> Points(const mfc::DcCall& c) {
  std::vector<std::pair<int, int>> out;
  for (const POINT& p : c.points) out.emplace_back(p.x, p.y);
  return out;
}

using P = std::vector<std::pair<int, int>>;

TEST_F(DcDrawToolTest, LinesAreCutToTheClipBeforeRounding) {
  CDcDrawTool tool(&dc, 100, 100, 0, 0);  // corners in either order
  struct Case {
    LN line;
    int drawn;
    P ends;
  } cases[] = {
      {LN(PT(10.4, 20.6), PT(30.5, 40.2)), 1, {{10, 21}, {31, 40}}},
      {LN(PT(-1e12, 50.4), PT(1e12, 50.4)), 1, {{0, 50}, {100, 50}}},
      {LN(PT(50, -1e15), PT(50, 50)), 1, {{50, 0}, {50, 50}}},
      {LN(PT(0, 100), PT(100, 100)), 1, {{0, 100}, {100, 100}}},  // along an edge: inside
      {LN(PT(101, 0), PT(200, 50)), 0, {}},
      {LN(PT(NAN, 0), PT(50, 50)), 0, {}},
      {LN(PT(0, 0), PT(INFINITY, 50)), 0, {}},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the two calls expected below belong to this line alone.
    mfc::ResetDcCalls();
    EXPECT_EQ(tool.Line(c.line), c.drawn);
    std::vector<mfc::DcCall> calls = Calls();
    if (c.drawn == 0) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "MoveTo");
    EXPECT_EQ(calls[1].op, "LineTo");
    // In the second case -1e12 is far beyond a pixel coordinate. Cutting first puts the ends at x
    // = 0 and x = 100 with y still 50.4, and only then does rounding give (0, 50) and (100, 50).
    EXPECT_EQ((P{Points(calls[0])[0], Points(calls[1])[0]}), c.ends);
  }
}

TEST_F(DcDrawToolTest, WithoutClipTheDeviceSpaceIsTheArea) {
  CDcDrawTool tool(&dc);
  EXPECT_EQ(tool.Line(LN(PT(-1e300, 5), PT(1e300, 5))), 1);
  std::vector<mfc::DcCall> calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(Points(calls[0])[0], std::make_pair(-134217727, 5));
  EXPECT_EQ(Points(calls[1])[0], std::make_pair(134217727, 5));
}

TEST_F(DcDrawToolTest, APolylineIsDrawnAsItsVisibleRuns) {
  CDcDrawTool tool(&dc, 0, 0, 100, 100);
  POLY poly;
  // The second segment leaves through y = 100 and ends the first run at (50, 100). The third lies
  // wholly at y = 200 and is dropped. The fourth enters at (80, 100) and opens a second run, which
  // the last segment joins because the fourth reached its end uncut.
  for (PT p : {PT(10, 10), PT(50, 10), PT(50, 200), PT(80, 200), PT(80, 50), PT(90, 50)}) poly.Add(p);
  EXPECT_EQ(tool.Polyline(poly), 1);
  std::vector<mfc::DcCall> calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "Polyline");
  EXPECT_EQ(Points(calls[0]), (P{{10, 10}, {50, 10}, {50, 100}}));
  EXPECT_EQ(Points(calls[1]), (P{{80, 100}, {80, 50}, {90, 50}}));

  mfc::ResetDcCalls();
  POLY bad = poly;
  // One bad point refuses the whole polyline: the points are checked before any drawing, so even
  // the good segments ahead of it are not drawn.
  bad.Set(3, PT(NAN, 1));
  EXPECT_EQ(tool.Polyline(bad), 0);
  POLY single;
  single.Add(PT(1, 1));
  EXPECT_EQ(tool.Polyline(single), 0);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(DcDrawToolTest, CirclesAndArcsUseTheContextsArc) {
  CDcDrawTool tool(&dc, 0, 0, 1000, 1000);
  EXPECT_EQ(tool.Circle(CRCL(PT(100.4, 200), 50)), 1);
  // Points running right, bottom, left on the screen turn clockwise there:
  // Arc is given them from the end to the start.
  EXPECT_EQ(tool.Arc(ARC3(PT(510, 500), PT(500, 510), PT(490, 500))), 1);
  // The same curve given the other way round already runs counter-clockwise on the screen, so its
  // ends are passed as they are and the call equals the one before.
  EXPECT_EQ(tool.Arc(ARC3(PT(490, 500), PT(500, 510), PT(510, 500))), 1);
  std::vector<mfc::DcCall> calls = Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, "Arc");
  // The box runs from 50.4 to 150.4 across, rounded to 50 and 150. Start and end are both the
  // rightmost point, which makes Arc draw the full circle.
  EXPECT_EQ(Points(calls[0]), (P{{50, 150}, {150, 250}, {150, 200}, {150, 200}}));
  EXPECT_EQ(Points(calls[1]), (P{{490, 490}, {510, 510}, {490, 500}, {510, 500}}));
  EXPECT_EQ(Points(calls[2]), (P{{490, 490}, {510, 510}, {490, 500}, {510, 500}}));
}

TEST_F(DcDrawToolTest, FiguresOutsideOrNotMadeDrawNothing) {
  CDcDrawTool tool(&dc, 0, 0, 100, 100);
  // The nearest edges are 200 away, more than the radius, so nothing cuts the circle. It stays one
  // part, whose middle point (250, 300) is outside.
  EXPECT_EQ(tool.Circle(CRCL(PT(300, 300), 50)), 0);     // apart
  EXPECT_EQ(tool.Circle(CRCL(PT(50, 50), 1000)), 0);     // round the whole area
  EXPECT_EQ(tool.Circle(CRCL(PT(50, 50), 0)), 0);
  EXPECT_EQ(tool.Circle(CRCL(PT(50, NAN), 10)), 0);
  EXPECT_EQ(tool.Arc(ARC3(PT(0, 0), PT(5, 5), PT(10, 10))), 0);  // no arc
  // The arc's circle meets the area, the arc itself does not.
  EXPECT_EQ(tool.Arc(ARC3(PT(150, 50), PT(50, 150), PT(-50, 50))), 0);
  // A corner that is not a number closes the tool, so even a line within the other bounds is
  // refused.
  CDcDrawTool closed(&dc, 0, NAN, 100, 100);
  EXPECT_EQ(closed.Line(LN(PT(1, 1), PT(2, 2))), 0);
  CDcDrawTool none(nullptr);
  EXPECT_EQ(none.Line(LN(PT(1, 1), PT(2, 2))), 0);
  // Also catches a figure that returned 0 after already sending a call such as MoveTo.
  EXPECT_TRUE(Calls().empty());
}

TEST_F(DcDrawToolTest, AHugeCircleIsDrawnAsChordsOfItsVisiblePart) {
  CDcDrawTool tool(&dc, 0, 0, 1000, 1000);
  const double r = 1e12;
  // The centre and radius reach far past the device space, so the circle is drawn as chords. Over
  // the 1000 pixels of the area it strays from y = 500 by only about 0.0000001, so its visible
  // part is practically a level line.
  const CRCL circle(PT(500, 500 + r), r);  // touches y = 500 at x = 500 from below... on y up
  EXPECT_EQ(tool.Circle(circle), 1);
  std::vector<mfc::DcCall> calls = Calls();
  ASSERT_FALSE(calls.empty());
  for (const mfc::DcCall& c : calls) {
    EXPECT_EQ(c.op, "Polyline");
    for (const POINT& p : c.points) {
      const double dx = p.x - 500.0, dy = p.y - (500.0 + r);
      // Rounding moves a point by up to half a pixel on each axis, about 0.71 in all, which the
      // tolerance of 1 covers.
      EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), r, 1.0);
      EXPECT_TRUE(p.x >= 0 && p.x <= 1000 && p.y >= 0 && p.y <= 1000);
    }
  }
  // The angles rise through the circle's smallest y, where x grows with the angle, so the chords
  // run from the left edge to the right one.
  EXPECT_EQ(calls.front().points.front().x, 0);
  EXPECT_EQ(calls.back().points.back().x, 1000);
}

TEST_F(DcDrawToolTest, TheContextsStateIsLeftAlone) {
  CPen pen(PS_DASH, 2, RGB(1, 2, 3));
  dc.SelectObject(&pen);
  dc.SetROP2(R2_XORPEN);
  CDcDrawTool tool(&dc);
  tool.Line(LN(PT(0, 0), PT(5, 5)));
  tool.Circle(CRCL(PT(5, 5), 3));
  // Each record carries the state in force during its call. This loop would catch a tool that
  // switched pens and put the old one back, which the checks after it would miss.
  for (const mfc::DcCall& c : Calls()) {
    EXPECT_EQ(c.pen.style, PS_DASH);
    EXPECT_EQ(c.rop, R2_XORPEN);
  }
  EXPECT_EQ(dc.GetCurrentPen(), &pen);
  EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
}

}  // namespace
