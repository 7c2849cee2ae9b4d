/*
 * Creates real files below the temporary folder and checks how the file layer converts paths,
 * tells files from folders, opens, reads and splits text. One test closes paths with DenyAccess,
 * which is state of the process: it stays until an empty path is given, so that call has to come
 * before anything that expects access again. Clean-up goes through std::filesystem and not through
 * the layer under test.
 */
#include "win/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "win/testing.h"

namespace {

TEST(Files, BackslashBecomesSlashButNotATrailByte) {
  EXPECT_EQ(win::ToNativePath("C:\\a\\b.ini"), "C:/a/b.ini");
  EXPECT_EQ(win::ToNativePath("表\\x"), "表/x");  // 95 5C stays, then '\' turns
  EXPECT_EQ(win::ToNativePath("表"), "表");
}

TEST(Files, AFolderIsNeitherAFileNorReadable) {
  auto dir = std::filesystem::temp_directory_path() / "win_files_test";
  std::filesystem::create_directories(dir);
  auto file = dir / "f.txt";
  std::FILE* f = win::OpenFile(file.string(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(win::FileExists(file.string()));
  EXPECT_TRUE(win::FileReadable(file.string()));
  EXPECT_FALSE(win::FileExists(dir.string()));
  EXPECT_FALSE(win::FileReadable(dir.string()));
  EXPECT_TRUE(win::DirectoryExists(dir.string()));
  // On Linux fopen can open a folder for reading and fail at the first read, so the refusal has to
  // come at the open.
  EXPECT_EQ(win::OpenFile(dir.string(), "rb"), nullptr);
  EXPECT_FALSE(win::FileExists((dir / "missing").string()));
  EXPECT_FALSE(win::FileExists(""));
  std::filesystem::remove_all(dir);
}

TEST(Files, ATempFolderIsNewAndAClosedPathCannotBeOpened) {
  const std::string a = win::CreateTempFolder("win_files_"), b = win::CreateTempFolder("win_files_");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(win::DirectoryExists(a));
  EXPECT_TRUE(std::filesystem::is_empty(a));
  const std::string file = a + "/f.txt", other = b + "/f.txt";
  std::fclose(win::OpenFile(file, "wb"));
  std::fclose(win::OpenFile(other, "wb"));

  win::DenyAccess(a);  // the folder and everything in it
  EXPECT_TRUE(win::FileExists(file));
  EXPECT_FALSE(win::FileReadable(file));
  // Cleared first, so that EACCES below must come from this open and not from an earlier call.
  errno = 0;
  EXPECT_EQ(win::OpenFile(file, "rb"), nullptr);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(win::OpenFile(a + "/new.txt", "wb"), nullptr);
  EXPECT_TRUE(win::FileReadable(other));  // elsewhere nothing changes
  // This is the parent of both folders; a new one cannot be made in it, and the result is an empty
  // name.
  win::DenyAccess(std::filesystem::temp_directory_path().string());
  EXPECT_EQ(win::CreateTempFolder("win_files_"), "");
  win::DenyAccess("");
  EXPECT_TRUE(win::FileReadable(file));
  std::filesystem::remove_all(a);
  std::filesystem::remove_all(b);
}

TEST(Files, AWholeFileIsReadUpToItsLimitAndSplitIntoLines) {
  const std::string dir = win::CreateTempFolder("win_files_");
  ASSERT_FALSE(dir.empty());
  std::FILE* f = win::OpenFile(dir + "\\t.txt", "wb");
  ASSERT_NE(f, nullptr);
  // Seven bytes: a, CR, LF, LF, b, LF, c. The limit of 7 below therefore just fits and 6 does not.
  std::fputs("a\r\n\nb\nc", f);
  std::fclose(f);
  // The old content shows that a read replaces the text and does not append to it.
  std::string text = "old";
  ASSERT_TRUE(win::ReadFileBytes(dir + "\\t.txt", 7, &text));
  EXPECT_EQ(text, "a\r\n\nb\nc");
  EXPECT_FALSE(win::ReadFileBytes(dir + "\\t.txt", 6, &text));  // one byte too many
  // A failed read leaves an empty text, not the first six bytes and not the result of the read
  // before.
  EXPECT_EQ(text, "");
  EXPECT_FALSE(win::ReadFileBytes(dir + "\\none.txt", 100, &text));
  EXPECT_FALSE(win::ReadFileBytes(dir, 100, &text));
  EXPECT_FALSE(win::ReadFileBytes(dir + "\\t.txt", 100, nullptr));

  std::vector<std::string> lines;
  std::size_t pos = 0;
  std::string_view line;
  const std::string_view all = "a\r\n\nb\nc";
  while (win::NextTextLine(all, &pos, &line)) lines.emplace_back(line);
  // CR LF ends one line, the bare LF after it gives an empty line, and "c" counts as a line
  // without a line end.
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b", "c"}));
  EXPECT_FALSE(win::NextTextLine(all, nullptr, &line));
  std::filesystem::remove_all(dir);
}

}  // namespace
