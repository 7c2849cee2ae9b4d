/*
 * Stores a part with one fixed and three repeated records through CDrelmoDB, reads it back into a
 * second part, then checks absent records and the pointers a Yatyo_Nt hands back.
 */
#include "Drelmo/drelmo.h"

#include <gtest/gtest.h>

#include "Falvor/testing.h"

namespace {

TEST(Drelmo, ObservationRecordsGoThroughTheDatabase) {
  falvor::Reset();
  int handle = 0;
  CDrelmoDB db(&handle);
  ASSERT_TRUE(db.IsOpen());
  DrelmoData rec;
  rec.SetFlag(0x2000);
  SVY00106_KEISOKU_FIX fix{3, 4, {}, 1.5};
  ASSERT_EQ(rec.PutFix(fix), 1);
  // Gives targetNo 10, 11 and 12 with first values 5.0, 5.5 and 6.0, so index 2 below must read 12
  // and 6.0.
  for (LONG t = 10; t < 13; ++t) ASSERT_EQ(rec.AddRep(SVY00106_KEISOKU_REP{t, {0.5 * t}}), 1);
  ASSERT_EQ(db.Append(rec, 0), 1);

  DrelmoData back;
  ASSERT_EQ(db.Get(rec.GetRecNo(), back, 0), 1);
  EXPECT_EQ(back.GetFlag(), 0x2000u);
  EXPECT_EQ(back.GetCnt(), 3);
  SVY00106_KEISOKU_FIX f{};
  ASSERT_EQ(back.GetFix(f), 1);
  EXPECT_EQ(LONG{f.backNo}, 4);  // copies: the fields are unaligned
  EXPECT_EQ(double{f.value26}, 1.5);
  SVY00106_KEISOKU_REP r{};
  ASSERT_EQ(back.GetRep(2, r), 1);
  EXPECT_EQ(LONG{r.targetNo}, 12);
  EXPECT_EQ(double{r.values[0]}, 6.0);
  // A marker that no stored record has: the three records sit at 0 to 2, so index 3 must fail and
  // leave it.
  r.targetNo = -5;
  EXPECT_EQ(back.GetRep(3, r), 0);
  EXPECT_EQ(LONG{r.targetNo}, -5) << "unchanged";

  DrelmoData empty;
  EXPECT_EQ(empty.GetFix(f), 0) << "a fixed part never set";
  EXPECT_EQ(empty.GetCnt(), 0);

  CYelmor points(0);
  Yatyo_Nt book(&db, &points);
  EXPECT_EQ(book.GetDrelmoDB(), &db);
  EXPECT_EQ(book.GetYelmor(), &points);
  falvor::Reset();
}

}  // namespace
