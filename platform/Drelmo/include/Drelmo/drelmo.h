// The host's field book: its observation part database (part type 106, one
// part an observation record: a fixed part with the station and back-sight
// and a repeated part with one entry an observation) and its survey-point
// database.
#pragma once

#include <cstddef>

#include "Falvor/falvor.h"
#include "Gimrel/partdata.h"
#include "Yelmor/yelmor.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr int DRELMO_PARTTYPE = 106;
inline constexpr ULONG DRELMO_MAX_OBSERVATIONS = 1000;

#pragma pack(push, 1)
// The fixed part: 34 bytes, little-endian, unaligned.
struct SVY00106_KEISOKU_FIX {
  LONG stationNo;   // 0: the station's point number
  LONG backNo;      // 4: the back-sight's point number
  BYTE reserved[18];
  double value26;   // 26
};
// One observation: 92 bytes. values[i] lies at byte 4 + 8 i.
struct SVY00106_KEISOKU_REP {
  LONG targetNo;    // 0: the target's point number
  double values[11];
};
#pragma pack(pop)
static_assert(sizeof(SVY00106_KEISOKU_FIX) == 34 && offsetof(SVY00106_KEISOKU_FIX, value26) == 26);
static_assert(sizeof(SVY00106_KEISOKU_REP) == 92 && offsetof(SVY00106_KEISOKU_REP, values) == 4);

// The definition of part type 106.
PLATFORM_API FalvorDef DrelmoPartDef();

// An observation record: the part's flag word (PartData::GetFlag) is the
// record's flag.
class PLATFORM_API DrelmoData : public PartData {
 public:
  DrelmoData();
  ~DrelmoData() override;

  // The number of observations.
  int GetCnt() const;
  // 1, or 0 (`out` unchanged) when it cannot be read.
  int GetFix(SVY00106_KEISOKU_FIX& out) const;
  int GetRep(int index, SVY00106_KEISOKU_REP& out) const;
  // Host: the record's parts. 1, or 0.
  int PutFix(const SVY00106_KEISOKU_FIX& fix);
  int AddRep(const SVY00106_KEISOKU_REP& rep);
};

// The observation part database on a part system's handle.
class PLATFORM_API CDrelmoDB : public CFalvor {
 public:
  explicit CDrelmoDB(void* handle);
  ~CDrelmoDB() override;
  PartData* NewPartData() const override;
};

// A field book: its two databases (the host's).
class PLATFORM_API Yatyo_Nt {
 public:
  Yatyo_Nt(CDrelmoDB* observations, CYelmor* points);
  ~Yatyo_Nt();
  CDrelmoDB* GetDrelmoDB() const { return m_pDrelmoDB; }
  CYelmor* GetYelmor() const { return m_pYelmor; }

 private:
  CDrelmoDB* m_pDrelmoDB;
  CYelmor* m_pYelmor;
};
