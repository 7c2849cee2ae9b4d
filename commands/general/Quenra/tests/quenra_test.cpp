// The cross-section drawing command as the host runs it: the built plug-in
// loaded in the headless host, driven as its user.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Qualmor/dialog.h"
#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "crosssection/ids.h"
#include "general/command_test.h"

namespace {

using namespace crosssection;
using general_test::HasKindAttributes;
using general_test::Num;
using Row = std::pair<double, double>;
// Serves as the profile section the settings live in and as the title of the undo steps.
constexpr char kPro[] = "横断作図";

bool Has(const std::vector<std::string>& v, const std::string& e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

// A member in short: its generation kind's element kind, points (division
// coordinates, rounded to 1e-6) and text.
std::string Short(const host::ElementView& e) {
  std::string out = e.kind == DELMCODE_PLN ? "pln" : e.kind == DELMCODE_LN ? "ln" : e.kind == DELMCODE_STR ? "text" : "?";
  if (e.kind == DELMCODE_STR) out += " \"" + e.text + "\"";
  for (const PT& p : e.points) {
    char text[64];
    // Adding 0.0 turns a negative zero into 0: -1e-9 rounds to -0, which would otherwise print as
    // "-0".
    std::snprintf(text, sizeof text, " %.6g,%.6g", std::round(p.x * 1e6) / 1e6 + 0.0,
                  std::round(p.y * 1e6) / 1e6 + 0.0);
    out += text;
  }
  return out;
}

// Sections are entered through the controls, so input rules and drawing are checked together;
// completing placement Y starts the drawing.
class Quenra : public general_test::CommandTest {
 protected:
  Quenra() : CommandTest("Quenra", kPro) {}

  void TypeRows(int grid, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Grid row 0 holds the headings, so data starts at row 1. Enter takes the distance and moves
      // to the height in column 2.
      ASSERT_TRUE(s.ClickCell(grid, static_cast<int>(i) + 1, 1));
      s.TypeText(Num(rows[i].first));
      s.PressEnter();
      s.TypeText(Num(rows[i].second));
      s.PressEnter();
    }
  }
  void TypePoint(const PT& p) {
    Enter(kPlaceX, p.x);
    Enter(kPlaceY, p.y);
  }
  // Name, H, the rows, DL and the point, as a user gives them.
  void Section(const char* name, double h, double dl, const std::vector<Row>& left, const std::vector<Row>& right,
               const PT& p) {
    // Rows typed earlier are not cleared: an empty list leaves a grid as it is, and a shorter one
    // leaves the rows below. The point comes last because it triggers the drawing with the values
    // given so far.
    Enter(kName, name);
    Enter(kGroundHeight, h);
    TypeRows(kLeftGrid, left);
    TypeRows(kRightGrid, right);
    Enter(kDl, dl);
    TypePoint(p);
  }
  std::vector<host::ElementView> Members() { return LastGroup({host::TextRecordReader()}); }
  std::vector<std::string> LastSection() {
    std::vector<std::string> out;
    for (const host::ElementView& e : Members()) out.push_back(Short(e));
    return out;
  }
  int Groups() {
    int n = 0;
    host::DrawingView v = View();
    // Members of a group are not listed in Elements, so this counts drawn sections.
    for (const host::ElementView& e : v.Elements()) n += e.kind == DELMCODE_SUB ? 1 : 0;
    return n;
  }
  // The current division's stored matrix, its flag left as it is.
  void StoreMatrix(const MTRX& m) {
    // With the flag clear the points are stored as page coordinates, while the matrix still
    // supplies the scales of the section.
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = m;
    ASSERT_EQ(division.Flush(), 1);
  }
};

TEST_F(Quenra, TheWorkedExampleIsOneGeneratedGroupOfSevenElementsOfTheirKinds) {
  Start();
  EXPECT_EQ(s.HelpNum(), 1);
  TKorvaHelpContext help = s.HelpContext(0);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "Quenra.dll");
  EXPECT_EQ(std::string(help.GetTitle()), "横断作図コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kPageDialog);

  // Heights count from the DL, which lies at y 50: 10.2 - 8 puts the centre ground at 52.2, 10 - 8
  // the left end at 52, and 9.5 - 8 the right end at 51.5. Distances 5 and 3 give x 95 and 103.
  // The name stands 40 above the DL, and the centre line stays 1.5 away from both.
  Section("No.1", 10.2, 8.0, {{5.0, 10.0}}, {{3.0, 9.5}}, PT(100, 50));
  host::DrawingView v = View();
  ASSERT_EQ(v.Elements().size(), 1u);
  EXPECT_THAT(v.Elements()[0], ::testing::AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP)));
  EXPECT_EQ(LastSection(), (std::vector<std::string>{
                               "pln 100,52.2 95,52",          // left ground line
                               "pln 100,52.2 103,51.5",       // right ground line
                               "ln 95,50 103,50",             // DL line
                               "ln 100,51.5 100,88.5",        // centre line
                               "text \"No.1\" 100,90",        // the name
                               "text \"DL=8.000\" 103,50.3",  // right end
                               "text \"DL=8.000\" 95,50.3",   // left end
                           }));
  // In the order the members are stored, which is also the order of the attribute requests.
  const unsigned short kinds[7] = {18, 18, 16, 17, 14, 15, 15};
  std::vector<host::ElementView> m = Members();
  std::vector<zentrel::AttrCall> calls = zentrel::Calls();
  ASSERT_EQ(m.size(), 7u);
  ASSERT_EQ(calls.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_THAT(m[i], HasKindAttributes(kinds[i])) << i;
    EXPECT_EQ(calls[i].kind, kinds[i]) << i;
    EXPECT_EQ(m[i].mode, 0) << "open: " << i;
  }
  // The name centred on its origin (code 1), the right DL value ending at
  // it (2), the left one starting at it (0); heights and fonts as set.
  const int codes[3] = {1, 2, 0};
  // The texts start at member 4, after two ground lines, the DL line and the centre line.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_THAT(m[4 + i], host::HasRecord(host::kTextRecord, {{"flags", codes[i]}, {"height", 1.5}, {"font", 0}}));
  }
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, kPro);
  // Drawing empties the point but keeps the other values, so a new point alone draws the next
  // section.
  EXPECT_EQ(s.ActiveCtrl(), kName);
  EXPECT_EQ(s.Control(kPlaceX).text, "");
  EXPECT_EQ(s.Control(kName).text, "No.1") << "the values stay";

  // With page = 2·division + (1000, 2000) the same page places, stored in
  // division coordinates; the texts keep their paper height on the page.
  MoveDivision(MTRX(2, 0, 0, 2, 1000, 2000));
  TypePoint(PT(100, 50));
  ASSERT_EQ(Groups(), 2);
  // The inverse of the page matrix: (95, 52) becomes (-452.5, -974).
  auto div = [](double x, double y) { return Num((x - 1000) / 2) + "," + Num((y - 2000) / 2); };
  EXPECT_EQ(LastSection(), (std::vector<std::string>{
                               "pln " + div(100, 52.2) + " " + div(95, 52),
                               "pln " + div(100, 52.2) + " " + div(103, 51.5),
                               "ln " + div(95, 50) + " " + div(103, 50),
                               "ln " + div(100, 51.5) + " " + div(100, 88.5),
                               "text \"No.1\" " + div(100, 90),
                               "text \"DL=8.000\" " + div(103, 50.3),
                               "text \"DL=8.000\" " + div(95, 50.3),
                           }));
  // The paper height of 1.5 is halved by the division's scale of 2.
  for (std::size_t i = 4; i < 7; ++i) {
    EXPECT_THAT(Members()[i], host::HasRecord(host::kTextRecord, {{"height", 0.75}}));
  }
  EXPECT_EQ(s.UndoSteps().size(), 2u);
  s.Undo();
  EXPECT_EQ(Groups(), 1);
}

// A plain TEST with a fixture object per case gives each case its own host, INI and grids, so rows
// and settings cannot carry over.
TEST(QuenraCases, OtherSections) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> ini;
    std::vector<Row> left, right;
    MTRX stored;  // the division's stored matrix, its flag clear
    std::vector<std::string> members;
  };
  // H 2, DL 1, P (0, 0) unless said: the ground at the centre (0, 1).
  const std::string centre = "ln 0,1.5 0,38.5";
  // Shared by the cases with the default offset of 40, where the centre line stops 1.5 below the
  // name, at 40 - 1.5 = 38.5.
  const std::string name = "text \"A\" 0,40";
  // Left distances are subtracted from x, so the row (-2, 3) lands at x 2 and y 3 - 1 = 2, on the
  // right, while the DL line still ends at 0. With offset 3 the centre line runs from 1.5 to 3 -
  // 1.5, which is one point. DL placements 0 to 3 mean no value, left, right and both.
  const Case cases[] = {
      {"no rows: a DL line of no length", {}, {}, {}, MTRX(),
       {"ln 0,0 0,0", centre, name, "text \"DL=1.000\" 0,0.3", "text \"DL=1.000\" 0,0.3"}},
      {"a negative distance lies right and does not widen the left",
       {{"Jkn_Dlkind", "0"}}, {{4, 1}, {-2, 3}}, {}, MTRX(),
       {"pln 0,1 -4,0 2,2", "ln -4,0 0,0", centre, name}},
      {"offset 3 with height 1.5: the centre line a point",
       {{"Jkn_Ofsetdl", "3"}, {"Jkn_Strh", "1.5"}, {"Jkn_Dlkind", "0"}}, {}, {}, MTRX(),
       {"ln 0,0 0,0", "ln 0,1.5 0,1.5", "text \"A\" 0,3"}},
      {"DL placement 0", {{"Jkn_Dlkind", "0"}}, {{1, 1}}, {}, MTRX(), {"pln 0,1 -1,0", "ln -1,0 0,0", centre, name}},
      {"DL placement 1: left", {{"Jkn_Dlkind", "1"}}, {{1, 1}}, {}, MTRX(),
       {"pln 0,1 -1,0", "ln -1,0 0,0", centre, name, "text \"DL=1.000\" -1,0.3"}},
      {"DL placement 2: right", {{"Jkn_Dlkind", "2"}}, {{1, 1}}, {}, MTRX(),
       {"pln 0,1 -1,0", "ln -1,0 0,0", centre, name, "text \"DL=1.000\" 0,0.3"}},
      {"DL placement 3: right, then left", {{"Jkn_Dlkind", "3"}}, {}, {{1, 1}}, MTRX(),
       {"pln 0,1 1,0", "ln 0,0 1,0", centre, name, "text \"DL=1.000\" 1,0.3", "text \"DL=1.000\" 0,0.3"}},
      {"switches off", {{"Jkn_Clnsw", "0"}, {"Jkn_Dlnsw", "0"}, {"Jkn_Dlkind", "0"}}, {{1, 1}}, {}, MTRX(),
       {"pln 0,1 -1,0", name}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zentrel::ResetCalls();
    // The using lines open the fixture's protected helpers to this test, and the empty TestBody
    // makes the class one that can be created.
    struct Run : Quenra {
      using Quenra::Ini;
      using Quenra::LastSection;
      using Quenra::Section;
      using Quenra::Start;
      using Quenra::StoreMatrix;
      void TestBody() override {}
    } t;
    // The INI must be filled before Start, since the page reads it when its dialog is initialised.
    for (const auto& [key, value] : c.ini) t.Ini(key, value);
    t.StoreMatrix(c.stored);
    t.Start();
    t.Section("A", 2, 1, c.left, c.right, PT(0, 0));
    EXPECT_EQ(t.LastSection(), c.members);
  }
}

TEST_F(Quenra, TheWorkedExampleUnderTheStoredScales) {
  // Scales 2 (horizontal) and 5 (vertical), the flag clear: the points are
  // stored as computed on the page.
  MTRX m;
  m.sx = 2.0;
  m.sy = 5.0;
  StoreMatrix(m);
  Start();
  Section("No.1", 10.2, 8.0, {{5.0, 10.0}}, {{3.0, 9.5}}, PT(100, 50));
  std::vector<std::string> got = LastSection();
  ASSERT_GE(got.size(), 2u);
  // The left end is at x 100 - 5 × 2 = 90, and the ground at the centre at y 50 + 2.2 × 5 = 61.
  EXPECT_EQ(got[0], "pln 100,61 90,60");
  EXPECT_EQ(got[1], "pln 100,61 106,57.5");
  // The word set: the scales taken crosswise.
  m.cross = 1;
  // Stored while the command runs: the next drawing must read the matrix afresh.
  StoreMatrix(m);
  TypePoint(PT(100, 50));
  got = LastSection();
  ASSERT_GE(got.size(), 2u);
  // Now 5 stretches the distances and 2 the heights: 100 - 5 × 5 = 75 and 50 + 2.2 × 2 = 54.4.
  EXPECT_EQ(got[0], "pln 100,54.4 75,54");
  EXPECT_EQ(got[1], "pln 100,54.4 115,53");
}

TEST_F(Quenra, TextsInATurnedDivisionStandOnThePageAsComputed) {
  // page = division turned by 90° and doubled, then moved.
  const MTRX toPage(0, 2, -2, 0, 1000, 2000);
  MoveDivision(toPage);
  Ini("Jkn_Dlkind", "1");
  Start();
  Section("A", 2, 1, {{1, 1}}, {}, PT(0, 0));
  std::vector<host::ElementView> m = Members();
  // One DL value on the left makes five members, with the name and that value at 3 and 4.
  ASSERT_EQ(m.size(), 5u);
  // Back on the page: each text at its computed origin, angle 0, paper
  // height (the lines likewise at their page places).
  const PT origins[] = {PT(0, 40), PT(-1, 0.3)};
  for (std::size_t i = 0; i < 2; ++i) {
    const host::ElementView& text = m[3 + i];
    ASSERT_EQ(text.points.size(), 1u);
    PT p = text.points[0];
    // toPage maps division to page, so applying it to a stored point brings back the computed one.
    toPage.XY(&p.x, &p.y);
    EXPECT_NEAR(p.x, origins[i].x, 1e-9) << i;
    EXPECT_NEAR(p.y, origins[i].y, 1e-9) << i;
    const host::ViewRecord* r = text.Record(host::kTextRecord);
    ASSERT_NE(r, nullptr);
    EXPECT_THAT(text, host::HasRecord(host::kTextRecord, {{"height", 0.75}}));
    double angle = 0.0;
    for (const host::ViewField& f : r->fields) {
      if (f.name == "angle") angle = std::get<double>(f.value);
    }
    // The remainder compares angles modulo a full turn, so -90° and 270° both pass.
    EXPECT_NEAR(std::remainder(angle + std::numbers::pi / 2, 2 * std::numbers::pi), 0.0, 1e-9)
        << "turned back by the division's angle";
  }
  // The ground line starts at the centre, H - DL = 2 - 1 above the DL.
  PT start = m[0].points[0];
  toPage.XY(&start.x, &start.y);
  EXPECT_NEAR(start.x, 0.0, 1e-9);
  EXPECT_NEAR(start.y, 1.0, 1e-9);
}

TEST_F(Quenra, ThePage) {
  Ini("Dname", "No.7");
  Ini("H", "12.5");
  Ini("Dl", "-3");
  Start();
  EXPECT_EQ(s.Control(kName).text, "No.7");
  EXPECT_EQ(s.Control(kGroundHeight).text, "12.500");
  EXPECT_EQ(s.Control(kDl).text, "-3.000");
  const std::pair<int, const char*> helps[] = {
      {kPlaceX, "配意位置の座標 Xを入力して下さい。"},
      {kPlaceY, "配意位置の座標 Yを入力して下さい。"},
      {kName, "断面名称を入力して下さい。"},
      {kGroundHeight, "地盤高を入力して下さい。"},
      {kDl, "ＤＬ位置を入力して下さい。"},
      {kLeftGrid, "左側の横断距離/地盤高の入力をして下さい。"},
      {kRightGrid, "右側の横断距離/地盤高の入力をして下さい。"},
      {kSettingsButton, "作図設定画面が開きます。"},
  };
  for (const auto& [id, text] : helps) EXPECT_EQ(s.ContextHelp(id), text) << id;
  // The prompt belongs to the placement point, which is not active after the start.
  EXPECT_EQ(s.Prompt(), "");
  ASSERT_TRUE(s.Click(kPlaceX));
  EXPECT_EQ(s.Prompt(), "配置位置の座標を指示して下さい。");

  // Lengths converted into the division: ±9999.999 taken; with page =
  // 2·division, 19999.998 too; a singular matrix counts as the identity.
  struct Typed {
    MTRX stored;
    const char* text;
    bool taken;
  };
  const MTRX doubled(2, 0, 0, 2, 0, 0);
  const MTRX singular(0, 0, 0, 0, 5, 5);
  // The limit applies after conversion: 19999.998 halves to 9999.999 and passes, 20000 halves to
  // 10000 and does not. An empty height is refused too.
  const Typed typed[] = {{MTRX(), "9999.999", true},    {MTRX(), "-9999.999", true}, {MTRX(), "10000", false},
                         {MTRX(), "", false},           {doubled, "19999.998", true}, {doubled, "20000", false},
                         {singular, "9999.999", true}, {singular, "10000", false}};
  for (const Typed& t : typed) {
    // Changed while the page is open, because the conversion takes the matrix at the time of
    // typing.
    StoreMatrix(t.stored);
    // A valid value goes in first and the records are cleared after it, so that the event tested
    // comes from t.text.
    Enter(kGroundHeight, "1");
    pendrel::ResetRecords();
    Enter(kGroundHeight, t.text);
    EXPECT_EQ(Has(s.Events(), "EditRefused " + std::to_string(kGroundHeight)), !t.taken) << t.text;
  }
  StoreMatrix(MTRX());
  Enter(kGroundHeight, "1");

  // Y without X: X first. Up and Down along name, height, DL and X.
  ASSERT_TRUE(s.Click(kPlaceY));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  // Both ends stop: Down on placement X and Up on the name stay where they are.
  const std::pair<UINT, int> moves[] = {{VK_DOWN, kGroundHeight}, {VK_DOWN, kDl},  {VK_DOWN, kPlaceX},
                                        {VK_DOWN, kPlaceX},       {VK_UP, kDl},    {VK_UP, kGroundHeight},
                                        {VK_UP, kName},           {VK_UP, kName}};
  ASSERT_TRUE(s.Click(kName));
  for (const auto& [key, to] : moves) {
    s.PressKey(key);
    EXPECT_EQ(s.ActiveCtrl(), to) << key;
  }
  // Enter along the value-taken table; an empty name goes on, it does not end.
  Enter(kName, "");
  EXPECT_TRUE(s.Running());
  EXPECT_EQ(s.ActiveCtrl(), kGroundHeight);
  s.PressEnter();
  EXPECT_TRUE(s.GridHasFocus(kLeftGrid));
  ASSERT_TRUE(s.Click(kDl));
  s.PressShiftTab();
  EXPECT_TRUE(s.GridHasFocus(kRightGrid));

  // A picked point draws one and starts again at the name, whose empty text
  // still makes a name element.
  ASSERT_TRUE(s.Click(kPlaceX));
  s.PickPoint(PT(5, 5));
  EXPECT_EQ(Groups(), 1);
  EXPECT_EQ(s.ActiveCtrl(), kName);
  // The name stands at 5 + 40 = 45, and its empty text must not drop the element.
  EXPECT_TRUE(Has(LastSection(), "text \"\" 5,45"));

  // An empty placement X ends the command; closing writes only the page's
  // three keys.
  Enter(kName, "終点");
  Enter(kPlaceX, "");
  EXPECT_FALSE(s.Running());
  // No Jkn_ key appears, since those are written by the OK of the settings dialog, which was not
  // opened here.
  EXPECT_EQ(s.IniKeys(kPro), (std::vector<std::string>{"Dname", "H", "Dl"}));
  EXPECT_EQ(IniOf("Dname"), "終点");
  EXPECT_EQ(IniOf("H"), "1");
  EXPECT_EQ(IniOf("Dl"), "-3");
}

TEST_F(Quenra, GridsKeepTheirRowsAndTakeTheirKeys) {
  Start();
  EXPECT_EQ(s.Grid(kLeftGrid)->GetRowCount(), 100);
  EXPECT_EQ(s.CellText(kLeftGrid, 0, 1), "距離");
  EXPECT_EQ(s.CellText(kLeftGrid, 0, 2), "地盤高");
  // A grid that takes the focus (0x52C) puts the cursor back to its idle mode.
  pendrel::ResetRecords();
  ASSERT_TRUE(s.ClickCell(kRightGrid, 1, 1));
  EXPECT_TRUE(Has(s.Events(), "SetMode 0 1000"));
  // Enter in the view reaches the grid that has the focus, else the page.
  s.TypeText("6");
  // The key arrives through the view, not the grid, and must act like Enter typed in the cell: it
  // takes 6 and moves to column 2.
  s.PressEnterInView();
  EXPECT_EQ(s.CellText(kRightGrid, 1, 1), "           6.000");
  EXPECT_EQ(s.CurrentCell(kRightGrid), (LUMREL_CELL{1, 2}));
  ASSERT_TRUE(s.Type(kPlaceX, "10"));
  s.PressEnterInView();
  EXPECT_EQ(s.ActiveCtrl(), kPlaceY);

  // The rows stay for the next section.
  Section("A", 2, 1, {{1, 1}}, {}, PT(0, 0));
  TypePoint(PT(10, 0));
  EXPECT_EQ(Groups(), 2);
  EXPECT_EQ(LastSection()[0], "pln 10,1 9,0");
  // The right row holds the 6 typed above and no height, which counts as 0: x is 10 + 6 and y is 0
  // - 1.
  EXPECT_EQ(LastSection()[1], "pln 10,1 16,-1");
  EXPECT_EQ(s.CellText(kLeftGrid, 1, 1), "           1.000");
}

TEST_F(Quenra, ThePreviewFollowsTheCursorOnlyInThePlacementPoint) {
  Start();
  Enter(kName, "A");
  Enter(kGroundHeight, 10.2);
  TypeRows(kLeftGrid, {{5.0, 10.0}});
  TypeRows(kRightGrid, {{3.0, 9.5}});
  Enter(kDl, 8.0);
  ASSERT_EQ(s.ActiveCtrl(), kPlaceX);
  // Page points become (2x, 400 - 2y) in the view, so (100, 52.2) is drawn at (200, 296) after
  // rounding.
  s.SetViewMatrix(MTRX(2, 0, 0, -2, 0, 400));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(100, 50));
  std::vector<std::pair<int, int>> got;
  for (const mfc::DcCall& c : s.DcCalls()) {
    // Keeps the line work, in drawing order: left ground, right ground, DL line and centre line.
    if (c.op == "MoveTo" || c.op == "LineTo") got.emplace_back(c.points[0].x, c.points[0].y);
  }
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{200, 296}, {190, 296}, {200, 296}, {206, 297},
                                                    {190, 300}, {206, 300}, {200, 297}, {200, 223}}));
  EXPECT_EQ(Groups(), 0);
  ASSERT_TRUE(s.Click(kName));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(100, 50));
  EXPECT_TRUE(s.DcCalls().empty());
}

TEST_F(Quenra, TheSettingsDialog) {
  Start();
  // No section: the defaults, and no code-list or class button.
  s.ScriptDialog([](CDialog& d) {
    auto info = [&](int id) { return mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, id)); };
    EXPECT_EQ(d.GetTemplateId(), kSettingsDialog);
    EXPECT_EQ(info(kNameOffset).text, "40.0");
    EXPECT_EQ(info(kNameHeight).text, "1.5");
    EXPECT_EQ(info(kDlTextHeight).text, "1.5");
    EXPECT_EQ(info(kNameFont).curSel, 0);
    EXPECT_EQ(info(kDlFont).curSel, 0);
    for (int id = kDlNone; id <= kDlBoth; ++id) EXPECT_EQ(info(id).check, id == kDlBoth ? 1 : 0) << id;
    EXPECT_EQ(info(kCentreLineOn).check, 1);
    EXPECT_EQ(info(kDlLineOn).check, 1);
    EXPECT_EQ(info(kCentreLineType).text, "二点鎖線");
    EXPECT_EQ(info(kDlLineType).text, "実線");
    EXPECT_EQ(::GetDlgItem(d.m_hWnd, kCodeListButton), nullptr);
    EXPECT_EQ(::GetDlgItem(d.m_hWnd, kKubunButton), nullptr);
    auto* dialog = dynamic_cast<CQualmorDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCtxHelp(IDOK), "設定内容を確定して画面を閉じます。");
    EXPECT_EQ(dialog->GetCtxHelp(kDlBoth), "DLの数値を左右に作図します。");
    // A change is made before Cancel, so that the checks after the dialog show it was dropped.
    mfc::UserClick(::GetDlgItem(d.m_hWnd, kDlNone));
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDCANCEL));
  });
  // The script above runs inside this click, as the dialog is modal.
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  EXPECT_TRUE(s.IniKeys(kPro).empty()) << "cancel keeps";
  Section("A", 2, 1, {{1, 1}}, {}, PT(0, 0));
  // One ground line, the DL line, the centre line, the name and two DL values.
  EXPECT_EQ(LastSection().size(), 6u) << "both DL values still";

  // OK writes the ten keys in order, and the next section takes them.
  s.ScriptDialog([](CDialog& d) {
    HWND h = d.m_hWnd;
    mfc::UserClick(::GetDlgItem(h, kDlLeft));
    mfc::UserClick(::GetDlgItem(h, kCentreLineOn));
    ::SetDlgItemTextA(h, kNameHeight, "2.5");
    ::SetDlgItemTextA(h, kNameOffset, "30");
    mfc::UserSelect(::GetDlgItem(h, kDlFont), 1);
    // Set up before the click, because the line type button asks for the choice at once.
    rastel::ScriptPick(1);
    mfc::UserClick(::GetDlgItem(h, kDlLineType));
    mfc::UserClick(::GetDlgItem(h, IDOK));
  });
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_EQ(s.IniKeys(kPro), (std::vector<std::string>{"Jkn_Ofsetdl", "Jkn_Strh", "Jkn_Font", "Jkn_Dlstrh",
                                                        "Jkn_Dlfont", "Jkn_Dlkind", "Jkn_Clnsw", "Jkn_Dlnsw",
                                                        "Jkn_Cstyle", "Jkn_Dstyle"}));
  // Jkn_Cstyle was not touched and keeps its default 3, but OK writes it with the rest.
  const std::pair<const char*, const char*> written[] = {
      {"Jkn_Ofsetdl", "30"}, {"Jkn_Strh", "2.5"}, {"Jkn_Font", "0"}, {"Jkn_Dlstrh", "1.5"}, {"Jkn_Dlfont", "1"},
      {"Jkn_Dlkind", "1"},   {"Jkn_Clnsw", "0"},  {"Jkn_Dlnsw", "1"}, {"Jkn_Cstyle", "3"},  {"Jkn_Dstyle", "1"}};
  for (const auto& [key, value] : written) EXPECT_EQ(IniOf(key), value) << key;
  TypePoint(PT(0, 0));
  // The centre line is gone, the name is at the new offset of 30 and one DL value is left.
  EXPECT_EQ(LastSection(), (std::vector<std::string>{"pln 0,1 -1,0", "ln -1,0 0,0", "text \"A\" 0,30",
                                                     "text \"DL=1.000\" -1,0.3"}));
  std::vector<host::ElementView> m = Members();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_THAT(m[2], host::HasRecord(host::kTextRecord, {{"height", 2.5}, {"font", 0}}));
  EXPECT_THAT(m[3], host::HasRecord(host::kTextRecord, {{"height", 1.5}, {"font", 1}}));
  EXPECT_THAT(m[1], HasKindAttributes(16)) << "the line types chosen are not applied";
}

TEST_F(Quenra, KeysAreBroughtIntoTheDialogsRangesWhenRead) {
  // Bad values are treated by kind: H and Dl outside their range become 0, the choices and the
  // switch go back to their defaults, the name height 0 and the offset 5000 move to the limits 0.1
  // and 999.9, and text that is no number gives the default 1.5.
  const std::pair<const char*, const char*> stored[] = {
      {"H", "10000"},           {"Dl", "1e+100"},      {"Jkn_Strh", "0"},    {"Jkn_Dlstrh", "x"},
      {"Jkn_Ofsetdl", "5000"},  {"Jkn_Dlkind", "7"},   {"Jkn_Font", "9"},    {"Jkn_Clnsw", "2"}};
  for (const auto& [key, value] : stored) Ini(key, value);
  Start();
  EXPECT_EQ(s.Control(kGroundHeight).text, "0.000");
  EXPECT_EQ(s.Control(kDl).text, "0.000");
  s.ScriptDialog([](CDialog& d) {
    auto info = [&](int id) { return mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, id)); };
    EXPECT_EQ(info(kNameHeight).text, "0.1");
    EXPECT_EQ(info(kDlTextHeight).text, "1.5") << "no number: the default";
    EXPECT_EQ(info(kNameOffset).text, "999.9");
    EXPECT_EQ(info(kDlBoth).check, 1);
    EXPECT_EQ(info(kNameFont).curSel, 0);
    EXPECT_EQ(info(kCentreLineOn).check, 1);
    // OK writes the values in use, so the keys checked below hold the corrected ones.
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_EQ(IniOf("Jkn_Strh"), "0.1");
  EXPECT_EQ(IniOf("Jkn_Dlkind"), "3");
  EXPECT_EQ(IniOf("Jkn_Font"), "0");
  EXPECT_EQ(IniOf("Jkn_Clnsw"), "1");
}

TEST_F(Quenra, FailuresLeaveTheDrawingAsItWas) {
  Start();
  Enter(kName, "A");
  Enter(kGroundHeight, 2.0);
  TypeRows(kLeftGrid, {{1, 1}});
  Enter(kDl, 1.0);

  // A refused group: the drawing as it was, the block closed, no step.
  std::vector<BYTE> before = Bytes();
  // The first append is the group itself, so the whole run fails.
  umbrel::FailAppendAt(*s.Drawing(), 1);
  pendrel::ResetRecords();
  TypePoint(PT(0, 0));
  umbrel::FailAppendAt(*s.Drawing(), 0);
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(Has(s.Events(), "UndoBlock 0"));
  EXPECT_TRUE(Has(s.Events(), "UndoBlock 1"));
  EXPECT_FALSE(Has(s.Events(), std::string("SetUndoTitle ") + kPro));
  EXPECT_TRUE(s.UndoSteps().empty());
  // The form is reset although nothing was drawn, so the point must be given again.
  EXPECT_EQ(s.ActiveCtrl(), kName) << "reset for the next one";

  // An element the group refuses (the second: the DL line) is left out.
  umbrel::FailAppendAt(*s.Drawing(), 3);
  // The appends count the group first, then the ground line, so the third is the DL line.
  TypePoint(PT(0, 0));
  umbrel::FailAppendAt(*s.Drawing(), 0);
  EXPECT_EQ(LastSection(), (std::vector<std::string>{"pln 0,1 -1,0", "ln 0,1.5 0,38.5", "text \"A\" 0,40",
                                                     "text \"DL=1.000\" 0,0.3", "text \"DL=1.000\" -1,0.3"}));
  // An element left out does not undo the rest, and the run still makes one step.
  EXPECT_EQ(s.UndoSteps().size(), 1u);

  // No placement point: nothing, no block.
  before = Bytes();
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kPlaceX));
  // Sent by hand, because a click on Y while X is empty would put the focus back on X.
  BORMEL_EDITCHANGE y;
  y.nCtrlID = kPlaceY;
  y.nChangeKind = BORMEL_EC_Y;
  y.nFlags = BORMEL_ECF_FIX | BORMEL_ECF_NEXT;
  s.ClientForm()->SendEditChanged(y);
  EXPECT_EQ(Bytes(), before);
  // Unlike a refused group, a missing point is noticed before the block is opened.
  EXPECT_FALSE(Has(s.Events(), "UndoBlock 0"));
}

}  // namespace
