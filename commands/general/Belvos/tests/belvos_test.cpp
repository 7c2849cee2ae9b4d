// The arrow command as the host runs it: the built plug-in loaded in the
// headless host, driven as its user.
#include <string>
#include <vector>

#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "belvos_ids.h"
#include "general/command_test.h"

namespace {

using namespace belvos;
using general_test::HasKindAttributes;
using ::testing::AllOf;

class Belvos : public general_test::CommandTest {
 protected:
  Belvos() : CommandTest("Belvos", "矢印") {}

  void TypePoint(int xEdit, int yEdit, const PT& p) {
    Enter(xEdit, p.x);
    Enter(yEdit, p.y);
  }
  void Arrow(const PT& tip, const PT& tail) {
    TypePoint(kTipX, kTipY, tip);
    TypePoint(kTailX, kTailY, tail);
  }
  void PickType(int type) {
    rastel::ScriptPick(type);
    ASSERT_TRUE(s.Click(kType));
  }
  std::vector<host::ElementView> LastArrow() { return LastGroup(); }
};

TEST_F(Belvos, AHalfArrowOfKindTenInOneGroupAndOneStep) {
  Start();
  EXPECT_EQ(std::string(s.HelpContext(0).GetHelpLibrary()), "Belvos.dll");
  EXPECT_EQ(std::string(s.HelpContext(0).GetTitle()), "矢印コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  // No INI: type 0, size 3.0.
  EXPECT_EQ(s.Control(kType).text, "タイプ1");
  EXPECT_EQ(s.Control(kSize).text, "3.000");
  EXPECT_EQ(s.ContextHelp(kTailX), "矢尻の座標 Xを入力して下さい。");
  EXPECT_EQ(s.ContextHelp(kSize), "矢先サイズを指定して下さい。\n(0.1～999.9999 mm)");

  Arrow(PT(0, 0), PT(10, 0));
  host::DrawingView v = View();
  ASSERT_EQ(v.Elements().size(), 1u);
  EXPECT_THAT(v.Elements()[0], AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP)));
  std::vector<host::ElementView> arrow = LastArrow();
  ASSERT_EQ(arrow.size(), 2u);
  EXPECT_THAT(arrow[0], AllOf(host::Kind(DELMCODE_LN), host::PointsNear({PT(10, 0), PT(0, 0)}), HasKindAttributes(10)));
  EXPECT_THAT(arrow[1], AllOf(host::Kind(DELMCODE_LN), host::PointsNear({PT(0, 0), PT(3, 1.73205)}, 1e-5),
                              HasKindAttributes(10)));
  for (const zentrel::AttrCall& c : zentrel::Calls()) EXPECT_EQ(c.kind, 10);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "矢印");
  // The next arrow starts from an empty tip.
  EXPECT_EQ(s.ActiveCtrl(), kTipX);
  for (int id : {kTipX, kTipY, kTailX, kTailY}) EXPECT_EQ(s.Control(id).text, "") << id;
}

TEST_F(Belvos, TheTypesOnTheWorkedShaftInATransformedDivision) {
  MoveDivision(MTRX(1, 0, 0, 1, 100, 50));
  Start();
  struct Case {
    int type;
    std::vector<std::vector<PT>> head;  // page coordinates, tip at the origin
  };
  const Case cases[] = {
      {1, {{PT(0, 0), PT(3, 1.73205)}, {PT(0, 0), PT(3, -1.73205)}}},
      {2, {{PT(0, 0), PT(1.5, 0.866025)}, {PT(3, -0.633975), PT(1.5, 0.866025)}}},
      {3,
       {{PT(0, 0), PT(1.5, 0.866025)},
        {PT(3, -0.633975), PT(1.5, 0.866025)},
        {PT(5, 0), PT(5.75, 0.75)},
        {PT(2, 0), PT(2.75, 0.75)}}},
      {4,
       {{PT(0, 0), PT(1.5, 0.866025)},
        {PT(0, 0), PT(1.5, -0.866025)},
        {PT(3, -0.633975), PT(1.5, 0.866025)},
        {PT(3, 0.633975), PT(1.5, -0.866025)}}},
      {5, {{PT(0, 0), PT(3, 1.73205)}, {PT(0, 0), PT(3, -1.73205)}, {PT(3, 1.73205), PT(3, -1.73205)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    PickType(c.type);
    EXPECT_EQ(s.ActiveCtrl(), kTipX);
    Arrow(PT(100, 50), PT(110, 50));  // the page's (0, 0) and (10, 0) in the division
    std::vector<host::ElementView> arrow = LastArrow();
    ASSERT_EQ(arrow.size(), c.head.size() + 1);
    EXPECT_THAT(arrow[0], host::PointsNear({PT(10, 0), PT(0, 0)}));
    for (std::size_t i = 0; i < c.head.size(); ++i) {
      EXPECT_THAT(arrow[i + 1], host::PointsNear(c.head[i], 1e-5)) << i;
    }
  }
  std::vector<host::ElementView> triangle = LastArrow();
  EXPECT_NEAR(_f_length(triangle[3].points[0], triangle[3].points[1]), 3.4641, 1e-4);
  s.End();
  EXPECT_EQ(IniOf("Kind"), "5");
  EXPECT_EQ(IniOf("Size"), "3");
}

TEST_F(Belvos, TipOnTailShowsTheMessageMakesNothingAndResets) {
  Start();
  s.ScriptAnswer(IDOK);
  Arrow(PT(4, 4), PT(4, 4));
  ASSERT_EQ(s.MessageBoxes().size(), 1u);
  EXPECT_EQ(s.MessageBoxes()[0].text, "正しい形状を指定してください。");
  EXPECT_EQ(s.MessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
  EXPECT_TRUE(View().Elements().empty());
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_EQ(s.ActiveCtrl(), kTipX);
  EXPECT_EQ(s.Control(kTipX).text, "");
  EXPECT_TRUE(s.Running());
}

TEST_F(Belvos, TheTailFollowsTheTipTheForwardPointAndThePreview) {
  Start();
  // The tail while the tip is empty: back to the tip X.
  ASSERT_TRUE(s.Click(kTailX));
  EXPECT_EQ(s.ActiveCtrl(), kTipX);
  EXPECT_EQ(s.Prompt(), "矢先の座標を指示して下さい。");
  ASSERT_TRUE(s.Type(kTipX, "0"));
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kTipY);
  // The tail with the tip's Y still empty: the tip cannot be read, so no
  // forward point and no preview.
  ASSERT_TRUE(s.Click(kTailX));
  EXPECT_EQ(s.ActiveCtrl(), kTailX);
  EXPECT_EQ(s.EventsStartingWith("SetDmyForwardPt").back(), "SetDmyForwardPt none");
  mfc::ResetDcCalls();
  s.MoveCursor(PT(10, 0));
  EXPECT_TRUE(s.DcCalls().empty());
  // The tail Y while the tail X is empty: the tail X.
  ASSERT_TRUE(s.Click(kTailY));
  EXPECT_EQ(s.ActiveCtrl(), kTailX);

  ASSERT_TRUE(s.Type(kTipY, "0"));
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kTailX);
  EXPECT_EQ(s.EventsStartingWith("SetDmyForwardPt").back(), "SetDmyForwardPt 0 0");
  EXPECT_EQ(s.Prompt(), "矢尻の座標を指示して下さい。");
  mfc::ResetDcCalls();
  s.MoveCursor(PT(10, 0));
  std::vector<std::pair<POINT, POINT>> rubber;
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "LineTo") rubber.emplace_back(c.from, c.points[0]);
  }
  // The host's line from the forward point, then the shaft and the head.
  ASSERT_EQ(rubber.size(), 3u);
  EXPECT_EQ(rubber[1].first.x, 10);
  EXPECT_EQ(rubber[1].second.x, 0);
  EXPECT_EQ(rubber[2].second.x, 3);
  EXPECT_EQ(rubber[2].second.y, 2);
  // A new size shows in the next preview; the size keeps its range.
  ASSERT_TRUE(s.Type(kSize, "6"));
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kTipX);
  ASSERT_TRUE(s.Click(kTailX));
  mfc::ResetDcCalls();
  s.MoveCursor(PT(10, 0));
  rubber.clear();
  for (const mfc::DcCall& c : s.DcCalls()) {
    if (c.op == "LineTo") rubber.emplace_back(c.from, c.points[0]);
  }
  ASSERT_EQ(rubber.size(), 3u);
  EXPECT_EQ(rubber[2].second.x, 6);
  // Away from the tail, nothing.
  ASSERT_TRUE(s.Click(kSize));
  EXPECT_EQ(s.Prompt(), "");
  EXPECT_EQ(s.EventsStartingWith("SetDmyForwardPt").back(), "SetDmyForwardPt none");
}

TEST_F(Belvos, SizesKeysAndTheEmptyEnd) {
  Ini("Kind", "6");
  Ini("Size", "1000");
  Start();
  EXPECT_EQ(s.Control(kType).text, "タイプ1");
  EXPECT_EQ(s.Control(kSize).text, "3.000");
  for (const char* refused : {"0.09", "1000", ""}) {
    Enter(kSize, refused);
    ASSERT_TRUE(s.Click(kTipX));
    EXPECT_EQ(s.Control(kSize).text, "3.000") << refused;
  }
  ASSERT_TRUE(s.Type(kSize, "999.9999"));
  s.PressEnter();
  ASSERT_TRUE(s.Type(kSize, "0.1"));
  s.PressEnter();
  // Keys: Up in the size keeps it, Down goes to the tip X; the rest of the
  // table.
  struct Move {
    int from;
    UINT key;
    int to;
  };
  const Move moves[] = {
      {kSize, VK_UP, kSize},     {kSize, VK_DOWN, kTipX},   {kTipX, VK_UP, kSize},     {kTipY, VK_LEFT, kTipX},
      {kTipX, VK_RIGHT, kTipY},  {kTipY, VK_DOWN, kTailX},  {kTailY, VK_UP, kTipX},    {kTailY, VK_LEFT, kTailX},
  };
  // The tip and the tail X given, so that no control sends the focus back.
  for (int id : {kTipX, kTipY, kTailX}) {
    ASSERT_TRUE(s.Type(id, "1"));
    s.PressEnter();
  }
  for (const Move& m : moves) {
    ASSERT_TRUE(s.Click(m.from));
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " " << m.key;
  }
  s.End();
  EXPECT_EQ(IniOf("Size"), "0.1");
  EXPECT_EQ(IniOf("Kind"), "0");
}

TEST_F(Belvos, AnEmptyCoordinateEndsTheCommand) {
  Start();
  ASSERT_TRUE(s.Type(kTipX, "1"));
  s.PressEnter();
  ASSERT_TRUE(s.Type(kTipY, ""));
  s.PressEnter();
  EXPECT_FALSE(s.Running());
}

TEST_F(Belvos, APickedTailDrawsAtOnce) {
  Start();
  ASSERT_TRUE(s.Click(kTipX));
  s.PickPoint(PT(0, 0));
  EXPECT_EQ(s.ActiveCtrl(), kTailX);
  s.PickPoint(PT(0, 10));
  std::vector<host::ElementView> arrow = LastArrow();
  ASSERT_EQ(arrow.size(), 2u);
  EXPECT_THAT(arrow[1], host::PointsNear({PT(0, 0), PT(-1.73205, 3)}, 1e-5));
}

}  // namespace
