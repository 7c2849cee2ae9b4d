// The element-combine command as the host runs it: the built plug-in loaded
// in the headless host, driven as its user, the drawing read through the
// drawing view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Umbrel/testing.h"
#include "dastrel_ids.h"
#include "host/drawing_matchers.h"
#include "host/session.h"
#include "win/profile.h"

namespace {

using namespace dastrel;
using host::Kind;
using host::PointsNear;
using std::numbers::pi;
using ::testing::AllOf;
using ::testing::ElementsAre;

PT Deg(double degrees, double r = 10.0, const PT& c = PT(0, 0)) {
  return PT(c.x + r * std::cos(degrees * pi / 180.0), c.y + r * std::sin(degrees * pi / 180.0));
}
// The arc of radius r about c from `from` to `to` degrees, running that way.
ARC3 ArcOf(double from, double to, double r = 10.0, const PT& c = PT(0, 0)) {
  return ARC3(Deg(from, r, c), Deg((from + to) / 2.0, r, c), Deg(to, r, c));
}

POLY Poly(std::initializer_list<PT> pts) {
  POLY p;
  for (const PT& q : pts) p.Add(q);
  return p;
}

bool Has(const std::vector<std::string>& events, const std::string& e) {
  return std::find(events.begin(), events.end(), e) != events.end();
}

class Dastrel : public ::testing::Test {
 protected:
  void SetUp() override {
    // 100 device units a drawing unit: the pick aperture is 0.03.
    s.SetViewMatrix(MTRX(100, 0, 0, -100, 0, 0));
  }

  void Start() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Dastrel")));
    s.SetCommand("要素結合");
    ASSERT_EQ(s.Start(), 1);
    ASSERT_NE(s.ClientForm(), nullptr);
  }
  void ToAreaPage() {
    ASSERT_TRUE(s.Click(kModeButton));
    ASSERT_EQ(s.ClientForm()->GetTemplateId(), kAreaDialog);
  }
  void TypeTolerance(const char* text) {
    ASSERT_TRUE(s.Type(kTolerance, text));
    s.PressEnter();
  }

  ULONG CurDivision() {
    UMBRELROOT root(s.Drawing());
    return root.GetCurDivisionNo();
  }
  ULONG AddTo(ULONG division, UMBRELELM& elm) {
    UMBRELDIVISION d(s.Drawing(), division, UMBREL_NONE, nullptr);
    return d.Append(&elm, -1);
  }
  ULONG AddSpline(const POLY& pts) {
    DELM_SPL e(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    e.SetSpline(Spline(pts, 1));
    return AddTo(CurDivision(), e);
  }
  ULONG AddBezier(const POLY& pts) {
    DELM_BZR e(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    e.SetBzr(BZR(pts, 1));
    return AddTo(CurDivision(), e);
  }
  // A new division of the first page whose matrix is m.
  ULONG AddDivision(const MTRX& m) {
    std::unique_ptr<UMBRELPAGE> page(s.Drawing()->CreatePageObjFromOrder(0));
    UMBRELDIVISION d(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    d.GetRec()->mtrx = m;
    d.GetRec()->flag |= UMBRELDIV_MTRX;
    return page->Append(&d, -1);
  }
  ULONG AddLineTo(ULONG division, const PT& a, const PT& b) {
    DELM_LN e(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    e.SetLn(0, LN(a, b));
    return AddTo(division, e);
  }
  void SetContour(ULONG no, double value) {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), no));
    UmbrelExtContData data{value, 0};
    ASSERT_EQ(SetContData(s.Drawing(), e.get(), &data), 1);
  }
  void SetColor(ULONG no, int color, int layer) {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), no));
    e->Color(color);
    e->Layer(layer);
    ASSERT_EQ(e->Flush(), 1);
  }
  void AddBlock(ULONG no, ULONG kind, std::size_t size) {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), no));
    std::vector<BYTE> data(size, 7);
    ASSERT_NE(AppendExtData(s.Drawing(), e.get(), kind, data.data(), data.size(), 0), UMBREL_NONE);
  }

  // The pick page: each element picked at its point.
  void Pick(ULONG no, const PT& at) { ASSERT_TRUE(s.PickElement(no, at)) << "element " << no; }
  // The area page: a rectangle selection.
  void SelectRect(double x1, double y1, double x2, double y2) {
    ASSERT_EQ(s.SelectArea(UMBRELSELECT_AREA(RECTX{x1, y1, x2, y2})), 1);
  }

  host::DrawingView View() { return host::ViewDrawing(s.Drawing()); }
  std::vector<host::ElementView> Elements() { return View().Elements(); }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    s.Drawing()->Serialize(&b);
    return b;
  }
  std::vector<std::string> UndoTitles() {
    std::vector<std::string> t;
    for (const KUndoStep& step : s.UndoSteps()) t.push_back(step.title);
    return t;
  }

  host::Session s;
};

// ---------------------------------------------------------------------------
// The sheet, the help exports and the tolerance.

TEST_F(Dastrel, TheSheetItsHelpAndTheSharedTolerance) {
  Start();
  EXPECT_EQ(s.HelpNum(), 1);
  TKorvaHelpContext help = s.HelpContext(0);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "Dastrel.dll");
  EXPECT_EQ(std::string(help.GetTitle()), "要素結合ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kPickDialog);
  EXPECT_EQ(s.ActiveCtrl(), kElement);
  EXPECT_EQ(s.Control(kTolerance).text, "0.001");
  EXPECT_EQ(s.ContextHelp(kTolerance), "結合する際の較差を入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kSearch), "接続線を自動で検索できます。");
  EXPECT_EQ(s.ContextHelp(kCancel), "選択状態を解除して終了します。");
  EXPECT_FALSE(s.Control(kSearch).enabled);
  EXPECT_FALSE(s.Control(kCombine).enabled);

  // Typed values outside 0.001 to 99.999 are refused, the bounds taken.
  struct Typed {
    const char* text;
    const char* shown;
  };
  for (const Typed& t : std::vector<Typed>{{"0.0005", "0.001"}, {"99.999", "99.999"}, {"100", "99.999"},
                                           {"0.001", "0.001"}, {"2.5", "2.500"}}) {
    TypeTolerance(t.text);
    ASSERT_TRUE(s.Type(kElement, ""));  // leaves the tolerance: a refused text goes back
    EXPECT_EQ(s.Control(kTolerance).text, t.shown) << t.text;
  }
  // One value for both pages, and the one written at the end.
  ToAreaPage();
  EXPECT_EQ(s.Control(kTolerance).text, "2.500");
  EXPECT_EQ(s.ContextHelp(kElement), "結合したい要素を範囲指定します。");
  TypeTolerance("0.25");
  ASSERT_TRUE(s.Click(kModeButton));
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kPickDialog);
  EXPECT_EQ(s.Control(kTolerance).text, "0.250");
  s.End();
  EXPECT_EQ(s.IniValue(kSection, kToleranceKey).value_or("(none)"), "0.25");
}

TEST_F(Dastrel, AStoredToleranceIsReadIntoTheEditsRange) {
  struct Stored {
    const char* value;
    const char* shown;
    const char* written;
  };
  for (const Stored& st : std::vector<Stored>{{nullptr, "0.001", "0.001"},
                                              {"0.0005", "0.001", "0.001"},
                                              {"100", "0.001", "0.001"},
                                              {"99.999", "99.999", "99.999"}}) {
    if (st.value != nullptr) {
      ASSERT_TRUE(WritePrivateProfileStringA(kSection, kToleranceKey, st.value, s.ConditionIni().c_str()));
    }
    Start();
    EXPECT_EQ(s.Control(kTolerance).text, st.shown) << (st.value ? st.value : "no key");
    s.End();
    EXPECT_EQ(s.IniValue(kSection, kToleranceKey).value_or("(none)"), st.written);
    s.UnloadPlugin();
  }
}

// ---------------------------------------------------------------------------
// The pick page.

TEST_F(Dastrel, PickingAThenBCombinesAtOnceIntoOneUndoStep) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG b = s.AddLine(PT(10, 0), PT(10, 10));
  SetColor(b, 3, 2);
  std::vector<BYTE> before = Bytes();
  Start();
  Pick(a, PT(9, 0));  // near its right end: A runs to B
  EXPECT_EQ(s.ActiveCtrl(), kDestination);
  EXPECT_TRUE(s.Control(kSearch).enabled);
  EXPECT_EQ(s.Document().m_bPickFree, 0);
  // While the cursor rests the chain is marked: A in the mark colour.
  mfc::ResetDcCalls();
  s.RestCursor();
  std::vector<mfc::DcCall> marks;
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "MoveTo" || c.op == "LineTo") marks.push_back(c);
  }
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1].pen.color, RGB(255, 0, 255));
  EXPECT_EQ(marks[1].rop, R2_COPYPEN);
  EXPECT_EQ(marks[1].bkMode, TRANSPARENT);
  EXPECT_EQ(marks[1].points[0].x, 1000);

  Pick(b, PT(10, 1));
  std::vector<host::ElementView> elms = Elements();
  ASSERT_EQ(elms.size(), 1u);
  EXPECT_THAT(elms[0], AllOf(Kind(DELMCODE_PLN), PointsNear({PT(0, 0), PT(10, 0), PT(10, 0), PT(10, 10)})));
  EXPECT_EQ(elms[0].color, 3);
  EXPECT_EQ(elms[0].layer, 2);
  EXPECT_FALSE(elms[0].contour.has_value());
  EXPECT_EQ(s.ActiveCtrl(), kElement);
  EXPECT_FALSE(s.Control(kCombine).enabled);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  EXPECT_EQ(UndoTitles(), std::vector<std::string>{kUndoTitle});
  EXPECT_EQ(s.EventsStartingWith("DocUpdate").size(), 1u);
  ASSERT_EQ(s.Undo(), 1);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(Dastrel, PickingTheSameLineAgainTakesItOut) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  Start();
  Pick(a, PT(9, 0));
  EXPECT_TRUE(s.Control(kSearch).enabled);
  ASSERT_TRUE(s.Click(kElement));
  Pick(a, PT(9, 0));
  EXPECT_FALSE(s.Control(kSearch).enabled);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  // Enter in the source field with nothing picked ends the command.
  ASSERT_TRUE(s.Click(kElement));
  s.PressEnter();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(Elements().size(), 1u);
}

TEST_F(Dastrel, ArcsFollowAnArcOfTheSameCircleOnly) {
  ULONG first = s.AddArc(ArcOf(0, 90));
  ULONG near = s.AddArc(ArcOf(90, 180, 10.0, PT(0.005, 0)));
  ULONG far = s.AddArc(ArcOf(90, 180, 10.0, PT(0.02, 0)));
  ULONG line = s.AddLine(Deg(90), PT(0, 20));
  Start();
  Pick(first, Deg(80));
  EXPECT_FALSE(s.PickElement(far, Deg(100)));
  EXPECT_FALSE(s.PickElement(line, PT(0, 15)));
  EXPECT_TRUE(s.PickElement(near, Deg(100)));
  EXPECT_EQ(Elements().size(), 3u);  // the two arcs made one
}

struct SearchCase {
  std::string name;
  std::vector<LN> lines;  // line 0 is picked near its end point
  std::vector<ARC3> arcs;
  std::vector<POLY> polys;
  bool found;                    // the search added figures
  std::vector<PT> combined;      // the polyline made (empty: none)
};

TEST_F(Dastrel, TheSearchFollowsTheOnlyTouchingElement) {
  const PT o(0, 0), e(10, 0);
  std::vector<SearchCase> cases = {
      {"a T-junction at the end stops it", {{o, e}, {e, PT(20, 0)}, {e, PT(10, 10)}}, {}, {}, false, {}},
      {"a fork after the next line", {{o, e}, {e, PT(20, 0)}, {PT(20, 0), PT(30, 0)}, {PT(20, 0), PT(20, 10)}},
       {}, {}, true, {o, e, e, PT(20, 0)}},
      {"a ring closes", {{o, e}, {e, PT(10, 10)}, {PT(10, 10), PT(0, 10)}, {PT(0, 10), o}}, {}, {}, true,
       {o, e, e, PT(10, 10), PT(10, 10), PT(0, 10), PT(0, 10), o}},
      {"a line and an arc at the end: the line", {{o, e}, {e, PT(20, 0)}}, {ArcOf(180, 90, 5, PT(15, 0))}, {},
       true, {o, e, e, PT(20, 0)}},
      {"nothing at the end: on from the start", {{o, e}, {PT(-10, 0), o}}, {}, {}, true, {e, o, o, PT(-10, 0)}},
      // Two segments of one polyline near the end are one element, no branch.
      {"a polyline touching with two segments", {{o, e}}, {}, {Poly({e, PT(10, 0.01), PT(20, 0.01)})}, true,
       {o, e, e, PT(10, 0.01), PT(20, 0.01)}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.OpenDrawing(std::make_unique<UMBREL>());
    std::vector<ULONG> nos;
    for (const LN& l : c.lines) nos.push_back(s.AddLine(l.sp, l.ep));
    for (const ARC3& a : c.arcs) s.AddArc(a);
    for (const POLY& p : c.polys) s.AddPolyline(p);
    Start();
    Pick(nos[0], PT(9, 0));
    ASSERT_TRUE(s.Click(kSearch));
    EXPECT_EQ(s.Control(kCombine).enabled, c.found);
    EXPECT_EQ(s.ActiveCtrl(), c.found ? kCombine : kDestination);
    if (c.found) {
      s.PressEnter();
      std::vector<host::ElementView> elms = Elements();
      ASSERT_FALSE(elms.empty());
      EXPECT_THAT(elms.back(), AllOf(Kind(DELMCODE_PLN), PointsNear(c.combined)));
      EXPECT_EQ(s.ActiveCtrl(), kElement);
    }
    s.End();
  }
}

// ---------------------------------------------------------------------------
// The builders.

TEST_F(Dastrel, PolylinesAndLinesJoinIntoOnePolyline) {
  // Two polylines: the second is rewritten with every point, the first goes.
  ULONG p1 = s.AddPolyline(Poly({PT(0, 0), PT(5, 0), PT(10, 0)}));
  ULONG p2 = s.AddPolyline(Poly({PT(10, 0), PT(10, 5), PT(10, 10)}));
  // A polyline followed by a line makes a new polyline.
  ULONG p3 = s.AddPolyline(Poly({PT(0, 50), PT(5, 50)}));
  ULONG l4 = s.AddLine(PT(5, 50), PT(10, 50));
  Start();
  Pick(p1, PT(9, 0));
  Pick(p2, PT(10, 9));
  Pick(p3, PT(4, 50));
  Pick(l4, PT(9, 50));
  host::DrawingView v = View();
  EXPECT_EQ(v.Find(p1), nullptr);
  EXPECT_THAT(host::ElementOf(v, p2), AllOf(Kind(DELMCODE_PLN), PointsNear({PT(0, 0), PT(5, 0), PT(10, 0),
                                                                            PT(10, 0), PT(10, 5), PT(10, 10)})));
  EXPECT_EQ(v.Find(p3), nullptr);
  EXPECT_EQ(v.Find(l4), nullptr);
  EXPECT_THAT(v.Elements().back(),
              AllOf(Kind(DELMCODE_PLN), PointsNear({PT(0, 50), PT(5, 50), PT(5, 50), PT(10, 50)})));
  EXPECT_EQ(UndoTitles(), (std::vector<std::string>{kUndoTitle, kUndoTitle}));
}

// The arc's end points as a set and its middle point.
void ExpectArc(const host::ElementView& e, const PT& end1, const PT& mid, const PT& end2) {
  ASSERT_EQ(e.kind, DELMCODE_ARC);
  ASSERT_EQ(e.points.size(), 3u);
  std::vector<PT> ends{e.points[0], e.points[2]};
  auto near = [](const PT& a, const PT& b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; };
  EXPECT_TRUE((near(ends[0], end1) && near(ends[1], end2)) || (near(ends[0], end2) && near(ends[1], end1)))
      << e;
  EXPECT_TRUE(near(e.points[1], mid)) << e;
}

TEST_F(Dastrel, ArcsOfOneCircleJoinWhicheverWayTheyArePicked) {
  struct Order {
    std::string name;
    ARC3 first, second;
    PT firstAt, secondAt;
  };
  std::vector<Order> orders = {
      {"0-90 near its far end, then 90-180", ArcOf(0, 90), ArcOf(90, 180), Deg(5), Deg(170)},
      {"0-90 near 90, then 90-180", ArcOf(0, 90), ArcOf(90, 180), Deg(85), Deg(100)},
      {"90-180 first, then 0-90", ArcOf(90, 180), ArcOf(0, 90), Deg(175), Deg(10)},
      {"both drawn clockwise", ArcOf(90, 0), ArcOf(180, 90), Deg(5), Deg(170)},
      {"drawn in opposite senses", ArcOf(0, 90), ArcOf(180, 90), Deg(80), Deg(100)},
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(o.name);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ULONG a = s.AddArc(o.first);
    ULONG b = s.AddArc(o.second);
    Start();
    Pick(a, o.firstAt);
    Pick(b, o.secondAt);
    std::vector<host::ElementView> elms = Elements();
    ASSERT_EQ(elms.size(), 1u);
    EXPECT_EQ(elms[0].no, b);  // the last arc rewritten
    ExpectArc(elms[0], Deg(0), Deg(90), Deg(180));
    s.End();
  }
}

TEST_F(Dastrel, ArcsSweepingMoreThanATurnAreNotJoined) {
  ULONG a = s.AddArc(ArcOf(0, 270));
  ULONG b = s.AddArc(ArcOf(180, 360));
  std::vector<BYTE> before = Bytes();
  Start();
  Pick(a, Deg(260));
  Pick(b, Deg(350));
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(s.UndoSteps().empty());
}

TEST_F(Dastrel, ArcsThatCloseMakeACircle) {
  // Three arcs closing, searched from the first: a circle with the first
  // arc's centre and radius.
  ULONG a = s.AddArc(ArcOf(0, 120));
  s.AddArc(ArcOf(120, 240));
  s.AddArc(ArcOf(240, 360));
  Start();
  Pick(a, Deg(110));
  ASSERT_TRUE(s.Click(kSearch));
  s.PressEnter();
  std::vector<host::ElementView> elms = Elements();
  ASSERT_EQ(elms.size(), 1u);
  EXPECT_EQ(elms[0].kind, DELMCODE_CRL);
  EXPECT_THAT(elms[0], PointsNear({PT(0, 0)}, 1e-9));
  EXPECT_NEAR(elms[0].radius, 10.0, 1e-9);
}

TEST_F(Dastrel, SplinesAndBezierCurvesJoinThroughTheirMiddle) {
  // A spline then a Bezier curve, their ends 0.008 apart: a new Bezier curve
  // whose joint is the middle of the two ends.
  ULONG sp = AddSpline(Poly({PT(0, 0), PT(5, 5), PT(10, 0.004)}));
  ULONG bz = AddBezier(Poly({PT(10, -0.004), PT(15, -5), PT(20, 0)}));
  // Two Bezier curves: the second rewritten, the joint a segment point.
  ULONG b1 = AddBezier(Poly({PT(0, 50), PT(5, 55), PT(10, 50)}));
  ULONG b2 = AddBezier(Poly({PT(10, 50), PT(15, 45), PT(20, 50)}));
  Start();
  Pick(sp, PT(9, 1));
  Pick(bz, PT(19, 0));
  Pick(b1, PT(9, 50));
  Pick(b2, PT(19, 50));
  host::DrawingView v = View();
  EXPECT_EQ(v.Find(sp), nullptr);
  EXPECT_EQ(v.Find(bz), nullptr);
  EXPECT_EQ(v.Find(b1), nullptr);
  EXPECT_THAT(host::ElementOf(v, b2), AllOf(Kind(DELMCODE_BZR), PointsNear({PT(0, 50), PT(5, 55), PT(10, 50),
                                                                            PT(15, 45), PT(20, 50)})));
  std::unique_ptr<UMBRELELM> rewritten(CreateElmObj(s.Drawing(), b2));
  BZR curve;
  ASSERT_EQ(rewritten->GetBzr(curve), 1);
  EXPECT_TRUE(curve.IsSegPt(2));
  EXPECT_THAT(v.Elements().back(), AllOf(Kind(DELMCODE_BZR), PointsNear({PT(0, 0), PT(5, 5), PT(10, 0),
                                                                          PT(15, -5), PT(20, 0)})));
}

TEST_F(Dastrel, TheSearchTakesNoClosedCurve) {
  ULONG open = AddSpline(Poly({PT(0, 0), PT(5, 5), PT(10, 0)}));
  DELM_SPL closed(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  closed.SetSpline(Spline(Poly({PT(10, 0), PT(15, 5), PT(20, 0)}), 0));
  AddTo(CurDivision(), closed);
  std::vector<BYTE> before = Bytes();
  Start();
  Pick(open, PT(9, 1));
  ASSERT_TRUE(s.Click(kSearch));
  EXPECT_EQ(s.ActiveCtrl(), kDestination);
  EXPECT_FALSE(s.Control(kCombine).enabled);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(Dastrel, ASplineChainKeepsItsEndConditions) {
  DELM_SPL e1(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  Spline s1(Poly({PT(0, 0), PT(5, 5), PT(10, 0)}), 1);
  s1.SetStartPair(0, 1);
  e1.SetSpline(s1);
  ULONG n1 = AddTo(CurDivision(), e1);
  DELM_SPL e2(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  // Drawn the other way: its end condition at (10, 0) turns round with it.
  Spline s2(Poly({PT(20, 0), PT(15, -5), PT(10, 0)}), 1);
  s2.SetStartPair(0, -1);
  e2.SetSpline(s2);
  ULONG n2 = AddTo(CurDivision(), e2);
  Start();
  Pick(n1, PT(9, 1));
  Pick(n2, PT(19, 1));
  std::unique_ptr<UMBRELELM> joined(CreateElmObj(s.Drawing(), n2));
  ASSERT_NE(joined, nullptr);
  Spline out;
  ASSERT_EQ(joined->GetSpline(out), 1);
  EXPECT_THAT(host::ElementOf(View(), n2),
              PointsNear({PT(0, 0), PT(5, 5), PT(10, 0), PT(15, -5), PT(20, 0)}));
  double x = 0, y = 0;
  out.GetStartPair(&x, &y);
  EXPECT_EQ(PT(x, y), PT(0, 1));
  out.GetEndPair(&x, &y);
  EXPECT_EQ(PT(x, y), PT(0, 1));
}

TEST_F(Dastrel, ADivisionWithAMatrixGetsItsResultWhereItWasDrawn) {
  // Turned a quarter and moved: division (x, y) is page (100 - y, x).
  MTRX m(0, 1, -1, 0, 100, 0);
  ULONG division = AddDivision(m);
  // Within the turned division, and from the plain division into it: the
  // chain is joined in page coordinates and written into the division of
  // its last element.
  ULONG a = AddLineTo(division, PT(0, 0), PT(10, 0));
  ULONG b = AddLineTo(division, PT(10, 0), PT(10, 10));
  ULONG c = s.AddLine(PT(80, 50), PT(90, 50));  // page (80, 50) is (50, 20) there
  ULONG d = AddLineTo(division, PT(50, 10), PT(50, 20));
  Start();
  Pick(a, PT(100, 9));  // page coordinates
  Pick(b, PT(99, 10));
  Pick(c, PT(89, 50));
  Pick(d, PT(89, 50));
  host::DrawingView v = View();
  const host::DivisionView* turned = v.Division(division);
  ASSERT_NE(turned, nullptr);
  ASSERT_EQ(turned->elements.size(), 2u);
  EXPECT_THAT(turned->elements[0], AllOf(Kind(DELMCODE_PLN),
                                         PointsNear({PT(0, 0), PT(10, 0), PT(10, 0), PT(10, 10)}, 1e-9)));
  EXPECT_THAT(turned->elements[1], AllOf(Kind(DELMCODE_PLN),
                                         PointsNear({PT(50, 20), PT(50, 10), PT(50, 10), PT(50, 20)}, 1e-9)));
  EXPECT_TRUE(v.Elements().empty());  // the plain division's line is gone
}

// ---------------------------------------------------------------------------
// The run: contour elevations, extension data, failures, undo.

TEST_F(Dastrel, ContourElevationsDecideWhetherAndWhatTheNewElementKeeps) {
  struct Case {
    std::string name;
    double first, second;  // 0: no contour data
    int answer;            // the question's answer; 0: no question
    bool combined;
    double kept;  // the new element's elevation; 0: none
  };
  std::vector<Case> cases = {
      {"10.0 and 10.0", 10.0, 10.0, 0, true, 10.0},
      {"10.0 and 20.0, answered Yes", 10.0, 20.0, IDYES, true, 20.0},
      {"10.0 and 20.0, answered No", 10.0, 20.0, IDNO, false, 0},
      {"contour and none", 10.0, 0, 0, true, 10.0},
      {"none and none", 0, 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
    ULONG b = s.AddLine(PT(10, 0), PT(20, 0));
    if (c.first != 0) SetContour(a, c.first);
    if (c.second != 0) SetContour(b, c.second);
    AddBlock(b, 77, 5);  // the second line's further data
    Start();
    win::ResetMessageBoxes();
    if (c.answer != 0) s.ScriptAnswer(c.answer);
    Pick(a, PT(9, 0));
    Pick(b, PT(19, 0));
    std::vector<win::MessageBoxRecord> boxes = s.MessageBoxes();
    ASSERT_EQ(boxes.size(), c.answer != 0 ? 1u : 0u);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, "結合する要素の等高線情報が違います。\n結合してもよろしいですか？");
      EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    }
    std::vector<host::ElementView> elms = Elements();
    ASSERT_EQ(elms.size(), c.combined ? 1u : 2u);
    if (!c.combined) continue;
    const host::ElementView& e = elms[0];
    if (c.kept != 0) {
      ASSERT_TRUE(e.contour.has_value());
      EXPECT_EQ(e.contour->value, c.kept);
    } else {
      EXPECT_FALSE(e.contour.has_value());
    }
    // The extension data comes from the element whose elevation is kept
    // (the second line's further block only when it is that one).
    bool block = std::any_of(e.ext.begin(), e.ext.end(), [](const host::ViewExt& x) { return x.kind == 77; });
    EXPECT_EQ(block, c.kept != 0 && c.second != 0);
    s.End();
  }
}

TEST_F(Dastrel, ARefusedElementLeavesTheDrawingAndClosesTheBlock) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG b = s.AddLine(PT(10, 0), PT(20, 0));
  std::vector<BYTE> before = Bytes();
  Start();
  Pick(a, PT(9, 0));
  umbrel::FailAppendAt(*s.Drawing(), 1);
  Pick(b, PT(19, 0));
  EXPECT_EQ(Bytes(), before);
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  EXPECT_TRUE(Has(s.Events(), "UndoBlock 1"));
  // The run is titled (a chain reached a builder), but a block that changed
  // nothing makes no step.
  EXPECT_TRUE(Has(s.Events(), std::string("SetUndoTitle ") + kUndoTitle));
  EXPECT_TRUE(s.UndoSteps().empty());
  // The two lines are drawn normally again.
  std::vector<pendrel::DrawRecord> draws = s.Draws();
  EXPECT_TRUE(std::any_of(draws.begin(), draws.end(),
                          [&](const pendrel::DrawRecord& d) { return d.kind == "DrawObj" && d.elmNo == a && d.mode == 2; }));
}

// ---------------------------------------------------------------------------
// The area page.

struct AreaCase {
  std::string name;
  std::vector<LN> lines;
  std::vector<ARC3> arcs;
  const char* tolerance;  // typed before the combine; NULL: the default
  std::vector<std::vector<PT>> made;  // the polylines made, in order
  int elements;                       // live elements afterwards
};

TEST_F(Dastrel, TheAreaPageGroupsTouchingEndsIntoChains) {
  const PT a(0, 0), b(10, 0), c(10, 10), d(20, 10);
  std::vector<AreaCase> cases = {
      // A chain runs from the far end of the first record's end side to
      // the far end of its start side.
      {"A-B, B-C, C-D", {{a, b}, {b, c}, {c, d}}, {}, nullptr, {{d, c, c, b, b, a}}, 1},
      {"C-D, A-B, B-C", {{c, d}, {a, b}, {b, c}}, {}, nullptr, {{d, c, c, b, b, a}}, 1},
      {"B-C, D-C, B-A", {{b, c}, {d, c}, {b, a}}, {}, nullptr, {{d, c, c, b, b, a}}, 1},
      {"two pairs", {{a, b}, {b, c}, {PT(50, 0), PT(60, 0)}, {PT(60, 0), PT(60, 10)}}, {}, nullptr,
       {{c, b, b, a}, {PT(60, 10), PT(60, 0), PT(60, 0), PT(50, 0)}}, 2},
      {"a Y", {{a, PT(-5, 5)}, {a, PT(5, 5)}, {a, PT(0, -7)}}, {}, nullptr, {}, 3},
      {"a line and an arc", {{PT(10, 0), PT(20, 0)}}, {ArcOf(0, 90)}, nullptr, {}, 2},
      {"a ring of four", {{a, b}, {b, c}, {c, PT(0, 10)}, {PT(0, 10), a}}, {}, nullptr,
       {{b, a, a, PT(0, 10), PT(0, 10), c, c, b}}, 1},
      {"0.002 apart at 0.001", {{a, b}, {PT(10.002, 0), PT(20, 0)}}, {}, "0.001", {}, 2},
      {"0.002 apart at 0.01", {{a, b}, {PT(10.002, 0), PT(20, 0)}}, {}, "0.01",
       {{PT(20, 0), PT(10.002, 0), b, a}}, 1},
  };
  for (const AreaCase& ac : cases) {
    SCOPED_TRACE(ac.name);
    s.OpenDrawing(std::make_unique<UMBREL>());
    for (const LN& l : ac.lines) s.AddLine(l.sp, l.ep);
    for (const ARC3& arc : ac.arcs) s.AddArc(arc);
    std::vector<BYTE> before = Bytes();
    Start();
    ToAreaPage();
    if (ac.tolerance != nullptr) TypeTolerance(ac.tolerance);
    ASSERT_TRUE(s.Click(kElement));
    SelectRect(-100, -100, 100, 100);
    EXPECT_TRUE(s.Control(kCombine).enabled);
    EXPECT_EQ(s.Document().m_bPickFree, 0);
    ASSERT_TRUE(s.Click(kCombine));
    std::vector<host::ElementView> elms = Elements();
    EXPECT_EQ(static_cast<int>(elms.size()), ac.elements);
    ASSERT_GE(elms.size(), ac.made.size());
    for (std::size_t i = 0; i < ac.made.size(); ++i) {
      EXPECT_THAT(elms[elms.size() - ac.made.size() + i], AllOf(Kind(DELMCODE_PLN), PointsNear(ac.made[i])));
    }
    EXPECT_EQ(UndoTitles().size(), ac.made.empty() ? 0u : 1u);
    EXPECT_EQ(s.ActiveCtrl(), kElement);
    EXPECT_FALSE(s.Control(kCombine).enabled);
    EXPECT_EQ(s.Document().m_bPickFree, 1);
    if (!ac.made.empty()) {
      ASSERT_EQ(s.Undo(), 1);
      EXPECT_EQ(Bytes(), before);
    }
    s.End();
  }
}

TEST_F(Dastrel, TheAreaPageJoinsArcsAndReportsContourMismatches) {
  // Arcs 0-90 and 90-180 in either order give 0-180; four quarters a circle.
  for (bool reversed : {false, true}) {
    s.OpenDrawing(std::make_unique<UMBREL>());
    if (reversed) {
      s.AddArc(ArcOf(90, 180));
      s.AddArc(ArcOf(0, 90));
    } else {
      s.AddArc(ArcOf(0, 90));
      s.AddArc(ArcOf(90, 180));
    }
    for (double q : {0, 90, 180, 270}) s.AddArc(ArcOf(q, q + 90, 10.0, PT(50, 0)));
    Start();
    ToAreaPage();
    ASSERT_TRUE(s.Click(kElement));
    SelectRect(-20, -20, 70, 20);
    ASSERT_TRUE(s.Click(kCombine));
    std::vector<host::ElementView> elms = Elements();
    ASSERT_EQ(elms.size(), 2u);
    ExpectArc(elms[0], Deg(0), Deg(90), Deg(180));
    EXPECT_EQ(elms[1].kind, DELMCODE_CRL);
    EXPECT_THAT(elms[1], PointsNear({PT(50, 0)}, 1e-9));
    s.End();
  }

  // Two chains, one of different elevations: the other is combined, then
  // the user is told once.
  s.OpenDrawing(std::make_unique<UMBREL>());
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG b = s.AddLine(PT(10, 0), PT(20, 0));
  SetContour(a, 10.0);
  SetContour(b, 20.0);
  s.AddLine(PT(0, 50), PT(10, 50));
  s.AddLine(PT(10, 50), PT(20, 50));
  Start();
  ToAreaPage();
  ASSERT_TRUE(s.Click(kElement));
  win::ResetMessageBoxes();
  SelectRect(-1, -1, 21, 51);
  ASSERT_TRUE(s.Click(kCombine));
  std::vector<win::MessageBoxRecord> boxes = s.MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "等高線情報が異なる要素があった為、\n結合できない要素があります。");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
  EXPECT_EQ(Elements().size(), 3u);
  EXPECT_EQ(UndoTitles(), std::vector<std::string>{kUndoTitle});
}

TEST_F(Dastrel, AnAreaRunWithNothingToJoinOpensAndClosesItsBlockUntitled) {
  s.AddLine(PT(0, 0), PT(10, 0));
  Start();
  ToAreaPage();
  // Enter in the element field with nothing selected ends the command.
  ASSERT_TRUE(s.Click(kElement));
  s.PressEnter();
  EXPECT_FALSE(s.Running());

  Start();
  ToAreaPage();
  ASSERT_TRUE(s.Click(kElement));
  SelectRect(-1, -1, 11, 1);
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kCombine));
  EXPECT_TRUE(Has(s.Events(), "UndoBlock 0"));
  EXPECT_TRUE(Has(s.Events(), "UndoBlock 1"));
  EXPECT_TRUE(s.EventsStartingWith("SetUndoTitle").empty());
  EXPECT_TRUE(s.EventsStartingWith("DocUpdate").empty());
  EXPECT_TRUE(s.UndoSteps().empty());
  // An area that selects nothing beeps and keeps the selection.
  ASSERT_TRUE(s.Click(kElement));
  std::size_t beeps = s.Beeps().size();
  SelectRect(500, 500, 600, 600);
  EXPECT_EQ(s.Beeps().size(), beeps + 1);
  // A selection held when the command ends is let go.
  SelectRect(-1, -1, 11, 1);
  EXPECT_EQ(s.Document().m_bPickFree, 0);
  s.End();
  EXPECT_EQ(s.Document().m_bPickFree, 1);
}

}  // namespace
