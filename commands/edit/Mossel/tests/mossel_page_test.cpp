// The revise-line sheet and page: start, modes, picks, keys, menus, the pick
// filter, the condition INI and what the user is told.
#include <algorithm>
#include <optional>

#include "Bormel/functions.h"
#include "mossel_fixture.h"

namespace {

using namespace mossel_test;

bool Has(const std::vector<std::string>& v, const std::string& e) { return std::find(v.begin(), v.end(), e) != v.end(); }

HICON IconOf(host::Session& s, int id) {
  CWnd* w = s.ClientForm()->GetDlgItem(id);
  if (w == nullptr) return nullptr;
  if (w->IsKindOf(RUNTIME_CLASS(CButton))) return static_cast<CButton*>(w)->GetIcon();
  if (w->IsKindOf(RUNTIME_CLASS(CStatic))) return static_cast<CStatic*>(w)->GetIcon();
  return nullptr;
}

std::string SheetTitle(host::Session& s) { return mfc::DescribeWindow(s.MainFrame()->m_hWnd).text; }

class Page : public MosselTest {};

TEST_F(Page, TheRoadOfOneRevision) {
  ULONG line = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG target = s.AddLine(PT(15, -5), PT(15, 5));

  // SCREENEDIT pushes the help entry; the table is that one entry.
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("Mossel")));
  s.SetCommand("線修正", 1);
  for (int id = 1; id <= 3; ++id) s.SetCommandName(id, kCommandNames[id - 1]);
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_TRUE(Has(s.Events(), "SetMode 0 1000"));
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetHelpLibrary()), "Mossel.dll");
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetTitle()), "線修正ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(s.HelpManager().GetTop()->GetIndex(), 0);
  EXPECT_EQ(s.HelpNum(), 1);
  EXPECT_TRUE(s.HelpContext(0) == *s.HelpManager().GetTop());
  ASSERT_EQ(s.CreateMainFrame(), 1);

  // The page opens in mode 0 with nothing picked: the target row shown and
  // disabled, the pick icons and the command's icon set, the sheet titled.
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), kDialog);
  EXPECT_EQ(ShownMode(), kModeTarget);
  EXPECT_TRUE(s.Control(kTargetLabel).visible && s.Control(kTargetIcon).visible);
  EXPECT_FALSE(s.Control(kDeltaLabel).visible || s.Control(kWholeLabel).visible);
  EXPECT_FALSE(s.Control(kTargetEdit).enabled);
  EXPECT_EQ(IconOf(s, kMainIcon), bormel::PickIcon());
  EXPECT_EQ(IconOf(s, kTargetIcon), bormel::PickIcon());
  EXPECT_EQ(IconOf(s, kModeButton), s.CmdData()->GetStockBIcon());
  EXPECT_EQ(SheetTitle(s), kCommandNames[0]);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  EXPECT_EQ(Text(s.Prompt()), "修正線を指示して下さい。");
  const std::pair<int, const char*> help[] = {
      {kMainEdit, "修正線を指示して下さい。"},    {kTargetEdit, "目標線を指示して下さい。"},
      {kDeltaEdit, "延長距離を入力して下さい。"}, {kWholeEdit, "全体長を入力して下さい。"},
      {kMultiPick, "チェックを ON にすると複数の修正線をピックできます。"},
      {kModeButton, "作図モードを切り替えます。"},
  };
  for (const auto& [id, text] : help) EXPECT_EQ(Text(s.ContextHelp(id)), text) << id;

  // A piece picked near its end: the target edit takes over.
  Pick(line, PT(9, 0));
  EXPECT_EQ(PiecesHeld(), 1);
  EXPECT_TRUE(s.Control(kTargetEdit).enabled);
  EXPECT_EQ(s.ActiveCtrl(), kTargetEdit);
  EXPECT_EQ(s.Document().m_bPickFree, 0);
  EXPECT_EQ(Text(s.Prompt()), "目標線を指示して下さい。");

  // The target picked: one step, the end on the target, the pick dropped.
  std::vector<BYTE> before = Bytes();
  pendrel::ResetRecords();
  Pick(target, PT(15, 2));
  EXPECT_THAT(Element(line), host::PointsNear({PT(0, 0), PT(15, 0)}));
  EXPECT_EQ(Element(target).points, (std::vector<PT>{PT(15, -5), PT(15, 5)}));
  std::vector<std::pair<ULONG, int>> draws;
  for (const pendrel::DrawRecord& d : s.Draws()) {
    if (d.kind == "DrawData") draws.emplace_back(d.elmNo, d.mode);
  }
  EXPECT_EQ(draws, (std::vector<std::pair<ULONG, int>>{{line, 0}, {line, 1}}));
  EXPECT_TRUE(s.Errors().empty());
  EXPECT_EQ(PiecesHeld(), 0);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  EXPECT_FALSE(s.Control(kTargetEdit).enabled);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  EXPECT_FALSE(s.Document().IsUndoBlockOpen());
  ExpectOneStepUndone(kModeTarget, before);

  // Enter with nothing picked ends the command; the keys are written, the
  // empty value edits as 1e100.
  s.PressEnter();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  EXPECT_EQ(IniOf("MendMode"), "0");
  EXPECT_EQ(IniOf("MultiPick"), "0");
  EXPECT_EQ(IniOf("DeltaLength"), "1e+100");
  EXPECT_EQ(IniOf("WholeLength"), "1e+100");
}

TEST_F(Page, TheStartModeComesFromTheSubCommandOrTheSavedMode) {
  struct Case {
    const char* saved;  // MendMode in the INI, or nullptr
    int subCommand;
    int mode;
  };
  const Case cases[] = {
      {"2", 1, 0}, {"2", 100, 2}, {"0", 2, 1}, {"0", 7, 2}, {"1", 0, 1},
      {"7", 0, 0},           // no mode: the first
      {"4294967295", 0, 0},  // -1 as written
      {"7", 3, 2},           // the sub-command still decides
      {nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved != nullptr ? c.saved : "none") + " sub " + std::to_string(c.subCommand));
    host::Session session;
    if (c.saved != nullptr) {
      ASSERT_TRUE(WritePrivateProfileStringA(kSection, "MendMode", c.saved, session.ConditionIni().c_str()));
    }
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath("Mossel")));
    session.SetCommand("線修正", c.subCommand);
    for (int id = 1; id <= 3; ++id) session.SetCommandName(id, kCommandNames[id - 1]);
    ASSERT_EQ(session.Start(), 1);
    const int values[3] = {kTargetEdit, kDeltaEdit, kWholeEdit};
    for (int m = 0; m < 3; ++m) EXPECT_EQ(session.Control(values[m]).visible, m == c.mode) << m;
    EXPECT_EQ(session.EventsStartingWith("HotChangeCommandId"),
              std::vector<std::string>{"HotChangeCommandId " + std::to_string(c.mode + 1)});
    EXPECT_EQ(SheetTitle(session), kCommandNames[c.mode]);
    session.End();
    EXPECT_EQ(session.IniValue(kSection, "MendMode").value_or(""), std::to_string(c.mode));
  }
}

TEST_F(Page, TheModeButtonCyclesTheRowsTheCommandIdsAndTheTitles) {
  ULONG line = s.AddLine(PT(0, 0), PT(10, 0));
  Start();
  // The template's places: each mode's row goes where mode 0's row is, in
  // its own column and at its own x.
  const RECT targetLabel = s.Control(kTargetLabel).rect;
  const RECT targetEdit = s.Control(kTargetEdit).rect;
  const RECT deltaEdit = s.Control(kDeltaEdit).rect;
  const RECT wholeEdit = s.Control(kWholeEdit).rect;
  const RECT deltaLabel = s.Control(kDeltaLabel).rect;
  Pick(line, PT(9, 0));
  struct Step {
    int mode;
    int label, edit;
    RECT editBefore;
    RECT labelBefore;
  };
  const Step steps[] = {
      {kModeDelta, kDeltaLabel, kDeltaEdit, deltaEdit, deltaLabel},
      {kModeWhole, kWholeLabel, kWholeEdit, wholeEdit, s.Control(kWholeLabel).rect},
      {kModeTarget, kTargetLabel, kTargetEdit, targetEdit, targetLabel},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.mode);
    pendrel::ResetRecords();
    ASSERT_TRUE(s.Click(kModeButton));
    EXPECT_EQ(ShownMode(), step.mode);
    EXPECT_EQ(s.EventsStartingWith("HotChangeCommandId"),
              std::vector<std::string>{"HotChangeCommandId " + std::to_string(step.mode + 1)});
    EXPECT_EQ(SheetTitle(s), kCommandNames[step.mode]);
    EXPECT_EQ(IconOf(s, kModeButton), s.CmdData()->GetStockBIcon());
    RECT label = s.Control(step.label).rect, edit = s.Control(step.edit).rect;
    EXPECT_EQ(label.top, targetLabel.top);
    EXPECT_EQ(edit.top, targetEdit.top);
    EXPECT_EQ(label.left, step.labelBefore.left);
    EXPECT_EQ(edit.left, step.editBefore.left);
    EXPECT_EQ(edit.right - edit.left, step.editBefore.right - step.editBefore.left);
    // The piece stays picked and the value of the new mode takes over.
    EXPECT_EQ(PiecesHeld(), 1);
    EXPECT_EQ(s.Control(kTargetIcon).visible, step.mode == kModeTarget);
    EXPECT_TRUE(s.Control(step.edit).enabled);
    EXPECT_EQ(s.ActiveCtrl(), step.edit);
  }
}

TEST_F(Page, SingleAndMultiplePicks) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG b = s.AddLine(PT(0, 5), PT(10, 5));
  ULONG c = s.AddLine(PT(0, 10), PT(10, 10));
  Start();
  Mode(kModeDelta);
  // Without multi-pick: a pick replaces the one held, the value takes over.
  EXPECT_EQ(MainEdit()->GetGcsrModeValue(), 0);
  Pick(a, PT(9, 0));
  ASSERT_TRUE(s.Click(kMainEdit));
  Pick(b, PT(9, 5));
  EXPECT_EQ(PiecesHeld(), 1);
  UMBRELSELECT_PIECE held;
  ASSERT_TRUE(MainEdit()->GetSelectPiece(0, held));
  EXPECT_EQ(held.elmNo, b);
  EXPECT_EQ(s.ActiveCtrl(), kDeltaEdit);

  // With multi-pick: the pieces add up and 27000 stays, picking many.
  ASSERT_TRUE(s.Click(kMainEdit));
  MultiPick();
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  EXPECT_EQ(MainEdit()->GetGcsrModeValue(), 0xFFFF);
  EXPECT_EQ(MainEdit()->GetGcsrSelectMode(), 0x8004C180u);
  Pick(a, PT(9, 0));
  Pick(c, PT(9, 10));
  EXPECT_EQ(PiecesHeld(), 3);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);

  // Multi-pick off with three held drops them; with one held keeps it.
  ASSERT_TRUE(s.Click(kMultiPick));
  EXPECT_EQ(PiecesHeld(), 0);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  EXPECT_FALSE(s.Control(kDeltaEdit).enabled);
  EXPECT_EQ(MainEdit()->GetGcsrModeValue(), 0);
  MultiPick();
  Pick(a, PT(9, 0));
  ASSERT_TRUE(s.Click(kMultiPick));
  EXPECT_EQ(PiecesHeld(), 1);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);

  // Both ends of the command write the switch.
  s.End();
  EXPECT_EQ(IniOf("MultiPick"), "0");
}

TEST_F(Page, BackDropsTheLastPieceAndIsGreyedWithNothingPicked) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG b = s.AddLine(PT(0, 5), PT(10, 5));
  Start();
  auto back = [&]() {
    for (const mfc::MenuItem& item : s.ContextMenu()) {
      if (item.id == kBackMenu) return std::optional<mfc::MenuItem>(item);
    }
    return std::optional<mfc::MenuItem>();
  };
  // "戻る" replaces the host's custom items; the host's undo item stays.
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu[0].id, kBackMenu);
  EXPECT_EQ(menu[0].text, "戻る");
  for (const mfc::MenuItem& item : menu) EXPECT_NE(item.id, KCMD_ID_ENDCMD);
  EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const mfc::MenuItem& i) { return i.id == KCMD_ID_UNDO; }));
  ASSERT_TRUE(back().has_value());
  EXPECT_FALSE(back()->Enabled());
  EXPECT_FALSE(s.Menu(kBackMenu));

  MultiPick();
  Pick(a, PT(9, 0));
  Pick(b, PT(9, 5));
  ASSERT_TRUE(back().has_value());
  EXPECT_TRUE(back()->Enabled());
  ASSERT_TRUE(s.Click(kTargetEdit));
  ASSERT_TRUE(s.Menu(kBackMenu));
  EXPECT_EQ(PiecesHeld(), 1);
  UMBRELSELECT_PIECE held;
  ASSERT_TRUE(MainEdit()->GetSelectPiece(0, held));
  EXPECT_EQ(held.elmNo, a);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  ASSERT_TRUE(s.Menu(kBackMenu));
  EXPECT_EQ(PiecesHeld(), 0);
  EXPECT_EQ(s.Document().m_bPickFree, 1);
  EXPECT_FALSE(s.Control(kTargetEdit).enabled);
  EXPECT_FALSE(back()->Enabled());
}

TEST_F(Page, WhatMayBePickedDependsOnTheActiveControl) {
  ULONG line = s.AddLine(PT(0, 0), PT(10, 0));
  std::vector<PT> three = {PT(0, 20), PT(5, 25), PT(10, 20)};
  struct Kind {
    const char* name;
    ULONG no;
    bool inMain;
    bool asTarget;
  };
  const Kind kinds[] = {
      {"line", line, true, true},
      {"polyline", s.AddPolyline(POLY(three.data(), 3)), true, true},
      {"arc", s.AddArc(ARC3(PT(30, 0), PT(35, 5), PT(40, 0))), true, true},
      {"circle", s.AddCircle(CRCL(PT(50, 0), 3)), false, true},
      {"special line form 1", AddSpcln(three, 1), true, true},
      {"special line form 3", AddSpcln(three, 3), true, true},
      {"special line form 5", AddSpcln(three, 5), false, true},
      {"special line form 6", AddSpcln(three, 6), false, true},
      {"arrow line", AddArrowLine(LN(PT(0, 40), PT(10, 40)), PT(), PT()), true, true},
      {"arrow arc", AddArrowArc(ARC3(PT(30, 40), PT(35, 45), PT(40, 40)), PT(), PT()), true, true},
      {"arrow polyline", AddArrowPolyline(three, UMBRELARROW()), true, true},
      {"point", s.AddPoint(PT(70, 70)), false, false},
  };
  Start();
  auto selectable = [&](ULONG no) {
    std::unique_ptr<UMBRELELM> elm(CreateElmObj(s.Drawing(), no));
    return s.Function()->IsSelectable(elm.get(), nullptr) != 0;
  };
  for (const Kind& k : kinds) EXPECT_EQ(selectable(k.no), k.inMain) << k.name;
  // Forms 5 and 6 are refused by the pick itself, not only by the filter.
  EXPECT_FALSE(s.PickPiece(kinds[6].no, PT(5, 25)));
  EXPECT_FALSE(s.PickPiece(kinds[3].no, PT(53, 0)));
  EXPECT_EQ(PiecesHeld(), 0);

  Pick(line, PT(9, 0));
  ASSERT_EQ(s.ActiveCtrl(), kTargetEdit);
  for (const Kind& k : kinds) EXPECT_EQ(selectable(k.no), k.asTarget) << k.name;
  // A division is no element: always pickable.
  UMBRELROOT root(s.Drawing());
  UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  EXPECT_EQ(s.Function()->IsSelectable(&division, nullptr), 1);
  // Any other control takes every element.
  ASSERT_TRUE(s.Click(kModeButton));
  ASSERT_EQ(s.ActiveCtrl(), kDeltaEdit);
  for (const Kind& k : kinds) EXPECT_TRUE(selectable(k.no)) << k.name;
}

TEST_F(Page, FocusAndArrowKeys) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  Start();
  Mode(kModeWhole);
  Pick(a, PT(9, 0));
  ASSERT_EQ(s.ActiveCtrl(), kWholeEdit);
  struct Move {
    int from;
    UINT key;
    int to;
  };
  const Move moves[] = {
      {kWholeEdit, VK_UP, kMainEdit},
      {kMainEdit, VK_DOWN, kWholeEdit},
      {kMainEdit, VK_RETURN, kWholeEdit},  // pieces held: on to the value
  };
  for (const Move& m : moves) {
    ASSERT_TRUE(s.Click(m.from));
    s.PressKey(m.key);
    EXPECT_EQ(s.ActiveCtrl(), m.to) << m.from << " key " << m.key;
  }
  // Enter in an empty value edit with nothing typed does nothing.
  ASSERT_TRUE(s.Click(kWholeEdit));
  s.PressEnter();
  EXPECT_TRUE(s.Running());
  EXPECT_EQ(PiecesHeld(), 1);
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_EQ(Element(a).points, (std::vector<PT>{PT(0, 0), PT(10, 0)}));
  // Leaving the target field with Enter drops the pieces.
  Mode(kModeTarget);
  EXPECT_EQ(s.ActiveCtrl(), kTargetEdit);
  ASSERT_TRUE(s.Click(kTargetEdit));
  s.PressKey(VK_UP);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  s.PressKey(VK_DOWN);
  EXPECT_EQ(s.ActiveCtrl(), kTargetEdit);
  s.PressEnter();
  EXPECT_EQ(PiecesHeld(), 0);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  EXPECT_TRUE(s.Running());
  // An empty text confirmed in a value edit ends the command.
  Mode(kModeDelta);
  Pick(a, PT(9, 0));
  ASSERT_TRUE(s.Type(kDeltaEdit, "3"));
  ASSERT_TRUE(s.Type(kDeltaEdit, ""));
  s.PressEnter();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(Element(a).points, (std::vector<PT>{PT(0, 0), PT(10, 0)}));
}

TEST_F(Page, ValuesAndTheSwitchAreKeptInTheConditionIni) {
  Ini("MultiPick", "3");
  Ini("DeltaLength", "2.5");
  Start();
  EXPECT_EQ(s.Control(kMultiPick).check, 1);
  EXPECT_EQ(MainEdit()->GetGcsrModeValue(), 0xFFFF);
  EXPECT_EQ(s.Control(kDeltaEdit).text, "2.500");
  EXPECT_EQ(s.Control(kWholeEdit).text, "");
  s.End();
  EXPECT_EQ(IniOf("MultiPick"), "1");
  EXPECT_EQ(IniOf("DeltaLength"), "2.5");
  EXPECT_EQ(IniOf("WholeLength"), "1e+100");
  // 1e100 reopens empty; a typed value is written as typed.
  Ini("DeltaLength", "1e+100");
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  Start();
  EXPECT_EQ(s.Control(kDeltaEdit).text, "");
  Mode(kModeWhole);
  Pick(a, PT(9, 0));
  TypeValue(kWholeEdit, 0.001);
  s.End();
  EXPECT_EQ(IniOf("WholeLength"), "0.001");
  EXPECT_EQ(IniOf("DeltaLength"), "1e+100");
  EXPECT_EQ(IniOf("MendMode"), "2");
}

TEST_F(Page, OnePieceRefusedIsReportedAndStaysSeveralAreNot) {
  ULONG a = s.AddLine(PT(0, 0), PT(10, 0));
  ULONG b = s.AddLine(PT(0, 5), PT(10, 5));
  ULONG parallel = s.AddLine(PT(0, 10), PT(10, 10));
  Start();
  std::vector<BYTE> before = Bytes();
  // One piece: the error shown, the piece kept for another target.
  Pick(a, PT(9, 0));
  Pick(parallel, PT(5, 10));
  EXPECT_EQ(s.Errors(), std::vector<std::string>{"交点が求まりません。"});
  EXPECT_EQ(PiecesHeld(), 1);
  EXPECT_EQ(s.ActiveCtrl(), kTargetEdit);
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_TRUE(s.EventsStartingWith("MarkUndoStep").empty());

  // Several, all refused: nothing shown, the pieces dropped, the run titled
  // (a block without a change is no step, so the title names none).
  ASSERT_TRUE(s.Click(kMainEdit));
  MultiPick();
  Pick(b, PT(9, 5));
  ASSERT_EQ(PiecesHeld(), 2);
  ASSERT_TRUE(s.Click(kTargetEdit));
  pendrel::ResetRecords();
  Pick(parallel, PT(5, 10));
  EXPECT_EQ(s.Errors().size(), 1u);
  EXPECT_EQ(s.EventsStartingWith("MarkUndoStep"), std::vector<std::string>{"MarkUndoStep 線分指示"});
  EXPECT_TRUE(s.UndoSteps().empty());
  EXPECT_EQ(PiecesHeld(), 0);
  EXPECT_EQ(s.ActiveCtrl(), kMainEdit);
  EXPECT_EQ(Bytes(), before);

  // A distance on an arc that reaches round its circle: the other message.
  ULONG arc = s.AddArc(ArcOf(PT(0, 30), 1, 0, 1));
  ASSERT_TRUE(s.Click(kMultiPick));
  Mode(kModeDelta);
  Pick(arc, OnCircle(PT(0, 30), 1, 0.9));
  TypeValue(kDeltaEdit, 6);
  EXPECT_EQ(s.Errors().back(), "図形を定義できません。");
  EXPECT_EQ(PiecesHeld(), 1);
}

}  // namespace
