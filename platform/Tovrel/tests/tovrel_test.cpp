/*
 * Drives the report object from CreateDoc to CloseDoc on small form files and checks the recorded
 * documents and the written files. The fixture makes the forms in a fresh temporary folder and
 * resets the shared records around each test, since they outlive the Tovrel objects. The tests
 * cover page breaks, tables that take no rows, failing creation, and the output.
 */
#include "Tovrel/tovrel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Tovrel/testing.h"
#include "win/cp932.h"
#include "win/files.h"

namespace {

class TovrelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tovrel::Reset();
    // Reset leaves the folder as it was, so it is cleared separately.
    tovrel::SetOutputFolder("");
    dir = win::CreateTempFolder("tovrel");
    ASSERT_FALSE(dir.empty());
    Form("three.frm", 3);
    Form("none.frm", 0);
  }
  void TearDown() override {
    tovrel::SetOutputFolder("");
    tovrel::Reset();
    std::filesystem::remove_all(dir);
  }
  // Writes a form with document fields 1 and 2 and table 1001, whose columns show fields 3 and 4.
  // Only the number of rows a page differs between the two forms.
  void Form(const std::string& name, int rows) {
    std::ofstream(dir + "/" + name, std::ios::binary)
        << "FORM,100,80,題 & <名>\r\nFIELD,1,5,5,4\r\nFIELD,2,70,5,3\r\nTABLE,1001," << rows
        << ",5,20,6\r\nCOLUMN,1001,3,5,10,番号\r\nCOLUMN,1001,4,15,40,点名\r\n";
  }
  std::string Path(const std::string& name) { return dir + "/" + name; }
  // Puts one complete row with only its number column. A failed assertion leaves just this helper,
  // not the calling test.
  static void Row(Tovrel& t, const std::string& no) {
    ASSERT_EQ(t.TableBlockStart(1001), 1);
    t.PutField(3, no.c_str());
    t.TableBlockEnd(1001);
  }
  std::string dir;
};

TEST_F(TovrelTest, AFullPageBreaksByItselfAndPagesCanBeTurned) {
  Tovrel t(8, 0x1110000, 0);
  ASSERT_EQ(t.CreateDoc(2383, Path("three.frm").c_str(), "名", nullptr), 0);
  EXPECT_EQ(t.CreateDoc(2383, Path("three.frm").c_str(), "", ""), -1) << "one document at a time";
  t.PutField(1, "題");
  EXPECT_EQ(t.GetTableRestRecordCount(1001), 3);
  // Rows 1 to 3 fill page 1; starting row 4 turns to page 2 and leaves 2 rows free there.
  for (int i = 1; i <= 4; ++i) Row(t, std::to_string(i));
  EXPECT_EQ(t.GetTableRestRecordCount(1001), 2);  // row 4 opened page 2
  t.PutField2(2, 2, "ページ   2", 0);
  // Turns the page although page 2 still has room, so row 5 goes to page 3.
  ASSERT_EQ(t.PageNextTableControl(1001), 1);
  Row(t, "5");
  EXPECT_EQ(t.PutField2(2, 0, "x", 0), 0);
  ASSERT_EQ(t.CloseDoc(), 1);
  EXPECT_EQ(t.CloseDoc(), 0);

  auto docs = tovrel::Documents();
  ASSERT_EQ(docs.size(), 1u);
  const tovrel::Document& d = docs[0];
  EXPECT_EQ(d.kind, 2383);
  EXPECT_EQ(d.text1, "名");
  EXPECT_EQ(d.text2, "");
  EXPECT_EQ(d.flags, 0x1110000u);
  EXPECT_EQ(d.pages, 3);
  EXPECT_EQ(d.fields.at(1), "題");
  EXPECT_EQ(d.pageFields.at(2).at(2), "ページ   2");
  ASSERT_EQ(d.rows.size(), 5u);
  const int pages[] = {1, 1, 1, 2, 3};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(d.rows[i].page, pages[i]) << i;
    EXPECT_EQ(d.rows[i].fields.at(3), std::to_string(i + 1));
  }
  EXPECT_TRUE(d.files.empty()) << "no output folder";
}

TEST_F(TovrelTest, ATableWithoutRowsTakesNone) {
  Tovrel t(8, 0, 0);
  ASSERT_EQ(t.CreateDoc(1, Path("none.frm").c_str(), "", ""), 0);
  EXPECT_EQ(t.GetTableRestRecordCount(1001), 0);
  EXPECT_EQ(t.TableBlockStart(1001), 0);
  // The refused block is still open, so the field is dropped and does not become a field of the
  // document.
  EXPECT_EQ(t.PutField(3, "dropped"), 0);
  EXPECT_EQ(t.TableBlockEnd(1001), 0);
  EXPECT_EQ(t.TableBlockStart(9999), 0);  // a table the form lacks
  // Ends the second refused block too; without this the field below would be dropped as well.
  t.TableBlockEnd(9999);
  EXPECT_EQ(t.PutField(1, "kept"), 1);
  ASSERT_EQ(t.CloseDoc(), 1);
  auto d = tovrel::Documents().at(0);
  EXPECT_TRUE(d.rows.empty());
  EXPECT_EQ(d.fields.size(), 1u);
  EXPECT_EQ(d.pages, 1);
}

TEST_F(TovrelTest, DocumentsThatCannotBeMade) {
  Tovrel t(8, 0, 0);
  EXPECT_EQ(t.CreateDoc(1, Path("missing.frm").c_str(), "", ""), -1);
  EXPECT_EQ(t.CreateDoc(1, nullptr, "", ""), -1);
  EXPECT_EQ(t.PutField(1, "x"), 0);
  // Set after the two failing calls above, so the next creation passes and the one after it fails,
  // though its form is readable.
  tovrel::FailCreateDocAfter(1);
  ASSERT_EQ(t.CreateDoc(1, Path("three.frm").c_str(), "", ""), 0);
  t.CloseDoc();
  EXPECT_EQ(t.CreateDoc(1, Path("three.frm").c_str(), "", ""), -1);
  {
    Tovrel dropped(8, 0, 0);
    ASSERT_EQ(dropped.CreateDoc(1, Path("three.frm").c_str(), "", ""), 0);
  }
  // Only the document closed before the forced failure is there.
  EXPECT_EQ(tovrel::Documents().size(), 1u) << "an open document is dropped with its object";
}

TEST_F(TovrelTest, ClosingWritesATextFileAndOnePictureAPage) {
  tovrel::SetOutputFolder(dir);
  Tovrel t(8, 0, 0);
  ASSERT_EQ(t.CreateDoc(2383, Path("three.frm").c_str(), "", ""), 0);
  t.PutField(1, "筆界点成果簿");
  for (int i = 1; i <= 4; ++i) Row(t, std::to_string(i));
  ASSERT_EQ(t.CloseDoc(), 1);
  auto d = tovrel::Documents().at(0);
  // Four rows at three a page make two pages: the text file and two pictures.
  ASSERT_EQ(d.files.size(), 3u);
  EXPECT_EQ(d.files[0], dir + "/three_001.txt");
  EXPECT_EQ(d.files[2], dir + "/three_001_p2.svg");
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  std::string text = read(d.files[0]);
  EXPECT_NE(text.find("pages 2"), std::string::npos) << text;
  // The expected text is converted because the listing is written in UTF-8.
  EXPECT_NE(text.find(cp932::ToUtf8("field 1: 筆界点成果簿")), std::string::npos) << text;
  EXPECT_NE(text.find("row 1 (table 1001): 3=4"), std::string::npos) << text;
  std::string page2 = read(d.files[2]);
  EXPECT_NE(page2.find("<svg"), std::string::npos);
  EXPECT_NE(page2.find(cp932::ToUtf8("筆界点成果簿")), std::string::npos) << "document fields are on every page";
  EXPECT_NE(page2.find(">4</text>"), std::string::npos);
  // The brackets make the search match a whole label, so a 1 inside a coordinate does not count.
  EXPECT_EQ(page2.find(">1</text>"), std::string::npos) << "page 1's rows are not on page 2";
  EXPECT_NE(page2.find(cp932::ToUtf8("番号")), std::string::npos);
  tovrel::SetOutputFolder(dir + "/missing");
  ASSERT_EQ(t.CreateDoc(2383, Path("three.frm").c_str(), "", ""), 0);
  EXPECT_EQ(t.CloseDoc(), 0) << "a file that cannot be written";
  // The second document is recorded although its files failed.
  EXPECT_EQ(tovrel::Documents().size(), 2u);
}

}  // namespace
