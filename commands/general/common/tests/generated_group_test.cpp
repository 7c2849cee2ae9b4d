/*
 * Checks RunGeneratedGroup on a document made for each test: what ends up in the drawing, the
 * order of undo and draw events, and the result when an append is refused or an argument is null.
 * Command bundles the document with the objects a command needs. The fixture clears the recorded
 * events and calls before each test, and RunEvents picks out the events that matter here.
 * FailAppendAt makes a chosen append fail.
 */
#include "general/generated_group.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pendrel/testing.h"
#include "Umbrel/testing.h"
#include "Zentrel/testing.h"
#include "host/drawing_matchers.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;

// A command on a document of its own.
struct Command {
  CKDocument doc;
  KCmdDef def{0, "枡"};
  TKorvaHelpManager help;
  // Holds pointers to the three members above, so it must stay declared after them: members are
  // built in this order and destroyed in reverse.
  KCmdData cmd{&doc, &def, &help};
  Zentrel form;

  UMBREL* u() { return doc.GetUMBREL(); }
  host::DrawingView View() { return host::ViewDrawing(u()); }
  // The whole drawing as bytes, so that a test can show that a refused run changed nothing.
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    u()->Serialize(&b);
    return b;
  }
  // Gives the current division a matrix of its own, so that page and division coordinates differ.
  // The record is edited in place and then written back by Flush.
  void MoveDivision(const MTRX& m) {
    UMBRELROOT root(u());
    UMBRELDIVISION division(u(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = m;
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }
};

std::vector<std::string> RunEvents() {
  std::vector<std::string> out;
  for (const std::string& e : pendrel::Events()) {
    for (const char* p : {"UndoBlock", "DrawData", "SetUndoTitle", "DocUpdate", "AfterUndoBlock"}) {
      // Matches only at the start of the text, so "AfterUndoBlock" is not also taken for
      // "UndoBlock" and an event is listed once.
      if (e.rfind(p, 0) == 0) out.push_back(e);
    }
  }
  return out;
}

class GeneratedGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    // These records are shared between tests, so events left by an earlier one would otherwise be
    // counted.
    pendrel::ResetRecords();
    zentrel::ResetCalls();
  }
};

TEST_F(GeneratedGroup, OneGroupOfTheRunInDivisionCoordinatesWithTheKindsAttributes) {
  Command c;
  c.MoveDivision(MTRX(2, 0, 0, 2, 100, 50));  // division to page
  bool built = false;
  int result = RunGeneratedGroup(&c.cmd, &c.doc, &c.form, [&](GeneratedRun& run) {
    built = true;
    EXPECT_TRUE(c.doc.IsUndoBlockOpen());
    EXPECT_NE(run.group->GetNo(), UMBREL_NONE);  // stored before the build
    // The matrix doubles and then shifts by (100, 50), so its inverse takes page point (104, 54)
    // to ((104 - 100) / 2, (54 - 50) / 2) = (2, 2), and (100, 50) to (0, 0).
    run.AppendLine(LN(PT(100, 50), PT(104, 54)), 9);
    DELM_PT mark(run.drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    mark.SetPt(0, PT(1, 1));
    // Goes straight to Append, which sets attributes but converts no coordinates.
    EXPECT_NE(run.Append(mark, 12), UMBREL_NONE);
  });
  ASSERT_EQ(result, 1);
  EXPECT_TRUE(built);

  host::DrawingView v = c.View();
  ASSERT_EQ(v.Elements().size(), 1u);
  zentrel::KindAttr nine, twelve;
  ASSERT_TRUE(zentrel::Row(9, &nine));
  ASSERT_TRUE(zentrel::Row(12, &twelve));
  const host::ElementView& group = v.Elements()[0];
  EXPECT_THAT(group, AllOf(host::Kind(DELMCODE_SUB), host::HasFlags(UMBRELELM_GENGRP)));
  ASSERT_EQ(group.children.size(), 2u);
  EXPECT_THAT(group.children[0], AllOf(host::Kind(DELMCODE_LN), host::PointsNear({PT(0, 0), PT(2, 2)})));
  EXPECT_EQ(group.children[0].layer, nine.layer);
  EXPECT_EQ(group.children[0].color, nine.color);
  EXPECT_EQ(group.children[0].lineWidth, nine.lineWidth);
  EXPECT_EQ(group.children[1].layer, twelve.layer);

  // The drawing and the title come between the opening and the closing of the block, and the run
  // ends as one undo step.
  EXPECT_EQ(RunEvents(), (std::vector<std::string>{"UndoBlock 0", "DrawData " + std::to_string(group.no),
                                                   "SetUndoTitle 枡", "DocUpdate", "UndoBlock 1", "AfterUndoBlock"}));
  std::vector<pendrel::DrawRecord> draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].mode, 0x100);
  ASSERT_EQ(c.doc.UndoSteps().size(), 1u);
  EXPECT_EQ(c.doc.UndoSteps()[0].title, "枡");
}

TEST_F(GeneratedGroup, ARefusedGroupBuildsNothingAndLeavesNoStep) {
  Command c;
  std::vector<BYTE> before = c.Bytes();
  // The first append of a run is that of the group itself, so the build function is not reached.
  umbrel::FailAppendAt(*c.u(), 1);
  bool built = false;
  EXPECT_EQ(RunGeneratedGroup(&c.cmd, &c.doc, &c.form, [&](GeneratedRun&) { built = true; }), 0);
  EXPECT_FALSE(built);
  EXPECT_EQ(c.Bytes(), before);
  // The block is opened before the append is tried, so it still has to be closed, but no draw
  // request or title follows.
  EXPECT_EQ(RunEvents(), (std::vector<std::string>{"UndoBlock 0", "UndoBlock 1", "AfterUndoBlock"}));
  EXPECT_TRUE(c.doc.UndoSteps().empty());
  EXPECT_FALSE(c.doc.IsUndoBlockOpen());
}

TEST_F(GeneratedGroup, ARefusedElementIsOnlyLeftOut) {
  Command c;
  ASSERT_EQ(RunGeneratedGroup(&c.cmd, &c.doc, &c.form,
                              [&](GeneratedRun& run) {
                                // Set inside the build, when the group is already stored, so the
                                // count covers the lines alone and the second one is refused.
                                umbrel::FailAppendAt(*c.u(), 2);
                                EXPECT_NE(run.AppendLine(LN(PT(0, 0), PT(1, 0)), 10), UMBREL_NONE);
                                EXPECT_EQ(run.AppendLine(LN(PT(0, 0), PT(0, 1)), 10), UMBREL_NONE);
                                EXPECT_NE(run.AppendLine(LN(PT(0, 0), PT(1, 1)), 10), UMBREL_NONE);
                              }),
            1);
  // The lines before and after the refused one stay in the group, and the run still counts as one
  // undo step.
  EXPECT_THAT(c.View().Elements(),
              ElementsAre(host::Members(ElementsAre(host::PointsNear({PT(0, 0), PT(1, 0)}),
                                                    host::PointsNear({PT(0, 0), PT(1, 1)})))));
  EXPECT_EQ(c.doc.UndoSteps().size(), 1u);
}

TEST_F(GeneratedGroup, WithoutCommandDocumentOrDrawingNothingOpens) {
  Command c;
  // The null build function plays no part here, as the argument checks return first.
  EXPECT_EQ(RunGeneratedGroup(nullptr, &c.doc, &c.form, nullptr), 0);
  EXPECT_EQ(RunGeneratedGroup(&c.cmd, nullptr, &c.form, nullptr), 0);
  KCmdData noDocument(nullptr, &c.def, &c.help);
  EXPECT_EQ(RunGeneratedGroup(&noDocument, &c.doc, &c.form, nullptr), 0);
  // The checks run before UndoBlock(0), so not even an empty block is recorded.
  EXPECT_TRUE(RunEvents().empty());
  // Without a form the elements keep the attributes they were made with.
  ASSERT_EQ(RunGeneratedGroup(&c.cmd, &c.doc, nullptr,
                              [](GeneratedRun& run) { run.AppendLine(LN(PT(0, 0), PT(1, 0)), 9); }),
            1);
  // No call on a form was recorded, and the line's layer is still 0.
  EXPECT_TRUE(zentrel::Calls().empty());
  EXPECT_EQ(c.View().Elements().at(0).children.at(0).layer, 0);
}

}  // namespace
