#include "Yelmor/yelmor.h"

#include <gtest/gtest.h>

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
  got.z = -1;
  EXPECT_EQ(points.GetRec(13, got), 0);  // no such point
  z = got.z;
  EXPECT_EQ(z, -1);
  yelmor::FailGetRecAt(1);
  EXPECT_EQ(points.GetRec(12, got), 0);
  EXPECT_EQ(points.GetRec(12, got), 1);
  CYelmor none(db + 1000);
  EXPECT_FALSE(none.IsOpen());
  EXPECT_EQ(none.GetRec(12, got), 0);
}

}  // namespace
