/*
 * Stores a pair of numbers as an extension block on a group and reads it back, before and after
 * the group is in the drawing, then goes through the cases that must answer 0.
 */
#include <gtest/gtest.h>

#include "Umbrel/testing.h"
#include "drawing.h"

namespace {

TEST(UmbrelHikiLn, LeaderDataOnAGroup) {
  Drawing d;
  DELM_SUB group(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UmbrelExtHikiLn set{12, 34};
  // A new group carries it into the drawing with it.
  ASSERT_EQ(SetHikiLn(&d.u, &group, &set), 1);
  ULONG no = d.Put(group);
  ASSERT_NE(no, UMBREL_NONE);
  // Opened anew by number, so the values come from the drawing and not from the object that was
  // stored.
  DELM_SUB stored(&d.u, no, UMBREL_NONE, nullptr);
  UmbrelExtHikiLn got;
  ASSERT_NE(GetHikiLn(&d.u, &stored, &got), 0);
  EXPECT_EQ(got.strNo, 12u);
  EXPECT_EQ(got.lineNo, 34u);
  set.lineNo = UMBREL_NONE;
  ASSERT_EQ(SetHikiLn(&d.u, &stored, &set), 1);  // replaces
  ASSERT_NE(GetHikiLn(&d.u, &stored, &got), 0);
  EXPECT_EQ(got.lineNo, UMBREL_NONE);

  // Without data, with a block of another size, and NULL arguments: 0 and
  // the data none.
  DELM_SUB other(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  ULONG otherNo = d.Put(other);
  DELM_SUB bad(&d.u, otherNo, UMBREL_NONE, nullptr);
  EXPECT_EQ(GetHikiLn(&d.u, &bad, &got), 0);
  EXPECT_EQ(got.strNo, UMBREL_NONE);
  BYTE four[4] = {1, 2, 3, 4};
  ASSERT_NE(AppendExtData(&d.u, &bad, UMBRELEXT_HIKILN, four, sizeof four, 0), UMBREL_NONE);
  // Set to a wrong value first, so the failing read has to reset it.
  got.strNo = 5;
  EXPECT_EQ(GetHikiLn(&d.u, &bad, &got), 0);
  EXPECT_EQ(got.strNo, UMBREL_NONE);
  EXPECT_EQ(GetHikiLn(nullptr, &stored, &got), 0);
  EXPECT_EQ(GetHikiLn(&d.u, &stored, nullptr), 0);
  EXPECT_EQ(SetHikiLn(&d.u, nullptr, &set), 0);
  // The data goes through the counted append, so a failure there must come back as 0.
  umbrel::FailExtAppendAt(d.u, 1);
  EXPECT_EQ(SetHikiLn(&d.u, &stored, &set), 0);
}

}  // namespace
