// The DM cross-section command as the host runs it: the built plug-in loaded
// in the headless host, driven as its user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Gelvar/testing.h"
#include "Harmel/testing.h"
#include "Ivrel/testing.h"
#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "crosssection/ids.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "win/profile.h"

namespace {

using namespace crosssection;
using ::testing::AllOf;
using Row = std::pair<double, double>;
constexpr char kPro[] = "DM横断作図";

std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

bool Has(const std::vector<std::string>& v, const std::string& e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

// A member of a cross-section in short: its kind, points (division
// coordinates) and text.
std::string Describe(const host::ElementView& e) {
  std::string out = e.kind == DELMCODE_PLN ? "pln" : e.kind == DELMCODE_STR ? "text" : std::to_string(e.kind);
  if (e.kind == DELMCODE_STR) out += " \"" + e.text + "\"";
  for (const PT& p : e.points) {
    char text[64];
    std::snprintf(text, sizeof text, " %.6g,%.6g", std::round(p.x * 1e6) / 1e6 + 0.0, std::round(p.y * 1e6) / 1e6 + 0.0);
    out += text;
  }
  return out;
}

// The user's side of a session: values typed, rows typed into the grids, the
// placement point, and what the drawing holds.
struct User {
  host::Session& s;

  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(kPro, key, value, s.ConditionIni().c_str()));
  }
  std::string IniOf(const char* key) { return s.IniValue(kPro, key).value_or("(none)"); }
  void Start() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Nerith")));
    s.SetCommand(kPro);
    ASSERT_EQ(s.Start(), 1);
  }
  void TypeValue(int id, const std::string& text) {
    ASSERT_TRUE(s.Type(id, text));
    s.PressEnter();
  }
  void TypeRows(int grid, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ASSERT_TRUE(s.ClickCell(grid, static_cast<int>(i) + 1, 1));
      s.TypeText(Num(rows[i].first));
      s.PressEnter();
      s.TypeText(Num(rows[i].second));
      s.PressEnter();
    }
  }
  void TypePoint(const PT& p) {
    TypeValue(kPlaceX, Num(p.x));
    TypeValue(kPlaceY, Num(p.y));
  }
  // Name, H, DL, the rows and the point, as a user gives them.
  void Section(const char* name, double h, double dl, const std::vector<Row>& left, const std::vector<Row>& right,
               const PT& p) {
    TypeValue(kName, name);
    TypeValue(kGroundHeight, Num(h));
    TypeRows(kLeftGrid, left);
    TypeRows(kRightGrid, right);
    TypeValue(kDl, Num(dl));
    TypePoint(p);
  }
  host::DrawingView View() {
    return host::ViewDrawing(s.Drawing(), {host::DmRecordReader(), host::TextRecordReader()});
  }
  // The members of the division's last element when it is a group.
  std::vector<host::ElementView> LastGroup() {
    host::DrawingView v = View();
    if (v.Elements().empty() || v.Elements().back().kind != DELMCODE_SUB) return {};
    return v.Elements().back().children;
  }
  std::vector<std::string> LastSection() {
    std::vector<std::string> out;
    for (const host::ElementView& e : LastGroup()) out.push_back(Describe(e));
    return out;
  }
  int Groups() {
    int n = 0;
    host::DrawingView v = View();
    for (const host::ElementView& e : v.Elements()) n += e.kind == DELMCODE_SUB ? 1 : 0;
    return n;
  }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    s.Drawing()->Serialize(&b);
    return b;
  }
  // The current division's stored matrix, in force or not.
  void SetDivisionMatrix(const MTRX& m, bool inForce) {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = m;
    if (inForce) division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
};

void ResetStandIns() {
  harmel::ResetCalls();
  harmel::FailCreateAt(0);
  harmel::FailNewAt(0);
  gelvar::SetKubunData(3, 4, 5);
}

class Nerith : public ::testing::Test {
 protected:
  void SetUp() override { ResetStandIns(); }
  host::Session s;
  User u{s};
};

TEST_F(Nerith, TheWorkedExampleAsOneGroupOfSevenDmElements) {
  for (int i = 1; i <= 5; ++i) {
    u.Ini(("Jkn_GCode" + std::to_string(i)).c_str(), std::to_string(1000 + i - 1).c_str());
    u.Ini(("Jkn_GKbn" + std::to_string(i)).c_str(), std::to_string(10 + i - 1).c_str());
  }
  u.Ini("Jkn_Flgsw", "0");
  u.Start();
  u.Section("No.1", 10.2, 8.0, {{5.0, 10.0}}, {{3.0, 9.5}}, PT(100, 50));

  std::vector<host::ElementView> m = u.LastGroup();
  ASSERT_EQ(m.size(), 7u);
  EXPECT_EQ(u.LastSection(), (std::vector<std::string>{
                                 "pln 100,52.2 95,52",       // left ground line
                                 "pln 100,52.2 103,51.5",    // right ground line
                                 "pln 95,50 103,50",         // DL line
                                 "pln 100,51.5 100,88.5",    // centre line
                                 "text \"No.1\" 100,90",     // the name
                                 "text \"DL=8.000\" 103,50.3",  // right end
                                 "text \"DL=8.000\" 95,50.3",   // left end
                             }));
  const int entries[7] = {4, 4, 2, 3, 0, 1, 1};
  for (int i = 0; i < 7; ++i) {
    EXPECT_THAT(m[static_cast<std::size_t>(i)],
                host::HasRecord(host::kDmRecord, {{"classCode", 1000 + entries[i]},
                                                  {"figureDiv", 10 + entries[i]},
                                                  {"type", i < 4 ? 0 : 3},
                                                  {"accuracy", 3},
                                                  {"areaClass", 4},
                                                  {"infoClass", 5}}))
        << "member " << i;
  }
  // The texts: heights and fonts of the settings, the middle of the base
  // line for the name, the right and left ends for the DL values.
  const int references[3] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(m[static_cast<std::size_t>(4 + i)],
                host::HasRecord(host::kTextRecord, {{"flags", references[i]}, {"height", 1.5}, {"font", 0}}));
  }
  // The drawing class was handed the switch; one step titled with the
  // profile name; the page is ready for the next one.
  int creations = 0;
  for (const harmel::DrawingCall& c : harmel::Calls()) {
    if (c.op != "CreatePoly" && c.op != "CreateElm") continue;
    ++creations;
    EXPECT_EQ(c.codeListFlag, 0);
    EXPECT_EQ(c.mode, c.op == "CreateElm" ? 3 : 0);
  }
  EXPECT_EQ(creations, 7);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, kPro);
  EXPECT_EQ(s.ActiveCtrl(), kName);
  EXPECT_EQ(s.Control(kPlaceX).text, "");
  EXPECT_EQ(s.Control(kName).text, "No.1") << "the values stay";

  // In a division with its own matrix (page = 2·division + (1000, 2000)) the
  // same page places, stored in division coordinates; the texts are halved.
  u.SetDivisionMatrix(MTRX(2, 0, 0, 2, 1000, 2000), true);
  u.TypePoint(PT(100, 50));
  ASSERT_EQ(u.Groups(), 2);
  auto page = [](double x, double y) { return Num((x - 1000) / 2) + "," + Num((y - 2000) / 2); };
  EXPECT_EQ(u.LastSection(), (std::vector<std::string>{
                                 "pln " + page(100, 52.2) + " " + page(95, 52),
                                 "pln " + page(100, 52.2) + " " + page(103, 51.5),
                                 "pln " + page(95, 50) + " " + page(103, 50),
                                 "pln " + page(100, 51.5) + " " + page(100, 88.5),
                                 "text \"No.1\" " + page(100, 90),
                                 "text \"DL=8.000\" " + page(103, 50.3),
                                 "text \"DL=8.000\" " + page(95, 50.3),
                             }));
  for (int i = 4; i < 7; ++i) {
    EXPECT_THAT(u.LastGroup()[static_cast<std::size_t>(i)], host::HasRecord(host::kTextRecord, {{"height", 0.75}}));
  }
  EXPECT_EQ(s.UndoSteps().size(), 2u);
}

TEST(NerithCases, OtherSections) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> ini;
    std::vector<Row> left, right;
    MTRX scales;  // the division's stored matrix, not in force
    std::vector<std::string> members;
  };
  MTRX crosswise;
  crosswise.sx = 2.0;
  crosswise.sy = 3.0;
  crosswise.cross = 1;
  // H 2, DL 1, P (0, 0): the ground at the centre (0, 1), elevation 0 at (0, -1).
  const std::string centre = "pln 0,1.5 0,38.5";
  const std::string name = "text \"A\" 0,40";
  const std::string right = "text \"DL=1.000\" 0,0.3";
  const Case cases[] = {
      {"no rows", {}, {}, {}, MTRX(), {"pln 0,0 0,0", centre, name, right, "text \"DL=1.000\" 0,0.3"}},
      {"a negative distance",
       {},
       {{4, 1}, {-2, 3}},
       {},
       MTRX(),
       {"pln 0,1 -4,0 2,2", "pln -4,0 0,0", centre, name, right, "text \"DL=1.000\" -4,0.3"}},
      {"DL placement 0", {{"Jkn_Dlkind", "0"}}, {{1, 1}}, {}, MTRX(), {"pln 0,1 -1,0", "pln -1,0 0,0", centre, name}},
      {"DL placement 1 (left)",
       {{"Jkn_Dlkind", "1"}},
       {{1, 1}},
       {},
       MTRX(),
       {"pln 0,1 -1,0", "pln -1,0 0,0", centre, name, "text \"DL=1.000\" -1,0.3"}},
      {"DL placement 2 (right)",
       {{"Jkn_Dlkind", "2"}},
       {{1, 1}},
       {},
       MTRX(),
       {"pln 0,1 -1,0", "pln -1,0 0,0", centre, name, right}},
      {"DL placement 3: right, then left",
       {{"Jkn_Dlkind", "3"}},
       {},
       {{1, 1}},
       MTRX(),
       {"pln 0,1 1,0", "pln 0,0 1,0", centre, name, "text \"DL=1.000\" 1,0.3", "text \"DL=1.000\" 0,0.3"}},
      {"crosswise scales",
       {{"Jkn_Dlkind", "0"}},
       {{1, 1}},
       {},
       crosswise,
       {"pln 0,2 -3,0", "pln -3,0 0,0", centre, name}},
      {"switches off", {{"Jkn_Clnsw", "0"}, {"Jkn_Dlnsw", "0"}, {"Jkn_Dlkind", "0"}}, {{1, 1}}, {}, MTRX(), {"pln 0,1 -1,0", name}},
      {"offset 3.0 with height 1.5",
       {{"Jkn_Ofsetdl", "3"}, {"Jkn_Strh", "1.5"}, {"Jkn_Dlkind", "0"}},
       {},
       {},
       MTRX(),
       {"pln 0,0 0,0", "pln 0,1.5 0,1.5", "text \"A\" 0,3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStandIns();
    host::Session s;
    User u{s};
    for (const auto& [key, value] : c.ini) u.Ini(key, value);
    u.SetDivisionMatrix(c.scales, false);
    u.Start();
    u.Section("A", 2, 1, c.left, c.right, PT(0, 0));
    EXPECT_EQ(u.LastSection(), c.members);
  }
}

TEST_F(Nerith, GridsKeepTheRowsAsTyped) {
  u.Start();
  // An empty grid: 100 rows, only the first row's distance can be entered.
  EXPECT_EQ(s.Grid(kLeftGrid)->GetRowCount(), 100);
  EXPECT_EQ(s.Grid(kLeftGrid)->GetColCount(), 2);
  EXPECT_EQ(s.CellText(kLeftGrid, 0, 1), "距離");
  EXPECT_EQ(s.CellText(kLeftGrid, 0, 2), "地盤高");
  EXPECT_EQ(s.CellText(kLeftGrid, 1, 1), "");
  pendrel::ResetRecords();
  ASSERT_TRUE(s.ClickCell(kLeftGrid, 1, 2));
  EXPECT_TRUE(Has(s.Events(), "SetMode 0 1000")) << "a grid taking the focus puts the cursor back";
  EXPECT_TRUE(s.GridHasFocus(kLeftGrid));
  EXPECT_EQ(s.CurrentCell(kLeftGrid), (LUMREL_CELL{1, 1})) << "a height first is refused";
  s.ClickCell(kLeftGrid, 2, 1);
  EXPECT_EQ(s.CurrentCell(kLeftGrid), (LUMREL_CELL{1, 1}));

  // 12.5 typed into the first distance makes the row (12.5, 0.0).
  s.TypeText("12.5");
  s.PressEnter();
  EXPECT_EQ(s.CellText(kLeftGrid, 1, 1), "          12.500");
  EXPECT_EQ(s.CellText(kLeftGrid, 1, 2), "           0.000");
  EXPECT_EQ(s.CurrentCell(kLeftGrid), (LUMREL_CELL{1, 2}));
  s.TypeText("abc");  // no number: 0.0
  s.PressEnter();
  EXPECT_EQ(s.CurrentCell(kLeftGrid), (LUMREL_CELL{2, 1}));
  s.TypeText("-3");
  s.PressTab();
  s.TypeText("7");
  s.PressEnter();
  EXPECT_EQ(s.CellText(kLeftGrid, 2, 1), "          -3.000");
  EXPECT_EQ(s.CellText(kLeftGrid, 2, 2), "           7.000");

  // Insert and Delete act on the current row; past the rows they do nothing.
  s.PressKey(VK_INSERT);  // on the row past the rows
  s.PressKey(VK_DELETE);
  EXPECT_EQ(s.CellText(kLeftGrid, 3, 1), "");
  EXPECT_EQ(s.CellText(kLeftGrid, 2, 1), "          -3.000");
  s.ClickCell(kLeftGrid, 1, 1);
  s.PressKey(VK_INSERT);
  EXPECT_EQ(s.CellText(kLeftGrid, 1, 1), "           0.000");
  EXPECT_EQ(s.CellText(kLeftGrid, 2, 1), "          12.500");
  s.PressKey(VK_DELETE);
  s.PressKey(VK_DELETE);
  EXPECT_EQ(s.CellText(kLeftGrid, 1, 1), "          -3.000");
  EXPECT_EQ(s.CellText(kLeftGrid, 2, 1), "");

  // Enter in the last column with an empty edit leaves the grid: to the
  // right grid, with Shift back to the ground height.
  s.ClickCell(kLeftGrid, 1, 2);
  s.PressEnter();
  EXPECT_TRUE(s.GridHasFocus(kRightGrid));
  s.ClickCell(kLeftGrid, 1, 2);
  s.PressKey(VK_RETURN, true);
  EXPECT_EQ(s.ActiveCtrl(), kGroundHeight);
  EXPECT_FALSE(s.GridHasFocus(kLeftGrid));
  // Typed text in the last column is taken first, and the cell moves on.
  s.ClickCell(kLeftGrid, 1, 2);
  s.TypeText("4");
  s.PressEnter();
  EXPECT_EQ(s.CellText(kLeftGrid, 1, 2), "           4.000");
  EXPECT_TRUE(s.GridHasFocus(kLeftGrid));
}

TEST_F(Nerith, EnterInTheViewReachesTheFocusedGridElseThePage) {
  u.Start();
  s.ClickCell(kRightGrid, 1, 1);
  s.TypeText("6");
  s.PressEnterInView();
  EXPECT_EQ(s.CellText(kRightGrid, 1, 1), "           6.000");
  EXPECT_EQ(s.CurrentCell(kRightGrid), (LUMREL_CELL{1, 2}));
  ASSERT_TRUE(s.Type(kPlaceX, "10"));
  s.PressEnterInView();
  EXPECT_EQ(s.ActiveCtrl(), kPlaceY) << "the active edit took its value";
  EXPECT_EQ(s.Control(kPlaceX).text, "10.000");
}

TEST_F(Nerith, ThePage) {
  u.Ini("Dname", "No.7");
  u.Ini("H", "12.5");
  u.Ini("Dl", "-3");
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Nerith")));
  s.SetCommand(kPro);
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_EQ(s.HelpNum(), 1);
  TKorvaHelpContext help = s.HelpContext(0);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "Nerith.dll");
  EXPECT_EQ(std::string(help.GetTitle()), "(DM)横断作図コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_TRUE(help == *s.HelpManager().GetTop());
  ASSERT_EQ(s.CreateMainFrame(), 1);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kPageDialog);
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
  EXPECT_EQ(s.Prompt(), "");
  ASSERT_TRUE(s.Click(kPlaceX));
  EXPECT_EQ(s.Prompt(), "配置位置の座標を指示して下さい。");
  // No DM items on this page: the host's menu stands.
  std::vector<UINT> ids;
  for (const mfc::MenuItem& item : s.ContextMenu()) ids.push_back(item.id);
  EXPECT_TRUE(std::find(ids.begin(), ids.end(), KCMD_ID_ENDCMD) != ids.end());
  EXPECT_TRUE(std::find(ids.begin(), ids.end(), KCMD_ID_UNDO) != ids.end());

  // Lengths within ±9999.999 after conversion into the division.
  struct Typed {
    const char* text;
    bool taken;
  };
  for (Typed t : {Typed{"9999.999", true}, Typed{"-9999.999", true}, Typed{"10000", false}, Typed{"-10000", false},
                  Typed{"", false}}) {
    u.TypeValue(kGroundHeight, "1");
    pendrel::ResetRecords();
    u.TypeValue(kGroundHeight, t.text);
    EXPECT_EQ(Has(s.Events(), "EditRefused " + std::to_string(kGroundHeight)), !t.taken) << t.text;
  }
  u.SetDivisionMatrix(MTRX(2, 0, 0, 2, 0, 0), false);  // the stored matrix counts, in force or not
  pendrel::ResetRecords();
  u.TypeValue(kDl, "15000");
  EXPECT_FALSE(Has(s.Events(), "EditRefused " + std::to_string(kDl)));
  EXPECT_EQ(s.Control(kDl).text, "15000.000");
  u.SetDivisionMatrix(MTRX(), false);
  u.TypeValue(kDl, "1");

  // Y without X: X first. Up and Down along name, height, DL and X.
  ASSERT_TRUE(s.Click(kPlaceY));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  struct Arrow {
    int from;
    UINT key;
    int to;
  };
  const Arrow arrows[] = {{kName, VK_UP, kName},         {kName, VK_DOWN, kGroundHeight},
                          {kGroundHeight, VK_DOWN, kDl},  {kDl, VK_DOWN, kPlaceX},
                          {kPlaceX, VK_DOWN, kPlaceX},    {kPlaceX, VK_UP, kDl},
                          {kDl, VK_UP, kGroundHeight},    {kGroundHeight, VK_UP, kName}};
  for (const Arrow& a : arrows) {
    ASSERT_TRUE(s.Click(a.from));
    s.PressKey(a.key);
    EXPECT_EQ(s.ActiveCtrl(), a.to) << a.from << " " << a.key;
  }
  // Enter and Shift+Tab along the value-taken table.
  ASSERT_TRUE(s.Click(kName));
  s.PressShiftTab();
  EXPECT_EQ(s.ActiveCtrl(), kName);
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kGroundHeight);
  s.PressEnter();
  EXPECT_TRUE(s.GridHasFocus(kLeftGrid));
  ASSERT_TRUE(s.Click(kDl));
  s.PressShiftTab();
  EXPECT_TRUE(s.GridHasFocus(kRightGrid));

  // A whole point without the fix flag only resets; with it (a pick) the
  // cross-section is drawn and the name becomes active.
  ASSERT_TRUE(s.Click(kPlaceX));
  BORMEL_EDITCHANGE point;
  point.nCtrlID = kPlaceX;
  point.nChangeKind = BORMEL_EC_XY;
  point.pt = PT(5, 5);
  point.nFlags = BORMEL_ECF_NEXT;
  s.ClientForm()->SendEditChanged(point);
  EXPECT_EQ(u.Groups(), 0);
  EXPECT_EQ(s.ActiveCtrl(), kName);
  ASSERT_TRUE(s.Click(kPlaceX));
  s.PickPoint(PT(5, 5));
  EXPECT_EQ(u.Groups(), 1);
  EXPECT_EQ(s.ActiveCtrl(), kName);

  // An empty placement X ends the command; the page's keys are written.
  u.TypeValue(kName, "終点");
  u.TypeValue(kPlaceX, "");
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(u.IniOf("Dname"), "終点");
  EXPECT_EQ(u.IniOf("H"), "1");
  EXPECT_EQ(u.IniOf("Dl"), "1");
  EXPECT_EQ(u.IniOf("Jkn_GCode1"), "9999");
  EXPECT_EQ(u.IniOf("Jkn_GKbn5"), "99");
  EXPECT_EQ(u.IniOf("Jkn_Flgsw"), "1");
}

TEST_F(Nerith, ThePreviewFollowsTheCursorOnlyInThePlacementPoint) {
  u.Start();
  u.TypeValue(kName, "A");
  u.TypeValue(kGroundHeight, "10.2");
  u.TypeRows(kLeftGrid, {{5.0, 10.0}});
  u.TypeRows(kRightGrid, {{3.0, 9.5}});
  u.TypeValue(kDl, "8");
  ASSERT_EQ(s.ActiveCtrl(), kPlaceX);
  s.SetViewMatrix(MTRX(2, 0, 0, -2, 0, 400));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(100, 50));
  std::vector<std::pair<int, int>> got;
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "MoveTo" || c.op == "LineTo") got.emplace_back(c.points[0].x, c.points[0].y);
  }
  // Left, right, DL line, centre line; no texts; nothing created.
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{200, 296}, {190, 296}, {200, 296}, {206, 297},
                                                    {190, 300}, {206, 300}, {200, 297}, {200, 223}}));
  EXPECT_EQ(u.Groups(), 0);
  ASSERT_TRUE(s.Click(kName));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(100, 50));
  EXPECT_TRUE(s.DcCalls().empty());
}

TEST_F(Nerith, TheSettingsDialog) {
  u.Start();
  // With no condition INI: the defaults.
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
    EXPECT_EQ(info(kCodeListButton).text, "分類コード指定");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDCANCEL));
  });
  ASSERT_TRUE(s.Click(kSettingsButton));
  ASSERT_EQ(mfc::ModalRecords().size(), 1u);
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  EXPECT_TRUE(s.IniKeys(kPro).empty());

  // Changes, then the code list (changed in place) and cancel: the settings
  // and the INI stay; the list is changed.
  s.ScriptDialog([](CDialog& d) {
    mfc::UserClick(::GetDlgItem(d.m_hWnd, kDlNone));
    mfc::UserClick(::GetDlgItem(d.m_hWnd, kCodeListButton));
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDCANCEL));
  });
  s.ScriptDialog(ivrel::AnswerCodeList({{4, 2222, 7}}));
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_TRUE(s.IniKeys(kPro).empty());
  u.Section("A", 2, 1, {{1, 1}}, {}, PT(0, 0));
  EXPECT_EQ(u.LastSection().size(), 6u) << "both DL values still";
  EXPECT_THAT(u.LastGroup()[0], host::HasRecord(host::kDmRecord, {{"classCode", 2222}, {"figureDiv", 7}}));

  // OK writes the ten keys in order; the classes of 18125 reach the records.
  s.ScriptDialog([](CDialog& d) {
    HWND h = d.m_hWnd;
    mfc::UserClick(::GetDlgItem(h, kDlLeft));
    mfc::UserClick(::GetDlgItem(h, kCentreLineOn));
    ::SetDlgItemTextA(h, kNameHeight, "2.5");
    ::SetDlgItemTextA(h, kNameOffset, "30");
    mfc::UserSelect(::GetDlgItem(h, kDlFont), 1);
    rastel::ScriptPick(1);
    mfc::UserClick(::GetDlgItem(h, kDlLineType));
    mfc::UserClick(::GetDlgItem(h, kKubunButton));
    mfc::UserClick(::GetDlgItem(h, IDOK));
  });
  s.ScriptDialog(gelvar::AnswerKubun(7, 8, 9));
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_EQ(s.IniKeys(kPro), (std::vector<std::string>{"Jkn_Ofsetdl", "Jkn_Strh", "Jkn_Font", "Jkn_Dlstrh",
                                                        "Jkn_Dlfont", "Jkn_Dlkind", "Jkn_Clnsw", "Jkn_Dlnsw",
                                                        "Jkn_Cstyle", "Jkn_Dstyle"}));
  const std::pair<const char*, const char*> written[] = {
      {"Jkn_Ofsetdl", "30"}, {"Jkn_Strh", "2.5"}, {"Jkn_Font", "0"}, {"Jkn_Dlstrh", "1.5"}, {"Jkn_Dlfont", "1"},
      {"Jkn_Dlkind", "1"},   {"Jkn_Clnsw", "0"},  {"Jkn_Dlnsw", "1"}, {"Jkn_Cstyle", "3"},  {"Jkn_Dstyle", "1"}};
  for (const auto& [key, value] : written) EXPECT_EQ(u.IniOf(key), value) << key;
  u.TypePoint(PT(0, 0));
  std::vector<host::ElementView> m = u.LastGroup();
  EXPECT_EQ(u.LastSection(), (std::vector<std::string>{"pln 0,1 -1,0", "pln -1,0 0,0", "text \"A\" 0,30",
                                                       "text \"DL=1.000\" -1,0.3"}));
  ASSERT_EQ(m.size(), 4u);
  EXPECT_THAT(m[2], host::HasRecord(host::kTextRecord, {{"height", 2.5}, {"font", 0}}));
  EXPECT_THAT(m[3], host::HasRecord(host::kTextRecord, {{"height", 1.5}, {"font", 1}}));
  for (const host::ElementView& e : m) {
    EXPECT_THAT(e, host::HasRecord(host::kDmRecord, {{"accuracy", 7}, {"areaClass", 8}, {"infoClass", 9}}));
  }
  s.End();
  EXPECT_EQ(u.IniOf("Jkn_GCode5"), "2222") << "the list changed through the settings dialog";
}

TEST_F(Nerith, LineTypesAndFontsAreFoundByNumber) {
  // A hidden line type shifts the buttons' indexes; a stored type that is
  // not offered leaves its button empty and OK keeps it; a font the drawing
  // does not hold shows the first font, which OK stores.
  s.Drawing()->Attr()->lineType[1].flag |= 0x04;
  u.Ini("Jkn_Dstyle", "1");
  u.Ini("Jkn_Font", "9");
  u.Start();
  s.ScriptDialog([](CDialog& d) {
    auto info = [&](int id) { return mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, id)); };
    EXPECT_EQ(info(kCentreLineType).text, "二点鎖線");
    EXPECT_EQ(info(kDlLineType).text, "");
    EXPECT_EQ(info(kNameFont).curSel, 0);
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_EQ(u.IniOf("Jkn_Cstyle"), "3");
  EXPECT_EQ(u.IniOf("Jkn_Dstyle"), "1");
  EXPECT_EQ(u.IniOf("Jkn_Font"), "0");
  // A number outside the bounds is refused by the dialog: nothing written.
  s.ScriptDialog([](CDialog& d) {
    ::SetDlgItemTextA(d.m_hWnd, kDlTextHeight, "100");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
    EXPECT_FALSE(d.HasEnded());
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDCANCEL));
  });
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_EQ(u.IniOf("Jkn_Dlstrh"), "1.5");
}

TEST_F(Nerith, SettingsAndKeysAreBroughtIntoRangeWhenRead) {
  const std::pair<const char*, const char*> stored[] = {
      {"H", "10000"},        {"Dl", "1e+100"},     {"Jkn_Strh", "0"},     {"Jkn_Dlstrh", "500"},
      {"Jkn_Ofsetdl", "5000"}, {"Jkn_Dlkind", "7"}, {"Jkn_Clnsw", "2"},    {"Jkn_Dlnsw", "0"},
      {"Jkn_GCode3", "70000"}, {"Jkn_GKbn3", "65537"}, {"Jkn_Flgsw", "0"}};
  for (const auto& [key, value] : stored) u.Ini(key, value);
  u.Start();
  EXPECT_EQ(s.Control(kGroundHeight).text, "0.000");
  EXPECT_EQ(s.Control(kDl).text, "0.000");
  s.ScriptDialog([](CDialog& d) {
    auto info = [&](int id) { return mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, id)); };
    EXPECT_EQ(info(kNameHeight).text, "0.1");
    EXPECT_EQ(info(kDlTextHeight).text, "99.9");
    EXPECT_EQ(info(kNameOffset).text, "999.9");
    EXPECT_EQ(info(kDlBoth).check, 1);
    EXPECT_EQ(info(kCentreLineOn).check, 1);
    EXPECT_EQ(info(kDlLineOn).check, 0);
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  ASSERT_TRUE(s.Click(kSettingsButton));
  EXPECT_EQ(u.IniOf("Jkn_Clnsw"), "1");
  EXPECT_EQ(u.IniOf("Jkn_Dlkind"), "3");
  EXPECT_EQ(u.IniOf("Jkn_Ofsetdl"), "999.9");
  // The code list as read: cut to 16 bits; the switch reaches the drawing
  // class.
  u.Ini("Jkn_Dlnsw", "1");
  s.End();
  u.Start();
  u.Section("A", 2, 1, {}, {}, PT(0, 0));
  std::vector<host::ElementView> m = u.LastGroup();
  ASSERT_FALSE(m.empty());
  EXPECT_THAT(m[0], host::HasRecord(host::kDmRecord, {{"classCode", 4464}, {"figureDiv", 1}}));
  for (const harmel::DrawingCall& c : harmel::Calls()) {
    if (c.op == "CreatePoly") {
      EXPECT_EQ(c.codeListFlag, 0);
    }
  }
  s.End();
  EXPECT_EQ(u.IniOf("Jkn_GCode3"), "4464");
  EXPECT_EQ(u.IniOf("Jkn_GKbn3"), "1");
  EXPECT_EQ(u.IniOf("Jkn_Flgsw"), "0");
}

TEST_F(Nerith, FailuresLeaveTheDrawingAsItWas) {
  u.Start();
  u.TypeValue(kName, "A");
  u.TypeValue(kGroundHeight, "2");
  u.TypeRows(kLeftGrid, {{1, 1}});
  u.TypeRows(kRightGrid, {{1, 1}});
  u.TypeValue(kDl, "1");

  // A refused group: the drawing as it was, the block closed, no step.
  std::vector<BYTE> before = u.Bytes();
  umbrel::FailAppendAt(*s.Drawing(), 1);
  pendrel::ResetRecords();
  u.TypePoint(PT(0, 0));
  umbrel::FailAppendAt(*s.Drawing(), 0);
  EXPECT_EQ(u.Bytes(), before);
  EXPECT_TRUE(Has(s.Events(), "UndoBlock 0"));
  EXPECT_TRUE(Has(s.Events(), "UndoBlock 1"));
  EXPECT_FALSE(Has(s.Events(), std::string("SetUndoTitle ") + kPro));
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_EQ(s.ActiveCtrl(), kName) << "reset for the next one";

  // No drawing object: nothing, no block.
  harmel::FailNewAt(1);
  pendrel::ResetRecords();
  u.TypePoint(PT(0, 0));
  EXPECT_EQ(u.Bytes(), before);
  EXPECT_FALSE(Has(s.Events(), "UndoBlock 0"));

  // A creation that fails (the third: the DL line) is left out.
  harmel::FailCreateAt(3);
  u.TypePoint(PT(0, 0));
  EXPECT_EQ(u.LastSection(), (std::vector<std::string>{"pln 0,1 -1,0", "pln 0,1 1,0", "pln 0,1.5 0,38.5",
                                                       "text \"A\" 0,40", "text \"DL=1.000\" 1,0.3",
                                                       "text \"DL=1.000\" -1,0.3"}))
      << "the other six; the DL line missing";
  EXPECT_EQ(s.UndoSteps().size(), 1u);

  // No placement point: nothing.
  before = u.Bytes();
  harmel::ResetCalls();
  ASSERT_TRUE(s.Click(kPlaceX));
  BORMEL_EDITCHANGE y;
  y.nCtrlID = kPlaceY;
  y.nChangeKind = BORMEL_EC_Y;
  y.nFlags = BORMEL_ECF_FIX | BORMEL_ECF_NEXT;
  s.ClientForm()->SendEditChanged(y);
  EXPECT_EQ(u.Bytes(), before);
  EXPECT_TRUE(harmel::Calls().empty());
  EXPECT_EQ(s.UndoSteps().size(), 1u);
}

}  // namespace
