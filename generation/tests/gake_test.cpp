// Cliff marks as a host program draws them: the library's exports on the
// headless host's drawing, view and device contexts.
#include <gmock/gmock.h>

#include <string>

#include "Gorvane/gake.h"
#include "Umbrel/testing.h"
#include "hatch_support.h"
#include "host/drawing_matchers.h"

namespace {

using hatch_test::HatchHost;
using hatch_test::Segment;
using hatch_test::Segments;
using host::ElementView;
using host::Kind;
using host::PointsNear;
using ::testing::ElementsAre;

constexpr char kZeroLine[] = "PopupMsg 1点目と2点目が同一点です";
constexpr char kNoArc[] = "PopupMsg 円弧を作成することはできません。";
constexpr char kRadiusOver[] = "PopupMsg 円弧の半径値が制限を超えました。登録することはできません。";

// The square's chain of the worked example: the cross lines (0,0)-(0,10) and
// (10,10)-(10,0).
const std::vector<PT> kSquare = {PT(0, 0), PT(0, 10), PT(10, 10), PT(10, 0)};
constexpr double kThird = 10.0 / 3;

class Cliff : public HatchHost {
 protected:
  int Gake(unsigned short style, unsigned short ticks, std::vector<PT> pts) {
    return MakeGake(&cursor, style, ticks, pts.data(), static_cast<unsigned short>(pts.size()));
  }
  std::vector<std::string> Messages() { return s.EventsStartingWith("PopupMsg"); }
};

auto Line(PT a, PT b) { return ::testing::AllOf(Kind(DELMCODE_LN), PointsNear({a, b})); }

TEST_F(Cliff, TheSquaresCrossLinesRoofAndTicks) {
  ASSERT_EQ(Gake(1, 2, kSquare), 1);
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_THAT(groups[0], host::HasFlags(UMBRELELM_GENGRP));
  EXPECT_THAT(groups[0].children,
              ElementsAre(Line(PT(0, 0), PT(0, 10)), Line(PT(10, 10), PT(10, 0)), Line(PT(0, 10), PT(5, 10 + kThird)),
                          Line(PT(5, 10 + kThird), PT(10, 10)), Line(PT(0, 7.5), PT(2.5, 7.5)),
                          Line(PT(0, 6.25), PT(2.5, 6.25))));
  // Kind 5, drawn with mode 0x100 on the active view's page.
  for (const zentrel::AttrCall& c : zentrel::Calls()) EXPECT_EQ(c.kind, 5);
  EXPECT_EQ(zentrel::Calls().size(), 6u);
  std::vector<pendrel::DrawRecord> draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 6u);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].kind, "DrawData");
    EXPECT_EQ(draws[i].mode, 0x100);
    EXPECT_EQ(draws[i].elmNo, groups[0].children[i].no);
  }
  EXPECT_EQ(groups[0].children[0].layer, 25);  // kind 5's row
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Cliff, StylesAndTicksAlongTheChain) {
  // Five points make one step: the fifth is not read.
  std::vector<PT> five = kSquare;
  five.push_back(PT(50, 50));
  ASSERT_EQ(Gake(1, 0, five), 1);
  EXPECT_EQ(Elements().size(), 4u);

  // Six points: the second step is (P3, P2, P4, P5): its cross line P4-P5,
  // its roof from P2 to P4, its tick hanging from P3->P2 towards P4.
  s.OpenDrawing(std::make_unique<UMBREL>());
  std::vector<PT> six = kSquare;
  six.push_back(PT(20, 0));
  six.push_back(PT(20, 10));
  ASSERT_EQ(Gake(1, 1, six), 1);
  std::vector<ElementView> elms = Elements();
  ASSERT_EQ(elms.size(), 9u);
  EXPECT_THAT(std::vector<ElementView>(elms.begin() + 5, elms.end()),
              ElementsAre(Line(PT(20, 0), PT(20, 10)), Line(PT(10, 10), PT(15 + kThird, 5 + kThird)),
                          Line(PT(15 + kThird, 5 + kThird), PT(20, 0)), Line(PT(10, 7.5), PT(12.5, 7.5))));

  // Style 0: an arc through the peak; style 2: the roof with its stem; any
  // other style a roof; ticks from the eighth on lie beyond Q0.
  struct Case {
    unsigned short style, ticks;
    std::vector<int> kinds;
  } cases[] = {
      {0, 0, {DELMCODE_LN, DELMCODE_LN, DELMCODE_ARC}},
      {2, 0, {DELMCODE_LN, DELMCODE_LN, DELMCODE_LN, DELMCODE_LN, DELMCODE_LN}},
      {7, 8, std::vector<int>(12, DELMCODE_LN)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ASSERT_EQ(Gake(c.style, c.ticks, kSquare), 1);
    elms = Elements();
    std::vector<int> kinds;
    for (const ElementView& e : elms) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, c.kinds);
  }
  EXPECT_THAT(elms[11], Line(PT(0, -1.25), PT(2.5, -1.25)));
  EXPECT_THAT(elms[10], Line(PT(0, 0), PT(2.5, 0)));
  s.OpenDrawing(std::make_unique<UMBREL>());
  ASSERT_EQ(Gake(0, 0, kSquare), 1);
  EXPECT_THAT(Elements()[2], PointsNear({PT(0, 10), PT(5, 10 + kThird), PT(10, 10)}));
  s.OpenDrawing(std::make_unique<UMBREL>());
  ASSERT_EQ(Gake(2, 0, kSquare), 1);
  EXPECT_THAT(Elements()[4], Line(PT(5, 10 + kThird), PT(5, 10)));
}

TEST_F(Cliff, PiecesThatMakeNoElementAreReportedAndLeftOut) {
  const std::vector<PT> samePeak = {PT(0, 0), PT(0, 10), PT(0, 10), PT(10, 10)};
  struct Case {
    const char* what;
    unsigned short style;
    std::vector<PT> pts;
    std::size_t elements;
    std::vector<std::string> messages;
  } cases[] = {
      {"style 0, Q1 = Q2", 0, samePeak, 2, {kNoArc}},
      {"style 1, Q1 = Q2", 1, samePeak, 2, {kZeroLine, kZeroLine}},
      {"style 2, Q1 = Q2", 2, samePeak, 2, {kZeroLine, kZeroLine, kZeroLine}},
      {"a pair of one point", 1, {PT(0, 0), PT(0, 0), PT(10, 10), PT(10, 0)}, 3, {kZeroLine}},
      {"a radius above 10,000", 0, {PT(0, -10), PT(0, 0), PT(100000, 0), PT(100000, -10)}, 2, {kRadiusOver}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.OpenDrawing(std::make_unique<UMBREL>());
    pendrel::ResetRecords();
    EXPECT_EQ(Gake(c.style, 0, c.pts), 1);
    EXPECT_EQ(Elements().size(), c.elements);
    EXPECT_EQ(Messages(), c.messages);
  }
}

TEST_F(Cliff, TheDivisionsCoordinatesAreStored) {
  SetDivisionMatrix(MTRX(2, 0, 0, 2, 100, 50));
  std::vector<PT> page = kSquare;
  for (PT& p : page) p = PT(2 * p.x + 100, 2 * p.y + 50);
  ASSERT_EQ(Gake(1, 0, page), 1);
  EXPECT_THAT(Elements()[0], Line(PT(0, 0), PT(0, 10)));
  EXPECT_THAT(Elements()[2], Line(PT(0, 10), PT(5, 10 + kThird)));
  EXPECT_EQ(pendrel::DrawRecords()[0].points, (std::vector<PT>{page[0], page[1]}));
}

TEST_F(Cliff, FailedRunsLeaveTheDrawingAsItWas) {
  s.AddLine(PT(0, 0), PT(5, 5));
  const std::string before = s.Svg();
  auto unchanged = [&](const char* what) {
    EXPECT_EQ(s.Svg(), before) << what;
    EXPECT_EQ(s.ElementCount(), 1) << what;
    EXPECT_EQ(zentrel::LiveObjects(), 0) << what;
  };
  // Too few points, none, or points that are not numbers.
  std::vector<PT> bad = kSquare;
  bad[3].y = NAN;
  EXPECT_EQ(Gake(1, 2, {PT(0, 0), PT(0, 10), PT(10, 10)}), 0);
  EXPECT_EQ(MakeGake(&cursor, 1, 2, nullptr, 4), 0);
  EXPECT_EQ(Gake(1, 2, bad), 0);
  EXPECT_TRUE(pendrel::DrawRecords().empty());
  unchanged("input");
  // No drawing, no cursor.
  KCmdData none(nullptr, &def, &s.HelpManager());
  CKGcsr lost(nullptr, nullptr, &none);
  std::vector<PT> square = kSquare;
  EXPECT_EQ(MakeGake(&lost, 1, 2, square.data(), 4), 0);
  EXPECT_EQ(MakeGake(nullptr, 1, 2, square.data(), 4), 0);
  // The group cannot be made (the root, the division, then the group).
  umbrel::FailCreateAt(*s.Drawing(), 3);
  EXPECT_EQ(Gake(1, 2, kSquare), 0);
  EXPECT_TRUE(pendrel::DrawRecords().empty());
  unchanged("group");
  // The one element of the run is refused: it does not count, and the
  // stored group goes again.
  umbrel::FailAppendAt(*s.Drawing(), 2);
  EXPECT_EQ(Gake(0, 0, {PT(0, 0), PT(0, 0), PT(0, 0), PT(10, 0)}), 0);
  unchanged("element");
}

TEST_F(Cliff, ARefusedGroupFailsTheRunAndIsTriedAgain) {
  umbrel::FailAppendAt(*s.Drawing(), 1);
  EXPECT_EQ(Gake(1, 2, kSquare), 0);
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].children.size(), 5u);  // all but the first cross line
  std::vector<pendrel::DrawRecord> draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 6u);
  EXPECT_EQ(draws[0].elmNo, UMBREL_NONE);
}

// The previews on a view whose device y runs down from 100.
class CliffPreview : public Cliff {
 protected:
  CliffPreview() { s.SetViewMatrix(MTRX(1, 0, 0, -1, 0, 100)); }
  std::vector<PT> chain = {PT(0, 0), PT(0, 10), PT(10, 10), PT(10, 0), PT(20, 10), PT(20, 0)};
  CClientDC dc{&s.View()};
};

TEST_F(CliffPreview, TheFixedChainByItsLength) {
  const std::vector<Segment> all = {{0, 100, 0, 90},  {0, 90, 5, 87},   {10, 90, 5, 87},   {10, 100, 10, 90},
                                    {10, 90, 15, 87}, {20, 90, 15, 87}, {20, 100, 20, 90}};
  // Pieces drawn for n points: n = 2 one line, 3 the roof, 4 the second
  // cross line, 5 the next roof, 6 the next cross line.
  const std::size_t drawn[] = {0, 0, 1, 3, 4, 6, 7};
  for (unsigned short n = 0; n <= 6; ++n) {
    mfc::ResetDcCalls();
    GakeMarking(&s.View(), &dc, chain.data(), n);
    EXPECT_EQ(Segments(mfc::DcCalls()), std::vector<Segment>(all.begin(), all.begin() + drawn[n])) << n;
  }
}

TEST_F(CliffPreview, TheNextPieceByTheNumberOfPoints) {
  const PT cursorPt(30, 10);
  const std::vector<std::vector<Segment>> want = {
      {},
      {{0, 100, 30, 90}},
      {{0, 90, 15, 80}, {30, 90, 15, 80}},
      {{10, 90, 30, 90}},
      {{10, 90, 20, 83}, {30, 90, 20, 83}},
      {{20, 90, 30, 90}},
  };
  for (unsigned short n = 0; n < want.size(); ++n) {
    mfc::ResetDcCalls();
    GakeMonitor(&s.View(), &dc, chain.data(), n, cursorPt);
    EXPECT_EQ(Segments(mfc::DcCalls()), want[n]) << n;
  }
  // No view, no context, no points: nothing.
  mfc::ResetDcCalls();
  GakeMonitor(nullptr, &dc, chain.data(), 3, cursorPt);
  GakeMonitor(&s.View(), nullptr, chain.data(), 3, cursorPt);
  GakeMonitor(&s.View(), &dc, nullptr, 3, cursorPt);
  GakeMarking(nullptr, &dc, chain.data(), 6);
  GakeMarking(&s.View(), nullptr, chain.data(), 6);
  GakeMarking(&s.View(), &dc, nullptr, 6);
  EXPECT_TRUE(mfc::DcCalls().empty());
}

}  // namespace
