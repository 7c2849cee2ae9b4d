#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace colvane_test {
namespace {

using Builder = FieldBookTest;

// BM1 10.000, back sight 1.500 over 12 m; A at 20 m, fore sight 0.700; BM2 5 m
// on, fore sight 1.234.
void ExampleRun(int section) {
  AddList(section, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 12.0), Lv(JDN_KIND_ROUTE, "A", 0.7, 20.0),
           Lv(JDN_KIND_END_BM, "BM2", 1.234, 5.0)});
}

TEST_F(Builder, LevellingRunFromBenchMarkToBenchMark) {
  AddBM("BM1", 10.0);
  ExampleRun(AddSection(0, "BM1", "BM2"));
  // A second section starts at BM2, which only the first run has a height for.
  const int second = AddSection(0, "BM2", "BM3");
  AddList(second, 1, {Lv(JDN_KIND_START_BM, "BM2", 1.0, 3.0), Lv(JDN_KIND_END_BM, "BM3", 0.5, 4.0)});
  ASSERT_EQ(Jdn_CalcSyuboAll(0), 0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 4u);  // BM2 closes the first run and starts the second
  EXPECT_STREQ(rows[0].name, "BM1");
  EXPECT_EQ(+rows[0].isSetup, 1);
  EXPECT_NEAR(rows[0].instrumentHeight, 11.5, 1e-9);
  EXPECT_EQ(+rows[0].backVertical, 0.0);
  EXPECT_EQ(+rows[0].cumDistance, kUnset);
  EXPECT_EQ(+rows[1].isSetup, 0);
  EXPECT_NEAR(rows[1].height, 10.8, 1e-9);
  EXPECT_NEAR(rows[1].cumDistance, 20.0, 1e-9);
  EXPECT_NEAR(rows[1].segDistance, 12.0, 1e-9);
  EXPECT_EQ(+rows[1].mainPoint, 1);
  EXPECT_NEAR(rows[2].height, 10.266, 1e-9);
  EXPECT_NEAR(rows[2].segDistance, 5.0, 1e-9);
  EXPECT_EQ(+rows[2].cumDistance, kUnset);
  EXPECT_EQ(+rows[2].kind, JDN_KIND_END_BM);
  EXPECT_EQ(+rows[2].isSetup, 1);
  EXPECT_NEAR(rows[2].backReading, 1.0, 1e-9);
  EXPECT_NEAR(rows[2].instrumentHeight, 11.266, 1e-9);  // from the known heights
  EXPECT_NEAR(rows[3].height, 10.766, 1e-9);
}

TEST_F(Builder, RunsThatCannotStartOrGoOn) {
  AddBM("BM1", 10.0);
  const int s = AddSection(0, "BM1", "BM2");
  AddList(s, 1, {Lv(JDN_KIND_ROUTE, "A", 1.0, 10.0), Lv(JDN_KIND_END_BM, "BM2", 1.0, 5.0)});
  Jdn_CalcSyuboAll(0);
  EXPECT_TRUE(Rows(1).empty());

  Jdn_InitSokDat();
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 10.0), Lv(JDN_KIND_ROUTE, "A", 1.0, 20.0),
           Lv(JDN_KIND_TURNING, "", 1.2), Lv(JDN_KIND_ROUTE, "B", 0.9, 40.0), Lv(JDN_KIND_TURNING, "NOWHERE", 1.0),
           Lv(JDN_KIND_ROUTE, "C", 1.0, 60.0)});
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 3u);  // A set up on as a turning point merges into A
  EXPECT_STREQ(rows[1].name, "A");
  EXPECT_EQ(+rows[1].isSetup, 1);
  EXPECT_NEAR(rows[1].foreReading, 1.0, 1e-9);
  EXPECT_NEAR(rows[1].backReading, 1.2, 1e-9);
  EXPECT_NEAR(rows[1].instrumentHeight, 11.7, 1e-9);
  EXPECT_NEAR(rows[2].height, 10.8, 1e-9);
}

TEST_F(Builder, GroundReadingsGetTheirOwnRows) {
  AddBM("BM1", 10.0);
  const int s = AddSection(0, "BM1", "BM2");
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 10.0), Lv(JDN_KIND_ROUTE, "A", 1.2, 20.0, 1.45, 0),
           Lv(JDN_KIND_END_BM, "BM2", 1.0, 5.0)});
  Jdn_GetGH(1);
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_STREQ(rows[2].name, "GH");
  EXPECT_EQ(+rows[2].kind, -1);
  EXPECT_EQ(+rows[2].isSetup, 0);
  EXPECT_NEAR(rows[2].foreReading, 1.45, 1e-9);
  // As read: the point gives its ground values to its ground row.
  EXPECT_EQ(+rows[1].stakeDiff, kUnset);
  EXPECT_EQ(+rows[1].groundHeight, kUnset);
  EXPECT_NEAR(rows[2].height, 10.3 - 0.25, 1e-9);

  Jdn_GetGH(0);  // the rows as stored
  JdnSyubo a;
  Jdn_GetSyubo(1, 1, &a);
  EXPECT_NEAR(a.height, 10.3, 1e-9);
  EXPECT_NEAR(a.stakeDiff, 0.25, 1e-9);
  EXPECT_NEAR(a.groundHeight, 10.05, 1e-9);
}

TEST_F(Builder, StakeRoundingOrderDependsOnTheRow) {
  SetRule(&JdnCalJkn::stakeRule, 2, 1);
  AddBM("P", 10.0);
  const int s = AddSection(2, "P", "");
  // First row: stake-to-ground rounded first. Then a sighted point at 10.000
  // (instrument height 11.203) whose difference is rounded after.
  AddList(s, 1, {Lv(JDN_KIND_START_BM, "P", 1.203, 0.0, 1.45, 0), Lv(JDN_KIND_ROUTE, "Q", 1.203, 10.0, 1.45, 0)});
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].stakeDiff, 0.25, 1e-9);
  EXPECT_NEAR(rows[0].groundHeight, 9.75, 1e-9);
  EXPECT_NEAR(rows[1].height, 10.0, 1e-9);
  EXPECT_NEAR(rows[1].stakeDiff, 0.25, 1e-9);
  EXPECT_NEAR(rows[1].groundHeight, 9.753, 1e-9);
}

TEST_F(Builder, ReturnRunFromTheOutwardEnd) {
  AddBM("BM1", 10.0);
  const int s = AddSection(2, "BM1", "");
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 0.0), Lv(JDN_KIND_ROUTE, "A", 1.0, 20.0, 0.3),
           Lv(JDN_KIND_ROUTE, "E", 0.8, 50.0)});
  // The return run starts on the last outward point and takes A's stake.
  AddList(s, 0,
          {Lv(JDN_KIND_TURNING, "", 1.1), Lv(JDN_KIND_ROUTE, "A", 1.298, 20.0),
           Lv(JDN_KIND_END_BM, "BM1", 1.8, 20.0)});
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[0].height, 10.7, 1e-9);  // the outward end height
  EXPECT_NEAR(rows[0].instrumentHeight, 11.8, 1e-9);
  EXPECT_NEAR(rows[1].height, 10.502, 1e-9);
  EXPECT_NEAR(rows[1].stakeDiff, 0.3, 1e-9);
  EXPECT_NEAR(rows[1].groundHeight, 10.202, 1e-9);
  EXPECT_NEAR(rows[1].segDistance, 0.0, 1e-9);  // the start distance was 0.0
  EXPECT_NEAR(rows[2].height, 10.0, 1e-9);  // closes: the return run is not shifted

  // Named after an outward row, it takes that row's height and distance.
  Jdn_InitSokDat();
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 0.0), Lv(JDN_KIND_ROUTE, "A", 1.0, 20.0),
           Lv(JDN_KIND_ROUTE, "E", 0.8, 50.0)});
  AddList(s, 0, {Lv(JDN_KIND_TURNING, "A", 1.0), Lv(JDN_KIND_ROUTE, "F", 1.5, 5.0)});
  Jdn_CalcSyuboAll(0);
  const auto named = Rows(0);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_NEAR(named[0].height, 10.5, 1e-9);
  EXPECT_NEAR(named[0].cumDistance, 20.0, 1e-9);
  EXPECT_NEAR(named[1].segDistance, 15.0, 1e-9);
}

TEST_F(Builder, HeightDifferencesFollowTheLastPoint) {
  AddBM("BM1", 10.0);
  const int s = AddSection(2, "BM1", "");
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 10.0), Lv(JDN_KIND_ROUTE, "A", 1.0, 20.0),
           Lv(JDN_KIND_HEIGHT_DIFF, "D", 0.25, 4.0)});
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[2].height, 10.75, 1e-9);
  EXPECT_NEAR(rows[2].foreVertical, 0.25, 1e-9);
  EXPECT_NEAR(rows[2].cumDistance, 24.0, 1e-9);
  EXPECT_NEAR(rows[2].segDistance, 4.0, 1e-9);
}

TEST_F(Builder, TotalStationSights) {
  AddBM("T1", 10.0);
  const int s = AddSection(2, "T1", "");
  // Zenith angles. The station sights T1 back and A, then a plus point P off
  // the line by angle: its segment comes by the cosine rule from A.
  AddList(s, 1,
          {Ts(JDN_KIND_START_BM, "T1", {1.5, 0.0, 90.0, 270.0, 30.0}, 0.0),
           Ts(JDN_KIND_ROUTE, "A", {1.5, 180.0, 85.0, kUnset, 40.0}, 70.0),
           Ts(JDN_KIND_PLUS, "P", {1.5, 270.0, 90.0, kUnset, 30.0})});
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[0].backVertical, 0.0, 1e-9);
  EXPECT_NEAR(rows[0].instrumentHeight, 11.5, 1e-9);
  const double v = 40.0 * std::cos(85.0 * M_PI / 180);  // 3.486
  const double d = 40.0 * std::sin(85.0 * M_PI / 180);  // 39.848
  EXPECT_NEAR(rows[1].foreVertical, 3.486, 1e-9);
  EXPECT_NEAR(rows[1].height, 11.5 + 3.486 - 1.5, 1e-9);
  EXPECT_NEAR(v, 3.486, 5e-4);
  // P is 90 degrees from A: sqrt(d^2 + 30^2).
  const double seg = std::round(std::sqrt(std::round(d * 1000) / 1000 * std::round(d * 1000) / 1000 + 900) * 1000) / 1000;
  EXPECT_NEAR(rows[2].segDistance, seg, 1e-9);
  EXPECT_NEAR(rows[2].cumDistance, seg + 70.0, 1e-9);
}

TEST_F(Builder, UnsetValuesStayUnset) {
  AddBM("T1", 10.0);
  const int s = AddSection(2, "T1", "");
  // A sight without a vertical angle has no vertical component, so nothing
  // after it gets a height.
  AddList(s, 1,
          {Ts(JDN_KIND_START_BM, "T1", {1.5, 0.0, kUnset, kUnset, 30.0}, 0.0),
           Ts(JDN_KIND_ROUTE, "A", {1.5, 180.0, 85.0, kUnset, 40.0}, 70.0)});
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(+rows[0].backVertical, kUnset);
  EXPECT_EQ(+rows[0].instrumentHeight, kUnset);
  EXPECT_EQ(+rows[1].height, kUnset);
  EXPECT_EQ(+rows[1].groundHeight, kUnset);
}

}  // namespace
}  // namespace colvane_test
