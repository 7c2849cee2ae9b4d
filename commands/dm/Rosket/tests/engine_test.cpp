// The valley/ridge engine on its own: the line check, the crossings and the
// level lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "taniore_engine.h"
#include "win/testing.h"

namespace {

using namespace rosket;

// Lines of points (0, i, z) with the elevations given; the caller deletes them.
class Lines {
 public:
  Lines(std::initializer_list<std::vector<double>> lines) {
    for (const std::vector<double>& zs : lines) {
      auto* line = new CTanioreLine;
      double y = 0;
      for (double z : zs) {
        // The post-increment gives the points of a line y = 0, 1, 2 and so on; the tests below
        // depend only on the elevations.
        PT p(0, y++, z);
        line->m_Points.Add(p);
      }
      array.Add(line);
    }
  }
  ~Lines() {
    for (INT_PTR i = 0; i < array.GetSize(); ++i) delete static_cast<CTanioreLine*>(array.GetAt(i));
  }
  CPtrArray array;
};

// Switches on class 1 alone with the given pitch, so a test sees the effect of a single class
// unless it switches on others itself.
ContaPitchJkn Pitch(double p) {
  ContaPitchJkn c;
  c.m_nSw[0] = 1;
  c.m_dPitch[0] = p;
  c.m_nSw[1] = c.m_nSw[2] = c.m_nSw[3] = 0;
  return c;
}

TEST(RosketEngine, ALineKeepsItsDirection) {
  struct Case {
    std::vector<double> zs;
    int smooth;
  };
  const Case cases[] = {
      {{100, 105, 103}, 0},
      {{100, 100, 105, 105, 110}, 1},
      {{110, 105, 105, 100}, 1},
      {{100, 100, 100}, 1},
      {{100, 100, 99, 101}, 0},
  };
  for (const Case& c : cases) {
    // The two extra lines bring the set to the three lines that validation asks for and supply an
    // elevation difference, so the level case 100, 100, 100 can pass and only the direction of the
    // first line decides.
    Lines lines{c.zs, {100, 120}, {100, 120}};
    double low = -1, high = -1;
    EXPECT_EQ(CheckLinePoints(lines.array, &low, &high), c.smooth) << c.zs.size();
    win::ResetMessageBoxes();
    EXPECT_EQ(ValidateLines(lines.array, Pitch(5), nullptr, nullptr), c.smooth);
    if (c.smooth == 0) {
      ASSERT_EQ(win::MessageBoxRecords().size(), 1u);
      EXPECT_EQ(win::MessageBoxRecords()[0].text, "谷・尾根線中に凹凸が有ります！");
      EXPECT_EQ(win::MessageBoxRecords()[0].type, static_cast<UINT>(MB_ICONERROR));
    }
  }
  // The range covers all lines together: the low 90 comes from the second line and the high 130
  // from the third, which has just one point.
  Lines ranged{{100, 120}, {90, 95}, {130}};
  double low = 0, high = 0;
  EXPECT_EQ(CheckLinePoints(ranged.array, &low, &high), 1);
  EXPECT_EQ(low, 90);
  EXPECT_EQ(high, 130);
}

TEST(RosketEngine, LevelNumbersThatLeaveTheIntRangeFailWithTheLimit) {
  // Ten levels, but numbered around 3e9 with pitch 1: refused, as the level
  // numbers would overflow; the same range with pitch 10 passes.
  Lines high{{3e9, 3e9 + 10}, {3e9, 3e9 + 10}, {3e9, 3e9 + 10}};
  struct Case {
    double pitch;
    int valid;
  };
  // With pitch 1 the level numbers lie near 3,000,000,000, above the int limit of 2,147,483,647;
  // with pitch 10 they lie near 300,000,000 and fit.
  for (Case c : {Case{1, 0}, Case{10, 1}}) {
    win::ResetMessageBoxes();
    EXPECT_EQ(ValidateLines(high.array, Pitch(c.pitch), nullptr, nullptr), c.valid) << c.pitch;
    EXPECT_EQ(win::MessageBoxRecords().size(), c.valid != 0 ? 0u : 1u) << c.pitch;
    if (c.valid == 0) {
      EXPECT_EQ(win::MessageBoxRecords()[0].text, kMsgLimit);
    }
  }
}

TEST(RosketEngine, ALevelCrossesASegmentAtItsEndsOrBetween) {
  const PT a(0, 0, 1), b(10, 20, 2);
  struct Case {
    double z1, z2, level;
    int found;
    PT want;
  };
  const Case cases[] = {
      {100, 110, 100, 1, a}, {100, 110, 110, 1, b}, {100, 110, 105, 1, PT(5, 10)},
      {110, 100, 107.5, 1, PT(2.5, 5)}, {100, 110, 111, 0, PT()}, {100, 100, 100, 1, a},
  };
  for (const Case& c : cases) {
    PT out(1e-16, 1e-16, 1e-16);
    EXPECT_EQ(InterpolateLevelPoint(a, b, c.z1, c.z2, c.level, &out), c.found) << c.level;
    if (c.found == 0) continue;
    EXPECT_DOUBLE_EQ(out.x, c.want.x) << c.level;
    EXPECT_DOUBLE_EQ(out.y, c.want.y) << c.level;
  }
  PT out(1e-16, 1e-16, 1e-16);
  InterpolateLevelPoint(a, b, 100, 110, 105, &out);
  EXPECT_EQ(out.z, 1e-16);  // an interpolated point keeps the z it had
  InterpolateLevelPoint(a, b, 100, 110, 100, &out);
  EXPECT_EQ(out.z, 1);  // an end point is taken whole
}

TEST(RosketEngine, LevelListsGoToTheFirstClassThatMakesThem) {
  EXPECT_EQ(IsNewLevel({100, 110}, 105), 1);
  // A level within a tiny distance of a listed one counts as the same, so rounding does not
  // produce a second contour.
  EXPECT_EQ(IsNewLevel({100, 110}, 110 + 1e-10), 0);
  EXPECT_EQ(IsNewLevel({}, 1), 1);
  ContaPitchJkn c = Pitch(10);
  c.m_nSw[1] = 1;
  c.m_dPitch[1] = 5;
  c.m_nSw[3] = 1;
  c.m_dPitch[3] = 2.5;
  LevelList lists[4];
  MakeLevelLists(c, 100, 110, lists);
  // Each list reaches one pitch beyond the range 100 to 110. Pitch 5 alone would give 95, 100,
  // 105, 110 and 115, but class 1 already holds 100 and 110. Class 4 likewise loses 100, 105 and
  // 110, and class 3 is off.
  EXPECT_THAT(lists[0], ::testing::ElementsAre(90, 100, 110, 120));
  EXPECT_THAT(lists[1], ::testing::ElementsAre(95, 105, 115));
  EXPECT_TRUE(lists[2].empty());
  EXPECT_THAT(lists[3], ::testing::ElementsAre(97.5, 102.5, 107.5, 112.5));
}

}  // namespace
