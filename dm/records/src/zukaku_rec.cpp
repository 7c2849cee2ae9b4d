/*
 * Implements the map-sheet header and the parts nested in it, leaving the field work to the
 * templates driven by record_fields.h. The header holds parts a, b and c and a list of repeated
 * groups; each group holds parts d and e and an owned list of part f records. Only the header is
 * read and written as a whole block, and the parts share one moving buffer position. Assignment
 * treats the version in two ways: the header and parts a to e set it to 100, while part f and the
 * group do not.
 */
#include "Halpric/dm_zukaku_rec.h"
#include "record_fields.h"

using namespace dmbuf;

// --- parts a to e: assignment sets version 100 ---------------------------

CDMZukaku_ARec::CDMZukaku_ARec() { init(); }
CDMZukaku_ARec::~CDMZukaku_ARec() = default;
// CopyData leaves the version alone, and the next step sets it to 100 whatever either side held. A
// target at 99 assigned from a source at 101 therefore ends at 100, and so does a record assigned
// to itself. Parts b to e follow the same pattern.
CDMZukaku_ARec& CDMZukaku_ARec::operator=(const CDMZukaku_ARec& source) {
  CopyData(source);
  version = 100;
  return *this;
}
void CDMZukaku_ARec::CopyData(const CDMZukaku_ARec& source) { CopyFields(*this, source); }
void CDMZukaku_ARec::init() { InitFields(*this); }
void CDMZukaku_ARec::DebugString() { ShowFields(*this); }
int CDMZukaku_ARec::GetBuffSize() { return SizeOf(*this); }
int CDMZukaku_ARec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMZukaku_ARec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

CDMZukaku_BRec::CDMZukaku_BRec() { init(); }
CDMZukaku_BRec::~CDMZukaku_BRec() = default;
CDMZukaku_BRec& CDMZukaku_BRec::operator=(const CDMZukaku_BRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}
void CDMZukaku_BRec::CopyData(const CDMZukaku_BRec& source) { CopyFields(*this, source); }
void CDMZukaku_BRec::init() { InitFields(*this); }
void CDMZukaku_BRec::DebugString() { ShowFields(*this); }
int CDMZukaku_BRec::GetBuffSize() { return SizeOf(*this); }
int CDMZukaku_BRec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
// The corners have no stored count, so the read takes the fixed number given by the layout and
// moves the shared cursor past them to the next part.
int CDMZukaku_BRec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

CDMZukaku_CRec::CDMZukaku_CRec() { init(); }
CDMZukaku_CRec::~CDMZukaku_CRec() = default;
CDMZukaku_CRec& CDMZukaku_CRec::operator=(const CDMZukaku_CRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}
void CDMZukaku_CRec::CopyData(const CDMZukaku_CRec& source) { CopyFields(*this, source); }
void CDMZukaku_CRec::init() { InitFields(*this); }
void CDMZukaku_CRec::DebugString() { ShowFields(*this); }
int CDMZukaku_CRec::GetBuffSize() { return SizeOf(*this); }
int CDMZukaku_CRec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMZukaku_CRec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

CDMZukaku_DRec::CDMZukaku_DRec() { init(); }
CDMZukaku_DRec::~CDMZukaku_DRec() = default;
CDMZukaku_DRec& CDMZukaku_DRec::operator=(const CDMZukaku_DRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}
// Copies the fields without the version. Code that calls this instead of operator= keeps the
// version the target already had.
void CDMZukaku_DRec::CopyData(const CDMZukaku_DRec& source) { CopyFields(*this, source); }
void CDMZukaku_DRec::init() { InitFields(*this); }
void CDMZukaku_DRec::DebugString() { ShowFields(*this); }
int CDMZukaku_DRec::GetBuffSize() { return SizeOf(*this); }
int CDMZukaku_DRec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMZukaku_DRec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

CDMZukaku_ERec::CDMZukaku_ERec() { init(); }
CDMZukaku_ERec::~CDMZukaku_ERec() = default;
CDMZukaku_ERec& CDMZukaku_ERec::operator=(const CDMZukaku_ERec& source) {
  CopyData(source);
  version = 100;
  return *this;
}
void CDMZukaku_ERec::CopyData(const CDMZukaku_ERec& source) { CopyFields(*this, source); }
void CDMZukaku_ERec::init() { InitFields(*this); }
void CDMZukaku_ERec::DebugString() { ShowFields(*this); }
int CDMZukaku_ERec::GetBuffSize() { return SizeOf(*this); }
int CDMZukaku_ERec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMZukaku_ERec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

// --- part f: assignment keeps the version --------------------------------

CDMZukaku_FRec::CDMZukaku_FRec() { init(); }
// init() supplies the version of the new record, since CopyData does not bring over the source's.
// The base is default-constructed because MFC's CObject does not allow copying.
CDMZukaku_FRec::CDMZukaku_FRec(const CDMZukaku_FRec& source) : CObject() {
  init();
  CopyData(source);
}
CDMZukaku_FRec::~CDMZukaku_FRec() = default;
CDMZukaku_FRec& CDMZukaku_FRec::operator=(const CDMZukaku_FRec& source) {
  CopyData(source);
  return *this;
}
void CDMZukaku_FRec::CopyData(const CDMZukaku_FRec& source) { CopyFields(*this, source); }
void CDMZukaku_FRec::init() { InitFields(*this); }
void CDMZukaku_FRec::DebugString() { ShowFields(*this); }
int CDMZukaku_FRec::GetBuffSize() { return SizeOf(*this); }
int CDMZukaku_FRec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMZukaku_FRec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

// --- repeated group ------------------------------------------------------

CDMZukaku_Rep::CDMZukaku_Rep() { init(); }
CDMZukaku_Rep::CDMZukaku_Rep(const CDMZukaku_Rep& source) : CObject() {
  init();
  Copy(source);
}
// Both objects run RemoveAllRec when they are destroyed, so after the move a pointer in fRecs may
// be held by one of the two groups only. init() comes first so that TakeFields starts from an
// empty list and default fields.
CDMZukaku_Rep::CDMZukaku_Rep(CDMZukaku_Rep&& source) noexcept : CObject() {
  init();
  TakeFields(*this, source);
}
// fRecs holds plain pointers, and the array's own destructor would drop them without deleting the
// records. That is why this destructor is written out while the other classes here use the default
// one.
CDMZukaku_Rep::~CDMZukaku_Rep() { RemoveAllRec(); }
CDMZukaku_Rep& CDMZukaku_Rep::operator=(const CDMZukaku_Rep& source) {
  Copy(source);
  return *this;
}
void CDMZukaku_Rep::Copy(const CDMZukaku_Rep& source) { CopyFields(*this, source); }
void CDMZukaku_Rep::init() { InitFields(*this); }
void CDMZukaku_Rep::DebugString() { ShowFields(*this); }
int CDMZukaku_Rep::GetBuffSize() { return SizeOf(*this); }
int CDMZukaku_Rep::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMZukaku_Rep::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

int CDMZukaku_Rep::AddRec(CDMZukaku_FRec& rec) { return AppendOwned(fRecs, rec); }

// Returns nullptr for an index outside the list: with two records, 0 and 1 give a pointer, -1 and
// 2 do not. The record stays with the group, so the caller must not delete it or use it after
// RemoveAllRec. Although the method is const, the pointer allows changes to the record.
CDMZukaku_FRec* CDMZukaku_Rep::GetRec(int index) const {
  if (index < 0 || index >= fRecs.GetSize()) return nullptr;
  // static_cast checks nothing at run time, so fRecs may hold only CDMZukaku_FRec objects.
  return static_cast<CDMZukaku_FRec*>(fRecs.GetAt(index));
}

// The record type is named explicitly so that the elements are handled as CDMZukaku_FRec, the same
// type GetRec casts to.
void CDMZukaku_Rep::RemoveAllRec() { ClearOwned<CDMZukaku_FRec>(fRecs); }

// --- map-sheet header ----------------------------------------------------

CDMZukakuRec::CDMZukakuRec() { init(); }
CDMZukakuRec::~CDMZukakuRec() = default;
// The assignment of 100 touches the header's own version only; the versions inside the parts and
// groups are left as CopyFields leaves them.
CDMZukakuRec& CDMZukakuRec::operator=(const CDMZukakuRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}
void CDMZukakuRec::CopyData(const CDMZukakuRec& source) { CopyFields(*this, source); }
void CDMZukakuRec::init() { InitFields(*this); }
void CDMZukakuRec::DebugString() { ShowFields(*this); }
int CDMZukakuRec::GetBuffSize() { return SizeOf(*this); }
int CDMZukakuRec::MakeBuff(char** out) { return WriteTop(*this, out); }
// Reads the whole block, with the nested parts taken in the order of the header's layout: a, b, c,
// then the groups. data and size are passed by value, so only the result goes back to the caller.
int CDMZukakuRec::GetBuff(char* data, int size) { return ReadTop(*this, data, size); }
