// The three revisers, each case one picked piece revised through the page:
// to a target line, by a distance, to a whole length.
#include "mossel_fixture.h"

namespace {

using namespace mossel_test;
using std::numbers::pi;

// A figure of the drawing: a line or polyline by its points, an arc by its
// three points, a circle by its centre and radius.
struct Figure {
  enum Kind { Line, Arc, Circle } kind;
  std::vector<PT> points;
  double radius = 0;
};
Figure LineOf(PT a, PT b) { return {Figure::Line, {a, b}}; }
// The middle point settles which way the arc runs, so a clockwise arc such as pi/2 to 0 keeps its
// direction when Add rebuilds it. The same three points serve as the expected result of an arc
// case.
Figure ArcFig(const ARC3& a) { return {Figure::Arc, {a.sp(), a.mp(), a.ep()}}; }
Figure CircleOf(PT c, double r) { return {Figure::Circle, {c}, r}; }

// The rows of kCases fill these fields by position, so a new field belongs at the end with a
// default, as flag has; anywhere else it shifts the values of the rows.
struct Case {
  const char* name;
  Figure piece;
  PT pick;  // where the piece is picked: the end nearer it is revised
  int mode;
  // Signed in both modes: a line of 10 kept at the origin ends at x = -2 for the distance -12, and
  // at x = -4 for the whole length -4.
  double value;   // modes 1 and 2
  Figure target;  // mode 0
  PT targetPick;
  std::vector<PT> want;  // the piece's points after; empty: as they were
  const char* error;     // the message reported, or nullptr
  // In the rows that set it, 1 goes with a pick near the first point and 0 with one near the last,
  // for clockwise arcs too.
  int flag = -1;         // bit 0 of the picked piece's flag word; -1: not looked at
};

const PT O(0, 0);
// Fills the target field in modes 1 and 2, where it is never added to the drawing.
const Figure kNone = LineOf(PT(), PT());
// The crossing of the circles (0, 0) r 10 and (10, 10) r 8 that lies nearer
// the y axis: x + y = 11.8, xy = 19.62.
const double kCrossAngle = std::atan2((11.8 + std::sqrt(60.76)) / 2, (11.8 - std::sqrt(60.76)) / 2);

// An arc must keep a length other than zero and below its full circle, about 62.83 at radius 10.
// The arc of 5 radians is 50 long: a distance of 12 gives 62, or 6.2 radians, while 13 gives 63
// and is refused. A length below zero runs the other way from the kept end: 10 with -15 leaves -5,
// which is -0.5 radians. A line has no such limits and may even shrink to one point. An arc as
// target counts beyond its ends: the 60 to 120 degree arc about (10, 0) is still met at (13, 0).
const Case kCases[] = {
    // To a target line: lines taken whole, crossings of circles and arcs.
    {"parallel target", LineOf(O, PT(10, 0)), PT(9, 0), kModeTarget, 0, LineOf(PT(0, 5), PT(10, 5)), PT(5, 5), {},
     "交点が求まりません。"},
    {"crossing beyond the kept end", LineOf(O, PT(10, 0)), PT(9, 0), kModeTarget, 0, LineOf(PT(-5, -1), PT(-5, 1)),
     PT(-5, 0), {O, PT(-5, 0)}, nullptr},
    {"crossing at the kept end", LineOf(O, PT(10, 0)), PT(9, 0), kModeTarget, 0, LineOf(PT(0, -1), PT(0, 1)),
     PT(0, 0.5), {}, "交点が求まりません。"},
    {"target crossing at a segment's middle", LineOf(O, PT(10, 0)), PT(1, 0), kModeTarget, 0,
     LineOf(PT(4, -1), PT(4, 1)), PT(4, 0), {PT(4, 0), PT(10, 0)}, nullptr},
    {"circle: the crossing nearer its pick, far", LineOf(O, PT(4, 0)), PT(3, 0), kModeTarget, 0,
     CircleOf(PT(10, 0), 3), PT(13, 0.5), {O, PT(13, 0)}, nullptr},
    {"circle: the crossing nearer its pick, near", LineOf(O, PT(4, 0)), PT(3, 0), kModeTarget, 0,
     CircleOf(PT(10, 0), 3), PT(7.2, 1), {O, PT(7, 0)}, nullptr},
    {"circle touched: taken by a line", LineOf(PT(-10, 3), PT(-4, 3)), PT(-5, 3), kModeTarget, 0, CircleOf(O, 3),
     PT(0, 3), {PT(-10, 3), PT(0, 3)}, nullptr},
    {"arc target counts as its circle", LineOf(O, PT(4, 0)), PT(3, 0), kModeTarget, 0,
     ArcFig(ArcOf(PT(10, 0), 3, pi / 3, 2 * pi / 3)), PT(11.4, 2.6), {O, PT(13, 0)}, nullptr},
    {"arc to a target line", ArcFig(ArcOf(O, 10, 0, pi / 2)), OnCircle(O, 10, 1.5), kModeTarget, 0,
     LineOf(PT(-20, 5), PT(20, 5)), PT(5, 5), ArcFig(ArcOf(O, 10, 0, pi / 6)).points, nullptr},
    {"arc whose circle the target touches: refused", ArcFig(ArcOf(O, 5, 0, pi / 2)), OnCircle(O, 5, 1.5), kModeTarget,
     0, LineOf(PT(-10, -5), PT(10, -5)), PT(0, -5), {}, "交点が求まりません。"},
    {"arc to a target circle, the nearer crossing", ArcFig(ArcOf(O, 10, 0, pi / 2)), OnCircle(O, 10, 1.5),
     kModeTarget, 0, CircleOf(PT(10, 10), 8), PT(2, 10), ArcFig(ArcOf(O, 10, 0, kCrossAngle)).points, nullptr},

    // By a distance.
    {"line extended at its end", LineOf(O, PT(10, 0)), PT(9, 0), kModeDelta, 2, kNone, PT(), {O, PT(12, 0)},
     nullptr, 0},
    {"line extended at its start", LineOf(O, PT(10, 0)), PT(1, 0), kModeDelta, 2, kNone, PT(), {PT(-2, 0), PT(10, 0)},
     nullptr, 1},
    {"line of 10 with d = -12", LineOf(O, PT(10, 0)), PT(9, 0), kModeDelta, -12, kNone, PT(), {O, PT(-2, 0)},
     nullptr},
    {"arc of radius 10 and length 50 with d = 13", ArcFig(ArcOf(O, 10, 0, 5)), OnCircle(O, 10, 4.9), kModeDelta, 13,
     kNone, PT(), {}, "図形を定義できません。"},
    {"arc of length 50 with d = 12", ArcFig(ArcOf(O, 10, 0, 5)), OnCircle(O, 10, 4.9), kModeDelta, 12, kNone, PT(),
     ArcFig(ArcOf(O, 10, 0, 6.2)).points, nullptr},
    {"arc shortened past its other end", ArcFig(ArcOf(O, 10, 0, 1)), OnCircle(O, 10, 0.9), kModeDelta, -15, kNone,
     PT(), ArcFig(ArcOf(O, 10, 0, -0.5)).points, nullptr},
    {"d = -L0 on an arc", ArcFig(ArcOf(O, 10, 0, pi / 2)), OnCircle(O, 10, 1.5), kModeDelta, -5 * pi, kNone, PT(), {},
     "図形を定義できません。"},
    {"clockwise arc picked near its first point", ArcFig(ArcOf(O, 10, pi / 2, 0)), OnCircle(O, 10, 1.5), kModeDelta,
     10 * pi / 6, kNone, PT(), ArcFig(ArcOf(O, 10, 2 * pi / 3, 0)).points, nullptr, 1},
    {"clockwise arc picked near its last point", ArcFig(ArcOf(O, 10, pi / 2, 0)), OnCircle(O, 10, 0.1), kModeDelta,
     10 * pi / 6, kNone, PT(), ArcFig(ArcOf(O, 10, pi / 2, -pi / 6)).points, nullptr, 0},

    // To a whole length.
    {"line set from its start", LineOf(O, PT(10, 0)), PT(9, 0), kModeWhole, 4, kNone, PT(), {O, PT(4, 0)}, nullptr},
    {"line set from its end", LineOf(O, PT(10, 0)), PT(1, 0), kModeWhole, 4, kNone, PT(), {PT(6, 0), PT(10, 0)},
     nullptr},
    {"negative length on a line", LineOf(O, PT(10, 0)), PT(9, 0), kModeWhole, -4, kNone, PT(), {O, PT(-4, 0)},
     nullptr},
    {"length 0 on a line: one point", LineOf(O, PT(10, 0)), PT(9, 0), kModeWhole, 0, kNone, PT(), {O, O}, nullptr},
    {"arc set from its first point", ArcFig(ArcOf(O, 10, 0, 1)), OnCircle(O, 10, 0.9), kModeWhole, 5, kNone, PT(),
     ArcFig(ArcOf(O, 10, 0, 0.5)).points, nullptr},
    {"L = -5 on an arc: the other side of the kept end", ArcFig(ArcOf(O, 10, 0, 1)), OnCircle(O, 10, 0.9), kModeWhole,
     -5, kNone, PT(), ArcFig(ArcOf(O, 10, 0, -0.5)).points, nullptr},
    {"L = 0 on an arc", ArcFig(ArcOf(O, 10, 0, 1)), OnCircle(O, 10, 0.9), kModeWhole, 0, kNone, PT(), {},
     "図形を定義できません。"},
    {"more than a whole circle's length on an arc", ArcFig(ArcOf(O, 10, 0, 1)), OnCircle(O, 10, 0.9), kModeWhole, -63,
     kNone, PT(), {}, "図形を定義できません。"},
};

class Revisers : public MosselTest {
 protected:
  // Returns the element number that the picks and the later look at the drawing need.
  ULONG Add(const Figure& f) {
    switch (f.kind) {
      case Figure::Line: return s.AddLine(f.points[0], f.points[1]);
      case Figure::Arc: return s.AddArc(ARC3(f.points[0], f.points[1], f.points[2]));
      case Figure::Circle: return s.AddCircle(CRCL(f.points[0], f.radius));
    }
    return UMBREL_NONE;
  }
};

TEST_F(Revisers, EachCase) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The checks below compare the whole error list and count undo steps, and a refused case
    // leaves its piece held, so no case may inherit the session of another.
    Fresh();
    ULONG piece = Add(c.piece);
    ULONG target = c.mode == kModeTarget ? Add(c.target) : UMBREL_NONE;
    // The figures are drawn before the command starts and must not count as undo steps, since a
    // successful case expects exactly one.
    Start();
    Mode(c.mode);
    Pick(piece, c.pick);
    UMBRELSELECT_PIECE picked;
    // Read now because a successful revision drops the piece.
    ASSERT_TRUE(MainEdit()->GetSelectPiece(0, picked));
    if (c.flag >= 0) {
      EXPECT_EQ(picked.flag & 1, c.flag);
    }
    // Serves both outcomes: a refusal must leave these bytes untouched, and undoing a success must
    // bring them back.
    std::vector<BYTE> before = Bytes();
    if (c.mode == kModeTarget) {
      // Picking the target runs the revision at once; a typed value runs it only with the Enter
      // that TypeValue sends.
      Pick(target, c.targetPick);
    } else {
      TypeValue(c.mode == kModeDelta ? kDeltaEdit : kWholeEdit, c.value);
    }
    // Each row with an empty want also names an error, so the comparison of points below is never
    // reached with an empty list.
    if (c.error != nullptr) {
      EXPECT_EQ(s.Errors(), std::vector<std::string>{c.error});
      EXPECT_EQ(Bytes(), before);
      // A single refused piece stays picked so that the user can try another target or value.
      EXPECT_EQ(PiecesHeld(), 1);
      EXPECT_TRUE(s.UndoSteps().empty());
      continue;
    }
    EXPECT_TRUE(s.Errors().empty());
    // The order of the points counts as well: a start that was revised must still come first. The
    // tolerance absorbs the rounding of the sines and cosines behind the arc points.
    EXPECT_THAT(Element(piece), host::PointsNear(c.want, 1e-9));
    EXPECT_EQ(PiecesHeld(), 0);
    ExpectOneStepUndone(c.mode, before);
  }
}

TEST_F(Revisers, AWholeLengthOnAMiddleSegmentSplitsThePolyline) {
  const std::vector<PT> p = {PT(0, 0), PT(10, 0), PT(10, 10), PT(20, 10)};
  ULONG no = s.AddPolyline(POLY(p.data(), 4));
  Start();
  Mode(kModeWhole);
  // Index 1 names the segment from (10, 0) to (10, 10) outright, instead of leaving the choice to
  // the nearest piece.
  Pick(no, PT(10, 9), 1);  // near the end: the start (10, 0) is kept
  TypeValue(kWholeEdit, 5);
  // The length applies to the picked segment alone: 5 from (10, 0) ends at (10, 5). The stretch
  // from there to (10, 10) disappears, and the last segment lives on as a second member under the
  // same element number.
  EXPECT_THAT(Element(no), host::Members(::testing::ElementsAre(host::PointsNear({p[0], p[1], PT(10, 5)}),
                                                                 host::PointsNear({p[2], p[3]}))));
}

}  // namespace
