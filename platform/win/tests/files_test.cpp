#include "win/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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
  EXPECT_EQ(win::OpenFile(dir.string(), "rb"), nullptr);
  EXPECT_FALSE(win::FileExists((dir / "missing").string()));
  EXPECT_FALSE(win::FileExists(""));
  std::filesystem::remove_all(dir);
}

}  // namespace
