// The line-revision engine: how each element kind is taken out, revised and
// written back, split polylines, arrow ends, pieces held over the host's
// undo, and a transformed division.
#include <algorithm>

#include "Umbrel/testing.h"
#include "mossel_fixture.h"

namespace {

using namespace mossel_test;
using ::testing::AllOf;
using ::testing::ElementsAre;

class Engine : public MosselTest {
 protected:
  // The drawing's element `no` carries these attributes and extension data.
  void Decorate(ULONG no) {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), no));
    ASSERT_NE(e, nullptr);
    e->Layer(3);
    e->Color(5);
    e->LineWidth(2);
    e->LineStyle(1);
    e->SetSystemParam(0x12345);
    ASSERT_EQ(e->Flush(), 1);
    UmbrelExtContData cont{12.5, 1};
    ASSERT_EQ(SetContData(s.Drawing(), e.get(), &cont), 1);
  }
  static auto Decorated() {
    return AllOf(::testing::Field(&host::ElementView::layer, 3), ::testing::Field(&host::ElementView::color, 5),
                 ::testing::Field(&host::ElementView::lineWidth, 2), ::testing::Field(&host::ElementView::lineStyle, 1),
                 ::testing::Field(&host::ElementView::sysParam, 0x12345u), host::HasContour(12.5, 1));
  }
};

TEST_F(Engine, PiecesOfOnePolylineSplitItIntoASubBlockWithItsAttributes) {
  const std::vector<PT> p = {PT(0, 0), PT(10, 0), PT(10, 10), PT(20, 10), PT(20, 20)};
  ULONG no = s.AddPolyline(POLY(p.data(), 5));
  Decorate(no);
  Start();
  Mode(kModeDelta);
  MultiPick();
  Pick(no, PT(9, 0), 0);    // segment 0, its end
  Pick(no, PT(19, 10), 2);  // segment 2, its end
  ASSERT_EQ(PiecesHeld(), 2);
  std::vector<BYTE> before = Bytes();
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kDeltaEdit));
  TypeValue(kDeltaEdit, 2);
  // Segment 0 ends at X1 = (12, 0), segment 2 at X2 = (22, 10).
  host::ElementView group = Element(no);
  EXPECT_THAT(group, AllOf(host::Kind(DELMCODE_SUB), Decorated()));
  EXPECT_THAT(group, host::Members(ElementsAre(
                         AllOf(host::Kind(DELMCODE_PLN), host::PointsNear({p[0], PT(12, 0)}), Decorated()),
                         AllOf(host::Kind(DELMCODE_PLN), host::PointsNear({p[1], p[2], PT(22, 10)}), Decorated()),
                         AllOf(host::Kind(DELMCODE_PLN), host::PointsNear({p[3], p[4]}), Decorated()))));
  for (const host::ElementView& child : group.children) EXPECT_EQ(child.mode, 0);
  // Drawn once before and once after; both pieces were used.
  std::vector<std::pair<ULONG, int>> draws;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawData") draws.emplace_back(d.elmNo, d.mode);
  }
  EXPECT_EQ(draws, (std::vector<std::pair<ULONG, int>>{{no, 0}, {no, 1}}));
  EXPECT_EQ(PiecesHeld(), 0);
  EXPECT_TRUE(s.Errors().empty());
  ExpectOneStepUndone(kModeDelta, before);
}

TEST_F(Engine, TheLastSegmentOfAClosedPolylineOpensItAtItsFirstPoint) {
  const std::vector<PT> p = {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)};
  ULONG no = s.AddPolyline(POLY(p.data(), 4), true);
  Start();
  Mode(kModeDelta);
  Pick(no, PT(0, 1), 3);  // the closing segment (0, 10) to (0, 0), near its end
  TypeValue(kDeltaEdit, 3);
  EXPECT_THAT(Element(no), AllOf(host::Kind(DELMCODE_PLN), host::PointsNear({p[0], p[1], p[2], p[3], PT(0, -3)})));
  EXPECT_EQ(Element(no).mode, 0);
}

TEST_F(Engine, ClosedPatternedLinesComeBackInTheirOpenForms) {
  const std::vector<PT> p = {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)};
  for (WORD form : {WORD{8}, WORD{7}, WORD{1}}) {
    SCOPED_TRACE(form);
    Fresh();
    ULONG no = AddSpcln(p, form, 4, 0x0305);
    Start();
    Mode(kModeDelta);
    if (form == 1) {
      Pick(no, PT(1, 10), 2);  // the last segment, near its end
    } else {
      Pick(no, PT(0, 1), 3);
    }
    pendrel::ResetRecords();
    TypeValue(kDeltaEdit, 3);
    const WORD open = form == 8 ? 2 : 1;
    const std::vector<PT> want = form == 1 ? std::vector<PT>{p[0], p[1], p[2], PT(-3, 10)}
                                           : std::vector<PT>{p[0], p[1], p[2], p[3], PT(0, -3)};
    host::ElementView e = Element(no);
    EXPECT_THAT(e, AllOf(host::Kind(DELMCODE_SPCLN), host::PointsNear(want),
                         host::HasRecord("spcln", {{"form", open}, {"startSide", 4}, {"endSide", 5}, {"endHigh", 3}})));
    EXPECT_EQ(e.mode, open);
    // The piece run is marked off in the host's highlight.
    std::vector<std::string> marks;
    for (const pendrel::DrawRecord& d : s.Draws()) {
      if (d.kind == "DrawPiece") marks.push_back(std::to_string(d.elmNo) + " " + std::to_string(d.mode));
    }
    EXPECT_TRUE(std::find(marks.begin(), marks.end(), std::to_string(no) + " 2") != marks.end());
  }
}

TEST_F(Engine, ASplitPatternedLineKeepsItsSideBytesOnItsOuterChains) {
  const std::vector<PT> p = {PT(0, 0), PT(10, 0), PT(10, 10), PT(20, 10)};
  ULONG no = AddSpcln(p, 2, 4, 0x0305);
  Start();
  Mode(kModeWhole);
  Pick(no, PT(10, 9), 1);  // the middle segment, near its end: length 5 from (10, 0)
  TypeValue(kWholeEdit, 5);
  host::ElementView group = Element(no);
  ASSERT_EQ(group.kind, DELMCODE_SUB);
  EXPECT_THAT(group, host::Members(ElementsAre(
                         AllOf(host::Kind(DELMCODE_SPCLN), host::PointsNear({p[0], p[1], PT(10, 5)}),
                               host::HasRecord("spcln", {{"form", 2}, {"startSide", 4}, {"endSide", 0}, {"endHigh", 3}})),
                         AllOf(host::Kind(DELMCODE_SPCLN), host::PointsNear({p[2], p[3]}),
                               host::HasRecord("spcln", {{"form", 2}, {"startSide", 0}, {"endSide", 5}, {"endHigh", 3}})))));
  for (const host::ElementView& child : group.children) EXPECT_EQ(child.mode, 2);
}

TEST_F(Engine, PatternedLineArcsMoveTheirPointsAndCircleFormsCountUnchanged) {
  ULONG arc = AddSpcln({PT(10, 0), PT(0, 10), PT(-10, 0)}, 3);
  ULONG circle = AddSpcln({PT(10, 30), PT(0, 40), PT(-10, 30)}, 5);
  Start();
  Mode(kModeWhole);
  // The arc form: half the circle (length 10 pi), picked near its first
  // point, becomes the quarter before its last.
  Pick(arc, PT(9.9, 1));
  TypeValue(kWholeEdit, 5 * std::numbers::pi);
  EXPECT_THAT(Element(arc),
              host::PointsNear({PT(0, 10), OnCircle(PT(0, 0), 10, 3 * std::numbers::pi / 4), PT(-10, 0)}, 1e-9));
  // The circle form never passes the pick filter; handed in as a piece it
  // counts as revised and stays as it was: no message, the run titled, no
  // step (nothing changed).
  std::vector<BYTE> before = Bytes();
  UMBRELSELECT_PIECE piece;
  piece.elmNo = circle;
  piece.kind = UMBRELPIECE_CIRCLE;
  piece.pt = PT(10, 30);
  ASSERT_TRUE(s.Click(kMainEdit));
  DeliverPiece(piece);
  ASSERT_EQ(PiecesHeld(), 1);
  pendrel::ResetRecords();
  TypeValue(kWholeEdit, 5);
  EXPECT_TRUE(s.Errors().empty());
  EXPECT_EQ(s.EventsStartingWith("MarkUndoStep"), std::vector<std::string>{"MarkUndoStep 全体長"});
  EXPECT_EQ(PiecesHeld(), 0);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(s.UndoSteps().size(), 1u);
  // A piece whose kind does not fit the form revises nothing: reported
  // with the empty text (no error recorded), and kept.
  piece.kind = UMBRELPIECE_LINE;
  ASSERT_TRUE(s.Click(kMainEdit));
  DeliverPiece(piece);
  TypeValue(kWholeEdit, 5);
  EXPECT_EQ(s.Errors(), std::vector<std::string>{""});
  EXPECT_EQ(PiecesHeld(), 1);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(Engine, ArrowLineOffsetsKeepTheirReferencePointOrGo) {
  struct Case {
    const char* name;
    PT startOffset, endOffset;
    double distance;  // the start moves out by it
    PT wantStart, wantEnd;
  };
  const Case cases[] = {
      {"no offsets stay none", PT(0, 0), PT(0, 0), 5, PT(0, 0), PT(0, 0)},
      {"no offsets stay none inwards", PT(0, 0), PT(0, 0), -3, PT(0, 0), PT(0, 0)},
      // The start's reference point (2, 0): kept when the start moves out...
      {"out", PT(2, 0), PT(-1, 0), 5, PT(7, 0), PT(-1, 0)},
      {"in before it", PT(2, 0), PT(-1, 0), -1, PT(1, 0), PT(-1, 0)},
      // ... and cleared when it moves in past it.
      {"in past it", PT(2, 0), PT(-1, 0), -3, PT(0, 0), PT(-1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ULONG no = AddArrowLine(LN(PT(0, 0), PT(10, 0)), c.startOffset, c.endOffset);
    Start();
    Mode(kModeDelta);
    Pick(no, PT(1, 0));  // the start
    TypeValue(kDeltaEdit, c.distance);
    host::ElementView e = Element(no);
    EXPECT_THAT(e, AllOf(host::Kind(DELMCODE_ARROWLN), host::PointsNear({PT(-c.distance, 0), PT(10, 0)})));
    EXPECT_THAT(e, host::HasRecord("ends", {{"startX", c.wantStart.x},
                                            {"startY", c.wantStart.y},
                                            {"endX", c.wantEnd.x},
                                            {"endY", c.wantEnd.y}}));
    if (c.wantStart.x == 0) {
      EXPECT_THAT(e, host::HasRecord("ends", {{"startZ", UMBREL_NOVALUE}}));
    }
  }
}

TEST_F(Engine, ArrowArcsAndArrowPolylines) {
  // An arrow arc without offsets keeps none; a set start offset outside the
  // new span keeps its reference point.
  const PT c(0, 0);
  ULONG bare = AddArrowArc(ArcOf(c, 10, 0, std::numbers::pi / 2), PT(), PT());
  ULONG offset = AddArrowArc(ArcOf(PT(0, 50), 10, 0, std::numbers::pi / 2), PT(0, 1), PT());
  UMBRELARROW arrow;
  arrow.kind = 2;
  arrow.head = 1;
  ULONG pln = AddArrowPolyline({PT(0, 100), PT(10, 100), PT(10, 110), PT(20, 110)}, arrow);
  Start();
  Mode(kModeDelta);
  MultiPick();
  Pick(bare, OnCircle(c, 10, 0.1));  // the first point: th1
  Pick(offset, OnCircle(PT(0, 50), 10, 0.1));
  Pick(pln, PT(10, 109), 1);  // the middle segment's end
  TypeValue(kDeltaEdit, 10 * std::numbers::pi / 2);
  EXPECT_THAT(Element(bare), AllOf(host::PointsNear({PT(0, -10), PT(10, 0), PT(0, 10)}, 1e-9),
                                   host::HasRecord("ends", {{"startX", 0}, {"startY", 0}, {"endX", 0}, {"endY", 0}})));
  // The start went from (10, 50) to (0, 40): the offset still points at
  // (10, 51).
  host::ElementView moved = Element(offset);
  ASSERT_EQ(moved.records.size(), 1u);
  EXPECT_NEAR(*moved.records[0].Number("startX"), 10, 1e-9);
  EXPECT_NEAR(*moved.records[0].Number("startY"), 11, 1e-9);
  // The arrow polyline splits; the first child keeps the arrow, the others
  // get it without its head.
  host::ElementView group = Element(pln);
  ASSERT_EQ(group.kind, DELMCODE_SUB);
  EXPECT_THAT(group, host::Members(ElementsAre(
                         AllOf(host::Kind(DELMCODE_ARROWPLN),
                               host::PointsNear({PT(0, 100), PT(10, 100), PT(10, 110 + 5 * std::numbers::pi)}),
                               host::HasRecord("arrow", {{"kind", 2}, {"head", 1}})),
                         AllOf(host::Kind(DELMCODE_ARROWPLN), host::PointsNear({PT(10, 110), PT(20, 110)}),
                               host::HasRecord("arrow", {{"kind", 2}, {"head", 0}})))));
}

TEST_F(Engine, AnArcPickedTwiceIsRevisedTwice) {
  ULONG arc = s.AddArc(ArcOf(PT(0, 0), 10, 0, 1));
  Start();
  Mode(kModeDelta);
  MultiPick();
  Pick(arc, OnCircle(PT(0, 0), 10, 0.9));
  Pick(arc, OnCircle(PT(0, 0), 10, 0.8));
  TypeValue(kDeltaEdit, 2);  // 0.2 rad each time
  EXPECT_THAT(Element(arc), host::PointsNear({PT(10, 0), OnCircle(PT(0, 0), 10, 0.7), OnCircle(PT(0, 0), 10, 1.4)}, 1e-9));
}

TEST_F(Engine, OfThreePiecesTheSecondFailingTheOthersAreRevised) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 1));
  ULONG parallel = s.AddLine(PT(0, 5), PT(10, 5));
  ULONG c = s.AddLine(PT(0, 10), PT(10, 9));
  ULONG target = s.AddLine(PT(-5, 20), PT(5, 20));
  Start();
  MultiPick();
  Pick(a, PT(9, 1));
  Pick(parallel, PT(9, 5));
  Pick(c, PT(9, 9));
  ASSERT_TRUE(s.Click(kTargetEdit));
  Pick(target, PT(0, 20));
  EXPECT_THAT(Element(a), host::PointsNear({PT(0, 0), PT(200, 20)}, 1e-9));
  EXPECT_EQ(Element(parallel).points, (std::vector<PT>{PT(0, 5), PT(10, 5)}));
  EXPECT_THAT(Element(c), host::PointsNear({PT(0, 10), PT(-100, 20)}, 1e-9));
  EXPECT_TRUE(s.Errors().empty());
  EXPECT_EQ(PiecesHeld(), 0);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "線分指示");
}

TEST_F(Engine, APieceOfAPolylineFailingLeavesThePiecesTakenWithItUnrevised) {
  // Segment 0 would reach the target; segment 1, picked after it, is
  // parallel to it.
  const std::vector<PT> p = {PT(0, 0), PT(0, 10), PT(10, 10), PT(10, 20)};
  ULONG no = s.AddPolyline(POLY(p.data(), 4));
  ULONG target = s.AddLine(PT(-5, 30), PT(5, 30));
  Start();
  MultiPick();
  Pick(no, PT(0, 9), 0);
  Pick(no, PT(9, 10), 1);
  ASSERT_TRUE(s.Click(kTargetEdit));
  std::vector<BYTE> before = Bytes();
  Pick(target, PT(0, 30));
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(s.Errors().empty());
  EXPECT_EQ(PiecesHeld(), 0);
}

TEST_F(Engine, ADivisionWithAMatrixIsRevisedWhereItIsDrawn) {
  {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    // Turned a quarter and moved: division (x, y) is at page (100 - y, 50 + x).
    division.GetRec()->mtrx = MTRX(0, 1, -1, 0, 100, 50);
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  ULONG line = s.AddLine(PT(0, 0), PT(10, 0));         // page (100, 50) to (100, 60)
  ULONG target = s.AddLine(PT(15, -20), PT(15, 20));  // page y = 65
  const std::vector<PT> p = {PT(0, 10), PT(10, 10), PT(10, 20)};
  ULONG pln = s.AddPolyline(POLY(p.data(), 3));  // page (90, 50), (90, 60), (80, 60)
  Start();
  MultiPick();
  Pick(line, PT(100, 59));
  Pick(pln, PT(90, 51), 0);  // segment 0 near its start
  ASSERT_TRUE(s.Click(kTargetEdit));
  std::vector<BYTE> before = Bytes();
  Pick(target, PT(90, 65));
  // Stored back in the division's own coordinates.
  EXPECT_THAT(Element(line), host::PointsNear({PT(0, 0), PT(15, 0)}, 1e-9));
  EXPECT_THAT(Element(pln), host::PointsNear({PT(15, 10), PT(10, 10), PT(10, 20)}, 1e-9));
  ExpectOneStepUndone(kModeTarget, before);
}

TEST_F(Engine, APieceHeldOverTheHostsUndoChangesNothing) {
  // Two earlier steps: a polyline grown from three points to five, a line
  // drawn.
  const std::vector<PT> three = {PT(0, 0), PT(10, 0), PT(10, 10)};
  const std::vector<PT> five = {PT(0, 0), PT(10, 0), PT(10, 10), PT(20, 10), PT(20, 20)};
  ULONG pln = s.AddPolyline(POLY(three.data(), 3));
  ASSERT_EQ(s.Document().UndoBlock(0), 1);
  {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), pln));
    e->SetPoly(0, POLY(five.data(), 5));
    ASSERT_EQ(e->Flush(), 1);
  }
  ASSERT_EQ(s.Document().UndoBlock(1), 1);
  ASSERT_EQ(s.Document().UndoBlock(0), 1);
  ULONG line = s.AddLine(PT(0, 30), PT(10, 30));
  ASSERT_EQ(s.Document().UndoBlock(1), 1);
  ASSERT_EQ(s.UndoSteps().size(), 2u);

  Start();
  Mode(kModeDelta);
  // The line picked, then taken back by the host's undo: it is gone.
  Pick(line, PT(9, 30));
  ASSERT_TRUE(s.Menu(KCMD_ID_UNDO));
  std::vector<BYTE> before = Bytes();
  TypeValue(kDeltaEdit, 2);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(s.Errors(), std::vector<std::string>{""});
  EXPECT_EQ(PiecesHeld(), 1);
  ASSERT_TRUE(s.Menu(kBackMenu));
  // Segments 3 and 1 of the grown polyline, then the polyline undone to
  // three points: segment 3 is gone and skipped, segment 1 is revised.
  MultiPick();
  Pick(pln, PT(20, 19), 3);
  Pick(pln, PT(10, 9), 1);
  ASSERT_TRUE(s.Menu(KCMD_ID_UNDO));
  ASSERT_TRUE(s.UndoSteps().empty());
  before = Bytes();
  ASSERT_TRUE(s.Click(kDeltaEdit));
  TypeValue(kDeltaEdit, 2);
  EXPECT_THAT(Element(pln), host::PointsNear({PT(0, 0), PT(10, 0), PT(10, 12)}));
  EXPECT_EQ(s.Errors().size(), 1u);
  EXPECT_EQ(PiecesHeld(), 0);
  ExpectOneStepUndone(kModeDelta, before);
}

TEST_F(Engine, ASplitWhoseChainCannotBeStoredLosesNoPoint) {
  const std::vector<PT> p = {PT(0, 0), PT(10, 0), PT(10, 10), PT(20, 10)};
  ULONG no = s.AddPolyline(POLY(p.data(), 4));
  Start();
  Mode(kModeWhole);
  Pick(no, PT(10, 9), 1);
  umbrel::FailAppendAt(*s.Drawing(), 1);
  TypeValue(kWholeEdit, 5);
  EXPECT_EQ(s.Errors(), std::vector<std::string>{"メモリエラーです。"});
  host::ElementView e = Element(no);
  ASSERT_EQ(e.kind, DELMCODE_SUB);
  EXPECT_THAT(e, host::Members(ElementsAre(host::PointsNear(p))));
  ASSERT_EQ(s.Undo(), 1);
  EXPECT_THAT(Element(no), AllOf(host::Kind(DELMCODE_PLN), host::PointsNear(p)));
}

}  // namespace
