/*
 * Checks part systems stored by pointer: setting one under the current number, finding it through
 * KorGetApp, changing its part list and removing it. A message sent through the application's
 * message box must then appear in the trace.
 */
#include "Pendrel/partsys.h"

#include <gtest/gtest.h>

#include "Pendrel/app.h"
#include "Pendrel/testing.h"

namespace {

TEST(PartSystems, TheCurrentSystemsDataAndTheCommandMessageBox) {
  CKApp app;
  int database = 0;
  KorvaSysData data(&database);
  EXPECT_EQ(app.GetPartSysData(app.GetPartSysNo()), nullptr);
  app.SetPartSysNo(3);
  app.SetPartSysData(3, &data);
  // The same address has to come back, which shows that the data was not copied.
  ASSERT_EQ(KorGetApp()->GetPartSysData(KorGetApp()->GetPartSysNo()), &data);
  EXPECT_EQ(data.GetDatabase(), &database);
  data.AddCalcPart(1);
  data.AddCalcPart(2);
  EXPECT_EQ(data.GetCalcPartNum(), 2);
  data.ClearCalcPartList();
  EXPECT_EQ(data.GetCalcPartNum(), 0);
  // Null removes the entry; `data` itself lives on in the test.
  app.SetPartSysData(3, nullptr);
  EXPECT_EQ(app.GetPartSysData(3), nullptr);

  EXPECT_EQ(app.GetCmdMsgBox(), nullptr);
  CmdMsgBox box;
  app.SetCmdMsgBox(&box);
  pendrel::ResetRecords();
  app.GetCmdMsgBox()->XCmdNameMessage(12, "題", 1);
  EXPECT_EQ(pendrel::Events(), (std::vector<std::string>{"XCmdNameMessage 12 1 題"}));
}

}  // namespace
