/*
 * Checks in one pass that a DStrDraw answers from its scripts, leaves alone what has no script,
 * and logs its calls in order.
 */
#include "Tarnel/dstrdraw.h"

#include <gtest/gtest.h>

#include "Tarnel/testing.h"

namespace {

TEST(DStrDraw, GivesItsScriptedLayoutAndRecordsTheCalls) {
  DStrDraw d;
  GENESTR_PLS s;
  s.flag = GENESTR_PLS_ELEMENT;
  s.elmNo = 7;
  s.str.text = "A";
  tarnel::SetStrings(d, {s, s});
  tarnel::SetArrow(d, 12, 2.5);
  GENESTR laid;
  laid.org = PT(10, 20);
  laid.text = "B";
  // One layout for two strings, so that string 1 shows the case without a script.
  tarnel::ScriptLayout(d, {laid});
  tarnel::ScriptLeader(d, {PT(1, 2)});
  tarnel::ScriptChkStr(d, [](const PT& a, const PT& b) { return b.x > a.x ? 1 : 0; });

  EXPECT_EQ(d.GetArwKind(), 12);
  EXPECT_EQ(d.GetArwSize(), 2.5);
  // The script gives 0 because -1 is not right of 0; the unscripted answer would be 1.
  EXPECT_EQ(d.ChkStr(PT(0, 0), PT(-1, 0)), 0);
  MTRX m(2, 0, 0, 2, 0, 0);
  d.SetPUMtrx(&m);
  EXPECT_EQ(d.CalcGENESTR(nullptr), 2);
  GENESTR_PLS out;
  ASSERT_EQ(d.GetGENESTR(0, out), 1);
  EXPECT_EQ(out.str.text, "B");
  EXPECT_EQ(out.elmNo, 7u);  // the layout only
  ASSERT_EQ(d.GetGENESTR(1, out), 1);
  EXPECT_EQ(out.str.text, "A");
  EXPECT_EQ(d.GetGENESTR(2, out), 0);
  PT p1(9, 9);
  PT p2(UMBREL_NOVALUE, UMBREL_NOVALUE);
  EXPECT_EQ(d.CalcArwPln2Pnt(nullptr, p1, p2), 1);
  EXPECT_EQ(p1.x, 1.0);
  EXPECT_EQ(p2.x, UMBREL_NOVALUE);  // left unset
  out.elmNo = 8;
  EXPECT_EQ(d.SetGENESTR(0, out), 1);
  EXPECT_EQ(d.SetGENESTR(5, out), 0);
  EXPECT_EQ(tarnel::PUMtrx(d).m[0], 2.0);
  // GetGENESTR and SetGENESTR were called too but are not logged, hence four entries.
  EXPECT_EQ(tarnel::Calls(d),
            (std::vector<std::string>{"ChkStr 0,0 -1,0", "SetPUMtrx", "CalcGENESTR", "CalcArwPln2Pnt"}));
}

}  // namespace
