/*
 * Checks that the fixed record is unreadable until written and that the database makes EltrinData
 * parts it can store.
 */
#include "Eltrin/eltrin.h"

#include <gtest/gtest.h>

#include <memory>

#include "Falvor/testing.h"

namespace {

TEST(Eltrin, TheFixedRecordOfAResultBook) {
  EltrinData data;
  EXPECT_EQ(data.GetPartType(), ELTRIN_PARTTYPE);
  SVY02383_FIX fix{-1, 0, {}};
  EXPECT_EQ(data.GetF(fix), 0);
  ASSERT_EQ(data.PutF(SVY02383_FIX{7, 1, {}}), 1);
  ASSERT_EQ(data.GetF(fix), 1);
  EXPECT_EQ(fix.workNo, 7);
  EXPECT_EQ(fix.kind, 1);
  // A default PartData has no part type, so writing its type 0 record is refused.
  EltrinData foreign{PartData()};
  EXPECT_EQ(foreign.PutF(fix), 0);
}

TEST(Eltrin, TheDatabaseMakesItsOwnPartData) {
  falvor::Reset();
  int handle = 0;
  CEltrinDB db(&handle);
  ASSERT_TRUE(db.IsOpen());
  std::unique_ptr<PartData> part(db.NewPartData());
  ASSERT_NE(dynamic_cast<EltrinData*>(part.get()), nullptr);
  EXPECT_EQ(db.Append(*part, 0), 1);
  falvor::FailOpen();
  // Uses up the one refusal; the next line fails for its NULL handle instead.
  EXPECT_FALSE(CEltrinDB(&handle).IsOpen());
  EXPECT_FALSE(CEltrinDB(nullptr).IsOpen());
  falvor::Reset();
}

}  // namespace
