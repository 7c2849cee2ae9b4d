// The DM wall/fence/hedge command as the host runs it: the built plug-in
// loaded in the headless host, driven as its user, with the host's code
// database, folders and registered patterns of tests/data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Farnel/testing.h"
#include "Gelvar/testing.h"
#include "Harmel/dmdrawing.h"
#include "Harmel/testing.h"
#include "Ivrel/dmgcmd.h"
#include "Ivrel/testing.h"
#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "obrel_ids.h"
#include "win/files.h"
#include "win/profile.h"

namespace {

using namespace enclosure;
using ::testing::AllOf;
constexpr char kPro[] = "DM構囲";
const std::string kData = OBREL_TEST_DATA;

// The pattern entries of the sheet's default list (tests/data/dmcode.txt has
// the records).
enum Entry {
  kNoRecord = 0,      // 6130: no record
  kFence = 1,         // 6131: the 4 x 1 pattern, offset 0.5, side 1
  kZeroArea = 2,      // 6132: a pattern without extent
  kUnregistered = 3,  // 6133: a file the drawing has not registered
  kScaled = 4,        // 6134: the 4 x 1 pattern scaled 2 and 0.5, offset -1.5, side 7
  kScaledToZero = 5,  // 6136: scaled by 1e-10 along the line
  kNoFolder = 6,      // 6137: a file name without a folder
  kUndefined = 9,     // 9999: no record, the undefined pattern
};

std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

std::string PartsPath(const char* name) { return kData + "/parts\\fence\\" + name; }
std::string UndefinedPath() { return kData + "\\SpecLn\\GEN_DMUNDEF.spl"; }

void ExpectPoints(const std::vector<PT>& got, const std::vector<PT>& want, const std::string& what = "") {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
  }
}

// A special line's parameter record in the drawing view. The record is
// packed: its fields are read as values (+), never bound to references.
host::ElementReader SpclnReader() {
  return [](UMBREL*, UMBRELELM& elm, host::ElementView& view) {
    auto* line = dynamic_cast<DELM_SPCLN*>(&elm);
    UMBRELSPCLN_PARAM p;
    if (line == nullptr || !line->GetParam(&p)) return;
    const UMBRELSPCLN_PART& part = p.part[0];
    view.records.push_back({"spcln",
                            0,
                            {{"form", double(p.form)},
                             {"partNo", double(part.partNo)},
                             {"ptnWord", double(part.ptnWord)},
                             {"flags", double(part.flags)},
                             {"offset", +part.offset},
                             {"pitch", +part.pitch},
                             {"width", +part.width}}});
  };
}

class Obrel : public ::testing::Test {
 protected:
  void SetUp() override {
    harmel::ResetCalls();
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    farnel::FailNewAt(0);
    gelvar::SetKubunData(3, 4, 5);
    farnel::SetDMCodeRecFileName((kData + "\\dmcode.txt").c_str());
    kovrel::ResetKorvaPaths();
    kovrel::SetKorvaPath(KORVAPATH_PARTSROOT, (kData + "/parts").c_str());
    kovrel::SetKorvaPath(KORVAPATH_SYSTEM, kData.c_str());
    fence_ = umbrel::RegisterParts(*s.Drawing(), PartsPath("fence4x1.spl").c_str());
    umbrel::RegisterParts(*s.Drawing(), PartsPath("zero.spl").c_str());
    undefined_ = umbrel::RegisterParts(*s.Drawing(), UndefinedPath().c_str());
  }
  void TearDown() override {
    farnel::SetDMCodeRecFileName(nullptr);
    kovrel::ResetKorvaPaths();
  }

  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(kPro, key, value, s.ConditionIni().c_str()));
  }
  std::string IniOf(const char* key) { return s.IniValue(kPro, key).value_or("(none)"); }

  void Start() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Obrel")));
    s.SetCommand(kPro);
    ASSERT_EQ(s.Start(), 1);
  }
  // A line in the current division picked at `at` (page coordinates) in the
  // base-line field.
  void PickLine(const PT& a, const PT& b, const PT& at) {
    ULONG no = s.AddLine(a, b);
    ASSERT_NE(no, UMBREL_NONE);
    ASSERT_TRUE(s.Click(kBaseLine));
    ASSERT_TRUE(s.PickElement(no, at));
  }
  // The base line (0,0), (10,0), (10,5) picked in two lines.
  void PickCorner() {
    PickLine(PT(0, 0), PT(10, 0), PT(9, 0));
    PickLine(PT(10, -5), PT(10, 5), PT(10, 4));
  }
  void PickPattern(int entry) {
    rastel::ScriptPick(entry);
    ASSERT_TRUE(s.Click(kPattern));
  }
  void TypeValue(int id, double v) {
    ASSERT_TRUE(s.Type(id, Num(v)));
    s.PressEnter();
  }
  void EnterInBaseLine() {
    ASSERT_TRUE(s.Click(kBaseLine));
    s.PressEnter();
  }
  host::DrawingView View() { return host::ViewDrawing(s.Drawing(), {host::DmRecordReader(), SpclnReader()}); }
  std::vector<harmel::DrawingCall> CallsOf(const std::string& op) {
    std::vector<harmel::DrawingCall> out;
    for (const harmel::DrawingCall& c : harmel::Calls()) {
      if (c.op == op) out.push_back(c);
    }
    return out;
  }
  // The previews drawn since the records were reset.
  std::vector<pendrel::DrawRecord> Previews() {
    std::vector<pendrel::DrawRecord> out;
    for (const pendrel::DrawRecord& d : s.Draws()) {
      if (d.kind == "DrawViewData") out.push_back(d);
    }
    return out;
  }
  bool MenuEnabled(UINT id) {
    for (const mfc::MenuItem& item : s.ContextMenu()) {
      if (item.id == id) return item.Enabled();
    }
    return false;
  }
  // The items the pattern button offers: the last index a pick selects.
  int OfferedPatterns() {
    int offered = 0;
    for (int i = 0; i < 15; ++i) {
      rastel::ScriptPick(i);
      if (!s.Click(kPattern)) break;
      if (s.Control(kPattern).text == "作図パターン" + std::to_string(i + 1)) offered = i + 1;
    }
    return offered;
  }

  host::Session s;
  ULONG fence_ = UMBREL_NONE;
  ULONG undefined_ = UMBREL_NONE;
};

TEST_F(Obrel, TheRoadOfOneEnclosure) {
  Ini("Jkn_Flgsw", "0");
  // A division whose matrix shifts by (100, 50): elements are stored at
  // division coordinates and picked on the page.
  {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Obrel")));
  s.SetCommand(kPro);
  ASSERT_EQ(s.ScreenEdit(), 1);
  ASSERT_EQ(s.HelpNum(), 1);
  EXPECT_EQ(std::string(s.HelpContext(0).GetHelpLibrary()), "Obrel.dll");
  EXPECT_EQ(std::string(s.HelpContext(0).GetTitle()), "(DM)構囲-塀柵垣コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(s.HelpContext(0).GetIndex(), 0);
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  ASSERT_EQ(s.CreateMainFrame(), 1);
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  EXPECT_EQ(s.ContextHelp(kOffset), "基準線からの離れ量を入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kDirection), "作図線の記入方向を指示して下さい。");
  EXPECT_EQ(s.ContextHelp(kPattern), "構囲の種類を選択して下さい。");
  EXPECT_EQ(s.ContextHelp(kDraw), "指定内容を確定して作図を行います。");
  EXPECT_EQ(s.Prompt(), "");

  // The pattern brings its record's defaults: width H′ 1, pitch W′ 4, offset
  // 0.5, side "２：進行方向左".
  PickPattern(kFence);
  EXPECT_EQ(s.ActiveCtrl(), kBaseLine);
  EXPECT_EQ(s.Control(kWidth).text, "1.000");
  EXPECT_EQ(s.Control(kPitch).text, "4.000");
  EXPECT_EQ(s.Control(kOffset).text, "0.500");
  EXPECT_EQ(s.Control(kDirection).curSel, kSideLeft);
  EXPECT_FALSE(s.Control(kDraw).enabled);

  // Two picks on the page (the lines stored at division coordinates): the
  // base line (100,50), (110,50), (110,55), previewed as a special line of
  // the pattern along it.
  PickLine(PT(0, 0), PT(10, 0), PT(109, 50));
  EXPECT_TRUE(s.Control(kDraw).enabled);  // two points draw
  pendrel::ResetRecords();
  PickLine(PT(10, -5), PT(10, 5), PT(110, 54));
  std::vector<pendrel::DrawRecord> previews = Previews();
  ASSERT_FALSE(previews.empty());
  const pendrel::DrawRecord& preview = previews.back();
  EXPECT_EQ(preview.code, DELMCODE_SPCLN);
  EXPECT_EQ(preview.elmNo, UMBREL_NONE);  // never stored
  EXPECT_EQ(preview.args[2], 1);  // the request's first argument
  ExpectPoints(preview.points, {PT(100, 50), PT(110, 50), PT(110, 55)});  // the division's points, on the page
  ASSERT_TRUE(preview.spcln.has_value());
  const UMBRELSPCLN_PARAM& block = *preview.spcln;
  EXPECT_EQ(+block.form, 1);
  EXPECT_EQ(+block.part[0].partNo, fence_);
  EXPECT_EQ(+block.part[0].ptnWord, 4101);
  EXPECT_EQ(+block.part[0].flags, 1u);
  EXPECT_EQ(+block.part[0].offset, 0.5);
  EXPECT_EQ(+block.part[0].pitch, 4.0);
  EXPECT_EQ(+block.part[0].width, 1.0);
  const UMBRELSPCLN_PART defaults;
  EXPECT_EQ(+block.part[1].partNo, +defaults.partNo);
  EXPECT_EQ(+block.part[1].flags, +defaults.flags);
  EXPECT_EQ(+block.part[1].pitch, +defaults.pitch);
  EXPECT_EQ(+block.startSide, 0);
  EXPECT_EQ(+block.b75, 0);
  EXPECT_EQ(+block.endValue, 0);
  EXPECT_EQ(s.Drawing() != nullptr ? View().Elements().size() : 0u, 2u);

  // Enter in the base-line field draws.
  harmel::ResetCalls();
  pendrel::ResetRecords();
  EnterInBaseLine();
  std::vector<harmel::DrawingCall> spot = CallsOf("SetSpotChange"), polys = CallsOf("CreatePoly");
  ASSERT_EQ(spot.size(), 1u);
  ASSERT_EQ(polys.size(), 1u);
  const localchange& change = spot[0].change;
  EXPECT_EQ(change.on, 1);
  EXPECT_EQ(change.mask, 15u);
  EXPECT_EQ(change.pt.x, 1e-16);
  EXPECT_EQ(change.pt.y, 1e-16);
  EXPECT_EQ(change.pt.z, 1e-16);
  EXPECT_EQ(change.side, kSideLeft);
  EXPECT_EQ(change.offset, 0.0);
  EXPECT_EQ(change.pitch, 4.0);
  EXPECT_EQ(change.width, 1.0);
  EXPECT_STREQ(change.name, "");
  const harmel::DrawingCall& poly = polys[0];
  EXPECT_TRUE(poly.spotChange);
  EXPECT_EQ(poly.mode, 0);
  for (double v : poly.values) EXPECT_EQ(v, -99999.9);
  EXPECT_EQ(poly.codeListFlag, 0);  // the sheet's switch
  EXPECT_EQ(poly.classCode, 6131);
  EXPECT_EQ(poly.figureDiv, 0);
  EXPECT_EQ(poly.type, 0);
  EXPECT_EQ(poly.accuracy, 3);
  EXPECT_EQ(poly.areaClass, 4);
  EXPECT_EQ(poly.infoClass, 5);

  // One kind-4 element: the offset line in division coordinates, the
  // pattern of the code, the change's side, pitch and width.
  host::DrawingView after = View();
  ASSERT_EQ(after.Elements().size(), 3u);
  const host::ElementView& made = after.Elements().back();
  EXPECT_EQ(made.no, poly.result);
  EXPECT_THAT(made, AllOf(host::Kind(DELMCODE_SPCLN), host::PointsNear({PT(0, 0.5), PT(9.5, 0.5), PT(9.5, 5)}),
                          host::HasRecord(host::kDmRecord, {{"classCode", 6131}, {"figureDiv", 0}, {"accuracy", 3}}),
                          host::HasRecord("spcln", {{"form", 1},
                                                    {"partNo", fence_},
                                                    {"ptnWord", 4101},
                                                    {"flags", 1},
                                                    {"offset", 0},
                                                    {"pitch", 4},
                                                    {"width", 1}})));
  std::vector<pendrel::DrawRecord> drawn;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawData") drawn.push_back(d);
  }
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].elmNo, made.no);
  EXPECT_EQ(drawn[0].code, DELMCODE_SPCLN);
  EXPECT_EQ(drawn[0].mode, 0x100);

  // The order: the block, the change, the element, drawn, the block
  // closed, titled.
  std::vector<std::string> order;
  for (const std::string& e : s.Events()) {
    for (const char* p : {"UndoBlock", "DMDrawing::", "~DMDrawing", "DrawData", "SetUndoTitle", "AfterUndoBlock"}) {
      if (e.rfind(p, 0) == 0) order.push_back(e);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"UndoBlock 0", "DMDrawing::SetSpotChange",
                                             "DMDrawing::CreatePoly " + std::to_string(made.no),
                                             "DrawData " + std::to_string(made.no), "~DMDrawing", "UndoBlock 1",
                                             "AfterUndoBlock", "SetUndoTitle DM構囲"}));
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "DM構囲");
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());

  // The base line is emptied for the next one.
  EXPECT_FALSE(s.Control(kDraw).enabled);
  EXPECT_FALSE(MenuEnabled(kMenuUndo));
  EXPECT_FALSE(MenuEnabled(kMenuDraw));
  EXPECT_TRUE(s.Running());

  // Enter in the empty field ends the command; the keys are written.
  EnterInBaseLine();
  EXPECT_FALSE(s.Running());
  for (const auto& [key, value] : {std::pair{"Ofset", "0.5"}, {"Pitch", "4"}, {"Width", "1"}, {"Angle", "1"},
                                   {"Kind", "1"}, {"Jkn_GCode1", "6130"}, {"Jkn_GKbn10", "99"}, {"Jkn_Flgsw", "0"},
                                   {"Jkn_Flgtypenum", "2"}}) {
    EXPECT_EQ(IniOf(key), value) << key;
  }
  // Undo takes the enclosure back.
  EXPECT_EQ(s.Undo(), 1);
  EXPECT_EQ(View().Elements().size(), 2u);
}

TEST_F(Obrel, TheBaseLineFollowsThePicks) {
  Start();
  PickPattern(kFence);
  struct Case {
    PT at;
    std::vector<PT> line;
  };
  // The second line picked above or below the first.
  for (const Case& c : {Case{PT(10, 4), {PT(0, 0), PT(10, 0), PT(10, 5)}},
                        Case{PT(10, -4), {PT(0, 0), PT(10, 0), PT(10, -5)}}}) {
    PickLine(PT(0, 0), PT(10, 0), PT(9, 0));
    PickLine(PT(10, -5), PT(10, 5), c.at);
    EXPECT_TRUE(s.Control(kDraw).enabled);
    harmel::ResetCalls();
    ASSERT_TRUE(s.Choose(kDirection, kSideCentre));  // centred: the base line itself
    EnterInBaseLine();
    ASSERT_EQ(CallsOf("CreatePoly").size(), 1u);
    EXPECT_EQ(CallsOf("SetSpotChange")[0].change.side, kSideCentre);
    EXPECT_THAT(View().Elements().back(), host::PointsNear(c.line));
  }

  // A parallel pick is refused; "戻る" takes 3 points back to 2, 2 to none.
  PickCorner();
  int updates = s.Document().UpdateAllViewsCount();
  PickLine(PT(12, 0), PT(12, 6), PT(12, 5));
  EXPECT_GT(s.Document().UpdateAllViewsCount(), updates);  // redrawn all the same
  EXPECT_TRUE(MenuEnabled(kMenuDraw));
  ASSERT_TRUE(s.Menu(kMenuUndo));
  EXPECT_TRUE(MenuEnabled(kMenuDraw));  // two points
  EXPECT_TRUE(s.Control(kDraw).enabled);
  ASSERT_TRUE(s.Menu(kMenuUndo));
  EXPECT_FALSE(MenuEnabled(kMenuDraw));  // none
  EXPECT_FALSE(MenuEnabled(kMenuUndo));
  EXPECT_FALSE(s.Menu(kMenuUndo));
  EXPECT_TRUE(s.Events().end() != std::find(s.Events().begin(), s.Events().end(), "MonitorOFF"));

  // A crossing at the base line's previous point does not repeat it: the
  // line still draws.
  PickLine(PT(0, 0), PT(10, 0), PT(9, 0));
  PickLine(PT(10, -5), PT(10, 10), PT(10, 9));
  PickLine(PT(5, -5), PT(15, 5), PT(14, 4));
  harmel::ResetCalls();
  ASSERT_TRUE(s.Menu(kMenuDraw));
  ASSERT_EQ(CallsOf("CreatePoly").size(), 1u);
  EXPECT_THAT(View().Elements().back(), host::PointsNear({PT(0, 0), PT(10, 0), PT(15, 5)}));
}

TEST_F(Obrel, TheSidesOffsetTheLine) {
  Start();
  PickPattern(kFence);
  TypeValue(kOffset, 1);
  struct Case {
    int side;
    std::vector<PT> line;
  };
  const Case cases[] = {{kSideLeft, {PT(0, 1), PT(9, 1), PT(9, 10)}},
                        {kSideRight, {PT(0, -1), PT(11, -1), PT(11, 10)}},
                        {kSideCentre, {PT(0, 0), PT(10, 0), PT(10, 10)}}};
  for (const Case& c : cases) {
    PickLine(PT(0, 0), PT(10, 0), PT(9, 0));
    PickLine(PT(10, -5), PT(10, 10), PT(10, 9));
    ASSERT_TRUE(s.Choose(kDirection, c.side));
    EXPECT_EQ(s.ActiveCtrl(), kBaseLine);
    EnterInBaseLine();
    EXPECT_THAT(View().Elements().back(), AllOf(host::Kind(DELMCODE_SPCLN), host::PointsNear(c.line)))
        << "side " << c.side;
  }
}

TEST_F(Obrel, TheDrawingButtonKeepsTheBaseLineAndAFailedCreationIsStillOneStep) {
  Start();
  PickPattern(kFence);
  PickCorner();
  harmel::FailCreateAt(1);
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kDraw));
  ASSERT_EQ(CallsOf("CreatePoly").size(), 1u);
  EXPECT_EQ(CallsOf("CreatePoly")[0].result, UMBREL_NONE);
  EXPECT_EQ(View().Elements().size(), 2u);  // nothing made
  for (const pendrel::DrawRecord& d : s.Draws()) EXPECT_NE(d.kind, "DrawData");
  // The block is closed and titled all the same (a block that changed
  // nothing leaves no step to undo).
  auto undoEvents = [&] {
    std::vector<std::string> out;
    for (const std::string& e : s.Events()) {
      if (e.rfind("UndoBlock", 0) == 0 || e == "AfterUndoBlock" || e.rfind("SetUndoTitle", 0) == 0) out.push_back(e);
    }
    return out;
  };
  EXPECT_EQ(undoEvents(), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock", "SetUndoTitle DM構囲"}));
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  // The button kept the base line: the next one draws it.
  EXPECT_TRUE(s.Control(kDraw).enabled);
  ASSERT_TRUE(s.Click(kDraw));
  EXPECT_THAT(View().Elements().back(), host::Kind(DELMCODE_SPCLN));
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "DM構囲");

  // Without a drawing object nothing is made and no block is opened.
  harmel::FailNewAt(1);
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kDraw));
  EXPECT_TRUE(undoEvents().empty());
  EXPECT_EQ(s.UndoSteps().size(), 1u);
}

TEST_F(Obrel, AFirstRunShowsTheDefaults) {
  Start();
  EXPECT_EQ(s.Control(kOffset).text, "0.000");
  EXPECT_EQ(s.Control(kPitch).text, "8.000");
  EXPECT_EQ(s.Control(kWidth).text, "1.000");
  EXPECT_EQ(s.Control(kDirection).text, "１：進行方向右");
  EXPECT_EQ(s.Control(kDirection).items,
            (std::vector<std::string>{"１：進行方向右", "２：進行方向左", "３：中央"}));
  EXPECT_EQ(s.Control(kPattern).text, "作図パターン1");
  // 6130 has no record: the four controls are disabled.
  for (int id : {kOffset, kWidth, kPitch, kDirection}) EXPECT_FALSE(s.Control(id).enabled) << id;
  EXPECT_TRUE(s.Control(kBaseLine).enabled);
  EXPECT_FALSE(s.Control(kDraw).enabled);
  // The menu: the page's items and the DM ones, nothing of the host's.
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  ASSERT_GE(menu.size(), 6u);
  for (const mfc::MenuItem& item : menu) EXPECT_NE(item.id, KCMD_ID_UNDO);
  EXPECT_EQ(menu[0].id, kMenuDraw);
  EXPECT_EQ(menu[0].text, "確定");
  EXPECT_EQ(menu[1].id, kMenuUndo);
  EXPECT_EQ(menu[1].text, "戻る");
  EXPECT_TRUE(menu[2].Separator());
  EXPECT_EQ(menu[3].id, obrel::kCodeListMenu);
  EXPECT_TRUE(menu[4].Separator());
  EXPECT_EQ(menu[5].id, obrel::kKubunMenu);
  EXPECT_FALSE(menu[0].Enabled());
  EXPECT_FALSE(menu[1].Enabled());
  s.End();
  for (const auto& [key, value] : {std::pair{"Ofset", "0"}, {"Pitch", "8"}, {"Width", "1"}, {"Angle", "0"},
                                   {"Kind", "0"}, {"Jkn_GCode6", "6136"}, {"Jkn_GKbn15", "99"},
                                   {"Jkn_Flgtypenum", "2"}, {"Jkn_Flgsw", "1"}}) {
    EXPECT_EQ(IniOf(key), value) << key;
  }
  // Nine pictures.
  Start();
  EXPECT_EQ(OfferedPatterns(), 9);
}

TEST_F(Obrel, TheTypeNumberGivesTheNumberOfPictures) {
  struct Case {
    const char* typeNum;
    int offered;
  };
  for (const Case& c : {Case{"0", 3}, Case{"4", 15}, Case{"7", 0}}) {
    SCOPED_TRACE(c.typeNum);
    s.End();
    umbrel::RegisterParts(*s.Drawing(), PartsPath("fence4x1.spl").c_str());
    Ini("Jkn_Flgtypenum", c.typeNum);
    Start();
    EXPECT_EQ(OfferedPatterns(), c.offered);
    if (c.offered == 0) {
      // No entry: nothing previewed or drawn, no undo step.
      EXPECT_EQ(s.Control(kPattern).text, "");
      pendrel::ResetRecords();
      PickCorner();
      EXPECT_TRUE(Previews().empty());
      EnterInBaseLine();
      EXPECT_TRUE(CallsOf("CreatePoly").empty());
      EXPECT_TRUE(s.UndoSteps().empty());
      EXPECT_FALSE(s.Control(kDraw).enabled);  // emptied all the same
      for (int id : {kOffset, kWidth, kPitch, kDirection}) EXPECT_FALSE(s.Control(id).enabled) << id;
    }
    s.End();
  }
}

TEST_F(Obrel, EditsTakeValuesOnlyInTheirRange) {
  Start();
  PickPattern(kFence);
  struct Case {
    int id;
    const char* typed;
    bool taken;
    const char* shown;
  };
  const Case cases[] = {
      {kWidth, "0.05", false, nullptr},    {kWidth, "0.1", true, "0.100"},
      {kWidth, "9999.9999", true, "10000.000"}, {kWidth, "10000", false, nullptr},
      {kPitch, "0.09", false, nullptr},    {kPitch, "9999.9999", true, "10000.000"},
      {kOffset, "-9999.9999", true, "-10000.000"}, {kOffset, "-10000", false, nullptr},
      {kOffset, "9999.9999", true, "10000.000"},   {kOffset, "0", true, "0.000"},
  };
  for (const Case& c : cases) {
    std::string before = s.Control(c.id).text;
    ASSERT_TRUE(s.Type(c.id, c.typed));
    s.PressEnter();
    ASSERT_TRUE(s.Click(kBaseLine));  // leaving drops a refused text
    EXPECT_EQ(s.Control(c.id).text, c.taken ? std::string(c.shown) : before) << c.id << " " << c.typed;
  }
}

TEST_F(Obrel, APatternsDefaultsAndProportions) {
  Ini("Jkn_Flgtypenum", "4");
  Start();
  struct Case {
    int entry;
    bool found;
    const char *width, *pitch, *offset;
    int side;
  };
  const Case cases[] = {
      {kFence, true, "1.000", "4.000", "0.500", kSideLeft},
      {kNoRecord, false, "1.000", "5.000", "0.000", kSideRight},
      {kScaled, true, "0.500", "8.000", "-1.500", kSideRight},  // a side beyond 2 selects 0
      {kZeroArea, false, "1.000", "5.000", "0.000", kSideRight},
      {kScaledToZero, false, "1.000", "5.000", "0.000", kSideRight},
      {kUnregistered, false, "1.000", "5.000", "0.000", kSideRight},
      {kUndefined, false, "1.000", "5.000", "0.000", kSideRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    PickPattern(kFence);  // side "２：進行方向左", the controls enabled
    PickPattern(c.entry);
    EXPECT_EQ(s.Control(kWidth).text, c.width);
    EXPECT_EQ(s.Control(kPitch).text, c.pitch);
    EXPECT_EQ(s.Control(kOffset).text, c.offset);
    EXPECT_EQ(s.Control(kDirection).curSel, c.side);
    for (int id : {kOffset, kWidth, kPitch, kDirection}) EXPECT_EQ(s.Control(id).enabled, c.found) << id;
  }
  // The width keeps the pattern's proportions: W′ 4, H′ 1.
  PickPattern(kFence);
  TypeValue(kWidth, 2);
  EXPECT_EQ(s.Control(kPitch).text, "8.000");
  EXPECT_EQ(s.ActiveCtrl(), kBaseLine);
  PickPattern(kScaled);  // W′ 8, H′ 0.5
  TypeValue(kWidth, 2);
  EXPECT_EQ(s.Control(kPitch).text, "32.000");
}

TEST_F(Obrel, PreviewsNeedARegisteredPatternWithAnExtent) {
  Ini("Jkn_Flgtypenum", "4");
  Start();
  PickCorner();
  struct Case {
    int entry;
    ULONG partNo;
    LONG word;  // 0: no preview
  };
  const Case cases[] = {{kFence, 0, 4101},       {kZeroArea, 0, 0},  {kUnregistered, 0, 0},
                        {kNoFolder, 0, 0},      {kNoRecord, 0, 9999}, {kUndefined, 0, 9999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    PickPattern(c.entry);
    pendrel::ResetRecords();
    s.RestCursor();
    std::vector<pendrel::DrawRecord> previews = Previews();
    if (c.word == 0) {
      EXPECT_TRUE(previews.empty());
      continue;
    }
    ASSERT_EQ(previews.size(), 1u);
    ASSERT_TRUE(previews[0].spcln.has_value());
    EXPECT_EQ(+previews[0].spcln->part[0].partNo, c.word == 9999 ? undefined_ : fence_);
    EXPECT_EQ(+previews[0].spcln->part[0].ptnWord, c.word);
  }
  // Code 9999 without a record draws with the undefined pattern.
  PickPattern(kUndefined);
  harmel::ResetCalls();
  EnterInBaseLine();
  std::vector<harmel::DrawingCall> polys = CallsOf("CreatePoly");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].classCode, 9999);
  EXPECT_EQ(polys[0].figureDiv, 99);
  EXPECT_THAT(View().Elements().back(),
              host::HasRecord("spcln", {{"partNo", undefined_}, {"ptnWord", 9999}, {"pitch", 5}, {"width", 1}}));
  // A single point previews nothing.
  PickLine(PT(0, 0), PT(0, 0), PT(0, 0));
  pendrel::ResetRecords();
  s.RestCursor();
  EXPECT_TRUE(Previews().empty());
}

TEST_F(Obrel, APartsFileNameIsSplitAtASeparatorNeverAtATrailByte) {
  // "表" is 95 5C: its trail byte is no separator. "表\f.spl" names file
  // f.spl of folder 表; "表.spl" names no folder and so no pattern, although
  // a file of that name lies in the parts root. The database and the parts
  // in a folder of the test's own.
  const std::filesystem::path dir = win::CreateTempFolder("obrel_test_");
  ASSERT_FALSE(dir.empty());
  const std::string table = "\x95\x5C";
  std::filesystem::create_directories(dir / "parts" / table);
  std::filesystem::copy_file(kData + "/parts/fence/fence4x1.spl", dir / "parts" / table / "f.spl");
  std::filesystem::copy_file(kData + "/parts/fence/fence4x1.spl", dir / "parts" / (table + ".spl"));
  {
    std::FILE* f = std::fopen((dir / "codes.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(("6130,0," + table + "\\f.spl,1,1,0,0\r\n6131,0," + table + ".spl,1,1,0,0\r\n").c_str(), f);
    std::fclose(f);
  }
  const std::string root = dir.string() + "\\parts";
  farnel::SetDMCodeRecFileName((dir.string() + "\\codes.txt").c_str());
  kovrel::SetKorvaPath(KORVAPATH_PARTSROOT, root.c_str());
  ULONG inFolder = umbrel::RegisterParts(*s.Drawing(), (root + "\\" + table + "\\f.spl").c_str());
  umbrel::RegisterParts(*s.Drawing(), (root + "\\" + table + ".spl").c_str());
  Start();
  PickCorner();
  for (int entry : {0, 1}) {
    SCOPED_TRACE(entry);
    PickPattern(entry);
    for (int id : {kOffset, kWidth, kPitch, kDirection}) EXPECT_EQ(s.Control(id).enabled, entry == 0) << id;
    pendrel::ResetRecords();
    s.RestCursor();
    std::vector<pendrel::DrawRecord> previews = Previews();
    ASSERT_EQ(previews.size(), entry == 0 ? 1u : 0u);
    if (entry == 0) {
      EXPECT_EQ(+previews[0].spcln->part[0].partNo, inFolder);
    }
  }

  // A code database list that cannot be allocated: no pattern, no preview;
  // the drawing does not need it.
  PickPattern(0);
  farnel::FailNewAt(1);
  pendrel::ResetRecords();
  s.RestCursor();
  EXPECT_TRUE(Previews().empty());
  harmel::ResetCalls();
  EnterInBaseLine();
  EXPECT_EQ(CallsOf("CreatePoly").size(), 1u);
  s.End();
  std::filesystem::remove_all(dir);
}

TEST_F(Obrel, StoredValuesTheControlsWouldRefuseReadAsTheDefaults) {
  struct Case {
    const char *ofset, *pitch, *width, *angle, *kind;
    const char *shownOffset, *shownPitch, *shownWidth;
    int side;
    const char* pattern;
  };
  const Case cases[] = {
      {"1e+100", "0.05", "20000", "5", "12", "0.000", "8.000", "1.000", 0, "作図パターン1"},
      {"-10000", "1e+100", "0", "4294967295", "4294967295", "0.000", "8.000", "1.000", 0, "作図パターン1"},
      {"2.5", "3", "0.5", "2", "8", "2.500", "3.000", "0.500", 2, "作図パターン9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ofset);
    Ini("Ofset", c.ofset);
    Ini("Pitch", c.pitch);
    Ini("Width", c.width);
    Ini("Angle", c.angle);
    Ini("Kind", c.kind);
    Start();
    EXPECT_EQ(s.Control(kOffset).text, c.shownOffset);
    EXPECT_EQ(s.Control(kPitch).text, c.shownPitch);
    EXPECT_EQ(s.Control(kWidth).text, c.shownWidth);
    EXPECT_EQ(s.Control(kDirection).curSel, c.side);
    EXPECT_EQ(s.Control(kPattern).text, c.pattern);
    s.End();
  }
}

TEST_F(Obrel, TheCodeListDialogChangesTheEntriesAndTheirNumber) {
  Start();
  PickPattern(kFence);
  // The dialog's type number 0: three pictures, the fence still offered; its
  // code changed to one without a record: the defaults reset.
  s.ScriptDialog([](CDialog& dialog) {
    HWND list = ::GetDlgItem(dialog.m_hWnd, ivrel::IDC_ENTRIES);
    ASSERT_TRUE(mfc::UserSelect(list, kFence));
    dialog.SetDlgItemText(ivrel::IDC_CODE, "6142");
    dialog.SetDlgItemText(ivrel::IDC_TYPENUM, "0");
    mfc::UserClick(::GetDlgItem(dialog.m_hWnd, IDOK));
  });
  ASSERT_TRUE(s.Click(obrel::kCodeListButton));
  EXPECT_EQ(s.ActiveCtrl(), kBaseLine);
  EXPECT_EQ(s.Control(kPattern).text, "作図パターン2");
  EXPECT_EQ(s.Control(kPitch).text, "5.000");
  EXPECT_FALSE(s.Control(kWidth).enabled);
  EXPECT_EQ(OfferedPatterns(), 3);
  // The menu opens the same dialog; the class dialog through its item.
  s.ScriptDialog(ivrel::AnswerCodeList({{0, 6131, 0}}));
  ASSERT_TRUE(s.Menu(obrel::kCodeListMenu));
  s.ScriptDialog(gelvar::AnswerKubun(7, 8, 9));
  ASSERT_TRUE(s.Menu(obrel::kKubunMenu));
  PickPattern(0);
  EXPECT_EQ(s.Control(kPitch).text, "4.000");  // 6131's pattern
  PickCorner();
  harmel::ResetCalls();
  EnterInBaseLine();
  ASSERT_EQ(CallsOf("CreatePoly").size(), 1u);
  EXPECT_EQ(CallsOf("CreatePoly")[0].classCode, 6131);
  EXPECT_EQ(CallsOf("CreatePoly")[0].accuracy, 7);
  s.End();
  EXPECT_EQ(IniOf("Jkn_Flgtypenum"), "0");
  EXPECT_EQ(IniOf("Jkn_GCode1"), "6131");
  EXPECT_EQ(IniOf("Jkn_GCode2"), "6142");
}

TEST_F(Obrel, FocusPickFilterAndArrowKeys) {
  Start();
  PickPattern(kFence);
  struct Move {
    int from;
    UINT key;
    int to;
  };
  const Move moves[] = {
      {kOffset, VK_DOWN, kWidth},      {kWidth, VK_DOWN, kPitch},       {kPitch, VK_DOWN, kDirection},
      {kDirection, VK_DOWN, kBaseLine}, {kBaseLine, VK_UP, kDirection}, {kDirection, VK_UP, kPitch},
      {kPitch, VK_UP, kWidth},         {kWidth, VK_UP, kOffset},
  };
  for (const Move& m : moves) {
    ASSERT_TRUE(s.Click(m.from));
    int selection = s.Control(kDirection).curSel;
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " " << m.key;
    EXPECT_EQ(s.Control(kDirection).curSel, selection);
  }
  // A value taken moves on to the base line.
  for (int id : {kOffset, kWidth, kPitch}) {
    TypeValue(id, 2);
    EXPECT_EQ(s.ActiveCtrl(), kBaseLine) << id;
  }
  // Only lines, polylines, special lines and sub-blocks are picked in the
  // base-line field; anything in any other field.
  ULONG circle = s.AddCircle(CRCL(PT(50, 50), 2));
  ULONG text = s.AddPoint(PT(60, 60));
  ASSERT_TRUE(s.Click(kBaseLine));
  EXPECT_FALSE(s.PickElement(circle, PT(52, 50)));
  EXPECT_FALSE(s.PickElement(text, PT(60, 60)));
  ULONG polyline = s.AddPolyline(POLY(std::vector<PT>{PT(0, 20), PT(10, 20), PT(10, 30)}.data(), 3));
  EXPECT_TRUE(s.PickElement(polyline, PT(9, 20)));
  EXPECT_TRUE(s.Control(kDraw).enabled);
  // A picked sub-block adds nothing.
  ULONG group = UMBREL_NONE;
  {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    DELM_SUB sub(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    group = division.Append(&sub, -1);
  }
  int updates = s.Document().UpdateAllViewsCount();
  EXPECT_TRUE(s.PickElement(group, PT(0, 0)));
  EXPECT_EQ(s.Document().UpdateAllViewsCount(), updates);
  ASSERT_TRUE(s.Click(kOffset));
  EXPECT_TRUE(s.PickElement(circle, PT(52, 50)));
}

}  // namespace
