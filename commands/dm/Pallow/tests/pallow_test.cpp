// The DM contour elevation label command as the host runs it: the built
// plug-in loaded in the headless host, driven as its user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Farnel/testing.h"
#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Harmel/dmdrawing.h"
#include "Harmel/testing.h"
#include "Ivrel/testing.h"
#include "Umbrel/extdata.h"
#include "Umbrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "host/session.h"
#include "pallow_ids.h"
#include "win/files.h"
#include "win/profile.h"

namespace {

using namespace contourlabel;
using ::testing::AllOf;
constexpr char kPro[] = "DM標高記入";

bool Has(const std::vector<std::string>& v, const std::string& e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

void ExpectPt(const PT& got, const PT& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

class Pallow : public ::testing::Test {
 protected:
  void SetUp() override {
    harmel::ResetCalls();
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    farnel::FailNewAt(0);
    farnel::SetDMCodeRecFileName(nullptr);
    gelvar::SetKubunData(3, 4, 5);
  }
  void TearDown() override { farnel::SetDMCodeRecFileName(nullptr); }

  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(kPro, key, value, s.ConditionIni().c_str()));
  }
  std::string IniOf(const char* key) { return s.IniValue(kPro, key).value_or("(none)"); }

  void Start() {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Pallow"))) << s.Failure();
    s.SetCommand(kPro);
    ASSERT_EQ(s.Start(), 1);
  }

  // The current division mapping to the page by `toPage`.
  void SetDivisionMatrix(const MTRX& toPage) {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = toPage;
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  // A contour made by the DM drawing class (a DM record of code 5101), its
  // points in division coordinates, with contour data when `elevation` is
  // not 1e100.
  ULONG DmContour(const std::vector<PT>& pts, double elevation = 1e100) {
    ULONG no = UMBREL_NONE;
    {
      DMDrawing dm(s.Drawing());
      CDMElementRec record;
      record.classCode = 5101;
      POLY points(pts.data(), static_cast<int>(pts.size()));
      no = dm.CreatePoly(&record, points, 0, 0, 0, 0, 0);
    }
    if (elevation != 1e100) SetElevation(no, elevation);
    harmel::ResetCalls();
    return no;
  }
  void SetElevation(ULONG no, double value) {
    UmbrelExtContData data;
    data.value = value;
    ASSERT_EQ(SetContData(s.Drawing(), Open(no).get(), &data), 1);
  }
  ULONG AddText(const PT& at, double height, WORD font, double slant) {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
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
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(s.Drawing(), no)); }

  // The contour picked in its field at `at`.
  void PickContour(ULONG no, const PT& at) {
    ASSERT_TRUE(s.Click(kContour));
    ASSERT_TRUE(s.PickElement(no, at));
  }
  void TypeValue(int id, const char* text) {
    ASSERT_TRUE(s.Type(id, text));
    s.PressEnter();
  }

  host::DrawingView View() {
    return host::ViewDrawing(s.Drawing(), {host::DmRecordReader(), host::TextRecordReader()});
  }
  // The text elements of the current division, in order.
  std::vector<host::ElementView> Labels() {
    std::vector<host::ElementView> out;
    host::DrawingView view = View();
    for (const host::ElementView& e : view.Elements()) {
      if (e.kind == DELMCODE_STR && e.text != "文字") out.push_back(e);
    }
    return out;
  }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    s.Drawing()->Serialize(&b);
    return b;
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
  // A code database of the given lines, for the host's setting.
  std::string Database(const std::string& lines) {
    std::string path = s.ConditionIni() + ".dmcode.txt";
    std::ofstream(path, std::ios::binary) << lines;
    return path;
  }

  host::Session s;
};

TEST_F(Pallow, TheRoadOfOneLabel) {
  Ini("Jkn_Flgsw", "0");
  ULONG contour = DmContour({PT(0, 0), PT(100, 0)}, 12.5);

  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Pallow")));
  s.SetCommand(kPro);
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_EQ(s.HelpNum(), 1);
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetHelpLibrary()), "Pallow.dll");
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetTitle()), "(DM)標高記入ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_TRUE(s.HelpContext(0) == *s.HelpManager().GetTop());
  ASSERT_EQ(s.CreateMainFrame(), 1);
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  EXPECT_EQ(static_cast<CKCadPage*>(s.ClientForm())->GetModeButtonId(), 0);
  int pickFree = s.Document().m_bPickFree = 0;

  // Opened: the defaults, the contour field active, the position disabled.
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_FALSE(s.Control(kPosition).enabled);
  EXPECT_EQ(s.Control(kHeight).text, "2.0");
  EXPECT_EQ(s.Control(kDecimals).text, "2");
  EXPECT_EQ(s.Control(kOffset).text, "0.0");
  EXPECT_EQ(s.Control(kElevation).text, "");
  EXPECT_EQ(s.Control(kFont).curSel, 0);
  EXPECT_EQ(s.Control(kOnContour).check, BST_CHECKED);
  EXPECT_EQ(s.Control(kGap).check, BST_CHECKED);
  EXPECT_EQ(s.Control(kItalic).check, BST_UNCHECKED);
  EXPECT_EQ(s.Prompt(), "標高を記入する等高線を指示して下さい。");

  // Italic on; then the contour, which carries its elevation.
  ASSERT_TRUE(s.Click(kItalic));
  ASSERT_TRUE(s.Click(kContour));
  ASSERT_TRUE(s.PickElement(contour, PT(30, 5)));
  EXPECT_EQ(s.Control(kElevation).text, "12.5000");
  EXPECT_EQ(s.ActiveCtrl(), kPosition);
  EXPECT_TRUE(s.Control(kPosition).enabled);
  EXPECT_EQ(s.Prompt(), "標高を配置する場所を指示して下さい。");

  // The preview follows the cursor, at the label's point, never stored.
  pendrel::ResetRecords();
  s.MoveCursor(PT(30, 5));
  std::vector<pendrel::DrawRecord> previews;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawViewData") previews.push_back(d);
  }
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0].code, DELMCODE_STR);
  EXPECT_EQ(previews[0].elmNo, UMBREL_NONE);
  ASSERT_EQ(previews[0].points.size(), 1u);
  ExpectPt(previews[0].points[0], PT(30, 0), "preview");
  EXPECT_EQ(previews[0].args[2], 1);  // KCmdDraw_SingleElm(division, preview, 1, 1, 1)

  // The position: one label, the gap under it, one undo step.
  std::vector<BYTE> before = Bytes();
  pendrel::ResetRecords();
  s.PickPoint(PT(30, 5));
  std::vector<host::ElementView> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  const host::ElementView& label = labels[0];
  EXPECT_EQ(label.text, "12.50");
  EXPECT_THAT(label, AllOf(host::HasRecord(host::kTextRecord, {{"flags", 5}, {"height", 2.0}, {"font", 0},
                                                              {"slant", 20.0}, {"angle", 0.0}}),
                           host::HasRecord(host::kDmRecord, {{"type", 3}, {"classCode", 7101}, {"figureDiv", 0},
                                                             {"accuracy", 3}, {"areaClass", 4}, {"infoClass", 5}}),
                           host::HasContour(12.5, 0)));
  ASSERT_EQ(label.points.size(), 1u);
  ExpectPt(label.points[0], PT(30, 0), "label");
  std::vector<harmel::DrawingCall> calls = harmel::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "CreateElm");
  EXPECT_EQ(calls[0].mode, 3);
  EXPECT_EQ(calls[0].codeListFlag, 0);  // the sheet's switch
  EXPECT_EQ(calls[1].op, "~DMDrawing");
  // The contour is cut along the outline, 5.0 × 2.0 about (30, 0): the piece
  // after the gap is new, with the contour's record and contour data.
  host::DrawingView after = View();
  EXPECT_THAT(host::ElementOf(after, contour), host::PointsNear({PT(0, 0), PT(27.5, 0)}));
  std::vector<ULONG> all = host::Numbers(after.Elements());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], contour);
  EXPECT_THAT(after.Elements()[1], AllOf(host::PointsNear({PT(32.5, 0), PT(100, 0)}),
                                         host::HasRecord(host::kDmRecord, {{"classCode", 5101}}),
                                         host::HasContour(12.5, 0)));
  // Drawn: the label, then the contour highlighted around its cut; last the
  // contour field's highlight taken back as the page starts over.
  std::vector<std::pair<std::string, int>> draws;
  for (const pendrel::DrawRecord& d : s.Draws()) draws.emplace_back(d.kind, d.mode);
  EXPECT_EQ(draws, (std::vector<std::pair<std::string, int>>{{"DrawData", 0x100},
                                                             {"BeginDraw", 1},
                                                             {"DrawObj", 5},
                                                             {"DrawObj", 2},
                                                             {"EndDraw", 0},
                                                             {"DrawObj", 0}}));
  EXPECT_EQ(s.Draws()[2].elmNo, contour);
  // The step: the block, then its title and the update.
  EXPECT_EQ(Only({"UndoBlock", "SetUndoTitle", "DocUpdate", "AfterUndoBlock"}),
            (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock", "SetUndoTitle DM標高記入",
                                      "DocUpdate"}));
  ASSERT_EQ(s.UndoSteps().size(), 1u);
  EXPECT_EQ(s.UndoSteps()[0].title, kPro);
  // The page starts over for the next contour.
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_FALSE(s.Control(kPosition).enabled);
  EXPECT_EQ(s.Control(kElevation).text, "");
  EXPECT_EQ(s.Control(kItalic).check, BST_CHECKED);  // the text settings stay

  ASSERT_EQ(s.Undo(), 1);
  EXPECT_EQ(Bytes(), before);

  // Gap off: the contour stays whole.
  ASSERT_TRUE(s.Click(kGap));
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  PickContour(contour, PT(60, 5));
  s.PickPoint(PT(60, 5));
  EXPECT_EQ(Labels().size(), 1u);
  EXPECT_THAT(host::ElementOf(View(), contour), host::PointsNear({PT(0, 0), PT(100, 0)}));
  EXPECT_EQ(View().Elements().size(), 2u);

  s.End();
  EXPECT_EQ(s.Document().m_bPickFree, pickFree);  // as the page left it
  EXPECT_EQ(IniOf("Hollow"), "0");
  EXPECT_EQ(IniOf("Jkn_Flgsw"), "0");
}

TEST_F(Pallow, TheSamePageResultsInAScaledAndShiftedDivision) {
  // page = 2 · division + (1000, 2000): the contour (0, 0)-(100, 0) on the
  // page is stored as (-500, -1000)-(-450, -1000).
  SetDivisionMatrix(MTRX(2, 0, 0, 2, 1000, 2000));
  ULONG contour = DmContour({PT(-500, -1000), PT(-450, -1000)}, 12.5);
  Start();
  PickContour(contour, PT(30, 5));
  pendrel::ResetRecords();
  s.MoveCursor(PT(30, 5));
  std::vector<pendrel::DrawRecord> draws = s.Draws();
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0].points.size(), 1u);
  ExpectPt(draws[0].points[0], PT(30, 0), "preview on the page");
  s.PickPoint(PT(30, 5));
  std::vector<host::ElementView> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  // Stored in the division: half the height, the point mapped back.
  EXPECT_THAT(labels[0], host::HasRecord(host::kTextRecord, {{"height", 1.0}, {"angle", 0.0}}));
  ExpectPt(labels[0].points.at(0), PT(-485, -1000), "label");
  host::DrawingView after = View();
  EXPECT_THAT(host::ElementOf(after, contour), host::PointsNear({PT(-500, -1000), PT(-486.25, -1000)}));
  ASSERT_EQ(after.Elements().size(), 3u);
  EXPECT_THAT(after.Elements()[1], host::PointsNear({PT(-483.75, -1000), PT(-450, -1000)}));
}

TEST_F(Pallow, ATypedElevationAndTheDecimals) {
  // Contour data that holds no value counts as none.
  ULONG contour = DmContour({PT(0, 0), PT(100, 0)}, 1e-16);
  Start();
  // Decimals 0 and 4 are taken, 5 is refused.
  TypeValue(kDecimals, "0");
  EXPECT_EQ(s.Control(kDecimals).text, "0");
  EXPECT_EQ(s.ActiveCtrl(), kContour);  // Enter goes back to the pick field
  TypeValue(kDecimals, "4");
  EXPECT_EQ(s.Control(kDecimals).text, "4");
  TypeValue(kDecimals, "5");
  EXPECT_EQ(s.Control(kDecimals).text, "4");
  EXPECT_TRUE(Has(s.Events(), "EditRefused 27004"));
  TypeValue(kDecimals, "");
  EXPECT_EQ(s.Control(kDecimals).text, "4");

  PickContour(contour, PT(30, 5));
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  EXPECT_EQ(s.Control(kElevation).text, "");
  EXPECT_EQ(s.Prompt(), "標高を取得する図形を指示して下さい。");
  TypeValue(kElevation, "12.5");
  EXPECT_EQ(s.ActiveCtrl(), kPosition);
  s.PickPoint(PT(30, 5));
  std::vector<host::ElementView> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "12.5000");
  EXPECT_THAT(labels[0], host::HasContour(12.5, 0));
  // The elevation goes on the label only.
  EXPECT_THAT(host::ElementOf(View(), contour), host::HasContour(1e-16, 0));
  // After each label the elevation is unset again.
  EXPECT_EQ(s.Control(kElevation).text, "");
}

TEST_F(Pallow, EnteringThePositionFieldNeedsAnElevationAndAContour) {
  ULONG bare = DmContour({PT(0, 0), PT(100, 0)});
  Start();
  PickContour(bare, PT(30, 5));
  ASSERT_EQ(s.ActiveCtrl(), kElevation);
  // No elevation: the elevation field instead.
  ASSERT_TRUE(s.Click(kPosition));
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  // A picked contour that carries its elevation, while the elevation field
  // is active: its elevation taken, on to the position.
  ULONG other = DmContour({PT(0, 10), PT(100, 10)}, 7.25);
  ASSERT_TRUE(s.PickElement(other, PT(50, 10)));
  EXPECT_EQ(s.Control(kElevation).text, "7.2500");
  EXPECT_EQ(s.ActiveCtrl(), kPosition);
  s.PickPoint(PT(50, 5));  // labels the contour of the contour field
  ASSERT_EQ(Labels().size(), 1u);
  ExpectPt(Labels()[0].points.at(0), PT(50, 0), "on the contour picked first");
  EXPECT_THAT(Labels()[0], host::HasContour(7.25, 0));
  // No contour: an elevation typed goes on to the position field, which
  // sends the focus back to the contour field.
  ASSERT_TRUE(s.Click(kElevation));
  TypeValue(kElevation, "3");
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_EQ(Labels().size(), 1u);
}

TEST_F(Pallow, ValuesAreCopiedFromPickedTexts) {
  ULONG tall = AddText(PT(0, 50), 3.0, 1, 15.0);
  ULONG upright = AddText(PT(0, 60), 1.0, 0, 5.0);
  Start();
  // The height field: the cursor picks elements to copy from.
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kHeight));
  std::vector<std::string> cursor = Only({"SetEnabledSel", "EnableGcsrBar", "SetMode", "SetSelectModeEx"});
  ASSERT_GE(cursor.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(cursor.end() - 4, cursor.end()),
            (std::vector<std::string>{"SetEnabledSel 0", "EnableGcsrBar 0", "SetMode 32769 1000",
                                      "SetSelectModeEx 0x9000"}));
  EXPECT_EQ(s.Prompt(), "標高値文字の高さを取得する図形を指示して下さい。");
  ASSERT_TRUE(s.PickElement(tall, PT(0, 50)));
  EXPECT_EQ(s.Control(kHeight).text, "3.0");
  EXPECT_EQ(s.Control(kFont).curSel, 0) << "only the height is taken";
  // The font box: the text's font.
  ASSERT_TRUE(s.Click(kFont));
  EXPECT_EQ(s.ActiveCtrl(), kFont);
  EXPECT_EQ(s.Prompt(), "標高値文字のフォントを取得する図形を指示して下さい。");
  ASSERT_TRUE(s.PickElement(tall, PT(0, 50)));
  EXPECT_EQ(s.Control(kFont).curSel, 1);
  EXPECT_EQ(s.Control(kHeight).text, "3.0");
  // The italic switch: slanted 15 is italic, 5 is not.
  ASSERT_TRUE(s.Click(kItalic));  // on by the click
  ASSERT_TRUE(s.Click(kItalic));  // off again
  EXPECT_EQ(s.ActiveCtrl(), kItalic);
  EXPECT_EQ(s.Prompt(), "");
  ASSERT_TRUE(s.PickElement(tall, PT(0, 50)));
  EXPECT_EQ(s.Control(kItalic).check, BST_CHECKED);
  ASSERT_TRUE(s.PickElement(upright, PT(0, 60)));
  EXPECT_EQ(s.Control(kItalic).check, BST_UNCHECKED);
  // A text picked in the contour field is not a contour.
  ASSERT_TRUE(s.Click(kContour));
  ASSERT_TRUE(s.PickElement(tall, PT(0, 50)));
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_FALSE(s.Control(kPosition).enabled);
  // A font chosen moves on to the height.
  ASSERT_TRUE(s.Choose(kFont, 0));
  EXPECT_EQ(s.ActiveCtrl(), kHeight);
  s.End();
  EXPECT_EQ(IniOf("Dbl1"), "3");
  EXPECT_EQ(IniOf("Font"), "0");
}

TEST_F(Pallow, ContextHelpTexts) {
  Start();
  const std::pair<int, const char*> help[] = {
      {kFont, "フォントを設定して下さい。"},
      {kContour, "標高を記入する等高線を指示して下さい。"},
      {kPosition, "標高を配置する場所を指示して下さい。"},
      {kHeight, "作図する標高値文字の高さを入力して下さい。"},
      {kDecimals, "作図する標高値の小数桁を入力して下さい。"},
      {kOffset, "作図する標高値の等高線からの離れ量を入力して下さい。"},
      {kElevation, "作図する標高値の値を入力して下さい。"},
      {kOnContour, "作図位置を１点目で決定します。"},
      {kFree, "作図位置を画面から指示します。"},
      {kGap, "標高値文字の下の等高線を穴あけします。"},
      {kItalic, "文字傾きの設定を行います。"},
      {kCodeListButton,
       "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。"},
  };
  for (const auto& [id, text] : help) EXPECT_EQ(s.ContextHelp(id), text) << id;
}

TEST_F(Pallow, ArrowKeysAndEnter) {
  ULONG contour = DmContour({PT(0, 0), PT(100, 0)});
  Start();
  struct Move {
    int from;
    UINT key;
    int to;
  };
  // Without a contour picked the moves towards 27006 and 27012 are not made.
  const Move before[] = {
      {kHeight, VK_RIGHT, kDecimals}, {kHeight, VK_DOWN, kOffset},     {kHeight, VK_UP, kHeight},
      {kDecimals, VK_LEFT, kHeight},  {kDecimals, VK_DOWN, kOffset},  {kOffset, VK_UP, kHeight},
      {kOffset, VK_DOWN, kContour},   {kContour, VK_UP, kOffset},     {kContour, VK_RIGHT, kContour},
      {kContour, VK_DOWN, kContour},  {kElevation, VK_LEFT, kContour}, {kElevation, VK_UP, kOffset},
  };
  for (const Move& m : before) {
    ASSERT_TRUE(s.Click(m.from));
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " key " << m.key;
  }
  PickContour(contour, PT(30, 5));
  ASSERT_EQ(s.ActiveCtrl(), kElevation);
  TypeValue(kElevation, "4");
  ASSERT_EQ(s.ActiveCtrl(), kPosition);
  const Move after[] = {
      {kPosition, VK_UP, kContour},
      {kContour, VK_RIGHT, kElevation},
      // The position field never holds a number: Down leaves the focus.
      {kContour, VK_DOWN, kContour},
      {kElevation, VK_DOWN, kElevation},
  };
  for (const Move& m : after) {
    ASSERT_TRUE(s.Click(m.from));
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " key " << m.key;
  }
  // Enter in a value field takes its value and returns to the pick field
  // (the elevation's, now).
  ASSERT_TRUE(s.Click(kElevation));
  TypeValue(kOffset, "1.5");
  EXPECT_EQ(s.Control(kOffset).text, "1.5");
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  TypeValue(kHeight, "2.5");
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  ASSERT_TRUE(s.Click(kFont));
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  // An emptied height or offset is refused.
  TypeValue(kHeight, "");
  EXPECT_EQ(s.Control(kHeight).text, "2.5");
  TypeValue(kOffset, "");
  EXPECT_EQ(s.Control(kOffset).text, "1.5");
  // The placement radios and the gap switch return to the pick field too.
  ASSERT_TRUE(s.Click(kFree));
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
  ASSERT_TRUE(s.Click(kGap));
  EXPECT_EQ(s.ActiveCtrl(), kElevation);
}

TEST_F(Pallow, FreePlacementAndTheDirectionOfTheContour) {
  Ini("Ofset", "2");
  Ini("Hollow", "0");
  ULONG reversed = DmContour({PT(100, 0), PT(0, 0)}, 3);
  ULONG vertical = DmContour({PT(200, 0), PT(200, 100)}, 3);
  Start();
  // Stored from right to left: above the contour, its angle 2π stored as 0.
  PickContour(reversed, PT(30, 5));
  s.PickPoint(PT(30, 5));
  ASSERT_EQ(Labels().size(), 1u);
  ExpectPt(Labels()[0].points.at(0), PT(30, 2), "reversed");
  EXPECT_THAT(Labels()[0], host::HasRecord(host::kTextRecord, {{"angle", 0.0}}));
  // A vertical line is not turned round.
  PickContour(vertical, PT(205, 30));
  s.PickPoint(PT(205, 30));
  ASSERT_EQ(Labels().size(), 2u);
  ExpectPt(Labels()[1].points.at(0), PT(198, 30), "vertical");
  EXPECT_THAT(Labels()[1], host::HasRecord(host::kTextRecord, {{"angle", std::numbers::pi / 2}}));
  // Free: at the pick, unturned; the offset is not used.
  ASSERT_TRUE(s.Click(kFree));
  PickContour(vertical, PT(205, 30));
  s.PickPoint(PT(250, 70));
  ASSERT_EQ(Labels().size(), 3u);
  ExpectPt(Labels()[2].points.at(0), PT(250, 70), "free");
  EXPECT_THAT(Labels()[2], host::HasRecord(host::kTextRecord, {{"angle", 0.0}}));
  EXPECT_EQ(s.UndoSteps().size(), 3u);
}

TEST_F(Pallow, TheMenuAndTheCodeListWithTheDatabasesStyle) {
  Start();
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[0].id, pallow::kCodeListMenu);
  EXPECT_EQ(menu[0].text, "分類コード指定");
  EXPECT_TRUE(menu[1].Separator());
  EXPECT_EQ(menu[2].id, pallow::kKubunMenu);
  EXPECT_EQ(menu[2].text, "精度区分・地域分類");

  // No database file: the dialog's codes, nothing else.
  s.ScriptDialog(ivrel::AnswerCodeList({{0, 7102, 1}}));
  ASSERT_TRUE(s.Menu(pallow::kCodeListMenu));
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_EQ(s.Control(kHeight).text, "2.0");
  // A database without a record of the code: nothing.
  farnel::SetDMCodeRecFileName(Database("7101,0,,1,1,0,0,kind=3,height=5,font=1\r\n").c_str());
  s.ScriptDialogAnswer(IDOK);
  ASSERT_TRUE(s.Click(kCodeListButton));
  EXPECT_EQ(s.Control(kHeight).text, "2.0");
  // Its text record: the height and the font (a line record of the code
  // is not it).
  farnel::SetDMCodeRecFileName(
      Database("7102,1,,1,1,0,0,height=9\r\n7102,1,,1,1,0,0,kind=3,height=3.5,font=1\r\n").c_str());
  s.ScriptDialogAnswer(IDOK);
  ASSERT_TRUE(s.Click(kCodeListButton));
  EXPECT_EQ(s.Control(kHeight).text, "3.5");
  EXPECT_EQ(s.Control(kFont).curSel, 1);
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  // The database object cannot be made: nothing.
  ASSERT_TRUE(s.Type(kHeight, "2"));
  s.PressEnter();
  farnel::FailNewAt(1);
  s.ScriptDialogAnswer(IDOK);
  ASSERT_TRUE(s.Menu(pallow::kCodeListMenu));
  EXPECT_EQ(s.Control(kHeight).text, "2.0");

  // The classes.
  s.ScriptDialog(gelvar::AnswerKubun(7, 8, 9));
  ASSERT_TRUE(s.Menu(pallow::kKubunMenu));
  ULONG contour = DmContour({PT(0, 0), PT(100, 0)}, 1);
  PickContour(contour, PT(30, 5));
  s.PickPoint(PT(30, 5));
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_THAT(Labels()[0], host::HasRecord(host::kDmRecord, {{"classCode", 7102}, {"figureDiv", 1}, {"accuracy", 7},
                                                             {"areaClass", 8}, {"infoClass", 9}}));
  s.End();
  EXPECT_EQ(IniOf("Jkn_GCode"), "7102");
  EXPECT_EQ(IniOf("Jkn_GKbn"), "1");
}

TEST_F(Pallow, FailuresLeaveNoLabelAndTheContourWhole) {
  ULONG contour = DmContour({PT(0, 0), PT(100, 0)}, 12.5);
  Start();
  std::vector<BYTE> before = Bytes();
  // No drawing object: no undo block either.
  harmel::FailNewAt(1);
  PickContour(contour, PT(30, 5));
  pendrel::ResetRecords();
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(Only({"UndoBlock", "SetUndoTitle"}).empty());
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  // The drawing class refuses the label: the block opened and closed, no step.
  harmel::FailCreateAt(1);
  PickContour(contour, PT(30, 5));
  pendrel::ResetRecords();
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(Only({"UndoBlock"}), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1"}));
  EXPECT_TRUE(s.UndoSteps().empty());
  // A contour that no longer opens at the position pick: no label, the page
  // starts over.
  PickContour(contour, PT(30, 5));
  ASSERT_EQ(Open(contour)->Remove(), 1);
  std::vector<BYTE> removed = Bytes();
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Bytes(), removed);
  EXPECT_EQ(s.ActiveCtrl(), kContour);
  EXPECT_FALSE(s.Control(kPosition).enabled);
}

TEST_F(Pallow, AContourThatMayNotBeCutKeepsItsShapeUnderTheLabel) {
  ULONG contour = DmContour({PT(0, 0), PT(100, 0)}, 12.5);
  {
    auto e = Open(contour);
    e->GetRec()->flags |= UMBRELELM_NOCUT;
    ASSERT_EQ(e->Flush(), 1);
  }
  Start();
  PickContour(contour, PT(30, 5));
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Labels().size(), 1u);
  EXPECT_THAT(host::ElementOf(View(), contour), host::PointsNear({PT(0, 0), PT(100, 0)}));
  EXPECT_EQ(s.UndoSteps().size(), 1u);
}

// One session at a time: each case runs in a session of its own.
TEST(PallowKeys, TheKeysAreBroughtIntoRangeWhenRead) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> stored;
    const char* height;
    const char* decimals;
    const char* offset;
    int gap;
    int font;
    std::vector<std::pair<const char*, const char*>> written;
  };
  const Case cases[] = {
      {{}, "2.0", "2", "0.0", BST_CHECKED, 0,
       {{"Font", "0"}, {"Dbl1", "2"}, {"Dbl2", "2"}, {"Ofset", "0"}, {"Hollow", "1"}, {"Jkn_GCode", "7101"},
        {"Jkn_GKbn", "0"}, {"Jkn_Flgsw", "1"}}},
      {{{"Font", "1"}, {"Dbl1", "3.5"}, {"Dbl2", "5"}, {"Ofset", "1.25"}, {"Hollow", "2"}},
       "3.5", "4", "1.3", BST_CHECKED, 1,
       {{"Font", "1"}, {"Dbl1", "3.5"}, {"Dbl2", "4"}, {"Ofset", "1.25"}, {"Hollow", "1"}}},
      {{{"Font", "9"}, {"Dbl1", "1e+100"}, {"Dbl2", "-1"}, {"Ofset", "1e+100"}, {"Hollow", "0"},
        {"Jkn_GCode", "70000"}, {"Jkn_GKbn", "3"}, {"Jkn_Flgsw", "0"}},
       "2.0", "0", "0.0", BST_UNCHECKED, 0,
       {{"Font", "0"}, {"Dbl1", "2"}, {"Dbl2", "0"}, {"Ofset", "0"}, {"Hollow", "0"}, {"Jkn_GCode", "4464"},
        {"Jkn_GKbn", "3"}, {"Jkn_Flgsw", "0"}}},
  };
  for (const Case& c : cases) {
    host::Session run;
    for (const auto& [key, value] : c.stored) {
      ASSERT_TRUE(WritePrivateProfileStringA(kPro, key, value, run.ConditionIni().c_str()));
    }
    ASSERT_TRUE(run.LoadPlugin(host::Session::PluginPath("Pallow")));
    run.SetCommand(kPro);
    ASSERT_EQ(run.Start(), 1);
    EXPECT_EQ(run.Control(kHeight).text, c.height);
    EXPECT_EQ(run.Control(kDecimals).text, c.decimals);
    EXPECT_EQ(run.Control(kOffset).text, c.offset);
    EXPECT_EQ(run.Control(kGap).check, c.gap);
    EXPECT_EQ(run.Control(kFont).curSel, c.font);
    run.End();
    for (const auto& [key, value] : c.written) {
      EXPECT_EQ(run.IniValue(kPro, key).value_or("(none)"), value) << key;
    }
    // The page writes its keys when its window goes, the sheet its list after.
    if (c.stored.empty()) {
      EXPECT_EQ(run.IniKeys(kPro), (std::vector<std::string>{"Font", "Dbl1", "Dbl2", "Ofset", "Hollow", "Jkn_GCode",
                                                              "Jkn_GKbn", "Jkn_Flgsw"}));
    }
  }
}

TEST_F(Pallow, MinimisingAndRestoringTheSheetLeavesThePage) {
  ULONG contour = DmContour({PT(0, 0), PT(100, 0)}, 12.5);
  Start();
  TypeValue(kHeight, "3");
  PickContour(contour, PT(30, 5));
  ASSERT_EQ(s.ActiveCtrl(), kPosition);
  for (UINT type : {SIZE_MINIMIZED, SIZE_MAXSHOW, SIZE_RESTORED}) {
    ASSERT_TRUE(s.SizeMainFrame(type, 200, 300));
    EXPECT_TRUE(s.Running());
    EXPECT_EQ(s.ActiveCtrl(), kPosition);
    EXPECT_EQ(s.Control(kElevation).text, "12.5000");
    EXPECT_EQ(s.Control(kHeight).text, "3.0");
    EXPECT_TRUE(s.Control(kPosition).enabled);
  }
  s.PickPoint(PT(30, 5));
  EXPECT_EQ(Labels().size(), 1u);
}

}  // namespace
