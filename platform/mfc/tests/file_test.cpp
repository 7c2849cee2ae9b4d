/*
 * Runs the file classes against real files in a temporary folder that is made before each test and
 * removed after it. What they write is read back as raw bytes by the standard library, so a
 * mistake shared by their own reader and writer would still show. The cases go from line ends in
 * text and binary mode, through paths and status, to calls that must fail by their result.
 */
#include "mfc/file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("mfc_file_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path dir_;
};

TEST_F(Files, TextLinesEndInCrLfAndReadBackWithoutTheirEnds) {
  std::string name = (dir_ / "list.lst").string();
  CStdioFile out;
  ASSERT_TRUE(out.Open(name.c_str(), CFile::modeCreate | CFile::modeWrite));
  EXPECT_TRUE(out.WriteString("C:\\表\\a.dm\n"));
  EXPECT_TRUE(out.WriteString("b.dm\nlast"));
  // Closed before Bytes opens the file on its own, so nothing written can still be waiting in a
  // buffer.
  out.Close();
  EXPECT_EQ(Bytes(name), "C:\\表\\a.dm\r\nb.dm\r\nlast");
  // Ends the open line "last" with a bare LF, so the text reader below meets both CR LF and LF in
  // one file.
  std::ofstream(name, std::ios::app | std::ios::binary) << "\nlf only\n";

  CStdioFile in;
  ASSERT_TRUE(in.Open(name.c_str(), CFile::modeRead));
  std::vector<std::string> lines;
  for (CString line; in.ReadString(line);) lines.emplace_back(line.View());
  EXPECT_EQ(lines, (std::vector<std::string>{"C:\\表\\a.dm", "b.dm", "last", "lf only"}));
  in.Close();

  CStdioFile binary;
  ASSERT_TRUE(binary.Open(name.c_str(), CFile::modeRead | CFile::typeBinary));
  CString first;
  EXPECT_TRUE(binary.ReadString(first));
  // In binary mode just the LF is taken off; the CR before it stays part of the line.
  EXPECT_EQ(first.View(), "C:\\表\\a.dm\r");
}

TEST_F(Files, APathIsKeptAbsoluteAndTheStatusTellsSizeTimeAndFullName) {
  fs::current_path(dir_);
  std::ofstream("data.bin", std::ios::binary) << std::string(1000, 'x');
  fs::last_write_time("data.bin", fs::file_time_type::clock::now());
  CFile f;
  ASSERT_TRUE(f.Open(".\\data.bin", CFile::modeRead | CFile::shareDenyWrite));
  // The canonical form, since the current folder may be reported with the symbolic links of the
  // temporary folder resolved.
  std::string full = (fs::canonical(dir_) / "data.bin").string();
  EXPECT_EQ(std::string(f.GetFilePath().View()), full);
  EXPECT_EQ(std::string(f.GetFileName().View()), "data.bin");
  EXPECT_EQ(f.GetLength(), 1000u);
  char buf[10];
  EXPECT_EQ(f.Read(buf, sizeof buf), 10u);
  EXPECT_EQ(f.GetPosition(), 10u);
  EXPECT_EQ(f.SeekToEnd(), 1000u);
  CFileStatus status;
  ASSERT_TRUE(f.GetStatus(status));
  EXPECT_STREQ(status.m_szFullName, full.c_str());
  EXPECT_EQ(status.m_size, 1000u);
  EXPECT_NEAR(static_cast<double>(status.m_mtime.GetTime()), static_cast<double>(std::time(nullptr)), 5.0);
  f.Close();
  EXPECT_TRUE(f.GetFilePath().IsEmpty());

  // 64-bit sizes: a sparse file past 4 GiB.
  fs::resize_file("data.bin", 5'000'000'000ull);
  CFileStatus big;
  ASSERT_TRUE(CFile::GetStatus("data.bin", big));
  // A size cut to 32 bits would read 705,032,704 here.
  EXPECT_EQ(big.m_size, 5'000'000'000ull);
  ASSERT_TRUE(CFile::GetStatus(dir_.c_str(), big));
  EXPECT_EQ(big.m_attribute & CFile::directory, CFile::directory);
  EXPECT_FALSE(CFile::GetStatus("missing", big));
  // Leaves the folder before TearDown removes it; later tests would otherwise start in a folder
  // that is gone.
  fs::current_path(fs::temp_directory_path());
}

TEST_F(Files, FailuresAreResultsAndFoldersDoNotOpen) {
  CFile f;
  CFileException error;
  EXPECT_FALSE(f.Open((dir_ / "missing").c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(f.Open(dir_.c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  EXPECT_FALSE(f.Open(nullptr, CFile::modeRead));
  EXPECT_FALSE(f.Write("x", 1));
  EXPECT_EQ(f.Read(nullptr, 1), 0u);
  std::string name = (dir_ / "a.txt").string();
  ASSERT_TRUE(f.Open(name.c_str(), CFile::modeCreate | CFile::modeReadWrite));
  EXPECT_FALSE(f.Open(name.c_str(), CFile::modeRead));  // one file at a time
  // Shows that the refused second Open left the first file open and writable.
  EXPECT_TRUE(f.Write("abc", 3));
  f.Close();
  EXPECT_TRUE(CFile::Remove(name.c_str()));
  EXPECT_FALSE(fs::exists(name));
  EXPECT_FALSE(CFile::Remove(name.c_str()));
  EXPECT_FALSE(CFile::Remove(dir_.c_str()));
  EXPECT_TRUE(fs::exists(dir_));
}

}  // namespace
