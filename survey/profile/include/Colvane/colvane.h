/* The longitudinal-profile survey library: one levelling field book per
 * process, kept in module state and reached through the plain Jdn_ functions
 * below. Records cross the interface as fixed-size packed little-endian
 * records copied whole; the caller owns every buffer it passes and no
 * function keeps a caller's pointer. Texts are CP932, zero-terminated.
 *
 * A double or int that carries no value holds JDN_UNSET (-9999999); a double
 * below -9999998.0 and an int not above -9999998 count as unset. Arithmetic
 * on an unset value gives an unset value.
 *
 * Results are 0 (or a count) for success and small negative codes for
 * failures; a NULL pointer where a value or buffer is needed gives -1 and
 * changes nothing. An allocation failure gives -5 (JDN_ERR_MEMORY) from any
 * function with a result, and changes nothing. Used by one thread at a time.
 * Includable from C. */
#ifndef COLVANE_COLVANE_H
#define COLVANE_COLVANE_H

#include <stddef.h>

#include "win/export.h"

#ifdef __cplusplus
#define COLVANE_STATIC_ASSERT(e, m) static_assert(e, m)
extern "C" {
#else
#define COLVANE_STATIC_ASSERT(e, m) _Static_assert(e, m)
#endif

#define JDN_UNSET (-9999999)
#define JDN_ERR_MEMORY (-5)

#pragma pack(push, 1)

/* One rounding rule. digits: decimals kept, 0 to 9 (above 9 counts as 9); a
 * negative value -n rounds a packed angle to a multiple of n seconds.
 * method: 1 half up, 2 down, 3 up, 4 half to even, 11 half up to multiples of
 * five units of the last digit, 12 up from 0.95 of the last digit; any other
 * value rounds down. */
typedef struct JdnRule {
  short digits;
  char reserved[2];
  int method;
} JdnRule;

/* The calculation conditions. */
typedef struct JdnCalJkn {
  JdnRule stakeRule;    /* stake-to-ground values, ground staff readings */
  JdnRule heightRule;   /* heights, instrument heights, misclosures; its digits
                           are the unit of corrections */
  JdnRule groundRule;   /* ground heights */
  JdnRule distanceRule; /* distances */
  JdnRule readingRule;  /* staff readings, target heights, vertical components */
  int angleKind;        /* vertical angles: 1 zenith, 2 elevation */
  int distributeKind;   /* closure corrections: 1 by setups, else by distance */
} JdnCalJkn;

/* The survey information. */
typedef struct JdnSokInf {
  char routeName[17];
  char reserved1[3];
  int j03Number1;
  int j03Number2;
  double j03Value;
  char j01Text3[17];
  char reserved2[3];
  double temperature;
  int j02Number1;
  int j02Number2; /* 1 or 2 */
  char weather[5];
  char wind[5];
  char j01Text1[13];
  char j01Text2[13];
  int year; /* four digits */
  int month;
  int day;
} JdnSokInf;

/* Observation kinds. */
#define JDN_KIND_START_BM 1
#define JDN_KIND_TURNING 2
#define JDN_KIND_ROUTE 11
#define JDN_KIND_PLUS 12
#define JDN_KIND_OFF_ROUTE 13
#define JDN_KIND_HEIGHT_DIFF 14
#define JDN_KIND_END_BM 15

/* One observation record; `mode` says which of lv and ts holds its values.
 * distance: for kinds 11 to 13 the cumulative route distance, for 14 the
 * distance from the previous point, for 1 the distance from the bench mark to
 * the next point, for 15 from the previous point to the bench mark. */
typedef struct JdnSokDat {
  int mode; /* 0 levelling, 1 total station */
  int kind;
  char name[20];
  double distance;
  union {
    struct {
      double reading;  /* back sight at kinds 1, 2; fore sight at 11 to 13, 15;
                          the height difference at 14 */
      int stakeIsDiff; /* 1: stake is the stake-to-ground difference; 0: the
                          staff reading on the ground beside the stake */
      double stake;
      char remark[20];
      int mainPoint;
      char reserved[28];
    } lv;
    struct {
      double targetHeight; /* the height difference at kind 14 */
      double hAngle;       /* packed ddd.mmss */
      double vAngle1;      /* face left, packed */
      double vAngle2;      /* face right, packed; unset on one face */
      double slopeDistance;
      double stake; /* stake-to-ground difference */
      char remark[20];
      int mainPoint;
    } ts;
  } u;
} JdnSokDat;

/* One field-book row. */
typedef struct JdnSyubo {
  int isSetup;
  char name[20];
  double cumDistance;
  double segDistance; /* negative where the route runs against the run */
  double backReading;
  double backVertical;
  double instrumentHeight;
  double foreReading;  /* in a ground row the ground staff reading */
  double foreVertical; /* the height difference at kind 14 */
  int correction;      /* closure correction in units of the last height digit */
  double height;
  double stakeDiff;
  double groundHeight;
  char remark[20];
  int kind; /* the record's kind; -1 for a ground row */
  int mainPoint;
} JdnSyubo;

/* The summary of one run. */
typedef struct JdnSyuboInf {
  char startName[17];
  char endName[17];
  char reserved[2];
  double sumBack;
  double sumBackVertical;
  double sumFore;
  double sumForeVertical;
  double observedDiff;
  int setupCount;
  int correctionTotal;
  double endHeight;
  double startHeight;
  double givenDiff;
  double givenDiff2;
  double misclosure;
  double totalDistance;
} JdnSyuboInf;

/* One result. */
typedef struct JdnSeika {
  char name[20];
  double cumDistance;
  double groundHeight;
  double height;
  char remark[20];
  int isPlus;
  int mainPoint;
} JdnSeika;

#pragma pack(pop)

COLVANE_STATIC_ASSERT(sizeof(JdnRule) == 8, "JdnRule");
COLVANE_STATIC_ASSERT(offsetof(JdnRule, method) == 4, "JdnRule.method");
COLVANE_STATIC_ASSERT(sizeof(JdnCalJkn) == 48, "JdnCalJkn");
COLVANE_STATIC_ASSERT(offsetof(JdnCalJkn, heightRule) == 8, "JdnCalJkn.heightRule");
COLVANE_STATIC_ASSERT(offsetof(JdnCalJkn, readingRule) == 32, "JdnCalJkn.readingRule");
COLVANE_STATIC_ASSERT(offsetof(JdnCalJkn, angleKind) == 40, "JdnCalJkn.angleKind");
COLVANE_STATIC_ASSERT(offsetof(JdnCalJkn, distributeKind) == 44, "JdnCalJkn.distributeKind");
COLVANE_STATIC_ASSERT(sizeof(JdnSokInf) == 120, "JdnSokInf");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, j03Number1) == 20, "JdnSokInf.j03Number1");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, j03Value) == 28, "JdnSokInf.j03Value");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, j01Text3) == 36, "JdnSokInf.j01Text3");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, temperature) == 56, "JdnSokInf.temperature");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, weather) == 72, "JdnSokInf.weather");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, wind) == 77, "JdnSokInf.wind");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, j01Text1) == 82, "JdnSokInf.j01Text1");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, j01Text2) == 95, "JdnSokInf.j01Text2");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, year) == 108, "JdnSokInf.year");
COLVANE_STATIC_ASSERT(offsetof(JdnSokInf, day) == 116, "JdnSokInf.day");
COLVANE_STATIC_ASSERT(sizeof(JdnSokDat) == 108, "JdnSokDat");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, name) == 8, "JdnSokDat.name");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, distance) == 28, "JdnSokDat.distance");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.lv.reading) == 36, "JdnSokDat.lv.reading");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.lv.stakeIsDiff) == 44, "JdnSokDat.lv.stakeIsDiff");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.lv.stake) == 48, "JdnSokDat.lv.stake");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.lv.remark) == 56, "JdnSokDat.lv.remark");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.lv.mainPoint) == 76, "JdnSokDat.lv.mainPoint");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.ts.targetHeight) == 36, "JdnSokDat.ts.targetHeight");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.ts.hAngle) == 44, "JdnSokDat.ts.hAngle");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.ts.vAngle2) == 60, "JdnSokDat.ts.vAngle2");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.ts.slopeDistance) == 68, "JdnSokDat.ts.slopeDistance");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.ts.stake) == 76, "JdnSokDat.ts.stake");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.ts.remark) == 84, "JdnSokDat.ts.remark");
COLVANE_STATIC_ASSERT(offsetof(JdnSokDat, u.ts.mainPoint) == 104, "JdnSokDat.ts.mainPoint");
COLVANE_STATIC_ASSERT(sizeof(JdnSyubo) == 136, "JdnSyubo");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, cumDistance) == 24, "JdnSyubo.cumDistance");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, foreVertical) == 72, "JdnSyubo.foreVertical");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, correction) == 80, "JdnSyubo.correction");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, height) == 84, "JdnSyubo.height");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, groundHeight) == 100, "JdnSyubo.groundHeight");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, remark) == 108, "JdnSyubo.remark");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, kind) == 128, "JdnSyubo.kind");
COLVANE_STATIC_ASSERT(offsetof(JdnSyubo, mainPoint) == 132, "JdnSyubo.mainPoint");
COLVANE_STATIC_ASSERT(sizeof(JdnSyuboInf) == 132, "JdnSyuboInf");
COLVANE_STATIC_ASSERT(offsetof(JdnSyuboInf, endName) == 17, "JdnSyuboInf.endName");
COLVANE_STATIC_ASSERT(offsetof(JdnSyuboInf, sumBack) == 36, "JdnSyuboInf.sumBack");
COLVANE_STATIC_ASSERT(offsetof(JdnSyuboInf, setupCount) == 76, "JdnSyuboInf.setupCount");
COLVANE_STATIC_ASSERT(offsetof(JdnSyuboInf, endHeight) == 84, "JdnSyuboInf.endHeight");
COLVANE_STATIC_ASSERT(offsetof(JdnSyuboInf, misclosure) == 116, "JdnSyuboInf.misclosure");
COLVANE_STATIC_ASSERT(offsetof(JdnSyuboInf, totalDistance) == 124, "JdnSyuboInf.totalDistance");
COLVANE_STATIC_ASSERT(sizeof(JdnSeika) == 72, "JdnSeika");
COLVANE_STATIC_ASSERT(offsetof(JdnSeika, cumDistance) == 20, "JdnSeika.cumDistance");
COLVANE_STATIC_ASSERT(offsetof(JdnSeika, height) == 36, "JdnSeika.height");
COLVANE_STATIC_ASSERT(offsetof(JdnSeika, remark) == 44, "JdnSeika.remark");
COLVANE_STATIC_ASSERT(offsetof(JdnSeika, isPlus) == 64, "JdnSeika.isPlus");
COLVANE_STATIC_ASSERT(offsetof(JdnSeika, mainPoint) == 68, "JdnSeika.mainPoint");

/* Library. Jdn_OpnLib and Jdn_ClsSokDat are one routine that does nothing.
 * Jdn_ClsLib frees bench marks, sections, observation lists, rows and
 * results; conditions, survey information and modes keep their values. */
SUITE_EXPORT int Jdn_OpnLib(void);
SUITE_EXPORT int Jdn_ClsLib(void);

/* Bench marks: names are trimmed of trailing white space, cut at a character
 * to 16 bytes (and trimmed again), and unique; a lookup takes its name the
 * same way. Jdn_GetBM copies the name with its terminator: 17 bytes hold any.
 */
SUITE_EXPORT int Jdn_AddBM_High(const char* name, const double* height); /* -1 present */
SUITE_EXPORT int Jdn_GetBM_High(const char* name, double* height);       /* -1 absent, 0.0 */
SUITE_EXPORT int Jdn_GetBM_Cnt(int* count);
SUITE_EXPORT int Jdn_GetBM(int index, char* name, double* height);
SUITE_EXPORT int Jdn_InitBM(void);

/* Conditions and survey information, copied whole. */
SUITE_EXPORT void Jdn_NulCalJkn(JdnCalJkn* out);
SUITE_EXPORT void Jdn_PutCalJkn(const JdnCalJkn* in);
SUITE_EXPORT void Jdn_GetCalJkn(JdnCalJkn* out);
SUITE_EXPORT void Jdn_NulSokInf(JdnSokInf* out);
SUITE_EXPORT void Jdn_PutSokInf(const JdnSokInf* in);
SUITE_EXPORT void Jdn_GetSokInf(JdnSokInf* out);

/* Sections: at most 99, ids from 1. Kind 0 between two bench marks, 1 a
 * closed loop, 2 open. Names are kept as bench mark names are (17 bytes hold
 * any that Jdn_GetKukan copies). Jdn_GoseiKukan merges all sections into one. */
SUITE_EXPORT int Jdn_AddKukan(int kind, const char* startBM, const char* endBM, int* id);
SUITE_EXPORT int Jdn_GetKukanCnt(int* count);
SUITE_EXPORT int Jdn_GetKukan(int index, int* id, int* kind, char* startBM, char* endBM);
SUITE_EXPORT int Jdn_InitKukan(void);
SUITE_EXPORT int Jdn_GoseiKukan(void);

/* Observation lists, keyed by {section id, direction 1 outward / 0 return,
 * resurvey 0 valid / 1 superseded}. The record functions work on the current
 * list; with no current list they return -1 (a count of 0). Names and remarks
 * longer than their field are cut at a character when a record is stored. */
SUITE_EXPORT void Jdn_NulSokDat(int mode, JdnSokDat* out);
SUITE_EXPORT int Jdn_OpnSokDat(int sectionId, int direction, int resurvey);
SUITE_EXPORT int Jdn_OpnSokDatIdx(int listIndex);
SUITE_EXPORT int Jdn_ClsSokDat(void);
SUITE_EXPORT int Jdn_AddSokDat(const JdnSokDat* in);
SUITE_EXPORT int Jdn_PutSokDat(int index, const JdnSokDat* in);
SUITE_EXPORT int Jdn_DelSokDat(int index);
SUITE_EXPORT int Jdn_GetSokDatCnt(int* count);
SUITE_EXPORT int Jdn_GetSokDat(int index, JdnSokDat* out);
SUITE_EXPORT int Jdn_InitSokDat(void);
SUITE_EXPORT int Jdn_GetSokLstCnt(int* count);
SUITE_EXPORT int Jdn_GetSokLst(int listIndex, int* sectionId, int* direction, int* resurvey);

/* Reduction: rows and run summaries. A reduction reads the lists without
 * creating any and leaves the current list as it was. Jdn_GetGH sets the
 * ground-height mode, Jdn_Kaihou the closure method ('H' on, 'O' off). */
SUITE_EXPORT int Jdn_CalcSyuboAll(int distribute); /* -1 no sections */
SUITE_EXPORT int Jdn_CalcSyubo(int distribute, int sectionId, int direction,
                               int resurvey); /* -1 no lists, -2 no such list */
SUITE_EXPORT int Jdn_InitSyubo(void);
SUITE_EXPORT int Jdn_GetSyuboCnt(int outward, int* count);
SUITE_EXPORT int Jdn_GetSyubo(int outward, int index, JdnSyubo* out);
SUITE_EXPORT int Jdn_GetSyuboInf(int outward, JdnSyuboInf* out);
SUITE_EXPORT void Jdn_GetGH(int on);
SUITE_EXPORT void Jdn_Kaihou(int on);

/* Results. */
SUITE_EXPORT int Jdn_CalcSeika(void);
SUITE_EXPORT int Jdn_GetSeikaCnt(int* count, int* flaggedCount);
SUITE_EXPORT int Jdn_GetSeika(int index, JdnSeika* out);
SUITE_EXPORT void Jdn_NulSeika(JdnSeika* out);
SUITE_EXPORT int Jdn_AddSeika(const JdnSeika* in);
SUITE_EXPORT int Jdn_InitSeika(void);
SUITE_EXPORT void Jdn_SeikaJiban(int on);

/* Angles in packed ddd.mmss. Jdn_CalKyori: the horizontal distance between
 * two points sighted from one station; -1 .. -6 when hAngle1, vAngle1L,
 * slope1, hAngle2, vAngle2L or slope2 is unset (checked in this order,
 * nothing written); the face-right angles may be unset. */
SUITE_EXPORT int Jdn_CalKyori(const double* hAngle1, const double* vAngle1L, const double* vAngle1R,
                              const double* slope1, const double* hAngle2, const double* vAngle2L,
                              const double* vAngle2R, const double* slope2, double* out);
SUITE_EXPORT void Jdn_CalRadDms(double* value);
SUITE_EXPORT void Jdn_CalDmsRad(double* value);

/* Files: CP932 text, one record a line; lines are written with CR LF and
 * read with either end. Reading appends to the stores.
 *
 * J58 import. Jdn_PutJ58: 0; -1 a header whose section could not be added
 * (99 sections: the observations after it are skipped until the next
 * header); -2 an unsupported "/HEAD" version; -3 a sight with no open run.
 * A section header selects its own list of the open run. Jdn_RedJ58: -1 no
 * such file, -3 not readable, -2 not opened, else the result of the last line
 * read (reading stops at the first non-zero one); -2 also for a file whose
 * lines hold no J58 block (a SIMA coordinate file, say), which stores nothing.
 *
 * SIMA-type files, kind 'J' (field book) or 'H' (results), either case.
 * Jdn_RedSima: -3 no such file, -4 not readable, -1 another kind, -2 not
 * opened, or a file whose lines hold no record of the kind (a SIMA coordinate
 * file, say), which stores nothing; kind 'J': -5 when a J04 could not add its
 * section (its lines are skipped, reading goes on). A file that runs out of
 * memory part way gives -5 and leaves the stores as they were; a file of no
 * line at all stores nothing and gives 0. J07 and J08 lines before the first
 * J05 or J06 that selects a list are skipped. Jdn_WrtSima appends: -1 another kind, -2
 * not opened or not written. Jdn_RedJ59 and Jdn_WrtJ59 read and write the J59
 * variant. Jdn_PutJ59: 0, -1 an unknown record, -5 as for Jdn_RedSima. */
SUITE_EXPORT int Jdn_PutJ58Stt(void);
SUITE_EXPORT int Jdn_PutJ58(const char* line);
SUITE_EXPORT int Jdn_PutJ58End(void);
SUITE_EXPORT int Jdn_RedJ58(const char* path);
SUITE_EXPORT int Jdn_RedSima(char kind, const char* path);
SUITE_EXPORT int Jdn_WrtSima(char kind, int number, const char* path);
SUITE_EXPORT int Jdn_RedJ59(const char* path);
SUITE_EXPORT int Jdn_WrtJ59(const char* path);
SUITE_EXPORT int Jdn_PutJ59Stt(void);
SUITE_EXPORT int Jdn_PutJ59(const char* line);
SUITE_EXPORT int Jdn_PutJ59End(void);

#ifdef __cplusplus
}
#endif

#endif /* COLVANE_COLVANE_H */
