#include "arrow_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Segment {
  double x1, y1, x2, y2;
};

void ExpectSegments(const std::vector<LN>& got, const std::vector<Segment>& want, int type) {
  ASSERT_EQ(got.size(), want.size()) << "type " << type;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].sp.x, want[i].x1, 1e-6) << "type " << type << " segment " << i;
    EXPECT_NEAR(got[i].sp.y, want[i].y1, 1e-6) << "type " << type << " segment " << i;
    EXPECT_NEAR(got[i].ep.x, want[i].x2, 1e-6) << "type " << type << " segment " << i;
    EXPECT_NEAR(got[i].ep.y, want[i].y2, 1e-6) << "type " << type << " segment " << i;
  }
}

// Tip (0, 0), tail (10, 0), size 3: u = +x, the left normal n = +y.
TEST(ArrowShapes, EachTypeOnTheWorkedShaft) {
  const PT tip(0, 0), tail(10, 0);
  struct Case {
    int type;
    std::vector<Segment> segments;
  };
  const Case cases[] = {
      {0, {{0, 0, 3, 1.73205}}},
      {1, {{0, 0, 3, 1.73205}, {0, 0, 3, -1.73205}}},
      {2, {{0, 0, 1.5, 0.866025}, {3, -0.633975, 1.5, 0.866025}}},
      {3, {{0, 0, 1.5, 0.866025}, {3, -0.633975, 1.5, 0.866025}, {5, 0, 5.75, 0.75}, {2, 0, 2.75, 0.75}}},
      {4,
       {{0, 0, 1.5, 0.866025}, {0, 0, 1.5, -0.866025}, {3, -0.633975, 1.5, 0.866025}, {3, 0.633975, 1.5, -0.866025}}},
      {5, {{0, 0, 3, 1.73205}, {0, 0, 3, -1.73205}, {3, 1.73205, 3, -1.73205}}},
      {6, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    std::vector<LN> got;
    MakeArrowHead(got, c.type, tail, tip, 3.0);
    ExpectSegments(got, c.segments, c.type);
  }
}

TEST(ArrowShapes, TheTriangleBaseAndATurnedShaft) {
  std::vector<LN> got;
  MakeArrowHead(got, 5, PT(10, 0), PT(0, 0), 3.0);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(_f_length(got[2].sp, got[2].ep), 3.4641, 1e-4);  // s · 1.1547

  // The head turns with the shaft: tail straight above the tip, u = +y, n = -x.
  got.clear();
  MakeArrowHead(got, 0, PT(5, 15), PT(5, 5), 2.0);
  ExpectSegments(got, {{5, 5, 5 - 2 * 0.57735, 7}}, 0);
}

TEST(ArrowShapes, FeathersFollowTheCallsAlsoForAHeadLongerThanHalfTheShaft) {
  // Shaft 4, size 3: C = (2, 0), Q1 = C moved 3 towards the tip, beyond it
  // at (-1, 0); its stroke runs along the line from Q1 back away from the
  // tip, so it turns to the other side.
  std::vector<LN> got;
  MakeArrowHead(got, 3, PT(4, 0), PT(0, 0), 3.0);
  ASSERT_EQ(got.size(), 4u);
  ExpectSegments({got[2], got[3]}, {{2, 0, 2.75, 0.75}, {-1, 0, -1.75, -0.75}}, 3);
}

}  // namespace
