// The catch-basin command as the host runs it: the built plug-in loaded in
// the headless host, driven as its user.
#include <string>
#include <vector>

#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "basin/ids.h"
#include "general/command_test.h"

namespace {

using namespace basin;
using general_test::HasKindAttributes;
using general_test::Num;
using ::testing::AllOf;

// The page reads its settings once, when the dialog is initialised, so a test sets its Ini values
// before Start; a later change would not reach the controls.
class Yeltis : public general_test::CommandTest {
 protected:
  Yeltis() : CommandTest("Yeltis", "枡") {}

  // Entering Y completes the point and places a box at once. X has to go first, since activating Y
  // while X is empty sends the focus back to X.
  void TypePoint(const PT& p) {
    Enter(kPlaceX, p.x);
    Enter(kPlaceY, p.y);
  }
  // The caller owns the element object, which is separate from the drawing's stored data: a change
  // to its record needs Flush.
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(s.Drawing(), no)); }
  // The box lines of the last placement.
  std::vector<host::ElementView> LastBox() { return LastGroup(); }
  ULONG AddText(const PT& at) {
    UMBRELDIVISION division(s.Drawing(), CurDivision(), UMBREL_NONE, nullptr);
    DELM_STR text(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSTR str;
    str.org = at;
    str.text = "枡";
    text.SetGStr(0, str);
    return division.Append(&text, -1);
  }
};

TEST_F(Yeltis, ThePlugInAndItsFirstRun) {
  Start();
  EXPECT_EQ(s.HelpNum(), 1);
  TKorvaHelpContext help = s.HelpContext(0);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "Yeltis.dll");
  EXPECT_EQ(std::string(help.GetTitle()), "枡コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(s.HelpManager().GetCount(), 1);
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  // One live form while the command runs and none after End, so a form that outlives its sheet
  // fails the test.
  EXPECT_EQ(zentrel::LiveObjects(), 1);
  // No section yet: the defaults.
  EXPECT_EQ(s.Control(kWidth).text, "3.000");
  EXPECT_EQ(s.Control(kHeight).text, "3.000");
  EXPECT_EQ(s.Control(kAngle).text, "0.000");
  EXPECT_EQ(s.Control(kReference).text, "1：左上");
  EXPECT_EQ(s.Control(kType).text, "タイプ1");
  EXPECT_EQ(s.ContextHelp(kPlaceY), "配意位置の座標 Yを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kType), "枡の種類を指定して下さい。");
  // The settings are written when the window goes, so the keys can be checked only after End.
  s.End();
  EXPECT_EQ(zentrel::LiveObjects(), 0);
  for (auto [key, value] : {std::pair{"Kind", "0"}, {"Pos", "0"}, {"SizeX", "3"}, {"SizeY", "3"}, {"Ang", "0"}}) {
    EXPECT_EQ(IniOf(key), value) << key;
  }
}

TEST_F(Yeltis, TheTypesGiveFourFiveAndSixLinesOfKindNineInOneGeneratedGroup) {
  Ini("Pos", "1");  // the lower left at the point
  Start();
  const PT bl(0, 0), br(3, 0), tr(3, 3), tl(0, 3);
  // The four sides from the lower left round, then the two diagonals. Type 0 uses the first four
  // entries, type 1 the first five and type 2 all six.
  const std::vector<PT> lines[] = {{bl, br}, {br, tr}, {tr, tl}, {tl, bl}, {bl, tr}, {tl, br}};
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    // Type 0 is already set by the defaults, so only the later rounds pick from the list.
    if (type != 0) {
      rastel::ScriptPick(type);
      ASSERT_TRUE(s.Click(kType));
      EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
    }
    // Reset after the type is picked, so that the calls counted below belong to this placement
    // alone.
    zentrel::ResetCalls();
    TypePoint(bl);
    host::DrawingView v = View();
    ASSERT_FALSE(v.Elements().empty());
    // The group is appended behind everything else, so the last element is the one this round
    // made.
    EXPECT_THAT(v.Elements().back(), AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP)));
    std::vector<host::ElementView> box = LastBox();
    ASSERT_EQ(box.size(), static_cast<std::size_t>(4 + type));
    for (std::size_t i = 0; i < box.size(); ++i) {
      EXPECT_THAT(box[i], AllOf(host::Kind(DELMCODE_LN), host::PointsNear(lines[i]), HasKindAttributes(9))) << i;
    }
    std::vector<zentrel::AttrCall> calls = zentrel::Calls();
    ASSERT_EQ(calls.size(), box.size());
    for (const zentrel::AttrCall& c : calls) EXPECT_TRUE(c.kind == 9 && c.applied && c.code == DELMCODE_LN);
  }
  // The three boxes lie on one another, yet the top level holds just the three groups: no
  // placement removed an earlier group or left a cut piece beside it.
  EXPECT_EQ(View().Elements().size(), 3u);
  EXPECT_EQ(s.UndoSteps().size(), 3u);
}

TEST_F(Yeltis, TheRunCutsUnderTheBoxInsideItsOutlineAndIsOneStepUndoneExactly) {
  Ini("Kind", "2");
  Ini("Pos", "4");
  Ini("SizeX", "4");
  Ini("SizeY", "2");
  // A box of 4 × 2 centred on (10, 10) spans x 8 to 12 and y 9 to 11, so all three elements lie
  // under it. Only this line may be cut; the text and the line flagged NOCUT must come through
  // unchanged.
  ULONG through = s.AddLine(PT(5, 10), PT(15, 10));
  ULONG text = AddText(PT(10, 10.5));
  ULONG locked = s.AddLine(PT(10, 5), PT(10, 15));
  {
    // The flag must be flushed to the drawing before the command runs, and the block ends the life
    // of this element object before then too.
    auto e = Open(locked);
    e->GetRec()->flags |= UMBRELELM_NOCUT;
    ASSERT_EQ(e->Flush(), 1);
  }
  Start();
  // Taken after the elements are set up and before any input, so these are the bytes a single undo
  // has to bring back.
  std::vector<BYTE> before = Bytes();
  ASSERT_TRUE(s.Type(kPlaceX, "10"));
  s.PressEnter();
  ASSERT_TRUE(s.Type(kPlaceY, "10"));
  // Reset just before the Enter that places the box, so the draws compared below are those of the
  // run and not of the typing.
  pendrel::ResetRecords();
  s.PressEnter();

  host::DrawingView after = View();
  ASSERT_EQ(after.Elements().size(), 5u);  // the three, the cut's second piece, the group
  // The box centred on the point; the cut runs 0.0001 inside it.
  std::vector<host::ElementView> box = LastBox();
  ASSERT_EQ(box.size(), 6u);
  EXPECT_THAT(box[0], host::PointsNear({PT(8, 9), PT(12, 9)}));
  EXPECT_THAT(box[2], host::PointsNear({PT(12, 11), PT(8, 11)}));
  // The left piece keeps the element number and ends at 8 + 0.0001; the right one starts at 12 -
  // 0.0001. Both reach just past the box's edge.
  EXPECT_THAT(host::ElementOf(after, through), host::PointsNear({PT(5, 10), PT(8.0001, 10)}));
  EXPECT_THAT(after.Elements()[1], host::PointsNear({PT(11.9999, 10), PT(15, 10)}));  // right after the first
  EXPECT_THAT(host::ElementOf(after, locked), host::PointsNear({PT(10, 5), PT(10, 15)}));
  EXPECT_EQ(host::ElementOf(after, text).points, std::vector<PT>{PT(10, 10.5)});

  // The run: one block, the cut shown, the group drawn, the title.
  std::vector<std::string> order;
  // Only the events of the run are kept, in the order they came. The group is drawn and the title
  // set between UndoBlock 0 and UndoBlock 1, so both belong to the one step.
  for (const std::string& e : s.Events()) {
    for (const char* p : {"UndoBlock", "DrawData", "SetUndoTitle", "DocUpdate", "AfterUndoBlock"}) {
      if (e.rfind(p, 0) == 0) order.push_back(e);
    }
  }
  ULONG group = after.Elements().back().no;
  EXPECT_EQ(order, (std::vector<std::string>{"UndoBlock 0", "DrawData " + std::to_string(group), "SetUndoTitle 枡",
                                             "DocUpdate", "UndoBlock 1", "AfterUndoBlock"}));
  std::vector<std::pair<std::string, ULONG>> draws;
  for (const pendrel::DrawRecord& d : s.Draws()) draws.emplace_back(d.kind, d.elmNo);
  // Both draws within the BeginDraw and EndDraw pair carry the cut line's number; the group
  // follows outside the pair.
  EXPECT_EQ(draws, (std::vector<std::pair<std::string, ULONG>>{{"BeginDraw", UMBREL_NONE},
                                                               {"DrawObj", through},
                                                               {"DrawObj", through},
                                                               {"EndDraw", UMBREL_NONE},
                                                               {"DrawData", group}}));
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "枡");
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  // The point is cleared for the next one.
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  EXPECT_EQ(s.Control(kPlaceX).text, "");
  EXPECT_EQ(s.Control(kPlaceY).text, "");

  ASSERT_EQ(s.Undo(), 1);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(Yeltis, LinesAreStoredInTheCoordinatesOfATransformedDivision) {
  // The division doubles and then shifts by (100, 50). Page point (106, 54) is therefore stored as
  // ((106 - 100) / 2, (54 - 50) / 2) = (3, 2), and the 2 × 2 box as 1 × 1.
  MoveDivision(MTRX(2, 0, 0, 2, 100, 50));
  // Stored at y = 2.5 in the division: at y = 55 on the page, through the box.
  ULONG through = s.AddLine(PT(0, 2.5), PT(10, 2.5));
  Ini("Pos", "1");
  Ini("SizeX", "2");
  Ini("SizeY", "2");
  Start();
  TypePoint(PT(106, 54));
  std::vector<host::ElementView> box = LastBox();
  ASSERT_EQ(box.size(), 4u);
  EXPECT_THAT(box[0], host::PointsNear({PT(3, 2), PT(4, 2)}));
  EXPECT_THAT(box[2], host::PointsNear({PT(4, 3), PT(3, 3)}));
  // The inset of 0.0001 is measured on the page, so in the division it is halved: 3 + 0.00005.
  EXPECT_THAT(host::ElementOf(View(), through), host::PointsNear({PT(0, 2.5), PT(3.00005, 2.5)}));
}

TEST_F(Yeltis, TheRubberBoxIsTheBoxThatIsPlaced) {
  Ini("Kind", "1");
  Ini("Pos", "4");  // the centre
  Start();
  // The view maps x to 2x + 100 and y to 300 - 2y, the same sums used for the placed lines below.
  // The corner (18.5, 28.5) falls on whole pixels, (137, 243), so the casts to int lose nothing.
  s.SetViewMatrix(MTRX(2, 0, 0, -2, 100, 300));
  ASSERT_TRUE(s.Click(kPlaceX));
  EXPECT_EQ(s.Prompt(), "配置位置の座標を指示して下さい。");
  mfc::ResetDcCalls();
  s.MoveCursor(PT(20, 30));
  std::vector<std::pair<int, int>> rubber;
  // Each LineTo gives its start and end, which matches the two points of a placed line; the
  // comparison thus also checks the order and direction of the lines.
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "LineTo") rubber.emplace_back(c.from.x, c.from.y), rubber.emplace_back(c.points[0].x, c.points[0].y);
  }
  // One pick supplies both coordinates, so the box is placed without an Enter.
  s.PickPoint(PT(20, 30));
  std::vector<host::ElementView> box = LastBox();
  ASSERT_EQ(box.size(), 5u);
  std::vector<std::pair<int, int>> placed;
  for (const host::ElementView& line : box) {
    for (const PT& p : line.points) placed.emplace_back(static_cast<int>(p.x * 2 + 100), static_cast<int>(300 - p.y * 2));
  }
  EXPECT_EQ(rubber, placed);
  EXPECT_THAT(box[0], host::PointsNear({PT(18.5, 28.5), PT(21.5, 28.5)}));
  // Away from the placement point there is no prompt and no rubber.
  ASSERT_TRUE(s.Click(kWidth));
  EXPECT_EQ(s.Prompt(), "");
  mfc::ResetDcCalls();
  s.MoveCursor(PT(20, 30));
  EXPECT_TRUE(s.DcCalls().empty());
}

TEST_F(Yeltis, TheInputFlow) {
  Start();
  // A width is copied into the height; a height then keeps the width.
  Enter(kWidth, 2);
  EXPECT_EQ(s.Control(kHeight).text, "2.000");
  EXPECT_EQ(s.ActiveCtrl(), kHeight);
  Enter(kHeight, 1.5);
  EXPECT_EQ(s.Control(kWidth).text, "2.000");
  EXPECT_EQ(s.ActiveCtrl(), kAngle);
  // Y before X: X first.
  ASSERT_TRUE(s.Click(kPlaceY));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  // Up in the width and Down in placement X keep the focus.
  ASSERT_TRUE(s.Click(kWidth));
  s.PressKey(VK_UP);
  EXPECT_EQ(s.ActiveCtrl(), kWidth);
  ASSERT_TRUE(s.Click(kPlaceX));
  s.PressKey(VK_DOWN);
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  // A size out of range is refused.
  ASSERT_TRUE(s.Type(kWidth, "0.05"));
  s.PressEnter();
  ASSERT_TRUE(s.Click(kAngle));
  // Leaving the edit brings back the last accepted width in place of 0.05.
  EXPECT_EQ(s.Control(kWidth).text, "2.000");
  // A point with a coordinate of 1e100 places nothing.
  ASSERT_TRUE(s.Click(kPlaceX));
  s.PickPoint(PT(1e100, 5));
  EXPECT_TRUE(View().Elements().empty());
  EXPECT_TRUE(s.Running());
  // An empty placement ends the command; the keys are written.
  ASSERT_TRUE(s.Type(kPlaceX, ""));
  s.PressEnter();
  EXPECT_FALSE(s.Running());
  // The sizes accepted at the start of the test are the ones stored; the refused 0.05 left no
  // trace.
  EXPECT_EQ(IniOf("SizeX"), "2");
  EXPECT_EQ(IniOf("SizeY"), "1.5");
}

TEST_F(Yeltis, ARefusedGroupCutsAndChangesNothing) {
  ULONG through = s.AddLine(PT(-5, 1), PT(10, 1));
  Ini("Pos", "1");
  Start();
  std::vector<BYTE> before = Bytes();
  // Makes one append fail: the first placement is refused, while the second, at the end of the
  // test, goes through.
  umbrel::FailAppendAt(*s.Drawing(), 1);
  zentrel::ResetCalls();
  ASSERT_TRUE(s.Type(kPlaceX, "0"));
  s.PressEnter();
  ASSERT_TRUE(s.Type(kPlaceY, "0"));
  pendrel::ResetRecords();
  s.PressEnter();
  EXPECT_EQ(Bytes(), before);
  EXPECT_THAT(host::ElementOf(View(), through), host::PointsNear({PT(-5, 1), PT(10, 1)}));
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  // No attribute call was made, so the run stopped before any box line got its attributes.
  EXPECT_TRUE(zentrel::Calls().empty());
  EXPECT_TRUE(s.Draws().empty());  // not even the cut's highlight
  std::vector<std::string> undo;
  for (const std::string& e : s.Events()) {
    if (e.rfind("UndoBlock", 0) == 0 || e == "AfterUndoBlock" || e.rfind("SetUndoTitle", 0) == 0) undo.push_back(e);
  }
  // The block is opened and closed even for a refused run, but it gets no title and leaves no undo
  // step.
  EXPECT_EQ(undo, (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  // The input restarts all the same, and the next one places.
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  TypePoint(PT(0, 0));
  EXPECT_EQ(LastBox().size(), 4u);
}

TEST_F(Yeltis, StoredValuesAreBroughtIntoRange) {
  // Kind 3 and Pos 5 are one past the largest values used in the other tests, 2 and 4. Sizes 0 and
  // 10000 both become 3.000: a bad value falls back to the default, not to the nearest limit.
  Ini("Kind", "3");
  Ini("Pos", "5");
  Ini("SizeX", "0");
  Ini("SizeY", "10000");
  Start();
  EXPECT_EQ(s.Control(kType).text, "タイプ1");
  EXPECT_EQ(s.Control(kReference).text, "1：左上");
  EXPECT_EQ(s.Control(kWidth).text, "3.000");
  EXPECT_EQ(s.Control(kHeight).text, "3.000");
}

}  // namespace
