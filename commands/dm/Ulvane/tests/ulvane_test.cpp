// The DM catch-basin command as the host runs it: the built plug-in loaded
// in the headless host, driven as its user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Harmel/dmdrawing.h"
#include "Harmel/testing.h"
#include "Ivrel/dmgcmd.h"
#include "Ivrel/testing.h"
#include "Rastel/button.h"
#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "ulvane_ids.h"
#include "win/profile.h"

namespace {

using namespace basin;
using ::testing::AllOf;
constexpr char kPro[] = "DM枡";

std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

void ExpectNear(const std::vector<PT>& got, const std::vector<PT>& want, const std::string& what = "") {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
  }
}

bool Has(const std::vector<std::string>& v, const std::string& e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

class Ulvane : public ::testing::Test {
 protected:
  void SetUp() override {
    harmel::ResetCalls();
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    gelvar::SetKubunData(3, 4, 5);
  }

  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(kPro, key, value, s.ConditionIni().c_str()));
  }
  std::string IniOf(const char* key) { return s.IniValue(kPro, key).value_or("(none)"); }
  void ExpectIni(std::initializer_list<std::pair<const char*, const char*>> keys) {
    for (const auto& [key, value] : keys) EXPECT_EQ(IniOf(key), value) << key;
  }

  void Start() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Ulvane")));
    s.SetCommand(kPro);
    ASSERT_EQ(s.Start(), 1);
  }
  // The placement point typed: X, Enter, Y, Enter.
  void TypePoint(const PT& p) {
    ASSERT_TRUE(s.Type(kPlaceX, Num(p.x)));
    s.PressEnter();
    ASSERT_TRUE(s.Type(kPlaceY, Num(p.y)));
    s.PressEnter();
  }
  void TypeValue(int id, double v) {
    ASSERT_TRUE(s.Type(id, Num(v)));
    s.PressEnter();
  }
  void PickType(int type) {
    rastel::ScriptPick(type);
    ASSERT_TRUE(s.Click(kType));
  }

  ULONG CurDivision() {
    UMBRELROOT root(s.Drawing());
    return root.GetCurDivisionNo();
  }
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(s.Drawing(), no)); }
  // The drawing as it stands, with the elements' DM records.
  host::DrawingView View() { return host::ViewDrawing(s.Drawing(), {host::DmRecordReader()}); }
  std::vector<ULONG> DivisionChildren() { return host::Numbers(View().Elements()); }
  // Stored points (division coordinates) of an element.
  std::vector<PT> Points(ULONG no) { return host::ElementOf(View(), no).points; }
  // The members of the division's last element, when it is a group: the box
  // lines of the last placement.
  std::vector<host::ElementView> LastBox() {
    host::DrawingView v = View();
    if (v.Elements().empty() || v.Elements().back().kind != DELMCODE_SUB) return {};
    return v.Elements().back().children;
  }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    s.Drawing()->Serialize(&b);
    return b;
  }
  ULONG AddText(const PT& at) {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    DELM_STR text(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSTR str;
    str.org = at;
    str.text = "枡";
    text.SetGStr(0, str);
    return division.Append(&text, -1);
  }

  host::Session s;
};

// The box's corners from its local corners (relative to the reference, the
// box unturned) turned about the reference.
std::vector<PT> Corners(const PT& r, double a, const std::vector<PT>& local) {
  std::vector<PT> out;
  for (const PT& p : local) {
    out.emplace_back(r.x + p.x * std::cos(a) - p.y * std::sin(a), r.y + p.x * std::sin(a) + p.y * std::cos(a));
  }
  return out;
}

TEST_F(Ulvane, TheRoadOfOneRequest) {
  Ini("Kind", "1");
  Ini("Pos", "4");
  Ini("SizeX", "4");
  Ini("SizeY", "2");
  Ini("Jkn_GCode1", "2236");
  Ini("Jkn_GCode2", "2237");
  Ini("Jkn_GKbn2", "5");
  Ini("Jkn_Flgsw", "0");
  // Under the box at (10, 10): a line through it, a text and a line that may
  // not be cut; away from it, a line the cut leaves alone.
  ULONG through = s.AddLine(PT(5, 10), PT(15, 10));
  ULONG text = AddText(PT(10, 10.5));
  ULONG locked = s.AddLine(PT(10, 5), PT(10, 15));
  {
    auto e = Open(locked);
    e->GetRec()->flags |= UMBRELELM_NOCUT;
    ASSERT_EQ(e->Flush(), 1);
  }
  ULONG away = s.AddLine(PT(50, 50), PT(60, 50));
  s.SetViewMatrix(MTRX(2, 0, 0, -2, 100, 300));

  // SCREENEDIT: the cursor in point mode, the help context pushed, 1.
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Ulvane")));
  s.SetCommand(kPro);
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_TRUE(Has(s.Events(), "SetMode 0 1000"));
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetHelpLibrary()), "Ulvane.dll");
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetTitle()), "(DM)枡コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  // The plug-in's help table is that one entry.
  EXPECT_EQ(s.HelpNum(), 1);
  EXPECT_TRUE(s.HelpContext(0) == *s.HelpManager().GetTop());

  // CreateMainFrame: the sheet with its list, the page with its keys.
  ASSERT_EQ(s.CreateMainFrame(), 1);
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  EXPECT_EQ(s.Control(kWidth).text, "4.000");
  EXPECT_EQ(s.Control(kHeight).text, "2.000");
  EXPECT_EQ(s.Control(kAngle).text, "0.000");
  EXPECT_EQ(s.Control(kReference).text, "5：中央");
  EXPECT_EQ(s.Control(kType).text, "タイプ2");
  EXPECT_EQ(s.ContextHelp(kPlaceX), "配意位置の座標 Xを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kWidth), "枡の横サイズを指定して下さい。");

  // The cursor moves over the placement point: the box as rubber lines, in
  // the view's coordinates.
  ASSERT_TRUE(s.Click(kPlaceX));
  EXPECT_EQ(s.Prompt(), "配置位置の座標を指示して下さい。");
  pendrel::ResetRecords();
  s.MoveCursor(PT(10, 10));
  std::vector<POINT> rubber;
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "MoveTo" || c.op == "LineTo") {
      EXPECT_EQ(c.rop, R2_NOTXORPEN);
      rubber.push_back(c.points[0]);
    }
  }
  // Corners (8, 9), (12, 9), (12, 11), (8, 11) on the view: x*2+100, 300-y*2.
  std::vector<std::pair<int, int>> got;
  for (const POINT& p : rubber) got.emplace_back(p.x, p.y);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{116, 282}, {124, 282}, {124, 282}, {124, 278}, {124, 278},
                                                    {116, 278}, {116, 278}, {116, 282}, {116, 282}, {124, 278}}));

  // A typed placement: one undo step with the cut and the new group.
  std::vector<BYTE> before = Bytes();
  ASSERT_TRUE(s.Type(kPlaceX, "10"));
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kPlaceY);
  ASSERT_TRUE(s.Type(kPlaceY, "10"));
  pendrel::ResetRecords();
  s.PressEnter();

  host::DrawingView after = View();
  const std::vector<host::ElementView>& top = after.Elements();
  ASSERT_EQ(top.size(), 6u);  // the four, the cut's second piece, the group
  const host::ElementView& groupView = top.back();
  ULONG group = groupView.no;
  EXPECT_THAT(groupView, AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP)));
  // Cut along the outline moved 0.0001 inwards; the text, the locked line and
  // the line away are as they were.
  EXPECT_THAT(host::ElementOf(after, through), host::PointsNear({PT(5, 10), PT(8.0001, 10)}));
  EXPECT_THAT(top[1], host::PointsNear({PT(11.9999, 10), PT(15, 10)}));
  EXPECT_THAT(host::ElementOf(after, locked), host::PointsNear({PT(10, 5), PT(10, 15)}));
  EXPECT_THAT(host::ElementOf(after, away), host::PointsNear({PT(50, 50), PT(60, 50)}));
  EXPECT_EQ(host::ElementOf(after, text).points, std::vector<PT>{PT(10, 10.5)});

  // The box lines: two-point polylines in the group, the frame with entry
  // 0, the diagonal with entry 1, the classes of the host.
  const std::vector<host::ElementView>& box = groupView.children;
  ASSERT_EQ(box.size(), 5u);
  std::vector<ULONG> made = host::Numbers(box);
  const PT bl(8, 9), br(12, 9), tr(12, 11), tl(8, 11);
  const std::vector<PT> lines[] = {{bl, br}, {br, tr}, {tr, tl}, {tl, bl}, {bl, tr}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_THAT(box[i], AllOf(host::Kind(DELMCODE_PLN), host::PointsNear(lines[i]),
                              host::HasRecord(host::kDmRecord, {{"classCode", i < 4 ? 2236 : 2237},
                                                                {"figureDiv", i < 4 ? 0 : 5},
                                                                {"type", 0},
                                                                {"accuracy", 3},
                                                                {"areaClass", 4},
                                                                {"infoClass", 5}})))
        << "line " << i;
  }
  std::vector<harmel::DrawingCall> calls = harmel::Calls();
  int polys = 0;
  for (const harmel::DrawingCall& c : calls) {
    if (c.op != "CreatePoly") continue;
    ++polys;
    EXPECT_EQ(c.codeListFlag, 0);  // the sheet's switch
    EXPECT_EQ(c.parent, group);
    EXPECT_EQ(c.values[0], -99999.9);
  }
  EXPECT_EQ(polys, 5);

  // The order of the run: undo block, group, cut, lines, drawing, title.
  std::vector<std::string> order;
  for (const std::string& e : s.Events()) {
    for (const char* p :
         {"UndoBlock", "DMDrawing::", "~DMDrawing", "DrawData", "SetUndoTitle", "DocUpdate", "AfterUndoBlock"}) {
      if (e.rfind(p, 0) == 0) order.push_back(e);
    }
  }
  std::vector<std::string> expected = {"UndoBlock 0", "DMDrawing::SetParentSub " + std::to_string(group)};
  for (ULONG no : made) expected.push_back("DMDrawing::CreatePoly " + std::to_string(no));
  for (const char* e : {"DrawData", "DMDrawing::EndGroup", "~DMDrawing", "SetUndoTitle DM枡", "DocUpdate",
                        "UndoBlock 1", "AfterUndoBlock"}) {
    expected.push_back(e);
  }
  expected[7] += " " + std::to_string(group);
  EXPECT_EQ(order, expected);
  std::vector<std::pair<std::string, ULONG>> draws;
  for (const pendrel::DrawRecord& d : s.Draws()) draws.emplace_back(d.kind, d.elmNo);
  EXPECT_EQ(draws, (std::vector<std::pair<std::string, ULONG>>{
                       {"BeginDraw", UMBREL_NONE}, {"DrawObj", through}, {"DrawObj", through}, {"EndDraw", UMBREL_NONE},
                       {"DrawData", group}}));
  EXPECT_EQ(s.Draws()[1].mode, 5);
  EXPECT_EQ(s.Draws()[2].mode, 2);
  EXPECT_EQ(s.Draws()[4].mode, 0x100);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "DM枡");
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  // The point is cleared for the next one.
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  EXPECT_EQ(s.Control(kPlaceX).text, "");
  EXPECT_EQ(s.Control(kPlaceY).text, "");
  EXPECT_TRUE(s.Running());

  // One undo takes it all back.
  ASSERT_EQ(s.Undo(), 1);
  EXPECT_EQ(Bytes(), before);

  // An empty placement ends the command; the page's keys and the list are
  // written back.
  ASSERT_TRUE(s.Type(kPlaceX, ""));
  s.PressEnter();
  EXPECT_FALSE(s.Running());
  ExpectIni({{"Kind", "1"}, {"Pos", "4"}, {"SizeX", "4"}, {"SizeY", "2"}, {"Ang", "0"}, {"Jkn_GCode1", "2236"},
             {"Jkn_GKbn2", "5"}, {"Jkn_Flgsw", "0"}});
}

TEST_F(Ulvane, AGroupUnderTheBoxIsCutAsAWholeAndACircleBecomesAnArc) {
  ULONG group = UMBREL_NONE, inner = UMBREL_NONE;
  {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    DELM_SUB sub(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    group = division.Append(&sub, -1);
    DELM_LN line(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    line.SetLn(0, LN(PT(-2, 1), PT(5, 1)));
    inner = sub.Append(&line, -1);
  }
  ULONG circle = s.AddCircle(CRCL(PT(3, 3), 1));
  Start();
  ASSERT_TRUE(s.Choose(kReference, 1));
  ASSERT_TRUE(s.Type(kPlaceX, "0"));
  s.PressEnter();
  ASSERT_TRUE(s.Type(kPlaceY, "0"));
  pendrel::ResetRecords();
  s.PressEnter();
  // The group's line is cut once, through its group; the pieces stay in it.
  host::DrawingView after = View();
  std::vector<ULONG> members = after.ChildNumbers(group);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_THAT(host::ElementOf(after, inner), host::PointsNear({PT(-2, 1), PT(0.0001, 1)}));
  EXPECT_THAT(host::ElementOf(after, members[1]), host::PointsNear({PT(2.9999, 1), PT(5, 1)}));
  EXPECT_THAT(host::ElementOf(after, circle), host::Kind(DELMCODE_ARC));
  std::vector<std::pair<ULONG, int>> highlighted;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawObj") highlighted.emplace_back(d.elmNo, d.mode);
  }
  EXPECT_EQ(highlighted, (std::vector<std::pair<ULONG, int>>{{group, 5}, {group, 2}, {circle, 5}, {circle, 2}}));
}

TEST_F(Ulvane, TheFiveCornerConstructionsTurnAboutTheReference) {
  Start();
  TypeValue(kWidth, 4);
  TypeValue(kHeight, 2);
  const double w = 4, h = 2;
  struct Case {
    int reference;
    std::vector<PT> local;  // BL, BR, TR, TL relative to the reference, unturned
  };
  const Case cases[] = {
      {0, {PT(0, -h), PT(w, -h), PT(w, 0), PT(0, 0)}},
      {1, {PT(0, 0), PT(w, 0), PT(w, h), PT(0, h)}},
      {2, {PT(-w, -h), PT(0, -h), PT(0, 0), PT(-w, 0)}},
      {3, {PT(-w, 0), PT(0, 0), PT(0, h), PT(-w, h)}},
      {4, {PT(-w / 2, -h / 2), PT(w / 2, -h / 2), PT(w / 2, h / 2), PT(-w / 2, h / 2)}},
  };
  const PT r(10, 20);
  for (double degrees : {0.0, 30.0, -135.0}) {
    for (const Case& k : cases) {
      std::string what = "reference " + std::to_string(k.reference) + " angle " + Num(degrees);
      ASSERT_TRUE(s.Choose(kReference, k.reference));
      TypeValue(kAngle, degrees);
      TypePoint(r);
      std::vector<host::ElementView> box = LastBox();
      ASSERT_EQ(box.size(), 4u) << what;
      std::vector<PT> corners;
      for (const host::ElementView& line : box) corners.push_back(line.points.at(0));
      ExpectNear(corners, Corners(r, degrees * std::numbers::pi / 180, k.local), what);
    }
  }
  // Two boxes worked out by hand: the centre of a 3 × 3 box at (10, 10), the
  // upper left of a 4 × 2 box at the origin.
  TypeValue(kAngle, 0);
  TypeValue(kWidth, 3);
  ASSERT_TRUE(s.Choose(kReference, 4));
  TypePoint(PT(10, 10));
  std::vector<host::ElementView> box = LastBox();
  ASSERT_EQ(box.size(), 4u);
  ExpectNear({box[0].points.at(0), box[1].points.at(0), box[2].points.at(0), box[3].points.at(0)},
             {PT(8.5, 8.5), PT(11.5, 8.5), PT(11.5, 11.5), PT(8.5, 11.5)});
  TypeValue(kWidth, 4);
  TypeValue(kHeight, 2);
  ASSERT_TRUE(s.Choose(kReference, 0));
  TypePoint(PT(0, 0));
  box = LastBox();
  ASSERT_EQ(box.size(), 4u);
  ExpectNear({box[0].points.at(0), box[1].points.at(0), box[2].points.at(0), box[3].points.at(0)},
             {PT(0, -2), PT(4, -2), PT(4, 0), PT(0, 0)});
}

TEST_F(Ulvane, TheTypeGivesTheFrameAndItsDiagonals) {
  Ini("Jkn_GCode2", "2240");
  Start();
  ASSERT_TRUE(s.Choose(kReference, 1));  // the lower left at the point
  const PT bl(0, 0), br(3, 0), tr(3, 3), tl(0, 3);
  const std::vector<PT> frame[] = {{bl, br}, {br, tr}, {tr, tl}, {tl, bl}};
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    if (type != 0) {
      PickType(type);
      EXPECT_EQ(s.ActiveCtrl(), kPlaceX);  // a new type moves on to the point
    }
    TypePoint(bl);
    std::vector<host::ElementView> box = LastBox();
    ASSERT_EQ(box.size(), static_cast<std::size_t>(4 + type));
    for (int i = 0; i < 4; ++i) {
      EXPECT_THAT(box[i], AllOf(host::PointsNear(frame[i]), host::HasRecord(host::kDmRecord, {{"classCode", 2235}})));
    }
    if (type >= 1) {
      EXPECT_THAT(box[4], host::PointsNear({bl, tr}));
    }
    if (type == 2) {
      EXPECT_THAT(box[5], host::PointsNear({tl, br}));
    }
    for (std::size_t i = 4; i < box.size(); ++i) {
      EXPECT_THAT(box[i], host::HasRecord(host::kDmRecord, {{"classCode", 2240}}));
    }
  }
  EXPECT_EQ(s.UndoSteps().size(), 3u);
}

TEST_F(Ulvane, LinesAreWrittenInTheCoordinatesOfATransformedDivision) {
  {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  // Stored at y = 6 in the division: at y = 56 on the page, through the box.
  ULONG through = s.AddLine(PT(0, 6), PT(10, 6));
  Start();
  ASSERT_TRUE(s.Choose(kReference, 1));
  TypeValue(kWidth, 2);
  TypePoint(PT(105, 55));
  std::vector<host::ElementView> box = LastBox();
  ASSERT_EQ(box.size(), 4u);
  EXPECT_THAT(box[0], host::PointsNear({PT(5, 5), PT(7, 5)}));
  EXPECT_THAT(box[2], host::PointsNear({PT(7, 7), PT(5, 7)}));
  // The cut ran on the page: the piece before the box keeps the number.
  ExpectNear(Points(through), {PT(0, 6), PT(5.0001, 6)});
}

TEST_F(Ulvane, AFailedGroupAppendLeavesTheDrawingAndOneClosedBlock) {
  ULONG through = s.AddLine(PT(-5, 1), PT(10, 1));
  Start();
  ASSERT_TRUE(s.Choose(kReference, 1));
  std::vector<BYTE> before = Bytes();
  umbrel::FailAppendAt(*s.Drawing(), 1);
  ASSERT_TRUE(s.Type(kPlaceX, "0"));
  s.PressEnter();
  ASSERT_TRUE(s.Type(kPlaceY, "0"));
  pendrel::ResetRecords();
  s.PressEnter();
  EXPECT_EQ(Bytes(), before);
  ExpectNear(Points(through), {PT(-5, 1), PT(10, 1)});
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  std::vector<std::string> undo;
  for (const std::string& e : s.Events()) {
    if (e.rfind("UndoBlock", 0) == 0 || e == "AfterUndoBlock" || e.rfind("SetUndoTitle", 0) == 0) undo.push_back(e);
  }
  EXPECT_EQ(undo, (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  for (const harmel::DrawingCall& c : harmel::Calls()) EXPECT_NE(c.op, "CreatePoly");
  // The next one places as usual.
  TypePoint(PT(0, 0));
  EXPECT_EQ(LastBox().size(), 4u);
}

TEST_F(Ulvane, APlacementPointWithANoValueCoordinatePlacesNothing) {
  Start();
  ASSERT_TRUE(s.Click(kPlaceX));
  for (PT p : {PT(1e100, 5), PT(5, 1e100)}) {
    s.PickPoint(p);
    EXPECT_TRUE(DivisionChildren().empty());
    EXPECT_TRUE(s.UndoSteps().empty());
    EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
    EXPECT_TRUE(s.Running());
  }
  s.PickPoint(PT(5, 5));  // a picked point places at once
  EXPECT_EQ(LastBox().size(), 4u);
}

TEST_F(Ulvane, AWidthIsCopiedIntoTheHeightAndSizesStayInTheirRange) {
  Start();
  TypeValue(kWidth, 5);
  EXPECT_EQ(s.Control(kHeight).text, "5.000");
  EXPECT_EQ(s.ActiveCtrl(), kHeight);
  TypeValue(kHeight, 1.5);
  EXPECT_EQ(s.Control(kWidth).text, "5.000");
  for (const char* refused : {"0.09", "10000", ""}) {
    ASSERT_TRUE(s.Type(kWidth, refused));
    s.PressEnter();
    ASSERT_TRUE(s.Click(kAngle));  // leaving drops the refused text
    EXPECT_EQ(s.Control(kWidth).text, "5.000") << refused;
  }
  TypeValue(kWidth, 0.1);
  EXPECT_EQ(s.Control(kHeight).text, "0.100");
  TypeValue(kHeight, 9999.9999);
  EXPECT_EQ(s.Control(kHeight).text, "10000.000");
  // The angle edit is not a size: 0 and negative angles are taken.
  TypeValue(kAngle, -30);
  EXPECT_EQ(s.Control(kAngle).text, "-30.000");
  TypeValue(kAngle, 0);
  EXPECT_EQ(s.Control(kAngle).text, "0.000");
  s.End();
  EXPECT_EQ(IniOf("SizeX"), "0.1");
  EXPECT_EQ(IniOf("SizeY"), "9999.9999");
}

TEST_F(Ulvane, FocusAndArrowKeys) {
  Start();
  struct Move {
    int from;
    UINT key;
    bool shift;
    int to;
  };
  const Move moves[] = {
      // Arrow keys.
      {kWidth, VK_UP, false, kWidth},
      {kWidth, VK_DOWN, false, kHeight},
      {kHeight, VK_UP, false, kWidth},
      {kHeight, VK_DOWN, false, kAngle},
      {kAngle, VK_UP, false, kHeight},
      {kAngle, VK_DOWN, false, kReference},
      {kReference, VK_UP, false, kAngle},
      {kReference, VK_DOWN, false, kPlaceX},
      {kPlaceX, VK_UP, false, kReference},
      {kPlaceX, VK_DOWN, false, kPlaceX},
      // A value taken moves on, or back with Shift+Tab.
      {kWidth, VK_RETURN, false, kHeight},
      {kHeight, VK_RETURN, false, kAngle},
      {kAngle, VK_RETURN, false, kReference},
      {kWidth, VK_TAB, true, kWidth},
      {kHeight, VK_TAB, true, kWidth},
      {kAngle, VK_TAB, true, kHeight},
  };
  for (const Move& m : moves) {
    std::string what = std::to_string(m.from) + " key " + std::to_string(m.key);
    ASSERT_TRUE(s.Click(m.from)) << what;
    int selection = s.Control(kReference).curSel;
    s.PressKey(m.key, m.shift);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << what;
    EXPECT_EQ(s.Control(kReference).curSel, selection) << what;  // no arrow reaches the combo
  }
  // Y before X: X first.
  ASSERT_TRUE(s.Click(kPlaceY));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  // A new reference redraws the views and moves on to the point.
  ASSERT_TRUE(s.Click(kWidth));
  int updates = s.Document().UpdateAllViewsCount();
  ASSERT_TRUE(s.Choose(kReference, 2));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  EXPECT_GT(s.Document().UpdateAllViewsCount(), updates);
}

TEST_F(Ulvane, AFirstRunWritesTheDefaults) {
  Start();
  EXPECT_EQ(s.Control(kWidth).text, "3.000");
  EXPECT_EQ(s.Control(kReference).text, "1：左上");
  EXPECT_EQ(s.Control(kType).text, "タイプ1");
  s.End();
  ExpectIni({{"Jkn_GCode1", "2235"}, {"Jkn_GKbn1", "0"}, {"Jkn_GCode2", "2235"}, {"Jkn_GKbn2", "0"},
             {"Jkn_Flgsw", "1"}, {"Kind", "0"}, {"Pos", "0"}, {"SizeX", "3"}, {"SizeY", "3"}, {"Ang", "0"}});
  // The page writes its keys when its window goes, the sheet its list after.
  std::vector<std::string> order = s.IniKeys(kPro);
  EXPECT_EQ(order.front(), "Kind");
  EXPECT_EQ(order.back(), "Jkn_Flgsw");
}

TEST_F(Ulvane, StoredValuesAreBroughtIntoRangeAndCodesCutTo16Bits) {
  Ini("Jkn_GCode1", "70000");
  Ini("Kind", "7");
  Ini("Pos", "4294967295");
  Ini("SizeX", "0.05");
  Ini("SizeY", "20000");
  Ini("Ang", "0.5");
  Start();
  EXPECT_EQ(s.Control(kType).text, "タイプ1");
  EXPECT_EQ(s.Control(kReference).text, "1：左上");
  EXPECT_EQ(s.Control(kWidth).text, "3.000");
  EXPECT_EQ(s.Control(kHeight).text, "3.000");
  TypePoint(PT(0, 0));
  std::vector<host::ElementView> box = LastBox();
  ASSERT_EQ(box.size(), 4u);
  EXPECT_THAT(box[0], host::HasRecord(host::kDmRecord, {{"classCode", 4464}}));
  s.End();
  ExpectIni({{"Jkn_GCode1", "4464"}, {"Kind", "0"}, {"Pos", "0"}, {"SizeX", "3"}, {"SizeY", "3"}, {"Ang", "0.5"}});
}

TEST_F(Ulvane, TheMenuAndTheButtonEditTheCodeListAndTheClasses) {
  Start();
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  ASSERT_GE(menu.size(), 3u);
  EXPECT_EQ(menu[0].id, ulvane::kCodeListMenu);
  EXPECT_EQ(menu[1].flags & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(menu[2].id, ulvane::kKubunMenu);
  for (const mfc::MenuItem& item : menu) EXPECT_NE(item.id, KCMD_ID_UNDO);

  ASSERT_TRUE(s.Click(kWidth));
  s.ScriptDialog(ivrel::AnswerCodeList({{0, 2300, 1}, {1, 2301, 2}}));
  ASSERT_TRUE(s.Menu(ulvane::kCodeListMenu));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  s.ScriptDialog(gelvar::AnswerKubun(7, 8, 9));
  ASSERT_TRUE(s.Menu(ulvane::kKubunMenu));
  PickType(1);
  TypePoint(PT(0, 0));
  std::vector<host::ElementView> box = LastBox();
  ASSERT_EQ(box.size(), 5u);
  EXPECT_THAT(box[0], host::HasRecord(host::kDmRecord, {{"classCode", 2300}, {"figureDiv", 1}}));
  EXPECT_THAT(box[4], host::HasRecord(host::kDmRecord, {{"classCode", 2301},
                                                        {"figureDiv", 2},
                                                        {"accuracy", 7},
                                                        {"areaClass", 8},
                                                        {"infoClass", 9}}));

  ASSERT_TRUE(s.Click(kWidth));
  s.ScriptDialog(ivrel::AnswerCodeList({{1, 2302, 3}}, 0));
  ASSERT_TRUE(s.Click(ulvane::kCodeListButton));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  s.End();
  EXPECT_EQ(IniOf("Jkn_GCode2"), "2302");
  EXPECT_EQ(IniOf("Jkn_Flgsw"), "0");
}

}  // namespace
