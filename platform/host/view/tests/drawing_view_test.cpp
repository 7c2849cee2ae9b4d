// The drawing view: what it reads of each kind of element, its printed form,
// the DM record through its reader, and the matchers.
#include "host/drawing_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Halpric/dm_ext.h"
#include "Umbrel/extdata.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Not;

// Upper-case digits without a prefix; the expected text below adds the "0x" itself.
std::string Hex(ULONG v) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", v);
  return text;
}

// A drawing in memory with short ways to add and open elements. The helpers all work on `u`, so
// the Drawing has to outlive the objects opened from it.
struct Drawing {
  UMBREL u;

  ULONG CurDivision() {
    UMBRELROOT root(&u);
    return root.GetCurDivisionNo();
  }
  // Appends the element and returns the number it got, which the tests use to find it again.
  // Without `parent` it goes into the current division, otherwise under the element of that
  // number. Position -1 puts it last, so the order of the Put calls is the order the view is
  // expected to show. UMBREL_NONE comes back when the parent cannot be opened.
  ULONG Put(UMBRELELM& elm, ULONG parent = UMBREL_NONE) {
    std::unique_ptr<UMBRELOBJ> p(u.CreateObj(
        UMBRELOBJ_DATA{parent == UMBREL_NONE ? UMBRELOBJ_DIVISION : UMBRELOBJ_ELEMENT,
                       parent == UMBREL_NONE ? CurDivision() : parent, UMBREL_NONE},
        0));
    return p ? p->Append(&elm, -1) : UMBREL_NONE;
  }
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(&u, no)); }
};

// Builds one drawing with a polyline, a group of two members, a text and a line, then checks it by
// number lookup, by matcher and as printed text.
TEST(DrawingView, ReadsEachKindsShapeAttributesAndMembers) {
  Drawing d;
  DELM_PLN ring(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  std::vector<PT> corners = {PT(0, 0), PT(4, 0), PT(4, 2)};
  ring.SetPoly(0, POLY(corners.data(), 3));
  ring.ElmMode(1);
  ring.Layer(5);
  ring.Color(3);
  ULONG polyline = d.Put(ring);
  DELM_SUB sub(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  // Flags are set on the record before Put, so that they are stored with the element.
  sub.GetRec()->flags |= UMBRELELM_GENGRP;
  ULONG group = d.Put(sub);
  DELM_ARC arc(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  arc.SetArc(0, ARC3(PT(1, 0), PT(0, 1), PT(-1, 0)));
  // The group's number as parent makes the arc a member of it, not of the division.
  ULONG arcNo = d.Put(arc, group);
  DELM_CRL circle(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  circle.SetCrcl(0, CRCL(PT(3, 3), 1.5));
  ULONG circleNo = d.Put(circle, group);
  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR str;
  str.org = PT(2, 1);
  str.text = "側溝";
  text.SetGStr(0, str);
  ULONG textNo = d.Put(text);
  DELM_LN line(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  line.SetLn(0, LN(PT(0, 5), PT(10, 5)));
  line.GetRec()->flags |= UMBRELELM_NOCUT;
  ULONG lineNo = d.Put(line);
  UmbrelExtContData contour{12.5, 1};
  // Extension data is attached to the stored element, opened again by its number, and not to the
  // local `line`.
  ASSERT_EQ(SetContData(&d.u, d.Open(lineNo).get(), &contour), 1);
  const BYTE block[3] = {1, 2, 3};
  // Nothing in this test reads kind 300, so the block has to turn up in the printed list with its
  // 3 bytes.
  ASSERT_NE(AppendExtData(&d.u, d.Open(lineNo).get(), 300, block, sizeof block, 0), UMBREL_NONE);
  {
    // The division's matrix is changed and written back with Flush; the braces end this object
    // before the drawing is read.
    UMBRELDIVISION division(&d.u, d.CurDivision(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = MTRX(1, 0, 0, 1, 100, 50);
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }

  host::DrawingView v = host::ViewDrawing(&d.u);
  ASSERT_EQ(v.pages.size(), 1u);
  ASSERT_EQ(v.pages[0].divisions.size(), 1u);
  EXPECT_EQ(v.currentDivision, d.CurDivision());
  EXPECT_EQ(v.pages[0].divisions[0].matrix, (std::array<double, 6>{1, 0, 0, 1, 100, 50}));
  EXPECT_EQ(v.ChildNumbers(0), std::vector<ULONG>{v.pages[0].no});
  EXPECT_EQ(v.ChildNumbers(v.pages[0].no), std::vector<ULONG>{d.CurDivision()});
  // The arc and the circle are missing here because they belong to the group, whose own list
  // follows.
  EXPECT_EQ(v.ChildNumbers(d.CurDivision()), (std::vector<ULONG>{polyline, group, textNo, lineNo}));
  EXPECT_EQ(v.ChildNumbers(group), (std::vector<ULONG>{arcNo, circleNo}));
  EXPECT_TRUE(v.ChildNumbers(lineNo).empty());
  EXPECT_EQ(host::Numbers(v.Elements()), v.ChildNumbers(d.CurDivision()));

  const host::ElementView* ringView = v.Find(polyline);
  ASSERT_NE(ringView, nullptr);
  EXPECT_EQ(ringView->mode, 1);
  EXPECT_EQ(ringView->layer, 5);
  EXPECT_EQ(ringView->color, 3);
  EXPECT_EQ(v.Find(circleNo)->radius, 1.5);
  EXPECT_EQ(v.Find(textNo)->text, "側溝");
  const host::ElementView* lineView = v.Find(lineNo);
  EXPECT_THAT(*lineView, AllOf(host::HasContour(12.5, 1), host::HasFlags(UMBRELELM_NOCUT)));
  // The values are the defaults of ViewContour. The match still has to fail, since having no
  // contour data differs from having default data.
  EXPECT_THAT(*ringView, Not(host::HasContour(UMBREL_NOVALUE, 0)));
  EXPECT_THAT(host::ElementOf(v, group),
              AllOf(host::HasFlags(UMBRELELM_GENGRP),
                    host::Members(ElementsAre(host::Kind(DELMCODE_ARC), host::Kind(DELMCODE_CRL)))));
  // `ext` holds the contour block although its data was read as well; only the printed form leaves
  // it out.
  EXPECT_EQ(lineView->ext, (std::vector<host::ViewExt>{{UMBRELEXT_CONT, 9}, {300, 3}}));
  EXPECT_EQ(v.Find(12345), nullptr);

  // The printed form: page and division, one line an element, what it
  // carries below it, members indented.
  auto no = [](ULONG n) { return "#" + std::to_string(n); };
  // The expected text is put together from the numbers Put returned and compared as a whole, so
  // order, indentation and left-out defaults are all checked.
  std::string printed = "page 0 " + no(v.pages[0].no) + "\n";
  // The matrix is printed since it is not the identity. The line further down still shows (0, 5) -
  // (10, 5), its points as stored.
  printed += "  division " + no(d.CurDivision()) + " matrix (1, 0, 0, 1, 100, 50) [current]\n";
  printed += "    " + no(polyline) + " polyline (0, 0) - (4, 0) - (4, 2) [mode 1, layer 5, colour 3]\n";
  printed += "    " + no(group) + " group [generated]\n";
  printed += "        " + no(arcNo) + " arc (1, 0) - (0, 1) - (-1, 0)\n";
  printed += "        " + no(circleNo) + " circle (3, 3) radius 1.5\n";
  printed += "    " + no(textNo) + " text (2, 1) \"側溝\"\n";
  printed += "    " + no(lineNo) + " line (0, 5) - (10, 5) [no cut]\n";
  printed += "        contour data: 12.5, flag 1\n";
  printed += "        extension blocks: 300 (3 bytes)\n";
  EXPECT_EQ(host::Print(v), printed);

  // The same drawing reads the same; a change shows.
  EXPECT_EQ(host::ViewDrawing(&d.u), v);
  // `v` is a copy of values and keeps the arc. The new reading differs only inside the group, so
  // the comparison has to reach the members.
  d.Open(arcNo)->Remove();
  EXPECT_NE(host::ViewDrawing(&d.u), v);
  EXPECT_EQ(host::ViewDrawing(&d.u).ChildNumbers(group), std::vector<ULONG>{circleNo});
  EXPECT_TRUE(host::ViewDrawing(nullptr).pages.empty());
  EXPECT_TRUE(host::ViewDrawing(nullptr).Elements().empty());
}

// Reads one element with a DM record and one without, first with no reader and then with it, and
// checks the messages of failed matches too.
TEST(DrawingView, TheDmReaderAddsTheElementRecordAndTheMatchersFindIt) {
  Drawing d;
  DELM_PLN pl(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  std::vector<PT> pts = {PT(0, 0), PT(4, 0)};
  pl.SetPoly(0, POLY(pts.data(), 2));
  ULONG dm = d.Put(pl);
  CDMElementRec rec;
  rec.classCode = 2235;
  rec.figureDiv = 5;
  rec.accuracy = 3;
  rec.areaClass = 4;
  rec.infoClass = 6;
  rec.elementId = 9;
  // Five bytes: the four characters and the closing NUL.
  std::memcpy(rec.acquired, "2401", 5);
  ASSERT_NE(SetDM_ExtElm(&d.u, d.Open(dm).get(), &rec), UMBREL_NONE);
  DELM_LN plain(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  plain.SetLn(0, LN(PT(0, 1), PT(1, 1)));
  ULONG other = d.Put(plain);

  // Without the reader the block is one the view does not read.
  EXPECT_THAT(host::Print(host::ViewDrawing(&d.u).Elements()),
              ::testing::HasSubstr("extension blocks: 261 ("));

  host::DrawingView v = host::ViewDrawing(&d.u, {host::DmRecordReader()});
  const host::ElementView& e = *v.Find(dm);
  ASSERT_NE(e.Record(host::kDmRecord), nullptr);
  EXPECT_EQ(e.Record(host::kDmRecord)->Number("classCode"), 2235.0);
  // `acquired` exists but is a text, so asking for its number gives nothing.
  EXPECT_EQ(e.Record(host::kDmRecord)->Number("acquired"), std::nullopt);
  EXPECT_EQ(v.Find(other)->Record(host::kDmRecord), nullptr);
  // `type` is printed though it was left at its default, while fields such as `version` and
  // `level` are dropped for that reason. The block list is gone because the record now accounts
  // for the block. The test does not set the system parameter itself, so its value is taken from
  // the view.
  EXPECT_EQ(host::Print({e}),
            "#" + std::to_string(dm) +
                " polyline (0, 0) - (4, 0) [system parameter 0x" + Hex(e.sysParam) + "]\n"
                "    DM record: type 0, classCode 2235, areaClass 4, infoClass 6, elementId 9, figureDiv 5, "
                "accuracy 3, acquired \"2401\"\n");

  EXPECT_THAT(e, AllOf(host::Kind(DELMCODE_PLN), host::PointsNear({PT(0, 0), PT(4, 0)}),
                       host::HasRecord(host::kDmRecord,
                                       {{"classCode", 2235}, {"figureDiv", 5}, {"acquired", "2401"}})));
  EXPECT_THAT(e, Not(host::HasRecord(host::kDmRecord, {{"classCode", 2236}})));
  // The second point is off by 0.01, far beyond the default tolerance of 1e-9.
  EXPECT_THAT(e, Not(host::PointsNear({PT(0, 0), PT(4, 0.01)})));
  // With no fields listed only the record's presence counts, so this shows that the plain line has
  // none.
  EXPECT_THAT(*v.Find(other), Not(host::HasRecord(host::kDmRecord, {})));
  // A failed match says why.
  ::testing::StringMatchResultListener count, field;
  // ExplainMatchResult runs a matcher without failing the test and collects its explanation. Each
  // listener gathers text, so each of the two checks has its own.
  EXPECT_FALSE(::testing::ExplainMatchResult(host::PointsNear({PT(0, 0)}), e, &count));
  EXPECT_EQ(count.str(), "has 2 points, not 1");
  EXPECT_FALSE(::testing::ExplainMatchResult(host::HasRecord(host::kDmRecord, {{"figureDiv", 4}}), e, &field));
  EXPECT_EQ(field.str(), "its DM field figureDiv is 5");
  EXPECT_THAT(v.Elements(), ElementsAre(host::Kind(DELMCODE_PLN), host::Kind(DELMCODE_LN)));
}

// Angle, ratio and spacing stay at their defaults, to tell fields that are stored from fields that
// are printed.
TEST(DrawingView, TheTextReaderAddsTheTextRecord) {
  Drawing d;
  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR str;
  str.org = PT(2, 1);
  str.text = "DL=8.000";
  str.flags = 2;
  str.height = 1.5;
  str.font = 1;
  str.slant = 20.0;
  text.SetGStr(0, str);
  ULONG no = d.Put(text);
  DELM_LN plain(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  plain.SetLn(0, LN(PT(0, 0), PT(1, 0)));
  ULONG line = d.Put(plain);
  host::DrawingView v = host::ViewDrawing(&d.u, {host::TextRecordReader()});
  // Ratio and spacing are found here although they were never set, because the reader stores
  // default values too.
  EXPECT_THAT(*v.Find(no), host::HasRecord(host::kTextRecord, {{"flags", 2},
                                                               {"height", 1.5},
                                                               {"font", 1},
                                                               {"ratio", 1.0},
                                                               {"spacing", 0.0},
                                                               {"slant", 20.0}}));
  EXPECT_EQ(v.Find(line)->Record(host::kTextRecord), nullptr);
  // The printed record goes from height to font and from font to slant, skipping the three default
  // fields.
  EXPECT_THAT(host::Print({*v.Find(no)}), ::testing::HasSubstr("Text record: flags 2, height 1.5, font 1, slant 20"));
}

}  // namespace
