/*
 * Calls the message box functions with no user present and checks what they answer, record and
 * echo. A call takes the next scripted answer if one is queued, else the default button of its
 * type, and is recorded either way. The queue, the records and the echo switch outlive a single
 * call, so the fixture resets the first two around each test and the echo test turns its switch
 * off itself.
 */
#include "win/testing.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class MessageBox : public ::testing::Test {
 protected:
  // Done before as well as after, so that boxes raised earlier in the process cannot shift the
  // record indexes.
  void SetUp() override { win::ResetMessageBoxes(); }
  void TearDown() override { win::ResetMessageBoxes(); }
};

TEST_F(MessageBox, WithoutAScriptTheDefaultButtonAnswers) {
  struct Case {
    UINT type;
    int answer;
  } cases[] = {{MB_OK, IDOK},
               {MB_OK | MB_ICONERROR, IDOK},
               {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
               {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
               {MB_YESNO | MB_ICONQUESTION, IDYES},
               {MB_YESNO | MB_DEFBUTTON2, IDNO},
               {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
               {MB_YESNO | MB_DEFBUTTON3, IDYES},  // beyond the set: the first button
               {MB_ABORTRETRYIGNORE, IDABORT},
               {MB_RETRYCANCEL, IDRETRY}};
  for (const auto& c : cases) EXPECT_EQ(MessageBoxA(nullptr, "t", "c", c.type), c.answer) << c.type;
}

TEST_F(MessageBox, ScriptedAnswersAreUsedInOrderAndEveryCallIsRecorded) {
  win::ScriptMessageBoxAnswer(IDNO);
  win::ScriptMessageBoxAnswer(IDCANCEL);
  HWND owner = reinterpret_cast<HWND>(0x10);
  EXPECT_EQ(MessageBoxA(owner, "結合してもよろしいですか？", "要素結合", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "確定しますか？", nullptr, MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBoxA(nullptr, nullptr, "x", MB_OK), IDOK);  // the script is used up
  auto records = win::MessageBoxRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].owner, owner);
  EXPECT_EQ(records[0].text, "結合してもよろしいですか？");
  EXPECT_EQ(records[0].caption, "要素結合");
  EXPECT_EQ(records[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(records[0].answer, IDNO);
  // The second box had a null caption, recorded as "Error", the caption Windows gives such a box;
  // the null text of the third is recorded as empty.
  EXPECT_EQ(records[1].caption, "Error");
  EXPECT_EQ(records[2].text, "");

  EXPECT_TRUE(MessageBeep(MB_ICONERROR));
  EXPECT_EQ(win::BeepRecords(), std::vector<UINT>{MB_ICONERROR});
  win::ScriptMessageBoxAnswer(IDNO);
  win::ResetMessageBoxes();
  EXPECT_TRUE(win::MessageBoxRecords().empty());
  EXPECT_TRUE(win::BeepRecords().empty());
  EXPECT_EQ(MessageBoxA(nullptr, "t", "c", MB_YESNO), IDYES);  // the reset dropped the script
}

}  // namespace

namespace {

TEST_F(MessageBox, EchoedBoxesGoToStandardErrorAsUtf8Lines) {
  auto file = std::filesystem::temp_directory_path() / "win_messagebox_echo.txt";
  // Text still buffered belongs to the real standard error, so it has to leave before descriptor 2
  // is pointed at the file.
  std::fflush(stderr);
  // Keeps the real standard error under another number; without it the stream could not be
  // restored after the dup2 below.
  int saved = ::dup(2);
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(fd, 2);
  ::close(fd);
  MessageBoxA(nullptr, "一行目\r\n二行目", "作成失敗", MB_ICONERROR);
  win::EchoMessageBoxes(true);
  MessageBoxA(nullptr, "一行目\r\n二行目", "作成失敗", MB_ICONERROR);
  win::EchoMessageBoxes(false);
  MessageBoxA(nullptr, "after", "c", MB_OK);
  // Flushed while descriptor 2 is still the file; later, the echoed text would go to the restored
  // stream.
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::ifstream in(file, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Of the three boxes just the middle one was echoed. It gives one line, caption, colon and text,
  // in which CR and LF each became a blank, hence the two blanks between the halves.
  EXPECT_EQ(all, "\xE4\xBD\x9C\xE6\x88\x90\xE5\xA4\xB1\xE6\x95\x97: \xE4\xB8\x80\xE8\xA1\x8C\xE7\x9B\xAE  "
                 "\xE4\xBA\x8C\xE8\xA1\x8C\xE7\x9B\xAE\n");
  // Recording does not depend on the echo switch.
  EXPECT_EQ(win::MessageBoxRecords().size(), 3u);
  std::filesystem::remove(file);
}

}  // namespace
