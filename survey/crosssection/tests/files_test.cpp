// Opening, closing, deleting and counting through the exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Brennic/brennic.h"
#include "temp_files.h"
#include "win/testing.h"

namespace {

using tempfiles::ReadBytes;
using tempfiles::TempDir;
using tempfiles::WriteBytes;

// Opens, counts, writes and deletes files through a fresh handle and a folder of its own for each
// test. The open mode decides what is allowed next: 0 writes, 1 appends and 2 reads. Results are
// checked twice where it matters, by the returned code and by the bytes or entries found on disk.
// TearDown closes the handle before the folder object is destroyed.
class Files : public ::testing::Test {
 protected:
  void SetUp() override { h = Odn_OpnLib(); }
  void TearDown() override { Odn_ClsLib(h); }
  OdnHandle h;
  TempDir dir;
};

TEST_F(Files, OpeningErrorsGiveMinusSevenAndCreateNothing) {
  std::string existing = dir.File("existing.txt");
  WriteBytes(existing, "/HEAD,OUDAN,3.0\n");
  // The name alone has 260 bytes, so the full path is past the 259 bytes a handle can hold.
  std::string longPath = dir.File(std::string(260, 'a'));
  std::string missingFolder = dir.File("missing/sub/out.txt");
  std::string unreadable = dir.File("unreadable.txt");
  WriteBytes(unreadable, "/HEAD,OUDAN,3.0\n");
  struct Case {
    const char* what;
    std::string path;
    int mode;
    bool closed;  // the file layer refuses it, whoever the tests run as
  } cases[] = {
      {"missing file", dir.File("missing.txt"), 2, false},
      {"folder, read", dir.Path().string(), 2, false},
      {"folder, write", dir.Path().string(), 0, false},
      {"folder, append", dir.Path().string(), 1, false},
      {"260-byte path, read", longPath, 2, false},
      {"260-byte path, write", longPath, 0, false},
      {"empty path", "", 0, false},
      {"folder that does not exist", missingFolder, 0, false},
      {"unreadable file", unreadable, 2, true},
  };
  for (const Case& c : cases) {
    // Each case begins with a readable file open. The read after the failed open must give
    // ODN_ERR_FILE, which shows that the old file was closed and is not read by mistake.
    ASSERT_EQ(Odn_FileOpen(h, existing.c_str(), 2), 0);  // a file open before the failing call
    win::DenyAccess(c.closed ? c.path : std::string());
    EXPECT_EQ(Odn_FileOpen(h, c.path.c_str(), c.mode), ODN_ERR_FILE) << c.what;
    win::DenyAccess("");
    EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), ODN_ERR_FILE) << c.what << ": no file stays open";
  }
  EXPECT_EQ(Odn_FileOpen(h, nullptr, 0), ODN_ERR_FILE);
  // The write and append cases must not leave anything behind, so the folder holds just
  // existing.txt and unreadable.txt.
  std::size_t entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) entries += e.exists();
  EXPECT_EQ(entries, 2u);  // only the files made above
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

TEST_F(Files, DirectionOfTheStreamIsChecked) {
  std::string path = dir.File("a.txt");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 0), 0);
  EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), ODN_ERR_FILE);
  EXPECT_EQ(Odn_GetDataCnt(h, ODN_FMT_K57), ODN_ERR_FILE);
  // Finishing without a section writes the end mark alone, so the later read meets the end of data
  // at once and gives ODN_ERR_END.
  EXPECT_EQ(Odn_WriteFinish(h, ODN_FMT_OUDAN), 0);
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 2), 0);
  // The refused writes must also leave no trace, which the comparison of the file's bytes after
  // the loop confirms.
  for (int type = 0; type < 4; ++type) {
    EXPECT_EQ(Odn_WriteStart(h, type, 0), ODN_ERR_FILE);
    EXPECT_EQ(Odn_Write(h, type), ODN_ERR_FILE);
    EXPECT_EQ(Odn_WriteFinish(h, type), ODN_ERR_FILE);
  }
  EXPECT_EQ(ReadBytes(path), "/EOF\r\n");
  EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), ODN_ERR_END);
  // A bad type outranks the open mode, and further down also a closed file.
  EXPECT_EQ(Odn_Read(h, 7), ODN_ERR_FORMAT);
  EXPECT_EQ(Odn_Write(h, -1), ODN_ERR_FORMAT);
  Odn_FileClose(h);
  EXPECT_EQ(Odn_Write(h, -1), ODN_ERR_FORMAT);
  EXPECT_EQ(Odn_Write(h, 0), ODN_ERR_FILE);
}

TEST_F(Files, BackslashesAreFolderSeparators) {
  // The folder is made first because opening for writing does not create missing folders.
  std::filesystem::create_directories(dir.Path() / "sub");
  std::string windowsPath = dir.Path().string() + "\\sub\\b.txt";
  ASSERT_EQ(Odn_FileOpen(h, windowsPath.c_str(), 0), 0);
  Odn_WriteFinish(h, ODN_FMT_K57);
  Odn_FileClose(h);
  EXPECT_EQ(ReadBytes(dir.File("sub/b.txt")), "/EF,\r\n");
}

TEST_F(Files, CountingSectionsRewinds) {
  std::string path = dir.File("count.txt");
  // Two sections, the first with a second head block that must not be counted as a section. There
  // is no end mark, so reading past the last section gives ODN_ERR_EOF.
  WriteBytes(path,
             "/HEAD,OUDAN,3.0\r\n1,0,,,\r\nC,0,0,0\r\n/EOP\r\n/HEAD2\r\nX,0,0,0\r\n"
             "/HEAD,OUDAN,3.0\r\n1,0,,,\r\nC,0,0,0\r\n/EOP\r\n");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 2), 0);
  EXPECT_EQ(Odn_GetDataCnt(h, ODN_FMT_OUDAN), 2);
  EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), 0);
  // One section is left after the first read, so the count is 1, and afterwards the position is
  // back at the start of the file. Counting in the middle of a reading loop would therefore read
  // sections again.
  EXPECT_EQ(Odn_GetDataCnt(h, ODN_FMT_OUDAN), 1);  // from the current position on
  EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), 0);        // the first section again
  EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), 0);
  EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), ODN_ERR_EOF);
  EXPECT_EQ(Odn_GetDataCnt(h, 9), ODN_ERR_FORMAT);

  struct Case {
    int type;
    const char* text;
    int count;
  } cases[] = {
      {ODN_FMT_K57, "/OS,1,A,0,0,0,0,1,\n/OS,1,A,0,0,0,0,3,\n/OS,2,B,,,,,,\n/OSX\n", 3},
      {ODN_FMT_SIMA_OBS, "L00,1,x,\nL01,a\nL00\n", 0},  // a header, but no section ends
      // Three sections under the one file header: three, not the one "L00".
      {ODN_FMT_SIMA_OBS, "Z00,x,\nL00,1,x,\nL01,a\nL19,\nL01,b\nL19,\nL01,c\nL19,\nL99,\n", 3},
      {ODN_FMT_SIMA_LINK, "I00,1\nI01,a\nI01,b\nI02\n", 2},
  };
  // What counts as a section differs by type: K57 counts /OS lines of either kind but not /OSX,
  // observation data counts the closing L19, and connection data counts I01.
  for (const Case& c : cases) {
    WriteBytes(path, c.text);
    ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 2), 0);
    EXPECT_EQ(Odn_GetDataCnt(h, c.type), c.count) << c.type;
  }
}

TEST_F(Files, HeaderOnlyIntoAnEmptyFileWhenAsked) {
  std::string path = dir.File("h.k57");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 0), 0);
  // With 1 the header goes into an empty file. With 1 or 2 it is left out when the file has
  // content, and with 0 it is written regardless, which gives the doubled line at the end.
  Odn_WriteStart(h, ODN_FMT_K57, 1);
  Odn_FileClose(h);
  EXPECT_EQ(ReadBytes(path), "/LS,0,,\r\n");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 1), 0);  // append to a file with a line
  Odn_WriteStart(h, ODN_FMT_K57, 1);
  Odn_WriteStart(h, ODN_FMT_K57, 2);
  Odn_FileClose(h);
  EXPECT_EQ(ReadBytes(path), "/LS,0,,\r\n");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 1), 0);
  Odn_WriteStart(h, ODN_FMT_K57, 0);
  Odn_FileClose(h);
  EXPECT_EQ(ReadBytes(path), "/LS,0,,\r\n/LS,0,,\r\n");
}

TEST_F(Files, DeleteClosesAndRemovesOnlyFiles) {
  std::string path = dir.File("d.txt");
  WriteBytes(path, "x\n");
  // The file is open when it is deleted, and the read afterwards finds no open file.
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 2), 0);
  EXPECT_EQ(Odn_DeleteFile(h, path.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(Odn_Read(h, ODN_FMT_OUDAN), ODN_ERR_FILE);
  // A folder, a null path and a file already gone all give 0, so the result does not tell whether
  // something was removed.
  EXPECT_EQ(Odn_DeleteFile(h, dir.Path().string().c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.Path()));
  EXPECT_EQ(Odn_DeleteFile(h, nullptr), 0);
  EXPECT_EQ(Odn_DeleteFile(h, path.c_str()), 0);
}

}  // namespace
