/*
 * Writes an INI file with one busy section between two others and reads that section in a single
 * call. The result is a list of pairs, not a map, so order and repeated keys survive; a missing
 * section or file gives an empty list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "win/profile.h"

namespace {

TEST(ProfileSection, ASectionIsReadWholeInFileOrder) {
  auto dir = std::filesystem::temp_directory_path() / "win_profile_section_test";
  std::filesystem::create_directories(dir);
  auto file = (dir / "job.ini").string();
  std::ofstream(file, std::ios::binary) << "[Other]\r\nSrcFile_1=no\r\n[ TavikToolDef ]\r\n; a comment\r\n"
                                           "SrcCount = 2\r\nsrcfile_1=\"a b\"\r\nSrcFile_1=second\r\n"
                                           "junk\r\nSrcFile_2=\r\n[Last]\r\nx=1\r\n";
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // The section name matches without case or blanks. Both spellings of the repeated key are kept,
  // quotes are removed, the empty value stays, and the comment and the line without "=" are
  // skipped.
  EXPECT_EQ(win::IniReadSection(file, "tavikTOOLdef"),
            (Entries{{"SrcCount", "2"}, {"srcfile_1", "a b"}, {"SrcFile_1", "second"}, {"SrcFile_2", ""}}));
  EXPECT_EQ(win::IniReadSection(file, "Missing"), Entries{});
  EXPECT_EQ(win::IniReadSection((dir / "none.ini").string(), "TavikToolDef"), Entries{});
  std::filesystem::remove_all(dir);
}

}  // namespace
