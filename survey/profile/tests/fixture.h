// A clean field book per test and short ways to fill it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "Colvane/colvane.h"

namespace colvane_test {

constexpr double kUnset = JDN_UNSET;

class FieldBookTest : public ::testing::Test {
 protected:
  // The library keeps its book and settings between calls, with no handle, so a test could
  // otherwise see what the one before it left.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    // Jdn_ClsLib is followed by default settings and survey data, then the three switches, so a
    // test may change these without restoring them.
    Jdn_ClsLib();
    JdnCalJkn jkn;
    Jdn_NulCalJkn(&jkn);
    Jdn_PutCalJkn(&jkn);
    JdnSokInf info;
    Jdn_NulSokInf(&info);
    Jdn_PutSokInf(&info);
    Jdn_GetGH(0);
    Jdn_Kaihou(0);
    Jdn_SeikaJiban(1);
  }
};

// This test program's own temporary folder, removed when the program ends.
class TempFolder {
 public:
  // The process id keeps test programs running at the same time out of each other's files.
  TempFolder()
      : path_(std::filesystem::temp_directory_path() / ("colvane_tests_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file in that folder.
inline std::string TempPath(const std::string& name) {
  // Made at the first call and shared by later ones, so a folder appears only when a test needs a
  // file.
  static const TempFolder folder;
  return (folder.Path() / name).string();
}

inline std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = TempPath(name);
  // Binary mode keeps CR, LF and NUL bytes as given. The unnamed stream closes at the end of this
  // statement, so the file is complete before its path is returned.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline JdnSokDat Lv(int kind, const char* name, double reading, double distance = kUnset, double stake = kUnset,
                    int stakeIsDiff = 1) {
  JdnSokDat r;
  Jdn_NulSokDat(0, &r);
  r.kind = kind;
  std::strncpy(r.name, name, sizeof r.name - 1);
  r.u.lv.reading = reading;
  r.distance = distance;
  r.u.lv.stake = stake;
  r.u.lv.stakeIsDiff = stakeIsDiff;
  r.u.lv.mainPoint = kind == JDN_KIND_ROUTE ? 1 : 0;
  return r;
}

// Brace lists fill these by position: {1.5, 180.0, 85.0, kUnset, 40.0} has a target height of 1.5,
// no second vertical angle and a slope distance of 40.
struct TsSight {
  double target;
  double hAngle;
  double vAngle1;
  double vAngle2;
  double slope;
};

inline JdnSokDat Ts(int kind, const char* name, TsSight s, double distance = kUnset, double stake = kUnset) {
  JdnSokDat r;
  Jdn_NulSokDat(1, &r);
  r.kind = kind;
  std::strncpy(r.name, name, sizeof r.name - 1);
  r.u.ts.targetHeight = s.target;
  r.u.ts.hAngle = s.hAngle;
  r.u.ts.vAngle1 = s.vAngle1;
  r.u.ts.vAngle2 = s.vAngle2;
  r.u.ts.slopeDistance = s.slope;
  r.distance = distance;
  r.u.ts.stake = stake;
  r.u.ts.mainPoint = kind == JDN_KIND_ROUTE ? 1 : 0;
  return r;
}

inline void AddBM(const char* name, double height) { ASSERT_EQ(Jdn_AddBM_High(name, &height), 0); }

inline int AddSection(int kind, const char* start, const char* end) {
  int id = -1;
  // EXPECT, because ASSERT needs a function returning void.
  EXPECT_EQ(Jdn_AddKukan(kind, start, end, &id), 0);
  return id;
}

inline void AddList(int section, int direction, std::initializer_list<JdnSokDat> records, int resurvey = 0) {
  Jdn_OpnSokDat(section, direction, resurvey);
  for (const JdnSokDat& r : records) ASSERT_EQ(Jdn_AddSokDat(&r), 0);
  Jdn_ClsSokDat();
}

inline std::vector<JdnSyubo> Rows(int outward) {
  int count = 0;
  Jdn_GetSyuboCnt(outward, &count);
  std::vector<JdnSyubo> rows(count);
  for (int i = 0; i < count; ++i) EXPECT_EQ(Jdn_GetSyubo(outward, i, &rows[i]), 0);
  return rows;
}

inline JdnSyuboInf Summary(int outward) {
  JdnSyuboInf inf;
  Jdn_GetSyuboInf(outward, &inf);
  return inf;
}

inline std::vector<JdnSeika> Results() {
  int count = 0, flagged = 0;
  Jdn_GetSeikaCnt(&count, &flagged);
  std::vector<JdnSeika> out(count);
  for (int i = 0; i < count; ++i) EXPECT_EQ(Jdn_GetSeika(i, &out[i]), 0);
  return out;
}

inline std::vector<JdnSokDat> ListRecords(int listIndex) {
  std::vector<JdnSokDat> out;
  // An index the library refuses gives an empty vector, the same as a list without records.
  if (Jdn_OpnSokDatIdx(listIndex) != 0) return out;
  int count = 0;
  Jdn_GetSokDatCnt(&count);
  out.resize(count);
  for (int i = 0; i < count; ++i) Jdn_GetSokDat(i, &out[i]);
  return out;
}

// Reads the settings, changes one rule and writes them all back, so the other rules keep their
// values. The caller picks the rule by member pointer, as in &JdnCalJkn::stakeRule.
inline void SetRule(JdnRule JdnCalJkn::*rule, short digits, int method) {
  JdnCalJkn jkn;
  Jdn_GetCalJkn(&jkn);
  (jkn.*rule).digits = digits;
  (jkn.*rule).method = method;
  Jdn_PutCalJkn(&jkn);
}

}  // namespace colvane_test
