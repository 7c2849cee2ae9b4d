/* A C caller of the library: compiles against the public header alone and
 * calls every export once. Exits non-zero on the first unexpected result. */
#include <stdio.h>
#include <string.h>

#include "Brennic/brennic.h"

/* Runs one small levelling job from C and checks the results against values that can be worked out
   by hand. The known point C and the two rows go in first, because the calculation, the profile
   counts and the index Odn_AddKsn returns further down all build on them. Reinitialising, the part
   record, the callbacks and the file functions follow, and the handle is closed last. Failed
   checks add to one counter, which decides the exit status. */
static int failures = 0;

/* The do/while(0) makes the macro a single statement. The condition is evaluated once, which
   matters because most conditions here are the calls themselves, and after a failure the run goes
   on. */
#define EXPECT(cond)                                               \
  do {                                                             \
    if (!(cond)) {                                                 \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                  \
    }                                                              \
  } while (0)

/* The four callbacks are registered further down, but no file gets opened in this run, so what is
   tried is their signature and the registration. */
static int ReadMemo57(const char* text, char* out, void* user) { (void)text; (void)out; (void)user; return 0; }
static int WriteMemo57(const char* text, char* out, void* user) { (void)text; (void)out; (void)user; return 0; }
static int ReadMemoK57(const char* code, double a, double b, char* out, void* user) {
  (void)code; (void)a; (void)b; (void)out; (void)user;
  return 0;
}
static int WriteMemoK57(const char* part, char* out, double* a, double* b, void* user) {
  (void)part; (void)out; (void)a; (void)b; (void)user;
  return 0;
}

int main(void) {
  OdnHandle h = Odn_OpnLib();
  OdnJkn jkn;
  OdnPtInfo pt;
  OdnChkInfo chk;
  OdnSyubo row;
  OdnKsnInfo info;
  OdnKsn ksn;
  OdnCalcSyuboRec rec;
  OdnCalcSeidoRec seido;
  OdnPartInfo part;
  int index;
  double distance, height, kl;

  EXPECT(h != NULL);
  EXPECT(Odn_InitOdnJkn(h) == ODN_OK);
  EXPECT(Odn_GetOdnJkn(h, &jkn) == ODN_OK);
  jkn.insertCentre = 1;
  EXPECT(Odn_SetOdnJkn(h, &jkn) == ODN_OK);

  memset(&pt, 0, sizeof pt);
  pt.kind = 2;
  strcpy(pt.name, "C");
  pt.height = pt.kl = 100.0;
  pt.calcHeight = pt.calcKl = ODN_UNSET;
  EXPECT(Odn_AddPtInfo(h, &pt) == 0);
  EXPECT(Odn_GetPtInfo_Cnt(h) == 1);
  EXPECT(Odn_GetPtInfo(h, 0, &pt) == ODN_OK);
  EXPECT(Odn_PutPtInfo(h, 0, &pt) == ODN_OK);

  /* The check repeats what the reduction should find for A: the instrument level 100.0 + 1.0 =
     101.0 less the reading 2.0 is 99.0, which is why diffKl is 0.0 below. */
  memset(&chk, 0, sizeof chk);
  strcpy(chk.name, "A");
  chk.distance = 3.0;
  chk.kl = 99.0;
  EXPECT(Odn_SetChkInfo1(h, &chk) == ODN_OK);
  EXPECT(Odn_SetChkInfo2(h, &chk) == ODN_OK);
  EXPECT(Odn_GetChkInfo1(h, &chk) == ODN_OK);
  EXPECT(Odn_GetChkInfo2(h, &chk) == ODN_OK);

  memset(&row, 0, sizeof row);
  row.type = 1;
  strcpy(row.levelSetup.name, "C");
  row.levelSetup.reading = 1.0;
  row.levelSetup.stakeKind = 1;
  row.levelSetup.stakeValue = ODN_UNSET;
  EXPECT(Odn_AddSyubo(h, &row) == 0);
  memset(&row, 0, sizeof row);
  row.type = 2;
  row.levelObs.line = 1;
  /* Side 1 makes the distance negative: 3.0 here is -3.0 in the profile. */
  row.levelObs.side = 1;
  row.levelObs.keepOrder = 1;
  strcpy(row.levelObs.name, "A");
  row.levelObs.distance = 3.0;
  row.levelObs.reading = 2.0;
  row.levelObs.stakeKind = 1;
  row.levelObs.stakeValue = ODN_UNSET;
  EXPECT(Odn_AddSyubo(h, &row) == 1);
  EXPECT(Odn_GetSyuboCnt(h) == 2);
  EXPECT(Odn_GetSyubo(h, 1, &row) == ODN_OK && row.levelObs.distance == 3.0);
  EXPECT(Odn_PutSyubo(h, 1, &row) == ODN_OK);
  EXPECT(Odn_GetSyubo(h, 2, &row) == ODN_ERR_INDEX);

  EXPECT(Odn_CalcSyubo(h) == ODN_OK);
  EXPECT(Odn_CalcSyuboChk(h) == ODN_OK);
  /* One observation gives two profile points, as the centre point joins A. The centre calls
     therefore return -1 and set the index to -1, yet still deliver its height. */
  EXPECT(Odn_GetKsn_Cnt(h) == 2);
  EXPECT(Odn_GetKsn(h, 0, &ksn) == ODN_OK && ksn.distance == -3.0 && ksn.kl == 99.0);
  EXPECT(Odn_GetCenter(h, &index, &distance, &height) == -1 && index == -1 && height == 100.0);
  EXPECT(Odn_GetCenterKL(h, &index, &distance, &height, &kl) == -1 && kl == 100.0);
  EXPECT(Odn_GetCalcSyuboCnt(h) == 2);
  EXPECT(Odn_GetCalcSyuboRec(h, 0, &rec) == ODN_OK && rec.instrumentLevel == 101.0);
  EXPECT(Odn_GetCalcSeidoRec1(h, &seido) == ODN_OK && seido.kl == 99.0 && seido.diffKl == 0.0);
  EXPECT(Odn_GetCalcSeidoRec2(h, &seido) == ODN_OK);

  EXPECT(Odn_GetKsnInfo(h, &info) == ODN_OK);
  EXPECT(Odn_SetKsnInfo(h, &info) == ODN_OK);
  /* The add calls return the index of the new entry; the reduction left two points, so this one is
     2. */
  EXPECT(Odn_AddKsn(h, &ksn) == 2);
  EXPECT(Odn_AddSubKsn(h, 0, &ksn) == 0);
  EXPECT(Odn_GetSubKsn_Cnt(h, 0) == 1);
  EXPECT(Odn_GetSubKsn(h, 0, 0, &ksn) == ODN_OK);
  EXPECT(Odn_AddLyrKsn(h, 8, &ksn) == 0);
  EXPECT(Odn_GetLyrKsn_Cnt(h, 8) == 1);
  EXPECT(Odn_GetLyrKsn(h, 8, 0, &ksn) == ODN_OK);
  EXPECT(Odn_GetLyrKsn_Cnt(h, 9) == ODN_ERR_INDEX);
  EXPECT(Odn_InitKsn(h) == ODN_OK && Odn_GetKsn_Cnt(h) == 0);
  EXPECT(Odn_InitSyubo(h) == ODN_OK && Odn_GetSyuboCnt(h) == 0);

  memset(&part, 0, sizeof part);
  EXPECT(Odn_SetPartInfo(h, &part) == ODN_OK);
  EXPECT(Odn_GetPartInfo(h, &part) == ODN_ERR_EOF);

  EXPECT(Odn_SetCallBack_ReadMemo_57(h, ReadMemo57, NULL) == ODN_OK);
  EXPECT(Odn_SetCallBack_WriteMemo_57(h, WriteMemo57, NULL) == ODN_OK);
  EXPECT(Odn_SetCallBack_ReadMemo_K57(h, ReadMemoK57, NULL) == ODN_OK);
  EXPECT(Odn_SetCallBack_WriteMemo_K57(h, WriteMemoK57, NULL) == ODN_OK);

  /* The refused open leaves the handle without a file, so the calls with a known type below give
     ODN_ERR_FILE. Type 7 gives ODN_ERR_FORMAT because the type is looked at before the file. */
  EXPECT(Odn_FileOpen(h, "", 0) == ODN_ERR_FILE);
  EXPECT(Odn_GetDataCnt(h, ODN_FMT_OUDAN) == ODN_ERR_FILE);
  EXPECT(Odn_Read(h, 7) == ODN_ERR_FORMAT);
  EXPECT(Odn_WriteStart(h, ODN_FMT_K57, 0) == ODN_ERR_FILE);
  EXPECT(Odn_Write(h, ODN_FMT_SIMA_OBS) == ODN_ERR_FILE);
  EXPECT(Odn_WriteFinish(h, ODN_FMT_SIMA_LINK) == ODN_ERR_FILE);
  EXPECT(Odn_FileClose(h) == ODN_OK);
  EXPECT(Odn_DeleteFile(h, "") == ODN_OK);

  EXPECT(Odn_ClsLib(h) == ODN_OK);
  EXPECT(Odn_ClsLib(NULL) == ODN_ERR_HANDLE);
  if (failures == 0) printf("all exports called\n");
  return failures == 0 ? 0 : 1;
}
