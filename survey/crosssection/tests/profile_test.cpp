/*
 * Tests the steps that turn reduced points into a finished profile in an OdnStore: sorting them
 * and splitting them over lists by line, finding and inserting the centre point at distance zero,
 * and comparing check values with the profile. The sort tests pair each point with a PointState at
 * the same index, while the centre and accuracy tests fill s.ksn directly in distance order where
 * order matters. The last test starts from known points and field rows instead and lets CalcSyubo
 * run the whole chain.
 */
#include "profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "field_book.h"
#include "survey/text.h"

namespace {

using namespace brennic;
using namespace fieldbook;

constexpr PointState Placed(int side = 2, int line = 1) { return {PointState::kPlaced, line, side, 1, 0.0}; }
// A point that follows the one it is attached to, so its own distance has no say in the order.
constexpr PointState Keeps(int side = 2) { return {PointState::kKeepsPlace, 1, side, 1, 0.0}; }
constexpr PointState Reference() { return {PointState::kReference, 1, 2, 0, 0.0}; }
constexpr PointState Repeated() { return {PointState::kRepeatedReference, 1, 2, 0, 0.0}; }

struct Pt {
  std::string name;
  double distance;
  PointState state;
};

// Each state must be pushed together with its point, because SortProfile matches the two by
// position. Pass a store to look at the other lists after the sort; without one a local store is
// used and dropped.
std::vector<std::string> Sorted(const std::vector<Pt>& points, OdnStore* out = nullptr) {
  OdnStore local;
  OdnStore& s = out ? *out : local;
  std::vector<PointState> states;
  for (const Pt& p : points) {
    s.ksn.push_back(Point(p.name, p.distance, 1.0));
    states.push_back(p.state);
  }
  SortProfile(s, states);
  std::vector<std::string> names;
  // The text is copied into a string of its own, so the names outlive the local store.
  for (const OdnKsn& k : s.ksn) names.emplace_back(survey::FieldText(k.name));
  return names;
}

using Names = std::vector<std::string>;

// Points are ordered as groups: a placed or reference point with the kept points that follow it.
// In the left case p at -2 goes before x at 5, and k1 and k2 stack outwards in front of p whatever
// their distances 9 and 8. In the reference case k1 is on side 1, so k2 goes in front too,
// although its own side is 2. In the repeated case k follows the dropped second r, and so lands
// behind the first r and not behind a.
TEST(SortProfile, OrdersByDistanceAndAttachesBySide) {
  const double nan = std::nan("");
  struct Case {
    const char* what;
    std::vector<Pt> points;
    Names want;
  } cases[] = {
      {"by distance", {{"a", -5, Placed()}, {"b", 3, Placed()}, {"c", -2, Placed()}}, {"a", "c", "b"}},
      {"equal distances keep reduction order", {{"a", 3, Placed()}, {"b", -1, Placed()}, {"c", 3, Placed()}},
       {"b", "a", "c"}},
      {"NaN last, in order", {{"n1", nan, Placed()}, {"a", 1, Placed()}, {"n2", nan, Placed()}, {"b", -1, Placed()}},
       {"b", "a", "n1", "n2"}},
      {"left: attached points before, reversed",
       {{"x", 5, Placed()}, {"p", -2, Placed(1)}, {"k1", 9, Keeps()}, {"k2", 8, Keeps()}},
       {"k2", "k1", "p", "x"}},
      {"right: attached points after, in order",
       {{"x", 5, Placed()}, {"p", -2, Placed(2)}, {"k1", 9, Keeps()}, {"k2", 8, Keeps()}},
       {"p", "k1", "k2", "x"}},
      {"a reference point takes the side of its first attached point",
       {{"r", 0, Reference()}, {"k1", 9, Keeps(1)}, {"k2", 8, Keeps(2)}, {"x", -1, Placed()}},
       {"x", "k2", "k1", "r"}},
      {"a repeated reference is dropped, its attached points stay",
       {{"r", 0, Reference()}, {"a", 2, Placed()}, {"r", 0, Repeated()}, {"k", 7, Keeps(2)}},
       {"r", "k", "a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Sorted(c.points), c.want) << c.what;
}

TEST(SortProfile, DistributesByLine) {
  OdnStore s;
  Names main = Sorted({{"m", 1, Placed()},
                       {"sub1", 2, Placed(2, 12)},
                       {"lyr8", 3, Placed(2, 29)},
                       {"other", 4, Placed(2, 2)},
                       {"turn", 5, Placed(2, 3)},
                       {"sub0", 6, Placed(2, 11)}},
                      &s);
  EXPECT_EQ(main, Names{"m"});
  ASSERT_EQ(s.subKsn[1].size(), 1u);
  EXPECT_DOUBLE_EQ(s.subKsn[1][0].distance, 2.0);
  EXPECT_DOUBLE_EQ(s.subKsn[1][0].height, 1.0);
  EXPECT_EQ(survey::FieldText(s.subKsn[1][0].name), "");  // distance and height only
  EXPECT_EQ(s.subKsn[0].size(), 1u);
  EXPECT_EQ(s.lyrKsn[8].size(), 1u);
  std::size_t total = 0;
  for (auto& l : s.subKsn) total += l.size();
  for (auto& l : s.lyrKsn) total += l.size();
  EXPECT_EQ(total, 3u);
}

// An index of 16 bits would wrap at 65536. The distances run down from 70000 to 1, so the sort has
// to reverse the whole list.
TEST(SortProfile, MoreThanSixteenBitsOfPoints) {
  constexpr int kCount = 70000;
  OdnStore s;
  std::vector<PointState> states;
  for (int i = 0; i < kCount; ++i) {
    s.ksn.push_back(Point(std::to_string(i), static_cast<double>(kCount - i), 0.0));
    states.push_back(Placed());
  }
  SortProfile(s, states);
  ASSERT_EQ(s.ksn.size(), static_cast<std::size_t>(kCount));
  for (int i = 0; i < kCount; ++i) ASSERT_DOUBLE_EQ(s.ksn[i].distance, static_cast<double>(i + 1));
}

TEST(Centre, InterpolatesBetweenTheNeighboursOfZero) {
  OdnStore s;
  s.ksn = {Point("a", -8, 9), Point("n", -4, 10), Point("p", 6, 12), Point("b", 9, 1)};
  Centre c = FindCentre(s);
  EXPECT_EQ(c.result, 0);
  // The index is the place to insert at, which is that of the first point beyond zero.
  EXPECT_EQ(c.index, 2);
  EXPECT_EQ(c.distance, 0.0);
  // From (-4, 10) to (6, 12) the height rises 0.2 per unit, so at zero it is 10 + 4 * 0.2 = 10.8.
  // The outer points a and b have no influence.
  EXPECT_DOUBLE_EQ(c.height, 10.8);
  EXPECT_DOUBLE_EQ(c.kl, 10.8);
  InsertCentre(s);
  ASSERT_EQ(s.ksn.size(), 5u);
  EXPECT_EQ(survey::FieldText(s.ksn[2].name), "");
  EXPECT_DOUBLE_EQ(s.ksn[2].height, 10.8);
  EXPECT_EQ(survey::FieldText(s.ksn[3].name), "p");
}

TEST(Centre, EdgeCases) {
  OdnStore s;
  EXPECT_EQ(FindCentre(s).result, -1);
  EXPECT_FALSE(FindCentre(s).filled);

  s.ksn = {Point("n", -1, 5, 5.5), Point("z", 0.0, 7, 7.5), Point("p", 1, 9)};
  Centre c = FindCentre(s);
  // A point already at zero gives result -1, yet its height and kl are still handed over.
  // InsertCentre then adds nothing, so the profile never gets two centre points here.
  EXPECT_EQ(c.result, -1);
  EXPECT_EQ(c.index, -1);
  EXPECT_EQ(c.height, 7.0);
  EXPECT_EQ(c.kl, 7.5);
  InsertCentre(s);
  EXPECT_EQ(s.ksn.size(), 3u);

  s.ksn = {Point("p", 2, 9, 9.5), Point("q", 3, 1)};
  c = FindCentre(s);
  EXPECT_EQ(c.result, 0);
  // With no point left of zero, the centre goes in front and takes the height and kl of the
  // nearest point instead of extrapolating.
  EXPECT_EQ(c.index, 0);
  EXPECT_EQ(c.distance, 0.0);
  EXPECT_EQ(c.height, 9.0);
  EXPECT_EQ(c.kl, 9.5);

  s.ksn = {Point("m", -3, 1), Point("n", -2, 4, 4.5)};
  c = FindCentre(s);
  // With all points left of zero, the index equals the list size, so the centre is appended with
  // the values of the last point.
  EXPECT_EQ(c.index, 2);
  EXPECT_EQ(c.height, 4.0);
  EXPECT_EQ(c.kl, 4.5);

  // Neighbours too close for the line frame still give the interpolation.
  s.ksn = {Point("n", -1e-9, 0, 0), Point("p", 1e-9, 2, 2)};
  c = FindCentre(s);
  EXPECT_EQ(c.result, 0);
  EXPECT_DOUBLE_EQ(c.height, 1.0);
}

// The first two points give one line and the next two the other. Both are endless: the second pair
// spans y from -10 to 10, yet the crossing at 10.8 counts.
TEST(Centre, IntersectLines) {
  PlanePoint x;
  ASSERT_TRUE(IntersectLines({-4, 10}, {6, 12}, {0, 10}, {0, -10}, x));
  EXPECT_NEAR(x.x, 0.0, 1e-12);
  EXPECT_NEAR(x.y, 10.8, 1e-12);
  EXPECT_FALSE(IntersectLines({0, 0}, {0, 0}, {0, 10}, {0, -10}, x));
  EXPECT_FALSE(IntersectLines({0, 0}, {1, 1}, {0, 1}, {1, 2}, x));  // parallel
  ASSERT_TRUE(IntersectLines({0, 5}, {0, -5}, {-3, 1}, {3, 1}, x));
  EXPECT_NEAR(x.x, 0.0, 1e-12);
  EXPECT_NEAR(x.y, 1.0, 1e-12);
}

// The profile values are rounded to two places before comparing, 30.004 to 30.0 and 100.123 to
// 100.12. The check distance is compared without its sign, so -30.05 differs by 0.05, and the kl
// difference is check minus profile, 100.1 - 100.12 = -0.02. Class 0 gets the tolerances of class
// 2.
TEST(AccuracyCheck, TolerancesOfBothClasses) {
  struct Case {
    int accuracyClass;
    double tolDistance, tolKl;
  } cases[] = {{1, 0.1, 0.13}, {2, 0.06, 0.05}, {0, 0.06, 0.05}};
  for (const Case& c : cases) {
    OdnStore s;
    s.jkn.accuracyClass = c.accuracyClass;
    s.ksn = {Point("A", 30.004, 100, 100.123), Point("B", 5, 1)};
    Text(s.check[0].name, "A");
    s.check[0].distance = -30.05;
    s.check[0].kl = 100.1;
    CheckAccuracy(s);
    const OdnCalcSeidoRec& r = s.seido[0];
    EXPECT_DOUBLE_EQ(r.distance, 30.0);
    EXPECT_DOUBLE_EQ(r.kl, 100.12);
    EXPECT_DOUBLE_EQ(r.chkDistance, -30.05);
    EXPECT_DOUBLE_EQ(r.chkKl, 100.1);
    EXPECT_DOUBLE_EQ(r.diffDistance, 0.05);
    EXPECT_DOUBLE_EQ(r.diffKl, -0.02);
    EXPECT_DOUBLE_EQ(r.tolDistance, c.tolDistance) << c.accuracyClass;
    EXPECT_DOUBLE_EQ(r.tolKl, c.tolKl) << c.accuracyClass;
  }
}

TEST(AccuracyCheck, UnmatchedAndUnnamedChecksKeepTheirResults) {
  OdnStore s;
  s.ksn = {Point("A", 30, 100, 100), Point("", 3, 1, 1)};
  Text(s.check[0].name, "NONE");
  s.check[0].distance = 1.234;
  s.check[0].kl = 5.678;
  // A row without a match keeps its profile side as it was, so the rows must be unset first for
  // the checks below to tell anything.
  s.seido = {UnsetSeido(), UnsetSeido()};
  CheckAccuracy(s);
  EXPECT_DOUBLE_EQ(s.seido[0].chkDistance, 1.23);
  EXPECT_DOUBLE_EQ(s.seido[0].chkKl, 5.68);
  EXPECT_DOUBLE_EQ(s.seido[0].distance, ODN_UNSET);
  EXPECT_DOUBLE_EQ(s.seido[0].tolKl, ODN_UNSET);
  EXPECT_DOUBLE_EQ(s.seido[1].distance, ODN_UNSET);  // no name: not the unnamed point
  EXPECT_DOUBLE_EQ(s.seido[1].diffKl, ODN_UNSET);

  // Called alone after a match, a later miss keeps the earlier results.
  Text(s.check[0].name, "A");
  CheckAccuracy(s);
  Text(s.check[0].name, "NONE");
  CheckAccuracy(s);
  EXPECT_DOUBLE_EQ(s.seido[0].distance, 30.0);
}

TEST(AccuracyCheck, CalcSyuboChecksBeforeTheCentreGoesIn) {
  OdnStore s;
  s.points = {Known(3, "K", 12.5, 100.0, 100.2)};
  s.rows = {LevelSetup("K", 1.5), LevelObs("A", 2, 30.0, 1.8)};
  Text(s.check[1].name, "A");
  s.check[1].distance = 42.52;
  s.check[1].kl = 99.93;
  CalcSyubo(s);
  EXPECT_DOUBLE_EQ(s.seido[1].distance, 42.5);
  EXPECT_DOUBLE_EQ(s.seido[1].diffKl, 0.03);
  EXPECT_DOUBLE_EQ(s.seido[0].distance, ODN_UNSET);
  ASSERT_EQ(s.ksn.size(), 3u);  // the centre point, then K and A
  EXPECT_DOUBLE_EQ(s.ksn[0].distance, 0.0);
  EXPECT_DOUBLE_EQ(s.ksn[0].height, 100.0);
}

}  // namespace
