/*
 * Selects by point, rectangle and polygon in small drawings and compares the elements and pieces
 * found. A request (UmbrelSelData) carries the mode, area and filter; the page's Select runs it,
 * and Finish then hands the hits over to an UmbrelSelect, from which they are read. Mode bits
 * decide whether pieces are reported, whether elements inside groups count, and whether crossing
 * the area is enough. Later tests change the drawing between selections and send requests that
 * must be refused.
 */
#include <gtest/gtest.h>

#include "drawing.h"

namespace {

// Element numbers and pieces copied out of a result in its own order, so that they outlive the
// UmbrelSelect local to Select.
struct Found {
  std::vector<ULONG> elms;
  std::vector<UMBRELSELECT_PIECE> pieces;
};

// Runs one selection on page 0 and hands it over, as the commands do.
Found Select(Drawing& d, ULONG mode, const UMBRELSELECT_AREA& area, UmbrelSelectFunc* filter = nullptr,
             UmbrelSelect* keep = nullptr) {
  // With keep the caller can still question the result afterwards, as the ParentIsSelect checks
  // do; otherwise it ends with this call.
  UmbrelSelect local(&d.u);
  UmbrelSelect& result = keep ? *keep : local;
  std::unique_ptr<UMBRELPAGE> page(d.u.CreatePageObjFromOrder(0));
  UmbrelSelData req(&d.u, nullptr, 0, MTRX(), mode, area, filter, &result, 9999);
  EXPECT_EQ(page->Select(&req), 1);
  EXPECT_EQ(req.Finish(nullptr), 1);
  Found f;
  int pos = 0;
  // GetElmTop and GetElmNext hand out objects that this loop owns, and null ends the walk. reset
  // fetches the next element before it deletes the current one.
  for (std::unique_ptr<UMBRELELM> e{result.GetElmTop(pos)}; e; e.reset(result.GetElmNext(pos))) {
    f.elms.push_back(e->GetNo());
  }
  for (int i = 0; i < result.GetPieceCnt(); ++i) {
    UMBRELSELECT_PIECE p;
    result.GetPiece(i, p);
    f.pieces.push_back(p);
  }
  return f;
}

// Reports pieces and also selects the elements inside a group, not just the group.
constexpr ULONG kPick = UMBRELSELECT_MODE_PIECE | UMBRELSELECT_MODE_SUBELM;

// Rejects elements of code DELMCODE_LN by returning 0. An object that is not an element makes the
// cast null and is let through.
class NoLines : public UmbrelSelectFunc {
 public:
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData*) override {
    auto* e = dynamic_cast<UMBRELELM*>(obj);
    return !e || e->Code() != DELMCODE_LN;
  }
};

}  // namespace

TEST(UmbrelSelect, PointOnAPolylineVertexGivesBothSegments) {
  Drawing d;
  ULONG pl = d.Polyline({PT(0, 0), PT(10, 0), PT(10, 10)});
  d.Line(PT(50, 50), PT(60, 60));
  // The point is 0.05 from the first segment and 0.1 from the second, so an aperture of 0.5
  // reaches both.
  Found f = Select(d, kPick, UMBRELSELECT_AREA(PT(9.9, 0.05), 0.5));
  EXPECT_EQ(f.elms, std::vector<ULONG>{pl});
  ASSERT_EQ(f.pieces.size(), 2u);
  EXPECT_EQ(f.pieces[0].elmNo, pl);
  EXPECT_EQ(f.pieces[0].kind, UMBRELPIECE_LINE);
  EXPECT_EQ(f.pieces[0].index, 0);
  EXPECT_EQ(f.pieces[0].flag & 1, 0);  // nearer the end of segment 0
  EXPECT_EQ(f.pieces[1].index, 1);
  EXPECT_EQ(f.pieces[1].flag & 1, 1);  // nearer the start of segment 1
  EXPECT_EQ(f.pieces[1].pt, PT(9.9, 0.05));
  // Too far for the aperture; without the piece bit no pieces.
  EXPECT_TRUE(Select(d, kPick, UMBRELSELECT_AREA(PT(5, 1), 0.5)).elms.empty());
  // Here the point is only 0.1 from the polyline, within the aperture, so the empty list comes
  // from the mode alone.
  EXPECT_TRUE(Select(d, UMBRELSELECT_MODE_SUBELM, UMBRELSELECT_AREA(PT(5, 0.1), 0.5)).pieces.empty());
}

TEST(UmbrelSelect, PieceKindsAndGroups) {
  Drawing d;
  ULONG arc = d.Arc(PT(10, 0), PT(0, 10), PT(-10, 0));  // upper half of r = 10
  ULONG circle = d.Circle(PT(30, 0), 5);
  ULONG group = d.Group();
  ULONG inner = d.Line(PT(0, -20), PT(10, -20), group);
  struct Case {
    PT at;
    ULONG mode;
    ULONG elm;
    WORD kind;
  } cases[] = {
      {PT(0, 10.1), kPick, arc, UMBRELPIECE_ARC},
      {PT(35, 0), kPick, circle, UMBRELPIECE_CIRCLE},
      {PT(5, -20), kPick, inner, UMBRELPIECE_LINE},
      {PT(5, -20), UMBRELSELECT_MODE_PIECE, group, UMBRELPIECE_LINE},  // the sub-block stands for its element
  };
  for (const Case& c : cases) {
    Found f = Select(d, c.mode, UMBRELSELECT_AREA(c.at, 0.5));
    ASSERT_FALSE(f.elms.empty());
    // A group is listed before its elements, so the last entry is the innermost one selected:
    // inner with kPick, the group itself without the sub-element bit.
    EXPECT_EQ(f.elms.back(), c.elm);
    ASSERT_EQ(f.pieces.size(), 1u);
    EXPECT_EQ(f.pieces[0].kind, c.kind);
    // A piece names the element that owns the geometry, so a hit that selects only the group still
    // reports inner.
    EXPECT_EQ(f.pieces[0].elmNo, c.elm == group ? inner : c.elm);
  }
  // (0, -10) is at distance 10 from the centre, but on the half that the arc does not cover.
  EXPECT_TRUE(Select(d, kPick, UMBRELSELECT_AREA(PT(0, -10), 0.5)).elms.empty());  // below the arc's circle
  // With sub-elements the group and its element are both selected.
  EXPECT_EQ(Select(d, kPick, UMBRELSELECT_AREA(PT(5, -20), 0.5)).elms, (std::vector<ULONG>{group, inner}));
}

TEST(UmbrelSelect, AreaHonoursTheFilterAndParentIsSelect) {
  Drawing d;
  ULONG inside = d.Polyline({PT(1, 1), PT(2, 1), PT(2, 2)});
  ULONG crossing = d.Polyline({PT(5, 5), PT(15, 5)});
  ULONG line = d.Line(PT(3, 3), PT(4, 4));
  ULONG group = d.Group();
  ULONG g1 = d.Polyline({PT(6, 1), PT(7, 1)}, 0, group);
  ULONG g2 = d.Polyline({PT(6, 2), PT(7, 2)}, 0, group);
  d.Polyline({PT(20, 20), PT(21, 21)});
  NoLines filter;
  // The same rectangle given by any two opposite corners.
  for (RECTX box : {RECTX{0, 0, 10, 10}, RECTX{10, 10, 0, 0}, RECTX{0, 10, 10, 0}, RECTX{10, 0, 0, 10}}) {
    // Mode 0 wants an element wholly inside. crossing runs from x = 5 to 15 and so appears only in
    // cross mode; line fits inside, so it is the filter that keeps it out, as the call without one
    // shows.
    EXPECT_EQ(Select(d, 0, UMBRELSELECT_AREA(box), &filter).elms, (std::vector<ULONG>{inside, group}));
    EXPECT_EQ(Select(d, UMBRELSELECT_MODE_CROSS, UMBRELSELECT_AREA(box), &filter).elms,
              (std::vector<ULONG>{inside, crossing, group}));
    EXPECT_EQ(Select(d, UMBRELSELECT_MODE_CROSS, UMBRELSELECT_AREA(box)).elms,
              (std::vector<ULONG>{inside, crossing, line, group}));
  }

  UmbrelSelect result(&d.u);
  std::vector<PT> tri{PT(0, 0), PT(10, 0), PT(0, 10)};
  // The triangle holds points with x + y up to 10. The group's farthest point (7, 2) gives 9, so
  // the group and both its elements are inside, while crossing runs out of it.
  Found f = Select(d, UMBRELSELECT_MODE_SUBELM, UMBRELSELECT_AREA(POLY(tri.data(), 3)), &filter, &result);
  EXPECT_EQ(f.elms, (std::vector<ULONG>{inside, group, g1, g2}));
  // inside has no selected parent, whereas g1 belongs to a group that is itself in the result.
  EXPECT_FALSE(result.ParentIsSelect(d.Open(inside).get()));
  EXPECT_TRUE(result.ParentIsSelect(d.Open(g1).get()));
  // A group wholly inside only when all its elements are.
  std::vector<PT> cutsGroup{PT(0, 0), PT(10, 0), PT(10, 1.5), PT(0, 1.5)};
  // The area ends at y = 1.5: g1 at y = 1 is inside and g2 at y = 2 is not, so the group drops out
  // although one of its elements is selected.
  EXPECT_EQ(Select(d, UMBRELSELECT_MODE_SUBELM, UMBRELSELECT_AREA(POLY(cutsGroup.data(), 4))).elms,
            std::vector<ULONG>{g1});
}

TEST(UmbrelSelect, IndexFollowsFlushRemoveAndTheDivisionMatrix) {
  Drawing d;
  ULONG no = d.Line(PT(0, 0), PT(10, 0));
  auto e = d.Open(no);
  e->SetLn(0, LN(PT(0, 100), PT(10, 100)));
  ASSERT_EQ(e->Flush(), 1);
  // After the Flush the old place must stop hitting as well as the new one start.
  EXPECT_TRUE(Select(d, kPick, UMBRELSELECT_AREA(PT(5, 0), 0.5)).elms.empty());
  EXPECT_EQ(Select(d, kPick, UMBRELSELECT_AREA(PT(5, 100), 0.5)).elms, std::vector<ULONG>{no});

  // A division whose matrix shifts by (100, 50): selected where it is drawn.
  UMBRELDIVISION div(&d.u, d.CurDivision(), UMBREL_NONE, nullptr);
  div.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
  div.GetRec()->flag |= UMBRELDIV_MTRX;
  ASSERT_EQ(div.Flush(), 1);
  // The line's own coordinates are unchanged; its middle (5, 100) is now found at (105, 150).
  EXPECT_TRUE(Select(d, kPick, UMBRELSELECT_AREA(PT(5, 100), 0.5)).elms.empty());
  EXPECT_EQ(Select(d, kPick, UMBRELSELECT_AREA(PT(105, 150), 0.5)).elms, std::vector<ULONG>{no});

  ASSERT_EQ(e->Remove(), 1);
  EXPECT_TRUE(Select(d, kPick, UMBRELSELECT_AREA(PT(105, 150), 0.5)).elms.empty());
}

TEST(UmbrelSelect, RequestsThatDoNotRun) {
  Drawing d;
  d.Line(PT(0, 0), PT(1, 0));
  UmbrelSelect result(&d.u);
  std::unique_ptr<UMBRELPAGE> page(d.u.CreatePageObjFromOrder(0));
  // The request asks for page 3 but is given to page 0. A refused request has nothing to hand
  // over, so its Finish returns 0 too.
  UmbrelSelData wrongPage(&d.u, nullptr, 3, MTRX(), kPick, UMBRELSELECT_AREA(PT(0, 0)), nullptr, &result, 9999);
  EXPECT_EQ(page->Select(&wrongPage), 0);
  EXPECT_EQ(wrongPage.Finish(nullptr), 0);
  UMBREL other;
  UmbrelSelData foreign(&other, nullptr, 0, MTRX(), kPick, UMBRELSELECT_AREA(PT(0, 0)), nullptr, &result, 9999);
  EXPECT_EQ(page->Select(&foreign), 0);
  POLY two;
  UmbrelSelData flat(&d.u, nullptr, 0, MTRX(), 0, UMBRELSELECT_AREA(two), nullptr, &result, 9999);
  EXPECT_EQ(page->Select(&flat), 0);
  // The view matrix scales the aperture: 3 view units at 10 units per page unit.
  UmbrelSelData zoomed(&d.u, nullptr, 0, MTRX(10, 0, 0, 10, 0, 0), kPick, UMBRELSELECT_AREA(PT(0.5, 0.5)), nullptr,
                       &result, 9999);
  // A request that runs returns 1 even when it finds nothing. The aperture becomes 3 / 10 = 0.3
  // and the line is 0.5 away; the next request's point is 0.2 away and hits.
  ASSERT_EQ(page->Select(&zoomed), 1);
  EXPECT_EQ(zoomed.GetFoundCnt(), 0);
  UmbrelSelData near(&d.u, nullptr, 0, MTRX(10, 0, 0, 10, 0, 0), kPick, UMBRELSELECT_AREA(PT(0.5, 0.2)), nullptr,
                     &result, 1);
  ASSERT_EQ(page->Select(&near), 1);
  ASSERT_EQ(near.Finish(nullptr), 1);
  // The refused requests were given this same result, yet it holds just the one hit handed over.
  EXPECT_EQ(result.GetElmCnt(), 1);
  EXPECT_EQ(near.Finish(nullptr), 0);  // handed over already
}
