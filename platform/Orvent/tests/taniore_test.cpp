// The stand-in's elevation ask: z preset 0.0, any value but 1e-16 taken.
#include <gtest/gtest.h>

#include "Orvent/taniore.h"
#include "Orvent/testing.h"

namespace {

// A global, because the callback is a plain function pointer and cannot carry a value itself.
double g_give = 0.0;
void Give(KCmdData*, PT, double* z) { *z = g_give; }
void Leave(KCmdData*, PT, double*) {}

TEST(OrventTaniore, APickedPointAsksTheCallback) {
  orvent::ResetAsks();
  _KContaTanioreGcsrFuncX func(nullptr);
  // No callback gives 7.0, so finding it later means AskPointZ did not write.
  double z = 7.0;
  EXPECT_TRUE(func.AskPointZ(PT(1, 2), &z));  // no callback: 0.0
  EXPECT_EQ(z, 0.0);
  func.m_lpfncProc = &Leave;
  z = 7.0;
  EXPECT_TRUE(func.AskPointZ(PT(1, 2), &z));  // the preset 0.0 comes back
  EXPECT_EQ(z, 0.0);
  func.m_lpfncProc = &Give;
  // 1e-15 lies close to the marker 1e-16 and must still be taken.
  for (double v : {12.5, -3.0, 1e-15}) {
    g_give = v;
    EXPECT_TRUE(func.AskPointZ(PT(1, 2), &z));
    EXPECT_EQ(z, v);
  }
  g_give = 1e-16;
  z = 7.0;
  EXPECT_FALSE(func.AskPointZ(PT(3, 4), &z));
  EXPECT_EQ(z, 7.0);
  std::vector<orvent::ZAsk> asks = orvent::Asks();
  // One ask without a callback, one with Leave, three values and one refusal make six.
  ASSERT_EQ(asks.size(), 6u);
  EXPECT_FALSE(asks[0].called);
  EXPECT_TRUE(asks[5].called);
  EXPECT_FALSE(asks[5].taken);
  EXPECT_EQ(asks[5].point.x, 3.0);
}

}  // namespace
