/*
 * Binds one part type to typed record access and a database. DrelmoPartDef fixes the record types,
 * DrelmoData copies whole structs in and out by type number, and CDrelmoDB opens a handle with
 * that same definition.
 */
#include "Drelmo/drelmo.h"

FalvorDef DrelmoPartDef() {
  FalvorDef def(DRELMO_PARTTYPE, 1, 0, 1);
  def.AddType(FalvorStruct(PART_FIXED, "観測(固定)", 1, 0, nullptr));
  def.AddType(FalvorStruct(PART_REPEATED, "観測", DRELMO_MAX_OBSERVATIONS, 0, nullptr));
  return def;
}

DrelmoData::DrelmoData() : PartData(DrelmoPartDef()) {}
DrelmoData::~DrelmoData() = default;

// Type numbers follow the AddType order above: 0 is the fixed record, 1 the repeated one.
// Reordering the definition would break these calls.
int DrelmoData::GetCnt() const { return GetDataCnt(1); }
int DrelmoData::GetFix(SVY00106_KEISOKU_FIX& out) const { return GetFixData(0, &out, sizeof out); }
int DrelmoData::GetRep(int index, SVY00106_KEISOKU_REP& out) const { return GetData(1, index, &out, sizeof out); }
int DrelmoData::PutFix(const SVY00106_KEISOKU_FIX& fix) { return SetFixData(0, &fix, sizeof fix); }
int DrelmoData::AddRep(const SVY00106_KEISOKU_REP& rep) { return AppendData(1, &rep, sizeof rep); }

CDrelmoDB::CDrelmoDB(void* handle) {
  FalvorDef def = DrelmoPartDef();
  // Open copies the definition, so a local is enough; a refused handle shows up in IsOpen.
  Open(handle, &def);
}
CDrelmoDB::~CDrelmoDB() = default;

PartData* CDrelmoDB::NewPartData() const {
  try {
    return new DrelmoData();
  } catch (...) {
    return nullptr;
  }
}

Yatyo_Nt::Yatyo_Nt(CDrelmoDB* observations, CYelmor* points) : m_pDrelmoDB(observations), m_pYelmor(points) {}
Yatyo_Nt::~Yatyo_Nt() = default;
