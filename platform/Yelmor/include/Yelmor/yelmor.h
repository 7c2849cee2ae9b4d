// The host's survey point database: one record per survey point, found by
// its point number. Databases are kept in the process and named by a handle
// (0 names none); the survey program opens them, the system only reads.
#pragma once

#include <cstddef>

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// Flag bits of a survey point record.
constexpr WORD SVYZA_HASXY = 0x01;  // the point has coordinates
constexpr WORD SVYZA_HASZ = 0x10;   // the point has an elevation
constexpr WORD SVYZA_NOZ = 0x20;    // its elevation is not to be used

#pragma pack(push, 1)
// One survey point as the database stores it (64 bytes, little-endian).
struct PLATFORM_API SvyZaRec {
  ULONG no = 0;         // point number
  char name[20] = {};   // point name, CP932, NUL-padded
  WORD flags = 0;       // SVYZA_*
  WORD kind = 0;        // point kind
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;       // elevation
  BYTE reserved[12] = {};
};
#pragma pack(pop)
static_assert(sizeof(SvyZaRec) == 64, "a survey point record is 64 bytes");
static_assert(offsetof(SvyZaRec, flags) == 24 && offsetof(SvyZaRec, z) == 44, "survey point record layout");

class PLATFORM_API CYelmor {
 public:
  // The database of `handle`; an unknown handle opens none (every read fails).
  explicit CYelmor(ULONG handle);
  virtual ~CYelmor();
  CYelmor(const CYelmor&) = delete;
  CYelmor& operator=(const CYelmor&) = delete;

  bool IsOpen() const { return m_nHandle != 0; }
  // Nonzero and *rec := the record of point `no`; 0 (rec untouched) when
  // the database is not open, holds no such point, or the read fails
  // (yelmor::FailGetRecAt).
  int GetRec(ULONG no, SvyZaRec& rec);
  // Point `no` as reports name it: kind 1 its number ("%lu"), 2 its name
  // (read within its field), 3 both ("<number> <name>", the number alone
  // when it has no name). TRUE and `name`; FALSE and an empty `name` when
  // GetRec fails or for another kind.
  BOOL GetReportNoName(int kind, ULONG no, CString& name);

 private:
  ULONG m_nHandle;
};
