// The valley/ridge command of the library as the host runs it: a plug-in on
// the library (RosketProbe: no callback, or one that finds no elevation)
// loaded in the headless host and driven as its user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Gelvar/testing.h"
#include "Harmel/testing.h"
#include "Ivrel/testing.h"
#include "Quorlin/testing.h"
#include "Rosket/taniore_func.h"
#include "Umbrel/extdata.h"
#include "Umbrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "taniore_ids.h"
#include "win/profile.h"

namespace {

using namespace rosket;
using ::testing::AllOf;
using ::testing::ElementsAre;
constexpr char kPro[] = "DM谷尾根";
constexpr const char* kQuestion = "データを確定してよろしいですか？";
constexpr const char* kMsgTooFew = "谷尾根線は３本以上指定してください。";
constexpr const char* kMsgFlat = "標高差が有りません！";
constexpr const char* kMsgAllOff = "「作図ピッチ」の設定項目が全て「作図Off」に設定されています。";
constexpr const char* kMsgLimit =
    "制限：標高差に対し作図ピッチが小さすぎる為作図できません。\n作図ピッチを大きくするか、又は標高差が小さくなるように指示してください。";

std::string Num(double v) {
  std::ostringstream out;
  out.precision(12);
  out << v;
  return out.str();
}

// Three lines, each rising from 100 to 110 over 10 in y, at x = 0, 10, 20.
const std::vector<std::vector<PT>> kRising = {
    {PT(0, 0, 100), PT(0, 10, 110)}, {PT(10, 0, 100), PT(10, 10, 110)}, {PT(20, 0, 100), PT(20, 10, 110)}};

class Rosket : public ::testing::Test {
 protected:
  void SetUp() override {
    harmel::ResetCalls();
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    gelvar::SetKubunData(3, 4, 5);
  }

  void Write(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, s.ConditionIni().c_str()));
  }
  void Ini(const char* key, const char* value) { Write(kPro, key, value); }
  // Only class 1, with pitch p (and class 2 with q when q > 0).
  void Pitches(const char* p, const char* q = nullptr) {
    Write("ContaPitchJkn", "PitchSw1", "1");
    Write("ContaPitchJkn", "Pitch1", p);
    Write("ContaPitchJkn", "PitchSw2", q != nullptr ? "1" : "0");
    if (q != nullptr) Write("ContaPitchJkn", "Pitch2", q);
  }
  std::string IniOf(const char* key) { return s.IniValue(kPro, key).value_or("(none)"); }

  void Start(int sub = 0) {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("RosketProbe")));
    s.SetCommand(kPro, sub);
    ASSERT_EQ(s.Start(), 1);
    ASSERT_NE(s.ClientForm(), nullptr);
  }
  void TypeValue(int id, double v) {
    ASSERT_TRUE(s.Type(id, Num(v)));
    s.PressEnter();
  }
  // X, Enter, Y, Enter, elevation, Enter.
  void TypePoint(const PT& p) {
    TypeValue(kXEdit, p.x);
    TypeValue(kYEdit, p.y);
    TypeValue(kZEdit, p.z);
  }
  // Enter on the empty X field.
  void EmptyEnter() {
    ASSERT_TRUE(s.Type(kXEdit, ""));
    s.PressEnter();
  }
  void EnterLines(const std::vector<std::vector<PT>>& lines) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
      if (n > 0) EmptyEnter();
      for (const PT& p : lines[n]) TypePoint(p);
    }
  }
  // Button 1 with the question answered.
  void Register(int answer = IDOK) {
    win::ResetMessageBoxes();
    s.ScriptAnswer(answer);
    ASSERT_TRUE(s.Click(IDOK));
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const win::MessageBoxRecord& m : s.MessageBoxes()) texts.push_back(m.text);
    return texts;
  }
  host::DrawingView View() { return host::ViewDrawing(s.Drawing(), {host::DmRecordReader()}); }
  // The contours made: elements with contour data, in order.
  std::vector<host::ElementView> Contours() {
    std::vector<host::ElementView> out;
    host::DrawingView view = View();
    for (const host::ElementView& e : view.Elements()) {
      if (e.contour) out.push_back(e);
    }
    return out;
  }
  std::vector<double> Levels() {
    std::vector<double> out;
    for (const host::ElementView& e : Contours()) out.push_back(e.contour->value);
    return out;
  }
  std::string Text(int id) { return s.Control(id).text; }
  // The texts beside the marked points while the cursor rests.
  std::vector<std::string> MarkTexts() {
    mfc::ResetDcCalls();
    s.RestCursor();
    std::vector<std::string> texts;
    for (const mfc::DcCall& c : s.DcCalls()) {
      if (c.op == "TextOut") texts.push_back(c.text);
    }
    return texts;
  }
  int Calls(const std::string& op) {
    int n = 0;
    for (const harmel::DrawingCall& c : harmel::Calls()) n += c.op == op ? 1 : 0;
    return n;
  }

  host::Session s;
};

TEST_F(Rosket, PointsAreMarkedAndALineNeverChangesDirection) {
  s.SetViewMatrix(MTRX(2, 0, 0, -2, 100, 300));
  Start();
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  ASSERT_TRUE(s.Click(kXEdit));
  EXPECT_EQ(Text(kZEdit), "0.0000");
  EXPECT_EQ(Text(kLineNo), "1");
  EXPECT_EQ(Text(kPointNo), "1");
  EXPECT_EQ(s.ActiveCtrl(), kXEdit);
  EXPECT_EQ(s.Prompt(), "谷折構成点の座標を指示して下さい。");
  EXPECT_EQ(s.ContextHelp(kXEdit), "構成点座標Xを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kPointNo), "現在の入力位置が谷尾根線の何点目かを表示します。");
  for (int i = 1; i <= 3; ++i) TypePoint(PT(i, 0, 10.0 * i));
  EXPECT_EQ(Text(kPointNo), "4");
  TypePoint(PT(4, 0, 25));  // falls after rising: not taken
  EXPECT_EQ(Text(kPointNo), "4");
  TypePoint(PT(4, 0, 30));  // level: taken
  EXPECT_EQ(Text(kPointNo), "5");

  // While the cursor moves, a rubber line from the line's last point.
  mfc::ResetDcCalls();
  s.MoveCursor(PT(10, 10));
  std::vector<std::pair<int, int>> rubber;
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "LineTo") rubber.emplace_back(c.from.x, c.from.y);
    if (c.op == "LineTo") rubber.emplace_back(c.points[0].x, c.points[0].y);
  }
  EXPECT_EQ(rubber, (std::vector<std::pair<int, int>>{{108, 300}, {120, 280}}));

  // The marks: a circle of 6 pixels around each point, the texts beside them,
  // the line through them, all XOR over the host's marks.
  mfc::ResetDcCalls();
  s.RestCursor();
  std::vector<std::string> texts;
  std::vector<POINT> circles;
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "TextOut") texts.push_back(c.text);
    if (c.op == "Ellipse") {
      EXPECT_EQ(c.rop, R2_XORPEN);
      EXPECT_EQ(c.bkMode, TRANSPARENT);
      circles.push_back(POINT{(c.points[0].x + c.points[1].x) / 2, c.points[1].x - c.points[0].x});
    }
  }
  EXPECT_THAT(texts, ElementsAre("1-1 10.00   ", "1-2 20.00   ", "1-3 30.00   ", "1-4 30.00   "));
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_EQ(circles[0].x, 102);  // x*2+100
  EXPECT_EQ(circles[0].y, 12);   // 2 * 6 pixels across
}

TEST_F(Rosket, EnterOnAnEmptyFieldOpensTheNextLineOrRegisters) {
  Start();
  TypePoint(PT(0, 0, 100));
  EmptyEnter();  // the line has points: line 2
  EXPECT_EQ(Text(kLineNo), "2");
  EXPECT_EQ(Text(kPointNo), "1");
  EXPECT_EQ(s.ActiveCtrl(), kXEdit);
  // The same from the Y field, typed empty or left empty.
  TypePoint(PT(10, 0, 100));
  TypeValue(kXEdit, 20);
  ASSERT_TRUE(s.Type(kYEdit, ""));
  s.PressEnter();
  EXPECT_EQ(Text(kLineNo), "3");
  // Enter on the X field left empty (nothing typed) after a point does the same.
  TypePoint(PT(20, 0, 100));
  ASSERT_EQ(s.ActiveCtrl(), kXEdit);
  s.PressEnter();
  EXPECT_EQ(Text(kLineNo), "4");
  // On an empty line Enter registers: the check finds no elevation difference.
  EmptyEnter();
  EXPECT_EQ(Text(kLineNo), "4");
  EXPECT_THAT(Boxes(), ElementsAre("標高差が有りません！"));
  EXPECT_TRUE(s.UndoSteps().empty());
}

TEST_F(Rosket, NoPointIsEnteredWithoutAnElevation) {
  Start();
  TypeValue(kXEdit, 1);
  TypeValue(kYEdit, 2);
  ASSERT_EQ(s.ActiveCtrl(), kZEdit);
  ASSERT_TRUE(s.Type(kZEdit, ""));
  s.PressEnter();
  EXPECT_EQ(Text(kPointNo), "1");
  // A contour picked without a value leaves the field empty: still nothing.
  ULONG plain = s.AddLine(PT(70, 50), PT(80, 50));
  ASSERT_TRUE(s.Type(kZEdit, ""));
  ASSERT_TRUE(s.PickElement(plain, PT(75, 50)));
  EXPECT_EQ(Text(kPointNo), "1");
  // Typed, it is entered.
  TypeValue(kZEdit, 3);
  EXPECT_EQ(Text(kPointNo), "2");
  EXPECT_THAT(MarkTexts(), ElementsAre("1-1 3.00    "));
}

TEST_F(Rosket, UndoPointWalksBackOverPointsAndEmptyLines) {
  Start();
  auto undoItem = [&] {
    for (const mfc::MenuItem& item : s.ContextMenu()) {
      if (item.id == kMenuUndoPoint) return item;
    }
    return mfc::MenuItem{};
  };
  EXPECT_EQ(undoItem().text, "1点前に戻る");
  EXPECT_FALSE(undoItem().Enabled());  // line 1 without points
  EXPECT_FALSE(s.Menu(kMenuUndoPoint));
  TypePoint(PT(0, 0, 1));
  TypePoint(PT(0, 1, 2));
  EmptyEnter();
  ASSERT_EQ(Text(kLineNo), "2");
  EXPECT_TRUE(s.Menu(kMenuUndoPoint));  // the empty line 2 goes
  EXPECT_EQ(Text(kLineNo), "1");
  EXPECT_EQ(Text(kPointNo), "3");
  EXPECT_TRUE(s.Menu(kMenuUndoPoint));  // then line 1's last point
  EXPECT_EQ(Text(kPointNo), "2");
  s.PressKey(VK_UP);  // Up in the X field does the same
  EXPECT_EQ(Text(kPointNo), "1");
  EXPECT_FALSE(undoItem().Enabled());
  // The menu is the page's alone, the undo menu empty.
  std::vector<UINT> ids;
  for (const mfc::MenuItem& item : s.ContextMenu()) ids.push_back(item.id);
  EXPECT_THAT(ids, ElementsAre(kMenuRegister, 0u, kMenuNextLine, kMenuUndoPoint, 0u, kMenuCodeList, kMenuPitch, 0u,
                               kMenuKubun, 0u, KCMD_ID_QUERYELM));
}

TEST_F(Rosket, APickedContourGivesTheElevationAndEntersThePoint) {
  ULONG contour = s.AddLine(PT(50, 50), PT(60, 50));
  {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), contour));
    UmbrelExtContData value{125.5, 0};
    ASSERT_EQ(SetContData(s.Drawing(), e.get(), &value), 1);
  }
  ULONG plain = s.AddLine(PT(70, 50), PT(80, 50));
  Start();
  TypeValue(kXEdit, 1);
  TypeValue(kYEdit, 2);
  ASSERT_EQ(s.ActiveCtrl(), kZEdit);
  // The elevation field picks elements.
  EXPECT_THAT(s.Events(), ::testing::Contains("SetMode 32769 1000"));
  EXPECT_THAT(s.Events(), ::testing::Contains("SetSelectModeEx 0x8000"));
  // A marked point for the field while X and Y hold values.
  mfc::ResetDcCalls();
  s.RestCursor();
  int circles = 0;
  for (const mfc::DcCall& c : s.DcCalls()) circles += c.op == "Ellipse" ? 1 : 0;
  EXPECT_EQ(circles, 1);
  // The picked contour's value becomes the elevation, and the point is
  // entered at once.
  pendrel::ResetRecords();
  ASSERT_TRUE(s.PickElement(contour, PT(55, 50)));
  EXPECT_EQ(Text(kPointNo), "2");  // entered once
  EXPECT_EQ(s.EventsStartingWith("ElmPicked").size(), 1u);
  EXPECT_EQ(s.ActiveCtrl(), kXEdit);
  EXPECT_THAT(MarkTexts(), ElementsAre("1-1 125.50  "));
  // Picks while another control is active change nothing.
  ASSERT_TRUE(s.PickElement(plain, PT(75, 50)));
  EXPECT_EQ(Text(kPointNo), "2");
}

TEST_F(Rosket, APointPickedOnTheScreenAsksTheCallback) {
  struct Case {
    int sub;  // 0: no callback; 1: one that finds no elevation
  };
  for (Case c : {Case{0}, Case{1}}) {
    SCOPED_TRACE(c.sub);
    Start(c.sub);
    TypeValue(kZEdit, 7.25);  // typed before, kept
    ASSERT_TRUE(s.Click(kXEdit));
    s.PickPoint(PT(3, 4));
    EXPECT_EQ(s.ActiveCtrl(), kZEdit);
    EXPECT_EQ(Text(kZEdit), "7.2500");
    EXPECT_EQ(Text(kXEdit), "3.000");
    s.PressEnter();  // Enter fixes the elevation and enters the point
    EXPECT_EQ(Text(kPointNo), "2");
    s.End();
  }
}

TEST_F(Rosket, ContoursRunThroughTheCrossingsOfTheirLevels) {
  Pitches("5");
  Start();
  EnterLines(kRising);
  Register();
  EXPECT_THAT(Boxes(), ElementsAre(kQuestion));
  // Levels 95 to 115; 95 and 115 cross nothing.
  std::vector<host::ElementView> contours = Contours();
  ASSERT_EQ(contours.size(), 3u);
  const double levels[] = {100, 105, 110};
  const double y[] = {0, 5, 10};
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(contours[i], AllOf(host::Kind(DELMCODE_SPL), host::HasContour(levels[i], 0),
                                   host::PointsNear({PT(0, y[i]), PT(10, y[i]), PT(20, y[i])}),
                                   host::HasRecord(host::kDmRecord, {{"classCode", 7101},
                                                                     {"figureDiv", 0},
                                                                     {"type", 0},
                                                                     {"accuracy", 3},
                                                                     {"areaClass", 4},
                                                                     {"infoClass", 5}})))
        << levels[i];
  }
  // One undo step, titled; OK clears the lines for the next set.
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, kPro);
  EXPECT_EQ(Text(kLineNo), "1");
  EXPECT_EQ(Text(kPointNo), "1");
  EXPECT_EQ(Text(kZEdit), "0.0000");
  EXPECT_EQ(IniOf("flgPutLn"), "1");
  EXPECT_EQ(IniOf("flgInputZ"), "1");
}

TEST_F(Rosket, EachLevelBelongsToTheFirstClassThatMakesIt) {
  Pitches("10", "5");
  Write("DmContaJkn", "Jkn_GCode2", "7201");
  Start();
  EnterLines(kRising);
  Register();
  std::vector<std::pair<double, double>> got;
  for (const host::ElementView& e : Contours()) {
    got.emplace_back(e.contour->value, e.Record(host::kDmRecord)->Number("classCode").value_or(0));
  }
  EXPECT_THAT(got, ElementsAre(std::pair{100.0, 7201.0}, std::pair{110.0, 7201.0}, std::pair{105.0, 7102.0}));
}

TEST_F(Rosket, TheCheckRefusesWhatCannotBeDrawnAndOpensNoStep) {
  struct Case {
    const char* what;
    std::vector<std::vector<PT>> lines;
    const char* sw1;
    const char* pitch1;
    const char* message;
  };
  const std::vector<std::vector<PT>> flat = {{PT(0, 0, 50), PT(0, 1, 50)}, {PT(1, 0, 50)}, {PT(2, 0, 50)}};
  const std::vector<std::vector<PT>> range500 = {
      {PT(0, 0, 0), PT(0, 1, 500)}, {PT(1, 0, 0), PT(1, 1, 500)}, {PT(2, 0, 0), PT(2, 1, 500)}};
  const std::vector<std::vector<PT>> range5003 = {
      {PT(0, 0, 0), PT(0, 1, 500.3)}, {PT(1, 0, 0), PT(1, 1, 500)}, {PT(2, 0, 0), PT(2, 1, 500)}};
  const char* limit = kMsgLimit;
  const Case cases[] = {
      {"two lines", {kRising[0], kRising[1]}, "1", "5", kMsgTooFew},
      {"no difference", flat, "1", "5", kMsgFlat},
      {"all off", kRising, "0", "5", kMsgAllOff},
      {"1001 levels", range5003, "1", "0.5", limit},
      {"a stored pitch of 0", kRising, "1", "0", limit},
      {"a stored pitch of -2", kRising, "1", "-2", limit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::ResetMessageBoxes();
    Write("ContaPitchJkn", "PitchSw1", c.sw1);
    Write("ContaPitchJkn", "Pitch1", c.pitch1);
    Write("ContaPitchJkn", "PitchSw2", "0");
    Start();
    EnterLines(c.lines);
    Register();
    EXPECT_THAT(Boxes(), ElementsAre(c.message));
    EXPECT_TRUE(s.UndoSteps().empty());
    EXPECT_EQ(s.EventsStartingWith("UndoBlock").size(), 0u);
    s.End();
  }
  // Exactly 1000 levels pass; a class switched on below the last one is
  // checked too.
  win::ResetMessageBoxes();
  Write("ContaPitchJkn", "PitchSw2", "1");
  Write("ContaPitchJkn", "Pitch2", "0.5");
  Write("ContaPitchJkn", "Pitch1", "0");
  Start();
  EnterLines(range500);
  Register();
  EXPECT_THAT(Boxes(), ElementsAre(limit));
  s.End();
  win::ResetMessageBoxes();
  Write("ContaPitchJkn", "Pitch1", "100");
  Start();
  EnterLines(range500);
  Register();
  EXPECT_THAT(Boxes(), ElementsAre(kQuestion));
  EXPECT_EQ(Contours().size(), 1001u);  // 0, 0.5, ..., 500
}

TEST_F(Rosket, SplitContoursArePolylinesAndTheLinesAreDrawnWhenAsked) {
  struct Case {
    const char* splitSw;
    const char* splitPrm;
    int kind;
  };
  for (Case c : {Case{"1", "4", DELMCODE_PLN}, Case{"1", "0", DELMCODE_PLN}, Case{"0", "10", DELMCODE_SPL}}) {
    SCOPED_TRACE(c.splitSw + std::string(" ") + c.splitPrm);
    Pitches("5");
    Write("DmContaJkn", "Jkn_SplitSw", c.splitSw);
    Write("DmContaJkn", "Jkn_SplitPrm", c.splitPrm);
    Ini("flgPutLn", "1");
    harmel::ResetCalls();
    Start();
    EXPECT_EQ(s.Control(kDrawLines).check, BST_CHECKED);
    EnterLines(kRising);
    EmptyEnter();  // an empty fourth line
    Register();
    std::vector<host::ElementView> contours = Contours();
    ASSERT_EQ(contours.size(), 3u);
    for (const host::ElementView& e : contours) {
      EXPECT_EQ(e.kind, c.kind);
      EXPECT_GE(e.points.size(), 3u);
    }
    EXPECT_EQ(Calls(c.kind == DELMCODE_PLN ? "CreatePoly" : "CreateSpl"), 3);
    // The three lines that hold points, as open polylines with bit 31 and no
    // DM code or contour value.
    std::vector<host::ElementView> lines;
    host::DrawingView view = View();
    for (const host::ElementView& e : view.Elements()) {
      if (!e.contour) lines.push_back(e);
    }
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
      EXPECT_THAT(lines[n], AllOf(host::Kind(DELMCODE_PLN), host::HasFlags(0x80000000u),
                                  host::PointsNear({PT(10.0 * static_cast<double>(n), 0), PT(10.0 * static_cast<double>(n), 10)})));
      EXPECT_EQ(lines[n].Record(host::kDmRecord), nullptr);
    }
    s.End();
    s.OpenDrawing(std::make_unique<UMBREL>());
  }
}

TEST_F(Rosket, CancelTakesBackOnlyTheStepOfTheGeneration) {
  Pitches("5");
  Ini("flgPutLn", "0");
  Start();
  // An earlier step of the user's.
  s.Document().UndoBlock(0);
  s.AddLine(PT(-5, -5), PT(-6, -6));
  s.Document().UndoBlock(1);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EnterLines(kRising);
  Register(IDCANCEL);
  EXPECT_TRUE(Contours().empty());
  EXPECT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(Text(kLineNo), "3");  // the lines stay
  Register(IDOK);                 // and give the same contours
  EXPECT_EQ(Levels(), (std::vector<double>{100, 105, 110}));
  ASSERT_EQ(s.UndoSteps().size(), 2u);
  ASSERT_EQ(s.Undo(), 1);
  // Lines whose one contour (at 100) is not made: nothing is stored, and
  // Cancel keeps the user's step.
  const std::vector<std::vector<PT>> one = {
      {PT(0, 0, 100), PT(0, 10, 104)}, {PT(10, 0, 100), PT(10, 10, 104)}, {PT(20, 0, 100), PT(20, 10, 104)}};
  EnterLines(one);
  harmel::FailCreateAt(1);
  win::ResetMessageBoxes();
  Register(IDCANCEL);
  EXPECT_THAT(Boxes(), ElementsAre(kQuestion));  // the question stays
  EXPECT_EQ(s.ElementCount(), 1);
  EXPECT_EQ(s.UndoSteps().size(), 1u);
}

TEST_F(Rosket, FailuresOfTheDrawingClassAndTheContourValue) {
  Pitches("5");
  Ini("flgPutLn", "0");
  Start();
  EnterLines(kRising);
  // No drawing object: no undo block, no question.
  harmel::FailNewAt(1);
  win::ResetMessageBoxes();
  ASSERT_TRUE(s.Click(IDOK));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(s.EventsStartingWith("UndoBlock").size(), 0u);
  EXPECT_TRUE(Contours().empty());
  // The second contour is not made; the third's value does not attach
  // (each stored contour takes two blocks, its DM record and its value): it
  // is removed and not drawn. One contour stays.
  harmel::FailCreateAt(2);
  umbrel::FailExtAppendAt(*s.Drawing(), 4);
  pendrel::ResetRecords();
  Register(IDCANCEL);
  EXPECT_EQ(s.EventsStartingWith("DrawData").size(), 1u);
  EXPECT_EQ(s.ElementCount(), 0);  // Cancel took the step back
  EXPECT_TRUE(s.UndoSteps().empty());
  harmel::FailCreateAt(2);
  umbrel::FailExtAppendAt(*s.Drawing(), 4);
  Register(IDOK);
  EXPECT_EQ(Levels(), std::vector<double>{100});
  EXPECT_EQ(s.ElementCount(), 1);
}

TEST_F(Rosket, AValleyRidgeLineTheDivisionRefusesIsNotDrawn) {
  Pitches("5");
  Ini("flgPutLn", "1");
  Start();
  EnterLines(kRising);
  // The three contours are appended first; the first line is refused.
  umbrel::FailAppendAt(*s.Drawing(), 4);
  pendrel::ResetRecords();
  Register();
  EXPECT_EQ(Levels(), (std::vector<double>{100, 105, 110}));
  EXPECT_EQ(s.ElementCount(), 5);  // three contours, lines 2 and 3
  EXPECT_EQ(s.EventsStartingWith("DrawData").size(), 5u);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
}

TEST_F(Rosket, TheCheckBoxesAreKeptInTheIni) {
  struct Case {
    const char* stored;
    int check;
    const char* written;
  };
  for (Case c : {Case{"0", BST_UNCHECKED, "0"}, Case{"1", BST_CHECKED, "1"}, Case{"7", BST_CHECKED, "1"}}) {
    SCOPED_TRACE(c.stored);
    Ini("flgPutLn", c.stored);
    Ini("flgInputZ", c.stored);
    Start();
    EXPECT_EQ(s.Control(kDrawLines).check, c.check);
    EXPECT_EQ(s.Control(kInputZ).check, c.check);
    s.End();  // not written when the page closes
    EXPECT_EQ(IniOf("flgInputZ"), c.stored);
    Start();
    Register();  // written at each registration (here a failed one)
    EXPECT_EQ(IniOf("flgPutLn"), c.written);
    EXPECT_EQ(IniOf("flgInputZ"), c.written);
    s.End();
  }
}

TEST_F(Rosket, ThePitchDialogAndTheCodeListEditTheRunsConditions) {
  Pitches("5");
  Start();
  EnterLines(kRising);
  // Pitch 10 from the dialog, then entry 1's code from the code-list dialog.
  s.ScriptDialog(quorlin::AnswerPitch({{0, 1, "10"}}));
  ASSERT_TRUE(s.Click(kPitch));
  s.ScriptDialog(ivrel::AnswerCodeList({{1, 7111, 2}}));
  ASSERT_TRUE(s.Menu(kMenuCodeList));
  EXPECT_EQ(s.ActiveCtrl(), kXEdit);
  Register();
  std::vector<host::ElementView> contours = Contours();
  ASSERT_EQ(contours.size(), 2u);  // 100 and 110
  EXPECT_THAT(contours[0], host::HasRecord(host::kDmRecord, {{"classCode", 7111}, {"figureDiv", 2}}));
  s.End();
  EXPECT_EQ(s.IniValue("DmContaJkn", "Jkn_GCode2").value_or(""), "7111");
}

TEST_F(Rosket, ACopyOfTheCommandFunctionSharesItsCursorFrameAndCallback) {
  Start(1);
  auto* func = dynamic_cast<KDmTanioreGcsrFuncX*>(s.Function());
  ASSERT_NE(func, nullptr);
  ASSERT_NE(func->m_lpfncProc, nullptr);
  {
    KDmTanioreGcsrFuncX copy(*func);
    EXPECT_EQ(copy.m_pGcsr, func->m_pGcsr);
    EXPECT_EQ(copy.m_pMainFrame, func->m_pMainFrame);
    EXPECT_EQ(copy.m_lpfncProc, func->m_lpfncProc);
    EXPECT_EQ(copy.GetCurBasePage(), func->GetCurBasePage());
    EXPECT_NE(copy.GetCurBasePage(), nullptr);
    KDmTanioreGcsrFuncX assigned(nullptr);
    EXPECT_EQ(assigned.GetCurBasePage(), nullptr);
    EXPECT_EQ(assigned.SetMessage(KGcsrData(), nullptr), CString());
    assigned = *func;
    EXPECT_EQ(assigned.m_pMainFrame, func->m_pMainFrame);
    EXPECT_EQ(assigned.m_lpfncProc, func->m_lpfncProc);
  }
  // The copies are gone; the frame is the host's still.
  ASSERT_NE(s.ClientForm(), nullptr);
  TypePoint(PT(1, 1, 1));
  EXPECT_EQ(Text(kPointNo), "2");
  s.End();
  EXPECT_FALSE(s.Running());
}

}  // namespace
