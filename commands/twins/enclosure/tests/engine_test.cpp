// The patterned-line engine on drawings of its own, without a host: the
// base line built from picked elements, the offset line and the special
// line made from a block.
#include "enclosure/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ASSERT_EQ needs a void function and leaves only this helper, which keeps the loop from indexing
// past a shorter list; the calling test runs on.
void ExpectPoints(const std::vector<PT>& got, const std::vector<PT>& want, const std::string& what = "") {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
  }
}

std::vector<PT> Points(const POLY& p) {
  std::vector<PT> out;
  for (int i = 0; i < p.GetNo(); ++i) out.push_back(p[i]);
  return out;
}

POLY Poly(const std::vector<PT>& pts) { return POLY(pts.data(), static_cast<int>(pts.size())); }

// A line element in memory, as a pick opens it.
EnclosurePick PickLine(UMBREL& u, EnclosureBaseLine& line, const PT& a, const PT& b, const PT& at,
                       const MTRX& toPage = MTRX()) {
  // The element carries no number and lives only for this call; the base line keeps copies of its
  // points.
  DELM_LN element(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  element.SetLn(0, LN(a, b));
  return line.TakeElement(element, toPage, at);
}

// Each case feeds its picks in order into one line. In the extension case x = 12 meets the first
// line's axis at (12,0), which replaces (10,0), and (12,6) is kept as the farther end. In the last
// case the third line crosses x = 10 at (10,0): (10,10) is dropped, (10,0) is already the last
// point, and only (15,5) is added.
TEST(EnclosureBaseLine, PickedLinesJoinAtTheirCrossings) {
  struct Pick {
    PT a, b, at;
  };
  struct Case {
    const char* what;
    std::vector<Pick> picks;
    std::vector<PT> line;
  };
  const Case cases[] = {
      {"the second line picked above the first",
       {{PT(0, 0), PT(10, 0), PT(9, 0)}, {PT(10, -5), PT(10, 5), PT(10, 4)}},
       {PT(0, 0), PT(10, 0), PT(10, 5)}},
      {"picked below it",
       {{PT(0, 0), PT(10, 0), PT(9, 0)}, {PT(10, -5), PT(10, 5), PT(10, -4)}},
       {PT(0, 0), PT(10, 0), PT(10, -5)}},
      {"the first line runs from its far end to the picked one",
       {{PT(0, 0), PT(10, 0), PT(1, 0)}}, {PT(10, 0), PT(0, 0)}},
      {"a first line picked near its start turns towards the crossing",
       {{PT(0, 0), PT(10, 0), PT(1, 0)}, {PT(10, -5), PT(10, 5), PT(10, 4)}},
       {PT(0, 0), PT(10, 0), PT(10, 5)}},
      {"a line short of the crossing is extended to it, its far end kept",
       {{PT(0, 0), PT(10, 0), PT(9, 0)}, {PT(12, 1), PT(12, 6), PT(12, 5)}},
       {PT(0, 0), PT(12, 0), PT(12, 6)}},
      {"a crossing on the base line's segment trims it, keeping the first pick's side",
       {{PT(0, 0), PT(10, 0), PT(9, 0)}, {PT(6, -5), PT(6, 5), PT(6, 4)}},
       {PT(10, 0), PT(6, 0), PT(6, 5)}},
      // The crossing falls on the point before the last: it is not repeated,
      // so that the line keeps drawing.
      {"a crossing at the base line's previous point",
       {{PT(0, 0), PT(10, 0), PT(9, 0)}, {PT(10, -5), PT(10, 10), PT(10, 9)}, {PT(5, -5), PT(15, 5), PT(14, 4)}},
       {PT(0, 0), PT(10, 0), PT(15, 5)}},
  };
  for (const Case& c : cases) {
    UMBREL u;
    EnclosureBaseLine line;
    for (const Pick& p : c.picks) EXPECT_EQ(PickLine(u, line, p.a, p.b, p.at), EnclosurePick::Joined) << c.what;
    ExpectPoints(line.GetPoints(), c.line, c.what);
    POLY offset;
    // A joined line must also be fit for offsetting: a repeated point or a straight run would
    // leave two neighbouring parallels without a crossing.
    EXPECT_EQ(MakeOffsetPolyline(line.ToPoly(), &offset, 1.0, false), c.line.size() >= 2 ? 1 : 0) << c.what;
  }
}

TEST(EnclosureBaseLine, APickWithoutACrossingIsRefusedAndChangesNothing) {
  UMBREL u;
  EnclosureBaseLine line;
  ASSERT_EQ(PickLine(u, line, PT(0, 0), PT(10, 0), PT(9, 0)), EnclosurePick::Joined);
  PT first = line.GetFirstPick();
  // A parallel line, one on the same axis beyond the end, and one of zero length: none has a
  // crossing with the first line.
  for (const LN& l : {LN(PT(0, 2), PT(10, 2)), LN(PT(12, 0), PT(20, 0)), LN(PT(3, 3), PT(3, 3))}) {
    EXPECT_EQ(PickLine(u, line, l.sp, l.ep, l.ep), EnclosurePick::Unchanged);
    ExpectPoints(line.GetPoints(), {PT(0, 0), PT(10, 0)});
  }
  // The first pick is written only while the line has fewer than two points, so refused picks
  // leave it alone too.
  EXPECT_EQ(line.GetFirstPick(), first);
}

TEST(EnclosureBaseLine, TheNearestSegmentOfAPolylineOrSpecialLineIsTaken) {
  UMBREL u;
  // A closed square: its closing segment can be picked; a tie takes the
  // first segment.
  DELM_PLN square(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  square.SetPoly(0, Poly({PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)}));
  square.ElmMode(1);
  struct Case {
    PT at;
    std::vector<PT> line;
  };
  // From (1,4) the closing side x = 0 is 1 away and the others 4, 6 and 9; (0,0) is nearer to the
  // pick than (0,10), so it comes last. (10,0) lies on two sides at distance 0, and the first is
  // taken.
  const Case cases[] = {{PT(1, 4), {PT(0, 10), PT(0, 0)}}, {PT(10, 0), {PT(0, 0), PT(10, 0)}}};
  for (const Case& c : cases) {
    EnclosureBaseLine line;
    EXPECT_EQ(line.TakeElement(square, MTRX(), c.at), EnclosurePick::Joined);
    ExpectPoints(line.GetPoints(), c.line);
  }
  square.ElmMode(0);
  EnclosureBaseLine open;
  // Without the closing side, (1,6) is 4 from the top, 6 from the bottom and 9 from the right. The
  // top is taken and ends at (0,10), the end nearer to the pick.
  EXPECT_EQ(open.TakeElement(square, MTRX(), PT(1, 6)), EnclosurePick::Joined);
  ExpectPoints(open.GetPoints(), {PT(10, 10), PT(0, 10)});

  // Special lines: forms 7 and 8 close alike, 1 and 2 are open, others add
  // nothing; the points go through the division's matrix.
  for (WORD form : {WORD{1}, WORD{2}, WORD{3}, WORD{5}, WORD{7}, WORD{8}}) {
    DELM_SPCLN special(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSPCLN_PARAM param;
    param.form = form;
    special.SetParam(param);
    special.SetPoly(0, Poly({PT(0, 0), PT(10, 0), PT(10, 10)}));
    EnclosureBaseLine line;
    // The matrix moves the points to (100,0), (110,0), (110,10). From (104,5) the closing side is
    // about 0.7 away, the bottom 5 and the right side 6, so closed forms take the closing side and
    // open ones the bottom. Either way (100,0) is the nearer end and comes last.
    EnclosurePick got = line.TakeElement(special, MTRX(1, 0, 0, 1, 100, 0), PT(104, 5));
    if (form == 7 || form == 8) {
      EXPECT_EQ(got, EnclosurePick::Joined) << form;
      ExpectPoints(line.GetPoints(), {PT(110, 10), PT(100, 0)}, std::to_string(form));
    } else if (form <= 2) {
      EXPECT_EQ(got, EnclosurePick::Joined) << form;
      ExpectPoints(line.GetPoints(), {PT(110, 0), PT(100, 0)}, std::to_string(form));
    } else {
      // A special line of another form counts as Unchanged, unlike the foreign kinds in the next
      // test, which are Ignored.
      EXPECT_EQ(got, EnclosurePick::Unchanged) << form;
      EXPECT_EQ(line.GetCount(), 0) << form;
    }
  }
}

TEST(EnclosureBaseLine, OtherKindsAndShortListsAreIgnored) {
  UMBREL u;
  EnclosureBaseLine line;
  DELM_SUB group(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  DELM_CRL circle(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  circle.SetCrcl(0, CRCL(PT(0, 0), 1));
  DELM_PLN single(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  single.SetPoly(0, Poly({PT(1, 1)}));
  // The list holds plain pointers to the locals above, which own the elements.
  for (UMBRELELM* e : std::vector<UMBRELELM*>{&group, &circle, &single}) {
    EXPECT_EQ(line.TakeElement(*e, MTRX(), PT(0, 0)), EnclosurePick::Ignored) << e->Code();
  }
  EXPECT_EQ(line.GetCount(), 0);
  // Called directly, the short list is turned down by the function's own count test, not by
  // TakeElement's.
  EXPECT_EQ(line.AppendNearestSegment(Poly({PT(1, 1)}), PT(0, 0)), 0);
}

TEST(EnclosureBaseLine, PointsDoNotRepeatAndUndoTakesThemBack) {
  EnclosureBaseLine line;
  line.AddBaseLinePoint(PT(0, 0));
  line.AddBaseLinePoint(PT(0, 1e-10));  // zero distance by the host's zero test
  line.AddBaseLinePoint(PT(5, 0));
  line.AddBaseLinePoint(PT(5, 5));
  // The second point lies 1e-10 from the first and was dropped, so four calls leave three points.
  ExpectPoints(line.GetPoints(), {PT(0, 0), PT(5, 0), PT(5, 5)});
  EXPECT_EQ(line.ToPoly().GetNo(), 3);
  EXPECT_TRUE(line.UndoPoint());
  EXPECT_EQ(line.GetCount(), 2);
  EXPECT_TRUE(line.UndoPoint());  // two points go together
  EXPECT_EQ(line.GetCount(), 0);
  EXPECT_FALSE(line.UndoPoint());
  // Undo goes from three points to two and then to none, so a lone point has to be added by hand
  // to be tested.
  line.AddBaseLinePoint(PT(1, 1));
  EXPECT_TRUE(line.UndoPoint());  // a lone point goes alone
  EXPECT_EQ(line.GetCount(), 0);
}

TEST(MakeOffsetPolyline, ParallelsMeetInMitredCorners) {
  // Runs right and then up, a left turn: the left parallel has its corner inside at (10 - 1, 0 +
  // 1) = (9,1), the right one outside at (11,-1).
  const POLY base = Poly({PT(0, 0), PT(10, 0), PT(10, 10)});
  struct Case {
    const char* what;
    double offset;
    bool negate;
    std::vector<PT> want;
  };
  const Case cases[] = {
      {"left", 1, false, {PT(0, 1), PT(9, 1), PT(9, 10)}},
      {"right", 1, true, {PT(0, -1), PT(11, -1), PT(11, 10)}},
      {"a negative offset negated", -1, true, {PT(0, 1), PT(9, 1), PT(9, 10)}},
      {"centred: the base line", 0, false, {PT(0, 0), PT(10, 0), PT(10, 10)}},
  };
  for (const Case& c : cases) {
    POLY out;
    ASSERT_EQ(MakeOffsetPolyline(base, &out, c.offset, c.negate), 1) << c.what;
    ExpectPoints(Points(out), c.want, c.what);
  }
  POLY two;
  // Two points have no corner, so the result is the shifted segment itself. Travel is upwards, so
  // left is towards smaller x and an offset of 2 gives x = -2.
  ASSERT_EQ(MakeOffsetPolyline(Poly({PT(0, 0), PT(0, 5)}), &two, 2, false), 1);
  ExpectPoints(Points(two), {PT(-2, 0), PT(-2, 5)});
}

TEST(MakeOffsetPolyline, ParallelsThatDoNotCrossGiveNothing) {
  for (const std::vector<PT>& pts : std::vector<std::vector<PT>>{
           {PT(0, 0), PT(10, 0), PT(0, 0)},          // turns back
           {PT(0, 0), PT(5, 0), PT(10, 0)},          // runs on straight
           {PT(0, 0), PT(5, 0), PT(5, 0), PT(5, 5)},  // a segment without direction
           {PT(0, 0)},
           {}}) {
    // Starts with a point in the output, so that the count of 0 below shows that a failure empties
    // it.
    POLY out = Poly({PT(7, 7)});
    EXPECT_EQ(MakeOffsetPolyline(Poly(pts), &out, 1, false), 0) << pts.size();
    EXPECT_EQ(out.GetNo(), 0);
  }
  // The source itself is valid here, so only the null output can cause the 0.
  EXPECT_EQ(MakeOffsetPolyline(Poly({PT(0, 0), PT(1, 0)}), nullptr, 1, false), 0);
}

TEST(MakeSpecialLine, TheBlockItsFormAndThePointsInTheDivision) {
  UMBREL u;
  UMBRELSPCLN_PARAM block;
  block.form = 1;
  block.part[0].pitch = 4;
  // The inverted matrix takes 100 from x and 50 from y, so (100,50) becomes (0,0) and (110,50)
  // becomes (10,0).
  std::unique_ptr<DELM_SPCLN> line =
      MakeSpecialLine(&u, block, Poly({PT(100, 50), PT(110, 50)}), ~MTRX(1, 0, 0, 1, 100, 50));
  ASSERT_NE(line, nullptr);
  // No element number: the line was made on the drawing but not stored in it.
  EXPECT_EQ(line->GetNo(), UMBREL_NONE);
  EXPECT_EQ(line->ElmMode(), 1);
  UMBRELSPCLN_PARAM got;
  ASSERT_EQ(line->GetParam(&got), 1);
  // EXPECT_EQ binds its arguments by reference; the unary plus passes a copied value instead of
  // the block's field itself.
  EXPECT_EQ(+got.part[0].pitch, 4);
  POLY points;
  ASSERT_EQ(line->GetPoly(0, points), 1);
  ExpectPoints(Points(points), {PT(0, 0), PT(10, 0)});
  // The points and block would do, so the null result comes from the missing drawing.
  EXPECT_EQ(MakeSpecialLine(nullptr, block, Poly({PT(0, 0), PT(1, 0)}), MTRX()), nullptr);
}

}  // namespace
