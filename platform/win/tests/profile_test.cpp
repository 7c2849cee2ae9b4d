/*
 * Exercises INI reading and writing through the Windows profile functions and the win::Ini
 * functions beside them. A typical test puts raw bytes in a file, calls the layer, then compares
 * either the value read or the whole file byte for byte, since a write must keep what it does not
 * change. Further tests cover names and values with double-byte characters, buffer limits, refused
 * writes, links, permissions and two processes writing at once. The fixture gives each test its
 * own folder and file, and DenyAccess has to be lifted within the test that uses it.
 */
#include "win/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "win/cp932.h"
#include "win/error.h"
#include "win/testing.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own per test: tests run in parallel processes.
class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("win_profile_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder of the same name, and the tests for missing
    // files need an empty one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = (dir_ / "cond.ini").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Goes round the profile layer, so the bytes and line ends are exactly those given. The stream
  // is a temporary: it closes at the end of the statement, and the next read sees the whole
  // content.
  void Put(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }
  // Binary mode keeps CR LF visible, so line ends are part of the comparison.
  std::string Contents() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Reads through the public function with room for 255 bytes; a longer value would come back cut.
  std::string Get(const char* section, const char* key, const char* def = "") const {
    char buf[256];
    GetPrivateProfileStringA(section, key, def, buf, sizeof buf, file_.c_str());
    return buf;
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(Profile, MissingFileGivesDefaultsAndAFirstWriteCreatesIt) {
  EXPECT_EQ(Get("Lathren", "MultiPick", "dflt  "), "dflt");  // trailing blanks of a default go
  EXPECT_EQ(GetPrivateProfileIntA("Lathren", "MultiPick", 7, file_.c_str()), 7u);
  EXPECT_FALSE(win::IniRead(file_, "Lathren", "MultiPick"));
  char buf[8];
  // The result counts the characters copied without the NUL, here the single "0" of the default.
  EXPECT_EQ(GetPrivateProfileStringA("Lathren", "MultiPick", "0", buf, sizeof buf, nullptr), 1u);
  EXPECT_STREQ(buf, "0");  // no file at all reads as a missing one
  EXPECT_FALSE(fs::exists(file_));
  // Deleting from a missing file changes nothing and creates nothing.
  EXPECT_TRUE(WritePrivateProfileStringA("Lathren", "MultiPick", nullptr, file_.c_str()));
  EXPECT_FALSE(fs::exists(file_));

  EXPECT_TRUE(WritePrivateProfileStringA("Lathren", "MultiPick", "1", file_.c_str()));
  // The first write makes the section header as well as the entry, both ended by CR LF.
  EXPECT_EQ(Contents(), "[Lathren]\r\nMultiPick=1\r\n");
  EXPECT_EQ(GetPrivateProfileIntA("Lathren", "MultiPick", 7, file_.c_str()), 1u);
}

TEST_F(Profile, NamesCompareWithoutCaseAndTheFirstMatchWins) {
  Put("[dastrel]\nCOMBDIFFAREA=0.5\ncombdiffarea=9\n[DASTREL]\nCombDiffArea=8\n");
  EXPECT_EQ(Get("Dastrel", "CombDiffArea"), "0.5");
  // Blanks around the section and key asked for are dropped before comparing.
  EXPECT_EQ(Get(" Dastrel ", " combDiffArea "), "0.5");
  // The file was put with bare LF; a write to one entry gives CR LF to the other lines too.
  ASSERT_TRUE(WritePrivateProfileStringA("DASTREL", "CombDiffArea", "0.25", file_.c_str()));
  // The first entry of the first section changes, spelt as the file spells it.
  EXPECT_EQ(Contents(), "[dastrel]\r\nCOMBDIFFAREA=0.25\r\ncombdiffarea=9\r\n[DASTREL]\r\nCombDiffArea=8\r\n");
  // A trail byte that equals an ASCII letter is not folded: ア (83 41) and ッ (83 61).
  Put("[S]\n\x83\x41=1\n");
  // Folding byte by byte would turn 61 into 41 and find the entry of the other character.
  EXPECT_EQ(Get("S", "\x83\x61", "none"), "none");
  EXPECT_EQ(Get("s", "\x83\x41"), "1");
}

TEST_F(Profile, AWriteKeepsEveryOtherLineAndComment) {
  Put("; condition file\n"
      "top=before any section\n"
      "[Mossel]\r\n"
      "  ; mode of the page\n"
      "Mode = 2\n"
      "odd line without equals\n"
      "\n"
      "; about the next section\n"
      "[Lathren]\n"
      "MultiPick=0\n");
  // The entry is written anew as "Mode=1": its place is kept, the blanks around "=" are not.
  ASSERT_TRUE(WritePrivateProfileStringA("Mossel", "Mode", "1", file_.c_str()));
  // A new key goes right after the last entry of its section, so the odd line, the blank line and
  // the comment that introduces the next section stay behind it.
  ASSERT_TRUE(WritePrivateProfileStringA("Mossel", "Dist", "1e+100", file_.c_str()));
  // No such section exists yet, so it is added at the end of the file.
  ASSERT_TRUE(WritePrivateProfileStringA("Nerith", "Dname", "横断", file_.c_str()));
  EXPECT_EQ(Contents(),
            "; condition file\r\n"
            "top=before any section\r\n"
            "[Mossel]\r\n"
            "  ; mode of the page\r\n"
            "Mode=1\r\n"
            "Dist=1e+100\r\n"
            "odd line without equals\r\n"
            "\r\n"
            "; about the next section\r\n"
            "[Lathren]\r\n"
            "MultiPick=0\r\n"
            "[Nerith]\r\n"
            "Dname=横断\r\n");
  EXPECT_EQ(Get("Mossel", "; mode of the page", "none"), "none");  // a comment is never a key
  EXPECT_EQ(Get("Lathren", "MultiPick"), "0");
}

TEST_F(Profile, ValuesAreTrimmedAndUnquoted) {
  // Blanks outside quotes are cut and those inside are kept. One matching pair of quotes, double
  // or single, is removed; the lone quote of d has no partner and remains part of the value.
  Put("[S]\na =  spaced value  \nb=\"quoted \"\nc='x'\nd=\"half\ne=\n");
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {{"a", "spaced value"}, {"b", "quoted "}, {"c", "x"}, {"d", "\"half"}, {"e", ""}};
  for (const auto& c : cases) EXPECT_EQ(Get("S", c.key, "default"), c.value) << c.key;
  // The string function returns the empty value as it is, while the integer function falls back to
  // its default.
  EXPECT_EQ(GetPrivateProfileIntA("S", "e", 5, file_.c_str()), 5u);  // empty value: the default
}

TEST_F(Profile, IntegersParseLikeWindows) {
  Put("[S]\na=42\nb=-1\nc=+7\nd=12abc\ne=abc\nf=4294967295\n");
  struct Case {
    const char* key;
    UINT value;
  } cases[] = {{"a", 42}, {"b", 0xFFFFFFFFu}, {"c", 7}, {"d", 12}, {"e", 0}, {"f", 0xFFFFFFFFu}, {"zz", 99}};
  // -1 wraps to 0xFFFFFFFF in the unsigned result, and "12abc" is read up to its first non-digit.
  // "abc" gives 0 and not the default 99, which appears here for the missing key zz.
  for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileIntA("S", c.key, 99, file_.c_str()), c.value) << c.key;
}

TEST_F(Profile, ValueCutAtBufferSizeNeverEndsInALoneLeadByte) {
  Put("[S]\nk=A要素B\n");  // 41 | 97 76 | 91 66 | 42
  struct Case {
    DWORD size;
    DWORD result;
    const char* text;
  } cases[] = {{1, 0, ""}, {2, 1, "A"}, {3, 2, "A"}, {4, 3, "A要"}, {5, 4, "A要"}, {6, 5, "A要素"},
               {7, 6, "A要素B"}, {8, 6, "A要素B"}};
  // At size 3 two bytes fit before the NUL, A and the lead byte 97. The lone lead byte is blanked
  // out, so the text is "A", yet the result is still 2. The result is thus size - 1 when the value
  // is cut, and can be larger than the length of the text.
  for (const auto& c : cases) {
    char buf[16];
    // The fill makes a write beyond the given size visible at buf[c.size].
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", "", buf, c.size, file_.c_str()), c.result) << c.size;
    EXPECT_STREQ(buf, c.text) << c.size;
    EXPECT_EQ(buf[c.size], 'x') << "wrote past the buffer at size " << c.size;
  }
  // Size 0 leaves no room even for a NUL, so nothing may be written.
  char untouched = 'x';
  EXPECT_EQ(GetPrivateProfileStringA("S", "k", "", &untouched, 0, file_.c_str()), 0u);
  EXPECT_EQ(untouched, 'x');
}

TEST_F(Profile, SectionAndKeyListsEndInTwoNuls) {
  Put("[One]\na=1\nB=2\nA=3\n[two]\n[ONE]\nc=4\n");
  char buf[64];
  std::memset(buf, 'x', sizeof buf);
  DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buf, sizeof buf, file_.c_str());
  // n counts the NUL after each name but not the closing one: "One", NUL, "two", NUL make 8, and
  // the ninth byte ends the list. [ONE] repeats [One] and is not listed again.
  EXPECT_EQ(std::string(buf, n + 1), std::string("One\0two\0\0", 9));
  n = GetPrivateProfileStringA("one", nullptr, "", buf, sizeof buf, file_.c_str());
  // "A" repeats "a" and is left out. "c" stands in the second section of that name, which is not
  // looked at, just as a read takes the first match.
  EXPECT_EQ(std::string(buf, n + 1), std::string("a\0B\0\0", 5));
  // Too small: the last name is cut and followed by two NULs; the result is size - 2.
  std::memset(buf, 'x', sizeof buf);
  // Of 7 bytes two are kept for the closing NULs, which leaves 5 for "One", its NUL and the "t" of
  // "two".
  n = GetPrivateProfileStringA(nullptr, nullptr, "", buf, 7, file_.c_str());
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(std::string(buf, 7), std::string("One\0t\0\0", 7));
  EXPECT_EQ(buf[7], 'x');
  // Nothing to list.
  n = GetPrivateProfileStringA("none", nullptr, "", buf, sizeof buf, file_.c_str());
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(std::string(buf, 2), std::string("\0\0", 2));
}

TEST_F(Profile, DeletingKeysAndSections) {
  Put("[A]\nx=1\ny=2\n; kept\n[B]\nz=3\n");
  // Deleting matches names without case, as reading does, and takes out just the entry's line; the
  // comment stays.
  ASSERT_TRUE(WritePrivateProfileStringA("a", "X", nullptr, file_.c_str()));
  EXPECT_EQ(Contents(), "[A]\r\ny=2\r\n; kept\r\n[B]\r\nz=3\r\n");
  // Deleting a section removes everything from its header to the next one, the comment included.
  ASSERT_TRUE(WritePrivateProfileStringA("A", nullptr, nullptr, file_.c_str()));
  EXPECT_EQ(Contents(), "[B]\r\nz=3\r\n");
}

TEST_F(Profile, WritesThatWouldBreakTheFileAreRefused) {
  Put("[S]\r\nk=1\r\n");
  using namespace std::string_view_literals;
  // Each row would read back as something else: a line break starts a new line or section, "="
  // ends a key early, "]" closes the header, a leading "[" or ";" turns the entry into a header or
  // comment, and a NUL does not belong in a text file.
  struct Case {
    std::string_view section;
    std::string_view key;
    std::string_view value;
  } cases[] = {{"S", "k", "1\r\n[T]"}, {"S", "k=", "1"},       {"S]", "k", "1"},     {"S\n", "k", "1"},
               {"S", "[k", "1"},      {"S", ";k", "1"},       {"S\0T"sv, "k", "1"}, {"S", "k\0"sv, "1"},
               {"S", "k", "1\0"sv},   {"S\x83", "k", "1"}};  // the lead byte would take the ']'
  for (const auto& c : cases) {
    // Cleared per row, so that the error of the row before cannot satisfy the check.
    SetLastError(0);
    EXPECT_FALSE(win::IniWrite(file_, c.section, c.key, c.value)) << c.section << c.key << c.value;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  // Deletions check their names too, although they would add no text to the file.
  EXPECT_FALSE(win::IniDeleteKey(file_, "S", "k\0"sv));
  EXPECT_FALSE(win::IniDeleteSection(file_, "S\0"sv));
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "1", file_.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "1", nullptr));
  // Neither the refused writes nor the refused deletions have touched the file.
  EXPECT_EQ(Contents(), "[S]\r\nk=1\r\n");
}

TEST_F(Profile, SectionNamesAreReadAndCheckedByCharacter) {
  // ゾ 83 5D, 江 8D 5D, 従 8F 5D: a trail byte that is ']'.
  for (const char* name : {"ゾーン", "江戸", "従来"}) {
    ASSERT_TRUE(WritePrivateProfileStringA(name, "Key", name, file_.c_str())) << name;
    EXPECT_EQ(Get(name, "Key"), name);
  }
  // A search for the byte 5D would end the first name after its first byte; the names come back
  // whole because the reader goes by character.
  EXPECT_EQ(win::IniSectionNames(file_), (std::vector<std::string>{"ゾーン", "江戸", "従来"}));
  EXPECT_EQ(Contents(), "[ゾーン]\r\nKey=ゾーン\r\n[江戸]\r\nKey=江戸\r\n[従来]\r\nKey=従来\r\n");
  // A line that ends in the trail byte 0x5D opens no section.
  Put("[ゾーン]\nA=1\n[ゾ\nB=2\n[\x83]\nC=3\n");
  EXPECT_EQ(win::IniSectionNames(file_), std::vector<std::string>{"ゾーン"});
  // "[ゾ" is 5B 83 5D, so its last byte is half a character and not a bracket; "[\x83]" has the
  // same bytes. Neither line closes a header, and B and C therefore still belong to the first
  // section.
  EXPECT_EQ(win::IniKeyNames(file_, "ゾーン"), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(Profile, AReadOnlyFileIsNotWritten) {
  Put("[S]\r\nk=1\r\n");
  ::chmod(file_.c_str(), 0444);  // no write permission for anyone: refused whoever asks, root too
  SetLastError(0);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "2", file_.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // Deleting rewrites the file as well, so it is refused like a write; reading below still works.
  EXPECT_FALSE(WritePrivateProfileStringA("S", nullptr, nullptr, file_.c_str()));
  EXPECT_EQ(Get("S", "k"), "1");
  ::chmod(file_.c_str(), 0644);
  EXPECT_EQ(Contents(), "[S]\r\nk=1\r\n");
}

TEST_F(Profile, AWriteThroughALinkChangesItsTarget) {
  Put("[S]\r\nk=1\r\n");
  fs::create_directories(dir_ / "links");
  const fs::path link = dir_ / "links" / "cond.ini";
  fs::create_symlink("../cond.ini", link);  // relative to the link's folder
  // Were the link itself replaced by a new file, cond.ini would keep k=1 and the link would be
  // gone; the two checks below rule out both.
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", link.string().c_str()));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(), "[S]\r\nk=2\r\n");
  EXPECT_EQ(Get("S", "k"), "2");
  // A link whose target is not there yet: the write makes the target.
  const fs::path dangling = dir_ / "dangling.ini";
  fs::create_symlink(dir_ / "made.ini", dangling);
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "3", dangling.string().c_str()));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "made.ini"));
}

TEST_F(Profile, TwoProcessesWritingOneFileLoseNoWrite) {
  // Both processes write this many keys of their own into one section, so 600 must be there at the
  // end.
  constexpr int kKeys = 300;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // The child must leave through _exit: returning would run the fixture's TearDown in the child
    // and delete the folder while the other process is still writing.
    if (children[c] == 0) {
      bool ok = true;
      for (int i = 0; i < kKeys; ++i) {
        std::string key = "P" + std::to_string(c) + "_" + std::to_string(i);
        // The write stands before "&& ok", so it is carried out even after an earlier one has
        // failed.
        ok = WritePrivateProfileStringA("Shared", key.c_str(), std::to_string(i).c_str(), file_.c_str()) && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write reported failure";
  }
  std::vector<std::string> keys = win::IniKeyNames(file_, "Shared");
  // A write reads the file, changes it and stores it again. Without a lock around the whole
  // sequence, one process could store a state read before the other's change, and a key would be
  // missing here.
  EXPECT_EQ(keys.size(), 2u * kKeys);
  for (int c = 0; c < 2; ++c) {
    // A sample is enough after the count: steps of 37 give 0, 37 and so on to 296, nine keys per
    // process.
    for (int i = 0; i < kKeys; i += 37) {
      EXPECT_EQ(Get("Shared", ("P" + std::to_string(c) + "_" + std::to_string(i)).c_str()), std::to_string(i));
    }
  }
  std::size_t files = 0;  // neither a lock file nor a temporary is left
  for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);
}

TEST_F(Profile, AFileRewrittenInPlaceIsReadAfresh) {
  // Same size, same file, within one tick of the clock: a read must not
  // keep what it read before.
  for (const char* value : {"1", "2", "3"}) {
    // Size, file and possibly time stamp equal those of the previous round, so a cache that
    // trusted them would return the old value.
    Put(std::string("[S]\nk=") + value + "\n");
    EXPECT_EQ(Get("S", "k"), value);
    EXPECT_EQ(win::IniKeyNames(file_, "S"), std::vector<std::string>{"k"});
  }
  fs::remove(file_);
  // A removed file must not be answered from memory either.
  EXPECT_EQ(Get("S", "k", "gone"), "gone");
}

TEST_F(Profile, AFileThatCannotBeReadIsNeverReplaced) {
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "1", dir_.string().c_str()));  // a folder
  // The missing folder "no" is not created for the write.
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "1", (dir_ / "no" / "x.ini").string().c_str()));
  Put("[S]\r\nk=1\r\n");
  win::DenyAccess(file_);  // unreadable, whoever the tests run as
  EXPECT_EQ(Get("S", "k", "none"), "none");
  SetLastError(0);
  // The new content is built from the old. Going on without being able to read it would leave a
  // file with just this one entry and lose the rest.
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "2", file_.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // Lifted before Get, which goes through the closed layer; Contents opens the file directly and
  // would work either way.
  win::DenyAccess("");
  EXPECT_EQ(Contents(), "[S]\r\nk=1\r\n");
  EXPECT_EQ(Get("S", "k"), "1");
  // No temporary is left behind.
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
  EXPECT_LE(files, 1u);
}

TEST_F(Profile, AReplacedFileKeepsItsPermissions) {
  Put("[S]\r\nk=1\r\n");
  ::chmod(file_.c_str(), 0640);
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", file_.c_str()));
  struct stat st;
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  // The mask removes the file type bits. 0640 differs from the usual mode of a new file, so a
  // replacement that did not copy the mode would show.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(Profile, WindowsPathsAndCp932TextsRoundTrip) {
  // Mixes the slashes of the folder with a backslash before the name. It is the same file as
  // file_, which is why Get finds the entry.
  std::string winPath = dir_.string() + "\\cond.ini";
  const char* text = "表示\\ソ";  // trail bytes 0x5C of 表 and ソ stay as they are
  ASSERT_TRUE(WritePrivateProfileStringA("断面", "名前", text, winPath.c_str()));
  EXPECT_EQ(Get("断面", "名前"), text);
  // Reading through the Windows spelling must lead to the same file as writing did.
  EXPECT_EQ(win::IniRead(winPath, "断面", "名前").value_or(""), text);
}

}  // namespace
