// The observation list as the host's field-book programs print it: a
// DormelPrintOut made on a field book and PrintOutDormel called; what it
// leaves is the host's closed form documents.
#include "Dormel/dormel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Falvor/testing.h"
#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "Pelgrin/testing.h"
#include "Pendrel/app.h"
#include "Pendrel/part_system.h"
#include "Tenvrik/tenvrik.h"
#include "Tovrel/testing.h"
#include "Umvar/testing.h"
#include "Yelmor/testing.h"
#include "win/files.h"

namespace {

// Builds a field book on an observation database and a point database with 20 named points. The
// tests add forms and records, print, and look at the closed documents.
class FieldBookList : public ::testing::Test {
 protected:
  void SetUp() override {
    falvor::Reset();
    tovrel::Reset();
    umvar::ResetRecords();
    pelgrin::ResetCalJkn();
    folder = win::CreateTempFolder("dormel");
    umvar::SetFormFolder(folder);
    // The binder folder is the same temporary folder, so the place-name file written by a test is
    // found there.
    kovrel::SetKorvaPath(KORVAPATH_BINDER, folder.c_str());
    app.SetPartSysNo(1);
    KorvaSysData data;
    data.m_nSysNo = 1;
    data.m_hDatabase = &handle;
    app.SetPartSysData(data);
    ULONG pointDB = yelmor::NewDatabase();
    // Points 1 to 20 cover every number the records use; the highest is target 14, from station 10
    // with three observations.
    for (ULONG no = 1; no <= 20; ++no) {
      SvyZaRec rec;
      rec.no = no;
      std::string name = "点" + std::to_string(no);
      std::memcpy(rec.name, name.data(), name.size());
      yelmor::PutRec(pointDB, rec);
    }
    points = std::make_unique<CYelmor>(pointDB);
    db = std::make_unique<CDrelmoDB>(&handle);
    // The book is given plain pointers; both databases are declared before it and so outlive it.
    book = std::make_unique<Yatyo_Nt>(db.get(), points.get());
  }
  void TearDown() override {
    umvar::SetFormFolder("");
    kovrel::ResetKorvaPaths();
    std::filesystem::remove_all(folder);
    falvor::Reset();
    tovrel::Reset();
    pelgrin::ResetCalJkn();
    yelmor::ResetDatabases();
  }

  // Writes a form with the place name (field 1), the total (field 31) and a table whose page
  // length the test chooses.
  void AddForm(const std::string& name, int rows) {
    std::filesystem::create_directories(folder + "/147");
    std::ofstream out(folder + "/147/" + name, std::ios::binary);
    out << "FORM,297,210,観測手簿\r\nFIELD,1,20,10,4\r\nFIELD,31,250,190,4\r\nTABLE,1001," << rows
        << ",10,30,6\r\n";
    // Fifteen columns, each 18 wide: field 6 starts at 10 and field 20 at 262, so the last ends at
    // 280, inside the form's width of 297.
    for (int f = 6; f <= 20; ++f) out << "COLUMN,1001," << f << "," << (f - 6) * 18 + 10 << ",18,F" << f << "\r\n";
  }
  // An observation record of station `station`, back-sight station + 1 and
  // `count` targets from station + 2: its record number.
  ULONG AddRecord(DWORD flag, LONG station, int count) {
    DrelmoData rec;
    rec.SetFlag(flag);
    // Station 10, for example, has back sight 11 and, with three observations, targets 12, 13 and
    // 14.
    rec.PutFix(SVY00106_KEISOKU_FIX{station, station + 1, {}, 0.1234567});
    for (int k = 0; k < count; ++k) {
      SVY00106_KEISOKU_REP rep{};
      rep.targetNo = station + 2 + k;
      rep.values[3] = 10.0 + k;  // the distance of field 10
      rec.AddRep(rep);
    }
    EXPECT_EQ(db->Append(rec, 0), 1);
    return rec.GetRecNo();
  }
  // Two listed records of three observations around one that is not.
  void ThreeRecords() {
    // r3 carries a further flag bit, so the test for the listed bit must not be a comparison of
    // the whole flag word.
    r1 = AddRecord(DORMEL_LISTED, 1, 3);
    r2 = AddRecord(0x1000, 5, 2);
    r3 = AddRecord(DORMEL_LISTED | 0x1, 10, 3);
  }
  int PrintAll() {
    // The constructor takes the name by non-const reference, so it needs a named CString and not a
    // temporary.
    CString place("大字北");
    DormelPrintOut list(book.get(), place);
    return list.PrintOutDormel();
  }
  // The rows whose station and back-sight names were put.
  static std::vector<int> NamedRows(const tovrel::Document& d) {
    std::vector<int> named;
    for (std::size_t i = 0; i < d.rows.size(); ++i) {
      // A field that was never put is missing from the row's map, which differs from one put as
      // empty text.
      if (d.rows[i].fields.count(6) != 0) named.push_back(static_cast<int>(i));
    }
    return named;
  }

  int handle = 0;
  CKApp app;
  // The current part system's data, as the application keeps it.
  KorvaSysData& System() { return *app.GetPartSysData(1); }
  std::unique_ptr<CYelmor> points;
  std::unique_ptr<CDrelmoDB> db;
  std::unique_ptr<Yatyo_Nt> book;
  std::string folder;
  ULONG r1 = 0, r2 = 0, r3 = 0;
};

// Six rows come from two records of three. On one long page the names stand at each record's
// start, rows 0 and 3. On pages of two (rows 0-1, 2-3, 4-5) the page tops 2 and 4 join them.
TEST_F(FieldBookList, ListedRecordsOnAPageOf25AndOnPagesOf2) {
  AddForm("a.frm", 25);
  ThreeRecords();
  ASSERT_EQ(PrintAll(), 1);
  std::vector<tovrel::Document> docs = tovrel::Documents();
  ASSERT_EQ(docs.size(), 1u);
  tovrel::Document d = docs[0];
  EXPECT_EQ(d.kind, 147);
  EXPECT_EQ(d.text1, " ");
  EXPECT_EQ(d.text2, " ");
  EXPECT_EQ(d.device, 8);
  EXPECT_EQ(d.flags, 0x1110000u);
  EXPECT_EQ(d.fields.at(1), "大字北");
  EXPECT_EQ(d.fields.at(31), "6点") << "the record without 0x2000 neither prints nor counts";
  ASSERT_EQ(d.rows.size(), 6u);
  EXPECT_EQ(NamedRows(d), (std::vector<int>{0, 3}));
  // The point name is put as the number, a blank and the name.
  EXPECT_EQ(d.rows[0].fields.at(6), "1 点1");
  EXPECT_EQ(d.rows[0].fields.at(7), "2 点2");
  EXPECT_EQ(d.rows[2].fields.at(8), "5 点5");
  EXPECT_EQ(d.rows[3].fields.at(6), "10 点10");
  EXPECT_EQ(d.rows[5].fields.at(8), "14 点14");

  tovrel::Reset();
  std::filesystem::remove(folder + "/147/a.frm");
  AddForm("a.frm", 2);
  ASSERT_EQ(PrintAll(), 1);
  d = tovrel::Documents().at(0);
  EXPECT_EQ(d.pages, 3);
  EXPECT_EQ(d.rows[2].page, 2);
  EXPECT_EQ(NamedRows(d), (std::vector<int>{0, 2, 3, 4})) << "again at the top of each page";
}

// Each document has its own total: 6 on both, where a count running on over the forms would give
// 12 on the second.
TEST_F(FieldBookList, TwoFormsPrintTheWholeListWithOneTotalAndARefusedFormIsSkipped) {
  AddForm("a.frm", 25);
  AddForm("b.frm", 4);
  ThreeRecords();
  ASSERT_EQ(PrintAll(), 1);
  std::vector<tovrel::Document> docs = tovrel::Documents();
  ASSERT_EQ(docs.size(), 2u);
  for (const tovrel::Document& d : docs) {
    EXPECT_EQ(d.rows.size(), 6u);
    EXPECT_EQ(d.fields.at(31), "6点");
  }
  tovrel::Reset();
  tovrel::FailCreateDocAfter(0);
  ASSERT_EQ(PrintAll(), 1);
  docs = tovrel::Documents();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_NE(docs[0].form.find("b.frm"), std::string::npos);
}

// Each call stops for one reason only, as the earlier obstacle is removed first: listed records
// are added before the cancelled run, and that run's choice is used up before the conditions fail.
TEST_F(FieldBookList, NothingIsPrintedWhenCancelledUnlistedOrWithoutConditions) {
  AddForm("a.frm", 25);
  AddRecord(0x1000, 1, 2);
  EXPECT_EQ(PrintAll(), 0) << "no listed record";
  ThreeRecords();
  umvar::ScriptFormSelect(0);
  EXPECT_EQ(PrintAll(), 0) << "cancelled";
  pelgrin::FailGetCalJkn(-2);
  EXPECT_EQ(PrintAll(), 0) << "no conditions";
  EXPECT_TRUE(tovrel::Documents().empty());
  // All three runs opened and closed the bracket, since the form choice comes before the search
  // for listed records.
  EXPECT_EQ(umvar::GlobalStarts(), 3);
  EXPECT_EQ(umvar::GlobalEnds(), 3);
  EXPECT_EQ(umvar::FormSelectCalls().back(), (std::pair<int, int>{147, 1}));
}

// Of the five numbers given only r3 survives: 0xFFFFFFFF and 99 are no records, r2 lacks the
// listed bit and r1 is inactive. r3 stands first in the list, and its three rows are all that is
// printed.
TEST_F(FieldBookList, GivenRecordsInTheirOrderAndUnreadableOnesPassedOver) {
  AddForm("a.frm", 25);
  ThreeRecords();
  falvor::SetRecordActive(&handle, DRELMO_PARTTYPE, r1, false);
  CDWordArray records;
  for (DWORD r : {static_cast<DWORD>(r3), 0xFFFFFFFFu, 99u, static_cast<DWORD>(r2), static_cast<DWORD>(r1)})
    records.Add(r);
  {
    DormelPrintOut list(book.get(), records);
    ASSERT_EQ(list.PrintOutDormel(), 1);
  }
  tovrel::Document d = tovrel::Documents().at(0);
  ASSERT_EQ(d.rows.size(), 3u);
  EXPECT_EQ(d.rows[0].fields.at(6), "10 点10");
  EXPECT_EQ(d.fields.at(31), "3点");

  falvor::SetRecordActive(&handle, DRELMO_PARTTYPE, r1, true);
  tovrel::Reset();
  // The unlisted r2 is read as well, since its flag is known only after the read; that makes three
  // reads before printing begins.
  falvor::FailGetAfter(3);  // the three reads of the selection succeed, the re-read of r1 fails
  ASSERT_EQ(PrintAll(), 1);
  d = tovrel::Documents().at(0);
  ASSERT_EQ(d.rows.size(), 3u);
  EXPECT_EQ(d.rows[0].fields.at(6), "10 点10");
  EXPECT_EQ(d.fields.at(31), "3点") << "the total counts the rows printed";

  tovrel::Reset();
  falvor::FailGetAfter(0);  // r1 cannot be read for the selection
  ASSERT_EQ(PrintAll(), 1);
  // Only r3 is left, with its three rows; one failed read does not end the selection.
  EXPECT_EQ(tovrel::Documents().at(0).rows.size(), 3u);
}

// With one part the list stays. With two it is emptied, even though the second run is cancelled at
// the form choice.
TEST_F(FieldBookList, TheCalculationPartListIsClearedOnlyAboveOne) {
  AddForm("a.frm", 25);
  ThreeRecords();
  System().m_calcParts = {1};
  PrintAll();
  EXPECT_EQ(System().GetCalcPartNum(), 1);
  System().m_calcParts.push_back(2);
  umvar::ScriptFormSelect(0);
  PrintAll();
  EXPECT_EQ(System().GetCalcPartNum(), 0);
}

// Distances get 3 decimals, angles 4 and heights 2, and heights are cut off instead of rounded, so
// a value treated as the wrong quantity shows in the printed text.
TEST_F(FieldBookList, ValuesAreRoundedByTheFieldBooksConditions) {
  AddForm("a.frm", 25);
  DrelmoData rec;
  rec.SetFlag(DORMEL_LISTED);
  rec.PutFix(SVY00106_KEISOKU_FIX{1, 2, {}, 0.1234567});
  SVY00106_KEISOKU_REP rep{};
  rep.targetNo = 3;
  // The doubles at 4, 12, 20, ..., 84.
  const double values[11] = {123.45304, 45.30305, 90.0, 12.3456, 5.0005, -5.0005, 1.239, 1.5, 10.59595, 2.999, 0.5};
  // The array is copied in the order of the offsets, so 12.3456 is values[3], at offset 28, and
  // prints in field 10.
  std::memcpy(rep.values, values, sizeof values);
  rec.AddRep(rep);
  ASSERT_EQ(db->Append(rec, 0), 1);

  ShboCalJkn jkn{};
  jkn.dstDecimals = 3;
  jkn.dstRound = SVY_ROUND_HALF;
  jkn.hAngDecimals = 4;
  jkn.hAngRound = SVY_ROUND_HALF;
  jkn.vAngDecimals = 4;
  jkn.vAngRound = SVY_ROUND_HALF;
  jkn.hgtDecimals = 2;
  jkn.hgtRound = SVY_ROUND_DOWN;
  pelgrin::SetCalJkn(jkn);
  ASSERT_EQ(PrintAll(), 1);
  // Field 18 shows the carry in an angle written as degrees, minutes and seconds: 10.59595 is
  // 10°59'59.5", which rounds to 60 seconds and so becomes 11.0000. Field 12 shows the cut: 1.239
  // gives 1.23.
  const std::map<int, std::string> expected = {
      {6, "1 点1"},     {7, "2 点2"},     {8, "3 点3"},  {9, "123.4530"}, {10, "12.346"},
      {11, "45.3031"},   {12, "1.23"},      {13, "1.50"},   {14, "90.0000"}, {15, "0.123457"},
      {16, "5.001"},     {17, "-5.001"},    {18, "11.0000"}, {19, "2.99"},   {20, "0.50"}};
  EXPECT_EQ(tovrel::Documents().at(0).rows.at(0).fields, expected);

  // The preset the field book received.
  std::optional<ShboCalJkn> preset = pelgrin::LastPreset();
  ASSERT_TRUE(preset.has_value());
  const unsigned char bytes[32] = {1, 3, 0, 4, 0, 3, 0, 4, 0, 3, 0, 4, 0, 0, 3, 0,
                                   4, 0, 3, 0, 4, 0, 3, 0, 4, 0, 4, 0, 5, 0, 0, 0};
  // Comparing raw bytes checks the layout of the structure along with its values, so moving or
  // resizing a member fails here too.
  EXPECT_EQ(std::memcmp(&*preset, bytes, sizeof bytes), 0);
}

// The constructor with a record list is used because it is the one that reads the file.
TEST_F(FieldBookList, ThePlaceNameFile) {
  AddForm("a.frm", 25);
  ThreeRecords();
  CDWordArray records;
  records.Add(r1);
  auto printed = [&] {
    tovrel::Reset();
    // The name is read when the object is made, so each call needs a new one to see the changed
    // file.
    DormelPrintOut list(book.get(), records);
    EXPECT_EQ(list.PrintOutDormel(), 1);
    return tovrel::Documents().at(0).fields.at(1);
  };
  EXPECT_EQ(printed(), "") << "no file";
  const std::string ini = folder + "/YaUIPNm.INI";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is read.
  std::ofstream(ini, std::ios::binary) << "[YaUI_NM]\r\nPLACENAME=大字南\r\n";
  EXPECT_EQ(printed(), "大字南");
  // A two-byte character across byte 32 is left out whole.
  std::ofstream(ini, std::ios::binary) << "[YaUI_NM]\r\nPLACENAME=" << std::string(31, 'A') << "東京\r\n";
  EXPECT_EQ(printed(), std::string(31, 'A'));
}

}  // namespace
