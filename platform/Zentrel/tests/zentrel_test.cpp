/*
 * Exercises the kind table through real elements and through the test controls. The fixture clears
 * the log and restores the rows before each test because both are process-wide, and restores the
 * rows again afterwards so that a replaced row cannot leak into later tests.
 */
#include <gtest/gtest.h>

#include "Zentrel/testing.h"
#include "Zentrel/zentrel.h"

namespace {

class ZentrelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zentrel::ResetCalls();
    zentrel::ResetRows();
  }
  void TearDown() override { zentrel::ResetRows(); }
  UMBREL drawing;
};

struct Attr {
  int layer, color, width, style;
};

Attr Of(const UMBRELELM& e) { return {e.Layer(), e.Color(), e.LineWidth(), e.LineStyle()}; }

TEST_F(ZentrelTest, EveryKindOfTheTableGivesItsRow) {
  // The default rows are written out a second time here, so a deliberate change to the table has
  // to be made in both places.
  const Attr expected[18] = {{21, 3, 0, 0},  {22, 4, 1, 0},  {23, 2, 0, 0},  {24, 5, 1, 0},  {25, 6, 1, 0},
                             {26, 1, 0, 0},  {27, 1, 0, 0},  {28, 1, 0, 0},  {29, 7, 1, 0},  {30, 1, 0, 0},
                             {31, 8, 0, 0},  {32, 9, 0, 0},  {33, 9, 0, 0},  {34, 10, 0, 0}, {35, 10, 0, 0},
                             {36, 11, 1, 0}, {37, 12, 0, 2}, {38, 13, 1, 0}};
  Zentrel form;
  for (unsigned short kind = 1; kind <= 18; ++kind) {
    DELM_LN line(&drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    EXPECT_EQ(form.SetElmAttr(&line, kind), 1) << kind;
    Attr a = Of(line);
    const Attr& e = expected[kind - 1];
    EXPECT_EQ(a.layer, e.layer) << kind;
    EXPECT_EQ(a.color, e.color) << kind;
    EXPECT_EQ(a.width, e.width) << kind;
    EXPECT_EQ(a.style, e.style) << kind;
  }
}

TEST_F(ZentrelTest, OtherKindsAndNullChangeNothingAndAreRecorded) {
  Zentrel form;
  DELM_ARC arc(&drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  arc.Layer(7);
  arc.Color(2);
  // 0 and 19 lie just outside the range 1..18, and 65535 is the largest 16-bit kind.
  for (int kind : {0, 19, 65535}) EXPECT_EQ(form.SetElmAttr(&arc, static_cast<unsigned short>(kind)), 0);
  EXPECT_EQ(form.SetElmAttr(nullptr, 1), 0);
  EXPECT_EQ(arc.Layer(), 7);
  EXPECT_EQ(arc.Color(), 2);

  std::vector<zentrel::AttrCall> calls = zentrel::Calls();
  // Three refused kinds and one null element make four records, kept in call order.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].code, DELMCODE_ARC);
  EXPECT_EQ(calls[0].elmNo, UMBREL_NONE);
  EXPECT_EQ(calls[1].kind, 19);
  EXPECT_FALSE(calls[2].applied);
  EXPECT_EQ(calls[3].code, 0);
  EXPECT_EQ(calls[3].kind, 1);
}

TEST_F(ZentrelTest, ARowReplacedForATestAppliesUntilReset) {
  ASSERT_TRUE(zentrel::ReplaceRow(5, {40, 1, 2, 3}));
  EXPECT_FALSE(zentrel::ReplaceRow(19, {40, 1, 2, 3}));
  Zentrel form;
  DELM_LN line(&drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  form.SetElmAttr(&line, 5);
  EXPECT_EQ(line.Layer(), 40);
  EXPECT_EQ(line.LineStyle(), 3);
  zentrel::ResetRows();
  zentrel::KindAttr row;
  ASSERT_TRUE(zentrel::Row(5, &row));
  EXPECT_EQ(row.layer, 25);
}

TEST_F(ZentrelTest, LiveObjectsAreCounted) {
  // Compared with a starting count, since a Zentrel object alive elsewhere in the process is
  // counted too.
  int before = zentrel::LiveObjects();
  {
    Zentrel a;
    auto* b = new Zentrel;
    EXPECT_EQ(zentrel::LiveObjects(), before + 2);
    delete b;
  }
  EXPECT_EQ(zentrel::LiveObjects(), before);
}

}  // namespace
