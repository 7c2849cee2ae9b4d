// The host's survey-point record database, read through its database
// functions.
//
// A database is named by the handle of a part system (any non-NULL pointer
// the host gives; the host fills what it holds, bantrel::AddRecord in
// Bantrel/testing.h). It holds works, each a list of records of
// BANTREL_RECSIZE bytes in the order of key 1 (the point key). One database
// is open at a time, with one current work and one current record:
//
//   d_open (handle)        opens the database (an unknown handle is an empty
//                          one); another open one is closed first.
//   d_setsite (work)       makes `work` current; no current record.
//   d_keyfrst (1, 0)       the first record of the work in key order.
//   d_keynext (1, 0)       the record after the current one.
//   d_recread (buffer, 0)  copies the current record's BANTREL_RECSIZE bytes.
//   d_close ()             closes it.
//
// Each returns S_OKAY on success. d_keyfrst and d_keynext give S_NOTFOUND at
// the end of the data (a work without records, or past the last one, after
// which there is no current record); a call without an open database, with
// another key than 1, a NULL handle or buffer, or a read without a current
// record gives S_ERROR and changes nothing.
#pragma once

#include <cstddef>

#include "win/export.h"
#include "win/types.h"

inline constexpr int S_OKAY = 0;
inline constexpr int S_NOTFOUND = 1;
inline constexpr int S_ERROR = -1;

inline constexpr int BANTREL_RECSIZE = 240;

// The kind of a survey point whose coordinates are averages of the check
// calculation (the kind byte of a record).
inline constexpr BYTE SVYPT_KIND_AVERAGE = 9;

#pragma pack(push, 1)
// A survey-point record, little-endian, unaligned. The bytes named by their
// offset are the host's; a reader copies them as they are.
struct SVYPT_REC {
  LONG id;               // 0
  BYTE reserved4[2];     // 4
  char ptNo[8];          // 6: the point number (key order of CmpTen)
  BYTE reserved14;       // 14
  char ptName[16];       // 15: the point name, NUL-padded (may fill all 16)
  BYTE reserved31[27];   // 31
  BYTE kind;             // 58
  char text59[32];       // 59
  BYTE reserved91[3];    // 91
  BYTE b94;              // 94
  BYTE reserved95;       // 95
  BYTE b96;              // 96: its top bit is a flag
  BYTE reserved97[8];    // 97
  double d105[3];        // 105, 113, 121
  BYTE reserved129[72];  // 129
  double xyz[3];         // 201, 209, 217: the coordinates
  BYTE b225;             // 225
  BYTE b226;             // 226
  LONG l227;             // 227
  LONG l231;             // 231
  BYTE reserved235[5];   // 235
};
#pragma pack(pop)
static_assert(sizeof(SVYPT_REC) == BANTREL_RECSIZE);
static_assert(offsetof(SVYPT_REC, ptNo) == 6 && offsetof(SVYPT_REC, ptName) == 15);
static_assert(offsetof(SVYPT_REC, kind) == 58 && offsetof(SVYPT_REC, text59) == 59);
static_assert(offsetof(SVYPT_REC, b94) == 94 && offsetof(SVYPT_REC, b96) == 96);
static_assert(offsetof(SVYPT_REC, d105) == 105 && offsetof(SVYPT_REC, xyz) == 201);
static_assert(offsetof(SVYPT_REC, b225) == 225 && offsetof(SVYPT_REC, b226) == 226);
static_assert(offsetof(SVYPT_REC, l227) == 227 && offsetof(SVYPT_REC, l231) == 231);

extern "C" {
PLATFORM_API int d_open(void* handle);
PLATFORM_API int d_setsite(int work);
PLATFORM_API int d_keyfrst(int key, int db);
PLATFORM_API int d_keynext(int key, int db);
PLATFORM_API int d_recread(void* buffer, int db);
PLATFORM_API int d_close();
}
