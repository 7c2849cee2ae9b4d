// Part type 2378, the cross-section accuracy control table (横断精度管理表),
// as the host's part-database framework and its road and GPS programs see
// it: the records of its three record types, the part data class, the
// database class, the two interfaces and the library's exports.
//
// Record types: 0 fixed, the linked road part and GPS work
// (ROAD02378_ODNSDK_REF_F); 1 fixed, the form's texts (ROAD02378_ODNSDK_F);
// 2 repeated, at most 50,000 addresses of cross-section result parts
// (ANYADDR).
#pragma once

#include <cstddef>

#include "Delvar/delvar.h"
#include "Falvor/falvor.h"
#include "Gimrel/partdata.h"
#include "Olbrin/olbrin.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr int HOVRIN_PARTTYPE = 2378;
inline constexpr ULONG HOVRIN_MAX_ADDR = 50000;

// Record type 0: 8 bytes, little-endian.
struct ROAD02378_ODNSDK_REF_F {
  LONG roadPartNo;  // the linked road part
  LONG gpsWorkNo;   // the linked GPS work
};
static_assert(sizeof(ROAD02378_ODNSDK_REF_F) == 8 && offsetof(ROAD02378_ODNSDK_REF_F, gpsWorkNo) == 4);

// Record type 1: 228 bytes. Terrain 1 is flat land (平地), any other value
// mountains (山地); then 13 NUL-padded texts of 17 bytes at 4 + 17 i.
struct ROAD02378_ODNSDK_F {
  LONG terrain;
  char texts[13][17];
  BYTE reserved[3];
};
static_assert(sizeof(ROAD02378_ODNSDK_F) == 228 && offsetof(ROAD02378_ODNSDK_F, texts) == 4);

// Record type 2: an address of a cross-section result part, 4 bytes.
struct ANYADDR {
  LONG addr;
};
static_assert(sizeof(ANYADDR) == 4);

// A part of type 2378.
class SUITE_EXPORT HovrinData : public PartData {
 public:
  // Each as the PartData constructor of the same form: a part without a
  // layout (a database read gives it one), a copy, a part of a definition.
  HovrinData();
  explicit HovrinData(const PartData& data);
  explicit HovrinData(const FalvorDef& def);
  HovrinData(const HovrinData& other);
  ~HovrinData() override;

  // Record types 0 and 1: 1 when read or written, else 0.
  int GetRefF(ROAD02378_ODNSDK_REF_F& ref);
  int PutRefF(ROAD02378_ODNSDK_REF_F& ref);
  int GetF(ROAD02378_ODNSDK_F& form);
  int PutF(ROAD02378_ODNSDK_F& form);

  // Record type 2.
  int GetDataCnt();
  // 1 when appended (0 once the part holds HOVRIN_MAX_ADDR addresses).
  int AppendAddr(ANYADDR& addr);
  int GetAddr(int index, ANYADDR& addr);
  int PutAddr(int index, ANYADDR& addr);
  // Before `index`: 1 or 0.
  int InsAddr(int index, ANYADDR& addr);
  // `count` addresses from `index`: 1 or 0.
  int DelAddr(int index, int count);
  void ClearAddr();
  // 1 when an address of the part equals `addr`, else 0.
  int SrchAddr(const ANYADDR& addr);

  // Every record of the part.
  void Clear();
};

// The part database of type 2378 on a part system's handle: open unless
// the definition cannot be built or the host refuses (CFalvor::IsOpen).
// Copies are independent views of the same database.
class SUITE_EXPORT CHovrinDB : public CFalvor {
 public:
  explicit CHovrinDB(void* handle);
  CHovrinDB(const CHovrinDB& other);
  ~CHovrinDB() override;

  int Append(HovrinData& data, ULONG flags);
  int Set(ULONG recNo, HovrinData& data, ULONG flags);
  int Get(ULONG recNo, HovrinData& data, ULONG flags);
};

// What a part of type 2378 tells the road programs: its linked road part
// (0xFFFFFFFF when record type 0 cannot be read) and one list column, 区分,
// with the terrain.
class SUITE_EXPORT COlbrin02378 : public COlbrin {
 public:
  COlbrin02378();
  ~COlbrin02378() override;
  ULONG GetLinkingRoadPartNo(const PartData& part) override;
  int GetRMTListColumnCount() override;
  int GetRMTListColumn(int index, OLBRIN_COLUMN& column) override;
  int GetRMTListItemText(const PartData& part, int index, CString& text) override;
};

// What a part of type 2378 tells the GPS programs: its linked GPS work (-1
// when record type 0 cannot be read), and no list columns.
class SUITE_EXPORT CDelvar02378 : public CDelvar {
 public:
  CDelvar02378();
  ~CDelvar02378() override;
  int GetLinkingGpsWorkNo(const PartData& part) override;
  int GetRMTListColumnCount() override;
  int GetRMTListColumn(int index, OLBRIN_COLUMN& column) override;
  int GetRMTListItemText(const PartData& part, int index, CString& text) override;
};

extern "C" {
// Builds the definition of part type 2378 and assigns it to *def: 1, or 0
// (*def unchanged) for a NULL `def` or when it cannot be built.
SUITE_EXPORT int KDBPARTDEFCREATE(FalvorDef* def);
// Writes the definition's grid file at `path` (FalvorDef::MakeGridFile with
// the first column "パート名"): its result, 0 for a NULL path or when the
// definition cannot be built.
SUITE_EXPORT int KDB2KGT(const char* path);
// New interfaces for the caller to delete; NULL when they cannot be made.
SUITE_EXPORT COlbrin* OLBRIN_CreateItf();
SUITE_EXPORT CDelvar* DELVAR_CreateItf();
}
