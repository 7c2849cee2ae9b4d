/*
 * Defines a part type with a single fixed record of two columns, and builds on it a part class
 * that copies that record as one struct and a database class that opens with the same definition.
 */
#include "Eltrin/eltrin.h"

#include <cstring>

FalvorDef EltrinPartDef() {
  // Writable arrays because pszTitle is a char*; FalvorStruct copies the text.
  static char work[] = "作業番号";
  static char kind[] = "区分";
  const FieldType columns[] = {{0x01000004, 0.0, 0.0, 0, work}, {0x02000001, 0.0, 1.0, 0, kind}};
  FalvorDef def(ELTRIN_PARTTYPE, 1, 0, 1);
  def.AddType(FalvorStruct(PART_FIXED, "成果簿(固定)", 1, 2, columns));
  return def;
}

EltrinData::EltrinData() : PartData(EltrinPartDef()) {}
EltrinData::EltrinData(const PartData& data) : PartData(data) {}
EltrinData::~EltrinData() = default;

int EltrinData::GetF(SVY02383_FIX& fix) const { return GetFixData(0, &fix, sizeof fix); }
int EltrinData::PutF(const SVY02383_FIX& fix) { return SetFixData(0, &fix, sizeof fix); }

CEltrinDB::CEltrinDB(void* handle) {
  FalvorDef def = EltrinPartDef();
  Open(handle, &def);
}
CEltrinDB::~CEltrinDB() = default;

PartData* CEltrinDB::NewPartData() const {
  try {
    return new EltrinData();
  } catch (...) {
    return nullptr;
  }
}
