// Cutting the patterns to the polygon, and the edge index against the plain
// scan of every edge.
#include <gtest/gtest.h>

#include <random>

#include "edge_index.h"
#include "frame.h"
#include "hatch_clip.h"
#include "polygons.h"

namespace {

using gorvane::ClipLineToPolygon;
using gorvane::HatchPolygon;

POLY Poly(const std::vector<PT>& pts) { return POLY(pts.data(), static_cast<int>(pts.size())); }

// A polygon with the index on or off, whatever the switch says elsewhere.
struct Polygons {
  // The switch is set before each construction so that the two polygons differ only in the index.
  // It is left on afterwards.
  explicit Polygons(const std::vector<PT>& pts) {
    gorvane::UseEdgeIndex(false);
    plain = std::make_unique<HatchPolygon>(Poly(pts));
    gorvane::UseEdgeIndex(true);
    indexed = std::make_unique<HatchPolygon>(Poly(pts));
  }
  std::unique_ptr<HatchPolygon> plain, indexed;
};

TEST(HatchClip, InsideCountsTheRayTowardsPlusXHalfOpen) {
  const std::vector<PT> square{PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)};
  HatchPolygon p(Poly(square));
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {
      {5, 5, true},   {5, 0, true},    {0, 5, true},   {0, 0, true},   {5, 10, false}, {10, 5, false},
      {10, 0, false}, {-1, 5, false},  {11, 5, false}, {5, -1, false}, {5, 11, false}, {NAN, 5, false},
      {5, NAN, false},
  };
  for (const Case& c : cases) EXPECT_EQ(p.IsInside(c.x, c.y), c.inside) << c.x << " " << c.y;
  // A vertex on the point's level counts once: the ray through (5, 3) meets
  // the vertex (14, 3) and (5, 3) itself lies on the vertex of the notch.
  HatchPolygon notch(Poly({PT(0, 0), PT(10, 0), PT(14, 3), PT(10, 6), PT(5, 3), PT(0, 6)}));
  // From x = 4 the ray meets the notch tip (5, 3), where two edges end on the same side and add an
  // even number, and then (14, 3), which counts once: odd, so inside. From x = 6 only (14, 3) is
  // left. From (14, 3) itself nothing lies further right.
  EXPECT_TRUE(notch.IsInside(4, 3));
  EXPECT_TRUE(notch.IsInside(6, 3));
  EXPECT_FALSE(notch.IsInside(14, 3));
}

TEST(HatchClip, TheClosingEdgeIsThereWhetherOrNotTheFirstPointRepeats) {
  for (bool repeated : {false, true}) {
    std::vector<PT> open{PT(0, 10), PT(0, 0), PT(10, 0), PT(10, 10)};
    // The repeated point makes five points with a closing edge of no length, which must add
    // neither a cut nor a piece.
    if (repeated) open.push_back(open.front());
    HatchPolygon p(Poly(open));
    EXPECT_TRUE(p.IsInside(5, 5));
    std::vector<LN> pieces;
    ClipLineToPolygon(LN(PT(-5, 5), PT(15, 5)), p, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].sp, PT(0, 5));
    EXPECT_EQ(pieces[0].ep, PT(10, 5));
  }
}

TEST(HatchClip, ACombLineIsCutAtEveryCrossing) {
  HatchPolygon comb(Poly(hatch_test::Comb(100, 5)));
  std::vector<PT> cuts;
  comb.CrossPoints(LN(PT(0, 3), PT(200, 3)), cuts);
  // Tooth i covers x from 2i to 2i + 1 at this height, so the cuts alternate between entering and
  // leaving, and every second interval is a piece: 0 to 1, 2 to 3, up to 198 to 199.
  EXPECT_EQ(cuts.size(), 200u);  // 100 teeth, two sides each
  std::vector<LN> pieces;
  ClipLineToPolygon(LN(PT(0, 3), PT(200, 3)), comb, pieces);
  ASSERT_EQ(pieces.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(pieces[static_cast<std::size_t>(i)].sp, PT(2.0 * i, 3));
    EXPECT_EQ(pieces[static_cast<std::size_t>(i)].ep, PT(2.0 * i + 1, 3));
  }
}

TEST(HatchClip, PiecesOfAThousandthOrLessAreNeverKept) {
  for (double w : {0.0005, 0.00099, 0.0011}) {
    // A slot of width w through the line.
    HatchPolygon p(Poly({PT(0, 0), PT(10, 0), PT(10, 1), PT(5 + w, 1), PT(5 + w, 3), PT(5, 3), PT(5, 1), PT(0, 1)}));
    std::vector<LN> pieces;
    ClipLineToPolygon(LN(PT(0, 2), PT(10, 2)), p, pieces);
    EXPECT_EQ(pieces.size(), w > 0.001 ? 1u : 0u) << w;
  }
  HatchPolygon square(Poly({PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)}));
  std::vector<LN> pieces;
  // The length is about 0.0007. The limit therefore also holds for a line that is inside as a
  // whole and was never cut.
  ClipLineToPolygon(LN(PT(5, 5), PT(5.0005, 5.0005)), square, pieces);  // no crossing, too short
  EXPECT_TRUE(pieces.empty());
}

TEST(HatchClip, ArcsAreCutInOrderFromTheirStart) {
  HatchPolygon square(Poly({PT(0, 0), PT(4, 0), PT(4, 2), PT(0, 2)}));
  std::vector<ARCP> pieces;
  // A half circle of radius 1 about (4, 1). It starts outside, to the right of the square, enters
  // at the corner (4, 2) and ends inside, so the piece runs from the cut to the arc's own end.
  gorvane::ClipArcToPolygon(ARC3(PT(5, 1), PT(4, 2), PT(3, 1)), square, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].sp().x, 4, 1e-9);
  EXPECT_EQ(pieces[0].ep(), PT(3, 1));
  // The vector still holds the first piece; a size of 1 afterwards shows that the call replaces
  // the contents.
  gorvane::ClipArcToPolygon(ARC3(PT(3, 0.5), PT(2, 1.5), PT(1, 0.5)), square, pieces);
  ASSERT_EQ(pieces.size(), 1u);  // wholly inside: the whole arc
  EXPECT_EQ(pieces[0].sp(), PT(3, 0.5));

  PT pts[] = {PT(1, 0), PT(4, 1), PT(2, 2), PT(4, 3), PT(3, 4)};
  // The distances in x from 4.5 are 3.5, 0.5, 2.5, 0.5 and 1.5, so the nearest come first. The two
  // points at x = 4 tie, and the test accepts them in either order.
  gorvane::SortAlongArcStart(pts, 5, 4.5);
  EXPECT_EQ(pts[0].x, 4);
  EXPECT_EQ(pts[1].x, 4);
  EXPECT_EQ(pts[2], PT(3, 4));
  EXPECT_EQ(pts[4], PT(1, 0));
}

TEST(HatchClip, AHalfCircleHasSixChords) {
  LN chords[6];
  // Each chord spans 30 degrees of the radius 2 circle, in the arc's direction: the first runs
  // from (2, 0) to about (1.732, 1).
  gorvane::ArcToChords(ARC3(PT(2, 0), PT(0, 2), PT(-2, 0)), chords);
  for (int i = 0; i < 6; ++i) {
    const double a0 = M_PI * i / 6, a1 = M_PI * (i + 1) / 6;
    EXPECT_NEAR(chords[i].sp.x, 2 * std::cos(a0), 1e-12);
    EXPECT_NEAR(chords[i].sp.y, 2 * std::sin(a0), 1e-12);
    EXPECT_NEAR(chords[i].ep.x, 2 * std::cos(a1), 1e-12);
    EXPECT_NEAR(chords[i].ep.y, 2 * std::sin(a1), 1e-12);
  }
}

TEST(HatchClip, FrameRoutines) {
  EXPECT_EQ(gorvane::IsArcRadiusAllowed(CRCL(PT(0, 0), 10000)), 1);
  // The limit of 10000 is itself allowed; anything above it, or a NaN radius, is not.
  EXPECT_EQ(gorvane::IsArcRadiusAllowed(CRCL(PT(0, 0), 10000.0001)), 0);
  EXPECT_EQ(gorvane::IsArcRadiusAllowed(CRCL(PT(0, 0), NAN)), 0);
  PT pts[] = {PT(1, 2, 7), PT(3, 4, 8)};
  // (1, 2) turns to (-2, 1) and moves to (8, 21); z is carried through unchanged.
  gorvane::TransformPoints(pts, 2, MTRX(0, 1, -1, 0, 10, 20));  // a quarter turn, then a move
  EXPECT_EQ(pts[0], PT(8, 21));
  EXPECT_EQ(pts[1].z, 8);
  // A count of 0 and a null pointer are both accepted and change nothing.
  gorvane::TransformPoints(pts, 0, MTRX(2, 0, 0, 2, 0, 0));
  gorvane::TransformPoints(nullptr, 2, MTRX(2, 0, 0, 2, 0, 0));
  EXPECT_EQ(pts[0], PT(8, 21));
}

// Lines, arcs and points all over (and beyond) a polygon's box, with some on
// its vertices' levels and abscissas.
TEST(EdgeIndex, AnswersAsThePlainScanOnTrickyPolygons) {
  // The fixed seed gives the same engine sequence in every run.
  std::mt19937 random(7);
  for (const hatch_test::NamedPolygon& poly : hatch_test::TrickyPolygons()) {
    Polygons p(poly.pts);
    RECTX box = Poly(poly.pts).GetRectPlygn();
    std::uniform_real_distribution<double> ux(box.x1 - 2, box.x2 + 2), uy(box.y1 - 2, box.y2 + 2);
    std::vector<double> xs, ys;
    for (const PT& v : poly.pts) {
      // Exact vertex coordinates go in as well, since random values would hardly ever hit a vertex
      // level, where the half-open rule decides.
      xs.push_back(v.x);
      ys.push_back(v.y);
    }
    for (int i = 0; i < 400; ++i) {
      xs.push_back(ux(random));
      ys.push_back(uy(random));
    }
    std::vector<PT> a, b;
    for (double y : ys) {
      // The first x lies left of the box, so its ray passes the whole polygon; the second is
      // picked from the list by a number made from y, which spreads the points without further
      // random draws.
      for (double x : {box.x1 - 1.0, xs[static_cast<std::size_t>(y * 7) % xs.size()]}) {
        EXPECT_EQ(p.plain->IsInside(x, y), p.indexed->IsInside(x, y)) << poly.name;
      }
      const LN row(PT(box.x1, y), PT(box.x2, y));
      p.plain->CrossPoints(row, a);
      p.indexed->CrossPoints(row, b);
      // Comparing the vectors checks the number and the order of the cuts as well as their
      // positions.
      EXPECT_EQ(a, b) << poly.name << " row " << y;
      // The upper half of a circle of radius 1 about (x, y), with x again picked through y.
      const ARC3 arc(PT(xs[static_cast<std::size_t>(y * 3) % xs.size()] + 1, y),
                     PT(xs[static_cast<std::size_t>(y * 3) % xs.size()], y + 1),
                     PT(xs[static_cast<std::size_t>(y * 3) % xs.size()] - 1, y));
      p.plain->CrossPoints(arc, a);
      p.indexed->CrossPoints(arc, b);
      EXPECT_EQ(a, b) << poly.name << " arc " << y;
    }
    for (double x : xs) {
      // Starts 1 below the box and ends exactly on its top level, so an end that touches an edge
      // is compared too.
      const LN column(PT(x, box.y1 - 1), PT(x, box.y2));
      p.plain->CrossPoints(column, a);
      p.indexed->CrossPoints(column, b);
      EXPECT_EQ(a, b) << poly.name << " column " << x;
      const LN slant(PT(x, box.y1), PT(x + 3, box.y2 + 1));
      p.plain->CrossPoints(slant, a);
      p.indexed->CrossPoints(slant, b);
      EXPECT_EQ(a, b) << poly.name << " slant " << x;
    }
  }
}

}  // namespace
