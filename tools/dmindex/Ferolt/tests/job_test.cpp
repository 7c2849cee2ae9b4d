/*
 * Exercises the job side of the C library through its exported calls, each test on a job INI in a
 * fresh folder. What the setters wrote is read straight from section TavikToolDef through the INI
 * layer, so a setter and a getter that were wrong in the same way would still be noticed. The
 * source list is the part with state: a count key decides how many numbered entries are valid, and
 * the append, clear and get calls all go by it. Refused input is checked by its return of 0 and by
 * the file or buffer staying as it was.
 */
#include <cstring>

#include "fixture.h"

namespace {

using Handle = std::unique_ptr<void, decltype(&Tavik_End)>;

class Job : public JobTest {
 protected:
  // The folder must exist, but the INI itself need not: it appears with the first key written.
  Handle Open() { return Handle(Tavik_Start(job_.c_str()), &Tavik_End); }
};

TEST_F(Job, AHandleNeedsAnExistingFolderAndAPathUnder260Bytes) {
  Handle h = Open();
  EXPECT_NE(h.get(), nullptr);
  EXPECT_EQ(Tavik_Start((dir_ / "missing" / "job.ini").c_str()), nullptr);
  EXPECT_EQ(Tavik_Start("job.ini"), nullptr);  // no folder part
  // The folder, one slash and the filler add up to 260 bytes: a folder of 20 bytes gets 239
  // letters. That is one byte too many.
  std::string longPath = dir_.string() + "/" + std::string(259 - dir_.string().size(), 'j');
  ASSERT_EQ(longPath.size(), 260u);
  EXPECT_EQ(Tavik_Start(longPath.c_str()), nullptr);
  // At 259 bytes the path and its NUL just fill a 260-byte buffer. Writing a key and reading it
  // back under the same name shows that the path was not cut.
  longPath.pop_back();
  Handle fits(Tavik_Start(longPath.c_str()), &Tavik_End);
  ASSERT_NE(fits.get(), nullptr);
  EXPECT_EQ(Tavik_SetMakeFile(fits.get(), "x"), 1);
  EXPECT_EQ(win::IniRead(longPath, "TavikToolDef", "MakeFile"), "x");
  Tavik_End(nullptr);
}

TEST_F(Job, AnEmptyHandleDoesNothingAndReturnsZero) {
  // A null path gives a real handle that has no job, unlike a refused path, which gives null. Both
  // kinds must be harmless in the calls below.
  Handle h(Tavik_Start(nullptr), &Tavik_End);
  ASSERT_NE(h.get(), nullptr);
  TavikSettingData data{};
  char a[260] = "untouched";
  char b[260] = "untouched";
  for (TavikHandle handle : {h.get(), static_cast<TavikHandle>(nullptr)}) {
    EXPECT_EQ(Tavik_SetDmToolIniLogFile(handle, "t", "l"), 0);
    EXPECT_EQ(Tavik_SetDlgIniFile(handle, "d"), 0);
    EXPECT_EQ(Tavik_SetToolOp(handle, 0x1F), 0);
    EXPECT_EQ(Tavik_SetKei(handle, 9), 0);
    EXPECT_EQ(Tavik_SetSettingData(handle, &data), 0);
    Tavik_AppendSrcFile(handle, "f", "t");
    EXPECT_EQ(Tavik_GetSrcFileCount(handle), 0);
    EXPECT_EQ(Tavik_GetSrcFile(handle, 0, a, b), 0);
    EXPECT_EQ(Tavik_ClearSrcFile(handle), 0);
    EXPECT_EQ(Tavik_SetMakeFile(handle, "m"), 0);
    EXPECT_EQ(Tavik_GetMakeFile(handle, a), 0);
    EXPECT_EQ(Tavik_SetMakeTitle(handle, "m"), 0);
    EXPECT_EQ(Tavik_GetMakeTitle(handle, a), 0);
    EXPECT_EQ(Tavik_SetMakeTitleLng(handle, 10), 0);
  }
  // A getter that returns 0 leaves the buffer alone and does not even write a terminator.
  EXPECT_STREQ(a, "untouched");
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "tmp"));
}

TEST_F(Job, SettersWriteTheirKeysAndGettersReadThemBack) {
  Handle h = Open();
  EXPECT_EQ(Tavik_SetDmToolIniLogFile(h.get(), "C:\\t\\dm_tool.ini", "C:\\t\\dm_log.txt"), 1);
  EXPECT_EQ(Tavik_SetDlgIniFile(h.get(), "C:\\t\\tavik.ini"), 1);
  // 0x15 is binary 10101, so the five keys from SrcNoIncDec to SettingHide read 1, 0, 1, 0, 1 in
  // the table below.
  EXPECT_EQ(Tavik_SetToolOp(h.get(), 0x15 | 0xE0), 1);  // bits 0, 2, 4; the high bits are not keys
  EXPECT_EQ(Tavik_SetKei(h.get(), 19), 1);
  EXPECT_EQ(Tavik_SetMakeTitleLng(h.get(), -5), 1);
  TavikSettingData data{};
  std::memset(data.OrgName, 'o', sizeof data.OrgName);  // 31 bytes, no NUL
  // The field holds 31 bytes, of which 30 can be text. The two bytes of this character sit at
  // offsets 29 and 30, so a plain cut at 30 would keep half of it; it is dropped whole and 29
  // letters remain.
  std::memcpy(data.OrgName + 29, "表", 2);            // a character across byte 30
  std::strcpy(data.BookName, "作業規程");
  data.BookYear = 2005;
  EXPECT_EQ(Tavik_SetSettingData(h.get(), &data), 1);
  struct {
    const char* key;
    const char* value;
  } const expected[] = {
      {"ToolIniFile", "C:\\t\\dm_tool.ini"}, {"ToolLogFile", "C:\\t\\dm_log.txt"}, {"DlgIniFile", "C:\\t\\tavik.ini"},
      {"SrcNoIncDec", "1"},  {"SrcDspTitle", "0"}, {"MakeInpTitle", "1"}, {"KeiHide", "0"}, {"SettingHide", "1"},
      {"Kei", "19"},         {"MakeTitleLng", "-5"}, {"BookYear", "2005"},  {"BookName", "作業規程"},
  };
  for (const auto& e : expected) EXPECT_EQ(Key(e.key), e.value) << e.key;
  EXPECT_EQ(Key("OrgName"), std::string(29, 'o'));

  // The buffer starts non-empty, so the empty text below must have been written by the call.
  char buffer[260] = "x";
  EXPECT_EQ(Tavik_GetMakeFile(h.get(), buffer), 1);  // absent: an empty text
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Tavik_SetMakeFile(h.get(), "C:\\出力\\index.dmi"), 1);
  // The getters return the length with the NUL: 17 bytes of double-byte text give 18, and an empty
  // text gives 1. That keeps 0 free for failure.
  EXPECT_EQ(Tavik_GetMakeFile(h.get(), buffer), 18);
  EXPECT_STREQ(buffer, "C:\\出力\\index.dmi");
  EXPECT_EQ(Tavik_SetMakeTitle(h.get(), "図郭"), 1);
  EXPECT_EQ(Tavik_GetMakeTitle(h.get(), buffer), 5);
  EXPECT_STREQ(buffer, "図郭");
}

// Clearing resets the count and leaves the numbered keys in place. An append then writes at count
// + 1, so x.dm replaces a.dm under SrcFile_1.
TEST_F(Job, AppendingAfterAClearOverwritesTheFirstEntriesAndLeavesTheRest) {
  Handle h = Open();
  for (const char* f : {"a.dm", "b.dm", "c.dm"}) Tavik_AppendSrcFile(h.get(), f, f);
  EXPECT_EQ(Tavik_GetSrcFileCount(h.get()), 3);
  EXPECT_EQ(Tavik_ClearSrcFile(h.get()), 1);
  EXPECT_EQ(Tavik_GetSrcFileCount(h.get()), 0);
  Tavik_AppendSrcFile(h.get(), "x.dm", "X");
  // An empty title is valid and is stored as an empty value; only a null one is refused.
  Tavik_AppendSrcFile(h.get(), "y.dm", "");
  EXPECT_EQ(Tavik_GetSrcFileCount(h.get()), 2);
  EXPECT_EQ(Key("SrcFile_1"), "x.dm");
  EXPECT_EQ(Key("SrcTitle_2"), "");
  EXPECT_EQ(Key("SrcFile_3"), "c.dm");  // left in the file, not read
  char file[260], title[260];
  // Indexes start at 0 and key numbers at 1, so index 0 reads SrcFile_1 and SrcTitle_1.
  EXPECT_EQ(Tavik_GetSrcFile(h.get(), 0, file, title), 1);
  EXPECT_STREQ(file, "x.dm");
  EXPECT_STREQ(title, "X");
  EXPECT_EQ(Tavik_GetSrcFile(h.get(), 2, file, title), 0);  // index = count
  // Adding 1 to this index for the key number would wrap to 0 in 32 bits, so it has to be refused
  // by its own value.
  EXPECT_EQ(Tavik_GetSrcFile(h.get(), 0xFFFFFFFF, file, title), 0);
  WritePrivateProfileStringA("TavikToolDef", "SrcTitle_1", nullptr, job_.c_str());
  EXPECT_EQ(Tavik_GetSrcFile(h.get(), 0, file, title), 1);
  EXPECT_STREQ(title, "");  // an absent key: an empty text
}

TEST_F(Job, NullTextsRecordsAndBuffersWriteNothingAndDamagedCountsReadAsZero) {
  Handle h = Open();
  Tavik_SetMakeFile(h.get(), "keep.dmi");
  Tavik_AppendSrcFile(h.get(), "a.dm", "A");
  // The whole file is compared later, so a stray write by one of the refused calls shows up
  // whichever key it touches.
  std::string before = Bytes(job_);
  char buffer[260];
  EXPECT_EQ(Tavik_SetMakeFile(h.get(), nullptr), 0);  // would have deleted the key
  EXPECT_EQ(Tavik_SetMakeTitle(h.get(), nullptr), 0);
  EXPECT_EQ(Tavik_SetDlgIniFile(h.get(), nullptr), 0);
  // The two paths are written together or not at all: one null text must not leave the other key
  // behind.
  EXPECT_EQ(Tavik_SetDmToolIniLogFile(h.get(), "t", nullptr), 0);
  EXPECT_EQ(Tavik_SetDmToolIniLogFile(h.get(), nullptr, "l"), 0);
  EXPECT_EQ(Tavik_SetSettingData(h.get(), nullptr), 0);
  Tavik_AppendSrcFile(h.get(), nullptr, "t");
  Tavik_AppendSrcFile(h.get(), "f", nullptr);
  EXPECT_EQ(Tavik_GetMakeFile(h.get(), nullptr), 0);
  EXPECT_EQ(Tavik_GetSrcFile(h.get(), 0, nullptr, buffer), 0);
  EXPECT_EQ(Tavik_GetSrcFile(h.get(), 0, buffer, nullptr), 0);
  EXPECT_EQ(Bytes(job_), before);

  EXPECT_EQ(Tavik_SetMakeFile(h.get(), "two\r\nlines"), 0);  // refused by the INI layer
  EXPECT_EQ(Key("MakeFile"), "keep.dmi");
  // A negative count reads as 0, so the next append becomes entry 1 and replaces a.dm.
  WritePrivateProfileStringA("TavikToolDef", "SrcCount", "-3", job_.c_str());
  EXPECT_EQ(Tavik_GetSrcFileCount(h.get()), 0);
  Tavik_AppendSrcFile(h.get(), "b.dm", "B");
  EXPECT_EQ(Key("SrcCount"), "1");
  EXPECT_EQ(Key("SrcFile_1"), "b.dm");
  // This is the largest 32-bit signed value, so count + 1 would overflow; the append has to leave
  // the count as it is.
  WritePrivateProfileStringA("TavikToolDef", "SrcCount", "2147483647", job_.c_str());
  Tavik_AppendSrcFile(h.get(), "c.dm", "C");  // the next number would not fit
  EXPECT_EQ(Key("SrcCount"), "2147483647");
}

}  // namespace
