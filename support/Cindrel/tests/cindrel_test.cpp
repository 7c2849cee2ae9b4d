// The part program as the host's part framework runs it: made through
// CREATEPARTPRG, its program words set, DoCalc called; the result books it
// leaves are the host's closed form documents.
#include <memory>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

// Each test gets a new program made by CREATEPARTPRG and owned by prg. The words 11 and 12 are
// arbitrary, but neither may be zero: with either one zero, DoCalc answers PARTPRG_NOTHANDLED.
class Program : public ResultBookHost {
 protected:
  void SetUp() override {
    // The base goes first, so the part system, its database and the form folder are in place
    // before the program is made.
    ResultBookHost::SetUp();
    prg.reset(CREATEPARTPRG(nullptr));
    ASSERT_NE(prg, nullptr);
    prg->SetPrgWords(11, 12);
  }
  std::unique_ptr<Cindrel> prg;
};

// 60 rows at 25 a page fill pages of 25, 25 and 10.
TEST_F(Program, SixtyPointsOnPagesOfTwentyFiveRows) {
  AddForm("a.frm", 25);
  AddPoints(3, 60);
  // P000 sorts before P001, so if the kind were not checked this point would become row 0 and push
  // out 点1.
  AddPoint(3, "P000", "no", 1, 1, 8);  // another kind: never printed
  ASSERT_EQ(prg->DoCalc(Part(3, 0), 0x10, ""), PARTPRG_DONE);

  std::vector<tovrel::Document> docs = tovrel::Documents();
  ASSERT_EQ(docs.size(), 1u);
  const tovrel::Document& d = docs[0];
  EXPECT_EQ(d.kind, 2383);
  EXPECT_EQ(d.device, 8);
  EXPECT_EQ(d.flags, 0x1110000u);
  EXPECT_EQ(d.text1, "区画A");
  EXPECT_EQ(d.text2, "備考");
  EXPECT_EQ(d.pages, 3);
  EXPECT_EQ(d.pageFields.at(1).at(2), "ページ   1");
  EXPECT_EQ(d.pageFields.at(2).at(2), "ページ   2");
  EXPECT_EQ(d.pageFields.at(3).at(2), "ページ   3");
  ASSERT_EQ(d.rows.size(), 60u);
  EXPECT_EQ(d.rows[24].page, 1);
  // Rows count from 0 here: row 24 is the last of page 1 and row 25 the first of page 2. Its field
  // 3 is "26" because the running number goes on across pages.
  EXPECT_EQ(d.rows[25].page, 2);
  EXPECT_EQ(d.rows[25].fields.at(3), "26");
  EXPECT_EQ(d.rows[59].page, 3);
  // AddPoints gives point i the coordinates 100 + i and -50 - i, so point 1 shows 101.000 and
  // -51.000.
  const std::map<int, std::string> first = {{3, "1"}, {4, "点1"}, {5, "101.000"}, {6, "-51.000"}, {7, "Ｇ"}};
  EXPECT_EQ(d.rows[0].fields, first);
  EXPECT_EQ(umvar::FormSelectCalls(), (std::vector<std::pair<int, int>>{{2383, 1}}));
  EXPECT_EQ(umvar::GlobalStarts(), 1);
  EXPECT_EQ(umvar::GlobalEnds(), 1);
  EXPECT_FALSE(bantrel::IsOpen());
}

// Kind 1 picks the traverse title, and geodetic system 0 adds the suffix in brackets. The last
// case shows that a kind other than 0 and 1, here 5, gets the title of kind 0.
TEST_F(Program, TheTitleByKindAndGeodeticSystem) {
  AddForm("a.frm", 25);
  AddPoints(1, 1);
  struct Case {
    char kind;
    BYTE system;
    const char* title;
  };
  const Case cases[] = {
      {0, 0, "筆界点成果簿（世界測地系）"},
      {0, 1, "筆界点成果簿"},
      {1, 0, "細部図根点成果簿(放射法による)（世界測地系）"},
      {1, 1, "細部図根点成果簿(放射法による)"},
      {5, 1, "筆界点成果簿"},
  };
  for (const Case& c : cases) {
    // Without the reset the documents of earlier cases would pile up and the count of one would
    // fail from the second case on.
    tovrel::Reset();
    abrol::SetDefSKTI(c.system);
    ASSERT_EQ(prg->DoCalc(Part(1, c.kind), 0x10, ""), PARTPRG_DONE);
    ASSERT_EQ(tovrel::Documents().size(), 1u);
    // The casts make the failure message show numbers; a char or BYTE would be streamed as a
    // character.
    EXPECT_EQ(tovrel::Documents()[0].fields.at(1), c.title) << int(c.kind) << " " << int(c.system);
  }
}

// The negative value tells the rounding rules apart: rounding halves upward would give -1.000,
// away from zero gives -1.001. The 16-byte name leaves no room for a terminating zero in the
// record, so it must be read by the field's length.
TEST_F(Program, CoordinatesAreRoundedHalfAwayFromZeroAndNamesKeptToTheirField) {
  AddForm("a.frm", 25);
  AddPoint(1, "A", "0123456789ABCDEF", 2.0005, -1.0005);  // a name filling all 16 bytes
  ASSERT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_DONE);
  const tovrel::Row row = tovrel::Documents().at(0).rows.at(0);
  EXPECT_EQ(row.fields.at(4), "0123456789ABCDEF");
  EXPECT_EQ(row.fields.at(5), "2.001");
  EXPECT_EQ(row.fields.at(6), "-1.001");
}

// Record i carries number 4500 - i, so the first 4000 kept records run from P0004500 down to
// P0000501. Sorting comes after that cut; sorting first would put P0000001 in front.
TEST_F(Program, TheFirst4000KeptRecordsInKeyOrderThenSortedByPointNumber) {
  AddForm("a.frm", 1000);
  char no[16];
  for (int i = 0; i < 4500; ++i) {
    // One letter and seven digits fill the 8 bytes of the point number exactly.
    std::snprintf(no, sizeof no, "P%07d", 4500 - i);
    AddPoint(1, no, no, i, i);
    // These 1500 records of another kind lie among the first ones and must not use up any of the
    // 4000 places.
    if (i % 3 == 0) AddPoint(1, "X", "other", 0, 0, 2);
  }
  ASSERT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_DONE);
  const tovrel::Document d = tovrel::Documents().at(0);
  ASSERT_EQ(d.rows.size(), 4000u);
  EXPECT_EQ(d.rows.front().fields.at(4), "P0000501");
  EXPECT_EQ(d.rows.back().fields.at(4), "P0004500");
  // The strict comparison also fails on a record printed twice.
  for (std::size_t i = 1; i < d.rows.size(); ++i) ASSERT_LT(d.rows[i - 1].fields.at(4), d.rows[i].fields.at(4));
  EXPECT_EQ(d.pages, 4);
}

// The first read succeeds and the second fails, so 点2 drops out while reading goes on to 点3.
TEST_F(Program, AnUnreadableRecordIsPassedOver) {
  AddForm("a.frm", 25);
  AddPoints(1, 3);
  bantrel::FailRecReadAfter(1);
  ASSERT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_DONE);
  const tovrel::Document d = tovrel::Documents().at(0);
  ASSERT_EQ(d.rows.size(), 2u);
  EXPECT_EQ(d.rows[0].fields.at(4), "点1");
  EXPECT_EQ(d.rows[1].fields.at(4), "点3");
}

// One missing word is enough for a refusal, whether the flags ask for the result book (0x10) or
// for the other steps (0xF). The message box is set so that a run title, if shown, would appear
// among the events.
TEST_F(Program, WithoutBothProgramWordsNothingIsHandledOrCalled) {
  AddForm("a.frm", 25);
  AddPoints(1, 2);
  CmdMsgBox box;
  app.SetCmdMsgBox(&box);
  for (auto [w1, w2] : {std::pair<DWORD, DWORD>{0, 12}, {11, 0}, {0, 0}}) {
    prg->SetPrgWords(w1, w2);
    EXPECT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_NOTHANDLED);
    EXPECT_EQ(prg->DoCalc(Part(1, 0), 0xF, ""), PARTPRG_NOTHANDLED);
  }
  EXPECT_TRUE(umvar::FormSelectCalls().empty());
  EXPECT_EQ(umvar::GlobalStarts(), 0);
  EXPECT_TRUE(tovrel::Documents().empty());
  EXPECT_TRUE(pendrel::Events().empty());
  // The box is a local, so the application must let go of its address before the test returns.
  app.SetCmdMsgBox(nullptr);
}

// Three runs end in three ways: cancelled, no points, printed. The counts of 3 show that the
// bracket opens before either failure is found and is closed after each.
TEST_F(Program, ResultBookFailuresReportFourAndKeepTheBracketPaired) {
  AddForm("a.frm", 25);
  AddPoints(1, 2);
  umvar::ScriptFormSelect(0);  // the user cancels
  EXPECT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_FAILED);
  EXPECT_EQ(prg->DoCalc(Part(9, 0), 0x10, ""), PARTPRG_FAILED) << "a work without points";
  EXPECT_TRUE(tovrel::Documents().empty());
  EXPECT_EQ(prg->DoCalc(Part(1, 0), 0x1F, ""), PARTPRG_DONE);
  EXPECT_EQ(tovrel::Documents().size(), 1u);
  EXPECT_EQ(umvar::GlobalStarts(), 3);
  EXPECT_EQ(umvar::GlobalEnds(), 3);
}

// The refusal hits a.frm, the first form, and the run still ends as done. Twelve points on the 10
// rows of b.frm make two pages.
TEST_F(Program, EveryFormIsPrintedAndARefusedOneIsSkipped) {
  AddForm("a.frm", 25);
  AddForm("b.frm", 10);
  AddPoints(1, 12);
  tovrel::FailCreateDocAfter(0);
  ASSERT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_DONE);
  std::vector<tovrel::Document> docs = tovrel::Documents();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_NE(docs[0].form.find("b.frm"), std::string::npos);
  EXPECT_EQ(docs[0].pages, 2);
  tovrel::Reset();
  ASSERT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_DONE);
  EXPECT_EQ(tovrel::Documents().size(), 2u);
}

TEST_F(Program, AFormWithoutRowsGetsTheTitleAndNoRows) {
  AddForm("a.frm", 0);
  AddPoints(1, 5);
  ASSERT_EQ(prg->DoCalc(Part(1, 0), 0x10, ""), PARTPRG_DONE);
  const tovrel::Document d = tovrel::Documents().at(0);
  EXPECT_EQ(d.fields.at(1), "筆界点成果簿");
  EXPECT_TRUE(d.rows.empty());
  EXPECT_TRUE(d.pageFields.empty());
}

// No form is added, since none of these DoCalc calls asks for the result book. Twelve calls leave
// six events: DoCalc shows the title each time, even for flags 0, and DoCalcSub shows none and
// opens no form choice even with 0x10.
TEST_F(Program, TheStepsSucceedAndTheRunTitleIsShown) {
  AddPoints(1, 2);
  CmdMsgBox box;
  app.SetCmdMsgBox(&box);
  falvor::SetPrgName(&handle, 7, "成果簿作成");
  EltrinData part = Part(1, 0);
  part.SetPrgNo(7);
  for (ULONG flags : {0x0u, 0x1u, 0x2u, 0x4u, 0x8u, 0xFu}) {
    EXPECT_EQ(prg->DoCalc(part, flags, ""), PARTPRG_DONE) << flags;
    EXPECT_EQ(prg->DoCalcSub(nullptr, flags | 0x10), PARTPRG_DONE) << flags;
  }
  std::vector<std::string> events = pendrel::Events();
  ASSERT_EQ(events.size(), 6u);
  // The text ends with the part's name and the program name registered under number 7, the number
  // put in the part.
  EXPECT_EQ(events[0], "XCmdNameMessage 5 1 5 区画A 成果簿作成");
  EXPECT_TRUE(umvar::FormSelectCalls().empty()) << "no result book without 0x10";
  app.SetCmdMsgBox(nullptr);
}

// DoCreate gives the same answer with the program words set and with both zero, so unlike DoCalc
// it does not depend on them.
TEST_F(Program, TheOtherOperationsAreTheBasesAndNoDrawingDataIsMade) {
  EltrinData part = Part(1, 0);
  PART_CAD_CREATEDATA create;
  EXPECT_EQ(prg->DoCreate(part, create), PARTPRG_NOTHANDLED);
  prg->SetPrgWords(0, 0);
  EXPECT_EQ(prg->DoCreate(PartData(), create), PARTPRG_NOTHANDLED);
  EXPECT_EQ(prg->PreCalc(part, 0x10), 0);
  EXPECT_EQ(prg->EndCalc(part, 0x10), 0);
  EXPECT_EQ(prg->PreCreate(part, create), 0);
  EXPECT_EQ(prg->EndCreate(part, create), 0);
}

}  // namespace
