/*
 * Runs path splitting, path joining and the access check against tables of inputs and expected
 * parts. The texts are double-byte, so a byte 5C may be the second half of a character, and many
 * rows exist to show that such a byte is not taken for a separator. The two length tests show that
 * a part too long for its buffer loses whole characters.
 */
#include "win/crt.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(Crt, SplitPathKeepsDoubleByteCharactersWhole) {
  struct Case {
    const char* path;
    const char* drive;
    const char* dir;
    const char* fname;
    const char* ext;
  } cases[] = {
      {"C:\\Tools\\Tavik.exe", "C:", "\\Tools\\", "Tavik", ".exe"},
      {"/tmp/a.b/job.ini", "", "/tmp/a.b/", "job", ".ini"},
      {"job.ini", "", "", "job", ".ini"},
      {"/tmp/x/", "", "/tmp/x/", "", ""},
      {"表.ini", "", "", "表", ".ini"},         // 95 5C: not a separator
      {"C:\\表\\ソ.a.b", "C:", "\\表\\", "ソ.a", ".b"},  // ソ is 83 5C
      {"archive.", "", "", "archive", "."},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    _splitpath(c.path, drive, dir, fname, ext);
    EXPECT_STREQ(drive, c.drive) << c.path;
    EXPECT_STREQ(dir, c.dir) << c.path;
    EXPECT_STREQ(fname, c.fname) << c.path;
    EXPECT_STREQ(ext, c.ext) << c.path;
  }
  // Null outputs are skipped and a null path counts as empty; the preset "x" shows that dir is
  // really overwritten.
  char dir[_MAX_DIR] = "x";
  _splitpath(nullptr, nullptr, dir, nullptr, nullptr);
  EXPECT_STREQ(dir, "");
}

TEST(Crt, SplitPathCutsAPartThatDoesNotFitAtACharacterBoundary) {
  // The buffer has 256 bytes, so 255 hold text. The 254 letters leave one byte, half of the first
  // 表, and that character is dropped whole.
  std::string longName(254, 'a');
  longName += "表表";  // 258 bytes
  char fname[_MAX_FNAME];
  _splitpath(("/d/" + longName).c_str(), nullptr, nullptr, fname, nullptr);
  EXPECT_EQ(std::string(fname), std::string(254, 'a'));  // 表 would end at byte 256
}

TEST(Crt, MakePathAddsTheSeparatorColonAndDot) {
  struct Case {
    const char* drive;
    const char* dir;
    const char* fname;
    const char* ext;
    const char* path;
  } cases[] = {
      {"C", "\\Tools", "dm_tool", "ini", "C:\\Tools\\dm_tool.ini"},
      {"C:", "\\Tools\\", "dm_tool", ".ini", "C:\\Tools\\dm_tool.ini"},
      {"", "/tmp/x/", nullptr, nullptr, "/tmp/x/"},
      {nullptr, "C:\\表", "a", nullptr, "C:\\表\\a"},  // the trail 5C is no separator
      {nullptr, nullptr, "job", "", "job"},
      {nullptr, nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    char path[_MAX_PATH];
    _makepath(path, c.drive, c.dir, c.fname, c.ext);
    EXPECT_STREQ(path, c.path);
  }
  // 257 bytes plus the added separator make 258. The buffer of 260 takes 259 and a NUL, so one
  // byte is left for a two-byte name: the name goes, the separator stays.
  std::string dir(257, 'd');
  char path[_MAX_PATH];
  _makepath(path, nullptr, dir.c_str(), "表", nullptr);
  EXPECT_EQ(std::string(path), dir + "\\");  // 表 would pass 259 bytes
}

TEST(Crt, AccessTellsExistenceAndRefusesBadArguments) {
  auto dir = std::filesystem::temp_directory_path() / "win_crt_test";
  std::filesystem::create_directories(dir);
  auto file = dir / "f.ini";
  std::ofstream(file) << "x";
  EXPECT_EQ(_access(file.c_str(), 0), 0);
  EXPECT_EQ(_access(file.c_str(), 6), 0);
  EXPECT_EQ(_access(dir.c_str(), 0), 0);
  EXPECT_EQ(_access((dir / "missing").c_str(), 0), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(_access("", 0), -1);
  // Mode 1 is none of the existence, read and write modes (0, 2, 4, 6), so it is refused even
  // though the file exists.
  EXPECT_EQ(_access(file.c_str(), 1), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(_access(nullptr, 0), -1);
  std::filesystem::remove_all(dir);
}

}  // namespace
