/*
 * Runs small levelling sections through the reduction and compares the computed rows and run
 * summaries with hand-worked heights. A test enters bench marks, then a section, then its reading
 * lists; Jdn_CalcSyuboAll or Jdn_CalcSyubo fills the rows and summaries that Rows and Summary
 * fetch, with 1 for the outward run and 0 for the return. The argument of Jdn_CalcSyuboAll decides
 * whether the misclosure is spread over the rows. Lists and results live in the library, so a test
 * that enters a second example clears the first with Jdn_ClsLib.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace colvane_test {
namespace {

using Reduction = FieldBookTest;

// BM1 (10.000) to BM2 (11.000) over two turning points T1 and T2; the run
// computes 10.996 at BM2.
int ClosureExample(bool withDistances = true) {
  AddBM("BM1", 10.0);
  AddBM("BM2", 11.0);
  const int s = AddSection(0, "BM1", "BM2");
  const double d = withDistances ? 1.0 : kUnset;
  // Height plus back sight is the instrument height, and a fore sight comes off that: 10.0 + 1.5 -
  // 1.2 = 10.3 at T1, 10.3 + 1.4 - 0.9 = 10.8 at T2, 10.8 + 1.3 - 1.104 = 10.996 at BM2. A turning
  // point takes two records, the sight onto it and the sight back from it, yet yields one row.
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 10 * d), Lv(JDN_KIND_ROUTE, "A", 1.0, 20 * d),
           Lv(JDN_KIND_OFF_ROUTE, "T1", 1.2), Lv(JDN_KIND_TURNING, "T1", 1.4), Lv(JDN_KIND_ROUTE, "B", 1.1, 40 * d),
           Lv(JDN_KIND_OFF_ROUTE, "T2", 0.9), Lv(JDN_KIND_TURNING, "T2", 1.3),
           Lv(JDN_KIND_END_BM, "BM2", 1.104, 5 * d)});
  return s;
}

struct Expected {
  const char* name;
  double height;
  // Share of the misclosure added at this row, in thousandths, not the running total: with sharing
  // by setups T2 shows 2 while its height has moved by 3.
  int correction;
};

void ExpectRows(const std::vector<JdnSyubo>& rows, std::initializer_list<Expected> expected) {
  ASSERT_EQ(rows.size(), expected.size());
  std::size_t i = 0;
  for (const Expected& e : expected) {
    EXPECT_STREQ(rows[i].name, e.name);
    EXPECT_NEAR(rows[i].height, e.height, 1e-9) << e.name;
    EXPECT_EQ(+rows[i].correction, +e.correction) << e.name;
    ++i;
  }
}

TEST_F(Reduction, SummaryAndMisclosure) {
  ClosureExample();
  ASSERT_EQ(Jdn_CalcSyuboAll(0), 0);
  ExpectRows(Rows(1), {{"BM1", 10.0, 0}, {"A", 10.5, 0}, {"T1", 10.3, 0}, {"B", 10.6, 0}, {"T2", 10.8, 0},
                       {"BM2", 10.996, 0}});
  const JdnSyuboInf inf = Summary(1);
  EXPECT_STREQ(inf.startName, "BM1");
  EXPECT_STREQ(inf.endName, "BM2");
  // A and B are intermediate sights and stay out of both sums: 1.5 + 1.4 + 1.3 back, 1.2 + 0.9 +
  // 1.104 fore.
  EXPECT_NEAR(inf.sumBack, 4.2, 1e-9);
  EXPECT_NEAR(inf.sumFore, 3.204, 1e-9);
  EXPECT_NEAR(inf.observedDiff, 0.996, 1e-9);
  EXPECT_EQ(+inf.setupCount, 3);
  EXPECT_NEAR(inf.givenDiff, 1.0, 1e-9);
  EXPECT_EQ(+inf.givenDiff2, +inf.givenDiff);
  EXPECT_NEAR(inf.misclosure, 0.004, 1e-9);
  // 10 from BM1 to A, 40 - 20 from A to B, and 5 on to BM2.
  EXPECT_NEAR(inf.totalDistance, 35.0, 1e-9);
  EXPECT_EQ(+inf.correctionTotal, 0);
  JdnSyubo row;
  EXPECT_EQ(Jdn_GetSyubo(1, 6, &row), -1);
  EXPECT_EQ(Jdn_GetSyubo(0, 0, &row), -1);
}

TEST_F(Reduction, DistributionBySetupsHoldsTheStart) {
  ClosureExample();
  ASSERT_EQ(Jdn_CalcSyuboAll(1), 0);
  // n = 3 setups: T1 gets 1/3 (0.001), T2 2/3 (0.003), BM2 the whole 0.004.
  const auto rows = Rows(1);
  ExpectRows(rows, {{"BM1", 10.0, 0}, {"A", 10.5, 0}, {"T1", 10.301, 1}, {"B", 10.601, 0}, {"T2", 10.803, 2},
                    {"BM2", 11.0, 1}});
  EXPECT_NEAR(rows[0].instrumentHeight, 11.5, 1e-9);
  EXPECT_NEAR(rows[2].instrumentHeight, 11.701, 1e-9);
  EXPECT_NEAR(rows[4].instrumentHeight, 12.103, 1e-9);
  EXPECT_EQ(+Summary(1).correctionTotal, 4);
}

TEST_F(Reduction, DistributionByDistance) {
  JdnCalJkn jkn;
  Jdn_GetCalJkn(&jkn);
  jkn.distributeKind = 2;
  Jdn_PutCalJkn(&jkn);
  ClosureExample();
  Jdn_CalcSyuboAll(1);
  // 30 m of segments with cumulative distances: T1 after 10 m, T2 after 30 m.
  ExpectRows(Rows(1), {{"BM1", 10.0, 0}, {"A", 10.5, 0}, {"T1", 10.301, 1}, {"B", 10.601, 0}, {"T2", 10.804, 3},
                       {"BM2", 11.0, 0}});

  // Sharing by setups would still move T1 to 10.301 here, so the result also needs distributeKind
  // 2 to outlast Jdn_ClsLib.
  Jdn_ClsLib();
  ClosureExample(false);  // a run of no length distributes nothing
  Jdn_CalcSyuboAll(1);
  ExpectRows(Rows(1), {{"BM1", 10.0, 0}, {"A", 10.5, 0}, {"T1", 10.3, 0}, {"B", 10.6, 0}, {"T2", 10.8, 0},
                       {"BM2", 10.996, 0}});
  EXPECT_EQ(+Summary(1).correctionTotal, 0);
  EXPECT_EQ(+Summary(1).totalDistance, kUnset);
}

// BM1 (10.000) with an open end E at 11.004; the return run starts on E and
// comes back to BM1 with fore sight `close`.
void HalfExample(double close) {
  AddBM("BM1", 10.0);
  const int s = AddSection(2, "BM1", "");
  AddList(s, 1, {Lv(JDN_KIND_START_BM, "BM1", 1.5, 0.0), Lv(JDN_KIND_END_BM, "E", 0.496, 30.0)});
  // Before adjustment the instrument stands at 11.004 + 0.6 = 11.604, so the run ends at 11.604 -
  // close.
  AddList(s, 0, {Lv(JDN_KIND_TURNING, "", 0.6), Lv(JDN_KIND_END_BM, "BM1", close, 30.0)});
}

TEST_F(Reduction, MethodHHalvesTheDifference) {
  HalfExample(1.6);
  Jdn_Kaihou(1);
  Jdn_CalcSyuboAll(0);
  const JdnSyuboInf out = Summary(1), ret = Summary(0);
  EXPECT_NEAR(out.observedDiff, 1.004, 1e-9);
  EXPECT_NEAR(ret.observedDiff, -1.0, 1e-9);
  // The mean of 1.004 and 1.0 is 1.002. A run's misclosure is that mean, signed by direction, less
  // what the run observed: 1.002 - 1.004 outward and -1.002 + 1.0 on the return.
  EXPECT_NEAR(out.misclosure, -0.002, 1e-9);
  EXPECT_NEAR(out.endHeight, 11.002, 1e-9);
  EXPECT_NEAR(ret.misclosure, -0.002, 1e-9);
  EXPECT_NEAR(out.givenDiff, 1.002, 1e-9);
  EXPECT_NEAR(ret.givenDiff, -1.002, 1e-9);
  EXPECT_NEAR(ret.startHeight, 11.002, 1e-9);
  const auto rows = Rows(0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].height, 11.002, 1e-9);
  EXPECT_NEAR(rows[0].instrumentHeight, 11.602, 1e-9);
  // The return run keeps its own readings from the new start, 11.602 - 1.6, and so does not end on
  // 10.0.
  EXPECT_NEAR(rows[1].height, 10.002, 1e-9);
}

TEST_F(Reduction, MethodOShiftsTheReturnRun) {
  HalfExample(1.606);  // ends at 9.998: misclosure 0.002
  Jdn_CalcSyuboAll(0);
  const JdnSyuboInf ret = Summary(0);
  EXPECT_EQ(+ret.misclosure, 0.0);
  EXPECT_NEAR(ret.givenDiff, -1.006, 1e-9);
  EXPECT_EQ(+ret.givenDiff2, +ret.givenDiff);
  // The 0.002 goes onto the start, 11.004 to 11.006, which lets the run end on 10.0.
  EXPECT_NEAR(ret.startHeight, 11.006, 1e-9);
  const auto rows = Rows(0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].height, 11.006, 1e-9);
  EXPECT_NEAR(rows[1].height, 10.0, 1e-9);

  // A misclosure within 1e-7 moves nothing.
  Jdn_ClsLib();
  // Eight decimals are needed for the reading 1.60399995 and its 5e-8 to survive rounding.
  SetRule(&JdnCalJkn::heightRule, 8, 1);
  SetRule(&JdnCalJkn::readingRule, 8, 1);
  HalfExample(1.60399995);
  Jdn_CalcSyuboAll(0);
  EXPECT_NEAR(Summary(0).misclosure, -5e-8, 1e-12);
  EXPECT_NEAR(Rows(0)[0].height, 11.004, 1e-12);
}

TEST_F(Reduction, TheStoresAreLeftAsTheyWere) {
  AddBM("BM1", 10.0);
  const int s1 = AddSection(0, "BM1", "BM2");
  AddSection(0, "BM2", "BM3");  // no lists
  AddList(s1, 1, {Lv(JDN_KIND_START_BM, "BM1", 1.5, 0.0), Lv(JDN_KIND_ROUTE, "A", 1.2, 20.0)});
  Jdn_OpnSokDat(s1, 1, 0);
  Jdn_GetGH(1);  // no ground readings yet
  ASSERT_EQ(Jdn_CalcSyuboAll(0), 0);
  // A section without lists must fail without leaving an empty list behind; the count below would
  // show it.
  EXPECT_EQ(Jdn_CalcSyubo(0, 2, 0, 0), -2);
  int lists = 0;
  Jdn_GetSokLstCnt(&lists);
  EXPECT_EQ(lists, 1);
  // The client's list is still current, and its ground-height mode still on.
  const JdnSokDat ground = Lv(JDN_KIND_ROUTE, "B", 1.0, 30.0, 1.3, 0);
  ASSERT_EQ(Jdn_AddSokDat(&ground), 0);
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(+rows[3].kind, -1);
}

TEST_F(Reduction, OneListAtATime) {
  EXPECT_EQ(Jdn_CalcSyubo(0, 1, 1, 0), -1);
  const int s = ClosureExample();
  AddList(s, 0, {Lv(JDN_KIND_START_BM, "BM2", 1.0, 5.0), Lv(JDN_KIND_END_BM, "BM1", 2.0, 35.0)});
  EXPECT_EQ(Jdn_CalcSyubo(0, s, 1, 1), -2);
  ASSERT_EQ(Jdn_CalcSyubo(0, s, 1, 0), 0);
  int count = 0;
  Jdn_GetSyuboCnt(1, &count);
  EXPECT_EQ(count, 6);
  Jdn_GetSyuboCnt(0, &count);
  EXPECT_EQ(count, 0);
  EXPECT_NEAR(Summary(1).misclosure, 0.004, 1e-9);

  ASSERT_EQ(Jdn_CalcSyubo(0, s, 0, 0), 0);
  Jdn_GetSyuboCnt(1, &count);
  EXPECT_EQ(count, 0);  // the outward run was only the way in
  const auto rows = Rows(0);
  ASSERT_EQ(rows.size(), 2u);
  // The summary starts where the outward run ended; the run itself starts
  // from the bench mark.
  EXPECT_NEAR(Summary(0).startHeight, 10.996, 1e-9);
  EXPECT_NEAR(rows[0].height, 11.0, 1e-9);
  EXPECT_NEAR(rows[1].height, 10.0, 1e-9);
  EXPECT_NEAR(Summary(0).givenDiff, -0.996, 1e-9);
  EXPECT_EQ(+Summary(0).misclosure, 0.0);
}

TEST_F(Reduction, SegmentsAgainstTheRouteAreNegative) {
  AddBM("BM1", 10.0);
  const int s = AddSection(2, "BM1", "");
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 10.0), Lv(JDN_KIND_ROUTE, "A", 1.0, 50.0),
           Lv(JDN_KIND_ROUTE, "B", 1.0, 30.0), Lv(JDN_KIND_ROUTE, "C", 1.0, 60.0)});
  Jdn_CalcSyuboAll(0);
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 4u);
  // The start's own distance is the way to the first point, so A gets 10, not 50 - 10; B then gets
  // 30 - 50.
  EXPECT_NEAR(rows[1].segDistance, 10.0, 1e-9);
  EXPECT_NEAR(rows[2].segDistance, -20.0, 1e-9);
  EXPECT_NEAR(rows[3].segDistance, 30.0, 1e-9);
}

}  // namespace
}  // namespace colvane_test
