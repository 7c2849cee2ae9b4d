// Allocation failure, wherever it falls in a call: the call gives -5 and the
// field book is as it was, so the caller can tell it from every other result.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "fail_allocation.h"
#include "fixture.h"

namespace colvane_test {
namespace {

using Allocation = FieldBookTest;

// Takes the record's raw bytes, padding included, so two snapshots match only when the records
// match byte for byte. T has to be a plain struct without pointers, or the bytes would not stand
// for its contents.
template <class T>
void Append(std::string& out, const T& record) {
  out.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Everything a client can read of the field book, as bytes.
std::string Everything() {
  std::string out;
  int n = 0, flagged = 0;
  Jdn_GetBM_Cnt(&n);
  for (int i = 0; i < n; ++i) {
    // Zeroed again on each pass, so the snapshot carries no text over from the previous bench
    // mark.
    char name[32] = {};
    double height = 0;
    Jdn_GetBM(i, name, &height);
    out += name + std::string("=") + std::to_string(height) + ";";
  }
  Jdn_GetKukanCnt(&n);
  for (int i = 0; i < n; ++i) {
    int id = 0, kind = 0;
    char start[32] = {}, end[32] = {};
    Jdn_GetKukan(i, &id, &kind, start, end);
    out += std::to_string(id) + "," + std::to_string(kind) + "," + start + "," + end + ";";
  }
  Jdn_GetSokLstCnt(&n);
  for (int i = 0; i < n; ++i) {
    int section = 0, direction = 0, resurvey = 0;
    Jdn_GetSokLst(i, &section, &direction, &resurvey);
    out += std::to_string(section) + "/" + std::to_string(direction) + "/" + std::to_string(resurvey) + ":";
    for (const JdnSokDat& r : ListRecords(i)) Append(out, r);
  }
  // Both directions go in, outward first, because a failed reduction could have replaced one and
  // not the other.
  for (int outward : {1, 0}) {
    for (const JdnSyubo& r : Rows(outward)) Append(out, r);
    Append(out, Summary(outward));
  }
  Jdn_GetSeikaCnt(&n, &flagged);
  for (const JdnSeika& r : Results()) Append(out, r);
  JdnSokInf info;
  Jdn_GetSokInf(&info);
  Append(out, info);
  JdnCalJkn jkn;
  Jdn_GetCalJkn(&jkn);
  Append(out, jkn);
  return out;
}

// BM1 to BM2 and back, reduced, with results.
void Fill() {
  AddBM("BM1", 10.0);
  AddBM("BM2", 11.0);
  const int s = AddSection(0, "BM1", "BM2");
  AddList(s, 1,
          {Lv(JDN_KIND_START_BM, "BM1", 1.5, 10), Lv(JDN_KIND_ROUTE, "A", 1.0, 20), Lv(JDN_KIND_OFF_ROUTE, "T1", 1.2),
           Lv(JDN_KIND_TURNING, "T1", 1.4), Lv(JDN_KIND_END_BM, "BM2", 1.7, 5)});
  AddList(s, 0,
          {Lv(JDN_KIND_START_BM, "BM2", 1.7, 5), Lv(JDN_KIND_ROUTE, "A", 1.4, 20), Lv(JDN_KIND_END_BM, "BM1", 1.0, 10)});
  // This section gets no lists, so the book also holds a section with nothing observed.
  AddSection(0, "BM2", "BM3");
  ASSERT_EQ(Jdn_CalcSyuboAll(1), 0);
  ASSERT_EQ(Jdn_CalcSeika(), 0);
  // Leaves a list open on return: Jdn_AddSokDat names no list and adds to the one opened last.
  Jdn_OpnSokDat(s, 1, 0);
}

TEST_F(Allocation, AFailedAllocationGivesMinusFiveAndChangesNothing) {
  Fill();
  const std::string j = TempPath("book.j"), h = TempPath("book.h"), j58 = WriteFile("book.j58",
      "/HEAD,JUDAN(LEBEL),1.0\r\nx,R,1\r\nBM1,10.000,12.0\r\nBM9,11.000,5.0\r\n/JLKIKAI\r\n1,BM1,1.5,0,9\r\n"
      "/JLSIJYUN\r\nx,P,0.7,0.1,20.0,,1\r\n");
  // The temporary folder lasts as long as the process, so a repeated run could find the files it
  // wrote before.
  std::remove(j.c_str());
  std::remove(h.c_str());
  // Writing the filled book gives the reader cases below complete input.
  ASSERT_EQ(Jdn_WrtSima('J', 1, j.c_str()), 0);
  ASSERT_EQ(Jdn_WrtSima('H', 1, h.c_str()), 0);
  // The cases hold this record and the result below by reference, so both must outlive the loop.
  const JdnSokDat record = Lv(JDN_KIND_ROUTE, "NEW", 1.0, 30);
  JdnSeika seika;
  Jdn_NulSeika(&seika);
  std::strcpy(seika.name, "R");
  // Names of 16 bytes: longer than a string keeps without allocating.
  struct Case {
    const char* what;
    std::function<int()> call;
    bool allocates;  // always; a store may have room left by an earlier test
  } cases[] = {
      {"Jdn_AddBM_High", [] { double v = 5; return Jdn_AddBM_High("BENCH-MARK-00008", &v); }, true},
      {"Jdn_AddKukan", [] { int id = 0; return Jdn_AddKukan(0, "BM1", "BENCH-MARK-00008", &id); }, true},
      {"Jdn_OpnSokDat", [] { return Jdn_OpnSokDat(7, 1, 0); }, false},
      {"Jdn_AddSokDat", [&] { return Jdn_AddSokDat(&record); }, false},
      {"Jdn_AddSeika", [&] { return Jdn_AddSeika(&seika); }, false},
      {"Jdn_CalcSyuboAll", [] { return Jdn_CalcSyuboAll(1); }, true},
      {"Jdn_CalcSyubo", [] { return Jdn_CalcSyubo(1, 1, 0, 0); }, true},
      {"Jdn_CalcSeika", [] { return Jdn_CalcSeika(); }, true},
      {"Jdn_GoseiKukan", [] { return Jdn_GoseiKukan(); }, true},
      {"Jdn_RedSima J", [&] { return Jdn_RedSima('J', j.c_str()); }, true},
      {"Jdn_RedSima H", [&] { return Jdn_RedSima('H', h.c_str()); }, true},
      {"Jdn_RedJ59", [&] { return Jdn_RedJ59(j.c_str()); }, true},
      {"Jdn_RedJ58", [&] { return Jdn_RedJ58(j58.c_str()); }, true},
      {"Jdn_PutJ59 J04", [] { return Jdn_PutJ59("J04,9,1,1,BENCH-MARK-00001,10.000,BENCH-MARK-00007,12.000,"); },
       true},
  };
  // The cases share one book and run in order; each ends in a successful call that may change it,
  // so the snapshot is taken anew for each.
  for (const Case& c : cases) {
    const std::string before = Everything();
    int failures = 0;
    // Every failed attempt comes to the second lambda, which checks the code and the book before
    // the call is tried again; the result that ends the repeats is returned.
    const int result = survey_test::UntilItSucceeds(c.call, [&](int failed) {
      ++failures;
      EXPECT_EQ(failed, JDN_ERR_MEMORY) << c.what << ", allocation " << failures;
      EXPECT_EQ(Everything(), before) << c.what << ", allocation " << failures;
    });
    EXPECT_EQ(result, 0) << c.what;
    // Without this a call that met no failure would pass with nothing checked.
    if (c.allocates) {
      EXPECT_GT(failures, 0) << c.what << " met no failure";
    }
  }
  // A J58 header whose third line meets the failure takes the line again.
  Reset();
  Jdn_PutJ58Stt();
  // These lines leave the header one short: the fourth, BM2, is the one that adds the section.
  for (const char* line : {"/HEAD,JUDAN(LEBEL),1.0", "x,R,1", "BM1,10,12"}) ASSERT_EQ(Jdn_PutJ58(line), 0);
  const std::string before = Everything();
  EXPECT_EQ(survey_test::UntilItSucceeds([] { return Jdn_PutJ58("BM2,11,5"); },
                                         [&](int failed) {
                                           EXPECT_EQ(failed, JDN_ERR_MEMORY);
                                           EXPECT_EQ(Everything(), before);
                                         }),
            0);
  int sections = 0;
  Jdn_GetKukanCnt(&sections);
  // One section although the line was repeated after every failure: a failed attempt must neither
  // add the section nor count the line as taken.
  EXPECT_EQ(sections, 1);
}

}  // namespace
}  // namespace colvane_test
