/*
 * Brennic: the cross-section survey data library.
 *
 * One handle from Odn_OpnLib keeps one field book (set-up and observation
 * rows with the known points they refer to), the profile it reduces to, the
 * conditions, the results and at most one open file. Records cross this
 * interface as the fixed-size records below, copied whole; the caller owns
 * every buffer it passes and the library keeps none of its pointers.
 *
 * Layouts are exact and shared with stored data: little-endian, 32-bit int,
 * 16-bit short, IEEE double, fields aligned to at most 4 bytes. The gapN and
 * reservedN members (N is their offset) are copied in and out unchanged and
 * never read. A double holding exactly 1e-16 means "no value"; a text field
 * char[65] holds CP932 text, read up to its first NUL and never past its 65
 * bytes.
 *
 * Results: 0, a count or a new index for success, else one of the ODN_ERR_
 * codes. No function keeps running after a failure it reports.
 *
 * This header is C (C11) and C++.
 */
#ifndef BRENNIC_BRENNIC_H
#define BRENNIC_BRENNIC_H

#include <stddef.h>

#include "win/export.h"

#ifdef __cplusplus
#define ODN_STATIC_ASSERT(cond, text) static_assert(cond, text)
extern "C" {
#else
#define ODN_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#define ODN_UNSET 1e-16

/* Result codes. */
#define ODN_OK 0
#define ODN_ERR_HANDLE (-1)   /* NULL handle, or one that is not open (never opened or closed) */
#define ODN_ERR_EOF (-2)      /* end of file inside a section; also Odn_GetPartInfo */
#define ODN_ERR_POINTER (-3)  /* NULL record or output pointer */
#define ODN_ERR_INDEX (-4)    /* index or list number outside its range */
#define ODN_ERR_MEMORY (-5)   /* allocation failed; nothing changed */
#define ODN_ERR_FILE (-7)     /* no file open, bad path, open failed, wrong direction */
#define ODN_ERR_END (-9)      /* end-of-data marker read */
#define ODN_ERR_FORMAT (-999) /* format type other than 0 to 3; a number a file cannot hold */

/* Format types of the file functions. */
#define ODN_FMT_OUDAN 0
#define ODN_FMT_K57 1
#define ODN_FMT_SIMA_OBS 2
#define ODN_FMT_SIMA_LINK 3

/* Sub-profile and layer-profile lists are numbered 0 to ODN_LIST_COUNT - 1. */
#define ODN_LIST_COUNT 9

ODN_STATIC_ASSERT(sizeof(int) == 4 && sizeof(short) == 2 && sizeof(double) == 8, "record field widths");

#pragma pack(push, 4)

/*
 * Field-book row, 316 bytes. The row type (first int) says which view holds:
 *   1 levelSetup     level set-up on a reference point
 *   2 levelObs       level observation
 *   3 stationSetup   total-station set-up over a point
 *   4 freeStation    total-station free station sighting a point
 *   5 stationObs     total-station observation
 *   6 offsetSetup    level set-up at a measured distance from its point
 *   7 offsetObs      level observation measured from the instrument
 *   8 poleObs        distance and height difference from the point before
 *  11 bmBack         level back sight on a bench mark
 *  12 turnBack       level back sight on a turning point
 *  13 bmStationBack  total-station back sight on a bench mark
 *  14 turnStationBack total-station back sight on a turning point
 * Observation line codes: 1 main profile, 2 other point, 3 turning point,
 * 11 to 19 sub-profile 0 to 8, 21 to 29 layer profile 0 to 8. Side 1 left,
 * 2 right. Stake kind 1 none, 2 value is the stake height, 3 value is the
 * ground reading beside the stake. Angles are packed d.mmss.
 */
typedef struct OdnLevelObsRow { /* type 2 */
  int type;
  int line;
  int side;
  int keepOrder; /* 1 placed by distance, 2 keeps its place after the point before */
  char name[65];
  unsigned char gap81[3];
  double distance; /* from the set-up's reference point, unsigned */
  double reading;
  int stakeKind;
  double stakeValue;
  char memo[65]; /* parts joined by "&" */
  char memo2[65];
  unsigned char reserved242[74];
} OdnLevelObsRow;

typedef struct OdnOffsetObsRow { /* type 7 */
  int type;
  int line;
  int side;
  int keepOrder;
  char name[65];
  unsigned char gap81[3];
  double reading;
  double distance; /* from the instrument's position, unsigned */
  int stakeKind;
  double stakeValue;
  char memo[65];
  char memo2[65];
  unsigned char reserved242[74];
} OdnOffsetObsRow;

typedef struct OdnStationObsRow { /* type 5 */
  int type;
  int line;
  int side;
  int keepOrder;
  char name[65];
  unsigned char gap81[3];
  unsigned char reserved84[16];
  double targetHeight;
  int stakeKind;
  double stakeValue;
  double hAngle;
  double vAngle;
  double slopeDistance;
  char memo[65];
  char memo2[65];
  unsigned char reserved274[42];
} OdnStationObsRow;

typedef struct OdnPoleObsRow { /* type 8 */
  int type;
  int line;
  int side;
  int keepOrder;
  char name[65];
  unsigned char gap81[3];
  double distance;   /* from the point before, unsigned */
  double heightDiff; /* from the KL of the point before, signed */
  char memo[65];
  char memo2[65];
  unsigned char reserved230[86];
} OdnPoleObsRow;

typedef struct OdnLevelSetupRow { /* type 1 */
  int type;
  char name[65]; /* the set-up's reference point */
  unsigned char gap69[3];
  double reading;
  unsigned char reserved80[132];
  int stakeKind;
  double stakeValue;
  unsigned char reserved224[92];
} OdnLevelSetupRow;

typedef struct OdnStationSetupRow { /* type 3 */
  int type;
  char name[65]; /* the point the instrument stands over */
  unsigned char gap69[3];
  double instrumentHeight;
  unsigned char reserved80[132];
  int stakeKind;
  double stakeValue;
  unsigned char reserved224[92];
} OdnStationSetupRow;

typedef struct OdnFreeStationRow { /* type 4 */
  int type;
  char name[65]; /* the point sighted */
  unsigned char gap69[3];
  double targetHeight;
  double hAngle;
  double vAngle;
  double slopeDistance;
  unsigned char reserved104[132];
  int stakeKind;
  double stakeValue;
  unsigned char reserved248[68];
} OdnFreeStationRow;

typedef struct OdnOffsetSetupRow { /* type 6 */
  int type;
  char name[65];
  unsigned char gap69[3];
  int side; /* of the named point as seen from the instrument */
  double reading;
  double distance; /* instrument to the named point */
  unsigned char reserved92[132];
  int stakeKind;
  double stakeValue;
  unsigned char reserved236[80];
} OdnOffsetSetupRow;

typedef struct OdnBmBackRow { /* type 11 */
  int type;
  char name[65]; /* the bench mark */
  unsigned char gap69[3];
  double reading;
  unsigned char reserved80[236];
} OdnBmBackRow;

typedef struct OdnTurnBackRow { /* type 12 */
  int type;
  char name[65]; /* the turning point */
  unsigned char gap69[3];
  double reading;
  char refName[65];
  unsigned char gap145[3];
  int refSide;   /* 2: the offset is subtracted; otherwise added */
  double offset; /* of the set-up's point from refName */
  unsigned char reserved160[156];
} OdnTurnBackRow;

typedef struct OdnBmStationBackRow { /* type 13 */
  int type;
  char name[65];
  unsigned char gap69[3];
  double targetHeight;
  double vAngle;
  double slopeDistance;
  unsigned char reserved96[220];
} OdnBmStationBackRow;

typedef struct OdnTurnStationBackRow { /* type 14 */
  int type;
  char name[65];
  unsigned char gap69[3];
  double targetHeight;
  double hAngle;
  double vAngle;
  double slopeDistance;
  char refName[65];
  unsigned char gap169[3];
  int refSide;
  double offset;
  unsigned char reserved184[132];
} OdnTurnStationBackRow;

typedef union OdnSyubo {
  int type;
  OdnLevelSetupRow levelSetup;
  OdnLevelObsRow levelObs;
  OdnStationSetupRow stationSetup;
  OdnFreeStationRow freeStation;
  OdnStationObsRow stationObs;
  OdnOffsetSetupRow offsetSetup;
  OdnOffsetObsRow offsetObs;
  OdnPoleObsRow poleObs;
  OdnBmBackRow bmBack;
  OdnTurnBackRow turnBack;
  OdnBmStationBackRow bmStationBack;
  OdnTurnStationBackRow turnStationBack;
  unsigned char bytes[316];
} OdnSyubo;

/* Known point, 112 bytes. kind: 1 bench mark (name and height only), 2 known
 * point on the centre, 3 other known point of the profile, 4 known mark made
 * for a set-up on an unlisted point. */
typedef struct OdnPtInfo {
  int kind;
  char name[65];
  unsigned char gap69[3];
  double distance;   /* signed, from the centre; unset for kinds 1 and 4 */
  double height;     /* ground height */
  double kl;
  double calcHeight; /* set by a reduction through a bench mark; unset otherwise */
  double calcKl;
} OdnPtInfo;

/* Check observation of a profile point, 116 bytes. */
typedef struct OdnChkInfo {
  char name[65];
  unsigned char gap65[3];
  double distance;
  double kl;
  unsigned char reserved84[32];
} OdnChkInfo;

/* Profile header, 108 bytes. kind: 1 main profile, 3 second profile. */
typedef struct OdnKsnInfo {
  char name[65];
  unsigned char gap65[3];
  double value1;
  int number;
  double value2;
  double value3;
  double value4;
  int kind;
} OdnKsnInfo;

/* Profile point, 232 bytes. */
typedef struct OdnKsn {
  char name[65]; /* empty for an inserted centre point */
  unsigned char gap65[3];
  double distance; /* signed, from the centre */
  double height;
  char memo[65];
  char memo2[65];
  unsigned char gap214[2];
  int side; /* of the observation; 0 for known and inserted points */
  double kl;
  int pointClass;
} OdnKsn;

/* Station record, 160 bytes. station is "%d" or "%d+%.4lf" (pitches, plus
 * the remainder). */
typedef struct OdnPartInfo {
  char name[65];
  char station[65];
  unsigned char gap130[2];
  double distance; /* cumulative distance of the station */
  double origin;   /* cumulative distance of station 0 */
  double pitch;    /* distance between numbered stations */
  int stationClass;
} OdnPartInfo;

/* A rounding rule: decimal places and mode (0 to 9: round up from a fraction
 * of 1 - (mode/10 + 0.00001), 9 up from 0.00001; 10 half to even; other
 * values as 5). */
typedef struct OdnRndRule {
  short digits;
  unsigned char gap2[2];
  int mode;
} OdnRndRule;

/* Conditions, 644 bytes. */
typedef struct OdnJkn {
  int lineNo;
  char lineName[65];
  unsigned char gap69[3];
  int reserved72;
  char header1[65];
  char header2[65];
  char header3[65];
  char header4[65];
  char header5[65];
  unsigned char gap401[3];
  int headerNo;
  char header6[65];
  char obsDate[65]; /* YYYYMMDD */
  unsigned char gap538[2];
  int code1;
  int code2;
  double temperature;
  double pressure;
  int option;
  unsigned char reserved568[8];
  OdnRndRule rndDistance;
  OdnRndRule rndHeight;
  OdnRndRule rndKl;
  OdnRndRule rndAngle; /* digits is the unit: 0 degrees, 1 minutes, 3 hundredths of a second, else seconds */
  OdnRndRule rndStake;
  OdnRndRule rndReading;
  OdnRndRule rndReading2;
  int vAngleKind;    /* 2 zenith angles, otherwise elevation angles */
  int insertCentre;  /* 1: the reduction inserts a point at distance 0 */
  int accuracyClass; /* 1 first class of the check, otherwise the other; 1 on a new handle, kept by Odn_InitOdnJkn */
} OdnJkn;

/* Calculation-book row, 300 bytes, one per reduced field-book row. */
typedef struct OdnCalcSyuboRec {
  char name[65];
  unsigned char gap65[3];
  int side;
  double offset;
  double backReading;
  double instrumentLevel;
  double foreReading;
  double heightDiff;
  double distance;
  double height;
  double stakeHeight;
  int type;
  int line;
  char memo[65];
  char memo2[65];
  unsigned char reserved274[2];
  double hAngle;
  double vAngle;
  double slopeDistance;
} OdnCalcSyuboRec;

/* Accuracy result of one check record, 64 bytes. */
typedef struct OdnCalcSeidoRec {
  double distance;
  double kl;
  double chkDistance;
  double chkKl;
  double diffDistance;
  double diffKl;
  double tolDistance;
  double tolKl;
} OdnCalcSeidoRec;

#pragma pack(pop)

#define ODN_ASSERT_AT(type, field, offset) \
  ODN_STATIC_ASSERT(offsetof(type, field) == (offset), #type "." #field " at " #offset)
#define ODN_ASSERT_SIZE(type, size) ODN_STATIC_ASSERT(sizeof(type) == (size), #type " size")

ODN_ASSERT_SIZE(OdnLevelObsRow, 316);
ODN_ASSERT_AT(OdnLevelObsRow, line, 4);
ODN_ASSERT_AT(OdnLevelObsRow, side, 8);
ODN_ASSERT_AT(OdnLevelObsRow, keepOrder, 12);
ODN_ASSERT_AT(OdnLevelObsRow, name, 16);
ODN_ASSERT_AT(OdnLevelObsRow, gap81, 81);
ODN_ASSERT_AT(OdnLevelObsRow, distance, 84);
ODN_ASSERT_AT(OdnLevelObsRow, reading, 92);
ODN_ASSERT_AT(OdnLevelObsRow, stakeKind, 100);
ODN_ASSERT_AT(OdnLevelObsRow, stakeValue, 104);
ODN_ASSERT_AT(OdnLevelObsRow, memo, 112);
ODN_ASSERT_AT(OdnLevelObsRow, memo2, 177);
ODN_ASSERT_AT(OdnLevelObsRow, reserved242, 242);

ODN_ASSERT_SIZE(OdnOffsetObsRow, 316);
ODN_ASSERT_AT(OdnOffsetObsRow, name, 16);
ODN_ASSERT_AT(OdnOffsetObsRow, reading, 84);
ODN_ASSERT_AT(OdnOffsetObsRow, distance, 92);
ODN_ASSERT_AT(OdnOffsetObsRow, stakeKind, 100);
ODN_ASSERT_AT(OdnOffsetObsRow, stakeValue, 104);
ODN_ASSERT_AT(OdnOffsetObsRow, memo, 112);
ODN_ASSERT_AT(OdnOffsetObsRow, memo2, 177);
ODN_ASSERT_AT(OdnOffsetObsRow, reserved242, 242);

ODN_ASSERT_SIZE(OdnStationObsRow, 316);
ODN_ASSERT_AT(OdnStationObsRow, name, 16);
ODN_ASSERT_AT(OdnStationObsRow, reserved84, 84);
ODN_ASSERT_AT(OdnStationObsRow, targetHeight, 100);
ODN_ASSERT_AT(OdnStationObsRow, stakeKind, 108);
ODN_ASSERT_AT(OdnStationObsRow, stakeValue, 112);
ODN_ASSERT_AT(OdnStationObsRow, hAngle, 120);
ODN_ASSERT_AT(OdnStationObsRow, vAngle, 128);
ODN_ASSERT_AT(OdnStationObsRow, slopeDistance, 136);
ODN_ASSERT_AT(OdnStationObsRow, memo, 144);
ODN_ASSERT_AT(OdnStationObsRow, memo2, 209);
ODN_ASSERT_AT(OdnStationObsRow, reserved274, 274);

ODN_ASSERT_SIZE(OdnPoleObsRow, 316);
ODN_ASSERT_AT(OdnPoleObsRow, name, 16);
ODN_ASSERT_AT(OdnPoleObsRow, distance, 84);
ODN_ASSERT_AT(OdnPoleObsRow, heightDiff, 92);
ODN_ASSERT_AT(OdnPoleObsRow, memo, 100);
ODN_ASSERT_AT(OdnPoleObsRow, memo2, 165);
ODN_ASSERT_AT(OdnPoleObsRow, reserved230, 230);

ODN_ASSERT_SIZE(OdnLevelSetupRow, 316);
ODN_ASSERT_AT(OdnLevelSetupRow, name, 4);
ODN_ASSERT_AT(OdnLevelSetupRow, gap69, 69);
ODN_ASSERT_AT(OdnLevelSetupRow, reading, 72);
ODN_ASSERT_AT(OdnLevelSetupRow, reserved80, 80);
ODN_ASSERT_AT(OdnLevelSetupRow, stakeKind, 212);
ODN_ASSERT_AT(OdnLevelSetupRow, stakeValue, 216);
ODN_ASSERT_AT(OdnLevelSetupRow, reserved224, 224);

ODN_ASSERT_SIZE(OdnStationSetupRow, 316);
ODN_ASSERT_AT(OdnStationSetupRow, instrumentHeight, 72);
ODN_ASSERT_AT(OdnStationSetupRow, stakeKind, 212);
ODN_ASSERT_AT(OdnStationSetupRow, stakeValue, 216);

ODN_ASSERT_SIZE(OdnFreeStationRow, 316);
ODN_ASSERT_AT(OdnFreeStationRow, targetHeight, 72);
ODN_ASSERT_AT(OdnFreeStationRow, hAngle, 80);
ODN_ASSERT_AT(OdnFreeStationRow, vAngle, 88);
ODN_ASSERT_AT(OdnFreeStationRow, slopeDistance, 96);
ODN_ASSERT_AT(OdnFreeStationRow, reserved104, 104);
ODN_ASSERT_AT(OdnFreeStationRow, stakeKind, 236);
ODN_ASSERT_AT(OdnFreeStationRow, stakeValue, 240);
ODN_ASSERT_AT(OdnFreeStationRow, reserved248, 248);

ODN_ASSERT_SIZE(OdnOffsetSetupRow, 316);
ODN_ASSERT_AT(OdnOffsetSetupRow, side, 72);
ODN_ASSERT_AT(OdnOffsetSetupRow, reading, 76);
ODN_ASSERT_AT(OdnOffsetSetupRow, distance, 84);
ODN_ASSERT_AT(OdnOffsetSetupRow, reserved92, 92);
ODN_ASSERT_AT(OdnOffsetSetupRow, stakeKind, 224);
ODN_ASSERT_AT(OdnOffsetSetupRow, stakeValue, 228);
ODN_ASSERT_AT(OdnOffsetSetupRow, reserved236, 236);

ODN_ASSERT_SIZE(OdnBmBackRow, 316);
ODN_ASSERT_AT(OdnBmBackRow, reading, 72);
ODN_ASSERT_AT(OdnBmBackRow, reserved80, 80);

ODN_ASSERT_SIZE(OdnTurnBackRow, 316);
ODN_ASSERT_AT(OdnTurnBackRow, reading, 72);
ODN_ASSERT_AT(OdnTurnBackRow, refName, 80);
ODN_ASSERT_AT(OdnTurnBackRow, gap145, 145);
ODN_ASSERT_AT(OdnTurnBackRow, refSide, 148);
ODN_ASSERT_AT(OdnTurnBackRow, offset, 152);
ODN_ASSERT_AT(OdnTurnBackRow, reserved160, 160);

ODN_ASSERT_SIZE(OdnBmStationBackRow, 316);
ODN_ASSERT_AT(OdnBmStationBackRow, targetHeight, 72);
ODN_ASSERT_AT(OdnBmStationBackRow, vAngle, 80);
ODN_ASSERT_AT(OdnBmStationBackRow, slopeDistance, 88);
ODN_ASSERT_AT(OdnBmStationBackRow, reserved96, 96);

ODN_ASSERT_SIZE(OdnTurnStationBackRow, 316);
ODN_ASSERT_AT(OdnTurnStationBackRow, targetHeight, 72);
ODN_ASSERT_AT(OdnTurnStationBackRow, hAngle, 80);
ODN_ASSERT_AT(OdnTurnStationBackRow, vAngle, 88);
ODN_ASSERT_AT(OdnTurnStationBackRow, slopeDistance, 96);
ODN_ASSERT_AT(OdnTurnStationBackRow, refName, 104);
ODN_ASSERT_AT(OdnTurnStationBackRow, gap169, 169);
ODN_ASSERT_AT(OdnTurnStationBackRow, refSide, 172);
ODN_ASSERT_AT(OdnTurnStationBackRow, offset, 176);
ODN_ASSERT_AT(OdnTurnStationBackRow, reserved184, 184);

ODN_ASSERT_SIZE(OdnSyubo, 316);

ODN_ASSERT_SIZE(OdnPtInfo, 112);
ODN_ASSERT_AT(OdnPtInfo, name, 4);
ODN_ASSERT_AT(OdnPtInfo, gap69, 69);
ODN_ASSERT_AT(OdnPtInfo, distance, 72);
ODN_ASSERT_AT(OdnPtInfo, height, 80);
ODN_ASSERT_AT(OdnPtInfo, kl, 88);
ODN_ASSERT_AT(OdnPtInfo, calcHeight, 96);
ODN_ASSERT_AT(OdnPtInfo, calcKl, 104);

ODN_ASSERT_SIZE(OdnChkInfo, 116);
ODN_ASSERT_AT(OdnChkInfo, gap65, 65);
ODN_ASSERT_AT(OdnChkInfo, distance, 68);
ODN_ASSERT_AT(OdnChkInfo, kl, 76);
ODN_ASSERT_AT(OdnChkInfo, reserved84, 84);

ODN_ASSERT_SIZE(OdnKsnInfo, 108);
ODN_ASSERT_AT(OdnKsnInfo, gap65, 65);
ODN_ASSERT_AT(OdnKsnInfo, value1, 68);
ODN_ASSERT_AT(OdnKsnInfo, number, 76);
ODN_ASSERT_AT(OdnKsnInfo, value2, 80);
ODN_ASSERT_AT(OdnKsnInfo, value3, 88);
ODN_ASSERT_AT(OdnKsnInfo, value4, 96);
ODN_ASSERT_AT(OdnKsnInfo, kind, 104);

ODN_ASSERT_SIZE(OdnKsn, 232);
ODN_ASSERT_AT(OdnKsn, gap65, 65);
ODN_ASSERT_AT(OdnKsn, distance, 68);
ODN_ASSERT_AT(OdnKsn, height, 76);
ODN_ASSERT_AT(OdnKsn, memo, 84);
ODN_ASSERT_AT(OdnKsn, memo2, 149);
ODN_ASSERT_AT(OdnKsn, gap214, 214);
ODN_ASSERT_AT(OdnKsn, side, 216);
ODN_ASSERT_AT(OdnKsn, kl, 220);
ODN_ASSERT_AT(OdnKsn, pointClass, 228);

ODN_ASSERT_SIZE(OdnPartInfo, 160);
ODN_ASSERT_AT(OdnPartInfo, station, 65);
ODN_ASSERT_AT(OdnPartInfo, gap130, 130);
ODN_ASSERT_AT(OdnPartInfo, distance, 132);
ODN_ASSERT_AT(OdnPartInfo, origin, 140);
ODN_ASSERT_AT(OdnPartInfo, pitch, 148);
ODN_ASSERT_AT(OdnPartInfo, stationClass, 156);

ODN_ASSERT_SIZE(OdnRndRule, 8);
ODN_ASSERT_AT(OdnRndRule, gap2, 2);
ODN_ASSERT_AT(OdnRndRule, mode, 4);

ODN_ASSERT_SIZE(OdnJkn, 644);
ODN_ASSERT_AT(OdnJkn, lineName, 4);
ODN_ASSERT_AT(OdnJkn, gap69, 69);
ODN_ASSERT_AT(OdnJkn, reserved72, 72);
ODN_ASSERT_AT(OdnJkn, header1, 76);
ODN_ASSERT_AT(OdnJkn, header2, 141);
ODN_ASSERT_AT(OdnJkn, header3, 206);
ODN_ASSERT_AT(OdnJkn, header4, 271);
ODN_ASSERT_AT(OdnJkn, header5, 336);
ODN_ASSERT_AT(OdnJkn, gap401, 401);
ODN_ASSERT_AT(OdnJkn, headerNo, 404);
ODN_ASSERT_AT(OdnJkn, header6, 408);
ODN_ASSERT_AT(OdnJkn, obsDate, 473);
ODN_ASSERT_AT(OdnJkn, gap538, 538);
ODN_ASSERT_AT(OdnJkn, code1, 540);
ODN_ASSERT_AT(OdnJkn, code2, 544);
ODN_ASSERT_AT(OdnJkn, temperature, 548);
ODN_ASSERT_AT(OdnJkn, pressure, 556);
ODN_ASSERT_AT(OdnJkn, option, 564);
ODN_ASSERT_AT(OdnJkn, reserved568, 568);
ODN_ASSERT_AT(OdnJkn, rndDistance, 576);
ODN_ASSERT_AT(OdnJkn, rndHeight, 584);
ODN_ASSERT_AT(OdnJkn, rndKl, 592);
ODN_ASSERT_AT(OdnJkn, rndAngle, 600);
ODN_ASSERT_AT(OdnJkn, rndStake, 608);
ODN_ASSERT_AT(OdnJkn, rndReading, 616);
ODN_ASSERT_AT(OdnJkn, rndReading2, 624);
ODN_ASSERT_AT(OdnJkn, vAngleKind, 632);
ODN_ASSERT_AT(OdnJkn, insertCentre, 636);
ODN_ASSERT_AT(OdnJkn, accuracyClass, 640);

ODN_ASSERT_SIZE(OdnCalcSyuboRec, 300);
ODN_ASSERT_AT(OdnCalcSyuboRec, gap65, 65);
ODN_ASSERT_AT(OdnCalcSyuboRec, side, 68);
ODN_ASSERT_AT(OdnCalcSyuboRec, offset, 72);
ODN_ASSERT_AT(OdnCalcSyuboRec, backReading, 80);
ODN_ASSERT_AT(OdnCalcSyuboRec, instrumentLevel, 88);
ODN_ASSERT_AT(OdnCalcSyuboRec, foreReading, 96);
ODN_ASSERT_AT(OdnCalcSyuboRec, heightDiff, 104);
ODN_ASSERT_AT(OdnCalcSyuboRec, distance, 112);
ODN_ASSERT_AT(OdnCalcSyuboRec, height, 120);
ODN_ASSERT_AT(OdnCalcSyuboRec, stakeHeight, 128);
ODN_ASSERT_AT(OdnCalcSyuboRec, type, 136);
ODN_ASSERT_AT(OdnCalcSyuboRec, line, 140);
ODN_ASSERT_AT(OdnCalcSyuboRec, memo, 144);
ODN_ASSERT_AT(OdnCalcSyuboRec, memo2, 209);
ODN_ASSERT_AT(OdnCalcSyuboRec, reserved274, 274);
ODN_ASSERT_AT(OdnCalcSyuboRec, hAngle, 276);
ODN_ASSERT_AT(OdnCalcSyuboRec, vAngle, 284);
ODN_ASSERT_AT(OdnCalcSyuboRec, slopeDistance, 292);

ODN_ASSERT_SIZE(OdnCalcSeidoRec, 64);
ODN_ASSERT_AT(OdnCalcSeidoRec, chkDistance, 16);
ODN_ASSERT_AT(OdnCalcSeidoRec, diffDistance, 32);
ODN_ASSERT_AT(OdnCalcSeidoRec, tolDistance, 48);
ODN_ASSERT_AT(OdnCalcSeidoRec, tolKl, 56);

/* The handle: one library object. Opaque to callers. */
typedef struct OdnStore* OdnHandle;

/*
 * Client callbacks. A buffer handed to a callback is cleared to zero; the
 * library reads what the callback leaves there within the buffer's size,
 * terminated or not.
 *   OUDAN read memo:  out has 1024 bytes; non-zero and fewer than 80 bytes
 *                     replace the memo.
 *   OUDAN write memo: out has 1024 bytes; non-zero and fewer than 65 bytes
 *                     are written in place of the memo.
 *   K57 read memo:    out has 65 bytes; non-zero makes out the memo part.
 *   K57 write memo:   out has 256 bytes, *valueA and *valueB start at 0;
 *                     non-zero writes out with the two values.
 */
typedef int (*OdnReadMemo57Proc)(const char* text, char* out, void* user);
typedef int (*OdnWriteMemo57Proc)(const char* text, char* out, void* user);
typedef int (*OdnReadMemoK57Proc)(const char* code, double valueA, double valueB, char* out, void* user);
typedef int (*OdnWriteMemoK57Proc)(const char* memoPart, char* out, double* valueA, double* valueB, void* user);

/* Every function but Odn_OpnLib returns ODN_ERR_HANDLE for a handle that is
 * not open, ODN_ERR_POINTER for a NULL record or output pointer, and
 * ODN_ERR_INDEX for an index outside 0 to count - 1 or a list number outside
 * 0 to ODN_LIST_COUNT - 1 (nothing copied). */

/* A new handle, or NULL when it cannot be allocated. Owned by the caller
 * until Odn_ClsLib. */
SUITE_EXPORT OdnHandle Odn_OpnLib(void);
/* Closes the open file and frees the handle; it must not be used again. */
SUITE_EXPORT int Odn_ClsLib(OdnHandle h);

SUITE_EXPORT int Odn_InitOdnJkn(OdnHandle h);
SUITE_EXPORT int Odn_SetOdnJkn(OdnHandle h, const OdnJkn* jkn);
SUITE_EXPORT int Odn_GetOdnJkn(OdnHandle h, OdnJkn* jkn);

/* Frees the rows and the known points and resets both check records. */
SUITE_EXPORT int Odn_InitSyubo(OdnHandle h);
SUITE_EXPORT int Odn_GetPtInfo_Cnt(OdnHandle h);
SUITE_EXPORT int Odn_AddPtInfo(OdnHandle h, const OdnPtInfo* pt);
SUITE_EXPORT int Odn_GetPtInfo(OdnHandle h, int index, OdnPtInfo* pt);
SUITE_EXPORT int Odn_PutPtInfo(OdnHandle h, int index, const OdnPtInfo* pt);
SUITE_EXPORT int Odn_SetChkInfo1(OdnHandle h, const OdnChkInfo* chk);
SUITE_EXPORT int Odn_SetChkInfo2(OdnHandle h, const OdnChkInfo* chk);
SUITE_EXPORT int Odn_GetChkInfo1(OdnHandle h, OdnChkInfo* chk);
SUITE_EXPORT int Odn_GetChkInfo2(OdnHandle h, OdnChkInfo* chk);
SUITE_EXPORT int Odn_GetSyuboCnt(OdnHandle h);
SUITE_EXPORT int Odn_AddSyubo(OdnHandle h, const OdnSyubo* row);
SUITE_EXPORT int Odn_GetSyubo(OdnHandle h, int index, OdnSyubo* row);
SUITE_EXPORT int Odn_PutSyubo(OdnHandle h, int index, const OdnSyubo* row);

/* Empties the profile header's name and value1 and frees every profile list. */
SUITE_EXPORT int Odn_InitKsn(OdnHandle h);
SUITE_EXPORT int Odn_SetKsnInfo(OdnHandle h, const OdnKsnInfo* info);
SUITE_EXPORT int Odn_GetKsnInfo(OdnHandle h, OdnKsnInfo* info);
SUITE_EXPORT int Odn_GetKsn_Cnt(OdnHandle h);
SUITE_EXPORT int Odn_GetKsn(OdnHandle h, int index, OdnKsn* ksn);
SUITE_EXPORT int Odn_AddKsn(OdnHandle h, const OdnKsn* ksn);
SUITE_EXPORT int Odn_GetSubKsn_Cnt(OdnHandle h, int list);
SUITE_EXPORT int Odn_GetSubKsn(OdnHandle h, int list, int index, OdnKsn* ksn);
SUITE_EXPORT int Odn_AddSubKsn(OdnHandle h, int list, const OdnKsn* ksn);
SUITE_EXPORT int Odn_GetLyrKsn_Cnt(OdnHandle h, int list);
SUITE_EXPORT int Odn_GetLyrKsn(OdnHandle h, int list, int index, OdnKsn* ksn);
SUITE_EXPORT int Odn_AddLyrKsn(OdnHandle h, int list, const OdnKsn* ksn);

/* Reduces the field book to the profile lists and the calculation book, runs
 * the accuracy check and inserts the centre point when the conditions ask. */
SUITE_EXPORT int Odn_CalcSyubo(OdnHandle h);
SUITE_EXPORT int Odn_CalcSyuboChk(OdnHandle h);
/* The centre of the main profile: 0 with the interpolated point and the
 * index it goes in at; -1 with index -1 when a point lies at exactly 0 (its
 * values given), or -1 with the outputs untouched when the profile is empty. */
SUITE_EXPORT int Odn_GetCenter(OdnHandle h, int* index, double* distance, double* height);
SUITE_EXPORT int Odn_GetCenterKL(OdnHandle h, int* index, double* distance, double* height, double* kl);
SUITE_EXPORT int Odn_GetCalcSyuboCnt(OdnHandle h);
SUITE_EXPORT int Odn_GetCalcSyuboRec(OdnHandle h, int index, OdnCalcSyuboRec* rec);
SUITE_EXPORT int Odn_GetCalcSeidoRec1(OdnHandle h, OdnCalcSeidoRec* rec);
SUITE_EXPORT int Odn_GetCalcSeidoRec2(OdnHandle h, OdnCalcSeidoRec* rec);

SUITE_EXPORT int Odn_SetPartInfo(OdnHandle h, const OdnPartInfo* part);
/* Copies the station record out when part is not NULL; returns ODN_ERR_EOF
 * (-2) in either case. */
SUITE_EXPORT int Odn_GetPartInfo(OdnHandle h, OdnPartInfo* part);

/* Files. A handle has at most one open file; opening closes the one before.
 * mode 2 reads an existing, readable file; 0 creates or empties one; any
 * other value appends, creating the file when missing. ODN_ERR_FILE, with no
 * file open and none created, for an empty path, one of 260 bytes or more, a
 * folder, or a file that cannot be opened so. '\' separates folders.
 * Lines are CP932, read whole whatever their length (LF or CR LF) and written
 * with CR LF. A read on a file open for writing, or a write on one open for
 * reading, gives ODN_ERR_FILE. The type is checked first: ODN_ERR_FORMAT for
 * a type other than 0 to 3 even without a file.
 * Odn_Read: 0 one section read; ODN_ERR_EOF the file ended inside a section
 * (what was read stays); ODN_ERR_END the end-of-data marker; ODN_ERR_FORMAT
 * a number field of a K57 or SIMA connection file that holds no finite
 * number ("nan", "inf", "1e400"): what was read before it stays. */
SUITE_EXPORT int Odn_FileOpen(OdnHandle h, const char* path, int mode);
SUITE_EXPORT int Odn_FileClose(OdnHandle h);
/* Closes the open file, then deletes the file at path when there is one; 0. */
SUITE_EXPORT int Odn_DeleteFile(OdnHandle h, const char* path);
/* Counts the sections from the current position on, then rewinds to the
 * start of the file: the "/HEAD" (not "/HEAD2") lines of OUDAN, the "/OS"
 * lines of K57 that head a main profile, the "L19" lines that end each
 * section of SIMA observation data and the "I01" lines of SIMA connection
 * data. */
SUITE_EXPORT int Odn_GetDataCnt(OdnHandle h, int type);
SUITE_EXPORT int Odn_Read(OdnHandle h, int type);
/* append: 0 writes the file header, 1 only into an empty file, else none. */
SUITE_EXPORT int Odn_WriteStart(OdnHandle h, int type, int append);
SUITE_EXPORT int Odn_Write(OdnHandle h, int type);
SUITE_EXPORT int Odn_WriteFinish(OdnHandle h, int type);

SUITE_EXPORT int Odn_SetCallBack_ReadMemo_57(OdnHandle h, OdnReadMemo57Proc function, void* user);
SUITE_EXPORT int Odn_SetCallBack_WriteMemo_57(OdnHandle h, OdnWriteMemo57Proc function, void* user);
SUITE_EXPORT int Odn_SetCallBack_ReadMemo_K57(OdnHandle h, OdnReadMemoK57Proc function, void* user);
SUITE_EXPORT int Odn_SetCallBack_WriteMemo_K57(OdnHandle h, OdnWriteMemoK57Proc function, void* user);

#ifdef __cplusplus
}
#endif

#endif /* BRENNIC_BRENNIC_H */
