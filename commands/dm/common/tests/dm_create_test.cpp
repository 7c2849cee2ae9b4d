/*
 * Tests both creation forms against a document with recorded calls: what ends up in the drawing,
 * in which order the steps run, and what is left after a failure. Command supplies the document,
 * the command data and a two-entry code list, and its Box builds the catch basin's five lines. The
 * fixture clears the recorders and failure switches before each test, as these are shared by the
 * whole program.
 */
#include "dmcommand/dm_create.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Harmel/testing.h"
#include "Pendrel/testing.h"
#include "Umbrel/testing.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"

namespace {

// A command on a document of its own, with the two-entry code list of the
// catch basin.
struct Command {
  // The order of the members matters: cmd is built from pointers to doc, def and help, so they
  // must come before it.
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
    // The second entry gets another code and a figure division, so the tests can tell which entry
    // a record was made from.
    list[1].classCode = 2236;
    list[1].figureDiv = 5;
  }
  UMBREL* u() { return doc.GetUMBREL(); }
  // The drawing as it stands, with the elements' DM records.
  host::DrawingView View() { return host::ViewDrawing(u(), {host::DmRecordReader()}); }
  std::vector<ULONG> DivisionChildren() { return host::Numbers(View().Elements()); }
  // The serialized drawing, for checking that a failed run left it byte for byte the same.
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    u()->Serialize(&b);
    return b;
  }
  // A box of four frame lines (entry 0) and one diagonal (entry 1), as the
  // catch basin creates it.
  DmBuild Box(PT at, std::vector<ULONG>* made) {
    // The function captures this Command and `made` by pointer, so both must live until the run is
    // over.
    return [this, at, made](DmRun& run) {
      CDMElementRec record;
      DmFillRecord(record, list, 0, 0);
      PT c[4] = {at, PT(at.x + 4, at.y), PT(at.x + 4, at.y + 2), PT(at.x, at.y + 2)};
      for (int i = 0; i < 5; ++i) {
        // Only the entry is switched for the diagonal; the accuracy and classes filled for entry 0
        // carry over.
        if (i == 4) DmSetRecordEntry(record, list, 1, 0);
        LN line = i < 4 ? LN(c[i], c[(i + 1) % 4]) : LN(c[0], c[2]);
        made->push_back(DmCreateLine(*run.dm, record, line, run.toDivision));
      }
    };
  }
};

using ::testing::AllOf;

class DmCreate : public ::testing::Test {
 protected:
  void SetUp() override {
    pendrel::ResetRecords();
    harmel::ResetCalls();
    // A count of 0 turns the failure off; n makes the nth creation from then on fail.
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    // Three different values, so that a mix-up of accuracy, area class and info class would show.
    gelvar::SetKubunData(3, 4, 5);
  }
};

TEST_F(DmCreate, GroupFormPutsTheRunIntoOneGeneratedGroupAndOneTitledStep) {
  Command c;
  std::vector<ULONG> made;
  ASSERT_EQ(DmCreateGroup(&c.cmd, &c.doc, 0, c.Box(PT(10, 10), &made)), 1);

  host::DrawingView after = c.View();
  ASSERT_EQ(after.Elements().size(), 1u);
  const host::ElementView& groupView = after.Elements()[0];
  ULONG group = groupView.no;
  EXPECT_THAT(groupView, AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP)));
  // The children must be the created elements in the order of their creation.
  EXPECT_EQ(host::Numbers(groupView.children), made);
  for (int i = 0; i < 5; ++i) {
    EXPECT_THAT(host::ElementOf(after, made[i]),
                host::HasRecord(host::kDmRecord, {{"classCode", i < 4 ? 2235 : 2236},
                                                  {"figureDiv", i < 4 ? 0 : 5},
                                                  {"accuracy", 3},
                                                  {"infoClass", 5}}))
        << i;
  }
  // The flag passed to DmCreateGroup must have reached the drawing object before the first element
  // is created.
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
  // The group is drawn once as a whole: five lines with two points each.
  EXPECT_EQ(draws[0].points.size(), 10u);

  // Pins the full order of the run. The drawing object must end its group and be gone before the
  // title is set and the undo block closed.
  std::vector<std::string> events = pendrel::Events();
  std::vector<std::string> expected = {"UndoBlock 0", "DMDrawing::SetParentSub " + std::to_string(group)};
  for (ULONG no : made) expected.push_back("DMDrawing::CreatePoly " + std::to_string(no));
  for (const char* e : {"DrawData", "DMDrawing::EndGroup", "~DMDrawing", "SetUndoTitle DM枡", "DocUpdate",
                        "UndoBlock 1", "UndoStep DM枡", "AfterUndoBlock"}) {
    expected.push_back(e);
  }
  // Entries 0 and 1 open the run and 2 to 6 are the five created lines, so 7 is "DrawData", which
  // is recorded with the group's number.
  expected[7] += " " + std::to_string(group);
  EXPECT_EQ(events, expected);
}

TEST_F(DmCreate, LinesReachTheDivisionInItsCoordinatesAndEachRunReadsTheClassesAnew) {
  Command c;
  {
    UMBRELROOT root(c.u());
    UMBRELDIVISION division(c.u(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    // The division is shifted by (100, 50), so the run has to take that off: (100,50) is stored as
    // (0,0) and (110,50) as (10,0).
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
  EXPECT_THAT(host::ElementOf(c.View(), first),
              AllOf(host::Kind(DELMCODE_PLN), host::PointsNear({PT(0, 0), PT(10, 0)}, 0.0)));

  gelvar::SetKubunData(8, 9, 10);  // as the class dialog leaves them
  std::vector<ULONG> made;
  ASSERT_EQ(DmCreateGroup(&c.cmd, &c.doc, 1, c.Box(PT(0, 0), &made)), 1);
  host::DrawingView after = c.View();
  EXPECT_THAT(host::ElementOf(after, made[0]), host::HasRecord(host::kDmRecord, {{"accuracy", 8}}));
  // The diagonal was switched with DmSetRecordEntry alone, so its area class 9 shows that the
  // switch keeps the values filled before.
  EXPECT_THAT(host::ElementOf(after, made[4]), host::HasRecord(host::kDmRecord, {{"areaClass", 9}}));
  // The element of the first run keeps its old class; only new records see the change.
  EXPECT_THAT(host::ElementOf(after, first), host::HasRecord(host::kDmRecord, {{"accuracy", 3}}));
  EXPECT_EQ(c.doc.UndoSteps().size(), 2u);
}

// Each case fails one step later than the one before. The first three end before the undo block is
// opened; the last two must close it again without leaving a step.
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
    // The bytes are taken before the failure is set, as the first case removes the drawing model
    // altogether.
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
      // Only the undo calls are kept, since the other events differ from case to case.
      if (e.rfind("UndoBlock", 0) == 0 || e == "AfterUndoBlock" || e.rfind("SetUndoTitle", 0) == 0) undo.push_back(e);
    }
    std::vector<std::string> closed = {"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"};
    EXPECT_EQ(undo, k.blockOpened ? closed : std::vector<std::string>());
  }
  // Without a command and a document the run must stop before it uses either; the empty build
  // function is not reached.
  EXPECT_EQ(DmCreateGroup(nullptr, nullptr, 1, nullptr), 0);
}

// A failed element does not undo the run: the result is still 1, and the empty group stays as one
// titled step.
TEST_F(DmCreate, AnEmptyGeneratedGroupStaysWhenEveryCreationFails) {
  Command c;
  harmel::FailCreateAt(1);
  // Starts as something other than the expected result, so the check also proves that the build
  // function ran.
  ULONG made = 0;
  ASSERT_EQ(DmCreateGroup(&c.cmd, &c.doc, 1,
                          [&](DmRun& run) {
                            CDMElementRec record;
                            DmFillRecord(record, c.list, 0, 0);
                            made = DmCreateLine(*run.dm, record, LN(PT(0, 0), PT(1, 0)), run.toDivision);
                          }),
            1);
  EXPECT_EQ(made, UMBREL_NONE);
  host::DrawingView after = c.View();
  ASSERT_EQ(after.Elements().size(), 1u);
  EXPECT_TRUE(after.Elements()[0].children.empty());
  auto steps = c.doc.UndoSteps();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].title, "DM枡");
}

// The single form has no group, so the build function draws each element through DrawCreated and
// the caller sets the title afterwards.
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
                               // The second creation fails, so DrawCreated receives UMBREL_NONE
                               // and must return NULL without drawing. That leaves one element and
                               // one draw record from two attempts.
                               if (i == 1) harmel::FailCreateAt(1);
                               std::unique_ptr<UMBRELELM> elm =
                                   run.DrawCreated(DmCreatePolyline(*run.dm, record, points, run.toDivision));
                               if (elm) drawn.push_back(elm->GetNo());
                             }
                           }),
            1);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(c.DivisionChildren(), drawn);
  EXPECT_THAT(host::ElementOf(c.View(), drawn[0]), host::HasRecord(host::kDmRecord, {{"classCode", 2236}}));
  auto draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].elmNo, drawn[0]);
  EXPECT_FALSE(c.doc.IsUndoBlockOpen());
  // The block is already closed here, and the title must still go to the step it left behind.
  c.doc.SetUndoTitle(c.cmd.GetProName());  // the step just closed
  ASSERT_EQ(c.doc.UndoSteps().size(), 1u);
  EXPECT_EQ(c.doc.UndoSteps()[0].title, "DM枡");

  // Without a flag the drawing object keeps its own; without a drawing object nothing happens.
  EXPECT_EQ(DmCreateSingle(&c.cmd, &c.doc, nullptr, [](DmRun& run) { EXPECT_EQ(run.dm->codeListFlag, 1); }), 1);
  // A failed allocation of the drawing object still returns 1, but without a build call or any
  // recorded event.
  harmel::FailNewAt(1);
  pendrel::ResetRecords();
  bool built = false;
  EXPECT_EQ(DmCreateSingle(&c.cmd, &c.doc, &flag, [&](DmRun&) { built = true; }), 1);
  EXPECT_FALSE(built);
  EXPECT_TRUE(pendrel::Events().empty());
  // Here the very first creation fails, so the target cannot be opened, and this is the case that
  // returns 0.
  umbrel::FailCreateAt(*c.u(), 1);
  EXPECT_EQ(DmCreateSingle(&c.cmd, &c.doc, &flag, [&](DmRun&) { built = true; }), 0);
  EXPECT_FALSE(built);
}

}  // namespace
