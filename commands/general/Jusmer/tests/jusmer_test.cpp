// The slope-symbol command's frame and single-symbol page, driven through
// the headless host.
#include <cstdlib>

#include "jusmer_fixture.h"

namespace {

using namespace jusmer_test;
using host::ElementView;

class Jusmer : public JusmerHost {};

// With the height of 100 that these points give, the cross lines of the symbol lie at 15% and 45%
// from the top line, 5 in from its ends, and the stem runs from 45% to 95% at the middle. The view
// draws y as 500 - y, so y 65, 95 and 145 become 435, 405 and 355.
const PT kP1(100, 50), kP2(200, 50), kP3(150, 150);
// Point 3 at the cursor: its lines from points 1 and 2, and the symbol of
// type 1 without gaps.
const std::vector<Segment> kSymbolAtP3 = {
    {100, 450, 150, 350}, {200, 450, 150, 350}, {195, 435, 105, 435}, {195, 405, 105, 405}, {150, 405, 150, 355}};

TEST_F(Jusmer, TheRoadOfOneSymbol) {
  // The division maps its coordinates to the page by a shift of (100, 50).
  {
    // Written in a scope of its own, so that both objects are gone before the command is loaded.
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
    // The flag makes the matrix count for stored points; without it they are kept as page
    // coordinates.
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  TintBackground();
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Jusmer")));
  s.SetCommand("NrCmd");
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_EQ(s.HelpNum(), 1);
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetHelpLibrary()), "Jusmer.dll");
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetTitle()), "法面ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  ASSERT_EQ(s.CreateMainFrame(), 1);

  // Page 20001 with the defaults, point 1's X asked for.
  ASSERT_EQ(s.ClientForm()->GetTemplateId(), kSinglePage);
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
  EXPECT_EQ(s.Prompt(), "１点目を指示して下さい。");
  EXPECT_EQ(Text(kType), "タイプ1");
  EXPECT_EQ(Text(kTopGap), "0.0");
  EXPECT_EQ(Text(kFootGap), "0.0");
  EXPECT_EQ(s.ContextHelp(PointX(0)), "１点目の座標 Xを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(PointY(2)), "３点目の座標 Yを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kTopGap), "法上の絵柄を調整する値を入力して下さい。\n(法上からの間隔が広がります)");
  EXPECT_EQ(s.ContextHelp(kModeButton), "作図モードを切り替えます。");
  EXPECT_EQ(s.ContextHelp(kType), "法面の種類を選択して下さい。");

  // Point 1 typed, point 2 picked: a rubber line from point 1 meanwhile.
  TypePoint(0, kP1);
  EXPECT_EQ(s.ActiveCtrl(), PointX(1));
  EXPECT_EQ(s.Prompt(), "２点目を指示して下さい。");
  ResetDrawn();
  s.MoveCursor(PT(180, 60));
  EXPECT_EQ(Drawn(true), (std::vector<Segment>{{100, 450, 180, 440}}));
  EXPECT_EQ(XorPens(), std::vector<COLORREF>(1, MonitorPen()));
  s.PickPoint(kP2);
  EXPECT_EQ(s.ActiveCtrl(), PointX(2));

  // Point 3: two rubber lines and the symbol follow the cursor; resting, the
  // top line is marked.
  ResetDrawn();
  s.MoveCursor(kP3);
  EXPECT_EQ(Drawn(true), kSymbolAtP3);
  EXPECT_EQ(XorPens(), std::vector<COLORREF>(5, MonitorPen()));
  // With a null brush the shapes stay outlines and cover nothing of the drawing.
  for (const mfc::DcCall& c : s.DcCalls()) EXPECT_EQ(c.brush.style, BS_NULL) << c.op;
  ResetDrawn();
  s.RestCursor();
  EXPECT_EQ(Drawn(false), (std::vector<Segment>{{100, 450, 200, 450}}));

  // Point 3 typed and confirmed: one symbol in one step, the input again.
  ResetDrawn();
  TypePoint(2, kP3);
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_THAT(groups[0], host::HasFlags(UMBRELELM_GENGRP));
  // Stored points are page points less the shift: (195, 65) becomes (95, 15).
  ExpectLines(groups[0].children, {L(95, 15, 5, 15), L(95, 45, 5, 45), L(50, 45, 50, 95)});
  std::vector<zentrel::AttrCall> kinds = zentrel::Calls();
  // One attribute request per line, each for kind 3, which here yields layer 23.
  ASSERT_EQ(kinds.size(), 3u);
  for (const zentrel::AttrCall& c : kinds) EXPECT_EQ(c.kind, 3);
  EXPECT_EQ(groups[0].children[0].layer, 23);
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawData") {
      EXPECT_EQ(d.mode, 0xFF0);
    }
  }
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "NrCmd" + std::string(25, ' '));
  // The title is set and the document updated while the block is still open; block 1 closes it.
  EXPECT_EQ(UndoEvents(), (std::vector<std::string>{"UndoBlock 0", "SetUndoTitle NrCmd" + std::string(25, ' '),
                                                     "DocUpdate", "UndoBlock 1", "AfterUndoBlock"}));
  EXPECT_FALSE(s.EventsStartingWith("MonitorOFF").empty());
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Text(PointX(k)) + Text(PointY(k)), "") << k;

  // Undone, the drawing is as it was.
  ASSERT_EQ(s.Undo(), 1);
  EXPECT_TRUE(Groups().empty());
}

// A short name is padded with blanks to 30, but one of 40 is neither padded nor cut. The third
// point is picked, not typed, and completes the symbol just the same.
TEST_F(Jusmer, AProfileNameOfThirtyOrMoreIsTheTitleUnchanged) {
  const std::string name(40, 'N');
  Start(name.c_str());
  TypePoint(0, kP1);
  TypePoint(1, kP2);
  s.PickPoint(kP3);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, name);
}

// A bad stored value gives the default 0, not the nearest limit: the gap of 150 does not become
// 100. Ending the command writes the values in use, so the INI then holds the defaults.
TEST_F(Jusmer, StoredSettingsOutsideTheirRangesReadAsTheDefaults) {
  Ini("NrKind", "7");
  Ini("NrUe", "150");
  Ini("NrSita", "-1");
  Start();
  EXPECT_EQ(Text(kType), "タイプ1");
  EXPECT_EQ(Text(kTopGap), "0.0");
  EXPECT_EQ(Text(kFootGap), "0.0");
  // The preview is of type 1 too: the three lines of shape 0.
  TypePoint(0, kP1);
  TypePoint(1, kP2);
  ResetDrawn();
  s.MoveCursor(kP3);
  EXPECT_EQ(Drawn(true), kSymbolAtP3);
  s.End();
  EXPECT_EQ(IniOf("NrKind"), "0");
  EXPECT_EQ(IniOf("NrUe"), "0");
  EXPECT_EQ(IniOf("NrSita"), "0");
}

// The stored type counts from 0 and its label from 1, so 4 shows as タイプ5.
TEST_F(Jusmer, GapsAreTypedWithin0To100AndSpunInWholeSteps) {
  Ini("NrKind", "4");
  Ini("NrSita", "3.5");
  Start();
  EXPECT_EQ(Text(kType), "タイプ5");
  EXPECT_EQ(Text(kFootGap), "3.5");
  struct Typed {
    const char* text;
    bool taken;
    const char* shown;
  } typed[] = {{"100.5", false, "0.0"}, {"-1", false, "0.0"}, {"100", true, "100.0"},
               {"0", true, "0.0"},      {"12.4", true, "12.4"}};
  for (const Typed& t : typed) {
    // Cleared per entry, so that the refusal checked belongs to this text. A refused entry leaves
    // the earlier value: 100.5 and -1 leave 0.0.
    pendrel::ResetRecords();
    TypeValue(kTopGap, t.text);
    EXPECT_EQ(s.EventsStartingWith("EditRefused " + std::to_string(kTopGap)).empty(), t.taken) << t.text;
    EXPECT_EQ(s.ClientForm()->GetKCadEdit(kTopGap)->NumberValue(), std::atof(t.shown)) << t.text;
  }
  EXPECT_EQ(Text(kTopGap), "12.4");
  struct Step {
    int delta;
    const char* shown;
  } steps[] = {{1, "13.0"}, {-1, "12.0"}, {-20, "0.0"}, {-1, "0.0"}, {150, "100.0"}, {1, "100.0"}};
  // The rows build on one another from 12.4: a step drops the fraction, giving 13 and then 12, and
  // the result is held to 0 and 100, as 12 - 20 gives 0 and 0 + 150 gives 100. The spin control's
  // own position must agree.
  for (const Step& st : steps) {
    ASSERT_TRUE(s.Spin(kTopSpin, st.delta));
    EXPECT_EQ(Text(kTopGap), st.shown) << st.delta;
    EXPECT_EQ(s.Control(kTopSpin).pos, std::atoi(st.shown)) << st.delta;
  }
  // An emptied field counts as 0.
  TypeValue(kFootGap, "");
  ASSERT_TRUE(s.Spin(kFootSpin, 1));
  EXPECT_EQ(Text(kFootGap), "1.0");
  TypeValue(kFootGap, "");
  s.End();
  EXPECT_EQ(IniOf("NrKind"), "4");
  // The last spun value; the foot gap, left empty, is stored as 0.
  EXPECT_EQ(IniOf("NrUe"), "100");
  EXPECT_EQ(IniOf("NrSita"), "0");
}

TEST_F(Jusmer, SwitchingPagesKeepsTypeAndGapsAndDropsThePoints) {
  Start();
  PickType(3);
  TypeValue(kTopGap, "2.5");
  TypeValue(kFootGap, "7");
  TypePoint(0, kP1);
  ASSERT_TRUE(s.Click(kModeButton));
  ASSERT_EQ(s.ClientForm()->GetTemplateId(), kRowPage);
  // The type is in the INI as soon as the page changes, before the command ends.
  EXPECT_EQ(IniOf("NrKind"), "3");
  EXPECT_EQ(Text(kType), "タイプ4");
  EXPECT_EQ(Text(kTopGap), "2.5");
  EXPECT_EQ(Text(kFootGap), "7.0");
  EXPECT_EQ(Text(PointX(0)), "");
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
  PickType(5);
  ASSERT_TRUE(s.Click(kModeButton));
  ASSERT_EQ(s.ClientForm()->GetTemplateId(), kSinglePage);
  EXPECT_EQ(Text(kType), "タイプ6");
  EXPECT_EQ(Text(kTopGap), "2.5");
  EXPECT_EQ(Text(PointX(0)) + Text(PointY(0)), "");
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
}

TEST_F(Jusmer, APointMissingMakesNothingAndKeepsThePoints) {
  Start();
  TypePoint(0, kP1);
  TypeValue(PointX(1), "200");
  // Point 2's Y edit shows a value the page never took.
  s.ClientForm()->GetKCadEdit(PointY(1))->SetNumberValue(50);
  pendrel::ResetRecords();
  // Completing point 3 starts a run although the page lacks point 2, so the block opens and closes
  // empty.
  TypePoint(2, kP3);
  EXPECT_TRUE(Groups().empty());
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_EQ(UndoEvents(), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  EXPECT_EQ(Text(PointX(0)), "100.000");
  EXPECT_EQ(Text(PointY(2)), "150.000");
  EXPECT_TRUE(s.Running());
}

TEST_F(Jusmer, AGroupThatCannotBeMadeChangesNothing) {
  Start();
  // A line already in the drawing makes the comparison below cover existing content too.
  s.AddLine(PT(0, 0), PT(5, 5));
  const std::string before = s.Svg();
  TypePoint(0, kP1);
  TypePoint(1, kP2);
  TypeValue(PointX(2), "150");
  // The last value is typed without Enter, so that the failure can be set before anything is
  // created; Enter then starts the run.
  ASSERT_TRUE(s.Type(PointY(2), "150"));
  umbrel::FailCreateAt(*s.Drawing(), 3);  // the root, the division, the group
  pendrel::ResetRecords();
  s.PressEnter();
  EXPECT_EQ(s.Svg(), before);
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_EQ(UndoEvents(), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  EXPECT_EQ(Text(PointY(2)), "150.000");  // kept for another try
}

TEST_F(Jusmer, PreviewsLeaveTheContextAsFoundAndNeedAViewAndAContext) {
  Start();
  TypePoint(0, kP1);
  TypePoint(1, kP2);
  CClientDC dc(&s.View());
  CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
  CBrush brush(RGB(4, 5, 6));
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  dc.SetROP2(R2_COPYPEN);
  // Taken after the test's own pen and brush exist, so a higher count after a preview means an
  // object that was not released.
  const int objects = mfc::GdiObjectCount();
  KGcsrData& data = s.Cursor()->GetData();
  // Point 2 active gives the single rubber line, point 3 the two lines and the symbol, so both
  // kinds of preview are covered.
  for (int active : {PointX(1), PointX(2)}) {
    ASSERT_TRUE(s.Click(active));
    ResetDrawn();
    s.Function()->Monitor(data, &s.View(), &dc, kP3, kP3, 0);
    EXPECT_FALSE(Drawn(true).empty()) << active;
    EXPECT_EQ(dc.GetCurrentPen(), &pen);
    EXPECT_EQ(dc.GetCurrentBrush(), &brush);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(mfc::GdiObjectCount(), objects);
    ResetDrawn();
    // A missing view or context must lead to no drawing call at all; the recorded calls were
    // cleared just above.
    s.Function()->Monitor(data, nullptr, &dc, kP3, kP3, 0);
    s.Function()->Monitor(data, &s.View(), nullptr, kP3, kP3, 0);
    s.Function()->MarkingStay(data, nullptr, &dc, 0);
    EXPECT_TRUE(s.DcCalls().empty()) << active;
  }
}

TEST_F(Jusmer, PickedPiecesAreNotTaken) {
  Start();
  const ULONG line = s.AddLine(PT(0, 0), PT(50, 50));
  EXPECT_TRUE(s.PickPiece(line, PT(10, 10)));
  EXPECT_EQ(Text(PointX(0)), "");
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
}

TEST_F(Jusmer, TheMenuRestartsTheInput) {
  Start();
  TypePoint(0, kP1);
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu[0].id, kRestartMenu);
  EXPECT_EQ(menu[0].text, "最初から入力");
  std::vector<UINT> ids;
  for (const mfc::MenuItem& item : menu) ids.push_back(item.id);
  // The end command must not be offered in this menu, and whatever follows the restart entry is
  // set off by a separator.
  EXPECT_THAT(ids, ::testing::Not(::testing::Contains(KCMD_ID_ENDCMD)));
  EXPECT_TRUE(menu.size() == 1 || menu[1].Separator());
  ASSERT_TRUE(s.Menu(kRestartMenu));
  EXPECT_EQ(Text(PointX(0)), "");
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
}

TEST_F(Jusmer, EnterOrTabOnAnEmptyCoordinate) {
  Start();
  // A typed X and Enter take the value; the command goes on.
  TypeValue(PointX(0), "100");
  EXPECT_TRUE(s.Running());
  EXPECT_EQ(s.ActiveCtrl(), PointY(0));
  TypeValue(PointY(0), "50");
  TypeValue(PointX(1), "200");
  // An empty field of point 2: the input starts again.
  ASSERT_TRUE(s.Click(PointY(1)));
  // The fields before this one are filled, so the click was not sent elsewhere and Tab meets the
  // empty Y itself.
  s.PressTab();
  EXPECT_TRUE(s.Running());
  EXPECT_EQ(Text(PointX(0)) + Text(PointX(1)), "");
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
  // An empty field of point 1: the command ends.
  s.PressEnter();
  EXPECT_FALSE(s.Running());
}

// A click past an empty coordinate goes to the first empty one, taking X before Y and point by
// point: with X of point 1 given, a click on X of point 3 lands on Y of point 1.
TEST_F(Jusmer, TheFocusGoesBackToAnEmptyCoordinate) {
  Start();
  ASSERT_TRUE(s.Click(PointY(0)));
  EXPECT_EQ(s.ActiveCtrl(), PointX(0));
  TypeValue(PointX(0), "1");
  ASSERT_TRUE(s.Click(PointX(2)));  // point 2's X, then point 1's Y, are empty
  EXPECT_EQ(s.ActiveCtrl(), PointY(0));
  struct Move {
    int from;
    UINT key;
    int to;
  } moves[] = {{PointX(0), VK_RIGHT, PointY(0)}, {PointY(0), VK_LEFT, PointX(0)}, {PointX(0), VK_UP, kFootGap}};
  // Right works because X of point 1 holds a value by now; Up from there leaves the coordinates
  // for the foot gap.
  for (const Move& m : moves) {
    ASSERT_TRUE(s.Click(m.from));
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " " << m.key;
  }
}

}  // namespace
