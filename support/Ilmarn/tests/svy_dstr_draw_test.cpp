// The survey string drawer on a drawing of the host's frame: the groups it
// makes and finds, the texts and leader it draws and removes, the leader's
// arrow, the division's coordinates, and the failures that change nothing.
#include "Ilmarn/svy_dstr_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Kaltro/arrow_size.h"
#include "Tarnel/testing.h"
#include "Umbrel/testing.h"
#include "host/drawing_view.h"
#include "host/session.h"

namespace {

constexpr ULONG kNone = UMBREL_NONE;
constexpr ULONG kExtKind = 300;  // a block of another library on the text

GENESTR Layout(const char* text, const PT& org, double height = 2.0) {
  GENESTR g;
  g.org = org;
  g.text = text;
  g.height = height;
  return g;
}

GENESTR_PLS String(WORD flag, ULONG elmNo, const char* text) {
  GENESTR_PLS s;
  s.flag = flag;
  s.elmNo = elmNo;
  s.str.text = text;
  return s;
}

class Drawer : public ::testing::Test {
 protected:
  UMBREL* D() { return s.Drawing(); }
  ULONG Division() { return UMBRELROOT(D()).GetCurDivisionNo(); }

  // A stored text in the current division (or `parent`), with attributes.
  ULONG Text(const char* text, const PT& org, int layer, ULONG parent = kNone) {
    DELM_STR t(D(), kNone, kNone, nullptr);
    Layout(text, org).PutTo(t);
    t.Layer(layer);
    t.Color(layer + 1);
    std::unique_ptr<UMBRELOBJ> p(parent == kNone ? static_cast<UMBRELOBJ*>(new UMBRELDIVISION(D(), Division(), kNone, nullptr))
                                                 : CreateElmObj(D(), parent));
    return p->Append(&t, -1);
  }
  void SetDivisionMatrix(const MTRX& m) {
    UMBRELDIVISION div(D(), Division(), kNone, nullptr);
    div.GetRec()->mtrx = m;
    div.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(div.Flush(), 1);
  }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    D()->Serialize(&b);
    return b;
  }
  UmbrelExtHikiLn Leader(ULONG group) {
    UmbrelExtHikiLn data;
    std::unique_ptr<UMBRELELM> g(CreateElmObj(D(), group));
    EXPECT_NE(GetHikiLn(D(), g.get(), &data), 0);
    return data;
  }
  UMBRELARROW Arrow(ULONG leader) {
    UMBRELARROW a;
    DELM_ARROWPLN l(D(), leader, kNone, nullptr);
    EXPECT_EQ(l.GetArrow(&a), 1);
    return a;
  }
  // Two-point annotation of `strings` whose leader the base computes as
  // `leader` (points left off stay unset), laid out by (0, 0) and (1, 1):
  // the inner group, -1 when nothing was drawn.
  ULONG Annotate(std::vector<GENESTR_PLS> strings, std::vector<PT> leader = {PT(0, 0), PT(1, 1)}) {
    SvyDStrDraw d(D());
    tarnel::SetStrings(d, std::move(strings));
    tarnel::ScriptLeader(d, std::move(leader));
    return d.AppendSvyDStr(1, PT(0, 0), PT(1, 1), PT(), D(), &s.Document());
  }
  bool Live(ULONG no) {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(D(), no));
    return e != nullptr && e->IsActive();
  }
  // The draw modes of the selection drawing since the last call.
  std::vector<std::string> Draws() {
    std::vector<std::string> out;
    for (const pendrel::DrawRecord& r : pendrel::DrawRecords()) {
      out.push_back(r.kind == "DrawObj" ? "DrawObj " + std::to_string(r.mode) + " " + std::to_string(r.elmNo) : r.kind);
    }
    pendrel::ResetRecords();
    return out;
  }

  host::Session s;
};

TEST_F(Drawer, AFirstRunMakesTheTwoGroupsAndASecondRedrawsInside) {
  ULONG t = Text("A-1", PT(10, 10), 3);
  {
    // The first text carries a classification and a block of its own.
    std::unique_ptr<UMBRELELM> e(CreateElmObj(D(), t));
    e->SetSystemParam(0x12345);
    ASSERT_EQ(e->Flush(), 1);
    BYTE block[3] = {1, 2, 3};
    ASSERT_NE(AppendExtData(D(), e.get(), kExtKind, block, sizeof block, 0), kNone);
  }
  ULONG other = Text("note", PT(30, 10), 7);
  Draws();

  SvyDStrDraw d(D());
  tarnel::SetStrings(d, {String(1, t, "A-1"), String(2, 0, "B"), String(1, other, "C")});
  tarnel::SetArrow(d, 12, 3.0);
  tarnel::ScriptLayout(d, {Layout("A-1", PT(12, 14)), Layout("B", PT(12, 11)), Layout("C", PT(12, 8))});
  tarnel::ScriptLeader(d, {PT(0, 0), PT(11, 12)});
  ULONG inner = d.AppendSvyDStr(1, PT(0, 0), PT(11, 12), PT(), D(), &s.Document());
  ASSERT_NE(inner, kNone);

  // The text's place holds the outer group, it the inner group, that the
  // three new texts and the leader; the copy the inner group was made with
  // and the other string's text are gone.
  host::DrawingView v = host::ViewDrawing(D());
  const host::ElementView* outer = v.Find(t);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->kind, DELMCODE_SUB);
  EXPECT_EQ(outer->mode, 5);
  EXPECT_NE(outer->flags & UMBRELELM_GENGRP, 0u);
  ASSERT_EQ(outer->children.size(), 1u);
  const host::ElementView& group = outer->children[0];
  EXPECT_EQ(group.no, inner);
  EXPECT_EQ(group.kind, DELMCODE_SUB);
  EXPECT_EQ(group.mode, 5);
  EXPECT_NE(group.flags & UMBRELELM_GENGRP, 0u);
  ASSERT_EQ(group.children.size(), 4u);
  EXPECT_EQ(group.children[0].text, "A-1");
  EXPECT_EQ(group.children[1].text, "B");
  EXPECT_EQ(group.children[2].text, "C");
  EXPECT_EQ(group.children[3].kind, DELMCODE_ARROWPLN);
  EXPECT_FALSE(Live(other));
  EXPECT_EQ(v.Elements().size(), 1u);

  // Attributes: the first text's with its classification and block; the
  // second (flag 2) the first string's element's; the third its own.
  EXPECT_EQ(group.children[0].layer, 3);
  EXPECT_EQ(group.children[0].sysParam, 0x12345u);
  ASSERT_EQ(group.children[0].ext.size(), 1u);
  EXPECT_EQ(group.children[0].ext[0].kind, kExtKind);
  EXPECT_EQ(group.children[1].layer, 3);
  EXPECT_EQ(group.children[1].sysParam, 0u);
  EXPECT_EQ(group.children[2].layer, 7);
  EXPECT_TRUE(group.children[2].ext.empty());

  UmbrelExtHikiLn data = Leader(inner);
  EXPECT_EQ(data.strNo, group.children[0].no);
  EXPECT_EQ(data.lineNo, group.children[3].no);
  ASSERT_EQ(group.children[3].points.size(), 2u);
  EXPECT_EQ(group.children[3].points[1].x, 11.0);

  // Drawn off: the text before it became the group, the removed copy and
  // text; the group drawn.
  GENESTR_PLS first;
  ASSERT_EQ(d.GetGENESTR(0, first), 1);
  EXPECT_NE(first.elmNo, t);  // the copy in the inner group
  EXPECT_EQ(Draws(), (std::vector<std::string>{"BeginDraw", "DrawObj 5 " + std::to_string(t), "EndDraw", "BeginDraw",
                                               "DrawObj 5 " + std::to_string(first.elmNo),
                                               "DrawObj 5 " + std::to_string(other),
                                               "DrawObj 4 " + std::to_string(inner), "EndDraw"}));

  // A second run on the annotation's texts finds the group by its leader
  // data and replaces texts and leader inside it.
  ULONG oldText = group.children[0].no;
  ULONG oldSecond = group.children[1].no;
  ULONG oldLeader = group.children[3].no;
  SvyDStrDraw again(D());
  tarnel::SetStrings(again, {String(1, oldText, "A-2"), String(1, oldSecond, "B")});
  tarnel::SetArrow(again, 12, 3.0);
  tarnel::ScriptLayout(again, {Layout("A-2", PT(12, 14)), Layout("B", PT(12, 11))});
  tarnel::ScriptLeader(again, {PT(0, 0), PT(5, 5), PT(11, 12)});
  EXPECT_EQ(again.AppendSvyDStr(0, PT(0, 0), PT(5, 5), PT(11, 12), D(), &s.Document()), inner);
  v = host::ViewDrawing(D());
  const host::ElementView* redrawn = v.Find(inner);
  ASSERT_NE(redrawn, nullptr);
  std::vector<std::string> kinds;
  for (const host::ElementView& e : redrawn->children) kinds.push_back(e.kind == DELMCODE_STR ? e.text : "leader");
  EXPECT_EQ(kinds, (std::vector<std::string>{"C", "A-2", "B", "leader"}));
  EXPECT_FALSE(Live(oldText));
  EXPECT_FALSE(Live(oldSecond));
  EXPECT_FALSE(Live(oldLeader));
  data = Leader(inner);
  EXPECT_EQ(data.strNo, redrawn->children[1].no);
  EXPECT_EQ(data.lineNo, redrawn->children[3].no);
  EXPECT_EQ(redrawn->children[3].points.size(), 3u);
  EXPECT_EQ(Draws(), (std::vector<std::string>{"BeginDraw", "DrawObj 5 " + std::to_string(oldLeader),
                                               "DrawObj 5 " + std::to_string(oldText),
                                               "DrawObj 5 " + std::to_string(oldSecond),
                                               "DrawObj 4 " + std::to_string(inner), "EndDraw"}));
}

TEST_F(Drawer, TwoAndThreePointLayouts) {
  struct Case {
    int twoPoint;
    std::vector<std::string> calls;
    std::size_t leaderPoints;
  } cases[] = {
      {1,
       {"SetCmdMode 1", "Set2Pt 1,2 3,4", "ChkStr 1,2 3,4", "SetRevMode 7", "ChkStr 1,2 3,4", "SetPUMtrx", "CalcGENESTR",
        "CalcArwPln2Pnt"},
       2},
      {0,
       {"Set3Pt 1,2 3,4 5,6", "ChkStr 3,4 5,6", "SetRevMode 7", "ChkStr 1,2 3,4", "SetPUMtrx", "CalcGENESTR",
        "CalcArwPln3Pnt"},
       3},
  };
  for (const Case& c : cases) {
    ULONG t = Text("X", PT(0, 0), 0);
    SvyDStrDraw d(D());
    tarnel::SetStrings(d, {String(1, t, "X")});
    tarnel::ScriptChkStr(d, [](const PT&, const PT&) { return 7; });
    tarnel::ScriptLeader(d, {PT(1, 2), PT(3, 4), PT(5, 6)});
    ULONG inner = d.AppendSvyDStr(c.twoPoint, PT(1, 2), PT(3, 4), PT(5, 6), D(), &s.Document());
    ASSERT_NE(inner, kNone);
    EXPECT_EQ(tarnel::Calls(d), c.calls);
    DELM_ARROWPLN leader(D(), Leader(inner).lineNo, kNone, nullptr);
    POLY line;
    ASSERT_EQ(leader.GetPoly(0, line), 1);
    EXPECT_EQ(static_cast<std::size_t>(line.GetNo()), c.leaderPoints);
  }
}

TEST_F(Drawer, TheLeadersArrowByKindAndDirection) {
  // Direction 0 (ChkStr of p1 and p2) exchanges 11-13 with 14-16; 17 stays;
  // -1 has no head. The ratio is that of the kind the leader gets.
  struct Case {
    int kind;
    int direction;
    int leaderKind;
    int head;
  } cases[] = {{11, 0, 14, 1}, {12, 0, 15, 1}, {13, 0, 16, 1}, {14, 0, 11, 1}, {15, 0, 12, 1}, {16, 0, 13, 1},
               {12, 1, 12, 1}, {15, 1, 15, 1}, {17, 0, 17, 1}, {17, 1, 17, 1}, {-1, 0, 0, 0}, {-1, 1, 0, 0}};
  for (const Case& c : cases) {
    ULONG t = Text("X", PT(0, 0), 0);
    SvyDStrDraw d(D());
    tarnel::SetStrings(d, {String(1, t, "X")});
    tarnel::SetArrow(d, c.kind, 6.0);
    tarnel::ScriptLeader(d, {PT(0, 0), PT(1, 1), PT(2, 2)});
    // The reverse mode's check differs: only p1 against p2 decides.
    tarnel::ScriptChkStr(d, [&](const PT& a, const PT&) { return a.x == 0.0 ? c.direction : 1 - c.direction; });
    ULONG inner = d.AppendSvyDStr(0, PT(0, 0), PT(1, 1), PT(2, 2), D(), &s.Document());
    ASSERT_NE(inner, kNone);
    UMBRELARROW a = Arrow(Leader(inner).lineNo);
    EXPECT_EQ(a.kind, c.leaderKind) << c.kind << " " << c.direction;
    EXPECT_EQ(a.head, c.head) << c.kind;
    EXPECT_DOUBLE_EQ(a.ratio, c.kind == -1 ? 1.0 : ArwSizeToRatio(c.leaderKind, 6.0)) << c.kind;
  }
  EXPECT_NE(ArwSizeToRatio(12, 6.0), ArwSizeToRatio(15, 6.0));  // the exchange shows in the ratio
}

TEST_F(Drawer, ADivisionsMatrixTurnsTheLayoutIntoDivisionCoordinates) {
  MTRX m;
  m.m[0] = 2.0;
  m.m[3] = 2.0;
  m.Turn(M_PI / 6);
  m.Move(100.0, -50.0);
  SetDivisionMatrix(m);
  ULONG t = Text("X", PT(1, 1), 0);
  SvyDStrDraw d(D());
  tarnel::SetStrings(d, {String(1, t, "X")});
  tarnel::ScriptLayout(d, {Layout("X", PT(120, -30), 4.0)});
  tarnel::ScriptLeader(d, {PT(110, -40), PT(118, -32)});
  ULONG inner = d.AppendSvyDStr(1, PT(110, -40), PT(118, -32), PT(), D(), &s.Document());
  ASSERT_NE(inner, kNone);
  EXPECT_EQ(tarnel::PUMtrx(d).m[4], (~m).m[4]);

  // Stored: the inverse of the division's matrix applied to the layout.
  host::DrawingView v = host::ViewDrawing(D());
  const host::ElementView* group = v.Find(inner);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->children.size(), 2u);
  PT stored = group->children[0].points[0];
  PT page = stored;
  page *= m;
  EXPECT_NEAR(page.x, 120.0, 1e-9);
  EXPECT_NEAR(page.y, -30.0, 1e-9);
  EXPECT_GT(std::fabs(stored.x - 120.0), 1.0);
  std::unique_ptr<UMBRELELM> text(CreateElmObj(D(), group->children[0].no));
  UMBRELSTR str;
  ASSERT_EQ(text->GetGStr(0, str), 1);
  EXPECT_NEAR(str.height, 2.0, 1e-9);  // 4 on the page, the division scaled 2
  // The group drawn: its points in page coordinates are the layout's.
  const pendrel::DrawRecord* drawn = nullptr;
  std::vector<pendrel::DrawRecord> records = pendrel::DrawRecords();
  for (const pendrel::DrawRecord& r : records) {
    if (r.kind == "DrawObj" && r.mode == 4) drawn = &r;
  }
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->points.size(), 3u);
  const PT expected[] = {PT(120, -30), PT(110, -40), PT(118, -32)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(drawn->points[static_cast<std::size_t>(i)].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(drawn->points[static_cast<std::size_t>(i)].y, expected[i].y, 1e-9) << i;
  }
}

TEST_F(Drawer, KeptElementsAndUnsetLeaderPoints) {
  ULONG inner = Annotate({String(1, Text("X", PT(0, 0), 0), "X")});
  ASSERT_NE(inner, kNone);
  UmbrelExtHikiLn data = Leader(inner);
  // The annotation's text and leader carry 0x100: a redraw keeps them.
  for (ULONG no : {data.strNo, data.lineNo}) {
    std::unique_ptr<UMBRELELM> e(CreateElmObj(D(), no));
    e->GetRec()->flags |= 0x100;
    ASSERT_EQ(e->Flush(), 1);
  }
  ASSERT_EQ(Annotate({String(1, data.strNo, "Y")}), inner);
  EXPECT_TRUE(Live(data.strNo));
  EXPECT_TRUE(Live(data.lineNo));
  UmbrelExtHikiLn kept = Leader(inner);
  EXPECT_NE(kept.lineNo, data.lineNo);

  // A leader point left unset: no leader, none in the data, and the
  // annotation's leader still goes.
  ASSERT_EQ(Annotate({String(1, kept.strNo, "Z")}, {PT(0, 0)}), inner);
  UmbrelExtHikiLn none = Leader(inner);
  EXPECT_EQ(none.lineNo, kNone);
  EXPECT_NE(none.strNo, kNone);
  EXPECT_FALSE(Live(kept.lineNo));
  host::DrawingView v = host::ViewDrawing(D());
  ASSERT_NE(v.Find(inner), nullptr);
  for (const host::ElementView& e : v.Find(inner)->children) {
    EXPECT_TRUE(e.no == data.lineNo || e.kind != DELMCODE_ARROWPLN) << e.no;
  }
}

TEST_F(Drawer, LeaderDataThatNameAnotherKindOfElementRemoveNothing) {
  ULONG t = Text("X", PT(0, 0), 0);
  ULONG bystander = Text("other", PT(5, 5), 0);
  ULONG inner = Annotate({String(1, t, "X")});
  ASSERT_NE(inner, kNone);
  UmbrelExtHikiLn data = Leader(inner);
  UmbrelExtHikiLn wrong{data.strNo, bystander};
  std::unique_ptr<UMBRELELM> group(CreateElmObj(D(), inner));
  ASSERT_EQ(SetHikiLn(D(), group.get(), &wrong), 1);
  ASSERT_EQ(Annotate({String(1, data.strNo, "Y")}), inner);
  EXPECT_TRUE(Live(bystander));
}

TEST_F(Drawer, FailuresChangeNothing) {
  ULONG t = Text("X", PT(0, 0), 0);
  ULONG line = 0;
  {
    DELM_LN ln(D(), kNone, kNone, nullptr);
    ln.SetLn(0, LN(PT(0, 0), PT(1, 1)));
    line = UMBRELDIVISION(D(), Division(), kNone, nullptr).Append(&ln, -1);
  }
  ULONG removed = Text("gone", PT(0, 0), 0);
  std::unique_ptr<UMBRELELM>(CreateElmObj(D(), removed))->Remove();
  struct Case {
    const char* what;
    std::vector<GENESTR_PLS> strings;
  } cases[] = {
      {"no strings", {}},
      {"no source element", {String(0, t, "X")}},
      {"the previous string's attributes first", {String(2, t, "X")}},
      {"a removed text", {String(1, removed, "X")}},
      {"not a text", {String(1, line, "X")}},
      {"no such element", {String(1, 999999, "X")}},
  };
  std::vector<BYTE> before = Bytes();
  for (const Case& c : cases) {
    EXPECT_EQ(Annotate(c.strings), kNone) << c.what;
    EXPECT_EQ(Bytes(), before) << c.what;
  }

  // A division matrix without an inverse.
  SetDivisionMatrix(MTRX(1, 2, 2, 4, 0, 0));
  before = Bytes();
  EXPECT_EQ(Annotate({String(1, t, "X")}), kNone);
  EXPECT_EQ(Bytes(), before);
  SetDivisionMatrix(MTRX());

  // The text cannot become a group (the drawing refuses the change).
  before = Bytes();
  ASSERT_EQ(D()->OpenJournal(), 1);
  umbrel::FailJournalAt(*D(), 1);
  EXPECT_EQ(Annotate({String(1, t, "X")}), kNone);
  umbrel::FailJournalAt(*D(), 0);
  D()->CloseJournal();
  EXPECT_EQ(Bytes(), before);
}

TEST_F(Drawer, ARefusedAppendKeepsTheAnnotation) {
  ULONG inner = Annotate({String(1, Text("X", PT(0, 0), 0), "X")});
  ASSERT_NE(inner, kNone);
  UmbrelExtHikiLn data = Leader(inner);
  // The second new text, then the new leader, is refused.
  for (int nth : {2, 3}) {
    umbrel::FailAppendAt(*D(), nth);
    EXPECT_EQ(Annotate({String(1, data.strNo, "Y"), String(0, kNone, "Z")}), kNone) << nth;
    umbrel::FailAppendAt(*D(), 0);
    EXPECT_TRUE(Live(data.strNo));
    EXPECT_TRUE(Live(data.lineNo));
    UmbrelExtHikiLn still = Leader(inner);
    EXPECT_EQ(still.strNo, data.strNo);
    EXPECT_EQ(still.lineNo, data.lineNo);
    EXPECT_EQ(host::ViewDrawing(D()).Find(inner)->children.size(), 2u) << nth;
  }
}

}  // namespace
