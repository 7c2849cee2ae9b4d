#include <gtest/gtest.h>

#include "fixture.h"

namespace colvane_test {
namespace {

using Results_ = FieldBookTest;

// BM1 (10.000) to BM2 (11.000). Outward: A 10.002 at 20 m with a stake
// `outwardStake` (a ground reading when `groundReading`), P (plus) 9.500 at
// 30 m, B (off route) at 35 m. Return: A 10.005 at `returnDistance` with
// stake `returnStake`.
void Example(double outwardStake, bool groundReading, double returnStake, double returnDistance = 20.0) {
  AddBM("BM1", 10.0);
  AddBM("BM2", 11.0);
  const int s = AddSection(0, "BM1", "BM2");
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.0, 0.0), Lv(JDN_KIND_ROUTE, "A", 0.998, 20.0, outwardStake, groundReading ? 0 : 1),
           Lv(JDN_KIND_PLUS, "P", 1.5, 30.0), Lv(JDN_KIND_OFF_ROUTE, "B", 1.0, 35.0),
           Lv(JDN_KIND_END_BM, "BM2", 0.0, 5.0)});
  AddList(s, 0,
          {Lv(JDN_KIND_START_BM, "BM2", 1.0, 5.0), Lv(JDN_KIND_ROUTE, "A", 1.995, returnDistance, returnStake),
           Lv(JDN_KIND_END_BM, "BM1", 2.0, 20.0)});
}

TEST_F(Results_, OnePerRoutePlusAndHeightDifferencePoint) {
  Example(0.2, false, kUnset);
  Jdn_CalcSyuboAll(0);
  Jdn_CalcSeika();
  int count = 0, flagged = 0;
  Jdn_GetSeikaCnt(&count, &flagged);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(flagged, 1);
  const auto res = Results();
  EXPECT_STREQ(res[0].name, "A");
  EXPECT_NEAR(res[0].height, 10.004, 1e-9);  // (10.002 + 10.005) / 2 = 10.0035
  EXPECT_NEAR(res[0].groundHeight, 9.804, 1e-9);  // outward 9.802, return 9.805 by the outward stake
  EXPECT_NEAR(res[0].cumDistance, 20.0, 1e-9);
  EXPECT_EQ(+res[0].isPlus, 0);
  EXPECT_EQ(+res[0].mainPoint, 1);
  EXPECT_STREQ(res[1].name, "P");
  EXPECT_NEAR(res[1].height, 9.5, 1e-9);
  EXPECT_EQ(+res[1].isPlus, 1);
  JdnSeika out;
  EXPECT_EQ(Jdn_GetSeika(2, &out), -1);
}

TEST_F(Results_, ADifferentDistanceIsNoMatch) {
  Example(0.2, false, kUnset, 20.001);
  Jdn_CalcSyuboAll(0);
  Jdn_CalcSeika();
  const auto res = Results();
  ASSERT_EQ(res.size(), 2u);
  EXPECT_NEAR(res[0].height, 10.002, 1e-9);
  EXPECT_NEAR(res[0].groundHeight, 9.802, 1e-9);
}

struct GroundCase {
  int groundMode;
  int flag;
  bool groundReading;  // the outward stake is a ground staff reading
  double returnStake;
  double ground;
};

TEST_F(Results_, GroundHeightsByMode) {
  const GroundCase cases[] = {
      {0, 1, false, 0.3, 9.754},   // mean of 9.802 and 9.705
      {0, 0, false, 0.3, 9.704},   // averaged height less the return stake
      {0, 0, false, kUnset, 9.804},  // the return stake from the outward stakes
      {1, 1, true, kUnset, 9.804}, // one stake: averaged height less it
      {1, 0, true, kUnset, 9.802}, // one stake: that row's ground height
      {1, 1, true, 0.3, 9.754},    // both: the mean
      {1, 0, true, 0.3, 9.754},    // both: height less their mean, 10.004 - 0.25
  };
  for (const GroundCase& c : cases) {
    Reset();
    Jdn_GetGH(c.groundMode);
    Jdn_SeikaJiban(c.flag);
    Example(c.groundReading ? 1.198 : 0.2, c.groundReading, c.returnStake);
    Jdn_CalcSyuboAll(0);
    Jdn_CalcSeika();
    const auto res = Results();
    ASSERT_EQ(res.size(), 2u);
    EXPECT_NEAR(res[0].groundHeight, c.ground, 1e-9)
        << "mode " << c.groundMode << " flag " << c.flag << " return stake " << c.returnStake;
  }
}

TEST_F(Results_, SameNamesMatchInReverseOrder) {
  AddBM("BM1", 10.0);
  AddBM("BM2", 11.0);
  const int s = AddSection(0, "BM1", "BM2");
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.0, 0.0), Lv(JDN_KIND_ROUTE, "X", 1.0, 10.0),
           Lv(JDN_KIND_ROUTE, "X", 0.5, 20.0), Lv(JDN_KIND_END_BM, "BM2", 0.0, 5.0)});
  AddList(s, 0,
          {Lv(JDN_KIND_START_BM, "BM2", 1.0, 5.0), Lv(JDN_KIND_ROUTE, "X", 1.504, 20.0),
           Lv(JDN_KIND_ROUTE, "X", 2.002, 10.0), Lv(JDN_KIND_END_BM, "BM1", 2.0, 10.0)});
  Jdn_CalcSyuboAll(0);
  Jdn_CalcSeika();
  const auto res = Results();
  ASSERT_EQ(res.size(), 2u);
  EXPECT_NEAR(res[0].height, 9.999, 1e-9);   // 10.000 with 9.998
  EXPECT_NEAR(res[1].height, 10.498, 1e-9);  // 10.500 with 10.496
}

TEST_F(Results_, ClientResultsAreAppended) {
  JdnSeika s;
  Jdn_NulSeika(&s);
  EXPECT_EQ(+s.height, kUnset);
  EXPECT_EQ(+s.isPlus, 0);
  s.isPlus = 1;
  EXPECT_EQ(Jdn_AddSeika(&s), 0);
  EXPECT_EQ(Jdn_AddSeika(&s), 0);
  int count, flagged;
  Jdn_GetSeikaCnt(&count, &flagged);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(flagged, 2);
  Jdn_InitSeika();
  Jdn_GetSeikaCnt(&count, &flagged);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace colvane_test
