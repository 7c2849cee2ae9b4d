/*
 * Drives the J58 reader both from whole files and line by line, then checks the bench marks,
 * sections and record lists it builds. A head line picks levelling or total station and how many
 * lines a block takes; the three lines after it give the route and the two ends. From then on a
 * marker line announces a setup or a sight, and what follows it carries the values. The
 * line-by-line path makes its start call first and its end call last.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "win/testing.h"

namespace colvane_test {
namespace {

using J58 = FieldBookTest;

// Neither 99 may reach a distance: the bench marks take theirs, 12.0 and 5.0, from the header.
const char* const kLevelling =
    "/HEAD,JUDAN(LEBEL),1.0\r\n"
    "x,路線一,7\r\n"
    "BM1,10.000,12.0\r\n"
    "BM2,11.000,5.0\r\n"
    "/JLKIKAI\r\n"
    "1,BM1,1.500,0,99\r\n"
    "/JLSIJYUN\r\n"
    "x,A,0.700,0.150,20.0,左,1\r\n"
    "/JLSIJYUN\r\n"
    "x,B,0.800,,25.0,,0\r\n"
    "/JLSIJYUN\r\n"
    "x,BM2,1.234,,99\r\n";

TEST_F(J58, LevellingSectionFromAFile) {
  ASSERT_EQ(Jdn_RedJ58(WriteFile("lev.txt", kLevelling).c_str()), 0);
  JdnSokInf info;
  Jdn_GetSokInf(&info);
  EXPECT_STREQ(info.routeName, "路線一");
  // The single 7 on the route line fills both numbers.
  EXPECT_EQ(+info.j03Number1, 7);
  EXPECT_EQ(+info.j03Number2, 7);
  double h;
  EXPECT_EQ(Jdn_GetBM_High("BM2", &h), 0);
  EXPECT_EQ(h, 11.0);
  int id, kind;
  char start[20], end[20];
  ASSERT_EQ(Jdn_GetKukan(0, &id, &kind, start, end), 0);
  EXPECT_EQ(kind, 0);
  const auto r = ListRecords(0);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(+r[0].kind, JDN_KIND_START_BM);
  EXPECT_EQ(+r[0].distance, 12.0);  // the header's distance
  EXPECT_EQ(+r[1].kind, JDN_KIND_ROUTE);
  EXPECT_EQ(+r[1].u.lv.mainPoint, 1);
  EXPECT_EQ(+r[1].u.lv.stake, 0.15);
  EXPECT_EQ(+r[1].u.lv.stakeIsDiff, 1);
  EXPECT_STREQ(r[1].u.lv.remark, "左");
  EXPECT_EQ(+r[2].kind, JDN_KIND_OFF_ROUTE);
  EXPECT_EQ(+r[2].u.lv.stake, 0.0);  // an empty number reads as 0
  EXPECT_EQ(+r[3].kind, JDN_KIND_END_BM);
  EXPECT_EQ(+r[3].distance, 5.0);
  // The book reduces as built by hand.
  Jdn_CalcSyuboAll(0);
  // BM1 at 10.000 plus 1.500 back, less 0.700 at A, gives 10.800.
  EXPECT_NEAR(Rows(1)[1].height, 10.8, 1e-9);
}

// A setupLines of 0 marks a head that opens no section, whether refused with -2 or passed over
// with 0.
struct HeadCase {
  const char* head;
  int result;
  int setupLines;  // lines a "/JTKIKAI" block takes after it
};

TEST_F(J58, HeadKindsAndVersions) {
  const HeadCase cases[] = {
      {"/HEAD,JUDAN(LEBEL),1.0", 0, 1}, {"/HEAD,JUDAN(TS),1.0", 0, 1},    {"/HEAD,JUDAN(TS),3.0", 0, 2},
      {"/HEAD,JUDAN(LEBEL),3.0", -2, 0}, {"/HEAD,JUDAN(TS),2.0", -2, 0}, {"/HEAD,OTHER,1.0", 0, 0},
  };
  for (const HeadCase& c : cases) {
    Reset();
    Jdn_PutJ58Stt();
    EXPECT_EQ(Jdn_PutJ58(c.head), c.result) << c.head;
    // After a head that was not accepted these still return 0, so the section count has to tell
    // whether they were used.
    for (const char* line : {"x,R,1", "S,10.0,0", "E,11.0,0"}) EXPECT_EQ(Jdn_PutJ58(line), 0);
    int sections = 0;
    Jdn_GetKukanCnt(&sections);
    EXPECT_EQ(sections, c.setupLines > 0 ? 1 : 0) << c.head;  // otherwise the lines are no markers
    if (c.setupLines == 0) continue;
    Jdn_PutJ58("/JTKIKAI");
    Jdn_PutJ58("1,S,1.5,0,0.0000,30.0,90.0000,0");
    if (c.setupLines == 2) {
      int lists = 0;
      Jdn_GetSokLstCnt(&lists);
      EXPECT_EQ(lists, 0) << c.head;  // the block waits for its second line
      // The leading 1 says a second-face angle follows; with 0 the angle stays unset.
      Jdn_PutJ58("1,x,270.0000");
    }
    Jdn_PutJ58End();
    const auto r = ListRecords(0);
    ASSERT_EQ(r.size(), 1u) << c.head;
    EXPECT_EQ(+r[0].mode, 1);
    EXPECT_EQ(+r[0].kind, JDN_KIND_START_BM);
    EXPECT_EQ(+r[0].u.ts.slopeDistance, 30.0);
    EXPECT_EQ(+r[0].u.ts.vAngle2, c.setupLines == 2 ? 270.0 : kUnset);
  }
}

TEST_F(J58, TotalStationSightsOnTwoLines) {
  Jdn_PutJ58Stt();
  // The empty fourth line is the header's end bench mark, so blank lines count inside the header.
  // Total station setups and sights of 3.0 then take two lines apiece.
  for (const char* line : {"/HEAD,JUDAN(TS),3.0", "x,R,1", "T1,10.0,0", "", "/JTKIKAI", "1,T1,1.5,0,0,30,90,0",
                           "0,,", "/JTSIJYUN", "x,A,1.6,0.2,180.3015,40.5,85.1020,70", "備考,1,x,1,x,274.4940",
                           "/JTSIJYUN", "x,B,1.6,,90,10,88,75", "rm,0,x,0,x,271"})
    ASSERT_EQ(Jdn_PutJ58(line), 0) << line;
  Jdn_PutJ58End();
  int kind, id;
  char start[20], end[20];
  Jdn_GetKukan(0, &id, &kind, start, end);
  EXPECT_EQ(kind, 2);  // no end bench mark
  const auto r = ListRecords(0);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(+r[0].u.ts.vAngle2, kUnset);  // face-right flag 0
  EXPECT_EQ(+r[1].kind, JDN_KIND_ROUTE);
  EXPECT_EQ(+r[1].u.ts.mainPoint, 1);
  EXPECT_EQ(+r[1].u.ts.hAngle, 180.3015);
  EXPECT_EQ(+r[1].u.ts.vAngle1, 85.1020);
  EXPECT_EQ(+r[1].u.ts.vAngle2, 274.4940);
  EXPECT_EQ(+r[1].u.ts.targetHeight, 1.6);
  EXPECT_EQ(+r[1].u.ts.stake, 0.2);
  EXPECT_EQ(+r[1].distance, 70.0);
  EXPECT_STREQ(r[1].u.ts.remark, "備考");
  EXPECT_EQ(+r[2].kind, JDN_KIND_OFF_ROUTE);
  // B's second line carries 271, but with its flags at 0 the angle is not kept.
  EXPECT_EQ(+r[2].u.ts.vAngle2, kUnset);
}

TEST_F(J58, ASightBeforeAnySetupStopsTheRead) {
  // The setup that would open a list comes after the sight, so the sight has nothing to join.
  // Lines here end in LF alone.
  const std::string text = std::string("/HEAD,JUDAN(LEBEL),1.0\n") + "x,R,1\nBM1,10,0\nBM1,10,0\n" +
                           "/JLSIJYUN\nx,A,1.0,0,10,,1\n/JLKIKAI\n1,BM1,1.5,0,0\n";
  EXPECT_EQ(Jdn_RedJ58(WriteFile("early.txt", text).c_str()), -3);
  int kind, id, count;
  char start[20], end[20];
  Jdn_GetKukan(0, &id, &kind, start, end);
  EXPECT_EQ(kind, 1);  // a loop: one bench mark
  Jdn_GetBM_Cnt(&count);
  EXPECT_EQ(count, 1);
  Jdn_GetSokLstCnt(&count);
  EXPECT_EQ(count, 0);  // nothing after the failing line was read
}

TEST_F(J58, EachSectionGetsItsOwnLists) {
  Jdn_PutJ58Stt();
  for (const char* line :
       {"/HEAD,JUDAN(LEBEL),1.0", "x,R,1", "A,10,0", "B,11,0", "/JLKIKAI", "1,A,1.5,0,0", "/JLSIJYUN",
        "x,P,1.0,0,10,,1", "/JLSIJYUN", "x,B,1.0,0,20,,1",
        // The second section's setup keeps direction 1: the run stays open.
        "/HEAD,JUDAN(LEBEL),1.0", "x,R,1", "B,11,0", "C,12,0", "/JLKIKAI", "1,B,1.5,0,0", "/JLSIJYUN",
        "x,Q,1.0,0,30,,1", "/JLSIJYUN", "x,C,1.0,0,40,,1", "/JLKIKAI", "2,C,1.2,0,0", "/JLSIJYUN", "x,B,1.0,0,40,,1"})
    ASSERT_EQ(Jdn_PutJ58(line), 0) << line;
  Jdn_PutJ58End();
  int count = 0;
  Jdn_GetSokLstCnt(&count);
  // The first section's run, the second section's run out, then its run back.
  ASSERT_EQ(count, 3);
  int section, direction, resurvey;
  Jdn_GetSokLst(1, &section, &direction, &resurvey);
  EXPECT_EQ(section, 2);
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(ListRecords(0).size(), 3u);
  const auto second = ListRecords(1);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(+second[0].kind, JDN_KIND_START_BM);
  EXPECT_STREQ(second[1].name, "Q");
  // C is flagged 1 like a route point, yet being the section's end name makes it the closing bench
  // mark.
  EXPECT_EQ(+second[2].kind, JDN_KIND_END_BM);
  Jdn_GetSokLst(2, &section, &direction, &resurvey);
  EXPECT_EQ(section, 2);
  EXPECT_EQ(direction, 0);  // direction 2 opens the return list
  const auto back = ListRecords(2);
  ASSERT_EQ(back.size(), 2u);
  // On the way back the ends change places: C starts the run and B closes it.
  EXPECT_EQ(+back[0].kind, JDN_KIND_START_BM);
  EXPECT_EQ(+back[1].kind, JDN_KIND_END_BM);
}

TEST_F(J58, SectionsBeyondTheLimit) {
  for (int i = 0; i < 99; ++i) AddSection(0, "A", "B");
  Jdn_PutJ58Stt();
  for (const char* line : {"/HEAD,JUDAN(LEBEL),1.0", "x,R,1", "S,10,0"}) Jdn_PutJ58(line);
  // With 99 sections in the book the next is refused, and that shows on the fourth header line,
  // where the section is added.
  EXPECT_EQ(Jdn_PutJ58("E,11,0"), -1);
  for (const char* line : {"/JLKIKAI", "1,S,1.5,0,0", "/JLSIJYUN", "x,P,1.0,0,10,,1"})
    EXPECT_EQ(Jdn_PutJ58(line), 0) << line;
  int lists = 0;
  Jdn_GetSokLstCnt(&lists);
  EXPECT_EQ(lists, 0);  // skipped, not put into another section's list
}

TEST_F(J58, FilesThatCannotBeRead) {
  EXPECT_EQ(Jdn_RedJ58(TempPath("missing.txt").c_str()), -1);
  EXPECT_EQ(Jdn_RedJ58(nullptr), -1);
  EXPECT_EQ(Jdn_PutJ58(nullptr), -1);
  const std::string path = WriteFile("locked.txt", kLevelling);
  win::DenyAccess(path);  // unreadable, whoever the tests run as
  // The file exists but cannot be read, so the code differs from the -1 for a missing one.
  EXPECT_EQ(Jdn_RedJ58(path.c_str()), -3);
  win::DenyAccess("");
}

}  // namespace
}  // namespace colvane_test
