// The catch basin's engine on a drawing of its own, without a host: the
// kinds its cut takes and the cut through a filter and a display of the
// caller's.
#include "basin/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

ULONG CurDivision(UMBREL& u) {
  UMBRELROOT root(&u);
  return root.GetCurDivisionNo();
}

ULONG Store(UMBREL& u, UMBRELELM& elm) {
  UMBRELDIVISION division(&u, CurDivision(u), UMBREL_NONE, nullptr);
  return division.Append(&elm, -1);
}

ULONG AddLine(UMBREL& u, const PT& a, const PT& b) {
  DELM_LN line(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  line.SetLn(0, LN(a, b));
  return Store(u, line);
}

// The caller's side: a filter on BasinCutTakes, and a display that writes
// down what it is shown.
class Filter : public UmbrelSelectFunc {
 public:
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData*) override { return BasinCutTakes(obj) ? 1 : 0; }
};

class Display : public BasinCutDisplay {
 public:
  void BeginCutDraw() override { shown.emplace_back("begin", UMBREL_NONE); }
  void DrawCutElement(UMBRELELM* elm, unsigned short mode) override {
    shown.emplace_back(std::to_string(mode), elm->GetNo());
  }
  void EndCutDraw() override { shown.emplace_back("end", UMBREL_NONE); }
  std::vector<std::pair<std::string, ULONG>> shown;
};

TEST(BasinEngine, TheCutTakesEveryKindButTextsAndArrowPolylines) {
  UMBREL u;
  struct Case {
    std::unique_ptr<UMBRELELM> elm;
    bool taken;
  };
  Case cases[] = {
      {std::make_unique<DELM_SUB>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_SPCLN>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_PT>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_LN>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_PLN>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_CRL>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_ARC>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_ARROWPLN>(&u, UMBREL_NONE, UMBREL_NONE, nullptr, DELMCODE_ARROWLN), true},
      {std::make_unique<DELM_ARROWPLN>(&u, UMBREL_NONE, UMBREL_NONE, nullptr, DELMCODE_ARROWARC), true},
      {std::make_unique<DELM_ARROWPLN>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), false},
      {std::make_unique<DELM_STR>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), false},
      {std::make_unique<DELM_SPL>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
      {std::make_unique<DELM_BZR>(&u, UMBREL_NONE, UMBREL_NONE, nullptr), true},
  };
  for (const Case& k : cases) EXPECT_EQ(BasinCutTakes(k.elm.get()), k.taken) << "kind " << k.elm->Code();
  // What is not an element passes.
  UMBRELDIVISION division(&u, CurDivision(u), UMBREL_NONE, nullptr);
  EXPECT_TRUE(BasinCutTakes(&division));
  EXPECT_TRUE(BasinCutTakes(nullptr));
}

TEST(BasinEngine, TheCutRunsOnTheGivenPageAlongTheOutlineAndShowsEachElement) {
  UMBREL u;
  ULONG through = AddLine(u, PT(-5, 1), PT(10, 1));
  ULONG away = AddLine(u, PT(20, 20), PT(30, 20));
  std::vector<LN> lines;
  BasinShape shape;
  shape.reference = 1;  // the lower left at the point
  MakeBasinLines(lines, shape, PT(0, 0));
  POLY outline = BasinCutOutline(lines);
  Filter filter;

  // A page the drawing does not have, or no drawing: nothing is cut or shown.
  std::vector<BYTE> before, after;
  ASSERT_EQ(u.Serialize(&before), 1);
  Display none;
  EXPECT_EQ(BasinCut(&u, 1, outline, 0, &filter, &none), 0);
  EXPECT_EQ(BasinCut(nullptr, 0, outline, 0, &filter, &none), 0);
  ASSERT_EQ(u.Serialize(&after), 1);
  EXPECT_EQ(after, before);
  EXPECT_TRUE(none.shown.empty());

  Display display;
  EXPECT_EQ(BasinCut(&u, 0, outline, 241, &filter, &display), 1);
  std::unique_ptr<UMBRELELM> first(CreateElmObj(&u, through));
  LN piece;
  ASSERT_EQ(first->GetLn(0, piece), 1);
  EXPECT_NEAR(piece.ep.x, 0.0001, 1e-9);
  EXPECT_EQ(display.shown, (std::vector<std::pair<std::string, ULONG>>{
                               {"begin", UMBREL_NONE}, {"5", through}, {"2", through}, {"end", UMBREL_NONE}}));

  // An outline over nothing: the selection runs, nothing is shown.
  std::vector<LN> far;
  MakeBasinLines(far, shape, PT(100, 100));
  Display empty;
  EXPECT_EQ(BasinCut(&u, 0, BasinCutOutline(far), 0, &filter, &empty), 1);
  EXPECT_TRUE(empty.shown.empty());
  std::unique_ptr<UMBRELELM> untouched(CreateElmObj(&u, away));
  ASSERT_EQ(untouched->GetLn(0, piece), 1);
  EXPECT_EQ(piece.ep, PT(30, 20));
}

}  // namespace
