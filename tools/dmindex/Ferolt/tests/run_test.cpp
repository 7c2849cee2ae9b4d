// The control library starting the real index program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "fixture.h"
#include "mfc/pump.h"
#include "mfc/wnd.h"
#include "win/error.h"
#include "win/handle.h"
#include "win/mutex.h"

namespace {

// SUITE_BUILD_DIR must be set in the environment of the test.
std::string TavikProgram() { return std::string(std::getenv("SUITE_BUILD_DIR")) + "/bin/Tavik"; }

// Gives each test a complete job: three titled sources, a destination, coordinate system 9 and the
// settings. The tests then spoil or extend the part they are about.
class Run : public JobTest {
 protected:
  void SetUp() override {
    JobTest::SetUp();
    sources_ = folder_.Sources(3);
    index_ = folder_.Path("index.dmi");
    h_ = Tavik_Start(job_.c_str());
    ASSERT_NE(h_, nullptr);
    Tavik_ClearSrcFile(h_);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      Tavik_AppendSrcFile(h_, sources_[i].c_str(), ("図郭" + std::to_string(i + 1)).c_str());
    }
    Tavik_SetMakeFile(h_, index_.c_str());
    Tavik_SetKei(h_, 9);
    TavikSettingData data{};
    std::strcpy(data.OrgName, "国土地理院");
    data.BookYear = 2005;
    std::strcpy(data.BookName, "作業規程");
    Tavik_SetSettingData(h_, &data);
  }
  // This also runs when SetUp stopped at its assertion; h_ is then null, which Tavik_End accepts.
  void TearDown() override {
    Tavik_End(h_);
    JobTest::TearDown();
  }
  // Without these paths the program would put its tool INI and log beside itself, in the build's
  // bin folder.
  void UseToolFilesHere() {
    Tavik_SetDmToolIniLogFile(h_, folder_.Path("dm_tool.ini").c_str(), folder_.Path("dm_log.txt").c_str());
  }

  // Runs with the child's standard error kept; what it wrote.
  std::string RunCapturingErrors(int* result, int* code, const std::string& program = TavikProgram(), int show = 0) {
    std::string file = folder_.Path("stderr.txt");
    // Text still buffered must go to the old standard error before descriptor 2 is exchanged.
    std::fflush(stderr);
    // The child inherits descriptor 2, so it is pointed at the file just for the call and then
    // restored from this copy. Tavik_Create comes back with the child's exit code, which means the
    // child has ended and the file is complete when it is read.
    int saved = ::dup(2);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 2);
    ::close(fd);
    *result = Tavik_Create(h_, 0, program.c_str(), show, code);
    ::dup2(saved, 2);
    ::close(saved);
    return Bytes(file);
  }

  std::vector<std::string> sources_;
  std::string index_;
  TavikHandle h_ = nullptr;
};

TEST_F(Run, AFullJobMakesTheIndexUnattended) {
  UseToolFilesHere();
  // No run ends with 99, so the checks below show that the code was really stored.
  int code = 99;
  int result = 0;
  std::string errors = RunCapturingErrors(&result, &code);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(errors, "");
  // The records follow the order in which the sources were appended and are numbered from 1; their
  // last fields are 10, 20 and 30.
  std::string expected = "DMINDEX,1\r\nKEI,9\r\nPLAN,国土地理院\r\nBOOKYEAR,2005\r\nBOOKNAME,作業規程\r\nCOUNT,3\r\n";
  for (int i = 0; i < 3; ++i) {
    expected += std::to_string(i + 1) + "," + sources_[i] + "," + std::to_string((i + 1) * 10) + "\r\n";
  }
  EXPECT_EQ(Bytes(index_), expected);
  EXPECT_EQ(win::IniRead(folder_.Path("dm_tool.ini"), "RECA", "PLAN"), "国土地理院");
  std::string log = Bytes(folder_.Path("dm_log.txt"));
  EXPECT_NE(log.find("DM_Index \"" + index_ + "\" files=3 result=0\r\n"), std::string::npos) << log;
  EXPECT_TRUE(folder_.NoListFileLeft());
  auto starts = win::ProcessStarts();
  ASSERT_EQ(starts.size(), 1u);
  // Show 0 adds /A1 for an unattended run, and parent 0 leaves out /H.
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{TavikProgram(), "/A1", "/I" + job_}));
}

TEST_F(Run, AMissingSourceEndsWithOneAndItsBoxOnStandardError) {
  UseToolFilesHere();
  // The file goes after SetUp has listed it, so the job still names three sources and the failure
  // comes while the index is being made.
  std::filesystem::remove(sources_[1]);
  int code = 99;
  int result = 1;
  std::string errors = RunCapturingErrors(&result, &code);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(code, 1);
  // "作成失敗: インデックスファイルの作成に失敗しました (3)" in UTF-8.
  EXPECT_EQ(errors,
            "\xE4\xBD\x9C\xE6\x88\x90\xE5\xA4\xB1\xE6\x95\x97: "
            "\xE3\x82\xA4\xE3\x83\xB3\xE3\x83\x87\xE3\x83\x83\xE3\x82\xAF\xE3\x82\xB9\xE3\x83\x95\xE3\x82\xA1"
            "\xE3\x82\xA4\xE3\x83\xAB\xE3\x81\xAE\xE4\xBD\x9C\xE6\x88\x90\xE3\x81\xAB\xE5\xA4\xB1\xE6\x95\x97"
            "\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x97\xE3\x81\x9F (3)\n");
  // A failed run leaves neither a partial index nor its list file.
  EXPECT_FALSE(std::filesystem::exists(index_));
  EXPECT_TRUE(folder_.NoListFileLeft());
}

// Interactively, with nobody at the dialog, the user presses Enter and then
// Esc: a full job makes the index on Enter and is written back.
TEST_F(Run, InteractivelyEnterMakesTheIndexAndTheJobIsWrittenBack) {
  UseToolFilesHere();
  // The main dialog saves its state in this INI, so it is kept inside the test folder.
  Tavik_SetDlgIniFile(h_, folder_.Path("tavik.ini").c_str());
  int code = 99;
  int result = 0;
  std::string errors = RunCapturingErrors(&result, &code, TavikProgram(), 1);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(code, 0);
  // "作成成功: インデックスファイルは正常に作成されました" in UTF-8.
  EXPECT_EQ(errors,
            "\xE4\xBD\x9C\xE6\x88\x90\xE6\x88\x90\xE5\x8A\x9F: "
            "\xE3\x82\xA4\xE3\x83\xB3\xE3\x83\x87\xE3\x83\x83\xE3\x82\xAF\xE3\x82\xB9\xE3\x83\x95\xE3\x82\xA1"
            "\xE3\x82\xA4\xE3\x83\xAB\xE3\x81\xAF\xE6\xAD\xA3\xE5\xB8\xB8\xE3\x81\xAB\xE4\xBD\x9C\xE6\x88\x90"
            "\xE3\x81\x95\xE3\x82\x8C\xE3\x81\xBE\xE3\x81\x97\xE3\x81\x9F\n");
  EXPECT_TRUE(std::filesystem::exists(index_));
  // Any show value but 0 runs the dialog, so /A1 is missing here.
  EXPECT_EQ(win::ProcessStarts().at(0).args, (std::vector<std::string>{TavikProgram(), "/I" + job_}));
  // The program rewrote the job before it ended; the last source, its title and the destination
  // must come through that unchanged.
  ASSERT_EQ(Tavik_GetSrcFileCount(h_), 3);
  char file[260];
  char title[260];
  ASSERT_EQ(Tavik_GetSrcFile(h_, 2, file, title), 1);
  EXPECT_EQ(std::string(file), sources_[2]);
  EXPECT_EQ(std::string(title), "図郭3");
  char made[260];
  EXPECT_GT(Tavik_GetMakeFile(h_, made), 0);
  EXPECT_EQ(std::string(made), index_);
  EXPECT_EQ(win::IniRead(folder_.Path("tavik.ini"), "TavikDlg", "Kei"), "9");
}

TEST_F(Run, InteractivelyAnEmptyJobIsRefusedAndEscEndsWithOne) {
  UseToolFilesHere();
  Tavik_SetDlgIniFile(h_, folder_.Path("tavik.ini").c_str());
  Tavik_ClearSrcFile(h_);
  // Taken after the clear, so the comparison at the end covers only what the program itself does
  // to the job.
  std::string before = Bytes(job_);
  int code = 99;
  int result = 1;
  std::string errors = RunCapturingErrors(&result, &code, TavikProgram(), 1);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(code, 1);
  // "作成不可: 対象拡張DMリストが指定されていません" in UTF-8.
  EXPECT_EQ(errors,
            "\xE4\xBD\x9C\xE6\x88\x90\xE4\xB8\x8D\xE5\x8F\xAF: "
            "\xE5\xAF\xBE\xE8\xB1\xA1\xE6\x8B\xA1\xE5\xBC\xB5"
            "DM"
            "\xE3\x83\xAA\xE3\x82\xB9\xE3\x83\x88\xE3\x81\x8C\xE6\x8C\x87\xE5\xAE\x9A\xE3\x81\x95\xE3\x82\x8C"
            "\xE3\x81\xA6\xE3\x81\x84\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\n");
  EXPECT_FALSE(std::filesystem::exists(index_));
  EXPECT_EQ(Bytes(job_), before);
}

TEST_F(Run, StartFailuresAndTheLockGiveTheirCodes) {
  // ERROR_SUCCESS shows that the mutex was newly made here; had it existed already, the last error
  // would be ERROR_ALREADY_EXISTS and the -2 below would prove nothing.
  HANDLE held = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  ASSERT_EQ(GetLastError(), ERROR_SUCCESS);
  int code = 99;
  EXPECT_EQ(Tavik_Create(h_, 0, TavikProgram().c_str(), 0, &code), 0);
  EXPECT_EQ(code, -2);
  // Released so that the later cases are not answered with -2.
  CloseHandle(held);

  win::SetLockFolder(folder_.Path("no-such-folder"));
  EXPECT_EQ(Tavik_Create(h_, 0, TavikProgram().c_str(), 0, &code), 0);
  EXPECT_EQ(code, -1);  // the mutex was not made
  // The lock must work again, or the next -1 could come from the mutex and not from the missing
  // program.
  win::SetLockFolder(folder_.Path("locks"));

  EXPECT_EQ(Tavik_Create(h_, 0, folder_.Path("missing/Tavik").c_str(), 0, &code), 0);
  EXPECT_EQ(code, -1);  // not started
  EXPECT_FALSE(std::filesystem::exists(index_));
}

// Handles the message posted before the wait: starts a second run while the
// first one holds the lock. The first run's job names a FIFO as a source, so
// it stays in the DM tool until the writer end here closes.
class SecondStart : public CWnd {
 public:
  SecondStart(TavikHandle h, std::string fifo) : h_(h), fifo_(std::move(fifo)) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_USER + 1) return CWnd::WindowProc(message, wParam, lParam);
    dispatched = true;
    int writer = -1;
    // Opening a FIFO for writing without blocking fails until a reader has it open, so success
    // means that the first run is inside its sources and holds the lock. The tries span at least
    // 10 seconds (20000 times 500 microseconds). O_CLOEXEC keeps the second program from
    // inheriting the writer end.
    for (int i = 0; i < 20000 && writer < 0; ++i) {  // the first run reaches the FIFO
      writer = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer < 0) ::usleep(500);
    }
    // This call runs nested inside the first Tavik_Create, which is serving messages while it
    // waits.
    secondResult = Tavik_Create(h_, static_cast<int>(reinterpret_cast<std::intptr_t>(m_hWnd)),
                                TavikProgram().c_str(), 0, &secondCode);
    // Closed only after the second start has returned: the first run then reads the end of the
    // FIFO, and closing earlier could let it finish and free the lock.
    if (writer >= 0) ::close(writer);
    return 0;
  }
  bool dispatched = false;
  // Start values that no call returns, so the test can tell that the second start stored its
  // results.
  int secondResult = -5;
  int secondCode = 99;

 private:
  TavikHandle h_;
  std::string fifo_;
};

TEST_F(Run, WithAParentPostedMessagesAreServedAndASecondStartFindsTheFirstRunning) {
  UseToolFilesHere();
  std::string fifo = folder_.Path("src/fifo.dm");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Tavik_AppendSrcFile(h_, fifo.c_str(), "FIFO");
  SecondStart window(h_, fifo);
  ASSERT_TRUE(window.CreateEx(0, "Plain", "host", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // Posting only queues the message. It is handled once Tavik_Create serves the queue during its
  // wait, when the first program has already been started; a sent message would be handled right
  // here, before that start.
  window.PostMessage(WM_USER + 1);
  int parent = static_cast<int>(reinterpret_cast<std::intptr_t>(window.m_hWnd));
  int code = 99;
  EXPECT_EQ(Tavik_Create(h_, parent, TavikProgram().c_str(), 0, &code), 0);
  EXPECT_TRUE(window.dispatched);
  EXPECT_EQ(window.secondResult, 0);
  EXPECT_EQ(window.secondCode, -2);
  EXPECT_EQ(code, 1);  // a FIFO is not a DM file
  auto starts = win::ProcessStarts();
  // Both programs were started, so the -2 is the second one's own exit code.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].args[1], "/H" + std::to_string(parent));
  window.DestroyWindow();
}

// No tool file paths are set here, so the program falls back to its defaults. The copy has another
// name, which shows that they depend on its folder and not on what it is called.
TEST_F(Run, ACopyInAFreshFolderWritesItsToolFilesBesideItselfAndLeavesItselfAlone) {
  std::filesystem::path fresh = folder_.Root() / "fresh";
  std::filesystem::create_directories(fresh);
  std::filesystem::path copy = fresh / "indexer";
  std::filesystem::copy_file(TavikProgram(), copy);
  std::string before = Bytes(copy.string());
  int code = 99;
  int result = 0;
  RunCapturingErrors(&result, &code, copy.string());
  EXPECT_EQ(result, 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(win::IniRead((fresh / "dm_tool.ini").string(), "RECA", "BOOKNAME"), "作業規程");
  EXPECT_TRUE(std::filesystem::exists(fresh / "dm_log.txt"));
  EXPECT_EQ(Bytes(copy.string()), before);
}

}  // namespace
