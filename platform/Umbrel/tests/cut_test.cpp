/*
 * Cuts stored elements by an outline and checks which points, kind and attributes are left. A test
 * builds a fresh Drawing, fills a cut request (mostly through CutBy), runs Cut on one element and
 * reads the outcome back by number through Children and Points. Cut answers 1 when it changed the
 * drawing and 0 when it left it alone, which the tests back by comparing serialized bytes. The
 * first remaining part keeps the element's number, and a further part gets its own number right
 * after it in the parent's order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing.h"

namespace {

// Corners in running order without repeating the first one, so a cut outline of this box has four
// points.
std::vector<PT> Square(double x1, double y1, double x2, double y2) {
  return {PT(x1, y1), PT(x2, y1), PT(x2, y2), PT(x1, y2)};
}

// Cuts element no by the outline as the commands ask for it.
int CutBy(Drawing& d, ULONG no, const std::vector<PT>& outline) {
  UmbrelCutData cut(&d.u, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
  cut.poly = POLY(outline.data(), static_cast<int>(outline.size()));
  // The box is taken from the outline itself, so the two parts of the request cannot disagree.
  cut.rect = UmbrelRectxToSRect(cut.poly.GetRectPlygn());
  cut.mode = 241;
  auto e = d.Open(no);
  // A number that opens no element gives -1, which keeps it apart from the 0 of an element left
  // uncut.
  return e ? e->Cut(&cut) : -1;
}

// The defining points of an element, which must exist. The getters are tried in turn and the first
// that answers decides: all points of a polyline, two of a line, or start, middle and end of an
// arc. Any other kind gives an empty list.
std::vector<PT> Points(Drawing& d, ULONG no) {
  auto e = d.Open(no);
  POLY p;
  LN l;
  if (e->GetPoly(0, p, 0)) return std::vector<PT>(p.Pts(), p.Pts() + p.GetNo());
  if (e->GetLn(0, l, 0)) return {l.sp, l.ep};
  ARC3 a;
  if (e->GetArc(0, a, 0)) return {a.sp(), a.mp(), a.ep()};
  return {};
}

// Compares point by point in running order, so the same shape stored backwards fails. The size
// check leaves this helper before the loop could index past the shorter list, but the calling test
// goes on.
void ExpectNear(const std::vector<PT>& got, const std::vector<PT>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

}  // namespace

// The line runs from x = -5 to 15 at y = 5 and the box covers 0 to 10, so -5..0 and 10..15 stay.
// The split-off part must also carry the colour, system parameter and contour data of the element
// it came from.
TEST(UmbrelCut, ALineLosesItsInsidePart) {
  Drawing d;
  ULONG no = d.Line(PT(-5, 5), PT(15, 5));
  auto e = d.Open(no);
  e->Color(6);
  e->SetSystemParam(0xABCD);
  e->Flush();
  UmbrelExtContData level{42.0, 0};
  SetContData(&d.u, e.get(), &level);
  // A later neighbour shows where the new part is put: between the cut element and this one, not
  // at the end.
  ULONG after = d.Line(PT(50, 50), PT(60, 60));
  ASSERT_EQ(CutBy(d, no, Square(0, 0, 10, 10)), 1);
  std::vector<ULONG> children = d.Children(d.CurDivision());
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0], no);
  EXPECT_EQ(children[2], after);  // the new part follows the element
  ExpectNear(Points(d, no), {PT(-5, 5), PT(0, 5)});
  ExpectNear(Points(d, children[1]), {PT(10, 5), PT(15, 5)});
  auto part = d.Open(children[1]);
  EXPECT_EQ(part->Code(), DELMCODE_LN);
  EXPECT_EQ(part->Color(), 6);
  EXPECT_EQ(part->GetSystemParam(), 0xABCDu);
  UmbrelExtContData read;
  ASSERT_EQ(GetContData(&d.u, part.get(), &read), 1);
  EXPECT_EQ(read.value, 42.0);
}

// A box given by its corners in either order is the same box.
TEST(UmbrelCut, ABoxFromReversedCornersCutsAsTheSameBox) {
  Drawing d;
  ULONG no = d.Line(PT(-5, 5), PT(15, 5));
  UmbrelCutData cut(&d.u, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
  std::vector<PT> outline = Square(0, 0, 10, 10);
  cut.poly = POLY(outline.data(), static_cast<int>(outline.size()));
  RECTX reversed;
  reversed.x1 = 10;
  reversed.y1 = 10;
  reversed.x2 = 0;
  reversed.y2 = 0;
  // The conversion sorts the corners, so (10, 10)-(0, 0) becomes (0, 0)-(10, 10).
  cut.rect = UmbrelRectxToSRect(reversed);
  EXPECT_EQ(cut.rect.x1, 0.0);
  EXPECT_EQ(cut.rect.y1, 0.0);
  EXPECT_EQ(cut.rect.x2, 10.0);
  EXPECT_EQ(cut.rect.y2, 10.0);
  cut.mode = 241;
  ASSERT_EQ(d.Open(no)->Cut(&cut), 1);
  ExpectNear(Points(d, no), {PT(-5, 5), PT(0, 5)});
}

// An element wholly inside is deleted, which still counts as a change and gives 1. Touching the
// outline at a single point is no cut.
TEST(UmbrelCut, WhollyInsideIsRemovedWhollyOutsideStays) {
  Drawing d;
  ULONG in = d.Line(PT(1, 1), PT(2, 2));
  ULONG out = d.Line(PT(20, 20), PT(30, 30));
  ULONG touching = d.Line(PT(10, 0), PT(20, 0));  // along nothing inside: touches a corner
  ULONG tangent = d.Circle(PT(5, 15), 5);          // touches the top side at (5, 10)
  EXPECT_EQ(CutBy(d, in, Square(0, 0, 10, 10)), 1);
  EXPECT_EQ(d.Open(in), nullptr);
  // Taken after the removal, since that call did change the drawing; the three calls below must
  // not alter a byte.
  std::vector<BYTE> before = d.Bytes();
  EXPECT_EQ(CutBy(d, out, Square(0, 0, 10, 10)), 0);
  EXPECT_EQ(CutBy(d, touching, Square(0, 0, 10, 10)), 0);
  EXPECT_EQ(CutBy(d, tangent, Square(0, 0, 10, 10)), 0);
  EXPECT_EQ(d.Bytes(), before);
}

// The path enters the box at (0, 5) and leaves it at (5, 10), so its corner (5, 5) is lost and
// each remaining end gets a point on the outline.
TEST(UmbrelCut, APolylineCrossingTwiceBecomesTwo) {
  Drawing d;
  ULONG no = d.Polyline({PT(-5, 5), PT(5, 5), PT(5, 15)});
  ASSERT_EQ(CutBy(d, no, Square(0, 0, 10, 10)), 1);
  std::vector<ULONG> children = d.Children(d.CurDivision());
  ASSERT_EQ(children.size(), 2u);
  ExpectNear(Points(d, children[0]), {PT(-5, 5), PT(0, 5)});
  ExpectNear(Points(d, children[1]), {PT(5, 10), PT(5, 15)});
  EXPECT_EQ(d.Open(children[1])->Code(), DELMCODE_PLN);
  // A closed polygon is opened where it is cut, its stretches joined across
  // the first point.
  Drawing p;
  // The box takes the corner (5, 5) of the ring, crossing its sides at (5, 0) and (0, 5). The rest
  // is one open run from (0, 5) round to (5, 0), so no second element appears.
  ULONG ring = p.Polyline({PT(-5, -5), PT(5, -5), PT(5, 5), PT(-5, 5)}, 1);
  ASSERT_EQ(CutBy(p, ring, Square(0, 0, 10, 10)), 1);
  auto opened = p.Open(ring);
  EXPECT_EQ(opened->ElmMode(), 0);
  ExpectNear(Points(p, ring), {PT(0, 5), PT(-5, 5), PT(-5, -5), PT(5, -5), PT(5, 0)});
  EXPECT_EQ(p.Children(p.CurDivision()).size(), 1u);
}

TEST(UmbrelCut, ArcsAndCirclesBecomeTheRightArcs) {
  // About 9.798, from 10 * sqrt(1 - 0.2 * 0.2): the height at which the sides of the strip x =
  // -2..2 meet the arc.
  double s = std::sqrt(1.0 - 0.04) * 10;  // y where x = +-2 on r = 10
  struct Case {
    std::vector<PT> arc;  // three points in running order
    std::vector<PT> first;
    std::vector<PT> second;
  } cases[] = {
      // Counter-clockwise upper half: the part from (10, 0) keeps the number.
      {{PT(10, 0), PT(0, 10), PT(-10, 0)}, {PT(10, 0), PT(0, 0), PT(2, s)}, {PT(-2, s), PT(0, 0), PT(-10, 0)}},
      // Clockwise: running order from (-10, 0).
      {{PT(-10, 0), PT(0, 10), PT(10, 0)}, {PT(-10, 0), PT(0, 0), PT(-2, s)}, {PT(2, s), PT(0, 0), PT(10, 0)}},
  };
  for (const Case& c : cases) {
    Drawing d;
    ULONG no = d.Arc(c.arc[0], c.arc[1], c.arc[2]);
    ASSERT_EQ(CutBy(d, no, Square(-2, -20, 2, 20)), 1);
    std::vector<ULONG> children = d.Children(d.CurDivision());
    ASSERT_EQ(children.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      std::vector<PT> got = Points(d, children[static_cast<std::size_t>(k)]);
      const std::vector<PT>& want = k == 0 ? c.first : c.second;
      EXPECT_NEAR(got[0].x, want[0].x, 1e-9);
      EXPECT_NEAR(got[0].y, want[0].y, 1e-9);
      EXPECT_NEAR(got[2].x, want[2].x, 1e-9);
      EXPECT_NEAR(got[2].y, want[2].y, 1e-9);
      // Where the middle point lies on the arc is left open: it only has to be on the radius and
      // in the upper half. The (0, 0) in the expected lists just fills the place and is not
      // compared.
      EXPECT_NEAR(std::hypot(got[1].x, got[1].y), 10.0, 1e-9);
      EXPECT_GT(got[1].y, 0.0);
    }
  }
  // A circle loses the part inside: what stays runs from 60 to 300 degrees.
  Drawing d;
  ULONG circle = d.Circle(PT(0, 0), 10);
  ASSERT_EQ(CutBy(d, circle, Square(5, -20, 30, 20)), 1);
  auto arc = d.Open(circle);
  EXPECT_EQ(arc->Code(), DELMCODE_ARC);
  std::vector<PT> got = Points(d, circle);
  // The side x = 5 meets the circle where y * y = 100 - 25, about 8.66 above and below the centre,
  // which is at 60 and 300 degrees. The arc between them passes (-10, 0).
  double h = std::sqrt(75.0);
  ExpectNear(got, {PT(5, h), PT(-10, 0), PT(5, -h)});
  EXPECT_EQ(d.Children(d.CurDivision()).size(), 1u);
}

// Three reasons for a 0: the element is flagged against cutting, it is a text, or the request is
// unusable. The drawing must stay the same to the byte.
TEST(UmbrelCut, ElementsThatDoNotCutAreLeftAlone) {
  Drawing d;
  ULONG no = d.Line(PT(-5, 5), PT(15, 5));
  auto e = d.Open(no);
  e->GetRec()->flags |= UMBRELELM_NOCUT;
  e->Flush();
  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR s;
  s.org = PT(5, 5);
  text.SetGStr(0, s);
  ULONG textNo = d.Put(text);
  std::vector<BYTE> before = d.Bytes();
  EXPECT_EQ(CutBy(d, no, Square(0, 0, 10, 10)), 0);
  EXPECT_EQ(CutBy(d, textNo, Square(0, 0, 10, 10)), 0);
  // Not a cut request, or an outline of two points.
  UmbrelObjFuncData other(&d.u, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
  DELM_LN plain(&d.u, d.Line(PT(-5, 6), PT(15, 6)), UMBREL_NONE, nullptr);
  // Taken again because storing the line above changed the drawing.
  before = d.Bytes();
  EXPECT_EQ(plain.Cut(&other), 0);
  EXPECT_EQ(CutBy(d, plain.GetNo(), {PT(0, 0), PT(10, 10)}), 0);
  EXPECT_EQ(d.Bytes(), before);
}

// The outline is in page coordinates, the stored points in those of the division. Moved by (100,
// 50), the line is drawn from (95, 55) to (115, 55) and the box covers x = 100..110 of it, yet the
// parts read back as -5..0 and 10..15.
TEST(UmbrelCut, ATransformedDivisionIsCutWhereItIsDrawn) {
  Drawing d;
  UMBRELDIVISION div(&d.u, d.CurDivision(), UMBREL_NONE, nullptr);
  div.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
  div.GetRec()->flag |= UMBRELDIV_MTRX;
  div.Flush();
  ULONG no = d.Line(PT(-5, 5), PT(15, 5));
  ASSERT_EQ(CutBy(d, no, Square(100, 50, 110, 60)), 1);
  std::vector<ULONG> children = d.Children(d.CurDivision());
  ASSERT_EQ(children.size(), 2u);
  ExpectNear(Points(d, children[0]), {PT(-5, 5), PT(0, 5)});
  ExpectNear(Points(d, children[1]), {PT(10, 5), PT(15, 5)});
}

// Cutting a group cuts its members: the new part joins the same group right after the line it came
// from, and the text is passed over. A spline cannot keep its kind and is left as a polyline.
TEST(UmbrelCut, GroupsAndCurves) {
  Drawing d;
  ULONG group = d.Group();
  ULONG inner = d.Line(PT(-5, 5), PT(15, 5), group);
  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  ULONG textNo = d.Put(text, group);
  ASSERT_EQ(CutBy(d, group, Square(0, 0, 10, 10)), 1);
  std::vector<ULONG> members = d.Children(group);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0], inner);
  EXPECT_EQ(members[2], textNo);
  ExpectNear(Points(d, members[1]), {PT(10, 5), PT(15, 5)});

  DELM_SPL spl(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  std::vector<PT> pts{PT(-5, 20), PT(5, 25), PT(15, 20)};
  spl.SetSpline(Spline(POLY(pts.data(), 3), 1));
  ULONG curve = d.Put(spl);
  ASSERT_EQ(CutBy(d, curve, Square(0, 15, 10, 30)), 1);
  auto first = d.Open(curve);
  EXPECT_EQ(first->Code(), DELMCODE_PLN);
  std::vector<PT> got = Points(d, curve);
  ASSERT_GE(got.size(), 2u);
  // The untouched end is compared exactly, while the cut end is computed and gets a tolerance.
  EXPECT_EQ(got.front(), PT(-5, 20));
  EXPECT_NEAR(got.back().x, 0.0, 1e-9);
}
