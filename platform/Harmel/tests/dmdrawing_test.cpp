/*
 * Runs the drawing class against a real in-memory drawing and reads the results back from what was
 * stored, not only from returned numbers. A fixture supplies a fresh drawing for each test and
 * clears the shared call log and failure countdowns first. The tests cover where elements go and
 * which records they carry, copies and splines, refused creations that must leave the drawing's
 * bytes unchanged, and patterned lines. The last of these needs a temporary folder with a code
 * database and pattern files, to which the path lookups are pointed while the test runs.
 */
#include "Harmel/dmdrawing.h"
#include "Harmel/testing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Farnel/testing.h"
#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"

#include "Halpric/dm_ext.h"
#include "Pendrel/testing.h"
#include "Umbrel/testing.h"
#include "Umbrel/umbrel.h"
#include "host/drawing_matchers.h"
#include "host/drawing_view_dm.h"
#include "win/files.h"

namespace {

struct Drawing {
  UMBREL u;

  ULONG CurDivision() {
    UMBRELROOT root(&u);
    return root.GetCurDivisionNo();
  }
  // Opens a new object on the current division at each call; the caller owns that object, while
  // the division itself stays in the drawing.
  std::unique_ptr<UMBRELDIVISION> Division() {
    return std::make_unique<UMBRELDIVISION>(&u, CurDivision(), UMBREL_NONE, nullptr);
  }
  // A new generated group at the end of the current division, as a DM run makes it.
  DELM_SUB* NewGroup() {
    auto* group = new DELM_SUB(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    group->GetRec()->flags |= UMBRELELM_GENGRP;
    EXPECT_NE(Division()->Append(group, -1), UMBREL_NONE);
    return group;
  }
  // The drawing as it stands, with the elements' DM records.
  host::DrawingView View() { return host::ViewDrawing(&u, {host::DmRecordReader()}); }
  std::vector<ULONG> Children(ULONG no) { return View().ChildNumbers(no); }
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(&u, no)); }
  // The whole drawing as bytes, so that two snapshots can show whether anything at all was stored
  // in between.
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    u.Serialize(&b);
    return b;
  }
};

// Accuracy and the two classes get different values, so fields swapped on the way to storage would
// show.
void Fill(CDMElementRec& rec, WORD classCode, WORD figureDiv) {
  rec.type = 0;
  rec.classCode = classCode;
  rec.figureDiv = figureDiv;
  rec.accuracy = 7;
  rec.areaClass = 8;
  rec.infoClass = 9;
}

POLY Two(const PT& a, const PT& b) {
  POLY p(3);
  p.Add(a);
  p.Add(b);
  return p;
}

class DMDrawingTest : public ::testing::Test {
 protected:
  // This state belongs to the process, not to the drawing: a countdown left over from one test
  // would fail a creation in the next, and old log entries would upset the counts.
  void SetUp() override {
    harmel::ResetCalls();
    harmel::FailCreateAt(0);
    harmel::FailNewAt(0);
    pendrel::ResetRecords();
  }
  Drawing d;
};

TEST_F(DMDrawingTest, GroupTakesTheElementsWithTheirRecordsUntilEndGroup) {
  std::unique_ptr<DMDrawing> dm(new (std::nothrow) DMDrawing(&d.u));
  ASSERT_NE(dm, nullptr);
  EXPECT_EQ(dm->codeListFlag, 1);
  DELM_SUB* group = d.NewGroup();
  // Read now because the group object is handed over on the next line and is gone after
  // dm.reset(), while its number is still needed then.
  ULONG groupNo = group->GetNo();
  dm->SetParentSub(group);
  // Changed only after SetParentSub, so the log must show 1 for that call and 0 for the first
  // CreatePoly.
  dm->codeListFlag = 0;

  CDMElementRec rec;
  Fill(rec, 2235, 3);
  POLY line = Two(PT(0, 0), PT(4, 0));
  ULONG first = dm->CreatePoly(&rec, line, 0, -99999.9, -99999.9, -99999.9, -99999.9);
  // Reuses the caller's record: the first element must keep 2235 while the second gets 2236, which
  // proves that each creation stores its own copy.
  rec.classCode = 2236;
  POLY diagonal = Two(PT(0, 0), PT(4, 2));
  ULONG second = dm->CreatePoly(&rec, diagonal, 0, -99999.9, -99999.9, -99999.9, -99999.9);
  ASSERT_NE(first, UMBREL_NONE);
  ASSERT_NE(second, UMBREL_NONE);
  EXPECT_EQ(d.Children(groupNo), (std::vector<ULONG>{first, second}));

  dm->EndGroup();
  POLY after = Two(PT(9, 9), PT(10, 9));
  ULONG outside = dm->CreatePoly(&rec, after, 0, 0, 0, 0, 0);
  dm.reset();  // the group object goes with the drawing object; the group stays stored
  // The two lines made inside the group do not appear here; the division holds only the group and
  // the line drawn after EndGroup.
  EXPECT_EQ(d.Children(d.CurDivision()), (std::vector<ULONG>{groupNo, outside}));

  host::DrawingView stored = d.View();
  EXPECT_THAT(host::ElementOf(stored, first),
              ::testing::AllOf(host::Kind(DELMCODE_PLN), ::testing::Field(&host::ElementView::mode, 0),
                               host::PointsNear({PT(0, 0), PT(4, 0)}, 0.0),
                               host::HasRecord(host::kDmRecord, {{"classCode", 2235},
                                                                 {"figureDiv", 3},
                                                                 {"accuracy", 7},
                                                                 {"areaClass", 8},
                                                                 {"infoClass", 9}})));
  EXPECT_THAT(host::ElementOf(stored, second), host::HasRecord(host::kDmRecord, {{"classCode", 2236}}));

  auto calls = harmel::Calls();
  // One SetParentSub, two CreatePoly, one EndGroup, a third CreatePoly and the destructor make six
  // entries, at indexes 0 to 5.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].op, "SetParentSub");
  EXPECT_EQ(calls[0].parent, groupNo);
  EXPECT_EQ(calls[0].codeListFlag, 1);
  EXPECT_EQ(calls[1].op, "CreatePoly");
  EXPECT_EQ(calls[1].codeListFlag, 0);
  EXPECT_EQ(calls[1].parent, groupNo);
  EXPECT_EQ(calls[1].result, first);
  EXPECT_EQ(calls[1].classCode, 2235);
  EXPECT_EQ(calls[1].values[3], -99999.9);
  EXPECT_EQ(calls[3].op, "EndGroup");
  EXPECT_EQ(calls[4].parent, d.CurDivision());
  EXPECT_EQ(calls[5].op, "~DMDrawing");
  EXPECT_EQ(pendrel::EventsStartingWith("DMDrawing::CreatePoly").front(),
            "DMDrawing::CreatePoly " + std::to_string(first));
}

TEST_F(DMDrawingTest, SplinesAndCopiesOfElementsGoToTheCurrentDivision) {
  DMDrawing dm(&d.u);
  CDMElementRec rec;
  Fill(rec, 7101, 0);
  // With this type the attribute value is stored as contour data as well, which is read back below
  // as 125.5.
  rec.type = 3;
  rec.attribute = 125.5;

  DELM_STR text(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELSTR s;
  s.org = PT(3, 4);
  s.height = 2.5;
  s.text = "125.5";
  text.SetGStr(0, s);
  // A layer set on the source shows that its attributes travel with the copy.
  text.Layer(5);
  ULONG number = dm.CreateElm(&rec, &text, 3);
  ASSERT_NE(number, UMBREL_NONE);
  EXPECT_EQ(text.GetNo(), UMBREL_NONE);  // the caller's object stays its own, not stored
  auto stored = d.Open(number);
  UMBRELSTR back;
  ASSERT_EQ(stored->GetGStr(0, back), 1);
  EXPECT_EQ(back.text, "125.5");
  EXPECT_EQ(back.org, PT(3, 4));
  EXPECT_EQ(stored->Layer(), 5);
  UmbrelExtContData contour;
  ASSERT_EQ(GetContData(&d.u, stored.get(), &contour), 1);
  EXPECT_EQ(contour.value, 125.5);

  Spline spline;
  spline.Add(PT(0, 0));
  spline.Add(PT(5, 2));
  spline.Add(PT(10, 0));
  ULONG curve = dm.CreateSpl(&rec, spline, 0);
  ASSERT_NE(curve, UMBREL_NONE);
  EXPECT_EQ(d.Open(curve)->Code(), DELMCODE_SPL);
  // No group was set, so both elements are direct children of the division, in the order they were
  // made.
  EXPECT_EQ(d.Children(d.CurDivision()), (std::vector<ULONG>{number, curve}));
}

TEST_F(DMDrawingTest, FailedCreationsStoreNothing) {
  DMDrawing dm(&d.u);
  CDMElementRec rec;
  Fill(rec, 2235, 0);
  POLY line = Two(PT(0, 0), PT(1, 0));
  POLY one = Two(PT(0, 0), PT(1, 0));
  // Cut down to a single point, one short of what a polyline needs.
  one.Clear();
  one.Add(PT(0, 0));
  DELM_SUB group(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  std::vector<BYTE> before = d.Bytes();

  // The first creation passes and the second fails. The countdown is then off, so the later
  // refusals come from their own causes.
  harmel::FailCreateAt(2);
  EXPECT_NE(dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0), UMBREL_NONE);
  // Taken again because the creation just before did store an element; the later comparison must
  // start from here.
  before = d.Bytes();
  EXPECT_EQ(dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0), UMBREL_NONE);  // asked for
  EXPECT_EQ(dm.CreatePoly(nullptr, line, 0, 0, 0, 0, 0), UMBREL_NONE);
  EXPECT_EQ(dm.CreatePoly(&rec, one, 0, 0, 0, 0, 0), UMBREL_NONE);
  EXPECT_EQ(dm.CreateElm(&rec, &group, 3), UMBREL_NONE);  // a kind that is not copied
  EXPECT_EQ(dm.CreateElm(&rec, nullptr, 3), UMBREL_NONE);
  // Each of these hooks fails the next matching step in this drawing: first the attaching of the
  // record, then the append after a record that did attach.
  umbrel::FailExtAppendAt(d.u, 1);
  EXPECT_EQ(dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0), UMBREL_NONE);  // the record does not attach
  umbrel::FailAppendAt(d.u, 1);
  EXPECT_EQ(dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0), UMBREL_NONE);
  // One comparison covers all seven refused calls above.
  EXPECT_EQ(d.Bytes(), before);

  DMDrawing none(nullptr);
  EXPECT_EQ(none.CreatePoly(&rec, line, 0, 0, 0, 0, 0), UMBREL_NONE);

  // Of the three allocations that follow, only the second gives NULL; the third shows that the
  // failure happens once.
  harmel::FailNewAt(2);
  std::unique_ptr<DMDrawing> made(new (std::nothrow) DMDrawing(&d.u));
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(new (std::nothrow) DMDrawing(&d.u), nullptr);
  made.reset(new (std::nothrow) DMDrawing(&d.u));
  EXPECT_NE(made, nullptr);
}

// The host's files for the patterns of codes: a code database, a parts
// root and a system folder, in a folder of its own.
class PatternFiles {
 public:
  PatternFiles() : dir_(win::CreateTempFolder("harmel_test_")) {
    std::filesystem::create_directories(dir_ / "parts" / "fence");
    std::filesystem::create_directories(dir_ / "SpecLn");
    // The first entry names a folder and a file, the second a file alone, for which no pattern
    // path can be made.
    Write("codes.txt", "6130,0,fence\\f.spl,1,1,0,0\r\n6131,0,nofolder.spl,1,1,0,0\r\n");
    Write("parts/fence/f.spl", "SPLPTN 1\r\nWORD 41\r\n");
    Write("SpecLn/GEN_DMUNDEF.spl", "SPLPTN 1\r\nWORD 99\r\n");
    // The lookups are redirected for the whole process, which is why the destructor puts them back
    // before it removes the folder.
    farnel::SetDMCodeRecFileName(Path("codes.txt").c_str());
    kovrel::SetKorvaPath(KORVAPATH_PARTSROOT, Path("parts").c_str());
    kovrel::SetKorvaPath(KORVAPATH_SYSTEM, dir_.string().c_str());
  }
  ~PatternFiles() {
    farnel::SetDMCodeRecFileName(nullptr);
    kovrel::ResetKorvaPaths();
    std::filesystem::remove_all(dir_);
  }
  // A Windows path below the folder.
  std::string Path(std::string relative) const {
    for (char& c : relative) {
      // PatternFileOf joins its paths with backslashes, so the tests register their parts in the
      // same form.
      if (c == '/') c = '\\';
    }
    return dir_.string() + "\\" + relative;
  }

 private:
  void Write(const char* name, const char* text) {
    // Binary mode keeps the \r\n line ends exactly as written.
    std::FILE* f = std::fopen((dir_ / name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  std::filesystem::path dir_;
};

TEST_F(DMDrawingTest, ALocalChangeMakesTheNextPolylineAPatternedLineOfTheCodesPattern) {
  PatternFiles files;
  // A pattern is found only if its file is registered in this drawing, so both files are
  // registered before any line is made.
  ULONG fence = umbrel::RegisterParts(d.u, files.Path("parts/fence/f.spl").c_str());
  ULONG undefined = umbrel::RegisterParts(d.u, files.Path("SpecLn/GEN_DMUNDEF.spl").c_str());
  DMDrawing dm(&d.u);
  CDMElementRec rec;
  POLY line = Two(PT(0, 0), PT(1, 0));
  localchange change;
  change.on = 1;
  // 15 is 1 + 2 + 4 + 8, so side, offset, pitch and width all come from the change.
  change.mask = 15;
  change.side = 2;
  change.offset = 0.5;
  change.pitch = 5.0;
  change.width = 1.5;
  struct Case {
    WORD code;
    ULONG partNo;
    LONG word;
  };
  // A code with a record, one without (the undefined pattern), one whose
  // record's file name has no folder (no pattern).
  const Case cases[] = {{6130, fence, 41}, {9999, undefined, 99}, {6131, UMBREL_NONE, 0}};
  std::vector<ULONG> made;
  for (const Case& c : cases) {
    Fill(rec, c.code, 0);
    // Set again on every pass, because each CreatePoly uses up the change.
    dm.SetSpotChange(&change);
    made.push_back(dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0));
  }
  // No change is pending any more, so this one must come out as an ordinary polyline.
  ULONG plain = dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0);
  for (std::size_t i = 0; i < made.size(); ++i) {
    std::unique_ptr<UMBRELELM> e = d.Open(made[i]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Code(), DELMCODE_SPCLN);
    EXPECT_EQ(e->ElmMode(), 1);
    UMBRELSPCLN_PARAM p;
    ASSERT_EQ(static_cast<DELM_SPCLN&>(*e).GetParam(&p), 1);
    // The unary plus passes the macro a plain value instead of a reference to the field.
    EXPECT_EQ(+p.form, 1);
    EXPECT_EQ(+p.part[0].partNo, cases[i].partNo) << i;
    EXPECT_EQ(+p.part[0].ptnWord, cases[i].word) << i;
    EXPECT_EQ(+p.part[0].flags, 2u);
    EXPECT_EQ(+p.part[0].offset, 0.5);
    EXPECT_EQ(+p.part[0].pitch, 5.0);
    EXPECT_EQ(+p.part[0].width, 1.5);
    // The change touches the first line part only; the second must still hold its defaults.
    EXPECT_EQ(+p.part[1].partNo, UMBREL_NONE);
    EXPECT_EQ(+p.part[1].flags, 0x100u);
    EXPECT_EQ(+p.startSide, 0);
    EXPECT_EQ(+p.endValue, 0);
  }
  EXPECT_THAT(host::ElementOf(d.View(), made[0]), host::PointsNear({PT(0, 0), PT(1, 0)}));
  EXPECT_THAT(host::ElementOf(d.View(), plain), host::Kind(DELMCODE_PLN));

  // The change is recorded with the element it applied to, once.
  auto calls = harmel::Calls();
  // Three passes of SetSpotChange and CreatePoly give six entries, and the plain line is the
  // seventh, at index 6.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].op, "SetSpotChange");
  EXPECT_TRUE(calls[1].spotChange);
  EXPECT_EQ(calls[1].change.side, 2);
  EXPECT_EQ(calls[1].change.width, 1.5);
  EXPECT_FALSE(calls[6].spotChange);

  // Only the values of the mask are the change's; a change that is not on
  // leaves a polyline.
  change.mask = 4;
  dm.SetSpotChange(&change);
  ULONG pitchOnly = dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0);
  UMBRELSPCLN_PARAM p;
  auto e = d.Open(pitchOnly);
  ASSERT_EQ(static_cast<DELM_SPCLN&>(*e).GetParam(&p), 1);
  // Side 2 and width 1.5 are still in the change, but mask 4 lets only the pitch through; flags
  // 0x100 and width 2.0 are the defaults.
  EXPECT_EQ(+p.part[0].flags, 0x100u);
  EXPECT_EQ(+p.part[0].pitch, 5.0);
  EXPECT_EQ(+p.part[0].width, 2.0);
  // The mask still selects the pitch, yet with the change off it has no effect on the element.
  change.on = 0;
  dm.SetSpotChange(&change);
  EXPECT_EQ(d.Open(dm.CreatePoly(&rec, line, 0, 0, 0, 0, 0))->Code(), DELMCODE_PLN);
}

}  // namespace
