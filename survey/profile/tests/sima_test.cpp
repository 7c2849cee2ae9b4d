/*
 * Writes field books and results out as SIMA text, reads them back, and checks what survives the
 * trip. FillBook loads a varied book, Snapshot and Reduce capture its lists and computed output,
 * and the round trip compares both captures across a Reset. Smaller tests feed hand-written lines,
 * through a file or between Jdn_PutJ59Stt and Jdn_PutJ59End, to fix how odd dates, ground
 * readings, repeated runs and surplus sections are taken. Reads add to the library's store, so a
 * test that reads back its own output calls Reset first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "fixture.h"
#include "win/testing.h"

namespace colvane_test {
namespace {

using Sima = FieldBookTest;

void SetText(char* field, std::size_t size, const char* text) {
  // Clearing the whole field first leaves no stale bytes behind a shorter text, and copying at
  // most size - 1 keeps the closing zero.
  std::memset(field, 0, size);
  std::memcpy(field, text, std::min(std::strlen(text), size - 1));
}
#define SET_TEXT(field, text) SetText(field, sizeof field, text)

// Numbers are compared exactly, so a value in the test book has to fit the decimals the file
// keeps. The unary plus hands the macro a copied value instead of a reference to the record's
// field.
void ExpectSameRecord(const JdnSokDat& a, const JdnSokDat& b, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(+a.mode, +b.mode);
  EXPECT_EQ(+a.kind, +b.kind);
  EXPECT_STREQ(a.name, b.name);
  EXPECT_EQ(+a.distance, +b.distance);
  // mode tells which half of the union is filled: 0 for a levelling record, otherwise a
  // total-station one. Reading the other half would compare unrelated bytes.
  if (a.mode == 0) {
    EXPECT_EQ(+a.u.lv.reading, +b.u.lv.reading);
    EXPECT_EQ(+a.u.lv.stakeIsDiff, +b.u.lv.stakeIsDiff);
    EXPECT_EQ(+a.u.lv.stake, +b.u.lv.stake);
    EXPECT_STREQ(a.u.lv.remark, b.u.lv.remark);
    EXPECT_EQ(+a.u.lv.mainPoint, +b.u.lv.mainPoint);
  } else {
    EXPECT_EQ(+a.u.ts.targetHeight, +b.u.ts.targetHeight);
    EXPECT_EQ(+a.u.ts.hAngle, +b.u.ts.hAngle);
    EXPECT_EQ(+a.u.ts.vAngle1, +b.u.ts.vAngle1);
    EXPECT_EQ(+a.u.ts.vAngle2, +b.u.ts.vAngle2);
    EXPECT_EQ(+a.u.ts.slopeDistance, +b.u.ts.slopeDistance);
    EXPECT_EQ(+a.u.ts.stake, +b.u.ts.stake);
    EXPECT_STREQ(a.u.ts.remark, b.u.ts.remark);
    EXPECT_EQ(+a.u.ts.mainPoint, +b.u.ts.mainPoint);
  }
}

// Every list of the store in order, with its key.
struct Book {
  // Section, direction (1 outward, 0 return) and superseded flag; entry i belongs to records[i].
  std::vector<std::vector<int>> keys;
  std::vector<std::vector<JdnSokDat>> records;
};

Book Snapshot() {
  Book book;
  int lists = 0;
  Jdn_GetSokLstCnt(&lists);
  for (int i = 0; i < lists; ++i) {
    int s, d, r;
    Jdn_GetSokLst(i, &s, &d, &r);
    book.keys.push_back({s, d, r});
    book.records.push_back(ListRecords(i));
  }
  return book;
}

// A book of two sections: BM1 to BM2 levelled both ways (with a superseded
// outward run), and BM2 onwards by total station with elevation angles.
void FillBook() {
  JdnCalJkn jkn;
  Jdn_GetCalJkn(&jkn);
  jkn.angleKind = 2;
  Jdn_PutCalJkn(&jkn);
  JdnSokInf info;
  Jdn_NulSokInf(&info);
  SET_TEXT(info.routeName, "路線");
  SET_TEXT(info.j01Text1, "観測者");
  SET_TEXT(info.j01Text2, "記簿者");
  SET_TEXT(info.j01Text3, "機器");
  info.year = 2007;
  info.month = 4;
  info.day = 15;
  // Weather and wind travel as code numbers, 2 and 3 here, so the texts must be ones the library
  // has a code for or they would not come back.
  SET_TEXT(info.weather, "曇り");
  SET_TEXT(info.wind, "和風");
  info.temperature = 15.5;
  info.j02Number1 = 3;
  info.j02Number2 = 1;
  info.j03Value = 1.234;
  info.j03Number1 = 5;
  info.j03Number2 = 6;
  Jdn_PutSokInf(&info);
  AddBM("BM1", 10.0);
  AddBM("BM2", 11.0);
  const int s1 = AddSection(0, "BM1", "BM2");
  const int s2 = AddSection(2, "BM2", "");
  // The last argument marks this run as superseded. It shares section and direction with the next
  // list and is told apart by that flag.
  AddList(s1, 1, {Lv(JDN_KIND_START_BM, "BM1", 1.4, 10.0), Lv(JDN_KIND_END_BM, "BM2", 0.4, 50.0)}, 1);
  JdnSokDat a = Lv(JDN_KIND_ROUTE, "A", 1.0, 20.0, 0.15);
  SET_TEXT(a.u.lv.remark, "備考");
  AddList(s1, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 10.0), a, Lv(JDN_KIND_ROUTE, "G", 1.2, 30.0, 1.45, 0),
           Lv(JDN_KIND_PLUS, "P", 1.1, 35.0, 1.3, 0), Lv(JDN_KIND_OFF_ROUTE, "O", 0.9),
           Lv(JDN_KIND_OFF_ROUTE, "Q", 0.95, kUnset, 1.2, 0), Lv(JDN_KIND_TURNING, "O", 1.3),
           Lv(JDN_KIND_HEIGHT_DIFF, "D", 0.25, 4.0), Lv(JDN_KIND_END_BM, "BM2", 0.7, 5.0)});
  AddList(s1, 0,
          {Lv(JDN_KIND_START_BM, "BM2", 1.2, 5.0), Lv(JDN_KIND_ROUTE, "A", 2.201, 20.0),
           Lv(JDN_KIND_END_BM, "BM1", 1.2, 10.0)});
  // The two faces of R agree: 180 deg less 174 deg 49 min 40 s is 5 deg 10 min 20 s. S and E are
  // sighted on one face, and H carries its height difference 0.3 in the target-height place.
  AddList(s2, 1,
          {Ts(JDN_KIND_START_BM, "BM2", {1.5, 0.0, 0.0, 180.0, 30.0}, 3.0),
           Ts(JDN_KIND_ROUTE, "R", {1.6, 180.3015, 5.1020, 174.4940, 40.5}, 70.0, 0.2),
           Ts(JDN_KIND_PLUS, "S", {1.6, 270.0, -2.3, kUnset, 25.0}),
           Ts(JDN_KIND_HEIGHT_DIFF, "H", {0.3, kUnset, kUnset, kUnset, kUnset}, 6.0),
           Ts(JDN_KIND_END_BM, "E", {1.4, 90.0, 1.0, kUnset, 12.0}, 8.0)});
}

struct Reduced {
  std::vector<JdnSyubo> outward, back;
  std::vector<JdnSeika> results;
};

Reduced Reduce() {
  Jdn_CalcSyuboAll(1);
  Jdn_CalcSeika();
  return {Rows(1), Rows(0), Results()};
}

TEST_F(Sima, FieldBookWrittenAndReadBack) {
  FillBook();
  const Book before = Snapshot();
  const Reduced reduced = Reduce();
  // A, G, P and D from the first section, then R, S and H; bench marks and off-route or turning
  // points give no result. R is therefore entry 4.
  ASSERT_EQ(reduced.results.size(), 7u);
  EXPECT_STREQ(reduced.results[4].name, "R");
  EXPECT_GT(+reduced.results[4].height, 0.0);  // the total-station run is reduced too
  const std::string path = WriteFile("book.j59", "");
  ASSERT_EQ(Jdn_WrtJ59(path.c_str()), 0);
  const std::string text = ReadFile(path);
  // rfind with position 0 can match only at the start, so this compares a prefix. The superseded
  // run is written first with flag 1, and the valid one follows with flag 2.
  EXPECT_EQ(text.rfind("J00,1,路線,1.0,\r\nJ01,2,観測者,記簿者,機器,07/04/15,\r\nJ02,2,3,15.5,3.0,1,\r\n"
                       "J03,1.234,5.000,6.000,\r\nJ04,1,1,1,BM1,10.000,BM2,11.000,\r\nJ04,2,2,2,BM2,11.000,,,\r\n"
                       "J05,1,1,\r\nJ07,11,BM1,10.000,1.400,,,\r\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("\r\nJ05,1,2,\r\n"), std::string::npos);
  // A ground reading takes a second line of its own: code 0 holds the staff reading 1.200, code 2
  // the ground reading 1.450 at the same distance.
  EXPECT_NE(text.find("\r\nJ07,0,G,30.000,1.200,,,\r\nJ07,2,G,30.000,1.450,,,\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nJ08,0,R,70.000,1.600,180.3015,5.1020,40.500,0.200,,174.4940,\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nJ08,20,H,6.000,0.300,,,,,,\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 6), "J99,\r\n");

  Reset();
  ASSERT_EQ(Jdn_RedJ59(path.c_str()), 0);
  JdnCalJkn jkn;
  Jdn_GetCalJkn(&jkn);
  EXPECT_EQ(+jkn.angleKind, 2);
  JdnSokInf info;
  Jdn_GetSokInf(&info);
  EXPECT_STREQ(info.routeName, "路線");
  EXPECT_STREQ(info.j01Text2, "記簿者");
  EXPECT_STREQ(info.j01Text3, "機器");
  EXPECT_EQ(+info.year, 2007);
  EXPECT_EQ(+info.month, 4);
  EXPECT_EQ(+info.day, 15);
  EXPECT_STREQ(info.weather, "曇り");
  EXPECT_STREQ(info.wind, "和風");
  EXPECT_EQ(+info.temperature, 15.5);
  EXPECT_EQ(+info.j02Number1, 3);
  EXPECT_EQ(+info.j02Number2, 1);
  EXPECT_EQ(+info.j03Value, 1.234);
  EXPECT_EQ(+info.j03Number1, 5);
  EXPECT_EQ(+info.j03Number2, 6);
  int id, kind;
  char start[20], end[20];
  ASSERT_EQ(Jdn_GetKukan(1, &id, &kind, start, end), 0);
  EXPECT_EQ(kind, 2);
  EXPECT_STREQ(start, "BM2");
  EXPECT_STREQ(end, "");

  const Book after = Snapshot();
  ASSERT_EQ(after.keys, before.keys);
  for (std::size_t l = 0; l < before.records.size(); ++l) {
    ASSERT_EQ(after.records[l].size(), before.records[l].size()) << "list " << l;
    for (std::size_t i = 0; i < before.records[l].size(); ++i)
      ExpectSameRecord(after.records[l][i], before.records[l][i], "list " + std::to_string(l) + " record " +
                                                                      std::to_string(i));
  }
  const Reduced again = Reduce();
  ASSERT_EQ(again.outward.size(), reduced.outward.size());
  ASSERT_EQ(again.back.size(), reduced.back.size());
  ASSERT_EQ(again.results.size(), reduced.results.size());
  // Byte comparison is stricter than field by field: heights must be bit-identical, and bytes
  // after the end of a name count too.
  for (std::size_t i = 0; i < reduced.outward.size(); ++i)
    EXPECT_EQ(std::memcmp(&again.outward[i], &reduced.outward[i], sizeof(JdnSyubo)), 0) << i;
  for (std::size_t i = 0; i < reduced.back.size(); ++i)
    EXPECT_EQ(std::memcmp(&again.back[i], &reduced.back[i], sizeof(JdnSyubo)), 0) << i;
  for (std::size_t i = 0; i < reduced.results.size(); ++i)
    EXPECT_EQ(std::memcmp(&again.results[i], &reduced.results[i], sizeof(JdnSeika)), 0) << i;
}

TEST_F(Sima, StandardVariantLosesWhatItCannotHold) {
  FillBook();
  const std::string path = WriteFile("book.j", "");
  ASSERT_EQ(Jdn_WrtSima('J', 7, path.c_str()), 0);
  const std::string text = ReadFile(path);
  EXPECT_EQ(text.rfind("J00,7,路線,\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\nJ08,11,BM2,,1.500,0.0000,0.0000,30.000,,,\r\n"), std::string::npos);
  Reset();
  ASSERT_EQ(Jdn_RedSima('j', path.c_str()), 0);
  // List 3 is the total-station run, after the superseded, valid and return runs of the first
  // section.
  const auto station = ListRecords(3);
  ASSERT_EQ(station.size(), 5u);
  EXPECT_EQ(+station[0].distance, 0.0);  // a bench mark's distance is not written
  EXPECT_EQ(+station[1].u.ts.vAngle2, kUnset);
  EXPECT_EQ(+station[4].distance, 0.0);
}

TEST_F(Sima, ResurveyFlagsInEitherOrder) {
  // In the file flag 2 marks the valid run beside a superseded 1, whereas the store marks the
  // superseded run with 1 and the valid one with 0. The flag cannot be copied straight across, and
  // the order of the two runs must not alter the outcome.
  for (const char* order : {"J05,1,1,\nJ07,11,X,0,1,,,\nJ05,1,2,\nJ07,11,Y,0,1,,,\n",
                            "J05,1,2,\nJ07,11,Y,0,1,,,\nJ05,1,1,\nJ07,11,X,0,1,,,\n"}) {
    Reset();
    ASSERT_EQ(Jdn_RedSima('J', WriteFile("order.j", std::string("J04,1,1,2,A,1,B,2,\n") + order).c_str()), 0);
    const Book book = Snapshot();
    ASSERT_EQ(book.keys.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      // X is the superseded run, Y the valid one.
      const bool superseded = std::string(book.records[i][0].name) == "X";
      EXPECT_EQ(book.keys[i][2], superseded ? 1 : 0) << order;
    }
    // Written back, the valid run carries flag 2.
    const std::string path = WriteFile("order_out.j", "");
    Jdn_WrtSima('J', 1, path.c_str());
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("J05,1,2,\r\nJ07,11,Y,"), std::string::npos) << text;
    EXPECT_NE(text.find("J05,1,1,\r\nJ07,11,X,"), std::string::npos) << text;
  }
}

TEST_F(Sima, DatesAndNumbersAsTheyRead) {
  struct DateCase {
    const char* date;
    int year, month, day;
  };
  // Year 70 still falls in the 2000s and 71 in the 1900s. A part that is missing or out of range
  // is unset together with the parts after it: month 13 takes the day 01 with it, while day 32
  // leaves 1971 and month 1 standing.
  const DateCase cases[] = {
      {"07/04/15", 2007, 4, 15}, {"95/12/01", 1995, 12, 1},          {"07//15", 2007, JDN_UNSET, JDN_UNSET},
      {"70/13/01", 2070, JDN_UNSET, JDN_UNSET}, {"71/1/32", 1971, 1, JDN_UNSET}, {"150401", JDN_UNSET, JDN_UNSET, JDN_UNSET},
  };
  for (const DateCase& c : cases) {
    Reset();
    Jdn_PutJ59Stt();
    EXPECT_EQ(Jdn_PutJ59((std::string("J01,1,,,,") + c.date + ",").c_str()), 0);
    Jdn_PutJ59End();
    JdnSokInf info;
    Jdn_GetSokInf(&info);
    EXPECT_EQ(+info.year, c.year) << c.date;
    EXPECT_EQ(+info.month, c.month) << c.date;
    EXPECT_EQ(+info.day, c.day) << c.date;
  }
  Jdn_PutJ59Stt();
  EXPECT_EQ(Jdn_PutJ59("J03,1.234,5.000,6.000,"), 0);
  // Weather code 9 gives an empty text, wind code 4 a known one, and the empty temperature field
  // stays unset rather than zero.
  EXPECT_EQ(Jdn_PutJ59("J02,9,4,,,"), 0);
  EXPECT_EQ(Jdn_PutJ59("J99,"), 0);
  EXPECT_EQ(Jdn_PutJ59("X01,"), -1);
  EXPECT_EQ(Jdn_PutJ59(""), -1);
  EXPECT_EQ(Jdn_PutJ59(nullptr), -1);
  Jdn_PutJ59End();
  JdnSokInf info;
  Jdn_GetSokInf(&info);
  EXPECT_EQ(+info.j03Number1, 5);
  EXPECT_EQ(+info.j03Number2, 6);
  EXPECT_STREQ(info.weather, "");
  EXPECT_STREQ(info.wind, "疾風");
  EXPECT_EQ(+info.temperature, kUnset);
}

TEST_F(Sima, GroundReadingsJoinTheirPoint) {
  const char* text =
      "J04,1,1,2,BM1,10.000,BM2,11.000,\n"
      "J07,0,A,1.000,1.200,,,\n"  // before any J05: skipped
      "J05,1,1,\n"
      "J07,0,A,20.000,1.200,,,\n"
      "J07,2,A,20.000,1.450,,,\n"
      "J07,0,B,30.000,1.200,,,\n"
      "J07,2,B,30.000,0.000,,,\n"  // no ground reading
      "J07,2,C,40.000,1.300,,右,\n";  // no point before it: a point of its own
  Jdn_OpnSokDat(5, 1, 0);  // the client's list takes nothing of the read
  ASSERT_EQ(Jdn_RedSima('J', WriteFile("join.j", text).c_str()), 0);
  // The list opened above is entry 0 and stays empty; the read puts its points into a new list,
  // entry 1.
  EXPECT_TRUE(ListRecords(0).empty());
  const auto r = ListRecords(1);
  // Five J07 lines follow the J05, but the ground lines of A and B merge into the points before
  // them.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(+r[0].u.lv.stakeIsDiff, 0);
  EXPECT_EQ(+r[0].u.lv.stake, 1.45);
  EXPECT_EQ(+r[1].u.lv.stakeIsDiff, 1);
  // 0.000 counts as no reading, so B keeps stakeIsDiff 1 and an unset stake.
  EXPECT_EQ(+r[1].u.lv.stake, kUnset);
  EXPECT_STREQ(r[2].name, "C");
  EXPECT_EQ(+r[2].kind, JDN_KIND_ROUTE);
  EXPECT_EQ(+r[2].u.lv.reading, 1.3);
  EXPECT_EQ(+r[2].u.lv.mainPoint, 1);
  EXPECT_STREQ(r[2].u.lv.remark, "右");
}

TEST_F(Sima, SectionsAndTheirBenchMarks) {
  // An empty start height drops the start name: the section is open.
  ASSERT_EQ(Jdn_RedSima('J', WriteFile("open.j", "J04,1,2,2,BM1,,BM2,11.0,\n").c_str()), 0);
  int id, kind, count;
  char start[20], end[20];
  Jdn_GetKukan(0, &id, &kind, start, end);
  EXPECT_EQ(kind, 2);
  EXPECT_STREQ(start, "");
  EXPECT_STREQ(end, "BM2");
  Jdn_GetBM_Cnt(&count);
  EXPECT_EQ(count, 1);

  // A bench mark missing from the store is written with an empty height.
  Reset();
  AddBM("BM1", 10.0);
  AddSection(0, "BM1", "NOWHERE");
  const std::string path = WriteFile("missing.j", "");
  Jdn_WrtSima('J', 1, path.c_str());
  EXPECT_NE(ReadFile(path).find("\r\nJ04,1,1,2,BM1,10.000,NOWHERE,,\r\n"), std::string::npos);
}

TEST_F(Sima, SectionsBeyondTheLimitAreSkipped) {
  // With 98 sections stored, S to T becomes the 99th and T to U does not fit.
  for (int i = 0; i < 98; ++i) AddSection(0, "A", "B");
  const char* text =
      "J04,1,1,2,S,1.0,T,2.0,\n"
      "J04,2,1,2,T,2.0,U,3.0,\n"  // the hundredth section
      "J05,2,1,\n"
      "J07,11,T,0,1.0,,,\n"
      "J05,1,1,\n"
      "J07,11,S,0,1.5,,,\n"
      "J05,2,1,\n"
      "J07,5,U,9,1.0,,,\n";
  // The read reports -5 yet carries on: section 1 of the file keeps its list. Section 2's lines
  // stand before and after it, so U must be dropped and not fall into the list last filled for S.
  EXPECT_EQ(Jdn_RedSima('J', WriteFile("limit.j", text).c_str()), -5);
  int lists = 0;
  Jdn_GetSokLstCnt(&lists);
  ASSERT_EQ(lists, 1);
  const auto r = ListRecords(0);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_STREQ(r[0].name, "S");
  Jdn_PutJ59Stt();
  EXPECT_EQ(Jdn_PutJ59("J04,3,1,2,V,1.0,W,2.0,"), -5);
  Jdn_PutJ59End();
}

TEST_F(Sima, FileErrors) {
  const std::string file = WriteFile("any.j", "J99,\n");
  // -3 is for a file that is not there or a null path, -4 below for one that exists but cannot be
  // read; -1 is an unknown format letter and -2 a target that cannot be written.
  EXPECT_EQ(Jdn_RedSima('J', TempPath("none.j").c_str()), -3);
  EXPECT_EQ(Jdn_RedSima('J', nullptr), -3);
  EXPECT_EQ(Jdn_RedSima('X', file.c_str()), -1);
  EXPECT_EQ(Jdn_RedJ59(TempPath("none.j").c_str()), -3);
  EXPECT_EQ(Jdn_WrtSima('X', 1, file.c_str()), -1);
  EXPECT_EQ(Jdn_WrtSima('J', 1, TempPath("").c_str()), -2);  // a folder
  EXPECT_EQ(Jdn_WrtSima('H', 1, nullptr), -2);
  win::DenyAccess(file);  // unreadable, whoever the tests run as
  EXPECT_EQ(Jdn_RedSima('J', file.c_str()), -4);
  EXPECT_EQ(Jdn_RedJ59(file.c_str()), -4);
  win::DenyAccess("");
}

TEST_F(Sima, ResultsWrittenAndReadBack) {
  JdnSokInf info;
  Jdn_NulSokInf(&info);
  SET_TEXT(info.routeName, "路線");
  Jdn_PutSokInf(&info);
  JdnSeika plus, point, empty;
  Jdn_NulSeika(&plus);
  SET_TEXT(plus.name, "P");
  plus.cumDistance = 20.0;
  plus.groundHeight = 12.3456;
  plus.height = 12.5;
  plus.isPlus = 1;
  Jdn_NulSeika(&point);
  SET_TEXT(point.name, "A");
  point.cumDistance = 30.0;
  point.groundHeight = 9.8;
  Jdn_NulSeika(&empty);
  SET_TEXT(empty.name, "E");
  for (const JdnSeika* r : {&plus, &point, &empty}) Jdn_AddSeika(r);
  const std::string path = WriteFile("results.h", "");
  ASSERT_EQ(Jdn_WrtSima('H', 3, path.c_str()), 0);
  // The last field is 2 for a plus point and 1 otherwise; unset numbers become empty fields, and
  // 12.3456 is rounded to three decimals.
  EXPECT_EQ(ReadFile(path),
            "H00,3,路線,\r\nH01,P,20.000,12.346,12.500,2,\r\nH01,A,30.000,9.800,,1,\r\nH01,E,,,,1,\r\nH99,\r\n");

  Reset();
  ASSERT_EQ(Jdn_RedSima('h', path.c_str()), 0);
  Jdn_GetSokInf(&info);
  EXPECT_STREQ(info.routeName, "路線");
  auto res = Results();
  ASSERT_EQ(res.size(), 3u);
  EXPECT_EQ(+res[0].isPlus, 1);
  EXPECT_EQ(+res[0].mainPoint, 0);
  EXPECT_EQ(+res[0].groundHeight, 12.346);
  EXPECT_EQ(+res[0].height, 12.5);
  EXPECT_EQ(+res[1].isPlus, 0);
  EXPECT_EQ(+res[1].mainPoint, 1);
  EXPECT_EQ(+res[1].height, 9.8);  // an empty height takes the ground height
  // Empty fields read as unset, not zero, and here height has no ground height to fall back on.
  EXPECT_EQ(+res[2].cumDistance, kUnset);
  EXPECT_EQ(+res[2].groundHeight, kUnset);
  EXPECT_EQ(+res[2].height, kUnset);

  ASSERT_EQ(Jdn_RedSima('H', path.c_str()), 0);  // a second read appends again
  EXPECT_EQ(Results().size(), 6u);
}

}  // namespace
}  // namespace colvane_test
