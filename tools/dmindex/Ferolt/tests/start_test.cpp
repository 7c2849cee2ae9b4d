// What Tavik_Create asks to start, with starting failing on demand.
#include "fixture.h"
#include "mfc/winuser.h"
#include "win/process.h"

namespace {

// Every start is recorded and then fails, so the tests can check the arguments without running a
// program.
class Start : public JobTest {
 protected:
  void SetUp() override {
    JobTest::SetUp();
    win::FailProcessStarts(true);
  }
};

TEST_F(Start, TheVectorFollowsJobParentAndShow) {
  const std::string program = "C:\\Tools\\Tavik.exe";
  TavikHandle withJob = Tavik_Start(job_.c_str());
  TavikHandle empty = Tavik_Start(nullptr);
  // The order is program, /H, /A1, /I. The parent is written as a signed decimal and left out when
  // 0, so -7 gives /H-7. Only show 0 means unattended; 5 counts as interactive.
  struct Case {
    TavikHandle h;
    int parent;
    int show;
    std::vector<std::string> args;  // empty: nothing started
  } cases[] = {
      {withJob, 0, 1, {program, "/I" + job_}},
      {withJob, 65538, 1, {program, "/H65538", "/I" + job_}},
      {withJob, 0, 0, {program, "/A1", "/I" + job_}},
      {withJob, -7, 0, {program, "/H-7", "/A1", "/I" + job_}},
      {empty, 12, 1, {program, "/H12"}},
      {empty, 0, 5, {program}},
      {empty, 12, 0, {}},  // an unattended run needs a job
  };
  for (const auto& c : cases) {
    win::ResetProcessStarts();
    // Set again after the reset, so the record holds one case's start and that start still fails.
    win::FailProcessStarts(true);
    int code = 99;
    EXPECT_EQ(Tavik_Create(c.h, c.parent, program.c_str(), c.show, &code), 0);
    // The code is -1 both for a refused call and for a failed start; only the records tell them
    // apart.
    EXPECT_EQ(code, -1);
    auto starts = win::ProcessStarts();
    if (c.args.empty()) {
      EXPECT_TRUE(starts.empty());
      continue;
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args, c.args);
    EXPECT_EQ(starts[0].flags, CREATE_NEW_PROCESS_GROUP);
    EXPECT_EQ(starts[0].startFlags, c.show == 0 ? STARTF_USESHOWWINDOW : 0u);
    // The value is SW_HIDE in each case, but it takes effect only with STARTF_USESHOWWINDOW, which
    // is set for show 0.
    EXPECT_EQ(starts[0].showWindow, static_cast<WORD>(SW_HIDE));
  }
  Tavik_End(withJob);
  Tavik_End(empty);
}

TEST_F(Start, QuotesInTheProgramOrJobPathStayInsideTheirArgument) {
  // If the quotes were passed on bare, this path would end its argument early and add -A0, which
  // would replace /A1 and bring up the dialog.
  std::string job = (dir_ / "a\" -A0 -I\"x.ini").string();
  TavikHandle h = Tavik_Start(job.c_str());
  ASSERT_NE(h, nullptr);
  std::string program = "C:\\a\" /A0 \"b.exe";
  Tavik_Create(h, 0, program.c_str(), 0, nullptr);
  auto starts = win::ProcessStarts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{program, "/A1", "/I" + job}));
  Tavik_End(h);
}

TEST_F(Start, ARefusedProgramPathStartsNothing) {
  TavikHandle h = Tavik_Start(job_.c_str());
  std::string tooLong(260, 'p');
  for (const char* program : {static_cast<const char*>(nullptr), "", tooLong.c_str()}) {
    int code = 99;
    EXPECT_EQ(Tavik_Create(h, 0, program, 1, &code), 0);
    EXPECT_EQ(code, -1);
  }
  int code = 99;
  // A null handle is refused even with show 1, unlike the handle without a job above.
  EXPECT_EQ(Tavik_Create(nullptr, 0, "Tavik", 1, &code), 0);
  EXPECT_EQ(code, -1);
  EXPECT_TRUE(win::ProcessStarts().empty());
  tooLong.pop_back();
  // The result is still 0 because starts fail here; the single record shows that the path was
  // accepted.
  EXPECT_EQ(Tavik_Create(h, 0, tooLong.c_str(), 1, nullptr), 0);  // 259 bytes: tried
  EXPECT_EQ(win::ProcessStarts().size(), 1u);
  Tavik_End(h);
}

}  // namespace
