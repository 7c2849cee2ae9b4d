/*
 * Looks up survey points through page matrices and copies display switches between condition
 * blocks, each test on a fresh object.
 */
#include "Sandrik/subdata.h"

#include <gtest/gtest.h>

#include "Sandrik/testing.h"

namespace {

TEST(SandrikSubData, SearchZaFindsTheNearestPointWithinTheRadiusOnItsPage) {
  CKSandrikSubData sub;
  sub.SetPage(0, MTRX(1, 0, 0, 1, 100, 0));  // survey x + 100 on the page
  sub.AddPoint(0, 7, PT(0, 0));
  sub.AddPoint(0, 8, PT(0.08, 0));
  // Page 1 gets no SetPage, so its point goes through the default matrix, which leaves (0, 0) in
  // place.
  sub.AddPoint(1, 9, PT(0, 0));
  struct Case {
    PT at;
    unsigned short page;
    double radius;
    ULONG want;
  };
  // Points 7 and 8 land at x 100 and 100.08; 100.05 is 0.05 from 7 and 0.03 from 8, both within
  // 0.1, so the nearer wins.
  const Case cases[] = {
      {PT(100.05, 0), 0, 0.1, 8},         // nearer to 8
      {PT(100.01, 0), 0, 0.1, 7},
      {PT(100.1, 0), 0, 0.1, 8},          // at the radius
      {PT(99.8, 0), 0, 0.1, 0xFFFFFFFF},  // 0.2 away
      {PT(100, 0), 2, 0.1, 0xFFFFFFFF},   // a page without points
      {PT(0, 0), 1, 0.1, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(sub.SearchZa(c.radius, c.at, c.page), c.want) << c.at.x;
  MTRX m;
  EXPECT_EQ(sub.GetUPMtrx(0, m), 1);
  EXPECT_EQ(m.m[4], 100.0);
  EXPECT_EQ(sub.GetUPMtrx(2, m), 0);
  // The count of 2 lets one call pass, fails the next and is then spent.
  sandrik::FailUPMtrxAt(2);
  EXPECT_EQ(sub.GetUPMtrx(0, m), 1);
  EXPECT_EQ(sub.GetUPMtrx(0, m), 0);
  EXPECT_EQ(sub.GetUPMtrx(0, m), 1);
}

TEST(SandrikSubData, SetAllBlkSwCopiesTheTopBlocksSwitchesToEveryPage) {
  CKSandrikSubData sub;
  sub.SetPage(0, MTRX());
  sub.SetPage(3, MTRX());
  SvyPzDocJkn& jkn = sub.PzDocJkn();
  // The mark size lies in bytes 64 to 71, just before the switches, so a copy that began too early
  // would overwrite it.
  jkn.GetPageBlk(3).markSize = 2.5;
  jkn.GetSvyTopBlk().dispSw = 2;
  jkn.GetSvyTopBlk().sw[6] = 9;
  // The page block was made before the top block changed, so it still has 0.
  EXPECT_EQ(jkn.GetPageBlk(0).dispSw, 0);
  jkn.SetAllBlkSw();
  for (unsigned short page : {static_cast<unsigned short>(0), static_cast<unsigned short>(3)}) {
    EXPECT_EQ(jkn.GetPageBlk(page).dispSw, 2);
    EXPECT_EQ(jkn.GetPageBlk(page).sw[6], 9);
  }
  double markSize = jkn.GetPageBlk(3).markSize;  // a field of the packed block, read by value
  EXPECT_EQ(markSize, 2.5);                      // only the switches
  EXPECT_TRUE(sub.IsKindOf(RUNTIME_CLASS(CKSandrikSubData)));
}

}  // namespace
