/*
 * Checks part systems stored by value in the application, the part database handle of the survey
 * document, and the message box. The one test goes from an empty application to a set, replaced
 * and edited system, then reads the trace after a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pendrel/pendrel.h"
#include "Pendrel/testing.h"

namespace {

TEST(PartSystems, TheHostsSystemsByNumberTheCommandMessageBoxAndTheDocumentsPartDatabase) {
  CKApp app;
  EXPECT_EQ(app.GetPartSysData(app.GetPartSysNo()), nullptr);
  int db = 0;
  KorvaSysData system;
  system.m_nSysNo = 2;
  // The address only serves as a recognisable handle value; nothing here reads through it.
  system.m_hFalvor = reinterpret_cast<HFALVOR>(&db);
  app.SetPartSysData(system);
  app.SetPartSysNo(2);
  ASSERT_NE(app.GetPartSysData(2), nullptr);
  EXPECT_EQ(app.GetPartSysData(2)->m_hFalvor, system.m_hFalvor);
  // Only the local copy changes here; the application sees it after the next SetPartSysData.
  system.m_hFalvor = nullptr;
  app.SetPartSysData(system);  // replaces
  EXPECT_EQ(app.GetPartSysData(2)->m_hFalvor, nullptr);
  EXPECT_EQ(app.GetPartSysData(1), nullptr);

  CKSvyCadDocument doc;
  EXPECT_TRUE(doc.IsKindOf(RUNTIME_CLASS(CKDocument)));
  EXPECT_EQ(doc.GetFalvorHandle(), nullptr);
  doc.SetFalvorHandle(reinterpret_cast<HFALVOR>(&db));
  EXPECT_EQ(doc.GetFalvorHandle(), reinterpret_cast<HFALVOR>(&db));

  // The lookup returns the stored entry itself, so this edit shows in the next lookup.
  app.GetPartSysData(2)->m_calcParts = {1, 2};
  EXPECT_EQ(app.GetPartSysData(2)->GetCalcPartNum(), 2);
  app.GetPartSysData(2)->ClearCalcPartList();
  EXPECT_EQ(app.GetPartSysData(2)->GetCalcPartNum(), 0);

  EXPECT_EQ(app.GetCmdMsgBox(), nullptr);
  CmdMsgBox box;
  app.SetCmdMsgBox(&box);
  pendrel::ResetRecords();
  app.GetCmdMsgBox()->XCmdNameMessage(12, "題", 1);
  EXPECT_EQ(pendrel::Events(), (std::vector<std::string>{"XCmdNameMessage 12 1 題"}));

  CKFrameWnd frame;
  EXPECT_EQ(frame.GetRoadBar(), nullptr);
}

}  // namespace
