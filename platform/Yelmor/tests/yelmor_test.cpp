/*
 * Checks reads by point number and the report names built from them. Each test fills its own new
 * database, so points of the same number cannot meet.
 */
#include "Yelmor/yelmor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Yelmor/testing.h"

namespace {

TEST(Yelmor, GetRecReadsThePointOfAnOpenDatabase) {
  ULONG db = yelmor::NewDatabase();
  SvyZaRec rec;
  rec.no = 12;
  rec.flags = SVYZA_HASZ;
  rec.z = 12.345;
  yelmor::PutRec(db, rec);
  CYelmor points(db);
  ASSERT_TRUE(points.IsOpen());
  SvyZaRec got;
  ASSERT_EQ(points.GetRec(12, got), 1);
  double z = got.z;  // a field of the packed record, read by value
  WORD flags = got.flags;
  EXPECT_EQ(z, 12.345);
  EXPECT_EQ(flags, SVYZA_HASZ);
  // The stored elevation is 12.345, so a -1 that survives the failed read shows that the record
  // was left untouched.
  got.z = -1;
  EXPECT_EQ(points.GetRec(13, got), 0);  // no such point
  z = got.z;
  EXPECT_EQ(z, -1);
  // The failure strikes once: the same point reads again on the second try.
  yelmor::FailGetRecAt(1);
  EXPECT_EQ(points.GetRec(12, got), 0);
  EXPECT_EQ(points.GetRec(12, got), 1);
  // Handles are handed out counting up by one, so this one has not been issued.
  CYelmor none(db + 1000);
  EXPECT_FALSE(none.IsOpen());
  EXPECT_EQ(none.GetRec(12, got), 0);
}

TEST(Yelmor, PointsAsReportsNameThem) {
  ULONG db = yelmor::NewDatabase();
  SvyZaRec rec;
  rec.no = 7;
  // In CP932 the three kanji take 6 bytes and the 14 letters 14, which is exactly 20. No NUL fits,
  // and memcpy writes none past the field.
  std::memcpy(rec.name, "基準点ABCDEFGHIJKLMN", sizeof rec.name);  // fills the whole field
  yelmor::PutRec(db, rec);
  rec = SvyZaRec{};
  rec.no = 8;
  yelmor::PutRec(db, rec);
  CYelmor points(db);
  struct Case {
    int kind;
    ULONG no;
    BOOL found;
    const char* name;
  };
  const Case cases[] = {{1, 7, TRUE, "7"},   {2, 7, TRUE, "基準点ABCDEFGHIJKLMN"}, {3, 7, TRUE, "7 基準点ABCDEFGHIJKLMN"},
                        {3, 8, TRUE, "8"},   {4, 7, FALSE, ""},                   {3, 9, FALSE, ""}};
  for (const Case& c : cases) {
    // Starts non-empty so that the failing cases show the name being cleared.
    CString name("old");
    EXPECT_EQ(points.GetReportNoName(c.kind, c.no, name), c.found) << c.kind << " " << c.no;
    EXPECT_EQ(name, c.name) << c.kind << " " << c.no;
  }
}

}  // namespace
