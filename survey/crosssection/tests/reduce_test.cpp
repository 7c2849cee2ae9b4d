/*
 * Runs known points and field rows through CalcSyubo and compares both of its products with
 * written-out values: the profile, ordered by distance, and the calculation book, ordered by when
 * each row was resolved. A table covers the kinds of set-up, back sight and observation, and the
 * later tests look closer at single book rows, calculated values kept in known points, stake
 * kinds, polar sightings and the reset at the start of a run. Most of them build their store
 * through Reduced, which switches the centre point off.
 */
#include "reduce.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field_book.h"
#include "survey/text.h"

namespace {

using namespace brennic;
using namespace fieldbook;

struct Expect {
  std::string name;
  double distance, height, kl;
};

// The two lists can differ in length as well as order: a back sight or a turning point has a book
// row but need not appear in the main profile.
struct ReductionCase {
  const char* what;
  std::vector<OdnPtInfo> known;
  std::vector<OdnSyubo> rows;
  std::vector<Expect> profile;           // main list after the sort
  std::vector<std::string> bookOrder;    // calculation book: "type:name" in order
};

// The type tells the rows of one point apart: 2:P is P as observed and 1:P is P as a set-up.
std::string Key(const OdnCalcSyuboRec& r) { return std::to_string(r.type) + ":" + std::string(survey::FieldText(r.name)); }

// The store after CalcSyubo of the field book, without the centre point.
std::unique_ptr<OdnStore> Reduced(const std::vector<OdnPtInfo>& known, const std::vector<OdnSyubo>& rows) {
  auto s = std::make_unique<OdnStore>();
  s->points = known;
  s->rows = rows;
  // Otherwise a profile such as K at 12.5 and A at 15.5 would gain a third point at distance 0,
  // and the size checks would fail.
  s->jkn.insertCentre = 0;
  CalcSyubo(*s);
  return s;
}

// Height and kl differ by 0.2, which shows which of the two a result was worked from.
const OdnPtInfo kK3 = Known(3, "K", 12.5, 100.0, 100.2);

// Levels start from kl: K gives 100.2 + 1.5 = 101.7, so A is 101.7 - 1.8 = 99.9, at 12.5 + 3 on
// side 2 or 12.5 - 3 on side 1. A bench mark gives 50.0 + 1.2 = 51.2, and C becomes 51.2 - 0.7 =
// 50.5. Pole rows add to the point before: B is 99.9 - 0.3. The offset set-up stands 5.0 beyond K,
// at 15.0, so A is at 17.0 and B at 14.0. The station observation at 95 degrees gives 10 * sin 95
// = 9.962 across and 0.872 down.
TEST(Reduction, SetUpsReduceToTheirProfilesInResolutionOrder) {
  const ReductionCase cases[] = {
      {"type-1 set-up, observation on the right",
       {kK3},
       {LevelSetup("K", 1.5), LevelObs("A", 2, 3.0, 1.8)},
       {{"K", 12.5, 100.0, 100.2}, {"A", 15.5, 99.9, 99.9}},
       {"1:K", "2:A"}},
      {"the same on the left",
       {kK3},
       {LevelSetup("K", 1.5), LevelObs("A", 1, 3.0, 1.8)},
       {{"A", 9.5, 99.9, 99.9}, {"K", 12.5, 100.0, 100.2}},
       {"1:K", "2:A"}},
      {"bench-mark back sight onto the centre point",
       {Known(1, "BM1", ODN_UNSET, 50.0, 50.0), Known(2, "C", 0.0, 0.0, 0.0)},
       {BmBack("BM1", 1.2), LevelSetup("C", 0.7), LevelObs("A", 2, 2.0, 1.0)},
       {{"C", 0.0, 50.5, 50.5}, {"A", 2.0, 50.2, 50.2}},
       {"11:BM1", "1:C", "2:A"}},
      {"a pole chain after a level observation",
       {kK3},
       {LevelSetup("K", 1.5), LevelObs("A", 2, 3.0, 1.8), PoleObs("B", 2, 2.0, -0.3), PoleObs("C", 2, 1.0, 0.5)},
       {{"K", 12.5, 100.0, 100.2}, {"A", 15.5, 99.9, 99.9}, {"B", 17.5, 99.6, 99.6}, {"C", 18.5, 100.1, 100.1}},
       {"1:K", "2:A", "8:B", "8:C"}},
      {"a set-up on a point only a later set-up measures resolves in the second pass",
       {kK3},
       {LevelSetup("P", 1.0), LevelObs("Q", 2, 1.0, 1.5), LevelSetup("K", 1.5), LevelObs("P", 2, 3.0, 1.7)},
       {{"K", 12.5, 100.0, 100.2}, {"P", 15.5, 100.0, 100.0}, {"Q", 16.5, 99.5, 99.5}},
       {"1:K", "2:P", "1:P", "2:Q"}},
      {"with a bench-mark back sight the back-sight row comes once, before its set-up",
       {kK3, Known(1, "BM", ODN_UNSET, 98.0, 98.0)},
       {BmBack("BM", 3.0), LevelSetup("P", 1.0), LevelObs("Q", 2, 1.0, 1.5), LevelSetup("K", 1.5),
        LevelObs("P", 2, 3.0, 1.7)},
       {{"K", 12.5, 100.0, 100.2}, {"P", 15.5, 100.0, 100.0}, {"Q", 16.5, 99.5, 99.5}},
       {"1:K", "2:P", "11:BM", "1:P", "2:Q"}},
      {"chained in reverse: each pass resolves one set-up",
       {kK3},
       {LevelSetup("P2", 1.0), LevelObs("Z", 2, 1.0, 1.0), LevelSetup("P1", 1.0), LevelObs("P2", 2, 1.0, 1.0),
        LevelSetup("K", 1.5), LevelObs("P1", 2, 1.0, 1.7)},
       {{"K", 12.5, 100.0, 100.2}, {"P1", 13.5, 100.0, 100.0}, {"P2", 14.5, 100.0, 100.0}, {"Z", 15.5, 100.0, 100.0}},
       {"1:K", "2:P1", "1:P1", "2:P2", "1:P2", "2:Z"}},
      {"a set-up on an unknown point produces nothing",
       {kK3},
       {LevelSetup("X", 1.0), LevelObs("Q", 2, 1.0, 1.5), LevelSetup("K", 1.5), LevelObs("A", 2, 3.0, 1.8)},
       {{"K", 12.5, 100.0, 100.2}, {"A", 15.5, 99.9, 99.9}},
       {"1:K", "2:A"}},
      {"a missing bench mark leaves its set-up unresolved",
       {kK3},
       {BmBack("NONE", 1.0), LevelSetup("K", 1.5), LevelObs("A", 2, 3.0, 1.8)},
       {},
       {}},
      {"a turning-point back sight places its set-up at an offset from a reference",
       {Known(2, "C", 0.0, 100.0, 100.0)},
       {LevelSetup("C", 1.0), LevelObs("T1", 2, 4.0, 1.5, 3), LevelObs("R", 2, 6.0, 1.2),
        TurnBack("T1", 0.5, "R", 1, 2.0), LevelSetup("S", 1.0), LevelObs("X", 2, 1.0, 2.0)},
       {{"C", 0.0, 100.0, 100.0}, {"R", 6.0, 99.8, 99.8}, {"S", 8.0, 99.0, 99.0}, {"X", 9.0, 98.0, 98.0}},
       {"1:C", "2:T1", "2:R", "12:T1", "1:S", "2:X"}},
      {"an offset set-up measures from the instrument's place",
       {Known(3, "K", 10.0, 100.0, 100.0)},
       {OffsetSetup("K", 1, 1.0, 5.0), OffsetObs("A", 2, 2.0, 1.5), OffsetObs("B", 1, 1.0, 1.0),
        LevelObs("ignored", 2, 1.0, 1.0)},
       {{"K", 10.0, 100.0, 100.0}, {"B", 14.0, 100.0, 100.0}, {"A", 17.0, 99.5, 99.5}},
       {"6:K", "7:A", "7:B"}},
      {"a free station with a two-point observation",
       {Known(2, "C", 0.0, 100.0, 100.0)},
       {FreeStation("C", 1.5, 0.0, 90.0, 10.0), StationObs("A", 2, 1.5, 90.0, 90.0, 10.0)},
       {{"C", 0.0, 100.0, 100.0}, {"A", 14.142, 100.0, 100.0}},
       {"4:C", "5:A"}},
      {"a station set-up with a polar observation",
       {Known(2, "C", 0.0, 100.0, 100.0)},
       {StationSetup("C", 1.4), StationObs("A", 1, 1.4, 0.0, 95.0, 10.0), OffsetObs("ignored", 2, 1.0, 1.0)},
       {{"A", -9.962, 99.128, 99.128}, {"C", 0.0, 100.0, 100.0}},
       {"3:C", "5:A"}},
  };
  for (const ReductionCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto owner = Reduced(c.known, c.rows);
    OdnStore& s = *owner;
    // The loop below indexes s.ksn by the expected size, so a wrong count has to stop here. It
    // ends the whole test, and the cases after it don't run.
    ASSERT_EQ(s.ksn.size(), c.profile.size());
    for (std::size_t i = 0; i < c.profile.size(); ++i) {
      EXPECT_EQ(survey::FieldText(s.ksn[i].name), c.profile[i].name) << i;
      EXPECT_NEAR(s.ksn[i].distance, c.profile[i].distance, 1e-9) << i;
      EXPECT_NEAR(s.ksn[i].height, c.profile[i].height, 1e-9) << i;
      EXPECT_NEAR(s.ksn[i].kl, c.profile[i].kl, 1e-9) << i;
    }
    std::vector<std::string> book;
    for (const OdnCalcSyuboRec& r : s.calc) book.push_back(Key(r));
    EXPECT_EQ(book, c.bookOrder);
  }
}

// The set-up row holds level 100.2 + 1.5 = 101.7 and stake height 100.2 - 100.0 = 0.2, and the
// observation row holds the offset 3.0 from the set-up as well as its reading. Values that a kind
// of row doesn't use stay at ODN_UNSET, while side and line are 0 on a set-up.
TEST(Reduction, CalculationBookOfALevelSetup) {
  auto owner = Reduced({kK3}, {LevelSetup("K", 1.5), LevelObs("A", 2, 3.0, 1.8)});
  OdnStore& s = *owner;
  ASSERT_EQ(s.calc.size(), 2u);
  const OdnCalcSyuboRec& setup = s.calc[0];
  EXPECT_DOUBLE_EQ(setup.backReading, 1.5);
  EXPECT_DOUBLE_EQ(setup.instrumentLevel, 101.7);
  EXPECT_DOUBLE_EQ(setup.stakeHeight, 0.2);
  EXPECT_DOUBLE_EQ(setup.distance, 12.5);
  EXPECT_DOUBLE_EQ(setup.foreReading, ODN_UNSET);
  EXPECT_DOUBLE_EQ(setup.offset, ODN_UNSET);
  EXPECT_EQ(setup.side, 0);
  EXPECT_EQ(setup.line, 0);
  const OdnCalcSyuboRec& obs = s.calc[1];
  EXPECT_DOUBLE_EQ(obs.offset, 3.0);
  EXPECT_DOUBLE_EQ(obs.foreReading, 1.8);
  EXPECT_DOUBLE_EQ(obs.stakeHeight, 0.0);
  EXPECT_DOUBLE_EQ(obs.backReading, ODN_UNSET);
  EXPECT_DOUBLE_EQ(obs.instrumentLevel, ODN_UNSET);
  EXPECT_EQ(obs.side, 2);
  EXPECT_EQ(obs.line, 1);
}

// C is entered with height 0.0, but the back sight fixes it at 51.2 - 0.7 = 50.5. This goes into
// calcHeight and calcKl of the point in s.points, which the next run on the same store reads.
TEST(Reduction, BenchMarkBackSightWritesTheKnownPoint) {
  auto owner = Reduced({Known(1, "BM1", ODN_UNSET, 50.0, 50.0), Known(2, "C", 0.0, 0.0, 0.0)},
                       {BmBack("BM1", 1.2), LevelSetup("C", 0.7)});
  OdnStore& s = *owner;
  ASSERT_EQ(s.calc.size(), 2u);
  EXPECT_DOUBLE_EQ(s.calc[0].instrumentLevel, 51.2);
  EXPECT_DOUBLE_EQ(s.calc[0].height, 50.0);
  EXPECT_DOUBLE_EQ(s.calc[0].stakeHeight, 0.0);
  EXPECT_DOUBLE_EQ(s.calc[0].backReading, 1.2);
  EXPECT_DOUBLE_EQ(s.calc[0].distance, ODN_UNSET);
  EXPECT_DOUBLE_EQ(s.calc[1].backReading, 0.7);
  EXPECT_DOUBLE_EQ(s.calc[1].instrumentLevel, 51.2);
  EXPECT_DOUBLE_EQ(s.calc[1].stakeHeight, 0.0);
  EXPECT_DOUBLE_EQ(s.points[1].calcHeight, 50.5);
  EXPECT_DOUBLE_EQ(s.points[1].calcKl, 50.5);

  // A later calculation without the back sight takes the computed values.
  s.rows = {LevelSetup("C", 0.7)};
  CalcSyubo(s);
  ASSERT_EQ(s.ksn.size(), 1u);
  // s.points still holds 50.5 from the first run, and that wins over the entered 0.0.
  EXPECT_DOUBLE_EQ(s.ksn[0].height, 50.5);
  EXPECT_DOUBLE_EQ(s.calc[0].stakeHeight, 0.0);
}

TEST(Reduction, KnownPointWithCalculatedHeightZero) {
  OdnPtInfo k = kK3;
  // Calculated values win over the entered 100.0 and 100.2 even when they are zero, so a test for
  // unset must not use a tolerance that takes in 0.0.
  k.calcHeight = 0.0;  // a value, unlike 1e-16
  k.calcKl = 0.4;
  auto owner = Reduced({k}, {LevelSetup("K", 1.5)});
  OdnStore& s = *owner;
  ASSERT_EQ(s.ksn.size(), 1u);
  EXPECT_DOUBLE_EQ(s.ksn[0].height, 0.0);
  EXPECT_DOUBLE_EQ(s.ksn[0].kl, 0.4);
  // With calculated values in use the stake height is 0.0, not the 0.4 between kl and height.
  EXPECT_DOUBLE_EQ(s.calc[0].stakeHeight, 0.0);
}

TEST(Reduction, StakeKinds) {
  struct Case {
    int kind;
    double value;
    double height, stake;
  } cases[] = {
      {1, ODN_UNSET, 99.9, 0.0},
      {2, 0.25, 99.65, 0.25},
      {3, 1.95, 99.75, 0.15},  // ground reading 1.95 beside a stake read at 1.80
  };
  for (const Case& c : cases) {
    OdnSyubo obs = LevelObs("A", 2, 3.0, 1.8);
    obs.levelObs.stakeKind = c.kind;
    obs.levelObs.stakeValue = c.value;
    auto owner = Reduced({kK3}, {LevelSetup("K", 1.5), obs});
    OdnStore& s = *owner;
    ASSERT_EQ(s.ksn.size(), 2u);
    EXPECT_NEAR(s.ksn[1].kl, 99.9, 1e-9) << c.kind;
    EXPECT_NEAR(s.ksn[1].height, c.height, 1e-9) << c.kind;
    EXPECT_NEAR(s.calc[1].stakeHeight, c.stake, 1e-9) << c.kind;
  }
}

// A level sight is 90 degrees under the default setting and under kind 2, but 0 under kind 1.
// Results come back rounded: 10 * cos 30 = 8.66025 becomes 8.66. The two-point case has level
// sights of 10.0 at right angles, so the points are the root of 200 apart, 14.142.
TEST(Reduction, PolarAndTwoPointSightings) {
  OdnJkn jkn = DefaultJkn();
  Polar p = ReducePolar(jkn, 90.0, 10.0);
  EXPECT_EQ(p.h, 10.0);
  EXPECT_EQ(p.v, 0.0);
  jkn.vAngleKind = 1;
  p = ReducePolar(jkn, 0.0, 10.0);
  EXPECT_EQ(p.h, 10.0);
  EXPECT_EQ(p.v, 0.0);
  p = ReducePolar(jkn, 30.0, 10.0);
  EXPECT_DOUBLE_EQ(p.h, 8.66);
  EXPECT_DOUBLE_EQ(p.v, 5.0);
  jkn.vAngleKind = 2;
  Polar two = ReduceTwoPoint(jkn, 0.0, 90.0, 10.0, 90.0, 90.0, 10.0);
  EXPECT_DOUBLE_EQ(two.h, 14.142);
  EXPECT_EQ(two.v, 0.0);
}

// The second set-up on K adds no second K to the profile, but B still hangs on it and falls on its
// left. The book keeps both set-ups, hence four rows.
TEST(Reduction, RepeatedReferenceIsKeptOnce) {
  auto owner = Reduced({kK3}, {LevelSetup("K", 1.5), LevelObs("A", 2, 3.0, 1.8), LevelSetup("K", 1.2),
                              LevelObs("B", 1, 2.0, 1.0)});
  OdnStore& s = *owner;
  ASSERT_EQ(s.ksn.size(), 3u);
  EXPECT_EQ(survey::FieldText(s.ksn[0].name), "B");
  EXPECT_EQ(survey::FieldText(s.ksn[1].name), "K");
  EXPECT_EQ(survey::FieldText(s.ksn[2].name), "A");
  EXPECT_EQ(s.calc.size(), 4u);
}

// The store has no rows, so whatever is left in the result lists would be stale. Of ksnInfo, the
// name and value1 are reset, but the number must survive the run.
TEST(Reduction, ResetsResultsAndKeepsTheFieldBook) {
  OdnStore s;
  s.ksn.push_back(Point("old", 1.0, 1.0));
  s.subKsn[3].push_back(Point("old", 1.0, 1.0));
  s.calc.resize(2);
  survey::SetField(s.ksnInfo.name, "profile");
  s.ksnInfo.number = 7;
  CalcSyubo(s);
  EXPECT_TRUE(s.ksn.empty());
  EXPECT_TRUE(s.subKsn[3].empty());
  EXPECT_TRUE(s.calc.empty());
  EXPECT_EQ(survey::FieldText(s.ksnInfo.name), "");
  EXPECT_DOUBLE_EQ(s.ksnInfo.value1, ODN_UNSET);
  EXPECT_EQ(s.ksnInfo.number, 7);
  EXPECT_DOUBLE_EQ(s.seido[0].tolKl, ODN_UNSET);
}

}  // namespace
