#include <gtest/gtest.h>

#include "drawing.h"

namespace {

int SelectAt(Drawing& d, const PT& p) {
  UmbrelSelect result(&d.u);
  std::unique_ptr<UMBRELPAGE> page(d.u.CreatePageObjFromOrder(0));
  UmbrelSelData req(&d.u, nullptr, 0, MTRX(), UMBRELSELECT_MODE_SUBELM, UMBRELSELECT_AREA(p, 0.1), nullptr, &result,
                    9999);
  page->Select(&req);
  req.Finish(nullptr);
  return result.GetElmCnt();
}

}  // namespace

TEST(UmbrelUndo, RestoreGivesBackTheDrawingByteForByte) {
  Drawing d;
  ULONG a = d.Line(PT(-5, 5), PT(15, 5));
  ULONG b = d.Polyline({PT(0, 20), PT(10, 20), PT(10, 30)});
  ULONG c = d.Circle(PT(50, 50), 3);
  std::vector<BYTE> rec(40, 1);
  AppendExtData(&d.u, d.Open(a).get(), UMBRELEXT_HEAD{40, 0, 261}, rec.data(), 3);
  std::vector<BYTE> before = d.Bytes();
  std::unique_ptr<UmbrelSnapshot> snap = d.u.Snapshot();
  ASSERT_NE(snap, nullptr);

  // A mixed step: append, flush, remove, cut, extension data, sub-block,
  // attribute record.
  ULONG added = d.Line(PT(1, 1), PT(2, 2));
  auto eb = d.Open(b);
  eb->SetSystemParam(7);
  eb->Flush();
  d.Open(c)->Remove();
  UmbrelCutData cut(&d.u, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
  std::vector<PT> sq{PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)};
  cut.poly = POLY(sq.data(), 4);
  ASSERT_EQ(d.Open(a)->Cut(&cut), 1);
  UmbrelExtContData level{5.0, 0};
  SetContData(&d.u, eb.get(), &level);
  eb->ToSubBlk(1);
  d.u.Attr()->bkColor = 0;
  ASSERT_NE(d.Bytes(), before);

  UmbrelAttr* attr = d.u.Attr();
  ASSERT_EQ(d.u.Restore(*snap), 1);
  EXPECT_EQ(d.Bytes(), before);
  EXPECT_EQ(attr->bkColor, RGB(255, 255, 255));  // the record stays where it was
  EXPECT_EQ(d.Open(added), nullptr);
  EXPECT_NE(d.Open(c), nullptr);
  // The index came back with it, and numbering goes on as before the step.
  EXPECT_EQ(SelectAt(d, PT(53, 50)), 1);
  EXPECT_EQ(SelectAt(d, PT(5, 5)), 1);
  EXPECT_EQ(d.Line(PT(1, 1), PT(2, 2)), added);
  // A snapshot can be restored again.
  ASSERT_EQ(d.u.Restore(*snap), 1);
  EXPECT_EQ(d.Bytes(), before);
}

TEST(UmbrelUndo, SerializeTellsStatesApart) {
  Drawing d, e;
  EXPECT_EQ(d.Bytes(), e.Bytes());
  d.Line(PT(0, 0), PT(1, 0));
  e.Line(PT(0, 0), PT(1, 0));
  EXPECT_EQ(d.Bytes(), e.Bytes());
  auto line = e.Open(e.Children(e.CurDivision())[0]);
  line->Layer(1);
  line->Flush();
  EXPECT_NE(d.Bytes(), e.Bytes());
  EXPECT_EQ(d.u.Serialize(nullptr), 0);
  // Every field of a text record is part of the state.
  Drawing f, g;
  for (Drawing* x : {&f, &g}) {
    DELM_STR text(&x->u, UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSTR s;
    s.slant = x == &f ? 0.0 : 20.0;
    text.SetGStr(0, s);
    x->Put(text);
  }
  EXPECT_NE(f.Bytes(), g.Bytes());
}
