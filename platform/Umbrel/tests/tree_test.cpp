/*
 * Exercises the tree of a drawing: the root holds pages, pages hold divisions, and divisions hold
 * elements, which may be sub-blocks with children of their own. A C++ object works on its own copy
 * of a stored record, opened by number, or starts new with UMBREL_NONE. Append to a stored parent
 * puts a new object into the drawing and numbers it; later edits reach the drawing through Flush.
 * The tests therefore mostly write through one object and read back through another, and the
 * umbrel::Fail calls force failures at a chosen step.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Umbrel/testing.h"
#include "drawing.h"

TEST(UmbrelTree, NewDrawingHasOnePageWithTheCurrentDivision) {
  Drawing d;
  std::unique_ptr<UMBRELPAGE> page(d.u.CreatePageObjFromOrder(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetOrder(), 0);
  EXPECT_EQ(d.u.CreatePageObjFromOrder(1), nullptr);
  EXPECT_EQ(d.Children(page->GetNo()), std::vector<ULONG>{d.CurDivision()});
  // Giving the page's number as the parent makes the constructor check that link too, so the
  // status confirms where the division hangs.
  UMBRELDIVISION div(&d.u, d.CurDivision(), page->GetNo(), nullptr);
  EXPECT_EQ(div.GetStatus(), UMBRELST_OK);
  EXPECT_EQ(div.Flag(), UMBRELOBJ_DIVISION);
}

TEST(UmbrelTree, ConstructionFailuresSetTheStatusWord) {
  Drawing d;
  ULONG ln = d.Line(PT(0, 0), PT(1, 0));
  // A constructor returns nothing, so its outcome is read from GetStatus. UMBREL_NONE as the
  // number means a new object; as the parent it names none to check, while a real number must be
  // the object's actual parent.
  struct Case {
    UMBREL* u;
    ULONG no;
    ULONG parent;
    WORD status;
  } cases[] = {
      {nullptr, UMBREL_NONE, UMBREL_NONE, UMBRELST_NODRAWING},
      {&d.u, 9999, UMBREL_NONE, UMBRELST_NOOBJECT},
      {&d.u, d.CurDivision(), UMBREL_NONE, UMBRELST_KIND},  // a division opened as an element
      {&d.u, ln, ln, UMBRELST_KIND},                        // not its parent
      {&d.u, ln, d.CurDivision(), UMBRELST_OK},
      {&d.u, UMBREL_NONE, UMBREL_NONE, UMBRELST_OK},
  };
  for (const Case& c : cases) {
    DELM_LN e(c.u, c.no, c.parent, nullptr);
    EXPECT_EQ(e.GetStatus(), c.status) << c.no;
  }
  // The count starts at this call and the failure happens once: the second construction fails and
  // the third works again.
  umbrel::FailCreateAt(d.u, 2);
  DELM_LN first(&d.u, ln, UMBREL_NONE, nullptr);
  DELM_LN second(&d.u, ln, UMBREL_NONE, nullptr);
  DELM_LN third(&d.u, ln, UMBREL_NONE, nullptr);
  EXPECT_EQ(first.GetStatus(), UMBRELST_OK);
  EXPECT_EQ(second.GetStatus(), UMBRELST_FAILED);
  EXPECT_EQ(third.GetStatus(), UMBRELST_OK);
  // A failed object stores nothing and cannot be stored.
  UMBRELDIVISION div(&d.u, d.CurDivision(), UMBREL_NONE, nullptr);
  EXPECT_EQ(div.Append(&second, -1), UMBREL_NONE);
}

TEST(UmbrelTree, UnflushedEditsAreNotStored) {
  Drawing d;
  ULONG no = d.Line(PT(0, 0), PT(1, 0));
  DELM_LN e(&d.u, no, UMBREL_NONE, nullptr);
  e.SetLn(0, LN(PT(5, 5), PT(6, 6)));
  e.Color(3);
  e.GetRec()->flags |= UMBRELELM_GENGRP;
  LN stored;
  // Open builds a separate object from the stored record, so it still shows the end (1, 0) and
  // colour 0.
  ASSERT_TRUE(d.Open(no)->GetLn(0, stored));
  EXPECT_EQ(stored.ep, PT(1, 0));
  EXPECT_EQ(d.Open(no)->Color(), 0);
  // One Flush stores the geometry, the colour and the record's flags together.
  ASSERT_EQ(e.Flush(), 1);
  auto again = d.Open(no);
  again->GetLn(0, stored);
  EXPECT_EQ(stored.sp, PT(5, 5));
  EXPECT_EQ(again->Color(), 3);
  EXPECT_EQ(again->GetRec()->flags, UMBRELELM_GENGRP);
  // A new object's Flush stores nothing.
  DELM_LN fresh(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(fresh.Flush(), 0);
}

TEST(UmbrelTree, AppendStoresNewObjectsWhereTheyBelong) {
  Drawing d;
  UMBRELDIVISION div(&d.u, d.CurDivision(), UMBREL_NONE, nullptr);
  DELM_LN ln(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  ULONG no = div.Append(&ln, -1);
  ASSERT_NE(no, UMBREL_NONE);
  EXPECT_EQ(ln.GetNo(), no);
  EXPECT_EQ(div.Append(&ln, -1), UMBREL_NONE);  // stored already
  // Each refusal leaves other new and unnumbered, so the same object can be offered to one
  // unsuitable parent after another.
  DELM_LN other(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(div.Append(&other, 0), UMBREL_NONE);  // only at the end
  DELM_LN unstoredParent(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(unstoredParent.Append(&other, -1), UMBREL_NONE);
  EXPECT_EQ(ln.Append(&other, -1), UMBREL_NONE);  // a line holds no children
  UMBRELROOT root(&d.u);
  EXPECT_EQ(root.Append(&other, -1), UMBREL_NONE);  // the root holds pages
  UMBRELPAGE page(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  ULONG pageNo = root.Append(&page, -1);
  ASSERT_NE(pageNo, UMBREL_NONE);
  // A new drawing already has the page of order 0, so the appended page takes order 1.
  EXPECT_EQ(page.GetOrder(), 1);
  UMBRELDIVISION div2(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_NE(page.Append(&div2, -1), UMBREL_NONE);
  // The base class without a kind can be constructed, but even a division, which takes elements,
  // refuses it.
  UMBRELELM kindless(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(div.Append(&kindless, -1), UMBREL_NONE);
  UMBREL elsewhere;
  // An object made for another drawing is refused, although its kind would fit here.
  DELM_LN foreign(&elsewhere, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(div.Append(&foreign, -1), UMBREL_NONE);
  // The nth Append fails on demand and stores nothing.
  umbrel::FailAppendAt(d.u, 2);
  DELM_LN a(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr), b(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr),
      c(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  std::vector<BYTE> before;
  EXPECT_NE(div.Append(&a, -1), UMBREL_NONE);
  // The bytes are taken after a is stored, since that Append changes them; the failed one for b
  // must leave exactly this state and give b no number.
  before = d.Bytes();
  EXPECT_EQ(div.Append(&b, -1), UMBREL_NONE);
  EXPECT_EQ(d.Bytes(), before);
  EXPECT_EQ(b.GetNo(), UMBREL_NONE);
  EXPECT_NE(div.Append(&c, -1), UMBREL_NONE);
}

TEST(UmbrelTree, GetNextChildSurvivesRemovalOfTheCurrentChild) {
  Drawing d;
  std::vector<ULONG> lines;
  for (int i = 0; i < 4; ++i) lines.push_back(d.Line(PT(i, 0), PT(i, 1)));
  UMBRELDIVISION div(&d.u, d.CurDivision(), UMBREL_NONE, nullptr);
  std::vector<ULONG> seen;
  while (std::unique_ptr<UMBRELOBJ> c{div.GetNextChild(0, 0)}) {
    seen.push_back(c->GetNo());
    if (c->GetNo() == lines[1] || c->GetNo() == lines[2]) {
      EXPECT_EQ(c->Remove(), 1);
    }
  }
  EXPECT_EQ(seen, lines);
  EXPECT_EQ(d.Children(d.CurDivision()), (std::vector<ULONG>{lines[0], lines[3]}));
  auto removed = d.Open(lines[1]);
  EXPECT_EQ(removed, nullptr);
  // An object outlives the removal of its element: it keeps its number and reports IsDelete, but a
  // second Remove and a Flush both return 0.
  DELM_LN gone(&d.u, lines[0], UMBREL_NONE, nullptr);
  ASSERT_EQ(gone.Remove(), 1);
  EXPECT_TRUE(gone.IsDelete());
  EXPECT_EQ(gone.GetNo(), lines[0]);
  EXPECT_EQ(gone.Remove(), 0);
  EXPECT_EQ(gone.Flush(), 0);
  div.ResetChild();
  std::unique_ptr<UMBRELOBJ> first(div.GetNextChild(0, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetNo(), lines[3]);
}

TEST(UmbrelTree, ToSubBlkKeepsTheElementAsItsFirstChild) {
  Drawing d;
  DELM_PLN pl(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  std::vector<PT> pts{PT(0, 0), PT(1, 0), PT(1, 1)};
  pl.SetPoly(0, POLY(pts.data(), 3));
  pl.Color(5);
  pl.SetSystemParam(0x1234);
  ULONG no = d.Put(pl);
  UmbrelExtContData cont{12.5, 1};
  ASSERT_EQ(SetContData(&d.u, &pl, &cont), 1);

  // The conversion happens in place: the number stays with what is now the sub-block, and the
  // polyline moves into a new child under another number. Colour is found on both afterwards, so
  // neither the block nor its content changes its look.
  ASSERT_EQ(pl.ToSubBlk(1), 1);
  EXPECT_EQ(pl.GetNo(), no);
  EXPECT_EQ(pl.Code(), DELMCODE_SUB);
  EXPECT_EQ(pl.Color(), 5);
  EXPECT_EQ(pl.GetSystemParam(), 0x1234u);
  EXPECT_EQ(pl.ToSubBlk(1), 0);  // a sub-block already
  std::unique_ptr<UMBRELOBJ> child(pl.GetNextChild(0, 0));
  ASSERT_NE(child, nullptr);
  auto* first = dynamic_cast<DELM_PLN*>(child.get());
  ASSERT_NE(first, nullptr);
  POLY poly;
  ASSERT_TRUE(first->GetPoly(0, poly));
  EXPECT_EQ(poly.GetNo(), 3);
  EXPECT_EQ(first->Color(), 5);
  UmbrelExtContData read;
  EXPECT_EQ(GetContData(&d.u, &pl, &read), 1);  // stays with the sub-block
  // The data stays under the original number, which the sub-block kept, and the child does not get
  // a copy.
  EXPECT_EQ(GetContData(&d.u, first, &read), 0);
  EXPECT_EQ(pl.GetNextChild(0, 0), nullptr);

  // Parts appended to the sub-block become its children.
  ULONG part = d.Line(PT(2, 2), PT(3, 3), no);
  EXPECT_EQ(d.Children(no), (std::vector<ULONG>{first->GetNo(), part}));
  // GetParentDivision climbs past the sub-block to the division, whereas CreateParent below
  // returns the immediate parent, the sub-block itself.
  std::unique_ptr<UMBRELDIVISION> div(d.Open(part)->GetParentDivision());
  ASSERT_NE(div, nullptr);
  EXPECT_EQ(div->GetNo(), d.CurDivision());
  std::unique_ptr<UMBRELOBJ> parent(d.Open(part)->CreateParent());
  EXPECT_EQ(parent->GetNo(), no);
  EXPECT_EQ(d.Open(part)->GetPageOrderNo(), 0);

  // ToSubBlk(0) keeps no child.
  ULONG circle = d.Circle(PT(0, 0), 1);
  auto c = d.Open(circle);
  ASSERT_EQ(c->ToSubBlk(0), 1);
  EXPECT_TRUE(d.Children(circle).empty());
  EXPECT_EQ(d.Open(circle)->Code(), DELMCODE_SUB);
}

TEST(UmbrelTree, ShapesByKind) {
  Drawing d;
  std::vector<PT> pts{PT(0, 0), PT(2, 0), PT(2, 2)};
  ULONG closed = d.Polyline(pts, 1);
  auto pl = d.Open(closed);
  // Closing adds a segment: three points give three, the last running from (2, 2) back to (0, 0),
  // so index 3 is the first one out of range.
  EXPECT_EQ(pl->LnNum(), 3);
  LN seg;
  ASSERT_TRUE(pl->GetLn(2, seg, 0));
  EXPECT_EQ(seg.sp, PT(2, 2));
  EXPECT_EQ(seg.ep, PT(0, 0));
  EXPECT_FALSE(pl->GetLn(3, seg, 0));
  // Segments of a polyline can be read singly but not set singly; its shape is set as a whole
  // through SetPoly.
  EXPECT_FALSE(pl->SetLn(0, seg, 0));
  EXPECT_EQ(pl->ArcNum(), 0);

  DELM_SPCLN sp(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSPCLN_PARAM param;
  param.form = 4;
  param.startSide = 7;
  param.endValue = 0x0102;
  ASSERT_TRUE(sp.SetParam(param));
  sp.SetPoly(0, POLY(pts.data(), 3));
  ULONG spNo = d.Put(sp);
  DELM_SPCLN back(&d.u, spNo, UMBREL_NONE, nullptr);
  UMBRELSPCLN_PARAM read;
  ASSERT_TRUE(back.GetParam(&read));
  // Comparing the raw bytes also covers the fields not set above, so a field lost in storage would
  // show without being named here.
  EXPECT_EQ(std::memcmp(&read, &param, sizeof read), 0);
  // Form 4 takes the three points as one arc instead of two straight segments.
  EXPECT_EQ(back.ArcNum(), 1);
  EXPECT_EQ(back.LnNum(), 0);

  DELM_ARROWPLN arrow(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr, DELMCODE_ARROWLN);
  EXPECT_EQ(arrow.Code(), DELMCODE_ARROWLN);
  UMBRELARROWEND end;
  end.offset = PT(0.5, 0.25);
  EXPECT_TRUE(arrow.SetArrowEnd(1, end));
  // This kind takes settings per end, not one arrow for the whole, so SetArrow fails. End 1 was
  // accepted above, and 2 is past the last.
  EXPECT_FALSE(arrow.SetArrow(UMBRELARROW()));
  EXPECT_FALSE(arrow.SetArrowEnd(2, end));
  arrow.SetLn(0, LN(PT(0, 0), PT(1, 1)));
  ULONG arrowNo = d.Put(arrow);
  DELM_ARROWPLN arrowBack(&d.u, arrowNo, UMBREL_NONE, nullptr);
  UMBRELARROWEND endBack;
  ASSERT_TRUE(arrowBack.GetArrowEnd(1, &endBack));
  EXPECT_EQ(endBack.offset, PT(0.5, 0.25));

  DELM_PT mark(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(mark.GetRatio(), 1.0);
  mark.SetPt(0, PT(3, 4, 5));
  mark.SetRatio(2.5);
  mark.ElmMode(7);
  auto markBack = d.Open(d.Put(mark));
  PT p;
  ASSERT_TRUE(markBack->GetPt(0, p));
  EXPECT_EQ(p.z, 5);
  // GetRatio is reached through DELM_PT, and the cast also shows that Open builds the class that
  // matches the stored kind.
  EXPECT_EQ(dynamic_cast<DELM_PT*>(markBack.get())->GetRatio(), 2.5);
  EXPECT_EQ(markBack->ElmMode(), 7);

  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR s;
  s.org = PT(1, 1);
  s.text = "標高";
  s.flags = 5;
  s.ratio = 0.8;
  s.spacing = 0.25;
  s.slant = 20.0;
  ASSERT_TRUE(text.SetGStr(0, s));
  MTRX scale(2, 0, 0, 2, 10, 20);
  // The matrix doubles and then shifts: (1, 1) becomes (2 + 10, 2 + 20) = (12, 22). The height
  // doubles to 20, while ratio, spacing and slant stay as they were.
  text *= scale;
  auto textBack = d.Open(d.Put(text));
  UMBRELSTR got;
  ASSERT_TRUE(textBack->GetGStr(0, got));
  EXPECT_EQ(got.text, s.text);
  EXPECT_EQ(got.org, PT(12, 22));
  EXPECT_EQ(got.height, 20.0);
  EXPECT_EQ(got.flags, 5);
  EXPECT_EQ(got.ratio, 0.8);
  EXPECT_EQ(got.spacing, 0.25);
  EXPECT_EQ(got.slant, 20.0);
}

TEST(UmbrelTree, FontStylesAreTheFontTablesFlags) {
  Drawing d;
  d.u.Attr()->font[1].flag = 0x12;
  EXPECT_EQ(d.u.GetFontStyle(0), 0);
  EXPECT_EQ(d.u.GetFontStyle(1), 0x12);
  // The entry can be written in the array, but index 2 is not below the count of 2, so its flag
  // must not be returned.
  d.u.Attr()->font[2].flag = 0x7;  // not a font of the table (fontNum 2)
  EXPECT_EQ(d.u.GetFontStyle(2), 0);
  EXPECT_EQ(d.u.GetFontStyle(-1), 0);
  d.u.Attr()->fontNum = 999;  // a count past the table reads only the table
  // Index 64 would pass a check against the count of 999, so the table's own size has to limit the
  // read as well.
  EXPECT_EQ(d.u.GetFontStyle(64), 0);
}

TEST(UmbrelTree, AttributesAndFlags) {
  Drawing d;
  auto e = d.Open(d.Line(PT(0, 0), PT(1, 0)));
  e->Layer(300);  // does not fit a layer: dropped
  // The layer set before stays, instead of a number cut down to fit.
  EXPECT_EQ(e->Layer(), 0);
  e->Layer(12);
  e->LineStyle(2);
  e->LineWidth(3);
  e->FillColor(4);
  e->FillStyle(1);
  e->Order(77);
  DELM_LN copy(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  // e has not been flushed, so these values come from the object itself and not from the drawing.
  copy.CopyAttr(e.get());
  EXPECT_EQ(copy.Layer(), 12);
  EXPECT_EQ(copy.LineStyle(), 2);
  EXPECT_EQ(copy.LineWidth(), 3);
  EXPECT_EQ(copy.FillColor(), 4);
  EXPECT_EQ(copy.FillStyle(), 1);
  EXPECT_EQ(copy.Order(), 77);
  e->SetSystemParam(99);
  copy.CopySysExtParam(e.get(), 0, 0, 1);
  EXPECT_EQ(copy.GetSystemParam(), 99u);

  EXPECT_TRUE(e->CanChange());
  EXPECT_TRUE(e->CanCut());
  // The flags take effect on the object at once, without a Flush. NOCUT bars cutting, and LOCK
  // then bars changes.
  e->GetRec()->flags |= UMBRELELM_HIDE | UMBRELELM_NOCUT;
  EXPECT_TRUE(e->IsHide());
  EXPECT_FALSE(e->CanCut());
  e->GetRec()->flags |= UMBRELELM_LOCK;
  EXPECT_FALSE(e->CanChange());
  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  // Text cannot be cut even with no flag set, so CanCut depends on the kind too.
  EXPECT_FALSE(text.CanCut());
  // These are the attributes a new drawing starts with.
  EXPECT_EQ(d.u.Attr()->bkColor, RGB(255, 255, 255));
  EXPECT_EQ(d.u.Attr()->colorNum, 16);
}
