// The library as its callers use it: through the exports of libBrennic.so.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Brennic/brennic.h"
#include "fail_allocation.h"
#include "field_book.h"

namespace {

using namespace fieldbook;

// Checks the exports on a fresh handle per test: defaults, storing and fetching records, refused
// arguments, resets, one small reduction and failed allocations. Records filled with a byte
// pattern go in through the add, put and set calls and are compared as raw bytes when they come
// out. Tests of refused calls also check that the stored counts or the caller's record did not
// change. Within a test the order matters, since later expectations count what earlier calls left
// in the handle.
class Handle : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the bodies can use h without a
  // check.
  void SetUp() override { h = Odn_OpnLib(); ASSERT_NE(h, nullptr); }
  // TearDown runs even when SetUp failed, hence the test for a null handle.
  void TearDown() override {
    if (h) Odn_ClsLib(h);
  }
  OdnHandle h = nullptr;
};

// Fills the whole object, padding and reserved bytes included, with seed + 7 * i modulo 256: seed
// 3 gives 3, 10, 17. Neighbouring bytes differ, so a shifted or shortened copy shows. The values
// mean nothing as numbers, so such records suit storing and fetching, not calculating. T must be
// trivially copyable.
template <class T>
T Pattern(unsigned char seed) {
  T t;
  auto* bytes = reinterpret_cast<unsigned char*>(&t);
  for (std::size_t i = 0; i < sizeof t; ++i) bytes[i] = static_cast<unsigned char>(seed + i * 7);
  return t;
}

// Compares bytes, not fields, because a pattern may form a NaN, which is unequal to itself, and
// because reserved bytes must survive too.
template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST_F(Handle, NewHandleIsEmptyWithDefaults) {
  EXPECT_EQ(Odn_GetPtInfo_Cnt(h), 0);
  EXPECT_EQ(Odn_GetSyuboCnt(h), 0);
  EXPECT_EQ(Odn_GetKsn_Cnt(h), 0);
  EXPECT_EQ(Odn_GetCalcSyuboCnt(h), 0);
  for (int list = 0; list < ODN_LIST_COUNT; ++list) {
    EXPECT_EQ(Odn_GetSubKsn_Cnt(h, list), 0);
    EXPECT_EQ(Odn_GetLyrKsn_Cnt(h, list), 0);
  }
  OdnJkn jkn;
  ASSERT_EQ(Odn_GetOdnJkn(h, &jkn), 0);
  EXPECT_EQ(jkn.headerNo, 3);
  EXPECT_DOUBLE_EQ(jkn.temperature, 20.0);
  EXPECT_DOUBLE_EQ(jkn.pressure, 760.0);
  EXPECT_EQ(jkn.rndAngle.digits, 5);
  EXPECT_EQ(jkn.rndAngle.mode, 0);
  EXPECT_EQ(jkn.rndKl.digits, 3);
  EXPECT_EQ(jkn.rndKl.mode, 5);
  EXPECT_EQ(jkn.vAngleKind, 2);
  EXPECT_EQ(jkn.insertCentre, 1);
  EXPECT_EQ(jkn.accuracyClass, 1);
  // The record is filled with a pattern first, so the defaults checked below must have been
  // written by the call, although it returns ODN_ERR_EOF.
  OdnPartInfo part = Pattern<OdnPartInfo>(1);
  EXPECT_EQ(Odn_GetPartInfo(h, &part), ODN_ERR_EOF);
  EXPECT_EQ(part.name[0], '\0');
  EXPECT_DOUBLE_EQ(part.pitch, ODN_UNSET);
  EXPECT_EQ(part.stationClass, 1);
  OdnChkInfo chk;
  ASSERT_EQ(Odn_GetChkInfo2(h, &chk), 0);
  EXPECT_DOUBLE_EQ(chk.kl, ODN_UNSET);
  OdnCalcSeidoRec seido;
  ASSERT_EQ(Odn_GetCalcSeidoRec1(h, &seido), 0);
  EXPECT_DOUBLE_EQ(seido.tolKl, ODN_UNSET);
  OdnKsnInfo info;
  ASSERT_EQ(Odn_GetKsnInfo(h, &info), 0);
  EXPECT_DOUBLE_EQ(info.value1, ODN_UNSET);
}

TEST_F(Handle, RecordsRoundTripByteForByte) {
  // Two different seeds let the test tell the rows apart: fetching index 1 must give the second
  // record, not a copy of the first.
  OdnSyubo rows[2] = {Pattern<OdnSyubo>(3), Pattern<OdnSyubo>(90)};
  EXPECT_EQ(Odn_AddSyubo(h, &rows[0]), 0);
  EXPECT_EQ(Odn_AddSyubo(h, &rows[1]), 1);
  OdnSyubo row;
  ASSERT_EQ(Odn_GetSyubo(h, 1, &row), 0);
  EXPECT_TRUE(SameBytes(row, rows[1]));
  // A put replaces the row in place, so the count below is still 2.
  OdnSyubo put = Pattern<OdnSyubo>(200);
  ASSERT_EQ(Odn_PutSyubo(h, 0, &put), 0);
  ASSERT_EQ(Odn_GetSyubo(h, 0, &row), 0);
  EXPECT_TRUE(SameBytes(row, put));
  EXPECT_EQ(Odn_GetSyuboCnt(h), 2);

  OdnPtInfo pt = Pattern<OdnPtInfo>(5), ptOut;
  EXPECT_EQ(Odn_AddPtInfo(h, &pt), 0);
  ASSERT_EQ(Odn_GetPtInfo(h, 0, &ptOut), 0);
  EXPECT_TRUE(SameBytes(pt, ptOut));
  OdnPtInfo pt2 = Pattern<OdnPtInfo>(77);
  ASSERT_EQ(Odn_PutPtInfo(h, 0, &pt2), 0);
  ASSERT_EQ(Odn_GetPtInfo(h, 0, &ptOut), 0);
  EXPECT_TRUE(SameBytes(pt2, ptOut));

  OdnKsn k = Pattern<OdnKsn>(9), kOut;
  EXPECT_EQ(Odn_AddKsn(h, &k), 0);
  ASSERT_EQ(Odn_GetKsn(h, 0, &kOut), 0);
  EXPECT_TRUE(SameBytes(k, kOut));
  // List 8 is the last index and list 0 the first, so both ends of the range are used across the
  // two families of lists.
  EXPECT_EQ(Odn_AddSubKsn(h, 8, &k), 0);
  ASSERT_EQ(Odn_GetSubKsn(h, 8, 0, &kOut), 0);
  EXPECT_TRUE(SameBytes(k, kOut));
  EXPECT_EQ(Odn_AddLyrKsn(h, 0, &k), 0);
  ASSERT_EQ(Odn_GetLyrKsn(h, 0, 0, &kOut), 0);
  EXPECT_TRUE(SameBytes(k, kOut));

  OdnJkn jkn = Pattern<OdnJkn>(11), jknOut;
  ASSERT_EQ(Odn_SetOdnJkn(h, &jkn), 0);
  ASSERT_EQ(Odn_GetOdnJkn(h, &jknOut), 0);
  EXPECT_TRUE(SameBytes(jkn, jknOut));
  OdnChkInfo c1 = Pattern<OdnChkInfo>(13), c2 = Pattern<OdnChkInfo>(14), cOut;
  ASSERT_EQ(Odn_SetChkInfo1(h, &c1), 0);
  ASSERT_EQ(Odn_SetChkInfo2(h, &c2), 0);
  ASSERT_EQ(Odn_GetChkInfo1(h, &cOut), 0);
  EXPECT_TRUE(SameBytes(c1, cOut));
  ASSERT_EQ(Odn_GetChkInfo2(h, &cOut), 0);
  EXPECT_TRUE(SameBytes(c2, cOut));
  OdnKsnInfo info = Pattern<OdnKsnInfo>(15), infoOut;
  ASSERT_EQ(Odn_SetKsnInfo(h, &info), 0);
  ASSERT_EQ(Odn_GetKsnInfo(h, &infoOut), 0);
  EXPECT_TRUE(SameBytes(info, infoOut));
  OdnPartInfo part = Pattern<OdnPartInfo>(17), partOut;
  ASSERT_EQ(Odn_SetPartInfo(h, &part), 0);
  // The record is delivered in full together with ODN_ERR_EOF, so a caller cannot take this code
  // as a sign that nothing was filled in. A null pointer gives the same code, unlike in the other
  // getters.
  EXPECT_EQ(Odn_GetPartInfo(h, &partOut), ODN_ERR_EOF);
  EXPECT_TRUE(SameBytes(part, partOut));
  EXPECT_EQ(Odn_GetPartInfo(h, nullptr), ODN_ERR_EOF);
}

TEST_F(Handle, BadIndexesListsAndPointers) {
  OdnSyubo row = LevelSetup("A", 1.0);
  ASSERT_EQ(Odn_AddSyubo(h, &row), 0);
  ASSERT_EQ(Odn_AddSyubo(h, &row), 1);
  // Keeping a copy shows that a refused get leaves the caller's record as it was. Index 2 is one
  // past the two rows added above.
  OdnSyubo out = Pattern<OdnSyubo>(1), before = out;
  EXPECT_EQ(Odn_GetSyubo(h, 2, &out), ODN_ERR_INDEX);
  EXPECT_EQ(Odn_GetSyubo(h, -1, &out), ODN_ERR_INDEX);
  EXPECT_TRUE(SameBytes(out, before));
  EXPECT_EQ(Odn_PutSyubo(h, 2, &row), ODN_ERR_INDEX);
  OdnPtInfo pt{};
  EXPECT_EQ(Odn_GetPtInfo(h, 0, &pt), ODN_ERR_INDEX);
  EXPECT_EQ(Odn_PutPtInfo(h, 0, &pt), ODN_ERR_INDEX);
  OdnKsn k{};
  EXPECT_EQ(Odn_GetKsn(h, 0, &k), ODN_ERR_INDEX);
  OdnCalcSyuboRec rec{};
  EXPECT_EQ(Odn_GetCalcSyuboRec(h, 0, &rec), ODN_ERR_INDEX);
  // The values lie just below the range, just above it and far outside it.
  for (int list : {-1, ODN_LIST_COUNT, 1000000}) {
    EXPECT_EQ(Odn_GetSubKsn_Cnt(h, list), ODN_ERR_INDEX);
    EXPECT_EQ(Odn_GetSubKsn(h, list, 0, &k), ODN_ERR_INDEX);
    EXPECT_EQ(Odn_AddSubKsn(h, list, &k), ODN_ERR_INDEX);
    EXPECT_EQ(Odn_GetLyrKsn_Cnt(h, list), ODN_ERR_INDEX);
    EXPECT_EQ(Odn_GetLyrKsn(h, list, 0, &k), ODN_ERR_INDEX);
    EXPECT_EQ(Odn_AddLyrKsn(h, list, &k), ODN_ERR_INDEX);
  }

  EXPECT_EQ(Odn_AddSyubo(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_GetSyubo(h, 0, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_PutSyubo(h, 0, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_AddPtInfo(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_AddKsn(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_AddSubKsn(h, 0, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_SetOdnJkn(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_GetOdnJkn(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_SetChkInfo1(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_GetKsnInfo(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_SetPartInfo(h, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_GetCalcSeidoRec2(h, nullptr), ODN_ERR_POINTER);
  int index;
  double d, ht;
  EXPECT_EQ(Odn_GetCenter(h, &index, nullptr, &ht), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_GetCenterKL(h, &index, &d, &ht, nullptr), ODN_ERR_POINTER);
  EXPECT_EQ(Odn_GetSyuboCnt(h), 2);
}

// Tries a null handle, a closed one and the address of an unrelated variable. No store may be
// opened between the close and the loop, since a new one could be given the same address and make
// the closed handle live again.
TEST(Handles, ClosedNullAndForeignHandlesGiveMinusOne) {
  OdnHandle closed = Odn_OpnLib();
  ASSERT_NE(closed, nullptr);
  ASSERT_EQ(Odn_ClsLib(closed), 0);
  int local = 0;
  OdnHandle foreign = reinterpret_cast<OdnHandle>(&local);
  for (OdnHandle bad : {static_cast<OdnHandle>(nullptr), closed, foreign}) {
    EXPECT_EQ(Odn_ClsLib(bad), ODN_ERR_HANDLE);
    EXPECT_EQ(Odn_GetKsn_Cnt(bad), ODN_ERR_HANDLE);
    EXPECT_EQ(Odn_CalcSyubo(bad), ODN_ERR_HANDLE);
    // The record pointer is null as well, so the expected code shows that the handle is checked
    // first.
    EXPECT_EQ(Odn_GetPartInfo(bad, nullptr), ODN_ERR_HANDLE);
    EXPECT_EQ(Odn_Read(bad, 0), ODN_ERR_HANDLE);
    EXPECT_EQ(Odn_SetCallBack_ReadMemo_K57(bad, nullptr, nullptr), ODN_ERR_HANDLE);
  }
  // The variable behind the foreign handle must keep its value, or a call has written through the
  // pointer.
  EXPECT_EQ(local, 0);
}

TEST_F(Handle, StoresAreIndependent) {
  OdnJkn jkn;
  Odn_GetOdnJkn(h, &jkn);
  jkn.accuracyClass = 2;
  jkn.headerNo = 1;
  Odn_SetOdnJkn(h, &jkn);
  // Resetting the conditions puts headerNo back to 3 but keeps the accuracyClass the caller chose.
  Odn_InitOdnJkn(h);
  Odn_GetOdnJkn(h, &jkn);
  EXPECT_EQ(jkn.accuracyClass, 2);
  EXPECT_EQ(jkn.headerNo, 3);

  OdnKsn k = Point("p", 1, 2);
  Odn_AddKsn(h, &k);
  OdnChkInfo chk{};
  Text(chk.name, "A");
  // A reserved byte is marked to show that InitSyubo clears the check's name and unsets its
  // distance without wiping the whole record.
  chk.reserved84[0] = 0x5A;
  Odn_SetChkInfo1(h, &chk);
  OdnSyubo row = LevelSetup("A", 1.0);
  Odn_AddSyubo(h, &row);
  EXPECT_EQ(Odn_InitSyubo(h), 0);
  EXPECT_EQ(Odn_GetSyuboCnt(h), 0);
  EXPECT_EQ(Odn_GetKsn_Cnt(h), 1);
  Odn_GetChkInfo1(h, &chk);
  EXPECT_EQ(chk.name[0], '\0');
  EXPECT_DOUBLE_EQ(chk.distance, ODN_UNSET);
  EXPECT_EQ(chk.reserved84[0], 0x5A);

  // The rows were emptied above, so one is added again; otherwise InitKsn could not be seen to
  // leave rows alone.
  Odn_AddSyubo(h, &row);
  OdnKsnInfo info{};
  info.number = 4;
  Text(info.name, "x");
  Odn_SetKsnInfo(h, &info);
  EXPECT_EQ(Odn_InitKsn(h), 0);
  EXPECT_EQ(Odn_GetKsn_Cnt(h), 0);
  EXPECT_EQ(Odn_GetSyuboCnt(h), 1);
  Odn_GetKsnInfo(h, &info);
  EXPECT_EQ(info.name[0], '\0');
  EXPECT_EQ(info.number, 4);

  // With no rows and no known points the calculation still succeeds and leaves both results empty.
  Odn_InitSyubo(h);
  EXPECT_EQ(Odn_CalcSyubo(h), 0);
  EXPECT_EQ(Odn_GetKsn_Cnt(h), 0);
  EXPECT_EQ(Odn_GetCalcSyuboCnt(h), 0);
}

TEST_F(Handle, ReductionThroughTheExports) {
  OdnPtInfo k = Known(3, "K", -4.0, 10.0, 10.0);
  Odn_AddPtInfo(h, &k);
  OdnSyubo rows[] = {LevelSetup("K", 1.0), LevelObs("A", 2, 10.0, 0.0, 1), LevelObs("S", 2, 2.0, 1.0, 13)};
  for (const OdnSyubo& r : rows) Odn_AddSyubo(h, &r);
  ASSERT_EQ(Odn_CalcSyubo(h), 0);
  ASSERT_EQ(Odn_GetKsn_Cnt(h), 3);
  OdnKsn centre;
  ASSERT_EQ(Odn_GetKsn(h, 1, &centre), 0);
  EXPECT_EQ(centre.name[0], '\0');
  EXPECT_DOUBLE_EQ(centre.height, 10.4);
  EXPECT_EQ(Odn_GetSubKsn_Cnt(h, 2), 1);
  EXPECT_EQ(Odn_GetCalcSyuboCnt(h), 3);
  // The outputs start at values the call would not give, so an output left unwritten is noticed.
  int index = 99;
  double d = 9, ht = 9, kl = 9;
  EXPECT_EQ(Odn_GetCenterKL(h, &index, &d, &ht, &kl), -1);  // the centre point is in now
  EXPECT_EQ(index, -1);
  EXPECT_DOUBLE_EQ(ht, 10.4);
  EXPECT_DOUBLE_EQ(kl, 10.4);
  OdnCalcSyuboRec rec;
  ASSERT_EQ(Odn_GetCalcSyuboRec(h, 2, &rec), 0);
  EXPECT_EQ(rec.line, 13);
  EXPECT_EQ(Odn_CalcSyuboChk(h), 0);
}

TEST_F(Handle, AllocationFailureChangesNothing) {
  OdnSyubo row = LevelSetup("A", 1.0);
  // The failure is armed again before each call under test.
  survey_test::FailAllocationAfter(0);
  EXPECT_EQ(Odn_AddSyubo(h, &row), ODN_ERR_MEMORY);
  EXPECT_EQ(Odn_GetSyuboCnt(h), 0);
  OdnKsn k{};
  survey_test::FailAllocationAfter(0);
  EXPECT_EQ(Odn_AddSubKsn(h, 3, &k), ODN_ERR_MEMORY);
  EXPECT_EQ(Odn_GetSubKsn_Cnt(h, 3), 0);

  OdnPtInfo known = Known(2, "A", 0, 1, 1);
  Odn_AddPtInfo(h, &known);
  Odn_AddSyubo(h, &row);
  survey_test::FailAllocationAfter(0);
  EXPECT_EQ(Odn_CalcSyubo(h), ODN_ERR_MEMORY);
  // The same calculation succeeds right after the failed one, so the handle stays usable.
  EXPECT_EQ(Odn_CalcSyubo(h), 0);
  survey_test::FailAllocationAfter(0);
  EXPECT_EQ(Odn_OpnLib(), nullptr);
  survey_test::FailAllocationAfter(-1);
}

TEST_F(Handle, FileFunctionsCheckTheTypeFirst) {
  // Types 0 to 3 exist. No file is open here, so ODN_ERR_FORMAT rather than ODN_ERR_FILE proves
  // the order of the checks.
  for (int type : {-1, 4, 7}) {
    EXPECT_EQ(Odn_Read(h, type), ODN_ERR_FORMAT);
    EXPECT_EQ(Odn_GetDataCnt(h, type), ODN_ERR_FORMAT);
    EXPECT_EQ(Odn_WriteStart(h, type, 0), ODN_ERR_FORMAT);
    EXPECT_EQ(Odn_Write(h, type), ODN_ERR_FORMAT);
    EXPECT_EQ(Odn_WriteFinish(h, type), ODN_ERR_FORMAT);
  }
  EXPECT_EQ(Odn_Read(h, 0), ODN_ERR_FILE);
  EXPECT_EQ(Odn_FileClose(h), 0);
}

}  // namespace
