#include "dmcommand/dm_create.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Halpric/dm_ext.h"
#include "Harmel/testing.h"
#include "Pendrel/testing.h"
#include "Umbrel/testing.h"

namespace {

// A command on a document of its own, with the two-entry code list of the
// catch basin.
struct Command {
  CKDocument doc;
  KCmdDef def{0, "DM枡"};
  TKorvaHelpManager help;
  KCmdData cmd{&doc, &def, &help};
  DmCodeList list;

  Command() {
    for (const char* name : {"枡（外枠）", "枡（内枠）"}) {
      DMGCMD_DEFCODE e;
      e.name = name;
      e.classCode = 2235;
      list.Add(e);
    }
    list[1].classCode = 2236;
    list[1].figureDiv = 5;
  }
  UMBREL* u() { return doc.GetUMBREL(); }
  ULONG CurDivision() {
    UMBRELROOT root(u());
    return root.GetCurDivisionNo();
  }
  std::vector<ULONG> Children(ULONG no, WORD kind = UMBRELOBJ_ELEMENT) {
    std::vector<ULONG> out;
    std::unique_ptr<UMBRELOBJ> obj(u()->CreateObj(UMBRELOBJ_DATA{kind, no, UMBREL_NONE}, 0));
    if (!obj) return out;
    while (std::unique_ptr<UMBRELOBJ> c{obj->GetNextChild(0, 0)}) out.push_back(c->GetNo());
    return out;
  }
  std::vector<ULONG> DivisionChildren() { return Children(CurDivision(), UMBRELOBJ_DIVISION); }
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(u(), no)); }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    u()->Serialize(&b);
    return b;
  }
  // A box of four frame lines (entry 0) and one diagonal (entry 1), as the
  // catch basin creates it.
  DmBuild Box(PT at, std::vector<ULONG>* made) {
    return [this, at, made](DmRun& run) {
      CDMElementRec record;
      DmFillRecord(record, list, 0, 0);
      PT c[4] = {at, PT(at.x + 4, at.y), PT(at.x + 4, at.y + 2), PT(at.x, at.y + 2)};
      for (int i = 0; i < 5; ++i) {
        if (i == 4) DmSetRecordEntry(record, list, 1, 0);
        LN line = i < 4 ? LN(c[i], c[(i + 1) % 4]) : LN(c[0], c[2]);
        made->push_back(DmCreateLine(*run.dm, record, line, run.toDivision));
      }
    };
  }
};

struct Classes {
  WORD code, figureDiv, accuracy, area, info;
};

Classes ClassesOf(Command& c, ULONG no) {
  CDMElementRec rec;
  EXPECT_EQ(GetDM_ExtElm(c.u(), c.Open(no).get(), &rec, 0), 1) << no;
  return Classes{rec.classCode, rec.figureDiv, rec.accuracy, rec.areaClass, rec.infoClass};
}

class DmCreate : public ::testing::Test {
 protected:
  void SetUp() override {
    pendrel::ResetRecords();
    harmel::ResetCalls();
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    gelvar::SetKubunData(3, 4, 5);
  }
};

TEST_F(DmCreate, GroupFormPutsTheRunIntoOneGeneratedGroupAndOneTitledStep) {
  Command c;
  std::vector<ULONG> made;
  ASSERT_EQ(DmCreateGroup(&c.cmd, &c.doc, 0, c.Box(PT(10, 10), &made)), 1);

  std::vector<ULONG> top = c.DivisionChildren();
  ASSERT_EQ(top.size(), 1u);
  ULONG group = top[0];
  auto groupObj = c.Open(group);
  EXPECT_EQ(groupObj->Code(), DELMCODE_SUB);
  EXPECT_NE(groupObj->GetRec()->flags & UMBRELELM_GENGRP, 0u);
  EXPECT_EQ(c.Children(group), made);
  for (int i = 0; i < 5; ++i) {
    Classes k = ClassesOf(c, made[i]);
    EXPECT_EQ(k.code, i < 4 ? 2235 : 2236) << i;
    EXPECT_EQ(k.figureDiv, i < 4 ? 0 : 5) << i;
    EXPECT_EQ(k.accuracy, 3);
    EXPECT_EQ(k.info, 5);
  }
  for (const harmel::DrawingCall& call : harmel::Calls()) {
    if (call.op == "CreatePoly") {
      EXPECT_EQ(call.codeListFlag, 0);
    }
  }

  auto steps = c.doc.UndoSteps();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].title, "DM枡");
  EXPECT_FALSE(c.doc.IsUndoBlockOpen());
  auto draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].elmNo, group);
  EXPECT_EQ(draws[0].mode, 0x100);
  EXPECT_EQ(draws[0].points.size(), 10u);

  std::vector<std::string> events = pendrel::Events();
  std::vector<std::string> expected = {"UndoBlock 0", "DMDrawing::SetParentSub " + std::to_string(group)};
  for (ULONG no : made) expected.push_back("DMDrawing::CreatePoly " + std::to_string(no));
  for (const char* e : {"DrawData", "DMDrawing::EndGroup", "~DMDrawing", "SetUndoTitle DM枡", "DocUpdate",
                        "UndoBlock 1", "UndoStep DM枡", "AfterUndoBlock"}) {
    expected.push_back(e);
  }
  expected[7] += " " + std::to_string(group);
  EXPECT_EQ(events, expected);
}

TEST_F(DmCreate, LinesReachTheDivisionInItsCoordinatesAndEachRunReadsTheClassesAnew) {
  Command c;
  {
    UMBRELROOT root(c.u());
    UMBRELDIVISION division(c.u(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
  ULONG first = UMBREL_NONE;
  ASSERT_EQ(DmCreateGroup(&c.cmd, &c.doc, 1,
                          [&](DmRun& run) {
                            CDMElementRec record;
                            DmFillRecord(record, c.list, 0, 0);
                            first = DmCreateLine(*run.dm, record, LN(PT(100, 50), PT(110, 50)), run.toDivision);
                          }),
            1);
  POLY stored;
  ASSERT_EQ(c.Open(first)->GetPoly(0, stored), 1);
  ASSERT_EQ(stored.GetNo(), 2);
  EXPECT_EQ(stored[0], PT(0, 0));
  EXPECT_EQ(stored[1], PT(10, 0));

  gelvar::SetKubunData(8, 9, 10);  // as the class dialog leaves them
  std::vector<ULONG> made;
  ASSERT_EQ(DmCreateGroup(&c.cmd, &c.doc, 1, c.Box(PT(0, 0), &made)), 1);
  EXPECT_EQ(ClassesOf(c, made[0]).accuracy, 8);
  EXPECT_EQ(ClassesOf(c, made[4]).area, 9);
  EXPECT_EQ(ClassesOf(c, first).accuracy, 3);
  EXPECT_EQ(c.doc.UndoSteps().size(), 2u);
}

TEST_F(DmCreate, AGroupFormRunThatCannotStartLeavesTheDrawingAsItWas) {
  struct Case {
    const char* what;
    void (*fail)(Command&);
    bool blockOpened;
  };
  const Case cases[] = {
      {"no drawing model", [](Command& c) { c.doc.SetUMBREL(nullptr); }, false},
      {"division not opened", [](Command& c) { umbrel::FailCreateAt(*c.u(), 2); }, false},
      {"drawing object not allocated", [](Command&) { harmel::FailNewAt(1); }, false},
      {"group not made", [](Command& c) { umbrel::FailCreateAt(*c.u(), 3); }, true},
      {"group append refused", [](Command& c) { umbrel::FailAppendAt(*c.u(), 1); }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    pendrel::ResetRecords();
    Command c;
    std::vector<BYTE> before = c.u() != nullptr ? c.Bytes() : std::vector<BYTE>();
    k.fail(c);
    bool built = false;
    EXPECT_EQ(DmCreateGroup(&c.cmd, &c.doc, 1, [&](DmRun&) { built = true; }), 0);
    EXPECT_FALSE(built);
    if (c.u() != nullptr) {
      EXPECT_EQ(c.Bytes(), before);
    }
    EXPECT_TRUE(c.doc.UndoSteps().empty());
    EXPECT_FALSE(c.doc.IsUndoBlockOpen());
    std::vector<std::string> undo;
    for (const std::string& e : pendrel::Events()) {
      if (e.rfind("UndoBlock", 0) == 0 || e == "AfterUndoBlock" || e.rfind("SetUndoTitle", 0) == 0) undo.push_back(e);
    }
    std::vector<std::string> closed = {"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"};
    EXPECT_EQ(undo, k.blockOpened ? closed : std::vector<std::string>());
  }
  EXPECT_EQ(DmCreateGroup(nullptr, nullptr, 1, nullptr), 0);
}

TEST_F(DmCreate, AnEmptyGeneratedGroupStaysWhenEveryCreationFails) {
  Command c;
  harmel::FailCreateAt(1);
  ULONG made = 0;
  ASSERT_EQ(DmCreateGroup(&c.cmd, &c.doc, 1,
                          [&](DmRun& run) {
                            CDMElementRec record;
                            DmFillRecord(record, c.list, 0, 0);
                            made = DmCreateLine(*run.dm, record, LN(PT(0, 0), PT(1, 0)), run.toDivision);
                          }),
            1);
  EXPECT_EQ(made, UMBREL_NONE);
  std::vector<ULONG> top = c.DivisionChildren();
  ASSERT_EQ(top.size(), 1u);
  EXPECT_TRUE(c.Children(top[0]).empty());
  auto steps = c.doc.UndoSteps();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].title, "DM枡");
}

TEST_F(DmCreate, SingleFormDrawsEachElementItMadeAndLeavesTheTitleToTheCommand) {
  Command c;
  int flag = 0;
  std::vector<ULONG> drawn;
  ASSERT_EQ(DmCreateSingle(&c.cmd, &c.doc, &flag,
                           [&](DmRun& run) {
                             EXPECT_EQ(run.group, nullptr);
                             EXPECT_EQ(run.dm->codeListFlag, 0);
                             CDMElementRec record;
                             DmFillRecord(record, c.list, 1, 0);
                             POLY points(4);
                             points.Add(PT(0, 0));
                             points.Add(PT(5, 0));
                             points.Add(PT(5, 5));
                             for (int i = 0; i < 2; ++i) {
                               if (i == 1) harmel::FailCreateAt(1);
                               std::unique_ptr<UMBRELELM> elm =
                                   run.DrawCreated(DmCreatePolyline(*run.dm, record, points, run.toDivision));
                               if (elm) drawn.push_back(elm->GetNo());
                             }
                           }),
            1);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(c.DivisionChildren(), drawn);
  EXPECT_EQ(ClassesOf(c, drawn[0]).code, 2236);
  auto draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].elmNo, drawn[0]);
  EXPECT_FALSE(c.doc.IsUndoBlockOpen());
  c.doc.SetUndoTitle(c.cmd.GetProName());  // the step just closed
  ASSERT_EQ(c.doc.UndoSteps().size(), 1u);
  EXPECT_EQ(c.doc.UndoSteps()[0].title, "DM枡");

  // Without a flag the drawing object keeps its own; without a drawing object nothing happens.
  EXPECT_EQ(DmCreateSingle(&c.cmd, &c.doc, nullptr, [](DmRun& run) { EXPECT_EQ(run.dm->codeListFlag, 1); }), 1);
  harmel::FailNewAt(1);
  pendrel::ResetRecords();
  bool built = false;
  EXPECT_EQ(DmCreateSingle(&c.cmd, &c.doc, &flag, [&](DmRun&) { built = true; }), 1);
  EXPECT_FALSE(built);
  EXPECT_TRUE(pendrel::Events().empty());
  umbrel::FailCreateAt(*c.u(), 1);
  EXPECT_EQ(DmCreateSingle(&c.cmd, &c.doc, &flag, [&](DmRun&) { built = true; }), 0);
  EXPECT_FALSE(built);
}

}  // namespace
