// The contour elevation label command as the host runs it: the built plug-in
// loaded in the headless host, driven as its user.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "Umbrel/extdata.h"
#include "Umbrel/testing.h"
#include "contourlabel/ids.h"
#include "general/command_test.h"

namespace {

using namespace contourlabel;
using general_test::HasKindAttributes;
using ::testing::AllOf;
constexpr char kPro[] = "標高記入";

void ExpectPt(const PT& got, const PT& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

double Field(const host::ElementView& e, const char* name) {
  const host::ViewRecord* r = e.Record(host::kTextRecord);
  if (r == nullptr) return -1.0;
  for (const host::ViewField& f : r->fields) {
    if (f.name == name) return std::get<double>(f.value);
  }
  return 0.0;
}

class Sevrin : public general_test::CommandTest {
 protected:
  Sevrin() : CommandTest("Sevrin", kPro) {}

  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(s.Drawing(), no)); }
  void SetElevation(ULONG no, double value) {
    UmbrelExtContData data;
    data.value = value;
    ASSERT_EQ(SetContData(s.Drawing(), Open(no).get(), &data), 1);
  }
  ULONG AddText(const PT& at, double height, WORD font, double slant) {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    DELM_STR text(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSTR str;
    str.org = at;
    str.text = "文字";
    str.height = height;
    str.font = font;
    str.slant = slant;
    text.SetGStr(0, str);
    return division.Append(&text, -1);
  }
  void PickContour(ULONG no, const PT& at) {
    ASSERT_TRUE(s.Click(kContour));
    ASSERT_TRUE(s.PickElement(no, at));
  }
  // The labels: the current division's texts but those the test made.
  std::vector<host::ElementView> Labels() {
    std::vector<host::ElementView> out;
    host::DrawingView view = View({host::TextRecordReader()});
    for (const host::ElementView& e : view.Elements()) {
      if (e.kind == DELMCODE_STR && e.text != "文字") out.push_back(e);
    }
    return out;
  }
  std::vector<std::string> Only(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> out;
    for (const std::string& e : s.Events()) {
      for (const char* p : prefixes) {
        if (e.rfind(p, 0) == 0) out.push_back(e);
      }
    }
    return out;
  }
};

TEST_F(Sevrin, TheRoadOfOneLabel) {
  ULONG contour = s.AddLine(PT(0, 0), PT(100, 0));
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Sevrin")));
  s.SetCommand(kPro);
  ASSERT_EQ(s.ScreenEdit(), 1);
  // Two help entries of one library and title; the first is pushed.
  ASSERT_EQ(s.HelpNum(), 2);
  for (int i = 0; i < 2; ++i) {
    TKorvaHelpContext help = s.HelpContext(i);
    EXPECT_EQ(std::string(help.GetHelpLibrary()), "Sevrin.dll");
    EXPECT_EQ(std::string(help.GetTitle()), "標高記入ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
    EXPECT_EQ(help.GetIndex(), i);
    EXPECT_EQ(help.GetContextId(), 0);
  }
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_TRUE(s.HelpContext(0) == *s.HelpManager().GetTop());
  ASSERT_EQ(s.CreateMainFrame(), 1);
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  EXPECT_EQ(static_cast<CKCadPage*>(s.ClientForm())->GetModeButtonId(), 0);
  EXPECT_EQ(zentrel::LiveObjects(), 1);
  s.Document().m_bPickFree = 0;

  // Opened: the defaults, the contour field active, the position disabled,
  // no code-list button.
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_FALSE(s.Control(kPosition).enabled);
  EXPECT_EQ(s.Control(kHeight).text, "2.0");
  EXPECT_EQ(s.Control(kDecimals).text, "2");
  EXPECT_EQ(s.Control(kOffset).text, "0.0");
  EXPECT_EQ(s.Control(kOnContour).check, BST_CHECKED);
  EXPECT_EQ(s.Control(kGap).check, BST_CHECKED);
  EXPECT_EQ(::GetDlgItem(s.ClientForm()->m_hWnd, kCodeListButton), nullptr);
  EXPECT_EQ(s.Prompt(), "標高を記入する等高線を指示して下さい。");

  // A contour without data: the elevation is typed, then the position.
  PickContour(contour, PT(30, 5));
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  Enter(kElevation, "12.5");
  EXPECT_EQ(s.ActiveCtrl(), kPosition);
  EXPECT_EQ(s.Prompt(), "標高を配置する場所を指示して下さい。");
  std::vector<BYTE> before = Bytes();
  zentrel::ResetCalls();
  pendrel::ResetRecords();
  s.PickPoint(PT(30, 5));

  // "12.50" in the middle both ways, 2.0 high, generation kind 11, on the
  // contour at (30, 0); the elevation on the contour, not on the label.
  std::vector<host::ElementView> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  const host::ElementView& label = labels[0];
  EXPECT_EQ(label.text, "12.50");
  EXPECT_THAT(label, AllOf(host::HasRecord(host::kTextRecord, {{"flags", 5}, {"height", 2.0}, {"font", 0}}),
                           HasKindAttributes(11)));
  EXPECT_FALSE(label.contour.has_value());
  ASSERT_EQ(label.points.size(), 1u);
  ExpectPt(label.points[0], PT(30, 0), "label");
  std::vector<zentrel::AttrCall> calls = zentrel::Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, 11);
  EXPECT_EQ(calls[0].code, DELMCODE_STR);
  // The gap: the outline 5.0 × 2.0 about (30, 0); the piece after it is new,
  // with the contour data.
  host::DrawingView after = View();
  EXPECT_THAT(host::ElementOf(after, contour),
              AllOf(host::PointsNear({PT(0, 0), PT(27.5, 0)}), host::HasContour(12.5, 0)));
  ASSERT_EQ(after.Elements().size(), 3u);
  EXPECT_THAT(after.Elements()[1], AllOf(host::Kind(DELMCODE_LN), host::PointsNear({PT(32.5, 0), PT(100, 0)}),
                                         host::HasContour(12.5, 0)));
  std::vector<std::pair<std::string, int>> draws;
  for (const pendrel::DrawRecord& d : s.Draws()) draws.emplace_back(d.kind, d.mode);
  ASSERT_GE(draws.size(), 5u);
  EXPECT_EQ(std::vector(draws.begin(), draws.begin() + 5),
            (std::vector<std::pair<std::string, int>>{
                {"DrawData", 0x100}, {"BeginDraw", 1}, {"DrawObj", 5}, {"DrawObj", 2}, {"EndDraw", 0}}));
  // One step: the block closed, then its title and the update.
  EXPECT_EQ(Only({"UndoBlock", "SetUndoTitle", "DocUpdate", "AfterUndoBlock"}),
            (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock",
                                      std::string("SetUndoTitle ") + kPro, "DocUpdate"}));
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, kPro);
  // The page starts over: the elevation unset again.
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_FALSE(s.Control(kPosition).enabled);
  EXPECT_EQ(s.Control(kElevation).text, "");
  ASSERT_EQ(s.Undo(), 1);
  EXPECT_EQ(Bytes(), before);

  // Gap off: the contour stays whole, and takes the elevation.
  ASSERT_TRUE(s.Click(kGap));
  PickContour(contour, PT(60, 5));
  Enter(kElevation, "7");
  s.PickPoint(PT(60, 5));
  EXPECT_EQ(Labels().size(), 1u);
  EXPECT_THAT(host::ElementOf(View(), contour),
              AllOf(host::PointsNear({PT(0, 0), PT(100, 0)}), host::HasContour(7.0, 0)));
  EXPECT_EQ(View().Elements().size(), 2u);

  // The end leaves the pick-state word as it was; the keys are written.
  s.End();
  EXPECT_EQ(s.Document().m_bPickFree, 0);
  EXPECT_EQ(zentrel::LiveObjects(), 0);
  EXPECT_EQ(s.IniKeys(kPro), (std::vector<std::string>{"Font", "Dbl1", "Dbl2", "Ofset", "Hollow"}));
  EXPECT_EQ(IniOf("Hollow"), "0");
}

TEST_F(Sevrin, WhereTheLabelGoes) {
  // Offset 2 unless said; the label's point and stored angle, page
  // coordinates in a division of its own (page = division).
  struct Case {
    const char* name;
    std::vector<PT> contour;
    bool closed;
    PT pick;
    bool free;
    PT point;
    double angle;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {"a line", {PT(0, 0), PT(100, 0)}, false, PT(30, 5), false, PT(30, 2), 0.0},
      {"stored reversed: turned by π into a whole turn", {PT(100, 0), PT(0, 0)}, false, PT(30, 5), false, PT(30, 2),
       0.0},
      {"vertical: not turned", {PT(0, 0), PT(0, 100)}, false, PT(5, 30), false, PT(-2, 30), pi / 2},
      {"the foot outside: the midpoint", {PT(0, 0), PT(100, 0)}, false, PT(150, 5), false, PT(50, 2), 0.0},
      {"a closed polyline's closing segment",
       {PT(0, 0), PT(100, 0), PT(100, 100), PT(0, 100)}, true, PT(-5, 50), false, PT(2, 50), 3 * pi / 2},
      {"the same polyline open: the first of two equally near",
       {PT(0, 0), PT(100, 0), PT(100, 100), PT(0, 100)}, false, PT(-5, 50), false, PT(50, 2), 0.0},
      {"free: the pick, turned 0", {PT(100, 0), PT(0, 100)}, false, PT(30, 5), true, PT(30, 5), 0.0},
  };
  Ini("Ofset", "2");
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ULONG contour = c.contour.size() == 2 && !c.closed
                        ? s.AddLine(c.contour[0], c.contour[1])
                        : s.AddPolyline(POLY(c.contour.data(), static_cast<int>(c.contour.size())), c.closed);
    SetElevation(contour, 3);
    ASSERT_TRUE(s.Click(c.free ? kFree : kOnContour));
    PickContour(contour, c.pick);
    ASSERT_EQ(s.ActiveCtrl(), kPosition);
    s.PickPoint(c.pick);
    std::vector<host::ElementView> labels = Labels();
    ASSERT_FALSE(labels.empty());
    const host::ElementView& label = labels.back();
    ASSERT_EQ(label.points.size(), 1u);
    ExpectPt(label.points[0], c.point, "point");
    EXPECT_NEAR(Field(label, "angle"), c.angle, 1e-9);
  }
}

TEST_F(Sevrin, TheSamePageResultsInAScaledAndShiftedDivision) {
  // page = 2 · division + (1000, 2000): the contour (0, 0)-(100, 0) on the
  // page is stored as (-500, -1000)-(-450, -1000).
  MoveDivision(MTRX(2, 0, 0, 2, 1000, 2000));
  ULONG contour = s.AddLine(PT(-500, -1000), PT(-450, -1000));
  SetElevation(contour, 12.5);
  Start();
  PickContour(contour, PT(30, 5));
  EXPECT_EQ(s.Control(kElevation).text, "12.5000");
  // The preview at the label's page point.
  pendrel::ResetRecords();
  s.MoveCursor(PT(30, 5));
  std::vector<pendrel::DrawRecord> previews;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawViewData") previews.push_back(d);
  }
  ASSERT_EQ(previews.size(), 1u);
  ASSERT_EQ(previews[0].points.size(), 1u);
  ExpectPt(previews[0].points[0], PT(30, 0), "preview on the page");
  EXPECT_TRUE(Labels().empty()) << "never stored";

  s.PickPoint(PT(30, 5));
  std::vector<host::ElementView> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  ExpectPt(labels[0].points[0], PT(-485, -1000), "label in the division");
  EXPECT_THAT(labels[0], host::HasRecord(host::kTextRecord, {{"height", 1.0}}));
  host::DrawingView after = View();
  EXPECT_THAT(host::ElementOf(after, contour), host::PointsNear({PT(-500, -1000), PT(-486.25, -1000)}));
  ASSERT_EQ(after.Elements().size(), 3u);
  EXPECT_THAT(after.Elements()[1], AllOf(host::PointsNear({PT(-483.75, -1000), PT(-450, -1000)}),
                                         host::HasContour(12.5, 0)));
}

TEST_F(Sevrin, ThePageTakesValuesAndRedirects) {
  ULONG contour = s.AddLine(PT(0, 0), PT(100, 0));
  ULONG tall = AddText(PT(0, 50), 3.0, 0, 15.0);
  ULONG upright = AddText(PT(0, 60), 1.0, 0, 5.0);
  Start();
  // An elevation typed with no contour: on to the position, which sends the
  // focus to the contour field; a contour with no elevation: the position
  // sends it to the elevation field.
  ASSERT_TRUE(s.Click(kElevation));
  Enter(kElevation, "3");
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  PickContour(contour, PT(30, 5));
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  ASSERT_TRUE(s.Click(kPosition));
  EXPECT_EQ(s.ActiveCtrl(), kElevation);

  // Values copied from a picked text: the height, and the slant as italic.
  ASSERT_TRUE(s.Click(kHeight));
  EXPECT_EQ(s.Prompt(), "標高値文字の高さを取得する図形を指示して下さい。");
  ASSERT_TRUE(s.PickElement(tall, PT(0, 50)));
  EXPECT_EQ(s.Control(kHeight).text, "3.0");
  ASSERT_TRUE(s.Click(kItalic));  // on by the click
  ASSERT_TRUE(s.Click(kItalic));  // off again
  ASSERT_EQ(s.ActiveCtrl(), kItalic);
  ASSERT_TRUE(s.PickElement(tall, PT(0, 50)));
  EXPECT_EQ(s.Control(kItalic).check, BST_CHECKED);
  ASSERT_TRUE(s.PickElement(upright, PT(0, 60)));
  EXPECT_EQ(s.Control(kItalic).check, BST_UNCHECKED);
  ASSERT_TRUE(s.Click(kContour));

  // An emptied height is refused.
  Enter(kHeight, "");
  EXPECT_EQ(s.Control(kHeight).text, "3.0");
  // Decimals 0..4: 5 is refused, 0 and 4 are taken.
  for (auto [typed, shown] : {std::pair{"5", "2"}, std::pair{"0", "0"}, std::pair{"4", "4"}}) {
    Enter(kDecimals, typed);
    EXPECT_EQ(s.Control(kDecimals).text, shown) << typed;
  }
  // Enter in a value field returns to the pick field.
  EXPECT_EQ(s.ActiveCtrl(), kContour);

  // The typed elevation with four decimals, 3.0 high, upright.
  PickContour(contour, PT(30, 5));
  Enter(kElevation, "12.5");
  s.PickPoint(PT(30, 5));
  std::vector<host::ElementView> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "12.5000");
  EXPECT_THAT(labels[0], host::HasRecord(host::kTextRecord, {{"height", 3.0}, {"slant", 0.0}}));
}

TEST_F(Sevrin, KeysAreBroughtIntoWhatThePageTakes) {
  Ini("Dbl2", "7");
  Ini("Dbl1", "1e+100");
  Ini("Ofset", "1e+100");
  Ini("Hollow", "2");
  Start();
  EXPECT_EQ(s.Control(kDecimals).text, "4");
  EXPECT_EQ(s.Control(kHeight).text, "2.0");
  EXPECT_EQ(s.Control(kOffset).text, "0.0");
  EXPECT_EQ(s.Control(kGap).check, BST_CHECKED);
  s.End();
  EXPECT_EQ(IniOf("Dbl2"), "4");
  EXPECT_EQ(IniOf("Dbl1"), "2");
  EXPECT_EQ(IniOf("Hollow"), "1");
}

TEST_F(Sevrin, MinimisingAndRestoringTheSheetLeavesThePage) {
  ULONG contour = s.AddLine(PT(0, 0), PT(100, 0));
  SetElevation(contour, 12.5);
  Start();
  Enter(kHeight, "3");
  PickContour(contour, PT(30, 5));
  ASSERT_EQ(s.ActiveCtrl(), kPosition);
  for (UINT type : {SIZE_MINIMIZED, SIZE_MAXSHOW, SIZE_RESTORED}) {
    ASSERT_TRUE(s.SizeMainFrame(type, 200, 300));
    EXPECT_TRUE(s.Running());
    EXPECT_EQ(s.ActiveCtrl(), kPosition);
    EXPECT_EQ(s.Control(kElevation).text, "12.5000");
    EXPECT_EQ(s.Control(kHeight).text, "3.0");
  }
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Labels().size(), 1u);
}

TEST_F(Sevrin, FailuresLeaveNoLabelAndTheContourAsItWas) {
  ULONG contour = s.AddLine(PT(0, 0), PT(100, 0));
  Start();
  std::vector<BYTE> before = Bytes();

  // The division refuses the label: no data, no gap, the block closed, no
  // step; the page starts over.
  PickContour(contour, PT(30, 5));
  Enter(kElevation, "12.5");
  umbrel::FailAppendAt(*s.Drawing(), 1);
  pendrel::ResetRecords();
  s.PickPoint(PT(30, 5));
  umbrel::FailAppendAt(*s.Drawing(), 0);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(Only({"UndoBlock", "SetUndoTitle"}), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1"}));
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_EQ(s.ActiveCtrl(), kContour);

  // No current division: the same.
  ULONG current = CurDivision();
  {
    UMBRELROOT root(s.Drawing());
    root.GetRec()->curDivision = contour;  // an element, no division
    ASSERT_EQ(root.Flush(), 1);
  }
  PickContour(contour, PT(30, 5));
  Enter(kElevation, "12.5");
  pendrel::ResetRecords();
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Only({"UndoBlock", "SetUndoTitle"}), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1"}));
  EXPECT_TRUE(s.UndoSteps().empty());
  {
    UMBRELROOT root(s.Drawing());
    root.GetRec()->curDivision = current;
    ASSERT_EQ(root.Flush(), 1);
  }
  EXPECT_EQ(Bytes(), before);

  // A contour that may not be cut keeps its shape under the label, with the
  // data.
  {
    auto e = Open(contour);
    e->GetRec()->flags |= UMBRELELM_NOCUT;
    ASSERT_EQ(e->Flush(), 1);
  }
  PickContour(contour, PT(30, 5));
  Enter(kElevation, "12.5");
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Labels().size(), 1u);
  EXPECT_THAT(host::ElementOf(View(), contour),
              AllOf(host::PointsNear({PT(0, 0), PT(100, 0)}), host::HasContour(12.5, 0)));
  EXPECT_EQ(s.UndoSteps().size(), 1u);
}

TEST_F(Sevrin, NoLabelWithoutAnElevation) {
  // Contour data of 1e-16 or 1e100 holds no elevation: the elevation field
  // opens, and a position given anyway makes nothing.
  for (double none : {1e-16, 1e100}) {
    SCOPED_TRACE(none);
    ULONG contour = s.AddLine(PT(0, 0), PT(100, 0));
    SetElevation(contour, none);
    if (!s.Running()) Start();
    std::vector<BYTE> before = Bytes();
    PickContour(contour, PT(30, 5));
    EXPECT_EQ(s.ActiveCtrl(), kElevation);
    EXPECT_EQ(s.Control(kElevation).text, "");
    pendrel::ResetRecords();
    BORMEL_PTPICK pick;
    pick.nCtrlID = kPosition;
    pick.pt = PT(30, 5);
    s.ClientForm()->SendPtPicked(pick);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(Only({"UndoBlock"}).empty());
    EXPECT_EQ(s.ActiveCtrl(), kContour);
  }
}

}  // namespace
