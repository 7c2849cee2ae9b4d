// One slope symbol as the slope-symbol command draws it: the library's
// exports on the headless host's drawing, view and device contexts.
#include <gmock/gmock.h>

#include <string>

#include "Gorvane/slope.h"
#include "Umbrel/testing.h"
#include "hatch_support.h"
#include "host/drawing_matchers.h"

namespace {

using hatch_test::HatchHost;
using hatch_test::LineOf;
using hatch_test::Segment;
using hatch_test::Segments;
using host::ElementView;

// Checks single slope symbols line by line: Nr1 stores one through the cursor, Lines reads the
// stored elements back and ExpectLines holds them against written-out coordinates. Further tests
// pass refused input, make the drawing refuse a group or a line, and run the preview, whose lines
// appear as device context calls instead of elements. Lines reads whatever the current drawing
// holds, so a test that makes several symbols opens a new drawing between them.
class Symbol : public HatchHost {
 protected:
  int Nr1(unsigned short shape, std::vector<PT> pts, double d1 = 0, double d2 = 0) {
    return MakeNr1(&cursor, shape, pts.data(), d1, d2);
  }
  std::vector<LN> Lines() {
    std::vector<LN> out;
    for (const ElementView& e : Elements()) out.push_back(LineOf(e));
    return out;
  }
};

// A base of 100 with the apex `h` above its middle.
std::vector<PT> Triangle(double h) { return {PT(0, 0), PT(100, 0), PT(50, h)}; }

// Compares by position, so the order of the lines and the direction of each one count as well as
// their places.
void ExpectLines(const std::vector<LN>& got, const std::vector<LN>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].sp.x, want[i].sp.x, 1e-9) << "line " << i;
    EXPECT_NEAR(got[i].sp.y, want[i].sp.y, 1e-9) << "line " << i;
    EXPECT_NEAR(got[i].ep.x, want[i].ep.x, 1e-9) << "line " << i;
    EXPECT_NEAR(got[i].ep.y, want[i].ep.y, 1e-9) << "line " << i;
  }
}

LN L(double x1, double y1, double x2, double y2) { return LN(PT(x1, y1), PT(x2, y2)); }

TEST_F(Symbol, TheShortLinesAndTheLongLineOfShape0) {
  // The base runs from the second point to the first once the triangle is
  // turned clockwise: the lines run from x 95 to 5.
  struct Case {
    // With gaps 10 and 20 a height of 100 leaves a box of 70 by 70, from x 15 to 85 and starting
    // at y 10. The short lines keep 5 % off each side (18.5 to 81.5) and lie at 15 % and 45 % of
    // the box: 10 + 10.5 = 20.5 and 10 + 31.5 = 41.5. The long line still ends at 95, which is 95
    // % of the full height.
    double d1, d2;
    std::vector<LN> lines;
  } cases[] = {
      {0, 0, {L(95, 15, 5, 15), L(95, 45, 5, 45), L(50, 45, 50, 95)}},
      {10, 20, {L(81.5, 20.5, 18.5, 20.5), L(81.5, 41.5, 18.5, 41.5), L(50, 41.5, 50, 95)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d1);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ASSERT_EQ(Nr1(0, Triangle(100), c.d1, c.d2), 1);
    ExpectLines(Lines(), c.lines);
  }
  // One group, kind 3, mode 0xFF0, z without elevation.
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_THAT(groups[0], host::HasFlags(UMBRELELM_GENGRP));
  EXPECT_EQ(groups[0].children[0].layer, 23);
  for (const zentrel::AttrCall& c : zentrel::Calls()) EXPECT_EQ(c.kind, 3);
  for (const pendrel::DrawRecord& d : pendrel::DrawRecords()) EXPECT_EQ(d.mode, 0xFF0);
  for (const ElementView& e : groups[0].children) {
    for (const PT& p : e.points) EXPECT_EQ(p.z, PT_NOZ);
  }
}

TEST_F(Symbol, AFarApexIsClampedForShapes0To3Only) {
  struct Case {
    unsigned short shape;
    // For shapes 0 and 1 the short lines lie where an apex at 100, the length of the base, would
    // put them, while the long line runs to 95 % of the real 300, which is 285. Shapes 4 and 5 use
    // the real height throughout: their 15 is 5 % of 300, and the short line of shape 5 ends at
    // half of it, 150.
    std::vector<LN> lines;
  } cases[] = {
      {0, {L(95, 15, 5, 15), L(95, 45, 5, 45), L(50, 45, 50, 285)}},
      {1, {L(80, 15, 20, 15), L(65, 35, 35, 35), L(50, 35, 50, 285)}},
      {4, {L(60, 15, 40, 15), L(60, 15, 50, 285), L(50, 15, 50, 285), L(40, 15, 50, 285)}},
      {5, {L(95, 15, 95, 285), L(50, 15, 50, 150), L(5, 15, 5, 285)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ASSERT_EQ(Nr1(c.shape, Triangle(300)), 1);
    ExpectLines(Lines(), c.lines);
  }
}

TEST_F(Symbol, Shape3DrawsItsDiagonalsLast) {
  ASSERT_EQ(Nr1(3, Triangle(100)), 1);
  // Each diagonal runs from the end of one line to the start of the next: from (25, 25) on the
  // second short line to (65, 40) on the third, then from (35, 40) to the foot of the long line.
  ExpectLines(Lines(), {L(85, 10, 15, 10), L(75, 25, 25, 25), L(65, 40, 35, 40), L(50, 50, 50, 95),
                        L(25, 25, 65, 40), L(35, 40, 50, 50)});
}

TEST_F(Symbol, TheSameSymbolWhicheverWayThePointsAreGiven) {
  // The gaps differ, so mixing them up when the points are turned round would show.
  ASSERT_EQ(Nr1(2, Triangle(100), 3, 4), 1);
  const std::vector<LN> first = Lines();
  s.OpenDrawing(std::make_unique<UMBREL>());
  ASSERT_EQ(Nr1(2, {PT(100, 0), PT(0, 0), PT(50, 100)}, 3, 4), 1);
  ExpectLines(Lines(), first);
}

TEST_F(Symbol, NothingIsMadeOfADegenerateTriangleOrRefusedInput) {
  s.AddLine(PT(0, 0), PT(5, 5));
  const std::string before = s.Svg();
  std::vector<PT> nan = Triangle(100);
  nan[2].x = NAN;
  struct Case {
    const char* what;
    unsigned short shape;
    std::vector<PT> pts;
    // Gaps of 60 and 40 use up the whole height of 100, so no box is left to draw in.
    double d1, d2;
  } cases[] = {
      {"collinear", 0, {PT(0, 0), PT(100, 0), PT(50, 0)}, 0, 0},
      {"the gaps close the box", 0, Triangle(100), 60, 40},
      {"a base of one point", 4, {PT(0, 0), PT(0, 0), PT(50, 100)}, 0, 0},
      {"shape 6", 6, Triangle(100), 0, 0},
      {"a point that is no number", 0, nan, 0, 0},
      {"a gap that is no number", 0, Triangle(100), NAN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Nr1(c.shape, c.pts, c.d1, c.d2), 0) << c.what;
    EXPECT_EQ(s.Svg(), before) << c.what;
  }
  EXPECT_TRUE(pendrel::DrawRecords().empty());
  EXPECT_EQ(MakeNr1(&cursor, 0, nullptr, 0, 0), 0);
  KCmdData none(nullptr, &def, &s.HelpManager());
  CKGcsr lost(nullptr, nullptr, &none);
  // Valid points and shape leave the cursor as the only reason for the 0.
  std::vector<PT> t = Triangle(100);
  EXPECT_EQ(MakeNr1(&lost, 0, t.data(), 0, 0), 0);
  EXPECT_EQ(zentrel::LiveObjects(), 0);
}

TEST_F(Symbol, RefusedGroupsAndLines) {
  s.AddLine(PT(0, 0), PT(5, 5));
  const std::string before = s.Svg();
  // The group cannot be made (the root, the division, then the group).
  umbrel::FailCreateAt(*s.Drawing(), 3);
  EXPECT_EQ(Nr1(0, Triangle(100)), 0);
  EXPECT_EQ(s.Svg(), before);
  EXPECT_TRUE(pendrel::DrawRecords().empty());
  // A refused line is not counted; the others are stored.
  umbrel::FailAppendAt(*s.Drawing(), 2);
  // The first append is the group, so the second is the short line at y 15. Losing it still gives
  // 1, and the other two lines follow.
  EXPECT_EQ(Nr1(0, Triangle(100)), 1);
  ExpectLines(Lines(), {L(95, 45, 5, 45), L(50, 45, 50, 95)});
  // A refused group fails the run and is tried again with the next line.
  s.OpenDrawing(std::make_unique<UMBREL>());
  umbrel::FailAppendAt(*s.Drawing(), 1);
  // Here the short line at y 15 is lost along with the refused group. The result is 0 although the
  // drawing keeps the other two lines, so a 0 does not mean that nothing was stored.
  EXPECT_EQ(Nr1(0, Triangle(100)), 0);
  ExpectLines(Lines(), {L(95, 45, 5, 45), L(50, 45, 50, 95)});
}

TEST_F(Symbol, ThePreviewDrawsTheSameLinesOnTheView) {
  // The matrix takes (x, y) to (2x + 10, 300 - 2y): the first line's start (81.5, 20.5) becomes
  // (173, 259), and the long line's end (50, 95) becomes (110, 110).
  s.SetViewMatrix(MTRX(2, 0, 0, -2, 10, 300));
  CClientDC dc(&s.View());
  std::vector<PT> t = Triangle(100);
  mfc::ResetDcCalls();
  EXPECT_EQ(MakeNr1Mark(&s.View(), &dc, 0, t.data(), 10, 20), 1);
  EXPECT_EQ(Segments(mfc::DcCalls()), (std::vector<Segment>{{173, 259, 47, 259}, {173, 217, 47, 217},
                                                             {110, 217, 110, 110}}));
  EXPECT_TRUE(pendrel::DrawRecords().empty());
  // Nothing without a view or a context, for a degenerate triangle or a
  // shape outside the table; still 1.
  mfc::ResetDcCalls();
  // MakeNr1 gives 0 for collinear points but the preview gives 1, so only the recorded calls tell
  // whether something was drawn. They add up over the five calls below and are checked once at the
  // end.
  std::vector<PT> flat = {PT(0, 0), PT(100, 0), PT(50, 0)};
  EXPECT_EQ(MakeNr1Mark(nullptr, &dc, 0, t.data(), 0, 0), 1);
  EXPECT_EQ(MakeNr1Mark(&s.View(), nullptr, 0, t.data(), 0, 0), 1);
  EXPECT_EQ(MakeNr1Mark(&s.View(), &dc, 0, flat.data(), 0, 0), 1);
  EXPECT_EQ(MakeNr1Mark(&s.View(), &dc, 9, t.data(), 0, 0), 1);
  EXPECT_EQ(MakeNr1Mark(&s.View(), &dc, 0, nullptr, 0, 0), 1);
  EXPECT_TRUE(mfc::DcCalls().empty());
}

}  // namespace
