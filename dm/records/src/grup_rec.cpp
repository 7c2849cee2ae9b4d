/*
 * Gives the group record, the attribute record and the attribute table their copying, sizing,
 * reading and writing through the field templates and the layouts in record_fields.h. The group
 * record forms a block by itself, so its MakeBuff and GetBuff have the same whole-block signatures
 * as the table's. Attribute records sit inside their table and work on a buffer position passed in
 * by the caller.
 */
#include "Halpric/dm_grup_rec.h"
#include "record_fields.h"

using namespace dmbuf;

// --- group record: assignment sets version 100 ---------------------------

CDMGrupRec::CDMGrupRec() { init(); }
CDMGrupRec::~CDMGrupRec() = default;
// The version is set after the copy and does not depend on either side: a source at 101 assigned
// to a target at 99 leaves the target at 100. Calling CopyData directly skips this step, so the
// target then keeps its 99.
CDMGrupRec& CDMGrupRec::operator=(const CDMGrupRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}
void CDMGrupRec::CopyData(const CDMGrupRec& source) { CopyFields(*this, source); }
void CDMGrupRec::init() { InitFields(*this); }
void CDMGrupRec::DebugString() { ShowFields(*this); }
int CDMGrupRec::GetBuffSize() { return SizeOf(*this); }
int CDMGrupRec::MakeBuff(char** out) { return WriteTop(*this, out); }
int CDMGrupRec::GetBuff(char* data, int size) { return ReadTop(*this, data, size); }

// --- attribute record: copies keep the version, a move takes it ----------

CDMAttrRec::CDMAttrRec() { init(); }
CDMAttrRec::CDMAttrRec(const CDMAttrRec& source) : CObject() {
  init();
  CopyData(source);
}
// init() fills the fields with their defaults before TakeFields works on them. Since the
// constructor is noexcept, an exception escaping from either call would end the program.
CDMAttrRec::CDMAttrRec(CDMAttrRec&& source) noexcept : CObject() {
  init();
  TakeFields(*this, source);
}
CDMAttrRec::~CDMAttrRec() = default;
CDMAttrRec& CDMAttrRec::operator=(const CDMAttrRec& source) {
  CopyData(source);
  return *this;
}
void CDMAttrRec::CopyData(const CDMAttrRec& source) { CopyFields(*this, source); }
void CDMAttrRec::init() { InitFields(*this); }
void CDMAttrRec::DebugString() { ShowFields(*this); }
int CDMAttrRec::GetBuffSize() { return SizeOf(*this); }
// pos is a reference, so each record written moves it forward for the one that follows in the same
// buffer.
int CDMAttrRec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMAttrRec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

// --- attribute table -----------------------------------------------------

CDMAttrRecTbl::CDMAttrRecTbl() { init(); }
CDMAttrRecTbl::CDMAttrRecTbl(const CDMAttrRecTbl& source) : CObject() {
  init();
  CopyData(source);
}
CDMAttrRecTbl::~CDMAttrRecTbl() = default;
CDMAttrRecTbl& CDMAttrRecTbl::operator=(const CDMAttrRecTbl& source) {
  CopyData(source);
  return *this;
}
void CDMAttrRecTbl::CopyData(const CDMAttrRecTbl& source) { CopyFields(*this, source); }
void CDMAttrRecTbl::init() { InitFields(*this); }
void CDMAttrRecTbl::DebugString() { ShowFields(*this); }
int CDMAttrRecTbl::GetBuffSize() { return SizeOf(*this); }
int CDMAttrRecTbl::MakeBuff(char** out) { return WriteTop(*this, out); }
int CDMAttrRecTbl::GetBuff(char* data, int size) { return ReadTop(*this, data, size); }
