// The covering band command as the host runs it: the built plug-in loaded
// in the headless host, driven as its user, with the host's pattern files
// (commands/general/common/tests/data/SpecLn) registered with the drawing.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Rastel/testing.h"
#include "general/pattern_line_test.h"
#include "win/files.h"

namespace {

using namespace enclosure;
using general_test::HasKindAttributes;
using general_test::Num;
using ::testing::AllOf;
constexpr char kPro[] = "被覆";

class Tormel : public general_test::PatternLineTest {
 protected:
  Tormel() : PatternLineTest("Tormel", kPro) {}
  void SetUp() override {
    PatternLineTest::SetUp();
    kind0_ = Register("GEN_HIHKN01.spl");
    kind1_ = Register("GEN_HIHKN02.spl");
    kind2_ = Register("GEN_HIHKN03.spl");
  }
  void PickKind(int kind) {
    rastel::ScriptPick(kind);
    ASSERT_TRUE(s.Click(kPattern));
  }
  // The points of the line the next drawing makes, as the preview shows them.
  std::vector<PT> PreviewPoints() {
    pendrel::ResetRecords();
    s.RestCursor();
    std::vector<pendrel::DrawRecord> previews = Previews();
    return previews.empty() ? std::vector<PT>{} : previews.back().points;
  }

  ULONG kind0_ = UMBREL_NONE, kind1_ = UMBREL_NONE, kind2_ = UMBREL_NONE;
};

TEST_F(Tormel, ThePlugInItsPageAndItsKeys) {
  Start();
  EXPECT_EQ(s.HelpNum(), 1);
  EXPECT_EQ(std::string(s.HelpContext(0).GetHelpLibrary()), "Tormel.dll");
  EXPECT_EQ(std::string(s.HelpContext(0).GetTitle()), "被覆（射影なし）コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  EXPECT_EQ(s.ContextHelp(kOffset), "基準線からの離れ量を入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kWidth), "作図する幅を入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kPitch), "作図するピッチを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kDirection), "作図線の記入方向を指示して下さい。");
  EXPECT_EQ(s.ContextHelp(kBaseLine), "基準線を指示して下さい。");
  EXPECT_EQ(s.ContextHelp(kDraw), "指定内容を確定して作図を行います。");
  EXPECT_EQ(s.ContextHelp(kPattern), "被覆の種類を選択して下さい。");
  EXPECT_EQ(s.Prompt(), "");
  // No section: the defaults.
  EXPECT_EQ(s.Control(kOffset).text, "0.000");
  EXPECT_EQ(s.Control(kWidth).text, "1.000");
  EXPECT_EQ(s.Control(kPitch).text, "8.000");
  EXPECT_EQ(s.Control(kDirection).text, "１：進行方向右");
  EXPECT_EQ(s.Control(kPattern).text, "タイプ1");
  RECT r = s.Control(kPattern).rect;
  EXPECT_EQ(r.right - r.left, 54);
  EXPECT_EQ(r.bottom - r.top, 30);
  EXPECT_FALSE(s.Control(kDraw).enabled);
  // The arrow keys walk the fields.
  ASSERT_TRUE(s.Click(kOffset));
  for (int to : {kWidth, kPitch, kDirection, kBaseLine}) {
    s.PressKey(VK_DOWN);
    EXPECT_EQ(s.ActiveCtrl(), to);
  }
  // What the user set is written back when the page goes.
  Enter(kOffset, 0.25);
  Enter(kWidth, 2);
  EXPECT_EQ(s.Control(kPitch).text, "16.000");
  ASSERT_TRUE(s.Choose(kDirection, 1));
  PickKind(2);
  s.End();
  for (auto [key, value] : {std::pair{"Ofset", "0.25"}, {"Width", "2"}, {"Pitch", "16"}, {"Angle", "1"}, {"Kind", "2"}}) {
    EXPECT_EQ(IniOf(key), value) << key;
  }
}

TEST_F(Tormel, KeysAreBroughtIntoTheControlsRangesOrTheirDefaults) {
  struct Case {
    const char *ofset, *width, *pitch, *angle, *kind;
    const char *offsetText, *widthText, *pitchText, *side, *tool;
  } cases[] = {
      {"10000", "0.05", "0", "5", "7", "0.000", "1.000", "8.000", "１：進行方向右", "タイプ1"},
      {"-9999.9999", "9999.9999", "0.1", "1", "1", "-10000.000", "10000.000", "0.100", "２：進行方向左", "タイプ2"},
      {"x", "1e300", "-3", "4294967295", "2", "0.000", "1.000", "8.000", "１：進行方向右", "タイプ3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ofset);
    Ini("Ofset", c.ofset);
    Ini("Width", c.width);
    Ini("Pitch", c.pitch);
    Ini("Angle", c.angle);
    Ini("Kind", c.kind);
    Start();
    EXPECT_EQ(s.Control(kOffset).text.substr(0, std::string(c.offsetText).size()), c.offsetText);
    EXPECT_EQ(s.Control(kWidth).text.substr(0, std::string(c.widthText).size()), c.widthText);
    EXPECT_EQ(s.Control(kPitch).text, c.pitchText);
    EXPECT_EQ(s.Control(kDirection).text, c.side);
    EXPECT_EQ(s.Control(kPattern).text, c.tool);
    s.End();
  }
}

TEST_F(Tormel, TheBaseLineJoinsThePicksAtTheirCrossings) {
  Start();
  // The first line far end first.
  PickLine(PT(0, 0), PT(10, 0), PT(1, 0));
  EXPECT_EQ(PreviewPoints(), (std::vector<PT>{PT(10, 0), PT(0, 0)}));
  ASSERT_TRUE(s.Menu(kMenuUndo));
  EXPECT_TRUE(PreviewPoints().empty());
  // Near the right end: left to right; the second line kept on the pick's
  // side of the first, the corner (10,0) once.
  PickCorner();
  EXPECT_EQ(PreviewPoints(), (std::vector<PT>{PT(0, 0), PT(10, 0), PT(10, 5)}));
  // A line parallel to the last segment changes nothing.
  PickLine(PT(20, -3), PT(20, 8), PT(20, 0));
  EXPECT_EQ(PreviewPoints(), (std::vector<PT>{PT(0, 0), PT(10, 0), PT(10, 5)}));
  // "戻る": three points to two, two to none.
  ASSERT_TRUE(s.Menu(kMenuUndo));
  EXPECT_EQ(PreviewPoints(), (std::vector<PT>{PT(0, 0), PT(10, 0)}));
  ASSERT_TRUE(s.Menu(kMenuUndo));
  EXPECT_TRUE(PreviewPoints().empty());
  // The second line picked near its lower end.
  PickLine(PT(0, 0), PT(10, 0), PT(9, 0));
  PickLine(PT(10, -5), PT(10, 5), PT(10, -4));
  EXPECT_EQ(PreviewPoints(), (std::vector<PT>{PT(0, 0), PT(10, 0), PT(10, -5)}));
}

TEST_F(Tormel, PolylinesAndClosedSpecialLinesGiveTheirNearestSegment) {
  const PT pts[] = {PT(0, 0), PT(10, 0), PT(10, 10)};
  auto special = [&](WORD form) {
    DELM_SPCLN line(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSPCLN_PARAM p;
    p.form = form;
    line.SetParam(p);
    line.SetPoly(0, POLY(pts, 3));
    line.ElmMode(form);
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    return division.Append(&line, -1);
  };
  struct Case {
    const char* what;
    ULONG no;
    std::vector<PT> want;  // picked at (4, 4.5): the closing segment when there is one
  } cases[] = {
      {"form 7", special(7), {PT(10, 10), PT(0, 0)}},
      {"form 8", special(8), {PT(10, 10), PT(0, 0)}},
      {"form 1", special(1), {PT(10, 0), PT(0, 0)}},
      {"closed polyline", s.AddPolyline(POLY(pts, 3), true), {PT(10, 10), PT(0, 0)}},
      {"open polyline", s.AddPolyline(POLY(pts, 3), false), {PT(10, 0), PT(0, 0)}},
      {"form 3 (no points taken)", special(3), {}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pick(c.no, PT(4, 4.5));
    EXPECT_EQ(PreviewPoints(), c.want);
    while (s.Menu(kMenuUndo) && !PreviewPoints().empty()) {
    }
  }
  // The filter while the base line is active: sub-blocks, special lines,
  // lines and polylines; anything with another field active.
  ULONG circle = s.AddCircle(CRCL(PT(50, 50), 3));
  ASSERT_TRUE(s.Click(kBaseLine));
  for (auto [no, selectable] : {std::pair{cases[0].no, 1}, {cases[3].no, 1}, {s.AddLine(PT(0, 9), PT(1, 9)), 1},
                                {circle, 0}, {s.AddPoint(PT(3, 3)), 0}}) {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), no));
    EXPECT_EQ(s.Function()->IsSelectable(e.get(), nullptr), selectable) << no;
  }
  {
    DELM_SUB group(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    ULONG no = division.Append(&group, -1);
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), no));
    EXPECT_EQ(s.Function()->IsSelectable(e.get(), nullptr), 1);
  }
  EXPECT_FALSE(s.PickElement(circle, PT(50, 53)));
  ASSERT_TRUE(s.Click(kOffset));
  std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), circle));
  EXPECT_EQ(s.Function()->IsSelectable(e.get(), nullptr), 1);
}

TEST_F(Tormel, MenusWidthAndPitchAndTheEndOfTheCommand) {
  Start();
  auto menus = [&] { return std::pair{MenuEnabled(kMenuUndo), MenuEnabled(kMenuDraw)}; };
  // The right-click menu: the two items first.
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  ASSERT_GE(menu.size(), 2u);
  EXPECT_EQ(menu[0].text, "確定");
  EXPECT_EQ(menu[1].text, "戻る");
  EXPECT_EQ(menus(), (std::pair{false, false}));
  // A line of no length gives a base line of one point: "戻る" only.
  PickLine(PT(5, 5), PT(5, 5), PT(5, 5));
  EXPECT_EQ(menus(), (std::pair{true, false}));
  EXPECT_FALSE(s.Control(kDraw).enabled);
  EXPECT_TRUE(PreviewPoints().empty());
  // Enter with one point makes nothing and clears it.
  EnterInBaseLine();
  EXPECT_TRUE(Made().empty());
  EXPECT_EQ(menus(), (std::pair{false, false}));
  EXPECT_TRUE(s.Running());
  PickCorner();
  EXPECT_EQ(menus(), (std::pair{true, true}));
  EXPECT_TRUE(s.Control(kDraw).enabled);

  // A fixed width sets the pitch to width × 8; so does another kind.
  Enter(kWidth, 2.5);
  EXPECT_EQ(s.Control(kPitch).text, "20.000");
  Enter(kPitch, 5);
  PickKind(1);
  EXPECT_EQ(s.Control(kPitch).text, "20.000");
  EXPECT_EQ(s.ActiveCtrl(), kBaseLine);
  // Enter with no point ends the command.
  ASSERT_TRUE(s.Menu(kMenuUndo));
  ASSERT_TRUE(s.Menu(kMenuUndo));
  EnterInBaseLine();
  EXPECT_FALSE(s.Running());
}

TEST_F(Tormel, TheBandIsOneSpecialLineInTheCurrentDivisionAndOneStep) {
  // A division that shifts by (100, 50): stored at division coordinates,
  // picked on the page.
  MoveDivision(MTRX(1, 0, 0, 1, 100, 50));
  Ini("Ofset", "0.5");
  Ini("Angle", "1");
  Ini("Width", "2");
  Ini("Pitch", "6");
  Start();
  PickLine(PT(0, 0), PT(10, 0), PT(109, 50));
  PickLine(PT(10, -5), PT(10, 5), PT(110, 54));
  std::vector<BYTE> before = Bytes();
  zentrel::ResetCalls();
  pendrel::ResetRecords();
  EnterInBaseLine();

  std::vector<host::ElementView> made = Made();
  ASSERT_EQ(made.size(), 1u);
  const host::ElementView& band = made[0];
  const UMBRELSPCLN_PART defaults;
  EXPECT_THAT(band, AllOf(host::Kind(DELMCODE_SPCLN), host::PointsNear({PT(0, 0), PT(10, 0), PT(10, 5)}),
                          HasKindAttributes(2),
                          host::HasRecord("spcln", {{"form", 1},
                                                    {"partNo", kind0_},
                                                    {"ptnWord", 3101},
                                                    {"flags", 1},
                                                    {"offset", 0.5},
                                                    {"pitch", 6},
                                                    {"width", 2},
                                                    {"part2No", defaults.partNo},
                                                    {"part2Word", 0},
                                                    {"part2Flags", 256},
                                                    {"part2Offset", 0},
                                                    {"part2Pitch", 10},
                                                    {"part2Width", 2},
                                                    {"b74", 0},
                                                    {"b75", 0},
                                                    {"w76", 0}})));
  EXPECT_EQ(band.mode, 1);
  // Realised: 15 long at pitch 6, three repeats of three strokes, the
  // second's two edges split at the corner; at 0.5 from the base line
  // nothing is removed.
  EXPECT_EQ(band.children.size(), 11u);
  std::vector<zentrel::AttrCall> calls = zentrel::Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, 2);

  std::vector<std::string> order;
  for (const std::string& e : s.Events()) {
    for (const char* p : {"UndoBlock", "DrawData", "SetUndoTitle", "DocUpdate", "AfterUndoBlock"}) {
      if (e.rfind(p, 0) == 0) order.push_back(e);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"UndoBlock 0", "SetUndoTitle 被覆", "DrawData " + std::to_string(band.no),
                                             "DocUpdate", "UndoBlock 1", "AfterUndoBlock"}));
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawData") {
      EXPECT_EQ(d.mode, 0x100);
    }
  }
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, kPro);
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  EXPECT_EQ(s.Undo(), 1);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(Tormel, TheKindGivesThePatternAndKindsOneAndTwoTheirProportionsPitch) {
  struct Case {
    int kind;
    ULONG* part;
    int word;
    double pitch;  // width 2.5, typed pitch 5
  } cases[] = {{0, &kind0_, 3101, 5}, {1, &kind1_, 3102, 10}, {2, &kind2_, 3103, 10}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PickKind(c.kind);
    Enter(kWidth, 2.5);
    Enter(kPitch, 5);
    PickCorner();
    EnterInBaseLine();
    std::vector<host::ElementView> made = Made();
    ASSERT_FALSE(made.empty());
    EXPECT_THAT(made.back(), host::HasRecord("spcln", {{"partNo", *c.part}, {"ptnWord", c.word}, {"pitch", c.pitch}}));
    EXPECT_EQ(s.Control(kPitch).text, "5.000");  // the field keeps what was typed
  }
}

TEST_F(Tormel, APatternOfNoHeightOrNotRegisteredOrOnePointMakesNothing) {
  // The system folder of a host whose kind-1 pattern has no height.
  std::filesystem::path dir = win::CreateTempFolder("tormel_flat_");
  ASSERT_FALSE(dir.empty());
  std::filesystem::create_directory(dir / "SpecLn");
  std::FILE* f = std::fopen((dir / "SpecLn" / "GEN_HIHKN02.spl").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("SPLPTN 1\r\nAREA 0 0 4 0\r\nLINE 0 0 4 0\r\n", f);
  std::fclose(f);
  umbrel::RegisterParts(*s.Drawing(), (dir.string() + "\\SpecLn\\GEN_HIHKN02.spl").c_str());
  Start();
  PickKind(1);
  PickCorner();
  kovrel::SetKorvaPath(KORVAPATH_SYSTEM, dir.string().c_str());
  EXPECT_TRUE(PreviewPoints().empty());
  EnterInBaseLine();
  EXPECT_TRUE(Made().empty());
  // Not registered with the drawing.
  kovrel::SetKorvaPath(KORVAPATH_SYSTEM, (general_test::kPatternData + "/elsewhere").c_str());
  PickCorner();
  EXPECT_TRUE(PreviewPoints().empty());
  EnterInBaseLine();
  EXPECT_TRUE(Made().empty());
  EXPECT_TRUE(s.UndoSteps().empty());
  std::filesystem::remove_all(dir);
}

TEST_F(Tormel, WithNoOffsetThePiecesOnTheBaseLineAreRemoved) {
  // Pitch 4 along (0,0), (10,0), (10,5), left: the base edges lie on the
  // base line; the far edges and the sides stay.
  Ini("Angle", "1");
  Ini("Pitch", "4");
  for (const char* offset : {"0", "0.5"}) {
    SCOPED_TRACE(offset);
    Ini("Ofset", offset);
    Start();
    PickCorner();
    EnterInBaseLine();
    s.End();
  }
  std::vector<host::ElementView> made = Made();
  ASSERT_EQ(made.size(), 2u);
  const LN base[] = {LN(PT(0, 0), PT(10, 0)), LN(PT(10, 0), PT(10, 5))};
  auto onBase = [&](const host::ElementView& piece) {
    for (const LN& b : base) {
      bool on = true;
      for (const PT& p : piece.points) on = on && Dst(p, b) < 1e-9;
      if (on) return true;
    }
    return false;
  };
  std::size_t atZero = 0;
  for (const host::ElementView& piece : made[0].children) {
    EXPECT_FALSE(onBase(piece));
    ++atZero;
  }
  // At 0.5 the pieces all stay: as many as at 0 and the base edges.
  std::size_t edges = 0;
  for (const host::ElementView& piece : made[1].children) edges += onBase(piece) ? 1 : 0;
  EXPECT_EQ(edges, 0u);
  // 15 long: four repeats of three, the third's edges split at the corner.
  EXPECT_EQ(made[1].children.size(), 14u);
  // Removed at 0: the four base edges, split into five.
  EXPECT_EQ(atZero, 14u - 5u);
}

TEST_F(Tormel, ThePreviewIsTheBandAndARefusedAppendMakesNothing) {
  MoveDivision(MTRX(0, 1, -1, 0, 20, 0));  // turned a quarter and moved
  Ini("Ofset", "0.5");
  Start();
  PickCorner();
  pendrel::ResetRecords();
  s.RestCursor();
  std::vector<pendrel::DrawRecord> previews = Previews();
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_TRUE(Made().empty());  // never stored
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kDraw));  // "作図開始" keeps the base line
  std::vector<pendrel::DrawRecord> drawn;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawData") drawn.push_back(d);
  }
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(previews[0].code, drawn[0].code);
  ASSERT_EQ(previews[0].points.size(), drawn[0].points.size());
  for (std::size_t i = 0; i < drawn[0].points.size(); ++i) {
    EXPECT_NEAR(previews[0].points[i].x, drawn[0].points[i].x, 1e-9);
    EXPECT_NEAR(previews[0].points[i].y, drawn[0].points[i].y, 1e-9);
  }
  ASSERT_TRUE(previews[0].spcln.has_value() && drawn[0].spcln.has_value());
  EXPECT_EQ(std::memcmp(&*previews[0].spcln, &*drawn[0].spcln, sizeof(UMBRELSPCLN_PARAM)), 0);
  EXPECT_TRUE(s.Control(kDraw).enabled);

  // The division refuses the next one: the block closed with nothing in it.
  std::vector<BYTE> before = Bytes();
  umbrel::FailAppendAt(*s.Drawing(), 1);
  pendrel::ResetRecords();
  EnterInBaseLine();
  EXPECT_EQ(Bytes(), before);
  std::vector<std::string> undo;
  for (const std::string& e : s.Events()) {
    if (e.find("Undo") != std::string::npos || e.rfind("DrawData", 0) == 0) undo.push_back(e);
  }
  EXPECT_EQ(undo, (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  EXPECT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
}

TEST_F(Tormel, PreviousInTheBaseLineFieldGoesToThePitch) {
  Start();
  ASSERT_TRUE(s.Click(kBaseLine));
  BORMEL_EDITCHANGE record;
  record.nCtrlID = kBaseLine;
  record.nFlags = BORMEL_ECF_PREV;
  s.ClientForm()->OnBormel_EditChanged(record);
  EXPECT_EQ(s.ActiveCtrl(), kPitch);
}

}  // namespace
