// The DM stairs command as the host runs it: the built plug-in loaded in the
// headless host, driven as its user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Gelvar/testing.h"
#include "Harmel/testing.h"
#include "Ivrel/testing.h"
#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "istrel_ids.h"
#include "win/profile.h"

namespace {

using namespace istrel;
using ::testing::AllOf;
constexpr char kPro[] = "DM階段";
constexpr char kMessage[] = "正しい形状を指定してください。";

std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

// A segment drawn on the view (LineTo from the pen's place), in device
// units.
struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}
// The cross a point mark makes at (x, y).
std::vector<Segment> Cross(int x, int y) { return {{x - 4, y, x + 5, y}, {x, y - 4, x, y + 5}}; }

class Istrel : public ::testing::Test {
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
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Istrel")));
    s.SetCommand(kPro);
    ASSERT_EQ(s.Start(), 1);
    ASSERT_TRUE(s.Click(kStartX));
  }
  // A point typed into its pair: X, Enter, Y, Enter.
  void TypePoint(int xEdit, const PT& p) {
    ASSERT_TRUE(s.Type(xEdit, Num(p.x))) << xEdit;
    s.PressEnter();
    ASSERT_TRUE(s.Type(xEdit + 2, Num(p.y))) << xEdit;
    s.PressEnter();
  }
  // The three points typed.
  void TypePoints(const PT& p1, const PT& p2, const PT& p3) {
    TypePoint(kStartX, p1);
    TypePoint(kDirX, p2);
    TypePoint(kAreaX, p3);
  }
  void TypeValue(int id, const std::string& v) {
    ASSERT_TRUE(s.Type(id, v)) << id;
    s.PressEnter();
  }
  // The count confirmed with Enter: the run.
  void Confirm(int count) { TypeValue(kCount, std::to_string(count)); }
  void PickType(int type) {
    rastel::ScriptPick(type);
    ASSERT_TRUE(s.Click(kType));
  }
  std::string Text(int id) { return s.Control(id).text; }

  ULONG CurDivision() {
    UMBRELROOT root(s.Drawing());
    return root.GetCurDivisionNo();
  }
  host::DrawingView View() { return host::ViewDrawing(s.Drawing(), {host::DmRecordReader()}); }
  // The members of the division's last element, when it is a group: the
  // stairs of the last run.
  std::vector<host::ElementView> LastStairs() {
    host::DrawingView v = View();
    if (v.Elements().empty() || v.Elements().back().kind != DELMCODE_SUB) return {};
    return v.Elements().back().children;
  }
  // Their points, two a line.
  std::vector<LN> LastLines() {
    std::vector<LN> out;
    for (const host::ElementView& e : LastStairs()) {
      if (e.points.size() == 2) out.emplace_back(e.points[0], e.points[1]);
    }
    return out;
  }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    s.Drawing()->Serialize(&b);
    return b;
  }
  // What was drawn on the view since the records were last reset: the
  // segments with the rubber pen (R2_NOTXORPEN) or the mark pen.
  std::vector<Segment> Drawn(bool rubber) {
    std::vector<Segment> out;
    for (const mfc::DcCall& c : s.DcCalls()) {
      if (c.op != "LineTo" || (c.rop == R2_NOTXORPEN) != rubber) continue;
      out.push_back({c.from.x, c.from.y, c.points[0].x, c.points[0].y});
    }
    return out;
  }
  std::vector<std::string> UndoEvents() {
    std::vector<std::string> out;
    for (const std::string& e : s.Events()) {
      if (e.rfind("UndoBlock", 0) == 0 || e == "AfterUndoBlock" || e.rfind("SetUndoTitle", 0) == 0) out.push_back(e);
    }
    return out;
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const win::MessageBoxRecord& m : s.MessageBoxes()) out.push_back(m.text);
    return out;
  }

  // Clears the input as an empty direction point does.
  void ResetAll() { TypeValue(kDirX, ""); }

  host::Session s;
};

void ExpectLines(const std::vector<LN>& got, const std::vector<LN>& want, const std::string& what = "") {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].sp.x, want[i].sp.x, 1e-9) << what << " line " << i;
    EXPECT_NEAR(got[i].sp.y, want[i].sp.y, 1e-9) << what << " line " << i;
    EXPECT_NEAR(got[i].ep.x, want[i].ep.x, 1e-9) << what << " line " << i;
    EXPECT_NEAR(got[i].ep.y, want[i].ep.y, 1e-9) << what << " line " << i;
  }
}

LN Across(double x, double y) { return LN(PT(x, y), PT(x, 0)); }
// The frame of the flight from (0, 0) towards +x with sizes v and h to +y:
// left, right, bottom and top side.
std::vector<LN> Frame(double v, double h) {
  return {LN(PT(v, 0), PT(0, 0)), LN(PT(0, h), PT(v, h)), LN(PT(0, h), PT(0, 0)), LN(PT(v, h), PT(v, 0))};
}
std::vector<LN> Join(std::vector<LN> a, const std::vector<LN>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Istrel, TheRoadOfOneRequest) {
  Ini("Mode", "1");
  Ini("Kind", "1");
  Ini("Pitch", "1");
  Ini("Jkn_GCode1", "3002");
  Ini("Jkn_GKbn2", "98");
  Ini("Jkn_Flgsw", "0");
  // The division maps its coordinates to the page by a shift of (100, 50).
  {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  // Page to view: x' = 10x - 900, y' = 800 - 10y.
  s.SetViewMatrix(MTRX(10, 0, 0, -10, -900, 800));

  // SCREENEDIT: the help context pushed; the help table is that one entry.
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Istrel")));
  s.SetCommand(kPro);
  ASSERT_EQ(s.ScreenEdit(), 1);
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetHelpLibrary()), "Istrel.dll");
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetTitle()), "(DM)階段コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(s.HelpNum(), 1);
  EXPECT_TRUE(s.HelpContext(0) == *s.HelpManager().GetTop());

  // CreateMainFrame: the page with its settings; the step fields wait for
  // the points.
  ASSERT_EQ(s.CreateMainFrame(), 1);
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  EXPECT_EQ(s.Control(kEven).check, BST_CHECKED);
  EXPECT_EQ(Text(kType), "タイプ2");
  EXPECT_EQ(Text(kWidth), "1.000");
  for (int id : {kRun, kWidth, kCount, kAlong, kAcross}) EXPECT_FALSE(s.Control(id).enabled) << id;
  EXPECT_EQ(s.ContextHelp(kStartX), "開始点の座標 Xを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kAreaY), "領域点の座標 Yを入力して下さい。");

  // The start point picked; the prompt names the point asked for.
  ASSERT_TRUE(s.Click(kStartX));
  EXPECT_EQ(s.Prompt(), "開始点を指示して下さい。");
  s.PickPoint(PT(100, 50));
  EXPECT_EQ(s.ActiveCtrl(), kDirX);
  EXPECT_EQ(s.Prompt(), "方向点を指示して下さい。");
  // The direction point: the rubber line from the start point follows the
  // cursor (the host's from the forward point, then the page's).
  pendrel::ResetRecords();
  mfc::ResetDcCalls();
  s.MoveCursor(PT(104, 52));
  EXPECT_EQ(Drawn(true), (std::vector<Segment>{{100, 300, 140, 280}, {100, 300, 140, 280}}));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(108, 49));
  EXPECT_EQ(Drawn(true), (std::vector<Segment>{{100, 300, 180, 310}, {100, 300, 180, 310}}));
  mfc::ResetDcCalls();
  s.RestCursor();
  // The start point marked, as the host's forward point and by the page.
  std::vector<Segment> start = Cross(100, 300);
  start.insert(start.end(), start.begin(), start.end());
  EXPECT_EQ(Drawn(false), start);
  s.PickPoint(PT(110, 50));
  EXPECT_EQ(s.ActiveCtrl(), kAreaX);
  EXPECT_EQ(s.Prompt(), "領域点を指示して下さい。");
  // The area point: the rubber frame through the cursor.
  mfc::ResetDcCalls();
  s.MoveCursor(PT(104, 53));
  EXPECT_EQ(Drawn(true), (std::vector<Segment>{{140, 300, 100, 300},
                                               {140, 270, 100, 270},
                                               {140, 300, 140, 270},
                                               {100, 300, 100, 270}}));
  mfc::ResetDcCalls();
  s.RestCursor();
  // Both points marked.
  std::vector<Segment> points = Cross(100, 300);
  for (const Segment& c : Cross(200, 300)) points.push_back(c);
  EXPECT_EQ(Drawn(false), points);
  s.PickPoint(PT(104, 53));

  // The sizes of the frame, the steps that fill it, the fields offered.
  EXPECT_EQ(s.ActiveCtrl(), kCount);
  EXPECT_EQ(Text(kAlong), "4.0");
  EXPECT_EQ(Text(kAcross), "3.0");
  EXPECT_EQ(Text(kCount), "4");
  EXPECT_EQ(Text(kWidth), "1.000");
  for (int id : {kRun, kWidth, kCount, kAlong, kAcross}) EXPECT_TRUE(s.Control(id).enabled) << id;
  // In the step fields the stairs are marked as they will be made.
  mfc::ResetDcCalls();
  s.RestCursor();
  std::vector<Segment> stay = Drawn(false);
  ASSERT_EQ(stay.size(), 4u + 8u + 3u);
  EXPECT_EQ(stay[0], (Segment{140, 300, 100, 300}));  // the left side
  EXPECT_EQ(stay[4], (Segment{140, 280, 130, 270}));  // the first step's outer mark
  EXPECT_EQ(stay[7], (Segment{130, 290, 120, 300}));
  EXPECT_EQ(stay[8], (Segment{130, 270, 130, 300}));  // the first step line

  // Enter on the count: one generated group, in division coordinates.
  std::vector<BYTE> before = Bytes();
  pendrel::ResetRecords();
  harmel::ResetCalls();
  s.PressEnter();
  host::DrawingView after = View();
  ASSERT_EQ(after.Elements().size(), 1u);
  const host::ElementView& groupView = after.Elements().back();
  ULONG group = groupView.no;
  EXPECT_THAT(groupView, AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP)));
  std::vector<LN> steps = {LN(PT(4, 2), PT(3, 3)), LN(PT(4, 1), PT(3, 0)),  // the first step's marks
                           LN(PT(3, 2), PT(2, 3)), LN(PT(3, 1), PT(2, 0)), Across(3, 3),
                           LN(PT(2, 2), PT(1, 3)), LN(PT(2, 1), PT(1, 0)), Across(2, 3),
                           LN(PT(1, 2), PT(0, 3)), LN(PT(1, 1), PT(0, 0)), Across(1, 3)};
  ExpectLines(LastLines(), Join(Frame(4, 3), steps));
  const std::vector<host::ElementView>& made = groupView.children;
  ASSERT_EQ(made.size(), 15u);
  for (std::size_t i = 0; i < made.size(); ++i) {
    bool side = i < 4;
    EXPECT_THAT(made[i], AllOf(host::Kind(DELMCODE_PLN), host::HasRecord(host::kDmRecord, {{"classCode", side ? 3002 : 3001},
                                                                                           {"figureDiv", side ? 34 : 98},
                                                                                           {"type", 0},
                                                                                           {"accuracy", 3},
                                                                                           {"areaClass", 4},
                                                                                           {"infoClass", 5}})))
        << "line " << i;
  }
  int polys = 0;
  for (const harmel::DrawingCall& c : harmel::Calls()) {
    if (c.op != "CreatePoly") continue;
    ++polys;
    EXPECT_EQ(c.codeListFlag, 0);  // the sheet's switch
    EXPECT_EQ(c.parent, group);
    EXPECT_EQ(c.values[0], -99999.9);
  }
  EXPECT_EQ(polys, 15);
  // The order of the run: undo block, group, lines, drawing, title.
  std::vector<std::string> order;
  for (const std::string& e : s.Events()) {
    for (const char* p : {"UndoBlock", "DMDrawing::SetParentSub", "DMDrawing::EndGroup", "~DMDrawing", "DrawData",
                          "SetUndoTitle", "DocUpdate", "AfterUndoBlock", "MonitorO"}) {
      if (e.rfind(p, 0) == 0) order.push_back(e);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"MonitorOFF", "UndoBlock 0",
                                             "DMDrawing::SetParentSub " + std::to_string(group), "DrawData " + std::to_string(group),
                                             "DMDrawing::EndGroup", "~DMDrawing", "SetUndoTitle DM階段", "DocUpdate",
                                             "UndoBlock 1", "AfterUndoBlock", "MonitorOFF", "MonitorON",
                                             "MonitorON"}));
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "DM階段");
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  EXPECT_TRUE(s.MessageBoxes().empty());

  // The input starts again: start X, count 0, the stored width.
  EXPECT_EQ(s.ActiveCtrl(), kStartX);
  for (int id : {kStartX, kStartY, kDirX, kDirY, kAreaX, kAreaY, kAlong, kAcross}) EXPECT_EQ(Text(id), "") << id;
  EXPECT_EQ(Text(kCount), "0");
  EXPECT_EQ(Text(kWidth), "1.000");
  for (int id : {kRun, kWidth, kCount, kAlong, kAcross}) EXPECT_FALSE(s.Control(id).enabled) << id;
  EXPECT_TRUE(s.Cursor()->IsMonitor());
  EXPECT_TRUE(s.Running());

  // One undo takes it back.
  ASSERT_EQ(s.Undo(), 1);
  EXPECT_EQ(Bytes(), before);

  // An empty start point ends the command; the keys are written back.
  TypeValue(kStartX, "");
  EXPECT_FALSE(s.Running());
  ExpectIni({{"Pitch", "1"}, {"Mode", "1"}, {"Kind", "1"}, {"Jkn_GCode1", "3002"}, {"Jkn_GKbn2", "98"},
             {"Jkn_Flgsw", "0"}});
}

struct SettingsCase {
  std::vector<std::pair<const char*, const char*>> stored;
  bool even;
  const char* type;
  const char* width;
  bool top;
  std::vector<std::pair<const char*, const char*>> written;
};

class IstrelSettings : public Istrel, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(IstrelSettings, AreReadIntoTheControlsAndWrittenBackWhenTheWindowGoes) {
  const SettingsCase& c = GetParam();
  for (const auto& [key, value] : c.stored) Ini(key, value);
  Start();
  EXPECT_EQ(s.Control(kEven).check, c.even ? BST_CHECKED : BST_UNCHECKED);
  EXPECT_EQ(s.Control(kCentre).check, c.even ? BST_UNCHECKED : BST_CHECKED);
  EXPECT_EQ(Text(kType), c.type);
  EXPECT_EQ(Text(kWidth), c.width);
  EXPECT_EQ(s.Control(kTop).check, c.top ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {kBottom, kRight, kLeft}) EXPECT_EQ(s.Control(id).check, BST_CHECKED) << id;
  s.End();
  for (const auto& [key, value] : c.written) EXPECT_EQ(IniOf(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Istrel, IstrelSettings,
    ::testing::Values(
        // No INI: the defaults, every key written at the end, the page's
        // first, the code list's after them.
        SettingsCase{{},
                     false,
                     "タイプ1",
                     "3.000",
                     true,
                     {{"Pitch", "3"}, {"Mode", "0"}, {"Uln", "1"}, {"Dln", "1"}, {"Rln", "1"}, {"Lln", "1"},
                      {"Kind", "0"}, {"Jkn_GCode1", "3001"}, {"Jkn_GKbn1", "34"}, {"Jkn_GCode2", "3001"},
                      {"Jkn_GKbn2", "99"}, {"Jkn_Flgsw", "1"}}},
        SettingsCase{{{"Mode", "5"}, {"Kind", "7"}, {"Pitch", "0"}, {"Uln", "0"}},
                     true,
                     "タイプ1",
                     "3.000",
                     false,
                     {{"Mode", "1"}, {"Kind", "0"}, {"Pitch", "3"}, {"Uln", "0"}}},
        SettingsCase{{{"Kind", "2"}, {"Pitch", "1e+100"}},
                     false,
                     "タイプ3",
                     "3.000",
                     true,
                     {{"Kind", "2"}, {"Pitch", "3"}}},
        SettingsCase{{{"Kind", "1"}, {"Pitch", "9999.9999"}},
                     false,
                     "タイプ2",
                     "10000.000",
                     true,
                     {{"Kind", "1"}, {"Pitch", "9999.9999"}}}));

TEST_F(Istrel, AFirstRunWritesItsKeysInOrder) {
  Start();
  s.End();
  EXPECT_EQ(s.IniKeys(kPro), (std::vector<std::string>{"Pitch", "Mode", "Uln", "Dln", "Rln", "Lln", "Kind",
                                                       "Jkn_GCode1", "Jkn_GKbn1", "Jkn_GCode2", "Jkn_GKbn2",
                                                       "Jkn_Flgsw"}));
}

TEST_F(Istrel, CountsAndLengthsOutsideTheirRangesAreRefused) {
  Start();
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  struct Case {
    int id;
    const char* text;
    bool taken;
    double value;
  };
  const Case cases[] = {
      {kCount, "1000", false, 0},      {kCount, "999", true, 999},       {kCount, "0", true, 0},
      {kWidth, "0.05", false, 0},      {kWidth, "10000", false, 0},      {kWidth, "0.1", true, 0.1},
      {kWidth, "9999.9999", true, 9999.9999}, {kAlong, "0.05", false, 0}, {kAlong, "10000", false, 0},
      {kAlong, "0.1", true, 0.1},      {kAlong, "9999.9999", true, 9999.9999},
      {kAcross, "0.05", false, 0},     {kAcross, "10000", false, 0},     {kAcross, "0.1", true, 0.1},
      {kAcross, "9999.9999", true, 9999.9999},
  };
  for (const Case& c : cases) {
    std::string what = std::to_string(c.id) + " " + c.text;
    CKCadEdit* edit = s.ClientForm()->GetKCadEdit(c.id);
    ASSERT_NE(edit, nullptr) << what;
    double was = edit->NumberValue();
    pendrel::ResetRecords();
    ASSERT_TRUE(s.Type(c.id, c.text)) << what;
    s.PressTab();  // a count taken with Tab does not run
    bool refused = !s.EventsStartingWith("EditRefused " + std::to_string(c.id)).empty();
    EXPECT_EQ(refused, !c.taken) << what;
    EXPECT_EQ(edit->NumberValue(), c.taken ? c.value : was) << what;
  }
  EXPECT_TRUE(LastStairs().empty());
}

TEST_F(Istrel, PointsAreReadRoundedToFourDecimalsAndWrittenBackSo) {
  Ini("Mode", "1");
  Start();
  TypePoint(kStartX, PT(12.345678, 3.00004));
  CKCadXYSuite* start = s.ClientForm()->FindXYSuite(kStartX);
  ASSERT_NE(start, nullptr);
  PT written;
  ASSERT_NE(start->GetXY(written, 0), 0);
  EXPECT_EQ(written.x, 12.3457);
  EXPECT_EQ(written.y, 3.0);
  TypePoint(kDirX, PT(22.345678, 3.00004));
  TypePoint(kAreaX, PT(16.345678, 6));
  ASSERT_TRUE(s.Click(kRun));  // "作図開始"
  std::vector<host::ElementView> made = LastStairs();
  ASSERT_EQ(made.size(), 4u);
  EXPECT_THAT(made[0], host::PointsNear({PT(16.3457, 3.0), PT(12.3457, 3.0)}));  // left side, A -> P1
}

TEST_F(Istrel, TheStepFieldsFollowTheSizeAlongTheWidthAndTheLayout) {
  Start();
  TypePoints(PT(0, 0), PT(20, 0), PT(10, 5));
  struct Case {
    const char* along;
    const char* width;
    bool even;
    const char* count;
    const char* shown;
  };
  const Case cases[] = {
      {"10", "3", true, "3", "3.333"},  {"10", "3", false, "3", "3.000"},
      {"10", "4.5", true, "2", "5.000"}, {"10", "4.5", false, "2", "4.500"},
      {"3", "3", true, "0", "3.000"},    {"3", "3", false, "0", "3.000"},
  };
  for (const Case& c : cases) {
    std::string what = std::string(c.along) + " / " + c.width + (c.even ? " even" : " centred");
    ASSERT_TRUE(s.Click(c.even ? kEven : kCentre)) << what;
    EXPECT_EQ(s.ActiveCtrl(), kCount) << what;  // all three points given
    TypeValue(kAlong, c.along);
    TypeValue(kWidth, c.width);
    EXPECT_EQ(Text(kCount), c.count) << what;
    EXPECT_EQ(Text(kWidth), c.shown) << what;
    // The width confirmed is the stored one: 18017 shows it when activated.
    ASSERT_TRUE(s.Click(kWidth)) << what;
    EXPECT_EQ(Text(kWidth), std::string(c.width) == "3" ? "3.000" : "4.500") << what;
  }
  s.End();
  EXPECT_EQ(IniOf("Pitch"), "3");
}

TEST_F(Istrel, TheControlsCarryTheirHelpTexts) {
  Start();
  const std::pair<int, const char*> texts[] = {
      {kType, "階段の種類を選択して下さい。"},
      {kEven, "罫線を均等配置します。"},
      {kCentre, "罫線をセンタリングします。"},
      {kTop, "上辺を作図します。"},
      {kBottom, "下辺を作図します。"},
      {kRight, "右辺を作図します。"},
      {kLeft, "左辺を作図します。"},
      {kStartX, "開始点の座標 Xを入力して下さい。"},
      {kStartY, "開始点の座標 Yを入力して下さい。"},
      {kDirX, "方向点の座標 Xを入力して下さい。"},
      {kDirY, "方向点の座標 Yを入力して下さい。"},
      {kAreaX, "領域点の座標 Xを入力して下さい。"},
      {kAreaY, "領域点の座標 Yを入力して下さい。"},
      {kWidth, "1段の幅を入力して下さい。\n（mm）"},
      {kCount, "段数を入力して下さい。\n（0～999）"},
      {kAlong, "縦のサイズを入力して下さい。\n (0.1～9999.9999mm)"},
      {kAcross, "横のサイズを入力して下さい。\n（0.1～9999.9999mm）"},
      {kRun, "作図を開始します。"},
      {kCodeListButton,
       "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。"},
  };
  for (const auto& [id, text] : texts) EXPECT_EQ(s.ContextHelp(id), text) << id;
  // The prompt line names the point whose edit is active, and nothing else.
  const std::pair<int, const char*> prompts[] = {
      {kStartY, "開始点を指示して下さい。"}, {kDirY, "方向点を指示して下さい。"},
      {kAreaY, "領域点を指示して下さい。"}, {kCount, ""}, {kEven, ""}};
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  for (const auto& [id, text] : prompts) {
    ASSERT_TRUE(s.Click(id)) << id;
    EXPECT_EQ(s.Prompt(), text) << id;
  }
}

TEST_F(Istrel, OptionChangesRedrawAndMoveTheFocus) {
  Start();
  // Without all three points: the start X.
  ASSERT_TRUE(s.Click(kDirX));
  int updates = s.Document().UpdateAllViewsCount();
  PickType(2);
  EXPECT_EQ(s.ActiveCtrl(), kStartX);
  EXPECT_GT(s.Document().UpdateAllViewsCount(), updates);
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  // With them: the count.
  ASSERT_TRUE(s.Click(kAlong));
  updates = s.Document().UpdateAllViewsCount();
  PickType(1);
  EXPECT_EQ(s.ActiveCtrl(), kCount);
  EXPECT_GT(s.Document().UpdateAllViewsCount(), updates);
  for (int id : {kTop, kEven}) {
    ASSERT_TRUE(s.Click(kAlong));
    updates = s.Document().UpdateAllViewsCount();
    ASSERT_TRUE(s.Click(id));
    EXPECT_EQ(s.ActiveCtrl(), kCount) << id;
    EXPECT_GT(s.Document().UpdateAllViewsCount(), updates) << id;
  }
  s.End();
  ExpectIni({{"Kind", "1"}, {"Uln", "0"}, {"Mode", "1"}});
}

TEST_F(Istrel, TheFocusGoesBackToAnEmptyPredecessorAndArrowKeysMoveIt) {
  Start();
  // A control whose predecessor in the chain is empty sends the focus back,
  // as the chain fills up.
  struct Back {
    int typed;  // the edit typed into before the click, 0 none
    int from, to;
  };
  const Back back[] = {{0, kStartY, kStartX}, {kStartX, kDirX, kStartY}, {kStartY, kDirY, kDirX},
                       {kDirX, kAreaX, kDirY},  {kDirY, kAreaY, kAreaX}};
  for (const Back& b : back) {
    if (b.typed != 0) TypeValue(b.typed, "1");
    ASSERT_TRUE(s.Click(b.from)) << b.from;
    EXPECT_EQ(s.ActiveCtrl(), b.to) << b.from;
  }
  // Down from an empty area X into the sizes: back to the start X.
  ASSERT_TRUE(s.Click(kAreaX));
  s.PressKey(VK_DOWN);
  EXPECT_EQ(s.ActiveCtrl(), kStartX);
  ResetAll();
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  struct Move {
    int from;
    UINT key;
    int to;
  };
  const Move moves[] = {
      {kStartY, VK_LEFT, kStartX}, {kDirY, VK_LEFT, kDirX},    {kAreaY, VK_LEFT, kAreaX},
      {kAcross, VK_LEFT, kAlong},  {kCount, VK_LEFT, kWidth},  {kDirY, VK_UP, kStartX},
      {kAreaY, VK_UP, kDirX},      {kAcross, VK_UP, kAreaX},   {kCount, VK_UP, kAlong},
      {kRun, VK_UP, kAlong},       {kStartX, VK_RIGHT, kStartY}, {kAlong, VK_RIGHT, kAcross},
      {kWidth, VK_RIGHT, kCount},  {kStartY, VK_DOWN, kDirX},  {kDirX, VK_DOWN, kAreaX},
      {kAreaY, VK_DOWN, kAlong},   {kAcross, VK_DOWN, kWidth},
  };
  for (const Move& m : moves) {
    s.ClientForm()->SetActiveCtrl(m.from);
    ASSERT_EQ(s.ActiveCtrl(), m.from);
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " key " << m.key;
  }
}

TEST_F(Istrel, TheMenuAndTheButtonEditTheCodeListAndTheClasses) {
  Start();
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  ASSERT_GE(menu.size(), 3u);
  for (const mfc::MenuItem& item : menu) EXPECT_NE(item.id, KCMD_ID_UNDO);  // nor the host's own first items
  for (const mfc::MenuItem& item : menu) EXPECT_NE(item.id, KCMD_ID_ENDCMD);
  EXPECT_EQ(menu[0].id, kCodeListMenu);
  EXPECT_EQ(menu[1].flags & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(menu[2].id, kKubunMenu);

  s.ScriptDialog(ivrel::AnswerCodeList({{0, 3100, 1}, {1, 3101, 2}}));
  ASSERT_TRUE(s.Menu(kCodeListMenu));
  EXPECT_EQ(s.ActiveCtrl(), kStartX);
  s.ScriptDialog(gelvar::AnswerKubun(7, 8, 9));
  ASSERT_TRUE(s.Menu(kKubunMenu));
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  Confirm(0);
  std::vector<host::ElementView> made = LastStairs();
  ASSERT_EQ(made.size(), 4u);
  EXPECT_THAT(made[0], host::HasRecord(host::kDmRecord, {{"classCode", 3100},
                                                         {"figureDiv", 1},
                                                         {"accuracy", 7},
                                                         {"areaClass", 8},
                                                         {"infoClass", 9}}));

  ASSERT_TRUE(s.Click(kStartY));
  s.ScriptDialog(ivrel::AnswerCodeList({{1, 3102, 3}}, 0));
  ASSERT_TRUE(s.Click(kCodeListButton));
  EXPECT_EQ(s.ActiveCtrl(), kStartX);
  s.End();
  ExpectIni({{"Jkn_GCode1", "3100"}, {"Jkn_GCode2", "3102"}, {"Jkn_GKbn2", "3"}, {"Jkn_Flgsw", "0"}});
}

// The run's cases, each with P1 (0, 0), P2 (10, 0), P3 (4, 3): sizes 4 and 3.
TEST_F(Istrel, TheRunDrawsTheSidesCheckedAndTheStepsOfItsLayout) {
  const double s45 = 0.75 * std::sin(std::numbers::pi / 4), c45 = 0.75 * std::cos(std::numbers::pi / 4);
  const std::vector<LN> arrow = {LN(PT(3, 1.5), PT(1, 1.5)), LN(PT(3, 1.5), PT(3 - c45, 1.5 - s45)),
                                 LN(PT(3, 1.5), PT(3 - c45, 1.5 + s45))};
  struct Case {
    const char* what;
    bool sides;
    int layout;         // kEven or kCentre
    int type;           // the tool
    const char* width;  // typed into 18017 before the count
    int count;
    std::vector<LN> lines;
    int entry0;  // how many lines take entry 0
  };
  const Case cases[] = {
      {"no side checked", false, kEven, 1, "1", 4,
       {LN(PT(4, 2), PT(3, 3)), LN(PT(4, 1), PT(3, 0)), LN(PT(3, 2), PT(2, 3)), LN(PT(3, 1), PT(2, 0)),
        Across(3, 3), LN(PT(2, 2), PT(1, 3)), LN(PT(2, 1), PT(1, 0)), Across(2, 3), LN(PT(1, 2), PT(0, 3)),
        LN(PT(1, 1), PT(0, 0)), Across(1, 3)},
       0},
      {"count 0 with the arrow", true, kEven, 2, "1", 0, Join(Frame(4, 3), arrow), 4},
      {"even with the arrow", true, kEven, 2, "1", 2, Join(Join(Frame(4, 3), {Across(2, 3)}), arrow), 4},
      // 4 / 1.5 fits 2 steps: the count typed is cut to them.
      {"centring, too large a count", true, kCentre, 0, "1.5", 5,
       Join(Frame(4, 3), {Across(3.5, 3), Across(2, 3), Across(0.5, 3)}), 4},
      {"centring, a smaller count", true, kCentre, 0, "1.5", 1, Join(Frame(4, 3), {Across(2.75, 3), Across(1.25, 3)}),
       4},
      {"centring without margin", true, kCentre, 0, "2", 2, Join(Frame(4, 3), {Across(2, 3)}), 4},
  };
  Start();
  int runs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int id : {kTop, kBottom, kRight, kLeft}) {
      if ((s.Control(id).check == BST_CHECKED) != c.sides) {
        ASSERT_TRUE(s.Click(id));
      }
    }
    ASSERT_TRUE(s.Click(c.layout));
    PickType(c.type);
    TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
    TypeValue(kWidth, c.width);
    Confirm(c.count);
    ++runs;
    ExpectLines(LastLines(), c.lines, c.what);
    std::vector<host::ElementView> made = LastStairs();
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_THAT(made[i], host::HasRecord(host::kDmRecord, {{"classCode", 3001},
                                                             {"figureDiv", static_cast<int>(i) < c.entry0 ? 34 : 99}}))
          << "line " << i;
    }
    EXPECT_EQ(s.UndoSteps().size(), static_cast<std::size_t>(runs));
  }
  EXPECT_TRUE(s.MessageBoxes().empty());
}

TEST_F(Istrel, TheStartPointOnTheDirectionPointMakesNoStairs) {
  Start();
  TypePoints(PT(5, 5), PT(5, 5), PT(4, 3));
  // No frame through the points: no sizes; typed ones do not help.
  EXPECT_EQ(Text(kAlong), "");
  TypeValue(kAlong, "4");
  TypeValue(kAcross, "3");
  Confirm(1);
  EXPECT_TRUE(LastStairs().empty());
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_TRUE(UndoEvents().empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{kMessage});
  EXPECT_EQ(s.MessageBoxes()[0].type, static_cast<UINT>(MB_OK));
  EXPECT_EQ(s.ActiveCtrl(), kStartX);  // the input starts again
  EXPECT_EQ(Text(kStartX), "");
}

TEST_F(Istrel, AZeroSizeShowsTheMessageWithoutAnUndoStep) {
  Start();
  // The area point on the direction line: nothing across.
  TypePoints(PT(0, 0), PT(10, 0), PT(6, 0));
  EXPECT_EQ(Text(kAlong), "6.0");
  EXPECT_EQ(Text(kAcross), "0.0");
  Confirm(2);
  EXPECT_TRUE(LastStairs().empty());
  EXPECT_TRUE(UndoEvents().empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{kMessage});
  // Square to the start point: nothing along.
  TypePoints(PT(0, 0), PT(10, 0), PT(0, 3));
  EXPECT_EQ(Text(kAlong), "0.0");
  Confirm(0);
  EXPECT_TRUE(View().Elements().empty());
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(Istrel, ARefusedGroupLeavesTheDrawingAndOneClosedBlock) {
  ULONG line = s.AddLine(PT(-5, 1), PT(10, 1));
  Start();
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  std::vector<BYTE> before = Bytes();
  umbrel::FailAppendAt(*s.Drawing(), 1);
  pendrel::ResetRecords();
  Confirm(2);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(host::Numbers(View().Elements()), std::vector<ULONG>{line});
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  EXPECT_EQ(UndoEvents(), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  for (const harmel::DrawingCall& c : harmel::Calls()) EXPECT_NE(c.op, "CreatePoly");
  EXPECT_EQ(Messages(), std::vector<std::string>{kMessage});
  // Nor is anything changed when the drawing object cannot be made.
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  harmel::FailNewAt(1);
  pendrel::ResetRecords();
  Confirm(2);
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(UndoEvents().empty());
  EXPECT_EQ(Messages().size(), 2u);
  // The next run creates as usual.
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  Confirm(0);
  EXPECT_EQ(LastStairs().size(), 4u);
}

TEST_F(Istrel, ALineTheDrawingClassRefusesIsMissingFromTheGroup) {
  Start();
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  harmel::FailCreateAt(2);
  Confirm(0);
  ExpectLines(LastLines(), {Frame(4, 3)[0], Frame(4, 3)[2], Frame(4, 3)[3]});
  EXPECT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_TRUE(s.MessageBoxes().empty());
}

TEST_F(Istrel, EmptyPointsEndTheCommandOrClearTheInput) {
  Start();
  // An empty direction point clears the whole input; the next one shows its
  // rubber line again.
  TypePoint(kStartX, PT(0, 0));
  TypeValue(kDirX, "");
  EXPECT_TRUE(s.Running());
  EXPECT_EQ(s.ActiveCtrl(), kStartX);
  EXPECT_EQ(Text(kStartX), "");
  TypePoint(kStartX, PT(1, 2));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(5, 2));
  EXPECT_EQ(Drawn(true), (std::vector<Segment>{{1, 2, 5, 2}, {1, 2, 5, 2}}));
  // So does an empty area point, with the rubber frame after it.
  TypePoint(kDirX, PT(10, 2));
  TypeValue(kAreaX, "");
  EXPECT_EQ(s.ActiveCtrl(), kStartX);
  EXPECT_EQ(Text(kDirX), "");
  TypePoint(kStartX, PT(0, 0));
  TypePoint(kDirX, PT(10, 0));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(4, 3));
  EXPECT_EQ(Drawn(true).size(), 4u);
  // An empty start point ends the command.
  TypeValue(kStartX, "");
  EXPECT_FALSE(s.Running());
  EXPECT_TRUE(View().Elements().empty());
}

TEST_F(Istrel, ThePreviewDrawsAStepLineOnADrawnSideOnceAndTheRunMakesIt) {
  Start();
  // 4 / 1.3 fits 3 steps with a margin of 0.05 at either end: the closing
  // lines lie within one device unit of the top and bottom sides.
  TypePoints(PT(0, 0), PT(10, 0), PT(4, 3));
  TypeValue(kWidth, "1.3");
  const Segment top{4, 3, 4, 0};
  mfc::ResetDcCalls();
  s.RestCursor();
  std::vector<Segment> marked = Drawn(false);
  // The four sides and the two inner lines at 2.65 and 1.35.
  ASSERT_EQ(marked.size(), 6u);
  EXPECT_EQ(marked[3], top);
  EXPECT_EQ(marked[4], (Segment{3, 3, 3, 0}));
  EXPECT_EQ(marked[5], (Segment{1, 3, 1, 0}));
  // Without the top side its closing line is drawn.
  ASSERT_TRUE(s.Click(kTop));
  mfc::ResetDcCalls();
  s.RestCursor();
  EXPECT_EQ(Drawn(false).size(), 3u + 3u);
  ASSERT_TRUE(s.Click(kTop));
  Confirm(3);
  ExpectLines(LastLines(), Join(Frame(4, 3), {Across(3.95, 3), Across(2.65, 3), Across(1.35, 3), Across(0.05, 3)}));
}

}  // namespace
