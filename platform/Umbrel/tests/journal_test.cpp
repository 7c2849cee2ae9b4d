#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Umbrel/testing.h"
#include "drawing.h"

namespace {

// What a step must give back: the bytes (which hold the numbering) and the
// index.
struct State {
  std::vector<BYTE> bytes;
  std::vector<umbrel::IndexEntry> index;
};

State Take(Drawing& d) { return State{d.Bytes(), umbrel::IndexEntries(d.u)}; }

void ExpectSame(const State& got, const State& want) {
  EXPECT_EQ(got.bytes, want.bytes);
  EXPECT_EQ(got.index, want.index);
}

std::vector<PT> Square(double x1, double y1, double x2, double y2) {
  return {PT(x1, y1), PT(x2, y1), PT(x2, y2), PT(x1, y2)};
}

// A drawing with something of everything: lines, a polyline, a circle, a
// sub-block with two lines, extension and contour data, and a second
// division under a matrix.
struct Sheet : Drawing {
  ULONG line, poly, circle, group, inGroup, other, turned;
  Sheet() {
    line = Line(PT(-5, 5), PT(15, 5));
    poly = Polyline({PT(0, 20), PT(10, 20), PT(10, 30)});
    circle = Circle(PT(50, 50), 3);
    group = Group();
    inGroup = Line(PT(0, -20), PT(10, -20), group);
    Line(PT(0, -25), PT(10, -25), group);
    std::vector<BYTE> rec(40, 1);
    AppendExtData(&u, Open(line).get(), UMBRELEXT_HEAD{40, 0, 261}, rec.data(), 3);
    UmbrelExtContData level{5.0, 0};
    SetContData(&u, Open(poly).get(), &level);
    std::unique_ptr<UMBRELPAGE> page(u.CreatePageObjFromOrder(0));
    UMBRELDIVISION div(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    other = page->Append(&div, -1);
    turned = Line(PT(1, 1), PT(4, 1), other);
    auto od = Object(other);
    auto* rec2 = static_cast<UMBRELDIVISION*>(od.get())->GetRec();
    rec2->flag |= UMBRELDIV_MTRX;
    rec2->mtrx = MTRX(0, 1, -1, 0, 100, 0);  // a quarter turn, moved
    od->Flush();
  }
  int CutBy(ULONG no, const std::vector<PT>& outline) {
    UmbrelCutData cut(&u, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
    cut.poly = POLY(outline.data(), static_cast<int>(outline.size()));
    return Open(no)->Cut(&cut);
  }
};

struct Change {
  const char* name;
  std::function<void(Sheet&)> apply;
};

// In an order in which each applies after all before it.
const Change kChanges[] = {
    {"append", [](Sheet& d) { d.Line(PT(1, 1), PT(2, 2)); }},
    {"append to a sub-block", [](Sheet& d) { d.Line(PT(3, 3), PT(4, 4), d.group); }},
    {"cut into pieces", [](Sheet& d) { ASSERT_EQ(d.CutBy(d.line, Square(0, 0, 10, 10)), 1); }},
    {"cut a sub-block", [](Sheet& d) { ASSERT_EQ(d.CutBy(d.group, Square(2, -30, 4, -10)), 1); }},
    {"extension data",
     [](Sheet& d) {
       std::vector<BYTE> rec(12, 7), more(3, 9);
       AppendExtData(&d.u, d.Open(d.line).get(), UMBRELEXT_HEAD{12, 0, 261}, rec.data(), 3);  // replaced
       AppendExtData(&d.u, d.Open(d.circle).get(), UMBRELEXT_HEAD{3, 0, 262}, more.data(), 3);  // new
     }},
    {"contour data",
     [](Sheet& d) {
       UmbrelExtContData level{7.5, 1};
       SetContData(&d.u, d.Open(d.poly).get(), &level);
       SetContData(&d.u, d.Open(d.circle).get(), &level);
     }},
    {"copy down a sub-block's data",
     [](Sheet& d) {
       std::vector<BYTE> rec(4, 2);
       AppendExtData(&d.u, d.Open(d.group).get(), UMBRELEXT_HEAD{4, 0, 258}, rec.data(), 3);
       CopyExtChildData(&d.u, d.Open(d.group).get(), 1);
     }},
    {"current division",
     [](Sheet& d) {
       UMBRELROOT root(&d.u);
       root.GetRec()->curDivision = d.other;
       root.Flush();
     }},
    {"division matrix",
     [](Sheet& d) {
       auto od = d.Object(d.other);
       static_cast<UMBRELDIVISION*>(od.get())->GetRec()->mtrx = MTRX(1, 0, 0, 1, -50, -50);
       od->Flush();
     }},
    {"to a sub-block", [](Sheet& d) { d.Open(d.poly)->ToSubBlk(1); }},
    {"attribute record", [](Sheet& d) { d.u.Attr()->bkColor = RGB(0, 0, 0); }},
    {"flush changed geometry",
     [](Sheet& d) {
       auto e = d.Open(d.line);
       e->SetLn(0, LN(PT(100, 100), PT(110, 90)));
       e->Flush();
     }},
    {"cut away", [](Sheet& d) { ASSERT_EQ(d.CutBy(d.circle, Square(40, 40, 60, 60)), 1); }},
    {"remove a sub-block", [](Sheet& d) { d.Open(d.group)->Remove(); }},
    {"remove", [](Sheet& d) { d.Open(d.turned)->Remove(); }},
    {"remove the current division", [](Sheet& d) { d.Object(d.CurDivision())->Remove(); }},
};
}  // namespace

TEST(UmbrelJournal, EachKindOfChangeIsUndoneExactly) {
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.name);
    Sheet d;
    State before = Take(d);
    ASSERT_EQ(d.u.OpenJournal(), 1);
    c.apply(d);
    std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->IsEmpty());
    EXPECT_NE(d.Bytes(), before.bytes);
    ASSERT_EQ(d.u.Restore(*step), 1);
    ExpectSame(Take(d), before);
    // Used up: a second restore is refused and changes nothing.
    EXPECT_EQ(d.u.Restore(*step), 0);
    EXPECT_EQ(d.Bytes(), before.bytes);
    // Numbering goes on as if the step had not been.
    Sheet fresh;
    EXPECT_EQ(d.Line(PT(1, 1), PT(2, 2)), fresh.Line(PT(1, 1), PT(2, 2)));
  }
}

TEST(UmbrelJournal, StepsUndoneLastFirstEachGiveTheStateBeforeThem) {
  Sheet d;
  std::vector<State> states;
  std::vector<std::unique_ptr<UmbrelStep>> steps;
  for (const Change& c : kChanges) {
    states.push_back(Take(d));
    ASSERT_EQ(d.u.OpenJournal(), 1);
    c.apply(d);
    steps.push_back(d.u.CloseJournal());
  }
  // Only the last step of the present state can be restored.
  EXPECT_EQ(d.u.Restore(*steps.front()), 0);
  for (std::size_t i = steps.size(); i-- > 0;) {
    SCOPED_TRACE(kChanges[i].name);
    ASSERT_EQ(d.u.Restore(*steps[i]), 1);
    ExpectSame(Take(d), states[i]);
  }
  Sheet fresh;
  EXPECT_EQ(d.Line(PT(1, 1), PT(2, 2)), fresh.Line(PT(1, 1), PT(2, 2)));
}

TEST(UmbrelJournal, AStepThatChangedNothingIsEmpty) {
  Sheet d;
  std::vector<BYTE> before = d.Bytes();
  ASSERT_EQ(d.u.OpenJournal(), 1);
  EXPECT_EQ(d.u.OpenJournal(), 0);  // one at a time
  d.Open(d.line)->Flush();          // written, but as it was
  d.u.Attr()->bkColor = RGB(1, 2, 3);
  d.u.Attr()->bkColor = RGB(255, 255, 255);
  std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->IsEmpty());
  EXPECT_EQ(d.u.CloseJournal(), nullptr);  // none open
  EXPECT_EQ(d.u.Restore(*step), 1);
  EXPECT_EQ(d.Bytes(), before);
}

TEST(UmbrelJournal, AStepHoldsWhatChangedNotTheDrawing) {
  // The same change in a small and a large drawing gives a step of the same
  // size.
  std::size_t sizes[2] = {0, 0};
  for (int big = 0; big < 2; ++big) {
    Drawing d;
    ULONG first = d.Line(PT(0, 0), PT(1, 1));
    for (int i = 0; i < (big ? 20000 : 10); ++i) d.Line(PT(i, 0), PT(i, 1));
    d.u.OpenJournal();
    auto e = d.Open(first);
    e->SetLn(0, LN(PT(5, 5), PT(6, 6)));
    e->Flush();
    std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
    sizes[big] = umbrel::StepBytes(*step);
  }
  EXPECT_EQ(sizes[0], sizes[1]);
  EXPECT_LT(sizes[1], 2000u);
}

TEST(UmbrelJournal, AChangeWhoseImageCannotBeRecordedIsRefused) {
  struct Case {
    const char* name;
    std::function<bool(Sheet&)> refused;  // true when the change failed as it should
  } cases[] = {
      {"append", [](Sheet& d) { return d.Line(PT(1, 1), PT(2, 2)) == UMBREL_NONE; }},
      {"remove", [](Sheet& d) { return d.Open(d.group)->Remove() == 0; }},
      {"flush",
       [](Sheet& d) {
         auto e = d.Open(d.line);
         e->SetLn(0, LN(PT(1, 1), PT(2, 2)));
         return e->Flush() == 0;
       }},
      {"cut", [](Sheet& d) { return d.CutBy(d.line, Square(0, 0, 10, 10)) == 0; }},
      {"extension data",
       [](Sheet& d) {
         BYTE b[2] = {1, 2};
         // A block replaced, and a new block (the owner's image).
         bool replaced = AppendExtData(&d.u, d.Open(d.line).get(), UMBRELEXT_HEAD{2, 0, 261}, b, 3) == UMBREL_NONE;
         umbrel::FailJournalAt(d.u, 1);
         return replaced && AppendExtData(&d.u, d.Open(d.circle).get(), UMBRELEXT_HEAD{2, 0, 261}, b, 3) == UMBREL_NONE;
       }},
      {"contour data",
       [](Sheet& d) {
         UmbrelExtContData level{1.0, 0};
         return SetContData(&d.u, d.Open(d.poly).get(), &level) == 0;
       }},
      {"to a sub-block", [](Sheet& d) { return d.Open(d.poly)->ToSubBlk(1) == 0; }},
      {"current division",
       [](Sheet& d) {
         UMBRELROOT root(&d.u);
         root.GetRec()->curDivision = d.other;
         return root.Flush() == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet d;
    State before = Take(d);
    ASSERT_EQ(d.u.OpenJournal(), 1);
    umbrel::FailJournalAt(d.u, 1);
    EXPECT_TRUE(c.refused(d));
    umbrel::FailJournalAt(d.u, 0);
    std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
    EXPECT_TRUE(step->IsEmpty());
    ExpectSame(Take(d), before);
  }
  // A removal of a sub-block records six images (root record, the sub-block,
  // its two elements, the division, the element before it): failing at any
  // of them removes nothing.
  Sheet d;
  State before = Take(d);
  for (int nth = 1; nth <= 7; ++nth) {
    SCOPED_TRACE(nth);
    d.u.OpenJournal();
    umbrel::FailJournalAt(d.u, nth);
    EXPECT_EQ(d.Open(d.group)->Remove(), nth == 7 ? 1 : 0);
    umbrel::FailJournalAt(d.u, 0);
    std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
    if (nth < 7) ExpectSame(Take(d), before);
    EXPECT_EQ(d.u.Restore(*step), 1);
    ExpectSame(Take(d), before);
  }
  // The attribute record kept when a journal opens: no journal.
  umbrel::FailJournalAt(d.u, 1);
  EXPECT_EQ(d.u.OpenJournal(), 0);
  EXPECT_FALSE(d.u.IsJournalOpen());
}

TEST(UmbrelJournal, RestoreRefusesAStepOfAnotherStateOrDrawing) {
  Sheet d, e;
  d.u.OpenJournal();
  d.Line(PT(1, 1), PT(2, 2));
  std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
  EXPECT_EQ(e.u.Restore(*step), 0);  // another drawing
  d.u.OpenJournal();
  EXPECT_EQ(d.u.Restore(*step), 0);  // a journal is open
  d.u.CloseJournal();
  std::vector<BYTE> changed = d.Bytes();
  auto line = d.Open(d.line);
  line->Color(3);
  line->Flush();  // a change after the step, outside any journal
  EXPECT_EQ(d.u.Restore(*step), 0);
  EXPECT_NE(d.Bytes(), changed);
  // A snapshot restored ends the step's claim too.
  Sheet f;
  std::unique_ptr<UmbrelSnapshot> snap = f.u.Snapshot();
  f.u.OpenJournal();
  f.Line(PT(1, 1), PT(2, 2));
  step = f.u.CloseJournal();
  ASSERT_EQ(f.u.Restore(*snap), 1);
  EXPECT_EQ(f.u.Restore(*step), 0);
  f.u.OpenJournal();
  EXPECT_EQ(f.u.Restore(*snap), 0);  // not while a journal is open
}

TEST(UmbrelJournal, AResumedStepTakesBackWhatChangedSince) {
  Sheet d;
  State before = Take(d);
  d.u.OpenJournal();
  ULONG added = d.Line(PT(1, 1), PT(2, 2));
  std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
  ASSERT_EQ(d.u.ResumeJournal(step), 1);
  EXPECT_EQ(step, nullptr);  // the journal holds it
  d.Open(d.line)->Remove();
  auto e = d.Open(added);
  e->SetLn(0, LN(PT(7, 7), PT(8, 8)));
  e->Flush();
  d.Line(PT(3, 3), PT(4, 4));
  step = d.u.CloseJournal();
  ASSERT_EQ(d.u.Restore(*step), 1);
  ExpectSame(Take(d), before);
  // Not once the drawing has changed since the step was closed.
  d.u.OpenJournal();
  d.Line(PT(1, 1), PT(2, 2));
  step = d.u.CloseJournal();
  d.Open(d.poly)->Remove();
  EXPECT_EQ(d.u.ResumeJournal(step), 0);
  ASSERT_NE(step, nullptr);
}

TEST(UmbrelJournal, TwoDrawingsKeepTheirOwnJournals) {
  Sheet d, e;
  State eBefore = Take(e);
  d.u.OpenJournal();
  e.u.OpenJournal();
  e.Line(PT(1, 1), PT(2, 2));
  std::unique_ptr<UmbrelStep> dStep = d.u.CloseJournal();
  std::unique_ptr<UmbrelStep> eStep = e.u.CloseJournal();
  EXPECT_TRUE(dStep->IsEmpty());
  EXPECT_FALSE(eStep->IsEmpty());
  ASSERT_EQ(e.u.Restore(*eStep), 1);
  ExpectSame(Take(e), eBefore);
}
