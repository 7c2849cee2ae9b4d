/*
 * Checks undo steps, command draw requests and the cursor's window against real drawings. The undo
 * tests serialize the drawing before and after blocks and compare the bytes, so a restore has to
 * be exact, not just look alike. The other tests read the draw records and events, which are
 * shared by the whole process, so they reset them first.
 */
#include "Pendrel/pendrel.h"
#include "Pendrel/testing.h"

#include <gtest/gtest.h>

#include <memory>

#include "Umbrel/testing.h"

namespace {

// Stores a line in the current division and returns the number that Append gives it; until then
// the line has none.
ULONG AddLine(UMBREL* drawing, const PT& a, const PT& b) {
  UMBRELROOT root(drawing);
  UMBRELDIVISION division(drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  DELM_LN line(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  line.SetLn(0, LN(a, b));
  return division.Append(&line);
}

std::vector<BYTE> Bytes(UMBREL* drawing) {
  std::vector<BYTE> out;
  drawing->Serialize(&out);
  return out;
}

TEST(Undo, BlocksThatChangeTheDrawingBecomeTitledStepsThatUndoRestores) {
  pendrel::ResetRecords();
  CKDocument doc;
  UMBREL* drawing = doc.GetUMBREL();
  std::vector<BYTE> empty = Bytes(drawing);

  doc.BeginUserAction();
  doc.UndoBlock(0);
  doc.UndoBlock(0);  // nested: one step
  AddLine(drawing, PT(0, 0), PT(10, 0));
  doc.UndoBlock(1);
  // Set while the outer block is still open, so the title waits for the step that the next call
  // pushes.
  doc.SetUndoTitle("階段");
  doc.UndoBlock(1);
  doc.AfterUndoBlock();
  std::vector<BYTE> one = Bytes(drawing);

  doc.BeginUserAction();
  doc.UndoBlock(0);  // nothing changes: no step
  doc.UndoBlock(1);
  // The depth is already 0, so the extra close is refused and the count does not go below zero.
  EXPECT_EQ(doc.UndoBlock(1), 0);  // not open

  doc.UndoBlock(0);
  AddLine(drawing, PT(0, 5), PT(10, 5));
  doc.UndoBlock(1);
  doc.AfterUndoBlock();
  doc.SetUndoTitle("標高記入");  // after the block, in the same action: names it

  doc.BeginUserAction();
  doc.SetUndoTitle("被覆");  // no block and a new action: names nothing

  auto steps = doc.UndoSteps();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].title, "階段");
  EXPECT_EQ(steps[1].title, "標高記入");
  // The empty block in between used up no number.
  EXPECT_EQ(steps[1].number, 2);

  int updates = doc.UpdateAllViewsCount();
  EXPECT_EQ(doc.Undo(), 1);
  EXPECT_EQ(Bytes(drawing), one);
  EXPECT_EQ(doc.Undo(), 1);
  EXPECT_EQ(Bytes(drawing), empty);
  EXPECT_EQ(doc.Undo(), 0);
  // The two undos that worked updated the views once each; the third found no step and did not.
  EXPECT_EQ(doc.UpdateAllViewsCount(), updates + 2);
  EXPECT_EQ(pendrel::EventsStartingWith("Undo "), (std::vector<std::string>{"Undo 標高記入", "Undo 階段"}));
}

TEST(Undo, ChangesBetweenBlocksGoWithTheStepBeforeThem) {
  CKDocument doc;
  UMBREL* drawing = doc.GetUMBREL();
  std::vector<BYTE> empty = Bytes(drawing);
  doc.UndoBlock(0);
  ULONG first = AddLine(drawing, PT(0, 0), PT(10, 0));
  doc.UndoBlock(1);
  AddLine(drawing, PT(0, 1), PT(10, 1));  // outside any block, as some commands add
  doc.UndoBlock(0);                       // changes nothing: no step
  doc.UndoBlock(1);
  // Holds the first line and the loose one, as the empty block left both in place.
  std::vector<BYTE> beforeSecond = Bytes(drawing);
  doc.UndoBlock(0);
  AddLine(drawing, PT(0, 2), PT(10, 2));
  doc.UndoBlock(1);
  // Made after the second block closed, so it belongs to the second step and goes when that is
  // undone.
  AddLine(drawing, PT(0, 3), PT(10, 3));
  ASSERT_EQ(doc.UndoSteps().size(), 2u);

  EXPECT_EQ(doc.Undo(), 1);
  EXPECT_EQ(Bytes(drawing), beforeSecond);
  EXPECT_EQ(doc.Undo(), 1);
  // One undo removes both the first block's line and the loose line after it.
  EXPECT_EQ(Bytes(drawing), empty);
  EXPECT_EQ(AddLine(drawing, PT(0, 0), PT(10, 0)), first);  // numbering as before the steps
}

TEST(Undo, ABlockWhoseJournalCannotOpenAddsNoStep) {
  CKDocument doc;
  UMBREL* drawing = doc.GetUMBREL();
  std::vector<BYTE> empty = Bytes(drawing);
  doc.UndoBlock(0);
  AddLine(drawing, PT(0, 0), PT(10, 0));
  doc.UndoBlock(1);
  umbrel::FailJournalAt(*drawing, 1);
  // The settled first step is resumed when the new journal does not open.
  EXPECT_EQ(doc.UndoBlock(0), 0);
  AddLine(drawing, PT(0, 1), PT(10, 1));
  // The block was counted though its opening failed, so this close matches it and returns 1
  // without adding a step.
  EXPECT_EQ(doc.UndoBlock(1), 1);
  EXPECT_EQ(doc.UndoSteps().size(), 1u);
  // The step before takes it back with it.
  EXPECT_EQ(doc.Undo(), 1);
  EXPECT_EQ(Bytes(drawing), empty);
}

TEST(CmdData, NamesDrawRequestsAndTheEndOfTheCommand) {
  pendrel::ResetRecords();
  CKDocument doc;
  KCmdDef def{1, "線修正"};
  TKorvaHelpManager help;
  KCmdData cmd(&doc, &def, &help);
  EXPECT_EQ(cmd.GetUMBREL(), doc.GetUMBREL());
  EXPECT_EQ(cmd.GetProName(), "線修正");
  cmd.SetCommandName(2, "線修正-延長");
  // Id 5 has no name, so the switch is refused and the old name stays.
  EXPECT_EQ(cmd.HotChangeCommandId(5), 0);
  EXPECT_EQ(cmd.GetProName(), "線修正");
  EXPECT_EQ(cmd.HotChangeCommandId(2), 1);
  EXPECT_EQ(cmd.GetProName(), "線修正-延長");

  ULONG no = AddLine(doc.GetUMBREL(), PT(1, 2), PT(3, 4));
  std::unique_ptr<UMBRELELM> line(CreateElmObj(doc.GetUMBREL(), no));
  ASSERT_NE(line, nullptr);
  // With no division given, the points go through the matrix of the line's parent division.
  KCmdDraw_SingleElm request(nullptr, line.get(), 0, 0, 0);
  EXPECT_EQ(cmd.DrawData(request, 0, 0x100, 1, 1), 1);
  auto draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, "DrawData");
  EXPECT_EQ(draws[0].elmNo, no);
  EXPECT_EQ(draws[0].code, DELMCODE_LN);
  EXPECT_EQ(draws[0].mode, 0x100);
  ASSERT_EQ(draws[0].points.size(), 2u);
  EXPECT_EQ(draws[0].points[1], PT(3, 4));
  EXPECT_FALSE(draws[0].spcln.has_value());
  // A special line in memory, previewed: its parameter record is kept.
  DELM_SPCLN spcln(doc.GetUMBREL(), UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSPCLN_PARAM param;
  param.part[0].pitch = 4.5;
  ASSERT_EQ(spcln.SetParam(param), 1);
  POLY points;
  points.Add(PT(0, 0));
  points.Add(PT(5, 0));
  ASSERT_EQ(spcln.SetPoly(0, points), 1);
  KCmdDraw_SingleElm preview(nullptr, &spcln, 1, 0, 1);
  // Without a view the page is recorded as 0, and the flag 3 becomes the draw mode.
  EXPECT_EQ(cmd.DrawViewData(preview, nullptr, 3), 1);
  draws = pendrel::DrawRecords();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[1].code, DELMCODE_SPCLN);
  ASSERT_TRUE(draws[1].spcln.has_value());
  EXPECT_EQ(+draws[1].spcln->part[0].pitch, 4.5);
  EXPECT_EQ(draws[1].points.size(), 2u);
  KCmdDraw_SingleElm nothing(nullptr, nullptr, 0, 0, 0);
  // The result is 0 because there is no element, though the request is still recorded.
  EXPECT_EQ(cmd.DrawViewData(nothing, nullptr, 0), 0);

  EXPECT_FALSE(cmd.IsExitRequested());
  cmd.DoExit();
  EXPECT_TRUE(cmd.IsExitRequested());
}

TEST(Gcsr, SetModeMakesTheWindowAndCanBeToldToRefuse) {
  pendrel::ResetRecords();
  CKDocument doc;
  CKGcsr cursor(&doc, nullptr, nullptr);
  pendrel::RefuseSetMode(1);
  EXPECT_FALSE(cursor.SetMode(0, 1000));
  // The refusal came before the window was created.
  EXPECT_EQ(cursor.m_hWnd, nullptr);
  EXPECT_TRUE(cursor.SetMode(0, 1000));
  EXPECT_TRUE(::IsWindow(cursor.m_hWnd));
  // The window is there already, so only the mode changes. The trace prints it in decimal: 0x8001
  // is 32769.
  EXPECT_TRUE(cursor.SetMode(0x8001, 1000));
  EXPECT_EQ(cursor.GetData().mode, 0x8001);
  EXPECT_EQ(pendrel::EventsStartingWith("SetMode"),
            (std::vector<std::string>{"SetMode 0 1000 refused", "SetMode 0 1000", "SetMode 32769 1000"}));
}

}  // namespace
