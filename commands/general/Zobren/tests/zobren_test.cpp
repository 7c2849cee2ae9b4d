// The spot-elevation command as the host runs it: the built plug-in loaded
// in the headless host, driven as its user.
#include <string>
#include <vector>

#include "Umbrel/testing.h"
#include "general/command_test.h"
#include "zobren_ids.h"

namespace {

using namespace zobren;
using general_test::Num;
using ::testing::AllOf;

// A text of the last spot elevation: its text, origin, height and codes.
struct Text {
  std::string text;
  PT origin;
  double height = 0;
  int codes = 0;  // the low four bits of the flag byte
};

class Zobren : public general_test::CommandTest {
 protected:
  Zobren() : CommandTest("Zobren", "標高") {}

  // The point, the value and the position, as the user types them.
  void Spot(const PT& p, const char* value, int position) {
    Enter(kPlaceX, Num(p.x));
    Enter(kPlaceY, Num(p.y));
    ASSERT_EQ(s.ActiveCtrl(), kElevation);
    Enter(kElevation, value);
    ASSERT_EQ(s.ActiveCtrl(), kPosition);
    Enter(kPosition, std::to_string(position));
  }

  std::vector<host::ElementView> LastSpot() { return LastGroup({host::TextRecordReader()}); }
  std::vector<Text> Texts(const std::vector<host::ElementView>& spot) {
    std::vector<Text> out;
    for (const host::ElementView& e : spot) {
      if (e.kind != DELMCODE_STR) continue;
      const host::ViewRecord* r = e.Record(host::kTextRecord);
      Text t;
      t.text = e.text;
      t.origin = e.points.at(0);
      t.height = r != nullptr ? r->Number("height").value_or(0) : 0;
      t.codes = r != nullptr ? static_cast<int>(r->Number("flags").value_or(0)) & 0xF : -1;
      out.push_back(t);
    }
    return out;
  }
  void ExpectText(const Text& t, const char* text, const PT& origin, double height, int codes) {
    EXPECT_EQ(t.text, text);
    EXPECT_NEAR(t.origin.x, origin.x, 1e-9) << text;
    EXPECT_NEAR(t.origin.y, origin.y, 1e-9) << text;
    EXPECT_DOUBLE_EQ(t.height, height) << text;
    EXPECT_EQ(t.codes, codes) << text;
  }
};

TEST_F(Zobren, TheWorkedExampleInTwoPositions) {
  Ini("Size1", "3");
  Ini("Size2", "2");
  Ini("MSize", "1");
  Ini("Keta", "2");
  Ini("Mark", "1");
  Start();
  Spot(PT(100, 50), "123.45", 9);
  std::vector<host::ElementView> spot = LastSpot();
  ASSERT_EQ(spot.size(), 3u);
  EXPECT_THAT(View().Elements().back(), host::HasFlags(UMBRELELM_GENGRP));
  // The mark: kind 1 at P, its ratio the size over the kind's nominal one.
  EXPECT_THAT(spot[0], AllOf(host::Kind(DELMCODE_PT), host::PointsNear({PT(100, 50)})));
  EXPECT_EQ(spot[0].mode, 1);
  {
    std::unique_ptr<UMBRELELM> mark(CreateElmObj(s.Drawing(), spot[0].no));
    auto* point = dynamic_cast<DELM_PT*>(mark.get());
    ASSERT_NE(point, nullptr);
    EXPECT_DOUBLE_EQ(point->GetRatio(), PntSizeToRatio(1, 1.0));
  }
  std::vector<Text> texts = Texts(spot);
  ASSERT_EQ(texts.size(), 2u);
  ExpectText(texts[0], "123", PT(100.8, 50.8), 3, 0);
  ExpectText(texts[1], ".45", PT(105.3, 50.8), 2, 0);
  // Every element carries the elevation; the mark is of kind 12, the texts 13.
  for (const host::ElementView& e : spot) EXPECT_THAT(e, host::HasContour(123.45, 0));
  std::vector<zentrel::AttrCall> calls = zentrel::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, 12);
  EXPECT_EQ(calls[1].kind, 13);
  EXPECT_EQ(calls[2].kind, 13);
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, "標高");
  // Reset: the point emptied, X active; the value and the sizes stay.
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  EXPECT_EQ(s.Control(kPlaceX).text, "");
  EXPECT_EQ(s.Control(kElevation).text, "123.45000");

  Spot(PT(100, 50), "123.45", 2);
  texts = Texts(LastSpot());
  ASSERT_EQ(texts.size(), 2u);
  ExpectText(texts[0], "123", PT(98.5, 49.2), 3, 1 | 8);
  ExpectText(texts[1], ".45", PT(100.75, 46.2), 2, 0);
}

TEST_F(Zobren, OneTextTheMarkLeftOutAndTheValuesTexts) {
  Ini("Size1", "3");
  Ini("Size2", "2");
  Start();
  struct Case {
    const char* markSize;
    const char* size2;
    const char* decimals;
    const char* value;
    std::vector<std::string> texts;
    PT first;  // the first text's origin, position 9 at (100, 50)
    bool mark;
  };
  const Case cases[] = {
      {"1", "3", "2", "123.45", {"123.45"}, PT(100.8, 50.8), true},
      {"1", "2", "0", "123.45", {"123"}, PT(100.8, 50.8), true},
      {"0", "2", "2", "123.45", {"123", ".45"}, PT(102.4, 52.4), false},
      {"1", "2", "1", "-12.5", {"-12", ".5"}, PT(100.8, 50.8), true},
      {"1", "2", "2", "12.999", {"13", ".00"}, PT(100.8, 50.8), true},
      {"1", "2", "1", "-0.5", {"-0", ".5"}, PT(100.8, 50.8), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Enter(kMarkSize, c.markSize);
    Enter(kSize2, c.size2);
    Enter(kDecimals, c.decimals);
    Spot(PT(100, 50), c.value, 9);
    std::vector<host::ElementView> spot = LastSpot();
    ASSERT_EQ(spot.size(), c.texts.size() + (c.mark ? 1 : 0));
    EXPECT_EQ(spot[0].kind == DELMCODE_PT, c.mark);
    std::vector<Text> texts = Texts(spot);
    ASSERT_EQ(texts.size(), c.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text, c.texts[i]);
    EXPECT_NEAR(texts[0].origin.x, c.first.x, 1e-9);
    EXPECT_NEAR(texts[0].origin.y, c.first.y, 1e-9);
  }
}

TEST_F(Zobren, PositionFiveCentresTheIntegerPartAloneAndTheDivisionKeepsTheSymbolTogether) {
  MoveDivision(MTRX(2, 0, 0, 2, 100, 50));
  Ini("Size2", "2");
  Start();
  Spot(PT(110, 60), "7.25", 5);
  std::vector<host::ElementView> spot = LastSpot();
  ASSERT_EQ(spot.size(), 3u);
  // P in the division, the texts about it with the sizes as they are.
  EXPECT_THAT(spot[0], host::PointsNear({PT(5, 5)}));
  std::vector<Text> texts = Texts(spot);
  ASSERT_EQ(texts.size(), 2u);
  ExpectText(texts[0], "7", PT(5, 5), 3, 1 | 4);
  // ".25" starts at the base-line end of "7": 0.75 right of the centre, 1.5
  // below the middle.
  ExpectText(texts[1], ".25", PT(5.75, 3.5), 2, 0);
}

TEST_F(Zobren, TheMarkIsPreviewedAtThePointAndAtTheCursor) {
  Start();
  Enter(kPlaceX, "10");
  Enter(kPlaceY, "20");
  pendrel::ResetRecords();
  s.RestCursor();
  std::vector<pendrel::DrawRecord> draws = s.Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, "DrawViewData");
  EXPECT_EQ(draws[0].code, DELMCODE_PT);
  EXPECT_EQ(draws[0].elmNo, UMBREL_NONE);
  ASSERT_EQ(draws[0].points.size(), 1u);
  EXPECT_EQ(draws[0].points[0], PT(10, 20));
  // While the cursor moves over the placement point: the mark at the cursor.
  ASSERT_TRUE(s.Click(kPlaceX));
  pendrel::ResetRecords();
  s.MoveCursor(PT(3, 4));
  draws = s.Draws();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.front().kind, "DrawViewData");
  EXPECT_EQ(draws.front().points.at(0), PT(3, 4));
  // Nowhere else, and never with a mark size of 0; no prompt.
  EXPECT_EQ(s.Prompt(), "");
  Enter(kMarkSize, "0");
  ASSERT_TRUE(s.Click(kPlaceX));
  pendrel::ResetRecords();
  s.MoveCursor(PT(3, 4));
  s.RestCursor();
  EXPECT_TRUE(s.Draws().empty());
}

TEST_F(Zobren, AFirstStartShowsTheDefaultsAndStoredValuesAreBroughtIntoRange) {
  Start();
  EXPECT_EQ(std::string(s.HelpContext(0).GetHelpLibrary()), "Zobren.dll");
  EXPECT_EQ(std::string(s.HelpContext(0).GetTitle()), "標高記入コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(s.Control(kSize1).text, "3.000");
  EXPECT_EQ(s.Control(kSize2).text, "3.000");
  EXPECT_EQ(s.Control(kMarkSize).text, "1.000");
  EXPECT_EQ(s.Control(kDecimals).text, "2");
  EXPECT_EQ(s.Control(kPosition).text, "1");
  EXPECT_EQ(s.Control(kMarkKind).text, "○");
  EXPECT_EQ(s.Control(kFont).curSel, 0);
  EXPECT_EQ(s.Control(kElevation).text, "0.00000");
  EXPECT_EQ(s.ContextHelp(kMarkSize), "マークサイズを入力して下さい。\n0.0を指定すると作図しません。");
  s.End();
  for (auto [key, value] : {std::pair{"Size1", "3"}, {"Size2", "3"}, {"MSize", "1"}, {"Keta", "2"}, {"Mark", "3"},
                            {"Font", "0"}, {"Pos", "1"}}) {
    EXPECT_EQ(IniOf(key), value) << key;
  }
  for (auto [key, value] : {std::pair{"Size1", "0.05"}, {"Size2", "1000"}, {"MSize", "-1"}, {"Keta", "6"},
                            {"Mark", "99"}, {"Font", "63"}, {"Pos", "10"}}) {
    Ini(key, value);
  }
  Start();
  EXPECT_EQ(s.Control(kSize1).text, "3.000");
  EXPECT_EQ(s.Control(kSize2).text, "3.000");
  EXPECT_EQ(s.Control(kMarkSize).text, "1.000");
  EXPECT_EQ(s.Control(kDecimals).text, "2");
  EXPECT_EQ(s.Control(kPosition).text, "1");
  EXPECT_EQ(s.Control(kMarkKind).text, "○");
  EXPECT_EQ(s.Control(kFont).curSel, 0);  // a font the drawing lacks: the first
}

TEST_F(Zobren, EachRangeKeepsItsEnds) {
  Start();
  struct Case {
    int id;
    const char* typed;
    bool taken;
  };
  const Case cases[] = {
      {kSize1, "0.1", true},          {kSize1, "0.09", false},         {kSize1, "999.9", true},
      {kSize1, "999.95", false},      {kSize2, "0.1", true},           {kSize2, "1000", false},
      {kMarkSize, "0", true},         {kMarkSize, "-0.1", false},      {kMarkSize, "999.9", true},
      {kMarkSize, "1000", false},     {kDecimals, "0", true},          {kDecimals, "5", true},
      {kDecimals, "6", false},        {kDecimals, "-1", false},        {kPosition, "1", true},
      {kPosition, "9", true},         {kPosition, "0", false},         {kPosition, "10", false},
      {kElevation, "-9999999.99999", true}, {kElevation, "-10000000", false},
      {kElevation, "999999.99999", true},   {kElevation, "1000000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
    std::size_t refused = s.EventsStartingWith("EditRefused").size();
    Enter(c.id, c.typed);
    EXPECT_EQ(s.EventsStartingWith("EditRefused").size() - refused, c.taken ? 0u : 1u);
  }
}

TEST_F(Zobren, APickTakesTheElevationOfAnElement) {
  ULONG withValue = s.AddPoint(PT(5, 5));
  {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(s.Drawing(), withValue));
    UmbrelExtContData c;
    c.value = 12.345;
    ASSERT_EQ(SetContData(s.Drawing(), e.get(), &c), 1);
  }
  ULONG without = s.AddLine(PT(0, 0), PT(1, 1));
  Start();
  ASSERT_TRUE(s.Click(kElevation));
  EXPECT_TRUE(s.EventsStartingWith("SetMode 32769 1000").size() > 0);
  ASSERT_TRUE(s.PickElement(withValue, PT(5, 5)));
  EXPECT_EQ(s.Control(kElevation).text, "12.34500");
  EXPECT_EQ(s.ActiveCtrl(), kPosition);
  ASSERT_TRUE(s.Click(kElevation));
  ASSERT_TRUE(s.PickElement(without, PT(0.5, 0.5)));
  EXPECT_EQ(s.Control(kElevation).text, "0.00000");
  // A piece picked gives its element's value too.
  ASSERT_TRUE(s.Click(kElevation));
  ASSERT_TRUE(s.PickPiece(withValue, PT(5, 5)));
  EXPECT_EQ(s.Control(kElevation).text, "12.34500");
}

TEST_F(Zobren, FocusRulesAndTheEnd) {
  Start();
  // The elevation starts at 0 and cannot be emptied (an empty edit's 1e100
  // lies outside its range), so the position can always be reached from it.
  Enter(kElevation, "");
  EXPECT_EQ(s.EventsStartingWith("EditRefused").size(), 1u);
  ASSERT_TRUE(s.Click(kPosition));
  EXPECT_EQ(s.ActiveCtrl(), kPosition);
  // Y before X: X.
  ASSERT_TRUE(s.Click(kPlaceY));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  // A new mark kind redraws and goes to the placement point.
  ASSERT_TRUE(s.Click(kSize1));
  int updates = s.Document().UpdateAllViewsCount();
  ASSERT_TRUE(s.Choose(kMarkKind, 5));
  EXPECT_EQ(s.ActiveCtrl(), kPlaceX);
  EXPECT_GT(s.Document().UpdateAllViewsCount(), updates);
  // Arrow keys.
  struct Move {
    int from;
    UINT key;
    int to;
  };
  Enter(kElevation, "1");
  const Move moves[] = {{kSize2, VK_LEFT, kSize1},       {kSize1, VK_RIGHT, kSize2},   {kDecimals, VK_UP, kSize2},
                        {kSize1, VK_DOWN, kDecimals},    {kDecimals, VK_DOWN, kFont},  {kFont, VK_UP, kDecimals},
                        {kMarkSize, VK_RIGHT, kMarkKind}, {kMarkKind, VK_LEFT, kMarkSize}, {kElevation, VK_DOWN, kPosition},
                        {kPosition, VK_UP, kElevation},  {kElevation, VK_UP, kPlaceX},  {kMarkSize, VK_DOWN, kPlaceX}};
  for (const Move& m : moves) {
    ASSERT_TRUE(s.Click(m.from));
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " " << m.key;
  }
  // An empty placement ends the command.
  Enter(kPlaceX, "");
  EXPECT_FALSE(s.Running());
}

// The position button: 66 × 66 pixels, cells of 22.
class ZobrenButton : public Zobren {
 protected:
  std::vector<mfc::DcCall> DrawStates() {
    std::vector<mfc::DcCall> out;
    for (const mfc::DcCall& c : s.DcCalls()) {
      if (c.op == "DrawState") out.push_back(c);
    }
    return out;
  }
  void Resize(int cx, int cy) {
    HWND button = s.Control(kPositionButton).hwnd;
    RECT r = s.Control(kPositionButton).rect;
    POINT origin{r.left, r.top};
    ::ScreenToClient(s.ClientForm()->m_hWnd, &origin);
    ::MoveWindow(button, origin.x, origin.y, cx, cy, FALSE);
  }
};

TEST_F(ZobrenButton, TheIconsLiveOnlyWhileThePositionIsActive) {
  Start();
  HWND button = s.Control(kPositionButton).hwnd;
  auto invalidated = [&] {
    std::size_t n = 0;
    for (const mfc::InvalidationRecord& r : mfc::InvalidationRecords()) n += r.hwnd == button ? 1 : 0;
    return n;
  };
  std::size_t before = invalidated();
  ASSERT_TRUE(s.Click(kPosition));
  EXPECT_EQ(invalidated(), before + 1);  // drawn again when the host paints
  mfc::ResetDcCalls();
  ASSERT_TRUE(s.Paint(kPositionButton));
  std::vector<mfc::DcCall> icons = DrawStates();
  ASSERT_EQ(icons.size(), 9u);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i].image, kFirstIcon + i);
    EXPECT_EQ(icons[i].flags, DST_ICON | DSS_NORMAL);
    EXPECT_EQ(icons[i].surface, "memory");
  }
  EXPECT_EQ(icons[4].points[0].x, 22 + 1);  // centred in its 22-pixel cell
  ASSERT_TRUE(s.Click(kSize1));
  EXPECT_EQ(invalidated(), before + 2);
  mfc::ResetDcCalls();
  ASSERT_TRUE(s.Paint(kPositionButton));
  icons = DrawStates();
  ASSERT_EQ(icons.size(), 9u);
  for (const mfc::DcCall& c : icons) EXPECT_EQ(c.flags, DST_ICON | DSS_DISABLED);
  // Disabled, a click sends nothing.
  ASSERT_TRUE(s.ClickAt(kPositionButton, 55, 55));
  EXPECT_EQ(s.Control(kPosition).text, "1");
  EXPECT_EQ(s.ActiveCtrl(), kSize1);
}

TEST_F(ZobrenButton, EachCellSendsItsCodeAndTheStripBelongsToTheLastCell) {
  Start();
  const int codes[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  Enter(kPlaceX, "10");
  Enter(kPlaceY, "20");
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE(codes[row][column]);
      ASSERT_TRUE(s.Click(kPosition));
      mfc::ResetDcCalls();
      ASSERT_TRUE(s.ClickAt(kPositionButton, 22 * column + 11, 22 * row + 11));
      EXPECT_EQ(s.Control(kPosition).text, std::to_string(codes[row][column]));
      EXPECT_EQ(s.ActiveCtrl(), kPlaceX);  // drawn and reset
      // Drawn pressed with the cell framed, but for the centre.
      int frames = 0;
      for (const mfc::DcCall& c : s.DcCalls()) {
        if (c.op == "FrameRect" && c.points[0].x == 22 * column + 1 && c.points[0].y == 22 * row + 1) ++frames;
      }
      EXPECT_EQ(frames, row == 1 && column == 1 ? 0 : 1);
    }
  }
  // The first click drew at the point given; the others had none.
  host::DrawingView v = View();
  ASSERT_EQ(v.Elements().size(), 1u);
  // A strip beyond the third column and row: the last cell.
  Resize(68, 68);
  ASSERT_TRUE(s.Click(kPosition));
  ASSERT_TRUE(s.ClickAt(kPositionButton, 67, 67));
  EXPECT_EQ(s.Control(kPosition).text, "3");
  // Below 3 pixels there are no cells: nothing is sent.
  Resize(2, 66);
  ASSERT_TRUE(s.Click(kPosition));
  ASSERT_TRUE(s.ClickAt(kPositionButton, 1, 30));
  EXPECT_EQ(s.Control(kPosition).text, "3");
  EXPECT_EQ(s.ActiveCtrl(), kPosition);
}

}  // namespace
