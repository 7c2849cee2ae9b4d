// The slope-symbol command's row page, driven through the headless host.
#include "jusmer_fixture.h"

namespace {

using namespace jusmer_test;
using host::ElementView;

// A band 100 long and 10 high: its automatic count is 10.
const PT kBand[4] = {PT(100, 100), PT(200, 100), PT(200, 110), PT(100, 110)};

// None of the helpers opens the row page, so a test calls StartRows before it uses them.
class JusmerRow : public JusmerHost {
 protected:
  void TypeBand(const PT (&points)[4] = kBand) {
    for (int k = 0; k < 4; ++k) TypePoint(k, points[k]);
  }
  // Clears the event records first, so that a refusal left from an earlier entry is not counted;
  // accepted text therefore gives false.
  bool Refused(int id, const std::string& text) {
    pendrel::ResetRecords();
    TypeValue(id, text);
    return !s.EventsStartingWith("EditRefused " + std::to_string(id)).empty();
  }
  // Asks for the context menu anew on each call, since the state of the entry changes with the
  // points. A menu without the entry fails the test and reads as disabled.
  bool ConfirmEnabled() {
    for (const mfc::MenuItem& item : s.ContextMenu()) {
      if (item.id == kConfirmMenu) return item.Enabled();
    }
    ADD_FAILURE() << "no 確定";
    return false;
  }
  // The state shared by a fresh page, a drawn row and a switch back from the other page: the count
  // waits at 0 behind disabled controls until four points exist again. Joining X and Y in one
  // comparison requires both fields to be empty.
  void ExpectRestarted() {
    EXPECT_EQ(Text(kCount), "0");
    EXPECT_EQ(Text(kAngle), "0");
    for (int id : {kCount, kCountSlider, kRun}) EXPECT_FALSE(s.Control(id).enabled) << id;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Text(PointX(k)) + Text(PointY(k)), "") << k;
    EXPECT_EQ(s.ActiveCtrl(), PointX(0));
  }
};

TEST_F(JusmerRow, FourPointsGiveTheCountAndOfferTheRow) {
  StartRows();
  ExpectRestarted();
  EXPECT_FALSE(ConfirmEnabled());
  EXPECT_EQ(s.ContextHelp(kCount), "配置する法面記号の個数を入力して下さい。");
  EXPECT_EQ(s.ContextHelp(PointY(3)), "４点目の座標 Yを入力して下さい。");
  EXPECT_FALSE(s.Click(kCount));  // it waits for the points
  TypeBand();
  EXPECT_EQ(Text(kCount), "10");
  for (int id : {kCount, kCountSlider, kRun}) EXPECT_TRUE(s.Control(id).enabled) << id;
  EXPECT_EQ(s.ActiveCtrl(), kAngle);
  EXPECT_TRUE(ConfirmEnabled());
  EXPECT_EQ(s.Prompt(), "");
  // The slider runs from 1 to the automatic count.
  ASSERT_TRUE(s.Slide(kCountSlider, 0));
  EXPECT_EQ(Text(kCount), "1");
  ASSERT_TRUE(s.Slide(kCountSlider, 1000));
  EXPECT_EQ(Text(kCount), "10");
  // Typed counts from 1 to it, angles from -90 to 90.
  struct Typed {
    int id;
    const char* text;
    bool refused;
  } typed[] = {{kCount, "11", true}, {kCount, "0", true},  {kCount, "4", false},  {kAngle, "91", true},
               {kAngle, "-91", true}, {kAngle, "90", false}, {kAngle, "-90", false}, {kAngle, "20", false}};
  for (const Typed& t : typed) EXPECT_EQ(Refused(t.id, t.text), t.refused) << t.id << " " << t.text;
  // The last accepted entries, 4 and 20, are the ones the sliders must show, so the order of the
  // table matters.
  EXPECT_EQ(s.Control(kCountSlider).pos, 4);
  EXPECT_EQ(s.Control(kAngleSlider).pos, 20);
  ASSERT_TRUE(s.Slide(kAngleSlider, -30));
  EXPECT_EQ(Text(kAngle), "-30");
}

TEST_F(JusmerRow, StartOrConfirmDrawsOneRowInOneStep) {
  StartRows();
  struct Way {
    const char* what;
    std::function<void()> confirm;
  } ways[] = {
      {"作図開始", [&] { ASSERT_TRUE(s.Click(kRun)); }},
      {"確定", [&] { ASSERT_TRUE(s.Menu(kConfirmMenu)); }},
  };
  // The second pass starts on the page as the first left it, without a new StartRows, so groups
  // and undo steps add up to i + 1.
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    SCOPED_TRACE(ways[i].what);
    TypeBand();
    TypeValue(kCount, "3");
    pendrel::ResetRecords();
    ways[i].confirm();
    std::vector<ElementView> groups = Groups();
    ASSERT_EQ(groups.size(), i + 1);
    // Three symbols of shape 0 spaced 17.5 apart from x 200.
    ASSERT_EQ(groups.back().children.size(), 9u);
    // The third child is the first symbol's stem: a gap of 17.5 and half a width of 10 in from x
    // 200 give 177.5. It runs from 45% to 95% of the height of 10, that is y 104.5 to 109.5.
    EXPECT_THAT(groups.back().children[2], host::PointsNear({PT(177.5, 104.5), PT(177.5, 109.5)}));
    ASSERT_EQ(s.UndoSteps().size(), i + 1);
    // Five letters and 25 blanks: a short name is padded to 30.
    EXPECT_EQ(s.UndoSteps().back().title, "NrCmd" + std::string(25, ' '));
    EXPECT_EQ(UndoEvents(), (std::vector<std::string>{"UndoBlock 0", "SetUndoTitle NrCmd" + std::string(25, ' '),
                                                       "DocUpdate", "UndoBlock 1", "AfterUndoBlock"}));
    ExpectRestarted();
  }
}

TEST_F(JusmerRow, ARowWithoutSymbolsDrawsNothingAndKeepsThePoints) {
  StartRows();
  const PT thin[4] = {PT(100, 100), PT(200, 100), PT(200, 100.5), PT(100, 100.5)};
  // Four points that span a height of 0.5 give an automatic count of 0, which leaves no count to
  // type and holds the slider at 0.
  TypeBand(thin);
  EXPECT_EQ(Text(kCount), "0");
  EXPECT_TRUE(Refused(kCount, "1"));
  ASSERT_TRUE(s.Slide(kCountSlider, 5));
  EXPECT_EQ(Text(kCount), "0");
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kRun));
  EXPECT_TRUE(Groups().empty());
  EXPECT_TRUE(s.UndoSteps().empty());
  // The run is opened and closed, but with no title and no DocUpdate, so it leaves no undo step.
  EXPECT_EQ(UndoEvents(), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  EXPECT_EQ(Text(PointX(3)), "100.000");
  EXPECT_TRUE(s.Control(kRun).enabled);
}

TEST_F(JusmerRow, SwitchingBackResetsCountAndAngle) {
  StartRows();
  TypeBand();
  TypeValue(kAngle, "30");
  ASSERT_TRUE(s.Click(kModeButton));
  ASSERT_TRUE(s.Click(kModeButton));
  ASSERT_EQ(s.ClientForm()->GetTemplateId(), kRowPage);
  ExpectRestarted();
  EXPECT_EQ(s.Control(kAngleSlider).pos, 0);
  // Neither is kept in the condition INI.
  EXPECT_EQ(s.IniKeys(kSection), (std::vector<std::string>{"NrKind", "NrUe", "NrSita"}));
}

TEST_F(JusmerRow, TheSidesFollowTheCursorAndTheRowIsMarkedAtRest) {
  TintBackground();
  StartRows();
  // The view turns y into 500 - y, so the cursor at (150, 120) is drawn at (150, 380). While the
  // fourth point is entered, a second line closes the figure back to point 1. At rest the sides
  // between given points are marked, which is none for one point alone.
  struct Step {
    std::vector<Segment> monitor;  // the cursor at `cursor` while point k + 1 is entered
    PT cursor;
    std::vector<Segment> rest;
  } steps[] = {
      {{{100, 400, 150, 380}}, PT(150, 120), {}},
      {{{200, 400, 210, 385}}, PT(210, 115), {{100, 400, 200, 400}}},
      {{{200, 390, 95, 388}, {95, 388, 100, 400}}, PT(95, 112), {{100, 400, 200, 400}, {200, 400, 200, 390}}},
  };
  TypePoint(0, kBand[0]);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ResetDrawn();
    s.MoveCursor(steps[k].cursor);
    EXPECT_EQ(Drawn(true), steps[k].monitor);
    EXPECT_EQ(XorPens(), std::vector<COLORREF>(steps[k].monitor.size(), MonitorPen()));
    ResetDrawn();
    s.RestCursor();
    EXPECT_EQ(Drawn(true), steps[k].rest);
    EXPECT_EQ(XorPens(), std::vector<COLORREF>(steps[k].rest.size(), MarkPen()));
    TypePoint(k + 1, kBand[k + 1]);
  }
  // All four given, the angle active: the four sides and the row.
  TypeValue(kCount, "3");
  ResetDrawn();
  s.RestCursor();
  std::vector<Segment> drawn = Drawn(true);
  ASSERT_EQ(drawn.size(), 4u + 9u);
  EXPECT_EQ(std::vector<Segment>(drawn.begin(), drawn.begin() + 4),
            (std::vector<Segment>{{100, 400, 200, 400}, {200, 400, 200, 390}, {200, 390, 100, 390}, {100, 390, 100, 400}}));
  // Index 6 is the third line of the first symbol, after the four sides: its stem from (177.5,
  // 104.5) to (177.5, 109.5), rounded in the view to x 178 and y 396 to 391.
  EXPECT_EQ(drawn[6], (Segment{178, 396, 178, 391}));
  // Without points to hand nothing follows the cursor.
  ASSERT_TRUE(s.Menu(kRestartMenu));
  ResetDrawn();
  s.MoveCursor(PT(10, 10));
  s.RestCursor();
  EXPECT_TRUE(Drawn(true).empty());
}

}  // namespace
