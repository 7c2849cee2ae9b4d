/*
 * Runs one program object on a default document and checks the base's result codes, its program
 * words and the order of its recorded output.
 */
#include "Ulmsar/ulmsar.h"

#include <gtest/gtest.h>

#include "Ulmsar/testing.h"

namespace {

TEST(Ulmsar, TheBaseHandlesNothingAndRecordsItsOutput) {
  CKPartDocument document;
  CKUlmsar prg(&document);
  PartData data;
  PART_CAD_CREATEDATA create;
  EXPECT_EQ(prg.GetDocument(), &document);
  EXPECT_EQ(prg.PreCalc(data, 0), PARTPRG_DONE);
  EXPECT_EQ(prg.DoCalc(data, 0, ""), PARTPRG_NOTHANDLED);
  EXPECT_EQ(prg.DoCreate(data, create), PARTPRG_NOTHANDLED);
  EXPECT_EQ(prg.GetPrgWord1(), 0u);
  prg.SetPrgWords(3, 4);
  EXPECT_EQ(prg.GetPrgWord2(), 4u);
  prg.OutputHeader("h");
  prg.OutputLine("l");
  // Null adds no text, so the last entry expected below is the bare prefix.
  prg.OutputErrLine(nullptr);
  EXPECT_EQ(ulmsar::OutputLines(prg), (std::vector<std::string>{"header h", "line l", "error "}));
}

}  // namespace
