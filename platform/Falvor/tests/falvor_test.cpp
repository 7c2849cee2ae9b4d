/*
 * Checks definitions, the grid file and the database calls against one small part type. Definition
 * builds type 900 with a fixed record type of two columns and a repeated one of one column. The
 * database tests use the address of a local int as the handle and call falvor::Reset at both ends,
 * so records and injected failures do not pass from one test to the next.
 */
#include "Falvor/falvor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Falvor/testing.h"
#include "Nurvel/template.h"
#include "win/files.h"

namespace {

// Shared and writable: pszTitle is a char*, and one test edits kName to prove that titles are
// copied.
char kNo[] = "番号";
char kName[] = "名称";
char kAddr[] = "位置";

FalvorDef Definition() {
  FieldType fixed[] = {{1, 0.0, 0.0, 0, kNo}, {2, 1.0, 2.0, 3, kName}};
  FieldType repeated[] = {{3, 0.0, 0.0, 0, kAddr}};
  FalvorDef def(900, 1, 0, 1);
  EXPECT_TRUE(def.AddType(FalvorStruct(PART_FIXED, "固定", 1, 2, fixed)));
  EXPECT_TRUE(def.AddType(FalvorStruct(PART_REPEATED, "繰返し", 10, 1, repeated)));
  // Kind 3 is refused and adds nothing, hence the type count of 2 checked below.
  EXPECT_FALSE(def.AddType(FalvorStruct(3, "?", 1, 0, nullptr)));
  return def;
}

TEST(FalvorDef, RecordTypesKeepTheirOwnColumns) {
  FalvorDef def = Definition();
  kName[0] = 'x';  // the caller's table changes afterwards
  ASSERT_EQ(def.GetTypeCount(), 2);
  EXPECT_EQ(def.GetTypeKind(1), PART_REPEATED);
  EXPECT_EQ(def.GetTypeLimit(1), 10u);
  const FalvorStruct* fixed = def.GetType(0);
  ASSERT_NE(fixed, nullptr);
  EXPECT_STREQ(fixed->GetTitle(), "固定");
  EXPECT_STREQ(fixed->GetColumnTitle(1), "名称");  // as it was given
  EXPECT_EQ(fixed->GetColumn(1).dValue2, 2.0);
  // The columns are 0 and 1, so 2 is outside and gives the zero entry.
  EXPECT_EQ(fixed->GetColumn(2).nCode, 0u);
  EXPECT_EQ(def.GetType(2), nullptr);
  // Puts the first byte back, since later tests build their definitions from kName again.
  kName[0] = '\x96';
}

TEST(FalvorDef, TheGridFileIsAGridTemplate) {
  std::string dir = win::CreateTempFolder("falvor");
  ASSERT_FALSE(dir.empty());
  std::string path = dir + "/part.kst";
  FalvorDef def = Definition();
  ASSERT_TRUE(def.MakeGridFile(path.c_str(), "パート名"));
  std::vector<NurvelColumn> columns;
  ASSERT_TRUE(NurvelReadTemplate(path.c_str(), &columns));
  // The given first title, 2 fixed columns and 1 repeated column.
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[0].title, "パート名");
  EXPECT_EQ(columns[1].title, "番号");
  EXPECT_EQ(columns[3].title, "位置");
  EXPECT_EQ(columns[3].width, 96);
  EXPECT_FALSE(def.MakeGridFile(nullptr, "x"));
  // The folder does not exist, so the temporary file cannot be opened.
  EXPECT_FALSE(def.MakeGridFile((dir + "/no/such/folder.kst").c_str(), "x"));
  std::filesystem::remove_all(dir);
}

TEST(CFalvor, PartsUnderRecordNumbersOfTheirPartType) {
  falvor::Reset();
  int handle = 0;
  FalvorDef def = Definition();
  CFalvor db;
  EXPECT_FALSE(db.Open(nullptr, &def));
  EXPECT_FALSE(db.Open(&handle, nullptr));
  // Refuses one Open; the same call then succeeds.
  falvor::FailOpen();
  EXPECT_FALSE(db.Open(&handle, &def));
  ASSERT_TRUE(db.Open(&handle, &def));
  EXPECT_EQ(db.GetTopRecNo(), 0xFFFFFFFFu);

  PartData part(def);
  part.SetName("一");
  ASSERT_EQ(db.Append(part, 0), 1);
  EXPECT_EQ(part.GetRecNo(), 1u);
  part.SetName("二");
  // The same object is stored again: record 1 keeps its own copy with the earlier name, and part
  // now carries number 2.
  ASSERT_EQ(db.Append(part, 0), 1);
  EXPECT_EQ(part.GetRecNo(), 2u);
  PartData foreign;  // of no part type
  EXPECT_EQ(db.Append(foreign, 0), 0);

  CFalvor view = db;  // a copy reads the same parts
  PartData read(def);
  ASSERT_EQ(view.Get(1, read, 0), 1);
  EXPECT_EQ(read.GetName(), "一");
  EXPECT_EQ(read.GetRecNo(), 1u);
  read.SetName("壱");
  ASSERT_EQ(view.Set(1, read, 0), 1);
  ASSERT_EQ(db.Get(1, part, 0), 1);
  EXPECT_EQ(part.GetName(), "壱");
  // Set replaces and does not create, so a number never appended fails.
  EXPECT_EQ(db.Set(5, read, 0), 0);

  falvor::SetRecordActive(&handle, 900, 1, false);
  EXPECT_FALSE(db.IsActive(1));
  EXPECT_EQ(db.Get(1, read, 0), 0);
  EXPECT_EQ(db.GetTopRecNo(), 1u);  // inactive records are still numbered
  EXPECT_EQ(db.GetNextRecNo(1), 2u);
  EXPECT_EQ(db.GetNextRecNo(2), 0xFFFFFFFFu);
  // Zero lets no call through first: the next Get fails and the one after it succeeds.
  falvor::FailGetAfter(0);
  EXPECT_EQ(db.Get(2, read, 0), 0);
  EXPECT_EQ(db.Get(2, read, 0), 1);

  std::unique_ptr<PartData> made(db.NewPartData());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetPartType(), 900);
  falvor::Reset();
}

TEST(CFalvor, ProgramNamesOfTheDatabase) {
  falvor::Reset();
  int handle = 0;
  falvor::SetPrgName(&handle, 7, "成果簿出力");
  CString name = "old";
  EXPECT_TRUE(Falvor_GetPrgName(&handle, 7, name));
  EXPECT_EQ(name, "成果簿出力");
  EXPECT_FALSE(Falvor_GetPrgName(&handle, 8, name));
  // The failed lookup has also emptied the name found before.
  EXPECT_EQ(name, "");
  EXPECT_FALSE(Falvor_GetPrgName(nullptr, 7, name));
  falvor::Reset();
}

}  // namespace
